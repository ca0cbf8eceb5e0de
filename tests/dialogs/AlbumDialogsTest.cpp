// The album dialogs through OnDLLAlbumRegist (148) and OnAlbumUpdate (147): the pages written to
// the album file, the answers, the pages listed, and the mended blanks in typed names and memos.
#include "DialogTestSupport.h"

#include "contracts/tovendlg.h"
#include "dialogs/MemoDialog.h"
#include "dialogs/albums/AlbumNewDialog.h"
#include "dialogs/albums/AlbumUpdateDialog.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/FileSizeLimit.h"

#include <filesystem>

namespace {

using namespace dialogtest;

// Each test gets a fresh UI script, both entry points and an ALBUM folder under the test home;
// album holds the album file's path in Windows form, as the entry points take it.
class Albums : public ::testing::Test {
protected:
    void SetUp() override
    {
        script = vd::ui::Script::install();
        regist = EntryPoint<OnDLLAlbumRegist_fn>("OnDLLAlbumRegist");
        update = EntryPoint<OnAlbumUpdate_fn>("OnAlbumUpdate");
        // A failed ASSERT in SetUp skips the test body when an entry point was not found.
        ASSERT_NE(regist, nullptr);
        ASSERT_NE(update, nullptr);
        std::filesystem::create_directories(Home() / "ALBUM");
        album = HomeWin() + "ALBUM\\G4C1fdd.alb";
    }
    static std::string Album() { return ReadHomeFile("ALBUM/G4C1fdd.alb"); }

    // One page typed and added.
    static void AddPage(vd::DialogDriver& d, const std::string& memo1, const std::string& memo2,
                        const std::string& text, const std::string& picture)
    {
        // Fills the four page fields and presses add; whether a page is written depends on the
        // dialog's checks, tested below.
        d.setText(albumnewids::IDC_MEMO1, memo1);
        d.setText(albumnewids::IDC_MEMO2, memo2);
        d.setText(albumnewids::IDC_TEXT, text);
        d.setText(albumnewids::IDC_PICTURE, picture);
        d.click(albumnewids::IDC_ADD);
    }

    std::shared_ptr<vd::ui::Script> script;
    OnDLLAlbumRegist_fn* regist = nullptr;
    OnAlbumUpdate_fn* update = nullptr;
    std::string album;
};

TEST_F(Albums, NewAlbumWritesEachPageAndAnswersThePoint)
{
    // The line already in the file is gone afterwards, so the new album starts the file afresh.
    WriteHomeFile("ALBUM/G4C1fdd.alb", Cp932Lines({"古い頁 35.0000 135.0000  c:\\old.bmp"}));
    script->answerDialog(kModule, CDlgAlbumNew::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "　アルバムの新規登録");
        // The dialog shows the third argument as latitude, the second as longitude and the fifth
        // as album number.
        EXPECT_EQ(d.text(albumnewids::IDC_LATITUDE), "35.0112");
        EXPECT_EQ(d.text(albumnewids::IDC_LONGITUDE), "135.4530");
        EXPECT_EQ(d.text(albumnewids::IDC_ALBUM_NUMBER), "7");
        EXPECT_EQ(d.text(albumnewids::IDC_PAGE), "1");
        d.setText(albumnewids::IDC_NAME, "京都御所");
        d.setText(albumnewids::IDC_ITEM, "史跡");
        AddPage(d, "表門", "", "", "c:\\album\\gate.bmp");
        // Each page written advances the page field and empties the page fields.
        EXPECT_EQ(d.text(albumnewids::IDC_PAGE), "2");
        EXPECT_EQ(d.text(albumnewids::IDC_MEMO1), "");
        EXPECT_EQ(d.text(albumnewids::IDC_PICTURE), "");
        AddPage(d, "庭園", "春の庭", "c:\\album\\garden.txt", "c:\\album\\garden.jpg");
        AddPage(d, "紫宸殿", "正殿", "c:\\album\\hall.txt", "");
        EXPECT_EQ(d.text(albumnewids::IDC_PAGE), "4");
        d.click(vd::IDOK);
    });
    // The answer is index, longitude, latitude, name and item joined by "|", with the coordinates
    // as passed in.
    EXPECT_EQ(regist(12, "135.4530", "35.0112", album, "7"), "12|135.4530|35.0112|京都御所|史跡");
    // A line is memo1, latitude, longitude, memo2, then the picture and the text file, each left
    // out when empty; an empty memo2 still keeps its field, hence the double blank on the first
    // line.
    EXPECT_EQ(Album(), Cp932Lines({"表門 35.0112 135.4530  c:\\album\\gate.bmp",
                                   "庭園 35.0112 135.4530 春の庭 c:\\album\\garden.jpg c:\\album\\garden.txt",
                                   "紫宸殿 35.0112 135.4530 正殿 c:\\album\\hall.txt"}));
}

TEST_F(Albums, NewAlbumRefusesIncompletePagesAndCancelKeepsWhatWasAdded)
{
    script->answerDialog(kModule, CDlgAlbumNew::IDD, [](vd::DialogDriver& d) {
        // Without a place name, without a file, without the first memo: nothing is added.
        AddPage(d, "表門", "", "", "c:\\gate.bmp");
        d.setText(albumnewids::IDC_NAME, "京都 御所");
        AddPage(d, "表門", "", "", "");
        AddPage(d, "", "", "c:\\a.txt", "");
        // None of the three tries wrote a page, so the page field still shows 1.
        EXPECT_EQ(d.text(albumnewids::IDC_PAGE), "1");
        EXPECT_EQ(d.text(albumnewids::IDC_TEXT), "c:\\a.txt") << "the edits stay for the user to complete";
        AddPage(d, "表 門", "春 の庭", "c:\\a.txt", "");
        EXPECT_EQ(d.text(albumnewids::IDC_PAGE), "2");
        d.click(albumnewids::IDC_CANCEL);
    });
    // Cancel answers the index plus one with four empty fields (3 gives "4||||"); the page already
    // added stays in the file.
    EXPECT_EQ(regist(3, "135.4530", "35.0112", album, "1"), "4||||");
    // Blanks typed into the memos are full-width: the line keeps its fields.
    EXPECT_EQ(Album(), Cp932Lines({"表　門 35.0112 135.4530 春　の庭 c:\\a.txt"}));

    // The close box answers the cancel too; a blank or "|" in the name or item never splits the answer.
    script->answerDialog(kModule, CDlgAlbumNew::IDD, [](vd::DialogDriver& d) { d.closeBox(); });
    EXPECT_EQ(regist(3, "1", "2", album, "1"), "4||||");
    script->answerDialog(kModule, CDlgAlbumNew::IDD, [](vd::DialogDriver& d) {
        d.setText(albumnewids::IDC_NAME, "京都 御所");
        d.setText(albumnewids::IDC_ITEM, "史|跡");
        d.click(vd::IDOK);
    });
    // OK answers the index as given; the half-width blank becomes a full-width one and "|" a
    // full-width bar, so the answer keeps its five fields.
    EXPECT_EQ(regist(5, "135.4530", "35.0112", album, "1"), "5|135.4530|35.0112|京都　御所|史｜跡");
}

TEST_F(Albums, NewAlbumMakesAVanishedFileAgainAndReportsAnUnwritableOne)
{
    script->answerDialog(kModule, CDlgAlbumNew::IDD, [this](vd::DialogDriver& d) {
        d.setText(albumnewids::IDC_NAME, "御所");
        AddPage(d, "一", "", "c:\\1.txt", "");
        // The file is removed between two adds; the second add makes it again with only its own
        // page, and no message is shown.
        std::filesystem::remove(Home() / "ALBUM/G4C1fdd.alb");
        AddPage(d, "二", "", "c:\\2.txt", "");
        // The page counter counts both pages although the file holds one.
        EXPECT_EQ(d.text(albumnewids::IDC_PAGE), "3");
        // Coordinates are written as passed, "35" and "135", with no padding to four decimals.
        EXPECT_EQ(Album(), Cp932Lines({"二 35 135  c:\\2.txt"}));
        EXPECT_TRUE(script->messageBoxes().empty());
        d.click(vd::IDOK);
    });
    // An empty item leaves the answer ending in "|".
    EXPECT_EQ(regist(1, "135", "35", album, "1"), "1|135|35|御所|");

    script->answerDialog(kModule, CDlgAlbumNew::IDD, [](vd::DialogDriver& d) {
        d.setText(albumnewids::IDC_NAME, "御所");
        AddPage(d, "一", "", "c:\\1.txt", "");
        EXPECT_EQ(d.text(albumnewids::IDC_PAGE), "1") << "a page that was not written is not counted";
        EXPECT_EQ(d.text(albumnewids::IDC_MEMO1), "一");
        d.click(vd::IDOK);
    });
    // A folder that does not exist makes the add fail: one message names the file, the page is not
    // counted and memo1 keeps its text.
    regist(1, "135", "35", HomeWin() + "NOFOLDER\\G4C1fdd.alb", "1");
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_NE(script->messageBoxes()[0].text.find("G4C1fdd.alb"), std::string::npos);
}

// A disk that fills while a later page is appended: the album keeps the pages written before, byte
// for byte, the page is not counted and its fields stay; with room again it is added.
TEST_F(Albums, APageCutShortByAFullDiskIsToldAndLeavesTheAlbum)
{
    std::string before;
    script->answerDialog(kModule, CDlgAlbumNew::IDD, [&](vd::DialogDriver& d) {
        d.setText(albumnewids::IDC_NAME, "京都御所");
        AddPage(d, "表門", "", "", "c:\\album\\gate.bmp");
        before = Album();
        {
            // While full lives, the album may grow by only 8 bytes, fewer than the new page's line
            // needs; the limit ends with the block, so the next add has room.
            testsupport::FileSizeLimit full(before.size() + 8);
            AddPage(d, "庭園", "春の庭", "c:\\album\\garden.txt", "");
        }
        // No part of the cut-short line remains in the file.
        EXPECT_EQ(Album(), before);
        EXPECT_EQ(d.text(albumnewids::IDC_PAGE), "2");
        EXPECT_EQ(d.text(albumnewids::IDC_MEMO1), "庭園");
        // The fields kept after the failure let a bare add write the same page.
        d.click(albumnewids::IDC_ADD);
        EXPECT_EQ(d.text(albumnewids::IDC_PAGE), "3");
        d.click(vd::IDOK);
    });
    regist(1, "135.4530", "35.0112", album, "1");
    EXPECT_EQ(Album(), Cp932Lines({"表門 35.0112 135.4530  c:\\album\\gate.bmp",
                                   "庭園 35.0112 135.4530 春の庭 c:\\album\\garden.txt"}));
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    // The message holds the album path exactly as passed to the entry point.
    EXPECT_EQ(script->messageBoxes()[0].text, "ｱﾙﾊﾞﾑﾌｧｲﾙ " + album + " に書き込めません。ﾍﾟｰｼﾞは追加されていません。");
}

TEST_F(Albums, NewAlbumBrowsesForFilesAndShowsTheText)
{
    // The text file the memo dialog shows later.
    WriteHomeFile("ALBUM/garden.txt", Cp932Lines({"庭の説明", "二行目"}));
    // The four browse clicks take these answers in order: choose, cancel, choose, cancel.
    script->answerFileDialog("Z:\\Photos\\Garden.TXT");
    script->cancelFileDialog();
    script->answerFileDialog("Z:\\Photos\\Gate.BMP");
    script->cancelFileDialog();
    script->answerDialog(kModule, CDlgMemo::IDD, [](vd::DialogDriver& d) {
        EXPECT_NE(d.text(memoids::IDC_MEMO_TEXT).find("庭の説明"), std::string::npos);
        d.click(vd::IDOK);
    });
    const std::string textFile = HomeWin() + "ALBUM\\garden.txt";
    script->answerDialog(kModule, CDlgAlbumNew::IDD, [&textFile](vd::DialogDriver& d) {
        d.click(albumnewids::IDC_BROWSE_TEXT);
        // The chosen path comes back in lower case.
        EXPECT_EQ(d.text(albumnewids::IDC_TEXT), "z:\\photos\\garden.txt");
        d.click(albumnewids::IDC_BROWSE_TEXT);
        EXPECT_EQ(d.text(albumnewids::IDC_TEXT), "") << "a cancelled choice empties the text file";
        d.click(albumnewids::IDC_BROWSE_PICTURE);
        EXPECT_EQ(d.text(albumnewids::IDC_PICTURE), "z:\\photos\\gate.bmp");
        d.click(albumnewids::IDC_BROWSE_PICTURE);
        EXPECT_EQ(d.text(albumnewids::IDC_PICTURE), "z:\\photos\\gate.bmp") << "a cancelled choice keeps the picture";
        d.click(albumnewids::IDC_SHOW_TEXT); // no text file: no memo
        d.setText(albumnewids::IDC_TEXT, textFile);
        // With a file named, show text opens the memo dialog, whose scripted answer checks the
        // file's first line.
        d.click(albumnewids::IDC_SHOW_TEXT);
        d.click(vd::IDCANCEL);
    });
    regist(1, "135", "35", album, "1");
    ASSERT_EQ(script->fileDialogs().size(), 4u);
    EXPECT_EQ(script->fileDialogs()[0].filter, "地点 files (*.txt)|*.txt|All files (*.*)|*.*||");
    EXPECT_EQ(script->fileDialogs()[0].defaultExt, "txt");
    EXPECT_EQ(script->fileDialogs()[0].initialName, "*.txt");
    EXPECT_EQ(script->fileDialogs()[2].filter, "画像 files (*.bmp)|*.bmp|All files (*.*)|*.*||");
    EXPECT_EQ(script->fileDialogs()[2].initialName, "*.bmp");
    EXPECT_TRUE(script->fileDialogs()[0].flags & vd::OFN_FILEMUSTEXIST);
    EXPECT_EQ(script->beeps(), 4);
    // Dialog 148 ran once and memo dialog 133 once, so the first show-text click opened nothing.
    EXPECT_EQ(script->dialogsRun(), (std::vector<int>{148, 133}));
}

TEST_F(Albums, UpdateListsThePagesAndAnswersByItsEnd)
{
    // The "; " line is not a page: the count shows 2件 and the list holds two entries.
    WriteHomeFile("ALBUM/G4C1fdd.alb",
                  Cp932Lines({"表門 35.0112 135.4530  c:\\gate.bmp", "; 注記", "庭園 35.0112 135.4530 春の庭 c:\\g.jpg c:\\g.txt"}));
    script->answerDialog(kModule, CDlgAlbumUpdate::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "  アルバムデータの更新");
        EXPECT_EQ(d.text(albumupdateids::IDC_NAME), "京都御所");
        EXPECT_EQ(d.text(albumupdateids::IDC_ITEM), "史跡");
        EXPECT_EQ(d.text(albumupdateids::IDC_LATITUDE), "35.0112");
        EXPECT_EQ(d.text(albumupdateids::IDC_LONGITUDE), "135.4530");
        EXPECT_EQ(d.text(albumupdateids::IDC_COUNT), "2件");
        auto* pages = d.dialog().item<vd::ListBox>(albumupdateids::IDC_PAGES);
        ASSERT_EQ(pages->GetCount(), 2);
        // A list entry is memo1 and memo2 joined by "#".
        EXPECT_EQ(pages->GetText(1), "庭園#春の庭");
        d.selectList(albumupdateids::IDC_PAGES, 1);
        EXPECT_EQ(d.text(albumupdateids::IDC_PAGE_MEMO1), "庭園");
        EXPECT_EQ(d.text(albumupdateids::IDC_PAGE_MEMO2), "春の庭");
        EXPECT_EQ(d.text(albumupdateids::IDC_PAGE_PICTURE), "c:\\g.jpg");
        EXPECT_EQ(d.text(albumupdateids::IDC_PAGE_TEXT), "c:\\g.txt");
        // After a selection the count reads position / total, counting from 1.
        EXPECT_EQ(d.text(albumupdateids::IDC_COUNT), "2/2");
        d.setText(albumupdateids::IDC_NAME, "京都 御所");
        d.setText(albumupdateids::IDC_LATITUDE, "35.0113");
        d.click(vd::IDOK);
    });
    // Arguments are index, mode, album, name, item, longitude, latitude and editor. OK with a
    // non-zero index answers the index and code 1. Then come the dialog's name, latitude,
    // longitude and item, each followed by a blank. The typed blank in the name becomes
    // full-width.
    EXPECT_EQ(update(4, "old", album, "京都御所", "史跡", "135.4530", "35.0112", ""),
              "4|1|京都　御所 35.0113 135.4530 史跡 ");

    // Index 0 and OK give code 2, as "更新を終了" does, which keeps the caller's texts.
    script->answerDialog(kModule, CDlgAlbumUpdate::IDD, [](vd::DialogDriver& d) { d.click(vd::IDOK); });
    EXPECT_EQ(update(0, "old", album, "御所", "史跡", "135", "35", ""), "0|2|御所 35 135 史跡 ");
    script->answerDialog(kModule, CDlgAlbumUpdate::IDD, [](vd::DialogDriver& d) {
        d.setText(albumupdateids::IDC_NAME, "別名");
        d.click(albumupdateids::IDC_END_UPDATE);
    });
    // End-update answers index 0 whatever index is passed, and drops the name typed into the
    // dialog.
    EXPECT_EQ(update(6, "old", album, "御所", "史跡", "135", "35", ""), "0|2|御所 35 135 史跡 ");

    // Deletion answers the caller's index and 3, also for index 0; cancel answers nothing.
    script->answerDialog(kModule, CDlgAlbumUpdate::IDD,
                         [](vd::DialogDriver& d) { d.click(albumupdateids::IDC_DELETE); });
    EXPECT_EQ(update(0, "old", album, "御所", "史跡", "135", "35", ""), "0|3|");
    script->answerDialog(kModule, CDlgAlbumUpdate::IDD,
                         [](vd::DialogDriver& d) { d.click(albumupdateids::IDC_DELETE); });
    EXPECT_EQ(update(9, "old", album, "御所", "史跡", "135", "35", ""), "9|3|");
    script->answerDialog(kModule, CDlgAlbumUpdate::IDD, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
    // Cancel and Escape both answer an empty string.
    EXPECT_EQ(update(9, "old", album, "御所", "史跡", "135", "35", ""), "");
    script->answerDialog(kModule, CDlgAlbumUpdate::IDD, [](vd::DialogDriver& d) { d.pressEscape(); });
    EXPECT_EQ(update(9, "old", album, "御所", "史跡", "135", "35", ""), "");
}

TEST_F(Albums, UpdateOfANewAlbumMakesItsFileAndAMissingFileListsNothing)
{
    // An album name not yet in the folder.
    const std::string fresh = HomeWin() + "ALBUM\\G4C1fde.alb";
    script->answerDialog(kModule, CDlgAlbumUpdate::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.dialog().item<vd::ListBox>(albumupdateids::IDC_PAGES)->GetCount(), 0);
        d.click(vd::IDOK);
    });
    // With mode "new", the album file exists afterwards with zero bytes.
    EXPECT_EQ(update(2, "new", fresh, "御所", "史跡", "135", "35", ""), "2|1|御所 35 135 史跡 ");
    EXPECT_TRUE(std::filesystem::exists(Home() / "ALBUM/G4C1fde.alb"));
    EXPECT_EQ(std::filesystem::file_size(Home() / "ALBUM/G4C1fde.alb"), 0u);

    script->answerDialog(kModule, CDlgAlbumUpdate::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.dialog().item<vd::ListBox>(albumupdateids::IDC_PAGES)->GetCount(), 0);
        EXPECT_EQ(d.text(albumupdateids::IDC_COUNT), "0件");
        d.click(albumupdateids::IDC_SHOW_TEXT); // no page shown: no memo
        d.click(albumupdateids::IDC_EDIT);
        d.click(vd::IDCANCEL);
    });
    // Mode "old" with a missing file lists no page; 編集 runs the editor given as the last argument,
    // with the album path in Linux form as its last argument.
    update(2, "old", HomeWin() + "ALBUM\\none.alb", "御所", "史跡", "135", "35", "/usr/bin/true");
    EXPECT_TRUE(script->unanswered().empty());
    ASSERT_EQ(script->processes().size(), 1u) << "編集 runs the editor on the album file";
    EXPECT_EQ(script->processes()[0].back(), vd::ui::toLinuxForm(HomeWin() + "ALBUM\\none.alb"));
}

} // namespace
