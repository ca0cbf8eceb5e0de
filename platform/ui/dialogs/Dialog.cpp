/*
 * Connects dialog objects to Qt. QtDialog is the widget that turns Escape, Enter, close, show,
 * hide and paint into calls on the Dialog, and DialogImpl holds the controls, nested pages and the
 * end result. Dialog::build makes a DialogImpl from the template found by module and id and
 * creates its window. DoModal and Create then run OnInitDialog, whose default loads member values
 * through UpdateData(false). Notifications reach Dialog::dispatch, where registered handlers take
 * precedence over the default OK and Cancel behaviour.
 */
#include "platform/ui/dialogs/Dialog.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogImpl.h"
#include "platform/ui/dialogs/DialogWorkArea.h"
#include "platform/ui/toolkit/QtBridge.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace vd {

using ui::qs;
using ui::us;

// ---- QtDialog

QtDialog::QtDialog(DialogImpl& impl, QWidget* parent, bool child)
    : QDialog(parent), impl_(impl), child_(child)
{
    // A page is a plain child widget of the dialog that holds it.
    if (child) {
        // Qt::Widget embeds the page in its host instead of opening it as a window.
        setWindowFlags(Qt::Widget);
    } else {
        // A top-level dialog drops the title-bar help button and is kept within the screen work
        // area.
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        keepDialogsInWorkArea();
    }
}

void QtDialog::reject()
{
    // Escape: the Cancel command.
    Notify n{IDCANCEL, BN_CLICKED};
    // Goes through dispatch rather than QDialog::reject, so a handler for IDCANCEL or OnCancel
    // decides whether the dialog closes.
    impl_.object.dispatch(n);
}

void QtDialog::accept()
{
    Notify n{IDOK, BN_CLICKED};
    impl_.object.dispatch(n);
}

void QtDialog::closeEvent(QCloseEvent* event)
{
    // Qt's own close is always refused. A top-level dialog goes through OnClose, whose default
    // calls OnCancel, and a page ignores the request.
    event->ignore();
    if (!child_)
        impl_.object.OnClose();
}

void QtDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only shows and hides made by the program reach OnShowWindow, not spontaneous ones from the
    // window system.
    if (!event->spontaneous())
        impl_.object.OnShowWindow(true);
}

void QtDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        impl_.object.OnShowWindow(false);
}

void QtDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (child_ && (enter || escape)) {
        // A page hands Enter and Escape to the dialog that holds it.
        event->ignore();
        return;
    }
    // Plain Enter clicks the first visible, enabled default button, or runs the OK command when
    // there is none. Enter with a modifier goes to QDialog's handling.
    if (enter && event->modifiers() == Qt::NoModifier) {
        for (auto* b : findChildren<QPushButton*>())
            if (b->isDefault() && b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QtDialog::paintEvent(QPaintEvent* event)
{
    PaintScope scope;
    QDialog::paintEvent(event);
    impl_.object.OnPaint();
}

// ---- DialogImpl

DialogImpl::DialogImpl(Dialog& dialog, const ui::DialogTemplate& t)
    : object(dialog), tmpl(t)
{
    id = t.id;
    style = t.style;
    owner = &dialog;
    text_ = t.caption;
}

DialogImpl::~DialogImpl()
{
    // The back pointers from controls, the parent dialog and the pages are cleared before the
    // window goes, so none is left pointing at this impl.
    for (auto& c : controls)
        c->dialog = nullptr;
    if (parentDialog)
        std::erase(parentDialog->children, this);
    for (DialogImpl* child : children)
        child->parentDialog = nullptr;
    destroy();
    // A control and its default handle hold each other: the dialog's end releases both.
    for (auto& c : controls) {
        if (c->owner == c->defaultHandle.get())
            c->owner = nullptr;
        c->defaultHandle.reset();
    }
}

QtDialog* DialogImpl::qdialog() const
{
    return static_cast<QtDialog*>(widget.data());
}

WindowImpl* DialogImpl::control(int controlId) const
{
    // Only a control that still has a widget counts as found.
    for (const auto& c : controls)
        if (c->id == controlId && c->widget)
            return c.get();
    return nullptr;
}

WindowImpl* DialogImpl::find(int controlId) const
{
    if (WindowImpl* own = control(controlId))
        return own;
    // Pages are searched after the dialog's own controls, and visible pages before hidden ones, so
    // with the same id on two pages the shown page wins. The search recurses into nested pages.
    for (bool visible : {true, false})
        for (DialogImpl* child : children)
            if (child->widget && child->widget->isVisible() == visible)
                if (WindowImpl* found = child->find(controlId))
                    return found;
    return nullptr;
}

std::vector<WindowImpl*> DialogImpl::groupOf(const WindowImpl& c) const
{
    // A group runs from a control with the group style to the next one (template order).
    size_t start = 0;
    // Finds the last WS_GROUP control at or before the control's template order, or index 0 if
    // there is none. With WS_GROUP at 2 and 5 and order 3, start is 2 and the group covers 2 to 4.
    for (size_t i = 0; i < controls.size() && static_cast<int>(i) <= c.order; ++i)
        if (controls[i]->style & WS_GROUP)
            start = i;
    std::vector<WindowImpl*> out;
    for (size_t i = start; i < controls.size(); ++i) {
        if (i > start && (controls[i]->style & WS_GROUP))
            break;
        // Only radio buttons are collected, so DDX_Radio's indexes skip other controls in the
        // group.
        if (controls[i]->kind == ui::ControlKind::RadioButton)
            out.push_back(controls[i].get());
    }
    return out;
}

void DialogImpl::notify(int controlId, int code, int item, int subItem)
{
    // closing is set while destroy deletes widgets, so no handler runs on a half-destroyed dialog.
    if (closing)
        return;
    Notify n{controlId, code, item, subItem};
    object.dispatch(n);
}

std::intptr_t DialogImpl::notifyWithResult(Notify& n)
{
    return closing ? 0 : object.dispatch(n);
}

void DialogImpl::scrolled(WindowImpl& bar, int code, int pos)
{
    if (closing)
        return;
    auto* handle = dynamic_cast<ScrollBar*>(handleOf(&bar));
    // SBS_VERT selects OnVScroll, otherwise OnHScroll. handle is null when the bar's object is not
    // a ScrollBar.
    if (bar.style & SBS_VERT)
        object.OnVScroll(code, pos, handle);
    else
        object.OnHScroll(code, pos, handle);
}

void DialogImpl::end(int id)
{
    result = id;
    // A false running tells DoModal, when the dialog ends inside OnInitDialog, not to enter the
    // modal loop.
    running = false;
    if (QtDialog* d = qdialog()) {
        // done ends a modal exec loop; a modeless dialog, or one not shown modally, is only
        // hidden.
        if (modal && d->isModal())
            d->done(id);
        else
            d->hide();
    }
}

void DialogImpl::destroy()
{
    stopTimers();
    for (auto& c : controls)
        c->stopTimers();
    if (widget) {
        // The pages go with the dialog that holds them.
        std::vector<DialogImpl*> going{this};
        // An index loop keeps working as the vector grows, gathering this dialog and every nested
        // page level by level.
        for (size_t i = 0; i < going.size(); ++i)
            for (DialogImpl* child : going[i]->children)
                going.push_back(child);
        for (DialogImpl* d : going)
            d->closing = true;
        QWidget* w = widget.data();
        // widget is cleared before the delete, and closing is set on every gathered impl, so
        // notifications raised during the deletion are dropped. closing is reset afterwards so the
        // impls can be used again.
        widget.clear();
        delete w;
        for (DialogImpl* d : going)
            d->closing = false;
    }
}

// ---- Dialog

Dialog::Dialog(int templateId, Window* parent)
    : templateId_(templateId), module_(ui::currentModule()), parent_(parent)
{
}

Dialog::Dialog()
    : module_(ui::currentModule())
{
}

Dialog::~Dialog()
{
    impl_.reset();
    ui::backend().dialogDestroyed(*this);
}

const ui::DialogTemplate* Dialog::dialogTemplate() const
{
    return ui::findTemplate(module_, templateId_);
}

int Dialog::result() const
{
    auto* d = static_cast<DialogImpl*>(impl_.get());
    return d ? d->result : 0;
}

bool Dialog::build(Window* parent, bool modal)
{
    const ui::DialogTemplate* t = dialogTemplate();
    // With no template, DoModal returns -1 and Create returns false.
    if (!t)
        return false;
    auto impl = std::make_shared<DialogImpl>(*this, *t);
    impl->modal = modal;
    if (parent)
        if (auto* pd = dynamic_cast<DialogImpl*>(parent->impl())) {
            impl->parentDialog = pd;
            // Only a child template becomes one of the parent dialog's pages, but any dialog built
            // on a dialog records its parent.
            if (t->isChild())
                pd->children.push_back(impl.get());
        }
    impl_ = impl;
    // A page stands among its dialog's controls, scrolled with them where they scroll.
    QWidget* host = widgetOf(parent);
    // A page goes into the parent's holder widget when there is one, otherwise into the parent's
    // own widget.
    if (impl->parentDialog && t->isChild() && impl->parentDialog->holder)
        host = impl->parentDialog->holder;
    buildDialogWindow(*impl, host);
    // OnCreate returning -1 cancels creation: the window is destroyed and impl_ is dropped.
    if (OnCreate() == -1) {
        impl->destroy();
        impl_.reset();
        return false;
    }
    return true;
}

int Dialog::DoModal()
{
    if (!build(parent_, true))
        return -1;
    auto* d = static_cast<DialogImpl*>(impl_.get());
    d->running = true;
    // result is reset so that EndDialog inside OnInitDialog can set it. If it does, running is
    // false and no modal loop runs.
    d->result = 0;
    OnInitDialog();
    int result = d->result;
    if (d->running)
        result = ui::backend().runModal(*this);
    // impl_ is read again after the loop. A zero loop result falls back to the code stored by end.
    d = static_cast<DialogImpl*>(impl_.get());
    if (d) {
        if (result == 0)
            result = d->result;
        // Only the window is destroyed; the impl stays, so result() still reports the code after
        // DoModal returns.
        d->destroy();
    }
    return result;
}

bool Dialog::Create(int templateId, Window* parent)
{
    templateId_ = templateId;
    return Create(parent);
}

bool Dialog::Create(Window* parent)
{
    // A dialog that already has a window is not created again.
    if (impl_ && impl_->widget)
        return false;
    if (parent)
        parent_ = parent;
    if (!build(parent_, false))
        return false;
    auto* d = static_cast<DialogImpl*>(impl_.get());
    d->running = true;
    OnInitDialog();
    // Only a template with WS_VISIBLE is shown here.
    if (d->widget && (d->tmpl.style & WS_VISIBLE))
        d->widget->show();
    // Pages are not registered with the backend as modeless dialogs.
    if (!d->tmpl.isChild())
        ui::backend().modelessCreated(*this);
    return true;
}

bool createDialogInside(Dialog& dialog, QWidget* host)
{
    // Builds straight into host, with no OnCreate call, no parent dialog link and no WS_VISIBLE
    // check, then shows the widget.
    const ui::DialogTemplate* t = dialog.dialogTemplate();
    if (!t)
        return false;
    auto impl = std::make_shared<DialogImpl>(dialog, *t);
    dialog.impl_ = impl;
    buildDialogWindow(*impl, host);
    impl->running = true;
    dialog.OnInitDialog();
    if (impl->widget)
        impl->widget->show();
    return true;
}

void Dialog::DestroyWindow()
{
    if (auto* d = static_cast<DialogImpl*>(impl_.get()))
        d->destroy();
}

void Dialog::EndDialog(int result)
{
    if (auto* d = static_cast<DialogImpl*>(impl_.get()))
        d->end(result);
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    if (!impl_ || !impl_->widget)
        return false;
    DataExchange dx(*this, saveAndValidate);
    try {
        DoDataExchange(dx);
    } catch (const DataExchangeFailure&) {
        // lastControl is the control of the failing exchange, or of the DDX before a failing DDV.
        // It takes the focus, and an edit gets all its text selected.
        if (Window* w = GetDlgItem(dx.lastControl)) {
            w->SetFocus();
            if (auto* e = dynamic_cast<Edit*>(w))
                e->SetSel(0, -1);
        }
        return false;
    }
    return true;
}

bool Dialog::SubclassDlgItem(int id, Window& control)
{
    auto* d = dynamic_cast<DialogImpl*>(impl_.get());
    if (!d)
        return false;
    // Attaches the first control with this id, whether or not it has a widget.
    for (auto& c : d->controls)
        if (c->id == id) {
            control.attach(c);
            return true;
        }
    return false;
}

int Dialog::focusedControl() const
{
    auto* d = dynamic_cast<DialogImpl*>(impl_.get());
    return d ? d->focusedId : 0;
}

int Dialog::OnCreate()
{
    return 0;
}

bool Dialog::OnInitDialog()
{
    // The default loads member values into the controls; the result of UpdateData is not checked.
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    // A failed validation keeps the dialog open.
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void Dialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnShowWindow(bool) {}

void Dialog::OnClose()
{
    OnCancel();
}

void Dialog::OnPaint() {}

void Dialog::OnVScroll(int, int, ScrollBar*) {}

void Dialog::OnHScroll(int, int, ScrollBar*) {}

void Dialog::OnControl(int code, int id, std::function<void()> handler)
{
    // Handlers are appended, so with overlapping registrations the earliest one wins in dispatch.
    handlers_.push_back({code, id, id, [h = std::move(handler)](Notify&) { h(); }});
}

void Dialog::OnControlRange(int code, int firstId, int lastId, std::function<void(int)> handler)
{
    handlers_.push_back({code, firstId, lastId, [h = std::move(handler)](Notify& n) { h(n.id); }});
}

void Dialog::OnNotify(int code, int id, std::function<void(Notify&)> handler)
{
    handlers_.push_back({code, id, id, std::move(handler)});
}

std::intptr_t Dialog::dispatch(Notify& notify)
{
    // The first handler matching the code and id range runs, and its result is returned. The
    // default OK and Cancel only run when no handler matched, so a BN_CLICKED handler for IDOK
    // replaces OnOK.
    for (auto& h : handlers_)
        if (h.code == notify.code && notify.id >= h.first && notify.id <= h.last) {
            h.run(notify);
            return notify.result;
        }
    if (notify.code == BN_CLICKED && notify.id == IDOK)
        OnOK();
    else if (notify.code == BN_CLICKED && notify.id == IDCANCEL)
        OnCancel();
    return notify.result;
}

} // namespace vd
