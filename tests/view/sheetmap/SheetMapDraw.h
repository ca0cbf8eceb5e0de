#pragma once
// The document's sheet map drawn as the view draws it: a context made from the document, with
// the block's corner at the sheet map's origin, and this pass's settings.
#include "app/document/VeldoranDoc.h"
#include "view/common/RenderContext.h"
#include "view/sheetmap/SheetMap.h"

inline SheetMapResult DrawDocumentSheetMap(vd::Dc& dc, CVeldoranDoc& doc, SheetDrawState& draw, int width, int height,
                                           int overlayOnly = 0, int legendFlag = 0)
{
    RenderReport report;
    RenderContext context = DocumentRenderContext(dc, doc, draw, width, height, report);
    context.originX = kSheetMapOriginX;
    context.originY = kSheetMapOriginY;
    const MapDrawSettings settings = MapDrawSettings::Of(doc);
    return DrawSheetMap(context, {settings, overlayOnly, legendFlag});
}
