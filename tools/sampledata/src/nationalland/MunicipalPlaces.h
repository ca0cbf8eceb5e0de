#pragma once
// The municipalities that no town of the town source names, each at a place inside its outline:
// the names placenmn.dat may add where the town source lacks a municipality (mostly towns and
// villages).
#include "tools/sampledata/src/nationalland/Towns.h"

namespace sampledata {

// Each city, town and village (not a ward) that no town bears the name of within or by its area
// (kNearestMunicipalityKm), placed at the point of its largest piece farthest from that piece's
// border, where that point is its own (simplified neighbours may overlap there). Population 0,
// the id the negative municipality code; cities first, then towns, then villages, each in the
// areas' order.
std::vector<Town> unnamedMunicipalityPlaces(const std::vector<Town>& towns, const std::vector<MunicipalArea>& areas);

// 0 for a city's name, 1 a town's, 2 a village's, by its ending; -1 for another (a special ward).
int municipalityKindOf(const std::string& name);

// Whether the place is one of those, not a town of the town source.
bool placedByOutline(const Town& town);

}  // namespace sampledata
