// Albums registered as a user does it: ﾌｧｲﾙ > ｱﾙﾊﾞﾑの登録, a click on the map and the new-album
// dialog answered, its name typed and its pages added or not, then 登録を終了. Each point names a
// file that is there, and two albums registered in one minute (the clock held still) name two.
#include "tests/app/points/PointUpdateSteps.h"

#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumNewDialog.h"
#include "dialogs/files/TimeStampedFileName.h"
#include "platform/fs/WinPath.h"
#include "platform/text/Cp932.h"
#include "platform/text/StringOps.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "userdata/RecordLines.h"
#include "view/registration/PointRegistration.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace albumregistrationtest {

namespace fs = std::filesystem;
using namespace pointupdatesteps;

constexpr int kRegisterAlbum = 33154;

struct NewAlbum {
    std::string name;
    std::vector<std::string> memos; // a page for each, with a text file; an empty memo adds none
};

class AlbumRegistration : public testing::Test {
protected:
    // The files of ALBUM\ now.
    std::set<std::string> AlbumFiles() const
    {
        std::set<std::string> names;
        for (const auto& file : fs::directory_iterator(albums))
            names.insert(file.path().filename().string());
        return names;
    }

    // A click at `at` with the album tool on, the dialog answered as `album` says, 登録を終了.
    void Register(QPoint at, const NewAlbum& album)
    {
        w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumNew::IDD, [album](vd::DialogDriver& d) {
            d.setText(albumnewids::IDC_NAME, album.name);
            for (const std::string& memo : album.memos) {
                d.setText(albumnewids::IDC_MEMO1, memo);
                d.setText(albumnewids::IDC_TEXT, "@:TEXT\\TERA.TXT");
                d.click(albumnewids::IDC_ADD);
            }
            d.click(vd::IDOK);
        });
        const std::size_t dialogs = w.run.script->dialogsRun().size();
        ClickAt(w, at);
        ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() > dialogs; }));
        ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    }

    // The album file the data file's point `name` names (its last field, "@:" below the folder).
    std::string AlbumOf(const std::string& name) const
    {
        for (const std::string& line : ReadRecordLines(w.doc().registered.m_strDataFile, 100))
            if (line.rfind(name + " ", 0) == 0)
                return line.substr(line.rfind(' ') + 1);
        return {};
    }

    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    const fs::path albums = doctest::Home() / "ALBUM";
    MainWindow w;
    const FileRestored dataRestored{dataFile};
    const std::set<std::string> albumsBefore = AlbumFiles();

    void TearDown() override
    {
        for (const std::string& name : AlbumFiles())
            if (!albumsBefore.count(name))
                fs::remove(albums / name);
    }
};

// The first album gets no page (its first memo left empty, so ｱﾙﾊﾞﾑに追加 adds none); the second,
// in the same minute, one. Each point names a file of its own that is there: the first's empty,
// the second's with its page.
TEST_F(AlbumRegistration, EachAlbumOfAMinuteNamesAFileOfItsOwnThatIsThere)
{
    const std::time_t now = 1102518420; // 2004-12-08 15:07 UTC
    w.run.script->setNow(now);
    std::tm local{};
    localtime_r(&now, &local);
    ASSERT_FALSE(albumsBefore.count(TimeStampedFileName(1, local))) << "the minute's name is free";
    ASSERT_TRUE(StartAtStartSize(w));
    const QRect map = ShownSheetMap(w);
    const QPoint first = EmptyPlace(w, map);
    ASSERT_GE(first.x(), 0);
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kRegisterAlbum));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 4; }));

    ASSERT_NO_FATAL_FAILURE(Register(first, {"白紙の帳", {""}}));
    const QPoint second = EmptyPlace(w, map);
    ASSERT_GE(second.x(), 0);
    ASSERT_NE(second, first);
    ASSERT_NO_FATAL_FAILURE(Register(second, {"写真の帳", {"表門"}}));
    EXPECT_TRUE(w.run.script->messageBoxes().empty());

    const std::string empty = AlbumOf("白紙の帳"), paged = AlbumOf("写真の帳");
    ASSERT_FALSE(empty.empty()) << "the album with no page is registered";
    ASSERT_FALSE(paged.empty());
    EXPECT_NE(vd::toLowerAscii(empty), vd::toLowerAscii(paged)) << "two albums of one minute, two files";
    const fs::path emptyFile = albums / vd::winFileName(empty), pagedFile = albums / vd::winFileName(paged);
    ASSERT_TRUE(fs::exists(emptyFile)) << "a point never names a file that is not there";
    EXPECT_EQ(doctest::ReadBytes(emptyFile), "");
    ASSERT_TRUE(fs::exists(pagedFile));
    EXPECT_NE(doctest::ReadBytes(pagedFile).find(vd::utf8ToCp932("表門")), std::string::npos);
}

// The album's file gone before 登録を終了 (another window removed it, say): no point is written,
// and the user is told why.
TEST_F(AlbumRegistration, NoPointNamesAnAlbumFileThatIsGone)
{
    ASSERT_TRUE(StartAtStartSize(w));
    const QPoint at = EmptyPlace(w, ShownSheetMap(w));
    ASSERT_GE(at.x(), 0);
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kRegisterAlbum));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 4; }));
    const std::string before = doctest::ReadBytes(dataFile);
    std::string albumFile;
    w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumNew::IDD, [&](vd::DialogDriver& d) {
        d.setText(albumnewids::IDC_NAME, "消えた帳");
        for (const std::string& name : AlbumFiles())
            if (!albumsBefore.count(name)) {
                albumFile = name;
                fs::remove(albums / name);
            }
        d.click(vd::IDOK);
    });
    const std::size_t dialogs = w.run.script->dialogsRun().size();
    ClickAt(w, at);
    ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() > dialogs; }));
    ASSERT_FALSE(albumFile.empty()) << "the dialog opened with the album's file made";
    EXPECT_EQ(doctest::ReadBytes(dataFile), before);
    ASSERT_EQ(w.run.script->messageBoxes().size(), 1u);
    EXPECT_EQ(w.run.script->messageBoxes()[0].text, AlbumFileMissingMessage(w.doc().folders.m_strAlbumDir + albumFile));
}

} // namespace albumregistrationtest
