#pragma once
// The check of the written place names: what placenmn.dat and CITIES_S.TXT have the sheets, blocks
// and prefecture maps draw at 自動選択, against the sources and an earlier file.
#include "tools/sampledata/src/nationalland/Land.h"
#include "tools/sampledata/src/nationalland/PlaceNameMaps.h"
#include "tools/sampledata/src/nationalland/Towns.h"

#include <set>
#include <string>
#include <vector>

namespace sampledata {

// What the written place names are checked against.
struct PlaceNameFacts {
  std::vector<Prefecture> prefectures;
  std::vector<Town> greatCities;    // the seats and designated cities as placed
  std::set<CityKey> fullNames;      // the cities 地点を探す finds by their full names
  std::string earlierPlaceNames;    // an earlier placenmn.dat that no map may draw worse than
  // Whether the prefecture labels' places and the labels over marks are checked: the tool checks
  // them on what it writes; files made before those checks were added are checked without them.
  bool placement = true;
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
// more pairs of labels over each other than with it in any projection of a start desktop; each
// prefecture map writes its own prefecture's name whole in its window with no label over it, each
// prefecture's label stands within kPrefectureLabelReachKm of its office or of the middle of its
// land, and no label covers another drawn place's mark on a sheet, a prefecture map or a block
// around the start sheet. Prints the faults, the names drawn on the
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

}  // namespace sampledata
