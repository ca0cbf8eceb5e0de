/*
 * Reads the place-name file and the towns layer into records and builds the maps 自動選択 thins: one
 * sheet per mesh, then its 3 x 3 and 5 x 5 blocks, then a map for each row of the prefecture
 * frames' table. listOn applies each map's level to the records its frame holds, in the file's
 * order. drawingOn counts the pairs of drawn labels that cover each other, and the own cities
 * drawn, once per projection that LabelCovers gives the map. drawingOf does the same for earlier
 * files, so the check and the mend can compare against them map by map and projection by
 * projection.
 */
#include "tools/sampledata/src/nationalland/PlaceNameMaps.h"

#include "basemap/projection/PrefectureFrames.h"
#include "basemap/projection/SheetBlockReach.h"
#include "basemap/projection/SheetGrid.h"
#include "tools/sampledata/src/nationalland/Towns.h"
#include "tools/sampledata/src/output/Output.h"
#include "userdata/PointThinning.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sampledata {

// Rounds to the nearest arc-second: 35.5 degrees gives 127800.
int seconds(double degrees) { return static_cast<int>(std::lround(degrees * 3600.0)); }

// A flat approximation of 111.32 km to a degree of latitude, with a degree of longitude shortened
// by the cosine of the latitude: 1 km east at 60° north adds 1 / 55.66, about 0.018°.
LonLat offsetKm(LonLat from, double km, double angle) {
  return {from.lon + km * std::sin(angle) / (111.32 * std::cos(from.lat * M_PI / 180.0)),
          from.lat + km * std::cos(angle) / 111.32};
}

double labelApartKm(const Prefecture& p, LonLat middle, LonLat at) {
  return std::min(distanceKm(at, officeOf(p)), distanceKm(at, middle));
}

// The fraction is padded to four digits, MMSS: "35.3012" gives 35 * 3600 + 30 * 60 + 12 = 127812,
// and "139.5" reads as 139°50'00". With no point, the whole text is degrees and the minutes and
// seconds are 0.
int dmsSeconds(const std::string& text) {
  const size_t point = text.find('.');
  const std::string fraction = point == std::string::npos ? "" : (text.substr(point + 1) + "0000").substr(0, 4);
  return std::atoi(text.substr(0, point).c_str()) * 3600 + std::atoi(fraction.substr(0, 2).c_str()) * 60 +
         std::atoi(fraction.substr(2, 2).c_str());
}

// Every bound counts as inside, so a point on the line between two sheets is on both.
bool holds(const NameMap& map, int latSeconds, int lonSeconds) {
  return map.south <= latSeconds && latSeconds <= map.north && map.west <= lonSeconds && lonSeconds <= map.east;
}

// A prefecture map (frame 0) takes the regional rule; a sheet or a block takes the sheet rule for
// its frame and mode.
int automaticLevel(const NameMap& map, int count) {
  return map.frame == 0 ? AutomaticRegionLevel(count) : AutomaticSheetLevel(map.frame, map.mode, count);
}

bool samePlace(const std::string& a, LonLat at, const std::string& b, LonLat bt) {
  return withoutEnding(a) == withoutEnding(b) && distanceKm(at, bt) < kSamePlaceKm;
}

// Each line is the name, then the latitude, then the longitude, separated by single spaces. Lines
// with fewer than three spaces are skipped, and anything after the third space is ignored. LonLat
// takes the longitude first.
std::vector<Record> placeNameRecords(const std::string& path) {
  std::vector<Record> records;
  for (const auto& line : readLines(path)) {
    const size_t a = line.find(' '), b = line.find(' ', a + 1), c = line.find(' ', b + 1);
    if (c == std::string::npos) continue;
    const std::string latitude = line.substr(a + 1, b - a - 1), longitude = line.substr(b + 1, c - b - 1);
    records.push_back({fromCp932(line.substr(0, a)), {dmsSeconds(longitude) / 3600.0, dmsSeconds(latitude) / 3600.0}});
  }
  return records;
}

// Fixed columns: only lines that start with "P" and have at least 60 characters are read. The name
// is columns 30 to 59 with its trailing spaces cut. The longitude is columns 9 to 16 and the
// latitude 17 to 24, both in tenths of an arc-second, so 5029200 gives 139.7°.
std::vector<Record> townLayerRecords(const std::string& path) {
  std::vector<Record> records;
  for (const auto& line : readLines(path)) {
    if (!line.starts_with("P") || line.size() < 60) continue;
    std::string name = line.substr(30, 30);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    records.push_back({fromCp932(name), {std::atoi(line.substr(9, 8).c_str()) / 36000.0,
                                         std::atoi(line.substr(17, 8).c_str()) / 36000.0}});
  }
  return records;
}

// The first index after 0 that the level draws, which under the thinning is its step: at a level
// drawing every third name this gives 3.
int divisorOfLevel(int level) {
  int divisor = 1;
  while (!IsDrawnAtLevel(level, divisor)) ++divisor;
  return divisor;
}

// Rounded up, because index 0 is always drawn: 10 names with divisor 3 draw indices 0, 3, 6 and 9,
// which is 4.
int namesDrawnOf(const NameMap& map, int count) {
  const int divisor = divisorOfLevel(automaticLevel(map, count));
  return (count + divisor - 1) / divisor;
}

bool keepsSeats(const NameMap& map, int startMesh) { return !(map.frame == 2 && map.mode == 25 && map.mesh != startMesh); }

// The level depends on how many names the frame holds, so a name added or removed anywhere on the
// map can change which of the others are drawn. The pointers point into `records`, which must
// outlive the list.
MapList listOn(const NameMap& map, const std::vector<Record>& records) {
  MapList list;
  for (const auto& record : records)
    if (holds(map, record.at)) list.shown.push_back(&record);
  list.level = automaticLevel(map, static_cast<int>(list.shown.size()));
  for (size_t i = 0; i < list.shown.size(); ++i)
    if (IsDrawnAtLevel(list.level, static_cast<int>(i))) list.drawn.push_back(list.shown[i]);
  return list;
}

std::vector<const Record*> drawnOn(const NameMap& map, const std::vector<Record>& records) {
  return listOn(map, records).drawn;
}

// Each unordered pair is tested once, with the earlier name in the file's order first; the cost
// grows with the square of the names drawn.
std::vector<std::pair<const Record*, const Record*>> labelsOverLabels(const std::vector<const Record*>& drawn,
                                                                      const LabelScales& scales) {
  std::vector<std::pair<const Record*, const Record*>> pairs;
  for (size_t a = 0; a < drawn.size(); ++a)
    for (size_t b = a + 1; b < drawn.size(); ++b)
      if (labelsOverEachOther(drawn[a]->name, drawn[a]->at, drawn[b]->name, drawn[b]->at, scales))
        pairs.push_back({drawn[a], drawn[b]});
  return pairs;
}

namespace {

// The cities of the prefecture map's own prefecture that it draws at 自動選択 with their labels in
// its window in that projection, by their full names (旭川 is 旭川市), wherever in or by its city a
// name stands.
std::set<std::string> ownCitiesDrawnOn(const NameMap& map, const std::vector<const Record*>& drawn,
                                       const std::vector<MunicipalArea>& areas, const LabelScale& scale) {
  std::set<std::string> cities;
  for (const Record* r : drawn) {
    const MunicipalArea* area = municipalityNamed(r->name, r->at, areas);
    // Names outside any municipality of the map's own prefecture are skipped.
    if (!area || prefectureCodeOf(*area) != map.prefecture) continue;
    const std::string& city = placeNameOf(*area);
    // Only full names ending in 市 count, and only where the label shows whole in the window at
    // this scale.
    if (QString::fromStdString(city).endsWith(u'市') && labelShown(r->name, r->at, {scale})) cities.insert(city);
  }
  return cities;
}

}  // namespace

MapDrawing drawingOn(const NameMap& map, const std::vector<const Record*>& drawn,
                     const std::vector<MunicipalArea>& areas, const LabelCovers& covers) {
  MapDrawing drawing;
  // Blocks count no pairs: only a sheet alone or a prefecture map does.
  const bool counted = map.frame != 2;
  for (const LabelScale& scale : covers.scaleOf(map)) {
    // One entry per projection, so labelPairs and ownCities always have as many entries as
    // covers.scaleOf(map).
    drawing.labelPairs.push_back(counted ? static_cast<int>(labelsOverLabels(drawn, {scale}).size()) : 0);
    drawing.ownCities.push_back(map.frame == 0 ? ownCitiesDrawnOn(map, drawn, areas, scale) : std::set<std::string>{});
  }
  return drawing;
}

EarlierDrawing drawingOf(const std::string& pairsWith, const std::vector<std::string>& citiesWith,
                         const std::vector<NameMap>& maps, const std::vector<MunicipalArea>& areas,
                         const LabelCovers& covers) {
  EarlierDrawing drawing;
  const std::vector<Record> paired = placeNameRecords(pairsWith);
  std::vector<std::vector<Record>> cities;
  for (const std::string& path : citiesWith) cities.push_back(placeNameRecords(path));
  for (const auto& map : maps) {
    drawing.labelPairs.push_back(drawingOn(map, drawnOn(map, paired), areas, covers).labelPairs);
    // The number of projections is taken from the pairs just counted, so `own` lines up with
    // drawingOn's ownCities entry by entry.
    std::vector<std::set<std::string>> own(drawing.labelPairs.back().size());
    for (const auto& file : cities) {
      const auto drawn = drawingOn(map, drawnOn(map, file), areas, covers).ownCities;
      // A city is counted as drawn in a projection if any of the files drew it there.
      for (size_t k = 0; k < own.size(); ++k) own[k].insert(drawn[k].begin(), drawn[k].end());
    }
    drawing.ownCities.push_back(std::move(own));
  }
  return drawing;
}

std::vector<NameMap> automaticNameMaps(const std::vector<int>& sheetMeshes) {
  std::vector<NameMap> maps;
  // The maps are pushed in a fixed order: for each mesh its sheet, then its 9 block, then its 25
  // block. The callers index weights and earlier counts by this position m.
  for (const int mesh : sheetMeshes) {
    const int south = MeshSouthSeconds(mesh), west = MeshWestSeconds(mesh);
    maps.push_back({"sheet " + std::to_string(mesh), south, west, south + kMeshHeightSeconds,
                    west + kMeshWidthSeconds, 1, 1, mesh});
    for (const int mode : {9, 25}) {
      // Each block reaches `below` sheets south and west of the mesh and `above` sheets north and
      // east.
      const SheetBlockReach reach = *SheetBlockReachOf(mode);
      maps.push_back({"block " + std::to_string(mode) + " around " + std::to_string(mesh),
                      south - reach.below * kMeshHeightSeconds, west - reach.below * kMeshWidthSeconds,
                      south + reach.above * kMeshHeightSeconds, west + reach.above * kMeshWidthSeconds, 2, mode,
                      mesh});
    }
  }
  // Rows are read until the table gives none. Each map's prefecture code is its row index plus
  // one, and mesh is 0.
  for (int index = 0; const auto row = PrefectureExtentRow(index); ++index)
    maps.push_back({std::string("prefecture map ") + row->name, dmsSeconds(row->south), dmsSeconds(row->west),
                    dmsSeconds(row->north), dmsSeconds(row->east), 0, 0, 0, index + 1});
  return maps;
}

std::vector<int> namesDrawnAutomatically(const std::string& placeNamePath, const std::vector<NameMap>& maps) {
  const auto names = placeNameRecords(placeNamePath);
  std::vector<int> drawn;
  for (const auto& map : maps) {
    int count = 0;
    // Only counts the names in the frame, which is all namesDrawnOf needs; no list is built.
    for (const auto& record : names) count += holds(map, record.at);
    drawn.push_back(namesDrawnOf(map, count));
  }
  return drawn;
}

}  // namespace sampledata
