/*
 * Runs the PlaceNameRules checks over placenmn.dat and CITIES_S.TXT as written, first map by map
 * and then for the files as a whole, and prints the totals. A fault whose undrawn city is in
 * kCitiesTheOrderLeaves is reported with what drawing it would cost but is not counted. Each such
 * city is remembered, so that an entry of that list that no map leaves off counts as a fault
 * instead. At most 600 counted faults are printed.
 */
#include "tools/sampledata/src/nationalland/PlaceNameCheck.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace sampledata {

int checkPlaceNames(const std::string& dataDir, const PlaceNameRules& rules) {
  const std::vector<NameMap>& maps = rules.maps();
  int faults = 0;
  std::set<std::string> leftOff;
  auto print = [&](const std::vector<PlaceNameFault>& found) {
    for (const auto& fault : found)
      if (const auto left = kCitiesTheOrderLeaves.find(fault.undrawn); left != kCitiesTheOrderLeaves.end()) {
        leftOff.insert(fault.undrawn);
        std::printf("place names: %s, which the order leaves: drawing it would cost %s\n", fault.text.c_str(),
                    left->second.c_str());
      } else if (faults++ < 600) {
        std::printf("check: %s\n", fault.text.c_str());
      }
  };
  const auto names = placeNameRecords(dataDir + "/placenmn.dat");
  const auto layer = townLayerRecords(dataDir + "/KSJ/CITIES_S.TXT");
  int thinnedMaps = 0, sheetNames = 0, pairs = 0, earlierPairs = 0, marksOnOtherBlocks = 0;
  std::vector<std::string> seatsThinned;
  for (size_t m = 0; m < maps.size(); ++m) {
    MapTally tally;
    print(rules.mapFaults(m, names, &tally));
    thinnedMaps += tally.thinned;
    // Frame 1 marks a sheet alone, so only those maps add to the count of names the sheets draw.
    if (maps[m].frame == 1) sheetNames += tally.drawn;
    if (!tally.seatsThinned.empty()) seatsThinned.push_back(maps[m].title + ":" + tally.seatsThinned);
    for (size_t k = 0; k < tally.labelPairs.size(); ++k)
      pairs += tally.labelPairs[k], earlierPairs += rules.earlierPairs(m, k);
    marksOnOtherBlocks += tally.marksCoveredUnchecked;
  }
  std::printf("place names: %d pairs of labels over each other on the sheets alone and the prefecture maps, %d with "
              "the earlier file\n",
              pairs, earlierPairs);
  std::printf("place names: %d labels over another place's mark on the blocks away from the start sheet\n",
                marksOnOtherBlocks);
  print(rules.fileFaults(names, layer));
  // The list says what the maps leave off, no more.
  for (const auto& [city, cost] : kCitiesTheOrderLeaves)
    if (!leftOff.contains(city) && faults++ < 600)
      std::printf("check: %s is drawn where its map drew it before: kCitiesTheOrderLeaves need not list it\n",
                  city.c_str());
  for (const auto& thinned : seatsThinned) std::printf("seats thinned on %s\n", thinned.c_str());
  std::printf("place names: %zu in placenmn.dat, %zu in CITIES_S.TXT, %zu seats and designated cities; %d of %zu "
              "maps thinned at 自動選択; the %d sheets alone draw %d names; seats thinned on %zu 5 x 5 blocks\n",
              names.size(), layer.size(), rules.facts().greatCities.size(), thinnedMaps, maps.size(),
              static_cast<int>(std::count_if(maps.begin(), maps.end(), [](const NameMap& m) { return m.frame == 1; })),
              sheetNames, seatsThinned.size());
  return faults;
}

}  // namespace sampledata
