#include "basemap/projection/OverviewPointPlacement.h"

#include "basemap/projection/AlbersProjection.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/LinearLatitudeRatio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// 1/10000 degree a second of arc, as the coordinate texts are read.
double TenThousandthDegrees(int seconds) { return DmsToTenThousandthDegrees(SecondsToDms(seconds)); }

// The middle of the values a pixel truncated toward zero stands for: pixel 0 takes (-1, 1).
double MiddleOfTruncated(int pixel) { return pixel > 0 ? pixel + 0.5 : pixel < 0 ? pixel - 0.5 : 0.0; }

// How far from the middle of a pixel a whole second may be sought; a pixel of the overviews is
// wider than a second, so the middle's rounding is at most this far off.
constexpr int kSecondsSought = 6;

} // namespace

PixelPoint OverviewPointPlacement::Project(double latitude, double longitude) const
{
    if (rule == Rule::Albers) {
        const PixelPoint p = AlbersProjection(0, refLatitude, refLongitude, scale).project(latitude, longitude);
        return {p.x + originX, p.y};
    }
    double k = 0;
    if (rule == Rule::GivenRatio)
        k = givenRatio;
    else if (rule == Rule::TableRatio)
        k = LatitudeRatioAt(table, static_cast<int>(latitude / 10000));
    else
        k = LinearLatitudeRatioDouble(latitude);
    const int y = static_cast<int>((refLatitude - latitude) / scale);
    const int x = static_cast<int>((longitude - refLongitude) / scale / k);
    return {x + originX, y};
}

std::optional<ArcSeconds> OverviewPointPlacement::SecondsAt(int x, int y) const
{
    if (!(scale > 0))
        return std::nullopt;
    double latitude = 0, longitude = 0;
    if (rule == Rule::Albers) {
        const AlbersProjection conic(0, refLatitude, refLongitude, scale);
        const double rho1 = std::trunc(conic.rho1);
        const auto place =
            conic.unproject(MiddleOfTruncated(x - originX), MiddleOfTruncated(y + static_cast<int>(rho1)) - rho1);
        if (!place)
            return std::nullopt;
        latitude = place->latitude;
        longitude = place->longitude;
    } else {
        latitude = refLatitude - MiddleOfTruncated(y) * scale;
        const double k = rule == Rule::GivenRatio   ? givenRatio
                         : rule == Rule::TableRatio ? LatitudeRatioAt(table, static_cast<int>(latitude / 10000))
                                                    : LinearLatitudeRatioDouble(latitude);
        longitude = refLongitude + MiddleOfTruncated(x - originX) * scale * k;
    }
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 900000 ||
        std::abs(longitude) > 3600000)
        return std::nullopt;
    const ArcSeconds middle{static_cast<int>(std::lround(latitude * 0.36)),
                            static_cast<int>(std::lround(longitude * 0.36))};
    // The nearest whole seconds, outward from the middle, that fall on the pixel again.
    for (int reach = 0; reach <= kSecondsSought; ++reach)
        for (int dLat = -reach; dLat <= reach; ++dLat)
            for (int dLon = -reach; dLon <= reach; ++dLon) {
                if (std::max(std::abs(dLat), std::abs(dLon)) != reach)
                    continue;
                const ArcSeconds seconds{middle.latitude + dLat, middle.longitude + dLon};
                if (Project(TenThousandthDegrees(seconds.latitude), TenThousandthDegrees(seconds.longitude)) ==
                    PixelPoint{x, y})
                    return seconds;
            }
    return middle;
}
