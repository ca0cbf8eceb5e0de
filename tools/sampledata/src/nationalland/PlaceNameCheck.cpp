#include "tools/sampledata/src/nationalland/PlaceNameCheck.h"

#include "tools/sampledata/src/nationalland/LabelCover.h"
#include "userdata/PointThinning.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace sampledata {
namespace {

// Each prefecture map draws the cities of its own it drew with the earlier file; no sheet alone
// and no prefecture map holds more pairs of labels over each other than with it in any of its
// projections.
template <class Fault>
void checkAgainstEarlier(const EarlierDrawing& now, const EarlierDrawing& earlier, const std::vector<NameMap>& maps,
                         const Fault& fault) {
  int over = 0, overBefore = 0;
  for (size_t m = 0; m < maps.size(); ++m)
    for (size_t k = 0; k < now.labelPairs[m].size(); ++k) {
      over += now.labelPairs[m][k], overBefore += earlier.labelPairs[m][k];
      if (now.labelPairs[m][k] > earlier.labelPairs[m][k])
        fault(maps[m].title + ": " + std::to_string(now.labelPairs[m][k]) + " pairs of labels over each other, " +
              std::to_string(earlier.labelPairs[m][k]) + " with the earlier file (projection " + std::to_string(k + 1) +
              ")");
    }
  for (size_t m = 0; m < maps.size(); ++m)
    for (const std::string& city : earlier.ownCities[m])
      if (!now.ownCities[m].contains(city) && !kCitiesTheOrderLeaves.contains(city))
        fault(maps[m].title + ": " + city + " is no longer drawn");
  std::printf("place names: %d pairs of labels over each other on the sheets alone and the prefecture maps, %d with "
              "the earlier file\n",
              over, overBefore);
}

// Each prefecture map writes its prefecture's name in its window on every start desktop, with no
// other label over it, and each prefecture's label stands within kPrefectureLabelReachKm of its
// office or of the middle of its land.
template <class Fault>
void checkPrefectureLabels(const std::vector<Record>& names, const std::vector<Prefecture>& prefectures,
                           const Land& land, const std::vector<NameMap>& maps, const LabelCovers& covers,
                           const Fault& fault) {
  for (const auto& p : prefectures) {
    const auto label = std::find_if(names.begin(), names.end(), [&](const Record& r) { return r.name == p.name; });
    if (label == names.end()) continue;
    const LonLat office{p.officeLonMinutes / 60.0, p.officeLatMinutes / 60.0};
    const double apart = std::min(distanceKm(label->at, office), distanceKm(label->at, land.middleOf(p.code)));
    if (apart > kPrefectureLabelReachKm)
      fault(p.name + "'s label stands " + std::to_string(std::lround(apart)) +
            " km from its office and from the middle of its land");
  }
  for (const auto& map : maps) {
    if (map.frame != 0) continue;
    const auto p = std::find_if(prefectures.begin(), prefectures.end(),
                                [&](const Prefecture& row) { return row.code == map.prefecture; });
    if (p == prefectures.end()) continue;
    const auto drawn = drawnOn(map, names);
    const auto own = std::find_if(drawn.begin(), drawn.end(), [&](const Record* r) { return r->name == p->name; });
    if (own == drawn.end() || !labelShownOnEach((*own)->name, (*own)->at, covers.scaleOf(map))) {
      fault(map.title + " does not write " + p->name);
      continue;
    }
    for (const Record* other : drawn)
      if (other != *own && coveredShare(other->name, other->at, (*own)->name, (*own)->at, covers.scaleOf(map)) >= kCoveredShare)
        fault(map.title + ": " + other->name + " is written over " + p->name);
  }
}

// No drawn label covers another drawn place's mark on a sheet alone, a prefecture map or a block
// around the start sheet; on the other blocks, whose names stand five to twenty-five times as
// close, they are counted.
template <class Fault>
void checkLabelsOverMarks(const std::vector<Record>& names, const std::vector<NameMap>& maps, const LabelCovers& covers,
                          int startMesh, const Fault& fault) {
  int onOtherBlocks = 0;
  for (const auto& map : maps) {
    const bool checked = map.frame != 2 || map.mesh == startMesh;
    const auto drawn = drawnOn(map, names);
    const LabelScales& scales = covers.scaleOf(map);
    for (const Record* label : drawn)
      for (const Record* mark : drawn)
        if (mark != label && distanceKm(label->at, mark->at) < 60.0 &&
            labelOverMark(label->name, label->at, mark->name, mark->at, scales)) {
          if (checked) fault(map.title + ": " + label->name + "'s label covers " + mark->name + "'s mark");
          else ++onOtherBlocks;
        }
  }
  std::printf("place names: %d labels over another place's mark on the blocks away from the start sheet\n",
              onOtherBlocks);
}

}  // namespace

int checkPlaceNames(const std::string& dataDir, const PlaceNameFacts& facts, const Land& land,
                    const std::vector<NameMap>& maps, int startMesh) {
  const std::vector<Prefecture>& prefectures = facts.prefectures;
  const std::vector<Town>& greatCities = facts.greatCities;
  const std::set<CityKey>& fullNames = facts.fullNames;
  const std::vector<MunicipalArea>& areas = land.areas();
  int faults = 0;
  auto fault = [&](const std::string& what) {
    if (faults++ < 600) std::printf("check: %s\n", what.c_str());
  };
  const auto names = placeNameRecords(dataDir + "/placenmn.dat");
  const auto layer = townLayerRecords(dataDir + "/KSJ/CITIES_S.TXT");
  const LabelCovers covers(maps, startMesh);
  auto isGreatRecord = [&](const Record& r) {
    return std::any_of(greatCities.begin(), greatCities.end(),
                       [&](const Town& c) { return r.name == c.name && distanceKm(r.at, c.at) < 0.1; });
  };
  // Each great city drawn on every map that holds it, at 自動選択 through the program's rule, and
  // on the sheets and blocks no other drawn name over its label.
  int thinnedMaps = 0, sheetNames = 0;
  std::map<std::string, std::string> thinnedSeats;  // on the 5 x 5 blocks left to the order
  for (const auto& map : maps) {
    std::vector<const Record*> shown;  // the map's list, in the file's order
    for (const auto& record : names)
      if (holds(map, seconds(record.at.lat), seconds(record.at.lon))) shown.push_back(&record);
    const int level = automaticLevel(map, static_cast<int>(shown.size()));
    if (level != 0) ++thinnedMaps;
    std::vector<const Record*> drawn;
    for (size_t i = 0; i < shown.size(); ++i)
      if (IsDrawnAtLevel(level, static_cast<int>(i))) drawn.push_back(shown[i]);
    if (map.frame == 1) sheetNames += static_cast<int>(drawn.size());
    for (const auto& city : greatCities) {
      if (!holds(map, seconds(city.at.lat), seconds(city.at.lon))) continue;
      const auto at = std::find_if(shown.begin(), shown.end(), [&](const Record* r) {
        return r->name == city.name && distanceKm(r->at, city.at) < 0.1;
      });
      if (at == shown.end()) fault(map.title + ": " + city.name + " is not in placenmn.dat");
      else if (IsDrawnAtLevel(level, static_cast<int>(at - shown.begin()))) continue;
      else if (keepsSeats(map, startMesh)) fault(map.title + ": " + city.name + " is thinned away at 自動選択");
      else thinnedSeats[map.title] += " " + city.name;
    }
    const bool coverChecked = map.frame != 2 || map.mode == 9 || map.mesh == startMesh;
    if (!coverChecked) continue;
    for (const Record* city : drawn) {
      if (!isGreatRecord(*city)) continue;
      for (const Record* other : drawn) {
        if (other == city) continue;
        if (coveredShare(other->name, other->at, city->name, city->at, covers.scaleOf(map)) >= kCoveredShare)
          fault(map.title + ": " + other->name + " is written over " + city->name);
      }
    }
    // Where a new user looks first, no two labels over each other.
    if (map.mesh != startMesh) continue;
    for (const auto& [a, b] : labelsOverLabels(drawn, covers.scaleOf(map)))
      fault(map.title + ": " + a->name + " and " + b->name + " are written over each other");
  }
  checkAgainstEarlier(drawingOf(names, maps, areas, covers),
                      drawingOf(placeNameRecords(facts.earlierPlaceNames), maps, areas, covers), maps, fault);
  if (facts.placement) {
    checkPrefectureLabels(names, prefectures, land, maps, covers, fault);
    checkLabelsOverMarks(names, maps, covers, startMesh, fault);
  }
  // Every city users look for has a name of its full name standing in it (or by its border, as
  // a municipality's name may: standsInItsMunicipality).
  for (const auto& [code, city] : fullNames) {
    if (kSearchedCitiesOverASeat.contains(city)) continue;
    const bool named = std::any_of(names.begin(), names.end(), [&, code = code, &city = city](const Record& r) {
      return r.name == city && std::any_of(areas.begin(), areas.end(), [&](const MunicipalArea& area) {
               return placeNameOf(area) == city && prefectureCodeOf(area) == code &&
                      holdsOrBorders(area, r.at);
             });
    });
    if (!named) fault(city + " is not found by its full name in its city");
  }
  // Each place named once with both files drawn.
  std::vector<const Record*> all;
  for (const auto& r : names) all.push_back(&r);
  for (const auto& r : layer) all.push_back(&r);
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      if (samePlace(all[i]->name, all[i]->at, all[j]->name, all[j]->at))
        fault(all[i]->name + " and " + all[j]->name + " name one place twice");
  // Every prefecture named, and nothing standing on its label.
  for (const auto& p : prefectures) {
    const auto label = std::find_if(names.begin(), names.end(), [&](const Record& r) { return r.name == p.name; });
    if (label == names.end()) {
      fault(p.name + " is not in placenmn.dat");
      continue;
    }
    for (const auto& other : names)
      if (&other != &*label && distanceKm(other.at, label->at) < kSamePlaceKm)
        fault(other.name + " stands on the label " + label->name);
  }
  // No town drawn as a mountain's or a lake's name; a prefecture's label may be (和歌山県).
  for (const auto& r : names)
    if (readAsNature(r.name) &&
        std::none_of(prefectures.begin(), prefectures.end(), [&](const Prefecture& p) { return p.name == r.name; }))
      fault(r.name + " is drawn as a natural feature's name");
  // A municipality's name stands in it, and a name with a municipality's ending is one.
  for (const Record* r : all) {
    const std::string where = " (" + std::to_string(r->at.lat) + " " + std::to_string(r->at.lon) + ")";
    const auto label =
        std::find_if(prefectures.begin(), prefectures.end(), [&](const Prefecture& p) { return p.name == r->name; });
    if (label != prefectures.end() ? land.prefectureAt(r->at) != label->code : !standsOnOwnLand(r->name, r->at, land))
      fault(r->name + " stands off its own land" + where);
    const MunicipalArea* area = municipalityOfPoint(r->at, areas);
    if (area && bearsWardName(*area, r->name) && QString::fromStdString(r->name).endsWith(u'区'))
      fault(r->name + " names a ward of " + area->city + " alone");
    if (endsAsMunicipality(r->name) &&
        std::none_of(areas.begin(), areas.end(), [&](const MunicipalArea& a) { return bearsName(a, r->name); }))
      fault(r->name + " is no municipality of today");
  }
  // No address for a town's name, and no town named twice as a city and as one of its districts.
  std::vector<Town> placed;
  for (const Record* r : all) {
    placed.emplace_back();
    placed.back().name = r->name;
    placed.back().at = r->at;
  }
  for (const Town& t : placed) {
    if (holdsFormerTown(t.name, areas)) fault(t.name + " is an address");
    const bool label =
        std::any_of(prefectures.begin(), prefectures.end(), [&](const Prefecture& p) { return p.name == t.name; });
    if (const Town* city = label ? nullptr : cityBesideDistrict(t, placed, areas))
      fault(t.name + " is a district or ward of " + city->name + ", named within " + std::to_string(int(kDistrictApartKm)) +
            " km of it");
  }
  for (const auto& [title, cities] : thinnedSeats) std::printf("seats thinned on %s:%s\n", title.c_str(), cities.c_str());
  std::printf("place names: %zu in placenmn.dat, %zu in CITIES_S.TXT, %zu seats and designated cities; %d of %zu "
              "maps thinned at 自動選択; the %d sheets alone draw %d names; seats thinned on %zu 5 x 5 blocks\n",
              names.size(), layer.size(), greatCities.size(), thinnedMaps, maps.size(),
              static_cast<int>(std::count_if(maps.begin(), maps.end(), [](const NameMap& m) { return m.frame == 1; })),
              sheetNames, thinnedSeats.size());
  return faults;
}

}  // namespace sampledata
