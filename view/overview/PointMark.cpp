// A registered point's symbol by the renderer's mark style, and its label by the document's label
// setting (the shared symbols of view/common/PointMarks.h, in the renderer's palette).
#include "view/renderer/MapRenderer.h"

#include "app/document/SheetDrawState.h"
#include "view/common/PointMarks.h"

void CMapRenderer::DrawPointMark(int x, int y, int size, int shape)
{
    PointMarkStyle style{m_nMarkStyle, m_nSelectedMarkStyle, m_nLabelColourMode};
    ::DrawPointMark(*m_pDC, PointMarkTools{m_aPen, m_aBrush}, style, x, y, size, shape);
    m_nSelectedMarkStyle = style.selectedMarkStyle;
}

void CMapRenderer::DrawElevationLabel(int elevation, const std::string& valueText, int x, int y, int gap,
                                      int secondLineOffset, int offsetX, int offsetY, int size)
{
    PointMarkStyle style{m_nMarkStyle, m_nSelectedMarkStyle, m_nLabelColourMode};
    ::DrawElevationLabel(*m_pDC, PointMarkTools{m_aPen, m_aBrush}, style, m_pDraw->m_strPlacedTitle,
                         m_settings.mapFigure, m_settings.pointLabel, elevation, valueText,
                         ElevationLabelPlace{x, y, gap, secondLineOffset, offsetX, offsetY, size});
    m_nSelectedMarkStyle = style.selectedMarkStyle;
}
