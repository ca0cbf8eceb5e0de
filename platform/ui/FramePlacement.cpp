#include "platform/ui/FramePlacement.h"

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace vd {

namespace {

bool frameKnown(const QWidget& window) { return !frameMargins(window).isNull(); }

void placeCountingTheFrame(QWidget& window, const QRect& outer)
{
    const QMargins frame = frameMargins(window);
    if (frame.isNull()) {
        // Not framed yet (moved before it is shown, a window is placed by its frame's corner).
        window.move(outer.topLeft());
        window.resize(std::max(1, outer.width()), std::max(1, outer.height()));
        return;
    }
    // The inside given exactly: QWidget::move counts the frame Qt last saw, which can be none.
    const QRect inside = outer.marginsRemoved(frame);
    window.setGeometry(inside.left(), inside.top(), std::max(1, inside.width()), std::max(1, inside.height()));
}

// Runs its action once the shown window's frame is known and the window manager has done placing
// it: at the first of the looks it takes at the window (for a while after it was made) that finds
// the frame known and the window where the last look found it, with no move or resize by the
// window system in between. A window manager frames a window in steps: openbox first puts it into
// a frame at the screen's corner and moves the frame to its place after, and a window looked at
// between the two seems to stand in the corner (on a busy machine for long enough to be acted
// on, which moved the dialog there, or left it with its title bar off the screen). A move or
// resize by the program ends it.
class OnceFramed : public QObject {
public:
    OnceFramed(QWidget& window, const char* name, std::function<void(QWidget&)> action)
        : QObject(&window), window_(window), action_(std::move(action))
    {
        setObjectName(QString::fromLatin1(name));
        window.installEventFilter(this);
        startTimer(kLookEveryMs);
    }

    // Replaced by a later placement, or given up: it does nothing any more.
    void cancel()
    {
        done_ = true;
        window_.removeEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show)
            return false;
        // Moved by the program meanwhile: its new place is the one it wants.
        if (type != QEvent::Show && !event->spontaneous())
            cancel();
        else
            lastSeen_.reset();  // still being placed: the next look starts over
        return false;
    }

    // A window still not framed after the looks has no window manager to frame it: nothing is
    // left to do (and a later move is the user's, not to be undone).
    void timerEvent(QTimerEvent*) override
    {
        if (done_)
            return;
        if (++looks_ > kLooks) {
            cancel();
            return;
        }
        if (!window_.isVisible())
            return;
        const Seen seen{window_.geometry(), frameMargins(window_)};
        const bool settled = lastSeen_ && *lastSeen_ == seen;
        lastSeen_ = seen;
        if (settled && !seen.frame.isNull())
            act();
    }

private:
    static constexpr int kLookEveryMs = 50;
    static constexpr int kLooks = 100;

    // Where a look found the window.
    struct Seen {
        QRect inside;
        QMargins frame;
        bool operator==(const Seen& other) const { return inside == other.inside && frame == other.frame; }
    };

    void act()
    {
        done_ = true;
        window_.removeEventFilter(this);
        action_(window_);
        deleteLater();
    }

    QWidget& window_;
    std::function<void(QWidget&)> action_;
    std::optional<Seen> lastSeen_;
    int looks_ = 0;
    bool done_ = false;
};

} // namespace

QMargins frameMargins(const QWidget& window)
{
    if (!window.isVisible())
        return {};
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins seen(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    // A frame being built (openbox reparents a window into a frame of one pixel first) is none yet.
    const auto framing = [](const QMargins& m) {
        return m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0 ? QMargins() : m;
    };
    if (!seen.isNull())
        return framing(seen);
    // A widget learns its frame only when the window system moves or resizes it, so a window
    // framed where it was placed never hears of it: the platform is asked, once the window is on
    // screen (asked before, it would keep "no frame" until the window next changes).
    const QWindow* handle = window.windowHandle();
    return handle && handle->isExposed() ? framing(handle->frameMargins()) : QMargins();
}

void whenFramed(QWidget& window, const char* name, std::function<void(QWidget&)> action)
{
    for (OnceFramed* old : window.findChildren<OnceFramed*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
        old->cancel();
    if (window.isVisible() && frameKnown(window))
        action(window);
    else
        new OnceFramed(window, name, std::move(action));
}

void placeFrame(QWidget& window, const QRect& outer)
{
    placeCountingTheFrame(window, outer);
    if (!frameKnown(window))
        whenFramed(window, "vdPlacementOnceFramed", [outer](QWidget& framed) {
            if (framed.geometry().marginsAdded(frameMargins(framed)) != outer)
                placeCountingTheFrame(framed, outer);
        });
}

} // namespace vd
