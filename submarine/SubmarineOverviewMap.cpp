/*
 * Draws the overview map's lines through the projection: a graticule, outlines read from polyline
 * files, and the frame of one first-level depth mesh, all in 1/10000 degree. Trace joins the
 * projected points one after another and only moves, without drawing, to the first point after a
 * lift.
 */
#include "submarine/SubmarineOverviewMap.h"

#include "basemap/files/OutlinePolylineFile.h"

#include <algorithm>

namespace {

// A first-level mesh in 1/10000 degree: 40 minutes of latitude (6666, its south edge from the
// code by 6666.6665) by one degree.
constexpr double kMeshHeightUnitsExact = 6666.6665;
constexpr int kMeshHeightUnits = 6666;
constexpr int kMeshWidthUnits = 10000;
constexpr int kFirstLongitudeDegree = 100;

// Points joined one after another; the first after a lift is a move.
class Trace {
public:
    explicit Trace(vd::Dc& dc) : dc_(dc) {}
    // The next point after this is moved to, not drawn to.
    void Lift() { down_ = false; }
    void To(PixelPoint p)
    {
        if (down_)
            dc_.LineTo(p.x, p.y);
        else
            dc_.MoveTo(p.x, p.y);
        down_ = true;
    }

private:
    vd::Dc& dc_;
    bool down_ = false;
};

GeoPoint Degrees(int latitude, int longitude) { return {latitude * kOverviewUnitsPerDegree, longitude * kOverviewUnitsPerDegree}; }

void Segment(vd::Dc& dc, const SubmarineOverviewProjection& projection, GeoPoint from, GeoPoint to)
{
    const PixelPoint a = projection.Project(from);
    const PixelPoint b = projection.Project(to);
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
}

} // namespace

void DrawSubmarineGraticule(vd::Dc& dc, const SubmarineOverviewProjection& projection, int westEnd, int eastEnd)
{
    // Meridians at 120, 130, 140 and 150 E, each drawn from 50 N down to 20 N in six 5-degree
    // segments; parallels at 50, 40 and 30 N, the last two passes both at 30 N.
    for (int i = 0; i < 4; ++i) {
        const int meridian = 120 + 10 * i;
        for (int north = 25; north <= 50; north += 5)
            Segment(dc, projection, Degrees(north, meridian), Degrees(north - 5, meridian));
        const int parallel = std::max(30, 50 - 10 * i);
        Segment(dc, projection, Degrees(parallel, westEnd), Degrees(parallel, eastEnd));
    }
}

// North of 50 N or west of 115 E lies off the Japan overview.
bool OutsideJapanOverview(const GeoPoint& p) { return p.latitude > 500000 || p.longitude < 1150000; }

void DrawOverviewOutline(vd::Dc& dc, const std::string& winPath, const SubmarineOverviewProjection& projection,
                         bool japanOnly)
{
    const auto records = ReadOutlinePolylineFile(winPath);
    // A file that cannot be read draws nothing.
    if (!records)
        return;
    Trace trace(dc);
    for (const OutlineRecord& record : *records) {
        if (record.isPenUp()) {
            trace.Lift();
            continue;
        }
        const GeoPoint p{record.latitude, record.longitude};
        // A skipped point does not lift the pen, so the line joins the kept points on either side
        // of it.
        if (japanOnly && OutsideJapanOverview(p))
            continue;
        trace.To(projection.Project(p));
    }
}

void DrawDepthMeshFrame(vd::Dc& dc, const SubmarineOverviewProjection& projection, int latitudeCode,
                        int longitudeCode, bool japanOnly)
{
    // The south edge is truncated: code 54 gives 54 x 6666.6665 = 359999.991, so 359999; longitude
    // code 39 gives west 139 x 10000 = 1390000.
    const int south = static_cast<int>(latitudeCode * kMeshHeightUnitsExact);
    const int west = (longitudeCode + kFirstLongitudeDegree) * kOverviewUnitsPerDegree;
    const int north = south + kMeshHeightUnits;
    const int east = west + kMeshWidthUnits;
    // Five corners close the ring back at the south-west; with japanOnly, an outside corner is
    // passed over and its neighbours are joined.
    const GeoPoint corners[] = {{south, west}, {south, east}, {north, east}, {north, west}, {south, west}};
    Trace trace(dc);
    for (const GeoPoint& corner : corners) {
        if (japanOnly && OutsideJapanOverview(corner))
            continue;
        trace.To(projection.Project(corner));
    }
}
