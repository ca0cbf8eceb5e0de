/*
 * Draws one overview through a short-lived OverviewDrawer: it clears the draw state's placement
 * and points flag, calls the frame or prefecture-area draw the inputs pick, and returns the
 * drawer's results.
 */
#include "view/overview/Overview.h"

#include "app/document/ColourScheme.h"
#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/settings/MapDisplaySettings.h"
#include "graphics/BackgroundShade.h"
#include "view/common/RenderContext.h"
#include "view/overview/OverviewDrawer.h"

// Both the brush and the shade pen are made from the background colour once per draw.
OverviewDrawer::OverviewDrawer(const RenderContext& context)
    : context_(context), dc_(context.dc), draw_(context.draw),
      backgroundBrush_(context.document.colours.m_crBackground),
      backgroundShadePen_(shade::ShadePen(context.document.colours.m_crBackground))
{
    marks_.mapFigure = context.document.position.m_nMapFigure;
    marks_.pointLabel = context.document.spec.m_nPointLabel;
}

OverviewDrawer::~OverviewDrawer() = default;

// An override set by a drawing wins: clipOverride_ 0 gives 0 whatever m_nClipIndexMap holds.
int OverviewDrawer::ClipIndexMap() const { return clipOverride_.value_or(context_.document.position.m_nClipIndexMap); }

OverviewDrawn DrawOverview(const RenderContext& context, const OverviewInputs& inputs)
{
    OverviewDrawer drawer(context);
    // Cleared first because the route index returns before setting the points flag, so a previous
    // draw's values would otherwise remain.
    context.draw.m_overviewPointPlacement.reset();
    context.draw.m_bOverviewDrawsPoints = false;
    switch (inputs.map) {
    case OverviewMap::IndexFrame:
        drawer.DrawFrame(0, inputs.displayMode);
        break;
    case OverviewMap::CountryFrame:
        drawer.DrawFrame(1, inputs.displayMode);
        break;
    case OverviewMap::PrefectureArea:
        drawer.DrawPrefectureArea();
        break;
    }
    return drawer.Drawn();
}
