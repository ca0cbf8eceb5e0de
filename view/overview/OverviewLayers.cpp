// The overview's national-land layers of one group, in their drawing order, through the
// land-layer drawer.
#include "app/document/VeldoranDoc.h"
#include "view/layers/LandLayers.h"
#include "view/overview/OverviewDrawer.h"

int OverviewDrawer::DrawLayers(int group)
{
    if (group < 0 || group > 3)
        return -1;
    const LandLayersDrawn drawn = DrawLandLayersOnOverview(context_, {doc_, doc_.layerChoice, doc_.pointer}, group);
    if (drawn.geology)
        drawn_.geologyDrawn = true;
    return drawn.layer ? 1 : -1;
}
