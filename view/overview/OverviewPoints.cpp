// The registered points of the current data file on the overview, coloured by kind, remembered in
// the draw frame's hit list for the mouse.
#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/registration/RegisteredData.h"
#include "app/settings/MapDisplaySettings.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/OverviewPointPlacement.h"
#include "dialogs/files/FileKind.h"
#include "platform/dc/Dc.h"
#include "platform/fs/TextReader.h"
#include "platform/text/Numbers.h"
#include "platform/text/StringOps.h"
#include "view/common/MapPalette.h"
#include "view/common/PointTally.h"
#include "view/common/RenderContext.h"
#include "view/overview/OverviewDrawer.h"

#include <cstdint>
#include <vector>

namespace {

// Capacity of the hit list. The loop stores at most this many lines, and the end marker goes at an
// index no higher than kHitListSize - 1.
constexpr int kHitListSize = 5000;

// Splits at every single blank, so runs of blanks give empty fields and a trailing blank gives an
// empty last field. For example, "a  b" traces to "a", "" (substr(2, 0)), "b". A line with no
// blank gives one field.
std::vector<std::string> SplitAtBlanks(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t blank = line.find(' ', start);
        fields.push_back(line.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    return fields;
}

} // namespace

// Reference latitude, longitude and scale come from the sheet's draw state. Only the projection
// rule and the given ratio depend on the arguments.
OverviewPointPlacement OverviewDrawer::PointPlacement(int mode, int ratioGiven, float ratio) const
{
    OverviewPointPlacement placement;
    placement.refLatitude = draw_.m_fRefLatitude;
    placement.refLongitude = draw_.m_fRefLongitude;
    placement.scale = draw_.m_fMapScale;
    placement.originX = context_.originX;
    // As the map's coast is drawn: a frame in the overviews' projection, a prefecture's area at its
    // fixed ratio or at each point's own degree.
    if (mode == 1) {
        placement.rule =
            ratioGiven != 0 ? OverviewPointPlacement::Rule::GivenRatio : OverviewPointPlacement::Rule::TableRatio;
        placement.givenRatio = ratio;
    } else {
        placement.rule =
            ClipIndexMap() > 1 ? OverviewPointPlacement::Rule::Albers : OverviewPointPlacement::Rule::TableRatio;
    }
    return placement;
}

void OverviewDrawer::DrawPoints(int mode)
{
    const RenderDocumentParts& doc = context_.document;
    SheetDrawState& draw = draw_;
    vd::Dc& dc = dc_;
    // DrawPoints and SetWindowFrame both need the placement set beforehand. Without it nothing is
    // drawn, and the tally and hit list keep their old contents.
    if (!draw.m_overviewPointPlacement)
        return;
    const OverviewPointPlacement& placement = *draw.m_overviewPointPlacement;

    vd::Font font;
    font.CreateFont(11, 0, 0, 0, 400, false, false, false, vd::SHIFTJIS_CHARSET, vd::OUT_DEFAULT_PRECIS,
                    vd::CLIP_DEFAULT_PRECIS, vd::DEFAULT_QUALITY, vd::DEFAULT_PITCH | vd::FF_DONTCARE,
                    doc.spec.m_strFontName);
    // The saved pen, brush and font are selected back after the loop, because the loop swaps the
    // pen and brush for each kind.
    const vd::Font previousFont = dc.SelectObject(font);
    const vd::Pen previousPen = dc.SelectObject(RendererPen(2));
    const vd::Brush previousBrush = dc.SelectObject(RendererBrush(3));
    // The tally restarts on each draw, so it counts only the points inside this frame.
    draw.m_anKindTally = {};

    // These are the degree-minute-second strings SetWindowFrame writes, parsed the same way as
    // each line's latitude and longitude so the two compare alike.
    const double north = vd::parseDouble(draw.m_strFrameNorth);
    const double south = vd::parseDouble(draw.m_strFrameSouth);
    const double east = vd::parseDouble(draw.m_strFrameEast);
    const double west = vd::parseDouble(draw.m_strFrameWest);

    int stored = 0;
    int previousKind = -1;
    vd::TextReader reader;
    std::string line;
    const bool opened = reader.open(doc.registered.m_strDataFile);
    // If the file fails to open, the loop is skipped. The count then ends at 0 and the end marker
    // lands in slot 0.
    while (opened && reader.readLine(line)) {
        // Any line kept here contains a blank, so SplitAtBlanks gives it at least two fields and
        // fields[1] exists.
        if (line.empty() || line[0] == ';' || line.find(' ') == std::string::npos)
            continue;
        const std::vector<std::string> fields = SplitAtBlanks(line);
        const std::string& latText = fields[1];
        const std::string lonText = fields.size() > 2 ? fields[2] : std::string();
        const double latValue = vd::parseDouble(latText);
        const double lonValue = vd::parseDouble(lonText);
        // Points outside the frame are not drawn, not tallied and not stored for the mouse.
        if (latValue < south || latValue > north || lonValue < west || lonValue > east)
            continue;

        // Coordinate texts are degrees, minutes and seconds, in 1/10000 degree here.
        const PixelPoint at = placement.Project(DmsToTenThousandthDegrees(latText), DmsToTenThousandthDegrees(lonText));
        const int x = at.x, y = at.y;

        const int kind = GetFileKind(vd::toLowerAscii(line));
        TallyPointOfKind(draw.m_anKindTally, kind);
        // The pen and brush change only when the kind differs from the previous kept line's, so a
        // run of one kind reuses the selection. The brush changes only in mode 1; other modes keep
        // brush 3.
        if (kind != previousKind) {
            const int pen = kind == 8 ? 12 : kind == 9 ? 2 : kind == 10 ? 24 : 5;
            const int brush = kind == 8 ? 5 : kind == 9 ? 2 : kind == 10 ? 12 : 1;
            dc.SelectObject(RendererPen(pen));
            if (mode == 1)
                dc.SelectObject(RendererBrush(brush));
            previousKind = kind;
        }

        // Modes other than 1 draw a 3-by-3 dot. Mode 1 draws kind 10 as a 5-by-5 square and other
        // kinds as a 4-by-4 ellipse. In mode 1 it also writes "field0/field3" beside the point
        // when the popup setting is 0.
        if (mode != 1) {
            dc.Ellipse(x - 2, y - 2, x + 1, y + 1);
        } else {
            if (kind == 10)
                dc.Rectangle(x - 2, y - 2, x + 3, y + 3);
            else
                dc.Ellipse(x - 2, y - 2, x + 2, y + 2);
            if (doc.spec.m_nPointPopup == 0)
                dc.TextOut(x + 4, y - 7, fields[0] + "/" + (fields.size() > 3 ? fields[3] : std::string()));
        }

        // The raw line and its pixel position are kept so a mouse hit can find the record.
        // Positions are narrowed to 16 bits.
        if (stored < kHitListSize) {
            draw.m_astrHitRecord[static_cast<std::size_t>(stored)] = line;
            draw.m_anHitX[static_cast<std::size_t>(stored)] = static_cast<std::int16_t>(x);
            draw.m_anHitY[static_cast<std::size_t>(stored)] = static_cast<std::int16_t>(y);
            ++stored;
        }
    }

    // The count is capped at 4999 so the "999" end marker's index stays inside the list. For
    // example, 120 stored points give count 120 and the marker in slot 120.
    drawn_.pointCount = stored < kHitListSize - 1 ? stored : kHitListSize - 1;
    draw.m_astrHitRecord[static_cast<std::size_t>(drawn_.pointCount)] = "999";
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousFont);
}
