// The place-name class dialog through the document's symbol command (33281, 33282), its
// sub-class colour dialog and the files they write: NpSymbol.dat and the sections of NpClrTbl.dat.
#include "UserDataTestSupport.h"

#include "app/placenames/PlaceNameClassTables.h"
#include "userdata/ColorComboBox.h"
#include "userdata/PlaceNameClassFiles.h"

#include "platform/dc/ImageDc.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace placenameclassdialogtest {

using namespace userdatatest;

constexpr int kClassDialog = 180;
constexpr int kColourDialog = 183;

class PlaceNameClasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = MakeDocument();
        script = vd::ui::Script::install();
        doc->folders.m_strAppDir = vd::applicationFolder();
        for (const char* name : {"NpSymbol.dat", "NpClrTbl.dat"})
            std::filesystem::remove(doctest::Home() / name);
        for (auto& row : doc->placeNameClasses.m_anSymbolSetting)
            std::fill(std::begin(row), std::end(row), std::int16_t(17));
    }
    std::string Read(const char* name) const { return doctest::ReadBytes(doctest::Home() / name); }
    std::unique_ptr<CVeldoranDoc> doc;
    std::shared_ptr<vd::ui::Script> script;
};

TEST_F(PlaceNameClasses, SymbolsAreSavedOnAFreshFolderAndTakenBackOnOk)
{
    doc->search.m_nGnpfValue3 = 3; // the last search was of natural names
    int flagWhileOpen = -1;
    std::vector<std::string> statics;
    script->answerDialog(kClassDialog, [&](vd::DialogDriver& d) {
        flagWhileOpen = doc->repaint.m_bLayerDialogOpen;
        EXPECT_EQ(d.caption(), " 自然地名");
        EXPECT_TRUE(d.isChecked(1189));
        EXPECT_TRUE(d.isChecked(1208));
        for (int id = 1194; id <= 1199; ++id)
            statics.push_back(d.text(id));
        d.selectCombo(1169, 1);  // 山地: ●
        d.selectCombo(1179, 16); // 島: 〒
        d.click(1208);
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(doc->runOwnCommand(33282));
    EXPECT_EQ(flagWhileOpen, 1);
    EXPECT_EQ(doc->repaint.m_bLayerDialogOpen, 0);
    EXPECT_EQ(statics, (std::vector<std::string>{"1 山地", "2 湖沼､河川､湖岸地形", "3 陸域自然地名(地域)",
                                                 "4 陸域自然地名(小対象物)", "5 海域､海岸地形", "6 島"}));
    EXPECT_EQ(Read("NpSymbol.dat"), "3,1,1\r\n3,6,16\r\n");
    EXPECT_EQ(doc->placeNameClasses.m_anSymbolSetting[3][1], 1);
    EXPECT_EQ(doc->placeNameClasses.m_anSymbolSetting[3][6], 16);
    EXPECT_EQ(doc->placeNameClasses.m_bClassColours, 0);
}

TEST_F(PlaceNameClasses, SwitchingTheClassSavesPendingSymbolsFirst)
{
    doc->search.m_nGnpfValue3 = 0; // no search yet: natural names
    WriteFixture("NpSymbol.dat", "7,15,40\r\n"); // a symbol the dialog does not know
    doc->placeNameClasses.m_anSymbolSetting[7][15] = 40;
    std::string savedBeforeSwitch;
    std::vector<std::string> publicOne;
    std::vector<std::string> publicTwo;
    script->answerDialog(kClassDialog, [&](vd::DialogDriver& d) {
        d.selectCombo(1171, 2);
        d.click(1192);
        savedBeforeSwitch = Read("NpSymbol.dat");
        publicOne = {d.text(1194), d.text(1199), d.text(1179)};
        d.click(1193);
        publicTwo = {d.text(1196), d.text(1197), d.text(1175), d.text(1179)};
        d.click(vd::IDCANCEL);
    });
    ASSERT_TRUE(doc->runOwnCommand(33281));
    EXPECT_EQ(savedBeforeSwitch, "7,15,40\r\n3,2,2\r\n");
    EXPECT_EQ(publicOne, (std::vector<std::string>{"3 建物", "15 消防署", "　"})) << "40 shows the blank";
    EXPECT_EQ(publicTwo, (std::vector<std::string>{"18 郵便局", "", "　", "　"}));
    EXPECT_EQ(doc->placeNameClasses.m_anSymbolSetting[3][2], 17) << "Cancel leaves the document's table";
}

TEST_F(PlaceNameClasses, SubclassColoursMakeAMissingFileWithEverySection)
{
    std::string caption;
    std::vector<std::string> names;
    std::vector<std::string> paging;
    script->answerDialog(kColourDialog, [&](vd::DialogDriver& d) {
        caption = d.caption();
        for (int id = 1207; id <= 1215; ++id)
            names.push_back(d.text(id));
        paging = {d.text(1219), d.text(1220), d.text(1221)};
        EXPECT_EQ(d.text(1206), "") << "owner-drawn: no text";
        d.selectCombo(1206, 3);
        d.selectCombo(1201, 9); // white picked on purpose
        d.click(vd::IDOK);
    });
    script->answerDialog(kClassDialog, [&](vd::DialogDriver& d) {
        d.click(1201);
        d.click(vd::IDOK);
    });
    doc->search.m_nGnpfValue3 = 3;
    ASSERT_TRUE(doc->runOwnCommand(33281));
    EXPECT_EQ(caption, "小分類の色設定  (湖沼､河川､湖岸地形)");
    EXPECT_EQ(names, (std::vector<std::string>{"1 湖､沼､池､潟､人工湖､沼､浦（水部）", "2 河川､用水､運河", "3 谷､沢､峡､雪渓",
                                               "5 瀬（水部）､淵､瀞", "6 河原､洲､瀬（陸部）", "7 滝", "8 浜､浦（陸部）",
                                               "9 崎､碕､半島､尻", "10 島"}));
    EXPECT_EQ(paging, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Read("NpClrTbl.dat"),
              Cp932Lines({"行政区画名", "居住地名", "自然地名", "2,1,9", "2,6,3", "交通施設", "土地の利用景", "公共施設",
                          "＊＊＊＊"}));
}

// The colours of 地方公共団体 (public part 1) as the map reads them: the prefectural office's
// cell has a comment after its value. Changing two colours changes the one line and adds the
// other after the section's cells; every other line keeps its bytes (a comment in a code that
// does not survive a round trip through UTF-8 among them), and the map reads what was chosen.
TEST_F(PlaceNameClasses, AColourSaveChangesOnlyTheCellsItMeansTo)
{
    const std::string nonRoundTrip = "; \xED\x40\r\n"; // an NEC-selected IBM extension
    const auto file = [&](const std::vector<std::string>& section) {
        return Cp932Lines({"; 地名の色", "行政区画名", "1,1,4"}) + nonRoundTrip +
               Cp932Lines({"", "自然地名", "2,6,3", "公共施設", "; 地方公共団体"}) + Cp932Lines(section) +
               Cp932Lines({"", "99,1,1", "12,70,1", "＊＊＊＊", ",kept"});
    };
    WriteFixture("NpClrTbl.dat", file({"12,1,4 ;県庁の色", "12,2,3"}));
    std::vector<int> shown;
    script->answerDialog(kColourDialog, [&](vd::DialogDriver& d) {
        for (int id : {1201, 1202, 1203})
            shown.push_back(dynamic_cast<vd::ComboBox&>(d.control(id)).GetCurSel());
        d.selectCombo(1201, 6);
        d.selectCombo(1203, 2);
        d.click(vd::IDOK);
    });
    script->answerDialog(kColourDialog, [&](vd::DialogDriver& d) {
        d.selectCombo(1202, 3); // the colour already stored: no change, no save
        d.click(vd::IDOK);
    });
    script->answerDialog(kClassDialog, [&](vd::DialogDriver& d) {
        d.click(1202);
        d.click(1202);
        d.click(vd::IDOK);
    });
    doc->search.m_nGnpfValue3 = 6; // public part 1
    ASSERT_TRUE(doc->runOwnCommand(33281));
    EXPECT_EQ(shown, (std::vector<int>{4, 3, 9})) << "no colour shows as white";
    const std::string saved = Read("NpClrTbl.dat");
    EXPECT_TRUE(saved == file({"12,1,6 ;県庁の色", "12,2,3", "12,3,2"}))
        << vd::cp932ToUtf8(saved);
    EXPECT_TRUE(script->messageBoxes().empty());
    LoadPlaceNameColours(doc->placeNameClasses, doc->folders, 5);
    EXPECT_EQ(doc->placeNameClasses.m_anClassColour[12 * 55 + 1], 6);
    EXPECT_EQ(doc->placeNameClasses.m_anClassColour[12 * 55 + 3], 2);
    // Saving what the file holds leaves the same bytes, also over a table read as empty: no cell
    // is added a second time.
    PlaceNameColourTable none;
    for (auto& row : none)
        row.fill(-1);
    ASSERT_TRUE(SavePlaceNameColours(doc->folders.m_strAppDir, 6, none,
                                     ReadPlaceNameColours(doc->folders.m_strAppDir, 6)));
    EXPECT_TRUE(Read("NpClrTbl.dat") == saved);
}

// A symbol change that NpSymbol.dat cannot take (a full disk) is told, when switching the major
// class and on OK, which then keeps the dialog open; nothing of the file changes. Once the file
// can be written, OK saves the change in place of the old value, keeping the comment, and the
// document takes it.
TEST_F(PlaceNameClasses, ASymbolChangeThatCannotBeWrittenIsToldAndNotTakenAsDone)
{
    const std::string before = Cp932Lines({"; 地名の記号", "3,1,1", "", "7,15,40"});
    WriteFixture("NpSymbol.dat", before);
    doc->placeNameClasses.m_anSymbolSetting[3][1] = 1;
    doc->placeNameClasses.m_anSymbolSetting[7][15] = 40;
    std::vector<std::string> fileWhileFull;
    bool endedWhileFull = true;
    script->answerDialog(kClassDialog, [&](vd::DialogDriver& d) {
        d.selectCombo(1169, 2); // 山地: ◎
        {
            testsupport::FileSizeLimit full(0);
            d.click(1190); // to 交通施設
            d.click(vd::IDOK);
        }
        endedWhileFull = d.ended();
        fileWhileFull.push_back(Read("NpSymbol.dat"));
        d.click(vd::IDOK);
    });
    doc->search.m_nGnpfValue3 = 3;
    ASSERT_TRUE(doc->runOwnCommand(33281));
    EXPECT_FALSE(endedWhileFull);
    EXPECT_TRUE(fileWhileFull == std::vector<std::string>{before});
    const std::string told = "地名の記号のファイルを書き換えられません: " + vd::applicationFolder() +
                             "NpSymbol.dat\nファイルに書き込めません。ディスクの空きと書き込みの許可を確かめてください。";
    std::vector<std::string> messages;
    for (const auto& box : script->messageBoxes())
        messages.push_back(box.text);
    EXPECT_EQ(messages, (std::vector<std::string>{told, told}));
    EXPECT_TRUE(Read("NpSymbol.dat") == Cp932Lines({"; 地名の記号", "3,1,2", "", "7,15,40"}));
    EXPECT_EQ(doc->placeNameClasses.m_anSymbolSetting[3][1], 2);
}

// Saving one class's colours changes only its section's cells: comment and empty lines, every
// other class's lines and what follows a Ctrl-Z stay, and a file lacking the line that closes the
// section gets the sections it lacks. A file holding a line over 1 MB cannot be written back
// whole: it stays byte for byte, and the user is told which line.
TEST_F(PlaceNameClasses, AColourSaveKeepsTheOtherClassesOrTellsWhyItCannot)
{
    const std::string hidden = "\x1A" + Cp932Lines({"自然地名", "2,2,2"});
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        std::string cause;
    };
    const std::string longLines =
        Cp932Lines({"行政区画名", "1,1,4", "居住地名", ";" + std::string((1 << 20) + 10, '1'), "自然地名", "2,6,3"});
    const Case cases[] = {
        {"an empty line, a comment and a Ctrl-Z",
         Cp932Lines({"; colours", "行政区画名", "1,1,4", "", "自然地名", "2,6,3"}) + hidden,
         Cp932Lines({"; colours", "行政区画名", "1,1,4", "", "居住地名", "自然地名", "2,6,3", "2,1,9", "交通施設",
                     "土地の利用景", "公共施設", "＊＊＊＊"}) +
             hidden,
         ""},
        // Without 交通施設, 自然地名's section runs past 土地の利用景's line; once the missing lines
        // are added it ends before that cell, which is written again so that the class keeps it.
        {"a cell that the added section lines leave outside",
         Cp932Lines({"自然地名", "2,6,3", "土地の利用景", "2,2,5"}),
         Cp932Lines({"行政区画名", "居住地名", "自然地名", "2,6,3", "2,1,9", "2,2,5", "交通施設", "土地の利用景", "2,2,5",
                     "公共施設", "＊＊＊＊"}),
         ""},
        {"a line over 1 MB", longLines, longLines, "4 行目が長すぎます(1 MB を超えています)。"},
    };
    // OK tries a change that could not be saved once more: it fails again, is told again and
    // keeps the dialog open.
    for (const Case& c : cases) {
        for (const int closedWith : {vd::IDCANCEL, vd::IDOK}) {
            SCOPED_TRACE(std::string(c.name) + (closedWith == vd::IDOK ? ", closed with OK" : ", cancelled"));
            script = vd::ui::Script::install();
            WriteFixture("NpClrTbl.dat", c.before);
            script->answerDialog(kColourDialog, [](vd::DialogDriver& d) {
                d.selectCombo(1201, 9);
                d.click(vd::IDOK);
            });
            bool ended = false;
            script->answerDialog(kClassDialog, [closedWith, &ended](vd::DialogDriver& d) {
                d.click(1201);
                d.click(closedWith);
                ended = d.ended();
            });
            doc->search.m_nGnpfValue3 = 3; // natural names
            ASSERT_TRUE(doc->runOwnCommand(33281));
            EXPECT_TRUE(Read("NpClrTbl.dat") == c.after);
            EXPECT_EQ(ended, c.cause.empty() || closedWith == vd::IDCANCEL);
            std::vector<std::string> told;
            for (const auto& box : script->messageBoxes())
                told.push_back(box.text);
            const std::string message =
                "小分類の色のファイルを書き換えられません: " + vd::applicationFolder() + "NpClrTbl.dat\n" + c.cause;
            const std::size_t tries = c.cause.empty() ? 0 : closedWith == vd::IDOK ? 2 : 1;
            EXPECT_EQ(told, std::vector<std::string>(tries, message));
        }
    }
}

// A colour file mended while the dialog is still open: OK saves the change that failed, and the
// failure is told once, when it happened.
TEST_F(PlaceNameClasses, OkSavesAColourChangeThatFailedOnceTheFileCanBeWritten)
{
    WriteFixture("NpClrTbl.dat", Cp932Lines({"自然地名", ";" + std::string((1 << 20) + 10, '1')}));
    script->answerDialog(kColourDialog, [](vd::DialogDriver& d) {
        d.selectCombo(1201, 9);
        d.click(vd::IDOK);
    });
    script->answerDialog(kClassDialog, [this](vd::DialogDriver& d) {
        d.click(1201);
        EXPECT_EQ(script->messageBoxes().size(), 1u);
        WriteFixture("NpClrTbl.dat", Cp932Lines({"自然地名", "2,6,3"}));
        d.click(vd::IDOK);
    });
    doc->search.m_nGnpfValue3 = 3; // natural names
    ASSERT_TRUE(doc->runOwnCommand(33281));
    EXPECT_EQ(script->messageBoxes().size(), 1u);
    // The cell the dialog changed joins the section as the file now has it; the other sections
    // stay.
    EXPECT_EQ(Read("NpClrTbl.dat"), Cp932Lines({"行政区画名", "居住地名", "自然地名", "2,6,3", "2,1,9", "交通施設",
                                                "土地の利用景", "公共施設", "＊＊＊＊"}));
}

// Two windows with the class dialog open on 自然地名: window 2, opened after window 1, saves
// the first sub-class cell of the middle class (colour or symbol), then window 1 saves the
// second. Each save writes only the cell its dialog changed, so the file keeps both, and each
// document takes the symbols as the file holds them.
TEST_F(PlaceNameClasses, TwoWindowsSavingCellsKeepEachOthersCells)
{
    struct Case {
        const char* name;
        const char* file;
        std::string before;
        std::function<void(vd::DialogDriver&, int)> change; // cell 0 to 7 or cell 1 to 9, saved on OK
        std::string after;
    };
    const Case cases[] = {
        {"colours", "NpClrTbl.dat", Cp932Lines({"自然地名", "2,1,3", "2,2,3", "交通施設", "＊＊＊＊"}),
         [this](vd::DialogDriver& d, int cell) {
             script->answerDialog(kColourDialog, [cell](vd::DialogDriver& colours) {
                 colours.selectCombo(1201 + cell, cell == 0 ? 7 : 9);
                 colours.click(vd::IDOK);
             });
             d.click(1201); // 湖沼､河川､湖岸地形: colour row 2
         },
         Cp932Lines({"自然地名", "2,1,7", "2,2,9", "交通施設", "＊＊＊＊"})},
        {"symbols", "NpSymbol.dat", "3,1,3\r\n3,2,3\r\n",
         [](vd::DialogDriver& d, int cell) { d.selectCombo(1169 + 2 * cell, cell == 0 ? 7 : 9); },
         "3,1,7\r\n3,2,9\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"NpSymbol.dat", "NpClrTbl.dat"})
            std::filesystem::remove(doctest::Home() / name);
        WriteFixture(c.file, c.before);
        LoadPlaceNameSymbols(doc->placeNameClasses, doc->folders);
        auto other = MakeDocument();
        other->folders.m_strAppDir = vd::applicationFolder();
        LoadPlaceNameSymbols(other->placeNameClasses, other->folders);
        script = vd::ui::Script::install();
        std::string betweenTheSaves;
        script->answerDialog(kClassDialog, [&](vd::DialogDriver& d) {
            other->search.m_nGnpfValue3 = 3;
            ASSERT_TRUE(other->runOwnCommand(33281)); // window 2, answered below
            betweenTheSaves = Read(c.file);
            c.change(d, 1);
            d.click(vd::IDOK);
        });
        script->answerDialog(kClassDialog, [&](vd::DialogDriver& d) {
            c.change(d, 0);
            d.click(vd::IDOK);
        });
        doc->search.m_nGnpfValue3 = 3;
        ASSERT_TRUE(doc->runOwnCommand(33281));
        EXPECT_NE(betweenTheSaves, c.before) << "window 2 saved first";
        EXPECT_TRUE(Read(c.file) == c.after) << vd::cp932ToUtf8(Read(c.file));
        EXPECT_TRUE(script->messageBoxes().empty());
        if (std::string(c.file) == "NpSymbol.dat") {
            EXPECT_EQ(doc->placeNameClasses.m_anSymbolSetting[3][1], 7) << "window 1 takes what the file holds";
            EXPECT_EQ(doc->placeNameClasses.m_anSymbolSetting[3][2], 9);
        }
    }
}

// A colour change the file cannot take (a line over 1 MB) is told and stays pending while another
// class is shown: coming back shows it, and OK, failing again, is told and keeps the dialog open.
// Once the file can be written, OK saves the pending colour into its class's section.
TEST_F(PlaceNameClasses, ARefusedColourChangeStaysPendingAcrossClassesAndKeepsTheDialogOpen)
{
    const std::string unwritable = Cp932Lines({"自然地名", ";" + std::string((1 << 20) + 10, '1'), "2,2,3"});
    WriteFixture("NpClrTbl.dat", unwritable);
    script->answerDialog(kColourDialog, [](vd::DialogDriver& d) {
        d.selectCombo(1201, 6);
        d.click(vd::IDOK);
    });
    std::vector<int> shownOnReturn;
    script->answerDialog(kColourDialog, [&](vd::DialogDriver& d) {
        for (int id : {1201, 1202})
            shownOnReturn.push_back(dynamic_cast<vd::ComboBox&>(d.control(id)).GetCurSel());
        d.click(vd::IDCANCEL);
    });
    bool endedWhileUnwritable = true;
    std::size_t toldWhileUnwritable = 0;
    bool endedOnceWritable = false;
    script->answerDialog(kClassDialog, [&](vd::DialogDriver& d) {
        d.click(1201); // 湖沼､河川､湖岸地形: refused
        d.click(1190); // 交通施設
        d.click(vd::IDOK);
        endedWhileUnwritable = d.ended();
        toldWhileUnwritable = script->messageBoxes().size();
        d.click(1189); // 自然地名 again
        d.click(1201);
        WriteFixture("NpClrTbl.dat", Cp932Lines({"自然地名", "2,2,3", "交通施設", "＊＊＊＊"}));
        d.click(vd::IDOK);
        endedOnceWritable = d.ended();
    });
    doc->search.m_nGnpfValue3 = 3; // natural names
    ASSERT_TRUE(doc->runOwnCommand(33281));
    EXPECT_FALSE(endedWhileUnwritable);
    EXPECT_EQ(toldWhileUnwritable, 2u) << "the refused save and the refused OK";
    EXPECT_EQ(shownOnReturn, (std::vector<int>{6, 3}));
    EXPECT_TRUE(endedOnceWritable);
    EXPECT_EQ(Read("NpClrTbl.dat"), Cp932Lines({"自然地名", "2,2,3", "2,1,6", "交通施設", "＊＊＊＊"}));
}

TEST_F(PlaceNameClasses, NationalBodiesPageToTheSixthPage)
{
    std::vector<std::string> firstNames;
    script->answerDialog(kColourDialog, [&](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(1219), "<<");
        EXPECT_EQ(d.text(1220), ">>");
        EXPECT_EQ(d.text(1221), "項目は次頁に続く");
        for (int page = 0; page < 7; ++page) {
            firstNames.push_back(d.text(1207));
            d.click(1220);
        }
        d.selectCombo(1218, 2); // page 5, slot 9: position 54
        d.click(1219);
        firstNames.push_back(d.text(1207));
        d.click(vd::IDOK);
    });
    script->answerDialog(kClassDialog, [&](vd::DialogDriver& d) {
        d.click(1201);
        d.click(vd::IDOK);
    });
    doc->search.m_nGnpfValue3 = 6;
    ASSERT_TRUE(doc->runOwnCommand(33281));
    EXPECT_EQ(firstNames, (std::vector<std::string>{"1 国会", "14 北海道開発庁", "23 検察庁", "33 農林水産省", "43 海上保安庁", "",
                                                    "", "43 海上保安庁"}));
    EXPECT_EQ(ReadPlaceNameColours(doc->folders.m_strAppDir, 5)[11][54], 2);
}

TEST(ColorComboBox, ComparesBySumThenByTheOldRule)
{
    CColorComboBox combo;
    const struct {
        vd::COLORREF first, second;
        int expected;
    } cases[] = {
        {vd::RGB(1, 2, 3), vd::RGB(1, 2, 3), 0},      {vd::RGB(0, 0, 0), vd::RGB(0, 0, 1), -1},
        {vd::RGB(9, 9, 9), vd::RGB(0, 0, 1), 1},      {vd::RGB(10, 0, 0), vd::RGB(5, 5, 0), -1},
        {vd::RGB(5, 5, 0), vd::RGB(10, 0, 0), -1},    {vd::RGB(0, 5, 5), vd::RGB(10, 0, 0), -1},
        {vd::RGB(0, 0, 10), vd::RGB(0, 5, 5), -1},    {vd::RGB(0, 10, 0), vd::RGB(0, 10, 0), 0},
        {vd::RGB(5, 0, 0), vd::RGB(0, 5, 0), -1},     {vd::RGB(0, 0, 5), vd::RGB(5, 0, 0), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(combo.CompareItem(c.first, c.second), c.expected) << c.first << " " << c.second;
    EXPECT_EQ(combo.MeasureItem(0), 20);
}

TEST(ColorComboBox, DrawsTheSwatchInsideTheItemAndTheFocusFrame)
{
    CColorComboBox combo;
    vd::ImageDc dc(30, 24);
    dc.FillSolidRect(vd::Rect{0, 0, 30, 24}, vd::RGB(255, 255, 255));
    vd::DrawItemInfo item;
    item.dc = &dc;
    item.rect = vd::Rect{0, 0, 30, 20};
    item.itemId = 3;
    item.itemData = vd::RGB(255, 0, 0);
    combo.DrawItem(item);
    EXPECT_EQ(dc.GetPixel(2, 2), vd::RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(27, 17), vd::RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(1, 1), vd::RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(28, 18), vd::RGB(255, 255, 255));
    item.drawEntire = false;
    combo.DrawItem(item);
    EXPECT_EQ(dc.GetPixel(0, 0), vd::RGB(0, 0, 0)) << "the focus frame inverts the white border";
}

} // namespace placenameclassdialogtest
