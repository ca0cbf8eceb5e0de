#pragma once
// The place-name colour table (one class section of NpClrTbl.dat) and the place-name symbol
// table (NpSymbol.dat) of the application folder, read as the class dialog reads them
// (userdata/PlaceNameClassFiles.h). A missing file leaves a table at its fill value.
#include "app/document/AppFolders.h"
#include "userdata/PlaceNameClasses.h"

// The colours of class section `classIndex` (0-5; past 5 the last); none below 0.
void LoadPlaceNameColours(PlaceNameClasses& classes, const AppFolders& folders, int classIndex);
// The place-name symbols of NpSymbol.dat, 17 (no symbol) where the file says nothing.
void LoadPlaceNameSymbols(PlaceNameClasses& classes, const AppFolders& folders);
