#include "platform/ui/windows/FramePlacement.h"

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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
// on, which moved the dialog there, or left it with its title bar off the screen). Once, a move or
// resize by the program ends it; watching, it looks again after every move and resize, and ends
// once the window has stood still for some looks after the action.
class FramingWatch : public QObject {
public:
    enum class Kind { Once, Watching };

    FramingWatch(QWidget& window, const char* name, std::function<void(QWidget&)> action, Kind kind)
        : QObject(&window), window_(window), action_(std::move(action)), kind_(kind)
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
        // Moved by the program meanwhile: its new place is the one it wants (watching, it is
        // looked at again).
        if (kind_ == Kind::Once && type != QEvent::Show && !event->spontaneous())
            cancel();
        else
            still_ = 0; // still being placed: the next look starts over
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
        still_ = still_ > 0 && lastSeen_ == seen ? still_ + 1 : 1;
        lastSeen_ = seen;
        if (seen.frame.isNull() || still_ < 2)
            return;
        if (kind_ == Kind::Once) {
            done_ = true;
            window_.removeEventFilter(this);
            action_(window_);
            deleteLater();
            return;
        }
        if (still_ == 2)
            action_(window_);
        else if (still_ >= kStillLooksToEnd)
            cancel();
    }

private:
    static constexpr int kLookEveryMs = 50;
    static constexpr int kLooks = 100;
    // Watching ends once the window has stood still this many looks.
    static constexpr int kStillLooksToEnd = 6;

    // Where a look found the window.
    struct Seen {
        QRect inside;
        QMargins frame;
        bool operator==(const Seen& other) const { return inside == other.inside && frame == other.frame; }
    };

    QWidget& window_;
    std::function<void(QWidget&)> action_;
    const Kind kind_;
    Seen lastSeen_;
    int still_ = 0; // looks in a row that found the window where the last one did
    int looks_ = 0;
    bool done_ = false;
};

void replaceWatch(QWidget& window, const char* name)
{
    for (FramingWatch* old : window.findChildren<FramingWatch*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
        old->cancel();
}

} // namespace

QMargins frameMargins(const QWidget& window)
{
    if (!window.isVisible())
        return {};
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins seen(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    // A frame being built is none yet: openbox reparents a window into a frame of one pixel first,
    // and a window measured before its manager has moved it under the title bar seems to have the
    // title's height below it (acted on, that put the title bar above the screen).
    const auto framing = [](const QMargins& m) {
        const bool built = m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 && m.top() >= m.bottom();
        return built ? m : QMargins();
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
    replaceWatch(window, name);
    if (window.isVisible() && frameKnown(window))
        action(window);
    else
        new FramingWatch(window, name, std::move(action), FramingWatch::Kind::Once);
}

void whileBeingPlaced(QWidget& window, const char* name, std::function<void(QWidget&)> check)
{
    replaceWatch(window, name);
    new FramingWatch(window, name, std::move(check), FramingWatch::Kind::Watching);
}

void placeFrame(QWidget& window, const QRect& outer)
{
    placeCountingTheFrame(window, outer);
    if (!frameKnown(window))
        whenFramed(window, "vdPlacementFramingWatch", [outer](QWidget& framed) {
            if (framed.geometry().marginsAdded(frameMargins(framed)) != outer)
                placeCountingTheFrame(framed, outer);
        });
}

} // namespace vd
