/*
 * Draws the route and area index over the overview placement already held in the draw frame, and
 * records each drawn item as a hit. A first pass reads the route master and a second the area
 * master. Each entry "name@file" whose file exists is drawn: routes as a coloured polyline from a
 * start square, areas as one square at their first placeable point. Each start and area adds a
 * record and position, and a "999" record closes the list. The start squares are redrawn last,
 * then the frame edges are set to fixed texts.
 */
#include "view/routemaps/RouteAreaIndexMap.h"

#include "app/document/AppFolders.h"
#include "app/document/FileExists.h"
#include "app/document/SheetDrawState.h"
#include "app/routes/RouteFileLines.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/OverviewPointPlacement.h"
#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"
#include "platform/ui/Geometry.h"
#include "view/common/DrawnPositions.h"
#include "view/common/RenderContext.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

// Caps the hit records. The closing "999" is written at index count, so the record array must hold
// kMaxShownRecords + 1 entries.
constexpr int kMaxShownRecords = 4999;

// The route colours by route number mod 4, as pen and as fill.
const std::array<vd::COLORREF, 4> kRouteLineColours = {vd::RGB(255, 0, 0), vd::RGB(0, 128, 0), vd::RGB(0, 0, 255),
                                                       vd::RGB(0, 255, 255)};
const std::array<vd::COLORREF, 4> kRouteFillColours = {vd::RGB(255, 0, 0), vd::RGB(0, 130, 0), vd::RGB(0, 0, 200),
                                                       vd::RGB(0, 255, 255)};

// Route n takes colour n % 4, so routes 0 and 4 share the red pen and fill.
vd::Pen RoutePen(int n) { return vd::Pen(vd::PS_SOLID, 1, kRouteLineColours[std::size_t(n % 4)]); }
vd::Brush RouteBrush(int n) { return vd::Brush(kRouteFillColours[std::size_t(n % 4)]); }

// A point line's position on the overview drawn under the index, where it places every mark.
std::optional<vd::ui::Point> IndexPoint(const OverviewPointPlacement& overview, const std::string& line)
{
    // A line lacking either field 1 or field 2 gives no point, and the callers skip it.
    const std::string_view latitudeText = LineField(line, 1), longitudeText = LineField(line, 2);
    if (latitudeText.empty() || longitudeText.empty())
        return std::nullopt;
    const PixelPoint at =
        overview.Project(DmsToTenThousandthDegrees(latitudeText), DmsToTenThousandthDegrees(longitudeText));
    return vd::ui::Point{at.x, at.y};
}

void AddShownItem(SheetDrawState& draw, int& count, const std::string& name, const std::string& line, const char* kind,
                  const std::string& file, vd::ui::Point at)
{
    if (count >= kMaxShownRecords)
        return;
    const std::size_t i = std::size_t(count++);
    draw.m_astrHitRecord[i] =
        name + " " + std::string(LineField(line, 1)) + " " + std::string(LineField(line, 2)) + " " + kind + " " + file;
    // Positions are clamped into 16-bit range before they are kept.
    draw.m_anHitX[i] = navigation::ClampToInt16(at.x);
    draw.m_anHitY[i] = navigation::ClampToInt16(at.y);
}

} // namespace

void DrawRouteAreaIndexMap(const RenderContext& context)
{
    vd::Dc& dc = context.dc;
    SheetDrawState& draw = context.draw;
    // Without an overview placement nothing is drawn, and neither the hit list nor the frame edges
    // are written.
    if (!draw.m_overviewPointPlacement)
        return;
    const OverviewPointPlacement& overview = *draw.m_overviewPointPlacement;
    const vd::Pen areaPen(vd::PS_SOLID, 2, vd::RGB(255, 0, 0));
    const vd::Brush pageBrush(vd::RGB(255, 255, 255));
    const vd::Pen previousPen = dc.SelectObject(RoutePen(0));
    const vd::Brush previousBrush = dc.SelectObject(pageBrush);

    struct RouteStart {
        vd::ui::Point at;
        int colour;
    };
    std::vector<RouteStart> starts;
    int count = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<std::string> master = ReadRouteIndexMaster(context.document.folders.m_strRouteAreaDir +
                                                                     (pass == 0 ? "RoutMstr.dat" : "AreaMstr.dat"));
        // Entries past kMaxIndexMasterEntries are ignored. n stays the master index, so a skipped
        // entry still advances the colour cycle.
        for (int n = 0; n < int(master.size()) && n < kMaxIndexMasterEntries; ++n) {
            const std::string& entry = master[std::size_t(n)];
            const std::size_t at = entry.find('@');
            if (at == std::string::npos)
                continue;
            const std::string name = entry.substr(0, at), file = entry.substr(at + 1);
            if (FileExists(file) != 1)
                continue;
            // Routes read up to kMaxRouteLines lines; areas read only their first line.
            const auto lines = ReadRouteFileLines(file, pass == 0 ? kMaxRouteLines : 1);
            if (!lines)
                continue;
            if (pass == 0) {
                dc.SelectObject(RoutePen(n));
                dc.SelectObject(RouteBrush(n));
            } else {
                dc.SelectObject(areaPen);
                dc.SelectObject(pageBrush);
            }
            bool first = true;
            for (const std::string& line : *lines) {
                const std::optional<vd::ui::Point> point = IndexPoint(overview, line);
                if (!point)
                    continue;
                const int x = point->x, y = point->y;
                if (pass == 1) {
                    // Area squares span x - 2 to x + 3, one pixel wider than route marks. The
                    // break keeps an area to a single mark.
                    dc.Rectangle(x - 2, y - 2, x + 3, y + 3);
                    AddShownItem(draw, count, name, line, "エリア", file, *point);
                    break;
                }
                if (first) {
                    dc.Rectangle(x - 2, y - 2, x + 2, y + 2);
                    dc.MoveTo(x, y);
                    AddShownItem(draw, count, name, line, "ルート", file, *point);
                    starts.push_back({*point, n});
                    first = false;
                } else {
                    dc.LineTo(x, y);
                    dc.Ellipse(x - 2, y - 2, x + 2, y + 2);
                }
            }
        }
    }
    // Closes the list even when nothing was shown, in which case "999" lands at index 0.
    draw.m_astrHitRecord[std::size_t(count)] = "999";
    // The start squares on top of the lines of later routes.
    for (const RouteStart& start : starts) {
        dc.SelectObject(RoutePen(start.colour));
        dc.SelectObject(RouteBrush(start.colour));
        dc.Rectangle(start.at.x - 2, start.at.y - 2, start.at.x + 2, start.at.y + 2);
    }
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBrush);

    // These fixed edge texts replace whatever frame the draw state held before this draw.
    draw.m_strFrameNorth = "48.000";
    draw.m_strFrameEast = "155.0000";
    draw.m_strFrameSouth = "27.0000";
    draw.m_strFrameWest = "120.0000";
}
