// OnD4GeologyMesh: the geology or land-classification mesh on the detailed map.
#include "basemap/drawing/DrawingGuard.h"
#include "contracts/dovanne.h"
#include "geology/DovanneModule.h"
#include "geology/GeoMeshSetup.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

// The second int is unnamed and ignored. Every other argument is taken by value, so each string
// can be moved once into the argument block below.
extern "C" void OnD4GeologyMesh(vd::Dc* dc, int, int north, int west, int south, int east, int areaKind,
                                int wideAreaMode, int blockMode, int layerFlag, int detailLevel, int layerModeCode,
                                int item, int displayOption, int statusLineY, float originX, float originY,
                                float scaleX, float scaleY, std::string areaSpec, std::string centreMesh,
                                std::string wideCentre3, std::string wideCentre5, std::string dataPrefix,
                                std::string dataFolder, std::string selection)
{
    GuardDrawing(dc, [&](vd::Dc& target) {
        // Built first inside the callback, the module scope stays in force through setup and
        // drawing and ends when the callback returns.
        const vd::ui::ModuleScope module(kDovanneModule);
        // This is positional aggregate initialisation, so the order here must match the member
        // order of D4GeologyMeshArgs; with so many ints of one type, a swapped pair would still
        // compile.
        const D4GeologyMeshArgs args{north,
                                     west,
                                     south,
                                     east,
                                     areaKind,
                                     wideAreaMode,
                                     blockMode,
                                     layerFlag,
                                     detailLevel,
                                     layerModeCode,
                                     item,
                                     displayOption,
                                     statusLineY,
                                     originX,
                                     originY,
                                     scaleX,
                                     scaleY,
                                     std::move(areaSpec),
                                     std::move(centreMesh),
                                     std::move(wideCentre3),
                                     std::move(wideCentre5),
                                     std::move(dataPrefix),
                                     std::move(dataFolder),
                                     std::move(selection)};
        // A fresh renderer is made for each call and destroyed with the callback, so no drawing
        // state carries over between calls.
        CGeoMeshRenderer renderer;
        // SetUpD4GeologyMesh is evaluated as an argument, so setup on this renderer with the
        // target surface finishes before RunGeoDrawerCall runs with the same renderer.
        RunGeoDrawerCall(renderer, SetUpD4GeologyMesh(renderer, &target, args));
    });
}
