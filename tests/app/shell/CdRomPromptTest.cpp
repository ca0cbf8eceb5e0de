// A start whose data file is not on the hard disk (its title does not begin with "HD") asks once for
// the CD-ROM, also when the window repaints while the question stands (a modal box runs the event
// loop: the window manager framing the window, or a window moved off it, asks for a repaint).
#include "MainWindowFixture.h"

#include "platform/sys/ProfileStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

TEST(CdRomPrompt, AsksOncePerStart)
{
    vd::ProfileStore profile;
    ASSERT_TRUE(profile.writeInt("System", "DataSouce", 1));
    ASSERT_TRUE(profile.writeString("System", "DataFileTitle", "CD(関東)"));
    MainWindow w;
    int repaints = 0;
    w.run.script->watchMessageBoxes([&](const vd::ui::MessageBoxRequest&) {
        // The window is uncovered while the box stands: it repaints (a bounded number of times).
        if (repaints++ < 3 && w.view) {
            w.view->InvalidateView(false);
            QCoreApplication::processEvents();
        }
    });
    ASSERT_TRUE(w.start());
    int prompts = 0;
    for (const vd::ui::MessageBoxRequest& box : w.run.script->messageBoxes())
        prompts += box.text == "CDROM 「CD(関東)」を準備してください！";
    EXPECT_EQ(prompts, 1);
    EXPECT_GE(repaints, 1) << "the window repainted while the box stood";
}
