/*
 * Turns the national-land sources into the sample's fixed-column text files and keeps, in one
 * MeshPrefectures map shared by every writer, the prefectures that each first-level mesh touches.
 * prefectureOfPoint assigns each river point to a prefecture so that cutRiversByPrefecture can
 * split the lines; riverFiles and riverLengthFiles then write those pieces, while officeFiles and
 * airportFile write point records. Each writer adds the meshes of what it writes, and
 * addPolygonMeshes adds the polygons' own meshes. meshPrefectureFile must therefore run after all
 * of them, so that Msh_prft.dat lists every mesh a record falls in. Coordinates go out as tenths
 * of an arc-second.
 */
#include "tools/sampledata/src/nationalland/NationalLand.h"
#include "tools/sampledata/src/output/RecordLine.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace sampledata {
namespace {

// A point outside every polygon belongs to the nearest prefecture only this close (about 10 km):
// farther out it lies on the mainland across the sea.
constexpr double kNearestDegrees = 0.1;

// "P", then longitude at 9-16 and latitude at 17-24 in tenths of an arc-second.
RecordLine pointRecord(LonLat at, size_t length) {
  RecordLine line(length);
  line.put(0, "P");
  line.put(9, number("%08ld", toTenthSeconds(at.lon)));
  line.put(17, number("%08ld", toTenthSeconds(at.lat)));
  return line;
}

}  // namespace

// The first polygon in the vector that holds the point wins, so overlapping rings are settled by
// their order. Only when no ring holds the point does the search fall back to the nearest vertex
// of any ring.
int prefectureOfPoint(LonLat p, const std::vector<PrefecturePolygon>& polygons) {
  for (const auto& polygon : polygons)
    if (insideRing(p, polygon.ring)) return polygon.code;
  int best = 0;
  double bestDistance = std::numeric_limits<double>::max();
  // Longitude differences are scaled by cos(latitude) so that a step east and a step north weigh
  // about the same; at 35° a degree of longitude counts as about 0.82.
  const double cosLat = std::cos(p.lat * M_PI / 180.0);
  for (const auto& polygon : polygons)
    for (LonLat v : polygon.ring) {
      const double dx = (v.lon - p.lon) * cosLat, dy = v.lat - p.lat;
      if (dx * dx + dy * dy < bestDistance) {
        bestDistance = dx * dx + dy * dy;
        best = polygon.code;
      }
    }
  // Squared distances are compared with 0.1² = 0.01, which avoids a square root. With no polygons,
  // bestDistance stays at the double maximum and the result is 0.
  return bestDistance <= kNearestDegrees * kNearestDegrees ? best : 0;
}

void addPolygonMeshes(const std::vector<PrefecturePolygon>& polygons, MeshPrefectures* meshes) {
  constexpr int kSamples = 8;  // sample points across a mesh side
  for (const auto& polygon : polygons) {
    Box box{180, 90, -180, -90};
    for (LonLat v : polygon.ring) {
      (*meshes)[meshCodeOf(v)].insert(polygon.code);
      box = {std::min(box.west, v.lon), std::min(box.south, v.lat), std::max(box.east, v.lon),
             std::max(box.north, v.lat)};
    }
    // Rows are first-level mesh rows, two-thirds of a degree each (hence the factor 1.5), and
    // columns are whole degrees of longitude. For example, a box whose south edge is 34.2° starts
    // at row floor(51.3) = 51. Every mesh of the box is probed because vertices alone miss a mesh
    // that the polygon covers without having a vertex in it.
    const int south = static_cast<int>(std::floor(box.south * 1.5)), north = static_cast<int>(std::floor(box.north * 1.5));
    const int west = static_cast<int>(std::floor(box.west)), east = static_cast<int>(std::floor(box.east));
    for (int row = south; row <= north; ++row)
      for (int column = west; column <= east; ++column)
        for (int i = 0; i < kSamples * kSamples; ++i) {
          // Each sample is the centre of one of 8 × 8 sub-squares of the mesh. For row 51, column
          // 139 and i = 0, the point is lon 139.0625, lat (51 + 0.0625) / 1.5 ≈ 34.042.
          const LonLat p{column + (i % kSamples + 0.5) / kSamples, (row + (i / kSamples + 0.5) / kSamples) / 1.5};
          if (insideRing(p, polygon.ring)) {
            (*meshes)[meshCodeOf(p)].insert(polygon.code);
            // One inside sample is enough to list the mesh, so the remaining samples of that mesh
            // are skipped. A mesh whose part inside the ring falls between all 64 samples is
            // listed only if a vertex lies in it.
            break;
          }
        }
  }
}

ByteBuffer meshPrefectureFile(const MeshPrefectures& meshes) {
  ByteBuffer out;
  for (const auto& [mesh, codes] : meshes) {
    std::string line = std::to_string(mesh) + "=";
    int written = 0;
    for (int code : codes) {
      // A mesh may list at most ten codes; an eleventh throws instead of making a longer line. The
      // codes come out ascending because the set is ordered, e.g. "5339=13 14".
      if (written == 10) throw std::runtime_error("more than 10 prefectures in mesh " + std::to_string(mesh));
      line += (written++ ? " " : "") + number("%02ld", code);
    }
    out.text(line + "\n");
  }
  return out;
}

RiverPieces cutRiversByPrefecture(const std::vector<Polyline>& rivers, const std::vector<int>& levels,
                                  const std::vector<PrefecturePolygon>& polygons) {
  RiverPieces pieces;
  for (size_t r = 0; r < rivers.size(); ++r) {
    RiverPiece piece{levels.at(r), {}};
    // current is the prefecture of the piece being built. A point of no prefecture does not reset
    // it, but such a point also empties the piece, so the cut test below never compares against a
    // stale code.
    int current = 0;
    auto keep = [&] {
      if (piece.points.size() >= 2) pieces[current].push_back(piece);
    };
    for (LonLat p : rivers[r]) {
      // Points outside kJapanBox skip the polygon test and count as no prefecture. A point with
      // code 0 closes the piece and is itself dropped, so a river that leaves land and returns
      // becomes two pieces.
      const int code = kJapanBox.contains(p) ? prefectureOfPoint(p, polygons) : 0;
      if (code == 0) {
        keep();
        piece.points.clear();
        continue;
      }
      // Example: points A and B lie in 13, then C in 14. At C the piece {A, B} takes C and is kept
      // under 13, and a new piece {C} starts under 14, so the two pieces share the crossing point.
      if (!piece.points.empty() && code != current) {
        piece.points.push_back(p);  // the cut point ends this piece and starts the next
        keep();
        piece.points = {p};
      } else {
        piece.points.push_back(p);
      }
      current = code;
    }
    // The last piece of each river is kept here. keep drops any piece of fewer than two points,
    // here and at every cut, and levels.at(r) above throws when levels is shorter than rivers.
    keep();
  }
  return pieces;
}

std::map<int, ByteBuffer> riverFiles(const RiverPieces& pieces, MeshPrefectures* meshes) {
  std::map<int, ByteBuffer> files;
  for (const auto& [code, lines] : pieces) {
    ByteBuffer& out = files[code];
    for (const auto& [level, line] : lines) {
      RecordLine header(46);
      header.put(0, "L");
      // The point count goes at column 46, which the check reads back with a width of 10 to know
      // how many pairs follow.
      header.put(46, std::to_string(line.size()));
      appendLine(&out, header.text());
      std::string text;
      for (size_t i = 0; i < line.size(); ++i) {
        (*meshes)[meshCodeOf(line[i])].insert(code);
        text += (i % 5 ? " " : "") + std::to_string(toTenthSeconds(line[i].lon)) + " " +
                std::to_string(toTenthSeconds(line[i].lat));
        // Pairs are written five to a line: point i starts a line when i % 5 == 0, and the line is
        // flushed after the fifth pair or after the last point. Seven points therefore give lines
        // of 5 and 2 pairs.
        if (i % 5 == 4 || i + 1 == line.size()) {
          appendLine(&out, text);
          text.clear();
        }
      }
    }
    // Each prefecture's file ends with a single "S" line after all its records; the check faults a
    // file whose last line is not "S".
    appendLine(&out, "S");
  }
  return files;
}

std::map<int, ByteBuffer> officeFiles(const std::vector<Prefecture>& prefectures, MeshPrefectures* meshes) {
  std::map<int, ByteBuffer> files;
  for (const auto& p : prefectures) {
    // The office position arrives in arc-minutes, so dividing by 60 gives degrees before
    // pointRecord converts them to tenths of a second.
    const LonLat at{p.officeLonMinutes / 60.0, p.officeLatMinutes / 60.0};
    RecordLine line = pointRecord(at, 132);
    // The check reads "02" back at column 35 and faults an office record that lacks it.
    line.put(35, "02");
    line.putText(42, toCp932("都道府県庁"), 30);
    line.putText(72, toCp932(p.name + "庁"), 60);
    appendLine(&files[p.code], line.text());
    (*meshes)[meshCodeOf(at)].insert(p.code);
  }
  return files;
}

std::vector<std::pair<std::string, std::string>> readNameRows(const std::string& tsvPath) {
  std::ifstream in(tsvPath);
  if (!in) throw std::runtime_error(tsvPath + ": cannot be read");
  std::vector<std::pair<std::string, std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    // A trailing CR is removed, so a file with CRLF endings reads the same as one with LF endings.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    // A row needs a non-empty key before the first tab and a non-empty name after it; any further
    // tabs stay part of the name.
    if (tab == 0 || tab == std::string::npos || tab + 1 == line.size())
      throw std::runtime_error(tsvPath + ": bad line: " + line);
    rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return rows;
}

std::map<std::string, std::string> readNameTable(const std::string& tsvPath) {
  std::map<std::string, std::string> names;
  for (auto& [key, name] : readNameRows(tsvPath))
    if (!names.emplace(key, std::move(name)).second) throw std::runtime_error(tsvPath + ": named twice: " + key);
  return names;
}

std::vector<Airport> readAirports(const std::string& jsonPath,
                                  const std::map<std::string, std::string>& japaneseNames) {
  QFile file(QString::fromStdString(jsonPath));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(jsonPath + ": cannot be read");
  // fromJson gives a null document for invalid JSON, which is not an array and so throws below.
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  if (!document.isArray()) throw std::runtime_error(jsonPath + ": not a JSON array");
  std::vector<Airport> airports;
  for (const auto& value : document.array()) {
    const QJsonObject a = value.toObject();
    const QString type = a["type"].toString();
    // Only Japanese medium and large airports are kept; every other entry is skipped without a
    // message.
    if (a["iso_country"].toString() != "JP" || (type != "medium_airport" && type != "large_airport")) continue;
    const QString region = a["iso_region"].toString();  // "JP-27"
    Airport airport;
    airport.ident = a["ident"].toString().toStdString();
    const auto japanese = japaneseNames.find(airport.ident);
    airport.name = japanese != japaneseNames.end() ? japanese->second : a["name"].toString().toStdString();
    airport.at = {a["longitude_deg"].toString().toDouble(), a["latitude_deg"].toString().toDouble()};
    // A region such as "JP-27" gives prefecture 27 through mid(3). A code outside 1-47, or a
    // region without the "JP-" prefix, throws.
    airport.prefecture = region.mid(3).toInt();
    if (!region.startsWith("JP-") || airport.prefecture < 1 || airport.prefecture > 47)
      throw std::runtime_error(jsonPath + ": airport " + airport.name + " has no prefecture");
    airports.push_back(std::move(airport));
  }
  return airports;
}

// Each airport becomes one 158-column point record. The prefecture code at columns 26-27 is what
// the check uses to look the airport's mesh up in Msh_prft.dat.
ByteBuffer airportFile(const std::vector<Airport>& airports, MeshPrefectures* meshes) {
  ByteBuffer out;
  for (const auto& a : airports) {
    RecordLine line = pointRecord(a.at, 158);
    line.put(25, "1");
    line.put(26, number("%02ld", a.prefecture));
    line.putText(50, toCp932(a.name), 32);
    line.put(103, "999");
    line.put(115, "999");
    line.put(133, "99999");
    line.put(153, "99999");
    appendLine(&out, line.text());
    (*meshes)[meshCodeOf(a.at)].insert(a.prefecture);
  }
  return out;
}

std::map<int, ByteBuffer> riverLengthFiles(const RiverPieces& pieces, MeshPrefectures* meshes) {
  constexpr int kSteps = 50;  // parts of a segment, each given to the cell of its middle
  std::map<int, ByteBuffer> files;
  for (const auto& [code, lines] : pieces) {
    // Metres by third-order cell and by length column (levels 1-3, level 4, others).
    std::map<std::string, std::array<double, 3>> cells;
    for (const auto& [level, line] : lines)
      for (size_t i = 1; i < line.size(); ++i) {
        const LonLat a = line[i - 1], b = line[i];
        // Each segment is cut into 50 equal parts, and each part's length goes to the third-order
        // cell of its midpoint, so a segment that crosses cells splits its length between them. A
        // 1 km segment gives 20 m per part.
        const double metres = distanceKm(a, b) * 1000.0 / kSteps;
        for (int k = 0; k < kSteps; ++k) {
          const double t = (k + 0.5) / kSteps;
          const LonLat m{a.lon + (b.lon - a.lon) * t, a.lat + (b.lat - a.lat) * t};
          // Column 0 collects levels 1-3, column 1 level 4, and column 2 every other level.
          cells[thirdMeshCodeOf(m)][level <= 3 ? 0 : level == 4 ? 1 : 2] += metres;
        }
      }
    ByteBuffer& out = files[code];
    for (const auto& [cell, metres] : cells) {
      const auto rounded = [](double m) { return static_cast<long>(std::lround(m)); };
      // A cell is skipped when all three rounded lengths are zero, so every written record has a
      // positive sum, which the check requires.
      if (rounded(metres[0]) + rounded(metres[1]) + rounded(metres[2]) == 0) continue;
      RecordLine line(81);
      line.put(0, "RVLEN");
      line.put(5, cell);
      for (int column : {39, 57, 63, 69, 75}) line.put(column, number("%6ld", 0));
      line.put(33, number("%6ld", rounded(metres[0])));
      line.put(45, number("%6ld", rounded(metres[1])));
      line.put(51, number("%6ld", rounded(metres[2])));
      // The first four digits of a cell code are its first-level mesh (two digits of row, two of
      // column), and the prefecture is listed for that mesh.
      appendLine(&out, line.text());
      (*meshes)[std::stoi(cell.substr(0, 4))].insert(code);
    }
  }
  return files;
}

std::string thirdMeshCodeOf(LonLat p) {
  // Rows run lat × 1.5 × 80 and columns (lon − 100) × 80, giving 80 third-order cells to a
  // first-level mesh side. For lat 35.0 and lon 139.0, rows are 4200 and columns 3120, which give
  // 52 and 39, then 4 and 0 (4200 % 80 / 10, 3120 % 80 / 10), then 0 and 0: "52394000".
  const double rows = p.lat * 1.5 * 80, columns = (p.lon - 100.0) * 80;  // third-order cells
  const long row = static_cast<long>(std::floor(rows)), column = static_cast<long>(std::floor(columns));
  char code[64];  // room for any long, though a code in Japan has 8 digits
  std::snprintf(code, sizeof code, "%02ld%02ld%ld%ld%ld%ld", row / 80, column / 80, row % 80 / 10, column % 80 / 10,
                row % 10, column % 10);
  return code;
}

double distanceKm(LonLat a, LonLat b) {
  constexpr double kRadiusKm = 6371.0, kRad = M_PI / 180.0;
  const double dLat = (b.lat - a.lat) * kRad, dLon = (b.lon - a.lon) * kRad;
  const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(a.lat * kRad) * std::cos(b.lat * kRad) * std::sin(dLon / 2) * std::sin(dLon / 2);
  // Rounding can push h slightly above 1; clamping its root at 1 keeps asin from returning NaN.
  return 2 * kRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

// Each row is converted to CP932 before it is appended. The rows point the layer settings at the
// files written above through their "@:" paths.
ByteBuffer sampleSettingsFile() {
  ByteBuffer out;
  for (const char* line : {
           "DddMFile.dat T1_2=河川",
           "DddMFile.dat F1_2=@:KSJ\\(RIVER_S_)",
           "DddMFile.dat C1_2=1",
           "DddPFile.dat T1_1=公共施設",
           "DddPFile.dat F1_1=@:KSJ\\(FACIL_S_)",
           "DddPFile.dat C1_1=18",  // offices in the 2-pixel red pen, towns in the 1-pixel blue one
           "DddPFile.dat P1_1=0",
           "DddPFile.dat N1_1=0",
           "DddPFile.dat T3_1=市町村",
           "DddPFile.dat F3_1=@:KSJ\\CITIES_S.TXT",
           "DddPFile.dat C3_1=1",
           "DddPFile.dat P3_1=0",
           "DddPFile.dat N3_1=310060",
           "DddPFile.dat T5_4=空港台帳",
           "DDMSFILE.DAT T1_3=流路延長",
           "DDMSFILE.DAT F1_3=@:KSJ\\(RVLEN_S_)",
           "DDMSFILE.DAT N1_3=0",
           "DDMSFILE.DAT T2_2=沿岸海域",
           "DDMSFILE.DAT F2_2=@:KSJ\\COASTSEA_S.TXT",
           "DDMSFILE.DAT N2_2=0",
           "DddPFile.dat F5_4=@:KSJ\\AIRPORT_S.TXT",
           "DddPFile.dat C5_4=1",
           "DddPFile.dat P5_4=0",
           "DddPFile.dat N5_4=0",
           "DDDSFILE.DAT T1_1=行政区域",
           "DDDSFILE.DAT F1_1=@:KSJ\\(AREA_S__)",
           "DDDSFILE.DAT C1_1=5",
           "DDDSFILE.DAT P1_1=1",
           "DDDSFILE.DAT N1_1=1",
           "DddMFile.dat T5_5=流路",
           "DddMFile.dat F5_5=@:KSJ\\W15-52L_S.TXT",
           "DddMFile.dat C5_5=1",
           "DDFTFILE.DAT F1_4=@:KSJ\\LAKE_S.TXT",
           "DddMFile.dat T3_5=鉄道",
           "DddMFile.dat F3_5=@:KSJ\\N02-23L.TXT",
           "DddMFile.dat C3_5=1",
       })
    appendLine(&out, toCp932(line));
  return out;
}

}  // namespace sampledata
