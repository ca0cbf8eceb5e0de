// Where the user opens 地図の表示仕様 in the running program: Ctrl+A, the
// menu bar's item, the Mapping menu of a right click on the map, and the view's button 326.
#include "../doc/DocumentTestSupport.h"
#include "../shell/ShellTestSupport.h"
#include "app/document/VeldoranDoc.h"
#include "app/settings/MapDisplaySpecCommands.h"
#include "app/settings/MapDisplaySpecDialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/menus/Menu.h"
#include "view/window/VeldoranView.h"
#include "view/navigation/ViewNavigation.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class MapDisplaySpecCommands : public ::testing::Test {
protected:
    // SetUp starts the whole program through ShellRun and takes the frame's active view as a
    // CVeldoranView, along with its document. If the program does not start or the view has
    // another type, the assert ends SetUp early and the test body is skipped.
    void SetUp() override
    {
        doctest::UseBuiltLibraries();
        run = std::make_unique<ShellRun>(ShellRun::View::Program);
        ASSERT_TRUE(run->start());
        view = dynamic_cast<CVeldoranView*>(run->frame().GetActiveView());
        ASSERT_NE(view, nullptr);
        doc = view->GetDocument();
        // Each run of the dialog turns the pointer coordinates on and is counted.
        for (int i = 0; i < 4; ++i)
            run->script->answerDialog(CDlgMapDisplaySpec::IDD, [](vd::DialogDriver& d) {
                // This answer ticks the pointer-coordinates box and presses OK. After one accepted
                // run, the tests read doc->spec.m_nPointerCoords as 1 and take that as proof the
                // dialog really ran.
                d.click(mapspecids::IDC_POINTER_COORDS);
                d.click(vd::IDOK);
            });
    }
    // Shutdown is called only when run was created, because a SetUp that stopped before
    // make_unique leaves it null.
    void TearDown() override
    {
        if (run)
            run->app->Shutdown();
    }
    // Counts only the entries of dialogsRun() that equal the display-spec dialog's IDD, so any
    // other dialog opened along the way does not raise the count.
    int Runs() const
    {
        return int(std::count(run->script->dialogsRun().begin(), run->script->dialogsRun().end(),
                              int(CDlgMapDisplaySpec::IDD)));
    }
    std::unique_ptr<ShellRun> run;
    CVeldoranView* view = nullptr;
    CVeldoranDoc* doc = nullptr;
};

TEST_F(MapDisplaySpecCommands, CtrlAOpensTheDialog)
{
    QMainWindow* main = ShellRun::frameWidget();
    ASSERT_NE(main, nullptr);
    // The main window is activated on both sides so that the Ctrl+A key click is handled as a
    // shortcut of the active window. One run and the ticked box show that the key reached the
    // dialog.
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QTest::keyClick(main, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(doc->spec.m_nPointerCoords, 1);
}

TEST_F(MapDisplaySpecCommands, BothMenuItemsAreEnabledAndRunIt)
{
    // The item of the menu bar's 表示 menu, updated as when the menu opens.
    vd::Menu& bar = *run->frame().GetMenu();
    // Each submenu of the bar is updated against the frame, as opening it would do, so the grayed
    // state read next reflects the frame's update handlers.
    for (int i = 0; i < bar.GetMenuItemCount(); ++i)
        if (vd::Menu* sub = bar.GetSubMenu(i))
            sub->UpdateItems(run->frame());
    EXPECT_EQ(bar.GetMenuState(ID_MAP_DISPLAY_SPEC, vd::MF_BYCOMMAND) & vd::MF_GRAYED, 0u);
    // The Mapping menu's item (ﾏｯﾋﾟﾝｸﾞ/地図仕様/地図の表示仕様...).
    vd::Menu mapping;
    // Menu resource 155 is loaded on its own, apart from the bar. openAll updates it and then,
    // recursively, every nested submenu, so the deeply nested item reports its current text and
    // enabled state.
    ASSERT_TRUE(mapping.LoadMenu(155));
    std::function<void(vd::Menu&)> openAll = [&](vd::Menu& menu) {
        menu.UpdateItems(run->frame());
        for (int i = 0; i < menu.GetMenuItemCount(); ++i)
            if (vd::Menu* sub = menu.GetSubMenu(i))
                openAll(*sub);
    };
    openAll(mapping);
    EXPECT_EQ(mapping.GetMenuString(ID_MAP_DISPLAY_SPEC_POPUP, vd::MF_BYCOMMAND), "地図の表示仕様...");
    EXPECT_EQ(mapping.GetMenuState(ID_MAP_DISPLAY_SPEC_POPUP, vd::MF_BYCOMMAND) & vd::MF_GRAYED, 0u);
    // Both command ids are executed directly. Each returns true, and a count of 2 shows that each
    // id opened the dialog once.
    EXPECT_TRUE(run->frame().ExecuteCommand(ID_MAP_DISPLAY_SPEC));
    EXPECT_TRUE(run->frame().ExecuteCommand(ID_MAP_DISPLAY_SPEC_POPUP));
    EXPECT_EQ(Runs(), 2);
}

TEST_F(MapDisplaySpecCommands, TheMappingMenuOfARightClickRunsIt)
{
    doc->repaint.m_nMapDisplayMode = 10;
    view->Navigation().m_nCursorInFrame = -1;
    run->script->answerPopupMenu(ID_MAP_DISPLAY_SPEC_POPUP);
    // The right-button press at (700, 300) goes straight to the view's handler in map mode 10,
    // with the navigation's cursor frame set to -1. The script answers the one popup it expects
    // with the display-spec item.
    view->OnRButtonDown(vd::MK_RBUTTON, {700, 300});
    ASSERT_EQ(run->script->popupMenus().size(), 1u);
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(doc->spec.m_nPointerCoords, 1);
}

TEST_F(MapDisplaySpecCommands, Button326OnTheMainMapRunsIt)
{
    // Creates view button 26 with its caption and the bounds 10, 10, 60, 30, so the test has a
    // control to click.
    view->Navigation().SetViewButton(26, "仕様", 10, 10, 60, 30);
    vd::Button* button = view->Navigation().ViewButton(26);
    ASSERT_NE(button, nullptr);
    doc->repaint.m_nMapDisplayMode = 10;
    // In mode 10 the click opens the dialog once. After the mode is switched to 13, the second
    // click leaves the count at 1.
    vd::DialogDriver::clickControl(*button);
    EXPECT_EQ(Runs(), 1);
    doc->repaint.m_nMapDisplayMode = 13; // an album page: the button turns the page instead
    vd::DialogDriver::clickControl(*button);
    EXPECT_EQ(Runs(), 1);
}

} // namespace
