#pragma once
// One land-layer draw, seen only inside this folder (the table's rows take it) and by its tests:
// the context's device context, size, origin and lent frame, and the selection it reads.
#include "view/common/LandLayerRowFlags.h"

#include <string>

struct AppFolders;
struct EnvironmentSettings;
struct LandLayerInputs;
struct LayerChoice;
struct MapPosition;
struct OverviewLayerFrame;
struct PointerState;
struct RenderContext;
struct SheetDrawState;
namespace vd {
class Dc;
}

class LandLayerDrawing {
public:
    LandLayerDrawing(const RenderContext& context, const LandLayerInputs& inputs);

    // The overviews' plain forms by the library call's type (0-11) and tab or group
    // (LandLayerDispatch.cpp).
    void DrawLandLayer(int type, int count) const;

    // The white sheet map's forms (WhiteLayerDispatch.cpp).
    void DrawWhiteFineMesh() const;
    void DrawWhiteGeologyMesh(int kind) const;
    void DrawWhiteMesh(int tab) const;
    void DrawWhiteSurface(int tab) const;
    void DrawWhiteLines(int kind, int tab) const;
    void DrawWhitePoints(int tab) const;
    void DrawSeismicWhiteMesh() const;

private:
    void PlainGeologyMesh(int type) const;
    void PlainFineMesh() const;
    void PlainSurfaces(int type, int count) const;
    void PlainLines(int type, int count) const;
    void PlainWholeCountryLines(int count) const;
    void PlainPoints(int count) const;
    void PlainMeshes(int count) const;
    void PlainSeismicMesh() const;
    OverviewLayerFrame Frame() const;
    std::string Flags() const;

    vd::Dc& dc;
    const SheetDrawState& draw; // the frame this draw was lent
    const int width;
    const int height;
    const int originX;
    const int originY;
    const MapPosition& position;
    const AppFolders& folders;
    const EnvironmentSettings& environment;
    const LandLayerSelections layers;
    const LayerChoice& layerChoice;
    const PointerState& pointer;
};
