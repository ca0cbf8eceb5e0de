// Ending the program: every way a user quits (the close box, the exit command of the menu, a
// termination signal) ends the run with the session's settings written, whichever modeless
// window of the map view is open; a profile that cannot be written is told.
#include "MainWindowFixture.h"

#include "app/shell/ProfileWriteFailures.h"
#include "app/shell/ShellCommands.h"
#include "app/shell/TerminationSignals.h"
#include "platform/sys/ProfileStore.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace quitwithmodelesswindowstest {

QDialog* shownDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

struct ModelessWindow {
    const char* name;
    std::function<void(MainWindow&)> open;
};

struct QuitWay {
    const char* name;
    std::function<void(MainWindow&)> quit;
};

const ModelessWindow kWindows[] = {
    {"FindPlace", [](MainWindow& w) { QTest::keyClick(w.main, Qt::Key_R, Qt::ControlModifier); }},
    {"SheetSelect",
     [](MainWindow& w) {
         w.doc().environment.m_strSheetSelect = "DIALOG";
         w.view->routeCommand(322);
     }},
};

const QuitWay kWays[] = {
    // What the window manager sends for the close box and for Alt+F4.
    {"CloseBox", [](MainWindow& w) { w.main->close(); }},
    {"ExitMenu", [](MainWindow& w) { ChooseFromMenuBar(w.bar(), shell::ID_APP_EXIT); }},
    {"SIGTERM", [](MainWindow&) { std::raise(SIGTERM); }},
};

class QuitWithModelessWindow : public ::testing::TestWithParam<std::tuple<int, int>> {};


TEST_P(QuitWithModelessWindow, EndsTheRunWithTheSessionWritten)
{
    const ModelessWindow& window = kWindows[std::get<0>(GetParam())];
    const QuitWay& way = kWays[std::get<1>(GetParam())];

    MainWindow w;
    ASSERT_TRUE(w.start());
    // As the program installs it: a signal closes the frame the normal way.
    TerminationSignals terminationSignals([&w] {
        if (w.run.app->m_pMainWnd)
            w.run.app->m_pMainWnd->RequestClose();
    });

    window.open(w);
    ASSERT_TRUE(waitFor([] { return shownDialog() != nullptr; }, 10000)) << window.name << " did not open";
    const std::string district = std::string("quit-") + window.name + "-" + way.name;
    w.doc().position.m_strDistrict = district;

    constexpr int kHung = 99;
    QTimer::singleShot(0, [&] { way.quit(w); });
    // Only against a hung run, never a measure.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(kHung); });
    EXPECT_EQ(w.run.app->Run(), 0) << "quitting by " << way.name << " did not end the run";
    EXPECT_EQ(w.run.app->m_pMainWnd, nullptr);
    EXPECT_EQ(shownDialog(), nullptr) << "the modeless window outlived the run";
    EXPECT_EQ(vd::ProfileStore().getString("LastData", "District"), district) << "the session was not written";
}

INSTANTIATE_TEST_SUITE_P(EachWindowEachWay, QuitWithModelessWindow,
                         ::testing::Combine(::testing::Range(0, 2), ::testing::Range(0, 3)), [](const auto& info) {
                             return std::string(kWindows[std::get<0>(info.param)].name) + "_" +
                                    kWays[std::get<1>(info.param)].name;
                         });

// A profile that cannot be written (here its folder is a file) loses the session's settings:
// quitting tells the user once, by the file's name, instead of ending in silence.
TEST(QuitWithUnwritableProfile, TellsWhichFileCouldNotBeWritten)
{
    namespace fs = std::filesystem;
    const fs::path blocker = fs::path(std::getenv("VELDORAN_HOME")).parent_path() / "profile-blocker";
    std::ofstream(blocker) << "a file where the profile's folder should be";
    const fs::path profile = blocker / "Veldoran.ini";
    setenv("VELDORAN_PROFILE", profile.c_str(), 1);
    TellFailedProfileWrites();

    ShellRun run;
    ASSERT_TRUE(run.start());
    QTimer::singleShot(0, [&] { run.frame().ExecuteCommand(shell::ID_APP_EXIT); });
    EXPECT_EQ(run.app->Run(), 0);
    int told = 0;
    for (const auto& box : run.script->messageBoxes())
        told += box.text == ProfileWriteFailureMessage(profile, vd::ProfileStore::WriteFailure::Unwritten);
    EXPECT_EQ(told, 1);
    vd::ProfileStore::setWriteFailureHandler({});
}

// A session whose settings would make the profile too large for a start to read (here a district
// name of 1.1 MB): quitting by the menu tells that once, by the file's name, and the profile keeps
// every setting it held, byte for byte.
TEST(QuitWithUnwritableProfile, TellsASaveTooLargeToBeReadAndKeepsTheProfile)
{
    namespace fs = std::filesystem;
    const fs::path profile = vd::ProfileStore::defaultFile();
    TellFailedProfileWrites();
    MainWindow w;
    ASSERT_TRUE(w.start());
    vd::ProfileStore().writeString("LastData", "District", "近畿中部");
    const auto bytes = [&] {
        std::ifstream in(profile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    w.doc().position.m_strDistrict = std::string(1'100'000, 'd');

    QTimer::singleShot(0, [&] { ASSERT_TRUE(ChooseFromMenuBar(w.bar(), shell::ID_APP_EXIT)); });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(99); }); // only against a hung run
    EXPECT_EQ(w.run.app->Run(), 0);
    int told = 0;
    for (const auto& box : w.run.script->messageBoxes())
        told += box.text == ProfileWriteFailureMessage(profile, vd::ProfileStore::WriteFailure::TooLarge);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(bytes() == before) << "the profile was changed";
    vd::ProfileStore::rereadFiles();
    EXPECT_EQ(vd::ProfileStore().getString("LastData", "District"), "近畿中部");
    vd::ProfileStore::setWriteFailureHandler({});
}

} // namespace quitwithmodelesswindowstest
