// The background picture of one sheet of the detailed map.
#include "app/document/VeldoranDoc.h"
#include "basemap/projection/SheetGrid.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/SurrickExports.h"
#include "graphics/HillShading.h"
#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"
#include "platform/text/Format.h"
#include "view/renderer/MapRenderer.h"

#include <cstdlib>

void CMapRenderer::DrawSheetBackground(int sheet, int last, int left, int top, float zoomX, float zoomY, int n,
                                       const std::string& name)
{
    // The document, draw-state and DC pointers are dereferenced without checks, so all three must
    // be set before this call.
    const CVeldoranDoc& doc = *m_pDoc;
    SheetDrawState& draw = *m_pDraw;
    vd::Dc& dc = *m_pDC;
    DovanneExports& dovanne = Dovanne();
    // On each axis one pixel is added past a single sheet's truncated span, which gives the
    // bitmap's exclusive right and bottom edges.
    const int right = left + static_cast<int>(SheetSpanSingle(1, zoomX)) + 1;
    const int bottom = top + static_cast<int>(SheetSpanSingle(1, zoomY)) + 1;
    // With no colour step, a relief bitmap is built from the sheet's latitude and its east-west
    // metres per unit, then drawn as RELIEF. A length that is not positive, or a result other than
    // 1, leaves the sheet without a background.
    if (doc.colours.m_nColorStep != 0) {
        DrawBackgroundBitmap(name, left, top, right, bottom);
    } else {
        const std::string latitude = SheetLatitudeText(name);
        const float metres =
            dovanne.OnUnitLength.fn ? static_cast<float>(dovanne.OnUnitLength.fn("ew", latitude)) : 0.0f;
        if (metres > 0 && doc.MakeReliefBitmap(draw, name, zoomY != 0 ? zoomX / zoomY : 1.0f, metres) == 1)
            DrawBackgroundBitmap("RELIEF", left, top, right, bottom);
    }

    // Only the last sheet draws the municipality surfaces. Its centre code is the middle cell at
    // index last / 2: in a 5×5 block, index 12 of 0 to 24.
    if (doc.spec.m_nCityBorder == 1 && sheet == last && Surrick().OnCitySurfaceWhite.fn) {
        const bool oneSheet = doc.position.m_nMapFrame == 1;
        const int centre = oneSheet ? 0 : std::atoi(draw.m_astrBlockMeshCode[last / 2].c_str());
        Surrick().OnCitySurfaceWhite.fn(
            &dc, -doc.spec.m_nCityBorderColour, m_nOriginY, m_nOriginX, oneSheet ? 1 : doc.position.m_nMapMode, centre,
            doc.colours.m_nCstlnColor, doc.position.m_nMapFrame, 0, 0, 0, draw.m_fWhiteZoomX, draw.m_fWhiteZoomY, "",
            name, oneSheet ? std::string() : vd::format("%d", doc.position.m_nMapMode), doc.folders.m_strAppDir,
            doc.folders.m_strCityBorderDir, doc.folders.m_strCoastlineDir);
    }

    // Done once, at sheet 0: the bands between the block and the client edges are painted with the
    // renderer's background brush and no outline pen.
    if (sheet == 0 && (doc.position.m_nMapFrame == 1 || doc.position.m_nMapFrame == 2)) {
        const int side = doc.position.m_nMapFrame == 1 ? 1 : n;
        const int blockRight =
            doc.position.m_nMapFrame == 1 ? right : m_nOriginX + static_cast<int>(SheetSpanSingle(side, zoomX));
        const int blockBottom =
            doc.position.m_nMapFrame == 1 ? bottom : m_nOriginY + static_cast<int>(SheetSpanSingle(side, zoomY));
        const int blockLeft = doc.position.m_nMapFrame == 1 ? left : m_nOriginX;
        const int blockTop = doc.position.m_nMapFrame == 1 ? top : m_nOriginY;
        const vd::Pen keptPen = dc.SelectObject(vd::StockPen(vd::NULL_PEN));
        const vd::Brush keptBrush = dc.SelectObject(*m_pBackgroundBrush);
        dc.Rectangle(0, 0, m_nClientWidth + 1, blockTop);
        dc.Rectangle(0, blockBottom, m_nClientWidth + 1, m_nClientHeight + 1);
        dc.Rectangle(blockRight, 0, m_nClientWidth + 1, m_nClientHeight + 1);
        dc.Rectangle(0, 0, blockLeft, m_nClientHeight + 1);
        dc.SelectObject(keptPen);
        dc.SelectObject(keptBrush);
    }
}
