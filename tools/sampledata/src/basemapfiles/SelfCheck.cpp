/*
 * Reads the generated files back and checks them against the source geometry and tables. It prints
 * one summary line per file and one FAULT line per broken rule. checkOutput runs each check
 * against one shared Report in a fixed order. Each check decodes its file with the little-endian
 * readers or crlfLines, then compares the points with source vertices rounded to the file's unit.
 * A written point must therefore match a rounded source vertex unless the file's cut rule allows
 * it. The result is the number of faults.
 */
#include "tools/sampledata/src/basemapfiles/SelfCheck.h"

#include "tools/sampledata/src/basemapfiles/BaseMapFiles.h"
#include "tools/sampledata/src/geometry/JapanArea.h"
#include "tools/sampledata/src/output/Output.h"

#include <iconv.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

namespace sampledata {
namespace {

using Pair = std::pair<int32_t, int32_t>;

// Counts faults instead of stopping, so one run reports every broken rule; expect records a fault
// only when its condition is false.
class Report {
 public:
  void fault(const std::string& file, const std::string& what) {
    std::printf("FAULT %s: %s\n", file.c_str(), what.c_str());
    ++faults_;
  }
  void expect(bool ok, const std::string& file, const std::string& what) {
    if (!ok) fault(file, what);
  }
  int faults() const { return faults_; }

 private:
  int faults_ = 0;
};

// Decodes little-endian on any host; the caller must keep at + 4 within bytes.
int32_t le32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

int16_t le16(const std::string& bytes, size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) |
                              (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

// Reads 8-byte (first, second) records. A trailing part shorter than 8 bytes is ignored here and
// reported by the caller's size check.
std::vector<Pair> int32Records(const std::string& bytes) {
  std::vector<Pair> records;
  for (size_t at = 0; at + 8 <= bytes.size(); at += 8) records.push_back({le32(bytes, at), le32(bytes, at + 4)});
  return records;
}

std::string fromCp932(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  // Three output bytes per input byte leave room for the longest UTF-8 form of any CP932 byte
  // sequence.
  std::string in = bytes, out(bytes.size() * 3 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  size_t inLeft = in.size(), outLeft = out.size();
  const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // Any conversion error returns a fixed short marker instead of partial text, so the name
  // comparisons made with it fail.
  if (rc == static_cast<size_t>(-1)) return "\xEF\xBF\xBD";
  out.resize(out.size() - outLeft);
  return out;
}

// Lines of a text file; faults for a line end other than CR LF.
std::vector<std::string> crlfLines(const std::string& bytes, const std::string& file, Report* report) {
  // E.g. "A\r\nB" gives "A" and then "B", with a fault for the missing line end. A bare LF, even
  // on an empty line, is a fault but still splits the line.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t lf = bytes.find('\n', start);
    if (lf == std::string::npos) {
      report->fault(file, "last line has no line end");
      lines.push_back(bytes.substr(start));
      break;
    }
    if (lf == start || bytes[lf - 1] != '\r') report->fault(file, "line end is not CR LF");
    // A trailing CR, when present, is left out of the line.
    const std::string line = bytes.substr(start, lf - start - (lf > start && bytes[lf - 1] == '\r'));
    if (line.find('\r') != std::string::npos) report->fault(file, "stray CR");
    lines.push_back(line);
    start = lf + 1;
  }
  return lines;
}

// unitsPerDegree 10000 gives 1/10000-degree pairs and 3600 gives arc-second pairs, latitude first,
// matching the files' records.
std::set<Pair> roundedVertices(const std::vector<Polyline>& lines, double unitsPerDegree) {
  std::set<Pair> set;
  for (const auto& line : lines)
    for (LonLat p : line)
      set.insert({static_cast<int32_t>(std::llround(p.lat * unitsPerDegree)),
                  static_cast<int32_t>(std::llround(p.lon * unitsPerDegree))});
  return set;
}

// A point of 1/10000 degree that lies on a mesh edge (cut points are not source vertices).
bool onMeshEdge(Pair latLon) {
  // A longitude that is a whole degree lies on a column edge.
  if (latLon.second % 10000 == 0) return true;
  // Rows are 2/3 degree high, so latitude times 1.5 is a whole number on a row edge. Half a unit
  // of 1/10000 degree becomes 0.75e-4 after the same factor. E.g. 353333 gives 52.99995, within
  // 0.00005 of 53, so it counts as an edge.
  const double v = latLon.first * 1.5 / 10000.0;
  return std::abs(v - std::round(v)) <= 0.75e-4 + 1e-9;
}

struct OutlineCounts {
  size_t lines = 0, points = 0;
};

enum class Cuts { None, MeshEdges, JapanArea };

// A cut point may round onto the Japan area's north or west edge, or land one unit outside it.
bool onJapanAreaEdge(Pair latLon) {
  return latLon.first == kJapanAreaNorth || latLon.first == kJapanAreaNorth + 1 ||
         latLon.second == kJapanAreaWest || latLon.second == kJapanAreaWest - 1;
}

OutlineCounts checkOutlineFile(const std::string& dir, const std::string& name,
                               const std::vector<Polyline>& source, Cuts cuts, Report* report) {
  const std::string bytes = readFile(dir + "/Coast_JB/" + name);
  report->expect(bytes.size() % 8 == 0, name, "size is not a multiple of 8");
  const auto records = int32Records(bytes);
  const auto vertices = roundedVertices(source, 10000.0);
  OutlineCounts counts;
  // run counts points since the last pen-up. foreign counts points that are neither rounded source
  // vertices nor cut points allowed by cuts. bridges counts returns into the Japan area within a
  // single line.
  size_t run = 0, foreign = 0, bridges = 0;
  bool passedOver = false, keptBefore = false;  // the Japan-area rule within the current line
  for (size_t i = 0; i < records.size(); ++i) {
    const Pair r = records[i];
    if (r == Pair{kPenUp, kPenUp}) {
      // A pen-up that follows exactly one point is a fault, unless it is the file's last record.
      report->expect(i == records.size() - 1 || run != 1, name, "a line of one point");
      run = 0;
      passedOver = keptBefore = false;
      continue;
    }
    // A line with a point inside the Japan area, then points outside it, then a point inside again
    // counts as one bridge.
    if (inJapanArea(r.first, r.second)) {
      if (passedOver && keptBefore) ++bridges;
      keptBefore = true;
      passedOver = false;
    } else {
      passedOver = true;
    }
    report->expect(i > 0, name, "does not start with a pen lift");
    // Latitude must lie within ±90 degrees and longitude within 0 to 180 degrees, in 1/10000
    // degree.
    report->expect(r.first > -900000 && r.first < 900000 && r.second >= 0 && r.second < 1800000,
                   name, "point out of range");
    if (run == 0) ++counts.lines;
    ++run;
    ++counts.points;
    if (!vertices.contains(r) && !(cuts == Cuts::MeshEdges && onMeshEdge(r)) &&
        !(cuts == Cuts::JapanArea && onJapanAreaEdge(r)))
      ++foreign;
  }
  report->expect(!records.empty() && records.back() == Pair{kPenUp, kPenUp}, name,
                 "does not end with a pen lift");
  // Bridges are counted for every kind of file but reported only for files cut to the Japan area.
  if (cuts == Cuts::JapanArea && bridges)
    report->fault(name, std::to_string(bridges) + " lines bridged across points the Japan area passes over");
  if (foreign)
    report->fault(name, std::to_string(foreign) + " points farther than half a unit from every source vertex");
  std::printf("%-26s %9zu bytes %7zu lines %8zu points\n", ("Coast_JB/" + name).c_str(), bytes.size(),
              counts.lines, counts.points);
  return counts;
}

// Mesh-cut files of one kind: headers, ranges, file regions, and every point either on a mesh
// edge or within half a unit of a source vertex of that mesh; and every source vertex of a
// covered mesh present.
void checkMeshFiles(const std::string& dir, const std::string& stem, int fileCount, int units,
                    int (*fileOfMesh)(int), const std::vector<Polyline>& source,
                    const std::set<int>& wantedMeshes, Report* report) {
  // written maps each mesh code to its (east, south) points across all files; its keys also reveal
  // a mesh written twice.
  std::map<int, std::set<std::pair<int, int>>> written;
  size_t totalPoints = 0;
  for (int f = 1; f <= fileCount; ++f) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d.dat", stem.c_str(), f);
    const std::string bytes = readFile(dir + "/Coast_JB/" + name);
    report->expect(bytes.size() % 4 == 0, name, "size is not a multiple of 4");
    int mesh = -1;
    size_t points = 0, pieces = 0, meshes = 0;
    std::pair<int, int> last{-1, -1};
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4) {
      const int a = le16(bytes, at), b = le16(bytes, at + 2);
      // A header switches the current mesh. The mesh must not have appeared in any earlier header
      // of any file, and it must be in the file that fileOfMesh names.
      if (a == kMeshHeader) {
        mesh = b;
        ++meshes;
        report->expect(!written.contains(mesh), name, "mesh " + std::to_string(mesh) + " twice");
        report->expect(fileOfMesh(mesh) == f, name, "mesh " + std::to_string(mesh) + " in the wrong file");
        // Creates the entry even for a mesh with no points, so a repeated header for it is still
        // caught.
        written[mesh];
        last = {-1, -1};
        continue;
      }
      report->expect(mesh >= 0, name, "record before the first header");
      // A pen-up counts a piece and clears last, so a point equal to the last point of the
      // previous piece is not a repeat.
      if (a == kMeshPenUp) { ++pieces; last = {-1, -1}; continue; }
      report->expect(a >= 0 && a <= units && b >= 0 && b <= units, name, "point outside its mesh");
      report->expect(std::pair{a, b} != last, name, "repeated point");
      last = {a, b};
      written[mesh].insert({a, b});
      ++points;
    }
    totalPoints += points;
    std::printf("%-26s %9zu bytes %7zu meshes %6zu lines %8zu points\n", (std::string("Coast_JB/") + name).c_str(),
                bytes.size(), meshes, pieces, points);
  }
  // Both ways against the source vertices that lie inside a mesh (not on an edge).
  std::map<int, std::set<std::pair<int, int>>> expected;
  for (const auto& line : source)
    for (LonLat p : line) {
      // Places each source vertex the way the writer does: the column comes from longitude minus
      // 100, the row from latitude times 1.5, and the mesh code is row*100+column. E.g. 139.75,
      // 35.6833 gives column 39 and row 53, so mesh 5339. It has east 0.75 and south 0.475 from
      // the row's north edge, which makes (2393, 1515) at 3190 units.
      const double u = p.lon - 100.0, v = p.lat * 1.5;
      const int column = static_cast<int>(std::floor(u)), row = static_cast<int>(std::floor(v));
      const int mesh = row * 100 + column;
      // Meshes outside the wanted set, and those that fileOfMesh maps to 0, have no file and are
      // skipped.
      if (!wantedMeshes.contains(mesh) || fileOfMesh(mesh) == 0) continue;
      const double east = u - column, south = row + 1 - v;
      // Vertices within half a unit of an edge are left out, because rounding may put them on the
      // edge, where cut points lie.
      if (east * units < 0.5 || east * units > units - 0.5 || south * units < 0.5 || south * units > units - 0.5)
        continue;
      expected[mesh].insert({static_cast<int>(std::llround(east * units)),
                             static_cast<int>(std::llround(south * units))});
    }
  size_t missing = 0, foreign = 0;
  // Every expected interior vertex must have been written.
  for (const auto& [mesh, points] : expected)
    for (const auto& p : points)
      if (!written[mesh].contains(p)) ++missing;
  // Every written point off the mesh edges must be an expected vertex; edge points are cut points
  // and are exempt.
  for (const auto& [mesh, points] : written)
    for (const auto& p : points)
      if (p.first != 0 && p.first != units && p.second != 0 && p.second != units &&
          !expected[mesh].contains(p))
        ++foreign;
  report->expect(missing == 0, stem, std::to_string(missing) + " source vertices not written");
  report->expect(foreign == 0, stem, std::to_string(foreign) + " points not within half a unit of a source vertex");
  std::printf("%-26s %9zu points in %zu meshes, all within half a unit of their source\n", (stem + "*").c_str(),
              totalPoints, written.size());
}

// The lake file is a run of blocks: the south-west and north-east corner records, then the ring,
// then a pen-up, all in arc-seconds with latitude first.
void checkLakes(const std::string& dir, const CheckSources& sources, Report* report) {
  const std::string bytes = readFile(dir + "/Coast_JB/TLR0001.DAT");
  const auto records = int32Records(bytes);
  const auto vertices = roundedVertices(sources.lakes, 3600.0);
  size_t at = 0, lakes = 0, points = 0, foreign = 0, largest = 0;
  while (at < records.size()) {
    // A header needs two records; a single record left at the end stops the walk.
    if (at + 2 > records.size()) { report->fault("TLR0001.DAT", "lake header cut short"); break; }
    const Pair southWest = records[at], northEast = records[at + 1];
    at += 2;
    std::vector<Pair> ring;
    while (at < records.size() && records[at] != Pair{kPenUp, kPenUp}) ring.push_back(records[at++]);
    report->expect(at < records.size(), "TLR0001.DAT", "last lake not ended by (999, 999)");
    ++at;
    ++lakes;
    points += ring.size();
    largest = std::max(largest, ring.size());
    report->expect(ring.size() >= 4, "TLR0001.DAT", "lake of fewer than four points");
    report->expect(!ring.empty() && ring.front() == ring.back(), "TLR0001.DAT",
                   "lake " + std::to_string(lakes) + " not closed");
    Pair lo = ring.empty() ? Pair{} : ring[0], hi = lo;
    for (Pair p : ring) {
      lo = {std::min(lo.first, p.first), std::min(lo.second, p.second)};
      hi = {std::max(hi.first, p.first), std::max(hi.second, p.second)};
      if (!vertices.contains(p)) ++foreign;
      // kJapanBox.contains takes longitude first here, so the pair is swapped and converted back
      // to degrees.
      report->expect(kJapanBox.contains({p.second / 3600.0, p.first / 3600.0}), "TLR0001.DAT",
                     "lake point outside Japan");
    }
    // The header corners must equal the exact minimum and maximum of the ring's points.
    report->expect(lo == southWest && hi == northEast, "TLR0001.DAT", "lake box is not its points' box");
  }
  // The writer drops rings of fewer than four points, so any such source ring makes this count
  // fall short of the source.
  report->expect(lakes == sources.lakes.size(), "TLR0001.DAT", "lake count differs from the source");
  report->expect(foreign == 0, "TLR0001.DAT", "points farther than half a second from the source");
  std::printf("%-26s %9zu bytes %7zu lakes  %8zu points (largest %zu), all closed\n",
              "Coast_JB/TLR0001.DAT", bytes.size(), lakes, points, largest);
  // The second lake file must exist and be empty.
  report->expect(std::filesystem::exists(dir + "/Coast_JB/TLR0002.DAT") &&
                     std::filesystem::file_size(dir + "/Coast_JB/TLR0002.DAT") == 0,
                 "TLR0002.DAT", "missing or not empty");
}

// The layout is a pen-up, a header (code, 0) and the ring's points, repeated, with the file ending
// in a pen-up and header that carry no points.
void checkPrefecturePolygons(const std::string& dir, const CheckSources& sources, Report* report) {
  const std::string name = "PRFCT_RK.DAT";
  const std::string bytes = readFile(dir + "/Coast_JB/" + name);
  const auto records = int32Records(bytes);
  std::vector<Polyline> rings;
  for (const auto& p : sources.prefecturePolygons) rings.push_back(p.ring);
  const auto vertices = roundedVertices(rings, 10000.0);
  std::map<int, size_t> filledRings;
  size_t polygons = 0, points = 0, foreign = 0, largest = 0;
  report->expect(!records.empty() && records[0] == Pair{kPenUp, kPenUp}, name, "does not start with (999, 999)");
  size_t at = 0;
  while (at < records.size()) {
    report->expect(records[at] == Pair{kPenUp, kPenUp}, name, "polygon not introduced by (999, 999)");
    // Each pen-up must be followed by its header record.
    if (at + 1 >= records.size()) { report->fault(name, "no header after the last (999, 999)"); break; }
    const int code = records[at + 1].first;
    report->expect(code >= 1 && code <= 47, name, "header code out of 1..47");
    at += 2;
    size_t n = 0;
    while (at < records.size() && records[at] != Pair{kPenUp, kPenUp}) {
      if (!vertices.contains(records[at])) ++foreign;
      report->expect(kJapanBox.contains({records[at].second / 1e4, records[at].first / 1e4}), name,
                     "point outside Japan");
      ++at;
      ++n;
    }
    // The records ran out inside a polygon. Only the closing pen-up and header, with no points
    // after them, end the file correctly.
    if (at >= records.size()) {
      report->expect(n == 0, name, "last polygon not closed off by (999, 999) and a header");
      break;
    }
    if (n > 0) ++polygons;
    points += n;
    largest = std::max(largest, n);
    // Each prefecture needs at least one ring of more than 10 points; smaller rings still count
    // toward the totals.
    if (n > 10) ++filledRings[code];
  }
  for (int code = 1; code <= 47; ++code)
    report->expect(filledRings[code] > 0, name, "prefecture " + std::to_string(code) + " has no polygon of more than 10 points");
  report->expect(largest <= 1000, name, "a polygon of more than 1000 points");
  report->expect(foreign == 0, name, "points not from the source");
  std::printf("%-26s %9zu bytes %7zu rings  %8zu points (largest %zu), 47 prefectures\n",
              ("Coast_JB/" + name).c_str(), bytes.size(), polygons, points, largest);
}

// Each data line is matched to the next entry of sources.prefectures, so the lines must come in
// the same order; lines starting with ';' are comments.
void checkPrefectureTable(const std::string& dir, const CheckSources& sources, Report* report) {
  const std::string name = "MAPELMNT/都道府県.DAT";
  const std::string bytes = readFile(dir + "/MAPELMNT/都道府県.DAT");
  size_t index = 0;
  for (const std::string& line : crlfLines(bytes, name, report)) {
    report->expect(line.size() <= 99, name, "line longer than 99 bytes");
    if (line.empty() || line[0] == ';') continue;
    if (index >= sources.prefectures.size()) { report->fault(name, "more data lines than prefectures"); break; }
    const Prefecture& p = sources.prefectures[index++];
    int latD, latM, latS, lonD, lonM, lonS;
    char rest[64] = "";
    // E.g. "35.4100 139.4500 <name>" reads as 35 degrees 41 minutes 00 seconds and 139 degrees 45
    // minutes 00 seconds. %63s stops at the first blank.
    if (std::sscanf(line.c_str(), "%d.%2d%2d %d.%2d%2d %63s", &latD, &latM, &latS, &lonD, &lonM, &lonS, rest) != 7) {
      report->fault(name, "bad line " + line);
      continue;
    }
    // The label reader's reading: seconds times 2.7777777 in single precision, 1/10000 degree.
    const float lat = static_cast<float>((latD * 60 + latM) * 60 + latS) * 2.7777777f;
    const float lon = static_cast<float>((lonD * 60 + lonM) * 60 + lonS) * 2.7777777f;
    report->expect(kJapanBox.contains({lon / 1e4, lat / 1e4}), name, p.romaji + " label outside Japan");
    // Rows are 2400 seconds of latitude, and columns are whole degrees of longitude minus 100.
    // E.g. 35°41'00" is 128460 seconds, which gives row 53; 139°45'00" is 503100 seconds, which
    // gives 139. Together they make mesh 5339.
    const int mesh = ((latD * 60 + latM) * 60 + latS) / 2400 * 100 + ((lonD * 60 + lonM) * 60 + lonS) / 3600 - 100;
    report->expect(mesh == p.officeMesh, name, p.romaji + " label not in the office's mesh");
    // The statistics map reads degrees and minutes (D.MM) of the same fields: same point.
    report->expect(latS == 0 && lonS == 0, name, p.romaji + " has seconds, so the two readings differ");
    report->expect(fromCp932(rest) == p.name, name, p.romaji + " name differs");
  }
  report->expect(index == 47, name, "not 47 data lines");
  std::printf("%-26s %9zu bytes %7zu labels inside Japan, each in its office's mesh\n", name.c_str(),
              bytes.size(), index);
}

void checkSheetIndex(const std::string& dir, const CheckSources& sources, Report* report) {
  const std::string name = "BlcMap20.idx";
  const std::string bytes = readFile(dir + "/" + name);
  const auto lines = crlfLines(bytes, name, report);
  // Full-width B and O are searched from the second position on, both in the decoded text and in
  // the raw CP932 bytes.
  const std::string fullB = toCp932("Ｂ"), fullO = toCp932("Ｏ");
  size_t sheetLines = 0;
  for (const std::string& line : lines) {
    report->expect(line.size() <= 199, name, "line longer than 199 bytes");
    if (!line.empty() && line[0] == ';') continue;
    ++sheetLines;
    const std::string text = fromCp932(line);
    report->expect(text.find("Ｂ", 1) == std::string::npos && text.find("Ｏ", 1) == std::string::npos &&
                       line.find(fullB, 1) == std::string::npos && line.find(fullO, 1) == std::string::npos,
                   name, "a marked line");
  }
  report->expect(sheetLines == sources.sheets.size(), name, "not one line per sheet");
  // Every sheet is found by its name as the sheet look-up searches: the first line whose name
  // columns contain the name, a name of four bytes or fewer with a blank behind it.
  for (const Sheet& sheet : sources.sheets) {
    std::string wanted = sheet.name;
    // E.g. a name of two double-byte characters is four bytes, so it is searched with the blank
    // and does not match the start of a longer name.
    if (toCp932(wanted).size() <= 4) wanted += ' ';
    const std::string* found = nullptr;
    for (const std::string& line : lines) {
      // The name columns are the 12 bytes starting at byte 9; lines of 9 bytes or fewer have none
      // and match nothing.
      std::string field = line.size() > 9 ? line.substr(9, 12) : std::string();
      if (fromCp932(field).find(wanted) != std::string::npos) { found = &line; break; }
    }
    if (!found) { report->fault(name, "sheet " + sheet.romaji + " not found by its name"); continue; }
    // The first four bytes of the found line must equal those of the sheet's own line, which
    // proves that the first match is the sheet itself.
    report->expect(found->substr(0, 4) == sheetIndexLine(sheet).substr(0, 4), name,
                   "the name " + sheet.romaji + " finds another sheet's line");
    report->expect(found->substr(22, 7) == cornerLatitudeText(sheet.mesh) &&
                       found->substr(32, 8) == cornerLongitudeText(sheet.mesh),
                   name, "corner texts of " + sheet.romaji);
    // Cell of the index map: rows from 24 degrees north, columns from 123 degrees east.
    const int row = 32 - ((std::stoi(found->substr(22, 2)) - 24) * 60 + std::stoi(found->substr(25, 2))) / 40;
    const int column = std::stoi(found->substr(32, 3)) - 123;
    report->expect(row >= 0 && row <= 32 && column >= 0 && column <= 26, name,
                   "sheet " + sheet.romaji + " outside the index map's grid");
  }
  std::printf("%-26s %9zu bytes %7zu sheets, each found by its name\n", name.c_str(), bytes.size(), sheetLines);
}

}  // namespace

// Runs every check in order on the output folder. A thrown exception ends the checks still to run
// and counts as one fault under the name check.
int checkOutput(const std::string& dir, const CheckSources& sources) {
  Report report;
  try {
    // The coast is checked twice: BN_JMAPA.DAT allows cut points on the Japan area's edges, and
    // BN_FECST.DAT allows them on mesh edges. JILSPFTR.DAT allows none.
    checkOutlineFile(dir, "BN_JMAPA.DAT", sources.coast, Cuts::JapanArea, &report);
    checkOutlineFile(dir, "BN_FECST.DAT", sources.coast, Cuts::MeshEdges, &report);
    checkOutlineFile(dir, "FEBORDER.DAT", sources.nationalBorders, Cuts::JapanArea, &report);
    checkOutlineFile(dir, "JILSPFTR.DAT", sources.prefectureBorders, Cuts::None, &report);
    checkPrefecturePolygons(dir, sources, &report);
    const std::set<int> japan(sources.japanMeshes.begin(), sources.japanMeshes.end());
    // The coast mesh files are compared only in the meshes listed in sources.japanMeshes, at 3190
    // units per side.
    checkMeshFiles(dir, "coast", 6, 3190, coastFileOfMesh, sources.coast, japan, &report);
    std::set<int> everyMesh;
    // The border files are compared against every code from 0 to 9999. borderFileOfMesh returns 0
    // for latitude codes of 63 and above, which leaves those meshes out.
    for (int lat = 0; lat < 100; ++lat)
      for (int lon = 0; lon < 100; ++lon) everyMesh.insert(lat * 100 + lon);
    checkMeshFiles(dir, "pfctr", 3, 319, borderFileOfMesh, sources.prefectureBorders, everyMesh, &report);
    checkLakes(dir, sources, &report);
    checkPrefectureTable(dir, sources, &report);
    checkSheetIndex(dir, sources, &report);
  } catch (const std::exception& e) {
    report.fault("check", e.what());
  }
  return report.faults();
}

}  // namespace sampledata
