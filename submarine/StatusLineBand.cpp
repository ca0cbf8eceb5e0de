/*
 * Shows a status text on the device context and later takes it away by keeping two snapshots of
 * the text's cell: what lay there before the text, and what the cell looked like just after it was
 * drawn. Write and WritePath first clear the previous text, then fit the new one to the band's
 * width and show it. Clear compares the current pixels with both snapshots.
 */
#include "submarine/StatusLineBand.h"

#include "platform/dc/TextFit.h"

#include <algorithm>

namespace {

// The font's line height, at least 1, so that a cell never gets zero height.
int CellHeight(const vd::Dc& dc)
{
    vd::TextMetric metric;
    dc.GetTextMetrics(metric);
    return std::max(1, metric.tmHeight);
}

} // namespace

StatusLineBand::StatusLineBand(vd::Dc& dc, int top, int width) : dc_(dc), top_(top), width_(std::max(1, width)) {}

void StatusLineBand::Write(int x, const std::string& text)
{
    Clear();
    Show(x, vd::textFittingWidth(dc_, text, width_));
}

void StatusLineBand::WritePath(int x, const std::string& text)
{
    Clear();
    Show(x, vd::pathFittingWidth(dc_, text, width_));
}

void StatusLineBand::Show(int x, const std::string& fitted)
{
    const vd::Size extent = dc_.GetTextExtent(fitted);
    // With width 800 and a text 300 wide written at x 600, left becomes 500; a text wider than the
    // band starts at 0.
    const int left = std::max(0, std::min(x, width_ - extent.cx));
    shown_ = {left, top_, left + std::max(1, extent.cx), top_ + std::max(extent.cy, CellHeight(dc_))};
    const int w = shown_.Width(), h = shown_.Height();
    // The under snapshot must be taken before TextOut and the drawn one after it, or Clear could
    // not tell the text's pixels apart.
    under_.emplace(w, h);
    under_->BitBlt(0, 0, w, h, &dc_, shown_.left, shown_.top, vd::SRCCOPY);
    dc_.TextOut(left, top_, fitted);
    drawn_.emplace(w, h);
    drawn_->BitBlt(0, 0, w, h, &dc_, shown_.left, shown_.top, vd::SRCCOPY);
}

void StatusLineBand::Clear()
{
    if (shown_.IsRectEmpty())
        return;
    const int w = shown_.Width(), h = shown_.Height();
    vd::ImageDc now(w, h);
    now.BitBlt(0, 0, w, h, &dc_, shown_.left, shown_.top, vd::SRCCOPY);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const vd::COLORREF text = drawn_->GetPixel(x, y);
            // A pixel is put back only where it still shows the text and the text changed it;
            // anything drawn there since differs from the drawn snapshot and stays.
            if (now.GetPixel(x, y) == text && under_->GetPixel(x, y) != text)
                now.SetPixel(x, y, under_->GetPixel(x, y));
        }
    dc_.BitBlt(shown_.left, shown_.top, w, h, &now, 0, 0, vd::SRCCOPY);
    // An empty cell means no text shows, so a second Clear does nothing.
    shown_ = {};
}
