#pragma once
// The view's two status lines: the framed box along the top where the registered point under the
// pointer is named, and the band along the bottom where the data-source caption stands and where
// the prompt of a route being drawn stands while it lasts, and the prompts of the tools. Both lie
// on the map's shaded ground.
#include "platform/dc/Geometry.h"

#include <algorithm>

namespace statuslines {

inline constexpr int kWideView = 800; // a view wider than this is a wide one
inline constexpr int kBandHeight = 26;

// The top line's frame (right and bottom edges excluded, as a rectangle is drawn).
inline vd::Rect ItemStatusBox(int clientWidth)
{
    return {10, 3, clientWidth > kWideView ? 440 : 380, 24};
}

// The prompt of the range enlargement tool, a white box on the top line of a wide view, else on
// the band.
inline vd::Rect RangePromptBox(int clientWidth, int clientHeight)
{
    return clientWidth > kWideView ? vd::Rect{10, 2, 430, 25} : vd::Rect{0, clientHeight - 21, 420, clientHeight + 1};
}

// The prompt of a route traced by dragging over registered points, a white box on the band.
inline vd::Rect RouteDragPromptBox(int clientWidth, int clientHeight)
{
    const bool wide = clientWidth > kWideView;
    return {wide ? 465 : 0, clientHeight - 25, wide ? 885 : 420, clientHeight - (wide ? 2 : 3)};
}

// The prompt of a route drawn by clicking registered points, a white box on the band.
inline vd::Rect RouteClickPromptBox(int clientWidth, int clientHeight)
{
    const bool wide = clientWidth > kWideView;
    return {wide ? 465 : 5, clientHeight - 25, wide ? 935 : 475, clientHeight - 2};
}

// The bottom band from `left` to the client's right edge.
inline vd::Rect StatusBand(int left, int clientWidth, int clientHeight)
{
    return {left, clientHeight - kBandHeight, clientWidth, clientHeight};
}

// Where the data-source caption, the bottom line, is written: right of the pointer's read-out on
// a wide view, else from the left edge.
inline vd::Point CaptionOrigin(int clientWidth, int clientHeight)
{
    const bool wide = clientWidth > kWideView;
    return {wide ? 470 : 2, clientHeight - (wide ? 19 : 18)};
}

// The caption's own ground, whatever lay under it (a layer's progress box, the map's lines): the
// band from the caption to the right edge on a wide view; on a narrow one the text's cell, a
// pixel round it, from the left edge.
inline vd::Rect CaptionGround(int clientWidth, int clientHeight, vd::Size text)
{
    const vd::Point at = CaptionOrigin(clientWidth, clientHeight);
    if (clientWidth > kWideView)
        return StatusBand(at.x, clientWidth, clientHeight);
    return {0, at.y - 1, at.x + text.cx + 2, std::min(at.y + text.cy + 1, clientHeight)};
}

// The smallest rectangle holding both.
inline vd::Rect Spanning(const vd::Rect& a, const vd::Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// All that a prompt on the bottom band takes and gives back: its box and the whole line, from the
// caption's place (the left edge on a narrow view) to the right edge.
inline vd::Rect BottomPromptLine(const vd::Rect& box, int clientWidth, int clientHeight)
{
    const int left = clientWidth > kWideView ? CaptionOrigin(clientWidth, clientHeight).x : 0;
    return Spanning(box, StatusBand(left, clientWidth, clientHeight));
}

// The same for the range prompt: on the top line of a wide view, where it takes the status line of
// the point under the pointer, else on the bottom band.
inline vd::Rect RangePromptLine(int clientWidth, int clientHeight)
{
    const vd::Rect box = RangePromptBox(clientWidth, clientHeight);
    return clientWidth > kWideView ? Spanning(box, ItemStatusBox(clientWidth))
                                   : BottomPromptLine(box, clientWidth, clientHeight);
}

} // namespace statuslines
