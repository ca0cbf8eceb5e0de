/*
 * Walks a line through first-level meshes in a scaled space where mesh edges fall on whole
 * numbers, cutting each segment at every edge it crosses. splitIntoMeshes collects consecutive
 * pieces in one mesh as lines of fractions within that mesh, storing them only for wanted meshes.
 * keepRunsInMeshes joins pieces into runs of coordinates while the predicate accepts their mesh.
 */
#include "tools/sampledata/src/geometry/MeshSplit.h"

#include <algorithm>
#include <vector>

namespace sampledata {
namespace {

// Mesh space: u = longitude - 100 degrees, v = latitude x 1.5, so mesh edges lie on integers.
struct WalkPoint {
  double t = 0;  // position along the segment
  double u = 0;
  double v = 0;
  LonLat lonLat;
  // Equality compares only the mesh-space position; it is used to skip zero-length pieces.
  bool operator==(const WalkPoint& o) const { return u == o.u && v == o.v; }
};

// Segment endpoints keep their input lon/lat exactly; only crossings get lon/lat derived from u
// and v later.
WalkPoint atVertex(LonLat p, double t) { return {t, p.lon - 100.0, p.lat * 1.5, p}; }

// Calls onPiece(start, end, mesh code) for every piece of the line that lies in one mesh.
template <class OnPiece>
void walkMeshes(const Polyline& line, OnPiece onPiece) {
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const WalkPoint p = atVertex(line[i], 0.0), q = atVertex(line[i + 1], 1.0);
    std::vector<WalkPoint> cuts{p, q};
    auto addCrossings = [&](double from, double to, bool alongU) {
      // Crossings lie strictly between the endpoints: u from 39.3 to 41.2 gives 40 and 41.
      for (double k = std::floor(std::min(from, to)) + 1; k < std::max(from, to); k += 1.0) {
        WalkPoint c;
        c.t = (k - from) / (to - from);
        c.u = alongU ? k : p.u + c.t * (q.u - p.u);
        c.v = alongU ? p.v + c.t * (q.v - p.v) : k;
        cuts.push_back(c);
      }
    };
    addCrossings(p.u, q.u, true);
    addCrossings(p.v, q.v, false);
    std::sort(cuts.begin(), cuts.end(), [](const WalkPoint& a, const WalkPoint& b) { return a.t < b.t; });
    // A crossing through a mesh corner shows up on both axes: keep one point with both edges.
    std::vector<WalkPoint> merged;
    for (const WalkPoint& c : cuts) {
      // Crossings at nearly the same t are merged, taking whole-number coordinates from each so
      // the point sits on both edges. Merging never touches an endpoint (t 0 or 1), so vertices
      // stay exact.
      if (!merged.empty() && c.t - merged.back().t < 1e-12 && c.t != 1.0 && merged.back().t != 0.0) {
        if (c.u == std::floor(c.u)) merged.back().u = c.u;
        if (c.v == std::floor(c.v)) merged.back().v = c.v;
        continue;
      }
      merged.push_back(c);
    }
    for (WalkPoint& c : merged)
      if (c.t != 0.0 && c.t != 1.0) c.lonLat = {c.u + 100.0, c.v / 1.5};
    for (size_t k = 0; k + 1 < merged.size(); ++k) {
      const WalkPoint& a = merged[k];
      const WalkPoint& b = merged[k + 1];
      if (a == b) continue;
      // The mesh is taken from the piece's midpoint, so a piece ending on an edge still counts in
      // the mesh it runs through; row*100+column matches meshCodeOf.
      const int row = static_cast<int>(std::floor((a.v + b.v) / 2));
      const int column = static_cast<int>(std::floor((a.u + b.u) / 2));
      onPiece(a, b, row * 100 + column);
    }
  }
}

MeshFraction fractionIn(const WalkPoint& p, int mesh) {
  const int row = mesh / 100, column = mesh % 100;
  // The first value runs 0 to 1 from the west edge; the second is measured down from the north
  // edge, e.g. v = 53.25 in mesh 5339 gives 54 - 53.25 = 0.75. The clamp absorbs rounding.
  return {std::clamp(p.u - column, 0.0, 1.0), std::clamp(row + 1 - p.v, 0.0, 1.0)};
}

}  // namespace

void splitIntoMeshes(const Polyline& line, const std::function<bool(int)>& wanted,
                     MeshPieces* pieces) {
  int currentMesh = -1;
  std::vector<MeshFraction> current;
  auto flush = [&] {
    if (current.size() >= 2 && wanted(currentMesh)) (*pieces)[currentMesh].push_back(current);
    current.clear();
  };
  walkMeshes(line, [&](const WalkPoint& a, const WalkPoint& b, int mesh) {
    // A change of mesh starts a new line at the piece's start. Leaving a mesh and re-entering it
    // yields a separate line.
    if (mesh != currentMesh || current.empty()) {
      flush();
      currentMesh = mesh;
      current.push_back(fractionIn(a, mesh));
    }
    current.push_back(fractionIn(b, mesh));
  });
  flush();
}

std::vector<Polyline> keepRunsInMeshes(const Polyline& line, const std::function<bool(int)>& keep) {
  std::vector<Polyline> runs;
  Polyline current;
  auto flush = [&] {
    if (current.size() >= 2) runs.push_back(current);
    current.clear();
  };
  walkMeshes(line, [&](const WalkPoint& a, const WalkPoint& b, int mesh) {
    // A rejected mesh ends the current run, and the next kept piece starts a fresh one.
    if (!keep(mesh)) { flush(); return; }
    if (current.empty()) current.push_back(a.lonLat);
    current.push_back(b.lonLat);
  });
  flush();
  return runs;
}

}  // namespace sampledata
