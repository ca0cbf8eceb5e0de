#include "submarine/StatusLineBand.h"

#include <algorithm>

namespace {

int CellHeight(const vd::Dc& dc)
{
    vd::TextMetric metric;
    dc.GetTextMetrics(metric);
    return metric.tmHeight;
}

} // namespace

StatusLineBand::StatusLineBand(vd::Dc& dc, int top, int width)
    : dc_(dc), top_(top), width_(std::max(1, width)), height_(std::max(1, CellHeight(dc))), under_(width_, height_)
{
    under_.BitBlt(0, 0, width_, height_, &dc_, 0, top_, vd::SRCCOPY);
}

void StatusLineBand::Write(int x, const std::string& text)
{
    Clear();
    const int extent = dc_.GetTextExtent(text).cx;
    dc_.TextOut(std::max(0, std::min(x, width_ - extent)), top_, text);
}

void StatusLineBand::Clear() { dc_.BitBlt(0, top_, width_, height_, &under_, 0, 0, vd::SRCCOPY); }
