/*
 * Moves the map display settings into the dialog's grouped copy and back, and compares two copies
 * to decide on a redraw. ForEachEdited names each edited member once with a generic move.
 * ReadMapDisplaySpec copies the settings into the spec through those pairs, and
 * WriteMapDisplaySpec copies the spec back through the same pairs. Read then adds shown-only
 * values from the draw state, position, environment and folders, which Write never touches.
 * MapDisplayChanged compares only the place-name, point and white-map members.
 */
#include "app/settings/MapDisplaySpec.h"

#include "app/document/AppFolders.h"
#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "app/settings/EnvironmentSettings.h"
#include "app/settings/MapDisplaySettings.h"

namespace {

// Every edited value as a pair of the settings' member and the copy: one list for both
// directions, so they cannot drift apart.
template <class Settings, class Spec, class Move>
void ForEachEdited(Settings& settings, Spec& spec, Move move)
{
    // Each caller deduces Settings and Spec as const or mutable, so one body serves both a read
    // from const settings and a write from a const spec. A member left out of this list is neither
    // shown nor taken back.
    auto& p = spec.placeName;
    move(settings.m_nSiteNameDisplay, p.m_nSiteNameDisplay);
    move(settings.m_nSiteNamePopup, p.m_nSiteNamePopup);
    move(settings.m_nPointDisplayFlag, p.m_nPointDisplayFlag);
    move(settings.m_strFontName, p.m_strFontName);
    move(settings.m_nPlaceNameFontHeight, p.m_nPlaceNameFontHeight);
    move(settings.m_anPlaceNameKind, p.m_anPlaceNameKind);
    auto& r = spec.point;
    move(settings.m_nLinkPoint, r.m_nLinkPoint);
    move(settings.m_nPointPopup, r.m_nPointPopup);
    move(settings.m_strPointKeyword, r.m_strPointKeyword);
    move(settings.m_nKindData, r.m_nKindData);
    move(settings.m_nSymbolSize, r.m_nSymbolSize);
    move(settings.m_nPointLabel, r.m_nPointLabel);
    auto& w = spec.whiteMap;
    move(settings.m_nMapBoundary, w.m_nMapBoundary);
    move(settings.m_nScaleBar, w.m_nScaleBar);
    move(settings.m_nPrefBorder, w.m_nPrefBorder);
    move(settings.m_nSubprefBorder, w.m_nSubprefBorder);
    move(settings.m_strPrefBorderColour, w.m_strPrefBorderColour);
    move(settings.m_nLake, w.m_nLake);
    move(settings.m_nReservoir, w.m_nReservoir);
    move(settings.m_nCityBorder, w.m_nCityBorder);
    move(settings.m_nCityBorderColour, w.m_nCityBorderColour);
    move(settings.m_nCityNameZoom, w.m_nCityNameZoom);
    move(settings.m_nCityNameEnclave, w.m_nCityNameEnclave);
    auto& d = spec.distance;
    move(settings.m_nDistanceShow, d.m_nDistanceShow);
    move(settings.m_nDistanceEnd, d.m_nDistanceEnd);
    move(settings.m_strDepature, d.city.m_strDepature);
    move(settings.m_dDepLatDeg, d.city.m_dDepLatDeg);
    move(settings.m_dDepLatMin, d.city.m_dDepLatMin);
    move(settings.m_dDepLonDeg, d.city.m_dDepLonDeg);
    move(settings.m_dDepLonMin, d.city.m_dDepLonMin);
    // These two lie outside the four page groups, so they are moved at the spec's top level; they
    // go back on OK but MapDisplayChanged ignores them.
    move(settings.m_nPointerCoords, spec.m_nPointerCoords);
    move(settings.m_nSpecDialogTab, spec.m_nSpecDialogTab);
}

} // namespace

MapDisplaySpec ReadMapDisplaySpec(const MapDisplaySettings& settings, const MapPosition& position,
                                  const EnvironmentSettings& environment, const AppFolders& folders,
                                  const SheetDrawState& draw)
{
    MapDisplaySpec spec;
    ForEachEdited(settings, spec, [](const auto& value, auto& copy) { copy = value; });
    // The count of place names in the map comes from the last draw, not from the settings.
    spec.placeName.m_nPlaceNameInMap = draw.m_nPlaceNameInMap;
    // This total is not in the shared list: it is set here for display and never written back.
    spec.placeName.m_nPlaceNameTotal = settings.m_nPlaceNameTotal;
    spec.placeName.m_strSiteNameFile = environment.m_strSiteNameFile;
    spec.whiteMap.m_nMapType = position.m_nMapType;
    // On any map type other than 1, m_nMapFigure keeps its default of 0.
    if (position.m_nMapType == 1)
        spec.whiteMap.m_nMapFigure = position.m_nMapFigure;
    spec.whiteMap.m_strCityBorderDir = folders.m_strCityBorderDir;
    spec.distance.m_strAppDir = folders.m_strAppDir;
    spec.distance.m_strEditor = environment.m_strEditor;
    return spec;
}

void WriteMapDisplaySpec(MapDisplaySettings& settings, const MapDisplaySpec& spec)
{
    // Here the settings are mutable and the spec const. Members outside ForEachEdited, such as
    // m_nPlaceNamePopupActive and m_nKeywordActive, keep their values.
    ForEachEdited(settings, spec, [](auto& value, const auto& copy) { value = copy; });
}

bool MapDisplayChanged(const MapDisplaySpec& before, const MapDisplaySpec& after)
{
    const PlaceNameSpec& p0 = before.placeName;
    const PlaceNameSpec& p1 = after.placeName;
    const PointSpec& r0 = before.point;
    const PointSpec& r1 = after.point;
    const WhiteMapSpec& w0 = before.whiteMap;
    const WhiteMapSpec& w1 = after.whiteMap;
    // Any single differing drawn value makes the result true. For example, only m_nScaleBar going
    // from 1 to 0 returns true, while a change to the start city alone, or to the shown-only
    // counts, returns false.
    return p0.m_nSiteNameDisplay != p1.m_nSiteNameDisplay || p0.m_nPointDisplayFlag != p1.m_nPointDisplayFlag ||
           p0.m_nSiteNamePopup != p1.m_nSiteNamePopup || p0.m_strFontName != p1.m_strFontName ||
           p0.m_nPlaceNameFontHeight != p1.m_nPlaceNameFontHeight || p0.m_anPlaceNameKind != p1.m_anPlaceNameKind ||
           r0.m_nKindData != r1.m_nKindData || r0.m_nPointPopup != r1.m_nPointPopup ||
           r0.m_nSymbolSize != r1.m_nSymbolSize || r0.m_nPointLabel != r1.m_nPointLabel ||
           r0.m_nLinkPoint != r1.m_nLinkPoint || r0.m_strPointKeyword != r1.m_strPointKeyword ||
           w0.m_nPrefBorder != w1.m_nPrefBorder || w0.m_strPrefBorderColour != w1.m_strPrefBorderColour ||
           w0.m_nSubprefBorder != w1.m_nSubprefBorder || w0.m_nCityBorder != w1.m_nCityBorder ||
           w0.m_nCityBorderColour != w1.m_nCityBorderColour || w0.m_nCityNameZoom != w1.m_nCityNameZoom ||
           w0.m_nCityNameEnclave != w1.m_nCityNameEnclave || w0.m_nLake != w1.m_nLake ||
           w0.m_nReservoir != w1.m_nReservoir || w0.m_nMapBoundary != w1.m_nMapBoundary ||
           w0.m_nScaleBar != w1.m_nScaleBar;
}
