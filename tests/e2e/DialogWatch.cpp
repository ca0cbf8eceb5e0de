#include "DialogWatch.h"

#include "XScreenReads.h"

#include "tests/walkthrough/UserActions.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <set>
#include <utility>

namespace {

// How long a dialog's outer rectangle stays the same before it counts as placed: the window
// manager frames it and the program may place it again once the frame is known.
constexpr int kSettledMs = 150;
// Escape that does not close a window is followed by the window manager's close message, and a
// right-click menu left open is closed, after this.
constexpr int kCloseBoxAfterMs = 3000;
constexpr int kTickMs = 10;

// The item's path from the menu's own items, or none.
std::vector<QAction*> pathTo(QMenu& menu, int command)
{
    const auto items = walk::menuItems(&menu);
    const auto found = items.find(command);
    return found == items.end() ? std::vector<QAction*>() : found->second;
}

} // namespace

void pointAt(QMenu& menu, QAction* action)
{
    const QPoint at = menu.actionGeometry(action).center();
    QCursor::setPos(menu.mapToGlobal(at));
    QTest::mouseMove(&menu, at);
}

DialogWatch::DialogWatch(const QWidget& main, const XScreenReads& screen, QRect workArea)
    : main_(main), screen_(screen), workArea_(workArea)
{
    activity_.start();
    startTimer(kTickMs);
}

void DialogWatch::chooseFromNextPopup(int command)
{
    popupCommand_ = command;
    answered_.invalidate();
    popupOpened_ = false;
    popupChosen_ = false;
}

bool DialogWatch::quietFor(int ms) const
{
    return watched_.empty() && !QApplication::activePopupWidget() && activity_.elapsed() >= ms;
}

const std::vector<std::string>& DialogWatch::metIn(const std::string& step) const
{
    static const std::vector<std::string> none;
    const auto found = metIn_.find(step);
    return found == metIn_.end() ? none : found->second;
}

bool DialogWatch::isDialogWindow(const QWidget& window) const
{
    const Qt::WindowType type = window.windowType();
    return &window != &main_ && window.isWindow() && window.isVisible() && (type == Qt::Dialog || type == Qt::Window);
}

void DialogWatch::timerEvent(QTimerEvent*)
{
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        if (popupCommand_ != 0) {
            activity_.restart();
            popupOpened_ = true;
            while (auto* opener = qobject_cast<QMenu*>(menu->parentWidget()))
                menu = opener;
            answerPopup(*menu);
        } else if (answered_.isValid() && answered_.elapsed() > kCloseBoxAfterMs) {
            // A right-click menu whose click went astray: closed, as a user presses Escape.
            answered_.invalidate();
            walk::closeMenus();
        }
    }
    std::set<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!isDialogWindow(*window))
            continue;
        shown.insert(window);
        const auto [at, fresh] = watched_.try_emplace(window);
        if (fresh)
            activity_.restart();
        watch(*window, at->second);
    }
    for (auto it = watched_.begin(); it != watched_.end();)
        if (shown.count(it->first)) {
            ++it;
        } else {
            it = watched_.erase(it);
            activity_.restart();
        }
}

void DialogWatch::watch(QWidget& window, Watched& state)
{
    if (state.measured) {
        if (!state.closeForced && state.closing.elapsed() > kCloseBoxAfterMs) {
            state.closeForced = true;
            QTimer::singleShot(0, &window, [target = QPointer<QWidget>(&window)] {
                if (target)
                    target->close();
            });
        }
        return;
    }
    const std::optional<QRect> outer = screen_.outerRect(window.winId());
    if (!outer)
        return;
    if (!state.settled.isValid() || *outer != state.outer) {
        state.outer = *outer;
        state.settled.start();
        return;
    }
    if (state.settled.elapsed() < kSettledMs)
        return;
    state.measured = true;
    ++met_;
    const std::string caption = window.windowTitle().toStdString();
    metIn_[step_].push_back(caption);
    const bool inside = workArea_.contains(*outer);
    std::printf("%s  %s: \"%s\" at %s\n", inside ? "inside " : "OUTSIDE", step_.c_str(), caption.c_str(),
                rectText(*outer).c_str());
    std::fflush(stdout);
    if (!inside)
        faults_.push_back(step_ + ": \"" + caption + "\" at " + rectText(*outer) + ", outside the work area " +
                          rectText(workArea_));
    // Pressed from the loop, not from here: the Cancel it runs may open a message that waits.
    state.closing.start();
    QTimer::singleShot(0, &window, [target = QPointer<QWidget>(&window), answer = std::exchange(answer_, {})] {
        if (!target)
            return;
        if (answer)
            answer(*target);
        else
            QTest::keyClick(target, Qt::Key_Escape);
    });
}

void DialogWatch::answerPopup(QMenu& root)
{
    const std::vector<QAction*> path = pathTo(root, popupCommand_);
    if (path.empty()) {
        popupCommand_ = 0;
        walk::closeMenus();
        return;
    }
    QMenu* menu = &root;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        QMenu* sub = path[i]->menu();
        if (sub->isVisible()) {
            menu = sub;
            continue;
        }
        if (!path[i]->isEnabled())
            break;
        // The sub-menu opens; its item is clicked at a later tick.
        pointAt(*menu, path[i]);
        menu->setActiveAction(path[i]);
        return;
    }
    QAction* item = path.back();
    popupCommand_ = 0;
    if (item->menu() || !item->isEnabled() || !menu->actions().contains(item)) {
        walk::closeMenus();
        return;
    }
    popupChosen_ = true;
    answered_.start();
    pointAt(*menu, item);
    QTimer::singleShot(0, menu, [target = QPointer<QMenu>(menu), item] {
        if (target)
            QTest::mouseClick(target, Qt::LeftButton, {}, target->actionGeometry(item).center());
    });
}
