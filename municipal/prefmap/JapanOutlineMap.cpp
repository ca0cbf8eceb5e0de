// OnJapanDataIsland: the outline map of Japan and its neighbours: graticule, the inset's frame,
// the coast, the Far East borders and the labelled cities of the Far East, each name read whole
// on the device or left out.
#include "basemap/drawing/DrawingGuard.h"
#include "basemap/drawing/LabelBesideMark.h"
#include "basemap/drawing/PenTrace.h"
#include "basemap/files/MapLabelFile.h"
#include "basemap/files/OutlinePolylineFile.h"
#include "contracts/surrick.h"
#include "municipal/SurrickText.h"
#include "municipal/prefmap/OutlineGraticule.h"
#include "municipal/prefmap/OutlineProjection.h"
#include "platform/dc/GdiConstants.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr int kOutlineLabelFontHeight = 10;
constexpr int kNameGap = 4;   // between a city's mark and its name
constexpr int kNameAbove = 6; // the name's cell starts above the mark's centre

void DrawGraticuleSegment(vd::Dc& dc, const surrick::OutlineProjection& projection,
                          const surrick::GraticuleSegment& segment)
{
    auto project = [&](const GeoPoint& p) {
        const int degree = (segment.parallel ? segment.from.latitude : p.latitude) / 10000;
        return projection.Project(p.latitude, p.longitude, degree);
    };
    basemap::DrawSegment(dc, project(segment.from), project(segment.to));
}

void DrawOutlineFile(vd::Dc& dc, const std::string& path, const surrick::OutlineProjection& projection, bool inset)
{
    const auto records = ReadOutlinePolylineFile(path);
    if (!records)
        return;
    PenTrace trace(dc);
    for (const OutlineRecord& record : *records) {
        if (record.isPenUp()) {
            trace.Lift();
            continue;
        }
        GeoPoint point{record.latitude, record.longitude};
        if (inset)
            point = surrick::ShiftIntoInset(point);
        trace.To(projection.Project(point.latitude, point.longitude, record.latitude / 10000));
    }
}

// Where a city's name is written, right of its mark or left of it, whole on the device; nullopt
// when it is left out. A device of no known size (a recording without a picture) cuts nothing.
std::optional<vd::Point> NamePlace(const vd::Dc& dc, const std::string& name, PixelPoint mark)
{
    const vd::Point right{mark.x + kNameGap, mark.y - kNameAbove};
    vd::Rect device;
    if (dc.GetClipBox(device) == vd::NULLREGION)
        return right;
    const vd::Size cell = dc.GetTextExtent(name);
    const std::optional<vd::Rect> placed =
        PlaceBesideMark(vd::Rect{right.x, right.y, right.x + cell.cx, right.y + cell.cy}, mark.x, mark.y, device,
                        [&device](const vd::Rect& at) {
                            return device.left <= at.left && at.right <= device.right && device.top <= at.top &&
                                   at.bottom <= device.bottom;
                        });
    if (!placed)
        return std::nullopt;
    return vd::Point{placed->left, placed->top};
}

} // namespace

extern "C" void OnJapanDataIsland(vd::Dc* dc, std::string labelFolder, std::string outlineFolder, int graticuleFlag,
                                  int originX, int projectionMode, int insetFlag, float refLatitude,
                                  float refLongitude, float scale)
{
    GuardDrawing(dc, [&](vd::Dc& dc) {
        const surrick::OutlineProjection projection(projectionMode, originX, refLatitude, refLongitude, scale);
        const bool inset = insetFlag == 0;
        const vd::Pen greyPen(vd::PS_SOLID, 1, 0xA0A0A0);
        const vd::Pen coastPen(vd::PS_SOLID, 1, vd::RGB(0, 0, 0));
        const vd::Pen borderPen(vd::PS_SOLID, 1, 0x0080FF);
        const vd::Pen callerPen = dc.SelectObject(greyPen);

        if (graticuleFlag == 1)
            for (const auto& segment : surrick::OutlineGraticule(projection.IsBand(), inset))
                DrawGraticuleSegment(dc, projection, segment);
        if (inset)
            for (const auto& segment : surrick::InsetFrame())
                DrawGraticuleSegment(dc, projection, segment);

        dc.SelectObject(coastPen);
        DrawOutlineFile(dc, outlineFolder + "BN_JMAPA.DAT", projection, inset);
        dc.SelectObject(borderPen);
        DrawOutlineFile(dc, outlineFolder + "FEBORDER.DAT", projection, inset);

        // The marks stay at their true places; the names are blue, which the call leaves set.
        dc.SetTextColor(0xFF0000);
        const vd::Font font = surrick::MapFont(kOutlineLabelFontHeight, surrick::kMinchoFace);
        const vd::Font callerFont = dc.SelectObject(font);
        if (const auto labels = ReadFarEastLabelFile(labelFolder + "FarEast.DAT"))
            for (const MapLabel& label : *labels) {
                const PixelPoint p = projection.Project(label.latitude, label.longitude, label.latitudeDegree);
                dc.Rectangle(p.x - 2, p.y - 2, p.x + 2, p.y + 2);
                if (const std::optional<vd::Point> at = NamePlace(dc, label.name, p))
                    dc.TextOut(at->x, at->y, label.name);
            }
        dc.SelectObject(callerFont);
        dc.SelectObject(callerPen);
    });
}
