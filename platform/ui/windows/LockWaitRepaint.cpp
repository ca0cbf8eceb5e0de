// The windows stay painted while the user-interface thread waits for another window's lock of a
// list (platform/fs/rewrite/LockWait.h): each visible window is put on the screen again at once from
// what it shows (a view's picture is its back buffer; nothing is drawn anew and no event is
// delivered), so a dialog closed just before the wait does not stay on the map.
#include "platform/fs/rewrite/LockWait.h"

#include <QApplication>
#include <QBackingStore>
#include <QRegion>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace {

void repaintWindowsNow()
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        // Paints what is waiting to be painted. A repaint of the window itself leaves its opaque
        // children (the map among them) as the window's picture holds them, and the screen where
        // a closed dialog stood is the window's to fill: it is copied there whole.
        window->repaint();
        if (QBackingStore* picture = window->backingStore(); picture && window->windowHandle())
            picture->flush(QRegion(window->rect()), window->windowHandle());
    }
}

[[maybe_unused]] const bool lockWaitRepaintInstalled = [] {
    vd::setLockWaitTick(repaintWindowsNow);
    return true;
}();

} // namespace
