#pragma once
// What a drawer is handed for one draw, and all it is handed: the device context and the client
// size, the map's origin and zoom, the view's buttons over the client, the draw frame the view
// lends (the one place a draw writes besides the context), read-only references to the document
// parts a draw reads, and the report it fills for the view to act on once the draw is done. The
// view builds one on its stack for a draw; a drawer keeps nothing of it after its draw call
// returns.
#include "platform/dc/Geometry.h"
#include "view/common/LandLayerRowFlags.h"

#include <optional>
#include <string>
#include <vector>

class CVeldoranDoc;
struct AppFolders;
struct ColourScheme;
struct CurrentEntry;
struct DepthSelection;
struct EnvironmentSettings;
struct LatitudeRatios;
struct LayerChoice;
struct MapDisplaySettings;
struct MapPosition;
struct PlaceNameClasses;
struct PlaceNameSearchState;
struct PointerState;
struct RegisteredData;
struct RouteState;
struct SheetDrawState;
struct StatisticsRanking;
struct StatisticsSelection;
struct TrackSelection;
namespace vd {
class Dc;
}

// What a draw reports back. A draw's own results come back from its draw call.
struct RenderReport {
    std::optional<std::string> windowTitle; // the main window's caption
};

// The document parts a draw may read.
struct RenderDocumentParts {
    const MapPosition& position;
    const AppFolders& folders;
    const ColourScheme& colours;
    const LatitudeRatios& latitudeRatios;
    const MapDisplaySettings& spec;
    const RouteState& routes;
    const StatisticsSelection& statistics;
    const StatisticsRanking& ranking;
    const CurrentEntry& entry;
    const RegisteredData& registered;
    const EnvironmentSettings& environment; // the place-name tables' paths
    const PlaceNameClasses& placeNameClasses;
    const PlaceNameSearchState& search;
    const TrackSelection& tracks;
    const PointerState& pointer; // the area the layers are drawn in
    const LayerChoice& layerChoice;
    const DepthSelection& depth;
    LandLayerSelections layers; // the national-land layer families, geology and seismic
};

struct RenderContext {
    vd::Dc& dc;
    int clientWidth = 0;
    int clientHeight = 0;
    // Where the map's projection puts its origin on the client (pixels), and the map's zoom;
    // a map that fits itself to the client (the statistics map) keeps a zoom of 1.
    int originX = 0;
    int originY = 0;
    float zoom = 1;
    // The view's buttons that stand over the client while this map is shown (client pixels): the
    // names a draw writes beside its points keep clear of them. None off the screen.
    std::vector<vd::Rect> buttons = {};
    SheetDrawState& draw;
    RenderDocumentParts document;
    RenderReport& report;
};

// The context of a draw of the document's map: its parts and the draw frame the view lends, with
// the origin at the client's corner.
RenderContext DocumentRenderContext(vd::Dc& dc, const CVeldoranDoc& doc, SheetDrawState& draw, int clientWidth,
                                    int clientHeight, RenderReport& report);

// What the view does with a report once the draw is done: the caption goes to the main window.
void ShowRenderReport(const RenderReport& report);
