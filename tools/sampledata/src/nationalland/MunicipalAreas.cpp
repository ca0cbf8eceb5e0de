/*
 * Reads the municipal areas from GeoJSON and answers two questions: which area holds a point, and
 * which area a place name at a point means. Polygon tests (insidePolygon, borderDistanceKm)
 * underlie both the containment answers and the name checks, which compare names with or without
 * their 市/町/村/区 ending. municipalityOfPoint and municipalityNamed keep their answers per thread
 * through keptAnswer, so a repeated question against the same list of areas is one map lookup, and
 * asking of another list drops what was kept.
 */
#include "tools/sampledata/src/nationalland/MunicipalAreas.h"

#include "tools/sampledata/src/geometry/Simplify.h"
#include "tools/sampledata/src/readers/GeoJson.h"

#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>

namespace sampledata {
namespace {

// Turns a GeoJSON polygon's rings into Polylines of (lon, lat), outer ring first, keeping only the
// first two numbers of a position. Four positions is the least a closed ring can have (three
// corners plus the repeated first), so a shorter ring, a non-numeric position or an empty ring
// list throws with the file's path.
std::vector<Polyline> polygonRings(const QJsonArray& rings, const std::string& path) {
  std::vector<Polyline> result;
  for (const auto& ring : rings) {
    Polyline points;
    for (const auto& position : ring.toArray()) {
      const QJsonArray pair = position.toArray();
      if (pair.size() < 2 || !pair.at(0).isDouble() || !pair.at(1).isDouble())
        throw std::runtime_error(path + ": a position that is not two numbers");
      points.push_back({pair.at(0).toDouble(), pair.at(1).toDouble()});
    }
    if (points.size() < 4) throw std::runtime_error(path + ": a ring of fewer than four positions");
    result.push_back(std::move(points));
  }
  if (result.empty()) throw std::runtime_error(path + ": a polygon without rings");
  return result;
}

// Within kNearestMunicipalityKm of the area's border.
bool nearBorder(LonLat p, const MunicipalArea& area) {
  // Any polygon of the area counts, and its holes' edges are measured too.
  return std::any_of(area.polygons.begin(), area.polygons.end(), [&](const std::vector<Polyline>& polygon) {
    return borderDistanceKm(p, polygon) <= kNearestMunicipalityKm;
  });
}

// A one-character name is never said to have an ending, so a lone 区 is not read as an ending with
// nothing before it.
bool endsWithKind(const QString& name) { return name.size() > 1 && QStringLiteral("市町村区").contains(name.back()); }

// A name matches a municipality's part exactly, or, when it has no ending, the part without its.
bool matches(const QString& name, const std::string& part) {
  // An empty part, such as the city of an area that is no ward, never matches.
  if (part.empty()) return false;
  QString text = QString::fromStdString(part);
  if (name == text) return true;
  // Only a name without an ending may drop the part's: 仙台 against 仙台市 chops the part to 仙台 and
  // matches, while 仙台町 against 仙台市 fails here because the name has its own ending.
  if (endsWithKind(name) || !endsWithKind(text)) return false;
  text.chop(1);
  return name == text;
}

}  // namespace

std::vector<std::vector<Polyline>> featurePolygons(const QJsonObject& feature, const std::string& path) {
  const QJsonObject geometry = feature["geometry"].toObject();
  const QString type = geometry["type"].toString();
  const QJsonArray coordinates = geometry["coordinates"].toArray();
  std::vector<std::vector<Polyline>> polygons;
  if (type == "Polygon") {
    polygons.push_back(polygonRings(coordinates, path));
  } else if (type == "MultiPolygon") {
    for (const auto& polygon : coordinates) polygons.push_back(polygonRings(polygon.toArray(), path));
  } else {
    throw std::runtime_error(path + ": a feature that is neither Polygon nor MultiPolygon");
  }
  return polygons;
}

double borderDistanceKm(LonLat p, const std::vector<Polyline>& polygon) {
  // Distances are taken on a plane scaled east-west by the cosine of the point's latitude; an
  // empty polygon leaves the result at the largest double.
  const LocalPlane plane{std::cos(p.lat * M_PI / 180.0)};
  double nearest = std::numeric_limits<double>::max();
  for (const auto& ring : polygon)
    for (size_t i = 1; i < ring.size(); ++i)
      nearest = std::min(nearest, distanceToSegmentKm(plane, p, ring[i - 1], ring[i]));
  return nearest;
}

bool insidePolygon(LonLat p, const std::vector<Polyline>& polygon) {
  // The polygon must have at least one ring; being inside any later ring (a hole) puts the point
  // outside.
  if (!insideRing(p, polygon.front())) return false;
  for (size_t i = 1; i < polygon.size(); ++i)
    if (insideRing(p, polygon[i])) return false;
  return true;
}

bool bearsName(const MunicipalArea& area, const std::string& name) {
  const QString text = QString::fromStdString(name);
  // The third test takes the ward's own part: for 大阪市北区 with city 大阪市, substr at the city's byte
  // length leaves 北区.
  return matches(text, area.name) || matches(text, area.city) ||
         (!area.city.empty() && matches(text, area.name.substr(area.city.size())));
}

bool bearsWardName(const MunicipalArea& area, const std::string& name) {
  const QString text = QString::fromStdString(name);
  // True only where the name is the ward's part and not also its city's.
  return !area.city.empty() && matches(text, area.name.substr(area.city.size())) && !matches(text, area.city);
}

bool holdsOrBorders(const MunicipalArea& area, LonLat p) {
  return std::any_of(area.polygons.begin(), area.polygons.end(),
                     [&](const std::vector<Polyline>& polygon) { return insidePolygon(p, polygon); }) ||
         nearBorder(p, area);
}

bool standsInItsMunicipality(LonLat p, const std::string& name, const std::vector<MunicipalArea>& areas) {
  // The first area that bears the name and holds or borders the point decides; a name no area
  // bears has nothing to test against and passes.
  bool named = false;
  for (const auto& area : areas) {
    if (!bearsName(area, name)) continue;
    named = true;
    if (holdsOrBorders(area, p)) return true;
  }
  return !named;
}

std::vector<MunicipalArea> readMunicipalAreas(const std::string& geoJsonPath) {
  std::vector<MunicipalArea> areas;
  for (const auto& value : readGeoJsonFeatures(geoJsonPath)) {
    const QJsonObject feature = value.toObject(), properties = feature["properties"].toObject();
    // A null code marks land with no municipality, which is left out rather than read as an empty
    // code.
    if (properties["N03_007"].isNull()) continue;  // land not yet given to a municipality
    MunicipalArea area;
    area.code = properties["N03_007"].toString().toStdString();
    const QString county = properties["N03_003"].toString(), name = properties["N03_004"].toString();
    if (area.code.size() != 5 || name.isEmpty())
      throw std::runtime_error(geoJsonPath + ": a municipality without its code or name");
    // A ward of a designated city is known by its city: 北区 alone is the name of many wards.
    const bool ward = county.endsWith(u'市') && name.endsWith(u'区');
    // A ward keeps its city before its name, and city records that city so the name can be split
    // again in bearsName.
    area.name = (ward ? county + name : name).toStdString();
    if (ward) area.city = county.toStdString();
    area.polygons = featurePolygons(feature, geoJsonPath);
    if (area.polygons.empty()) throw std::runtime_error(geoJsonPath + ": municipality " + area.code + " has no area");
    areas.push_back(std::move(area));
  }
  if (areas.empty()) throw std::runtime_error(geoJsonPath + ": no municipality");
  return areas;
}

namespace {

const MunicipalArea* municipalityOfPointOnce(LonLat p, const std::vector<MunicipalArea>& areas) {
  const MunicipalArea* holder = nullptr;
  for (const auto& area : areas)
    for (const auto& polygon : area.polygons)
      if (insidePolygon(p, polygon)) {
        // Two different areas holding the point give no answer; two pieces of the same area
        // holding it are no conflict.
        if (holder && holder != &area) return nullptr;
        holder = &area;
      }
  if (holder) return holder;
  // No area holds the point, so the nearest edge of any ring of any area decides, but only within
  // kNearestMunicipalityKm.
  const LocalPlane plane{std::cos(p.lat * M_PI / 180.0)};
  const MunicipalArea* nearest = nullptr;
  double nearestKm = std::numeric_limits<double>::max();
  for (const auto& area : areas)
    for (const auto& polygon : area.polygons)
      for (const auto& ring : polygon)
        for (size_t i = 1; i < ring.size(); ++i)
          if (const double km = distanceToSegmentKm(plane, p, ring[i - 1], ring[i]); km < nearestKm) {
            nearestKm = km;
            nearest = &area;
          }
  return nearestKm <= kNearestMunicipalityKm ? nearest : nullptr;
}

// The place-name choice and its check ask of the same points again and again, each of the
// outlines' vertices tested: `ask`'s answers are kept by each thread (each caller's `ask` its own),
// for the one list of areas last asked of, known by its place, length and first and last codes.
template <class Key, class Ask>
const MunicipalArea* keptAnswer(const std::vector<MunicipalArea>& areas, const Key& key, Ask ask) {
  // These statics belong to each instantiation, so the point question and the name question keep
  // separate maps.
  thread_local std::string list;
  thread_local std::map<Key, const MunicipalArea*> known;
  // A list is told apart by its data address, size and first and last codes; any change to these
  // clears every kept answer. Null answers are kept like any other.
  const std::string thisList = areas.empty() ? std::string()
                                             : std::to_string(reinterpret_cast<uintptr_t>(areas.data())) + " " +
                                                   std::to_string(areas.size()) + " " + areas.front().code + " " +
                                                   areas.back().code;
  if (thisList != list) list = thisList, known.clear();
  const auto at = known.find(key);
  if (at != known.end()) return at->second;
  return known[key] = ask();
}

const MunicipalArea* municipalityNamedOnce(const std::string& name, LonLat p, const std::vector<MunicipalArea>& areas) {
  const MunicipalArea* nearest = nullptr;
  double least = std::numeric_limits<double>::max();
  for (const auto& area : areas) {
    // Areas that bear the name only as a ward's own are skipped. Inside a polygon counts as
    // distance 0, and the strict < keeps the earlier area on a tie.
    if (!bearsName(area, name) || bearsWardName(area, name)) continue;
    for (const auto& polygon : area.polygons)
      if (const double km = insidePolygon(p, polygon) ? 0.0 : borderDistanceKm(p, polygon); km < least)
        least = km, nearest = &area;
  }
  return nearest;
}

}  // namespace

const MunicipalArea* municipalityOfPoint(LonLat p, const std::vector<MunicipalArea>& areas) {
  return keptAnswer(areas, std::pair{p.lon, p.lat}, [&] { return municipalityOfPointOnce(p, areas); });
}

const MunicipalArea* municipalityNamed(const std::string& name, LonLat p, const std::vector<MunicipalArea>& areas) {
  return keptAnswer(areas, std::tuple{name, p.lon, p.lat}, [&] { return municipalityNamedOnce(name, p, areas); });
}

}  // namespace sampledata
