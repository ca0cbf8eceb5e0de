#pragma once
// The command 地図の表示仕様: 32888 (表示/地図の表示仕様, Ctrl+A) and 33264
// (ﾏｯﾋﾟﾝｸﾞ/地図仕様/地図の表示仕様). The view's button 326 opens the same dialog through the
// document (view/navigation/ViewButtonCommands.cpp).
#include "app/document/AppFolders.h"
#include "app/document/MapPosition.h"
#include "app/document/PointerState.h"
#include "app/document/RepaintState.h"
#include "app/document/SheetDrawState.h"
#include "app/settings/EnvironmentSettings.h"
#include "app/settings/MapDisplaySettings.h"

inline constexpr int ID_MAP_DISPLAY_SPEC = 32888;
inline constexpr int ID_MAP_DISPLAY_SPEC_POPUP = 33264;

// What the map needs after the dialog.
enum class MapDisplayRedraw {
    None,
    Views,        // the repaint mode is set: the views are updated
    CurrentSheet, // the current sheet (entry 15) is shown again
};

// Runs the dialog on copies of the settings (showing the place names counted in `draw`, the
// frame the view lends, and those of the current place-name file) and takes them back on OK;
// says how the map is drawn again when a drawing setting changed.
MapDisplayRedraw EditMapDisplaySpec(MapDisplaySettings& spec, RepaintState& repaint, const PointerState& pointer,
                                    const MapPosition& position, const EnvironmentSettings& environment,
                                    const AppFolders& folders, const SheetDrawState& draw);
