#pragma once
// The state of one overview draw and its pieces, seen only inside this folder (and by its tests).
#include "basemap/projection/OverviewPointPlacement.h"
#include "platform/dc/GdiObjects.h"
#include "view/common/PointMarks.h"
#include "view/common/RenderContext.h"
#include "view/overview/Overview.h"

#include <optional>
#include <string>

struct SheetDrawState;
namespace vd {
class Dc;
}

class OverviewDrawer {
public:
    explicit OverviewDrawer(const RenderContext& context);
    ~OverviewDrawer();
    OverviewDrawer(const OverviewDrawer&) = delete;
    OverviewDrawer& operator=(const OverviewDrawer&) = delete;

    // The band frame (wholeCountry 0) or the projected country or region, then what the display
    // mode puts on it (OverviewFrame.cpp).
    void DrawFrame(int wholeCountry, int displayMode);
    void DrawBevelBox(int left, int top, int right, int bottom);
    // The registered points of the data file, small dots (mode 0) or symbols with labels (1), where
    // the draw frame's placement puts them, in the frame's hit list (OverviewPoints.cpp).
    void DrawPoints(int mode);
    // How an overview frame (mode 0) or a prefecture's area (1; at the caller's latitude `ratio`
    // when `ratioGiven`) places a place, as its coast is drawn; kept in the draw frame for the
    // marks, the pointer's read-out and the clicks.
    OverviewPointPlacement PointPlacement(int mode, int ratioGiven, float ratio) const;
    // A page of the data-source list (DataSourceList.cpp).
    void DrawDataSourceList();
    // The land layers of one group (0-3): 1 when a layer that counts was drawn, else -1
    // (OverviewLayers.cpp).
    int DrawLayers(int group);
    // The whole country or a prefecture's region sheet by sheet (JapanOverview.cpp).
    void DrawPrefectureArea();
    // The site names in the frame with their symbols and labels, each where the map places a
    // registered point of its place (RegionPoints.cpp).
    void DrawRegionPoints(const OverviewPointPlacement& placement);
    // The frame's corner codes from the client area, then the municipality surfaces and the
    // graticule over them (OverviewSheetCodes.cpp).
    void ComputeSheetCodes();

    OverviewDrawn Drawn() const { return drawn_; }

private:
    void DrawReliefSheets(int index, int originX, int frameFlag, int height, int width, float lat0, float lon0,
                          float scale, float ratio, const std::string& code);
    // The frame of a prefecture map that frames its window instead of its prefecture, from the
    // draw frame's placement.
    void SetWindowFrame();
    // The overviews' projection: the map position's, unless the drawing switched it for itself
    // (the sheet-by-sheet area draws in the plain one).
    int ClipIndexMap() const;

    const RenderContext context_; // a copy: the references it holds are the draw's
    vd::Dc& dc_;
    SheetDrawState& draw_;
    vd::Brush backgroundBrush_;
    vd::Pen backgroundShadePen_;
    std::optional<int> clipOverride_;
    PointMarkStyle marks_;
    int labelPlacement_ = 1; // 1 right of the symbol, 2 up-left, 3 down-left
    OverviewDrawn drawn_;
};
