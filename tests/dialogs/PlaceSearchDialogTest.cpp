// The place-name and public-facility search conditions through OnGnpfRetrieveSet: the pages
// each class choice fills, the answer of each search kind, the result file choice with its
// appended extension, and the output-file dialog's panel following the selection.
#include "DialogTestSupport.h"

#include "contracts/tovendlg.h"
#include "dialogs/PlaceSearchDialog.h"
#include "dialogs/SearchOutputFileDialog.h"
#include "platform/text/StringOps.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/filedialogs/FileDialog.h"
#include "platform/ui/seam/UiScript.h"

#include <chrono>
#include <ctime>

namespace {

using namespace dialogtest;

using namespace placesearchids;

// Each test queues the answers its dialogs get, then calls the exported search. Answers for one
// dialog are taken in the order they were queued, as the file-choice test's three dialogs and
// three calls show.
class PlaceSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new script for every test, so no queued answer or recorded file dialog carries over
        // from an earlier test.
        script = vd::ui::Script::install();
        search = EntryPoint<OnGnpfRetrieveSet_fn>("OnGnpfRetrieveSet");
        // Failing here ends the test before any body could call through a null pointer.
        ASSERT_NE(search, nullptr);
    }
    // A first search: tab 0, display mode 1, size 0, new file, format 2.
    std::string Fresh() { return search(10, 1, 2, -9999, -1, -1, -1, -1, -1, "", "", ""); }
    std::shared_ptr<vd::ui::Script> script;
    // Set in SetUp and null only if the lookup failed.
    OnGnpfRetrieveSet_fn* search = nullptr;
};

TEST_F(PlaceSearch, PlaceNameClassesKeepTheirCodesAndTheAnswerCarriesThem)
{
    std::vector<std::string> seen;
    // The callback runs when the dialog opens inside the later search call, so it captures seen by
    // reference to keep what it read.
    script->answerDialog(kModule, CDlgPlaceSearch::IDD, [&](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), " 数値地図25000(地名・公共施設)");
        EXPECT_EQ(d.text(vd::IDOK), "検索");
        // A first search opens on the place-name page with display only checked.
        EXPECT_TRUE(d.isChecked(IDC_DISPLAY_ONLY));
        vd::DialogDriver page = d.page(CDlgSearchPlaceName::IDD);
        page.selectComboText(searchplacenameids::IDC_MAJOR, "自然地名");
        page.selectComboText(searchplacenameids::IDC_MIDDLE, "湖沼･河川･湖･岸地形");
        page.selectComboText(searchplacenameids::IDC_MINOR, "滝");
        // Read after all three choices: each code box shows its class's code padded to two
        // characters, " 3" for 3.
        seen = {page.text(searchplacenameids::IDC_MAJOR_CODE), page.text(searchplacenameids::IDC_MIDDLE_CODE),
                page.text(searchplacenameids::IDC_MINOR_CODE)};
        // Index 25 comes back twice in the answer: as 25 in field six, and one higher, as 26,
        // beside the name 京都府.
        page.selectCombo(searchplacenameids::IDC_PREFECTURE, 25);
        page.setComboEditText(searchplacenameids::IDC_GOVERNMENT, "26100");
        // The ASCII bar is the answer's own field separator.
        page.setText(searchplacenameids::IDC_TEXT, "音羽|の");
        d.click(vd::IDOK);
    });
    // Traced: field zero 0 is the place-name kind, fields three to five are the codes 3, 2, 7
    // without padding, and fields seven and eight keep display mode 1 and size 0. The text's bar
    // returns as the full-width ｜, so the answer still splits into eighteen fields.
    EXPECT_EQ(Fresh(), "0|1|2|3|2|7|25|1|0|0||自然地名|湖沼･河川･湖･岸地形|滝|26100|26|京都府|音羽｜の");
    EXPECT_EQ(seen, (std::vector<std::string>{" 3", " 2", " 7"})) << "row 4 is a gap under this middle class";
}

TEST_F(PlaceSearch, PublicFacilitiesAreMajorSevenWithTheSingleMiddleClassThree)
{
    script->answerDialog(kModule, CDlgPlaceSearch::IDD, [&](vd::DialogDriver& d) {
        vd::DialogDriver page = d.page(CDlgSearchPlaceName::IDD);
        page.selectComboText(searchplacenameids::IDC_MAJOR, "公共施設");
        page.selectComboText(searchplacenameids::IDC_MIDDLE, "建物");
        page.selectComboText(searchplacenameids::IDC_MINOR, "動植物園");
        d.click(vd::IDOK);
    });
    // With no prefecture chosen, field six is -1 and the government, prefecture number, prefecture
    // name and text fields stay empty.
    EXPECT_EQ(Fresh(), "0|1|2|7|3|14|-1|1|0|0||公共施設|建物|動植物園||||");
}

TEST_F(PlaceSearch, FacilityTabAnswersKindOneWithSevenInFieldThree)
{
    script->answerDialog(kModule, CDlgPlaceSearch::IDD, [&](vd::DialogDriver& d) {
        // Tab 1 shows the facility page and hides the place-name page, and the OK button keeps its
        // search caption.
        d.selectTab(IDC_TAB, 1);
        EXPECT_EQ(d.text(vd::IDOK), "検索");
        EXPECT_TRUE(d.page(CDlgSearchFacility::IDD).isVisible(searchfacilityids::IDC_MAJOR));
        EXPECT_FALSE(d.page(CDlgSearchPlaceName::IDD).isVisible(searchplacenameids::IDC_MAJOR));
        vd::DialogDriver page = d.page(CDlgSearchFacility::IDD);
        page.selectComboText(searchfacilityids::IDC_MAJOR, "消防署");
        page.selectComboText(searchfacilityids::IDC_MINOR, "消防署");
        EXPECT_EQ(page.text(searchfacilityids::IDC_MAJOR_CODE), "15");
        EXPECT_EQ(page.text(searchfacilityids::IDC_MINOR_CODE), " 2");
        // Index 0 answers 0 in field six, and 1 with 北海道 in the prefecture fields.
        page.selectCombo(searchfacilityids::IDC_PREFECTURE, 0);
        d.click(vd::IDOK);
    });
    // Field zero 1 is the facility kind and field three is 7, as for public facilities on the
    // place-name page. Fields four and five carry the facility codes 15 and 2, and field nine
    // follows the tab: 1 here, 0 on the place-name page.
    EXPECT_EQ(Fresh(), "1|1|2|7|15|2|0|1|0|1||消防署|消防署|||1|北海道|");
}

TEST_F(PlaceSearch, PreviousConditionsReturnToTheirPageAndClearKeepsTheText)
{
    std::vector<std::string> shown;
    script->answerDialog(kModule, CDlgPlaceSearch::IDD, [&](vd::DialogDriver& d) {
        vd::DialogDriver page = d.page(CDlgSearchPlaceName::IDD);
        // Read before Clear, so they show what the arguments restored: the codes 3, 2, 7 as their
        // class names and prefecture index 12 as 東京都.
        shown = {page.text(searchplacenameids::IDC_MAJOR),      page.text(searchplacenameids::IDC_MIDDLE),
                 page.text(searchplacenameids::IDC_MINOR),      page.text(searchplacenameids::IDC_PREFECTURE),
                 page.text(searchplacenameids::IDC_GOVERNMENT), page.text(searchplacenameids::IDC_TEXT)};
        // Clear empties the classes, prefecture and government but leaves the free text, as the
        // answer shows.
        page.click(searchplacenameids::IDC_CLEAR);
        d.click(vd::IDOK);
    });
    // The calls in this file bear out the first argument as hundreds for size, tens for display
    // mode and units for tab: 210 is size 2, mode 1, tab 0. The last argument packs the result
    // path and the three class names, bar-separated.
    const std::string answer = search(210, 0, 1, 120, 0, 3, 2, 7, 12, "13101", "山", "c:\\out.ymd|自然地名|湖沼･河川･湖･岸地形|滝");
    EXPECT_EQ(shown, (std::vector<std::string>{"自然地名", "湖沼･河川･湖･岸地形", "滝", "東京都", "13101", "山"}));
    // After Clear the codes and prefecture are -1 and their names are empty, while the path
    // c:\out.ymd and the text 山 survive. Fields seven and eight echo mode 1 and size 2.
    EXPECT_EQ(answer, "0|0|1|-1|-1|-1|-1|1|2|0|c:\\out.ymd|||||||山");
}

TEST_F(PlaceSearch, DisplayTabOpensWithOkAndEchoesTheCallerWithoutASearchKind)
{
    std::vector<bool> checks;
    std::string okText;
    script->answerDialog(kModule, CDlgPlaceSearch::IDD, [&](vd::DialogDriver& d) {
        // Opened on tab 2, the units digit of 122, the button reads OK rather than 検索.
        okText = d.text(vd::IDOK);
        vd::DialogDriver page = d.page(CDlgSearchDisplay::IDD);
        // Both checks come from 122's tens digit (mode 2) and hundreds digit (size 1).
        checks = {page.isChecked(searchdisplayids::IDC_SHEET_AND_WIDE), page.isChecked(searchdisplayids::IDC_MEDIUM)};
        EXPECT_TRUE(page.isVisible(searchdisplayids::IDC_HIDDEN));
        page.click(searchdisplayids::IDC_ENLARGED_ONLY);
        // The two clicks change mode and size, which the answer carries as 3 and 2 in fields seven
        // and eight.
        page.click(searchdisplayids::IDC_LARGE);
        d.click(vd::IDOK);
    });
    // No search page is used, so the caller's codes 4, 2, 9, prefecture 3, government, text and
    // packed names come back as given.
    const std::string answer = search(122, 0, 0, 5, -1, 4, 2, 9, 3, "0120", "駅", "|交通施設|鉄道･鉄道施設|普通鉄道駅");
    EXPECT_EQ(okText, "OK");
    EXPECT_EQ(checks, (std::vector<bool>{true, true})) << "mode 2 is button 1029, size 1 is 中";
    // Field zero -1 marks no search kind, and field nine 2 is the display tab.
    EXPECT_EQ(answer, "-1|0|0|4|2|9|3|3|2|2||交通施設|鉄道･鉄道施設|普通鉄道駅|0120|||駅");
}

TEST_F(PlaceSearch, CancelAnswersEmpty)
{
    // Cancel gives the empty string rather than a field list.
    script->answerDialog(kModule, CDlgPlaceSearch::IDD, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
    EXPECT_EQ(Fresh(), "");
}

TEST_F(PlaceSearch, ChosenFileGetsTheFormatsExtensionUnlessItNamesOne)
{
    // Format 2 without an extension: ".csv" is appended to the lower-cased name.
    script->answerFileDialog("Z:\\Work\\Hits");
    // A name holding ".dat" keeps it whatever the format.
    script->answerFileDialog("Z:\\work\\old.dat.txt");
    // The third dialog is cancelled, so its call keeps the path it was given.
    script->cancelFileDialog();
    std::vector<std::string> after;
    script->answerDialog(kModule, CDlgPlaceSearch::IDD, [&](vd::DialogDriver& d) {
        // Display-and-save opens the file dialog, which takes the next queued answer.
        d.click(IDC_DISPLAY_AND_SAVE);
        d.click(vd::IDOK);
    });
    script->answerDialog(kModule, CDlgPlaceSearch::IDD, [&](vd::DialogDriver& d) {
        d.click(IDC_DISPLAY_AND_SAVE);
        d.click(vd::IDOK);
    });
    // Cancelled choice keeps the path; "表示のみ" then empties it.
    script->answerDialog(kModule, CDlgPlaceSearch::IDD, [&](vd::DialogDriver& d) {
        d.click(IDC_DISPLAY_AND_SAVE);
        d.click(IDC_DISPLAY_ONLY);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(Fresh(), "0|1|2|-1|-1|-1|-1|1|0|0|z:\\work\\hits.csv|||||||") << "OK on tab 0 searches place names";
    EXPECT_EQ(Fresh(), "0|1|2|-1|-1|-1|-1|1|0|0|z:\\work\\old.dat.txt|||||||");
    // The path passed in is what the cancelled dialog leaves; display only then clears it.
    EXPECT_EQ(search(10, 1, 2, -9999, -1, -1, -1, -1, -1, "", "", "z:\\a.csv|||"), "0|1|2|-1|-1|-1|-1|1|0|0||||||||");
    // One file dialog per display-and-save click; choosing display only opens none.
    ASSERT_EQ(script->fileDialogs().size(), 3u);
    // The filter pairs each label with its pattern, with bars between, and ends with a double bar.
    EXPECT_EQ(script->fileDialogs()[0].filter,
              "すべて *.*|*.*;*.*|CSVﾌｧｲﾙ *.csv|*.csv;*.csv|YMDﾌｧｲﾙ *.ymd|*.ymd;*.ymd|DATﾌｧｲﾙ *.dat|*.dat;*.dat||");
}

// Renders the file's modification time as ctime does, trailing newline included, to compare with
// the end of the panel's information text.
std::string Expected24(const std::filesystem::path& file)
{
    // last_write_time gives a file_clock time, which has to pass through system_clock to become a
    // time_t.
    const auto time = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file)));
    // ctime writes local time into a shared static buffer; copying it into the returned string at
    // once keeps the text.
    return std::ctime(&time);
}

TEST_F(PlaceSearch, OutputFilePanelFollowsTheSelection)
{
    const std::filesystem::path existing = Home() / "hits2500.csv";
    // 2500 bytes shows as "2.50Kb": 2500 divided by 1000, with two decimals.
    WriteHomeFile("hits2500.csv", std::string(2500, 'x'));
    WriteHomeFile("old.ymd.bak", "x");
    const std::string existingWin = HomeWin() + "hits2500.csv";
    std::vector<std::string> infos;
    std::vector<std::vector<bool>> checks;
    std::vector<std::string> okTexts;
    // The callback drives the file dialog's added panel while the dialog is open; the given path
    // is what the dialog answers once the callback returns.
    script->answerFileDialog(existingWin, [&](vd::FileDialog& f) {
        vd::DialogDriver panel(f);
        EXPECT_EQ(panel.text(searchoutputfileids::IDC_FORMAT_CSV), "公共施設ﾃｰﾌﾞﾙ形式(csv)");
        // The elevation box shows 120, the fourth argument of the search call.
        EXPECT_EQ(panel.text(searchoutputfileids::IDC_ELEVATION), "120");
        okTexts.push_back(f.controlText(vd::IDOK));
        // An existing file checks append and, from its extension, the csv format.
        f.selectionChanged(existingWin);
        infos.push_back(panel.text(searchoutputfileids::IDC_FILE_INFO));
        checks.push_back(
            {panel.isChecked(searchoutputfileids::IDC_APPEND), panel.isChecked(searchoutputfileids::IDC_FORMAT_CSV)});
        // A changed selection leaves the OK caption as it was.
        okTexts.push_back(f.controlText(vd::IDOK));
        // A missing file switches to new, and the info says the file will be created.
        f.selectionChanged(HomeWin() + "none.csv");
        infos.push_back(panel.text(searchoutputfileids::IDC_FILE_INFO));
        checks.push_back(
            {panel.isChecked(searchoutputfileids::IDC_NEW), panel.isChecked(searchoutputfileids::IDC_FORMAT_CSV)});
        // ".ymd" inside the name picks the ymd format although the name ends in ".bak"; the file
        // exists, so append is checked.
        f.selectionChanged(HomeWin() + "old.ymd.bak");
        checks.push_back(
            {panel.isChecked(searchoutputfileids::IDC_APPEND), panel.isChecked(searchoutputfileids::IDC_FORMAT_YMD)});
        // Append relabels OK as 選択, and new sets it back to OK.
        panel.click(searchoutputfileids::IDC_APPEND);
        okTexts.push_back(f.controlText(vd::IDOK));
        panel.click(searchoutputfileids::IDC_NEW);
        okTexts.push_back(f.controlText(vd::IDOK));
        // Selected last, so the search takes this file with append and csv.
        f.selectionChanged(existingWin);
    });
    script->answerDialog(kModule, CDlgPlaceSearch::IDD, [&](vd::DialogDriver& d) {
        d.selectTab(IDC_TAB, 1);
        d.click(IDC_DISPLAY_AND_SAVE);
        d.click(vd::IDOK);
    });
    // The caller passes new file and format 0; the panel's choices replace both.
    const std::string answer = search(10, 1, 0, 120, -1, -1, -1, -1, -1, "", "", "");
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0], "ファイルのサイズ=2.50Kb" + Expected24(existing));
    EXPECT_EQ(infos[1], "上記のファイルを作成して検索結果を保存します！");
    EXPECT_EQ(checks, (std::vector<std::vector<bool>>{{true, true}, {true, true}, {true, true}}));
    EXPECT_EQ(okTexts, (std::vector<std::string>{"OK", "OK", "選択", "OK"}))
        << "only opening and the mode buttons set the OK caption";
    std::string path = vd::toLowerAscii(existingWin);
    // Kind 1 comes from the facility tab; field one 0 (append) and field two 2 (csv) are as the
    // panel left them, and the path is lower-cased.
    EXPECT_EQ(answer, "1|0|2|7|-1|-1|-1|1|0|1|" + path + "|||||||");
}

} // namespace
