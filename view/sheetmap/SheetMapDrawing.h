#pragma once
// The state of one sheet-map draw, shared by the sheet map's own files (composition, cells,
// points, background) and included by no other: the context and document it reads, the palette
// it made up, this pass's settings and what the cells work out for each other.
#include "view/common/MapPalette.h"
#include "view/common/PointMarks.h"
#include "view/sheetmap/SheetMap.h"

#include <array>
#include <string>

struct AppFolders;
struct ColourScheme;
struct DepthSelection;
struct EnvironmentSettings;
struct LayerChoice;
struct MapDisplaySettings;
struct MapPosition;
struct PointerState;
struct RenderContext;
struct SeismicSelection;
struct SheetDrawState;
namespace vd {
class Dc;
}

// The document's parts the cells read.
struct SheetMapParts {
    const MapPosition& position;
    const AppFolders& folders;
    const ColourScheme& colours;
    const MapDisplaySettings& spec;
    const PointerState& pointer;
    const LayerChoice& layerChoice;
    const SeismicSelection& seismic;
    const DepthSelection& depth;
    const EnvironmentSettings& environment;
};

class SheetMapDrawing {
public:
    SheetMapDrawing(const RenderContext& context, const SheetMapInputs& inputs);

    SheetMapResult Draw();

    // The cells of the block, their points and background (SheetBlock.cpp, SheetPoints.cpp,
    // SheetBackground.cpp).
    void DrawSheetBlock(bool alt, int cell, int part, int pointsOnly, int overlayOnly);
    void DrawSheetPoints(const std::string& file, int drawKind, float scaleX, float scaleY, int cellLeft, int cellTop,
                         int cellWestSec, int cellSouthSec, int part, int pointsOnly, float n, int cellIndex);
    void DrawSheetBackground(int sheet, int last, int left, int top, float zoomX, float zoomY, int n,
                             const std::string& name);
    // The map's lines: each stops at the depth legend's box, which stands over the map.
    void DrawFrameRect(int left, int top, int right, int bottom);
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawForeEastCoast(float originX, float originY, float scaleX, float scaleY, int west, int south, int east,
                           int north, const std::string& dataRoot);
    // A point's symbol and label (PointMarks.h): the cells of its texts, nullopt when it has none
    // or the window cannot hold it.
    std::optional<vd::Rect> DrawElevationLabel(int elevation, const std::string& valueText, int x, int y, int gap,
                                               int secondLineOffset, int offsetX, int offsetY, int size);
    // The depth legend's room (a narrow window's side panel stands below the block, in its
    // column) and its box where this map shows it (Ombrisk draws it with the overlays of the
    // last cell, and the overlay pass finds it there): the names keep clear of it, and a point
    // whose symbol it covers is not marked.
    int DepthLegendBottom() const;
    std::optional<vd::Rect> DepthLegendBox() const;
    bool UnderDepthLegend(int x, int y, int size) const;

    const RenderContext& context;
    const SheetMapParts parts;
    SheetDrawState& draw;
    vd::Dc& dc;
    MapDrawSettings settings;
    const int clientWidth;
    const int clientHeight;
    const int originX;
    const int originY;
    std::array<vd::Brush, kRendererBrushCount> brushes;
    std::array<vd::Pen, kRendererPenCount> pens;
    vd::Brush backgroundBrush;
    vd::Brush backgroundShadeBrush;
    vd::Pen backgroundShadePen;

    PointMarkStyle marks;
    int labelPlacement = 1;       // 1 right of the symbol, 2 up-left, 3 down-left
    int pointDisplaySetting = 14; // the density setting of the site names (14: worked out)
    int pointCount = 0;           // registered points in the hit list so far
    int sheetMeshCode = 0;        // the centre sheet's first-level mesh code
    int blockRight = 0;           // the block's right edge on the client
    int legendFlag = 0;
    bool altLayout = false; // the white map's layout of the block
    float sheetAspect = 0;  // east-west to north-south pixels of a sheet
    float lengthRatio = 0;  // the sheet's north-south to east-west length ratio
    bool tintMissing = false;
    bool foundPlaceDrawn = false;

private:
    void LineOnMapTo(int x, int y);
    void DrawPointOverlay(int cell);
    void DrawLegendFrame(int x, int y, int width);
    int DrawBackgroundBitmap(const std::string& kind, int left, int top, int right, int bottom);
    std::optional<WhiteLayerResult> DrawWhiteLayers();
    const int overlayOnly;
};
