// The points of a route, an area or an album handed to TOVENDLG's list dialog; its answer is the
// play mode ("cancel" keeps the old).
#include "app/albums/RouteMapRegistration.h"

#include "app/document/AppFolders.h"
#include "app/document/RepaintState.h"
#include "app/registration/RegisteredData.h"
#include "app/routes/RouteState.h"
#include "app/settings/EnvironmentSettings.h"
#include "contracts/bindings/TovendlgExports.h"

std::string RegisterRouteMap(const RouteMapRegistrationParts& parts, const std::string& title,
                             const std::string& secondTitle, const std::string& kind, const std::string& latitude,
                             const std::string& longitude)
{
    const RouteState& routes = parts.routes;
    // The points being registered stand where the route line or the area search put them.
    std::string points;
    if (kind == "RouteMap" || kind == "AreaMap") {
        for (std::size_t i = 0; i < routes.m_astrRoutePoint.size() && i < 100; ++i) {
            points += routes.m_astrRoutePoint[i] + "|";
            if (routes.m_astrRoutePoint[i] == "999")
                break;
        }
    }
    OnRouteRegistModule_fn* dialog = Tovendlg().OnRouteRegistModule.fn;
    if (!dialog)
        return "cancel";
    const EnvironmentSettings& environment = parts.environment;
    RegisteredData& registered = parts.registered;
    parts.repaint.m_bDialogOpen = 1;
    const std::string answer =
        dialog(environment.m_nAreaShape, environment.m_nAreaSizeKm, parts.folders.m_strRouteAreaDir,
               parts.folders.m_strSourceDir, environment.m_strEditor, kind, title, secondTitle, longitude, latitude,
               routes.m_strAreaCentreLat, routes.m_strAreaCentreLon, routes.m_strRoutePlayMode,
               registered.m_strAlbumPlayMode, points);
    parts.repaint.m_bDialogOpen = 0;
    if (answer != "cancel")
        registered.m_strAlbumPlayMode = answer;
    return answer;
}
