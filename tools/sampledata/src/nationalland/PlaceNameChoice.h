#pragma once
// Which towns placenmn.dat names, in which order, and which the towns layer (CITIES_S.TXT) names,
// and the check of the written files: at 自動選択 the sheets, blocks and prefecture maps name the
// prefectures' seats and designated cities standing on them with no other name over their
// labels, each place is named once with both files drawn, and a municipality's name stands in
// it. The maps' frames and the automatic level are the program's own code.
#include "tools/sampledata/src/nationalland/Land.h"
#include "tools/sampledata/src/nationalland/MunicipalAreas.h"
#include "tools/sampledata/src/nationalland/Towns.h"

#include <set>
#include <string>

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

struct PlaceNameChoice {
  std::vector<Town> placeNames;   // placenmn.dat's lines in their order: the prefectures' labels and towns
  std::vector<Town> layerTowns;   // the towns placenmn.dat does not name, in the source's order
  std::vector<Town> greatCities;  // the prefectures' seats and the designated cities
  std::vector<std::string> seatsWon;  // the maps that gave up names so that their seats are drawn
  std::vector<std::string> greatCitiesThinned;  // "map: city", a great city its prefecture's map thins
  std::vector<std::string> notes;  // what the choice could not keep to, for the tool's output
};

// What a place-name file had the maps draw at 自動選択, by map: the pairs of labels over each other
// (a tenth of the smaller covered) on each sheet alone and prefecture map (none counted on the
// blocks), and the cities of its own prefecture each prefecture map drew with their labels in its
// window, by their full names (旭川 is 旭川市).
struct EarlierDrawing {
  std::vector<int> labelPairs;
  std::vector<std::set<std::string>> ownCities;
};
EarlierDrawing drawingWith(const std::string& placeNamePath, const std::vector<NameMap>& maps,
                           const std::vector<MunicipalArea>& areas, int startMesh);

// placenmn.dat names every prefecture, seat and designated city, then the cities of 200,000
// people or more (GeoNames' figure, or a core city by the public list) and the other towns by
// falling population, while no sheet holds more than kSheetNameCeiling names (so that a sheet
// alone is never thinned), then the municipalities no town names (`municipalityPlaces`) where
// no map bound to draw its seats thins for them and their labels cover no other name's on a
// sheet or a prefecture map (a full prefecture map may take them into the next level where it
// then draws as many).
// A name is left out where its label would cover a seat's, a designated city's or a great city's
// label on a sheet; where it would cover one only on a 3 x 3 block (or on the 5 x 5 block around
// the start sheet, or on a prefecture map), the order puts it where those maps thin it away, and
// where that fails it leaves the file if the label is a seat's; a prefecture's label that would
// stand on a great city's moves off it, within its prefecture, and a great city's that would cover
// a greater one's, or a municipality's that would cover a seat's on a block, moves up to
// kGreatCityShiftKm within its municipality where that clears it. The
// file's order keeps every seat and designated city drawn at 自動選択 on each map it stands on
// (ThinningOrder; on the 5 x 5 blocks but the start sheet's as far as single moves of the order
// allow, drawing the great cities on their own prefecture's map and as few labels over each other
// on the start sheet's blocks as it can) and has the prefecture maps draw their own prefecture's
// names before their neighbours';
// where no order keeps a seat, the map's names from outlines, then its names to be hidden, then
// its least towns, are left out until one can (the seats win), and the map is listed in
// `seatsWon`.
// Each name's mark stands on its own land (`land`): one off it moves to the nearest point on it
// that lies on the same maps, so that the order stays. The order's last walk draws the cities on
// their own prefecture's map before its towns (those the `earlier` file had it draw first), and
// on no prefecture map more labels over each other than with that file where it can.
PlaceNameChoice choosePlaceNames(const std::vector<Prefecture>& prefectures,
                                 const std::vector<PrefecturePolygon>& polygons, const std::vector<Town>& towns,
                                 const std::vector<Town>& municipalityPlaces, const Land& land,
                                 const std::vector<NameMap>& maps, const EarlierDrawing& earlier,
                                 int startMesh);


// What the written place names are checked against.
struct PlaceNameFacts {
  std::vector<Prefecture> prefectures;
  std::vector<Town> greatCities;    // the seats and designated cities as placed
  std::set<CityKey> fullNames;      // the cities 地点を探す finds by their full names
  std::string earlierPlaceNames;    // an earlier placenmn.dat that no map may draw worse than
};

// Reads placenmn.dat and CITIES_S.TXT back and checks them: each great city is drawn at 自動選択
// on every map that holds it, and no other drawn name covers its label on a sheet, a 3 x 3
// block or a prefecture map (or the 5 x 5 block around the start sheet); no two labels cover a
// tenth of either on the start sheet, its 3 x 3 and its 5 x 5 block; no town is drawn as a natural
// feature's name; each place is named once with both files drawn; nothing stands on a
// prefecture's label; all prefectures are named; a name ending in 市, 町 or 村 is a municipality
// of today; each name stands on its own land (standsOnOwnLand) and each prefecture's label on its
// prefecture's; no name is an address (holdsFormerTown), and no town is named twice as a city and
// as one of its districts or wards (cityBesideDistrict); no designated city's ward is named alone
// (中央区); each city of `fullNames` has a name of its full name standing in it
// (kSearchedCitiesOverASeat aside); each prefecture map draws every city of its own that it drew
// with the earlier file (kCitiesTheOrderLeaves aside), and no sheet alone nor prefecture map holds
// more pairs of labels over each other than with it. Prints the faults, the names drawn on the
// sheets, and gives the number of faults.
int checkPlaceNames(const std::string& dataDir, const PlaceNameFacts& facts, const Land& land,
                    const std::vector<NameMap>& maps, int startMesh);

// The cities users find by their full names with 地点を探す that placenmn.dat may lack: each of
// their labels covers a seat's wherever it stands in its city on a map that draws every name of
// its frame, so that the map can hide none: 那覇市's on the 沖縄県 map (the sources give it fewer
// than 50 names).
inline const std::set<std::string> kSearchedCitiesOverASeat{"浦添市", "宜野湾市", "南城市"};

// The cities their prefecture's map drew with the earlier file that the order found leaves off it
// (秦野市 on 神奈川県's, 塩尻市 and 大町市 on 長野県's, 恵那市 on 岐阜県's): each place of the order
// that draws one there, the name moved or swapped to it (polishedForWishes tries them all), leaves
// a seat undrawn on a map bound to draw it, a prefecture map drawing fewer names of its own, a
// name to be hidden drawn, more labels over each other than a map allows (塩尻市 by 岡谷市), or
// another city drawn before undrawn.
inline const std::set<std::string> kCitiesTheOrderLeaves{"秦野市", "塩尻市", "大町市", "恵那市"};

// The names placenmn.dat draws on each map at 自動選択, by the program's level rule and thinning.
std::vector<int> namesDrawnAutomatically(const std::string& placeNamePath, const std::vector<NameMap>& maps);

// Two names of one place closer than this (about seven pixels of the start block) stand on each
// other.
inline constexpr double kSamePlaceKm = 3.0;
// A city of this many people or more is a great city.
inline constexpr int64_t kGreatCityPopulation = 200000;
// The most names a sheet holds: at 50 自動選択 thins a sheet alone.
inline constexpr int kSheetNameCeiling = 49;
// How far into its municipality a great city's name may move to keep its label clear.
inline constexpr int kGreatCityShiftKm = 6;
// How far a seat's may move off a seat's label before it (大津市's along its lake, off 京都市's).
inline constexpr int kSeatShiftKm = 15;

}  // namespace sampledata
