#pragma once
// The maps whose place names 自動選択 thins (every sheet, the 3 x 3 and 5 x 5 blocks around it, the
// 47 prefecture maps), what a place-name file has them draw by the program's own level rule and
// thinning, and where labels cover each other there: what the choice of the place names and its
// check share.
#include "basemap/projection/PrefectureFrames.h"
#include "tools/sampledata/src/nationalland/LabelCover.h"
#include "tools/sampledata/src/nationalland/MunicipalAreas.h"
#include "tools/sampledata/src/nationalland/NationalLand.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sampledata {

// A map whose names 自動選択 thins: its frame in arc-seconds (bounds included) and its level rule.
struct NameMap {
  std::string title;
  int south, west, north, east;
  int frame;  // 1 one sheet, 2 a block of `mode` sheets, 0 a prefecture map
  int mode;
  int mesh;   // the sheet, or the block's origin sheet; 0 for a prefecture map
  int prefecture = 0;  // a prefecture map's prefecture code
};

// Every sheet of the index, the 3 x 3 and 5 x 5 blocks around it, and the 47 prefecture maps.
std::vector<NameMap> automaticNameMaps(const std::vector<int>& sheetMeshes);

// The prefecture maps of the frames' table (then come the regional maps).
inline constexpr int kPrefectureMaps = 47;
// Two names of one place closer than this (about seven pixels of the start block) stand on each
// other.
inline constexpr double kSamePlaceKm = 3.0;

// A prefecture's label stands where a reader looks for it: within this far of its office or of the
// middle of its land.
inline constexpr double kPrefectureLabelReachKm = 35.0;
// A prefecture's office.
inline LonLat officeOf(const Prefecture& p) { return {p.officeLonMinutes / 60.0, p.officeLatMinutes / 60.0}; }
// How far a prefecture's label at `at` stands from where a reader looks for it: the nearer of its
// office and the middle of its land.
double labelApartKm(const Prefecture& p, LonLat middle, LonLat at);

// Whole arc-seconds, as placenmn.dat writes a place.
int seconds(double degrees);
// A place as placenmn.dat writes it, in whole arc-seconds.
inline LonLat writtenPlace(LonLat at) { return {seconds(at.lon) / 3600.0, seconds(at.lat) / 3600.0}; }
// The point `km` from `from` in the direction `angle` (radians clockwise from north).
LonLat offsetKm(LonLat from, double km, double angle);
// A D.MMSS text (a prefecture frame's corner, a record's field) in arc-seconds.
int dmsSeconds(const std::string& text);
bool holds(const NameMap& map, int latSeconds, int lonSeconds);
inline bool holds(const NameMap& map, LonLat at) { return holds(map, seconds(at.lat), seconds(at.lon)); }
// The level 自動選択 gives the map for that many names, by the program's rule.
int automaticLevel(const NameMap& map, int count);
// The divisor of an automatic level: the map draws the names whose index it divides.
int divisorOfLevel(int level);
// How many of a map's names 自動選択 draws when it holds that many.
int namesDrawnOf(const NameMap& map, int count);
// Whether the choice gives way on the map so that every seat on it is drawn: not on a 5 x 5 block
// other than the start sheet's.
bool keepsSeats(const NameMap& map, int startMesh);
// Two names of one place: the same name, with or without its ending, within kSamePlaceKm.
bool samePlace(const std::string& a, LonLat at, const std::string& b, LonLat bt);

struct Record {
  std::string name;  // UTF-8
  LonLat at;
};

// placenmn.dat's records, or CITIES_S.TXT's.
std::vector<Record> placeNameRecords(const std::string& path);
std::vector<Record> townLayerRecords(const std::string& path);
// A map's list: the records it holds, in the file's order, its level at 自動選択 and those it draws.
struct MapList {
  std::vector<const Record*> shown;
  int level = 0;
  std::vector<const Record*> drawn;
};
MapList listOn(const NameMap& map, const std::vector<Record>& records);
// The records a map draws at 自動選択, in the file's order.
std::vector<const Record*> drawnOn(const NameMap& map, const std::vector<Record>& records);
// The pairs of drawn labels of which one covers a tenth of the other.
std::vector<std::pair<const Record*, const Record*>> labelsOverLabels(const std::vector<const Record*>& drawn,
                                                                      const LabelScales& scales);

// The maps a name is kept off a great city's label on: the sheet the city stands on, the 3 x 3
// blocks that hold the city, the 5 x 5 block around the start sheet where both stand on it, and the
// prefecture maps that hold both; each at the whole pixels the view writes the labels at there.
class LabelCovers {
 public:
  LabelCovers(const std::vector<NameMap>& maps, int startMesh) {
    for (const auto& map : maps)
      if (map.frame == 2 && map.mode == 25 && map.mesh == startMesh) startBlock_ = map;
      else if (map.frame == 2 && map.mode == 9) blocks_.push_back({map, sheetMapLabelScales(3, map.mesh)});
      else if (map.frame == 0) prefectureMaps_.push_back(map);
    if (startBlock_) wide_ = sheetMapLabelScales(5, startBlock_->mesh);
    for (int index = 0; PrefectureExtentRow(index) && index < kPrefectureMaps; ++index)
      prefecture_.push_back(prefectureLabelScales(index));
  }
  // Whether a's label covers b's on one of those maps.
  bool covers(const std::string& aName, LonLat a, const std::string& bName, LonLat b) const {
    if (distanceKm(a, b) > 60.0) return false;
    return coversOnSheet(aName, a, bName, b) ||
           std::any_of(blocks_.begin(), blocks_.end(), [&](const auto& block) {
             return onMap(block.first, b) && coversAt(aName, a, bName, b, block.second);
           }) ||
           (onStartBlock(a) && onStartBlock(b) && coversAt(aName, a, bName, b, *wide_)) ||
           coversOnPrefectureMap(aName, a, bName, b);
  }
  bool eitherCovers(const std::string& aName, LonLat a, const std::string& bName, LonLat b) const {
    return covers(aName, a, bName, b) || covers(bName, b, aName, a);
  }
  // Whether a's label covers b's on a prefecture map that holds both.
  bool coversOnPrefectureMap(const std::string& aName, LonLat a, const std::string& bName, LonLat b) const {
    return std::any_of(prefectureMaps_.begin(), prefectureMaps_.end(), [&](const NameMap& map) {
      return onMap(map, a) && onMap(map, b) && coversAt(aName, a, bName, b, scaleOf(map));
    });
  }
  // Whether a's label covers b's on the sheet b stands on alone, which 自動選択 never thins under the
  // ceiling (a standing on the next sheet counts where its label would fall).
  bool coversOnSheet(const std::string& aName, LonLat a, const std::string& bName, LonLat b) const {
    return distanceKm(a, b) <= 60.0 && coversAt(aName, a, bName, b, scaleOfSheetMap(1, sheetOf(b)));
  }
  // Whether a's label covers b's on a map (labels over 60 km apart never meet).
  static bool coversAt(const std::string& aName, LonLat a, const std::string& bName, LonLat b, const LabelScales& scales) {
    return distanceKm(a, b) <= 60.0 && coveredShare(aName, a, bName, b, scales) >= kCoveredShare;
  }
  const LabelScales& scaleOf(const NameMap& map) const {
    return map.frame == 0 ? prefecture_[map.prefecture - 1]
                          : scaleOfSheetMap(map.frame == 1 ? 1 : map.mode == 9 ? 3 : 5, map.mesh);
  }

 private:
  static bool onMap(const NameMap& map, LonLat p) { return holds(map, p); }
  bool onStartBlock(LonLat p) const { return startBlock_ && onMap(*startBlock_, p); }
  const LabelScales& scaleOfSheetMap(int sheetsAcross, int mesh) const {
    const auto key = std::make_pair(sheetsAcross, mesh);
    auto at = sheetScales_.find(key);
    if (at == sheetScales_.end()) at = sheetScales_.emplace(key, sheetMapLabelScales(sheetsAcross, mesh)).first;
    return at->second;
  }
  mutable std::map<std::pair<int, int>, LabelScales> sheetScales_;
  std::vector<std::pair<NameMap, LabelScales>> blocks_;
  std::optional<LabelScales> wide_;
  std::vector<LabelScales> prefecture_;
  std::vector<NameMap> prefectureMaps_;
  std::optional<NameMap> startBlock_;
};

// What earlier place-name files had the maps draw at 自動選択, by map: the pairs of labels over
// each other (a tenth of the smaller covered) on each sheet alone and prefecture map in each of its
// distinct projections on the start desktops, as a user sees one of them (none counted on the
// blocks), with one file; and the cities of its own prefecture each prefecture map drew with their
// labels in its window in each projection with another, by their full names (旭川 is 旭川市).
struct EarlierDrawing {
  std::vector<std::vector<int>> labelPairs;  // by map, by projection
  std::vector<std::vector<std::set<std::string>>> ownCities;  // by map, by projection
  // Whether the prefecture map m drew the city in any projection.
  bool drewCity(size_t m, const std::string& city) const {
    return std::any_of(ownCities[m].begin(), ownCities[m].end(), [&](const auto& in) { return in.contains(city); });
  }
};
// What a map draws of those: its pairs of labels over each other by projection (counted on a sheet
// alone and a prefecture map only) and, on a prefecture map, the cities of its own by projection.
struct MapDrawing {
  std::vector<int> labelPairs;
  std::vector<std::set<std::string>> ownCities;
};
MapDrawing drawingOn(const NameMap& map, const std::vector<const Record*>& drawn,
                     const std::vector<MunicipalArea>& areas, const LabelCovers& covers);
// What the files had the maps draw: the pairs with `pairsWith`, the cities with any of `citiesWith`.
EarlierDrawing drawingOf(const std::string& pairsWith, const std::vector<std::string>& citiesWith,
                         const std::vector<NameMap>& maps,
                         const std::vector<MunicipalArea>& areas, const LabelCovers& covers);

// The names placenmn.dat draws on each map at 自動選択, by the program's level rule and thinning.
std::vector<int> namesDrawnAutomatically(const std::string& placeNamePath, const std::vector<NameMap>& maps);

}  // namespace sampledata
