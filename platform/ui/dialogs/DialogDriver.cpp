/*
 * Drives a built dialog from code the way a user would: it moves the focus to a control, changes
 * the Qt widget behind it and emits the signal that user input would emit, so the dialog's
 * handlers run as they would for real input. Most actions find their control through control(),
 * which throws std::runtime_error naming the dialog and the id when the control is missing;
 * actions also throw when a control is of the wrong kind. page() returns a driver for a nested
 * page, found depth-first among the dialog's children. Queries read state back through the Window
 * interface, and ended() and result() tell whether and how the dialog finished.
 */
#include "platform/ui/dialogs/DialogDriver.h"

#include "platform/ui/dialogs/ControlsImpl.h"
#include "platform/ui/dialogs/DialogImpl.h"
#include "platform/ui/toolkit/QtBridge.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <stdexcept>

namespace vd {

using ui::qs;


DialogDriver::DialogDriver(Dialog& dialog)
    : dialog_(dialog)
{
}

int DialogDriver::templateId() const
{
    return dialog_.templateId();
}

namespace {

// Each child is checked before its own children, so the first match in that depth-first order
// wins; null when no page in the tree has the id.
DialogImpl* findPage(const DialogImpl& dialog, int templateId)
{
    for (DialogImpl* child : dialog.children) {
        if (child->tmpl.id == templateId)
            return child;
        if (DialogImpl* nested = findPage(*child, templateId))
            return nested;
    }
    return nullptr;
}

} // namespace

DialogDriver DialogDriver::page(int pageTemplateId) const
{
    // The cast yields null when the dialog has no implementation or it is not a dialog's, which
    // ends in the same exception as a missing page.
    auto* d = dynamic_cast<DialogImpl*>(dialog_.impl());
    DialogImpl* page = d ? findPage(*d, pageTemplateId) : nullptr;
    if (!page)
        throw std::runtime_error("dialog " + std::to_string(dialog_.templateId()) + " has no page " +
                                 std::to_string(pageTemplateId));
    return DialogDriver(page->object);
}

Window& DialogDriver::control(int id) const
{
    Window* w = dialog_.GetDlgItem(id);
    // A window without an implementation, or whose widget is gone, counts as missing, so the
    // actions below can use the widget without further checks.
    if (!w || !w->impl() || !w->impl()->widget)
        throw std::runtime_error("dialog " + std::to_string(dialog_.templateId()) + " has no control " + std::to_string(id));
    return *w;
}

void DialogDriver::focus(int id)
{
    moveFocusTo(*control(id).impl());
}

void DialogDriver::setText(int id, const std::string& text)
{
    // The focus moves first, so focus handlers run before the text changes, as they would when
    // typing.
    focus(id);
    QWidget* w = control(id).impl()->widget;
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(qs(text));
        // QLineEdit::setText does not emit textEdited, since Qt emits it only for user edits, so
        // it is emitted here for handlers that listen to edits.
        emit line->textEdited(line->text());
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
        area->setPlainText(qs(text));
    } else if (auto* combo = comboWidgetOf(w); combo && combo->lineEdit()) {
        combo->lineEdit()->setText(qs(text));
        emit combo->lineEdit()->textEdited(combo->lineEdit()->text());
    } else {
        throw std::runtime_error("control " + std::to_string(id) + " takes no text");
    }
}

void DialogDriver::setComboEditText(int id, const std::string& text)
{
    setText(id, text);
}

void DialogDriver::click(int id)
{
    Window& c = control(id);
    auto* button = qobject_cast<QAbstractButton*>(c.impl()->widget.data());
    if (!button)
        throw std::runtime_error("control " + std::to_string(id) + " is not a button");
    // A disabled button is skipped without an error, since a user's click on it would do nothing.
    if (!button->isEnabled())
        return;
    focus(id);
    button->click();
}

void DialogDriver::doubleClick(int id)
{
    click(id);
    // The click runs first, so handlers see BN_CLICKED before the double-click notification.
    control(id).impl()->notifyParent(BN_DOUBLECLICKED);
}

void DialogDriver::check(int id, bool checked)
{
    // A click toggles the state, so it is made only when the state differs; calling check twice
    // with the same value clicks at most once.
    if (isChecked(id) != checked)
        click(id);
}

void DialogDriver::selectCombo(int id, int index)
{
    auto* combo = comboWidgetOf(control(id).impl()->widget.data());
    if (!combo)
        throw std::runtime_error("control " + std::to_string(id) + " is not a combo box");
    focus(id);
    combo->setCurrentIndex(index);
    // setCurrentIndex emits only currentIndexChanged, so activated, the signal of a user's choice,
    // is emitted by hand.
    emit combo->activated(index);
}

void DialogDriver::selectComboText(int id, const std::string& text)
{
    auto* combo = comboWidgetOf(control(id).impl()->widget.data());
    // findText matches the whole text and is case sensitive by default; -1 covers both a control
    // that is not a combo box and a missing item, giving one error.
    const int index = combo ? combo->findText(qs(text)) : -1;
    if (index < 0)
        throw std::runtime_error("combo box " + std::to_string(id) + " has no item " + text);
    selectCombo(id, index);
}

void DialogDriver::doubleClickCombo(int id, int index)
{
    selectCombo(id, index);
    QWidget* w = control(id).impl()->widget.data();
    // Only a list view that is a direct child of the control is searched for; a list nested deeper
    // is not found.
    auto* list = w->findChild<QListView*>(QString(), Qt::FindDirectChildrenOnly);
    if (!list)
        throw std::runtime_error("combo box " + std::to_string(id) + " shows no list to double-click");
    auto* combo = comboWidgetOf(w);
    emit list->doubleClicked(combo->model()->index(index, 0));
}

void DialogDriver::selectList(int id, int index)
{
    auto* list = qobject_cast<QListWidget*>(control(id).impl()->widget.data());
    if (!list)
        throw std::runtime_error("control " + std::to_string(id) + " is not a list box");
    focus(id);
    list->setCurrentRow(index);
}

void DialogDriver::doubleClickList(int id, int index)
{
    selectList(id, index);
    auto* list = qobject_cast<QListWidget*>(control(id).impl()->widget.data());
    // selectList has already made the row current, so handlers that read the current row see the
    // item double-clicked.
    emit list->itemDoubleClicked(list->item(index));
}

void DialogDriver::selectTab(int id, int index)
{
    auto* tabs = dynamic_cast<TabWidget*>(control(id).impl()->widget.data());
    if (!tabs)
        throw std::runtime_error("control " + std::to_string(id) + " is not a tab control");
    focus(id);
    // Setting the bar's index lets the tab widget's own signals report the switch.
    tabs->bar()->setCurrentIndex(index);
}

void DialogDriver::clickListItem(int id, int item, int subItem)
{
    auto* table = qobject_cast<QTableWidget*>(control(id).impl()->widget.data());
    if (!table)
        throw std::runtime_error("control " + std::to_string(id) + " is not a list view");
    focus(id);
    table->setCurrentCell(item, subItem);
    // setCurrentCell does not emit cellClicked, so it is emitted here, after the cell has become
    // current.
    emit table->cellClicked(item, subItem);
}

void DialogDriver::doubleClickListItem(int id, int item, int subItem)
{
    clickListItem(id, item, subItem);
    auto* table = qobject_cast<QTableWidget*>(control(id).impl()->widget.data());
    emit table->cellDoubleClicked(item, subItem);
}

void DialogDriver::clickColumn(int id, int column)
{
    auto* table = qobject_cast<QTableWidget*>(control(id).impl()->widget.data());
    if (!table)
        throw std::runtime_error("control " + std::to_string(id) + " is not a list view");
    focus(id);
    emit table->horizontalHeader()->sectionClicked(column);
}

void DialogDriver::scroll(int id, int code, int pos)
{
    WindowImpl* c = control(id).impl();
    if (auto* bar = qobject_cast<QScrollBar*>(c->widget.data())) {
        // The blocker keeps the bar from reporting its own move, so scrolled() delivers the code
        // and position just once.
        const QSignalBlocker block(bar);
        bar->setSliderPosition(pos);
    }
    c->scrolled(code, pos);
}

void DialogDriver::clickControl(Window& control)
{
    // Unlike click(), this takes the window itself, moves no focus and throws nothing; a control
    // that is not a button, or is disabled, is ignored.
    if (auto* button = qobject_cast<QAbstractButton*>(widgetOf(&control)); button && button->isEnabled())
        button->click();
}

void DialogDriver::scrollControl(Window& control, int code, int pos)
{
    if (!control.impl())
        return;
    if (auto* bar = qobject_cast<QScrollBar*>(widgetOf(&control))) {
        const QSignalBlocker block(bar);
        bar->setSliderPosition(pos);
    }
    control.impl()->scrolled(code, pos);
}

void DialogDriver::pressEnter()
{
    QWidget* w = dialog_.impl()->widget;
    // The key goes to the dialog's widget rather than to the focused control, so the dialog's own
    // key handling receives it.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &key);
}

void DialogDriver::pressEscape()
{
    QWidget* w = dialog_.impl()->widget;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &key);
}

void DialogDriver::closeBox()
{
    // Closing the widget goes the way of the title bar's close box; nothing happens when the
    // dialog has no widget.
    if (QWidget* w = dialog_.impl() ? dialog_.impl()->widget.data() : nullptr)
        w->close();
}

std::string DialogDriver::text(int id) const
{
    return control(id).GetWindowText();
}

bool DialogDriver::isChecked(int id) const
{
    auto* button = qobject_cast<QAbstractButton*>(control(id).impl()->widget.data());
    return button && button->isChecked();
}

bool DialogDriver::isEnabled(int id) const
{
    return control(id).IsWindowEnabled();
}

bool DialogDriver::isVisible(int id) const
{
    return control(id).IsWindowVisible();
}

std::string DialogDriver::caption() const
{
    return dialog_.GetWindowText();
}

bool DialogDriver::ended() const
{
    auto* d = static_cast<DialogImpl*>(dialog_.impl());
    // A dialog without an implementation counts as ended, as does one whose running flag is
    // cleared.
    return !d || !d->running;
}

int DialogDriver::result() const
{
    return dialog_.result();
}

} // namespace vd
