// The text and picture selection (32892, 32896; buttons 323, 324): which registered points the
// dialog lists in each mode, its regions and divisions, and what the chosen file shows.
#include "CommandTestSupport.h"

#include "app/routes/SelectTextPictureDialog.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "tests/support/ControlPlaces.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace selecttextpictureids;

// Each record holds a name, latitude, longitude, item and one or two files. Texts list only the
// three records with a .txt file, and pictures only the three with a .JPG, .jpg or .bmp file. The
// .alb, http and plain-word records appear in neither list.
const char* const kRecords[] = {
    "京都 35.0000 135.4500 寺 c:\\Kyoto.txt",
    "大阪 34.4000 135.3000 城 c:\\Osaka.JPG c:\\osaka.txt",
    "奈良 34.4100 135.5000 鹿 c:\\nara.jpg",
    "神戸 34.4100 135.1000 港 c:\\g.alb",
    "札幌 43.0300 141.2100 市 http://x.htm",
    "函館 41.4600 140.4400 市 notes",
    "別府 33.1700 131.5500 湯 c:\\beppu.txt",
    "鳥取 35.3000 134.1400 砂丘 c:\\sakyu.bmp",
};

// Gathers every entry of combo box 125 in index order, so a test can compare the whole list at
// once.
std::vector<std::string> ComboItems(vd::DialogDriver& d)
{
    std::vector<std::string> items;
    auto* combo = d.dialog().item<vd::ComboBox>(125);
    for (int i = 0; i < combo->GetCount(); ++i)
        items.push_back(combo->GetLBText(i));
    return items;
}

// Before each test, writes the records as one CP932 data file below the application folder,
// registers that file, and starts the display in mode 10.
class Selection : public DocumentCommands {
protected:
    void SetUp() override
    {
        DocumentCommands::SetUp();
        std::filesystem::create_directories(vd::applicationFolderPath() / "SOURCE");
        std::string text;
        for (const char* record : kRecords)
            text += std::string(record) + "\r\n";
        // Binary mode keeps the CRLF endings and the CP932 bytes exactly as built.
        std::ofstream(vd::applicationFolderPath() / "SOURCE" / "points.dat", std::ios::binary) << vd::utf8ToCp932(text);
        doc->registered.m_strDataFile = vd::applicationFolder() + "SOURCE\\points.dat";
        // A known starting mode lets each test see whether a command changed the display.
        doc->repaint.m_nMapDisplayMode = 10;
    }
    // Scripts how dialog 136 of the program module is answered; the actions run against that
    // dialog's driver.
    void Answer(vd::ui::Script::DialogActions actions) { script->answerDialog(vd::ui::kProgramModule, 136, std::move(actions)); }
};

} // namespace

TEST_F(Selection, TextsAreListedByRegionAndTheChosenOneIsShownAsATextPage)
{
    Answer([](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "  　　　　　    テキストの選択");
        EXPECT_EQ(ComboItems(d), (std::vector<std::string>{"京都/寺", "大阪/城", "別府/湯"}));
        EXPECT_EQ(d.text(IDC_COUNT), "登録数=3");
        EXPECT_EQ(d.text(IDC_REGION), "全国");
        d.click(IDC_HOKKAIDO);
        // The two northern records, at latitudes 43.0300 and 41.4600, carry no text file, so the
        // Hokkaido filter leaves 0.
        EXPECT_EQ(d.text(IDC_COUNT), "登録数=0");
        d.click(IDC_KYUSHU_OKINAWA); // reaches 131.5900 here
        EXPECT_EQ(ComboItems(d), (std::vector<std::string>{"別府/湯"}));
        d.click(IDC_ALL_REGIONS);
        // Index 1 is Osaka. Its record holds both a picture and a text file, yet in text mode only
        // the text field is filled.
        d.selectCombo(IDC_LIST, 1);
        EXPECT_EQ(d.text(IDC_LATITUDE), "34.4000");
        EXPECT_EQ(d.text(IDC_LONGITUDE), "135.3000");
        EXPECT_EQ(d.text(IDC_TEXT_FILE), "c:\\osaka.txt");
        EXPECT_EQ(d.text(IDC_PICTURE_FILE), "");
        d.click(vd::IDOK);
    });
    Run(32892);
    EXPECT_EQ(doc->registered.m_strSelectedEntry, "大阪/城");
    EXPECT_EQ(doc->registered.m_strSelectedName, "大阪");
    EXPECT_EQ(doc->registered.m_strRegionName, "全国");
    EXPECT_EQ(doc->entry.m_strEntryParam, "c:\\osaka.txt");
    EXPECT_EQ(doc->entry.m_strTextPageFile, "c:\\osaka.txt");
    // Without the Dialog text form, the chosen text becomes a page: mode 19 with one redraw.
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 19);
    EXPECT_EQ(redraws, 1);

    // The last choice is selected again; a double click chooses at once; the dialog form of texts.
    doc->environment.m_strTextAppear = "Dialog";
    Answer([](vd::DialogDriver& d) {
        // Before any click, the text field already holds the previous run's file.
        EXPECT_EQ(d.text(IDC_TEXT_FILE), "c:\\osaka.txt");
        d.doubleClickCombo(IDC_LIST, 0);
        EXPECT_TRUE(d.ended());
    });
    Run(32892);
    EXPECT_EQ(doc->registered.m_strSelectedEntry, "京都/寺");
    // The record spells c:\Kyoto.txt, but the stored parameter is expected in lower case.
    EXPECT_EQ(doc->entry.m_strEntryParam, "c:\\kyoto.txt");
    // In the Dialog form the display goes to mode 0 instead of 19.
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 0);
}

TEST_F(Selection, PicturesAreListedWithTheirTextAndShownByKind)
{
    Answer([](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "  　　　　　    画像の選択");
        // Picture entries carry a trailing blank after the item, unlike the text entries.
        EXPECT_EQ(ComboItems(d), (std::vector<std::string>{"大阪/城 ", "奈良/鹿 ", "鳥取/砂丘 "}));
        d.selectCombo(IDC_LIST, 0);
        // The picture path keeps its upper-case spelling, and the record's text file shows next to
        // it.
        EXPECT_EQ(d.text(IDC_PICTURE_FILE), "c:\\Osaka.JPG");
        EXPECT_EQ(d.text(IDC_TEXT_FILE), "c:\\osaka.txt");
        d.click(vd::IDOK);
    });
    Run(32896);
    EXPECT_EQ(doc->entry.m_strEntryTitle, "大阪");
    EXPECT_EQ(doc->entry.m_strEntryItem, "城 ");
    EXPECT_EQ(doc->entry.m_strEntryTarget, "c:\\Osaka.JPG");
    // For a picture the target is the picture itself and the parameter stays empty. A JPG gives
    // file kind 1, mode 17 and clears the on-screen flag.
    EXPECT_EQ(doc->entry.m_strEntryParam, "");
    EXPECT_EQ(doc->entry.m_nFileKind, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 17);
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);

    // A bitmap is shown by the view's own picture mode.
    Answer([](vd::DialogDriver& d) {
        // Index 2 is the record whose picture is a .bmp file.
        d.selectCombo(IDC_LIST, 2);
        d.click(vd::IDOK);
    });
    Run(32896);
    EXPECT_EQ(doc->entry.m_strEntryTarget, "c:\\sakyu.bmp");
    // A bitmap gives mode 14 where a JPG gave 17.
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 14);
}

TEST_F(Selection, CancelKeepsTheDisplayAndRestoresAnErasedMap)
{
    // On cancel, the map marked as erased comes back in saved mode 10, the flag clears, and one
    // redraw follows.
    Answer([](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
    doc->repaint.m_nSavedMapDisplayMode = 10;
    doc->repaint.m_bMapErasedByDialog = 1;
    Run(32896);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    EXPECT_EQ(doc->repaint.m_bMapErasedByDialog, 0);
    EXPECT_EQ(redraws, 1);
    Answer([](vd::DialogDriver& d) { d.click(vd::IDOK); }); // OK without a choice
    Run(32892);
    // Even with nothing chosen, OK moves the display to mode 0.
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 0);
}

TEST_F(Selection, DivisionsNarrowTheListAndAreEditedThroughTheDivisionDialog)
{
    doc->registered.m_astrDivName[1] = "関西";
    // Division 1 spans 34.3000 to 34.5000 north and 135.0000 to 135.4000 east. Among the text
    // records only Osaka, at 34.4000/135.3000, lies inside; Kyoto is too far north.
    doc->registered.m_astrDivSwY[1] = "34.3000";
    doc->registered.m_astrDivSwX[1] = "135.0000";
    doc->registered.m_astrDivNeY[1] = "34.5000";
    doc->registered.m_astrDivNeX[1] = "135.4000";
    // The shown-map frame spans 34.5 to 35.1 north and 135.0 to 136.0 east. It holds Kyoto at
    // 35.0000/135.4500 but not Osaka, whose 34.4000 lies south of it.
    drawFrame.m_strFrameNorth = "35.1000";
    drawFrame.m_strFrameSouth = "34.5000";
    drawFrame.m_strFrameWest = "135.0000";
    drawFrame.m_strFrameEast = "136.0000";
    // The first name is kept so it can be compared after the cancelled selection.
    const std::string firstName = doc->registered.m_astrDivName[0];
    // The division dialog renames the first division; its cancel keeps the names.
    auto renameFirst = [this] {
        script->answerDialog(vd::ui::kProgramModule, 143, [](vd::DialogDriver& d) {
            d.focus(regiondivisionids::kNameEdits[0]);
            d.setText(regiondivisionids::kNameEdits[0], "北陸");
            d.focus(regiondivisionids::kNameEdits[1]);
            d.click(vd::IDOK);
        });
    };
    renameFirst();
    Answer([](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(kDivisionButtons[1]), "関西");
        d.click(kDivisionButtons[1]);
        EXPECT_EQ(d.text(IDC_REGION), "関西");
        EXPECT_EQ(ComboItems(d), (std::vector<std::string>{"大阪/城"}));
        d.click(IDC_SHOWN_MAP);
        EXPECT_EQ(ComboItems(d), (std::vector<std::string>{"京都/寺"}));
        // Inside the selection dialog, the division dialog's OK shows the new name on the first
        // division button at once.
        d.click(IDC_DIVISION_SETTINGS);
        EXPECT_EQ(d.text(kDivisionButtons[0]), "北陸");
        d.click(vd::IDCANCEL);
    });
    Run(32892);
    EXPECT_EQ(doc->registered.m_astrDivName[0], firstName) << "a cancelled selection takes nothing back";
    // This time the selection ends with OK, so the rename is kept and the edited flag becomes 1.
    renameFirst();
    Answer([](vd::DialogDriver& d) {
        d.click(IDC_DIVISION_SETTINGS);
        d.selectCombo(IDC_LIST, 0);
        d.click(vd::IDOK);
    });
    Run(32892);
    EXPECT_EQ(doc->registered.m_astrDivName[0], "北陸");
    EXPECT_EQ(doc->registered.m_nDivisionEdited, 1);
}

namespace {

// Each field has its label right before it on its line, and the list stands on lines of its own
// (it once drew the longitude's label up to the middle of the list, far above its field).
TEST_F(Selection, EachFieldHasItsLabelBesideIt)
{
    Answer([](vd::DialogDriver& d) {
        struct Labelled {
            const char* label;
            int field;
        };
        // The list's rectangle is taken once, so every label and field can be checked against it.
        const vd::Rect list = d.control(IDC_LIST).GetWindowRect();
        for (const Labelled& l : {Labelled{"緯度", IDC_LATITUDE}, Labelled{"経度", IDC_LONGITUDE},
                                  Labelled{"ﾃｷｽﾄ", IDC_TEXT_FILE}, Labelled{"画像", IDC_PICTURE_FILE}}) {
            const auto label = controlplaces::labelPlace(d.dialog(), l.label);
            ASSERT_TRUE(label) << l.label;
            const vd::Rect field = d.control(l.field).GetWindowRect();
            EXPECT_TRUE(controlplaces::onOneLine(*label, field)) << l.label;
            // Each label must end at or before its field's left edge, and the gap must be under 30
            // units.
            EXPECT_LE(label->right, field.left) << l.label;
            EXPECT_LT(field.left - label->right, 30) << l.label;
            EXPECT_FALSE(controlplaces::overlap(field, list)) << l.label;
            EXPECT_FALSE(controlplaces::overlap(*label, list)) << l.label;
        }
        d.click(vd::IDCANCEL);
    });
    Run(32892);
}

} // namespace
