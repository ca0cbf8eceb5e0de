#pragma once
// The program's main window as a user meets it: the shell started with the program's own map view
// on the bundled sample data, the frame shown and its first map drawn. The view records every
// command routed to it and, unless told otherwise, passes it on along the route; a test may stand
// in for its drawing routines.
#include "ShellTestSupport.h"
#include "tests/support/TestPaths.h"

#include "app/document/VeldoranDoc.h"
#include "app/shell/StartWindow.h"
#include "platform/dc/BitmapImpl.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/windows/WindowImpl.h"
#include "tests/support/WaitFor.h"
#include "tests/view/StandInView.h"
#include "view/menubars/MenuBars.h"
#include "view/navigation/ViewNavigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The two windows the view lays out differently: a normal one and a wide one (over 800 wide),
// for tests run in each.
struct WindowCase {
    const char* name;
    int width, height;
};
inline constexpr WindowCase kNormalWindow{"Normal", 780, 700};
inline constexpr WindowCase kWideWindow{"Wide", 1200, 900};
inline std::string WindowCaseName(const testing::TestParamInfo<WindowCase>& info) { return info.param.name; }

class RoutedCommandsView : public viewtest::StandInView {
public:
    using viewtest::StandInView::StandInView;
    bool routeCommand(int id) override
    {
        routed.push_back(id);
        return swallow || CVeldoranView::routeCommand(id);
    }
    std::vector<int> routed;
    // The handlers along the route do not run: only that the choice reached the route counts.
    bool swallow = false;
};

// Opens the menu of the bar that holds the command with a click on its title and clicks the item
// (an item of the menu itself, not of a sub-menu). The menu runs the command once it has closed.
inline bool ChooseFromMenuBar(QMenuBar* bar, int id)
{
    for (QAction* top : bar->actions()) {
        QMenu* menu = top->menu();
        if (!menu)
            continue;
        for (QAction* item : menu->actions()) {
            if (item->menu() || item->property("vdCommand").toInt() != id)
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
            if (!waitFor([menu] { return menu->isVisible(); }, 5000))
                return false;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            return true;
        }
    }
    return false;
}

namespace mainwindow {

// The path of menus to a command of the bar: its top-level action, sub-menus, the item.
inline bool FindMenuPath(QMenu* menu, int id, std::vector<QAction*>& path)
{
    for (QAction* a : menu->actions()) {
        path.push_back(a);
        if (a->menu() ? FindMenuPath(a->menu(), id, path) : a->property("vdCommand").toInt() == id)
            return true;
        path.pop_back();
    }
    return false;
}

} // namespace mainwindow

// From the open menu of path's top-level action, opens the sub-menus on the way to its last item
// by the keyboard (each made current, Right); the menu that holds the item, or null when one did
// not open.
inline QMenu* OpenSubMenus(QMenu* menu, const std::vector<QAction*>& path)
{
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        menu->setActiveAction(path[i]);
        QTest::keyClick(menu, Qt::Key_Right);
        QMenu* sub = path[i]->menu();
        if (!waitFor([sub] { return sub->isVisible(); }, 5000))
            return nullptr;
        menu = sub;
    }
    return menu;
}

// Opens the bar's menu with a click on its title, its sub-menus by the keyboard, then clicks the
// item, as a user does; false when the item is not there or greyed.
inline bool ChooseFromMenus(QMenuBar* bar, int id)
{
    std::vector<QAction*> path;
    for (QAction* top : bar->actions()) {
        path = {top};
        if (top->menu() && mainwindow::FindMenuPath(top->menu(), id, path))
            break;
        path.clear();
    }
    if (path.empty())
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(path.front()).center());
    QMenu* menu = path.front()->menu();
    if (!waitFor([menu] { return menu->isVisible(); }, 5000))
        return false;
    menu = OpenSubMenus(menu, path);
    if (!menu)
        return false;
    if (!path.back()->isEnabled())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(path.back()).center());
    return true;
}

// A move with the left button held, as the window system reports one (QTest's moves hold none).
inline void MoveHeld(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The pointer at `from`, the left button pressed there and moved held to `to` in ten steps; not
// released.
inline void PressAndMoveHeld(QWidget* widget, QPoint from, QPoint to)
{
    QTest::mouseMove(widget, from);
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i)
        MoveHeld(widget, from + (to - from) * i / 10);
}

// The pointer resting at `at` with no button held, delivered even where it already is.
inline void RestAt(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Clicks the view's on-screen button of the caption; false when none shows.
inline bool ClickViewButton(QWidget* view, const QString& caption)
{
    for (QAbstractButton* b : view->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->text() == caption) {
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            return true;
        }
    return false;
}

// The offscreen platform hands the activation to every window it shows, a menu's popup among
// them. On a desktop the main window stays active under its menus and gives the activation up only
// to a window that takes it (a dialog a command opens, another program's window). While this
// lives, a deactivation the main window's widgets hear because a popup took the activation waits
// until such a window takes it, and is heard then; the main window active again forgets it.
class MenusLeaveTheActivation : public QObject {
public:
    MenusLeaveTheActivation() { qApp->installEventFilter(this); }
    ~MenusLeaveTheActivation() override { qApp->removeEventFilter(this); }
    MenusLeaveTheActivation(const MenusLeaveTheActivation&) = delete;
    MenusLeaveTheActivation& operator=(const MenusLeaveTheActivation&) = delete;

    bool eventFilter(QObject* target, QEvent* e) override
    {
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget || delivering_)
            return false;
        if (e->type() == QEvent::WindowDeactivate) {
            const QWindow* taker = QGuiApplication::focusWindow();
            if (!taker || taker->type() != Qt::Popup)
                return false;
            held_.emplace_back(widget);
            return true;
        }
        if (e->type() == QEvent::WindowActivate && !held_.empty() && !IsPopup(widget)) {
            std::vector<QPointer<QWidget>> held;
            held.swap(held_);
            const QWidget* activated = widget->window();
            delivering_ = true;
            for (const QPointer<QWidget>& w : held)
                if (w && w->window() != activated) {
                    QEvent deactivate(QEvent::WindowDeactivate);
                    QApplication::sendEvent(w, &deactivate);
                }
            delivering_ = false;
        }
        return false;
    }

private:
    static bool IsPopup(const QWidget* widget) { return widget->window()->windowType() == Qt::Popup; }

    std::vector<QPointer<QWidget>> held_;
    bool delivering_ = false;
};

struct MainWindow {
    MainWindow()
    {
        namespace fs = std::filesystem;
        fs::copy(fs::path(vd::test::binDir()) / "data", vd::applicationFolderPath(),
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        run.app->m_fnMakeView = [this] {
            auto made = std::make_unique<RoutedCommandsView>(*static_cast<CVeldoranDoc*>(run.app->document()));
            view = made.get();
            return made;
        };
    }

    // Starts the program and waits until its first map is on screen.
    bool start()
    {
        if (!run.start())
            return false;
        main = ShellRun::frameWidget();
        return main && waitUntilMapShown();
    }

    // The same in a window of that size, its map drawn anew for it.
    bool startIn(const WindowCase& window)
    {
        if (!start())
            return false;
        main->resize(window.width, window.height);
        return waitUntilMapShown();
    }

    // Started on the desktop, its view as large as the program opens it there (the platform
    // here frames no window: the frame takes the window manager's part of the start size).
    bool startAtStartSize(const startwindow::Desktop& desktop)
    {
        run.script->setFullScreenSize(startwindow::FullScreenSize(desktop));
        if (!start())
            return false;
        const vd::Size client = startwindow::StartViewClientSize(desktop);
        const QSize wanted(client.cx, client.cy);
        main->resize(main->size() + wanted - viewWidget()->size());
        return waitFor([&] { return viewWidget()->size() == wanted; }) && waitUntilMapShown();
    }

    bool waitUntilMapShown()
    {
        return waitFor([this] {
            return doc().repaint.m_nMapDisplayMode == 10 && doc().repaint.m_bMapOnScreen == 1 && !repaintPending();
        });
    }

    bool repaintPending() const { return view->impl() && view->impl()->needsDraw; }
    CVeldoranDoc& doc() const { return *static_cast<CVeldoranDoc*>(run.app->document()); }
    QWidget* viewWidget() const { return vd::widgetOf(view); }
    QMenuBar* bar() const { return main->menuBar(); }

    // What the view's widget shows once the drawing asked for has run (it runs outside the paint).
    QImage shown() const
    {
        waitFor([this] { return !repaintPending(); });
        return viewWidget()->grab().toImage();
    }

    // The view's back buffer once the drawing asked for has run: what the window shows under its
    // buttons.
    QImage backBuffer() const
    {
        waitFor([this] { return !repaintPending(); });
        return vd::bitmapImage(view->impl()->currentBuffer()).copy();
    }

    // Where the map drew the registered point whose record begins with the name; (-1, -1) when
    // not drawn.
    QPoint drawnPoint(const std::string& name) const
    {
        const auto& drawn = view->DrawFrame();
        for (std::size_t i = 0; i < drawn.m_astrHitRecord.size() && drawn.m_astrHitRecord[i] != "999"; ++i)
            if (drawn.m_astrHitRecord[i].rfind(name + " ", 0) == 0)
                return {drawn.m_anHitX[i], drawn.m_anHitY[i]};
        return {-1, -1};
    }

    MenusLeaveTheActivation menusLeaveTheActivation;
    ShellRun run{ShellRun::View::Program};
    RoutedCommandsView* view = nullptr;
    QMainWindow* main = nullptr;
};

// The guide map's picture as the view placed it.
inline QRect ShownGuidePicture(const MainWindow& w)
{
    const ViewNavigation& nav = w.view->Navigation();
    return {nav.m_nPictureLeft, nav.m_nPictureTop, nav.m_nPictureWidth, nav.m_nPictureHeight};
}

// Chooses the first guide map from its menu and waits until it is drawn.
inline void ShowGuideMap(MainWindow& w)
{
    const auto chosen = [&] { return std::ranges::count(w.view->routed, ID_GUIDE_MAP_MENU_FIRST); };
    const auto before = chosen();
    ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_GUIDE_MAP_MENU_FIRST));
    ASSERT_TRUE(waitFor([&] { return chosen() > before; }));
    ASSERT_TRUE(waitFor([&] { return w.doc().repaint.m_bMapOnScreen == 1 && !w.repaintPending(); }));
    ASSERT_FALSE(ShownGuidePicture(w).isEmpty());
}
