#pragma once
// The place-name and public-facility search (ﾏｯﾋﾟﾝｸﾞ/地名･公共施設の検索, button 346): the
// dialog library collects the conditions into the search state; the place-name drawer searches and draws
// the hits on the next repaint.
#include "app/document/AppFolders.h"
#include "app/document/MapPosition.h"
#include "app/document/RepaintState.h"
#include "app/placenames/PlaceNameSearchState.h"
#include "app/settings/EnvironmentSettings.h"
#include "userdata/PlaceNameClasses.h"

// Runs the search dialog and keeps its answer. True when the map moves to the sheet of the
// searched prefecture or municipality (named in position.m_strMapName): the caller looks up that
// sheet and its neighbours (CVeldoranDoc::FindSheetByName).
bool RetrievePlaceNames(PlaceNameSearchState& search, PlaceNameClasses& placeNameClasses, RepaintState& repaint,
                        MapPosition& position, const EnvironmentSettings& environment, const AppFolders& folders);
