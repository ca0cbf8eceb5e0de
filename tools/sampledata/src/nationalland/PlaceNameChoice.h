#pragma once
// Which towns placenmn.dat names and which the towns layer (CITIES_S.TXT) names, and the check of
// the written files: at 自動選択 every sheet, 3 x 3 and 5 x 5 block and prefecture map names each
// great city standing on it (a prefecture's seat, a designated city, a place of 200,000 people
// or more), each place is named once with both files drawn, and a municipality's name stands in
// it. The maps' frames and the automatic level are the program's own code.
#include "tools/sampledata/src/nationalland/MunicipalAreas.h"
#include "tools/sampledata/src/nationalland/Towns.h"

namespace sampledata {

// A map whose names 自動選択 thins: its frame in arc-seconds (bounds included) and its level rule.
struct NameMap {
  std::string title;
  int south, west, north, east;
  int frame;  // 1 one sheet, 2 a block of `mode` sheets, 0 a prefecture map
  int mode;
};

// Every sheet of the index, the 3 x 3 and 5 x 5 blocks around it, and the 47 prefecture maps.
std::vector<NameMap> automaticNameMaps(const std::vector<int>& sheetMeshes);

struct PlaceNameChoice {
  std::vector<Prefecture> labels;  // the prefectures whose label no great city's name stands on
  std::vector<Town> placeNames;  // after the prefectures in placenmn.dat, by falling population
  std::vector<Town> layerTowns;  // the towns placenmn.dat does not name, in the source's order
  std::vector<Town> greatCities;
};

// The great cities, and as many other towns by falling population as keep every map that holds a
// great city unthinned at 自動選択. A prefecture's label at its office is left out where a great
// city's name stands on it (大津市 on 滋賀県), and no other town of placenmn.dat stands on a label
// that remains.
PlaceNameChoice choosePlaceNames(const std::vector<Prefecture>& prefectures, const std::vector<Town>& towns,
                                 const std::vector<MunicipalArea>& areas, const std::vector<NameMap>& maps);

// Reads placenmn.dat and CITIES_S.TXT back and checks the three rules above (a prefecture's
// label with another name on it is named twice too); prints the faults and gives their number.
int checkPlaceNames(const std::string& dataDir, const std::vector<Prefecture>& prefectures,
                    const std::vector<Town>& greatCities,
                    const std::vector<MunicipalArea>& areas, const std::vector<NameMap>& maps);

// Two names of one place closer than this (about seven pixels of the start block) stand on each
// other.
inline constexpr double kSamePlaceKm = 3.0;
// A city of this many people or more (GeoNames' figure for the place) is a great city.
inline constexpr int64_t kGreatCityPopulation = 200000;

}  // namespace sampledata
