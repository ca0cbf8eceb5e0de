/*
 * The main window frame. The constructor points every help command at the about text and disables
 * the menu items of pending commands that no view, document or application handles yet. OnCreate
 * places the frame only after the base class has created it. The frame's place comes from
 * startwindow::FramePlacement, using the desktop's full-screen size and Qt's title bar height.
 */
#include "app/shell/MainFrame.h"

#include "app/shell/PendingCommands.h"
#include "app/shell/ShellCommands.h"
#include "app/shell/ShellResources.h"
#include "app/shell/StartWindow.h"
#include "platform/sys/ProfileStore.h"
#include "platform/ui/windows/Application.h"
#include "platform/ui/windows/Document.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/windows/View.h"

#include <QApplication>
#include <QStyle>

CMainFrame::CMainFrame()
{
    for (int id : {shell::ID_HELP, shell::ID_CONTEXT_HELP, shell::ID_HELP_FINDER, shell::ID_DEFAULT_HELP})
        OnCommand(id, [this] { OnHelp(); });
    for (const shell::CommandRange& range : shell::PendingCommands())
        OnUpdateCommandUIRange(range.first, range.last, [this](vd::CmdUI& ui) { DisablePendingCommand(ui); });
}

int CMainFrame::OnCreate()
{
    // If the base class fails, the frame is left unplaced.
    if (vd::FrameWindow::OnCreate() == -1)
        return -1;
    PlaceFrame();
    return 0;
}

void CMainFrame::PlaceFrame()
{
    // A missing System/Screen value reads as 0, which gives the portrait-width window.
    const int screen = vd::ProfileStore().getInt("System", "Screen", 0);
    MoveWindow(Placement(screen), true);
}

int CMainFrame::TitleBarHeight()
{
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

vd::ui::Rect CMainFrame::Placement(int screenSetting)
{
    return startwindow::FramePlacement(screenSetting, vd::ui::fullScreenSize(), TitleBarHeight());
}

bool CMainFrame::ShowMenuBar(int menuId)
{
    vd::Menu bar;
    // If loading or installing fails, false is returned and the current bar is not redrawn.
    if (!bar.LoadMenu(menuId) || !SetMenu(bar))
        return false;
    DrawMenuBar();
    return true;
}

void CMainFrame::OnHelp()
{
    vd::ui::MessageBox(shell::kAboutLine, shell::kAboutCaption, vd::MB_OK | vd::MB_ICONINFORMATION);
}

void CMainFrame::DisablePendingCommand(vd::CmdUI& ui)
{
    // A handler that has landed on the route (view, document, application) enables its item.
    const int id = ui.m_nID;
    // Each handler on the route is asked in turn (active view, document, application); the first
    // one that can handle the id leaves the item as it is.
    if (vd::View* view = GetActiveView(); view && view->canHandle(id))
        return;
    if (vd::Document* document = GetActiveDocument(); document && document->canHandle(id))
        return;
    if (vd::Application* app = vd::Application::current(); app && app->canHandle(id))
        return;
    ui.Enable(false);
}
