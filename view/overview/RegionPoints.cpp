// The site names of the site-name file on the regional map, thinned by the point display level,
// with their symbols and labels.
#include "app/document/SheetDrawState.h"
#include "app/placenames/PlaceNameKinds.h"
#include "app/registration/RecordPlacement.h"
#include "app/registration/VisibleRecords.h"
#include "app/settings/EnvironmentSettings.h"
#include "app/settings/MapDisplaySettings.h"
#include "platform/dc/Dc.h"
#include "userdata/PointThinning.h"
#include "view/common/PointMarks.h"
#include "view/common/RenderContext.h"
#include "view/overview/OverviewDrawer.h"

namespace {

// The point display setting value at which the level is computed from how many names would show.
constexpr int kAutomaticLevel = 14;
constexpr int kReadPlainList = 1;

} // namespace

void OverviewDrawer::DrawRegionPoints(const OverviewPointPlacement& placement)
{
    const RenderDocumentParts& doc = context_.document;
    SheetDrawState& draw = draw_;
    vd::Dc& dc = dc_;
    const int fontHeight = doc.spec.m_nPlaceNameFontHeight == 1 ? 13 : doc.spec.m_nPlaceNameFontHeight == 2 ? 12 : 11;
    vd::Font font;
    font.CreateFont(fontHeight, 0, 0, 0, 400, false, false, false, vd::SHIFTJIS_CHARSET, vd::OUT_DEFAULT_PRECIS,
                    vd::CLIP_DEFAULT_PRECIS, vd::DEFAULT_QUALITY, vd::DEFAULT_PITCH | vd::FF_DONTCARE,
                    doc.spec.m_strFontName);
    const vd::Font previousFont = dc.SelectObject(font);
    // The current pen and brush are saved rather than replaced, so whatever the label drawing
    // selects is undone at the end.
    const vd::Pen previousPen = dc.GetCurrentPen();
    const vd::Brush previousBrush = dc.GetCurrentBrush();
    const int previousBkMode = dc.SetBkMode(vd::TRANSPARENT);
    constexpr int gap = 5;
    constexpr int symbolSize = 3;
    constexpr int secondLine = 5;
    // Right of the symbol; or 20 pixels left and up (11, 20 for two lines) or 14 down.
    const bool twoLines = marks_.pointLabel == 3;
    const int offsetX = labelPlacement_ == 2 || labelPlacement_ == 3 ? -20 : 0;
    const int offsetY = labelPlacement_ == 2 ? (twoLines ? -20 : -11) : labelPlacement_ == 3 ? 14 : 0;
    const LabelRoom room = LabelRoomOf(context_);

    // Loads the records inside the frame strings into m_astrPointRecord, ended by a "999" entry
    // that both loops stop at.
    LoadVisibleRecords(doc.spec, draw, doc.environment.m_strSiteNameFile, draw.m_strFrameWest, draw.m_strFrameSouth,
                       draw.m_strFrameEast, draw.m_strFrameNorth, kReadPlainList);
    const int setting = doc.spec.m_nPointDisplayFlag;
    int level = setting;
    // Automatic level: counts records whose first field passes the place-name filter, or every
    // record when the first kind setting is 1. The level is then derived from that count.
    if (setting == kAutomaticLevel) {
        int shown = 0;
        for (std::size_t i = 0; i < draw.m_astrPointRecord.size() && draw.m_astrPointRecord[i] != "999"; ++i) {
            const std::string& record = draw.m_astrPointRecord[i];
            const std::string name = record.substr(0, record.find(' '));
            if (doc.spec.m_anPlaceNameKind[0] == 1 || FilterPlaceName(doc.spec, name) != -1)
                ++shown;
        }
        level = AutomaticRegionLevel(shown);
    }
    // The derived level is in force only for the projection pass. It is reset to the setting
    // afterwards, so an automatic value is never left stored.
    draw.m_nPointLevel = level;

    for (std::size_t i = 0; i < draw.m_astrPointRecord.size() && draw.m_astrPointRecord[i] != "999"; ++i) {
        const int value =
            ProjectRecordToRegion(doc.spec, placement, draw, draw.m_astrPointRecord[i], static_cast<int>(i));
        // Records that project to an x of 0 or less are skipped.
        if (draw.m_nPointX <= 0)
            continue;
        // The symbol's shape and the label's colour follow the name's kind.
        DrawElevationLabel(dc, marks_, draw.m_strPlacedTitle, value, draw.m_strPlacedState, draw.m_nPointX,
                           draw.m_nPointY, gap, secondLine, offsetX, offsetY, symbolSize, room);
    }
    draw.m_nPointLevel = setting;
    // Setting the first record to "999" leaves the list empty for the next reader.
    draw.m_astrPointRecord[0] = "999";

    dc.SetBkMode(previousBkMode);
    dc.SelectObject(previousFont);
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBrush);
    // Clears the mark style the labels selected, so the next drawing starts without one.
    marks_.selectedMarkStyle = -1;
}
