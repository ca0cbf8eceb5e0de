#pragma once
// What the view's layer commands (the data-format viewer, the geology composition table) reach of
// the document: the layer switches, the folder the libraries read, the repaint state the table
// switches, and whether any layer, geology and land classification included, is on. The view
// builds it from its document and hands it to the commands it connects.
#include "view/common/LandLayerRowFlags.h"

#include <functional>

struct AppFolders;
struct RepaintState;

struct LayerCommandDocument {
    LandLayerSelections layers;
    const AppFolders& folders;
    RepaintState& repaint;
    std::function<bool()> anyLayerOn;
};
