// OnDdWhiteG4Mesh: the geology or land-classification mesh on the white map.
#include "basemap/drawing/DrawingGuard.h"
#include "contracts/dovanne.h"
#include "geology/DovanneModule.h"
#include "geology/GeoMeshSetup.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

// The second and fourth ints and the third string are unnamed and ignored; unlike the detailed-map
// entry point, this one takes no north, west, south or east bounds.
extern "C" void OnDdWhiteG4Mesh(vd::Dc* dc, int, int areaKind, int, int blockMode, int layerFlag, int detailLevel,
                                int modeCode, int item, int layerValue, int statusLineY, float originX, float originY,
                                float zoomX, float zoomY, std::string wideAreaName, std::string centreMesh,
                                std::string, std::string cellCountAndText, std::string dataText,
                                std::string applicationFolder, std::string selection)
{
    GuardDrawing(dc, [&](vd::Dc& target) {
        // The scope ends with the callback, so the module selection lasts only as long as this
        // drawing.
        const vd::ui::ModuleScope module(kDovanneModule);
        // This is positional initialisation, so the order must follow WhiteG4MeshArgs; the strings
        // are moved out of the by-value parameters, which are not used afterwards.
        const WhiteG4MeshArgs args{areaKind,
                                   blockMode,
                                   layerFlag,
                                   detailLevel,
                                   modeCode,
                                   item,
                                   layerValue,
                                   statusLineY,
                                   originX,
                                   originY,
                                   zoomX,
                                   zoomY,
                                   std::move(wideAreaName),
                                   std::move(centreMesh),
                                   std::move(cellCountAndText),
                                   std::move(dataText),
                                   std::move(applicationFolder),
                                   std::move(selection)};
        CGeoMeshRenderer renderer;
        // Setup runs first as the argument, then RunGeoDrawerCall runs with the same local
        // renderer, which is discarded when the callback returns.
        RunGeoDrawerCall(renderer, SetUpWhiteG4Mesh(renderer, &target, args));
    });
}
