// The chosen sheets list through OnMapBarMenuFileSet as a user meets it: the list and its title,
// "追加" through the sheet chooser (its regions and choice), "編集" with the editor it starts,
// and the answer the program redraws on.
#include "SheetFixtures.h"

#include "basemap/sheetindex/SheetSelectTemplate.h"
#include "contracts/surrick.h"
#include "municipal/SurrickModule.h"
#include "municipal/files/ChosenSheetsFile.h"
#include "municipal/sheets/ChosenSheetsDialog.h"
#include "municipal/sheets/SheetChooserDialog.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

using prefmap_test::MapFolder;
using namespace sheets_test;

// Collects the text of every entry of the combo box with this id, in list order. When the dialog
// has no combo box of that id, the pointer is null, the loop never runs and the result is empty.
std::vector<std::string> ComboEntries(vd::DialogDriver& d, int id)
{
    std::vector<std::string> entries;
    auto* combo = d.dialog().item<vd::ComboBox>(id);
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        entries.push_back(combo->GetLBText(i));
    return entries;
}

// Collects the text of every line of the chosen sheets list box. As with ComboEntries, a missing
// control gives an empty result rather than a failure.
std::vector<std::string> ListEntries(vd::DialogDriver& d)
{
    std::vector<std::string> entries;
    auto* list = d.dialog().item<vd::ListBox>(chosensheetsids::IDC_SHEET_LIST);
    for (int i = 0; list && i < list->GetCount(); ++i)
        entries.push_back(list->GetText(i));
    return entries;
}

// Each test starts with a fresh ui script, the small sheet index in the map folder and no list
// file, so any list content comes from the test itself.
class ChosenSheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Dialogs that Run opens meet the answers registered on this script. Tests that loop
        // install a new one when they need counts of message boxes or processes per case.
        script = vd::ui::Script::install();
        folder.WriteText("BlcMap20.idx", SmallIndex());
        // Without this removal a list written by an earlier test would still be on disk.
        // filesystem::remove returns false and does not throw when nothing is there.
        std::filesystem::remove(ListFile());
    }
    // The list file's location on disk under the VELDORAN_HOME environment variable. It is the
    // same file the program reaches as folder.Windows() + "MAPFILE.DAT", which the full disk
    // message names.
    std::filesystem::path ListFile() const
    {
        return std::filesystem::path(std::getenv("VELDORAN_HOME")) / "sheets" / "MAPFILE.DAT";
    }
    // Reads the list's raw bytes and converts them from CP932 to UTF-8, so expectations can be
    // written as UTF-8 literals with their CRLF line ends.
    std::string ListBytes() const
    {
        std::ifstream in(ListFile(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return vd::cp932ToUtf8(bytes.str());
    }
    // Runs the entry point on the map folder with the given editor and the index written in SetUp.
    // The tests read 0 as no change and -3 as a change the program redraws on.
    int Run(const std::string& editor = "")
    {
        return OnMapBarMenuFileSet(folder.Windows(), editor, folder.Windows() + "BlcMap20.idx");
    }
    // The chooser picks the sheet of the combo entry that begins with the name, by double click.
    void ChooseSheet(const std::string& name)
    {
        // The entry is looked for across whatever the combo shows when the chooser opens, and
        // starts_with is used because each entry holds the name followed by more text after a
        // space. If no entry matches, the test fails and nothing is clicked, so the chooser gets
        // no choice.
        script->answerDialog(kSurrickModule, CDlgSheetChooser::IDD, [name](vd::DialogDriver& d) {
            const auto entries = ComboEntries(d, sheetselect::IDC_SHEET_COMBO);
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].starts_with(name))
                    return d.doubleClickCombo(sheetselect::IDC_SHEET_COMBO, int(i));
            ADD_FAILURE() << name << " is not offered";
        });
    }

    std::shared_ptr<vd::ui::Script> script;
    MapFolder folder{"sheets"};
};

TEST_F(ChosenSheets, ChooserRegionsFilterTheIndexByTextComparison)
{
    // One region button and the sheet names the combo must then hold, in the order shown.
    struct Case {
        int button;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {sheetselect::IDC_LAST_REGION, {"稚内", "函館", "仙台", "東京", "京都及大阪", "大分", "八幡浜", "男女群島Ｏ"}},
        {sheetselect::IDC_FIRST_REGION, {"稚内", "函館"}},           // from 41.2000 north
        {sheetselect::IDC_FIRST_REGION + 1, {"函館", "仙台"}},       // 38.0000 to 41.2000, both included
        {sheetselect::IDC_FIRST_REGION + 2, {"仙台", "東京"}},       // from 138.0000 east, up to 38.0000
        {sheetselect::IDC_FIRST_REGION + 3, {"京都及大阪"}},         // 134.0000 to 137.5000
        {sheetselect::IDC_FIRST_REGION + 4, {"大分", "八幡浜"}},     // 131.0000 to 134.5000
        {sheetselect::IDC_FIRST_REGION + 5, {"大分", "男女群島Ｏ"}}, // 131.4500 stays below "131.5000"
    };
    // Add opens the chooser while this answer is still running; its answer is the next one
    // registered. Cancel then closes the list.
    script->answerDialog(kSurrickModule, CDlgChosenSheets::IDD, [&](vd::DialogDriver& list) {
        list.click(chosensheetsids::IDC_ADD);
        list.click(vd::IDCANCEL);
    });
    script->answerDialog(kSurrickModule, CDlgSheetChooser::IDD, [&](vd::DialogDriver& d) {
        // On opening, before any region is clicked, the region label reads the whole country.
        EXPECT_EQ(d.caption(), " 1/20万地勢図を指定する");
        EXPECT_EQ(d.text(sheetselect::IDC_REGION_NAME), "全国");
        for (const Case& c : cases) {
            d.click(c.button);
            std::vector<std::string> names;
            // Entries look like "name rest". The text before the first space is kept; substr with
            // npos keeps an entry that has no space whole.
            for (std::string entry : ComboEntries(d, sheetselect::IDC_SHEET_COMBO))
                names.push_back(entry.substr(0, entry.find(' ')));
            EXPECT_EQ(names, c.names) << d.text(sheetselect::IDC_REGION_NAME);
            // The count label follows the combo, for example 2 entries give "図幅数=2".
            EXPECT_EQ(d.text(sheetselect::IDC_SHEET_COUNT), "図幅数=" + std::to_string(c.names.size()));
        }
        d.click(vd::IDCANCEL);
    });
    // A cancelled list with nothing chosen reports no change.
    EXPECT_EQ(Run(), 0);
    // Both registered answers were used, which shows that Add really opened the chooser.
    EXPECT_TRUE(script->unanswered().empty());
}

TEST_F(ChosenSheets, SelectionShowsTheCornerAndDoubleClickAccepts)
{
    folder.WriteText("MAPFILE.DAT", {"東京"});
    script->answerDialog(kSurrickModule, CDlgChosenSheets::IDD, [&](vd::DialogDriver& list) {
        list.click(chosensheetsids::IDC_ADD);
        list.click(vd::IDOK);
    });
    script->answerDialog(kSurrickModule, CDlgSheetChooser::IDD, [&](vd::DialogDriver& d) {
        // Region +3 (134.0000 to 137.5000) leaves only 京都及大阪, so entry 0 is that sheet.
        d.click(sheetselect::IDC_FIRST_REGION + 3);
        d.selectCombo(sheetselect::IDC_SHEET_COMBO, 0);
        // Selecting an entry fills the corner fields, each with a trailing space.
        EXPECT_EQ(d.text(sheetselect::IDC_LATITUDE), "34.4000 ");
        EXPECT_EQ(d.text(sheetselect::IDC_LONGITUDE), "135.0000 ");
        // A double click alone ends the chooser and counts as choosing the entry, with no OK.
        d.doubleClickCombo(sheetselect::IDC_SHEET_COMBO, 0);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_EQ(Run(), -3);
    // The chosen name goes after the existing line, and every line ends in CRLF.
    EXPECT_EQ(ListBytes(), "東京\r\n京都及大阪\r\n");
}

TEST_F(ChosenSheets, AddingWritesANewNameOnceAndReportsTheChange)
{
    struct Case {
        const char* what;
        std::vector<std::string> before;
        // The bytes the test expects the list file to hold after Run.
        const char* written; // the file afterwards
        int endButton;
        int result;
        // The caption read right after Add, so its count includes any name just added.
        std::string title;
    };
    const Case cases[] = {
        {"a new name", {"; chosen", "", "東京"}, "; chosen\r\n\r\n東京\r\n京都及大阪\r\n", vd::IDOK, -3,
         "「指定の図幅｣一覧(2葉)"},
        {"inside a longer line", {"京都及大阪 西部"}, "京都及大阪 西部\r\n", vd::IDOK, -3, "「指定の図幅｣一覧(1葉)"},
        {"cancelled after adding", {"東京"}, "東京\r\n京都及大阪\r\n", vd::IDCANCEL, 0, "「指定の図幅｣一覧(2葉)"},
        {"a last line without its end", {}, "東京\r\n京都及大阪\r\n", vd::IDOK, -3, "「指定の図幅｣一覧(2葉)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty before stands for raw bytes without a line end, which WriteText would not
        // produce.
        if (c.before.empty())
            folder.WriteBytes("MAPFILE.DAT", vd::utf8ToCp932("東京"));
        else
            folder.WriteText("MAPFILE.DAT", c.before);
        std::string title;
        std::vector<std::string> shown;
        script->answerDialog(kSurrickModule, CDlgChosenSheets::IDD, [&](vd::DialogDriver& list) {
            list.click(chosensheetsids::IDC_ADD);
            title = list.caption();
            shown = ListEntries(list);
            list.click(c.endButton);
        });
        ChooseSheet("京都及大阪");
        EXPECT_EQ(Run(), c.result);
        EXPECT_EQ(ListBytes(), c.written);
        EXPECT_EQ(title, c.title);
    }
}

// A disk that fills while the name is appended: the message names the list, which keeps its
// bytes (a last line without its end stays so) or, when the addition would have made it, stays
// missing; the list shown keeps its count.
TEST_F(ChosenSheets, AnAdditionCutShortByAFullDiskIsToldAndLeavesTheList)
{
    struct Case {
        const char* what;
        // An empty optional stands for no list file at all.
        std::optional<std::string> before; // CP932 bytes; none: no list yet
        const char* title;
    };
    const Case cases[] = {
        {"a last line without its end", vd::utf8ToCp932("東京"), "「指定の図幅｣一覧(1葉)"},
        {"no list yet", std::nullopt, "「指定の図幅｣一覧(0葉)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the file first gives the no-list case a clean start, even after the previous
        // iteration.
        std::filesystem::remove(ListFile());
        if (c.before)
            folder.WriteBytes("MAPFILE.DAT", *c.before);
        // A fresh script makes messageBoxes() count only this case's message.
        script = vd::ui::Script::install();
        std::string title;
        script->answerDialog(kSurrickModule, CDlgChosenSheets::IDD, [&](vd::DialogDriver& list) {
            {
                // The cap is the old size plus 4 bytes. Appending "京都及大阪" takes 10 CP932 bytes
                // plus CRLF, and more when a line end must come first, so the write cannot
                // complete. The inner scope lifts the cap before OK.
                testsupport::FileSizeLimit full(c.before.value_or("").size() + 4);
                list.click(chosensheetsids::IDC_ADD);
            }
            // Read after the failed Add, so the caption shows the count from before the addition:
            // 1 and 0.
            title = list.caption();
            list.click(vd::IDOK);
        });
        ChooseSheet("京都及大阪");
        // The result is not checked here; only the file and the message matter.
        Run();
        EXPECT_EQ(title, c.title);
        if (c.before)
            EXPECT_EQ(vd::utf8ToCp932(ListBytes()), *c.before);
        else
            EXPECT_FALSE(std::filesystem::exists(ListFile()));
        ASSERT_EQ(script->messageBoxes().size(), 1u);
        EXPECT_EQ(script->messageBoxes()[0].text, folder.Windows() + "MAPFILE.DAT に書き込めません。");
    }
}

TEST_F(ChosenSheets, OnlyTheFirst35NamesAreShownAndSearched)
{
    std::vector<std::string> lines;
    // Thirty-five filler names and 京都及大阪 as the 36th line, one past what is read.
    for (int k = 1; k <= 36; ++k)
        lines.push_back(k == 36 ? "京都及大阪" : "図幅" + std::to_string(k));
    folder.WriteText("MAPFILE.DAT", lines);
    std::string title;
    int shown = 0;
    script->answerDialog(kSurrickModule, CDlgChosenSheets::IDD, [&](vd::DialogDriver& list) {
        // Caption and list are read before Add, so 35 is the count the list was read with.
        title = list.caption();
        shown = int(ListEntries(list).size());
        list.click(chosensheetsids::IDC_ADD);
        list.click(vd::IDOK);
    });
    ChooseSheet("京都及大阪");
    EXPECT_EQ(Run(), -3);
    EXPECT_EQ(title, "「指定の図幅｣一覧(35葉)");
    EXPECT_EQ(shown, 35);
    // The 36th line was never read, so the name is not found among the list and is appended again.
    EXPECT_TRUE(ListBytes().ends_with("京都及大阪\r\n京都及大阪\r\n"));
}

TEST_F(ChosenSheets, AMissingListIsCreatedByAnAddition)
{
    std::string title;
    script->answerDialog(kSurrickModule, CDlgChosenSheets::IDD, [&](vd::DialogDriver& list) {
        // With no file, the list opens empty and the caption counts 0.
        title = list.caption();
        list.click(chosensheetsids::IDC_ADD);
        list.click(vd::IDOK);
    });
    ChooseSheet("京都及大阪");
    EXPECT_EQ(Run(), -3);
    EXPECT_EQ(title, "「指定の図幅｣一覧(0葉)");
    EXPECT_EQ(ListBytes(), "京都及大阪\r\n");
}

TEST_F(ChosenSheets, EditStartsTheEditorOnTheListAndCountsAsAChange)
{
    folder.WriteText("MAPFILE.DAT", {"東京"});
    // One editor path that runs and exits, and an empty editor. Both must still report a change.
    for (const std::string editor : {"/usr/bin/true", ""}) {
        SCOPED_TRACE(editor);
        // A fresh script per editor, so processes() holds only this iteration's commands.
        auto local = vd::ui::Script::install();
        local->answerDialog(kSurrickModule, CDlgChosenSheets::IDD, [](vd::DialogDriver& list) {
            list.click(chosensheetsids::IDC_EDIT_LIST);
            list.click(vd::IDOK);
        });
        EXPECT_EQ(Run(editor), -3);
        if (editor.empty()) {
            // An empty editor starts no process, yet Run above still returned -3.
            EXPECT_TRUE(local->processes().empty());
        } else {
            ASSERT_EQ(local->processes().size(), 1u);
            // The command's last argument is the list file's disk path.
            EXPECT_EQ(local->processes()[0].back(), (std::filesystem::path(std::getenv("VELDORAN_HOME")) / "sheets" / "MAPFILE.DAT").string());
        }
    }
}

TEST_F(ChosenSheets, NothingChosenWritesNothing)
{
    folder.WriteText("MAPFILE.DAT", {"東京"});
    script->answerDialog(kSurrickModule, CDlgChosenSheets::IDD, [](vd::DialogDriver& list) {
        list.click(chosensheetsids::IDC_ADD);
        list.click(vd::IDOK);
    });
    // Cancel in the chooser: even though the list then ends with OK, nothing is written and 0 is
    // reported.
    script->answerDialog(kSurrickModule, CDlgSheetChooser::IDD, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(ListBytes(), "東京\r\n");

    // OK without a sheet: nothing written, though the list counts as changed.
    std::filesystem::remove(ListFile());
    script->answerDialog(kSurrickModule, CDlgChosenSheets::IDD, [](vd::DialogDriver& list) {
        list.click(chosensheetsids::IDC_ADD);
        list.click(vd::IDOK);
    });
    script->answerDialog(kSurrickModule, CDlgSheetChooser::IDD, [](vd::DialogDriver& d) { d.click(vd::IDOK); });
    EXPECT_EQ(Run(), -3);
    EXPECT_FALSE(std::filesystem::exists(ListFile()));
}

TEST(ChosenSheetsFile, ReadsPiecesSkipsCommentsAndStopsAt35)
{
    prefmap_test::MapFolder folder("sheetsfile");
    // A comment line, a blank line, a 100-character line and a last line "b" with no CRLF.
    folder.WriteBytes("LIST.DAT", ";c\r\n\r\n" + std::string(100, 'a') + "\r\nb");
    const auto lines = ReadChosenSheets(folder.Windows() + "LIST.DAT");
    ASSERT_TRUE(lines);
    // The comment and blank lines are dropped, the 100 characters come back as pieces of 98 and 2,
    // and the last line counts without its end.
    EXPECT_EQ(*lines, (std::vector<std::string>{std::string(98, 'a'), "aa", "b"}));
    // A missing file gives an empty optional, not an empty list.
    EXPECT_FALSE(ReadChosenSheets(folder.Windows() + "NONE.DAT"));
    // "aaa" is found inside the 98-character piece. "c" appeared only in the comment line, which
    // was not kept.
    EXPECT_TRUE(ChosenSheetsMention(*lines, "aaa"));
    EXPECT_FALSE(ChosenSheetsMention(*lines, "c"));
}

TEST(SheetSelectSearch, FindsTheFirstLineHoldingTheEntryFromTheFirstOn)
{
    std::vector<SheetIndexLine> lines;
    for (const std::string& line : {std::string(), IndexLine("5339", "東京", "35.2000", "139.0000"),
                                    IndexLine("5340", "東京湾", "35.2000", "140.0000")})
        lines.emplace_back(vd::utf8ToCp932(line));
    EXPECT_EQ(FindSheetSelectLine(lines, "東京"), 1);
    EXPECT_EQ(FindSheetSelectLine(lines, "東京湾"), 2);
    EXPECT_EQ(FindSheetSelectLine(lines, "札幌"), -1);
    // An empty line list gives -1, the same as a name that is not found.
    EXPECT_EQ(FindSheetSelectLine({}, "東京"), -1);
}

} // namespace
