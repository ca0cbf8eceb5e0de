// The overview's corner codes from the client area, with its municipality surfaces and grid.
#include "app/document/AppFolders.h"
#include "app/document/ColourScheme.h"
#include "app/document/LatitudeRatios.h"
#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/layers/SurfaceLayerSelection.h"
#include "app/settings/MapDisplaySettings.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/SheetGrid.h"
#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/SurrickExports.h"
#include "view/common/RenderContext.h"
#include "view/layers/OverviewLayerFrame.h"
#include "view/overview/OverviewDrawer.h"

// Maps the client area through the point placement to a geographic frame and stores its four edges
// as degree-minute-second strings. DrawPoints and DrawRegionPoints filter against those strings.
// Without a placement the old strings stay.
void OverviewDrawer::SetWindowFrame()
{
    SheetDrawState& draw = draw_;
    if (!draw.m_overviewPointPlacement)
        return;
    const OverviewPointPlacement::WindowFrame frame =
        draw.m_overviewPointPlacement->FrameOfWindow(context_.clientWidth, context_.clientHeight);
    draw.m_strFrameNorth = SecondsToDms(frame.north);
    draw.m_strFrameSouth = SecondsToDms(frame.south);
    draw.m_strFrameWest = SecondsToDms(frame.west);
    draw.m_strFrameEast = SecondsToDms(frame.east);
}

// The window frame is refreshed first, so later point drawing filters against the current client
// area. Each optional exported routine runs only if its function pointer is set.
void OverviewDrawer::ComputeSheetCodes()
{
    const RenderDocumentParts& doc = context_.document;
    SheetDrawState& draw = draw_;
    const int height = context_.clientHeight;
    const int x0 = context_.originX;
    SetWindowFrame();

    const OverviewLayerFrame frame = OverviewLayerFrameOf(doc.position, doc.pointer, draw, height);
    const int north = frame.north, west = frame.west, south = frame.south, east = frame.east;
    const std::string& mesh = frame.mesh;
    const float xs = frame.scaleX;
    const float ys = frame.scaleY;
    // Under projection 0 the x offset is the context's origin rather than the layer frame's.
    const float xoff = doc.position.m_nMapPjctn == 0 ? static_cast<float>(x0) : frame.originX;
    const float yoff = frame.originY;

    DovanneExports& dovanne = Dovanne();
    // The first numeric argument is 6 when a map figure is set, else 3.
    if (Surrick().OnCitySurfacePlain.fn)
        Surrick().OnCitySurfacePlain.fn(&dc_, doc.position.m_nMapFigure != 0 ? 6 : 3, doc.spec.m_nCityBorderColour,
                                        doc.colours.m_nPrfCstClr, north, west, south, east, 2, 2,
                                        doc.position.m_nMapFrame, 1, 3, doc.layers.surfaces.m_anSurfaceRowB[0][0], 0,
                                        doc.position.m_nMapPjctn, draw.m_fMapScale, draw.m_fRefLongitude, xoff, yoff,
                                        xs, ys, std::string("広域3") + "/", mesh, mesh, mesh, doc.folders.m_strAppDir,
                                        doc.folders.m_strCityBorderDir, doc.folders.m_strCoastlineDir);
    // The prefecture latitude drawing runs only when no map figure is set.
    if (doc.position.m_nMapFigure == 0 && dovanne.OnPrefectureLat.fn)
        dovanne.OnPrefectureLat.fn(&dc_, north, west, south, east, doc.position.m_nMapPjctn, draw.m_fMapScale, xoff,
                                   yoff, xs, ys, draw.m_fRefLongitude);
}
