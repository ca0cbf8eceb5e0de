#pragma once
// What the check of the place names finds, map by map and in the files as a whole: the check
// (PlaceNameCheck.h) prints it, and the mend (PlaceNameMend.h) weighs each step by it.
#include "tools/sampledata/src/nationalland/Land.h"
#include "tools/sampledata/src/nationalland/MarkPlaces.h"
#include "tools/sampledata/src/nationalland/PlaceNameMaps.h"
#include "tools/sampledata/src/nationalland/Towns.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace sampledata {

// What the written place names are checked against.
struct PlaceNameFacts {
  std::vector<Prefecture> prefectures;
  std::vector<Town> greatCities;    // the seats and designated cities as placed
  std::set<CityKey> fullNames;      // the cities 地点を探す finds by their full names
  // An earlier placenmn.dat whose pairs of labels over each other no map may draw more of, and
  // whose points are where the municipalities are (MarkPlaces).
  std::string earlierPlaceNames;
  // Earlier placenmn.dat files each of whose cities a prefecture map drew of its own it draws again.
  std::vector<std::string> earlierCities;
  std::vector<Record> sourcePlaces = {};  // the municipalities' points by the town sources, after those
  // The core cities by the public list, great whatever GeoNames' figure: the mend weighs one it
  // has no figure for as a great city (船橋市, whose place comes from its outline).
  std::set<std::string> coreCities = {};

};

// A fault, and the names of placenmn.dat it concerns.
struct PlaceNameFault {
  std::string text;
  std::vector<const Record*> names;
  std::string missing = {};  // a city users look for that placenmn.dat does not name by its full name
  bool seatThinned = false;  // a great city the map's level thins away
  bool binding = false;      // what no map may give up for another's faults: a seat or its own name drawn
  std::string undrawn = {};  // a city of its own a prefecture map drew with the earlier file of cities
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
  // other on a sheet alone or a prefecture map than with `earlierPlaceNames` in any projection, and
  // a prefecture map drawing in each projection every city of its own it drew there with
  // `earlierCities` (the check lets those of kCitiesTheOrderLeaves go, the mend weighs them all);
  // a prefecture map writing its own prefecture's name whole in its window with no label over it,
  // and none over a fifth of a city's label (but those kLabelsAMapDrawingAllCannotPart lists);
  // and no label over another drawn place's mark on a sheet, a prefecture map or a block around the
  // start sheet. `countAll` also counts the labels over marks on the other blocks.
  std::vector<PlaceNameFault> mapFaults(size_t m, const std::vector<Record>& names, MapTally* tally = nullptr,
                                        bool countAll = true) const;
  // What concerns the files as a whole (placenmn.dat's `names`, CITIES_S.TXT's `layer`): each
  // prefecture's label within kPrefectureLabelReachKm of its office or of the middle of its land;
  // each city of `fullNames` named by its full name in it (kSearchedCitiesInTheTownsLayer aside); each
  // place named once with both files drawn; nothing on a prefecture's label; all prefectures named;
  // no town drawn as a natural feature's name; each name on its own land, a municipality's where it
  // is (MarkPlaces); no designated city's ward named alone; a name with a municipality's ending one of today; no address, and no town named
  // twice as a city and as one of its districts or wards.
  std::vector<PlaceNameFault> fileFaults(const std::vector<Record>& names, const std::vector<Record>& layer) const;

  const std::vector<NameMap>& maps() const { return maps_; }
  const LabelCovers& covers() const { return covers_; }
  const PlaceNameFacts& facts() const { return facts_; }
  const Land& land() const { return land_; }
  const MarkPlaces& marks() const { return marks_; }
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
  MarkPlaces marks_;
};

// Two labels read as one where one covers this much of the other: on the 茨城県 map 守谷市's covered
// the first character of 取手市's, 「取」 under 「谷」, and 牛久市's the end of つくばみらい市's, a
// fifth of each.
inline constexpr double kRunTogetherShare = 0.2;

// The cities users find by their full names with 地点を探す that placenmn.dat may lack, as the towns
// layer holds them: each of their labels covers a seat's label wherever it stands where its city
// is, on a map that draws every name of its frame, so that the map can hide none: 那覇市's on the
// 沖縄県 map (the sources give it fewer than 50 names).
inline const std::set<std::string> kSearchedCitiesInTheTownsLayer{"浦添市", "宜野湾市", "南城市"};

// Labels a prefecture map that draws every name of its frame cannot keep apart, where the city
// whose label covers them is one users look for: taking it from placenmn.dat would take it from
// 地点を探す and from the sheets, so the map draws them over each other. うるま市's offices stand
// 7 km from 沖縄市's, 6 pixels on the 沖縄県 map, and its label falls between 沖縄市's and
// 沖縄県's, which stand 11 pixels apart, wherever it stands where its city is.
inline const std::map<std::string, std::set<std::string>> kLabelsAMapDrawingAllCannotPart{
    {"うるま市", {"沖縄市", "沖縄県"}}};
// Whether a's label and b's may stand over each other on a prefecture map by that list.
inline bool cannotPart(const std::string& a, const std::string& b) {
  const auto listed = [](const std::string& city, const std::string& other) {
    const auto at = kLabelsAMapDrawingAllCannotPart.find(city);
    return at != kLabelsAMapDrawingAllCannotPart.end() && at->second.contains(other);
  };
  return listed(a, b) || listed(b, a);
}

// The cities their prefecture's map drew with an earlier file of cities that it leaves off, each
// with what drawing it would cost, as the mend weighs the best step that would draw it (most give
// their place to another city of that map, which is drawn instead: the greater where both were
// drawn before).
inline const std::map<std::string, std::string> kCitiesTheOrderLeaves{
    {"江別市", "札幌市's label over its mark on 北海道's map"},
    {"三笠市", "美唄市's label over a fifth of its own on 北海道's map"},
    {"砂川市", "its label over 芦別市's mark on 北海道's map"},
    {"赤平市", "滝川市 on 北海道's map"},
    {"高萩市", "北茨城市 on its own map"},
    {"日光市", "矢板市 on its own map and 前橋市 on 群馬県's"},
    {"春日部市", "草加市 on its own map"},
    {"東金市", "松戸市 on its own map"},
    {"鎌ケ谷市", "八千代市 on its own map, and 松戸市's label over its mark"},
    {"塩尻市", "安曇野市 on its own map and a pair of labels over each other there"},
    {"駒ヶ根市", "中津川市 on 岐阜県's map, and 瑞浪市's label over its mark on the 5 x 5 block around 5235"},
    {"御殿場市", "富士宮市 on its own map"},
    {"みよし市", "豊田市 on its own map"},
    {"東海市", "北名古屋市 on its own map"},
    {"長久手市", "知多市 on its own map"},
    {"犬山市", "名古屋市, 和歌山市 and 津市 on the 3 x 3 block around 5135"},
    {"大東市", "寝屋川市 on its own map"},
    {"阪南市", "明石市's label over 神戸市's on the 5 x 5 block around 5235"},
    {"藤井寺市", "河内長野市 on its own map"},
    {"高砂市", "川西市 on its own map"},
    {"養父市", "豊岡市 on its own map"},
    {"大和郡山市", "いなべ市 on 三重県's map, and 京都市 thinned away there"},
};

}  // namespace sampledata
