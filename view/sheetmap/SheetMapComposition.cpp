// The sheet map of map mode 5: one sheet, a block of sheets or a free extent, drawn cell by cell,
// with the point overlays, the side panel, the frame in arc-seconds, the title and the white-map
// layers; and the small drawing helpers that the block drawing shares.
#include "view/sheetmap/SheetMapDrawing.h"

#include "app/document/AppFolders.h"
#include "app/document/ColourScheme.h"
#include "app/document/CurrentEntry.h"
#include "app/document/DibLoad.h"
#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/document/SheetFrameBounds.h"
#include "app/layers/DepthSelection.h"
#include "app/layers/SeismicMapTitle.h"
#include "app/layers/SeismicSelection.h"
#include "app/registration/RegisteredData.h"
#include "app/settings/MapDisplaySettings.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/SheetGrid.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/OmbriskExports.h"
#include "contracts/dovanne.h"
#include "dialogs/files/BinderFile.h"
#include "graphics/BackgroundShade.h"
#include "graphics/DibFunctions.h"
#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"
#include "platform/text/Cp932.h"
#include "platform/text/Cp932Text.h"
#include "submarine/legend/DepthLegendBox.h"
#include "view/common/RenderContext.h"
#include "view/layers/LandLayers.h"
#include "view/sheetmap/SheetCornerLabel.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Empty unless the seismic layer is exactly 1.
std::string SeismicSuffix(const SheetMapParts& parts)
{
    if (parts.seismic.m_bSeismicLayer != 1)
        return {};
    return "   <<" + GetSeismicMapTitle(parts.folders, parts.seismic) + ">>";
}

} // namespace

// A fresh drawing object per call, so its counters and flags (point count, found place, missing
// tint) start clean on each pass.
SheetMapResult DrawSheetMap(const RenderContext& context, const SheetMapInputs& inputs)
{
    return SheetMapDrawing(context, inputs).Draw();
}

// The parts bind to the document's own members. The settings are copied from the inputs, so the
// label and data-file swaps made while drawing stay inside this draw.
SheetMapDrawing::SheetMapDrawing(const RenderContext& context, const SheetMapInputs& inputs)
    : context(context), parts{context.document.position,       context.document.folders, context.document.colours,
                              context.document.spec,           context.document.pointer, context.document.layerChoice,
                              context.document.layers.seismic, context.document.depth,   context.document.environment},
      draw(context.draw), dc(context.dc), settings(inputs.settings), clientWidth(context.clientWidth),
      clientHeight(context.clientHeight), originX(context.originX), originY(context.originY),
      backgroundBrush(context.document.colours.m_crBackground),
      backgroundShadeBrush(shade::ShadeColour(context.document.colours.m_crBackground)),
      backgroundShadePen(shade::ShadePen(context.document.colours.m_crBackground)), legendFlag(inputs.legendFlag),
      overlayOnly(inputs.overlayOnly)
{
    // The palette is built once per draw, indexed as the renderer numbers its brushes and pens.
    for (int i = 0; i < kRendererBrushCount; ++i)
        brushes[std::size_t(i)] = RendererBrush(i);
    for (int i = 0; i < kRendererPenCount; ++i)
        pens[std::size_t(i)] = RendererPen(i);
}

SheetMapResult SheetMapDrawing::Draw()
{
    const MapPosition& position = context.document.position;
    const MapDisplaySettings& spec = context.document.spec;
    // The point level starts at the display setting; a cell's site names may replace it with a
    // worked-out density.
    pointDisplaySetting = spec.m_nPointDisplayFlag;
    draw.m_nPointLevel = pointDisplaySetting;
    // Only the full pass drops the published placement; the overlay pass keeps the one already
    // there until its own cells set it again.
    if (overlayOnly == 0)
        draw.m_sheetPointPlacement.reset();
    {
        // The shade tools are selected and the earlier ones put back, so later drawing starts with
        // the tools the caller had.
        const vd::Brush brush = dc.SelectObject(backgroundShadeBrush);
        const vd::Pen pen = dc.SelectObject(backgroundShadePen);
        // The tint map is cleared too: a sheet without tint does not paint around the block,
        // and the picture before would show there.
        if (overlayOnly == 0)
            dc.Rectangle(0, 0, clientWidth, clientHeight);
        dc.SelectObject(brush);
        dc.SelectObject(pen);
    }

    // The index-map flag is held at 0 while the cells draw and is put back once the title is set.
    const int indexMapFlag = draw.m_nIndexMapFlag;
    draw.m_nIndexMapFlag = 0;
    pointCount = 0;
    draw.m_astrSheetPosition[2] = position.m_astrMapEntry[2];
    draw.m_astrSheetPosition[3] = position.m_astrMapEntry[3];
    // The mesh code comes from the south edge in seconds and the number in the first three
    // characters of the west entry (0 if they hold no digits).
    sheetMeshCode = SheetMeshCode(DmsToSeconds(position.m_astrMapEntry[2]),
                                  std::atoi(vd::cp932Left(position.m_astrMapEntry[3], 3).c_str()));

    // The white map's layout is dropped when the white frame is 2 with map mode 49. Which layout
    // holds then decides whether frame 1 alone, or frames 1 and 3, mean a single sheet.
    altLayout = position.m_nAltSheetLayout == 1;
    if (position.m_nWhiteMapFrame == 2 && position.m_nMapMode == 49)
        altLayout = false;
    const bool block =
        altLayout ? position.m_nWhiteMapFrame != 1 : position.m_nMapFrame != 1 && position.m_nMapFrame != 3;

    // Cells always draw their site names with label style 3, and the pass's own style is restored
    // after each cell.
    auto drawCell = [&](int cell) {
        const int label = settings.pointLabel;
        settings.pointLabel = 3;
        DrawSheetBlock(altLayout, cell, 1, 0, overlayOnly);
        settings.pointLabel = label;
    };
    // The common area's points, when switched on and not already the current data.
    auto overlayCommonArea = [&](int cell) {
        // The data file is swapped only for this overlay and restored, so the next overlay reads
        // the pass's own file again.
        if (context.document.registered.m_strCommonDataSwitch == "on" &&
            settings.dataFile.find(kCommonAreaFileName) == std::string::npos) {
            const std::string dataFile = settings.dataFile;
            settings.dataFile = context.document.registered.m_strCommonDataFile;
            DrawPointOverlay(cell);
            settings.dataFile = dataFile;
        }
    };
    if (block) {
        // The block's nine mesh-code slots are emptied before its cells draw.
        for (int i = 0; i < 9; ++i)
            draw.m_astrBlockMeshCode[i].clear();
        // One cell per step up to the map mode, e.g. 25 cells for mode 25. The common area
        // overlays every cell; in the white map's layout the pass's own points overlay only the
        // last cell.
        for (int cell = 1; cell <= position.m_nMapMode; ++cell) {
            drawCell(cell);
            if (spec.m_nLinkPoint != 0) {
                overlayCommonArea(cell);
                if (!altLayout || cell == position.m_nMapMode)
                    DrawPointOverlay(cell);
            }
        }
    } else {
        drawCell(1);
        // A single sheet overlays points only when the link setting is exactly 1, while a block
        // takes any nonzero value.
        if (spec.m_nLinkPoint == 1) {
            overlayCommonArea(1);
            DrawPointOverlay(1);
        }
    }
    altLayout = false;

    // The legend grid stands at the panel's row in a narrow window and near the top in a wide one,
    // only for map type 1. With width 58 it spans 174 pixels.
    if (clientWidth <= 800) {
        if (position.m_nMapType == 1)
            DrawLegendFrame(clientWidth - 189, draw.m_nPanelTop, 58);
    } else if (position.m_nMapType == 1) {
        DrawLegendFrame(clientWidth - 177, 45, 58);
    }

    std::string title;
    const std::string& south = position.m_astrMapEntry[2];
    const std::string& west = position.m_astrMapEntry[3];
    // Frame 1 is the sheet itself, its corners taken from entries 4, 5, 2 and 3.
    if (position.m_nMapFrame == 1) {
        draw.m_nFrameNorthSec = DmsToSeconds(position.m_astrMapEntry[4]);
        draw.m_nFrameEastSec = DmsToSeconds(position.m_astrMapEntry[5]);
        draw.m_nFrameSouthSec = DmsToSeconds(south);
        draw.m_nFrameWestSec = DmsToSeconds(west);
        title = "1/20万地勢図  " + position.m_strMapName + SeismicSuffix(parts);
    } else if (position.m_nMapFrame == 2) {
        // The block is n sheets square, centred on the entry's sheet. Example: mode 25 gives k = 2
        // and n = 5, so the south edge lies two mesh heights below the sheet and the north edge
        // five above that.
        const int k = position.m_nMapMode == 25 ? 2 : position.m_nMapMode == 49 ? 3 : 1;
        const int n = 2 * k + 1;
        draw.m_nFrameSouthSec = DmsToSeconds(south) - k * kMeshHeightSeconds;
        draw.m_nFrameWestSec = DmsToSeconds(west) - k * kMeshWidthSeconds;
        draw.m_nFrameNorthSec = draw.m_nFrameSouthSec + n * kMeshHeightSeconds;
        draw.m_nFrameEastSec = draw.m_nFrameWestSec + n * kMeshWidthSeconds;
        // With no blank in the name, the whole name is kept.
        const std::size_t blank = position.m_strMapName.find(' ');
        title = "1/20万地勢図  " + position.m_strMapName.substr(0, blank) + "およびその周辺";
        if (position.m_nMapMode < 49)
            title += SeismicSuffix(parts);
    } else if (position.m_nMapFrame == 3) {
        // Frame 3 takes the frame strings already in the draw state; the legend frame's bound
        // setting writes them.
        draw.m_nFrameNorthSec = DmsToSeconds(draw.m_strFrameNorth);
        draw.m_nFrameEastSec = DmsToSeconds(draw.m_strFrameEast);
        draw.m_nFrameSouthSec = DmsToSeconds(draw.m_strFrameSouth);
        draw.m_nFrameWestSec = DmsToSeconds(draw.m_strFrameWest);
        title = "指定範囲を拡大(" + position.m_strMapName + ")";
    }
    // With any other frame the window title is left as it was.
    if (!title.empty())
        context.report.windowTitle = title;

    draw.m_nPaintState = 0;
    draw.m_nIndexMapFlag = indexMapFlag;

    SheetMapResult result;
    // The overlay pass leaves the white report empty.
    if (overlayOnly == 0)
        result.white = DrawWhiteLayers();
    result.tintMissing = tintMissing;
    result.foundPlaceDrawn = foundPlaceDrawn;
    result.pointCount = pointCount;
    return result;
}

// The white-map layers go through the land-layer drawer, at the block's corner.
std::optional<WhiteLayerResult> SheetMapDrawing::DrawWhiteLayers()
{
    const MapPosition& position = context.document.position;
    // Frame 3 and the 49-sheet block skip the land layers and report 999.
    if (position.m_nMapFrame == 3 || (position.m_nMapFrame == 2 && position.m_nMapMode == 49))
        return WhiteLayerResult{999, std::nullopt, std::nullopt};
    const LandLayersDrawn drawn =
        DrawLandLayersOnSheet(context, {context.document.layers, parts.layerChoice, parts.pointer});
    return WhiteLayerResult{0, drawn.layer ? 1 : -1, drawn.mesh ? 1 : -1};
}

void SheetMapDrawing::DrawPointOverlay(int cell)
{
    // The point level is set to 0 and is not restored. Kind 6 makes the points step load the
    // pass's data file, and part -1 makes it keep the hit list.
    draw.m_nPointLevel = 0;
    const int drawKind = draw.m_nPointDrawKind;
    const int markStyle = marks.markStyle;
    const int label = settings.pointLabel;
    draw.m_nPointDrawKind = 6;
    marks.markStyle = 4;
    // With pop-ups on, label style 4 is used for the overlay.
    if (context.document.spec.m_nPointPopup == 1)
        settings.pointLabel = 4;
    DrawSheetBlock(altLayout, cell, -1, 1, 1);
    draw.m_nPointDrawKind = drawKind;
    marks.markStyle = markStyle;
    settings.pointLabel = label;
}

void SheetMapDrawing::DrawLegendFrame(int x, int y, int width)
{
    const MapPosition& position = context.document.position;
    SetFrameBounds(position, draw, position.m_nRangeNorthSec, position.m_nRangeWestSec, position.m_nRangeSouthSec,
                   position.m_nRangeEastSec);
    // The corner label is drawn only when the block ends left of the label's column, 182 pixels
    // from the right edge.
    const int left = clientWidth - 182;
    if (blockRight < left)
        DrawSheetCornerLabel(dc, left, clientWidth, context.buttons,
                             {position.m_strMapName, draw.m_strFrameNorth, draw.m_strFrameEast, draw.m_strFrameSouth,
                              draw.m_strFrameWest});
    // A three-by-three grid of width-wide cells, 25 pixels per row, from y - 5 to y + 70.
    for (int row : {y - 5, y + 20, y + 45, y + 70})
        DrawLine(x, row, x + 3 * width, row);
    for (int column : {x, x + width, x + 2 * width, x + 3 * width})
        DrawLine(column, y - 5, column, y + 70);
    // Pen 12 marks, in a doubled outline, the centre cell for a single sheet or the whole grid, 2
    // pixels outside, for a block.
    const vd::Pen previous = dc.SelectObject(pens[12]);
    if (position.m_nMapFrame == 1) {
        DrawFrameRect(x + width, y + 20, x + 2 * width, y + 45);
        DrawFrameRect(x + width + 1, y + 21, x + 2 * width - 1, y + 44);
    } else if (position.m_nMapFrame == 2) {
        DrawFrameRect(x - 2, y - 7, x + 3 * width + 2, y + 72);
        DrawFrameRect(x - 1, y - 6, x + 3 * width + 1, y + 71);
    }
    dc.SelectObject(previous);
}

void SheetMapDrawing::DrawFrameRect(int left, int top, int right, int bottom)
{
    // Every side goes through the legend-aware line, so the rectangle breaks where the legend
    // stands.
    dc.MoveTo(left, top);
    LineOnMapTo(right, top);
    LineOnMapTo(right, bottom);
    LineOnMapTo(left, bottom);
    LineOnMapTo(left, top);
}

void SheetMapDrawing::DrawLine(int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    LineOnMapTo(x2, y2);
}

// A line of the map from the current position. Where it runs under the depth legend, only its
// pieces on either side are drawn, each in the line's direction (its last pixel left out, as a
// whole line's is); the position ends at the line's end all the same.
void SheetMapDrawing::LineOnMapTo(int x, int y)
{
    const vd::Point from = dc.GetCurrentPosition();
    const std::optional<vd::Rect> legend = DepthLegendBox();
    const bool across = from.y == y;
    // Diagonal lines, and any line when no legend is shown, are drawn whole.
    if (!legend || (!across && from.x != x)) {
        dc.LineTo(x, y);
        return;
    }
    // Along the line's axis: the pixels it draws and those the legend covers; across it, whether
    // the legend covers the line's row or column at all.
    const int start = across ? from.x : from.y;
    const int end = across ? x : y;
    const int row = across ? y : x;
    const int boxFirst = across ? legend->left : legend->top;
    const int boxLast = (across ? legend->right : legend->bottom) - 1;
    const bool rowCovered =
        across ? legend->top <= row && row < legend->bottom : legend->left <= row && row < legend->right;
    // The drawn pixels run from the start up to one step short of the end, as a plain line's do.
    const int first = std::min(start, end + (end > start ? -1 : 1));
    const int last = std::max(start, end + (end > start ? -1 : 1));
    // Lines of no length, lines beside the legend and lines wholly before or after it are drawn
    // whole.
    if (start == end || !rowCovered || last < boxFirst || first > boxLast) {
        dc.LineTo(x, y);
        return;
    }
    const auto piece = [&](int a, int b) { // the pixels a .. b, a <= b
        if (a > b)
            return;
        const int pieceStart = end > start ? a : b;
        const int pieceEnd = end > start ? b + 1 : a - 1;
        dc.MoveTo(across ? vd::Point{pieceStart, row} : vd::Point{row, pieceStart});
        dc.LineTo(across ? vd::Point{pieceEnd, row} : vd::Point{row, pieceEnd});
    };
    // Example: from (100,50) to (300,50) with the legend spanning x 150 to 200 and y 40 to 60. The
    // pieces cover pixels 100 to 149 and 200 to 299, drawn as 100 to 150 and 200 to 300. A line
    // running the other way draws its nearer piece first.
    if (end > start) {
        piece(first, std::min(last, boxFirst - 1));
        piece(std::max(first, boxLast + 1), last);
    } else {
        piece(std::max(first, boxLast + 1), last);
        piece(first, std::min(last, boxFirst - 1));
    }
    // The current position ends at the line's end even when the last piece stops short of it.
    dc.MoveTo(x, y);
}

int SheetMapDrawing::DepthLegendBottom() const
{
    // A narrow window's side panel has its frame from 7 pixels above the panel's row; the legend
    // ends a few pixels above that. In a wide window the panel is at the top.
    constexpr int kPanelFrameAbove = 7, kGap = 4, kBelowAnyWindow = 4000;
    int bottom = clientWidth <= 800 ? draw.m_nPanelTop - kPanelFrameAbove - kGap : kBelowAnyWindow;
    // Where the legend's column reaches into the block, the legend ends above the scale bar at the
    // block's lower right (its label 28 pixels above the block's bottom edge), which must show, as
    // must the deepest point's cross in that corner. The panel's row is 15 pixels below that edge.
    constexpr int kLegendColumn = 150, kScaleBarHeight = 28, kPanelBelowBlock = 15;
    if (parts.spec.m_nScaleBar == 1 && blockRight > clientWidth - kLegendColumn)
        bottom = std::min(bottom, draw.m_nPanelTop - kPanelBelowBlock - kScaleBarHeight - kGap);
    return bottom;
}

std::optional<vd::Rect> SheetMapDrawing::DepthLegendBox() const
{
    // There is no box unless the legend flag is 1, the submarine layer is on, the frame is not a
    // free extent and the Ombrisk legend entry is bound.
    if (legendFlag != 1 || parts.depth.m_nSubmarineLayer == 0 || parts.position.m_nMapFrame == 3 ||
        !Ombrisk().OnSubmarineLegned.fn)
        return std::nullopt;
    return depthlegend::DepthLegendBox(parts.depth.m_anSubmarineSetting[0], parts.depth.m_anSubmarineSetting[1],
                                       DepthLegendBottom(), clientWidth);
}

bool SheetMapDrawing::UnderDepthLegend(int x, int y, int size) const
{
    const std::optional<vd::Rect> legend = DepthLegendBox();
    // The symbol's square, reaching size pixels each way, touches the box. Example: x 145 and size
    // 5 against a left edge of 150 counts as under, since 150 >= 150.
    return legend && x + size >= legend->left && x - size < legend->right && y + size >= legend->top &&
           y - size < legend->bottom;
}

int SheetMapDrawing::DrawBackgroundBitmap(const std::string& kind, int left, int top, int right, int bottom)
{
    int loaded;
    // SETUP loads the entry's parameter, RELIEF loads the relief file, and any other kind loads
    // that name's bitmap from the map-figure folder.
    if (kind == "SETUP")
        loaded = LoadDib(parts.colours, draw, context.document.entry.m_strEntryParam, 0);
    else if (kind == "RELIEF")
        loaded = LoadDib(parts.colours, draw, draw.m_strReliefFile, 1);
    else
        loaded = LoadDib(parts.colours, draw, context.document.folders.m_strMapFigureDir + kind + ".bmp", 1);
    // Returns -1 when loading does not report 1, and 0 both when an empty picture leaves nothing
    // to paint and when the whole bitmap was stretched over the rectangle.
    if (loaded != 1)
        return -1;
    if (draw.m_hDib.IsNull())
        return 0;
    const int width = DibWidth(draw.m_hDib);
    const int height = DibHeight(draw.m_hDib);
    PaintDib(dc, vd::Rect{left, top, right, bottom}, draw.m_hDib, vd::Rect{0, 0, width, height}, &draw.m_pDibPalette);
    return 0;
}

void SheetMapDrawing::DrawForeEastCoast(float originX, float originY, float scaleX, float scaleY, int west, int south,
                                        int east, int north, const std::string& dataRoot)
{
    // Nothing is drawn when the Dovanne export is unbound.
    auto* foreEastCoast = Dovanne().OnForeEastCoast.fn;
    if (foreEastCoast)
        foreEastCoast(&dc, originX, originY, scaleX, scaleY, west, south, east, north, dataRoot);
}

std::optional<vd::Rect> SheetMapDrawing::DrawElevationLabel(int elevation, const std::string& valueText, int x, int y,
                                                            int gap, int secondLineOffset, int offsetX, int offsetY,
                                                            int size)
{
    // A point whose symbol the legend would cover gets neither symbol nor label.
    if (UnderDepthLegend(x, y, size))
        return std::nullopt;
    // The shared label drawer reads the pass's figure and label style from the mark style, so both
    // are copied in on each call.
    marks.mapFigure = settings.mapFigure;
    marks.pointLabel = settings.pointLabel;
    LabelRoom room = LabelRoomOf(context);
    // The room carries the legend's box so the label keeps clear of it.
    room.legend = DepthLegendBox();
    return ::DrawElevationLabel(dc, marks, draw.m_strPlacedTitle, elevation, valueText, x, y, gap, secondLineOffset,
                                offsetX, offsetY, size, room);
}
