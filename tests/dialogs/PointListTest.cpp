// The point lists that the album, route and menu dialogs share: reading with both filters, the
// packed entries, their display in each dialog's controls, and the outside editor's arguments.
#include "DialogTestSupport.h"

#include "dialogs/files/PointListFile.h"
#include "dialogs/points/ExternalEditor.h"
#include "dialogs/points/PointEntryDisplay.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/UiScript.h"

namespace {

using namespace dialogtest;

// Copies only the first count slots; the slot at count holds the end mark "999" and is left out.
std::vector<std::string> Entries(const PointList& list)
{
    return std::vector<std::string>(list.entry.begin(), list.entry.begin() + list.count);
}

TEST(PointList, TheFiltersKeepTheirLinesAndTheListEndsWithTheMark)
{
    WriteHomeFile("points.txt", Cp932Lines({"; 注記", "", "京都 35.0100 135.4500 寺 a.txt", "Memo 1 2 3 4",
                                            "大阪 34.4100 135.3000 城"}));
    const std::string path = HomeWin() + "points.txt";

    // Full drops the comment, the empty line and the Memo line; each kept line packs as
    // name#item@text$latitude$longitude.
    const PointList full = ReadPointList(path, PointListFilter::Full);
    EXPECT_EQ(Entries(full), (std::vector<std::string>{"京都#寺@a.txt$35.0100$135.4500", "大阪#城@$34.4100$135.3000"}));
    // The end mark follows the last entry, at index count.
    EXPECT_EQ(full.entry[2], "999");

    // EmptyOnly drops only the empty line, so four of the five lines stay.
    const PointList emptyOnly = ReadPointList(path, PointListFilter::EmptyOnly);
    ASSERT_EQ(emptyOnly.count, 4);
    EXPECT_EQ(emptyOnly.entry[0], ";#@$注記$") << "a comment is a point to this filter";
    // Packing goes by position: "Memo 1 2 3 4" gives name Memo, latitude 1, longitude 2, item 3
    // and text 4.
    EXPECT_EQ(emptyOnly.entry[2], "Memo#3@4$1$2");
    EXPECT_EQ(emptyOnly.entry[4], "999");

    // A missing file still gets the end mark, in slot 0.
    const PointList none = ReadPointList(HomeWin() + "none.txt", PointListFilter::Full);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.entry[0], "999");
}

TEST(PointList, ReadingStopsAfterNinetyNineLinesOfAnyLength)
{
    std::vector<std::string> lines;
    const std::string longName(3000, 'x');
    // The first name is 3000 characters, to show a long line is neither cut nor split into two
    // entries.
    for (int n = 1; n <= 150; ++n)
        lines.push_back((n == 1 ? longName : "点" + std::to_string(n)) + " 35.0000 135.0000 項目 f.txt");
    WriteHomeFile("many.txt", Cp932Lines(lines));
    const PointList list = ReadPointList(HomeWin() + "many.txt", PointListFilter::Full);
    // 150 lines are written and 99 read; the end mark takes slot 99.
    EXPECT_EQ(list.count, 99);
    EXPECT_EQ(list.entry[0], longName + "#項目@f.txt$35.0000$135.0000");
    EXPECT_EQ(list.entry[98], "点99#項目@f.txt$35.0000$135.0000");
    EXPECT_EQ(list.entry[99], "999");
}

TEST(PointList, PackingTakesWhatTheCutsGive)
{
    // Fields past the fifth go after one more "$" as a single remainder, blanks and all. A
    // trailing blank gives an empty remainder, and missing fields keep their separators with
    // nothing between, down to "#@$$" for an empty line.
    const std::pair<const char*, const char*> cases[] = {
        {"京都 35.0100 135.4500 寺 a.txt b.jpg", "京都#寺@a.txt$35.0100$135.4500$b.jpg"},
        {"京都 35.0100 135.4500 寺 a.txt C:\\My Pictures\\b.jpg", "京都#寺@a.txt$35.0100$135.4500$C:\\My Pictures\\b.jpg"},
        {"京都 35.0100 135.4500 寺 a.txt ", "京都#寺@a.txt$35.0100$135.4500$"},
        {"京都 35.0100 135.4500 寺", "京都#寺@$35.0100$135.4500"},
        {"京都 35.0100", "京都#@$35.0100$"},
        {"京都", "京都#@$$"},
        {"", "#@$$"},
    };
    for (const auto& [line, entry] : cases)
        EXPECT_EQ(PackPointLine(line), entry) << line;
}

TEST(PointList, APictureInTheFirstPlaceIsShownAsThePicture)
{
    struct Case {
        const char* line;
        const char* textFile;
        const char* pictureFile;
    } cases[] = {
        {"京都 35.0100 135.4500 寺 a.txt b.jpg", "a.txt", "b.jpg"},
        {"京都 35.0100 135.4500 寺 b.jpg a.txt", "a.txt", "b.jpg"},
        {"京都 35.0100 135.4500 寺 photo.JPG", "", "photo.JPG"},
        {"京都 35.0100 135.4500 寺 http://x/a.htm", "http://x/a.htm", ""},
        {"京都 35.0100 135.4500 寺 scan.PCD.txt", "", "scan.PCD.txt"},
        {"京都 35.0100 135.4500 寺 c:\\old walks\\a.txt", "c:\\old walks\\a.txt", ""},
        {"京都 35.0100 135.4500 寺 b.jpg c:\\old walks\\a.txt", "c:\\old walks\\a.txt", "b.jpg"},
    };
    for (const Case& c : cases) {
        // Packs and then splits, so each case goes through both steps the dialogs use.
        const PointEntryFields fields = SplitPointEntry(PackPointLine(c.line));
        EXPECT_EQ(fields.textFile, c.textFile) << c.line;
        // The picture is chosen by name, not by place: b.jpg is the picture whether first or
        // second, a lone "scan.PCD.txt" counts as one, and a lone URL or text path is the text.
        EXPECT_EQ(fields.pictureFile, c.pictureFile) << c.line;
        EXPECT_EQ(fields.name, "京都");
        EXPECT_EQ(fields.item, "寺");
        EXPECT_EQ(fields.latitude, "35.0100");
        EXPECT_EQ(fields.longitude, "135.4500");
    }
    // The picture test ignores case and finds the extension anywhere after a dot, as "y.jpg.bak"
    // shows, but "jpg" without a dot and ".jpeg" fail it.
    for (const char* name : {"a.bmp", "A.GIF", "x.pic", "y.jpg.bak"})
        EXPECT_TRUE(IsPictureFile(name)) << name;
    for (const char* name : {"a.txt", "jpg", "a.jpeg", ""})
        EXPECT_FALSE(IsPictureFile(name)) << name;
}

// A dialog with the detail controls of one of the list dialogs.
vd::ui::DialogTemplate DetailTemplate(int id, const PointEntryControls& c)
{
    vd::ui::DialogTemplate t;
    t.id = id;
    // Zero ids are skipped, so a dialog lacking a control gets none, and the test checks such
    // controls only where they exist.
    for (int control : {c.name, c.item, c.latitude, c.longitude, c.textFile, c.pictureFile, c.position})
        if (control != 0)
            t.controls.push_back(vd::ui::ltext(control, "?"));
    t.controls.push_back(vd::ui::defPushButton(vd::IDOK, "OK"));
    return t;
}

TEST(PointList, EachDialogShowsTheEntryInItsOwnControls)
{
    vd::ui::Script::install();
    struct Case {
        int templateId;
        PointEntryControls controls;
    } cases[] = {{9149, kPointListControls}, {9157, kRouteChoiceControls}, {9147, kAlbumUpdateControls}};
    WriteHomeFile("points.txt", Cp932Lines({"京都 35.0100 135.4500 寺 b.jpg a.txt", "大阪 34.4100 135.3000 城"}));
    const PointList list = ReadPointList(HomeWin() + "points.txt", PointListFilter::Full);

    for (const Case& c : cases) {
        // Registered before Create, which builds the dialog from the template of this id.
        vd::ui::registerTemplates(vd::ui::kProgramModule, {DetailTemplate(c.templateId, c.controls)});
        vd::Dialog dialog(c.templateId);
        ASSERT_TRUE(dialog.Create(c.templateId));
        vd::DialogDriver d(dialog);
        // The count reads "2件" for two entries, with the end mark excluded.
        ShowPointCount(dialog, list, c.controls);
        EXPECT_EQ(d.text(c.controls.position), "2件");
        // Entry 0's line gives b.jpg before a.txt, yet each lands in its own control.
        ShowPointEntry(dialog, list, 0, c.controls);
        EXPECT_EQ(d.text(c.controls.name), "京都");
        EXPECT_EQ(d.text(c.controls.item), "寺");
        EXPECT_EQ(d.text(c.controls.textFile), "a.txt");
        EXPECT_EQ(d.text(c.controls.pictureFile), "b.jpg");
        // Latitude and longitude are checked only for dialogs that have those controls.
        if (c.controls.latitude != 0) {
            EXPECT_EQ(d.text(c.controls.latitude), "35.0100");
            EXPECT_EQ(d.text(c.controls.longitude), "135.4500");
        }
        ShowPointEntry(dialog, list, 1, c.controls);
        // Position is index plus one over the count: index 1 of 2 gives "2/2".
        ShowPointPosition(dialog, list, 1, c.controls);
        EXPECT_EQ(d.text(c.controls.name), "大阪");
        EXPECT_EQ(d.text(c.controls.textFile), "");
        EXPECT_EQ(d.text(c.controls.pictureFile), "");
        EXPECT_EQ(d.text(c.controls.position), "2/2");
        ShowPointEntry(dialog, list, 2, c.controls);
        EXPECT_EQ(d.text(c.controls.name), "") << "the end mark is no entry";
        // Destroyed before the next case creates its own dialog.
        dialog.DestroyWindow();
    }
}

TEST(PointList, TheOutsideEditorGetsTheFileAsItsArgument)
{
    auto script = vd::ui::Script::install();
    // The editor goes in as a Windows-form path and comes back as the host path in the recorded
    // arguments.
    const std::string editor = vd::ui::toWindowsForm("/bin/sh");
    EXPECT_TRUE(RunExternalEditor(editor, HomeWin() + "SOURCE\\MENUFILE.DAT"));
    ASSERT_EQ(script->processes().size(), 1u);
    // The file argument is likewise turned from the Windows form into the host path under home.
    EXPECT_EQ(script->processes()[0], (std::vector<std::string>{"/bin/sh", (Home() / "SOURCE/MENUFILE.DAT").string()}));
    EXPECT_TRUE(script->messageBoxes().empty()) << "the editor ran its time";

    // An editor that hands the file to a running instance returns at once: the user says when.
    script->answerProcess({true, 0, 200});
    // With the queued process answer the editor returns at once, so a message box asks the user to
    // say when the edit is done.
    EXPECT_TRUE(RunExternalEditor(editor, HomeWin() + "a.txt"));
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text, vd::ui::kEditDoneMessage);
}

} // namespace
