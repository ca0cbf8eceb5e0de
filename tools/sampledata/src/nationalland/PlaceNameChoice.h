#pragma once
// Which towns placenmn.dat names, in which order, and which the towns layer (CITIES_S.TXT) names:
// at 自動選択 the sheets, blocks and prefecture maps name the prefectures' seats and designated
// cities standing on them with no other name over their labels, each place is named once with both
// files drawn, and a municipality's name stands in it. The maps' frames and the automatic level
// are the program's own code (PlaceNameMaps.h); PlaceNameCheck.h checks the written files.
#include "tools/sampledata/src/nationalland/Land.h"
#include "tools/sampledata/src/nationalland/MarkPlaces.h"
#include "tools/sampledata/src/nationalland/MunicipalAreas.h"
#include "tools/sampledata/src/nationalland/PlaceNameMaps.h"
#include "tools/sampledata/src/nationalland/Towns.h"

#include <set>
#include <string>

namespace sampledata {

struct PlaceNameChoice {
  std::vector<Town> placeNames;   // placenmn.dat's lines in their order: the prefectures' labels and towns
  std::vector<Town> layerTowns;   // the towns placenmn.dat does not name, in the source's order
  std::vector<Town> greatCities;  // the prefectures' seats and the designated cities
  std::vector<std::string> seatsWon;  // the maps that gave up names so that their seats are drawn
  std::vector<std::string> greatCitiesThinned;  // "map: city", a great city its prefecture's map thins
  std::vector<std::string> notes;  // what the choice could not keep to, for the tool's output
};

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
// Each name's mark stands on its own land (`land`) and, a municipality's, where the municipality
// is (`marks`): one off it moves to the nearest such point that lies on the same maps, so that the
// order stays, and no name moves away from it to clear a label. The order's last walk draws the cities on
// their own prefecture's map before its towns (those the `earlier` file had it draw first), and
// on no prefecture map more labels over each other than with that file where it can.
PlaceNameChoice choosePlaceNames(const std::vector<Prefecture>& prefectures,
                                 const std::vector<PrefecturePolygon>& polygons, const std::vector<Town>& towns,
                                 const std::vector<Town>& municipalityPlaces, const Land& land,
                                 const std::vector<NameMap>& maps, const EarlierDrawing& earlier,
                                 const MarkPlaces& marks, int startMesh);


// A city of this many people or more is a great city.
inline constexpr int64_t kGreatCityPopulation = 200000;
// The most names a sheet holds: at 50 自動選択 thins a sheet alone.
inline constexpr int kSheetNameCeiling = 49;
// How far into its municipality a great city's name may move to keep its label clear.
inline constexpr int kGreatCityShiftKm = 6;
// How far a seat's may move off a seat's label before it (大津市's along its lake, off 京都市's).
inline constexpr int kSeatShiftKm = 15;

}  // namespace sampledata
