#pragma once
// The view's two status lines: the framed box along the top where the registered point under the
// pointer is named, and the band along the bottom where the data-source caption stands and where
// the prompt of a route being drawn stands while it lasts, and the prompts of the tools. Both lie
// on the map's shaded ground.
#include "platform/dc/Geometry.h"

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

} // namespace statuslines
