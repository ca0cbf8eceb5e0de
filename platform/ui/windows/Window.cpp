/*
 * Implements the window handle on top of Qt widgets: each Window forwards to a shared WindowImpl,
 * whose QPointer widget becomes null once Qt destroys it, so operations check it and do nothing or
 * return an empty value without it. The impl's owner receives the virtual calls; timers and posted
 * messages hold only a weak pointer to the impl and look the owner up when they fire. The view and
 * self-painted controls paint their back buffer themselves, while other windows get a child
 * overlay that shows it. Dialog helpers find controls by id through the DialogImpl.
 */
#include "platform/ui/windows/Window.h"

#include "platform/dc/BitmapImpl.h"

#include "platform/ui/dialogs/ControlsImpl.h"
#include "platform/ui/dialogs/DialogImpl.h"
#include "platform/ui/windows/FramePlacement.h"
#include "platform/ui/toolkit/QtBridge.h"
#include "platform/ui/windows/Pointer.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/windows/View.h"
#include "platform/ui/windows/ViewWidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace vd {

using ui::qs;
using ui::us;

namespace {

// Shows a window's back buffer over its normal look; input passes through to the window.
class BackBufferOverlay : public QWidget {
public:
    // The image is a reference to the WindowImpl's own buffer, so a buffer made anew or cleared
    // shows at the overlay's next paint.
    BackBufferOverlay(QWidget* parent, const Bitmap& image)
        : QWidget(parent), image_(image)
    {
        // Clicks and moves fall through to the window below, and Qt does not fill the overlay's
        // background before its paint.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(parent->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A cleared buffer draws nothing, so the window's normal look shows through.
        if (image_.IsNull())
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, bitmapImage(image_));
    }

private:
    const Bitmap& image_;
};

} // namespace

WindowImpl::~WindowImpl()
{
    // Stopped here so that no timer keeps firing for a window whose impl is gone.
    stopTimers();
}

void WindowImpl::setText(const std::string& text)
{
    // Kept even without a widget, so the text can be read back before the window exists.
    text_ = text;
    if (widget)
        widget->setWindowTitle(qs(text));
}

std::string WindowImpl::text() const
{
    return text_;
}

namespace {

// A back buffer as large as its window, but no larger than the screen: a window of 32767 x 32767
// would need gigabytes.
QSize bufferSizeFor(const QWidget* widget)
{
    // For example, a 4000 x 300 window on a 1920 x 1080 screen gets a 1920 x 300 buffer, and a 0 x
    // 0 window a 1 x 1 one.
    const Size screen = ui::backend().screenSize();
    const QSize size = widget ? widget->size() : QSize(1, 1);
    return size.boundedTo(QSize(screen.cx, screen.cy)).expandedTo(QSize(1, 1));
}

} // namespace

Bitmap& WindowImpl::backBuffer()
{
    // The buffer is kept while its size matches, so drawings through GetDC add up; a resize starts
    // it again from the window's look.
    const QSize size = bufferSizeFor(widget);
    if (buffer_.IsNull() || buffer_.GetSize() != Size{size.width(), size.height()}) {
        // Drawing starts on what the window shows now.
        QImage look = widget ? widget->grab().toImage() : QImage(size, QImage::Format_RGB32);
        // A grab of a window larger than the screen (or a failed grab) does not match the bounded
        // size, so the buffer starts white instead.
        if (look.size() != size) {
            look = QImage(size, QImage::Format_RGB32);
            look.fill(Qt::white);
        }
        buffer_ = bitmapFromImage(look);
    }
    return buffer_;
}

Bitmap& WindowImpl::backBufferFilled(COLORREF fill)
{
    // Unlike backBuffer, the colour is used only when the buffer is made anew; an existing buffer
    // of the right size keeps its contents.
    const QSize size = bufferSizeFor(widget);
    if (buffer_.IsNull() || buffer_.GetSize() != Size{size.width(), size.height()}) {
        // Made in its colour at once (an empty size gives one pixel, as an empty image did).
        if (!buffer_.CreateBitmap(size.width(), size.height(), fill & 0xFFFFFFu))
            buffer_.CreateBitmap(1, 1);
    }
    return buffer_;
}

void WindowImpl::showBackBuffer()
{
    if (!widget || buffer_.IsNull())
        return;
    // The view paints the buffer in its own paintEvent, so scheduling that paint is enough.
    if (paintsOwnBuffer) {
        widget->update();
        return;
    }
    // Made once, as a child of the widget, and then reused.
    if (!overlay_) {
        overlay_ = new BackBufferOverlay(widget, buffer_);
        overlay_->show();
    }
    // Resized and raised each time: the window may have changed size, and controls added since
    // would otherwise cover it.
    overlay_->setGeometry(widget->rect());
    overlay_->raise();
    overlay_->update();
}

void WindowImpl::clearBackBuffer()
{
    buffer_ = Bitmap();
    if (overlay_)
        overlay_->update();
}

void WindowImpl::stopTimers()
{
    // Each seam handle is stopped before the map is emptied.
    for (const auto& [id, handle] : timers)
        ui::stopTimer(handle);
    timers.clear();
}

QWidget* widgetOf(const Window* window)
{
    // Null both for a handle without an impl and after Qt has destroyed the widget, which is what
    // IsWindow reports.
    return window && window->impl() ? window->impl()->widget.data() : nullptr;
}

Window* handleOf(WindowImpl* impl)
{
    return impl ? impl->owner : nullptr;
}

Window::Window() = default;

Window::~Window()
{
    // The mouse is never left held by a window that is gone.
    if (ui::GetCapture() == this)
        ui::ReleaseCapture();
    // A control made at run time is destroyed with the handle that owns it.
    if (impl_ && impl_->ownedByHandle && impl_->owner == this) {
        Window::DestroyWindow();
        // The control's default handle holds the control too: without this the two keep each
        // other alive.
        const auto control = impl_;
        // The local copy keeps the impl alive while the default handle goes, since that handle
        // holds the impl too.
        control->defaultHandle.reset();
    }
    // Ownership passes back to the default handle, unless that is this object, so timers and
    // posted messages reach it or nobody.
    if (impl_ && impl_->owner == this)
        impl_->owner = impl_->defaultHandle.get() != this ? impl_->defaultHandle.get() : nullptr;
}

void Window::attach(std::shared_ptr<WindowImpl> impl)
{
    impl_ = std::move(impl);
    // Attaching the default handle does not take ownership from a subclass handle already
    // attached.
    if (impl_ && impl_->defaultHandle.get() != this)
        impl_->owner = this;
}

bool Window::IsWindow() const
{
    return widgetOf(this) != nullptr;
}

int Window::GetDlgCtrlID() const
{
    return impl_ ? impl_->id : 0;
}

std::uint32_t Window::GetStyle() const
{
    return impl_ ? impl_->style : 0;
}

void Window::SetWindowText(const std::string& text)
{
    if (impl_)
        impl_->setText(text);
}

std::string Window::GetWindowText() const
{
    return impl_ ? impl_->text() : std::string();
}

void Window::EnableWindow(bool enable)
{
    if (auto* w = widgetOf(this))
        w->setEnabled(enable);
}

bool Window::IsWindowEnabled() const
{
    auto* w = widgetOf(this);
    return w && w->isEnabled();
}

void Window::ShowWindow(int command)
{
    // Any command other than SW_HIDE shows the window.
    if (auto* w = widgetOf(this))
        w->setVisible(command != SW_HIDE);
}

bool Window::IsWindowVisible() const
{
    auto* w = widgetOf(this);
    // Qt reports false also while any ancestor is hidden.
    return w && w->isVisible();
}

namespace {

QWidget* focusWidgetOf(QWidget* w)
{
    // An editable combo box takes focus in its line edit, which therefore receives the focus
    // events.
    if (auto* combo = comboWidgetOf(w); combo && combo->lineEdit())
        return combo->lineEdit();
    return w->focusProxy() ? w->focusProxy() : w;
}

} // namespace

void moveFocusTo(WindowImpl& control)
{
    DialogImpl* owner = control.dialog;
    if (!control.widget)
        return;
    // Already focused: nothing is reported twice.
    if (owner && owner->focusedId == control.id)
        return;
    if (owner) {
        // Climbs to the top dialog, then collects it and all its descendants breadth-first;
        // indexing lets the vector grow while it is walked.
        DialogImpl* top = owner;
        while (top->parentDialog)
            top = top->parentDialog;
        std::vector<DialogImpl*> dialogs{top};
        for (size_t i = 0; i < dialogs.size(); ++i)
            for (DialogImpl* child : dialogs[i]->children)
                dialogs.push_back(child);
        for (DialogImpl* d : dialogs)
            if (d->focusedId != 0)
                if (WindowImpl* old = d->control(d->focusedId)) {
                    // Sent directly, not through Qt's focus handling, so the old control hears it
                    // even when the window is inactive.
                    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
                    QCoreApplication::sendEvent(focusWidgetOf(old->widget), &out);
                }
    }
    QWidget* target = focusWidgetOf(control.widget);
    target->setFocus(Qt::OtherFocusReason);
    if (owner && owner->focusedId != control.id) {
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(target, &in);
        // The dialog's record, not Qt's focus, is what HasFocus answers from for its controls.
        owner->focusedId = control.id;
    }
}

void Window::SetFocus()
{
    // Controls go through moveFocusTo so their dialog's record and focus events stay in step.
    if (impl_ && impl_->isControl) {
        moveFocusTo(*impl_);
        return;
    }
    if (auto* w = widgetOf(this))
        w->setFocus(Qt::OtherFocusReason);
}

bool Window::HasFocus() const
{
    if (impl_ && impl_->dialog)
        return impl_->dialog->focusedId == impl_->id;
    auto* w = widgetOf(this);
    return w && w->hasFocus();
}

void Window::MoveWindow(int x, int y, int width, int height, bool)
{
    auto* w = widgetOf(this);
    if (!w)
        return;
    // placeFrame receives the whole rectangle, frame included.
    if (w->isWindow()) {
        // A top-level window's size includes its frame.
        placeFrame(*w, QRect(x, y, width, height));
        return;
    }
    w->setGeometry(x, y, width, height);
}

void Window::MoveWindow(const ui::Rect& rect, bool repaint)
{
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void Window::SetWindowPos(int x, int y)
{
    if (auto* w = widgetOf(this))
        w->move(x, y);
}

ui::Rect Window::GetClientRect() const
{
    auto* w = widgetOf(this);
    if (!w)
        return {};
    return {0, 0, w->width(), w->height()};
}

ui::Rect Window::GetWindowRect() const
{
    auto* w = widgetOf(this);
    if (!w)
        return {};
    // The right and bottom are exclusive: origin (10, 20) and size 100 x 50 give {10, 20, 110,
    // 70}.
    const QPoint origin = w->isWindow() ? w->frameGeometry().topLeft() : w->mapToGlobal(QPoint(0, 0));
    const QSize size = w->isWindow() ? w->frameGeometry().size() : w->size();
    return {origin.x(), origin.y(), origin.x() + size.width(), origin.y() + size.height()};
}

void Window::CenterWindow()
{
    auto* w = widgetOf(this);
    if (!w)
        return;
    QRect area;
    // Centred on the parent's top-level window, else on the primary screen's area without task
    // bars.
    if (w->parentWidget())
        area = w->parentWidget()->window()->geometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // For example, a 200 x 100 window over an area centred at (960, 540) moves to (860, 490).
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

ui::Point Window::ClientToScreen(ui::Point point) const
{
    auto* w = widgetOf(this);
    // Without a widget the point comes back unchanged.
    if (!w)
        return point;
    const QPoint p = w->mapToGlobal(QPoint(point.x, point.y));
    return {p.x(), p.y()};
}

ui::Point Window::ScreenToClient(ui::Point point) const
{
    auto* w = widgetOf(this);
    if (!w)
        return point;
    const QPoint p = w->mapFromGlobal(QPoint(point.x, point.y));
    return {p.x(), p.y()};
}

void Window::Invalidate(bool erase)
{
    if (!impl_ || !impl_->widget)
        return;
    // Erasing a control shows its normal look again, without what was drawn into it.
    if (erase && impl_->isControl && !impl_->painter)
        impl_->clearBackBuffer();
    // Set before the draw request, which only draws while the flag is set.
    impl_->needsDraw = true;
    // The view draws outside Qt's paint, so it needs its own request besides the update.
    if (auto* view = dynamic_cast<ViewWidget*>(impl_->widget.data()))
        view->requestDraw();
    impl_->widget->update();
}

bool Window::IsRepaintPending() const
{
    return impl_ && impl_->widget && impl_->needsDraw;
}

void Window::UpdateWindow()
{
    auto* w = widgetOf(this);
    if (!w)
        return;
    // At once, so that progress drawn during a long operation shows; inside a paint handler
    // the repaint is scheduled instead.
    if (PaintScope::depth() != 0 || !w->isVisible()) {
        w->update();
        return;
    }
    // The view and self-painted controls draw into their back buffers now, whether or not the
    // screen takes the repaint at once.
    if (impl_->needsDraw && impl_->paintsOwnBuffer) {
        PaintScope scope;
        if (auto* view = dynamic_cast<View*>(impl_->owner)) {
            // Cleared before drawing, so an invalidation made by OnDraw stays pending.
            impl_->needsDraw = false;
            drawView(*view);
        } else if (auto* painted = dynamic_cast<PaintedControl*>(impl_->owner)) {
            painted->paintNow();
        }
    }
    // Synchronous, unlike update.
    w->repaint();
}

void Window::RedrawWindow()
{
    // Erases, so a control's GetDC drawing goes, then draws at once.
    Invalidate(true);
    UpdateWindow();
}

Window* Window::GetParent() const
{
    if (!impl_)
        return nullptr;
    // A control answers its dialog, a child dialog its parent; a control created on another
    // window, and a top-level window, answer null.
    if (impl_->dialog && impl_->isControl)
        return &impl_->dialog->object;
    if (auto* d = dynamic_cast<DialogImpl*>(impl_.get()); d && d->parentDialog)
        return &d->parentDialog->object;
    return nullptr;
}

Window* Window::GetDlgItem(int id) const
{
    auto* d = dynamic_cast<DialogImpl*>(impl_.get());
    // Only a dialog has items; any other window answers null.
    return d ? handleOf(d->find(id)) : nullptr;
}

void Window::SetDlgItemText(int id, const std::string& text)
{
    if (Window* w = GetDlgItem(id))
        w->SetWindowText(text);
}

std::string Window::GetDlgItemText(int id) const
{
    const Window* w = GetDlgItem(id);
    return w ? w->GetWindowText() : std::string();
}

void Window::SetDlgItemInt(int id, int value, bool isSigned)
{
    // Unsigned writes the bit pattern: -1 becomes "4294967295".
    SetDlgItemText(id, isSigned ? std::to_string(value) : std::to_string(static_cast<unsigned>(value)));
}

int Window::GetDlgItemInt(int id, bool* translated, bool isSigned) const
{
    // The old platform's rule: optional blanks, an optional "-" (signed only), digits, and
    // nothing else after them.
    const std::string text = GetDlgItemText(id);
    // For example "  -12" signed skips two blanks, takes the sign, reads 12 up to the end, and
    // returns -12.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (isSigned && i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    long long value = 0;
    const size_t digitsFrom = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        // Stops before the value can overflow; the unread digit leaves i short of the end, so the
        // text is rejected.
        if (value > 0xFFFFFFFFLL)
            break;
        ++i;
    }
    // The signed bound allows one more when negative: "-2147483648" is accepted, "2147483648" is
    // not.
    const bool ok = i > digitsFrom && i == text.size() && (isSigned ? value <= 0x7FFFFFFFLL + (negative ? 1 : 0) : value <= 0xFFFFFFFFLL);
    if (translated)
        *translated = ok;
    if (!ok)
        return 0;
    return static_cast<int>(negative ? -value : value);
}

void Window::CheckDlgButton(int id, int check)
{
    if (auto* b = dynamic_cast<Button*>(GetDlgItem(id)))
        b->SetCheck(check);
}

int Window::IsDlgButtonChecked(int id) const
{
    auto* b = dynamic_cast<Button*>(GetDlgItem(id));
    return b ? b->GetCheck() : BST_UNCHECKED;
}

void Window::CheckRadioButton(int firstId, int lastId, int checkId)
{
    // Ids in the range that are not buttons are skipped; with firstId above lastId nothing
    // changes.
    for (int id = firstId; id <= lastId; ++id)
        if (auto* b = dynamic_cast<Button*>(GetDlgItem(id)))
            b->SetCheck(id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int Window::GetCheckedRadioButton(int firstId, int lastId) const
{
    // The first checked id in the range wins; 0 when none is.
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    return 0;
}

void Window::SetTimer(int id, int intervalMs)
{
    if (!impl_)
        return;
    // One timer per id: setting it again restarts it with the new interval.
    KillTimer(id);
    std::weak_ptr<WindowImpl> weak = impl_;
    // The callback holds only a weak pointer, so after the impl is gone it does nothing, and it
    // calls whichever handle owns the impl at that moment.
    impl_->timers[id] = ui::startTimer(intervalMs, [weak, id] {
        if (auto impl = weak.lock())
            if (Window* w = impl->owner)
                w->OnTimer(id);
    });
}

void Window::KillTimer(int id)
{
    if (!impl_)
        return;
    const auto found = impl_->timers.find(id);
    if (found == impl_->timers.end())
        return;
    ui::stopTimer(found->second);
    impl_->timers.erase(found);
}

void Window::OnTimer(int) {}

void Window::PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (!impl_)
        return;
    std::weak_ptr<WindowImpl> weak = impl_;
    // With the widget as context, Qt drops the call if the widget is destroyed first; a window
    // without a widget uses the application.
    QObject* context = impl_->widget ? static_cast<QObject*>(impl_->widget.data()) : qApp;
    QTimer::singleShot(0, context, [weak, message, wParam, lParam] {
        if (auto impl = weak.lock())
            if (Window* w = impl->owner)
                w->OnMessage(message, wParam, lParam);
    });
}

std::intptr_t Window::SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // Called at once, on the owner when there is one, so a subclass handle's override runs.
    Window* target = impl_ && impl_->owner ? impl_->owner : this;
    return target->OnMessage(message, wParam, lParam);
}

std::intptr_t Window::OnMessage(unsigned, std::uintptr_t, std::intptr_t)
{
    return 0;
}

void Window::ClearBackBuffer()
{
    if (impl_)
        impl_->clearBackBuffer();
}

} // namespace vd
