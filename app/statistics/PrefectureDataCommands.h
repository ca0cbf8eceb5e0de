#pragma once
// The prefecture statistics commands: Surrick's display settings and the ranking of the chosen
// data set (Ctrl+Y), the data entry (33284) and editing (33285) commands, and the ranking list.
#include "app/document/AppFolders.h"
#include "app/document/MapPosition.h"
#include "app/document/RepaintState.h"
#include "app/settings/EnvironmentSettings.h"
#include "app/statistics/StatisticsRanking.h"
#include "app/statistics/StatisticsSelection.h"

// Surrick's settings over the selection; a chosen set is read (when it or the method changed),
// ranked when asked, and the prefecture map (map type 2) drawn on the next repaint. A set that
// cannot be read is reported and changes nothing.
void SetPrefectureDataDisplay(StatisticsSelection& statistics, StatisticsRanking& ranking, RepaintState& repaint,
                              MapPosition& position, const AppFolders& folders, const EnvironmentSettings& environment);
void OnPrefDataRegister(const AppFolders& folders);
void OnPrefDataUpdate(RepaintState& repaint, const AppFolders& folders, const EnvironmentSettings& environment);
// The list dialog (223); in mode 2 the ranking list of the chosen set. Answers the dialog's result.
int ShowDataListDialog(int mode, RepaintState& repaint, const StatisticsSelection& statistics,
                       const StatisticsRanking& ranking, const AppFolders& folders);
