#pragma once
// The map renderer: a short-lived drawing object that the view builds on its stack for one drawing
// step of a repaint. It draws into the device context the view lends it, reads every setting
// from the document (read-only), writes what the draw changes into the draw frame it is lent
// (app/document/SheetDrawState.h) and nowhere else, holds the fixed palette of 15 brushes and 26 pens and the
// background tools, and reaches the libraries through their bindings.
#include "platform/dc/GdiObjects.h"
#include "view/common/MapPalette.h"
#include "view/renderer/MapDrawSettings.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class CVeldoranDoc;
struct SearchDrawn;
struct SheetDrawState;
namespace vd {
class Dc;
}

class CMapRenderer {
public:
    static constexpr int kBrushCount = kRendererBrushCount;
    static constexpr int kPenCount = kRendererPenCount;

    // Binds the entry points, stores the context, the document (read-only), the state the draw
    // writes and the client size, sets the defaults and creates the brushes, the pens and the
    // background tools.
    CMapRenderer(vd::Dc* pDC, const CVeldoranDoc& doc, SheetDrawState& draw, int clientWidth, int clientHeight,
                 const MapDrawSettings& settings);
    // Lent the document's draw frame (`drawFrame`), with the document's settings or those of this
    // drawing step (no document: the background tools only).
    CMapRenderer(vd::Dc* pDC, CVeldoranDoc* pDoc, int clientWidth, int clientHeight);
    CMapRenderer(vd::Dc* pDC, CVeldoranDoc* pDoc, int clientWidth, int clientHeight, const MapDrawSettings& settings);
    ~CMapRenderer();
    CMapRenderer(const CMapRenderer&) = delete;
    CMapRenderer& operator=(const CMapRenderer&) = delete;

    // The background brush of the document's colour, and its darker shade as brush and pen.
    void CreateBackgroundTools();

    vd::Dc* m_pDC = nullptr;             // lent by the view, never deleted here
    const CVeldoranDoc* m_pDoc = nullptr;
    SheetDrawState* m_pDraw = nullptr; // the lent frame: what the draw changes (frame, block, records, hits)
    MapDrawSettings m_settings; // figure, submarine layer, lakes and point label of this step
    std::unique_ptr<vd::Brush> m_pBackgroundShadeBrush;
    std::unique_ptr<vd::Brush> m_pBackgroundBrush;
    std::array<vd::Brush, kBrushCount> m_aBrush;
    std::unique_ptr<vd::Pen> m_pBackgroundShadePen;
    std::array<vd::Pen, kPenCount> m_aPen;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    int m_nOriginX = 10;
    int m_nOriginY = 30;
    int m_nPointCount = 0;

    // The layer dispatch (LandLayerDispatch.cpp, WhiteLayerDispatch.cpp): the overviews' plain
    // forms by layer type (0-11) and tab, and the white sheet map's forms.
    void DrawLandLayer(int type, int count);
    void DrawWhiteFineMesh();
    void DrawWhiteGeologyMesh(int kind);
    void DrawWhiteMesh(int tab);
    void DrawWhiteSurface(int tab);
    void DrawWhiteLines(int kind, int tab);
    void DrawWhitePoints(int tab);
    void DrawSeismicWhiteMesh();

    // Tracks and a guide map's points (TrackLayers.cpp).
    void DrawTracks();
    void DrawTrackFile(std::string file, int position);
    // The registered points of the guide map over its picture of that size (SheetAnnotations.cpp).
    void DrawSheetAnnotations(int width, int height);

    // Place names and public facilities searched and drawn on the sheet map as the document's
    // search asks, the result file of the first `count` entries, and the kept results drawn again,
    // one hit's symbol (view/placenames/). A search reports what it found and the kept results
    // how many were drawn; the view keeps both in the document's search.
    SearchDrawn DrawPlaceNames();
    SearchDrawn DrawAnnotationNames(int k1, int k2, int k3, int codeSwitch, const std::string& area,
                                    const std::string& prefecture, bool labels);
    SearchDrawn DrawPublicFacilities(int k, int k2, int codeSwitch, const std::string& area,
                                     const std::string& prefecture, bool labels);
    void WriteSearchResults(int count);
    int DrawSearchResults();
    void DrawNameLabel(int x, int y, int size, int type, int kind);
    int m_nSymbolHalf = 2;       // half the size of a hit's symbol
    int m_nLastSymbolType = -1;  // the colour type whose pen is selected; -1 none

private:
    CMapRenderer(vd::Dc* pDC, const CVeldoranDoc* pDoc, SheetDrawState* pDraw, int clientWidth, int clientHeight,
                 const MapDrawSettings& settings);
};
