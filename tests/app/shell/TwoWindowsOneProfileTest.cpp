// Two windows of the program on one profile, as a user runs them side by side: the built program
// in a process of its own and the program's main window in this one, driven by its keys. A setting
// one window changed survives the end of the other, which never touched it.
#include "MainWindowFixture.h"

#include "app/settings/MapDisplaySpecDialog.h"
#include "app/settings/SpecWhiteMapPage.h"
#include "app/shell/ShellCommands.h"
#include "platform/sys/ProfileStore.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/support/ProfileReadWatch.h"
#include "tests/support/ProgramRun.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/wait.h>

namespace {

using testsupport::ProgramRun;

constexpr int kMapTab = 2; // 地図

// The profile's value as the file holds it now.
std::string StoredLake()
{
    vd::ProfileStore::rereadFiles();
    return vd::ProfileStore().getString("LastData", "Lake", "none");
}

// Ends the program the way a session does; true when it then exited normally.
bool EndsCleanly(ProgramRun& run)
{
    int status = 0;
    return kill(run.pid(), SIGTERM) == 0 && run.waitForEnd(status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether the profile the windows start on is the one an earlier run left (every setting in it)
// or none at all.
class TwoWindowsOneProfile : public ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(TwoWindowsOneProfile, TheWindowThatEndsLastKeepsWhatTheOtherChanged)
{
    if (GetParam()) {
        ProgramRun earlier;
        ASSERT_TRUE(earlier.waitUntilCatching(SIGTERM)) << "the earlier run did not come up";
        ASSERT_TRUE(EndsCleanly(earlier));
        ASSERT_EQ(StoredLake(), "0");
    }

    // The other window has read the profile before this one changes it. (It catches SIGTERM
    // before it reads anything, so that tells nothing of the read.)
    testsupport::ProfileReadWatch read(vd::ProfileStore::defaultFile());
    ProgramRun other;
    ASSERT_TRUE(read.waitForRead()) << "the other window did not read the profile";
    ASSERT_TRUE(other.waitUntilCatching(SIGTERM)) << "the other window did not come up";

    // In this window: Ctrl+A, tab 地図, tick 湖沼, OK; then the exit command.
    MainWindow w;
    ASSERT_TRUE(w.start());
    w.run.script->answerDialog(CDlgMapDisplaySpec::IDD, [](vd::DialogDriver& d) {
        d.selectTab(mapspecids::IDC_TAB, kMapTab);
        d.click(specwhitemapids::IDC_LAKE);
        d.click(vd::IDOK);
    });
    w.main->activateWindow();
    QApplication::setActiveWindow(w.main);
    QTest::keyClick(w.main, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(w.doc().spec.m_nLake, 1);
    QTimer::singleShot(0, [&] { ChooseFromMenuBar(w.bar(), shell::ID_APP_EXIT); });
    // Only against a hung run, never a measure.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });
    ASSERT_EQ(w.run.app->Run(), 0);
    ASSERT_EQ(StoredLake(), "1");

    // The other window, which never touched 湖沼, ends last.
    ASSERT_TRUE(EndsCleanly(other));
    EXPECT_EQ(StoredLake(), "1") << "the other window undid the tick";
}

INSTANTIATE_TEST_SUITE_P(Profiles, TwoWindowsOneProfile, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "LeftByAnEarlierRun" : "New"); });
