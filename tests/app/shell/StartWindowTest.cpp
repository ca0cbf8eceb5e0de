// The window the program opens with is the one StartWindow.h describes to what models the first
// maps (the sample-data tool's labels, the place-name label tests): on each start desktop the frame
// stands where its own code places it, the platform's caption and menu bar are the desktop's, and
// the view's client is the frame less the platform's frame and the menu bar. The window manager's
// frame of the start desktops is checked on a real X server (tests/e2e/start-window.sh).
#include "ShellTestSupport.h"

#include "app/shell/StartWindow.h"
#include "platform/ui/windows/FramePlacement.h"

#include <QMargins>
#include <QMenuBar>

#include <gtest/gtest.h>

TEST(StartWindow, TheViewOpensAsTheStartWindowSays)
{
    for (const startwindow::Desktop& desktop : startwindow::kStartDesktops) {
        SCOPED_TRACE(desktop.screen.cx);
        ShellRun run(ShellRun::View::Program);
        run.script->setFullScreenSize(startwindow::FullScreenSize(desktop));
        ASSERT_TRUE(run.start());
        QMainWindow* main = ShellRun::frameWidget();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(CMainFrame::TitleBarHeight(), desktop.caption);
        EXPECT_EQ(main->menuBar()->height(), desktop.decoration.menuBar);

        const vd::ui::Rect frame = run.frame().GetWindowRect();
        EXPECT_EQ(frame, startwindow::FramePlacement(0, startwindow::FullScreenSize(desktop), desktop.caption));
        const QMargins around = vd::frameMargins(*main);
        const startwindow::FrameDecoration here{around.left(), around.top(), around.right(), around.bottom(),
                                                main->menuBar()->height()};
        const vd::ui::Rect client = run.frame().GetActiveView()->GetClientRect();
        EXPECT_EQ((vd::Size{client.Width(), client.Height()}), startwindow::ViewClientSize(frame, here));
        run.app->Shutdown();
    }
}

// The arithmetic on the start desktops: 719 pixels wide on both screens, as high as the screen
// less the caption, the title bar, the frame's handle and the menu bar.
TEST(StartWindow, TheStartDesktopsOpenTheViewThisLarge)
{
    const vd::Size large = startwindow::StartViewClientSize(startwindow::kStartDesktops[0]);
    const vd::Size small = startwindow::StartViewClientSize(startwindow::kStartDesktops[1]);
    EXPECT_EQ(large, (vd::Size{719, 1024 - 24 - 20 - 5 - 19}));
    EXPECT_EQ(small, (vd::Size{719, 768 - 24 - 20 - 5 - 19}));
    // A screen narrower than the portrait frame: the frame no wider than the screen.
    const startwindow::Desktop narrow{{640, 480}, 24, startwindow::kOpenboxDecoration};
    EXPECT_EQ(startwindow::StartViewClientSize(narrow).cx, 640 - 5 - 2);
}
