/*
 * Writes the sea soundings one whole-degree square at a time: depthPointFiles boxes the prefecture
 * rings once, then runs squareFile for each square from the south-west corner, west to east and
 * then north. squareFile first files each 5-minute grid node under the 500 m cell that its printed
 * coordinates fall in. It then scans the cells row by row from the south and writes one line for
 * each sea cell, giving the node when it is itself below sea level and otherwise the interpolated
 * cell centre.
 */
#include "tools/sampledata/src/relief/DepthPoints.h"

#include "tools/sampledata/src/relief/LandRings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sampledata {
namespace {

constexpr int kRowsPerDegree = 240;     // 15 seconds of latitude
constexpr int kColumnsPerDegree = 160;  // 22.5 seconds of longitude
constexpr int kNodesPerDegree = 12;     // ETOPO5: 5 minutes

// The written text of a coordinate and the value read back from it, so that a node is put in the
// cell where its written position falls.
double written(double degrees) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", degrees);
  // Example: 34 + 1/12 prints as "34.083333", which reads back slightly below the true value;
  // times 240 that is 19.99992, so the node goes to row 19 and not row 20.
  return std::strtod(text, nullptr);
}

// Elevation -0.3 rounds to a depth of 0 and is raised to 1; -152.6 gives 153.
int depthOf(double elevation) { return std::max(1, static_cast<int>(std::lround(-elevation))); }

void appendPoint(ByteBuffer* out, char kind, LonLat p, int depth) {
  char line[64];
  // Latitude comes before longitude here, the reverse of LonLat's order.
  std::snprintf(line, sizeof line, "%c %.6f %.6f %d", kind, p.lat, p.lon, depth);
  appendLine(out, line);
}

ByteBuffer squareFile(const DepthGrid& grid, const std::vector<BoxedRing>& rings, int lat, int lon) {
  // The grid nodes of the square by the cell their written position falls in.
  std::map<std::pair<int, int>, LonLat> nodes;
  for (int a = 0; a < kNodesPerDegree; ++a)
    for (int b = 0; b < kNodesPerDegree; ++b) {
      // A node step is 20 rows and about 13.3 columns, so no two nodes of a square land in the
      // same cell.
      const LonLat node{written(lon + double(b) / kNodesPerDegree), written(lat + double(a) / kNodesPerDegree)};
      const int row = static_cast<int>(std::floor((node.lat - lat) * kRowsPerDegree));
      const int column = static_cast<int>(std::floor((node.lon - lon) * kColumnsPerDegree));
      if (row >= 0 && row < kRowsPerDegree && column >= 0 && column < kColumnsPerDegree)
        nodes[{row, column}] = node;
    }
  ByteBuffer out;
  for (int row = 0; row < kRowsPerDegree; ++row)
    for (int column = 0; column < kColumnsPerDegree; ++column) {
      const LonLat centre{lon + (column + 0.5) / kColumnsPerDegree, lat + (row + 0.5) / kRowsPerDegree};
      // A cell counts as sea only when its centre is outside every ring and its interpolated
      // elevation is below 0.
      if (onLand(rings, centre) || grid.elevation(centre) >= 0) continue;
      const auto node = nodes.find({row, column});
      // A node that fell in a sea cell but is itself at or above 0 gives way to the centre, so
      // every kind "0" line carries a negative grid value.
      if (node != nodes.end() && grid.elevation(node->second) < 0)
        appendPoint(&out, '0', node->second, depthOf(grid.elevation(node->second)));
      else
        appendPoint(&out, '1', centre, depthOf(grid.elevation(centre)));
    }
  return out;
}

}  // namespace

Box depthSquaresBox(const DepthSquares& s) {
  // Cell centres reach almost to lat + 1 and lon + 1, so the box must extend one degree past the
  // last corners: for the defaults that is 134-137 E and 34-36 N.
  return {double(s.westLon), double(s.southLat), double(s.eastLon + 1), double(s.northLat + 1)};
}

std::map<std::string, ByteBuffer> depthPointFiles(const DepthGrid& grid, const std::vector<PrefecturePolygon>& polygons,
                                                  const DepthSquares& squares) {
  const auto rings = boxedRings(polygons);
  std::map<std::string, ByteBuffer> files;
  for (int lat = squares.southLat; lat <= squares.northLat; ++lat)
    for (int lon = squares.westLon; lon <= squares.eastLon; ++lon) {
      char name[32];
      std::snprintf(name, sizeof name, "DP%d_%d.txt", lat, lon);
      files[name] = squareFile(grid, rings, lat, lon);
    }
  return files;
}

}  // namespace sampledata
