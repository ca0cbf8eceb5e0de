/*
 * Draws the view's base maps (the sheet index, the layered sheet map, the overviews of Japan, the
 * prefecture statistics map, the drag overview, the album panel and locator, and point symbols)
 * through the document and the view frame's state, tools, navigation and pages. The layered and
 * Japan maps keep one order: BeginMainMap, the button groups, SaveEntryTexts, the drawing,
 * AfterMainMap, then TrackWord for the caller. Each drawing step builds a RenderContext with its
 * own RenderReport and shows the report afterwards. The locator's remembered place and scale,
 * reset by each main map, decide whether the album locator starts from white or from its saved
 * patch.
 */
#include "view/window/ViewBaseMap.h"

#include "app/document/MapDisplayMode.h"
#include "app/document/VeldoranDoc.h"
#include "app/layers/SeismicMapTitle.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/OverviewPointPlacement.h"
#include "basemap/projection/SheetGrid.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/dovanne.h"
#include "dialogs/files/FileKind.h"
#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"
#include "platform/text/Format.h"
#include "platform/text/StringOps.h"
#include "platform/ui/windows/FrameWindow.h"
#include "view/common/RenderContext.h"
#include "view/common/StatusLines.h"
#include "view/common/ViewCommandIds.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/common/ViewTools.h"
#include "view/locatormap/ItemLocatorMap.h"
#include "view/menubars/MenuBars.h"
#include "view/navigation/ViewNavigation.h"
#include "view/overview/BevelBox.h"
#include "view/overview/Overview.h"
#include "view/pages/ViewPages.h"
#include "view/prefmap/PrefectureStatisticsMap.h"
#include "view/sheetmap/IndexMapLayout.h"
#include "view/sheetmap/SheetMap.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Indexed by the prefecture selection 0 to 3 in DrawJapanMap; each ends in a space so that the
// projection text appended after it stands apart.
const char* const kRegionTitles[] = {"日本列島 ", "西南日本 ", "中央日本 ", "東北日本 "};

} // namespace

// Holds references only: the document is taken from the view at construction, so both must outlive
// this object.
ViewBaseMap::ViewBaseMap(ViewFrame& view) : view_(view), doc_(*view.GetDocument()) {}

void ViewBaseMap::SetTitle(const std::string& title)
{
    if (vd::FrameWindow* frame = view_.Window().GetParentFrame())
        frame->SetWindowText(title);
}

void ViewBaseMap::DrawSheetIndexMap(vd::Dc& dc)
{
    const int width = view_.State().m_nSavedWidth;
    // The whole saved client area is cleared first, so the picture is fresh even when the index
    // export is absent.
    dc.FillRect(vd::Rect{0, 0, width, view_.State().m_nSavedHeight}, *view_.Tools().m_pBackgroundBrush);
    const IndexMapLayout grid = SheetIndexLayout(width);
    std::string index = doc_.folders.m_strSheetIndexFile;
    // The index name gets the "|B" suffix only with the submarine layer on, map frame 2 and map
    // mode 25 or 49.
    if (doc_.depth.m_nSubmarineLayer == 1 && doc_.position.m_nMapFrame == 2 &&
        (doc_.position.m_nMapMode == 25 || doc_.position.m_nMapMode == 49))
        index += "|B";
    // The index map is a Dovanne export that may be unset; then only the background, title and
    // prompt appear.
    auto* indexMap = Dovanne().OnIndexMap.fn;
    if (indexMap)
        indexMap(&dc, index, doc_.spec.m_strFontName, width, grid.fontHeight, grid.left, grid.columnWidth, grid.top,
                 grid.rowHeight);
    SetTitle("1/20万地勢図索引図");
    // The prompt is written in red and the colour is then set to black, not to what the DC held
    // before.
    dc.SetTextColor(vd::RGB(255, 0, 0));
    dc.TextOut(20, 6, "指定する図幅上でﾀﾞﾌﾞﾙｸﾘｯｸ！");
    dc.SetTextColor(vd::RGB(0, 0, 0));
}

void ViewBaseMap::BeginMainMap()
{
    // Clears the layer word, so any word a main map sets, such as TrackWord's, must come after
    // this call.
    doc_.repaint.m_strLayerWord.clear();
    view_.State().m_strStatusNote.clear();
    doc_.routes.m_strEntryMode.clear();
    // With picture state -8888 the saved map is copied back at the saved position and size;
    // DrawLayeredMap then draws nothing over it.
    if (view_.State().m_nPictureState == -8888)
        view_.SaveRestoreMap(1, view_.State().m_nSavedX, view_.State().m_nSavedY, view_.State().m_nSavedX,
                             view_.State().m_nSavedY, view_.State().m_nSavedWidth, view_.State().m_nSavedHeight);
}

std::vector<vd::Rect> ViewBaseMap::ButtonsOverTheMap() const
{
    // Handed to each draw so that names and symbols keep clear of the buttons shown on the map's
    // rows.
    return view_.Navigation().ShownButtonsOnRows(0, view_.State().m_nSavedHeight);
}

void ViewBaseMap::SaveEntryTexts()
{
    // The mode saved here is the one OnViewWindowActivation puts back when a layer dialog closes
    // over the view.
    doc_.repaint.m_nSavedMapDisplayMode = doc_.repaint.m_nMapDisplayMode;
    view_.State().m_strSavedEntryParam = doc_.entry.m_strEntryParam;
    view_.State().m_strSavedMapName = doc_.position.m_strMapName;
}

void ViewBaseMap::AfterMainMap(vd::Dc& dc)
{
    view_.State().m_nViewFrameKind = doc_.position.m_nMapFrame;
    doc_.repaint.m_bMapOnScreen = 1;
    doc_.repaint.m_nMapDisplayMode = map_display::kMapShown;
    doc_.entry.m_strEntryParam.clear();
    DrawDataSourceCaption(view_, dc);
    view_.State().m_nPictureState = 1;
    // Resetting the locator's place and scale to -1 makes the next DrawAlbumLocator see a change
    // and paint a white background rather than restore a patch of the old map.
    m_nLocatorLeft = -1;
    m_nLocatorTop = -1;
    m_nLocatorScale = -1;
    view_.State().m_strDragShape.clear();
}

std::string ViewBaseMap::TrackWord()
{
    // Only a track display of 1 with a file name gives "TRACK", and it also sets the layer word;
    // otherwise the result is empty and the layer word is left alone.
    if (doc_.tracks.m_nTrackDisplay == 1 && !doc_.tracks.m_strTrackFile.empty()) {
        doc_.repaint.m_strLayerWord = "TRACKTRAIL";
        return "TRACK";
    }
    return {};
}

namespace {

// The line above the map when the tint map fell back to the plain sheet, where the mouse tools
// write their prompts: under the map the status line and the pointer's coordinates fill the line.
void WriteNoTintNotice(vd::Dc& dc)
{
    const vd::COLORREF keptColour = dc.SetTextColor(vd::RGB(255, 0, 0));
    const int keptMode = dc.SetBkMode(vd::TRANSPARENT);
    dc.TextOut(15, 5, kNoTintNotice);
    dc.SetBkMode(keptMode);
    dc.SetTextColor(keptColour);
}

} // namespace

std::string ViewBaseMap::DrawLayeredMap(vd::Dc& dc)
{
    SheetDrawState& draw = view_.DrawFrame();
    const int pictureState = view_.State().m_nPictureState;
    BeginMainMap();
    view_.Navigation().RemoveViewButtons(2);
    view_.Navigation().RemoveViewButtons(4);
    // The place-name layer drawn over the map has its button: it stands before the map is drawn,
    // so that the names keep clear of it.
    if (doc_.search.m_nPlaceNameLayer >= 0)
        view_.Navigation().AddPlaceNameSearchButton();
    SaveEntryTexts();
    draw.m_anKindTally.fill(0);
    view_.State().m_nPageIndex = 0;

    // Picture state -8888, where BeginMainMap already restored the picture, only resets the saved
    // entry text and the state; a one-shot restore copies the full-size map from the origin and
    // sets its flag to -1 so the next repaint draws; otherwise the sheet map is drawn.
    if (pictureState == -8888) {
        view_.State().m_strSavedEntryParam.clear();
        view_.State().m_nPictureState = 1;
    } else if (doc_.repaint.m_bRestoreOnce == 1) {
        view_.SaveRestoreMap(1, 0, 0, 0, 0, view_.State().m_nSavedWidth, view_.State().m_nSavedHeight);
        doc_.repaint.m_bRestoreOnce = -1;
    } else {
        // The legend is left off (0) only when the submarine layer is on and layer 2 is selected.
        const int legend = doc_.depth.m_nSubmarineLayer == 1 && doc_.IsAnyLayerSelected(2) == 1 ? 0 : 1;
        // The find-place choice is drawn on one sheet map only.
        const auto drawSheetMap = [&](const MapDrawSettings& settings, int overlayOnly) {
            RenderReport report;
            RenderContext context = DocumentRenderContext(dc, doc_, draw, view_.State().m_nSavedWidth,
                                                          view_.State().m_nSavedHeight, report);
            context.originX = kSheetMapOriginX;
            context.originY = kSheetMapOriginY;
            context.buttons = ButtonsOverTheMap();
            const SheetMapResult drawn = DrawSheetMap(context, {settings, overlayOnly, legend});
            ShowRenderReport(report);
            if (drawn.foundPlaceDrawn)
                doc_.pointer.m_strFindPlace.clear();
            return drawn;
        };
        {
            const SheetMapResult drawn = drawSheetMap(MapDrawSettings::Of(doc_), 0);
            // White-layer results come back only when that layer was handled; a missing layer or
            // mesh count keeps the document's previous value.
            if (const std::optional<WhiteLayerResult>& white = drawn.white) {
                doc_.repaint.m_nWhiteLayerState = white->state;
                doc_.repaint.m_nWhiteLayerDrawn = white->layerDrawn.value_or(doc_.repaint.m_nWhiteLayerDrawn);
                doc_.repaint.m_nWhiteMeshDrawn = white->meshDrawn.value_or(doc_.repaint.m_nWhiteMeshDrawn);
            }
            if (drawn.tintMissing)
                WriteNoTintNotice(dc);
        }
        // The soundings write each depth file they read on the status line's band ("…を入力中");
        // once the map is whole that line is out of date, and the status line takes its place.
        const int seaFloorMethod = doc_.depth.m_anSubmarineSetting[0];
        // The band is filled only when the background brush exists; seafloor methods other than 2
        // and 3 leave the band as drawn.
        if (doc_.depth.m_nSubmarineLayer == 1 && (seaFloorMethod == 2 || seaFloorMethod == 3) &&
            view_.Tools().m_pBackgroundBrush)
            dc.FillRect(statuslines::StatusBand(0, view_.State().m_nSavedWidth, view_.State().m_nSavedHeight),
                        *view_.Tools().m_pBackgroundBrush);
        // The overlay pass runs only with an overlay layer other than 999, not switched off and
        // set transparent, and is passed overlayOnly 1.
        if (doc_.repaint.m_nOverlayLayer != 999 && doc_.repaint.m_bOverlayOff != 1 &&
            doc_.repaint.m_bOverlayTransparent == 1) {
            // The transparent second pass: its points over the map, without tint or submarine layer.
            drawSheetMap(MapDrawSettings::ForOverlayPass(doc_), 1);
        }
    }
    AfterMainMap(dc);
    if (doc_.spec.m_nPointerCoords == 1) {
        // On windows wider than 800 the coordinate box sits 27 above the bottom, so a height of
        // 700 gives a box from 673 to 698; narrower windows place it 4 above the panel top.
        const int top = view_.State().m_nSavedWidth > 800 ? view_.State().m_nSavedHeight - 27 : draw.m_nPanelTop - 4;
        DrawWhiteBevelBox(dc, 12, top, 146, top + 25);
    }
    return TrackWord();
}

std::string ViewBaseMap::DrawJapanMap(vd::Dc& dc)
{
    SheetDrawState& draw = view_.DrawFrame();
    BeginMainMap();
    ViewNavigation& buttons = view_.Navigation();
    buttons.RemoveViewButtons(2);
    // The buttons stand before the map is drawn, so that the site names keep clear of them.
    if (!doc_.repaint.m_bHideSheetButtons)
        buttons.AddViewButtons(0);
    buttons.AddViewButtons(4);
    SaveEntryTexts();
    // Only the first three tally entries are reset here, where the layered map clears them all.
    draw.m_anKindTally[0] = draw.m_anKindTally[1] = draw.m_anKindTally[2] = 0;
    view_.State().m_nPageIndex = 0;

    const int sel = doc_.position.m_nPrefectureSel;
    // Selections 0 to 3 name a region; the first projection text is chosen when the clip index is
    // above 1.
    if (sel >= 0 && sel <= 3) {
        std::string title = kRegionTitles[sel];
        title += doc_.position.m_nClipIndexMap > 1 ? "(アルベルス正積円錐図法、緯線・経線10°間隔)"
                                                   : "(サンソン図法、緯線・経線10°間隔)";
        SetTitle(title);
        doc_.repaint.m_nReactivated = 0;
    }
    // A -8888 state only resets the state; a selection above 3 draws the prefecture-area overview
    // and titles it; any other selection, regions 0 to 3 included, draws only the sheet frame with
    // flag 1.
    if (view_.State().m_nPictureState == -8888) {
        view_.State().m_nPictureState = 1;
    } else if (sel > 3) {
        {
            RenderReport report;
            RenderContext context = DocumentRenderContext(dc, doc_, draw, view_.State().m_nSavedWidth,
                                                          view_.State().m_nSavedHeight, report);
            context.originX = doc_.pointer.m_nOverviewOriginX;
            context.buttons = ButtonsOverTheMap();
            DrawOverview(context, {OverviewMap::PrefectureArea, doc_.repaint.m_nMapDisplayMode});
        }
        const int p = doc_.position.m_nPrefecture;
        std::string title;
        // Prefectures outside 1 to 45 get the fixed projection text; with map boundary 1 the
        // sheet-frame note is added, and otherwise the projection text appears only for projection
        // 0.
        if (p < 1 || p > 45) {
            title = draw.m_strFrameName + " (サンソン図法)";
        } else if (doc_.spec.m_nMapBoundary == 1) {
            title = draw.m_strFrameName + " (" + (doc_.position.m_nMapPjctn == 0 ? "サンソン図法、" : "") +
                    "［緯線・経線は1/20万地勢図の図郭境界線］)";
        } else {
            title = draw.m_strFrameName + (doc_.position.m_nMapPjctn == 0 ? " (サンソン図法)" : "");
        }
        if (doc_.seismic.m_bSeismicLayer == 1)
            title += "   <<" + GetSeismicMapTitle(doc_.folders, doc_.seismic) + ">>";
        SetTitle(title);
        doc_.repaint.m_nReactivated = 0;
    } else {
        buttons.DrawSheetFrame(dc, 1);
    }
    AfterMainMap(dc);
    if (doc_.spec.m_nPointerCoords == 1) {
        // Here the box top is measured from the bottom: 27 above it on windows wider than 800, 69
        // otherwise, so a height of 600 gives 531.
        const int top = view_.State().m_nSavedHeight - (view_.State().m_nSavedWidth > 800 ? 27 : 69);
        DrawWhiteBevelBox(dc, 12, top, 146, top + 25);
    }
    return TrackWord();
}

void ViewBaseMap::DrawPrefectureMap(vd::Dc& dc)
{
    // Both the drawing origin and the data origin are 350 on windows up to 800 wide and 560 on
    // wider ones.
    const int size = view_.State().m_nSavedWidth <= 800 ? 350 : 560;
    // The prefecture map does its own start without BeginMainMap, so the layer word is not cleared
    // here.
    view_.State().m_strStatusNote.clear();
    doc_.routes.m_strEntryMode.clear();
    if (view_.State().m_nPictureState == -8888)
        view_.SaveRestoreMap(1, view_.State().m_nSavedX, view_.State().m_nSavedY, view_.State().m_nSavedX,
                             view_.State().m_nSavedY, view_.State().m_nSavedWidth, view_.State().m_nSavedHeight);
    ViewNavigation& buttons = view_.Navigation();
    // Every button of the screen before (the sheet's 設定 and 5×5 among them) goes: the prefecture
    // map shows its own panel alone.
    buttons.RemoveViewButtons(1);
    buttons.RemoveViewButtons(2);
    buttons.RemoveViewButtons(4);
    SaveEntryTexts();
    view_.State().m_nPageIndex = 0;
    RenderReport report;
    {
        RenderContext context = DocumentRenderContext(dc, doc_, view_.DrawFrame(), view_.State().m_nSavedWidth,
                                                      view_.State().m_nSavedHeight, report);
        context.originX = size;
        DrawPrefectureStatisticsMap(context, {.dataOriginX = size});
    }
    ShowRenderReport(report);
    doc_.repaint.m_nPrefMapState = 0; // drawn
    view_.State().m_nViewFrameKind = doc_.position.m_nMapFrame;
    // Unlike AfterMainMap, the map is not marked on screen, no data source caption is drawn and
    // button group 5 is added after the drawing.
    doc_.repaint.m_bMapOnScreen = 0;
    doc_.repaint.m_nMapDisplayMode = map_display::kMapShown;
    doc_.entry.m_strEntryParam.clear();
    buttons.AddViewButtons(5);
    view_.State().m_nPictureState = 1;
    m_nLocatorLeft = m_nLocatorTop = m_nLocatorScale = -1;
    view_.State().m_strDragShape.clear();
}

void ViewBaseMap::DrawDragOverview(vd::Dc& dc)
{
    view_.Navigation().RemoveViewButtons(1);
    view_.Navigation().DrawSheetFrame(dc, 0);
    SetTitle("日本列島（サンソン図法）");
    // Only in the drag-overview mode are the prompt written, the drag corners and shape cleared
    // and the mode moved to waiting; any other mode becomes idle.
    if (doc_.repaint.m_nMapDisplayMode == map_display::kDragOverview) {
        dc.SetTextColor(vd::RGB(0, 0, 0));
        dc.TextOut(25, 78, "ﾏｳｽの左ﾎﾞﾀﾝを押して、表示したい地域までﾏｳｽをﾄﾞﾗｯｸﾞ！");
        view_.State().m_strDragCornerLon.clear();
        view_.State().m_strDragCornerLat.clear();
        view_.State().m_strDragShape.clear();
        doc_.repaint.m_bMapOnScreen = 1;
        doc_.repaint.m_nMapDisplayMode = map_display::kDragWaiting;
    } else {
        doc_.repaint.m_nMapDisplayMode = map_display::kIdle;
    }
}

void ViewBaseMap::DrawDragCircle(vd::Dc& dc, int x, int y)
{
    SheetDrawState& draw = view_.DrawFrame();
    const vd::Brush green(vd::RGB(0, 255, 0));
    const vd::Pen black(vd::PS_SOLID, 1, vd::RGB(0, 0, 0));
    const vd::Brush keptBrush = dc.SelectObject(green);
    const vd::Pen keptPen = dc.SelectObject(black);
    dc.RoundRect(15, 75, 441, 103, 5, 5);
    dc.RoundRect(15, 75, 440, 102, 5, 5);
    dc.SetBkColor(vd::RGB(0, 255, 0));

    const vd::Pen thick(vd::PS_SOLID, 2, vd::RGB(0, 0, 0));
    dc.SelectObject(thick);
    dc.SelectObject(vd::StockBrush(vd::NULL_BRUSH));
    // With the not-XOR pen and a null brush, drawing the same ellipse twice leaves the pixels as
    // they were, so the stored circle is drawn again to take it off.
    const int rop = dc.SetROP2(vd::R2_NOTXORPEN);
    if (view_.State().m_strDragShape == "circle")
        dc.Ellipse(m_nCircleX - m_nCircleRadius, m_nCircleY - m_nCircleRadius, m_nCircleX + m_nCircleRadius,
                   m_nCircleY + m_nCircleRadius);
    // The place under the pointer as the overview's coast places it; the circle is three degrees
    // of that map's longitude wide there.
    const std::optional<ArcSeconds> place =
        draw.m_overviewPointPlacement ? draw.m_overviewPointPlacement->SecondsAt(x, y) : std::nullopt;
    // The overview's units are ten-thousandths of a degree, so 15000 is 1.5 degrees of longitude
    // and the radius is the pixel distance these cover at the pointer's latitude; with no place
    // found the radius stays 0.
    int radius = 0;
    if (place) {
        const OverviewPointPlacement& overview = *draw.m_overviewPointPlacement;
        const double latitude = place->latitude * (10000.0 / 3600.0);
        radius = overview.Project(latitude, overview.refLongitude + 15000).x -
                 overview.Project(latitude, overview.refLongitude).x;
    }
    dc.Ellipse(x - radius, y - radius, x + radius, y + radius);
    dc.SetROP2(rop);
    m_nCircleX = x;
    m_nCircleY = y;
    m_nCircleRadius = radius;
    view_.State().m_strDragShape = "circle";

    // The sheet under the centre: its whole degree of longitude and its row of 40 minutes.
    view_.State().m_strDragCornerLon.clear();
    view_.State().m_strDragCornerLat.clear();
    if (place) {
        dc.TextOut(20, 80,
                   "円（直径 3°)をドラッグ  <" + SecondsToDms(place->latitude) + "," + SecondsToDms(place->longitude) + ">");
        // The longitude corner is the floor of the degrees, so 139.7 degrees gives 139.0000.
        view_.State().m_strDragCornerLon = vd::format("%8.4f", std::floor(place->longitude / 3600.0));
        // Integer steps: seconds to minutes, cut down to a multiple of the mesh height, then
        // written as degrees and minutes; with 40-minute rows 129000 seconds is 2150 minutes, cut
        // to 2120, written 35.2000.
        const int minutes = place->latitude / 60 / kMeshHeightMinutes * kMeshHeightMinutes;
        view_.State().m_strDragCornerLat = vd::format("%7.4f", minutes / 60 + (minutes % 60) / 100.0);
    }
    dc.SetBkColor(vd::RGB(255, 255, 255));
    dc.SelectObject(keptPen);
    dc.SelectObject(keptBrush);
}

void ViewBaseMap::DrawAlbumPanel(vd::Dc& dc)
{
    // A clip index of 2 is drawn as 1 for the whole panel and put back at the end.
    const int projection = doc_.position.m_nClipIndexMap;
    if (projection == 2)
        doc_.position.m_nClipIndexMap = 1;
    const int w = view_.State().m_nSavedWidth;
    const int h = view_.State().m_nSavedHeight;
    // The first call, with inset state -1, whitens the 260 by 320 panel, draws the coast and saves
    // that patch; each later call restores the patch, wiping the last dot, before the new dot is
    // drawn.
    if (m_nInsetState == -1) {
        const vd::Brush keptBrush = dc.SelectObject(vd::StockBrush(vd::WHITE_BRUSH));
        const vd::Pen keptPen = dc.SelectObject(vd::StockPen(vd::WHITE_PEN));
        for (int i = 0; i < 2; ++i)
            dc.Rectangle(w - 295, h - 355, w - 35, h - 35);
        dc.SelectObject(keptBrush);
        dc.SelectObject(keptPen);
        DrawAlbumInset(dc, 0);
        m_nInsetState = 0;
        view_.State().m_nSavedX = w - 295;
        view_.State().m_nSavedY = h - 355;
        view_.SaveRestorePatch(0, w - 295, h - 355, 0, 0, 260, 320);
    } else {
        view_.SaveRestorePatch(1, w - 295, h - 355, 0, 0, 260, 320);
    }
    DrawAlbumInset(dc, 1);
    doc_.position.m_nClipIndexMap = projection;
}

void ViewBaseMap::DrawAlbumInset(vd::Dc& dc, int flag)
{
    SheetDrawState& draw = view_.DrawFrame();
    const int w = view_.State().m_nSavedWidth;
    const int h = view_.State().m_nSavedHeight;
    // The panel's map of Japan, in the band projection its coast is drawn with, its point placed
    // as the coast places a place.
    const OverviewPointPlacement inset{.rule = OverviewPointPlacement::Rule::TableRatio,
                                       .refLatitude = 470000,
                                       .refLongitude = 1350000,
                                       .scale = 850,
                                       .originX = w - 145};
    const int insetTop = h - 325;
    // The inset's reference point, in ten-thousandths of a degree, and its scale are also written
    // into the draw frame's fields.
    draw.m_fRefLatitude = inset.refLatitude;
    draw.m_fRefLongitude = inset.refLongitude;
    draw.m_fMapScale = inset.scale;
    // Flag 0 draws only the coast, through a Dovanne export that may be unset.
    if (flag == 0) {
        auto* coast = Dovanne().OnJapanCoastLineDraw.fn;
        if (coast)
            coast(&dc, doc_.position.m_nClipIndexMap, 0, 1, inset.originX, insetTop, doc_.spec.m_nMapBoundary,
                  inset.refLatitude, inset.refLongitude, inset.scale, doc_.folders.m_strCoastDir);
        return;
    }
    const int page = view_.State().m_nPageIndex;
    const std::string& entry = view_.Pages().AlbumPage(page);
    // An entry of "999" draws no dot; otherwise its first three whitespace-separated words are the
    // name, latitude and longitude.
    if (entry == "999")
        return;
    std::istringstream fields(entry);
    std::string name, latText, lonText;
    fields >> name >> latText >> lonText;
    const PixelPoint at = inset.Project(DmsToTenThousandthDegrees(latText), DmsToTenThousandthDegrees(lonText));
    const int x = at.x;
    const int y = at.y + insetTop;
    // File kinds up to 4 give a green dot, higher kinds a red one outlined in blue for kind 8; the
    // kind is also left in the document.
    doc_.entry.m_nFileKind = GetFileKind(entry);
    vd::COLORREF brushColour = vd::RGB(0, 230, 0);
    vd::COLORREF penColour = vd::RGB(0, 230, 0);
    if (doc_.entry.m_nFileKind > 4) {
        brushColour = vd::RGB(255, 0, 0);
        penColour = doc_.entry.m_nFileKind == 8 ? vd::RGB(0, 0, 255) : vd::RGB(255, 0, 0);
    }
    const vd::Brush brush(brushColour);
    const vd::Pen pen(vd::PS_SOLID, 1, penColour);
    const vd::Brush keptBrush = dc.SelectObject(brush);
    const vd::Pen keptPen = dc.SelectObject(pen);
    dc.Ellipse(x - 2, y - 2, x + 2, y + 2);
    dc.SelectObject(keptBrush);
    dc.SelectObject(keptPen);
}

void ViewBaseMap::DrawAlbumLocator(vd::Dc& dc)
{
    SheetDrawState& draw = view_.DrawFrame();
    doc_.entry.m_nFileKind = GetFileKind(doc_.entry.m_strEntryTarget);
    const int kind = doc_.entry.m_nFileKind;
    int d;
    // For example one column, kind 5 and 700 rows give a divisor of 33, and a map 660 pixels wide
    // becomes a locator 200 wide.
    if (m_nLocatorColumns == 1)
        d = kind >= 9 ? 23 : (m_nLocatorRows > 659 ? 33 : 24);
    else
        d = kind >= 9 ? 33 : (m_nLocatorRows < 660 ? 33 : 38);
    // The item's extent (arc-seconds) comes from the block drawn last.
    const int width = draw.m_nMapPixelWidth * 10 / d;
    const int height = draw.m_nMapPixelHeight * 10 / d;
    const int left = view_.State().m_nSavedWidth - 9 - width;
    const int top = view_.State().m_nSavedHeight - height;
    // A new place or scale, or a kind up to 4, starts from a white rectangle; otherwise the patch
    // saved last time is put back.
    if (left != m_nLocatorLeft || d != m_nLocatorScale || kind <= 4) {
        const vd::Brush keptBrush = dc.SelectObject(vd::StockBrush(vd::WHITE_BRUSH));
        const vd::Pen keptPen = dc.SelectObject(vd::StockPen(vd::WHITE_PEN));
        dc.Rectangle(left - 11, top - 10, left + width + 3, top + height + 5);
        dc.SelectObject(keptBrush);
        dc.SelectObject(keptPen);
    } else {
        view_.SaveRestorePatch(1, left - 11, top - 10, 0, 0, width + 14, height + 15);
    }
    RenderReport report;
    {
        RenderContext context =
            DocumentRenderContext(dc, doc_, draw, view_.State().m_nSavedWidth, view_.State().m_nSavedHeight, report);
        context.originX = view_.State().m_nMapOriginX;
        context.originY = view_.State().m_nMapOriginY;
        DrawItemLocatorMap(context, {.divisor = d,
                                     .top = top,
                                     .left = left,
                                     .mode = view_.State().m_nAlbumState,
                                     .routePointCount = view_.State().m_nPageIndex,
                                     .mark = doc_.entry.m_strEntryTarget});
    }
    ShowRenderReport(report);
    view_.State().m_nSavedX = left - 11;
    view_.State().m_nSavedY = top - 10;
    // The patch saved here holds the locator just drawn, with margins of 11 left, 10 above, 3
    // right and 5 below.
    view_.SaveRestorePatch(0, left - 11, top - 10, 0, 0, width + 14, height + 15);
    m_nLocatorLeft = left;
    m_nLocatorTop = top;
    m_nLocatorScale = d;
}

void ViewBaseMap::DrawPointSymbol(vd::Dc& dc, int x, int y, int size, int shape)
{
    int scheme = view_.State().m_nSymbolScheme;
    // Colours are selected only when the scheme differs from the last one selected; schemes not
    // listed keep the white brush and black pen.
    if (scheme != view_.State().m_nSelectedSymbolScheme) {
        vd::COLORREF brush = vd::RGB(255, 255, 255);
        vd::COLORREF pen = vd::RGB(0, 0, 0);
        switch (scheme) {
        case 2:
            pen = vd::RGB(255, 0, 0);
            break;
        case 4:
            brush = pen = vd::RGB(255, 0, 0);
            break;
        case 6:
            brush = pen = vd::RGB(0, 230, 0);
            break;
        case 8:
            brush = pen = vd::RGB(0, 0, 255);
            break;
        case 10:
            brush = vd::RGB(255, 255, 0);
            pen = vd::RGB(160, 0, 0);
            break;
        default:
            break;
        }
        dc.SelectObject(vd::Brush(brush));
        dc.SelectObject(vd::Pen(vd::PS_SOLID, 1, pen));
        view_.State().m_nSelectedSymbolScheme = scheme;
    }
    if (scheme == 10) {
        ++size;
        shape = 2;
    }
    const int left = x - size;
    const int top = y - size;
    const int right = x + size;
    const int bottom = y + size;
    // With x 100, y 50 and size 3, shape 4 draws from 97,47 to 103,53, shape 2 starts one pixel in
    // and shape 3 is shifted one right and down; other shapes draw nothing.
    switch (shape) {
    case 1: {
        const vd::Point triangle[3] = {{x, top}, {left, bottom}, {right, bottom}};
        dc.Polygon(triangle, 3);
        break;
    }
    case 2:
        dc.Rectangle(left + 1, top + 1, right, bottom);
        break;
    // Shape 5 is a white circle drawn like shape 3; resetting the selected scheme to -1 makes the
    // next call select its colours again.
    case 5:
        dc.SelectObject(vd::StockBrush(vd::WHITE_BRUSH));
        dc.SelectObject(vd::StockPen(vd::WHITE_PEN));
        view_.State().m_nSelectedSymbolScheme = -1;
        [[fallthrough]];
    case 3:
        dc.Ellipse(left + 1, top + 1, right + 1, y + size + 1);
        break;
    case 4:
        dc.Ellipse(left, top, right, bottom);
        break;
    default:
        break;
    }
}
