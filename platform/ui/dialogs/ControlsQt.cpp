// The controls of a dialog on Qt widgets, with the old platform's semantics: radio groups by the
// group style, auto and non-auto buttons, combo and list boxes with sorted insertion and prefix
// search, report list views, tab controls that ask before changing, and scroll bars.
#include "platform/ui/dialogs/ControlsImpl.h"
#include "platform/ui/dialogs/DialogImpl.h"
#include "platform/ui/dialogs/PathDisplay.h"
#include "platform/ui/toolkit/QtBridge.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QIcon>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QVBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QTableWidget>

namespace vd {

using ui::ControlKind;
using ui::qs;
using ui::us;

namespace {

// Statics show "&" mnemonics without underlining; "&&" is a literal "&".
QString withoutMnemonics(const std::string& text)
{
    // Walks the text one character at a time: a lone "&" is dropped and a doubled one becomes a
    // single "&". For example, "Save && E&xit" becomes "Save & Exit". A trailing lone "&" is
    // dropped.
    QString out;
    const QString s = qs(text);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&') {
            if (i + 1 < s.size() && s[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return out;
}

// Each "\r\n" pair becomes one "\n", so a Qt edit shows one line break where the program wrote two
// characters. A lone "\r" is kept as it is.
QString forEdit(const std::string& text)
{
    QString s = qs(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// The reverse of forEdit for multi-line fields: each "\n" becomes "\r\n" again. Single-line text
// passes through unchanged.
std::string fromEdit(const QString& text, bool multiLine)
{
    QString s = text;
    if (multiLine)
        s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return us(s);
}

// Where a sorted list inserts a text: after the last item that does not sort after it.
int sortedPosition(const QStringList& items, const QString& text)
{
    // A linear, case-insensitive scan, so items that compare equal keep their order and the new
    // one lands after them. For example, ["a", "B"] with "b" gives 2, and ["apple", "Cherry"] with
    // "banana" gives 1.
    int pos = 0;
    while (pos < items.size() && QString::compare(items[pos], text, Qt::CaseInsensitive) <= 0)
        ++pos;
    return pos;
}

int findIn(const QStringList& items, int start, const QString& text, bool exact)
{
    // An empty list finds nothing, whatever start is.
    const int n = static_cast<int>(items.size());
    if (n == 0)
        return -1;
    // A start below -1 or past the end restarts at the top; otherwise the search begins after
    // start, so -1 begins at item 0.
    const int from = (start < -1 || start >= n) ? 0 : start + 1;
    // Wraps modulo n and visits each item once, so start itself is tested last. With n = 3 and
    // start = 1 the order is 2, 0, 1. An empty prefix matches the first item visited.
    for (int k = 0; k < n; ++k) {
        const int i = (from + k) % n;
        const bool hit = exact ? QString::compare(items[i], text, Qt::CaseInsensitive) == 0
                               : items[i].startsWith(text, Qt::CaseInsensitive);
        if (hit)
            return i;
    }
    return -1;
}

// Edits report losing the focus (before the command of the button that took it) and gaining it.
class FocusWatcher : public QObject {
public:
    // A code of -1 tracks the focus in the dialog's focusedId without sending that notification.
    FocusWatcher(WindowImpl& control, int setCode, int killCode, QObject* parent)
        : QObject(parent), control_(control), setCode_(setCode), killCode_(killCode) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The dialog's focusedId is shared by all its controls. A second FocusIn for the control
        // already recorded is passed on without a new set-focus notification.
        if (event->type() == QEvent::FocusIn && control_.dialog) {
            if (control_.dialog->focusedId == control_.id)
                return false;
            control_.dialog->focusedId = control_.id;
            if (setCode_ >= 0)
                control_.dialog->notify(control_.id, setCode_);
        } else if (event->type() == QEvent::FocusOut && control_.dialog) {
            // A FocusOut counts only while this control is the one recorded, so each kill
            // notification pairs with one earlier FocusIn.
            if (control_.dialog->focusedId != control_.id)
                return false;
            control_.dialog->focusedId = 0;
            if (killCode_ >= 0)
                control_.dialog->notify(control_.id, killCode_);
        }
        // The filter never consumes the event; the widget still handles its own focus change.
        return QObject::eventFilter(watched, event);
    }

private:
    WindowImpl& control_;
    int setCode_;
    int killCode_;
};

// Buttons and other controls take part in the focus tracking without notifications of their own.
void watchFocus(WindowImpl& control, QWidget* w, int setCode = -1, int killCode = -1)
{
    // Owned by the widget, so it goes with it.
    w->installEventFilter(new FocusWatcher(control, setCode, killCode, w));
}

class StaticImpl : public WindowImpl {
public:
    // The raw caption, "&" included, is kept in text_. A path label gets it unchanged. It is
    // tested first because a PathLabel is also a QLabel: createStaticWidget uses both as QLabel.
    void setText(const std::string& text) override
    {
        text_ = text;
        if (auto* path = dynamic_cast<PathLabel*>(widget.data()))
            path->setPath(qs(text));
        else if (auto* label = qobject_cast<QLabel*>(widget.data()))
            label->setText(withoutMnemonics(text));
    }
};

class GroupBoxImpl : public WindowImpl {
public:
    // A group box title is passed with its "&" characters, which Qt treats as mnemonics.
    void setText(const std::string& text) override
    {
        text_ = text;
        if (auto* box = qobject_cast<QGroupBox*>(widget.data()))
            box->setTitle(qs(text));
    }
};

class ButtonImpl : public WindowImpl {
public:
    // Captions keep their "&", which Qt buttons show as an underlined shortcut letter.
    void setText(const std::string& text) override
    {
        text_ = text;
        if (auto* b = qobject_cast<QAbstractButton*>(widget.data()))
            b->setText(qs(text));
    }
};

class EditImpl : public WindowImpl {
public:
    bool multiLine() const { return (style & ES_MULTILINE) != 0; }
    void setText(const std::string& text) override
    {
        // Unlike the other records, an edit stores nothing in text_: text() reads the widget back,
        // so typed text is what it returns.
        if (auto* line = qobject_cast<QLineEdit*>(widget.data()))
            line->setText(forEdit(text));
        else if (auto* area = qobject_cast<QPlainTextEdit*>(widget.data()))
            area->setPlainText(forEdit(text));
    }
    std::string text() const override
    {
        // A single-line field's text is returned as typed. Multi-line text gets its "\r\n" line
        // ends back.
        if (auto* line = qobject_cast<QLineEdit*>(widget.data()))
            return us(line->text());
        if (auto* area = qobject_cast<QPlainTextEdit*>(widget.data()))
            return fromEdit(area->toPlainText(), true);
        return {};
    }
};

class ComboImpl : public WindowImpl {
public:
    // For a simple combo the widget is the holder, and the QComboBox is its child.
    QComboBox* combo() const { return comboWidgetOf(widget.data()); }
    void setText(const std::string& text) override
    {
        // Only an editable combo has a field to write. A drop-down list ignores the text and keeps
        // its selection.
        if (auto* c = combo(); c && c->isEditable())
            c->setEditText(qs(text));
    }
    std::string text() const override
    {
        auto* c = combo();
        if (!c)
            return {};
        // An editable combo returns whatever is typed, even if no item matches. A list-only combo
        // with no selection returns an empty string.
        return c->isEditable() || c->currentIndex() >= 0 ? us(c->currentText()) : std::string();
    }
};

class ListImpl : public WindowImpl {
public:
    std::string text() const override
    {
        auto* l = qobject_cast<QListWidget*>(widget.data());
        // The text of the current item, or empty when no item is current.
        return l && l->currentItem() ? us(l->currentItem()->text()) : std::string();
    }
};


// The program-facing object for each kind. Group boxes and icons share Static, and all three
// button kinds share Button.
std::unique_ptr<Window> handleFor(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Static:
    case ControlKind::GroupBox: return std::make_unique<Static>();
    case ControlKind::Edit: return std::make_unique<Edit>();
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return std::make_unique<Button>();
    case ControlKind::ComboBox: return std::make_unique<ComboBox>();
    case ControlKind::ListBox: return std::make_unique<ListBox>();
    case ControlKind::ListView: return std::make_unique<ListCtrl>();
    case ControlKind::TabControl: return std::make_unique<TabCtrl>();
    case ControlKind::ScrollBar: return std::make_unique<ScrollBar>();
    case ControlKind::Painted: return std::make_unique<PaintedControl>();
    case ControlKind::Icon: return std::make_unique<Static>();
    }
    // Reached only for a value outside the enumerated kinds.
    return std::make_unique<Window>();
}

bool isAuto(const WindowImpl& c)
{
    // Only the BS_TYPEMASK bits of the style matter. Push buttons and every other kind are never
    // auto.
    const auto type = c.style & BS_TYPEMASK;
    if (c.kind == ControlKind::CheckBox)
        return type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE;
    if (c.kind == ControlKind::RadioButton)
        return type == BS_AUTORADIOBUTTON;
    return false;
}

void wireButton(WindowImpl& c, QAbstractButton* b)
{
    // The lambda holds the record by reference, so the record must outlive the button's
    // connection.
    QObject::connect(b, &QAbstractButton::clicked, b, [&c, b](bool checked) {
        if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton) {
            // Qt has already toggled the button when clicked arrives. Setting it to !checked
            // restores the state it had. For example, a clicked non-auto box that Qt made checked
            // is set back to unchecked, and the program decides with SetCheck.
            if (!isAuto(c)) {
                // The program checks and clears these itself: undo Qt's own toggle.
                const QSignalBlocker block(b);
                b->setChecked(!checked);
            } else if (c.kind == ControlKind::RadioButton && c.dialog) {
                const QSignalBlocker block(b);
                b->setChecked(true);
                for (WindowImpl* other : c.dialog->groupOf(c))
                    if (other != &c)
                        if (auto* ob = qobject_cast<QAbstractButton*>(other->widget.data())) {
                            const QSignalBlocker blockOther(ob);
                            ob->setChecked(false);
                        }
            }
        }
        // Sent after the check states are settled, so a handler calling GetCheck sees the final
        // state.
        c.notifyParent(BN_CLICKED);
    });
}

} // namespace

// Only direct children are searched, which finds the combo of a simple combo's holder and nothing
// deeper. A null widget gives null.
QComboBox* comboWidgetOf(QWidget* w)
{
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo;
    return w ? w->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The tab control: a row of tabs over a framed display area; pages are sibling dialogs placed
// over it. A change asks TCN_SELCHANGING first (the current selection still the old one), which
// may refuse it, then reports TCN_SELCHANGE.
TabWidget::TabWidget(WindowImpl& control, QWidget* parent)
    : QWidget(parent), control_(control), bar_(new QTabBar(this))
{
    // The bar draws no base line because paintEvent draws the whole frame under it.
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    // Tabs as narrow as the old platform's (text and a few pixels each side): the templates
    // give a row of tabs no more room than that, and wider ones hide behind scroll arrows.
    bar_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    // Every unblocked index change of the bar, which in practice means the user's, goes through
    // changed.
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) { changed(index); });
}

// current_ is kept apart from the bar's own index. During a change it still holds the old tab, so
// it can be reported and restored.
int TabWidget::current() const
{
    return current_;
}

void TabWidget::select(int index)
{
    // Blocked so a program-made selection sends neither TCN code. current_ is read back from the
    // bar, so it holds whatever index the bar actually kept.
    const QSignalBlocker block(bar_);
    bar_->setCurrentIndex(index);
    current_ = bar_->currentIndex();
}

int TabWidget::insert(int index, const QString& text)
{
    const QSignalBlocker block(bar_);
    // Inserting into an empty bar makes the new tab current in Qt. current_ follows it without a
    // notification, and the index the bar used is returned.
    const int at = bar_->insertTab(index, text);
    current_ = bar_->currentIndex();
    return at;
}

void TabWidget::clear()
{
    const QSignalBlocker block(bar_);
    // Tabs are removed one at a time with signals blocked, so emptying the bar sends no change
    // notifications.
    while (bar_->count() > 0)
        bar_->removeTab(0);
    current_ = -1;
}

QRect TabWidget::displayRect() const
{
    // The area is inset 4 px on the left and right, starts 2 px below the bar's preferred height
    // and ends 4 px above the bottom. For a 200×150 widget with a 24 px bar it is QRect(4, 26,
    // 192, 120). Tiny widgets clamp to zero size.
    return QRect(4, bar_->sizeHint().height() + 2, std::max(0, width() - 8), std::max(0, height() - bar_->sizeHint().height() - 6));
}

void TabWidget::changed(int index)
{
    // An index equal to current_ is not a change; it asks and reports nothing.
    if (index == current_)
        return;
    if (control_.dialog) {
        // TCN_SELCHANGING is sent while current_ still names the old tab, so the handler's
        // GetCurSel sees the tab being left.
        Notify changing{control_.id, TCN_SELCHANGING};
        // A nonzero result refuses the change. The bar is put back with its signals blocked, so
        // changed is not entered again.
        if (control_.dialog->notifyWithResult(changing) != 0) {
            const QSignalBlocker block(bar_);
            bar_->setCurrentIndex(current_);
            return;
        }
    }
    // current_ is updated before TCN_SELCHANGE, so that handler sees the new tab. Without a dialog
    // the change is accepted silently.
    current_ = index;
    if (control_.dialog)
        control_.dialog->notify(control_.id, TCN_SELCHANGE);
}

void TabWidget::resizeEvent(QResizeEvent*)
{
    // The bar spans the whole width at its preferred height; the framed body below it is drawn in
    // paintEvent.
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

void TabWidget::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts one pixel above the bar's bottom, so its top edge runs under the tabs.
    frame.rect = QRect(0, bar_->sizeHint().height() - 1, width(), height() - bar_->sizeHint().height() + 1);
    // Tells the style how big the tab row is, so the frame's top can be drawn to meet it.
    frame.tabBarSize = bar_->sizeHint();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

// A control that the system paints itself: its look is its back buffer, painted by its
// painter when it has one (Painting.cpp).
PaintedWidget::PaintedWidget(WindowImpl& control, QWidget* parent)
    : QFrame(parent), control_(control)
{
    // SS_SUNKEN gives the same sunken panel as a sunken static.
    if (control.style & SS_SUNKEN)
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    // Marks the record as painting its own back buffer.
    control.paintsOwnBuffer = true;
}

namespace {

// 1. The control's own record, by kind.
std::shared_ptr<WindowImpl> makeControlRecord(ControlKind kind)
{
    // Kinds with no behaviour of their own share the plain WindowImpl. Values outside the
    // enumeration give null.
    switch (kind) {
    case ControlKind::Static: return std::make_shared<StaticImpl>();
    case ControlKind::GroupBox: return std::make_shared<GroupBoxImpl>();
    case ControlKind::Edit: return std::make_shared<EditImpl>();
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return std::make_shared<ButtonImpl>();
    case ControlKind::ComboBox: return std::make_shared<ComboImpl>();
    case ControlKind::ListBox: return std::make_shared<ListImpl>();
    case ControlKind::ListView:
    case ControlKind::TabControl:
    case ControlKind::ScrollBar:
    case ControlKind::Painted:
    case ControlKind::Icon: return std::make_shared<WindowImpl>();
    }
    return nullptr;
}

QWidget* createStaticWidget(const ui::ControlTemplate& t, QWidget* parent)
{
    auto* label = t.pathTexts ? new PathLabel(parent) : new QLabel(parent);
    // Only the two low style bits choose the alignment: SS_CENTER centres, SS_RIGHT right-aligns
    // and anything else left-aligns. Text always sits at the top.
    const auto align = t.style & 0x3;
    label->setAlignment((align == SS_CENTER ? Qt::AlignHCenter : align == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(align != 0xC && !t.pathTexts);
    if (t.style & SS_SUNKEN) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The text starts just inside the frame, as the template's height counts on: a framed
        // QLabel would otherwise keep half an "x" free on its top (and left) edge, and the last
        // line of a box drawn for two lines would be cut at the bottom.
        label->setIndent(0);
    }
    return label;
}

QWidget* createEditWidget(WindowImpl& ref, const ui::ControlTemplate& t, QWidget* parent)
{
    QWidget* w = nullptr;
    if (t.style & ES_MULTILINE) {
        auto* area = new QPlainTextEdit(parent);
        area->setReadOnly(t.style & ES_READONLY);
        // In a multi-line field, ES_AUTOHSCROLL means long lines scroll sideways. Without it, they
        // wrap at the widget's width.
        area->setLineWrapMode((t.style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        // textChanged also fires when the program sets the text, so EN_CHANGE is sent for the
        // program's own changes too, as in the single-line branch.
        QObject::connect(area, &QPlainTextEdit::textChanged, area, [&ref] {
            ref.notifyParent(EN_CHANGE);
        });
        w = area;
    } else {
        auto* line = new QLineEdit(parent);
        line->setReadOnly(t.style & ES_READONLY);
        QObject::connect(line, &QLineEdit::textChanged, line, [&ref] {
            ref.notifyParent(EN_CHANGE);
        });
        w = line;
    }
    // Edits are the only controls here that send both focus codes.
    watchFocus(ref, w, EN_SETFOCUS, EN_KILLFOCUS);
    return w;
}

QWidget* createPushButtonWidget(WindowImpl& ref, const ui::ControlTemplate& t, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    // Without autoDefault a push button does not become the default when it takes the focus. Only
    // a BS_DEFPUSHBUTTON is the default.
    b->setAutoDefault(false);
    b->setDefault((t.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    wireButton(ref, b);
    watchFocus(ref, b);
    return b;
}

QWidget* createCheckableWidget(WindowImpl& ref, const ui::ControlTemplate& t, QWidget* parent)
{
    QAbstractButton* b;
    // BS_PUSHLIKE turns a check box or radio button into a checkable push button.
    if (t.style & BS_PUSHLIKE) {
        auto* pb = new QPushButton(parent);
        pb->setAutoDefault(false);
        b = pb;
    } else if (t.kind == ControlKind::CheckBox) {
        b = new QCheckBox(parent);
    } else {
        b = new QRadioButton(parent);
    }
    b->setCheckable(true);
    // Qt would otherwise make radios with the same parent exclusive. Groups are instead kept by
    // wireButton, using the dialog's groupOf.
    b->setAutoExclusive(false);
    wireButton(ref, b);
    watchFocus(ref, b);
    return b;
}

// The simple style: an edit field over a list that is always shown.
QComboBox* createSimpleCombo(WindowImpl& ref, QWidget* holder, bool paths)
{
    // A vertical stack with no margins: the editable field on top and a list below it that takes
    // all the extra height.
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    QComboBox* combo = paths ? new PathComboBox(holder, true) : new QComboBox(holder);
    combo->setEditable(true);
    // Hides the drop-down arrow, since the list is always shown.
    combo->setStyleSheet(QStringLiteral("QComboBox::drop-down { width: 0px; border: 0px; }"));
    auto* list = new QListView(holder);
    // The list shares the combo's model, so items added through the combo appear in it with no
    // extra code.
    list->setModel(combo->model());
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(combo);
    layout->addWidget(list, 1);
    // setCurrentIndex does not emit activated, so this lambda is what sends CBN_SELCHANGE for a
    // click in the list.
    QObject::connect(list, &QListView::clicked, combo, [&ref, combo](const QModelIndex& index) {
        combo->setCurrentIndex(index.row());
        ref.notifyParent(CBN_SELCHANGE);
    });
    QObject::connect(list, &QListView::doubleClicked, combo, [&ref, combo](const QModelIndex& index) {
        combo->setCurrentIndex(index.row());
        ref.notifyParent(CBN_DBLCLK);
    });
    // The list's current row follows the combo whenever the combo emits currentIndexChanged.
    QObject::connect(combo, &QComboBox::currentIndexChanged, list, [list, combo](int index) {
        list->setCurrentIndex(combo->model()->index(index, 0));
    });
    return combo;
}

QWidget* createComboWidget(WindowImpl& ref, const ui::ControlTemplate& t, QWidget* parent)
{
    // The two low style bits give the type: CBS_SIMPLE, CBS_DROPDOWN with an edit field, or
    // otherwise a list-only combo.
    const auto type = t.style & 0x3;
    QWidget* holder = nullptr;
    QComboBox* combo;
    if (type == CBS_SIMPLE) {
        holder = new QWidget(parent);
        combo = createSimpleCombo(ref, holder, t.pathTexts);
        if (t.pathTexts)
            PathItemDelegate::install(*holder->findChild<QListView*>());
    } else {
        combo = t.pathTexts ? new PathComboBox(parent, type == CBS_DROPDOWN) : new QComboBox(parent);
        combo->setEditable(type == CBS_DROPDOWN);
        if (t.pathTexts)
            PathItemDelegate::install(*combo->view());
    }
    // With NoInsert, pressing Enter in the field never adds the typed text as an item; items come
    // only through the program's calls.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // activated fires only for the user's choice, so SetCurSel and the program's other calls send
    // no CBN_SELCHANGE.
    QObject::connect(combo, &QComboBox::activated, combo, [&ref](int) {
        ref.notifyParent(CBN_SELCHANGE);
    });
    if (combo->lineEdit()) {
        // textEdited is emitted for typing only; setEditText from the program is silent.
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [&ref] {
            ref.notifyParent(CBN_EDITCHANGE);
        });
        // The line edit, not the combo, holds the focus when there is a field. Only CBN_KILLFOCUS
        // is sent.
        watchFocus(ref, combo->lineEdit(), -1, CBN_KILLFOCUS);
        // A text the program puts into the field shows from its start (a long path its
        // drive and folders, not the tail of its file name); typing keeps the cursor.
        QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo] {
            // Focus decides it: while the user types, the cursor stays where it is.
            if (!combo->lineEdit()->hasFocus())
                combo->lineEdit()->setCursorPosition(0);
        });
    } else {
        watchFocus(ref, combo, -1, CBN_KILLFOCUS);
    }
    // Either owner-draw style routes item drawing to the attached class's DrawItem.
    if (t.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))
        installOwnerDraw(ref, combo);
    // A simple combo's widget is its holder, which comboWidgetOf looks inside.
    return holder ? holder : combo;
}

QWidget* createListBoxWidget(WindowImpl& ref, const ui::ControlTemplate& t, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    if (t.pathTexts)
        PathItemDelegate::install(*list);
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [&ref, list] {
        // The style is read at signal time and needs LBS_NOTIFY. The vdProgrammatic flag, set by
        // the Programmatic guard around the ListBox calls, keeps changes made by the program
        // silent.
        if ((ref.style & LBS_NOTIFY) && !list->property("vdProgrammatic").toBool())
            ref.notifyParent(LBN_SELCHANGE);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [&ref] {
        if (ref.style & LBS_NOTIFY)
            ref.notifyParent(LBN_DBLCLK);
    });
    watchFocus(ref, list);
    return list;
}

QWidget* createListViewWidget(WindowImpl& ref, const ui::ControlTemplate& t, QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Items are selected one cell at a time until SetExtendedStyle asks for full rows.
    table->setSelectionMode((t.style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setShowGrid(false);
    table->setWordWrap(false);
    table->horizontalHeader()->setStretchLastSection(false);
    table->horizontalHeader()->setSectionsClickable(true);
    // A click reports its row and column with the notification.
    QObject::connect(table, &QTableWidget::cellClicked, table, [&ref](int row, int column) {
        ref.notifyParent(NM_CLICK, row, column);
    });
    QObject::connect(table, &QTableWidget::cellDoubleClicked, table, [&ref](int row, int column) {
        ref.notifyParent(NM_DBLCLK, row, column);
    });
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionClicked, table, [&ref](int column) {
        // A header click has no row, so -1 is sent as the row.
        ref.notifyParent(LVN_COLUMNCLICK, -1, column);
    });
    watchFocus(ref, table);
    return table;
}

QWidget* createScrollBarWidget(WindowImpl& ref, const ui::ControlTemplate& t, QWidget* parent)
{
    auto* bar = new QScrollBar((t.style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
    // The bar has no movement (range 0 to 0, page step 1) until the program calls SetScrollRange.
    bar->setRange(0, 0);
    bar->setPageStep(1);
    // When actionTriggered fires, sliderPosition already holds the position the action leads to,
    // while value() has not changed yet. So the reported position is the new one.
    QObject::connect(bar, &QScrollBar::actionTriggered, bar, [&ref, bar](int action) {
        int code = -1;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
        // Any other action, such as SliderNoAction, is not reported.
        default: return;
        }
        ref.scrolled(code, bar->sliderPosition());
    });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, [&ref, bar] {
        // After the SB_THUMBTRACK moves of a drag, the release reports the final thumb position
        // once.
        ref.scrolled(SB_THUMBPOSITION, bar->sliderPosition());
    });
    return bar;
}

QWidget* createIconWidget(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Shows the application's window icon at 32×32. Without one, the label stays an empty 32×32
    // box.
    const QIcon program = QApplication::windowIcon();
    if (!program.isNull())
        label->setPixmap(program.pixmap(32, 32));
    label->setMinimumSize(32, 32);
    return label;
}

// 2. The widget, by kind, wired to notify the dialog.
QWidget* createControlWidget(WindowImpl& ref, const ui::ControlTemplate& t, QWidget* parent)
{
    // Each creator wires its signals to ref. A kind outside the enumeration gives null.
    switch (t.kind) {
    case ControlKind::Static: return createStaticWidget(t, parent);
    case ControlKind::GroupBox: return new QGroupBox(parent);
    case ControlKind::Edit: return createEditWidget(ref, t, parent);
    case ControlKind::PushButton: return createPushButtonWidget(ref, t, parent);
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return createCheckableWidget(ref, t, parent);
    case ControlKind::ComboBox: return createComboWidget(ref, t, parent);
    case ControlKind::ListBox: return createListBoxWidget(ref, t, parent);
    case ControlKind::ListView: return createListViewWidget(ref, t, parent);
    case ControlKind::TabControl: return new TabWidget(ref, parent);
    case ControlKind::ScrollBar: return createScrollBarWidget(ref, t, parent);
    case ControlKind::Painted: return new PaintedWidget(ref, parent);
    case ControlKind::Icon: return createIconWidget(parent);
    }
    return nullptr;
}

// 3. The widget joined to its control: look, id, state, handle, caption and items.
void attachControlWidget(const std::shared_ptr<WindowImpl>& c, const ui::ControlTemplate& t, QWidget* w)
{
    c->widget = w;
    // Opaque controls: repainting one never repaints the dialog under it (whose OnPaint may
    // itself invalidate controls).
    w->setAutoFillBackground(true);
    // The template id is also stored on the widget as the "vdControlId" property.
    w->setProperty("vdControlId", t.id);
    if (t.style & WS_DISABLED)
        w->setEnabled(false);
    // The handle must be attached before setText and AddString below, because the handle's calls
    // reach the widget, and the record's style, through it.
    c->defaultHandle->attach(c);
    // The default handle holds its control only while the widget lives; afterwards the control
    // goes when its last other holder lets go (the two would otherwise keep each other forever).
    QObject::connect(w, &QObject::destroyed, [weak = std::weak_ptr<WindowImpl>(c)] {
        // The hook holds only a weak pointer, so the connection itself does not keep the record
        // alive.
        if (const auto control = weak.lock(); control && control->defaultHandle)
            control->defaultHandle->attach(nullptr);
    });
    // Each kind's setText decides what the caption does: edits and editable combos show it in the
    // field, and the other records in this file keep it as text.
    c->setText(t.caption);
    if (!t.items.empty()) {
        auto* handle = c->defaultHandle.get();
        for (const auto& item : t.items) {
            // Template items go through the handle's AddString, so CBS_SORT and LBS_SORT order
            // them. Other kinds ignore template items.
            if (auto* combo = dynamic_cast<ComboBox*>(handle))
                combo->AddString(item);
            else if (auto* list = dynamic_cast<ListBox*>(handle))
                list->AddString(item);
        }
    }
    c->owner = c->defaultHandle.get();
}

} // namespace

std::shared_ptr<WindowImpl> createControl(DialogImpl* dialog, const ui::ControlTemplate& t, int order, QWidget* parent)
{
    // The record is filled in before its widget exists, because the creators and their lambdas
    // read its style, id and dialog.
    std::shared_ptr<WindowImpl> c = makeControlRecord(t.kind);
    c->id = t.id;
    c->isControl = true;
    c->kind = t.kind;
    c->style = t.style;
    c->dialog = dialog;
    c->order = order;
    c->defaultHandle = handleFor(t.kind);
    c->owner = c->defaultHandle.get();
    attachControlWidget(c, t, createControlWidget(*c, t, parent));
    return c;
}

// ---- Button

void Button::SetCheck(int check)
{
    if (auto* b = qobject_cast<QAbstractButton*>(widgetOf(this))) {
        const QSignalBlocker block(b);
        // Only BST_CHECKED checks the button; any other value clears it. Signals are blocked, so
        // no BN_CLICKED is sent, and no other radio in the group is cleared.
        b->setChecked(check == BST_CHECKED);
    }
}

int Button::GetCheck() const
{
    auto* b = qobject_cast<QAbstractButton*>(widgetOf(this));
    // A missing widget reads as unchecked; the result is only ever BST_CHECKED or BST_UNCHECKED.
    return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// ---- Edit

void Edit::SetReadOnly(bool readOnly)
{
    if (auto* line = qobject_cast<QLineEdit*>(widgetOf(this)))
        line->setReadOnly(readOnly);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(widgetOf(this)))
        area->setReadOnly(readOnly);
}

void Edit::SetSel(int start, int end)
{
    // Works only on single-line fields. (0, -1) selects everything, a start of -1 clears the
    // selection, and otherwise the range [start, end) is selected: SetSel(2, 5) selects three
    // characters from position 2.
    if (auto* line = qobject_cast<QLineEdit*>(widgetOf(this))) {
        if (start == 0 && end == -1)
            line->selectAll();
        else if (start == -1)
            line->deselect();
        else
            line->setSelection(start, end - start);
    }
}

void Edit::ReplaceSel(const std::string& text)
{
    // Both widgets replace the current selection, or insert at the cursor when nothing is
    // selected. Only the multi-line text has its "\r\n" converted.
    if (auto* line = qobject_cast<QLineEdit*>(widgetOf(this)))
        line->insert(qs(text));
    else if (auto* area = qobject_cast<QPlainTextEdit*>(widgetOf(this)))
        area->insertPlainText(forEdit(text));
}

int Edit::GetLineCount() const
{
    // blockCount counts paragraphs, so a wrapped line still counts once. A single-line field
    // counts 1 and a missing widget 0.
    if (auto* area = qobject_cast<QPlainTextEdit*>(widgetOf(this)))
        return area->blockCount();
    return widgetOf(this) ? 1 : 0;
}

void Edit::SetLimitText(int maxBytes)
{
    if (auto* line = qobject_cast<QLineEdit*>(widgetOf(this)))
        line->setMaxLength(maxBytes > 0 ? maxBytes : 32767);
}

// ---- ComboBox

namespace {

QComboBox* comboOf(const Window* w)
{
    // Resolves the handle to its QComboBox, including the one inside a simple combo's holder.
    return comboWidgetOf(widgetOf(w));
}

QStringList itemsOf(const QComboBox* c)
{
    // A snapshot of the item texts for the sorted insertion and the prefix searches.
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

int ComboBox::AddString(const std::string& text)
{
    auto* c = comboOf(this);
    if (!c)
        return CB_ERR;
    // Blocked so that shifting the items sends nothing; inserting would otherwise move Qt's
    // current index and overwrite the field.
    const QSignalBlocker block(c);
    const int at = (GetStyle() & CBS_SORT) ? sortedPosition(itemsOf(c), qs(text)) : c->count();
    const QString current = c->isEditable() ? c->currentText() : QString();
    const int sel = c->currentIndex();
    c->insertItem(at, qs(text));
    // Adding never changes the selection or the edit field.
    c->setCurrentIndex(sel < 0 ? -1 : (at <= sel ? sel + 1 : sel));
    if (c->isEditable())
        c->setEditText(current);
    return at;
}

int ComboBox::InsertString(int index, const std::string& text)
{
    auto* c = comboOf(this);
    if (!c)
        return CB_ERR;
    const QSignalBlocker block(c);
    // A negative index or one past the end appends: with 4 items, index 9 inserts at 4.
    const int at = (index < 0 || index > c->count()) ? c->count() : index;
    const int sel = c->currentIndex();
    const QString current = c->isEditable() ? c->currentText() : QString();
    c->insertItem(at, qs(text));
    c->setCurrentIndex(sel < 0 ? -1 : (at <= sel ? sel + 1 : sel));
    if (c->isEditable())
        c->setEditText(current);
    return at;
}

int ComboBox::DeleteString(int index)
{
    auto* c = comboOf(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    const QSignalBlocker block(c);
    // Qt moves the current index itself when the selected item or one before it goes. The result
    // is the number of items left.
    c->removeItem(index);
    return c->count();
}

void ComboBox::ResetContent()
{
    if (auto* c = comboOf(this)) {
        const QSignalBlocker block(c);
        c->clear();
        // The edit field is emptied as well as the list.
        if (c->isEditable())
            c->setEditText(QString());
    }
}

int ComboBox::GetCount() const
{
    auto* c = comboOf(this);
    return c ? c->count() : CB_ERR;
}

int ComboBox::GetCurSel() const
{
    auto* c = comboOf(this);
    if (!c)
        return CB_ERR;
    // An edit field whose text no longer matches the selected item has no selection.
    if (c->isEditable() && c->currentIndex() >= 0 && c->currentText() != c->itemText(c->currentIndex()))
        return CB_ERR;
    return c->currentIndex();
}

int ComboBox::SetCurSel(int index)
{
    auto* c = comboOf(this);
    if (!c)
        return CB_ERR;
    const QSignalBlocker block(c);
    // Any index out of range, including -1, clears both the selection and the edit field and
    // returns CB_ERR.
    if (index < 0 || index >= c->count()) {
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(QString());
        return CB_ERR;
    }
    c->setCurrentIndex(index);
    return index;
}

std::string ComboBox::GetLBText(int index) const
{
    auto* c = comboOf(this);
    return c && index >= 0 && index < c->count() ? us(c->itemText(index)) : std::string();
}

int ComboBox::GetLBTextLen(int index) const
{
    auto* c = comboOf(this);
    // The length is that of the converted std::string, in its bytes rather than Qt's characters.
    return c && index >= 0 && index < c->count() ? static_cast<int>(GetLBText(index).size()) : CB_ERR;
}

int ComboBox::FindString(int start, const std::string& prefix) const
{
    auto* c = comboOf(this);
    return c ? findIn(itemsOf(c), start, qs(prefix), false) : CB_ERR;
}

int ComboBox::FindStringExact(int start, const std::string& text) const
{
    auto* c = comboOf(this);
    return c ? findIn(itemsOf(c), start, qs(text), true) : CB_ERR;
}

int ComboBox::SelectString(int start, const std::string& prefix)
{
    // A prefix search from start, like FindString. A match is selected without a notification, and
    // the found index is returned.
    const int found = FindString(start, prefix);
    if (found >= 0)
        SetCurSel(found);
    return found;
}

int ComboBox::SetItemData(int index, std::uintptr_t data)
{
    auto* c = comboOf(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    // The value is stored as qulonglong under Qt::UserRole, and the combo is repainted because
    // owner-drawn items may draw from it.
    c->setItemData(index, QVariant::fromValue<qulonglong>(data), Qt::UserRole);
    c->update();
    return 0;
}

std::uintptr_t ComboBox::GetItemData(int index) const
{
    auto* c = comboOf(this);
    // An index out of range gives all bits set. An item that never got data gives 0.
    if (!c || index < 0 || index >= c->count())
        return static_cast<std::uintptr_t>(-1);
    return static_cast<std::uintptr_t>(c->itemData(index, Qt::UserRole).toULongLong());
}

void ComboBox::SetItemHeight(int height)
{
    // Stored on the widget for MeasureItem to read.
    if (auto* c = comboOf(this))
        c->setProperty("vdItemHeight", height);
}

// Draws nothing; an owner-drawn combo class overrides it.
void ComboBox::DrawItem(DrawItemInfo&) {}

int ComboBox::MeasureItem(int)
{
    auto* c = comboOf(this);
    const QVariant h = c ? c->property("vdItemHeight") : QVariant();
    // Without a SetItemHeight call every item measures 16.
    return h.isValid() ? h.toInt() : 16;
}

int ComboBox::CompareItem(std::uintptr_t first, std::uintptr_t second)
{
    // Items compare by the numeric order of their data values.
    return first < second ? -1 : first > second ? 1 : 0;
}

// ---- ListBox

namespace {

QListWidget* listOf(const Window* w)
{
    return qobject_cast<QListWidget*>(widgetOf(w));
}

QStringList itemsOf(const QListWidget* l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// Sets vdProgrammatic for its lifetime, so the selection lambda of createListBoxWidget sends no
// LBN_SELCHANGE. The destructor clears it on every way out of the calling method.
struct Programmatic {
    explicit Programmatic(QListWidget* l) : list(l) { list->setProperty("vdProgrammatic", true); }
    ~Programmatic() { list->setProperty("vdProgrammatic", false); }
    QListWidget* list;
};

} // namespace

int ListBox::AddString(const std::string& text)
{
    auto* l = listOf(this);
    if (!l)
        return LB_ERR;
    Programmatic guard(l);
    // The guard is needed because inserting can change the selection, which the user did not do.
    const int at = (GetStyle() & LBS_SORT) ? sortedPosition(itemsOf(l), qs(text)) : l->count();
    l->insertItem(at, qs(text));
    return at;
}

int ListBox::InsertString(int index, const std::string& text)
{
    auto* l = listOf(this);
    if (!l)
        return LB_ERR;
    Programmatic guard(l);
    const int at = (index < 0 || index > l->count()) ? l->count() : index;
    l->insertItem(at, qs(text));
    return at;
}

int ListBox::DeleteString(int index)
{
    auto* l = listOf(this);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    Programmatic guard(l);
    // takeItem gives the item back to the caller, so it is deleted here. The result is the number
    // of items left.
    delete l->takeItem(index);
    return l->count();
}

void ListBox::ResetContent()
{
    if (auto* l = listOf(this)) {
        Programmatic guard(l);
        l->clear();
    }
}

int ListBox::GetCount() const
{
    auto* l = listOf(this);
    return l ? l->count() : LB_ERR;
}

int ListBox::GetCurSel() const
{
    auto* l = listOf(this);
    if (!l)
        return LB_ERR;
    const auto selected = l->selectedItems();
    // The list allows one selection, so the first selected item is the only one.
    return selected.isEmpty() ? LB_ERR : l->row(selected.front());
}

int ListBox::SetCurSel(int index)
{
    auto* l = listOf(this);
    if (!l)
        return LB_ERR;
    Programmatic guard(l);
    // An index out of range clears both the selection and the current row, and returns LB_ERR.
    if (index < 0 || index >= l->count()) {
        l->clearSelection();
        l->setCurrentRow(-1);
        return LB_ERR;
    }
    // In single selection, making a row current also selects it.
    l->setCurrentRow(index);
    return index;
}

std::string ListBox::GetText(int index) const
{
    auto* l = listOf(this);
    return l && index >= 0 && index < l->count() ? us(l->item(index)->text()) : std::string();
}

int ListBox::FindString(int start, const std::string& prefix) const
{
    auto* l = listOf(this);
    return l ? findIn(itemsOf(l), start, qs(prefix), false) : LB_ERR;
}

int ListBox::FindStringExact(int start, const std::string& text) const
{
    auto* l = listOf(this);
    return l ? findIn(itemsOf(l), start, qs(text), true) : LB_ERR;
}

int ListBox::SetItemData(int index, std::uintptr_t data)
{
    auto* l = listOf(this);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    l->item(index)->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(data));
    return 0;
}

std::uintptr_t ListBox::GetItemData(int index) const
{
    auto* l = listOf(this);
    if (!l || index < 0 || index >= l->count())
        return static_cast<std::uintptr_t>(-1);
    return static_cast<std::uintptr_t>(l->item(index)->data(Qt::UserRole).toULongLong());
}

int ListBox::GetTopIndex() const
{
    auto* l = listOf(this);
    if (!l || l->count() == 0)
        return 0;
    // indexAt takes viewport coordinates, so (2, 2) hits the row at the top of the visible area.
    // An empty spot there gives 0.
    const QModelIndex top = l->indexAt(QPoint(2, 2));
    return top.isValid() ? top.row() : 0;
}

int ListBox::SetTopIndex(int index)
{
    auto* l = listOf(this);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    // Qt may stop short of putting the item at the top when it lies near the end of the list.
    l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
    return 0;
}

// ---- ListCtrl

namespace {

QTableWidget* tableOf(const Window* w)
{
    return qobject_cast<QTableWidget*>(widgetOf(w));
}

} // namespace

int ListCtrl::InsertColumn(int column, const std::string& heading, int format, int width)
{
    auto* t = tableOf(this);
    if (!t)
        return -1;
    // Out-of-range positions clamp: -3 inserts first, and anything past the count appends.
    const int at = std::clamp(column, 0, t->columnCount());
    t->insertColumn(at);
    auto* header = new QTableWidgetItem(qs(heading));
    header->setTextAlignment((format == LVCFMT_RIGHT ? Qt::AlignRight : format == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    // The format is kept on the header item so that SetItemText can align the column's cells.
    header->setData(Qt::UserRole, format);
    t->setHorizontalHeaderItem(at, header);
    // A width of -1 keeps Qt's default width.
    if (width >= 0)
        t->setColumnWidth(at, width);
    return at;
}

bool ListCtrl::DeleteColumn(int column)
{
    auto* t = tableOf(this);
    if (!t || column < 0 || column >= t->columnCount())
        return false;
    t->removeColumn(column);
    return true;
}

int ListCtrl::GetColumnCount() const
{
    auto* t = tableOf(this);
    return t ? t->columnCount() : 0;
}

bool ListCtrl::SetColumnWidth(int column, int width)
{
    auto* t = tableOf(this);
    if (!t || column < 0 || column >= t->columnCount())
        return false;
    t->setColumnWidth(column, width);
    return true;
}

int ListCtrl::GetColumnWidth(int column) const
{
    auto* t = tableOf(this);
    return t && column >= 0 && column < t->columnCount() ? t->columnWidth(column) : 0;
}

std::string ListCtrl::GetColumnText(int column) const
{
    auto* t = tableOf(this);
    if (!t || column < 0 || column >= t->columnCount() || !t->horizontalHeaderItem(column))
        return {};
    return us(t->horizontalHeaderItem(column)->text());
}

int ListCtrl::InsertItem(int item, const std::string& text)
{
    auto* t = tableOf(this);
    if (!t)
        return -1;
    const int at = std::clamp(item, 0, t->rowCount());
    t->insertRow(at);
    // Column 0 gets the text. With no columns yet, SetItemText fails and the row stays empty.
    SetItemText(at, 0, text);
    return at;
}

bool ListCtrl::SetItemText(int item, int subItem, const std::string& text)
{
    auto* t = tableOf(this);
    if (!t || item < 0 || item >= t->rowCount() || subItem < 0 || subItem >= t->columnCount())
        return false;
    // A new item replaces any earlier one in that cell; the table deletes the old item.
    auto* cell = new QTableWidgetItem(qs(text));
    if (auto* header = t->horizontalHeaderItem(subItem)) {
        // A header without stored format data reads as 0.
        const int format = header->data(Qt::UserRole).toInt();
        cell->setTextAlignment((format == LVCFMT_RIGHT ? Qt::AlignRight : format == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    t->setItem(item, subItem, cell);
    return true;
}

std::string ListCtrl::GetItemText(int item, int subItem) const
{
    auto* t = tableOf(this);
    if (!t || item < 0 || item >= t->rowCount() || subItem < 0 || subItem >= t->columnCount() || !t->item(item, subItem))
        return {};
    return us(t->item(item, subItem)->text());
}

bool ListCtrl::DeleteItem(int item)
{
    auto* t = tableOf(this);
    if (!t || item < 0 || item >= t->rowCount())
        return false;
    t->removeRow(item);
    return true;
}

bool ListCtrl::DeleteAllItems()
{
    auto* t = tableOf(this);
    if (!t)
        return false;
    // Removes every row but keeps the columns and their headers.
    t->setRowCount(0);
    return true;
}

int ListCtrl::GetItemCount() const
{
    auto* t = tableOf(this);
    return t ? t->rowCount() : 0;
}

std::uint32_t ListCtrl::SetExtendedStyle(std::uint32_t style)
{
    auto* t = tableOf(this);
    if (!t)
        return 0;
    const std::uint32_t old = GetExtendedStyle();
    // The whole value is kept for GetExtendedStyle. Only the grid, full-row and header-drag bits
    // have an effect on the table.
    t->setProperty("vdExStyle", style);
    t->setShowGrid(style & LVS_EX_GRIDLINES);
    t->setSelectionBehavior((style & LVS_EX_FULLROWSELECT) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    t->horizontalHeader()->setSectionsMovable(style & LVS_EX_HEADERDRAGDROP);
    return old;
}

std::uint32_t ListCtrl::GetExtendedStyle() const
{
    auto* t = tableOf(this);
    return t ? t->property("vdExStyle").toUInt() : 0;
}

bool ListCtrl::SetTextBkColor(std::uint32_t colour)
{
    auto* t = tableOf(this);
    if (!t)
        return false;
    // Kept separately, because the palette's Base colour cannot be read back as the program's
    // colour value.
    t->setProperty("vdTextBk", colour);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, ui::toQColor(colour));
    t->setPalette(p);
    return true;
}

std::uint32_t ListCtrl::GetTextBkColor() const
{
    auto* t = tableOf(this);
    const QVariant v = t ? t->property("vdTextBk") : QVariant();
    // A list that was never given a text background reports 0x00FFFFFFu.
    return v.isValid() ? v.toUInt() : 0x00FFFFFFu;
}

bool ListCtrl::SetBkColor(std::uint32_t colour)
{
    auto* t = tableOf(this);
    if (!t)
        return false;
    QPalette p = t->palette();
    // Sets the palette's Window role. The text colour uses the Text role below.
    p.setColor(QPalette::Window, ui::toQColor(colour));
    t->setPalette(p);
    return true;
}

bool ListCtrl::SetTextColor(std::uint32_t colour)
{
    auto* t = tableOf(this);
    if (!t)
        return false;
    QPalette p = t->palette();
    p.setColor(QPalette::Text, ui::toQColor(colour));
    t->setPalette(p);
    return true;
}

int ListCtrl::GetSelectionMark() const
{
    auto* t = tableOf(this);
    // The current row stands for the selection mark, -1 when there is none.
    return t ? t->currentRow() : -1;
}

// ---- TabCtrl

namespace {

TabWidget* tabsOf(const Window* w)
{
    return dynamic_cast<TabWidget*>(widgetOf(w));
}

} // namespace

int TabCtrl::InsertItem(int item, const std::string& text)
{
    auto* t = tabsOf(this);
    // Inserting sends no TCN notification; the result is the index the bar used.
    return t ? t->insert(item, qs(text)) : -1;
}

bool TabCtrl::DeleteAllItems()
{
    auto* t = tabsOf(this);
    if (!t)
        return false;
    t->clear();
    return true;
}

int TabCtrl::GetItemCount() const
{
    auto* t = tabsOf(this);
    return t ? t->bar()->count() : 0;
}

int TabCtrl::GetCurSel() const
{
    auto* t = tabsOf(this);
    return t ? t->current() : -1;
}

int TabCtrl::SetCurSel(int item)
{
    auto* t = tabsOf(this);
    // An index out of range changes nothing and returns -1; otherwise the previous selection is
    // returned.
    if (!t || item < 0 || item >= t->bar()->count())
        return -1;
    const int old = t->current();
    t->select(item);
    return old;
}

std::string TabCtrl::GetItemText(int item) const
{
    auto* t = tabsOf(this);
    // For an index out of range, tabText gives an empty text.
    return t ? us(t->bar()->tabText(item)) : std::string();
}

ui::Rect TabCtrl::GetDisplayRect() const
{
    auto* t = tabsOf(this);
    if (!t)
        return {};
    const QRect r = t->displayRect();
    // A QRect's right() and bottom() are inclusive, so 1 is added to each to get an exclusive
    // edge: QRect(4, 26, 192, 120) becomes {4, 26, 196, 146}.
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// ---- ScrollBar

void ScrollBar::SetScrollRange(int minPos, int maxPos, bool)
{
    if (auto* b = qobject_cast<QScrollBar*>(widgetOf(this))) {
        const QSignalBlocker block(b);
        // The redraw flag is ignored. Qt clamps the current value into the new range, and the
        // blocker keeps that quiet.
        b->setRange(minPos, maxPos);
    }
}

void ScrollBar::GetScrollRange(int* minPos, int* maxPos) const
{
    auto* b = qobject_cast<QScrollBar*>(widgetOf(this));
    // Either pointer may be null. Without a widget, both values read 0.
    if (minPos)
        *minPos = b ? b->minimum() : 0;
    if (maxPos)
        *maxPos = b ? b->maximum() : 0;
}

int ScrollBar::SetScrollPos(int pos, bool)
{
    auto* b = qobject_cast<QScrollBar*>(widgetOf(this));
    if (!b)
        return 0;
    // The old value is returned, and Qt clamps the new one into the range. Blocked signals mean
    // the position change reports nothing to the dialog.
    const int old = b->value();
    const QSignalBlocker block(b);
    b->setValue(pos);
    return old;
}

int ScrollBar::GetScrollPos() const
{
    auto* b = qobject_cast<QScrollBar*>(widgetOf(this));
    return b ? b->value() : 0;
}

} // namespace vd
