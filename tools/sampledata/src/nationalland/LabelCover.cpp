#include "tools/sampledata/src/nationalland/LabelCover.h"

#include "app/placenames/PlaceNameKinds.h"
#include "app/shell/StartWindow.h"
#include "basemap/drawing/LabelBesideMark.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/PrefectureMapPlacement.h"
#include "basemap/projection/SheetBlockHeight.h"
#include "basemap/projection/SheetGrid.h"
#include "contracts/dovanne.h"
#include "tools/sampledata/src/output/Output.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace sampledata {
namespace {

struct LabelBox {
  double left, top, right, bottom;
};

// The rows from a label's top to its point: a place name is the first line of two (name over
// elevation, the first settings' label), written that far above the point on every map.
constexpr int kLabelTopAbovePoint = 8;

// A sheet map's whole pixel of a point, as the view projects it in single precision from the map's
// corner (a block measures its rows from 7200 seconds below its north edge) and truncates it: a point
// on the map's north or west edge, a hair outside in single precision, is held at the edge; one
// further off is not drawn on the map, and is only held where it would fall.
std::pair<double, double> sheetPixel(LonLat at, const LabelScale& scale) {
  const float dx = static_cast<float>(std::lround(at.lon * 3600.0) - scale.westSeconds);
  const float dy = static_cast<float>(std::lround(at.lat * 3600.0) - scale.southSeconds);
  const SheetMapPixel p = SheetMapPoint(dx, dy, scale.zoomX, scale.zoomY, scale.sheetsAcross != 1);
  const auto whole = [](float v) { return v < 0.0f && v > -1.0f ? 0.0 : std::floor(double{v}); };
  return {whole(p.x), whole(p.y)};
}

// A prefecture map's pixel of a point, where the map places it; none off the map.
std::optional<std::pair<int, int>> prefecturePixel(LonLat at, const LabelScale& scale) {
  const PixelPoint p = scale.placement->Project(SecondsToTenThousandthDegrees(int(std::lround(at.lat * 3600.0))),
                                                SecondsToTenThousandthDegrees(int(std::lround(at.lon * 3600.0))));
  if (p.x < 1 || p.y < 1) return std::nullopt;
  return std::pair{p.x, p.y};
}

// A prefecture map's label in its window, as the region map writes it: beside its mark by the maps'
// one rule; none where the point is off
// the map or the window holds the label on neither side.
std::optional<LabelBox> prefectureLabelBox(int bytes, LonLat at, const LabelScale& scale) {
  const auto pixel = prefecturePixel(at, scale);
  if (!pixel) return std::nullopt;
  const auto [x, y] = *pixel;
  const int width = bytes * scale.fontHeight / 2;
  const int top = y - kLabelTopAbovePoint;
  const vd::Rect cells{x + scale.gap, top, x + scale.gap + width, top + scale.fontHeight};
  const vd::Rect window{0, 0, scale.clientWidth, scale.clientHeight};
  const auto placed = PlaceBesideMark(cells, x, y, window, [&](const vd::Rect& c) {
    return c.left >= 0 && c.top >= 0 && c.right <= window.right && c.bottom <= window.bottom;
  });
  if (!placed) return std::nullopt;
  return LabelBox{double(placed->left), double(placed->top), double(placed->right), double(placed->bottom)};
}

// The bytes CP932 writes the name in, kept by each thread: a label is measured many times over.
int cp932Bytes(const std::string& name) {
  thread_local std::unordered_map<std::string, int> known;
  const auto at = known.find(name);
  if (at != known.end()) return at->second;
  return known[name] = static_cast<int>(toCp932(name).size());
}

std::optional<LabelBox> labelBox(const std::string& name, LonLat at, const LabelScale& scale) {
  const int bytes = cp932Bytes(name);
  if (scale.sheetsAcross == 0) return prefectureLabelBox(bytes, at, scale);
  const auto [x, y] = sheetPixel(at, scale);
  const double width = bytes * scale.fontHeight / 2;
  const double top = y - kLabelTopAbovePoint;
  return LabelBox{x + scale.gap, top, x + scale.gap + width, top + scale.fontHeight};
}

// The pixels a place's mark covers (the map's symbol of 3 pixels, shaped by the name's kind), none
// where the map does not draw it.
std::optional<LabelBox> markBox(const std::string& name, LonLat at, const LabelScale& scale) {
  std::pair<double, double> point;
  if (scale.sheetsAcross != 0) point = sheetPixel(at, scale);
  else if (const auto pixel = prefecturePixel(at, scale)) point = *pixel;
  else return std::nullopt;
  const auto [x, y] = point;
  switch (PlaceNameKind(name)) {
  case 1: return LabelBox{x - 3, y - 3, x + 4, y + 4};  // a triangle
  case 2: return LabelBox{x - 2, y - 2, x + 3, y + 3};  // a square
  default: return LabelBox{x - 2, y - 2, x + 4, y + 4};  // a circle
  }
}

// The map's projection in the start window on a desktop.
LabelScale sheetMapLabelScale(int sheetsAcross, int mesh, const startwindow::Desktop& desktop) {
  // The sheet's north-south to east-west length ratio at the whole degree of its south edge sets
  // the map's height in the window and the width of a sheet against its height.
  const int south = MeshSouthSeconds(mesh), west = MeshWestSeconds(mesh);
  const float lengthRatio = static_cast<float>(OnUnitLength("", std::to_string(south / 3600) + "."));
  const vd::Size client = startwindow::StartViewClientSize(desktop);
  const int height =
      SheetBlockHeight(client.cx, client.cy, startwindow::FullScreenSize(desktop).cy, lengthRatio);
  const float zoomY = static_cast<float>(height) * 0.003125f / static_cast<float>(sheetsAcross);
  const float zoomX = zoomY * (1.5f / lengthRatio);
  const int below = (sheetsAcross - 1) / 2;
  if (sheetsAcross == 1) return {1, west, south, zoomX, zoomY, 12, 4};
  return {sheetsAcross, west - below * kMeshWidthSeconds, south + (below - 2) * kMeshHeightSeconds, zoomX, zoomY, 11, 2};
}

LabelScale prefectureLabelScale(int index, const startwindow::Desktop& desktop) {
  const vd::Size client = startwindow::StartViewClientSize(desktop);
  LabelScale label{0, 0, 0, 0, 0, 12, 5};
  label.placement = PrefectureMapPlacement(index, client.cx, client.cy, kStartRatioSetting);
  label.clientWidth = client.cx;
  label.clientHeight = client.cy;
  return label;
}

bool samePlacement(const std::optional<OverviewPointPlacement>& a, const std::optional<OverviewPointPlacement>& b) {
  return a.has_value() == b.has_value() &&
         (!a || (a->rule == b->rule && a->refLatitude == b->refLatitude && a->refLongitude == b->refLongitude &&
                 a->scale == b->scale && a->originX == b->originX && a->givenRatio == b->givenRatio));
}

bool sameScale(const LabelScale& a, const LabelScale& b) {
  return a.sheetsAcross == b.sheetsAcross && a.westSeconds == b.westSeconds && a.southSeconds == b.southSeconds &&
         a.zoomX == b.zoomX && a.zoomY == b.zoomY && a.fontHeight == b.fontHeight && a.gap == b.gap &&
         samePlacement(a.placement, b.placement) && a.clientWidth == b.clientWidth && a.clientHeight == b.clientHeight;
}

// The map's distinct projections over the start desktops.
template <class ScaleOn>
LabelScales onStartDesktops(ScaleOn scaleOn) {
  LabelScales scales;
  for (const startwindow::Desktop& desktop : startwindow::kStartDesktops) {
    const LabelScale scale = scaleOn(desktop);
    if (std::none_of(scales.begin(), scales.end(), [&](const LabelScale& s) { return sameScale(s, scale); }))
      scales.push_back(scale);
  }
  return scales;
}

}  // namespace

LabelScales sheetMapLabelScales(int sheetsAcross, int mesh) {
  return onStartDesktops([&](const startwindow::Desktop& d) { return sheetMapLabelScale(sheetsAcross, mesh, d); });
}

int sheetOf(LonLat at) {
  return MeshCodeAt(static_cast<int>(std::lround(at.lat * 3600.0)), static_cast<int>(std::lround(at.lon * 3600.0)));
}

LabelScales prefectureLabelScales(int index) {
  return onStartDesktops([&](const startwindow::Desktop& d) { return prefectureLabelScale(index, d); });
}

bool labelShown(const std::string& name, LonLat at, const LabelScales& scales) {
  return std::any_of(scales.begin(), scales.end(),
                     [&](const LabelScale& scale) { return labelBox(name, at, scale).has_value(); });
}

bool labelShownOnEach(const std::string& name, LonLat at, const LabelScales& scales) {
  return std::all_of(scales.begin(), scales.end(),
                     [&](const LabelScale& scale) { return labelBox(name, at, scale).has_value(); });
}

double coveredShare(const std::string& coverName, LonLat coverAt, const std::string& name, LonLat at,
                    const LabelScales& scales) {
  double most = 0.0;
  for (const LabelScale& scale : scales) {
    const auto a = labelBox(coverName, coverAt, scale), b = labelBox(name, at, scale);
    if (!a || !b) continue;
    const double w = std::min(a->right, b->right) - std::max(a->left, b->left);
    const double h = std::min(a->bottom, b->bottom) - std::max(a->top, b->top);
    if (w > 0 && h > 0) most = std::max(most, w * h / ((b->right - b->left) * (b->bottom - b->top)));
  }
  return most;
}

bool labelOverMark(const std::string& name, LonLat at, const std::string& markName, LonLat markAt,
                   const LabelScales& scales) {
  return std::any_of(scales.begin(), scales.end(), [&](const LabelScale& scale) {
    const auto label = labelBox(name, at, scale), mark = markBox(markName, markAt, scale);
    return label && mark && std::min(label->right, mark->right) > std::max(label->left, mark->left) &&
           std::min(label->bottom, mark->bottom) > std::max(label->top, mark->top);
  });
}

}  // namespace sampledata
