// The whole-Japan, regional or prefecture map of the prefecture statistics: the background and
// title here, the map and its data through Surrick.
#include "view/prefmap/PrefectureStatisticsMap.h"

#include "app/document/AppFolders.h"
#include "app/document/ColourScheme.h"
#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/statistics/StatisticsRanking.h"
#include "app/statistics/StatisticsSelection.h"
#include "contracts/bindings/SurrickExports.h"
#include "contracts/surrick.h"
#include "graphics/BackgroundShade.h"
#include "platform/dc/Dc.h"
#include "view/common/PrefectureExtents.h"
#include "view/common/RenderContext.h"

namespace {

// Selections 0 to 3 each have an area title here; PrefectureMapTitle indexes this table by the
// prefecture selection.
const char* const kAreaTitles[] = {"日本列島 ", "西南日本 ", "中央日本 ", "東北日本 "};

// A projectionMode below 2 (0 or 1) takes the first projection text, and 2 or more takes the
// second.
std::string PrefectureMapTitle(int area, int projectionMode)
{
    // A selection outside 0..3, for example 7, leaves the brackets empty instead of indexing past
    // the table.
    const std::string areaTitle = area >= 0 && area < 4 ? kAreaTitles[area] : "";
    return "都道府県別データ  [" + areaTitle +
           (projectionMode < 2 ? "]  (サンソン図法、緯線・経線10°間隔)"
                               : "]  (アルベルス正積円錐図法、緯線・経線10°間隔)");
}

} // namespace

void DrawPrefectureStatisticsMap(const RenderContext& context, const PrefectureStatisticsMapInputs& inputs)
{
    const RenderDocumentParts& doc = context.document;
    SheetDrawState& draw = context.draw;
    vd::Dc& dc = context.dc;
    const int originX = context.originX;
    auto* island = Surrick().OnJapanDataIsland.fn;
    auto* dataDisplay = Surrick().OnPrefectureDataDisp.fn;
    auto* prefectureMap = Surrick().OnPrefectureMap.fn;

    // The whole client area is filled with the background colour and outlined in that colour's
    // shade pen. The previous brush and pen go back into the DC before any library call draws.
    const vd::Brush previousBrush = dc.SelectObject(vd::Brush(doc.colours.m_crBackground));
    const vd::Pen previousPen = dc.SelectObject(shade::ShadePen(doc.colours.m_crBackground));
    dc.Rectangle(0, 0, context.clientWidth, context.clientHeight);
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
    // The three kind tallies in the lent draw frame start from zero on each drawing.
    for (int kind = 0; kind < 3; ++kind)
        draw.m_anKindTally[std::size_t(kind)] = 0;

    // The selection goes in offset by 100, so selection 2 is passed as 102, together with the clip
    // index. The reference latitude, longitude and scale are then read back from the draw frame.
    SetPrefectureExtent(draw, doc.position.m_nPrefectureSel + 100, doc.position.m_nClipIndexMap);
    float latitude = draw.m_fRefLatitude;
    float longitude = draw.m_fRefLongitude;
    float scale = draw.m_fMapScale;
    // Selection 0 replaces the extent's frame with fixed values. A clip index below 2 takes the
    // first latitude and scale, and 2 or more takes the second; the longitude is the same in both
    // cases.
    if (doc.position.m_nPrefectureSel == 0) {
        const bool band = doc.position.m_nClipIndexMap < 2;
        latitude = band ? 455000.f : 370000.f;
        longitude = 1375000.f;
        scale = band ? 222.22223f : 2324.7693f;
    }
    // No registered point is placed on it: none is registered at a click, whatever map placed
    // points before.
    draw.m_overviewPointPlacement.reset();
    draw.m_bOverviewDrawsPoints = false;
    context.report.windowTitle = PrefectureMapTitle(doc.position.m_nPrefectureSel, doc.position.m_nClipIndexMap);

    // The ranks by prefecture (A) and the prefectures by rank (B), "%d|" each.
    std::string ranks;
    std::string prefectures;
    const StatisticsSelection& chosen = doc.statistics;
    // Both lists are filled only when m_nRanked is 1; otherwise both reach the library empty. Each
    // entry adds element 1 to ranks and element 0 to prefectures, so {5,1} then {12,2} give "1|2|"
    // and "5|12|".
    if (chosen.m_nRanked == 1)
        for (const auto& rank : doc.ranking.m_anPrefRank) {
            ranks += std::to_string(rank[1]) + "|";
            prefectures += std::to_string(rank[0]) + "|";
        }

    // The order sets the layering: the choropleth fill first, then the island call with the
    // graticule flag, then the borders, and the data display last. Each step is skipped when its
    // entry point is unbound.
    if (chosen.m_nChoropleth == 1 && prefectureMap)
        prefectureMap(&dc, ranks, doc.folders.m_strCoastDir, originX, doc.position.m_nClipIndexMap,
                      doc.position.m_nPrefectureSel, chosen.m_nTenClasses, latitude, longitude, scale);
    if (island)
        island(&dc, doc.folders.m_strAppDir, doc.folders.m_strCoastDir, chosen.m_nGraticule, originX,
               doc.position.m_nClipIndexMap, doc.position.m_nPrefectureSel, latitude, longitude, scale);
    if (chosen.m_nBorders == 1 && Surrick().OnPrectureLine.fn)
        Surrick().OnPrectureLine.fn(&dc, doc.folders.m_strCoastDir, originX, doc.position.m_nClipIndexMap,
                                    chosen.m_nBorderColour, 0, latitude, longitude, scale);
    // The data display receives the prefecture list, not the rank list. Its background code is 10
    // * m_nBackground + 1, so 2 gives 21, and it projects from the inputs' dataOriginX rather than
    // the context's originX.
    if (dataDisplay)
        dataDisplay(&dc, doc.folders.m_strAppDir, chosen.m_strPrefDataFile, prefectures, chosen.m_nColour,
                    chosen.m_nMethod, doc.position.m_nPrefectureSel, doc.position.m_nClipIndexMap, chosen.m_nRanked,
                    chosen.m_nTenClasses, 10 * chosen.m_nBackground + 1, latitude, longitude, scale,
                    float(inputs.dataOriginX), context.clientWidth, context.clientHeight);
}
