#pragma once
// Where the whole country's, a region's and a prefecture's map place a registered point, the place
// a pixel of such a map stands for, and the pointer's read-out there: one rule, the projection the
// map's coast is drawn with, so that a point written at a clicked pixel is drawn on that pixel
// again and stands where the coast and the read-out put its place.
#include "basemap/projection/AlbersProjection.h"
#include "basemap/projection/MapPoints.h"
#include "basemap/projection/SansonProjection.h"

#include <optional>

struct OverviewPointPlacement {
    // The map's projection: the Albers conic, or the band projection with one ratio for the whole
    // map (a prefecture map drawn at a fixed ratio) or the ratio table's entry at each point's own
    // whole degree.
    enum class Rule { Albers, GivenRatio, TableRatio };
    Rule rule = Rule::TableRatio;
    // The map's reference point (on pixel column originX, row 0; the Albers conic's central
    // meridian and upper standard parallel) and scale, in 1/10000 degree and 1/10000 degree per
    // pixel (the conic's radius in pixels).
    float refLatitude = 0;
    float refLongitude = 0;
    float scale = 1;
    int originX = 0;
    double givenRatio = 1;

    // The pixel of a place in 1/10000 degree, truncated toward zero.
    PixelPoint Project(double latitude, double longitude) const;
    // The place pixel (x, y) stands for, in whole arc-seconds: the middle of the pixel, moved by
    // a few seconds where that is needed for the place to be projected onto the pixel again;
    // nullopt where no place maps there.
    std::optional<ArcSeconds> SecondsAt(int x, int y) const;
    // The frame of a band map that frames its window, `width` x `height` pixels, in whole seconds
    // (truncated): north at row 0, south at row `height`, west at column 0 with the ratio of row
    // `height`'s degree, east at column `width` with the ratio of row 0's degree.
    struct WindowFrame {
        int north = 0, south = 0, west = 0, east = 0;
    };
    WindowFrame FrameOfWindow(int width, int height) const;

private:
    SansonProjection Band() const { return {originX, 0, refLatitude, refLongitude, scale}; }
    AlbersProjection Conic() const { return {originX, refLatitude, refLongitude, scale}; }
};
