/*
 * Draws and drives the route and area maps of one view: the index over the overview, the 3 x 3
 * sheet block around a loaded route, a route picked up by dragging over drawn points, and a search
 * figure whose covered points become the route list. Every method works on the view's draw frame.
 * There the drawn points lie in parallel arrays: the record text in m_astrHitRecord and the
 * position in m_anHitX and m_anHitY, with the list ended by a "999" record. The methods also work
 * on the document's route arrays, which the block, the drag and the search each refill. The object
 * keeps the tip box, the last catch point and the count of joined segments between mouse moves.
 * Both the route lines and the search figure are drawn in NOTXOR mode, so drawing the same shape
 * twice removes it.
 */
#include "view/routes/RouteAreaMaps.h"

#include "app/document/MapDisplayMode.h"
#include "app/document/VeldoranDoc.h"
#include "app/registration/RecordPlacement.h"
#include "app/registration/SheetCorner.h"
#include "app/routes/RouteFileLines.h"
#include "basemap/projection/SheetGrid.h"
#include "contracts/bindings/DovanneExports.h"
#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/windows/FrameWindow.h"
#include "platform/ui/windows/Window.h"
#include "view/common/FittedLabel.h"
#include "view/common/MarkPick.h"
#include "view/common/RenderContext.h"
#include "view/common/StatusLines.h"
#include "view/common/ViewCommandIds.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/common/ViewTools.h"
#include "view/navigation/ViewNavigation.h"
#include "view/overview/BevelBox.h"
#include "view/pages/ViewPages.h"
#include "view/routemaps/RouteAreaIndexMap.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// CollectItemsInArea scans the hit arrays at most this far.
constexpr std::size_t kShownItems = 5000;
constexpr int kCatchesPerMove = 19;
constexpr int kCatchReach = 10; // a drag takes the points this near into the route
constexpr int kTipPatchWidth = 270; // the map kept under a tip
// The frame window's caption while the index is shown.
constexpr const char* kIndexTitle = "ﾙｰﾄﾏｯﾌﾟ・ｴﾘｱﾏｯﾌﾟ索引図(サンソン図法、緯線・経線10°間隔)";

// The degree digits and the two digits after the point of a D.MMSS text.
bool SplitDegreesMinutes(std::string_view text, int& degrees, int& minutes)
{
    // Needs a point that is not the first character and two characters after it: "35.40" gives 35
    // and 40. "35.4" and ".40" are refused and leave degrees and minutes untouched.
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.size() < point + 3)
        return false;
    degrees = vd::parseInt(text.substr(0, point));
    minutes = vd::parseInt(text.substr(point + 1, 2));
    return true;
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

int RouteMeshCode(std::string_view latitude, std::string_view longitude)
{
    // Worked: latitude "35.4000" and longitude "135.3000" give (35 x 60 + 40) / 40 = 2140 / 40 =
    // 53 by integer division, so 5300 + 35 = 5335. A longitude shorter than three characters or an
    // unsplittable latitude gives 0.
    int degrees = 0, minutes = 0;
    if (!SplitDegreesMinutes(latitude, degrees, minutes) || longitude.size() < 3)
        return 0;
    return (degrees * 60 + minutes) / 40 * 100 + vd::parseInt(longitude.substr(1, 2));
}

// Both pens are two pixels wide: red for the search figure, green for a route being drawn.
RouteAreaMaps::RouteAreaMaps(ViewFrame& view)
    : m_view(view), m_doc(*view.GetDocument()), m_areaPen(vd::PS_SOLID, 2, vd::RGB(255, 0, 0)),
      m_routeDrawingPen(vd::PS_SOLID, 2, vd::RGB(0, 128, 0))
{
}

void RouteAreaMaps::DrawRouteAreaMaster(vd::Dc& dc)
{
    // The view buttons go and the sheet frame is drawn before the index, so the index lies over
    // the frame.
    m_view.Navigation().RemoveViewButtons(1);
    m_view.Navigation().DrawSheetFrame(dc, 1);
    RenderReport report;
    {
        RenderContext context = DocumentRenderContext(dc, m_doc, m_view.DrawFrame(), m_view.State().m_nSavedWidth,
                                                      m_view.State().m_nSavedHeight, report);
        // The index uses the overview's x origin, so its marks land where the overview placed its
        // places.
        context.originX = m_doc.pointer.m_nOverviewOriginX;
        DrawRouteAreaIndexMap(context);
    }
    // The report is shown only after the context's scope has ended and the drawer is done writing
    // to it.
    ShowRenderReport(report);

    // wide decides the box's row. With a height of 600 the box spans y 573 to 598 on a wide window
    // and 531 to 556 otherwise.
    const bool wide = m_view.State().m_nSavedWidth > 800;
    if (m_doc.spec.m_nPointerCoords == 1) {
        const int top = m_view.State().m_nSavedHeight - (wide ? 27 : 69);
        DrawWhiteBevelBox(dc, 12, top, 146, top + 25);
    }
    // The title names the index whenever it is drawn, not only after the window was activated
    // again: the sheet map's title would otherwise stay over the index.
    m_doc.repaint.m_nReactivated = 0;
    if (vd::FrameWindow* frame = m_view.Window().GetParentFrame())
        frame->SetWindowText(kIndexTitle);
    PlaceIndexButtons();
    m_doc.repaint.m_bMapOnScreen = 1;
    m_doc.repaint.m_nSavedMapDisplayMode = map_display::kRouteAreaIndex;
    m_doc.repaint.m_nMapDisplayMode = map_display::kIdle;
}

// Lays out the index's buttons from the window's right edge. Wide windows put the row at y 45,
// narrow ones at the panel top. For a width of 1024, c is 847, so the route button spans x 877 to
// 932 and the area button 937 to 992, both at y 45 to 70.
void RouteAreaMaps::PlaceIndexButtons()
{
    SheetDrawState& draw = m_view.DrawFrame();
    ViewNavigation& nav = m_view.Navigation();
    const int w = m_view.State().m_nSavedWidth;
    const bool wide = w > 800;
    // A panel top outside 500 to 700 is reset to 580 before narrow layouts use it.
    if (draw.m_nPanelTop < 500 || draw.m_nPanelTop > 700)
        draw.m_nPanelTop = 580;
    const int c = wide ? w - 177 : w - 189;
    const int d = wide ? 45 : draw.m_nPanelTop;
    nav.SetNumberedButtonAt(1, "ルート", {c + 30, d, c + 85, d + 25});
    nav.SetNumberedButtonAt(2, "エリア", {c + 90, d, c + 145, d + 25});
    // Numbered buttons 3 to 9 get empty labels and a zero box, so none of them keeps an earlier
    // label in the index.
    for (int n = 3; n <= 9; ++n)
        nav.SetNumberedButton(n, "", 0, 0, 0, 0);
    const int top = d + 100, bottom = d + 123;
    // Button 12 is placed only while sheet buttons are not hidden; buttons 13 and 14 share its row
    // at d + 74.
    if (!m_doc.repaint.m_bHideSheetButtons)
        nav.SetViewButton(12, "他地域", c, d + 74, 65, 1);
    nav.SetViewButton(13, "ﾃｷｽﾄ", c - 1, d + 74, 66, 1);
    nav.SetViewButton(14, "画像", c, d + 74, 66, 1);
    nav.SetViewButton(27, "1/20万", c, top, c + 79, bottom);
    nav.SetViewButton(26, "仕様", c + 82, top, c + 127, bottom);
    nav.SetViewButton(33, "MAP", c + 130, top, c + 173, bottom);
    // Buttons 34 and 35 are emptied the same way as the numbered ones.
    nav.SetViewButton(34, "", 0, 0, 0, 0);
    nav.SetViewButton(35, "", 0, 0, 0, 0);
}

// Sets up the 3 x 3 block around the loaded route. It projects each route record onto the block,
// into the hit arrays and the document's route points, and hands the records to the album as
// pages.
void RouteAreaMaps::ShowRouteAreaSheets()
{
    SheetDrawState& draw = m_view.DrawFrame();
    CVeldoranDoc& doc = m_doc;
    // The tour's pages as every other way of starting one shows them.
    m_view.BeginTourPages();

    // The block's centre sheet holds the route's first point; it becomes the current sheet.
    const std::string& first = doc.routes.m_astrRoutePoint[0];
    // A first record of "999" means an empty route. Centre stays 0, and the block codes, the sheet
    // name and the current sheet are left as they were.
    const int centre = first == "999" ? 0 : RouteMeshCode(LineField(first, 1), LineField(first, 2));
    if (centre > 0) {
        // The offsets step rows by 100 and columns by 1. For centre 5335 the block codes run 5434,
        // 5435, 5436, 5334, 5335, 5336, 5234, 5235, 5236.
        const int neighbours[9] = {99, 100, 101, -1, 0, 1, -101, -100, -99};
        for (int i = 0; i < 9; ++i)
            draw.m_astrBlockMeshCode[std::size_t(i)] = vd::format("%d", centre + neighbours[i]);
        const std::string sheet = MeshCodeToSheetName(doc.folders, vd::format("%d", centre));
        // The sheet name is the text up to the first space; an empty result leaves the current
        // sheet unchanged.
        const std::string name = sheet.substr(0, sheet.find(' '));
        if (!name.empty()) {
            doc.position.m_strMapName = name;
            doc.FindSheetByName(name, doc.folders.m_strSheetIndexFile);
        }
    }
    // The block's south-west corner: one sheet south and west of the centre sheet.
    const int southSeconds = MeshSouthSeconds(centre) - kMeshHeightSeconds;
    const int westSeconds = MeshWestSeconds(centre) - kMeshWidthSeconds;

    // The mode, draw kind, frame and level are switched only for the projection and restored after
    // the loop. The projection sees a main-map block of frame 2, and the view does not stay in
    // that state.
    const int savedMode = doc.repaint.m_nMapDisplayMode;
    const int savedKind = draw.m_nPointDrawKind;
    const int savedFrame = doc.position.m_nMapFrame;
    const int savedFlag = draw.m_nPointLevel;
    doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
    draw.m_nPointDrawKind = 6;
    doc.position.m_nMapFrame = 2;
    draw.m_nPointLevel = 0;
    draw.m_fPointScaleX = draw.m_fWhiteZoomX;
    draw.m_fPointScaleY = draw.m_fWhiteZoomY;
    int n = 0;
    std::vector<std::string> pages;
    // Stops at the "999" terminator or after kMaxBlockRecords records. The hit list is then ended
    // with its own "999", so scans of the hit arrays stop there.
    for (; n < kMaxBlockRecords && doc.routes.m_astrRoutePoint[std::size_t(n)] != "999"; ++n) {
        const std::string& record = doc.routes.m_astrRoutePoint[std::size_t(n)];
        draw.m_astrHitRecord[std::size_t(n)] = record;
        ProjectRecordToSheet(doc.position, doc.spec, draw, record, m_view.State().m_nMapOriginX,
                             m_view.State().m_nMapOriginY, westSeconds, southSeconds, n);
        // The hit arrays hold clamped copies, while the document's route points keep the full
        // projected values.
        draw.m_anHitX[std::size_t(n)] = navigation::ClampToInt16(draw.m_nPointX);
        draw.m_anHitY[std::size_t(n)] = navigation::ClampToInt16(draw.m_nPointY);
        doc.routes.m_aptRoutePoint[std::size_t(n)] = {draw.m_nPointX, draw.m_nPointY};
        // The route's records are also the pages that the album mode plays.
        pages.push_back(record);
    }
    draw.m_astrHitRecord[std::size_t(n)] = "999";
    m_view.Pages().SetAlbumPages(std::move(pages));
    // The pages play as the route choice said (automatic or by hand).
    m_view.State().m_strPlayMode = doc.routes.m_strRoutePlayMode;
    // The count stored is the index of the last point, not the number of points: 5 records give 4,
    // and none gives 0.
    m_view.State().m_nRoutePointCount = n > 0 ? n - 1 : 0;
    doc.repaint.m_nMapDisplayMode = savedMode;
    draw.m_nPointDrawKind = savedKind;
    doc.position.m_nMapFrame = savedFrame;
    draw.m_nPointLevel = savedFlag;
    m_view.InvalidateView(true);
}

std::vector<int> RouteAreaMaps::RoutePointsNear(int x, int y) const
{
    const SheetDrawState& draw = m_view.DrawFrame();
    struct Near {
        int item;
        long long distance2;
    };
    std::vector<Near> near;
    const std::size_t count = DrawnPointCount(draw);
    for (std::size_t i = 0; i < count; ++i) {
        const int dx = draw.m_anHitX[i] - x, dy = draw.m_anHitY[i] - y;
        // Albums (records containing ".al") are never taken into a route.
        if (markpick::WithinReach(dx, dy, kCatchReach) && !Contains(draw.m_astrHitRecord[i], ".al"))
            near.push_back({int(i), markpick::Distance2(dx, dy)});
    }
    // The pick's order: the point the pointer is on first.
    std::ranges::sort(near, [](const Near& a, const Near& b) {
        return markpick::Before(a.distance2, std::size_t(a.item), b.distance2, std::size_t(b.item));
    });
    std::vector<int> items;
    // Taking from the sorted list keeps the nearest points when the cap cuts it.
    for (const Near& n : near)
        if (int(items.size()) < kCatchesPerMove)
            items.push_back(n.item);
    return items;
}

// Runs on each pointer move. It first manages the name tip. Once the pointer has moved far enough
// from the last catch, it appends newly caught points to the route and draws only the segments not
// yet drawn.
void RouteAreaMaps::HoverRoutePoint(vd::Dc& dc, int x, int y)
{
    SheetDrawState& draw = m_view.DrawFrame();
    ViewState& state = m_view.State();
    const std::vector<int> caught = RoutePointsNear(x, y);
    // The point under the pointer (the nearest caught, within the pick radius) shows its tip at
    // every move; moved straight from another point onto it, the other's tip goes first.
    const int radius = PickRadius(m_doc.position);
    // onPoint is the nearest caught point only when it also lies within the pick radius, which can
    // differ from the 10-pixel catch reach; otherwise it is -1.
    const int onPoint = !caught.empty() && markpick::WithinReach(draw.m_anHitX[std::size_t(caught[0])] - x,
                                                                 draw.m_anHitY[std::size_t(caught[0])] - y, radius)
                            ? caught[0]
                            : -1;
    const ViewState::TipMark mark{ViewState::TipMark::kDrawnPoint, onPoint};
    // A different point's mark first restores the old tip's patch, which sets kNoTip. The check
    // below then shows the new point's tip in the same move.
    if (onPoint >= 0 && state.m_nPictureState == kTipShown && state.m_tipMark != mark)
        RestoreRouteTipPatch();
    // A tip appears only when none is shown and point popups are set to 1.
    if (onPoint >= 0 && state.m_nPictureState == kNoTip && m_doc.spec.m_nPointPopup == 1)
        ShowRouteTip(dc, onPoint, x, y);
    // The tip box is the pick square around the point, not the label. Leaving that square clears
    // the status box and restores the patch.
    const bool insideTip = x >= m_nTipLeft && x <= m_nTipRight && y >= m_nTipTop && y <= m_nTipBottom;
    if (!insideTip && state.m_nPictureState == kTipShown) {
        // The status line of the point left goes, its frame with it.
        if (const vd::Brush* ground = m_view.Tools().m_pBackgroundShadeBrush.get())
            dc.FillRect(statuslines::ItemStatusBox(state.m_nSavedWidth), *ground);
        RestoreRouteTipPatch();
    }
    // The route takes points only once the pointer is more than 4 pixels from the last catch.
    const int dx = x - m_ptLastCatch.x, dy = y - m_ptLastCatch.y;
    // dx² + dy² <= 16 keeps a move of (3, 2), which gives 13, from catching again, while (3, 3),
    // which gives 18, does. The first move always passes because the last catch starts at (-1000,
    // -1000).
    if (dx * dx + dy * dy <= 16 || caught.empty())
        return;
    m_ptLastCatch = {x, y};

    ViewNavigation& nav = m_view.Navigation();
    int& count = state.m_nRoutePointCount;
    // A count of 0 or less starts a new route: the count and the drawn-segment mark both go back
    // to 0.
    const bool empty = count <= 0;
    if (empty) {
        count = 0;
        m_nRouteDrawn = 0;
    }
    for (int item : caught) {
        if (count >= kMaxRoutePoints)
            break;
        // A point already in the route is skipped, so a drag that passes a point again does not
        // add it twice.
        bool known = false;
        for (int k = 0; k < count && !known; ++k)
            known = nav.RouteItem(k) == item;
        if (!known)
            nav.AppendRoutePoint(item, draw.m_anHitX[std::size_t(item)], draw.m_anHitY[std::size_t(item)]);
    }
    // NOTXOR drawing starts at m_nRouteDrawn so each segment is drawn once; drawing a segment a
    // second time would erase it.
    const vd::Pen previousPen = dc.SelectObject(m_routeDrawingPen);
    const int previousRop = dc.SetROP2(vd::R2_NOTXORPEN);
    // Worked: with m_nRouteDrawn 2 and count 5, the segments 2 to 3 and 3 to 4 are drawn, and
    // m_nRouteDrawn then becomes 4.
    for (int k = std::max(m_nRouteDrawn, 0); k + 1 < count; ++k) {
        const vd::Point& from = m_doc.routes.m_aptRoutePoint[std::size_t(k)];
        const vd::Point& to = m_doc.routes.m_aptRoutePoint[std::size_t(k + 1)];
        dc.MoveTo(from.x, from.y);
        dc.LineTo(to.x, to.y);
    }
    dc.SetROP2(previousRop);
    dc.SelectObject(previousPen);
    m_nRouteDrawn = std::max(count - 1, 0);
    state.m_strMouseButtonState = "RouteLineData";
}

void RouteAreaMaps::RestoreRouteTipPatch()
{
    // Mode 1 at the kept tip corner puts back the 270 x 40 patch that ShowRouteTip saved with mode
    // 0.
    m_view.SaveRestorePatch(1, m_view.State().m_nSavedX, m_view.State().m_nSavedY, 0, 0, kTipPatchWidth, 40);
    m_view.State().m_nPictureState = kNoTip;
}

void RouteAreaMaps::ShowRouteTip(vd::Dc& dc, int item, int x, int y)
{
    SheetDrawState& draw = m_view.DrawFrame();
    const std::string& record = draw.m_astrHitRecord[std::size_t(item)];
    // The tip text is fields 0 and 3 of the record, joined by "/".
    const std::string text = std::string(LineField(record, 0)) + "/" + std::string(LineField(record, 3));
    // The tip's corner is 10 pixels left of and 30 above the pointer. It is kept in the view state
    // so the restore finds the same patch.
    m_view.State().m_nSavedX = x - 10;
    m_view.State().m_nSavedY = y - 30;
    m_view.SaveRestorePatch(0, m_view.State().m_nSavedX, m_view.State().m_nSavedY, 0, 0, kTipPatchWidth, 40);
    // Within the patch kept under it, which takes all of it away again.
    WriteFittedLabel(dc, x - 10, y - 30, text, kTipPatchWidth);
    const int itemX = draw.m_anHitX[std::size_t(item)], itemY = draw.m_anHitY[std::size_t(item)];
    const int radius = PickRadius(m_doc.position);
    // The tip box is the pick-radius square around the point, not around the pointer, so the tip
    // stays while the pointer stays near that point.
    m_nTipLeft = itemX - radius;
    m_nTipRight = itemX + radius;
    m_nTipTop = itemY - radius;
    m_nTipBottom = itemY + radius;
    m_view.State().m_nPictureState = kTipShown;
    m_view.State().m_tipMark = {ViewState::TipMark::kDrawnPoint, item};
}

// Converts half the area size into pixels. The result is 0 when the unit-length export is missing,
// when the unit length is not positive or is NaN, when the place under the pointer is unknown, or
// when the radius falls outside 1 to 32767.
int RouteAreaMaps::SearchRadius(int x, int y) const
{
    SheetDrawState& draw = m_view.DrawFrame();
    OnUnitLength_fn* unitLength = Dovanne().OnUnitLength.fn;
    if (!unitLength)
        return 0;
    const CVeldoranDoc& doc = m_doc;
    const float size = static_cast<float>(doc.environment.m_nAreaSizeKm);
    float radius = 0;
    // Frame 2 with map type 2 measures on the overview's projection at the pointer's latitude.
    // Other maps use the latitude text of the map entry and the white zoom.
    if (doc.position.m_nMapFrame == 2 && doc.position.m_nMapType == 2) {
        // Half the size east and west of the place under the pointer, in the pixels the map draws
        // that much longitude with there.
        const std::optional<ArcSeconds> place =
            draw.m_overviewPointPlacement ? draw.m_overviewPointPlacement->SecondsAt(x, y) : std::nullopt;
        if (!place)
            return 0;
        const float u = static_cast<float>(unitLength("ew", vd::format("%d", place->latitude / 3600)));
        if (!(u > 0))
            return 0;
        const OverviewPointPlacement& overview = *draw.m_overviewPointPlacement;
        const double latitude = place->latitude * (10000.0 / 3600.0);
        // Worked: a size of 10 km and a unit length of 25 give 5000 / 25 = 200, times 2.7777777 is
        // about 555.6. The radius is the x distance that this span, east of the reference
        // longitude, projects to.
        const double halfSize = size * 0.5f * 1000.0f / u * 2.7777777f; // 1/10000 degree of longitude
        radius = static_cast<float>(overview.Project(latitude, overview.refLongitude + halfSize).x -
                                    overview.Project(latitude, overview.refLongitude).x);
    } else {
        const float u = static_cast<float>(unitLength("ew", doc.position.m_astrMapEntry[2]));
        if (!(u > 0))
            return 0;
        // Worked: a size of 10 km, a white zoom of 1 and a unit length of 25 give 5 x 320 / 90,
        // about 17.8, which is 17 pixels after truncation.
        radius = size * 0.5f * (draw.m_fWhiteZoomX * 320.0f) / (u * 3.6f);
    }
    if (!(radius > 0) || radius > 32767)
        return 0;
    return static_cast<int>(radius);
}

void RouteAreaMaps::DrawSearchFigure(vd::Dc& dc, vd::ui::Point centre, int r) const
{
    // The figure is drawn with a hollow brush so the map inside stays visible. In NOTXOR mode a
    // second identical call erases it, and the previous pen, brush and mode are restored
    // afterwards.
    const vd::Pen previousPen = dc.SelectObject(m_areaPen);
    vd::Brush hollow;
    hollow.CreateHollowBrush();
    const vd::Brush previousBrush = dc.SelectObject(hollow);
    const int previousRop = dc.SetROP2(vd::R2_NOTXORPEN);
    const int x = centre.x, y = centre.y;
    // A nonzero area shape draws a square outline of side 2r; zero draws a circle of radius r.
    if (m_doc.environment.m_nAreaShape != 0) {
        dc.MoveTo(x - r, y - r);
        dc.LineTo(x + r, y - r);
        dc.LineTo(x + r, y + r);
        dc.LineTo(x - r, y + r);
        dc.LineTo(x - r, y - r);
    } else {
        dc.Ellipse(x - r, y - r, x + r, y + r);
    }
    dc.SetROP2(previousRop);
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
}

int RouteAreaMaps::DrawSearchArea(vd::Dc& dc, int x, int y, int mode)
{
    // Mode -1 redraws at the kept centre, which erases the NOTXOR figure drawn there. Any other
    // mode draws at (x, y) and keeps that point as the centre. The radius is computed again at the
    // centre each time.
    const vd::ui::Point centre = mode == -1 ? m_ptSearchCentre : vd::ui::Point{x, y};
    const int radius = SearchRadius(centre.x, centre.y);
    // With no radius nothing is drawn, and the search state and centre stay unchanged.
    if (radius <= 0)
        return 0;
    DrawSearchFigure(dc, centre, radius);
    if (mode == -1) {
        m_strSearchState.clear();
    } else {
        m_ptSearchCentre = centre;
        m_strSearchState = "circle";
    }
    return radius;
}

// Fills the document's route arrays, in hit order, with the items inside the figure, up to
// kMaxAreaItems, and ends the list with "999".
int RouteAreaMaps::CollectItemsInArea(int x, int y, int radius, int square)
{
    SheetDrawState& draw = m_view.DrawFrame();
    int n = 0;
    const long long r = radius;
    for (std::size_t i = 0; i < kShownItems && draw.m_astrHitRecord[i] != "999" && n < kMaxAreaItems; ++i) {
        const std::string& record = draw.m_astrHitRecord[i];
        // Albums, ".ht" records and records containing "http" are never collected.
        if (Contains(record, ".al") || Contains(record, ".ht") || Contains(record, "http"))
            continue;
        const long long dx = draw.m_anHitX[i] - x, dy = draw.m_anHitY[i] - y;
        // long long keeps the squared distances from overflowing. Worked: radius 10 and an offset
        // of (7, 8) lie inside the square, since both are 10 or less, but outside the circle,
        // since 49 + 64 = 113 exceeds 100.
        const bool inside = square != 0 ? (std::llabs(dx) <= r && std::llabs(dy) <= r) : dx * dx + dy * dy <= r * r;
        if (!inside)
            continue;
        m_doc.routes.m_astrRoutePoint[std::size_t(n)] = record;
        m_doc.routes.m_aptRoutePoint[std::size_t(n)] = {draw.m_anHitX[i], draw.m_anHitY[i]};
        ++n;
    }
    m_doc.routes.m_astrRoutePoint[std::size_t(n)] = "999";
    // As with the block, the stored count is the last index: 3 items give 2, and none gives 0.
    m_view.State().m_nRoutePointCount = n > 0 ? n - 1 : 0;
    return n;
}
