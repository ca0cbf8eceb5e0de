#pragma once
// Where a municipality's mark stands where the municipality is: on the piece of land that holds
// its point in an earlier place-name file (the island, or the prefecture's part of one, by the
// prefectures' outlines, which follow the coast), within kMarkReachKm of that point; a municipality
// that file does not name, by the point its town source gives. The choice of the place names, its
// mend and its check share it, so that no step moves a town off to clear a label.
#include "tools/sampledata/src/nationalland/Land.h"
#include "tools/sampledata/src/nationalland/PlaceNameMaps.h"
#include "tools/sampledata/src/nationalland/Towns.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sampledata {

// How far a municipality's mark may stand from its point.
inline constexpr double kMarkReachKm = 6.0;

class MarkPlaces {
 public:
  // The points of `earlier` that name a municipality, then those of `sources` for the
  // municipalities `earlier` does not name (the first point of each).
  MarkPlaces(const Land& land, const std::vector<Record>& earlier, const std::vector<Record>& sources = {});

  // Why the mark of `name` at `at` does not stand where its municipality is (" stands 12.20 km from
  // where it is (34.2833 133.7833), on another piece of land"); empty where it does, or where the
  // name is no municipality's or no point is known for it.
  std::string strayed(const std::string& name, LonLat at) const;
  bool standsWell(const std::string& name, LonLat at) const { return strayed(name, at).empty(); }

 private:
  // The municipality a name at a point names (a designated city's wards as one).
  std::optional<CityKey> municipalityNamed(const std::string& name, LonLat at) const;

  struct Place {
    LonLat at;
    int piece;
  };
  const Land& land_;
  std::map<CityKey, Place> places_;
};

}  // namespace sampledata
