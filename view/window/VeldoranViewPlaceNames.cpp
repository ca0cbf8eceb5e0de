// The view's place-name layer on the sheet map: a panel with the search condition (Dovanne's
// OnGnpfOutPut before the drawing) and the counts (after it), the hits searched and drawn, or
// the kept results drawn again, and on a wide view the button that opens the search (put up
// before the sheet map is drawn, so that its names keep clear of it); and the command that hides
// the hits.
#include "app/document/MapDisplayMode.h"
#include "view/window/VeldoranView.h"

#include "app/document/VeldoranDoc.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/dovanne.h"
#include "platform/ui/windows/WaitCursor.h"
#include "view/common/RenderContext.h"
#include "view/navigation/ViewNavigation.h"
#include "view/overview/BevelBox.h"
#include "view/placenames/PlaceNameLayer.h"
#include "view/placenames/SearchResultLines.h"

#include <algorithm>

namespace {

constexpr int kWideView = 800;
constexpr int kSearchButton = 40;

} // namespace

void CVeldoranView::DrawPlaceNameLayer(vd::Dc& dc, int flag)
{
    CVeldoranDoc& doc = *m_pDoc;
    const int w = m_nSavedWidth;
    const bool wide = w > kWideView;
    const vd::Rect panel = wide ? vd::Rect{w - 185, 175, w - 10, 300} : vd::Rect{5, 630, 455, 690};
    DrawWhiteBevelBox(dc, panel.left, panel.top, panel.right, panel.bottom);

    auto* writeCondition = Dovanne().OnGnpfOutPut.fn;
    const bool facilities = doc.search.m_nPlaceNameLayer > 0;
    const auto condition = [&](int phase) {
        if (!writeCondition)
            return;
        writeCondition(&dc, phase, panel.left, panel.top, doc.search.m_nPlaceNameLayer, doc.search.m_nResultCount,
                       doc.search.m_nResultDrawn, facilities ? doc.search.m_nGnpfValue4 : doc.search.m_nGnpfValue3,
                       facilities ? -1 : doc.search.m_nGnpfValue4, doc.search.m_nGnpfValue5, w,
                       doc.search.m_strGnpfText1, doc.search.m_strGnpfText2, doc.search.m_strGnpfText3,
                       doc.search.m_strGnpfText4, doc.search.m_strGnpfText5, doc.search.m_strGnpfText6,
                       doc.search.m_strGnpfRest);
    };
    condition(0);
    {
        vd::WaitCursor wait;
        RenderReport report;
        RenderContext context = DocumentRenderContext(dc, doc, m_drawFrame, w, m_nSavedHeight, report);
        context.originX = m_nMapOriginX;
        context.originY = m_nMapOriginY;
        if (flag == 0) {
            doc.search.TakeDrawnSearch(DrawPlaceNameSearch(context));
            // The repaint the drawing causes passes once, so the hits stay on the map.
            doc.repaint.m_nMapDisplayMode = map_display::kSkipOnce;
        } else if (doc.search.m_nResultCount > 0 && doc.search.m_strPlaceNameState != "GNPF")
            doc.search.m_nResultDrawn = DrawKeptSearchResults(context);
        ShowRenderReport(report);
    }
    condition(1);
    // The sheet map put the button up before it drew its names; a layer drawn on its own puts it up now.
    m_pNavigation->AddPlaceNameSearchButton();
}

void CVeldoranView::OnHidePlaceNames()
{
    CVeldoranDoc& doc = *m_pDoc;
    const int count = std::clamp(doc.search.m_nResultCount, 0, kSearchResultRoom);
    std::fill_n(doc.search.m_astrPlaceRecord.begin(), count, std::string());
    m_drawFrame.m_astrResultFileLine.clear();
    doc.search.m_nPlaceNameLayer = -1;
    doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
    doc.pointer.m_nFindPlaceKind = 1;
    doc.search.m_nResultCount = 0;
    m_pNavigation->SetViewButton(kSearchButton, "", 0, 0, 0, 0);
    InvalidateView(true);
}
