#pragma once
// The check of the written place names: what placenmn.dat and CITIES_S.TXT have the sheets, blocks
// and prefecture maps draw at 自動選択, against the sources and an earlier file.
#include "tools/sampledata/src/nationalland/PlaceNameFaults.h"

#include <string>
#include <vector>

namespace sampledata {

// Reads placenmn.dat and CITIES_S.TXT back and checks them by the rules (PlaceNameRules: each map's
// faults, then the files'). Prints the faults, the cities of kCitiesTheOrderLeaves left off with
// what drawing each would cost, the seats thinned on the 5 x 5 blocks left to the order, the names
// drawn on the sheets, and gives the number of faults (those cities aside; one listed that its map
// draws is a fault of the list).
int checkPlaceNames(const std::string& dataDir, const PlaceNameRules& rules);

}  // namespace sampledata
