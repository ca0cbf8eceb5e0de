#include "tools/sampledata/src/nationalland/PlaceNameChoice.h"

#include "basemap/projection/PrefectureFrames.h"
#include "basemap/projection/SheetBlockReach.h"
#include "basemap/projection/SheetGrid.h"
#include "tools/sampledata/src/output/Output.h"
#include "userdata/PointThinning.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace sampledata {
namespace {

// Whole arc-seconds, as placenmn.dat writes a place.
int seconds(double degrees) { return static_cast<int>(std::lround(degrees * 3600.0)); }

// A D.MMSS text (a prefecture frame's corner, a record's field) in arc-seconds.
int dmsSeconds(const std::string& text) {
  const size_t point = text.find('.');
  const std::string fraction = point == std::string::npos ? "" : (text.substr(point + 1) + "0000").substr(0, 4);
  return std::atoi(text.substr(0, point).c_str()) * 3600 + std::atoi(fraction.substr(0, 2).c_str()) * 60 +
         std::atoi(fraction.substr(2, 2).c_str());
}

bool holds(const NameMap& map, int latSeconds, int lonSeconds) {
  return map.south <= latSeconds && latSeconds <= map.north && map.west <= lonSeconds && lonSeconds <= map.east;
}

// The level 自動選択 gives the map for that many names, by the program's rule.
int automaticLevel(const NameMap& map, int count) {
  return map.frame == 0 ? AutomaticRegionLevel(count) : AutomaticSheetLevel(map.frame, map.mode, count);
}

QString withoutEnding(const std::string& name) {
  QString text = QString::fromStdString(name);
  if (text.size() > 1 && QStringLiteral("市町村区").contains(text.back())) text.chop(1);
  return text;
}

// Two names of one place: the same name, with or without its ending, within kSamePlaceKm.
bool samePlace(const std::string& a, LonLat at, const std::string& b, LonLat bt) {
  return withoutEnding(a) == withoutEnding(b) && distanceKm(at, bt) < kSamePlaceKm;
}

bool isDesignatedCity(const std::string& name, const std::vector<MunicipalArea>& areas) {
  return std::any_of(areas.begin(), areas.end(), [&](const MunicipalArea& area) {
    return !area.city.empty() && withoutEnding(area.city) == withoutEnding(name);
  });
}

struct Record {
  std::string name;  // UTF-8
  LonLat at;
};

// placenmn.dat's records, or CITIES_S.TXT's.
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

}  // namespace

std::vector<NameMap> automaticNameMaps(const std::vector<int>& sheetMeshes) {
  std::vector<NameMap> maps;
  for (const int mesh : sheetMeshes) {
    const int south = MeshSouthSeconds(mesh), west = MeshWestSeconds(mesh);
    maps.push_back({"sheet " + std::to_string(mesh), south, west, south + kMeshHeightSeconds,
                    west + kMeshWidthSeconds, 1, 1});
    for (const int mode : {9, 25}) {
      const SheetBlockReach reach = *SheetBlockReachOf(mode);
      maps.push_back({"block " + std::to_string(mode) + " around " + std::to_string(mesh),
                      south - reach.below * kMeshHeightSeconds, west - reach.below * kMeshWidthSeconds,
                      south + reach.above * kMeshHeightSeconds, west + reach.above * kMeshWidthSeconds, 2, mode});
    }
  }
  for (int index = 0; const auto row = PrefectureExtentRow(index); ++index)
    maps.push_back({std::string("prefecture map ") + row->name, dmsSeconds(row->south), dmsSeconds(row->west),
                    dmsSeconds(row->north), dmsSeconds(row->east), 0, 0});
  return maps;
}

PlaceNameChoice choosePlaceNames(const std::vector<Prefecture>& prefectures, const std::vector<Town>& towns,
                                 const std::vector<MunicipalArea>& areas, const std::vector<NameMap>& maps) {
  PlaceNameChoice choice;
  auto great = [&](const Town& t) {
    return t.capital || t.population >= kGreatCityPopulation || isDesignatedCity(t.name, areas);
  };
  auto office = [](const Prefecture& p) { return LonLat{p.officeLonMinutes / 60.0, p.officeLatMinutes / 60.0}; };
  std::vector<const Town*> candidates;
  for (const auto& town : towns) candidates.push_back(&town);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Town* a, const Town* b) { return a->population > b->population; });
  for (const auto& p : prefectures)
    if (std::none_of(candidates.begin(), candidates.end(), [&](const Town* t) {
          return great(*t) && distanceKm(t->at, office(p)) < kSamePlaceKm;
        }))
      choice.labels.push_back(p);
  // A town that a larger town of its name names already is left out.
  std::vector<const Town*> byPopulation;
  for (const Town* town : candidates)
    if (std::none_of(byPopulation.begin(), byPopulation.end(),
                     [&](const Town* t) { return samePlace(t->name, t->at, town->name, town->at); }))
      byPopulation.push_back(town);
  std::vector<int> counts(maps.size(), 0);
  std::vector<bool> holdsGreat(maps.size(), false);
  auto forMapsOf = [&](LonLat at, auto&& visit) {
    for (size_t m = 0; m < maps.size(); ++m)
      if (holds(maps[m], seconds(at.lat), seconds(at.lon))) visit(m);
  };
  for (const auto& p : choice.labels) forMapsOf(office(p), [&](size_t m) { ++counts[m]; });
  std::vector<bool> named(byPopulation.size(), false);
  for (size_t i = 0; i < byPopulation.size(); ++i)
    if (great(*byPopulation[i])) {
      named[i] = true;
      choice.greatCities.push_back(*byPopulation[i]);
      forMapsOf(byPopulation[i]->at, [&](size_t m) { ++counts[m], holdsGreat[m] = true; });
    }
  // The others by falling population, while no map with a great city on it is thinned.
  for (size_t i = 0; i < byPopulation.size(); ++i) {
    if (named[i]) continue;
    bool fits = std::none_of(choice.labels.begin(), choice.labels.end(), [&](const Prefecture& p) {
      return distanceKm(byPopulation[i]->at, office(p)) < kSamePlaceKm;
    });
    forMapsOf(byPopulation[i]->at, [&](size_t m) {
      fits = fits && (!holdsGreat[m] || automaticLevel(maps[m], counts[m] + 1) == 0);
    });
    if (!fits) continue;
    named[i] = true;
    forMapsOf(byPopulation[i]->at, [&](size_t m) { ++counts[m]; });
  }
  std::set<const Town*> inLayer;
  for (size_t i = 0; i < byPopulation.size(); ++i)
    if (named[i]) choice.placeNames.push_back(*byPopulation[i]);
    else inLayer.insert(byPopulation[i]);
  for (const auto& town : towns)
    if (inLayer.contains(&town)) choice.layerTowns.push_back(town);
  return choice;
}

int checkPlaceNames(const std::string& dataDir, const std::vector<Prefecture>& prefectures,
                    const std::vector<Town>& greatCities,
                    const std::vector<MunicipalArea>& areas, const std::vector<NameMap>& maps) {
  int faults = 0;
  auto fault = [&](const std::string& what) {
    if (faults++ < 10) std::printf("check: %s\n", what.c_str());
  };
  const auto names = placeNameRecords(dataDir + "/placenmn.dat");
  const auto layer = townLayerRecords(dataDir + "/KSJ/CITIES_S.TXT");
  // Each great city named on every map that holds it, at 自動選択 through the program's rule.
  int thinnedMaps = 0;
  for (const auto& map : maps) {
    std::vector<const Record*> shown;  // the map's list, in the file's order
    for (const auto& record : names)
      if (holds(map, seconds(record.at.lat), seconds(record.at.lon))) shown.push_back(&record);
    const int level = automaticLevel(map, static_cast<int>(shown.size()));
    if (level != 0) ++thinnedMaps;
    for (const auto& city : greatCities) {
      if (!holds(map, seconds(city.at.lat), seconds(city.at.lon))) continue;
      const auto at = std::find_if(shown.begin(), shown.end(), [&](const Record* r) {
        return r->name == city.name && distanceKm(r->at, city.at) < 0.1;
      });
      if (at == shown.end()) fault(map.title + ": " + city.name + " is not in placenmn.dat");
      else if (!IsDrawnAtLevel(level, static_cast<int>(at - shown.begin())))
        fault(map.title + ": " + city.name + " is thinned away at 自動選択");
    }
  }
  // Each place named once with both files drawn.
  std::vector<const Record*> all;
  for (const auto& r : names) all.push_back(&r);
  for (const auto& r : layer) all.push_back(&r);
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      if (samePlace(all[i]->name, all[i]->at, all[j]->name, all[j]->at))
        fault(all[i]->name + " and " + all[j]->name + " name one place twice");
  // Nothing stands on a prefecture's label.
  for (const auto& label : names)
    if (std::any_of(prefectures.begin(), prefectures.end(),
                    [&](const Prefecture& p) { return p.name == label.name; }))
      for (const auto& other : names)
        if (&other != &label && distanceKm(other.at, label.at) < kSamePlaceKm)
          fault(other.name + " stands on the label " + label.name);
  // A municipality's name stands in it.
  for (const Record* r : all)
    if (!standsInItsMunicipality(r->at, r->name, areas))
      fault(r->name + " stands outside its municipality (" + std::to_string(r->at.lat) + " " +
            std::to_string(r->at.lon) + ")");
  std::printf("place names: %zu in placenmn.dat, %zu in CITIES_S.TXT, %zu great cities; %d of %zu maps thinned "
              "at 自動選択\n",
              names.size(), layer.size(), greatCities.size(), thinnedMaps, maps.size());
  return faults;
}

}  // namespace sampledata
