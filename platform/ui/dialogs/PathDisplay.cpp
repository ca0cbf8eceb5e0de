// Paths elided to the room of their control, keeping the file name: the label, the drop list and
// the list items of controls that show paths.
#include "platform/ui/dialogs/PathDisplay.h"

#include "platform/text/PathShortening.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStylePainter>

namespace vd {

QString elidedPath(const QString& path, const QFontMetrics& metrics, int width)
{
    const auto advance = [&metrics](std::string_view part) {
        return metrics.horizontalAdvance(QString::fromUtf8(part.data(), qsizetype(part.size())));
    };
    if (const auto shortened = shortenedPath(path.toStdString(), advance, width))
        return QString::fromStdString(*shortened);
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

PathLineEdit::PathLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // A new text from the program shows shortened again.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!isModified())
            editing_ = false;
    });
}

// Where QLineEdit draws its text: its contents less its text margins, less the two pixels it
// keeps free at each side and the one above and below.
QRect PathLineEdit::textRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins())
        .adjusted(2, 1, -2, -1);
}

QString PathLineEdit::shownText() const
{
    return editing_ ? text() : elidedPath(text(), fontMetrics(), textRect().width());
}

void PathLineEdit::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(textRect(), int(Qt::AlignLeft | Qt::AlignVCenter), shown);
}

void PathLineEdit::mousePressEvent(QMouseEvent* event)
{
    editing_ = true;
    update();
    QLineEdit::mousePressEvent(event);
}

void PathLineEdit::keyPressEvent(QKeyEvent* event)
{
    editing_ = true;
    update();
    QLineEdit::keyPressEvent(event);
}

void PathLineEdit::focusOutEvent(QFocusEvent* event)
{
    editing_ = false;
    setCursorPosition(0);
    QLineEdit::focusOutEvent(event);
}

PathComboBox::PathComboBox(QWidget* parent, bool editable) : QComboBox(parent)
{
    if (editable)
        setLineEdit(new PathLineEdit(this));
}

QString PathComboBox::shownText() const
{
    if (const auto* field = dynamic_cast<const PathLineEdit*>(lineEdit()))
        return field->shownText();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The style draws the text one pixel in from each side of the field.
    return elidedPath(currentText(), fontMetrics(), field.width() - 2);
}

void PathComboBox::paintEvent(QPaintEvent* event)
{
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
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
