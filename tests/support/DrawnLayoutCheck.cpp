#include "tests/support/DrawnLayoutCheck.h"

#include "platform/ui/QtBridge.h"
#include "platform/ui/WindowImpl.h"

#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace drawncheck {

namespace {

// A text cell shares a few pixels with a control (the blank rows above and below its letters)
// without hiding any of its letters.
constexpr int kOverlapSeen = 3;

// A drawing of the view goes through a recording device context on the back buffer; when the
// drawing ends its calls join the others.
class HandedOnRecording : public vd::RecordingDc {
public:
    HandedOnRecording(const vd::Bitmap& buffer, std::shared_ptr<std::vector<Drawing>> drawings)
        : vd::RecordingDc(buffer), drawings_(std::move(drawings))
    {
    }
    ~HandedOnRecording() override { drawings_->push_back(Calls()); }

private:
    std::shared_ptr<std::vector<Drawing>> drawings_;
};

std::string describe(const vd::Rect& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

std::string describe(const vd::RecordedCall& text)
{
    return "the text \"" + text.op.text + "\" at " + describe(text.deviceRect);
}

bool contains(const vd::Rect& outer, const vd::Rect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool overlapSeen(const vd::Rect& a, const vd::Rect& b)
{
    const int width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width >= kOverlapSeen && height >= kOverlapSeen;
}

// A box drawn with a frame a user sees: a text whose cell starts inside it was written into it.
bool isFramedBox(const vd::RecordedCall& call)
{
    switch (call.op.kind) {
    case vd::DrawOp::Rectangle:
    case vd::DrawOp::RoundRect:
        return call.state.pen.Style() != vd::PS_NULL;
    case vd::DrawOp::FrameRect:
    case vd::DrawOp::Draw3dRect:
    case vd::DrawOp::DrawEdge:
        return true;
    default:
        return false;
    }
}

// A call that paints every pixel of its rectangle over what was there.
bool coversItsRectangle(const vd::RecordedCall& call)
{
    switch (call.op.kind) {
    case vd::DrawOp::FillRect:
    case vd::DrawOp::FillSolidRect:
    case vd::DrawOp::SetDIBitsToDevice:
        return true;
    case vd::DrawOp::Rectangle:
    case vd::DrawOp::RoundRect:
        return call.state.brush.Style() != vd::BS_NULL && call.state.rop2 == vd::R2_COPYPEN;
    case vd::DrawOp::PatBlt:
    case vd::DrawOp::BitBlt:
    case vd::DrawOp::StretchBlt:
    case vd::DrawOp::StretchDIBits:
        return call.op.rop == vd::SRCCOPY || call.op.rop == vd::PATCOPY || call.op.rop == vd::BLACKNESS ||
               call.op.rop == vd::WHITENESS;
    default:
        return false;
    }
}

// A box of the window's own furniture holds texts (a legend, a progress box, a label's frame):
// not a map, whose names may run past its frame (at most half the window either way), nor a
// point's symbol beside its name (at least as tall as the text).
bool holdsText(const vd::Rect& box, const vd::Rect& cell, const QWidget& view)
{
    return box.Width() <= view.width() / 2 && box.Height() <= view.height() / 2 && box.Height() >= cell.Height() &&
           box.PtInRect({cell.left, cell.top});
}

// The texts a drawing leaves on the window, each with the box it was written into.
std::vector<std::pair<const vd::RecordedCall*, std::optional<vd::Rect>>> textsLeft(const Drawing& drawing,
                                                                                   const QWidget& view)
{
    std::vector<std::pair<const vd::RecordedCall*, std::optional<vd::Rect>>> texts;
    std::vector<vd::Rect> boxes;
    for (const vd::RecordedCall& call : drawing) {
        if (call.op.kind == vd::DrawOp::TextOut && call.state.font.GetLogFont().lfEscapement == 0 &&
            !call.op.text.empty()) {
            // The innermost box around the cell's top-left corner.
            std::optional<vd::Rect> into;
            for (const vd::Rect& box : boxes)
                if (holdsText(box, call.deviceRect, view) && (!into || contains(*into, box)))
                    into = box;
            texts.emplace_back(&call, into);
            continue;
        }
        if (coversItsRectangle(call)) {
            std::erase_if(texts, [&](const auto& text) { return contains(call.deviceRect, text.first->deviceRect); });
            std::erase_if(boxes, [&](const vd::Rect& box) { return contains(call.deviceRect, box); });
        }
        if (isFramedBox(call))
            boxes.push_back(call.deviceRect);
    }
    return texts;
}

vd::Rect rectOf(const QRect& r) { return vd::Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

} // namespace

ViewDrawRecording::ViewDrawRecording() : drawings_(std::make_shared<std::vector<Drawing>>())
{
    vd::setViewDrawDc([drawings = drawings_](vd::View&, const vd::Bitmap& buffer) -> std::unique_ptr<vd::Dc> {
        return std::make_unique<HandedOnRecording>(buffer, drawings);
    });
}

ViewDrawRecording::~ViewDrawRecording() { vd::setViewDrawDc({}); }

std::vector<Drawing> ViewDrawRecording::takeDrawings() { return std::exchange(*drawings_, {}); }

std::vector<std::string> drawnLayoutFaults(const std::vector<Drawing>& drawings, const QWidget& view)
{
    std::vector<std::string> faults;
    const vd::Rect window{0, 0, view.width(), view.height()};
    std::vector<std::pair<const QWidget*, vd::Rect>> controls;
    for (const QWidget* child : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&view))
            continue;
        const vd::Rect place = rectOf(child->geometry());
        controls.emplace_back(child, place);
        const auto* button = qobject_cast<const QPushButton*>(child);
        if (!button)
            continue;
        const std::string name = "the button \"" + vd::ui::us(button->text()) + "\" at " + describe(place);
        if (const int needs = vd::ui::pushButtonCaptionWidth(button->text(), button->font()); needs > place.Width())
            faults.push_back(name + " needs " + std::to_string(needs) + " pixels for its caption but has " +
                             std::to_string(place.Width()));
        if (!contains(window, place))
            faults.push_back(name + " runs past the window's edge " + describe(window));
    }
    for (const Drawing& drawing : drawings)
        for (const auto& [text, box] : textsLeft(drawing, view)) {
            const vd::Rect& cell = text->deviceRect;
            if (!contains(window, cell))
                faults.push_back(describe(*text) + " runs past the window's edge " + describe(window));
            if (box && !contains(*box, cell))
                faults.push_back(describe(*text) + " runs out of the box " + describe(*box) + " it is written into");
            for (const auto& [control, place] : controls)
                if (overlapSeen(cell, place)) {
                    const auto* button = qobject_cast<const QPushButton*>(control);
                    faults.push_back(
                        describe(*text) + " lies under the " +
                        (button ? "button \"" + vd::ui::us(button->text()) + "\"" : std::string("control")) + " at " +
                        describe(place));
                }
        }
    // A screen drawn again says the same: each fault once.
    std::vector<std::string> once;
    for (std::string& fault : faults)
        if (std::find(once.begin(), once.end(), fault) == once.end())
            once.push_back(std::move(fault));
    return once;
}

} // namespace drawncheck
