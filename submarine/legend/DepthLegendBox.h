#pragma once
// Where the depth legend stands on the map: Ombrisk draws the legend in this box, and the sheet
// map keeps its names, symbols and frame lines off it. Each kind of legend has its box at the
// right of the map (the tint's, the relief's, the contours', the soundings'); a box that would
// run past the `bottom` the caller gives (a narrow window's side panel stands in its column
// below the map) is lifted to end there.
#include "platform/dc/Geometry.h"

#include <algorithm>
#include <optional>

namespace depthlegend {

enum Kind { kTint = 0, kContours = 1, kBothSoundings = 2, kMeasuredSoundings = 3 };

// The legend's box of `kind` (the tint's relief form when `relief` is not 0) by a map whose right
// edge is `right`; nullopt for a kind that has no legend.
inline std::optional<vd::Rect> DepthLegendBox(int kind, int relief, int bottom, int right)
{
    int top = 0;
    int height = 0;
    switch (kind) {
    case kTint:
        top = relief == 0 ? 340 : 500;
        height = relief == 0 ? 320 : 100;
        break;
    case kContours:
        top = 370;
        height = 165;
        break;
    case kBothSoundings:
        top = 500;
        height = 75;
        break;
    case kMeasuredSoundings:
        top = 500;
        height = 55;
        break;
    default:
        return std::nullopt;
    }
    if (top + height > bottom)
        top = std::max(0, bottom - height);
    return vd::Rect{right - 150, top, right - 10, top + height};
}

} // namespace depthlegend
