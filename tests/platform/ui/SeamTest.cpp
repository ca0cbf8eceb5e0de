// The vd::ui seam: the scripted implementation answers and records, the helpers built on it
// (the editor wait, the desktop handler, timers of a window) behave as the program expects, and
// the Qt implementation reports the offscreen screen and runs programs.
#include "platform/fs/DriveMap.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/seam/UiScript.h"
#include "platform/ui/windows/WaitCursor.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace vd;

// answerMessageBox queues one answer for the first box; with the queue then empty, later boxes get
// their style's default button: No under MB_DEFBUTTON2, Yes for MB_YESNOCANCEL.
TEST(UiSeam, MessageBoxRecordsTheRequestAndReturnsTheQueuedAnswer)
{
    auto script = ui::Script::install();
    script->answerMessageBox(IDCANCEL);
    EXPECT_EQ(ui::AfxMessageBox("現在選択中の配色を更新します！", MB_OKCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
    EXPECT_EQ(ui::MessageBox("本文", "見出し", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(ui::MessageBox("本文", "見出し", MB_YESNOCANCEL), IDYES);
    ASSERT_EQ(script->messageBoxes().size(), 3u);
    EXPECT_EQ(script->messageBoxes()[0].text, "現在選択中の配色を更新します！");
    // AfxMessageBox takes no caption; the record shows it supplies the program's name.
    EXPECT_EQ(script->messageBoxes()[0].caption, "Veldoran");
    EXPECT_EQ(script->messageBoxes()[0].style, MB_OKCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(script->messageBoxes()[1].caption, "見出し");
}

// A script kept for a whole fuzzing run forgets each input's records but not its answers.
TEST(UiSeam, ForgettingRecordsKeepsTheQueuedAnswers)
{
    auto script = ui::Script::install();
    script->answerMessageBox(IDYES);
    script->answerMessageBox(IDCANCEL);
    EXPECT_EQ(ui::AfxMessageBox("一つ目", MB_YESNO), IDYES);
    // Clears the recorded boxes but leaves the second queued answer, IDCANCEL, for the next box.
    script->forgetRecords();
    EXPECT_TRUE(script->messageBoxes().empty());
    EXPECT_EQ(ui::AfxMessageBox("二つ目", MB_OKCANCEL), IDCANCEL);
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text, "二つ目");
}

TEST(UiSeam, EditorThatReturnsAtOnceIsFollowedByTheEditDoneMessage)
{
    auto script = ui::Script::install();
    // Each answer is started, exit code, elapsed ms; a 200 ms run counts as returning at once and
    // brings the OK box asking the user to confirm, while 60000 ms counts as a real wait and
    // brings none.
    script->answerProcess({true, 0, 200});   // handed the file to a running instance
    script->answerProcess({true, 0, 60000}); // waited for the edit
    script->answerProcess({false, -1, 0});   // not installed
    EXPECT_TRUE(ui::editAndWait({"gedit", "--wait", "/tmp/a b.txt"}));
    EXPECT_TRUE(ui::editAndWait({"gedit", "--wait", "/tmp/a b.txt"}));
    EXPECT_FALSE(ui::editAndWait({"noeditor", "/tmp/a.txt"}));
    ASSERT_EQ(script->processes().size(), 3u);
    EXPECT_EQ(script->processes()[0], (std::vector<std::string>{"gedit", "--wait", "/tmp/a b.txt"}));
    ASSERT_EQ(script->messageBoxes().size(), 2u);
    EXPECT_EQ(script->messageBoxes()[0].text, "編集が終わったら OK を押してください");
    EXPECT_EQ(script->messageBoxes()[0].style, MB_OK | MB_ICONINFORMATION);
    // The failure message names the program that could not start.
    EXPECT_NE(script->messageBoxes()[1].text.find("noeditor"), std::string::npos);
    // With no editor at all the message says that none is set, without running anything.
    EXPECT_FALSE(ui::editAndWait({"", "/tmp/a.txt"}));
    EXPECT_EQ(script->processes().size(), 3u);
    ASSERT_EQ(script->messageBoxes().size(), 3u);
    EXPECT_EQ(script->messageBoxes()[2].text, "起動するプログラムが設定されていません");
}

TEST(UiSeam, DesktopHandlerGetsLinuxPathsAndUrlsAsGiven)
{
    auto script = ui::Script::install();
    // The Z: form is turned into the Linux path before it reaches the desktop handler; a URL
    // passes unchanged and an empty target is refused without a record.
    EXPECT_TRUE(ui::openWithDesktop("Z:\\home\\user\\MAPELMNT\\都道府県.DAT"));
    EXPECT_TRUE(ui::openWithDesktop("http://www.example.jp/a?b=c"));
    EXPECT_FALSE(ui::openWithDesktop(""));
    EXPECT_EQ(script->desktopOpens(), (std::vector<std::string>{"/home/user/MAPELMNT/都道府県.DAT", "http://www.example.jp/a?b=c"}));
}

TEST(UiSeam, PathFormGoesThroughTheDriveMap)
{
    // Before setDriveMap a Linux path takes the Z: form rooted at /, and the drive letter is read
    // in either case.
    EXPECT_EQ(ui::toWindowsForm("/nonexistent/a b/c.txt"), "Z:\\nonexistent\\a b\\c.txt");
    EXPECT_EQ(ui::toLinuxForm("z:\\nonexistent\\user\\c.txt"), "/nonexistent/user/c.txt");
    // VELDORAN_HOME must be set in the test environment, as the result goes straight into a
    // std::string.
    const std::string home = std::getenv("VELDORAN_HOME");
    std::filesystem::create_directories(home + "/MAPELMNT");
    // The file is made on disk in mixed case so the lookup below can be seen finding its real
    // name.
    std::ofstream(home + "/MAPELMNT/PfctrFl.dat") << "x";
    DriveMap drives;
    drives.set('D', home);
    setDriveMap(drives);
    // With D: mapped to home, a path under home takes the D: form instead of Z:.
    EXPECT_EQ(ui::toWindowsForm(home + "/MAPELMNT/a.txt"), "D:\\MAPELMNT\\a.txt");
    // A lower-case drive and folder and an upper-case file name resolve to the names on disk,
    // MAPELMNT and PfctrFl.dat.
    EXPECT_EQ(ui::toLinuxForm("d:\\mapelmnt\\PFCTRFL.DAT"), home + "/MAPELMNT/PfctrFl.dat");
}

TEST(UiSeam, ClockAndTickCountFollowTheScript)
{
    auto script = ui::Script::install();
    // The scripted clock starts at 946684800 seconds; advance takes milliseconds, so 2500 moves
    // time by 2 whole seconds and the tick count to 2500.
    EXPECT_EQ(ui::time(), 946684800);
    script->advance(2500);
    EXPECT_EQ(ui::time(), 946684802);
    EXPECT_EQ(ui::GetTickCount(), 2500u);
}

namespace {

// A window with timers: a modeless dialog records its OnTimer calls.
class TimerDialog : public Dialog {
public:
    TimerDialog() : Dialog(9001) {}
    // Records each timer id in the order the script fires them.
    void OnTimer(int id) override { ticks.push_back(id); }
    std::vector<int> ticks;
};

ui::DialogTemplate timerTemplate()
{
    ui::DialogTemplate t;
    t.id = 9001;
    t.caption = "timers";
    // Template 9001 has only a default OK button; each test that creates a TimerDialog registers
    // it first.
    t.controls = {ui::defPushButton(IDOK, "OK")};
    return t;
}

} // namespace

TEST(UiSeam, WindowTimersAreFiredByTheScript)
{
    auto script = ui::Script::install();
    ui::registerTemplates(ui::kProgramModule, {timerTemplate()});
    TimerDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // fireTimers fires each active timer once, here 1 then 3, whatever its period.
    dialog.SetTimer(1, 1000);
    dialog.SetTimer(3, 500);
    ASSERT_EQ(script->activeTimers().size(), 2u);
    script->fireTimers();
    EXPECT_EQ(dialog.ticks, (std::vector<int>{1, 3}));
    // After KillTimer(1) only timer 3 fires.
    dialog.KillTimer(1);
    script->fireTimers();
    EXPECT_EQ(dialog.ticks, (std::vector<int>{1, 3, 3}));
    // Destroying the window takes its remaining timers out of the script.
    dialog.DestroyWindow();
    EXPECT_TRUE(script->activeTimers().empty());
}

TEST(UiSeam, WindowPointsConvertBetweenClientAndScreen)
{
    ui::Script::install();
    ui::registerTemplates(ui::kProgramModule, {timerTemplate()});
    TimerDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    // After the move, client and screen points round-trip, and the client origin lies at or past
    // the frame's top-left, so a screen point is at least the client offsets beyond it.
    dialog.SetWindowPos(100, 50);
    const Point screen = dialog.ClientToScreen({10, 20});
    EXPECT_EQ(dialog.ScreenToClient(screen), (Point{10, 20}));
    const Rect frame = dialog.GetWindowRect();
    EXPECT_GE(screen.x, frame.left + 10);
    EXPECT_GE(screen.y, frame.top + 20);
    WaitCursor busy;  // nothing to see headless; it must not disturb anything
}

TEST(UiSeam, ScreenMetrics)
{
    auto script = ui::Script::install();
    // The script reports 800 by 800 until setFullScreenSize; the Qt implementation on the
    // offscreen platform also reports 800 by 800.
    EXPECT_EQ(ui::fullScreenSize(), (Size{800, 800}));
    script->setFullScreenSize({1280, 984});
    EXPECT_EQ(ui::fullScreenSize(), (Size{1280, 984}));
    // The Qt implementation on the offscreen platform.
    ui::installBackend(nullptr);
    EXPECT_EQ(ui::fullScreenSize(), (Size{800, 800}));
}

TEST(UiSeam, QtImplementationRunsAProgramAndWaits)
{
    ui::installBackend(nullptr);
    // The shell sleeps 0.2 s and exits 3: runAndWait returns that code and at least 150 ms
    // elapsed; a missing program comes back with started false.
    const ui::ProcessResult ran = ui::runAndWait({"/bin/sh", "-c", "sleep 0.2; exit 3"});
    EXPECT_TRUE(ran.started);
    EXPECT_EQ(ran.exitCode, 3);
    EXPECT_GE(ran.elapsedMs, 150);
    EXPECT_FALSE(ui::runAndWait({"/nonexistent/editor", "x"}).started);
}

TEST(UiSeam, ProgramStartedWithoutWaitingIsEndedLater)
{
    auto script = ui::Script::install();
    // Under the script a started program gets a handle above 0 and counts as running until
    // endProgram; ending it again returns false.
    const int viewer = ui::startProgram({"eog", "/tmp/a.jpg"});
    EXPECT_GT(viewer, 0);
    EXPECT_TRUE(ui::isProgramRunning(viewer));
    EXPECT_TRUE(ui::endProgram(viewer));
    EXPECT_FALSE(ui::isProgramRunning(viewer));
    EXPECT_FALSE(ui::endProgram(viewer)) << "already ended";
    EXPECT_EQ(script->startedPrograms().front(), (std::vector<std::string>{"eog", "/tmp/a.jpg"}));

    ui::installBackend(nullptr);
    // The Qt implementation does the same with a real 30 s sleep that endProgram stops; a program
    // that cannot start gives 0.
    const int sleeper = ui::startProgram({"/bin/sleep", "30"});
    ASSERT_GT(sleeper, 0);
    EXPECT_TRUE(ui::isProgramRunning(sleeper));
    EXPECT_TRUE(ui::endProgram(sleeper));
    EXPECT_FALSE(ui::isProgramRunning(sleeper));
    EXPECT_EQ(ui::startProgram({"/nonexistent/viewer"}), 0);
}

TEST(UiSeam, ColourAndFontDialogsAnswerInOrder)
{
    auto script = ui::Script::install();
    // One chosen colour, then a cancel; chooseColour changes the value only when answered, and
    // coloursAsked holds the value passed in at each call: the start colour, then the first
    // answer.
    script->answerColour(0x0000FF00u);
    script->answerColour(std::nullopt);
    std::uint32_t colour = 0x00FF0000u;
    EXPECT_TRUE(ui::chooseColour(colour));
    EXPECT_EQ(colour, 0x0000FF00u);
    EXPECT_FALSE(ui::chooseColour(colour));
    EXPECT_EQ(colour, 0x0000FF00u);
    EXPECT_EQ(script->coloursAsked(), (std::vector<std::uint32_t>{0x00FF0000u, 0x0000FF00u}));

    LogFont font;
    font.lfHeight = -30;
    font.lfFaceName = "ＭＳ 明朝";
    script->answerFont(font);
    LogFont asked;
    // The queued font comes back whole; with the queue then empty, chooseFont reports a cancel.
    EXPECT_TRUE(ui::chooseFont(asked));
    EXPECT_EQ(asked.lfHeight, -30);
    EXPECT_EQ(asked.lfFaceName, "ＭＳ 明朝");
    EXPECT_FALSE(ui::chooseFont(asked)) << "no answer: cancelled";
}

TEST(UiSeam, ProgressWindowShowsItsTextAtOnceAndGoesWithTheEmptyText)
{
    ui::installBackend(nullptr);
    // Collects the text of visible top-level labels, which is where the Qt progress window shows.
    const auto shownLabels = [] {
        std::vector<std::string> texts;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* label = qobject_cast<QLabel*>(w); label && label->isVisible())
                texts.push_back(label->text().toStdString());
        return texts;
    };
    ui::showProgress("台帳データファイルを作成(1)");
    // The second text replaces the first rather than opening another window; the empty text then
    // hides it.
    ui::showProgress("台帳データファイルを作成(2)");
    EXPECT_EQ(shownLabels(), (std::vector<std::string>{"台帳データファイルを作成(2)"}));
    ui::showProgress("");
    EXPECT_TRUE(shownLabels().empty());
}
