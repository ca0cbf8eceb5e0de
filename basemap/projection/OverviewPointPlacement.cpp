/*
 * Applies one placement rule in both directions. Project picks the conic or the band projection by
 * rule. SecondsAt inverts that same projection at a pixel's middle, then looks nearby for whole
 * seconds that Project sends back onto the pixel. FrameOfWindow derives a band map's window bounds
 * in seconds. Band and Conic are rebuilt from the fields on every call, so a changed field takes
 * effect at once.
 */
#include "basemap/projection/OverviewPointPlacement.h"

#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/SecondsOnPixel.h"

#include <cmath>

namespace {

// How far from the middle of a pixel a whole second may be sought; a pixel of the overviews is
// wider than a second, so the middle's rounding is at most this far off.
constexpr int kSecondsSought = 6;

} // namespace

PixelPoint OverviewPointPlacement::Project(double latitude, double longitude) const
{
    switch (rule) {
    case Rule::Albers:
        return Conic().project(latitude, longitude);
    case Rule::GivenRatio:
        return Band().project(latitude, longitude, givenRatio);
    case Rule::TableRatio:
        break;
    }
    // TableRatio: no ratio is passed, so the band projection uses its table's entry for each
    // point's own degree.
    return Band().project(latitude, longitude);
}

std::optional<ArcSeconds> OverviewPointPlacement::SecondsAt(int x, int y) const
{
    // A zero, negative or NaN scale has no inverse.
    if (!(scale > 0))
        return std::nullopt;
    double latitude = 0, longitude = 0;
    if (rule == Rule::Albers) {
        const AlbersProjection conic = Conic();
        // project subtracts the truncated rho1 only after truncating, so the pixel's middle is
        // taken in that unshifted coordinate. The shift is then taken off again, and unproject
        // adds it back.
        const double rho1 = std::trunc(conic.rho1);
        const auto place = conic.unproject(originX + MiddleOfTruncated(x - originX),
                                           MiddleOfTruncated(y + static_cast<int>(rho1)) - rho1);
        if (!place)
            return std::nullopt;
        latitude = place->latitude;
        longitude = place->longitude;
    } else {
        // Inverts the band projection: rows measure latitude from the reference, and columns
        // measure longitude times the ratio at that latitude.
        latitude = refLatitude - MiddleOfTruncated(y) * scale;
        const double k = rule == Rule::GivenRatio ? givenRatio : Band().ratioAt(latitude);
        longitude = refLongitude + MiddleOfTruncated(x - originX) * scale * k;
    }
    // Beyond 90 degrees of latitude or 360 of longitude, no place is returned.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 900000 ||
        std::abs(longitude) > 3600000)
        return std::nullopt;
    // 0.36 turns 1/10000 degree into seconds: 346916.7 -> 124890.
    const ArcSeconds middle{static_cast<int>(std::lround(latitude * 0.36)),
                            static_cast<int>(std::lround(longitude * 0.36))};
    // Candidate seconds are judged by projecting them through Project itself. A point saved at
    // those seconds is therefore drawn on this pixel by the same rule.
    return SecondsOnPixel(middle, {x, y}, kSecondsSought, [this](ArcSeconds seconds) {
        return Project(SecondsToTenThousandthDegrees(seconds.latitude),
                       SecondsToTenThousandthDegrees(seconds.longitude));
    });
}

OverviewPointPlacement::WindowFrame OverviewPointPlacement::FrameOfWindow(int width, int height) const
{
    // In single precision, as the frames were always worked out.
    const float bottom = refLatitude - static_cast<float>(height) * scale;
    const SansonProjection band = Band();
    const float bottomRatio = band.ratioAt(bottom);
    const float topRatio = band.ratioAt(refLatitude);
    return {.north = static_cast<int>(refLatitude * 0.36f),
            .south = static_cast<int>(bottom * 0.36f),
            .west = static_cast<int>((refLongitude - static_cast<float>(originX) * bottomRatio * scale) * 0.36f),
            .east = static_cast<int>((static_cast<float>(width - originX) * scale * topRatio + refLongitude) * 0.36f)};
}
