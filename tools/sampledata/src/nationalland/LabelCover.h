#pragma once
// Where a place name's label falls on a map, in pixels, how much of one label another covers, and
// whether a label covers another place's mark.
// A sheet map writes a name at the whole pixel its single-precision projection truncates to, from
// the map's own corner, at the size the window the program opens with draws that map (its height
// and width follow the sheet's latitude); the text from a few pixels right of the point, its top 8
// pixels above it (the name is the first of two lines, name over elevation, as the maps write a
// place name at the first settings), in the label font of the map's frame (12 pixels on a sheet, 11
// on a block, the middle font setting), half the font's height in whole pixels per CP932 byte. The window is the
// program's own start window (app/shell/StartWindow.h) on each desktop the first maps are judged
// on; a map that those draw alike is measured once.
#include "basemap/projection/OverviewPointPlacement.h"
#include "tools/sampledata/src/geometry/Geo.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace sampledata {

// The projection of one map and its label font.
struct LabelScale {
  int sheetsAcross;      // 1, 3 or 5 on a sheet map; 0 on a prefecture map
  int westSeconds;       // a sheet map's corner its points are measured from
  int southSeconds;
  float zoomX, zoomY;    // a sheet map's pixels per sheet unit
  int fontHeight;
  int gap;  // from the point to the text's left edge
  // A prefecture map's placement of its names and points (the program's own), and its client, which
  // a label must fit (else it stands left of its point, or is left out).
  std::optional<OverviewPointPlacement> placement = std::nullopt;
  int clientWidth = 0, clientHeight = 0;
};
// One map as the start windows draw it: each distinct projection.
using LabelScales = std::vector<LabelScale>;

// The sheet map of `sheetsAcross` x `sheetsAcross` sheets around the sheet `mesh`, as the view
// draws it in the window the program opens with.
LabelScales sheetMapLabelScales(int sheetsAcross, int mesh);
// The sheet holding a place (its first-level mesh code).
int sheetOf(LonLat at);
// The prefecture map of that index (0-46, the frames' order) in the window the program opens with,
// at the ratio setting it starts with, and its label font (12 pixels, 5 right of the point): the
// program's placement of that map (basemap/projection/PrefectureMapPlacement.h); a label the
// window's edge would cut stands as the map places it (basemap/drawing/LabelBesideMark.h).
LabelScales prefectureLabelScales(int index);

// The share (0 to 1) of `name`'s label at `at` that `coverName`'s label at `coverAt` covers, the
// most of the map's projections.
double coveredShare(const std::string& coverName, LonLat coverAt, const std::string& name, LonLat at,
                    const LabelScales& scales);

// Whether the map shows the label in its window on a start desktop (a prefecture map leaves out
// a label that falls outside it).
bool labelShown(const std::string& name, LonLat at, const LabelScales& scales);
// Whether the map shows the label in its window on every start desktop.
bool labelShownOnEach(const std::string& name, LonLat at, const LabelScales& scales);

// Whether `name`'s label at `at` covers any pixel of the mark of the place `markName` at `markAt`
// on one of the map's projections (a sheet map draws a mark wherever its point falls, a prefecture
// map inside its window).
bool labelOverMark(const std::string& name, LonLat at, const std::string& markName, LonLat markAt,
                   const LabelScales& scales);

// A label covered this much or more counts as written over.
inline constexpr double kCoveredShare = 0.1;

// Whether either label covers a tenth or more of the other's: two labels over each other.
inline bool labelsOverEachOther(const std::string& aName, LonLat a, const std::string& bName, LonLat b,
                                const LabelScales& scales) {
  return std::max(coveredShare(aName, a, bName, b, scales), coveredShare(bName, b, aName, a, scales)) >= kCoveredShare;
}

}  // namespace sampledata
