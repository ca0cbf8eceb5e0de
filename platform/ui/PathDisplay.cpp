// Paths elided to the room of their control, keeping the file name: the label, the drop list and
// the list items of controls that show paths.
#include "platform/ui/PathDisplay.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

namespace vd {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// The longest start of `text`, ending before `end`, that fits in `room` pixels; a character
// is never split.
QString fittingStart(const QString& text, qsizetype end, const QFontMetrics& metrics, int room)
{
    qsizetype low = 0, high = end;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(mid)) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    if (low > 0 && text.at(low - 1).isHighSurrogate())
        --low;
    return text.left(low);
}

} // namespace

QString elidedPath(const QString& path, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const qsizetype mark = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (mark > 0) {
        const QString tail = kEllipsis + path.mid(mark);
        if (const int room = width - metrics.horizontalAdvance(tail); room >= 0)
            return fittingStart(path, mark, metrics, room) + tail;
    }
    return metrics.elidedText(path, Qt::ElideMiddle, width);
}

PathLabel::PathLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(false);
}

void PathLabel::setPath(const QString& path)
{
    path_ = path;
    showFitting();
}

// Any width will do: the path is elided to the room it gets, so a long one never widens its window.
QSize PathLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void PathLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showFitting();
}

void PathLabel::showFitting()
{
    setText(elidedPath(path_, fontMetrics(), contentsRect().width() - 2 * margin()));
}

QString PathComboBox::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The style draws the text one pixel in from each side of the field.
    return elidedPath(currentText(), fontMetrics(), field.width() - 2);
}

void PathComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void PathItemDelegate::install(QAbstractItemView& view)
{
    view.setItemDelegate(new PathItemDelegate(&view));
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setTextElideMode(Qt::ElideMiddle);
}

void PathItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option->widget))
        option->text = shownItemText(*view, option->text);
}

int itemTextRoom(const QAbstractItemView& view)
{
    // The style keeps a focus-frame margin and a pixel free on each side of an item's text.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return view.viewport()->width() - 2 * margin;
}

QString shownItemText(const QAbstractItemView& view, const QString& text)
{
    if (!dynamic_cast<const PathItemDelegate*>(view.itemDelegate()))
        return text;
    return elidedPath(text, view.fontMetrics(), itemTextRoom(view));
}

} // namespace vd
