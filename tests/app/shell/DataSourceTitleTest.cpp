// The data file a window shows, as a user meets it on the program with its bundled data: chosen in
// ﾌｧｲﾙ > データファイル > 選択..., drawn, and given points with ﾌｧｲﾙ > ﾃﾞｰﾀの登録 and a click, while
// another window (a process of its own) deletes titles or holds a list's lock.
#include "MainWindowFixture.h"

#include "app/registration/PointDataFileHold.h"
#include "app/registration/RegisterTextPictureDialog.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "dialogs/DataFilesDialog.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumUpdateDialog.h"
#include "dialogs/files/BinderFile.h"
#include "platform/fs/rewrite/LockWait.h"
#include "platform/fs/rewrite/RewriteProblem.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/app/doc/DocumentTestSupport.h"
#include "tests/support/HeldFileLock.h"
#include "tests/userdata/UserDataTestSupport.h"
#include "userdata/RecordLines.h"

#include <QEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace datasourcetitle {

constexpr int kRegisterData = 32889;
constexpr int kChooseDataFile = 32897;
constexpr int kRedisplayMap = 32885;
constexpr int kUpdateData = 32893;

// "HD" in a title: a hard-disk file, for which the choice asks for no CD-ROM.
const std::vector<std::string> kTitles = {"HD北海道", "HD京都", "HD沖縄"};

// A point of the title on the start sheet, its item the title.
std::string PointOf(const std::string& title, int n)
{
    const std::string d = std::to_string(n);
    return title + "の点" + d + " 34.4" + d + "00 135.4" + d + "00 " + title + " @:TEXT\\TERA.TXT";
}

std::string SourceFolder() { return vd::applicationFolder() + "SOURCE\\"; }

// The catalogue of the three titles, each file with two points of its own.
void WriteTitles()
{
    doctest::WriteBytes(doctest::Home() / "SOURCE" / "BINDER.DAT", userdatatest::Cp932Lines(kTitles));
    for (std::size_t n = 0; n < kTitles.size(); ++n)
        doctest::WriteBytes(doctest::Home() / "SOURCE" / BinderSourceFileName(int(n) + 1),
                            userdatatest::Cp932Lines({PointOf(kTitles[n], 1), PointOf(kTitles[n], 2)}));
}

// Another window deletes title j from the list it shows.
bool DeleteInAnotherWindow(int j)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(RemoveBinderTitle(SourceFolder() + "BINDER.DAT", j, kTitles[std::size_t(j - 1)], kTitles) ==
                      BinderRemoval::Removed
                  ? 0
                  : 1);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The fourth field of each line of a point file.
std::vector<std::string> ItemsOf(const std::string& fileName)
{
    std::vector<std::string> items;
    for (const std::string& line : ReadRecordLines(SourceFolder() + fileName, 100)) {
        std::size_t at = 0;
        for (int field = 0; field < 3; ++field)
            at = line.find(' ', at) + 1;
        items.push_back(line.substr(at, line.find(' ', at) - at));
    }
    return items;
}

class DataSourceTitle : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteTitles();
        ASSERT_TRUE(w.start());
    }

    // Chooses a command from the menus and waits until the map drawn after it is on screen.
    void Run(int id)
    {
        const auto routed = [&] { return std::count(w.view->routed.begin(), w.view->routed.end(), id); };
        const auto before = routed();
        ASSERT_TRUE(ChooseFromMenus(w.bar(), id));
        ASSERT_TRUE(waitFor([&] { return routed() > before; }));
        ASSERT_TRUE(w.waitUntilMapShown());
    }

    // ﾌｧｲﾙ > データファイル > 選択..., entry chosen, OK.
    void ChooseDataFile(int entry, const std::function<void(vd::DialogDriver&)>& more = {})
    {
        w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgDataFiles::IDD, [=](vd::DialogDriver& d) {
            if (more)
                more(d);
            d.selectCombo(datafilesids::IDC_FILE_COMBO, entry);
            d.click(vd::IDOK);
        });
        Run(kChooseDataFile);
    }

    // The items of the points the map drew.
    std::vector<std::string> DrawnItems() const
    {
        std::vector<std::string> items;
        const SheetDrawState& drawn = w.view->DrawFrame();
        for (std::size_t i = 0; i < drawn.m_astrHitRecord.size() && drawn.m_astrHitRecord[i] != "999"; ++i) {
            const std::string& record = drawn.m_astrHitRecord[i];
            std::size_t at = 0;
            for (int field = 0; field < 3; ++field)
                at = record.find(' ', at) + 1;
            items.push_back(record.substr(at, record.find(' ', at) - at));
        }
        return items;
    }

    // Beside where the map drew the point (on the map, clear of the point).
    QPoint Beside(const std::string& drawnName) const { return w.drawnPoint(drawnName) + QPoint(12, 12); }

    // ﾌｧｲﾙ > ﾃﾞｰﾀの登録, a click on the map, the name given, OK; then the mode ended.
    void RegisterPointAt(QPoint beside, const std::string& name)
    {
        ASSERT_GE(beside.x(), 12) << "a point on the map";
        w.run.script->answerDialog(CDlgRegisterTextPicture::IDD, [name](vd::DialogDriver& d) {
            d.setText(registertextpictureids::IDC_NAME, name);
            d.setText(registertextpictureids::IDC_ITEM, "新しい点");
            d.click(vd::IDOK);
        });
        const std::size_t dialogs = w.run.script->dialogsRun().size();
        ASSERT_TRUE(ChooseFromMenus(w.bar(), kRegisterData));
        ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 1; }));
        QTest::mouseMove(w.viewWidget(), beside);
        QTest::mouseClick(w.viewWidget(), Qt::LeftButton, {}, beside);
        ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() > dialogs; }));
        // The command is offered while a map is on screen (a refused point may have the map drawn anew).
        ASSERT_TRUE(waitFor([&] { return w.doc().repaint.m_bMapOnScreen == 1 && !w.repaintPending(); }));
        ASSERT_TRUE(ChooseFromMenus(w.bar(), kRegisterData));
        ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 0; }));
    }

    // ﾌｧｲﾙ > ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新, a click on the drawn point (its update dialog answered as the test
    // queued), then the mode ended.
    void UpdatePointAt(QPoint at)
    {
        ASSERT_GE(at.x(), 0) << "a point on the map";
        const std::size_t dialogs = w.run.script->dialogsRun().size();
        ASSERT_TRUE(ChooseFromMenus(w.bar(), kUpdateData));
        ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 2; }));
        // The pointer comes onto the point from beside it, as from the menu.
        QTest::mouseMove(w.viewWidget(), at + QPoint(40, 40));
        QTest::mouseMove(w.viewWidget(), at);
        QTest::mouseClick(w.viewWidget(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() > dialogs; }));
        ASSERT_TRUE(waitFor([&] { return w.doc().repaint.m_bMapOnScreen == 1 && !w.repaintPending(); }));
        ASSERT_TRUE(ChooseFromMenus(w.bar(), kUpdateData));
        ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 0; }));
    }

    std::vector<std::string> Told() const
    {
        std::vector<std::string> told;
        for (const auto& box : w.run.script->messageBoxes())
            told.push_back(box.text);
        return told;
    }

    MainWindow w;
};

// The first case: this window shows the second title, another window deletes the first.
// The map drawn again shows the second title's own points under its title, and a point registered
// goes into its file, which is now Source1.dat.
TEST_F(DataSourceTitle, AnotherWindowsDeletionKeepsThisWindowOnItsTitle)
{
    ChooseDataFile(2);
    ASSERT_EQ(DrawnItems(), (std::vector<std::string>{"HD京都", "HD京都"}));
    ASSERT_TRUE(DeleteInAnotherWindow(1));
    Run(kRedisplayMap);
    EXPECT_EQ(DrawnItems(), (std::vector<std::string>{"HD京都", "HD京都"}));
    EXPECT_EQ(w.doc().registered.m_strDataFileTitle, "HD京都");

    RegisterPointAt(Beside("HD京都の点1"), "新しい寺");
    EXPECT_TRUE(Told().empty());
    EXPECT_EQ(ItemsOf("Source1.dat"), (std::vector<std::string>{"HD京都", "HD京都", "新しい点"}));
    EXPECT_EQ(ItemsOf("Source2.dat"), (std::vector<std::string>{"HD沖縄", "HD沖縄"}));
    EXPECT_TRUE(ItemsOf("Source3.dat").empty()) << "no third title, no third file";
}

// The title this window shows is deleted in another window: the registration writes nothing, says
// so, and the window shows the common area.
TEST_F(DataSourceTitle, ATitleDeletedElsewhereIsToldAndTheCommonAreaShown)
{
    const std::string common = doctest::ReadBytes(doctest::Home() / "SOURCE" / "history.dat");
    ChooseDataFile(3);
    ASSERT_TRUE(DeleteInAnotherWindow(3));
    RegisterPointAt(Beside("HD沖縄の点1"), "新しい海");
    EXPECT_EQ(Told(), (std::vector<std::string>{DataSourceTitleGoneMessage("HD沖縄") +
                                                "\nデータファイルには何も書き込んでいません。"}));
    ASSERT_TRUE(w.waitUntilMapShown());
    EXPECT_EQ(w.doc().registered.m_strDataFileTitle, "HD(共通領域)");
    const std::vector<std::string> drawn = DrawnItems();
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "HD沖縄") + std::count(drawn.begin(), drawn.end(), "HD京都"), 0)
        << "the common area's points only";
    EXPECT_EQ(doctest::ReadBytes(doctest::Home() / "SOURCE" / "history.dat"), common);
    EXPECT_EQ(ItemsOf("Source1.dat"), (std::vector<std::string>{"HD北海道", "HD北海道"}));
    EXPECT_EQ(ItemsOf("Source2.dat"), (std::vector<std::string>{"HD京都", "HD京都"}));
}

// Another window deletes a title while this one shows a title of its own and draws nothing anew:
// ﾌｧｲﾙ > データファイル > 選択... opens on the title the window shows, found in the list as it now is
// (the number kept from the last drawing names another title, or none), so that 削除 or OK there
// act on it; a title that is gone is told and the dialog opens on the common area.
TEST_F(DataSourceTitle, TheDataFileDialogOpensOnTheShownTitleAfterAnotherWindowsDeletion)
{
    const struct {
        int shown, deleted;
        std::string preselected, position;
        std::vector<std::string> told;
    } cases[] = {
        {2, 1, "HD京都", "  2/  3", {}},
        {3, 1, "HD沖縄", "  3/  3", {}},
        {2, 2, "HD(共通領域)", "  1/  3", {DataSourceTitleGoneMessage("HD京都")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kTitles[std::size_t(c.shown - 1)] + " shown, " + kTitles[std::size_t(c.deleted - 1)] + " deleted");
        WriteTitles();
        ChooseDataFile(c.shown);
        ASSERT_TRUE(DeleteInAnotherWindow(c.deleted));
        w.run.script->forgetRecords();
        std::string preselected, position;
        w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
            preselected = d.text(datafilesids::IDC_FILE_COMBO);
            position = d.text(datafilesids::IDC_POSITION);
            d.click(vd::IDCANCEL);
        });
        Run(kChooseDataFile);
        EXPECT_EQ(preselected, c.preselected);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(Told(), c.told);
    }
}

// The title this window shows deleted in its own data-file dialog, after a registration there,
// and the dialog cancelled: the window shows the common area and says the title was deleted, not
// that another window deleted it; once a title is deleted the dialog no longer reads
// 「登録されました！」.
TEST_F(DataSourceTitle, TheShownTitleDeletedInThisWindowsDialogIsToldAsDeleted)
{
    ChooseDataFile(3);
    ASSERT_EQ(w.doc().registered.m_strDataFileTitle, "HD沖縄");
    w.run.script->forgetRecords();
    std::string afterRegistration, afterDeletion;
    w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
        d.setText(datafilesids::IDC_NEW_TITLE, "HD奈良");
        d.click(datafilesids::IDC_REGISTER);
        afterRegistration = d.text(datafilesids::IDC_NEW_TITLE);
        d.selectCombo(datafilesids::IDC_FILE_COMBO, 3);
        d.click(datafilesids::IDC_DELETE);
        afterDeletion = d.text(datafilesids::IDC_NEW_TITLE);
        d.click(vd::IDCANCEL);
    });
    Run(kChooseDataFile);
    EXPECT_EQ(afterRegistration, kRegisteredMessage);
    EXPECT_EQ(afterDeletion, "") << "no registration claimed after the deletion";
    EXPECT_EQ(Told(), (std::vector<std::string>{
                          DataSourceTitleGoneMessage("HD沖縄", CatalogueChangedBy::ThisWindowOrAnother)}));
    for (const std::string& told : Told())
        EXPECT_EQ(told.find("ほかのウィンドウ"), std::string::npos) << told;
    EXPECT_EQ(w.doc().registered.m_strDataFileTitle, "HD(共通領域)");
    EXPECT_EQ(ReadBinderTitles(SourceFolder() + "BINDER.DAT"),
              (std::vector<std::string>{"HD北海道", "HD京都", "HD奈良"}));
}

// The shown title's file is read-only: a registration, an update and a deletion of a point, and
// an update and a deletion of an album point, are each refused and told, and while the user reads the message the catalogue's lock (which the
// write held) is free, so another window (a process of its own) can take it to draw, write or
// register meanwhile.
TEST_F(DataSourceTitle, NoLockIsHeldWhileARefusalIsTold)
{
    const std::filesystem::path points = doctest::Home() / "SOURCE" / "Source2.dat";
    const std::string catalogue = (doctest::Home() / "SOURCE" / "BINDER.DAT").string();
    doctest::WriteBytes(points, userdatatest::Cp932Lines({PointOf("HD京都", 1),
                                                          "HD京都のｱﾙﾊﾞﾑ 34.4300 135.4300 ｱﾙﾊﾞﾑ @:ALBUM\\MIHON.alb"}));
    ChooseDataFile(2);
    const std::string pointsBefore = doctest::ReadBytes(points);
    const auto writable = std::filesystem::status(points).permissions();
    std::filesystem::permissions(points, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    std::vector<std::string> toldUnderLock;
    w.run.script->watchMessageBoxes([&](const vd::ui::MessageBoxRequest& box) {
        if (!testsupport::lockableByAnotherProcess(catalogue))
            toldUnderLock.push_back(box.text);
    });

    struct Case {
        const char* name;
        std::function<void()> refusedWrite;
    };
    const Case cases[] = {
        {"registration", [&] { RegisterPointAt(Beside("HD京都の点1"), "拒まれる点"); }},
        {"update",
         [&] {
             w.run.script->answerDialog(CDlgUpdatePointData::IDD, [](vd::DialogDriver& d) {
                 d.setText(updatepointids::IDC_NAME, "新しい名");
                 d.click(vd::IDOK);
             });
             UpdatePointAt(w.drawnPoint("HD京都の点1"));
         }},
        {"deletion",
         [&] {
             w.run.script->answerDialog(CDlgUpdatePointData::IDD, [](vd::DialogDriver& d) {
                 d.click(updatepointids::IDC_DELETE_LINE);
                 d.click(vd::IDCANCEL);
             });
             UpdatePointAt(w.drawnPoint("HD京都の点1"));
         }},
        {"album update",
         [&] {
             w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumUpdate::IDD, [](vd::DialogDriver& d) {
                 d.setText(albumupdateids::IDC_NAME, "新しいｱﾙﾊﾞﾑ");
                 d.click(vd::IDOK);
             });
             UpdatePointAt(w.drawnPoint("HD京都のｱﾙﾊﾞﾑ"));
         }},
        {"album deletion",
         [&] {
             w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumUpdate::IDD,
                                        [](vd::DialogDriver& d) { d.click(albumupdateids::IDC_DELETE); });
             UpdatePointAt(w.drawnPoint("HD京都のｱﾙﾊﾞﾑ"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.run.script->forgetRecords();
        toldUnderLock.clear();
        c.refusedWrite();
        ASSERT_FALSE(Told().empty()) << "the refusal is told";
        EXPECT_EQ(Told().back().find("データファイル"), 0u) << Told().back();
        EXPECT_EQ(toldUnderLock, std::vector<std::string>{});
        EXPECT_EQ(doctest::ReadBytes(points), pointsBefore);
    }
    w.run.script->watchMessageBoxes({});
    std::filesystem::permissions(points, writable);
    ChooseDataFile(0); // the next window starts on the common area again
}

// A title registered in the dialog takes its first point at once, which the map then shows.
TEST_F(DataSourceTitle, ANewTitleTakesItsFirstPoint)
{
    const QPoint commonSample = Beside("宇治の寺"); // the start map shows the common area
    ChooseDataFile(4, [](vd::DialogDriver& d) {
        d.setText(datafilesids::IDC_NEW_TITLE, "HD信州");
        d.click(datafilesids::IDC_REGISTER);
    });
    EXPECT_EQ(w.doc().registered.m_strDataFileTitle, "HD信州");
    EXPECT_TRUE(DrawnItems().empty());
    RegisterPointAt(commonSample, "穂高");
    EXPECT_TRUE(Told().empty());
    EXPECT_EQ(ItemsOf("Source4.dat"), (std::vector<std::string>{"新しい点"}));
    Run(kRedisplayMap);
    EXPECT_EQ(DrawnItems(), (std::vector<std::string>{"新しい点"}));
}

// Another window holds a list's lock without end (stopped in the middle of a rewrite): the
// registration waits a few seconds with the windows painted, then writes nothing and says that
// another window is writing the file.
TEST_F(DataSourceTitle, ARegistrationOnAListAnotherWindowHoldsWaitsThenSaysSo)
{
    // Paints of the view while a wait runs its tick.
    int paints = 0;
    int paintedTicks = 0;
    struct PaintCount : QObject {
        explicit PaintCount(int& paints) : paints(paints) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
        int& paints;
    } count(paints);
    w.viewWidget()->installEventFilter(&count);
    std::function<void()> repaint = vd::setLockWaitTick({});
    vd::setLockWaitTick([&] {
        const int before = paints;
        repaint();
        paintedTicks += paints > before;
    });

    struct Case {
        const char* name;
        int entry;            // the data file shown
        const char* heldFile; // the list another window holds
        const char* besidePoint;
        std::string told;
    };
    const std::string history = SourceFolder() + "history.dat";
    const Case cases[] = {
        {"the common area's points", 0, "history.dat", "宇治の寺",
         vd::rewriteFailureMessage("データファイルに登録できません: " + history, {vd::RewriteProblem::Kind::Busy})},
        {"the catalogue of a title's points", 2, "BINDER.DAT", "HD京都の点1", kCatalogueBusyMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.entry != 0) // the program starts on the common area
            ChooseDataFile(c.entry);
        const std::string before = doctest::ReadBytes(doctest::Home() / "SOURCE" / c.heldFile);
        const std::string pointsBefore = doctest::ReadBytes(doctest::Home() / "SOURCE" / "Source2.dat");
        paintedTicks = 0;
        w.run.script->forgetRecords();
        testsupport::HeldFileLock other((doctest::Home() / "SOURCE" / c.heldFile).string());
        ASSERT_TRUE(other.held());
        RegisterPointAt(Beside(c.besidePoint), "待った点");
        EXPECT_EQ(Told(), std::vector<std::string>{c.told});
        EXPECT_EQ(doctest::ReadBytes(doctest::Home() / "SOURCE" / c.heldFile), before);
        EXPECT_EQ(doctest::ReadBytes(doctest::Home() / "SOURCE" / "Source2.dat"), pointsBefore);
        EXPECT_GT(paintedTicks, 0) << "the view painted while the registration waited";
        other.release();
    }
    vd::setLockWaitTick(repaint);
    w.viewWidget()->removeEventFilter(&count);
}

} // namespace datasourcetitle
