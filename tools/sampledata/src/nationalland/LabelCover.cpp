#include "tools/sampledata/src/nationalland/LabelCover.h"

#include "basemap/projection/LatitudeRatioTable.h"
#include "basemap/projection/PrefectureFrames.h"
#include "basemap/projection/SheetGrid.h"
#include "tools/sampledata/src/output/Output.h"

#include <algorithm>

namespace sampledata {
namespace {

struct LabelBox {
  double left, top, right, bottom;
};

LabelBox labelBox(const std::string& name, LonLat at, const LabelScale& scale) {
  const double x = at.lon * 3600.0 * scale.pixelsPerLonSecond, y = -at.lat * 3600.0 * scale.pixelsPerLatSecond;
  const double width = static_cast<double>(toCp932(name).size()) * scale.fontHeight / 2.0;
  return {x + scale.gap, y - 6.0, x + scale.gap + width, y - 6.0 + scale.fontHeight};
}

}  // namespace

LabelScale labelScaleOf(int sheetsAcross) {
  const double perLatSecond = kSheetMapHeightPixels / (sheetsAcross * double{kMeshHeightSeconds});
  const double perLonSecond = kSheetMapWidthPixels / (sheetsAcross * double{kMeshWidthSeconds});
  return sheetsAcross == 1 ? LabelScale{perLonSecond, perLatSecond, 12, 4} : LabelScale{perLonSecond, perLatSecond, 11, 2};
}

LabelScale prefectureLabelScale(int index) {
  struct Ratios {
    float table[kLatitudeRatioTableSize] = {};
    Ratios() { BuildLatitudeRatioTable(table); }
  };
  static const Ratios ratios;
  const PrefectureExtent row = *PrefectureExtentRow(index);
  // 1/10000 degree per pixel down, and across times the latitude ratio.
  const float scale = 1000.0f / row.zoom;
  const int bottomDegree = static_cast<int>((row.refLatitude - kStartClientHeightPixels * scale) * 0.0001f);
  const double k = LatitudeRatioAt(ratios.table, bottomDegree);
  const double perLatSecond = 1.0 / (0.36 * scale);
  return {perLatSecond / k, perLatSecond, 12, 5};
}

double coveredShare(const std::string& coverName, LonLat coverAt, const std::string& name, LonLat at,
                    const LabelScale& scale) {
  const LabelBox a = labelBox(coverName, coverAt, scale), b = labelBox(name, at, scale);
  const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  if (w <= 0 || h <= 0) return 0.0;
  return w * h / ((b.right - b.left) * (b.bottom - b.top));
}

}  // namespace sampledata
