#pragma once
// The municipalities of Japan as named areas (the N03 administrative areas, simplified, one
// feature per municipality or ward of a designated city), and the municipality that holds a
// point: what a place known to the town source only by a romaji name is named after.
#include "tools/sampledata/src/geometry/Geo.h"

#include <QJsonObject>

#include <cstdlib>
#include <string>
#include <vector>

namespace sampledata {

struct MunicipalArea {
  std::string code;  // N03_007, the five-digit local-government code
  std::string name;  // N03_004; a designated city's ward with its city, as 大阪市北区 (UTF-8)
  std::string city;  // a ward's designated city (大阪市), empty for any other municipality
  std::vector<std::vector<Polyline>> polygons;  // each its outer ring, then its holes
};

// A GeoJSON feature's Polygon or MultiPolygon, each its outer ring, then its holes. Throws on
// another geometry or a malformed ring.
std::vector<std::vector<Polyline>> featurePolygons(const QJsonObject& feature, const std::string& path);

// The features that have a municipality code, in the file's order (the unassigned lands,
// 所属未定地, have none). Throws on a file that is not such GeoJSON.
std::vector<MunicipalArea> readMunicipalAreas(const std::string& geoJsonPath);

// The municipality whose area holds the point; failing one, the one whose border passes nearest
// within kNearestMunicipalityKm (a place on a coast that the simplified outline cuts off);
// nullptr when none is that near, or when two areas hold the point (simplified neighbours
// overlap there, so either could be wrong).
const MunicipalArea* municipalityOfPoint(LonLat p, const std::vector<MunicipalArea>& areas);

// The municipality a place name at a point names: of those that bear it as a municipality's name
// (a designated city's, not a ward's own), the one whose area holds the point or whose border
// passes nearest, at any distance (伊達市 in 福島県 is not 北海道's); nullptr where none bears it.
const MunicipalArea* municipalityNamed(const std::string& name, LonLat p, const std::vector<MunicipalArea>& areas);

// Inside a polygon's outer ring (its first) and outside its holes.
bool insidePolygon(LonLat p, const std::vector<Polyline>& polygon);

// The distance in km from the point to the nearest edge of a polygon's rings.
double borderDistanceKm(LonLat p, const std::vector<Polyline>& polygon);

// Whether the area holds the point or its border passes within kNearestMunicipalityKm of it.
bool holdsOrBorders(const MunicipalArea& area, LonLat p);

// Whether a place name is the municipality's: its name, its designated city's or its ward's
// (大阪市, 北区). A name without an ending (仙台, さいたま) also matches with 市, 町, 村 or 区.
bool bearsName(const MunicipalArea& area, const std::string& name);

// The code of the municipality's prefecture (the first two digits of its own).
inline int prefectureCodeOf(const MunicipalArea& area) { return std::atoi(area.code.substr(0, 2).c_str()); }

// The name a municipality's place takes: a ward's designated city, else the municipality.
inline const std::string& placeNameOf(const MunicipalArea& area) { return area.city.empty() ? area.name : area.city; }

// Whether a place name is a designated city's ward's own (中央区, 岩槻 of さいたま市岩槻区), not its
// city's.
bool bearsWardName(const MunicipalArea& area, const std::string& name);

// Whether a place of that name stands in the municipality of that name: true for a name that no
// municipality bears (a district's, a former town's), else whether a municipality that bears it
// holds the point or has its border within kNearestMunicipalityKm of it. 府中町 at the place of
// 府中市 does not.
bool standsInItsMunicipality(LonLat p, const std::string& name, const std::vector<MunicipalArea>& areas);

// About the largest shift of a border that the simplification to 0.1 % of the vertices leaves.
inline constexpr double kNearestMunicipalityKm = 3.0;

}  // namespace sampledata
