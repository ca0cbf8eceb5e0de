#pragma once
// The place in whole seconds of arc a pixel of a map stands for, found from the middle of the
// pixel: a pixel truncated toward zero stands for the values up to the next whole one away from
// zero, and the whole seconds nearest that middle which the map's own rule draws on the pixel
// are the place.
#include "basemap/projection/MapPoints.h"

#include <algorithm>
#include <cstdlib>

// The middle of the values a pixel truncated toward zero stands for: pixel 0 takes (-1, 1).
inline double MiddleOfTruncated(int pixel) { return pixel > 0 ? pixel + 0.5 : pixel < 0 ? pixel - 0.5 : 0.0; }

// The whole seconds nearest `middle`, outward ring by ring up to `reach` seconds, that `project`
// puts on `pixel`; the middle itself when none does (a pixel narrower than a second).
template <class Project>
ArcSeconds SecondsOnPixel(ArcSeconds middle, PixelPoint pixel, int reach, const Project& project)
{
    for (int ring = 0; ring <= reach; ++ring)
        for (int dLat = -ring; dLat <= ring; ++dLat)
            for (int dLon = -ring; dLon <= ring; ++dLon) {
                if (std::max(std::abs(dLat), std::abs(dLon)) != ring)
                    continue;
                const ArcSeconds seconds{middle.latitude + dLat, middle.longitude + dLon};
                if (project(seconds) == pixel)
                    return seconds;
            }
    return middle;
}
