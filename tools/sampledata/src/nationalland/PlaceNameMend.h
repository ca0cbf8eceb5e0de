#pragma once
// The last steps of the place names' choice: what the check would still find in the chosen files
// (PlaceNameRules), mended by steps that the check itself weighs.
#include "tools/sampledata/src/nationalland/PlaceNameChoice.h"
#include "tools/sampledata/src/nationalland/PlaceNameFaults.h"

#include <string>
#include <vector>

namespace sampledata {

// For each fault of a map, in the maps' order, the step that leaves the fewest faults on every map
// it touches, none more in the files as a whole, and then the fewest seats thinned on the 5 x 5
// blocks left to the order and pairs of labels over each other: a name of the fault changes places
// in the file's order with one near it on that map's list (which of the two the map draws), or
// moves there; it moves on its own land (a town up to kMendShiftKm, where its municipality is by
// MarkPlaces; a prefecture's label anywhere a reader looks for it: within kPrefectureLabelReachKm
// of its office or of the middle of its land); or, a town that is neither a seat nor a designated
// city, it leaves placenmn.dat for the towns layer. Where no step lessens the faults, two are
// taken where the first leaves no more and the second fewer. A city users look for that the file
// lacks comes back from the towns layer (at the point nearest its own where it stands by
// MarkPlaces and brings no fault), at its end or in the place of a lesser name on the same maps,
// where the maps keep their faults. Gives what was done (each step with the fault it mends
// and which names that fault's map draws instead) and, for each fault left, the step that would
// clear it and what it would bring, for the tool's output.
std::vector<std::string> mendPlaceNames(PlaceNameChoice* choice, const PlaceNameRules& rules);

// How far a town's name moves to clear a fault: a step, never a town moved kilometres off (where
// labels still meet, which name a map draws is chosen instead).
inline constexpr double kMendShiftKm = 1.5;

}  // namespace sampledata
