// The site names of one cell of the sheet map, or (in the overlay pass) the registered points of
// the data file with the hit list the mouse reads; and the found place with its red box.
#include "view/sheetmap/SheetMapDrawing.h"

#include "app/document/MapPosition.h"
#include "app/document/PointerState.h"
#include "app/document/SheetDrawState.h"
#include "app/document/SheetFrameBounds.h"
#include "app/placenames/PlaceNameKinds.h"
#include "app/registration/RecordPlacement.h"
#include "app/registration/VisibleRecords.h"
#include "app/settings/MapDisplaySettings.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/SheetGrid.h"
#include "dialogs/files/FileKind.h"
#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"
#include "platform/text/Cp932.h"
#include "platform/text/Cp932Text.h"
#include "platform/text/Format.h"
#include "userdata/PointThinning.h"
#include "view/common/PointTally.h"

#include <algorithm>

namespace {

// The record, tip and hit lists hold up to 5000 entries and end at an entry reading "999",
// whichever comes first.
constexpr int kListSize = 5000;
const std::string kListEnd = "999";

struct LabelFont {
    int height;
    int gap;
};

// A block's labels are one pixel smaller with tighter gaps. Example: setting 1 gives a height of
// 12 with a gap of 3 on a block, and 13 with 5 otherwise.
LabelFont FontFor(int fontHeightSetting, int mapFrame)
{
    const bool block = mapFrame == 2;
    switch (fontHeightSetting) {
    case 1:
        return block ? LabelFont{12, 3} : LabelFont{13, 5};
    case 3:
        return block ? LabelFont{10, 2} : LabelFont{11, 3};
    default: // 2, and any other value as the middle size
        return block ? LabelFont{11, 2} : LabelFont{12, 4};
    }
}

// The label's font, offsets and symbol size of one call.
struct LabelLayout {
    LabelFont font{};
    int offsetX = 0;
    int offsetY = 0;
    int symbolSize = 3;
};
constexpr int kLabelLineGap = 5;

// One call drawn, step by step; the members carry what the steps work out for the later ones.
class SheetPointsDrawing {
public:
    SheetPointsDrawing(SheetMapDrawing& r, const std::string& file, int drawKind, float scaleX, float scaleY,
                       int cellLeft, int cellTop, int cellWestSec, int cellSouthSec, int part, int pointsOnly, float n,
                       int cellIndex)
        : r(r), parts(r.parts), draw(r.draw), dc(r.dc), file(file), drawKind(drawKind), scaleX(scaleX), scaleY(scaleY),
          cellLeft(cellLeft), cellTop(cellTop), cellWestSec(cellWestSec), cellSouthSec(cellSouthSec), part(part),
          pointsOnly(pointsOnly), n(n), cellIndex(cellIndex)
    {
    }

    void Draw()
    {
        // Pen and brush 2 are selected, and the kept ones are put back on every way out, the early
        // one included.
        keptPen = dc.SelectObject(r.pens[2]);
        keptBrush = dc.SelectObject(r.brushes[2]);
        frame = parts.position.m_nMapFrame;
        // On a block only the last cell goes on; the others return at once.
        if (frame == 2 && !PlaceOnBlock()) {
            RestoreTools();
            return;
        }
        // The frame strings are set before loading, since the loader reads them as the records'
        // bounds.
        SetFrameBounds(parts.position, draw, parts.position.m_nRangeNorthSec, parts.position.m_nRangeWestSec,
                       parts.position.m_nRangeSouthSec, parts.position.m_nRangeEastSec);
        LayOutLabels();
        // Registered points come from this step's data file (the common area's while it is overlaid).
        LoadVisibleRecords(parts.spec, draw, drawKind == 6 ? r.settings.dataFile : file, draw.m_strFrameWest,
                           draw.m_strFrameSouth, draw.m_strFrameEast, draw.m_strFrameNorth, drawKind);
        vd::Font labelFont;
        // The label font's height comes from the layout, in the face named by the display
        // settings.
        labelFont.CreateFont(layout.font.height, 0, 0, 0, 400, false, false, false, vd::SHIFTJIS_CHARSET, 4,
                             vd::CLIP_DEFAULT_PRECIS, vd::PROOF_QUALITY, vd::VARIABLE_PITCH | vd::FF_SWISS,
                             parts.spec.m_strFontName);
        const vd::Font keptFont = dc.SelectObject(labelFont);
        draw.m_fPointScaleX = scaleX;
        draw.m_fPointScaleY = scaleY;
        draw.m_sheetPointPlacement =
            SheetPlacementOf(parts.position, draw, cellLeft, cellTop, cellWestSec, cellSouthSec);
        // The background goes transparent only for map figure 1 but is set opaque at the end in
        // every case.
        if (r.settings.mapFigure == 1)
            dc.SetBkMode(vd::TRANSPARENT);
        // Records are counted after loading, from what the loader put in the list.
        records = RecordCount();
        // Density applies to site names only; the overlay pass (points only) leaves the level as
        // set.
        if (pointsOnly == 0)
            SetDensity();
        DrawRecords();
        DrawFoundPlace();
        dc.SelectObject(keptFont);
        labelFont.DeleteObject();
        RestoreTools();
        dc.SetBkMode(vd::OPAQUE);
        // Every record entry is emptied, so nothing carries into the next call.
        for (std::string& entry : draw.m_astrPointRecord)
            entry.clear();
    }

private:
    void RestoreTools()
    {
        dc.SelectObject(keptPen);
        dc.SelectObject(keptBrush);
    }

    // A block draws its points once, at its last cell, from the block's north-west corner.
    bool PlaceOnBlock()
    {
        // Example: n = 5 makes cell 24 the last one.
        if (cellIndex != static_cast<int>(n * n - 1))
            return false;
        // The map mode gives the block's reach k, as in the frame bounds: 2 for 25, 3 for 49, else
        // 1.
        const int k = parts.position.m_nMapMode == 25 ? 2 : parts.position.m_nMapMode == 49 ? 3 : 1;
        const int south0 = DmsToSeconds(draw.m_astrSheetPosition[2]);
        const int west0 = DmsToSeconds(draw.m_astrSheetPosition[3]);
        // Positions are then measured from the block's corner on the client rather than the
        // cell's.
        cellLeft = r.originX;
        cellTop = r.originY;
        cellWestSec = west0 - k * kMeshWidthSeconds;
        cellSouthSec = south0 + (k - 2) * kMeshHeightSeconds; // the block's north edge less 7200 seconds
        return true;
    }

    // The label's size, gaps and offsets by the font setting and placement, published for the
    // mouse's tips.
    void LayOutLabels()
    {
        // The overlay's kind 6 uses the symbol-size setting, one larger on a free extent; site
        // names keep size 3.
        layout.symbolSize = draw.m_nPointDrawKind == 6 ? parts.spec.m_nSymbolSize : 3;
        if (frame == 3 && draw.m_nPointDrawKind == 6)
            layout.symbolSize = parts.spec.m_nSymbolSize + 1;
        layout.font = FontFor(parts.spec.m_nPlaceNameFontHeight, frame);
        const bool twoLines = r.settings.pointLabel == 3;
        // Placement 1 keeps offsets of 0. Example: placement 2 on a block with two-line labels
        // gives (-20, -16).
        if (r.labelPlacement == 2) {
            layout.offsetX = -20;
            if (frame == 2)
                layout.offsetY = twoLines ? -16 : -9;
            else
                layout.offsetY = twoLines ? -20 : -11;
        } else if (r.labelPlacement == 3) {
            layout.offsetX = -20;
            // Placement 3 drops the label 12 pixels only for single-line labels on a block, and 14
            // otherwise.
            layout.offsetY = frame == 2 && !twoLines ? 12 : 14;
        }
        draw.m_nSheetLabelHeight = layout.font.height;
        draw.m_nSheetLabelLineGap = kLabelLineGap;
        draw.m_nSheetLabelGap = layout.font.gap;
        draw.m_nSheetLabelOffsetX = layout.offsetX;
        draw.m_nSheetLabelOffsetY = layout.offsetY;
        draw.m_nSheetSymbolSize = layout.symbolSize;
    }

    int RecordCount() const
    {
        int count = 0;
        // Stops at the end mark or at the list's size.
        while (count < kListSize && draw.m_astrPointRecord[count] != kListEnd)
            ++count;
        return count;
    }

    // The density of the names: the setting, or worked out from the names the filter admits.
    void SetDensity()
    {
        // Any setting but 14 is used as it stands.
        if (r.pointDisplaySetting != 14) {
            draw.m_nPointLevel = r.pointDisplaySetting;
            return;
        }
        draw.m_nPointLevel = 0;
        int admitted = 0;
        for (int i = 0; i < records; ++i) {
            const std::string& record = draw.m_astrPointRecord[i];
            // With the first kind switched on every record counts. Otherwise the filter judges the
            // text before the first blank, or the whole record when there is none.
            if (parts.spec.m_anPlaceNameKind[0] == 1 ||
                FilterPlaceName(parts.spec, record.substr(0, record.find(' '))) == 1)
                ++admitted;
        }
        draw.m_nPointLevel = AutomaticSheetLevel(frame, parts.position.m_nMapMode, admitted);
    }

    std::optional<vd::Rect> ElevationLabel(int elevation, const std::string& value, int x, int y)
    {
        return r.DrawElevationLabel(elevation, value, x, y, layout.font.gap, kLabelLineGap, layout.offsetX,
                                    layout.offsetY, layout.symbolSize);
    }

    void DrawRecords()
    {
        int tipIndex = 0;
        for (int i = 0; i < records; ++i) {
            const std::string record = draw.m_astrPointRecord[i];
            // Projecting a record sets the point's x and y and its placed title and state in the
            // draw state.
            const int elevation = ProjectRecordToSheet(parts.position, parts.spec, draw, record, cellLeft, cellTop,
                                                       cellWestSec, cellSouthSec, i);
            const int x = draw.m_nPointX;
            const int y = draw.m_nPointY;
            // Only a kept-hit call (part -1) shows the placed state as the value.
            const std::string value = part == -1 ? draw.m_strPlacedState : std::string();
            // Points that project to x <= 0 are left out.
            if (x <= 0)
                continue;
            if (pointsOnly == 0) {
                DrawSiteName(elevation, value, x, y, tipIndex);
                ++tipIndex;
                // The tip count follows only the names drawn, not the records skipped.
                draw.m_nSiteNameTipCount = tipIndex;
            } else {
                DrawRegisteredPoint(record, elevation, value, x, y, i);
            }
        }
        // Kind 1 also publishes how many place names stand on the map.
        if (drawKind == 1)
            draw.m_nPlaceNameInMap = tipIndex;
        if (part == -1) {
            // The count advances by all records, skipped ones too, and is clamped to 4999 so the
            // end mark always fits. Example: 4990 plus 20 gives 4999, and the mark goes there.
            r.pointCount = std::min(r.pointCount + records, kListSize - 1);
            draw.m_astrHitRecord[r.pointCount] = kListEnd;
        }
    }

    // A site name: its symbol and a tip for the mouse, or its label.
    void DrawSiteName(int elevation, const std::string& value, int x, int y, int tipIndex)
    {
        if (parts.spec.m_nSiteNamePopup != 1) {
            ElevationLabel(elevation, value, x, y);
            return;
        }
        const std::string name = draw.m_strPlacedTitle;
        // The symbol is drawn only for mark styles below 4 and where the legend does not cover it.
        if (r.marks.markStyle < 4 && !r.UnderDepthLegend(x, y, layout.symbolSize))
            DrawPointMark(r.dc, r.marks, x, y, layout.symbolSize, PlaceNameKind(name));
        std::string tip;
        // The state text wins; otherwise an elevation of -899 or more is shown, e.g. 1234 gives
        // "/(1234m)".
        if (!value.empty())
            tip = "/" + value;
        else if (elevation >= -899)
            tip = vd::format("/(%dm)", elevation);
        // Tips past the list's size are drawn but not kept.
        if (tipIndex < kListSize) {
            draw.m_astrSiteNameTip[tipIndex] = name + tip;
            draw.m_anSiteNameTipX[tipIndex] = x;
            draw.m_anSiteNameTipY[tipIndex] = y;
        }
    }

    // A registered point: its kind tallied, its label in the kind's colours, its hit kept.
    void DrawRegisteredPoint(const std::string& record, int elevation, const std::string& value, int x, int y, int i)
    {
        const int kind = GetFileKind(record);
        const int previousStyle = r.marks.markStyle;
        TallySheetPoint(draw.m_anKindTally, record);
        // Kinds 8, 9 and 10 set styles 8, 4 and 10, and all others style 6. Only style 6 is undone
        // after the label, so the other styles stay set for the records that follow.
        r.marks.markStyle = kind == 8 ? 8 : kind == 9 ? 4 : kind == 10 ? 10 : 6;
        ElevationLabel(elevation, value, x, y);
        if (r.marks.markStyle == 6)
            r.marks.markStyle = previousStyle;
        // The hit list keeps room for its end mark at 4999.
        const int at = r.pointCount + i;
        if (part == -1 && at < kListSize - 1) {
            draw.m_astrHitRecord[at] = record;
            // Hit coordinates are kept as 16-bit values.
            draw.m_anHitX[at] = static_cast<std::int16_t>(x);
            draw.m_anHitY[at] = static_cast<std::int16_t>(y);
        }
    }

    // The found place, once, with its red box.
    void DrawFoundPlace()
    {
        const std::string& place = parts.pointer.m_strFindPlace;
        // Drawn once per map draw; the flag lives on the shared drawing object, which each draw
        // builds anew.
        if (place.empty() || r.foundPlaceDrawn)
            return;
        const int keptKind = draw.m_nPointDrawKind;
        const int keptLabel = r.settings.pointLabel;
        draw.m_nPointDrawKind = 1;
        draw.m_nPointLevel = 0;
        // Places of find kind 2 use label style 1, and all others style 3.
        r.settings.pointLabel = parts.pointer.m_nFindPlaceKind == 2 ? 1 : 3;
        const int number = ProjectRecordToSheet(parts.position, parts.spec, draw, place, cellLeft, cellTop, cellWestSec,
                                                cellSouthSec, 0);
        const int x = draw.m_nPointX;
        const int y = draw.m_nPointY;
        // The state is dropped when it only repeats the returned number.
        const std::string value =
            draw.m_strPlacedState == vd::format("%d", number) ? std::string() : draw.m_strPlacedState;
        const std::optional<vd::Rect> label = ElevationLabel(number, value, x, y);
        const vd::Pen boxPen = dc.SelectObject(r.pens[2]);
        const int w = std::max(vd::cp932Width(value), vd::cp932Width(draw.m_strPlacedTitle));
        // The box reaches further for longer texts. Example: a width of 10 gives 6 * 10 + 3 = 63
        // pixels; widths up to 6 give 45.
        const int reach = w > 6 ? 6 * w + 3 : 45;
        // The box frames the symbol and its label, on the side of the point the label stands.
        if (label && label->right <= x)
            r.DrawFrameRect(x - reach, y - 12, x + 8, y + 15);
        else
            r.DrawFrameRect(x - 8, y - 12, x + reach, y + 15);
        dc.SelectObject(boxPen);
        r.foundPlaceDrawn = true;
        // The draw kind and label style are put back; the point level stays at 0.
        draw.m_nPointDrawKind = keptKind;
        r.settings.pointLabel = keptLabel;
    }

    SheetMapDrawing& r;
    const SheetMapParts& parts;
    SheetDrawState& draw;
    vd::Dc& dc;
    const std::string& file;
    const int drawKind;
    const float scaleX;
    const float scaleY;
    // Not const: on a block, the last cell rewrites the four cell values to the block's corner.
    int cellLeft;
    int cellTop;
    int cellWestSec;
    int cellSouthSec;
    const int part;
    const int pointsOnly;
    const float n;
    const int cellIndex;
    vd::Pen keptPen;
    vd::Brush keptBrush;
    int frame = 0;
    LabelLayout layout;
    int records = 0;
};

} // namespace

void SheetMapDrawing::DrawSheetPoints(const std::string& file, int drawKind, float scaleX, float scaleY, int cellLeft,
                                      int cellTop, int cellWestSec, int cellSouthSec, int part, int pointsOnly, float n,
                                      int cellIndex)
{
    // A new step object per call, so the layout, frame and record count never carry from one cell
    // to the next.
    SheetPointsDrawing(*this, file, drawKind, scaleX, scaleY, cellLeft, cellTop, cellWestSec, cellSouthSec, part,
                       pointsOnly, n, cellIndex)
        .Draw();
}
