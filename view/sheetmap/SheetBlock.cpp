// One cell of the detailed 1:200,000 map: the block's size and scale on screen, its mesh codes,
// the fill, the base map (coastline, background picture or municipality surfaces), borders,
// lakes, submarine layers, the Far East coast, edges, grid, scale bar and site names. The last
// cell of a block draws what covers the whole block.
#include "view/sheetmap/SheetMapDrawing.h"

#include "app/document/AppFolders.h"
#include "app/document/ColourScheme.h"
#include "app/document/MapPosition.h"
#include "app/document/PointerState.h"
#include "app/document/SheetDrawState.h"
#include "app/layers/DepthSelection.h"
#include "app/layers/LayerChoice.h"
#include "app/layers/SeismicSelection.h"
#include "app/settings/EnvironmentSettings.h"
#include "app/settings/MapDisplaySettings.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/SheetGrid.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/OmbriskExports.h"
#include "contracts/bindings/SurrickExports.h"
#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"
#include "platform/fs/FileSystem.h"
#include "platform/ui/seam/Ui.h"
#include "view/sheetmap/SheetBlockGeometry.h"

namespace {

// Returns how many sheets a square block reaches from its centre, given its sheet count: 9 sheets
// give 1, 25 give 2 and 49 give 3, so the side is 2k + 1. Any other mode gives 0, which callers
// treat as a single sheet or as no search extent.
int SheetsFromCentre(int mapMode)
{
    switch (mapMode) {
    case 9:
        return 1;
    case 25:
        return 2;
    case 49:
        return 3;
    default:
        return 0;
    }
}

// With frame 1 the whole-area word is used whatever the mode. Other frames pick the word by sheet
// count, and an unknown count gives an empty word.
const char* LayoutWord(int mapFrame, int mapMode)
{
    if (mapFrame == 1)
        return "全域";
    switch (mapMode) {
    case 9:
        return "広域3";
    case 25:
        return "広域5";
    case 49:
        return "広域5_7";
    default:
        return "";
    }
}

// Holds seconds of arc. Brace initialisers depend on the field order north, west, south, east.
struct Extent {
    int north = 0, west = 0, south = 0, east = 0;
};

// The picture's extent of the municipality search, by layout.
Extent SearchExtent(int mapFrame, int mapMode, int south0, int west0)
{
    // With frame 1 the extent is the one sheet whose southwest corner is (south0, west0). A block
    // reaches k sheets beyond that sheet on every side: k 1 runs from south0 − H to south0 + 2H
    // and from west0 − W to west0 + 2W, where H and W are one mesh's height and width.
    if (mapFrame == 1)
        return {south0 + kMeshHeightSeconds, west0, south0, west0 + kMeshWidthSeconds};
    const int k = SheetsFromCentre(mapMode);
    if (k == 0)
        return {};
    return {south0 + (k + 1) * kMeshHeightSeconds, west0 - k * kMeshWidthSeconds, south0 - k * kMeshHeightSeconds,
            west0 + (k + 1) * kMeshWidthSeconds};
}

int Trunc(double value) { return static_cast<int>(value); }

// One cell drawn, step by step; the members carry what the steps work out for the later ones.
class SheetBlockCell {
public:
    // Keeps references into the drawing, its parts, its draw state and its DC, so a cell must not
    // outlive the SheetMapDrawing it was built from.
    SheetBlockCell(SheetMapDrawing& r, bool alt, int cell, int part, int pointsOnly, int overlayOnly)
        : r(r), parts(r.parts), draw(r.draw), dc(r.dc), alt(alt), cell(cell), part(part), pointsOnly(pointsOnly),
          overlayOnly(overlayOnly), seaBrush(parts.colours.m_crSeaColour)
    {
    }

    void Draw()
    {
        // The order matters because each step reads what an earlier one stored. Layout sets n, the
        // ratio feeds the height, the height feeds the scales, and the mesh code from PlaceCell
        // feeds the tint-sheet check. Finish runs on both exits because it restores the settings
        // that earlier steps changed.
        SelectTools();
        Layout();
        MeasureLengthRatio();
        MeasureBlockHeight();
        ComputeScales();
        PlaceCell();
        DrawPlainWithoutTintSheet();
        KeepBlockRight();
        Fill();
        PublishScales();
        SetPointDrawKind();
        WorkOutBaseExtent();
        if (!DrawBaseMap()) {
            Finish();
            return;
        }
        DrawOutline();
        DrawSiteNames();
        Finish();
    }

private:
    // 1. Tools.
    void SelectTools()
    {
        // Selecting the sea brush and then reselecting the brush it returns stores the DC's entry
        // brush in keptBrush without changing the DC. The entry pen is kept the same way, and pen
        // 0 stays selected.
        keptBrush = dc.SelectObject(seaBrush);
        dc.SelectObject(keptBrush);
        keptPen = dc.SelectObject(r.pens[0]);
    }

    // 2. Layout.
    void Layout()
    {
        searchShown = parts.pointer.m_nFindPlaceKind == 3 && parts.pointer.m_nActiveViewDialog == 2;
        const int frameForN = alt ? parts.position.m_nWhiteMapFrame : parts.position.m_nMapFrame;
        const int k = SheetsFromCentre(parts.position.m_nMapMode);
        // n is 3, 5 or 7 for a frame-2 block of a known mode and 1 otherwise. For n 3, last is
        // index 8 and swIndex is index 6, the first cell of the bottom row.
        n = frameForN == 2 && k > 0 ? 2 * k + 1 : 1;
        last = n == 1 ? 0 : n * n - 1;
        swIndex = n == 1 ? 1 : n * (n - 1);
        // cell counts from 1, and anything at or below 1 becomes index 0.
        cellIndex = cell - 1 < 0 ? 0 : cell - 1;
    }

    // 3. The length ratio of the sheet's latitude, once per map.
    void MeasureLengthRatio()
    {
        // Only the first cell measures the ratio. Later cells reuse the stored ratio and aspect.
        if (cell != 1)
            return;
        r.lengthRatio = Dovanne().OnUnitLength.fn
                            ? static_cast<float>(Dovanne().OnUnitLength.fn("", parts.position.m_astrMapEntry[2]))
                            : 0.0f;
        if (!(r.lengthRatio > 0)) // without Dovanne: the nominal ratio keeps the block drawable
            r.lengthRatio = 1.215f;
        // The negated test above also replaces a NaN. With the nominal ratio the aspect is 1.5 /
        // 1.215 ≈ 1.235.
        r.sheetAspect = 1.5f / r.lengthRatio;
    }

    // 4. Block height.
    void MeasureBlockHeight()
    {
        const int fullScreenHeight = vd::ui::fullScreenSize().cy;
        height = SheetBlockHeight(r.clientWidth, r.clientHeight, fullScreenHeight, r.lengthRatio);
        draw.m_nMapPixelHeight = height;
    }

    // 5. Scales and the search extent.
    void ComputeScales()
    {
        south0 = DmsToSeconds(draw.m_astrSheetPosition[2]);
        west0 = DmsToSeconds(draw.m_astrSheetPosition[3]);
        frame = parts.position.m_nMapFrame;
        if (frame == 1 || frame == 2) {
            draw.m_nMapPixelWidth = Trunc(double(height) * double(r.sheetAspect));
            // The block height is shared over n sheets: height 640 with n 3 gives 640 × 0.003125 /
            // 3 ≈ 0.667. Frame 3 sets its scales in PlaceRange instead.
            scaleY = static_cast<float>(height) * 0.003125f / static_cast<float>(n);
            scaleX = scaleY * r.sheetAspect;
            // The search extent and the layout word are needed only for the municipality search or
            // for the white map.
            if (searchShown || alt) {
                extent = SearchExtent(frame, parts.position.m_nMapMode, south0, west0);
                word = LayoutWord(frame, parts.position.m_nMapMode);
            }
        }
    }

    // 6. Geometry and mesh codes.
    void PlaceCell()
    {
        ox = r.originX;
        oy = r.originY;
        blockLeft = ox;
        cellLeft = ox;
        cellTop = oy;
        cellWest = west0;
        cellSouth = south0;
        // Any other frame value leaves right, bottom and fill at their defaults, so nothing is
        // filled or framed.
        if (frame == 1)
            PlaceSingleSheet();
        else if (frame == 2)
            PlaceBlockCell();
        else if (frame == 3)
            PlaceRange();
    }

    void PlaceSingleSheet()
    {
        right = ox + Trunc(SheetSpan(1, scaleX));
        bottom = oy + Trunc(SheetSpan(1, scaleY));
        // The frame keeps off the depth legend, whose place follows the sheet's edges.
        draw.m_nPanelTop = bottom + 15;
        KeepBlockRight();
        r.DrawFrameRect(ox, oy, right, bottom);
        draw.m_nBlockWestSec = west0;
        draw.m_nBlockSouthSec = south0;
        // The hundreds of the sheet code hold the latitude code, so 5339 gives "5339". The code
        // goes into slot 1, and cellIndex 0 makes this cell both the first and the last.
        cellMesh = MeshCodeText(r.sheetMeshCode / 100, r.sheetMeshCode % 100);
        draw.m_astrBlockMeshCode[1] = cellMesh;
        cellIndex = 0;
        fill = part == 1 && overlayOnly == 0;
    }

    void PlaceBlockCell()
    {
        // Cells run row by row from the northwest, so with n 3 index 5 is column 2, row 1. right
        // and bottom are the edges of the whole block.
        const int column = cellIndex % n;
        const int row = cellIndex / n;
        cellLeft = ox + Trunc(SheetSpan(column, scaleX));
        cellTop = oy + Trunc(SheetSpan(row, scaleY));
        right = ox + Trunc(SheetSpan(n, scaleX));
        bottom = oy + Trunc(SheetSpan(n, scaleY));
        // Only the first cell fills the block, so the fill never covers cells that were already
        // drawn.
        if (cellIndex == 0) {
            fill = part == 1 && overlayOnly == 0;
            draw.m_nPanelTop = bottom + 15;
        }
        // Rows count southward while latitude codes count northward. With sheet 5339 and n 3, cell
        // 0 has its corner at south0 + H and west0 − W, and its mesh code is "5438".
        const int kk = (n - 1) / 2;
        cellSouth = (kk - row) * kMeshHeightSeconds + south0;
        cellWest = (column - kk) * kMeshWidthSeconds + west0;
        cellMesh = MeshCodeText(kk + r.sheetMeshCode / 100 - row, r.sheetMeshCode % 100 + column - kk);
        if (cellIndex < int(draw.m_astrBlockMeshCode.size()))
            draw.m_astrBlockMeshCode[cellIndex] = cellMesh;
        if (cellIndex == swIndex) {
            draw.m_nBlockWestSec = cellWest;
            draw.m_nBlockSouthSec = cellSouth;
        }
    }

    void PlaceRange()
    {
        if (searchShown || alt)
            NameRangeMeshes();
        const int dragWidth = parts.position.m_nRangeDragRight - parts.position.m_nRangeDragLeft;
        const int dragHeight = parts.position.m_nRangeDragBottom - parts.position.m_nRangeDragTop;
        int width = dragHeight != 0 ? Trunc(double(dragWidth) * double(height) / double(dragHeight)) : 0;
        const int a = Trunc(double(height) * double(r.sheetAspect));
        // The width follows the drag's aspect but is capped at the sheet aspect, and the height
        // shrinks in the same proportion. With height 600, aspect 1.2 and a 400×200 drag, the
        // width of 1200 is capped to 720 and the height becomes 360. A zero drag height gives
        // width 0.
        if (a < width) {
            height = Trunc(double(height) * double(a) / double(width));
            width = a;
        }
        draw.m_nMapPixelWidth = width;
        draw.m_nMapPixelHeight = height;
        const int rangeHeight = parts.position.m_nRangeNorthSec - parts.position.m_nRangeSouthSec;
        const int rangeWidth = parts.position.m_nRangeEastSec - parts.position.m_nRangeWestSec;
        // The scales are pixels per second of the range, and an empty span gives 0.
        scaleY = rangeHeight != 0 ? static_cast<float>(height) / static_cast<float>(rangeHeight) : 0.0f;
        scaleX = rangeWidth != 0 ? static_cast<float>(width) / static_cast<float>(rangeWidth) : 0.0f;
        draw.m_nPanelTop = oy + height + 15;
        draw.m_nBlockSouthSec = parts.position.m_nRangeSouthSec;
        draw.m_nBlockWestSec = parts.position.m_nRangeWestSec;
        cellWest = parts.position.m_nRangeWestSec;
        cellSouth = parts.position.m_nRangeSouthSec;
        extent = {parts.position.m_nRangeNorthSec, parts.position.m_nRangeWestSec, parts.position.m_nRangeSouthSec,
                  parts.position.m_nRangeEastSec};
        haveExtent = true;
        // The range block's edges also place the double edge of the transparent second pass.
        right = ox + width;
        bottom = oy + height;
        if (part == 1 && overlayOnly == 0) {
            r.DrawFrameRect(ox, oy, right, bottom);
            fill = true;
            r.blockRight = right;
        }
    }

    // The mesh codes a range names for the municipality search, by the white map's layout.
    void NameRangeMeshes()
    {
        const int latCode = r.sheetMeshCode / 100;
        const int lonCode = r.sheetMeshCode % 100;
        // A white map with frame 1 names only the centre sheet, in slot 1. Otherwise cells are
        // named as in a block, with the side taken from the mode.
        if (parts.position.m_nWhiteMapFrame == 1) {
            cellMesh = MeshCodeText(latCode, lonCode);
            draw.m_astrBlockMeshCode[1] = cellMesh;
            word = "全域";
            cellIndex = 0;
        } else {
            const int kw = SheetsFromCentre(parts.position.m_nMapMode);
            const int nw = 2 * kw + 1;
            word = LayoutWord(2, parts.position.m_nMapMode);
            cellMesh = MeshCodeText(latCode + kw - cellIndex / nw, lonCode + cellIndex % nw - kw);
            if (cellIndex < int(draw.m_astrBlockMeshCode.size()))
                draw.m_astrBlockMeshCode[cellIndex] = cellMesh;
        }
    }

    // A cell without its greyscale tint sheet is drawn plain: the sea colour alone would paint
    // its land as sea and hide the coastline.
    void DrawPlainWithoutTintSheet()
    {
        figureKept = r.settings.mapFigure;
        // The setting is kept so Finish can restore it, so switching it off lasts only for this
        // cell. The file check runs only for a known mesh code and only outside the white map.
        if (figureKept != 0 && !alt && !cellMesh.empty() &&
            !vd::fileExists(parts.folders.m_strMapFigureDir + cellMesh + ".bmp")) {
            r.settings.mapFigure = 0;
            r.tintMissing = true;
        }
    }

    // 7. The block's right edge (a frame-3 call that worked out no edge keeps the last one).
    void KeepBlockRight()
    {
        if (frame == 1 || frame == 2)
            r.blockRight = right;
    }

    // 8. Fill.
    void Fill()
    {
        if (!fill)
            return;
        // When the figure is on, the sea brush fills under the picture. A cell whose tint sheet
        // was missing has the figure off by now, so it takes the background brush.
        dc.SelectObject(r.settings.mapFigure != 0 ? seaBrush : r.backgroundBrush);
        dc.Rectangle(blockLeft, oy, right, bottom + 1);
        dc.SelectObject(keptBrush);
    }

    // 9. Scales.
    void PublishScales()
    {
        // DrawSheetBackground hands the white zoom to the municipality surfaces. sx and sy are
        // per-second scales: frame 3's scales already are, and frames 1 and 2 are converted with
        // the sheet-unit constants.
        draw.m_fWhiteZoomX = scaleX;
        draw.m_fWhiteZoomY = scaleY;
        sx = frame == 3 ? scaleX : scaleX * kSheetUnitsPerSecondAcross;
        sy = frame == 3 ? scaleY : scaleY * kSheetUnitsPerSecondDown;
    }

    // 10. Point drawing kind for the call.
    void SetPointDrawKind()
    {
        drawKind = draw.m_nPointDrawKind;
        // Kind 6 is left as it is. Any other kind becomes 1 for this cell, and Finish puts the old
        // kind back.
        if (drawKind != 6)
            draw.m_nPointDrawKind = 1;
    }

    // Frames 1 and 2 hand the coastline and borders their sheet origin; frame 3 its range.
    void WorkOutBaseExtent()
    {
        lastCell = cellIndex == last;
        baseWest = frame == 3 ? parts.position.m_nRangeWestSec : west0;
        baseSouth = frame == 3 ? parts.position.m_nRangeSouthSec : south0;
        baseEast = frame == 3 ? parts.position.m_nRangeEastSec : 0;
        baseNorth = frame == 3 ? parts.position.m_nRangeNorthSec : 0;
    }

    // 11. Base map. False when the white map's cell stops here (only its last cell draws).
    bool DrawBaseMap()
    {
        // With no part, or with the figure over a range, the base map is skipped. It still returns
        // true, so the outline and site names are drawn.
        if (part <= 0 || (frame == 3 && r.settings.mapFigure == 1))
            return true;
        if (r.settings.mapFigure != 0) {
            r.DrawSheetBackground(cellIndex, last, cellLeft, cellTop, scaleX, scaleY, n, cellMesh);
            // At the first cell, the sea brush and the entry pen are selected again after the
            // background is drawn.
            if (cellIndex == 0) {
                dc.SelectObject(seaBrush);
                dc.SelectObject(keptPen);
            }
        } else if (!alt) {
            // The coastline is drawn once per block, at the first cell. The colour argument puts
            // the boundary flag in the thousands, so flag 1 with colour 5 gives 1005.
            if (cellIndex == 0 && Dovanne().OnWholeCoastLine.fn)
                Dovanne().OnWholeCoastLine.fn(&dc, frame, parts.position.m_nMapMode, baseWest, baseSouth, ox, oy,
                                              baseEast, baseNorth, scaleX, scaleY,
                                              parts.spec.m_nMapBoundary * 1000 + parts.colours.m_nCstlnColor,
                                              parts.folders.m_strCoastDir);
        } else {
            // Earlier cells return false here, so they skip the outline and site names, but Finish
            // still runs.
            if (!lastCell)
                return false;
            DrawMunicipalityBase();
        }
        DrawSearchedMunicipality();
        DrawPrefectureBorders();
        DrawOverlays();
        DrawDoubleEdge();
        return true;
    }

    // 11.2 The white map's municipality surfaces (and the range's prefecture latitudes).
    void DrawMunicipalityBase()
    {
        const std::string text = word + "/";
        // The label argument adds 1 for zoomed names in a range and 10 per enclave setting, so
        // zoom on in frame 3 with enclave 1 gives 11. Slots 4 and 12 are the middle cells of a 3×3
        // block and a 5×5 block.
        if (Surrick().OnCitySurfacePlain.fn)
            Surrick().OnCitySurfacePlain.fn(
                &dc, 3, parts.spec.m_nCityBorderColour, parts.colours.m_nCstlnColor, extent.north, extent.west,
                extent.south, extent.east, 1, 2, parts.position.m_nWhiteMapFrame, 1, frame, 0,
                (parts.spec.m_nCityNameZoom == 1 && frame == 3 ? 1 : 0) + 10 * parts.spec.m_nCityNameEnclave, 1,
                draw.m_fMapScale, 0, static_cast<float>(ox), static_cast<float>(oy), sx, sy, text, cellMesh,
                draw.m_astrBlockMeshCode[4], draw.m_astrBlockMeshCode[12], parts.folders.m_strAppDir,
                parts.folders.m_strCityBorderDir, parts.folders.m_strCoastlineDir);
        if (frame == 3 && Dovanne().OnPrefectureLat.fn)
            Dovanne().OnPrefectureLat.fn(&dc, extent.north, extent.west, extent.south, extent.east, 1, 0,
                                         static_cast<float>(ox), static_cast<float>(oy), sx, sy, 0);
    }

    // 11.3 The searched municipality.
    void DrawSearchedMunicipality()
    {
        // It is drawn once, at the last cell, and only when there is a municipality name to find.
        if (!(searchShown && lastCell && !parts.pointer.m_strFindMunicipality.empty() &&
              Surrick().OnCitySurfaceSearch.fn))
            return;
        const std::string text = word + "/" + parts.layerChoice.m_strLayerPrefFlags;
        const int labelFlag =
            alt ? parts.spec.m_nCityNameEnclave : (parts.spec.m_nCityNameZoom == 1 && frame == 3 ? 1 : 0);
        Surrick().OnCitySurfaceSearch.fn(
            &dc, 5, extent.north, extent.west, extent.south, extent.east, 1, 2, parts.position.m_nWhiteMapFrame, 1,
            frame, r.settings.mapFigure == 0 ? 1 : 0, labelFlag, static_cast<float>(ox), static_cast<float>(oy), sx, sy,
            text, cellMesh, draw.m_astrBlockMeshCode[4], draw.m_astrBlockMeshCode[12], parts.folders.m_strAppDir,
            parts.folders.m_strCityBorderDir, parts.pointer.m_strFindMunicipality);
    }

    // 11.4 Prefecture borders.
    void DrawPrefectureBorders()
    {
        if (!(parts.spec.m_nPrefBorder == 1 && lastCell && Dovanne().OnWholePrfctrLine.fn))
            return;
        std::string colour = parts.spec.m_strPrefBorderColour;
        // When the figure is on, red borders are drawn white.
        if (r.settings.mapFigure == 1 && colour == "RED")
            colour = "WHITE";
        Dovanne().OnWholePrfctrLine.fn(&dc, frame, parts.position.m_nMapMode, baseWest, baseSouth, ox, oy, baseEast,
                                       baseNorth, parts.spec.m_nSubprefBorder, scaleX, scaleY, colour,
                                       parts.folders.m_strCoastDir);
    }

    // 11.6 The overlays' extent: the sheet, the whole block at its last cell, or the range.
    bool OverlayExtent(Extent& overlay) const
    {
        if (frame == 1) {
            overlay = {south0 + kMeshHeightSeconds, west0, south0, west0 + kMeshWidthSeconds};
            return true;
        }
        // A block gets its extent only at the last cell, which is its southeast sheet. That cell's
        // south is the block's south, and the west reaches back n − 1 sheets.
        if (frame == 2 && lastCell) {
            overlay.south = cellSouth;
            overlay.north = cellSouth + n * kMeshHeightSeconds;
            overlay.west = cellWest - (n - 1) * kMeshWidthSeconds;
            overlay.east = cellWest + kMeshWidthSeconds;
            return true;
        }
        if (frame == 3) {
            overlay = extent;
            // This is true only once PlaceRange has set the range's extent.
            return haveExtent;
        }
        return false;
    }

    void DrawOverlays()
    {
        Extent overlay;
        if (!OverlayExtent(overlay))
            return;
        DrawLakes(overlay);
        if (r.settings.submarineLayer != 0 && frame != 3)
            DrawSubmarineLayer(overlay);
        // 11.8 The Far East coast.
        if (overlay.west < 446400 || overlay.north > 154800 || (overlay.west < 468000 && overlay.north > 122400))
            r.DrawForeEastCoast(static_cast<float>(ox), static_cast<float>(oy), sx, sy, overlay.west, overlay.south,
                                overlay.east, overlay.north, parts.folders.m_strCoastDir);
    }

    // 11.7 Lakes and reservoirs.
    void DrawLakes(const Extent& overlay)
    {
        // Pass 0 draws lakes and pass 1 draws reservoirs, each only if its setting is on. Both
        // passes take the lake setting plus 10 when the seismic layer is on, so 2 becomes 12. The
        // hook takes its extent in the order east, north, west, south.
        const int lakeStyle = r.settings.lake + (parts.seismic.m_bSeismicLayer != 0 ? 10 : 0);
        for (int pass = 0; pass < 2; ++pass) {
            const int on = pass == 0 ? r.settings.lake : parts.spec.m_nReservoir;
            if (on != 0 && Dovanne().OnLakeDraw.fn)
                Dovanne().OnLakeDraw.fn(&dc, parts.folders.m_strCoastDir, lakeStyle, static_cast<float>(ox),
                                        static_cast<float>(oy), sx, sy, overlay.east, overlay.north, overlay.west,
                                        overlay.south, pass, static_cast<int>(parts.colours.m_crLakeColour));
        }
    }

    // 11.7 The submarine layer of its setting, and its legend.
    void DrawSubmarineLayer(const Extent& overlay)
    {
        dc.SelectObject(keptBrush);
        const std::string& dir = parts.folders.m_strSubmarineDir;
        // The submarine data is looked up by the southwest cell's mesh code.
        const std::string code = draw.m_astrBlockMeshCode[swIndex];
        const int cyan = static_cast<int>(vd::RGB(0, 255, 255));
        const float fx = static_cast<float>(ox);
        const float fy = static_cast<float>(oy);
        const int setting = parts.depth.m_anSubmarineSetting[0];
        // Setting 0 draws relief when the second setting is non-zero and the mesh in cyan when it
        // is zero. Setting 1 draws contours, and settings 2 and 3 draw the data. Any other value
        // draws no layer, although the legend may still be drawn.
        if (setting == 0 && parts.depth.m_anSubmarineSetting[1] != 0) {
            if (Ombrisk().OnSubmarineTpgraphyRelief.fn)
                Ombrisk().OnSubmarineTpgraphyRelief.fn(&dc, dir, code, r.clientHeight, r.clientWidth, 0,
                                                       parts.depth.m_anSubmarineSetting[2], fx, fy, sx, sy,
                                                       overlay.east, overlay.north, overlay.west, overlay.south, n, 0);
        } else if (setting == 0) {
            if (Ombrisk().OnSubmarineTpgraphyMesh.fn)
                Ombrisk().OnSubmarineTpgraphyMesh.fn(&dc, dir, code, r.clientHeight, r.clientWidth, 0,
                                                     parts.depth.m_anSubmarineSetting[2], fx, fy, sx, sy, overlay.east,
                                                     overlay.north, overlay.west, overlay.south, n, cyan);
        } else if (setting == 1) {
            if (Ombrisk().OnSubmarineContour.fn)
                Ombrisk().OnSubmarineContour.fn(&dc, dir, code, r.clientHeight, r.clientWidth, 1, 1, 0, fx, fy, sx, sy,
                                                overlay.east, overlay.north, overlay.west, overlay.south, n, cyan);
        } else if (setting == 2 || setting == 3) {
            if (Ombrisk().OnSubmarineData.fn)
                Ombrisk().OnSubmarineData.fn(&dc, dir, code, r.clientHeight, setting, fx, fy, sx, sy, overlay.east,
                                             overlay.north, overlay.west, overlay.south, n);
        }
        if (r.legendFlag == 1 && Ombrisk().OnSubmarineLegned.fn)
            Ombrisk().OnSubmarineLegned.fn(&dc, setting, r.DepthLegendBottom(), r.clientWidth,
                                           parts.depth.m_anSubmarineSetting[1], cyan);
    }

    // 11.9 The double edge along the block's bottom and right.
    void DrawDoubleEdge()
    {
        // Two one-pixel lines on each side, drawn with the current pen, thicken the bottom edge
        // downward and the right edge across right − 1 and right.
        if (!lastCell)
            return;
        for (int i = 0; i < 2; ++i) {
            r.DrawLine(blockLeft, bottom + i, right + 1, bottom + i);
            r.DrawLine(right + i - 1, oy, right + i - 1, bottom + 1);
        }
    }

    // 12. Outline, boundaries and scale bar.
    void DrawOutline()
    {
        const double metresEw =
            Dovanne().OnUnitLength.fn ? Dovanne().OnUnitLength.fn("ew", parts.position.m_astrMapEntry[2]) : 0.0;
        if (frame == 1) {
            // Frame 1 puts its scale bar at the sheet's bottom-right corner. Frame 2 frames the
            // block, its inner lines and its scale bar only at the last cell. A range gets none of
            // these.
            if (parts.spec.m_nScaleBar == 1 && Dovanne().OnScaleX.fn)
                Dovanne().OnScaleX.fn(&dc, 1, scaleX, ox + Trunc(SheetSpan(1, scaleX)),
                                      oy + Trunc(SheetSpan(1, scaleY)), parts.position.m_astrMapEntry[2],
                                      static_cast<float>(metresEw), r.settings.mapFigure);
        } else if (frame == 2 && lastCell) {
            r.DrawFrameRect(ox, oy, right, bottom);
            if (parts.spec.m_nMapBoundary == 1)
                DrawSheetBoundaries();
            if (parts.spec.m_nScaleBar == 1 && Dovanne().OnScaleX.fn)
                Dovanne().OnScaleX.fn(&dc, 3, scaleX, right, bottom, parts.position.m_astrMapEntry[2],
                                      static_cast<float>(metresEw), r.settings.mapFigure);
        }
    }

    // The lines between the sheets of a block.
    void DrawSheetBoundaries()
    {
        // Pen 0 is used when the figure is on and pen 17 otherwise. There are n − 1 inner lines
        // each way, so n 3 draws j 1 and 2.
        dc.SelectObject(r.pens[r.settings.mapFigure != 0 ? 0 : 17]);
        for (int j = 1; j < n; ++j) {
            const int x = ox + Trunc(SheetSpan(j, scaleX));
            const int y = oy + Trunc(SheetSpan(j, scaleY));
            r.DrawLine(x, oy, x, bottom);
            r.DrawLine(ox, y, right, y);
        }
        dc.SelectObject(keptPen);
    }

    // 13. Site names.
    void DrawSiteNames()
    {
        // Skipped when there is no site-name file, or when names are off (-1) and the point kind
        // is 1. Block cells pass their own corner, and other frames pass the origin.
        if ((parts.spec.m_nSiteNameDisplay != -1 || draw.m_nPointDrawKind != 1) &&
            !parts.environment.m_strSiteNameFile.empty())
            r.DrawSheetPoints(parts.environment.m_strSiteNameFile, draw.m_nPointDrawKind, scaleX, scaleY,
                              frame == 2 ? cellLeft : ox, frame == 2 ? cellTop : oy, cellWest, cellSouth, part,
                              pointsOnly, static_cast<float>(n), cellIndex);
    }

    // 14. The figure, the point drawing kind and the tools put back.
    void Finish()
    {
        // When the figure is on, the DC is left in opaque background mode.
        r.settings.mapFigure = figureKept;
        if (r.settings.mapFigure == 1)
            dc.SetBkMode(vd::OPAQUE);
        draw.m_nPointDrawKind = drawKind;
        dc.SelectObject(keptPen);
        dc.SelectObject(keptBrush);
    }

    SheetMapDrawing& r;
    const SheetMapParts& parts;
    SheetDrawState& draw;
    vd::Dc& dc;
    const bool alt;
    const int cell;
    const int part;
    const int pointsOnly;
    const int overlayOnly;
    vd::Brush seaBrush;
    vd::Brush keptBrush;
    vd::Pen keptPen;

    bool searchShown = false;
    // The block's side in sheets. last and swIndex are row-major indices that Layout derives from
    // it.
    int n = 1;
    int last = 0;
    int swIndex = 1;
    int cellIndex = 0;
    int height = 0;
    float scaleX = 0;
    float scaleY = 0;
    int south0 = 0;
    int west0 = 0;
    Extent extent;
    bool haveExtent = false;
    std::string word;
    int frame = 0;
    int ox = 0;
    int oy = 0;
    bool fill = false;
    int blockLeft = 0;
    // The right and bottom edges of the block in pixels, not of the cell.
    int right = 0;
    int bottom = 0;
    int cellLeft = 0;
    int cellTop = 0;
    int cellWest = 0;
    int cellSouth = 0;
    std::string cellMesh;
    int figureKept = 0;
    float sx = 0;
    float sy = 0;
    int drawKind = 0;
    bool lastCell = false;
    int baseWest = 0;
    int baseSouth = 0;
    int baseEast = 0;
    int baseNorth = 0;
};

} // namespace

void SheetMapDrawing::DrawSheetBlock(bool alt, int cell, int part, int pointsOnly, int overlayOnly)
{
    // Each call builds a fresh cell, so only what the cell writes to the drawing and its draw
    // state carries over to later calls.
    SheetBlockCell(*this, alt, cell, part, pointsOnly, overlayOnly).Draw();
}
