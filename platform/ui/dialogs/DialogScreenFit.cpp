// A dialog laid out by the platform never grows past the screen, nor past the smallest screen
// the program is made for: it keeps the size its layout asks for where that fits, gives up spare
// room (lists, stretched fields) where it does not, and only when even its controls' least sizes
// are too large puts its body into a scrolled area above its buttons. A dialog of a fixed size
// (its template's) keeps it where the screen holds it; on a smaller screen its controls stand, as
// the template places them, in a scrolled area as large as the screen holds.
#include "platform/ui/dialogs/DialogImpl.h"
#include "platform/ui/dialogs/DialogWorkArea.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace vd {

namespace {

// What a window manager adds around a dialog, at least: the title bar and the borders.
constexpr QSize kFrameRoom(16, 48);

// The smallest screen the program is made for: a dialog that fits it fits every screen, so a
// dialog laid out on a larger one looks the same on the user's laptop.
constexpr QSize kSmallestScreen(1024, 768);

// The room a window manager's frame takes: at least kFrameRoom, more where its frames are larger.
QSize frameRoom(const QWidget& dialog)
{
    const QMargins frame = expectedFrame(dialog);
    return kFrameRoom.expandedTo(QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
}

QSize availableRoom(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : kSmallestScreen;
}

QSize screenRoom(const QWidget& dialog, const QWidget* parent)
{
    return availableRoom(parent).boundedTo(kSmallestScreen) - frameRoom(dialog);
}

bool fits(QSize size, QSize room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

} // namespace

QSize fitToScreen(QDialog& dialog, QBoxLayout& outer, QWidget& body, QSize wanted, const QWidget* parent)
{
    const QSize room = screenRoom(dialog, parent);
    if (fits(wanted, room))
        return wanted;
    const QSize least = dialog.minimumSizeHint();
    if (fits(least, room))
        return wanted.boundedTo(room).expandedTo(least);
    const int index = outer.indexOf(&body);
    outer.removeWidget(&body);
    auto* scroll = new QScrollArea(&dialog);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(&body);
    outer.insertWidget(index, scroll, 1);
    // As wide as the body and the bar beside it, so that it needs no bar below.
    const QMargins margins = outer.contentsMargins();
    const int width = body.sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() + margins.left()
        + margins.right();
    if (width <= room.width())
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return QSize(std::max(wanted.width(), width), wanted.height()).boundedTo(room);
}

QWidget* holderOfFixedSize(QDialog& dialog, QSize size, const QWidget* parent)
{
    const QSize room = availableRoom(parent) - frameRoom(dialog);
    if (fits(size, room)) {
        dialog.setFixedSize(size);
        return &dialog;
    }
    auto* outer = new QVBoxLayout(&dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(&dialog);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* canvas = new QWidget;
    canvas->setFixedSize(size);
    scroll->setWidget(canvas);
    outer->addWidget(scroll);
    // Room for the bars the scrolled directions need, as far as the screen has it.
    QSize shown = size;
    if (size.height() > room.height())
        shown.rwidth() += scroll->verticalScrollBar()->sizeHint().width();
    if (shown.width() > room.width())
        shown.rheight() += scroll->horizontalScrollBar()->sizeHint().height();
    dialog.setFixedSize(shown.boundedTo(room));
    return canvas;
}

} // namespace vd
