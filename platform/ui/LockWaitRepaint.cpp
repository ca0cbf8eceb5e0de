// The windows stay painted while the user-interface thread waits for another window's lock of a
// list (platform/fs/rewrite/LockWait.h): each visible window is painted at once from what it shows (a
// view copies its back buffer; nothing is drawn anew and no event is delivered), so a dialog
// closed just before the wait does not stay on the map.
#include "platform/fs/rewrite/LockWait.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

namespace {

void repaintWindowsNow()
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
}

[[maybe_unused]] const bool lockWaitRepaintInstalled = [] {
    vd::setLockWaitTick(repaintWindowsNow);
    return true;
}();

} // namespace
