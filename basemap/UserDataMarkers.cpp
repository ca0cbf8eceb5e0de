// OnCurrentFileCheck and OnDfCModule: the user's registered points on the overview, the current
// data file with its title box, or one data source of the binder list in that source's style.
#include "basemap/drawing/DrawingGuard.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/OverviewPointPlacement.h"
#include "basemap/projection/PrefectureFrames.h"
#include "contracts/dovanne.h"
#include "platform/fs/TextReader.h"
#include "platform/text/Format.h"
#include "platform/text/StringOps.h"

#include <array>
#include <cmath>
#include <functional>
#include <string_view>

namespace {

// Both fields are in 1/10000 degree, as DmsToTenThousandthDegrees gives them and Project takes
// them.
struct MarkerPoint {
    double latitude = 0;  // 1/10000 degree
    double longitude = 0;
};

// The latitude and longitude texts of a point line: the second and third blank-separated fields.
// A coordinate text is D.MMSS (degrees, minutes, seconds); a missing one reads as 0.
MarkerPoint ParsePointLine(std::string_view line)
{
    const std::size_t nameEnd = line.find(' ');
    // With no blank, nameEnd + 1 wraps to 0 and the whole line becomes the rest. ForEachPointLine
    // only passes lines holding a blank.
    const std::string_view rest = line.substr(nameEnd + 1);
    const std::size_t latEnd = rest.find(' ');
    const std::string_view latitude = rest.substr(0, latEnd);
    // With no blank after the latitude, the longitude is empty and reads as 0. Otherwise it runs
    // to the next blank or to the line's end, since a too-long length is clamped by substr. E.g.
    // "P1 34.4130 135.3000 note" yields "34.4130" and "135.3000".
    const std::string_view longitude =
        latEnd == std::string_view::npos ? std::string_view{} : rest.substr(latEnd + 1, rest.find(' ', latEnd + 1) - latEnd - 1);
    return {DmsToTenThousandthDegrees(latitude), DmsToTenThousandthDegrees(longitude)};
}

// Where the overview places a point: as its coast and its registered points, by the band
// projection at each point's own degree.
vd::Point ProjectMarker(const MarkerPoint& p, const OverviewPointPlacement& overview)
{
    const PixelPoint at = overview.Project(p.latitude, p.longitude);
    return {at.x, at.y};
}

OverviewPointPlacement BandOverview(int originX, float refLatitude, float refLongitude, float scale)
{
    // The table-ratio band projection: each marker takes the ratio at its own whole degree, as the
    // coast does. givenRatio keeps its default and is not read.
    return {.rule = OverviewPointPlacement::Rule::TableRatio,
            .refLatitude = refLatitude,
            .refLongitude = refLongitude,
            .scale = scale,
            .originX = originX};
}

// Every point line of a file (a line holding a blank; empty and ";" lines skipped). A file that
// cannot be opened has none.
void ForEachPointLine(const std::string& path, const std::function<void(const std::string&)>& visit)
{
    vd::TextReader reader;
    if (!reader.open(path))
        return;
    std::string line;
    while (reader.readLine(line)) {
        // A line needs a blank because the coordinates follow the first blank. A name alone is
        // skipped.
        if (line.empty() || line[0] == ';' || line.find(' ') == std::string::npos)
            continue;
        visit(line);
    }
}

enum class PointClass { Text, Picture, Album };

PointClass ClassOfLine(const std::string& line)
{
    // The whole line is searched, so an extension anywhere in it counts. Picture extensions are
    // checked first, so "a.al.jpg" is a picture, and any text containing ".al", such as ".alb", is
    // an album.
    const std::string lower = vd::toLowerAscii(line);
    for (const char* extension : {".bmp", ".jpg", ".gif", ".pcd", ".pic"})
        if (lower.find(extension) != std::string::npos)
            return PointClass::Picture;
    return lower.find(".al") != std::string::npos ? PointClass::Album : PointClass::Text;
}

// Indexed by the source's last decimal digit. The tens digit chooses the shape.
constexpr std::array<vd::COLORREF, 10> kSourceColours = {
    vd::RGB(255, 0, 0),   vd::RGB(255, 120, 120), vd::RGB(255, 200, 120), vd::RGB(0, 255, 0),
    vd::RGB(0, 140, 0),   vd::RGB(0, 255, 255),   vd::RGB(0, 0, 255),     vd::RGB(120, 120, 255),
    vd::RGB(160, 0, 0),   vd::RGB(90, 90, 90),
};

enum class SourceShape { Circle, Square, Triangle, None };

SourceShape ShapeOfSource(int source)
{
    // Sources 0-9 are circles, 10-19 squares and 20-29 triangles; 30 and up draw nothing. E.g. 13
    // is a square in the fourth colour, pure green.
    const int shape = source / 10;
    return shape == 0 ? SourceShape::Circle : shape == 1 ? SourceShape::Square : shape == 2 ? SourceShape::Triangle : SourceShape::None;
}

void DrawTriangle(vd::Dc& dc, int left, int base, int right, int apexX, int apexY)
{
    // Three line segments back to the start, so the triangle is an outline in the selected pen,
    // not a filled shape.
    dc.MoveTo(left, base);
    dc.LineTo(right, base);
    dc.LineTo(apexX, apexY);
    dc.LineTo(left, base);
}

} // namespace

extern "C" void OnCurrentFileCheck(vd::Dc* dc, int areaWidth, float refLatitude, float refLongitude, float scale,
                                   std::string dataFile, std::string title)
{
    GuardDrawing(dc, [&](vd::Dc& dc) {
        // Always the table-ratio band projection, with the origin column the overviews use at this
        // client width.
        const OverviewPointPlacement overview =
            BandOverview(OverviewOriginX(areaWidth), refLatitude, refLongitude, scale);
        const vd::Pen redPen(vd::PS_SOLID, 1, vd::RGB(255, 0, 0));
        const vd::Pen greenPen(vd::PS_SOLID, 1, vd::RGB(0, 255, 0));
        const vd::Pen bluePen(vd::PS_SOLID, 1, vd::RGB(0, 0, 255));
        const vd::Brush greenBrush(vd::RGB(0, 255, 0));
        // Red is selected first so the caller's pen is saved for restoring. Each point then
        // selects its own pen.
        const vd::Pen previousPen = dc.SelectObject(redPen);

        int texts = 0, pictures = 0, albums = 0;
        ForEachPointLine(dataFile, [&](const std::string& line) {
            const MarkerPoint point = ParsePointLine(line);
            const vd::Point at = ProjectMarker(point, overview);
            switch (ClassOfLine(line)) {
            case PointClass::Picture:
                ++pictures;
                dc.SelectObject(greenPen);
                break;
            case PointClass::Album:
                ++albums;
                dc.SelectObject(bluePen);
                break;
            case PointClass::Text:
                ++texts;
                dc.SelectObject(redPen);
                break;
            }
            // The box runs from two pixels above-left of the point to one pixel below-right,
            // smaller than OnDfCModule's marks.
            dc.Ellipse(at.x - 2, at.y - 2, at.x + 1, at.y + 1);
        });

        // The caller's pen is back before the title box, so both borders use it. The first
        // rectangle is filled with the caller's brush, then a green-filled one, one pixel shorter
        // at right and bottom, is drawn over it.
        dc.SelectObject(previousPen);
        dc.Rectangle(8, 8, 470, 65);
        const vd::Brush previousBrush = dc.SelectObject(greenBrush);
        dc.Rectangle(8, 8, 469, 64);

        vd::Font titleFont;
        titleFont.CreateFont(24, 0, 0, 0, 500, false, false, false, vd::SHIFTJIS_CHARSET, vd::OUT_TT_PRECIS,
                             vd::CLIP_DEFAULT_PRECIS, vd::PROOF_QUALITY, vd::VARIABLE_PITCH | vd::FF_ROMAN,
                             "ＭＳ ゴシック");
        const vd::Font previousFont = dc.SelectObject(titleFont);
        // Matches the box's green fill. It stays set for the counts line, which is written in the
        // caller's font after the title font is put back.
        dc.SetBkColor(vd::RGB(0, 255, 0));
        dc.TextOut(12, 13, "<ﾃﾞｰﾀﾌｧｲﾙ:" + title + "> ");
        dc.SelectObject(previousFont);
        dc.TextOut(30, 40, vd::format("ﾃｷｽﾄ=%d 画像=%d ｱﾙﾊﾞﾑ=%d", texts, pictures, albums));
        dc.SelectObject(previousBrush);
    });
}

extern "C" void OnDfCModule(vd::Dc* dc, int source, int firstLegendSource, int legendX, int legendY,
                            int legendRowHeight, int originX, std::string dataFile, float refLatitude,
                            float refLongitude, float scale)
{
    GuardDrawing(dc, [&](vd::Dc& dc) {
        // In C++, -3 % 10 is -3, so adding 10 and taking % 10 again maps a negative source into
        // 0-9 (here 7).
        const vd::COLORREF colour = kSourceColours[static_cast<std::size_t>(((source % 10) + 10) % 10)];
        // A negative source selects its pen and brush but draws neither markers nor a legend
        // symbol.
        const SourceShape shape = source < 0 ? SourceShape::None : ShapeOfSource(source);
        const vd::Pen pen(vd::PS_SOLID, 1, colour);
        const vd::Brush brush(colour);
        const vd::Pen previousPen = dc.SelectObject(pen);
        const vd::Brush previousBrush = dc.SelectObject(brush);

        if (shape != SourceShape::None) {
            const OverviewPointPlacement overview = BandOverview(originX, refLatitude, refLongitude, scale);
            ForEachPointLine(dataFile, [&](const std::string& line) {
                const MarkerPoint point = ParsePointLine(line);
                const vd::Point at = ProjectMarker(point, overview);
                // Circles and squares are filled with the source's brush. Triangles are outlines
                // only.
                if (shape == SourceShape::Circle)
                    dc.Ellipse(at.x - 2, at.y - 2, at.x + 2, at.y + 2);
                else if (shape == SourceShape::Square)
                    dc.Rectangle(at.x - 2, at.y - 2, at.x + 2, at.y + 2);
                else
                    DrawTriangle(dc, at.x - 2, at.y + 2, at.x + 2, at.x, at.y - 2);
            });

            // The legend symbol stands left of the source's title in the list.
            const int lx = legendX + 9;
            // One legend row per source from firstLegendSource on: source 12 with first 10, row
            // height 20 and legendY 100 gives ly = 2 * 20 + 100 + 8 = 148. The symbol is drawn
            // even when the file has no points or cannot be opened.
            const int ly = (source - firstLegendSource) * legendRowHeight + legendY + 8;
            if (shape == SourceShape::Circle)
                dc.Ellipse(lx - 3, ly - 3, lx + 4, ly + 4);
            else if (shape == SourceShape::Square)
                dc.Rectangle(lx - 3, ly - 3, lx + 3, ly + 3);
            else
                DrawTriangle(dc, lx - 3, ly + 2, lx + 3, lx, ly - 3);
        }

        // The pen and brush go back before the local pen and brush objects are destroyed at the
        // end of the lambda.
        dc.SelectObject(previousPen);
        dc.SelectObject(previousBrush);
    });
}
