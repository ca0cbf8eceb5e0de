#pragma once
// The view's route and area maps: the index of every registered route and area map over the
// overview (map mode 1; its drawer in view/routemaps/ draws it, the buttons, title and state are
// set here), the 3 x 3 sheet block around a loaded route (map mode 3), a new route drawn by
// dragging over registered points, and the area search of a double click (a circle or square
// whose registered items are collected for album play). The view owns one (m_pRouteMaps): its
// mouse and its repaint call it.
#include "platform/dc/GdiObjects.h"
#include "platform/ui/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

class ViewFrame;
class CVeldoranDoc;
namespace vd {
class Dc;
}

// The 4-digit first-level mesh code of a point's D.MMSS texts: (degrees x 60 + minutes) / 40 and
// the two longitude digits after the first ("135.3000" gives "35"); 0 for texts without them.
int RouteMeshCode(std::string_view latitude, std::string_view longitude);

// The route points while a route is dragged and the area search's figure.
class RouteAreaMaps {
public:
    static constexpr int kMaxRoutePoints = 100;
    static constexpr int kMaxAreaItems = 50;
    static constexpr int kMaxBlockRecords = 200;

    explicit RouteAreaMaps(ViewFrame& view);

    void DrawRouteAreaMaster(vd::Dc& dc);
    void ShowRouteAreaSheets();
    void HoverRoutePoint(vd::Dc& dc, int x, int y);
    // The search figure's radius in pixels (0: no search possible). Mode 0 draws the figure at
    // (x, y), -1 erases the one drawn last.
    int DrawSearchArea(vd::Dc& dc, int x, int y, int mode);
    int SearchRadius(int x, int y) const;
    // The registered items inside the figure become the route list; the number taken.
    int CollectItemsInArea(int x, int y, int radius, int square);

    vd::ui::Point m_ptSearchCentre{};
    std::string m_strSearchState; // "circle" while a figure is drawn
    int m_nRouteDrawn = 0;        // the last route point already joined by a line

private:
    ViewFrame& m_view;
    CVeldoranDoc& m_doc;
    vd::Pen m_areaPen;         // the area search's figure
    vd::Pen m_routeDrawingPen; // a route being drawn
    vd::ui::Point m_ptLastCatch{-1000, -1000};
    // The box of the item whose name tip is shown.
    int m_nTipLeft = 0, m_nTipTop = 0, m_nTipRight = -1, m_nTipBottom = -1;

    void PlaceIndexButtons();
    void ShowRouteTip(vd::Dc& dc, int item, int x, int y);
    void RestoreRouteTipPatch();
    // The drawn points a route drawn by a drag may take at (x, y), those within 10 pixels but
    // albums, nearest first (the pick's order), at most 19.
    std::vector<int> RoutePointsNear(int x, int y) const;
    void DrawSearchFigure(vd::Dc& dc, vd::ui::Point centre, int radius) const;
};
