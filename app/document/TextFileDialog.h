#pragma once
// The entry's text file (its parameter, "@:" below the application folder) in TOVENDLG's text
// dialog.
#include "app/document/AppFolders.h"
#include "app/document/CurrentEntry.h"
#include "app/document/RepaintState.h"

// Shows the file when it exists and the dialog library is there. True when the dialog erased the
// map: the caller restores the previous display (CVeldoranDoc::RestorePreviousDisplay).
bool ShowTextFile(const CurrentEntry& entry, const AppFolders& folders, RepaintState& repaint);
