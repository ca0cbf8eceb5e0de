#pragma once
// The points of a route, an area or an album handed to TOVENDLG's list dialog, which plays them
// or registers them as a route or area map.
#include <string>

struct AppFolders;
struct EnvironmentSettings;
struct RegisteredData;
struct RepaintState;
struct RouteState;

// The parts the dialog reads and writes: the route's points and area centre, the area settings
// and editor, the folders, the album play mode it answers and the dialog-open flag.
struct RouteMapRegistrationParts {
    const RouteState& routes;
    const EnvironmentSettings& environment;
    const AppFolders& folders;
    RegisteredData& registered;
    RepaintState& repaint;
};

// Kind "RouteMap", "AreaMap" or an album file; the answer is the play mode or "cancel" (which
// keeps the old one).
std::string RegisterRouteMap(const RouteMapRegistrationParts& parts, const std::string& title,
                             const std::string& secondTitle, const std::string& kind, const std::string& latitude,
                             const std::string& longitude);
