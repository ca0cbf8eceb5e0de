// The Japan map of map mode 5 when no 1:200,000 sheet is shown: the whole country, or the region of
// one prefecture drawn sheet by sheet with its coast, relief, borders, name, lakes, layers, site
// names, registered points and scale bar.
#include "app/document/AppFolders.h"
#include "app/document/ColourScheme.h"
#include "app/document/DibLoad.h"
#include "app/document/LatitudeRatios.h"
#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/settings/EnvironmentSettings.h"
#include "app/settings/MapDisplaySettings.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/LatitudeRatioTable.h"
#include "basemap/projection/PrefectureMapPlacement.h"
#include "basemap/projection/SheetGrid.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/SurrickExports.h"
#include "platform/dc/Dc.h"
#include "platform/dc/Dib.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "view/common/MapPalette.h"
#include "view/common/PrefectureExtents.h"
#include "view/common/RenderContext.h"
#include "view/layers/LandLayerTable.h"
#include "view/overview/OverviewDrawer.h"

#include <vector>

namespace {

// The cap on FrameSheetCodes, checked before each push, so a large frame stops partway through a
// column.
constexpr int kMaxSheetCodes = 100;

// Degrees and minutes of a D.MMSS text ("35.4000": 35 and 40).
int Degrees(const std::string& text) { return vd::parseInt(text.substr(0, text.find('.'))); }
// Only the two digits after the point are read as minutes; a text with no point has 0 minutes.
int Minutes(const std::string& text)
{
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : vd::parseInt(text.substr(point + 1, 2));
}

// The first-level mesh codes covering the frame, columns outer, rows inner, at most 100.
std::vector<std::string> FrameSheetCodes(const SheetDrawState& draw)
{
    std::vector<std::string> codes;
    // Columns are whole degrees of longitude, one degree west of the frame's west edge through its
    // east edge; rows are the edges' total minutes divided by the mesh height, again one extra row
    // to the south.
    const int firstColumn = Degrees(draw.m_strFrameWest) - 1;
    const int lastColumn = Degrees(draw.m_strFrameEast);
    const int firstRow = (Degrees(draw.m_strFrameSouth) * 60 + Minutes(draw.m_strFrameSouth)) / kMeshHeightMinutes - 1;
    const int lastRow = (Degrees(draw.m_strFrameNorth) * 60 + Minutes(draw.m_strFrameNorth)) / kMeshHeightMinutes;
    for (int column = firstColumn; column <= lastColumn; ++column)
        for (int row = firstRow; row <= lastRow; ++row) {
            if (static_cast<int>(codes.size()) == kMaxSheetCodes)
                return codes;
            // A code is the row times 100 plus the column's last two digits: row 53 and column 139
            // give "5339".
            codes.push_back(std::to_string(row * 100 + column % 100));
        }
    return codes;
}

} // namespace

void OverviewDrawer::DrawPrefectureArea()
{
    const RenderDocumentParts& doc = context_.document;
    SheetDrawState& draw = draw_;
    vd::Dc& dc = dc_;
    DovanneExports& dovanne = Dovanne();
    const int width = context_.clientWidth;
    const int height = context_.clientHeight;
    const int originX = context_.originX;
    const int mapFigure = doc.position.m_nMapFigure;
    const int lake = doc.spec.m_nLake;

    {
        // The whole client area is cleared with the background brush and its shade pen, and both
        // previous objects are put back.
        const vd::Brush previousBrush = dc.SelectObject(backgroundBrush_);
        const vd::Pen previousPen = dc.SelectObject(backgroundShadePen_);
        dc.Rectangle(0, 0, width, height);
        dc.SelectObject(previousBrush);
        dc.SelectObject(previousPen);
    }
    // Drawn in the plain projection whatever the overviews use; the map position keeps its own.
    clipOverride_ = 0;
    // This runs after the projection override so ClipIndexMap returns 0 here, and it must run
    // before lat0, lon0 and scale are read back from the draw state below.
    SetPrefectureExtent(draw, doc.position.m_nPrefecture, ClipIndexMap());

    const float lat0 = draw.m_fRefLatitude;
    const float lon0 = draw.m_fRefLongitude;
    const float scale = draw.m_fMapScale;
    // bottomDegree is used only by the scale bar at the end; k is the horizontal ratio handed to
    // every sheet, border and lake draw.
    const int bottomDegree = PrefectureMapBottomDegree(lat0, scale, height);
    const float k = PrefectureMapFixedRatio(lat0, scale, height);
    // Only prefectures 1-45 get sheet codes; 0 and 46 take the whole-coast branch, and any other
    // value takes the sheet branch with an empty code list, so its coast passes draw nothing.
    const bool region = doc.position.m_nPrefecture >= 1 && doc.position.m_nPrefecture <= 45;
    // The registered points and the site names alike, as the map's coast places their places.
    const int ratioGiven = PrefectureMapFixesRatio(doc.position.m_nPrefecture, doc.position.m_nMapPjctn) ? 1 : 0;
    // Stored in the draw state so that the site names and points below, and later readers of that
    // state, place a place the way this coast does.
    draw.m_overviewPointPlacement = PointPlacement(1, ratioGiven, k);
    draw.m_bOverviewDrawsPoints = true;
    if (doc.environment.m_nPrfMpData == 1)
        SetWindowFrame();
    const std::vector<std::string> codes = region ? FrameSheetCodes(draw) : std::vector<std::string>{};

    // Prefecture lines are added only for 0, and only when both the prefecture-lines flag and the
    // subprefecture-border flag are 1.
    if (doc.position.m_nPrefecture == 0 || doc.position.m_nPrefecture == 46) {
        if (dovanne.OnJapanCoastLineDraw.fn)
            dovanne.OnJapanCoastLineDraw.fn(&dc, ClipIndexMap(), 1, 0, originX, 0, doc.spec.m_nGraticuleFlag, lat0,
                                            lon0, scale, doc.folders.m_strCoastDir);
        if (doc.position.m_nPrefecture == 0 && doc.spec.m_nPrefectureLinesFlag == 1 && doc.spec.m_nSubprefBorder == 1 &&
            Surrick().OnPrectureLine.fn)
            Surrick().OnPrectureLine.fn(&dc, doc.folders.m_strCoastDir, originX, doc.position.m_nMapProjection, 0, 101,
                                        lat0, lon0, scale);
    } else {
        // Draws the coast of each sheet, or its relief picture when reliefInstead is set; only the
        // first sheet carries the frame's name, and even then not when site names are shown
        // without popups.
        const auto coastPass = [&](bool reliefInstead) {
            for (std::size_t i = 0; i < codes.size(); ++i) {
                std::string label;
                if (i == 0 && !(doc.spec.m_nSiteNameDisplay == 1 && doc.spec.m_nSiteNamePopup == 0))
                    label = draw.m_strFrameName;
                if (reliefInstead) {
                    DrawReliefSheets(static_cast<int>(i), originX, doc.spec.m_nMapBoundary, height, width, lat0, lon0,
                                     scale, k, codes[i]);
                } else if (doc.position.m_nAltSheetLayout == 0 && doc.colours.m_nPrfCstClr != 20 &&
                           dovanne.OnCoastPrfctr.fn) {
                    dovanne.OnCoastPrfctr.fn(&dc, doc.position.m_nPrefecture, originX, doc.spec.m_nMapBoundary, height,
                                             width, doc.position.m_nMapPjctn, doc.colours.m_nPrfCstClr, lat0, lon0,
                                             scale, k, doc.folders.m_strCoastDir, codes[i], label,
                                             doc.folders.m_strAppDir);
                }
            }
        };
        // In the alternative layout the sheet codes are computed before the coast for figure 0 and
        // after the layers for figure 1, see below.
        if (mapFigure == 0 && doc.position.m_nAltSheetLayout == 1)
            ComputeSheetCodes();
        coastPass(mapFigure != 0);

        bool layerDrawn = false;
        // DrawLayers is called before the || so every group is drawn, in the order 0, 2, 3, 1,
        // even after one has already returned 1.
        for (const int group : {0, 2, 3, 1})
            layerDrawn = DrawLayers(group) == 1 || layerDrawn;
        // With the Surface0 land layer shown the coast is not drawn again over the layers.
        if (IsLandLayerShown(context_.document.layers, LandLayer::Surface0))
            layerDrawn = false;
        // The coast again over the layers.
        if (layerDrawn)
            coastPass(false);
        if ((mapFigure == 1 || layerDrawn) && doc.position.m_nAltSheetLayout == 1)
            ComputeSheetCodes();

        // Borders are drawn sheet by sheet; figure 1 passes the width negated.
        if (doc.spec.m_nPrefectureLinesFlag == 1 && dovanne.OnCstPrfctrLine.fn)
            for (const std::string& code : codes)
                dovanne.OnCstPrfctrLine.fn(&dc, doc.folders.m_strCoastDir, code, doc.spec.m_strPrefBorderColour, lat0,
                                           lon0, scale, k, doc.position.m_nMapPjctn, originX, height,
                                           mapFigure == 1 ? -width : width, doc.spec.m_nSubprefBorder);
        if (mapFigure == 1 && dovanne.OnBmpPrfctrNameOut.fn)
            dovanne.OnBmpPrfctrNameOut.fn(&dc, doc.position.m_nPrefecture, originX, lat0, lon0, scale, k,
                                          draw.m_strFrameName, doc.folders.m_strAppDir);

        // Mesh or seismic layers shift the lake style from 0/1 to 10/11; lakes use the base and
        // reservoirs the base plus one.
        const int styleBase = IsLandLayerShown(context_.document.layers, LandLayer::Mesh0Second) ||
                                      IsLandLayerShown(context_.document.layers, LandLayer::Seismic)
                                  ? 10
                                  : 0;
        if (dovanne.OnPrfctrLake.fn) {
            if (lake == 1)
                dovanne.OnPrfctrLake.fn(&dc, doc.folders.m_strCoastDir, lake, doc.position.m_nMapPjctn, k, lat0, lon0,
                                        scale, styleBase, height, width, originX,
                                        static_cast<int>(doc.colours.m_crLakeColour));
            if (doc.spec.m_nReservoir == 1)
                dovanne.OnPrfctrLake.fn(&dc, doc.folders.m_strCoastDir, lake, doc.position.m_nMapPjctn, k, lat0, lon0,
                                        scale, styleBase + 1, height, width, originX,
                                        static_cast<int>(doc.colours.m_crLakeColour));
        }
    }

    // The placement was set above, so it holds a value here.
    if (doc.spec.m_nSiteNameDisplay == 1)
        DrawRegionPoints(*draw.m_overviewPointPlacement);
    if (doc.spec.m_nLinkPoint == 1)
        DrawPoints(1);
    // Only for a region: the bottom degree 34 asks the east-west unit length at "34.0000" and
    // scales it with the latitude ratio of degree 35.
    if (region && doc.spec.m_nScaleBar == 1 && dovanne.OnUnitLength.fn && dovanne.OnPrfctrScale.fn) {
        const float metres = static_cast<float>(dovanne.OnUnitLength.fn("ew", vd::format("%d.0000", bottomDegree)));
        dovanne.OnPrfctrScale.fn(&dc, scale, LatitudeRatioAt(doc.latitudeRatios.m_afLatitudeRatio, bottomDegree + 1),
                                 metres, width, height);
    }
    // The override is cleared last so later ClipIndexMap calls return the map position's
    // projection again.
    clipOverride_.reset();
}

void OverviewDrawer::DrawReliefSheets(int index, int originX, int frameFlag, int height, int width, float lat0,
                                      float lon0, float scale, float ratio, const std::string& code)
{
    const RenderDocumentParts& doc = context_.document;
    SheetDrawState& draw = draw_;
    vd::Dc& dc = dc_;
    // Only the first sheet clears the client area, so later sheets draw over the earlier ones.
    if (index == 0)
        dc.FillRect(vd::Rect{0, 0, width, height}, backgroundBrush_);
    const int meshCode = vd::parseInt(code);
    const int southSeconds = MeshSouthSeconds(meshCode);
    const int westSeconds = MeshWestSeconds(meshCode);
    // 1/10000 degree of the sheet's edges, then pixels.
    const auto toY = [&](int seconds) { return static_cast<int>((lat0 - seconds * 2.7777777777777777) / scale); };
    const auto toX = [&](int seconds) {
        return static_cast<int>((seconds * 2.7777777777777777 - lon0) / scale / ratio) + originX;
    };
    // The top comes from the sheet's north edge, the south edge plus one mesh height.
    const vd::Rect sheet{toX(westSeconds), toY(southSeconds + kMeshHeightSeconds), toX(westSeconds + kMeshWidthSeconds), toY(southSeconds)};
    // A sheet wholly outside the client area draws nothing, not even its outline.
    if (sheet.right <= 0 || sheet.bottom <= 0 || sheet.left >= width || sheet.top >= height)
        return;
    // The sheet's greyscale relief picture when it has been made; a pale fill otherwise.
    const std::string picture = doc.folders.m_strAppDir + vd::format("MAPFGRS\\%04d.bmp", meshCode);
    // The picture is used only when it loads with 1 and has positive dimensions; mesh 5339 reads
    // MAPFGRS\5339.bmp under the application folder.
    if (LoadDib(doc.colours, draw, picture, 0) == 1 && draw.m_nDibWidth > 0 && draw.m_nDibHeight > 0) {
        dc.SetStretchBltMode(vd::COLORONCOLOR);
        dc.StretchDIBits(sheet.left, sheet.top, sheet.right - sheet.left, sheet.bottom - sheet.top, 0, 0,
                         draw.m_nDibWidth, draw.m_nDibHeight, draw.m_hDib, vd::DIB_RGB_COLORS, vd::SRCCOPY);
    } else {
        dc.FillRect(sheet, RendererBrush(4));
    }
    // With the boundary flag at 1 a closed five-point outline frames the sheet in renderer pen 17.
    if (frameFlag == 1) {
        const vd::Pen previousPen = dc.SelectObject(RendererPen(17));
        const vd::Point outline[] = {{sheet.left, sheet.top}, {sheet.right, sheet.top}, {sheet.right, sheet.bottom},
                                     {sheet.left, sheet.bottom}, {sheet.left, sheet.top}};
        dc.Polyline(outline, 5);
        dc.SelectObject(previousPen);
    }
}
