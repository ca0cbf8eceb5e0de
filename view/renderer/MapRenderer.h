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

// What the line above the map says when the tint map drew a sheet plain for want of its
// elevation data.
inline constexpr const char* kNoTintNotice = "この図幅には標高データがないため、通常の地図を表示しています。";

// What the white layers of a full sheet map report: 999 when its layout draws none (then the
// other two are not known), else whether a layer and whether a mesh layer was drawn (1, else -1).
struct WhiteLayerResult {
    int state = 0;
    std::optional<int> layerDrawn;
    std::optional<int> meshDrawn;
};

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

    // The sheet map: one sheet, a block of sheets or a free extent, cell by cell
    // (SheetMapComposition.cpp, SheetBlock.cpp, SheetPoints.cpp). The overlay pass draws no white
    // layers and reports nothing.
    std::optional<WhiteLayerResult> DrawSheetMap(int overlayOnly, int legendFlag);
    void DrawSheetBlock(int cell, int part, int pointsOnly, int overlayOnly);
    void DrawSheetBlockAlt(int cell, int part, int pointsOnly, int overlayOnly);
    void DrawSheetPoints(const std::string& file, int drawKind, float scaleX, float scaleY, int cellLeft,
                         int cellTop, int cellWestSec, int cellSouthSec, int part, int pointsOnly, float n,
                         int cellIndex);
    void DrawPointOverlay(int cell);
    void DrawLegendFrame(int x, int y, int width);
    void DrawFrameRect(int left, int top, int right, int bottom);
    void DrawLine(int x1, int y1, int x2, int y2);
    int DrawBackgroundBitmap(const std::string& kind, int left, int top, int right, int bottom);
    void DrawForeEastCoast(float originX, float originY, float scaleX, float scaleY, int west, int south, int east,
                           int north, const std::string& dataRoot);
    // A sheet's background picture (SheetCodesAndBackground.cpp).
    void DrawSheetBackground(int sheet, int last, int left, int top, float zoomX, float zoomY, int n,
                             const std::string& name);
    int m_nPointDisplaySetting = 14; // the point display setting while a sheet map is drawn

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
    int m_nLabelColourMode = 2;   // 2: labels coloured by the point's kind, then black again
    int m_nMarkStyle = 0;         // colour scheme of registered-point symbols
    int m_nLabelPlacement = 1;    // 1 right of the symbol, 2 up-left, 3 down-left
    int m_nSelectedMarkStyle = -1; // the scheme whose pen and brush are selected; -1 none
    int m_nPointCount = 0;
    int m_nSheetMeshCode = 0;
    bool m_bTintMissing = false; // a cell of the tint map had no tint sheet and was drawn plain
    bool m_bFoundPlaceDrawn = false; // the find-place choice was drawn: the view drops the request
    int m_nBlockRight = 0;
    int m_nLegendFlag = 0;
    int m_bAltLayout = 0;
    float m_fSheetAspect = 0;
    float m_fLengthRatio = 0;

    // A point's symbol by the mark style and its label by the label setting, in this step's
    // pens and brushes (view/common/PointMarks.h).
    void DrawPointMark(int x, int y, int size, int shape);
    void DrawElevationLabel(int elevation, const std::string& valueText, int x, int y, int gap, int secondLineOffset,
                            int offsetX, int offsetY, int size);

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
