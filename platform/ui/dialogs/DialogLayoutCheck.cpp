// The layout check of the dialog driver: the visible controls whose text (or a list's item) a
// user cannot read whole, because their own rectangle is too small for it, because another
// control lies over it or it over another, or because it runs past the window or page that holds
// it; and a caption that the title bar cannot hold.
#include "platform/ui/dialogs/DialogDriver.h"

#include "platform/ui/dialogs/ControlsImpl.h"
#include "platform/ui/dialogs/DialogImpl.h"
#include "platform/ui/dialogs/PathDisplay.h"
#include "platform/ui/toolkit/QtBridge.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTabBar>

#include <algorithm>
#include <optional>

namespace vd {

namespace {

// Controls that share a few pixels (a native combo box or button a little taller than its
// template row, the margin a check box's hint keeps after its text) hide nothing of each other,
// nor does that margin hide text where it passes the edge of the window.
constexpr int kOverlapSeen = 5;

QString plainText(QString text)
{
    // A mnemonic marker takes no room; a doubled one shows one ampersand.
    text.replace(QLatin1String("&&"), QString(QChar(1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

// What a control shows and the room it takes, in its parent's coordinates: `text` is empty for a
// control without text; `needs` is the size its text needs; `cut` whether its own rectangle is
// too small for it; `shown` the rectangle its text (or, for a control without text that paints
// itself, its whole face) covers; `frame` is true for group boxes and tab controls, which lie
// beneath the controls they hold.
struct Room {
    QString text;
    QSize needs;
    bool cut = false;
    std::optional<QRect> shown;
    bool frame = false;
};

Room roomOf(QWidget& w)
{
    Room room;
    const QRect at = w.geometry();
    const QFontMetrics fm(w.font());
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        room.text = label->text(); // mnemonics are already taken out
        if (room.text.isEmpty() || label->textFormat() == Qt::RichText)
            return room;
        const int frame = 2 * label->frameWidth() + 2 * label->margin();
        const int lineHeight = fm.height();
        const bool oneLine = w.height() < 2 * lineHeight && !room.text.contains(QLatin1Char('\n'));
        if (oneLine) {
            room.needs = QSize(fm.horizontalAdvance(room.text) + frame, lineHeight);
            room.cut = room.needs.width() > w.width();
            room.shown = QStyle::alignedRect(w.layoutDirection(), label->alignment(),
                                             room.needs.boundedTo(at.size()).expandedTo(QSize(0, 0)), at);
        } else {
            const QRect used = fm.boundingRect(QRect(0, 0, std::max(1, w.width() - frame), 100000),
                                               Qt::TextWordWrap | Qt::AlignLeft, room.text);
            room.needs = QSize(w.width(), used.height() + frame);
            room.cut = label->wordWrap() && room.needs.height() > w.height();
            room.shown = at;
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
        room.text = plainText(button->text());
        const bool push = qobject_cast<QPushButton*>(&w) != nullptr;
        // A push button's hint has a style minimum that says nothing about its text.
        const int width = push ? ui::pushButtonCaptionWidth(room.text, w.font()) : button->sizeHint().width();
        room.needs = QSize(width, w.height());
        room.cut = !room.text.isEmpty() && width > w.width();
        // A push button paints its whole face; a check box or radio button its mark and text.
        room.shown = push ? at : QRect(at.topLeft(), QSize(std::min(width, at.width()), at.height()));
    } else if (auto* group = qobject_cast<QGroupBox*>(&w)) {
        room.text = plainText(group->title());
        room.needs = QSize(fm.horizontalAdvance(room.text) + 12, w.height());
        room.cut = !room.text.isEmpty() && room.needs.width() > w.width();
        room.frame = true;
    } else if (QComboBox* combo = comboWidgetOf(&w)) {
        const auto* paths = dynamic_cast<const PathComboBox*>(combo);
        room.text = paths ? paths->shownText() : combo->currentText();
        // The shown text of a combo box, beside its arrow.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const int field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        room.needs = QSize(fm.horizontalAdvance(room.text), field);
        room.cut = !room.text.isEmpty() && room.needs.width() > field;
        room.shown = at;
    } else if (auto* tabs = dynamic_cast<TabWidget*>(&w)) {
        QStringList texts;
        for (int i = 0; i < tabs->bar()->count(); ++i)
            texts << tabs->bar()->tabText(i);
        room.text = texts.join(QLatin1Char('|'));
        room.needs = tabs->bar()->sizeHint();
        room.cut = tabs->bar()->count() > 0 && room.needs.width() > w.width();
        room.frame = true;
    } else {
        room.shown = at;
    }
    return room;
}

// Whether the rectangle (in the parent's coordinates of w) lies within w's parent and each widget
// that holds that one, up to the window; a scroll area's content may lie beyond its view.
bool insideEveryHolder(const QWidget& w, QRect shown)
{
    for (const QWidget* holder = w.parentWidget(); holder; holder = holder->parentWidget()) {
        if (!holder->rect().adjusted(0, 0, kOverlapSeen, kOverlapSeen).contains(shown))
            return false;
        if (holder->isWindow())
            return true;
        if (const QWidget* view = holder->parentWidget();
            view && qobject_cast<const QAbstractScrollArea*>(view->parentWidget()))
            return true;
        shown.translate(holder->pos());
    }
    return true;
}

std::string describe(const WindowImpl& c, const QString& text)
{
    return "control " + std::to_string(c.id) + " \"" + ui::us(text) + "\"";
}

// The list a list box or a simple combo box shows, if the control is one.
const QAbstractItemView* listOf(QWidget& w)
{
    if (auto* list = qobject_cast<QListWidget*>(&w))
        return list;
    return comboWidgetOf(&w) ? w.findChild<QListView*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The room in which a user sees an item's text: the text rectangle the style gives the item's
// place in the list, less the margin the style keeps inside it, as far as the list's viewport
// shows it (a plain list's item may be wider than the list, which then cuts it).
int drawnItemTextRoom(const QAbstractItemView& list, const QModelIndex& index, const QString& text)
{
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    option.rect = list.visualRect(index);
    option.font = list.font();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    option.textElideMode = list.textElideMode();
    QStyle* style = list.style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const QRect drawn = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &list).adjusted(margin, 0, -margin, 0);
    return std::min(drawn.right(), list.viewport()->width() - 1 - margin) - drawn.left() + 1;
}

// What a path must show whole however little room it has: its file name with the folder mark
// before it (a path without folders, all of it).
QString fileNamePart(const QString& path)
{
    const qsizetype mark = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return mark > 0 ? path.mid(mark) : path;
}

// The first item of the control's list that a user cannot read whole, and how many such items it
// has: one the style has to cut to fit the room it draws the text in, or a path shown without its
// whole file name (its folders may be left out, that is how a list of paths shows a long one).
void collectCutItems(const WindowImpl& c, QWidget& w, std::vector<std::string>& out)
{
    const QAbstractItemView* list = listOf(w);
    if (!list || !list->model())
        return;
    const QFontMetrics fm(list->font());
    int cut = 0;
    QString first;
    std::string why;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QString whole = index.data().toString();
        const QString shown = shownItemText(*list, whole);
        const int room = drawnItemTextRoom(*list, index, shown);
        const int width = fm.horizontalAdvance(shown);
        const bool namePartShown = shown == whole || shown.endsWith(QChar(0x2026) + fileNamePart(whole));
        if (width <= room && namePartShown)
            continue;
        if (cut++ == 0) {
            first = whole;
            why = width > room ? " needs " + std::to_string(width) + " but has " + std::to_string(room)
                               : " shows \"" + ui::us(shown) + "\" without its whole file name";
        }
    }
    if (cut > 0)
        out.push_back(describe(c, first) + " (item 1 of " + std::to_string(cut) + " cut)" + why);
}

std::string sizes(QSize needs, QSize has)
{
    return " needs " + std::to_string(needs.width()) + "x" + std::to_string(needs.height()) + " but has " +
           std::to_string(has.width()) + "x" + std::to_string(has.height());
}

void collectClipped(const DialogImpl& d, std::vector<std::string>& out)
{
    if (!d.widget || !d.widget->isVisible())
        return;
    std::vector<std::pair<const WindowImpl*, Room>> shown;
    for (const auto& c : d.controls) {
        QWidget* w = c->widget.data();
        if (w && w->isVisibleTo(d.widget))
            shown.emplace_back(c.get(), roomOf(*w));
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& [c, room] = shown[i];
        QWidget* w = c->widget.data();
        collectCutItems(*c, *w, out);
        if (room.text.isEmpty())
            continue;
        if (room.cut)
            out.push_back(describe(*c, room.text) + sizes(room.needs, w->size()));
        if (!room.shown || room.frame)
            continue;
        // Past the edge of what holds it (a group, a page, or the window a page runs past), the
        // text is cut there.
        if (!insideEveryHolder(*w, *room.shown))
            out.push_back(describe(*c, room.text) + " runs past the edge of its window");
        // Text under or over another control: each pair is named once.
        for (std::size_t j = 0; j < shown.size(); ++j) {
            const auto& [other, otherRoom] = shown[j];
            if (j == i || !otherRoom.shown || otherRoom.frame || other->widget->parentWidget() != w->parentWidget())
                continue;
            if (!otherRoom.text.isEmpty() && j < i)
                continue;
            if (const QRect both = room.shown->intersected(*otherRoom.shown);
                both.width() >= kOverlapSeen && both.height() >= kOverlapSeen)
                out.push_back(describe(*c, room.text) + " and " + describe(*other, otherRoom.text) + " overlap");
        }
    }
    for (const DialogImpl* page : d.children)
        collectClipped(*page, out);
}

} // namespace

std::vector<std::string> DialogDriver::shownTexts(int id) const
{
    QWidget& w = *control(id).impl()->widget;
    std::vector<std::string> out;
    if (auto* label = qobject_cast<QLabel*>(&w))
        out.push_back(ui::us(label->text()));
    else if (comboWidgetOf(&w))
        out.push_back(ui::us(roomOf(w).text));
    if (const QAbstractItemView* list = listOf(w); list && list->model())
        for (int row = 0; row < list->model()->rowCount(); ++row)
            out.push_back(ui::us(shownItemText(*list, list->model()->index(row, 0).data().toString())));
    return out;
}

std::vector<std::string> DialogDriver::clippedControls() const
{
    std::vector<std::string> out;
    auto* d = dynamic_cast<DialogImpl*>(dialog_.impl());
    if (!d || !d->widget)
        return out;
    if (d->widget->isWindow() && !d->widget->windowTitle().isEmpty()) {
        const QString text = d->widget->windowTitle();
        const int needs = ui::titleBarWidth(text, d->widget->font());
        if (needs > d->widget->width())
            out.push_back("caption \"" + ui::us(text) + "\" needs " + std::to_string(needs) + " but the window is " +
                          std::to_string(d->widget->width()));
    }
    collectClipped(*d, out);
    return out;
}

} // namespace vd
