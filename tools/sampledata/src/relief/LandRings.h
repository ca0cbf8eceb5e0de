#pragma once
// The prefecture polygons' rings with their boxes, so a point at sea passes over most rings by
// their box alone: the relief files test every cell of several degrees against them.
#include "tools/sampledata/src/nationalland/NationalLand.h"

#include <vector>

namespace sampledata {

struct BoxedRing {
  Box box;
  const Polyline* ring;  // the polygon's own, which must outlive this
};

std::vector<BoxedRing> boxedRings(const std::vector<PrefecturePolygon>& polygons);

// Whether the point lies inside any prefecture's ring.
bool onLand(const std::vector<BoxedRing>& rings, LonLat p);

}  // namespace sampledata
