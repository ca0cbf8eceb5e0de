/*
 * Writes a first-level mesh as a 320 x 320 grid of land heights. The mesh's corner comes from its
 * four-digit code, and only the rings whose extent reaches the mesh are kept. For each row, from
 * north to south, the crossings of those rings with the row's centre latitude are found once. Each
 * cell of the row is then classed as land or sea by a binary search in those crossings, not by a
 * full polygon test. meshBlock5x5 lists the codes of the block around a mesh.
 */
#include "tools/sampledata/src/relief/ElevationMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sampledata {

namespace {

constexpr int kSide = 320;                          // cells a side
constexpr double kMeshCellLat = (2.0 / 3.0) / kSide;    // 7.5 seconds
constexpr double kMeshCellLon = 1.0 / kSide;            // 11.25 seconds
constexpr size_t kHeaderChars = 1009;               // with its line end, the 1010 the readers skip

// The longitudes where the rings' edges cross the latitude, sorted. A point of that latitude is
// inside a ring when an odd number of that ring's crossings lie east of it (the even-odd rule of
// insideRing), so each ring keeps its own list.
std::vector<std::vector<double>> crossings(const std::vector<const Polyline*>& rings, double lat) {
  std::vector<std::vector<double>> lists;
  for (const Polyline* ring : rings) {
    std::vector<double> xs;
    // j trails i by one vertex, so the closing edge from the last vertex back to the first is
    // visited as well.
    for (size_t i = 0, j = ring->size() - 1; i < ring->size(); j = i++) {
      const LonLat a = (*ring)[i], b = (*ring)[j];
      // The half-open test counts a vertex lying exactly on the row only once, and it skips level
      // edges, so the division never sees b.lat == a.lat.
      if ((a.lat > lat) != (b.lat > lat)) xs.push_back((b.lon - a.lon) * (lat - a.lat) / (b.lat - a.lat) + a.lon);
    }
    std::sort(xs.begin(), xs.end());
    // A ring that the row never crosses cannot hold any point of the row, so it is dropped.
    if (!xs.empty()) lists.push_back(std::move(xs));
  }
  return lists;
}

bool onLand(const std::vector<std::vector<double>>& lists, double lon) {
  return std::any_of(lists.begin(), lists.end(), [lon](const std::vector<double>& xs) {
    // upper_bound counts the crossings strictly east of lon. With crossings {135.1, 135.4}, lon
    // 135.2 has one east of it (odd, land), while lon 135.5 has none (sea).
    return (xs.end() - std::upper_bound(xs.begin(), xs.end(), lon)) % 2 == 1;
  });
}

std::string header(int mesh) {
  char text[128];
  std::snprintf(text, sizeof text, "%04d 250m elevation mesh derived from ETOPO5 (5-minute grid, bilinear); not survey data",
                mesh);
  std::string line = text;
  // Pads the line with spaces, or cuts it, to exactly kHeaderChars.
  line.resize(kHeaderChars, ' ');
  return line;
}

}  // namespace

ByteBuffer elevationMeshFile(const Relief& relief, const std::vector<PrefecturePolygon>& polygons, int mesh) {
  // Example: mesh 5235 gives south 52 / 1.5 = 34.6667 and west 135, so the box runs from 135 to
  // 136 E and from 34.6667 to 35.3333 N.
  const double south = (mesh / 100) / 1.5, west = 100.0 + mesh % 100;
  const Box box{west, south, west + 1.0, south + 2.0 / 3.0};
  std::vector<const Polyline*> rings;
  for (const PrefecturePolygon& p : polygons) {
    const auto [minLon, maxLon] = std::minmax_element(p.ring.begin(), p.ring.end(),
                                                      [](LonLat a, LonLat b) { return a.lon < b.lon; });
    const auto [minLat, maxLat] = std::minmax_element(p.ring.begin(), p.ring.end(),
                                                      [](LonLat a, LonLat b) { return a.lat < b.lat; });
    // The empty check comes first, so the end iterators that minmax_element returns for an empty
    // ring are never dereferenced.
    if (!p.ring.empty() && minLon->lon <= box.east && maxLon->lon >= box.west && minLat->lat <= box.north &&
        maxLat->lat >= box.south)
      rings.push_back(&p.ring);
  }
  ByteBuffer file;
  appendLine(&file, header(mesh));
  char field[16];
  for (int row = 0; row < kSide; ++row) {
    // Row 0 is the northern row; its centre lies 319.5 cells north of the southern edge.
    const double lat = south + (kSide - row - 0.5) * kMeshCellLat;
    const auto lists = crossings(rings, lat);
    // Example: mesh 5235, first row gives "5235  001".
    std::snprintf(field, sizeof field, "%04d  %03d", mesh, row + 1);
    std::string record = field;
    for (int column = 0; column < kSide; ++column) {
      const LonLat centre{west + (column + 0.5) * kMeshCellLon, lat};
      if (onLand(lists, centre.lon)) {
        // Negative relief on land is written as 0, and the value is capped at 99999 so the field
        // stays five characters wide.
        const long metres = std::max(0L, std::lround(relief(centre)));
        std::snprintf(field, sizeof field, "%05ld", std::min(metres, 99999L));
        record += field;
      } else {
        record += "-9999";
      }
    }
    appendLine(&file, record);
  }
  return file;
}

std::vector<int> meshBlock5x5(int centreMesh) {
  std::vector<int> meshes;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) meshes.push_back(centreMesh + dy * 100 + dx);
  return meshes;
}

}  // namespace sampledata
