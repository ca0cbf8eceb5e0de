#pragma once
// Where a sheet map (one sheet, a block of sheets, a free extent) places a registered point, and
// the place a pixel of it stands for: one rule both ways, so that a point written at a clicked
// pixel is drawn on that pixel again.
#include "basemap/projection/MapPoints.h"
#include "basemap/projection/SheetGrid.h"

#include <optional>

struct SheetPointPlacement {
    // One sheet (its rows counted up from its south edge, 320 units), a block of sheets (from
    // 7200 seconds below its north edge, 960 units) or a free extent (in seconds, its rows up from
    // its south edge).
    enum class Layout { OneSheet, Block, Range };
    Layout layout = Layout::OneSheet;
    // The pixel and the place in whole seconds the points are measured from, and the scales:
    // pixels per sheet unit, or per second on a free extent, whose height in pixels is given.
    int originX = 0, originY = 0;
    int westSeconds = 0, southSeconds = 0;
    float scaleX = 1, scaleY = 1;
    int mapPixelHeight = 0;

    // Where the place falls from the origin, before truncation; its pixel, truncated.
    SheetMapPixel Offset(ArcSeconds place) const;
    PixelPoint Project(ArcSeconds place) const;
    // The place pixel (x, y) stands for, as SecondsOnPixel.h finds it; nullopt on a map without
    // scale.
    std::optional<ArcSeconds> SecondsAt(int x, int y) const;
};
