#pragma once
// Where a place name's label falls on a map, in pixels, and how much of one label another covers.
// A sheet map writes a name at the whole pixel its single-precision projection truncates to, from
// the map's own corner, at the size the window the program opens with draws that map (its height
// and width follow the sheet's latitude); the text from a few pixels right of the point, its top 6
// pixels above it, in the label font of the map's frame (12 pixels on a sheet, 11 on a block, the
// middle font setting), half the font's height in whole pixels per CP932 byte.
#include "tools/sampledata/src/geometry/Geo.h"

#include <string>

namespace sampledata {

// The projection of one map and its label font.
struct LabelScale {
  int sheetsAcross;      // 1, 3 or 5 on a sheet map; 0 on a prefecture map
  int westSeconds;       // a sheet map's corner its points are measured from
  int southSeconds;
  float zoomX, zoomY;    // a sheet map's pixels per sheet unit
  double pixelsPerLonSecond;  // a prefecture map's
  double pixelsPerLatSecond;
  int fontHeight;
  int gap;  // from the point to the text's left edge
};
// The sheet map of `sheetsAcross` x `sheetsAcross` sheets around the sheet `mesh`, as the view
// draws it in the window the program opens with.
LabelScale sheetMapLabelScale(int sheetsAcross, int mesh);
// The sheet holding a place (its first-level mesh code).
int sheetOf(LonLat at);
// The scale of the prefecture map of that index (0-46, the frames' order) in the window the
// program opens with, and its label font (12 pixels, 5 right of the point), as the region map
// projects it: its frame's zoom, and the latitude ratio of the degree at the window's bottom.
LabelScale prefectureLabelScale(int index);

// The share (0 to 1) of `name`'s label at `at` that `coverName`'s label at `coverAt` covers.
double coveredShare(const std::string& coverName, LonLat coverAt, const std::string& name, LonLat at,
                    const LabelScale& scale);

// A label covered this much or more counts as written over.
inline constexpr double kCoveredShare = 0.1;
// The view's client in the window the program opens with (on a 1024 x 768 screen; at 1280 x 1024
// the sheet maps are as large): its width and height, and the full-screen client height the sheet
// maps' size follows. A sheet map is about 592 x 475 pixels there, the map a new user sees first
// and the smallest the sheet maps are drawn.
inline constexpr int kStartClientWidthPixels = 720;
inline constexpr int kStartClientHeightPixels = 717;
inline constexpr int kStartFullScreenHeightPixels = 740;

}  // namespace sampledata
