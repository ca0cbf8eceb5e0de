#pragma once
// Reads the national-land sample files back by their columns and checks them against the
// sources: every point within half a unit of a source point and inside Japan, and every
// record's mesh listing its prefecture in Msh_prft.dat; every depth within 1 m of the grid.
#include "tools/sampledata/src/nationalland/PlaceNameMaps.h"
#include "tools/sampledata/src/nationalland/Towns.h"
#include "tools/sampledata/src/relief/CoastSea.h"

#include <memory>

namespace sampledata {

struct NationalLandSources {
  std::vector<Polyline> rivers;
  std::vector<Prefecture> prefectures;
  std::vector<Airport> airports;
  std::vector<Town> towns;  // the towns layer's
  std::shared_ptr<const DepthGrid> depths;
  std::vector<Town> greatCities;
  std::vector<MunicipalArea> municipalities;
  std::vector<std::pair<int, std::vector<std::vector<Polyline>>>> prefectureOutlines;  // readPrefectureOutlines
  std::set<CityKey> fullNameCities;  // the cities 地点を探す finds by their full names
  std::vector<Record> municipalityPoints;  // the towns' own points (MarkPlaces)
};

// Prints a summary line per kind of file; gives the number of faults.
int checkNationalLand(const std::string& dataDir, const NationalLandSources& sources);

}  // namespace sampledata
