/*
 * Maps a point in 1/10000 degree to pixels: y grows linearly south of 47 N, and x scales the
 * distance from 135 E by the same factor, divided by the latitude ratio at the point's whole
 * degree.
 */
#include "submarine/SubmarineOverviewProjection.h"

namespace {

constexpr int kCentreLongitude = 1350000;
constexpr int kTopLatitude = 470000;
// The single-precision factor, widened: the pixel positions depend on its exact value.
constexpr double kPixelsPerUnit = static_cast<double>(0.0031f);

} // namespace

SubmarineOverviewProjection::SubmarineOverviewProjection(int originX, int originY)
    : originX_(originX), originY_(originY)
{
    BuildLatitudeRatioTable(table_);
}

PixelPoint SubmarineOverviewProjection::Project(const GeoPoint& p) const
{
    // Integer division gives the whole degree: 355000 gives 35.
    const double k = LatitudeRatioAt(table_, p.latitude / kOverviewUnitsPerDegree);
    const int x = originX_ + static_cast<int>((p.longitude - kCentreLongitude) * kPixelsPerUnit / k);
    const int y = originY_ + static_cast<int>((kTopLatitude - p.latitude) * kPixelsPerUnit);
    return {x, y};
}
