#include "tests/support/DrawnLayoutCheck.h"

#include "tests/support/DrawnCaption.h"

#include "platform/ui/toolkit/QtBridge.h"
#include "platform/ui/windows/WindowImpl.h"

#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <climits>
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
    ~HandedOnRecording() override { drawings_->push_back(TakeCalls()); }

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

// Where a call draws on the window: its rectangle, or the span of its lines' points; empty for a
// call that draws nothing there (and for lines drawn in another mapping mode than the view's).
vd::Rect extentOf(const vd::RecordedCall& call)
{
    if (!call.deviceRect.IsRectEmpty() || call.op.points.empty() || call.state.mapMode != vd::MM_TEXT)
        return call.deviceRect;
    const int dx = call.state.viewportOrg.x - call.state.windowOrg.x;
    const int dy = call.state.viewportOrg.y - call.state.windowOrg.y;
    vd::Rect span{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const vd::Point& p : call.op.points)
        span = {std::min(span.left, p.x + dx), std::min(span.top, p.y + dy), std::max(span.right, p.x + dx + 1),
                std::max(span.bottom, p.y + dy + 1)};
    return span;
}

// A framed box on the window. Its texts are written while the drawing stays inside it; once
// something is drawn outside it, the box is done, and a text drawn on it later was drawn over it
// (a map's name over its legend).
struct Box {
    vd::Rect place;
    bool holdsTexts = false;
    bool done = false;
};

// A text a drawing leaves on the window, with the box it was written into and the finished box
// of texts it was drawn over.
struct TextLeft {
    const vd::RecordedCall* call;
    std::optional<vd::Rect> into;
    std::optional<vd::Rect> over;
};

std::vector<TextLeft> textsLeft(const Drawing& drawing, const QWidget& view)
{
    std::vector<TextLeft> texts;
    std::vector<Box> boxes;
    for (const vd::RecordedCall& call : drawing) {
        vd::Rect extent = extentOf(call);
        if (call.op.kind == vd::DrawOp::TextOut && call.state.font.GetLogFont().lfEscapement == 0 &&
            !call.op.text.empty()) {
            // The innermost box still being written around the cell's top-left corner.
            Box* into = nullptr;
            for (Box& box : boxes)
                if (!box.done && holdsText(box.place, call.deviceRect, view) &&
                    (!into || contains(into->place, box.place)))
                    into = &box;
            std::optional<vd::Rect> over;
            for (const Box& box : boxes)
                if (box.done && box.holdsTexts && overlapSeen(call.deviceRect, box.place))
                    over = box.place;
            if (into)
                into->holdsTexts = true;
            texts.push_back({&call, into ? std::optional(into->place) : std::nullopt, over});
            // A text too long for its box runs out of it: it does not end the box.
            extent = {call.deviceRect.left, call.deviceRect.top, call.deviceRect.left + 1, call.deviceRect.top + 1};
        } else if (coversItsRectangle(call)) {
            std::erase_if(texts,
                          [&](const TextLeft& text) { return contains(call.deviceRect, text.call->deviceRect); });
            std::erase_if(boxes, [&](const Box& box) { return contains(call.deviceRect, box.place); });
        }
        if (!extent.IsRectEmpty())
            for (Box& box : boxes)
                if (!contains(box.place, extent))
                    box.done = true;
        if (isFramedBox(call))
            boxes.push_back({call.deviceRect});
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
        if (const DrawnCaption caption = drawnCaption(*button); !caption.whole())
            faults.push_back(name + " needs " + std::to_string(caption.ink.width()) +
                             " pixels for its caption but has " + std::to_string(caption.room.width()));
        if (!contains(window, place))
            faults.push_back(name + " runs past the window's edge " + describe(window));
    }
    for (const Drawing& drawing : drawings)
        for (const auto& [text, box, over] : textsLeft(drawing, view)) {
            const vd::Rect& cell = text->deviceRect;
            if (!contains(window, cell))
                faults.push_back(describe(*text) + " runs past the window's edge " + describe(window));
            if (box && !contains(*box, cell))
                faults.push_back(describe(*text) + " runs out of the box " + describe(*box) + " it is written into");
            if (over)
                faults.push_back(describe(*text) + " is drawn over the box " + describe(*over) +
                                 " and the texts written into it");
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
