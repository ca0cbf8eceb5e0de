/*
 * Builds a draw's context from references to the document's parts, and after the draw passes the
 * report's caption to the main window.
 */
#include "view/common/RenderContext.h"

#include "app/document/VeldoranDoc.h"
#include "platform/ui/windows/Application.h"
#include "platform/ui/windows/FrameWindow.h"

RenderContext DocumentRenderContext(vd::Dc& dc, const CVeldoranDoc& doc, SheetDrawState& draw, int clientWidth,
                                    int clientHeight, RenderReport& report)
{
    // The origin, zoom and buttons keep their member defaults (0, 0, 1, none), and the whole
    // document goes last to fill the land-layer selections.
    return RenderContext{
        .dc = dc,
        .clientWidth = clientWidth,
        .clientHeight = clientHeight,
        .draw = draw,
        .document = {doc.position, doc.folders, doc.colours, doc.latitudeRatios, doc.spec, doc.routes, doc.statistics,
                     doc.ranking, doc.entry, doc.registered, doc.environment, doc.placeNameClasses, doc.search,
                     doc.tracks, doc.pointer, doc.layerChoice, doc.depth, doc},
        .report = report,
    };
}

void ShowRenderReport(const RenderReport& report)
{
    if (!report.windowTitle)
        return;
    // With no application or main window nothing happens, and a draw that set no caption leaves
    // the title as it was.
    if (vd::Application* app = vd::Application::current(); app && app->m_pMainWnd)
        app->m_pMainWnd->SetWindowText(*report.windowTitle);
}
