// Ctrl+G on the main window opens Pelmora's prefecture selection in its prefecture-map form.
#include "tests/app/doc/DocumentTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"

#include "app/document/VeldoranDoc.h"
#include "platform/ui/dialogs/DialogDriver.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(PrefectureMapShortcut, CtrlGOpensThePrefectureSelection)
{
    doctest::UseBuiltLibraries();
    ShellRun run;
    ASSERT_TRUE(run.start());
    QMainWindow* main = ShellRun::activeFrameWidget();
    ASSERT_NE(main, nullptr);
    auto* doc = dynamic_cast<CVeldoranDoc*>(run.app->document());
    ASSERT_NE(doc, nullptr);
    // The views' update callback is replaced by an empty one, so the key press runs without
    // drawing.
    doc->repaint.m_fnUpdateAllViews = [] {};

    std::string caption;
    // Dialog 147 is answered with Cancel, after its caption is read to show which form opened.
    run.script->answerDialog("Pelmora", 147, [&](vd::DialogDriver& d) {
        caption = d.caption();
        d.click(vd::IDCANCEL);
    });
    QTest::keyClick(main, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(caption, " 都道府県別地図");
    // Exactly one dialog, 147, may have run for the key.
    EXPECT_EQ(run.script->dialogsRun(), std::vector<int>{147});
    EXPECT_EQ(doc->position.m_nMapType, 1) << "cancelled: the map stays";
}
