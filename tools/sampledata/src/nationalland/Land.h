#pragma once
// Where a name stands on land in its own municipality: inside the outline of one municipality
// alone (the N03 outlines simplified to 0.1 %, whose neighbours may overlap and whose coast may
// reach into the sea) and inside its prefecture's finer outline (the N03 prefectures simplified to
// 1 %), so that its mark stands on the land side of the coast a reader sees.
#include "tools/sampledata/src/nationalland/MunicipalAreas.h"
#include "tools/sampledata/src/readers/Prefectures.h"

#include <string>
#include <vector>

namespace sampledata {

class Land {
 public:
  // The municipalities, and the prefectures' outlines by their codes.
  Land(const std::vector<MunicipalArea>& areas, std::vector<std::pair<int, std::vector<std::vector<Polyline>>>> prefectures);

  // The municipality whose land holds the point, nullptr at sea, between two overlapping outlines
  // or outside its prefecture's outline.
  const MunicipalArea* municipalityAt(LonLat p) const;
  // The code of the prefecture whose land holds the point, 0 where none does.
  int prefectureAt(LonLat p) const;
  // The middle of a prefecture's land: the centroid of its outline's area.
  LonLat middleOf(int prefecture) const;
  // The piece of the prefecture's land that holds the point (one polygon of its outline: an
  // island, or the prefecture's part of one), by its index; -1 where none does.
  int pieceAt(LonLat p, int prefecture) const;
  // That piece, or where none holds the point the one whose coast or border passes nearest.
  int pieceNearest(LonLat p, int prefecture) const;
  const std::vector<MunicipalArea>& areas() const { return areas_; }

 private:
  const std::vector<MunicipalArea>& areas_;
  std::vector<std::pair<int, std::vector<std::vector<Polyline>>>> prefectures_;
  std::vector<Box> areaBoxes_;
  struct Piece {
    int code;
    size_t prefecture, polygon;  // in prefectures_
    Box box;
  };
  std::vector<Piece> pieces_;
  const std::vector<Polyline>& polygonOf(const Piece& piece) const {
    return prefectures_[piece.prefecture].second[piece.polygon];
  }
};

// The prefectures' outlines of a GeoJSON file of N03_001 features (the prefectures dissolved), by
// the codes of the table. Throws on a prefecture the table lacks.
std::vector<std::pair<int, std::vector<std::vector<Polyline>>>> readPrefectureOutlines(
    const std::string& geoJsonPath, const std::vector<Prefecture>& table);

// Whether the name stands on its own land: the land of a municipality that bears its name (a
// designated city's ward bears its city's), or for a name no municipality bears (a district's), any
// municipality's.
bool standsOnOwnLand(const std::string& name, LonLat at, const Land& land);

}  // namespace sampledata
