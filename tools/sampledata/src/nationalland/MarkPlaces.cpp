/*
 * For each municipality that a record's name and point resolve to, remembers the first point seen
 * and the land piece nearest it, then judges later points of that name against it. Earlier records
 * are read before the sources, so an earlier record's point wins.
 */
#include "tools/sampledata/src/nationalland/MarkPlaces.h"

#include "tools/sampledata/src/nationalland/NationalLand.h"

#include <cstdio>

namespace sampledata {

MarkPlaces::MarkPlaces(const Land& land, const std::vector<Record>& earlier, const std::vector<Record>& sources)
    : land_(land) {
  for (const auto* records : {&earlier, &sources})
    for (const Record& r : *records)
      if (const auto key = municipalityNamed(r.name, r.at); key && !places_.contains(*key))
        places_[*key] = {r.at, land_.pieceNearest(r.at, key->first)};
}

std::optional<CityKey> MarkPlaces::municipalityNamed(const std::string& name, LonLat at) const {
  const MunicipalArea* area = sampledata::municipalityNamed(name, at, land_.areas());
  if (!area) return std::nullopt;
  return CityKey{prefectureCodeOf(*area), placeNameOf(*area)};
}

std::string MarkPlaces::strayed(const std::string& name, LonLat at) const {
  const auto key = municipalityNamed(name, at);
  const auto place = key ? places_.find(*key) : places_.end();
  if (place == places_.end()) return {};
  const double km = distanceKm(at, place->second.at);
  const bool sameLand = land_.pieceNearest(at, key->first) == place->second.piece;
  // A point passes only on the same piece and within kMarkReachKm. An unknown name also gives an
  // empty string; a stray point gives a message with the distance and the remembered latitude and
  // longitude.
  if (sameLand && km <= kMarkReachKm) return {};
  char apart[96];
  std::snprintf(apart, sizeof apart, " stands %.2f km from where it is (%.4f %.4f)", km, place->second.at.lat,
                place->second.at.lon);
  return apart + std::string(sameLand ? "" : ", on another piece of land");
}

}  // namespace sampledata
