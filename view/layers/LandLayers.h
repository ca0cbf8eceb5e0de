#pragma once
// The national-land, geology and seismic layers of the white sheet map and of the overviews: the
// rows the selection shows, each handed to its library entry point in its map's drawing order.
// A draw reads the context (device context, client size, origin, the frame lent) and the
// selection, writes nothing but the device context, and reports what it drew.
#include "view/common/LandLayerRowFlags.h"

struct LayerChoice;
struct PointerState;
struct RenderContext;

struct LandLayerInputs {
    LandLayerSelections layers;     // the families, geology and seismic
    const LayerChoice& layerChoice; // the white map's prefecture flags
    const PointerState& pointer;    // the overviews' reference x
};

// What one call drew.
struct LandLayersDrawn {
    bool layer = false;   // a layer that marks the map as layered (sheet) or counts (overview)
    bool mesh = false;    // a mesh layer (the sheet map)
    bool geology = false; // a geology mesh (the overviews)
};

// The white sheet map's layers at the context's origin, with the lent frame's block and zooms.
LandLayersDrawn DrawLandLayersOnSheet(const RenderContext& context, const LandLayerInputs& inputs);
// One overview group's layers (0 geology and fine mesh, 1 surfaces, lines and points, 2 meshes,
// 3 seismic) over the lent frame; any other group draws nothing.
LandLayersDrawn DrawLandLayersOnOverview(const RenderContext& context, const LandLayerInputs& inputs, int group);
