/*
 * Finds a place for each city, town and village that no source town names at or near its area.
 * Each such place becomes a Town at the deepest grid point of the area's largest piece that the
 * area alone holds. These places carry the negated municipality code as their id, which
 * placedByOutline uses to tell them from the others.
 */
#include "tools/sampledata/src/nationalland/MunicipalPlaces.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace sampledata {
namespace {

// The outer ring's area in square degrees (shoelace), enough to find the largest piece.
double ringArea(const Polyline& ring) {
  double twice = 0;
  // Shoelace in trapezoid form over consecutive vertex pairs, with j trailing i and starting at
  // the last vertex.
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    twice += (ring[j].lon - ring[i].lon) * (ring[j].lat + ring[i].lat);
  return std::abs(twice) / 2.0;
}

// The points of a grid over the piece that lie inside it, farthest from its border first.
std::vector<LonLat> insidePointsByDepth(const std::vector<Polyline>& polygon) {
  // A 40 by 40 grid over the outer ring's bounding box, sampled at cell centres: for a box 0.4°
  // wide, points lie 0.01° apart starting 0.005° in. stable_sort keeps grid order among equal
  // depths.
  constexpr int kSteps = 40;
  double west = 180, east = -180, south = 90, north = -90;
  for (const LonLat p : polygon.front()) {
    west = std::min(west, p.lon), east = std::max(east, p.lon);
    south = std::min(south, p.lat), north = std::max(north, p.lat);
  }
  std::vector<std::pair<double, LonLat>> inside;
  for (int i = 0; i < kSteps; ++i)
    for (int j = 0; j < kSteps; ++j) {
      const LonLat p{west + (east - west) * (i + 0.5) / kSteps, south + (north - south) * (j + 0.5) / kSteps};
      if (insidePolygon(p, polygon)) inside.push_back({borderDistanceKm(p, polygon), p});
    }
  std::stable_sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<LonLat> points;
  for (const auto& [depth, p] : inside) points.push_back(p);
  return points;
}

// The deepest point of the area's largest piece that the area alone holds.
std::optional<LonLat> placeInside(const MunicipalArea& area, const std::vector<MunicipalArea>& areas) {
  const auto largest = std::max_element(area.polygons.begin(), area.polygons.end(), [](const auto& a, const auto& b) {
    return ringArea(a.front()) < ringArea(b.front());
  });
  for (const LonLat p : insidePointsByDepth(*largest))
    if (municipalityOfPoint(p, areas) == &area) return p;
  return std::nullopt;
}

// A ward of a designated city is none of them.
int kindOf(const MunicipalArea& area) { return area.city.empty() ? municipalityKindOf(area.name) : -1; }

}  // namespace

int municipalityKindOf(const std::string& name) {
  const QString text = QString::fromStdString(name);
  // Cities rank 0, towns 1 and villages 2, which is the order unnamedMunicipalityPlaces sorts by.
  return text.endsWith(u'市') ? 0 : text.endsWith(u'町') ? 1 : text.endsWith(u'村') ? 2 : -1;
}

std::vector<Town> unnamedMunicipalityPlaces(const std::vector<Town>& towns, const std::vector<MunicipalArea>& areas) {
  std::vector<const MunicipalArea*> unnamed;
  for (const auto& area : areas) {
    if (kindOf(area) < 0) continue;
    if (std::none_of(towns.begin(), towns.end(),
                     [&](const Town& t) { return bearsName(area, t.name) && holdsOrBorders(area, t.at); }))
      unnamed.push_back(&area);
  }
  std::stable_sort(unnamed.begin(), unnamed.end(),
                   [](const MunicipalArea* a, const MunicipalArea* b) { return kindOf(*a) < kindOf(*b); });
  std::vector<Town> places;
  for (const MunicipalArea* area : unnamed) {
    const auto at = placeInside(*area, areas);
    // An area with no grid point of its own gets no place.
    if (!at) continue;
    Town place;
    // The id is the negated code, so 13101 becomes -13101; a negative id is what placedByOutline
    // tests for.
    place.id = -std::atoll(area->code.c_str());
    place.name = area->name;
    place.japaneseName = true;
    place.municipalityCode = area->code;
    place.at = *at;
    places.push_back(std::move(place));
  }
  return places;
}

bool placedByOutline(const Town& town) { return town.id < 0; }

}  // namespace sampledata
