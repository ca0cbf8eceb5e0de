/*
 * Implements the latitude-band projection around one reference point, origin pixel and scale. The
 * constructor fills the ratio table once, and `ratioAt` picks a row of that table for a latitude.
 * `project` without a ratio takes it from `ratioAt`, while the other overload takes a ratio the
 * caller fixes. `unproject` turns a pixel row into a whole-degree ratio and hands it to
 * `unprojectAtRatio`, which does the arithmetic.
 */
#include "basemap/projection/SansonProjection.h"

#include "basemap/projection/PixelCoordinate.h"

#include <cmath>

SansonProjection::SansonProjection(int originX_, int originY_, float lat0_, float lon0_, float scale_)
    : originX(originX_), originY(originY_), lat0(lat0_), lon0(lon0_), scale(scale_)
{
    // Built once here; every projection and inverse reads this table afterwards.
    BuildLatitudeRatioTable(table);
}

float SansonProjection::ratioAt(double latitude) const
{
    // The whole degree truncates toward zero: 35.9999 degrees takes row 35. Held within the
    // table's rows before it becomes an int, so a latitude of a damaged file (NaN among them)
    // takes an end row.
    const double degree = std::trunc(latitude / 10000.0);
    const double held = !(degree >= kLatitudeRatioFirstDegree) ? kLatitudeRatioFirstDegree
                        : degree > kLatitudeRatioLastDegree    ? kLatitudeRatioLastDegree
                                                               : degree;
    return LatitudeRatioAt(table, static_cast<int>(held));
}

PixelPoint SansonProjection::project(double latitude, double longitude) const
{
    return project(latitude, longitude, ratioAt(latitude));
}

PixelPoint SansonProjection::project(double latitude, double longitude, double ratio) const
{
    // Rows grow southward: a latitude 10000 units below lat0 at scale 100 lands 100 rows below
    // originY.
    const double rows = (static_cast<double>(lat0) - latitude) / static_cast<double>(scale);
    // Shrinking by the ratio works as a division: with scale 100 and ratio 0.8, 8000 units east of
    // lon0 give 80 columns, then 100.
    const double columns = ((longitude - static_cast<double>(lon0)) / static_cast<double>(scale)) / ratio;
    return {TruncatedPixel(columns) + originX, TruncatedPixel(rows) + originY};
}

GeoPoint SansonProjection::unproject(int x, int y, int ratioRow) const
{
    // The ratio row's latitude in degrees: with lat0 360000, scale 100 and ratioRow 50 rows below
    // originY it is 355000 units, 35.5 degrees, which truncates to table row 35.
    const double ratioLatitude =
        (static_cast<double>(lat0) - static_cast<double>(scale) * (ratioRow - originY)) * 0.0001;
    return unprojectAtRatio(x, y, LatitudeRatioAt(table, static_cast<int>(std::trunc(ratioLatitude))));
}

GeoPoint SansonProjection::unprojectAtRatio(int x, int y, double ratio) const
{
    const double lat0d = lat0;
    const double scaled = scale;
    // The latitude does not depend on the ratio; both results truncate toward zero to whole
    // 1/10000-degree units.
    const double latitude = std::trunc(lat0d - scaled * (y - originY));
    const double longitude = std::trunc(ratio * (x - originX) * scaled + static_cast<double>(lon0));
    return {static_cast<int>(latitude), static_cast<int>(longitude)};
}
