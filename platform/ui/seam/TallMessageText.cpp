#include "platform/ui/seam/TallMessageText.h"

#include "platform/ui/dialogs/DialogWorkArea.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace vd {

namespace {

// What a window manager adds around a box, at least: the title bar and the borders.
constexpr QSize kFrameRoom(16, 48);
// Around the text: the box's icon column and its margins.
constexpr int kSideRoom = 120;

} // namespace

void scrollTallMessageText(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!label || !grid || !screen || grid->indexOf(label) < 0)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = expectedFrame(box);
    const QSize frameRoom = kFrameRoom.expandedTo(QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
    const QDialogButtonBox* buttons = box.findChild<QDialogButtonBox*>();
    const QMargins margins = grid->contentsMargins();
    const int roomForText = area.height() - frameRoom.height() - margins.top() - margins.bottom() -
                            2 * std::max(grid->verticalSpacing(), 0) - (buttons ? buttons->sizeHint().height() : 0);
    const int scrollBar = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int width = std::min(label->sizeHint().width(), area.width() - frameRoom.width() - kSideRoom - scrollBar);
    if (width < label->sizeHint().width())
        label->setWordWrap(true);
    const int height = label->hasHeightForWidth() ? label->heightForWidth(width) : label->sizeHint().height();
    if (height <= roomForText)
        return;
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(label);
    // The box takes its size from its layout's least: the text's width and the room the screen has.
    scroll->setFixedSize(width + scrollBar, std::max(roomForText, 0));
    grid->addWidget(scroll, row, column, rows, columns);
}

} // namespace vd
