#pragma once
// What the check of the place names finds, map by map and in the files as a whole: the check
// (PlaceNameCheck.h) prints it, and the mend (PlaceNameMend.h) weighs each step by it.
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
};

// A fault, and the names of placenmn.dat it concerns.
struct PlaceNameFault {
  std::string text;
  std::vector<const Record*> names;
  std::string missing = {};  // a city users look for that placenmn.dat does not name by its full name
  bool seatThinned = false;  // a great city the map's level thins away
};

// What a map draws that is counted rather than a fault.
struct MapTally {
  bool thinned = false;          // 自動選択 leaves names out
  int drawn = 0;
  std::string seatsThinned;      // on a 5 x 5 block left to the order: " 岡山市 川崎"
  std::vector<int> labelPairs;   // by projection, on a sheet alone or a prefecture map
  int marksCoveredUnchecked = 0; // labels over another place's mark on a block away from the start sheet
};

class PlaceNameRules {
 public:
  PlaceNameRules(PlaceNameFacts facts, const Land& land, const std::vector<NameMap>& maps, int startMesh);

  // On map m with placenmn.dat's `names`: each great city drawn at 自動選択 (on a 5 x 5 block away
  // from the start sheet only counted) and no other drawn name over its label on a sheet, a 3 x 3
  // block or a prefecture map (or the 5 x 5 block around the start sheet); no two labels over each
  // other on the start sheet, its 3 x 3 and its 5 x 5 block; no more pairs of labels over each
  // other on a sheet alone or a prefecture map than with the earlier file in any projection, and a
  // prefecture map drawing every city of its own it drew with it (kCitiesTheOrderLeaves aside);
  // a prefecture map writing its own prefecture's name whole in its window with no label over it;
  // and no label over another drawn place's mark on a sheet, a prefecture map or a block around the
  // start sheet. `countAll` also counts the labels over marks on the other blocks.
  std::vector<PlaceNameFault> mapFaults(size_t m, const std::vector<Record>& names, MapTally* tally = nullptr,
                                        bool countAll = true) const;
  // What concerns the files as a whole (placenmn.dat's `names`, CITIES_S.TXT's `layer`): each
  // prefecture's label within kPrefectureLabelReachKm of its office or of the middle of its land;
  // each city of `fullNames` named by its full name in it (kSearchedCitiesOverASeat aside); each
  // place named once with both files drawn; nothing on a prefecture's label; all prefectures named;
  // no town drawn as a natural feature's name; each name on its own land; no designated city's ward
  // named alone; a name with a municipality's ending one of today; no address, and no town named
  // twice as a city and as one of its districts or wards.
  std::vector<PlaceNameFault> fileFaults(const std::vector<Record>& names, const std::vector<Record>& layer) const;

  const std::vector<NameMap>& maps() const { return maps_; }
  const LabelCovers& covers() const { return covers_; }
  const PlaceNameFacts& facts() const { return facts_; }
  const Land& land() const { return land_; }
  int startMesh() const { return startMesh_; }
  // The pairs of labels over each other the earlier file had map m draw in projection k.
  int earlierPairs(size_t m, size_t k) const { return earlier_.labelPairs[m][k]; }
  // Whether the record is a seat's or a designated city's as placed.
  bool isGreatCity(const Record& r) const;

 private:
  PlaceNameFacts facts_;
  const Land& land_;
  const std::vector<NameMap>& maps_;
  int startMesh_;
  LabelCovers covers_;  // every map's scales made at the start: read from many threads
  EarlierDrawing earlier_;
};

// The cities users find by their full names with 地点を探す that placenmn.dat may lack: each of
// their labels covers a seat's wherever it stands in its city on a map that draws every name of
// its frame, so that the map can hide none: 那覇市's on the 沖縄県 map (the sources give it fewer
// than 50 names).
inline const std::set<std::string> kSearchedCitiesOverASeat{"浦添市", "宜野湾市", "南城市"};

// The cities their prefecture's map drew with the earlier file that the order found leaves off it
// (秦野市 on 神奈川県's, 塩尻市, 大町市, 伊那市 and 駒ヶ根市 on 長野県's, 恵那市 and 土岐市 on 岐阜県's,
// 日光市 on 栃木県's): each place of the order that draws one there, the name moved or swapped to it
// (polishedForWishes and the mend try them all), leaves a seat undrawn on a map bound to draw it, a
// prefecture map drawing fewer names of its own, a name to be hidden drawn, more labels over each
// other than a map allows (塩尻市 by 岡谷市), or another city drawn before undrawn (駒ヶ根市 drawn
// leaves 高山市 off 岐阜県's map, 土岐市 瑞浪市; 伊那市 drawn thins 相模原市 away on the 東京都 map;
// 日光市 drawn leaves 矢板市 off its own map and thins 前橋市 away on 群馬県's).
inline const std::set<std::string> kCitiesTheOrderLeaves{"秦野市", "塩尻市", "大町市", "恵那市",
                                                         "伊那市", "駒ヶ根市", "土岐市", "日光市"};

}  // namespace sampledata
