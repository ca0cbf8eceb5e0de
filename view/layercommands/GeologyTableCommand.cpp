#include "view/layercommands/GeologyTableCommand.h"

#include "app/document/AppFolders.h"
#include "app/document/RepaintState.h"
#include "app/layers/GeologySelection.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/dovanne.h"
#include "platform/dc/ImageDc.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/layercommands/LayerCommandDocument.h"
#include "view/navigation/ViewNavigation.h"

#include <algorithm>

void OnGeologyTable(ViewFrame& view, const LayerCommandDocument& doc)
{
    doc.repaint.m_bRestoreOnce = -1;
    if (doc.anyLayerOn()) {
        view.SaveRestoreMap(0, 0, 0, 0, 0, view.State().m_nSavedWidth, view.State().m_nSavedHeight);
        doc.repaint.m_bRestoreOnce = 1;
    }
    doc.repaint.m_strViewState = "GEOLEND";
    view.Navigation().RemoveViewButtons(1);
    view.InvalidateView(true);
}

bool DrawGeologyCompositionTable(ViewFrame& view, const LayerCommandDocument& doc, vd::Dc& dc)
{
    auto* table = Dovanne().OnG4LegendTable.fn;
    if (!table)
        return false;
    // The rocks of the map are outlined only after a surface-geology drawing.
    const bool surfaceGeology =
        (doc.layers.geology.m_nGeologyLayer == 1 || doc.layers.geology.m_nLandClassLayer == 1) &&
        doc.layers.geology.m_nGeoLead == 0;
    const auto drawOn = [&](vd::Dc& target) {
        table(&target, surfaceGeology ? 1 : -1, doc.layers.geology.m_nGeoLead, 2, 240, doc.layers.geology.m_nGeoOption,
              0, 0, view.State().m_nSavedWidth, 0, view.State().m_nSavedHeight, 10.0f, 10.0f, 10.0f, 10.0f, "", "", "",
              "", "", doc.folders.m_strAppDir, "");
    };
    const int width = view.State().m_nSavedWidth;
    const int height = view.State().m_nSavedHeight;
    if (width >= kGeologyTablePage.cx && height >= kGeologyTablePage.cy) {
        drawOn(dc);
        return true;
    }
    // The table has a page of fixed size: a smaller window shows the whole page rather than cut
    // at its right. A narrower window narrows the page but keeps its height, so its 10-pixel
    // texts stay legible; it is lowered too only in a window shorter than the page, or one so
    // narrow that the characters would keep less than kLeastCharacterWidth of their width.
    constexpr double kLeastCharacterWidth = 0.75;
    vd::ImageDc page(kGeologyTablePage.cx, kGeologyTablePage.cy);
    drawOn(page);
    const double across = std::min(1.0, double(width) / kGeologyTablePage.cx);
    const double down = std::min({1.0, double(height) / kGeologyTablePage.cy, across / kLeastCharacterWidth});
    dc.SetStretchBltMode(vd::HALFTONE);
    dc.StretchBlt(0, 0, int(kGeologyTablePage.cx * across), int(kGeologyTablePage.cy * down), &page, 0, 0,
                  kGeologyTablePage.cx, kGeologyTablePage.cy, vd::SRCCOPY);
    return true;
}

void ConnectGeologyTableCommand(ViewFrame& view, const LayerCommandDocument& doc)
{
    view.Window().OnCommand(ID_GEOLOGY_TABLE, [&view, &doc] { OnGeologyTable(view, doc); });
}
