// The route line of mouse mode 9: each click on a registered point adds it to the route's page
// list and joins it to the last one with a green line (a click on nothing adds nothing); a double click or the next
// move after a drag ends the line and plays the route.
#include "view/navigation/ViewNavigation.h"

#include "app/document/CurrentEntry.h"
#include "app/document/PointerState.h"
#include "app/document/SheetDrawState.h"
#include "app/routes/RouteState.h"
#include "app/settings/MapDisplaySettings.h"
#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"
#include "platform/dc/GdiObjects.h"
#include "platform/ui/windows/Window.h"
#include "view/common/StatusLines.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"

#include <algorithm>

void ViewNavigation::AddRouteLinePoint(vd::Dc& dc, int item, int x, int y)
{
    if (m_entry.m_strEntryTitle.empty() || m_entry.m_strEntryState.empty())
        return;
    if (item < 0 || item >= int(m_view.DrawFrame().m_astrHitRecord.size()))
        return;
    const std::string& record = m_view.DrawFrame().m_astrHitRecord[std::size_t(item)];
    if (record.find(".al") != std::string::npos)
        return;
    int& count = m_view.State().m_nRoutePointCount;
    if (count >= int(m_anRouteItem.size()) - 1)
        return; // the page list is full (its last entry keeps the end mark)
    // The first click of a double click on the point added last is no second stop there.
    if (count > 0 && m_anRouteItem[std::size_t(count - 1)] == item)
        return;
    if (count > 0) {
        if (m_view.State().m_nPictureState == -999) {
            m_view.SaveRestorePatch(1, m_view.State().m_nSavedX, m_view.State().m_nSavedY, 0, 0, 270, 40);
            m_view.State().m_nPictureState = 1;
        }
        const vd::Pen green(vd::PS_SOLID, 2, vd::RGB(0, 128, 0));
        const vd::Pen previousPen = dc.SelectObject(green);
        const int previousRop = dc.SetROP2(vd::R2_NOTXORPEN);
        dc.MoveTo(m_nRouteLastX, m_nRouteLastY);
        dc.LineTo(x, y);
        dc.SetROP2(previousRop);
        dc.SelectObject(previousPen);
    }
    m_nRouteLastX = x;
    m_nRouteLastY = y;
    m_anRouteItem[std::size_t(count)] = item;
    m_anRouteX[std::size_t(count)] = x;
    m_anRouteY[std::size_t(count)] = y;
    m_routes.m_astrRoutePoint[std::size_t(count)] = record;
    ++count;
}

void ViewNavigation::EndRouteLine()
{
    // The page list ends after the last point, and the count becomes that point's index: the
    // playback copies the route from 0 to the count, inclusive.
    int& count = m_view.State().m_nRoutePointCount;
    m_routes.m_astrRoutePoint[std::size_t(count)] = "999";
    count = std::max(0, count - 1);
    if (m_spec.m_nPointPopup == 1 && m_view.State().m_nPictureState == -999) {
        m_view.SaveRestorePatch(1, m_view.State().m_nSavedX, m_view.State().m_nSavedY, 0, 0, 270, 40);
        m_view.State().m_nPictureState = 1;
    }
    m_pointer.m_nMouseTool = 0;
    m_pointer.m_nMouseMode = 3;
    m_view.StartAlbumPlayback("ルートマップ", "", "RouteMap", m_pointer.m_strCursorLat, m_pointer.m_strCursorLon);
}

void ViewNavigation::EndRouteLineByDoubleClick()
{
    ClearRoutePrompt();
    EndRouteLine();
}

void ViewNavigation::ClearRoutePrompt()
{
    vd::ClientDc window = m_view.Window().GetDC();
    if (!window)
        return;
    // The prompt goes with the line it took: the map kept under them comes back, the status line
    // on it, with the pieces of the route's segments that cross them, so that erasing the route
    // later leaves the map.
    const int width = m_view.State().m_nSavedWidth, height = m_view.State().m_nSavedHeight;
    const vd::Rect line = statuslines::BottomPromptLine(statuslines::RouteClickPromptBox(width, height), width, height);
    m_view.SaveRestoreMap(1, line.left, line.top, line.left, line.top, line.right, line.bottom);
    const int saved = window->SaveDC();
    window->IntersectClipRect(line);
    DrawRouteSegments(*window, m_view.State().m_nRoutePointCount);
    window->RestoreDC(saved);
}

void ViewNavigation::EndRouteLineByMove()
{
    SheetDrawState& draw = m_view.DrawFrame();
    // The page list and the drawn lists become the route's points in the order clicked.
    const int count = m_view.State().m_nRoutePointCount;
    std::vector<std::string> records;
    for (int i = 0; i < count; ++i)
        records.push_back(draw.m_astrHitRecord[std::size_t(m_anRouteItem[std::size_t(i)])]);
    for (int i = 0; i < count; ++i) {
        m_routes.m_astrRoutePoint[std::size_t(i)] = records[std::size_t(i)];
        draw.m_astrHitRecord[std::size_t(i)] = records[std::size_t(i)];
        draw.m_anHitX[std::size_t(i)] = navigation::ClampToInt16(m_anRouteX[std::size_t(i)]);
        draw.m_anHitY[std::size_t(i)] = navigation::ClampToInt16(m_anRouteY[std::size_t(i)]);
    }
    draw.m_astrHitRecord[std::size_t(count)] = "999";
    EndRouteLine();
}

bool ViewNavigation::AppendRoutePoint(int item, int x, int y)
{
    int& count = m_view.State().m_nRoutePointCount;
    if (item < 0 || item >= int(m_view.DrawFrame().m_astrHitRecord.size()) || count < 0 ||
        count >= int(m_anRouteItem.size()) - 1)
        return false;
    m_anRouteItem[std::size_t(count)] = item;
    m_anRouteX[std::size_t(count)] = x;
    m_anRouteY[std::size_t(count)] = y;
    m_routes.m_astrRoutePoint[std::size_t(count)] = m_view.DrawFrame().m_astrHitRecord[std::size_t(item)];
    m_routes.m_aptRoutePoint[std::size_t(count)] = {x, y};
    m_nRouteLastX = x;
    m_nRouteLastY = y;
    ++count;
    return true;
}

void ViewNavigation::EraseRouteLine(vd::Dc& dc)
{
    // The count is the last point's index once the route has ended.
    DrawRouteSegments(dc, m_view.State().m_nRoutePointCount + 1);
}

// Drawn twice, a segment is gone.
void ViewNavigation::DrawRouteSegments(vd::Dc& dc, int points)
{
    const vd::Pen green(vd::PS_SOLID, 2, vd::RGB(0, 128, 0));
    const vd::Pen previousPen = dc.SelectObject(green);
    const int previousRop = dc.SetROP2(vd::R2_NOTXORPEN);
    const int count = std::min(points, int(m_anRouteX.size()));
    for (int i = 0; i + 1 < count; ++i) {
        dc.MoveTo(m_anRouteX[std::size_t(i)], m_anRouteY[std::size_t(i)]);
        dc.LineTo(m_anRouteX[std::size_t(i + 1)], m_anRouteY[std::size_t(i + 1)]);
    }
    dc.SetROP2(previousRop);
    dc.SelectObject(previousPen);
}

vd::ui::Point ViewNavigation::RoutePointPosition(int i) const
{
    if (i < 0 || i >= int(m_anRouteX.size()))
        return {};
    return {m_anRouteX[std::size_t(i)], m_anRouteY[std::size_t(i)]};
}
