#pragma once
// The environment settings command (ﾌｧｲﾙ/環境設定など/環境設定, Ctrl+E).
#include "app/document/AppFolders.h"
#include "app/document/MapPosition.h"
#include "app/document/RepaintState.h"
#include "app/settings/EnvironmentSettings.h"

inline constexpr int ID_ENVIRONMENT_SETTINGS = 32795;

// The dialog over the environment settings. On OK the values are taken back and the changed
// ones written to the profile; when the sheet block or the map mode changed the repaint is set
// to draw the main map afresh and the answer is true: the caller updates the views.
bool EditEnvironmentSettings(EnvironmentSettings& environment, MapPosition& position, RepaintState& repaint,
                             const AppFolders& folders);
