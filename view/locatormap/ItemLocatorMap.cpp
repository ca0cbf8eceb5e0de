// The small locator map of an album or route item: the sheet map's registered points, the mark of
// the item in hand, a shaded frame and, on request, the coast, the borders and the route, all at
// 10/d of the sheet map's size.
#include "view/locatormap/ItemLocatorMap.h"

#include "app/document/AppFolders.h"
#include "app/document/ColourScheme.h"
#include "app/document/CurrentEntry.h"
#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/routes/RouteState.h"
#include "app/settings/MapDisplaySettings.h"
#include "basemap/projection/SheetGrid.h"
#include "contracts/bindings/DovanneExports.h"
#include "dialogs/files/FileKind.h"
#include "platform/dc/Dc.h"
#include "platform/text/Numbers.h"
#include "platform/text/StringOps.h"
#include "view/common/MapPalette.h"
#include "view/common/RenderContext.h"

#include <cmath>
#include <vector>

namespace {

// The most points read from the hit list; as the marked index it also means no match.
constexpr std::size_t kLocatorPoints = 200;

// The floor of the root, at least 1: mode 9 gives 3, mode 25 gives 5, modes 0 and 1 give 1.
int SheetsPerSide(int mapMode) { return std::max(1, int(std::sqrt(double(mapMode)))); }

// The centre sheet's coast and borders under the locator's frame. Scales are pixels per 1/320 of
// a sheet, the unit Dovanne places a sheet in, so the coast fills the frame.
void DrawAreaCoast(const RenderContext& context, int d, int top, int left)
{
    const RenderDocumentParts& doc = context.document;
    const SheetDrawState& draw = context.draw;
    const int n = doc.position.m_nMapFrame == 1 ? 1 : SheetsPerSide(doc.position.m_nMapMode);
    // The centre sheet: entry 1 for a single sheet, mode/2 for a block (4 of 9, 12 of 25); a
    // negative mode counts as 0.
    const std::size_t cell = doc.position.m_nMapFrame == 1 ? 1 : std::size_t(std::max(doc.position.m_nMapMode, 0) / 2);
    // A short list or a code under four characters draws no coast.
    if (cell >= draw.m_astrBlockMeshCode.size())
        return;
    const std::string& code = draw.m_astrBlockMeshCode[cell];
    if (code.size() < 4)
        return;
    // A code "5339" gives latitude 53 mesh heights and longitude (39 + kMeshFirstLongitudeDegree)
    // mesh widths.
    const int latitude = vd::parseInt(code.substr(0, 2)) * kMeshHeightSeconds;
    const int longitude = (vd::parseInt(code.substr(2, 2)) + kMeshFirstLongitudeDegree) * kMeshWidthSeconds;
    // The locator's width*10/d pixels spread over n sheets of kSheetUnits each, so a 3x3 block at
    // d = 20 divides by 60 sheet units.
    const float units = float(n) * float(d) * float(kSheetUnits);
    const float scaleX = float(draw.m_nMapPixelWidth) * 10.f / units;
    const float scaleY = float(draw.m_nMapPixelHeight) * 10.f / units;
    DovanneExports& dovanne = Dovanne();
    if (dovanne.OnWholeCoastLine.fn)
        dovanne.OnWholeCoastLine.fn(&context.dc, doc.position.m_nMapFrame, doc.position.m_nMapMode, longitude, latitude,
                                    left, top, 0, 0, scaleX, scaleY, doc.colours.m_nCstlnColor,
                                    doc.folders.m_strCoastDir);
    // Borders only with m_nPrefBorder 1, and after the coast so they lie over it.
    if (doc.spec.m_nPrefBorder == 1 && dovanne.OnWholePrfctrLine.fn)
        dovanne.OnWholePrfctrLine.fn(&context.dc, doc.position.m_nMapFrame, doc.position.m_nMapMode, longitude,
                                     latitude, left, top, 0, 0, doc.spec.m_nSubprefBorder, scaleX, scaleY,
                                     doc.spec.m_strPrefBorderColour, doc.folders.m_strCoastDir);
}

} // namespace

// Pen and brush 0 replace the old ones, which come back at the end; between, grid, points, mark,
// frame, coast and route go down in that order, each over the last.
void DrawItemLocatorMap(const RenderContext& context, const ItemLocatorMapInputs& inputs)
{
    const int d = inputs.divisor, top = inputs.top, left = inputs.left;
    if (d <= 0)
        return; // no scale to draw at
    const RenderDocumentParts& doc = context.document;
    SheetDrawState& draw = context.draw;
    vd::Dc& dc = context.dc;
    // Integer scaling from the context's origin: with d = 20 a point 100 px right of the origin
    // lands 50 px right of left.
    const auto scaleX = [&](int px) { return left + (px - context.originX) * 10 / d; };
    const auto scaleY = [&](int py) { return top + (py - context.originY) * 10 / d; };
    const int width = draw.m_nMapPixelWidth;
    const int height = draw.m_nMapPixelHeight;

    const vd::Pen previousPen = dc.SelectObject(RendererPen(0));
    const vd::Brush previousBrush = dc.SelectObject(RendererBrush(0));

    // A block frame splits the locator into n by n sheets: n = 3, d = 10 and a 300-px map give
    // lines at left + 100 and left + 200.
    if (doc.position.m_nMapFrame == 2) {
        const int n = SheetsPerSide(doc.position.m_nMapMode);
        dc.SelectObject(RendererPen(17));
        for (int i = 1; i < n; ++i) {
            const int x = left + width * i * 10 / (n * d);
            dc.MoveTo(x, top);
            dc.LineTo(x, top + height * 10 / d);
            const int y = top + height * i * 10 / (n * d);
            dc.MoveTo(left, y);
            dc.LineTo(left + width * 10 / d, y);
        }
    }

    const auto circle = [&](std::size_t i) {
        const int x = scaleX(draw.m_anHitX[i]);
        const int y = scaleY(draw.m_anHitY[i]);
        // A box from -3 to +2 around the point, 5 px across.
        dc.Ellipse(x - 3, y - 3, x + 2, y + 2);
    };
    // Only the first record containing the mark is kept.
    std::size_t marked = kLocatorPoints;
    // The last point's kind sets the frame's lower edge; without points, the entry's.
    int kind = doc.entry.m_nFileKind;
    // Records stop at "999" or after kLocatorPoints, whichever comes first.
    for (std::size_t i = 0; i < kLocatorPoints && draw.m_astrHitRecord[i] != "999"; ++i) {
        const std::string& record = draw.m_astrHitRecord[i];
        kind = GetFileKind(record);
        int pen = 0, brush = 0;
        // Kinds 8 and 10 and kinds below 5 get their own pen and brush; any other kind keeps pen
        // and brush 0.
        if (kind == 8)
            pen = 12, brush = 5;
        else if (kind == 10)
            pen = 24, brush = 12;
        else if (kind < 5)
            pen = 5, brush = 1;
        dc.SelectObject(RendererPen(pen));
        dc.SelectObject(RendererBrush(brush));
        circle(i);
        // The record is lowered before the search, so the mark must be lower case; an empty mark
        // matches the first record.
        if (marked == kLocatorPoints && vd::toLowerAscii(record).find(inputs.mark) != std::string::npos)
            marked = i;
    }
    // Drawn again over the others so the marked point stays visible.
    if (marked < kLocatorPoints) {
        dc.SelectObject(RendererPen(2));
        dc.SelectObject(RendererBrush(2));
        circle(marked);
    }

    // One pixel past the scaled map, so the frame clears its edge.
    const int right = width * 10 / d + left + 1;
    const int bottom = height * 10 / d + top + 1;
    dc.SelectObject(RendererPen(0));
    // Pen 0 draws the top and left edges twice; the bottom and right take pen 15 for kinds up to
    // 4, else 17, with an inner pen-17 line, which shades the frame.
    dc.MoveTo(left - 4, bottom + 3);
    dc.LineTo(left - 4, top - 4);
    dc.LineTo(right + 5, top - 4);
    dc.MoveTo(left - 3, top - 3);
    dc.LineTo(right + 4, top - 3);
    dc.MoveTo(left - 3, bottom + 3);
    dc.LineTo(left - 3, top - 4);
    dc.SelectObject(RendererPen(kind <= 4 ? 15 : 17));
    dc.MoveTo(left - 3, bottom + 3);
    dc.LineTo(right + 4, bottom + 3);
    dc.LineTo(right + 4, top - 3);
    dc.SelectObject(RendererPen(17));
    dc.MoveTo(left - 1, bottom + 1);
    dc.LineTo(right + 2, bottom + 1);
    dc.LineTo(right + 2, top - 2);

    if (inputs.mode == -1)
        DrawAreaCoast(context, d, top, left);

    const int count = inputs.routePointCount;
    // Skipped for a count of 0 or AreaData entries; a negative count gives no points, and a larger
    // count is cut to the stored points.
    if (count != 0 && doc.routes.m_strEntryMode != "AreaData") {
        std::vector<vd::Point> route;
        const std::size_t points =
            std::min<std::size_t>(std::size_t(std::max(count, 0)), doc.routes.m_aptRoutePoint.size());
        for (std::size_t i = 0; i < points; ++i)
            route.push_back({scaleX(doc.routes.m_aptRoutePoint[i].x), scaleY(doc.routes.m_aptRoutePoint[i].y)});
        dc.SelectObject(RendererPen(11));
        // Polyline is called only with at least one point.
        if (!route.empty())
            dc.Polyline(route.data(), int(route.size()));
    }
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBrush);
}
