// The overview's national-land layers of one group, in their drawing order, through the
// land-layer drawer.
#include "view/layers/LandLayers.h"
#include "view/overview/OverviewDrawer.h"

int OverviewDrawer::DrawLayers(int group)
{
    if (group < 0 || group > 3)
        return -1;
    const LandLayersDrawn drawn = DrawLandLayersOnOverview(
        context_, {context_.document.layers, context_.document.layerChoice, context_.document.pointer}, group);
    if (drawn.geology)
        drawn_.geologyDrawn = true;
    return drawn.layer ? 1 : -1;
}
