/*
 * Pairs each prefecture ring with the box of its vertices, so that onLand can reject a point by
 * the box before running the full insideRing test.
 */
#include "tools/sampledata/src/relief/LandRings.h"

#include <algorithm>

namespace sampledata {

std::vector<BoxedRing> boxedRings(const std::vector<PrefecturePolygon>& polygons) {
  std::vector<BoxedRing> rings;
  for (const auto& polygon : polygons) {
    // The box starts inverted so that the first vertex sets all four sides; an empty ring keeps
    // this inverted box.
    Box box{180, 90, -180, -90};
    for (LonLat v : polygon.ring)
      box = {std::min(box.west, v.lon), std::min(box.south, v.lat), std::max(box.east, v.lon),
             std::max(box.north, v.lat)};
    rings.push_back({box, &polygon.ring});
  }
  return rings;
}

bool onLand(const std::vector<BoxedRing>& rings, LonLat p) {
  return std::any_of(rings.begin(), rings.end(),
                     [&](const BoxedRing& r) { return r.box.contains(p) && insideRing(p, *r.ring); });
}

}  // namespace sampledata
