// The overview's national-land layers of one group, in their drawing order, through the
// renderer's layer dispatch.
#include "app/document/VeldoranDoc.h"
#include "view/common/RenderContext.h"
#include "view/layers/LandLayerTable.h"
#include "view/overview/OverviewDrawer.h"
#include "view/renderer/MapRenderer.h"

int OverviewDrawer::DrawLayers(int group)
{
    if (group < 0 || group > 3)
        return -1;
    int drawn = -1;
    for (const LandLayerRow* row : OverviewLayersInOrder(group)) {
        if (!IsLandLayerDrawn(doc_, *row))
            continue;
        if (!layers_)
            layers_ = std::make_unique<CMapRenderer>(&dc_, doc_, draw_, context_.clientWidth, context_.clientHeight,
                                                     MapDrawSettings::Of(doc_));
        row->drawOnOverview(*layers_);
        if (row->geologyOnOverview)
            drawn_.geologyDrawn = true;
        if (row->countsOnOverview)
            drawn = 1;
    }
    return drawn;
}
