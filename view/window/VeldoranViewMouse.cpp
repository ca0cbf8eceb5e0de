// The map view's mouse: the cursor read-out and the distance from the departure city, the drag on
// the whole-country overview, the registered points' drag, registration and double click, and the
// right button's neighbour sheet or Mapping menu.
#include "app/document/MapDisplayMode.h"
#include "view/window/VeldoranView.h"

#include "app/document/VeldoranDoc.h"
#include "basemap/projection/LatitudeRatioTable.h"
#include "basemap/projection/OverviewPointPlacement.h"
#include "contracts/bindings/DovanneExports.h"
#include "platform/dc/ImageDc.h"
#include "platform/text/Numbers.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/windows/FrameWindow.h"
#include "platform/ui/windows/Pointer.h"
#include "platform/ui/windows/WaitCursor.h"
#include "view/common/StatusLines.h"
#include "view/menubars/MenuBars.h"
#include "view/navigation/ClickedPlace.h"
#include "view/navigation/CursorReadout.h"
#include "view/navigation/ViewNavigation.h"
#include "view/pointer/PointerActions.h"
#include "view/registration/PointRegistration.h"
#include "view/routes/RouteAreaMaps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// "35.3015" -> 35 degrees and 30.15 minutes (the digits after the point divided by 100).
void SplitDegreesMinutes(const std::string& text, double& degrees, double& minutes)
{
    const std::size_t point = text.find('.');
    degrees = vd::parseDouble(text.substr(0, point));
    minutes = point == std::string::npos ? 0 : vd::parseDouble(text.substr(point + 1)) / 100.0;
}

} // namespace

void CVeldoranView::OnMouseMove(unsigned flags, vd::ui::Point point)
{
    CVeldoranDoc& doc = *m_pDoc;
    ViewNavigation& nav = *m_pNavigation;
    const int x = point.x, y = point.y;
    const int mode = doc.pointer.m_nMouseMode;
    if (doc.repaint.m_bMapOnScreen && mode != 1) {
        vd::ClientDc window = GetDC();
        if (mode == 2) {
            // The drag overview: the 3-degree circle follows the pressed button.
            if (flags == vd::MK_LBUTTON && window)
                DrawDragCircle(*window, x, y);
            else if (!(flags & (vd::MK_LBUTTON | vd::MK_RBUTTON)) && !m_strDragCornerLon.empty() &&
                     !m_strDragCornerLat.empty())
                vd::ui::SetCursor(*this, vd::ui::CursorShape::Wait);
            vd::View::OnMouseMove(flags, point);
            return;
        }
        if (doc.position.m_nMapType == 4) {
            if (window)
                m_pPointer->HoverRegisteredPoint(*window, x, y);
        } else {
            // The place a click there takes, and whether a click there is on the map.
            const CursorTexts cursor = PlaceAtPixel(doc.position, m_drawFrame, nav, x, y).value_or(CursorTexts{});
            doc.pointer.m_strCursorLat = cursor.latitude;
            doc.pointer.m_strCursorLon = cursor.longitude;
            doc.pointer.m_dCursorLat = vd::parseDouble(cursor.latitude);
            doc.pointer.m_dCursorLon = vd::parseDouble(cursor.longitude);
            const bool inside = !cursor.latitude.empty() &&
                                PlaceOnShownMap(doc.position, m_drawFrame, nav, cursor, x, y, m_nSavedWidth,
                                                m_nSavedHeight);
            nav.m_nCursorInFrame = inside ? 1 : -1;
            if (window)
                ShowCursorPosition(*window, flags, inside ? std::optional<CursorTexts>(cursor) : std::nullopt);
        }
        MouseModeAction(flags, x, y);
    }
    vd::View::OnMouseMove(flags, point);
}

void CVeldoranView::ShowCursorPosition(vd::Dc& window, unsigned flags, const std::optional<CursorTexts>& place)
{
    CVeldoranDoc& doc = *m_pDoc;
    const bool wide = m_nSavedWidth > 800;
    if (doc.spec.m_nPointerCoords == 1) {
        const int textY = wide                                                             ? m_nSavedHeight - 22
                          : (doc.position.m_nMapType == 2 && doc.position.m_nMapMode == 9) ? m_nSavedHeight - 65
                                                                                           : m_drawFrame.m_nPanelTop;
        // Off the map the read-out shows no place, as the registration dialog shows none.
        const std::string text = place ? place->latitude + "," + place->longitude : "****,****";
        // The read-out before goes whole: a shorter one leaves none of its characters.
        if (m_readOutCell.right > m_readOutCell.left)
            window.FillRect(m_readOutCell, vd::Brush(window.GetBkColor()));
        const vd::COLORREF previous = window.SetTextColor(vd::RGB(0, 0, 255));
        window.TextOut(20, textY, text);
        window.SetTextColor(previous);
        const vd::Size size = window.GetTextExtent(text);
        m_readOutCell = {20, textY, 20 + size.cx, textY + size.cy};
    }
    if (!place || doc.spec.m_nDistanceShow != 1 || (flags & (vd::MK_LBUTTON | vd::MK_RBUTTON)) ||
        doc.spec.m_nDistanceEnd != 1)
        return;
    const CursorTexts& cursor = *place;
    double latDeg = 0, latMin = 0, lonDeg = 0, lonMin = 0;
    SplitDegreesMinutes(cursor.latitude, latDeg, latMin);
    SplitDegreesMinutes(cursor.longitude, lonDeg, lonMin);
    if (OnDistance_fn* distance = Dovanne().OnDistance.fn)
        distance(&window, "ﾎﾟｲﾝﾀｰ", doc.spec.m_strDepature, doc.spec.m_dDepLatDeg, doc.spec.m_dDepLatMin,
                 doc.spec.m_dDepLonDeg, doc.spec.m_dDepLonMin, latDeg, latMin, lonDeg, lonMin, m_nSavedWidth,
                 doc.position.m_nMapType, doc.position.m_nMapFrame, m_nSavedHeight, m_drawFrame.m_nPanelTop);
}

void CVeldoranView::MouseModeAction(unsigned flags, int x, int y)
{
    CVeldoranDoc& doc = *m_pDoc;
    ViewNavigation& nav = *m_pNavigation;
    vd::ClientDc window = GetDC();
    if (!window)
        return;
    const int mode = doc.pointer.m_nMouseMode;
    if (mode == 3 && flags == vd::MK_LBUTTON && doc.pointer.m_nMouseTool == 0) {
        if (doc.pointer.m_nMouseDrag == 1) {
            // A route traced through registered points; a move of less than 5 pixels is ignored.
            const int dx = x - nav.m_nDragX, dy = y - nav.m_nDragY;
            if (!m_strDragShape.empty() && dx * dx + dy * dy < 25)
                return;
            // The prompt takes the status line's place: the caption's tail beside its box goes.
            const bool wide = m_nSavedWidth > statuslines::kWideView;
            WritePrompt(statuslines::RouteDragPromptBox(m_nSavedWidth, m_nSavedHeight), wide ? 470 : 2,
                        m_nSavedHeight - 22, "<ﾃｷｽﾄ・画像のﾙｰﾄﾏｯﾌﾟ>   登録地点を辿ってください！", PromptLine::Bottom);
            m_bRouteDragPrompt = true;
            m_pRouteMaps->HoverRoutePoint(*window, x, y);
            nav.m_nDragX = nav.m_nDragY = -10;
            if (m_strDragShape.empty()) {
                nav.m_nDragX = x;
                nav.m_nDragY = y;
                m_strDragShape = "on";
            }
            return;
        }
        if (doc.position.m_nMapFrame != 3) {
            m_nViewFrameKind = doc.position.m_nMapFrame;
            nav.m_nRectLeft = nav.m_nRectRight = x;
            nav.m_nRectTop = nav.m_nRectBottom = y;
            nav.m_strRectLat = doc.pointer.m_strCursorLat;
            nav.m_strRectLon = doc.pointer.m_strCursorLon;
            vd::ui::SetCursor(*this, vd::ui::CursorShape::Cross);
            vd::ui::SetCapture(*this);
        }
        return;
    }
    if (mode == 3 && m_strMouseButtonState == "RouteLineData") {
        m_strMouseButtonState.clear();
        TakeRouteDragPromptAway();
        nav.EndRouteLineByMove();
        return;
    }
    // In update mode a point under the pointer (MK_MOVE) is dragged by the pressed button.
    const bool startsDrag = mode == 7 && (flags & vd::MK_LBUTTON) && m_strMouseButtonState == "MK_MOVE";
    if ((mode == 5 || startsDrag) && doc.pointer.m_nMouseTool == 2) {
        if (m_strMouseButtonState == "MK_MOVE" && std::abs(x - nav.m_nDragX) <= 2 && std::abs(y - nav.m_nDragY) <= 2)
            return;
        if (doc.position.m_nMapType == 4)
            HoldInsidePicture(x, y);
        if (m_strMouseButtonState != "MK_LBUTTON")
            BeginPointDrag(*window);
        MovePointDrag(*window, x, y);
        nav.m_nDragX = x;
        nav.m_nDragY = y;
        doc.pointer.m_nMouseMode = 5;
        m_strMouseButtonState = "MK_LBUTTON";
        return;
    }
    if (mode == 8) {
        m_pPointer->DrawDragRectangle(*window, x, y);
        return;
    }
    if (mode == 100)
        return;
    m_pPointer->HoverRegisteredPoint(*window, x, y);
    if (doc.spec.m_nSiteNamePopup == 1)
        m_pPointer->ShowPointTip(*window, x, y);
}

// A point dragged on a guide map stays on its picture: the pointer is put back at the edge, and
// held there until it moves on the picture again (not merely to where it was put back).
void CVeldoranView::HoldInsidePicture(int& x, int& y)
{
    const ViewNavigation& nav = *m_pNavigation;
    const int heldX = std::clamp(x, nav.m_nPictureLeft, nav.m_nPictureLeft + std::max(nav.m_nPictureWidth - 1, 0));
    const int heldY = std::clamp(y, nav.m_nPictureTop, nav.m_nPictureTop + std::max(nav.m_nPictureHeight - 1, 0));
    if (heldX == x && heldY == y) {
        if (m_pictureEdgeHold != vd::Point{x, y})
            m_pictureEdgeHold.reset();
        return;
    }
    x = heldX;
    y = heldY;
    m_pictureEdgeHold = vd::Point{x, y};
    vd::ui::SetCursorPos(ClientToScreen({x, y}));
}

void CVeldoranView::OnLButtonDown(unsigned flags, vd::ui::Point point)
{
    CVeldoranDoc& doc = *m_pDoc;
    ViewNavigation& nav = *m_pNavigation;
    m_pictureEdgeHold.reset();
    if (doc.pointer.m_nMouseMode == 7 && m_strMouseButtonState == "MK_MOVE" && doc.pointer.m_nMouseTool == 2) {
        // Only the point under the pointer is dragged: a press beside it drags none that the
        // pointer rested on before.
        m_bPointPressed = m_pPointer->PointAt(point.x, point.y) >= 0;
        if (m_bPointPressed) {
            nav.m_nDragX = point.x;
            nav.m_nDragY = point.y;
        } else {
            m_strMouseButtonState.clear();
        }
    } else if (doc.pointer.m_nMouseMode == 8) {
        nav.m_nRectLeft = nav.m_nRectRight = point.x;
        nav.m_nRectTop = nav.m_nRectBottom = point.y;
        nav.m_strRectLat = doc.pointer.m_strCursorLat;
        nav.m_strRectLon = doc.pointer.m_strCursorLon;
        vd::ui::SetCursor(*this, vd::ui::CursorShape::Cross);
        vd::ui::SetCapture(*this);
    }
    vd::View::OnLButtonDown(flags, point);
}

void CVeldoranView::OnLButtonUp(unsigned flags, vd::ui::Point point)
{
    CVeldoranDoc& doc = *m_pDoc;
    ViewNavigation& nav = *m_pNavigation;
    const int x = point.x, y = point.y;
    TakeRouteDragPromptAway();
    switch (doc.pointer.m_nMouseMode) {
    case 2:
        if (!m_strDragCornerLon.empty() && !m_strDragCornerLat.empty()) {
            vd::WaitCursor wait;
            nav.SetViewButton(32, "", 0, 0, 0, 0);
            doc.pointer.m_nOverviewStep = 0;
            // Without a sheet at that corner (the open sea) the current sheet stays current.
            const std::string current = doc.position.m_strMapName;
            doc.ShowSheetAt(m_strDragCornerLon, m_strDragCornerLat);
            if (doc.position.m_strMapName.empty())
                doc.position.m_strMapName = current;
        }
        break;
    case 8:
        if (vd::ClientDc window = GetDC())
            m_pPointer->FinishRangeDrag(*window, x, y);
        break;
    case 9:
        // The point under the click, not one the pointer rested on before.
        if (vd::ClientDc window = GetDC())
            nav.AddRouteLinePoint(*window, m_pPointer->PointAt(x, y), x, y);
        break;
    case 3:
        if (vd::ClientDc window = GetDC())
            m_pPointer->FinishRangeDrag(*window, x, y);
        RegisterAtPoint(x, y);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        RegisterAtPoint(x, y);
        break;
    default:
        break;
    }
    m_bPointPressed = false;
    // No capture outlives the button that started it.
    if (vd::ui::GetCapture() == this)
        vd::ui::ReleaseCapture();
    vd::View::OnLButtonUp(flags, point);
}

void CVeldoranView::TakeRouteDragPromptAway()
{
    if (!m_bRouteDragPrompt)
        return;
    m_bRouteDragPrompt = false;
    vd::ClientDc window = GetDC();
    if (!window || !m_pBackgroundShadeBrush)
        return;
    const int left = statuslines::RouteDragPromptBox(m_nSavedWidth, m_nSavedHeight).left;
    window->FillRect(statuslines::StatusBand(left, m_nSavedWidth, m_nSavedHeight), *m_pBackgroundShadeBrush);
    DrawDataSourceCaption(*this, *window);
}

// Point registration and editing at a click, by the mouse tool. The place written is the one
// the map on screen draws at the click; where the map cannot tell one, or the click or the drop is
// off the shown map (off the window, off a guide map's picture, outside the map's frame), a
// registration or a drag is refused and told, and a click on a point keeps the point's own.
void CVeldoranView::RegisterAtPoint(int x, int y)
{
    CVeldoranDoc& doc = *m_pDoc;
    ViewNavigation& nav = *m_pNavigation;
    const std::optional<CursorTexts> place = ClickedPlace(doc.position, m_drawFrame, nav, x, y);
    const std::string lat = place ? place->latitude : std::string();
    const std::string lon = place ? place->longitude : std::string();
    const bool onMap = place && !m_pictureEdgeHold &&
                       PlaceOnShownMap(doc.position, m_drawFrame, nav, *place, x, y, m_nSavedWidth, m_nSavedHeight);
    m_pictureEdgeHold.reset();
    const auto tell = [](const char* message) { vd::ui::AfxMessageBox(message, vd::MB_OK | vd::MB_ICONEXCLAMATION); };
    const auto tellNoPlace = [&] { tell("この地図では、ｸﾘｯｸした場所の緯度・経度を求められません。"); };
    switch (doc.pointer.m_nMouseTool) {
    case 1:
    case 4:
        // Refused at the click, before the user types into a dialog.
        if (!place) {
            tellNoPlace();
            break;
        }
        if (!onMap) {
            tell(kRegistrationOffTheMapMessage);
            break;
        }
        SaveRestoreMap(0, 0, 0, 0, 0, m_nSavedWidth, m_nSavedHeight);
        // A point registered is drawn as the file draws it, in its own symbol.
        if (doc.pointer.m_nMouseTool == 1 ? m_pRegistration->RegisterTextPicture(lon, lat)
                                          : m_pRegistration->RegisterAlbumAtPoint(lon, lat))
            DrawPointFileAnew();
        break;
    case 2: {
        const bool dragged = m_strMouseButtonState == "MK_LBUTTON";
        if (dragged && !onMap) {
            // The dragged point goes back where it was.
            EndPointDrag(false);
            m_strMouseButtonState.clear();
            doc.pointer.m_nMouseMode = 7;
            if (place)
                tell(kDropOffTheMapMessage);
            else
                tellNoPlace();
            break;
        }
        // The point the update is for: the one dragged, or the one the click is on; none on an
        // empty place, whatever was hovered, cancelled or deleted before.
        const int item = dragged ? nav.m_nHoverItem : m_pPointer->PointAt(x, y);
        // The hover leaves an album's path in the entry's parameter, a picture's in its target.
        const bool album = item >= 0 && (doc.entry.m_strEntryTarget.find(".alb") != std::string::npos ||
                                         doc.entry.m_strEntryParam.find(".alb") != std::string::npos);
        const std::string answer = album ? m_pRegistration->UpdateClickedAlbum(lon, lat, item)
                                         : m_pRegistration->UpdatePoint(lon, lat, item);
        auto inList = [&] { return item >= 0 && item < int(m_drawFrame.m_anHitX.size()); };
        // Whether the data file took the update: a point's "" (a refusal or nothing to write
        // answers "cancel"), an album's "update" or "update_end" (its "" is a cancelled dialog);
        // a dragged point is then at the place it was dropped at, a clicked one where it was.
        const bool written = album ? answer == "update" || answer == "update_end" : answer.empty();
        const bool moved = dragged && written;
        const bool fileChanged = answer == "deleate" || written;
        if (answer == "deleate") {
            if (inList()) {
                // The point leaves the drawn lists: later entries move up.
                for (std::size_t i = std::size_t(item); i + 1 < m_drawFrame.m_astrHitRecord.size(); ++i) {
                    m_drawFrame.m_astrHitRecord[i] = m_drawFrame.m_astrHitRecord[i + 1];
                    m_drawFrame.m_anHitX[i] = m_drawFrame.m_anHitX[i + 1];
                    m_drawFrame.m_anHitY[i] = m_drawFrame.m_anHitY[i + 1];
                    if (m_drawFrame.m_astrHitRecord[i] == "999")
                        break;
                }
            }
        } else if (moved && inList()) {
            m_drawFrame.m_anHitX[std::size_t(item)] = navigation::ClampToInt16(album ? x : nav.m_nDragX);
            m_drawFrame.m_anHitY[std::size_t(item)] = navigation::ClampToInt16(album ? y : nav.m_nDragY);
        }
        if (dragged) {
            // The drag goes; a file that changed is drawn anew, else the point stays where it was.
            EndPointDrag(fileChanged);
            m_strMouseButtonState.clear();
        } else if (fileChanged) {
            // What the file no longer holds (a name, a symbol, the tip) leaves the map.
            DrawPointFileAnew();
        }
        if (answer == "update_end") {
            doc.pointer.m_nMouseTool = 0;
            doc.pointer.m_nMouseMode = 3;
        } else if (!album) {
            doc.pointer.m_nMouseMode = doc.pointer.m_nMouseTool == 0 ? 3 : 7;
        }
        break;
    }
    default:
        break;
    }
}

void CVeldoranView::OnLButtonDblClk(unsigned flags, vd::ui::Point point)
{
    CVeldoranDoc& doc = *m_pDoc;
    ViewNavigation& nav = *m_pNavigation;
    const int x = point.x, y = point.y;
    if (doc.repaint.m_bMapOnScreen && doc.repaint.m_bHideSheetButtons != 1) {
        if (doc.pointer.m_nMouseMode == 1) {
            m_pPointer->OpenSheetAtPoint(x, y);
        } else if (doc.pointer.m_nMouseMode == 9) {
            nav.EndRouteLineByDoubleClick();
        } else {
            doc.repaint.m_strViewState = "MOUSE";
            // The point the tip and the status line name there.
            const int hit = m_pPointer->PointUnder(x, y);
            if (hit >= 0) {
                const std::string& record = m_drawFrame.m_astrHitRecord[std::size_t(hit)];
                if (doc.repaint.m_nSavedMapDisplayMode == map_display::kRouteAreaIndex)
                    doc.LoadRouteFromItem(m_drawFrame, record);
                else
                    OpenRegisteredItem(record);
            } else if (doc.repaint.m_nSavedMapDisplayMode != map_display::kRouteAreaIndex &&
                       doc.position.m_nMapType != 4 && m_nPictureState == 1 && doc.environment.m_nAreaSearch == 1) {
                // The figure around the click; what lies inside plays as an album. A search that
                // finds nothing leaves the figure until the next repaint.
                vd::ClientDc window = GetDC();
                const int radius = window ? m_pRouteMaps->DrawSearchArea(*window, x, y, 0) : 0;
                const int found =
                    radius > 0 ? m_pRouteMaps->CollectItemsInArea(x, y, radius, doc.environment.m_nAreaShape) : 0;
                if (found > 0) {
                    doc.routes.m_strEntryMode = "AreaData";
                    doc.routes.m_strAreaCentreLat = doc.pointer.m_strCursorLat;
                    doc.routes.m_strAreaCentreLon = doc.pointer.m_strCursorLon;
                    StartAlbumPlayback("", "", "AreaMap", doc.pointer.m_strCursorLat, doc.pointer.m_strCursorLon);
                    if (vd::ClientDc erase = GetDC())
                        m_pRouteMaps->DrawSearchArea(*erase, x, y, -1);
                }
            }
        }
    }
    vd::View::OnLButtonDblClk(flags, point);
}

void CVeldoranView::OnRButtonDown(unsigned flags, vd::ui::Point point)
{
    CVeldoranDoc& doc = *m_pDoc;
    ViewNavigation& nav = *m_pNavigation;
    if (nav.m_nCursorInFrame == -1) {
        if (!doc.repaint.m_bHideSheetButtons) {
            vd::Menu menu;
            if (menu.LoadMenu(155))
                if (vd::Menu* popup = menu.GetSubMenu(0)) {
                    const vd::ui::Point screen = ClientToScreen(point);
                    vd::ui::SetForegroundWindow(*this);
                    // Owned by the frame, the menu's commands take the whole command route
                    // (view, document, frame, application), as the menu bar's do.
                    vd::Window* owner = GetParentFrame();
                    popup->TrackPopupMenu(0, screen.x, screen.y, owner ? owner : this);
                }
        }
    } else if (doc.repaint.m_nMapDisplayMode == map_display::kMapShown && doc.position.m_nMapFrame == 2) {
        const int cell = NeighbourCell(point.x, point.y, doc.position.m_nMapMode, m_drawFrame.m_fWhiteZoomX,
                                       m_drawFrame.m_fWhiteZoomY);
        if (cell >= 0 && cell != 4 && !doc.position.m_astrMapEntry[std::size_t(11 + cell)].empty()) {
            doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
            doc.position.m_strMapName = doc.position.m_astrMapEntry[std::size_t(11 + cell)];
            doc.FindSheetByName(doc.position.m_strMapName, doc.folders.m_strSheetIndexFile);
            m_nPictureState = 1;
            InvalidateView(doc.position.m_nMapFigure == 0);
        }
    }
    vd::View::OnRButtonDown(flags, point);
}
