// Drawing into windows through a device context on their own back buffers: GetDC, the view's
// repaint (through the device context a test may choose) and the progress a long operation shows
// from inside it, the self-painted control and owner-drawn combo items.
#include "platform/dc/BitmapImpl.h"
#include "platform/dc/ImageDc.h"
#include "platform/ui/dialogs/ControlsImpl.h"
#include "platform/ui/dialogs/DialogImpl.h"
#include "platform/ui/toolkit/QtBridge.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/windows/View.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <utility>

namespace vd {

namespace {

// The colour the widget's palette gives its background role, converted to a COLORREF. It fills the
// back buffer of a window that paints its own buffer, before anything is drawn.
COLORREF backgroundOf(const QWidget* w)
{
    return ui::fromQColor(w->palette().color(w->backgroundRole()));
}

// Empty until setViewDrawObserver sets it; drawView then calls nothing.
ViewDrawObserver& viewDrawObserver()
{
    static ViewDrawObserver observer;
    return observer;
}

// Empty until setViewDrawDc sets it; drawView then draws through an ImageDc on the buffer.
ViewDrawDc& viewDrawDc()
{
    static ViewDrawDc maker;
    return maker;
}

// The view whose drawing runs now (the innermost one).
View*& viewBeingDrawn()
{
    // drawView sets this and puts back the outer view when it returns, so a nested draw leaves the
    // outer one current.
    static View* view = nullptr;
    return view;
}

} // namespace

ClientDc::ClientDc(std::shared_ptr<WindowImpl> window, std::unique_ptr<Dc> dc)
    : window_(std::move(window)), dc_(std::move(dc))
{
}

ClientDc::ClientDc(ClientDc&& other) noexcept
    : window_(std::move(other.window_)), dc_(std::move(other.dc_))
{
}

// The Dc is released first, so all its drawing is in the buffer when showBackBuffer puts it on
// screen. A moved-from ClientDc has no window and shows nothing.
ClientDc::~ClientDc()
{
    // The drawing ends before the window shows it.
    dc_.reset();
    if (window_)
        window_->showBackBuffer();
}

// Without a window or widget, the ClientDc holds no Dc. A window that paints its own buffer gets
// it filled with its background; any other gets its buffer as it stands.
ClientDc Window::GetDC()
{
    if (!impl_ || !impl_->widget)
        return ClientDc(impl_, nullptr);
    Bitmap& target = impl_->paintsOwnBuffer ? impl_->backBufferFilled(backgroundOf(impl_->widget)) : impl_->backBuffer();
    return ClientDc(impl_, std::make_unique<ImageDc>(target));
}

void drawView(View& view)
{
    WindowImpl* impl = view.impl();
    if (!impl || !impl->widget)
        return;
    // Each repaint starts from a white buffer.
    Bitmap& buffer = impl->backBufferFilled(RGB(255, 255, 255));
    // Also restores the outer view when OnDraw throws.
    struct Drawing {
        explicit Drawing(View& view) : outer(std::exchange(viewBeingDrawn(), &view)) {}
        ~Drawing() { viewBeingDrawn() = outer; }
        View* outer;
    } drawing(view);
    // A copy: the observer may be replaced while it runs.
    const ViewDrawObserver observer = viewDrawObserver();
    // Called before OnDraw with false and after it with true, both times on the same buffer.
    if (observer)
        observer(view, buffer, false);
    {
        // The Dc lives only within this block, so its drawing is finished before the observer's
        // second call sees the buffer.
        const ViewDrawDc maker = viewDrawDc();
        const std::unique_ptr<Dc> dc = maker ? maker(view, buffer) : std::make_unique<ImageDc>(buffer);
        view.OnDraw(*dc);
    }
    if (observer)
        observer(view, buffer, true);
}

void setViewDrawObserver(ViewDrawObserver observer)
{
    viewDrawObserver() = std::move(observer);
}

void setViewDrawDc(ViewDrawDc maker) { viewDrawDc() = std::move(maker); }

// Only a visible widget is repainted; otherwise nothing happens.
void ui::showDrawingSoFar()
{
    View* view = viewBeingDrawn();
    WindowImpl* impl = view ? view->impl() : nullptr;
    // The paint copies the back buffer as it is now; the drawing goes on afterwards.
    if (impl && impl->widget && impl->widget->isVisible())
        impl->widget->repaint();
}

// Marks the control as painting its own buffer and as needing a draw. With a widget, a paint is
// scheduled; the drawing happens in paintNow.
void PaintedControl::SetPainter(Painter painter)
{
    if (!impl_)
        return;
    impl_->painter = std::move(painter);
    impl_->paintsOwnBuffer = true;
    impl_->needsDraw = true;
    if (impl_->widget)
        impl_->widget->update();
}

// Draws at most once per SetPainter. The flag is cleared before drawing, so a paint asked for
// during the painter's run does not draw again.
void PaintedControl::paintNow()
{
    if (!impl_ || !impl_->widget || !impl_->painter || !impl_->needsDraw)
        return;
    impl_->needsDraw = false;
    // The buffer is recreated and filled with the background, so nothing from the last painting
    // shows through.
    impl_->clearBackBuffer();
    Bitmap& target = impl_->backBufferFilled(backgroundOf(impl_->widget));
    ImageDc dc(target);
    // A copy runs, so the painter may replace itself from inside the call.
    const auto painter = impl_->painter;
    painter(dc, GetClientRect());
}

// The control draws into its buffer first; the buffer is then copied to the widget's top left
// corner before the frame is painted.
void PaintedWidget::paintEvent(QPaintEvent* event)
{
    PaintScope scope;
    if (auto* painted = dynamic_cast<PaintedControl*>(handleOf(&control_)))
        painted->paintNow();
    if (control_.hasBackBuffer()) {
        QPainter painter(this);
        painter.drawImage(0, 0, bitmapImage(control_.currentBuffer()));
    }
    QFrame::paintEvent(event);
}

namespace {

// Draws one item through the combo class's DrawItem into a picture of the item's size.
QImage drawItem(WindowImpl& control, int row, const QRect& rect, bool selected, bool focused, const QWidget* w)
{
    auto* combo = dynamic_cast<ComboBox*>(handleOf(&control));
    Bitmap picture = bitmapFromImage([&] {
        // An empty item rect still gives a 1 by 1 picture. It is filled with the highlight colour
        // when selected, else with the base colour.
        QImage image(rect.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        image.fill(selected ? w->palette().color(QPalette::Highlight) : w->palette().color(QPalette::Base));
        return image;
    }());
    if (combo) {
        ImageDc dc(picture);
        DrawItemInfo info;
        info.dc = &dc;
        info.rect = {0, 0, rect.width(), rect.height()};
        info.itemId = row;
        // A row below 0, such as the current index of an empty combo, gets item data 0.
        info.itemData = row >= 0 ? combo->GetItemData(row) : 0;
        info.selected = selected;
        info.focused = focused;
        combo->DrawItem(info);
    }
    return bitmapImage(picture);
}

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(WindowImpl& control, QObject* parent) : QStyledItemDelegate(parent), control_(control) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const bool focused = option.state & QStyle::State_HasFocus;
        painter->drawImage(option.rect.topLeft(), drawItem(control_, index.row(), option.rect, selected, focused, option.widget));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* combo = dynamic_cast<ComboBox*>(handleOf(&control_));
        // Height comes from MeasureItem, or 16 when the control is not a ComboBox. Width is the
        // option's, or 40 when it has none.
        const int height = combo ? combo->MeasureItem(index.row()) : 16;
        return QSize(option.rect.width() > 0 ? option.rect.width() : 40, height);
    }

private:
    WindowImpl& control_;
};

// The closed combo shows its selected item through DrawItem too.
class OwnerDrawPainter : public QObject {
public:
    OwnerDrawPainter(WindowImpl& control, QObject* parent) : QObject(parent), control_(control) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (!combo || event->type() != QEvent::Paint)
            return false;
        QStylePainter painter(combo);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        // The combo's frame and arrow are drawn with empty text; the item's picture then fills the
        // edit field.
        option.currentText.clear();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        painter.drawImage(field.topLeft(), drawItem(control_, combo->currentIndex(), field, false, combo->hasFocus(), combo));
        // Returning true stops the combo's own paint, which would otherwise draw its text over the
        // picture.
        return true;
    }

private:
    WindowImpl& control_;
};

} // namespace

// Both the delegate and the filter take the combo as parent.
void installOwnerDraw(WindowImpl& control, QComboBox* combo)
{
    combo->setItemDelegate(new OwnerDrawDelegate(control, combo));
    combo->installEventFilter(new OwnerDrawPainter(control, combo)); // goes with the combo
}

} // namespace vd
