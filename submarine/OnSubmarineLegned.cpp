// Ombrisk's depth legend: the box at the right of the map with the depth classes of the tint map,
// of the relief map or of the contour map, or the two kinds of soundings. Each kind's box has its
// place (submarine/legend/DepthLegendBox.h, which the sheet map reads too); the caller may give a
// y that it must end above (a narrow window's buttons below the map stand in its column), and the
// box is lifted to end there.
#include "contracts/ombrisk.h"

#include "basemap/drawing/DrawingGuard.h"
#include "platform/text/Format.h"
#include "submarine/depthmaps/DepthColours.h"
#include "submarine/legend/DepthLegendBox.h"

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr vd::COLORREF kBlack = vd::RGB(0, 0, 0);
constexpr vd::COLORREF kRed = vd::RGB(255, 0, 0);
constexpr vd::COLORREF kWhite = vd::RGB(255, 255, 255);

using depthlegend::kBothSoundings;
using depthlegend::kContours;
using depthlegend::kMeasuredSoundings;
using depthlegend::kTint;

struct LegendRow {
    vd::COLORREF colour;
    std::string label;
};

std::string DepthLabel(int metres) { return vd::format("＜%dm", metres); }

std::vector<LegendRow> TintRows(int baseColour)
{
    std::vector<LegendRow> rows;
    for (int row = 0; row < 13; ++row) {
        // Past the ramp's nine steps the blues fall by 12 a row.
        const vd::COLORREF colour =
            row < 9 ? DepthRampColour(baseColour, row + 1) : vd::RGB(0, 0, 243 - 12 * (row - 9));
        const int metres = row == 0 ? 0 : row == 1 ? -200 : 500 - 500 * row;
        rows.push_back({colour, DepthLabel(metres)});
    }
    return rows;
}

std::vector<LegendRow> ReliefRows(int baseColour)
{
    std::vector<LegendRow> rows;
    const int metres[3] = {0, -1000, -4000};
    for (int row = 0; row < 3; ++row) {
        const vd::COLORREF ramp = DepthRampColour(baseColour, row + 2);
        rows.push_back({vd::RGB(0, vd::GetGValue(ramp), vd::GetBValue(ramp)), DepthLabel(metres[row])});
    }
    return rows;
}

std::vector<LegendRow> ContourRows(int baseColour)
{
    std::vector<LegendRow> rows;
    for (int row = 0; row < 6; ++row)
        rows.push_back({DepthRampColour(baseColour, row + 1), DepthLabel(-1000 * row)});
    return rows;
}

void DrawSwatchRows(vd::Dc& dc, const std::vector<LegendRow>& rows, int top, int right, const vd::Pen& outline)
{
    const vd::Pen earlier = dc.SelectObject(outline);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int x = right - 135;
        const int y = top + 30 + 22 * int(i);
        dc.FillSolidRect(x, y, 30, 15, rows[i].colour);
        dc.MoveTo(x, y);
        dc.LineTo(x + 30, y);
        dc.LineTo(x + 30, y + 15);
        dc.LineTo(x, y + 15);
        dc.LineTo(x, y);
        dc.SetBkColor(kWhite);
        dc.TextOut(right - 95, y, rows[i].label);
    }
    dc.SelectObject(earlier);
}

void DrawDotRows(vd::Dc& dc, const std::vector<LegendRow>& rows, int top, int right)
{
    const vd::Pen earlierPen = dc.SelectObject(vd::Pen(vd::PS_SOLID, 1, rows.front().colour));
    const vd::Brush earlierBrush = dc.SelectObject(vd::Brush(rows.front().colour));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            dc.SelectObject(vd::Pen(vd::PS_SOLID, 1, rows[i].colour));
            dc.SelectObject(vd::Brush(rows[i].colour));
        }
        const int y = top + 45 + 22 * int(i);
        dc.Ellipse(right - 122, y - 10, right - 118, y - 6);
        dc.TextOut(right - 95, top + 30 + 22 * int(i), rows[i].label);
    }
    dc.SelectObject(earlierPen);
    dc.SelectObject(earlierBrush);
}

} // namespace

extern "C" void OnSubmarineLegned(vd::Dc* dc, int kind, int bottom, int right, int relief, int baseColour)
{
    GuardDrawing(dc, [&](vd::Dc& dc) {
        const std::optional<vd::Rect> box = depthlegend::DepthLegendBox(kind, relief, bottom, right);
        if (!box)
            return; // no legend of that kind
        std::vector<LegendRow> rows;
        switch (kind) {
        case kTint:
            rows = relief == 0 ? TintRows(baseColour) : ReliefRows(baseColour);
            break;
        case kContours:
            rows = ContourRows(baseColour);
            break;
        case kBothSoundings:
            rows = {{kRed, "計測水深"}, {kBlack, "補間処理"}};
            break;
        default:
            rows = {{kRed, "計測水深"}};
            break;
        }
        const vd::Pen frame(vd::PS_SOLID, 2, kBlack);
        const vd::Pen earlier = dc.SelectObject(frame);
        dc.Rectangle(*box);
        dc.TextOut(right - 95, box->top + 6, "凡  例");
        dc.SetBkMode(vd::TRANSPARENT);
        if (kind == kTint || kind == kContours)
            DrawSwatchRows(dc, rows, box->top, right, vd::Pen(vd::PS_SOLID, 1, kBlack));
        else
            DrawDotRows(dc, rows, box->top, right);
        dc.SetBkMode(vd::OPAQUE);
        dc.SelectObject(earlier);
        dc.SetBkColor(kWhite);
    });
}
