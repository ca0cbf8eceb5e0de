// The land-layer drawer's two calls: the rows the selection shows, in the white sheet map's or in
// one overview group's order, each drawn through its row's call on a drawing made for this draw.
#include "view/layers/LandLayerDrawing.h"

#include "view/common/RenderContext.h"
#include "view/layers/LandLayerTable.h"
#include "view/layers/LandLayers.h"

LandLayerDrawing::LandLayerDrawing(const RenderContext& context, const LandLayerInputs& inputs)
    : dc(context.dc), draw(context.draw), width(context.clientWidth), height(context.clientHeight),
      originX(context.originX), originY(context.originY), position(context.document.position),
      folders(context.document.folders), environment(context.document.environment), layers(inputs.layers),
      layerChoice(inputs.layerChoice), pointer(inputs.pointer)
{
}

LandLayersDrawn DrawLandLayersOnSheet(const RenderContext& context, const LandLayerInputs& inputs)
{
    const LandLayerDrawing drawing(context, inputs);
    LandLayersDrawn drawn;
    for (const LandLayerRow* row : SheetLayersInOrder()) {
        if (!IsLandLayerDrawn(inputs.layers, *row))
            continue;
        row->drawOnSheet(drawing);
        drawn.layer = drawn.layer || row->marksLayer;
        drawn.mesh = drawn.mesh || row->marksMesh;
    }
    return drawn;
}

LandLayersDrawn DrawLandLayersOnOverview(const RenderContext& context, const LandLayerInputs& inputs, int group)
{
    const LandLayerDrawing drawing(context, inputs);
    LandLayersDrawn drawn;
    for (const LandLayerRow* row : OverviewLayersInOrder(group)) {
        if (!IsLandLayerDrawn(inputs.layers, *row))
            continue;
        row->drawOnOverview(drawing);
        drawn.layer = drawn.layer || row->countsOnOverview;
        drawn.geology = drawn.geology || row->geologyOnOverview;
    }
    return drawn;
}
