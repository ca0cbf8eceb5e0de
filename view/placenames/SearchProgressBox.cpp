/*
 * Draws the progress box of a long search on the caller's device context. The constructor frames
 * the box and its shadow once, Step repaints the bar and percentage for a step count, and Clear
 * paints over everything with the background colour captured at construction. The object keeps
 * references to the device context and font, so both must outlive it.
 */
#include "view/placenames/SearchProgressBox.h"

#include "app/document/ColourScheme.h"
#include "platform/dc/Dc.h"
#include "platform/text/Format.h"
#include "view/common/MapPalette.h"
#include "view/common/RenderContext.h"

#include <algorithm>

namespace {

constexpr int kWideView = 800;
constexpr int kStepPixels = 8;
constexpr int kStepPercent = 5;
constexpr int kCyanBrush = 7;
constexpr int kShadowPen = 18;

} // namespace

SearchProgressBox::SearchProgressBox(const RenderContext& context, const vd::Font& font)
    : dc_(context.dc), background_(context.document.colours.m_crBackground), font_(font)
{
    const int w = context.clientWidth;
    // Narrow views put the box at a fixed place, whatever their width.
    box_ = w > kWideView ? vd::Rect{w - 170, 199, w - 18, 214} : vd::Rect{15, 605, 167, 620};
    vd::Dc& dc = dc_;
    // The caller's pen and brush are kept here and reselected at the end, so the frame leaves the
    // device context as it found it.
    const vd::Pen pen = dc.SelectObject(RendererPen(0));
    const vd::Brush brush = dc.SelectObject(RendererBrush(0));
    dc.Rectangle(box_);
    dc.SelectObject(RendererPen(kShadowPen));
    dc.MoveTo(box_.left + 2, box_.bottom);
    dc.LineTo(box_.right, box_.bottom);
    dc.LineTo(box_.right, box_.top + 1);
    dc.SelectObject(pen);
    dc.SelectObject(brush);
}

void SearchProgressBox::Step(int steps)
{
    vd::Dc& dc = dc_;
    // The bar is clamped inside the frame. In the 152-pixel wide box, 19 steps would reach left +
    // 153, so it stops at right - 1.
    const int barRight = std::min(box_.left + 1 + kStepPixels * steps, box_.right - 1);
    dc.FillRect({box_.left + 1, box_.top + 1, barRight, box_.bottom - 1}, RendererBrush(kCyanBrush));
    const vd::Font font = dc.SelectObject(font_);
    dc.SetBkMode(vd::OPAQUE);
    // A cyan text background matches the bar behind the percentage, and the previous colour is
    // restored after.
    const vd::COLORREF background = dc.SetBkColor(vd::RGB(0, 255, 255));
    dc.TextOut(box_.left + 2, box_.top + 1, vd::format("%2d", kStepPercent * steps) + "%");
    dc.SetBkMode(vd::TRANSPARENT);
    dc.SetBkColor(background);
    dc.SelectObject(font);
}

void SearchProgressBox::Clear()
{
    // The +1 takes in the shadow lines drawn on box_.right and box_.bottom, which FillRect's
    // exclusive edges would otherwise leave.
    dc_.FillRect({box_.left, box_.top, box_.right + 1, box_.bottom + 1}, vd::Brush(background_));
}
