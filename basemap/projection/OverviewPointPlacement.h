#pragma once
// Where the whole country's, a region's and a prefecture's map place a registered point, and the
// place a pixel of such a map stands for: one rule both ways, so that a point written at a
// clicked pixel is drawn on that pixel again.
#include "basemap/projection/LatitudeRatioTable.h"
#include "basemap/projection/MapPoints.h"

#include <optional>

struct ArcSeconds {
    int latitude = 0;
    int longitude = 0;
};

struct OverviewPointPlacement {
    // How a degree of longitude is shrunk against one of latitude: the Albers conic, one ratio
    // for the whole map, the table's ratio at each point's whole degree, or the straight-line
    // ratio of its latitude.
    enum class Rule { Albers, GivenRatio, TableRatio, LinearRatio };
    Rule rule = Rule::LinearRatio;
    // The map's reference point (on pixel column originX, row 0; the Albers conic's central
    // meridian and upper standard parallel) and scale, in 1/10000 degree and 1/10000 degree per
    // pixel.
    float refLatitude = 0;
    float refLongitude = 0;
    float scale = 1;
    int originX = 0;
    double givenRatio = 1;
    float table[kLatitudeRatioTableSize] = {};

    // The pixel of a place in 1/10000 degree, truncated toward zero.
    PixelPoint Project(double latitude, double longitude) const;
    // The place pixel (x, y) stands for, in whole arc-seconds: the middle of the pixel, moved by
    // a few seconds where that is needed for the place to be projected onto the pixel again;
    // nullopt where no place maps there.
    std::optional<ArcSeconds> SecondsAt(int x, int y) const;
};
