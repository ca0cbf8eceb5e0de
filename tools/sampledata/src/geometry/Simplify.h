#pragma once
// Douglas-Peucker thinning of lines for the small-scale outline files, and the distance to a
// segment it measures.
#include "tools/sampledata/src/geometry/Geo.h"

namespace sampledata {

// A local equirectangular plane in km, its scale taken at one latitude.
struct LocalPlane {
  double cosLat;
  double x(LonLat p) const { return p.lon * cosLat * kKmPerDegree; }
  double y(LonLat p) const { return p.lat * kKmPerDegree; }
  static constexpr double kKmPerDegree = 111.195;
};

// The distance in km from p to the nearest point of the segment a-b, on the plane.
double distanceToSegmentKm(const LocalPlane& plane, LonLat p, LonLat a, LonLat b);

// Keeps the end points and every vertex needed so that no dropped vertex lies farther than
// toleranceKm from the kept line (distances on a local equirectangular plane).
Polyline simplify(const Polyline& line, double toleranceKm);

}  // namespace sampledata
