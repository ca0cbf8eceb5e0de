/*
 * Builds a renderer over a DC, a document and its draw frame, and every constructor ends in the
 * last one. The settings come from the document unless they are given, and the overlay pass clears
 * the figure and submarine layer. The renderer creates its brushes, pens and background tools at
 * construction, and the destructor deletes the brush and pen arrays and releases the background
 * tools.
 */
#include "view/renderer/MapRenderer.h"

#include "app/document/VeldoranDoc.h"
#include "graphics/BackgroundShade.h"

using vd::RGB;

MapDrawSettings MapDrawSettings::Of(const CVeldoranDoc& doc)
{
    return {doc.position.m_nMapFigure, doc.depth.m_nSubmarineLayer, doc.spec.m_nLake, doc.spec.m_nPointLabel,
            doc.registered.m_strDataFile};
}

MapDrawSettings MapDrawSettings::ForOverlayPass(const CVeldoranDoc& doc)
{
    MapDrawSettings settings = Of(doc);
    settings.mapFigure = 0;
    settings.submarineLayer = 0;
    // Lakes are dropped only when the overlay lake state is -1; otherwise the document's lake
    // setting stays.
    if (doc.repaint.m_nOverlayLakes == -1)
        settings.lake = 0;
    return settings;
}

// A null document gives default settings, and the next constructor then passes a null draw frame
// as well.
CMapRenderer::CMapRenderer(vd::Dc* pDC, CVeldoranDoc* pDoc, int clientWidth, int clientHeight)
    : CMapRenderer(pDC, pDoc, clientWidth, clientHeight, pDoc ? MapDrawSettings::Of(*pDoc) : MapDrawSettings{})
{
}

CMapRenderer::CMapRenderer(vd::Dc* pDC, CVeldoranDoc* pDoc, int clientWidth, int clientHeight,
                           const MapDrawSettings& settings)
    : CMapRenderer(pDC, pDoc, pDoc ? &pDoc->drawFrame : nullptr, clientWidth, clientHeight, settings)
{
}

CMapRenderer::CMapRenderer(vd::Dc* pDC, const CVeldoranDoc& doc, SheetDrawState& draw, int clientWidth,
                           int clientHeight, const MapDrawSettings& settings)
    : CMapRenderer(pDC, &doc, &draw, clientWidth, clientHeight, settings)
{
}

CMapRenderer::CMapRenderer(vd::Dc* pDC, const CVeldoranDoc* pDoc, SheetDrawState* pDraw, int clientWidth,
                           int clientHeight, const MapDrawSettings& settings)
    : m_settings(settings)
{
    m_pDC = pDC;
    m_pDoc = pDoc;
    m_pDraw = pDraw;
    m_nClientWidth = clientWidth;
    m_nClientHeight = clientHeight;
    // Every renderer starts with its origin fixed at (10, 30).
    m_nOriginX = 10;
    m_nOriginY = 30;
    for (int i = 0; i < kBrushCount; ++i)
        m_aBrush[i] = RendererBrush(i);
    for (int i = 0; i < kPenCount; ++i)
        m_aPen[i] = RendererPen(i);
    CreateBackgroundTools();
}

CMapRenderer::~CMapRenderer()
{
    for (vd::Brush& brush : m_aBrush)
        brush.DeleteObject();
    for (vd::Pen& pen : m_aPen)
        pen.DeleteObject();
    m_pBackgroundBrush.reset();
    m_pBackgroundShadeBrush.reset();
    m_pBackgroundShadePen.reset();
}

void CMapRenderer::CreateBackgroundTools()
{
    // Without a document the background is white, and the shade brush and pen are derived from
    // that same colour.
    const vd::COLORREF background = m_pDoc ? m_pDoc->colours.m_crBackground : RGB(255, 255, 255);
    const vd::COLORREF shade = shade::ShadeColour(background);
    m_pBackgroundBrush = std::make_unique<vd::Brush>(background);
    m_pBackgroundShadeBrush = std::make_unique<vd::Brush>(shade);
    m_pBackgroundShadePen = std::make_unique<vd::Pen>(shade::ShadePen(background));
}
