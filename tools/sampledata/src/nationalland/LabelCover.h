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

// The share (0 to 1) of `name`'s label at `at` that `coverName`'s label at `coverAt` covers.
double coveredShare(const std::string& coverName, LonLat coverAt, const std::string& name, LonLat at,
                    const LabelScale& scale);

// A label covered this much or more counts as written over.
inline constexpr double kCoveredShare = 0.1;
// The sheet map's height in pixels (whatever the number of sheets) in a maximised 1024 x 768
// window, where the sheet maps are smallest.
inline constexpr double kSheetMapHeightPixels = 640.0;

}  // namespace sampledata
