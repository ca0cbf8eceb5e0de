#include "platform/ui/dialogs/DialogWorkArea.h"

#include "platform/ui/windows/FramePlacement.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace vd {

namespace {

// The top-left corner of the window's frame: where it is, or where it goes while the window is
// being shown (a window moved before it is shown keeps the frame's corner as its position).
QPoint frameCorner(const QWidget& window)
{
    const QPoint inside = window.geometry().topLeft();
    // QWidget::pos counts the frame Qt has seen, or is the corner to come.
    if (inside != window.frameGeometry().topLeft())
        return window.pos();
    const QMargins frame = frameMargins(window);
    return inside - QPoint(frame.left(), frame.top());
}

QRect outerRect(const QWidget& window, const QMargins& frame)
{
    return QRect(frameCorner(window), window.size().grownBy(frame));
}

void moveInside(QWidget& window, const QMargins& frame)
{
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QRect outer = outerRect(window, frame);
    const QRect area = workAreaFor(outer, parent);
    if (area.isEmpty())
        return;
    // A window that can give up room (Qt's own dialogs) is made small enough for the area.
    if (outer.width() > area.width() || outer.height() > area.height()) {
        const QSize fitted = window.size().boundedTo(area.size().shrunkBy(frame)).expandedTo(window.minimumSize());
        if (fitted != window.size()) {
            window.resize(fitted);
            outer.setSize(window.size().grownBy(frame));
        }
    }
    const QPoint at = insideArea(outer, area);
    if (at == outer.topLeft())
        return;
    // The inside placed (QWidget::move would count the frame Qt last saw, which can be none).
    window.setGeometry(QRect(at + QPoint(frame.left(), frame.top()), window.size()));
}

// A window Qt sized itself (one of its own dialogs: nothing resized it before it was shown) gets
// the room its contents ask for: Qt gives it no more than two thirds of the screen, which hides a
// tool bar's last buttons behind its extension button and cuts a list's columns. moveInside then
// makes it small enough for the work area.
void takeRoomAsked(QWidget& window)
{
    if (!window.testAttribute(Qt::WA_Resized))
        window.resize(window.size().expandedTo(window.sizeHint()));
}

// Keeps each dialog window that is shown inside its screen's work area.
class DialogsInWorkArea : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && window->windowType() == Qt::Dialog) {
                takeRoomAsked(*window);
                keepInWorkArea(*window);
            }
        }
        return false;
    }
};

} // namespace

QMargins expectedFrame(const QWidget& window)
{
    if (const QMargins own = frameMargins(window); !own.isNull())
        return own;
    std::vector<const QWidget*> others;
    if (const QWidget* parent = window.parentWidget())
        others.push_back(parent->window());
    for (const QWidget* other : QApplication::topLevelWidgets())
        others.push_back(other);
    for (const QWidget* other : others)
        if (other != &window && other->isVisible())
            if (const QMargins frame = frameMargins(*other); !frame.isNull())
                return frame;
    return {};
}

QRect workAreaFor(const QRect& outer, const QWidget* parent)
{
    const QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (!screen && parent)
        screen = parent->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint insideArea(const QRect& outer, const QRect& area)
{
    const int x = std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height()));
    return {x, y};
}

void keepInWorkArea(QWidget& window)
{
    moveInside(window, expectedFrame(window));
    whileBeingPlaced(window, "vdKeptInWorkArea", [](QWidget& framed) { moveInside(framed, frameMargins(framed)); });
}

void keepDialogsInWorkArea()
{
    static QPointer<QObject> filter;
    QCoreApplication* app = QCoreApplication::instance();
    if (filter || !app)
        return;
    filter = new DialogsInWorkArea(app);
    app->installEventFilter(filter);
}

} // namespace vd
