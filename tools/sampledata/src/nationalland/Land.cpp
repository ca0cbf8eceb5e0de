/*
 * Answers which municipality, prefecture, or piece of a prefecture's land holds a point, and where
 * a prefecture's middle lies. The constructor keeps only a reference to the municipalities, so
 * they must outlive the Land. It precomputes a box per municipality and one Piece per prefecture
 * polygon, each Piece indexing into prefectures_. Each lookup tests a box before the costlier
 * polygon test. Piece indexes count over all prefectures in pieces_.
 */
#include "tools/sampledata/src/nationalland/Land.h"

#include "tools/sampledata/src/readers/GeoJson.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace sampledata {
namespace {

Box boxOf(const std::vector<std::vector<Polyline>>& polygons) {
  Box box{180, 90, -180, -90};
  for (const auto& polygon : polygons)
    for (const LonLat p : polygon.front()) {
      box.west = std::min(box.west, p.lon), box.east = std::max(box.east, p.lon);
      box.south = std::min(box.south, p.lat), box.north = std::max(box.north, p.lat);
    }
  return box;
}

// How far from a box a point at least lies, in km.
double kmOutside(LonLat p, const Box& box) {
  // On each axis this is the degrees beyond the box's nearer edge, or zero within its span. A
  // degree counts as 111.32 km, with east-west scaled by the cosine of the point's latitude. For
  // example, a point 0.1° east of a box at 35° N is about 9.1 km away.
  const double dLon = std::max({box.west - p.lon, 0.0, p.lon - box.east});
  const double dLat = std::max({box.south - p.lat, 0.0, p.lat - box.north});
  return std::hypot(dLon * 111.32 * std::cos(p.lat * M_PI / 180.0), dLat * 111.32);
}

bool insideAny(LonLat p, const std::vector<std::vector<Polyline>>& polygons) {
  return std::any_of(polygons.begin(), polygons.end(), [&](const auto& polygon) { return insidePolygon(p, polygon); });
}

}  // namespace

Land::Land(const std::vector<MunicipalArea>& areas,
           std::vector<std::pair<int, std::vector<std::vector<Polyline>>>> prefectures)
    : areas_(areas), prefectures_(std::move(prefectures)) {
  for (const auto& area : areas_) areaBoxes_.push_back(boxOf(area.polygons));
  for (size_t p = 0; p < prefectures_.size(); ++p)
    for (size_t i = 0; i < prefectures_[p].second.size(); ++i)
      pieces_.push_back({prefectures_[p].first, p, i, boxOf({prefectures_[p].second[i]})});
}

int Land::pieceAt(LonLat p, int prefecture) const {
  for (size_t i = 0; i < pieces_.size(); ++i)
    if (pieces_[i].code == prefecture && pieces_[i].box.contains(p) && insidePolygon(p, polygonOf(pieces_[i])))
      return static_cast<int>(i);
  return -1;
}

int Land::pieceNearest(LonLat p, int prefecture) const {
  if (const int at = pieceAt(p, prefecture); at >= 0) return at;
  // A piece's exact border distance is computed only when its box lies nearer than the best
  // distance so far. The result stays -1 when the prefecture has no piece.
  int nearest = -1;
  double least = std::numeric_limits<double>::max();
  for (size_t i = 0; i < pieces_.size(); ++i)
    if (pieces_[i].code == prefecture && kmOutside(p, pieces_[i].box) < least)
      if (const double km = borderDistanceKm(p, polygonOf(pieces_[i])); km < least)
        least = km, nearest = static_cast<int>(i);
  return nearest;
}

const MunicipalArea* Land::municipalityAt(LonLat p) const {
  const MunicipalArea* holder = nullptr;
  // A second outline holding the point gives nullptr at once rather than a choice between the two.
  for (size_t i = 0; i < areas_.size(); ++i)
    if (areaBoxes_[i].contains(p) && insideAny(p, areas_[i].polygons)) {
      if (holder) return nullptr;
      holder = &areas_[i];
    }
  if (!holder) return nullptr;
  const int code = prefectureCodeOf(*holder);
  // Only the first outline with the holder's prefecture code is tested; if there is no such
  // outline, the result is nullptr.
  const auto prefecture = std::find_if(prefectures_.begin(), prefectures_.end(),
                                       [&](const auto& outline) { return outline.first == code; });
  return prefecture != prefectures_.end() && insideAny(p, prefecture->second) ? holder : nullptr;
}

int Land::prefectureAt(LonLat p) const {
  const MunicipalArea* area = municipalityAt(p);
  return area ? prefectureCodeOf(*area) : 0;
}

LonLat Land::middleOf(int prefecture) const {
  // Each ring's centroid weighed by its area, a hole's against its polygon's, whichever way the
  // source turns its rings.
  double area = 0, lon = 0, lat = 0;
  for (const auto& [code, polygons] : prefectures_) {
    if (code != prefecture) continue;
    for (const auto& polygon : polygons)
      for (size_t r = 0; r < polygon.size(); ++r) {
        const Polyline& ring = polygon[r];
        double twice = 0, x = 0, y = 0;
        // Edges join consecutive points only, so a ring counts its closing edge only when its last
        // point repeats its first.
        for (size_t i = 0; i + 1 < ring.size(); ++i) {
          const LonLat a = ring[i], b = ring[i + 1];
          const double cross = a.lon * b.lat - b.lon * a.lat;
          twice += cross, x += (a.lon + b.lon) * cross, y += (a.lat + b.lat) * cross;
        }
        if (twice == 0) continue;
        // x and twice flip sign together with the ring's turn, so x / (3 * twice) is the centroid
        // either way. The weight's sign comes from the ring's place instead: the first ring adds
        // and later rings subtract. For example, a unit-square outline with a quarter-square hole
        // weighs 2 and -0.5.
        const double weight = (r == 0 ? 1.0 : -1.0) * std::abs(twice);
        area += weight, lon += weight * x / (3 * twice), lat += weight * y / (3 * twice);
      }
  }
  // No ring with that code, or none with area, gives a default LonLat.
  return area == 0 ? LonLat{} : LonLat{lon / area, lat / area};
}

std::vector<std::pair<int, std::vector<std::vector<Polyline>>>> readPrefectureOutlines(
    const std::string& geoJsonPath, const std::vector<Prefecture>& table) {
  std::vector<std::pair<int, std::vector<std::vector<Polyline>>>> outlines;
  for (const auto& value : readGeoJsonFeatures(geoJsonPath)) {
    const QJsonObject feature = value.toObject();
    const std::string name = feature["properties"].toObject()["N03_001"].toString().toStdString();
    const auto row = std::find_if(table.begin(), table.end(), [&](const Prefecture& p) { return p.name == name; });
    if (row == table.end()) throw std::runtime_error(geoJsonPath + ": no prefecture " + name + " in the table");
    outlines.push_back({row->code, featurePolygons(feature, geoJsonPath)});
  }
  return outlines;
}

bool standsOnOwnLand(const std::string& name, LonLat at, const Land& land) {
  const MunicipalArea* holder = land.municipalityAt(at);
  if (!holder) return false;
  const auto& areas = land.areas();
  // A name that some municipality bears must stand in the municipality holding the point; a name
  // that none bears passes on any municipality's land.
  return bearsName(*holder, name) ||
         std::none_of(areas.begin(), areas.end(), [&](const MunicipalArea& area) { return bearsName(area, name); });
}

}  // namespace sampledata
