#pragma once
// Where a place name's label falls on the sheet map, in pixels, and how much of one label another
// covers: the sheet map writes a name from a few pixels right of its point, its top 6 pixels
// above it, in the label font of the map's frame (12 pixels on a sheet, 11 on a block, the middle
// font setting), about half the font's height per CP932 byte.
#include "tools/sampledata/src/geometry/Geo.h"

#include <string>

namespace sampledata {

// The scale of a sheet map of `sheetsAcross` x `sheetsAcross` sheets and its label font.
struct LabelScale {
  double pixelsPerLonSecond;
  double pixelsPerLatSecond;
  int fontHeight;
  int gap;  // from the point to the text's left edge
};
LabelScale labelScaleOf(int sheetsAcross);
// The scale of the prefecture map of that index (0-46, the frames' order) in the window the
// program opens with, and its label font (12 pixels, 5 right of the point), as the region map
// projects it: its frame's zoom, and the latitude ratio of the degree at the window's bottom.
LabelScale prefectureLabelScale(int index);

// The share (0 to 1) of `name`'s label at `at` that `coverName`'s label at `coverAt` covers.
double coveredShare(const std::string& coverName, LonLat coverAt, const std::string& name, LonLat at,
                    const LabelScale& scale);

// A label covered this much or more counts as written over.
inline constexpr double kCoveredShare = 0.1;
// The sheet map's frame in pixels (whatever the number of sheets) in the window the program opens
// with, at 1280 x 1024 and at 1024 x 768 alike: the map a new user sees first, and the smallest
// the sheet maps are drawn.
inline constexpr double kSheetMapHeightPixels = 475.0;
inline constexpr double kSheetMapWidthPixels = 592.0;
// The view's client height there (on a 1024 x 768 screen), which sets the prefecture maps' bottom.
inline constexpr int kStartClientHeightPixels = 717;

}  // namespace sampledata
