/*
 * Thins a polyline by Douglas-Peucker without recursion: simplify marks both ends as kept, then
 * takes one span at a time, finds the interior vertex farthest from the span's chord with
 * distanceToSegmentKm, and if that distance exceeds the tolerance keeps it and pushes the two
 * halves as new spans; the kept vertices are copied out in their original order.
 */
#include "tools/sampledata/src/geometry/Simplify.h"

#include <vector>

namespace sampledata {

double distanceToSegmentKm(const LocalPlane& plane, LonLat p, LonLat a, LonLat b) {
  const double px = plane.x(p), py = plane.y(p);
  const double ax = plane.x(a), ay = plane.y(a);
  const double bx = plane.x(b), by = plane.y(b);
  const double dx = bx - ax, dy = by - ay;
  const double length2 = dx * dx + dy * dy;
  // t is where p projects onto the line through a and b. It is then clamped to 0..1 so the nearest
  // point stays on the segment. A zero-length segment gives t = 0, so the distance is to a.
  double t = length2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0.0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  const double ex = ax + t * dx - px, ey = ay + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

Polyline simplify(const Polyline& line, double toleranceKm) {
  if (line.size() <= 2) return line;
  // One scale serves the whole line, taken at the latitude of its first point.
  const LocalPlane plane{std::cos(line.front().lat * M_PI / 180.0)};
  std::vector<bool> keep(line.size(), false);
  keep.front() = keep.back() = true;
  // An explicit stack: coastlines have tens of thousands of vertices.
  std::vector<std::pair<size_t, size_t>> spans{{0, line.size() - 1}};
  while (!spans.empty()) {
    auto [first, last] = spans.back();
    spans.pop_back();
    double worst = -1;
    size_t worstIndex = first;
    for (size_t i = first + 1; i < last; ++i) {
      const double d = distanceToSegmentKm(plane, line[i], line[first], line[last]);
      if (d > worst) { worst = d; worstIndex = i; }
    }
    // A span whose farthest vertex is within tolerance pushes nothing, so all its interior
    // vertices stay dropped; spans with no interior vertex leave worst at -1 and end here too.
    if (worst > toleranceKm) {
      keep[worstIndex] = true;
      spans.push_back({first, worstIndex});
      spans.push_back({worstIndex, last});
    }
  }
  Polyline result;
  for (size_t i = 0; i < line.size(); ++i)
    if (keep[i]) result.push_back(line[i]);
  return result;
}

}  // namespace sampledata
