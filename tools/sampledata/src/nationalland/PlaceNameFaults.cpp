#include "tools/sampledata/src/nationalland/PlaceNameFaults.h"

#include "tools/sampledata/src/nationalland/LabelCover.h"
#include "userdata/PointThinning.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace sampledata {

PlaceNameRules::PlaceNameRules(PlaceNameFacts facts, const Land& land, const std::vector<NameMap>& maps, int startMesh)
    : facts_(std::move(facts)),
      land_(land),
      maps_(maps),
      startMesh_(startMesh),
      covers_(maps, startMesh),
      earlier_(drawingOf(facts_.earlierPlaceNames, facts_.earlierCities, maps, land.areas(), covers_)),
      marks_(land, placeNameRecords(facts_.earlierPlaceNames), facts_.sourcePlaces) {
  // Every map's scales made now, so that the rules may be asked from many threads at once.
  for (const auto& map : maps_) covers_.scaleOf(map);
}

bool PlaceNameRules::isGreatCity(const Record& r) const {
  return std::any_of(facts_.greatCities.begin(), facts_.greatCities.end(),
                     [&](const Town& c) { return r.name == c.name && distanceKm(r.at, c.at) < 0.1; });
}

std::vector<PlaceNameFault> PlaceNameRules::mapFaults(size_t m, const std::vector<Record>& names, MapTally* tally,
                                                      bool countAll) const {
  const NameMap& map = maps_[m];
  const LabelScales& scales = covers_.scaleOf(map);
  std::vector<PlaceNameFault> faults;
  auto fault = [&](std::string text, std::vector<const Record*> of) { faults.push_back({std::move(text), std::move(of)}); };
  const auto [shown, level, drawn] = listOn(map, names);
  MapTally own;
  MapTally& counted = tally ? *tally : own;
  counted.thinned = level != 0;
  counted.drawn = static_cast<int>(drawn.size());
  // Each great city drawn, and on the maps that thin for it no other drawn name over its label.
  for (const auto& city : facts_.greatCities) {
    if (!holds(map, city.at)) continue;
    const auto at = std::find_if(shown.begin(), shown.end(), [&](const Record* r) {
      return r->name == city.name && distanceKm(r->at, city.at) < 0.1;
    });
    if (at == shown.end()) faults.push_back({map.title + ": " + city.name + " is not in placenmn.dat", {}, {}, false, true});
    else if (IsDrawnAtLevel(level, static_cast<int>(at - shown.begin()))) continue;
    else if (keepsSeats(map, startMesh_))
      faults.push_back({map.title + ": " + city.name + " is thinned away at 自動選択", {*at}, {}, true, true});
    else counted.seatsThinned += " " + city.name;
  }
  const bool coverChecked = map.frame != 2 || map.mode == 9 || map.mesh == startMesh_;
  if (coverChecked)
    for (const Record* city : drawn) {
      if (!isGreatCity(*city)) continue;
      for (const Record* other : drawn)
        if (other != city && coveredShare(other->name, other->at, city->name, city->at, scales) >= kCoveredShare)
          fault(map.title + ": " + other->name + " is written over " + city->name, {other, city});
    }
  // Where a new user looks first, no two labels over each other.
  if (coverChecked && map.mesh == startMesh_)
    for (const auto& [a, b] : labelsOverLabels(drawn, scales))
      fault(map.title + ": " + a->name + " and " + b->name + " are written over each other", {a, b});
  // No worse than the earlier file.
  const MapDrawing now = drawingOn(map, drawn, land_.areas(), covers_);
  counted.labelPairs = now.labelPairs;
  for (size_t k = 0; k < now.labelPairs.size(); ++k)
    if (now.labelPairs[k] > earlier_.labelPairs[m][k]) {
      std::vector<const Record*> paired;
      for (const auto& [a, b] : labelsOverLabels(drawn, {scales[k]})) paired.push_back(a), paired.push_back(b);
      fault(map.title + ": " + std::to_string(now.labelPairs[k]) + " pairs of labels over each other, " +
                std::to_string(earlier_.labelPairs[m][k]) + " with the earlier file (projection " +
                std::to_string(k + 1) + ")",
            paired);
    }
  for (size_t k = 0; k < now.ownCities.size(); ++k)
    for (const std::string& city : earlier_.ownCities[m][k])
      if (!now.ownCities[k].contains(city)) {
        std::vector<const Record*> of;
        for (const Record* r : shown)
          if (withoutEnding(r->name) == withoutEnding(city)) of.push_back(r);
        faults.push_back(
            {map.title + ": " + city + " is no longer drawn (projection " + std::to_string(k + 1) + ")", of, {}, false,
             false, city});
      }
  // A prefecture map's cities read apart: no label over a fifth of a city's (うるま市's over 沖縄市's
  // read as one), but those the map cannot part.
  if (map.frame == 0)
    for (const Record* city : drawn) {
      if (!QString::fromStdString(city->name).endsWith(u'市')) continue;
      for (const Record* other : drawn)
        if (other != city && !cannotPart(other->name, city->name) &&
            coveredShare(other->name, other->at, city->name, city->at, scales) >= kRunTogetherShare)
          fault(map.title + ": " + other->name + " is written over a fifth of " + city->name, {other, city});
    }
  // A prefecture map writes its prefecture's name whole, with no label over it.
  if (map.frame == 0)
    if (const auto p = std::find_if(facts_.prefectures.begin(), facts_.prefectures.end(),
                                    [&](const Prefecture& row) { return row.code == map.prefecture; });
        p != facts_.prefectures.end()) {
      const auto label = std::find_if(drawn.begin(), drawn.end(), [&](const Record* r) { return r->name == p->name; });
      if (label == drawn.end() || !labelShownOnEach((*label)->name, (*label)->at, scales)) {
        std::vector<const Record*> of;
        for (const Record* r : shown)
          if (r->name == p->name) of.push_back(r);
        faults.push_back({map.title + " does not write " + p->name, of, {}, false, true});
      } else {
        for (const Record* other : drawn)
          if (other != *label && !cannotPart(other->name, (*label)->name) &&
              coveredShare(other->name, other->at, (*label)->name, (*label)->at, scales) >= kCoveredShare)
            fault(map.title + ": " + other->name + " is written over " + p->name, {other, *label});
      }
    }
  // No drawn label over another drawn place's mark; on the other blocks, whose names stand five to
  // twenty-five times as close, they are counted.
  const bool marksChecked = map.frame != 2 || map.mesh == startMesh_;
  if (!marksChecked && !countAll) return faults;
  // A prefecture map's labels run to some sixty kilometres, a sheet's to a few.
  const double reachKm = map.frame == 0 ? 250.0 : 60.0;
  for (const Record* label : drawn)
    for (const Record* mark : drawn)
      if (mark != label && distanceKm(label->at, mark->at) < reachKm &&
          labelOverMark(label->name, label->at, mark->name, mark->at, scales)) {
        if (marksChecked) fault(map.title + ": " + label->name + "'s label covers " + mark->name + "'s mark", {label, mark});
        else ++counted.marksCoveredUnchecked;
      }
  return faults;
}

std::vector<PlaceNameFault> PlaceNameRules::fileFaults(const std::vector<Record>& names,
                                                       const std::vector<Record>& layer) const {
  const std::vector<MunicipalArea>& areas = land_.areas();
  const std::vector<Prefecture>& prefectures = facts_.prefectures;
  std::vector<PlaceNameFault> faults;
  auto fault = [&](std::string text, std::vector<const Record*> of = {}) {
    faults.push_back({std::move(text), std::move(of)});
  };
  auto labelOf = [&](const Prefecture& p) {
    return std::find_if(names.begin(), names.end(), [&](const Record& r) { return r.name == p.name; });
  };
  for (const auto& p : prefectures) {
    const auto label = labelOf(p);
    if (label == names.end()) continue;
    const double apart = labelApartKm(p, land_.middleOf(p.code), label->at);
    if (apart > kPrefectureLabelReachKm)
      fault(p.name + "'s label stands " + std::to_string(std::lround(apart)) +
                " km from its office and from the middle of its land",
            {&*label});
  }
  // Every city users look for has a name of its full name standing in it (or by its border, as
  // a municipality's name may: standsInItsMunicipality).
  for (const auto& [code, city] : facts_.fullNames) {
    if (kSearchedCitiesInTheTownsLayer.contains(city)) continue;
    const bool named = std::any_of(names.begin(), names.end(), [&, code = code, &city = city](const Record& r) {
      return r.name == city && std::any_of(areas.begin(), areas.end(), [&](const MunicipalArea& area) {
               return placeNameOf(area) == city && prefectureCodeOf(area) == code && holdsOrBorders(area, r.at);
             });
    });
    if (!named) faults.push_back({city + " is not found by its full name in its city", {}, city});
  }
  // Each place named once with both files drawn.
  std::vector<const Record*> all;
  for (const auto& r : names) all.push_back(&r);
  for (const auto& r : layer) all.push_back(&r);
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      if (distanceKm(all[i]->at, all[j]->at) < kSamePlaceKm && samePlace(all[i]->name, all[i]->at, all[j]->name, all[j]->at))
        fault(all[i]->name + " and " + all[j]->name + " name one place twice", {all[i], all[j]});
  // Every prefecture named, and nothing standing on its label.
  for (const auto& p : prefectures) {
    const auto label = labelOf(p);
    if (label == names.end()) {
      fault(p.name + " is not in placenmn.dat");
      continue;
    }
    for (const auto& other : names)
      if (&other != &*label && distanceKm(other.at, label->at) < kSamePlaceKm)
        fault(other.name + " stands on the label " + label->name, {&other, &*label});
  }
  // No town drawn as a mountain's or a lake's name; a prefecture's label may be (和歌山県).
  for (const auto& r : names)
    if (readAsNature(r.name) &&
        std::none_of(prefectures.begin(), prefectures.end(), [&](const Prefecture& p) { return p.name == r.name; }))
      fault(r.name + " is drawn as a natural feature's name", {&r});
  // A municipality's name stands in it, and a name with a municipality's ending is one.
  for (const Record* r : all) {
    const std::string where = " (" + std::to_string(r->at.lat) + " " + std::to_string(r->at.lon) + ")";
    const auto label =
        std::find_if(prefectures.begin(), prefectures.end(), [&](const Prefecture& p) { return p.name == r->name; });
    if (label != prefectures.end() ? land_.prefectureAt(r->at) != label->code : !standsOnOwnLand(r->name, r->at, land_))
      fault(r->name + " stands off its own land" + where, {r});
    else if (const std::string strayed = marks_.strayed(r->name, r->at); !strayed.empty())
      fault(r->name + strayed + where, {r});
    const MunicipalArea* area = municipalityOfPoint(r->at, areas);
    if (area && bearsWardName(*area, r->name) && QString::fromStdString(r->name).endsWith(u'区'))
      fault(r->name + " names a ward of " + area->city + " alone", {r});
    if (endsAsMunicipality(r->name) &&
        std::none_of(areas.begin(), areas.end(), [&](const MunicipalArea& a) { return bearsName(a, r->name); }))
      fault(r->name + " is no municipality of today", {r});
  }
  // No address for a town's name, and no town named twice as a city and as one of its districts.
  std::vector<Town> placed;
  for (const Record* r : all) {
    placed.emplace_back();
    placed.back().name = r->name;
    placed.back().at = r->at;
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    const Town& t = placed[i];
    if (holdsFormerTown(t.name, areas)) fault(t.name + " is an address", {all[i]});
    const bool label =
        std::any_of(prefectures.begin(), prefectures.end(), [&](const Prefecture& p) { return p.name == t.name; });
    if (const Town* city = label ? nullptr : cityBesideDistrict(t, placed, areas))
      fault(t.name + " is a district or ward of " + city->name + ", named within " +
                std::to_string(int(kDistrictApartKm)) + " km of it",
            {all[i]});
  }
  return faults;
}

}  // namespace sampledata
