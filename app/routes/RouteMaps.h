#pragma once
// Route and area maps: the choice of a registered map in TOVENDLG's dialog (kind 0 routes, 1
// areas) and the map a registered point's record names, loaded into the route state
// (m_astrRoutePoint, "999" after the last line) and shown as the 3 x 3 sheet block around it
// (map mode 9, the frame's zooms in `draw` scaled for the same map scale). Each answers true when
// a map was loaded and the repaint set to draw it: the caller updates the views.
#include "app/document/AppFolders.h"
#include "app/document/MapPosition.h"
#include "app/document/RepaintState.h"
#include "app/document/SheetDrawState.h"
#include "app/routes/RouteState.h"
#include "app/settings/EnvironmentSettings.h"

#include <string>

bool ShowRouteInformation(RouteState& routes, MapPosition& position, RepaintState& repaint, SheetDrawState& draw,
                          const EnvironmentSettings& environment, const AppFolders& folders, int kind);
bool LoadRouteFromItem(RouteState& routes, MapPosition& position, RepaintState& repaint, SheetDrawState& draw,
                       const std::string& record);
