#include "basemap/projection/SheetPointPlacement.h"

#include "basemap/projection/PixelCoordinate.h"
#include "basemap/projection/SecondsOnPixel.h"

#include <cmath>

namespace {

// How far from the middle of a pixel a whole second may be sought: the rounding of the middle is
// half a second off, and a sheet's pixel spans several seconds.
constexpr int kSecondsSought = 3;

} // namespace

SheetMapPixel SheetPointPlacement::Offset(ArcSeconds place) const
{
    const float dx = static_cast<float>(place.longitude - westSeconds);
    const float dy = static_cast<float>(place.latitude - southSeconds);
    if (layout == Layout::Range)
        return {dx * scaleX, static_cast<float>(mapPixelHeight) - dy * scaleY};
    return SheetMapPoint(dx, dy, scaleX, scaleY, layout == Layout::Block);
}

PixelPoint SheetPointPlacement::Project(ArcSeconds place) const
{
    const SheetMapPixel p = Offset(place);
    return {TruncatedPixel(p.x) + originX, TruncatedPixel(p.y) + originY};
}

std::optional<ArcSeconds> SheetPointPlacement::SecondsAt(int x, int y) const
{
    if (!(scaleX > 0) || !(scaleY > 0))
        return std::nullopt;
    const double across = MiddleOfTruncated(x - originX);
    const double down = MiddleOfTruncated(y - originY);
    double dx = 0, dy = 0; // seconds east and north of the origin's place
    if (layout == Layout::Range) {
        dx = across / scaleX;
        dy = (mapPixelHeight - down) / scaleY;
    } else {
        const double rows = layout == Layout::Block ? 3 * kSheetUnits : kSheetUnits;
        dx = across / (static_cast<double>(scaleX) * kSheetUnitsPerSecondAcross);
        dy = (scaleY * rows - down) / (static_cast<double>(scaleY) * kSheetUnitsPerSecondDown);
    }
    if (!std::isfinite(dx) || !std::isfinite(dy) || std::abs(dx) > 1e8 || std::abs(dy) > 1e8)
        return std::nullopt;
    const ArcSeconds middle{southSeconds + static_cast<int>(std::lround(dy)),
                            westSeconds + static_cast<int>(std::lround(dx))};
    return SecondsOnPixel(middle, {x, y}, kSecondsSought, [this](ArcSeconds place) { return Project(place); });
}
