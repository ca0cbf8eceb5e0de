#pragma once
// The data files written at start when they are missing, in the application folder; an existing
// file is never rewritten.
#include "app/document/AppFolders.h"

// MAPFILE.DAT with the profile's sheet name.
void WriteMapFileDefault(const AppFolders& folders);
// MAPELMNT\PFCTRFL.DAT, the prefecture data catalogue.
void WritePrefectureCatalogueDefault(const AppFolders& folders);
// MAPELMNT\DPRTCITY.DAT, the departure cities.
void WriteDefaultStartCities(const AppFolders& folders);
// PALETTE\PLTTFILE.DAT: the colour sets an earlier installation kept in the profile, else the bundled ones.
void WriteDefaultPaletteList(const AppFolders& folders);
// Has Pelmora write the line and point layer settings files when they are missing.
void EnsureDefaultLayerFiles(const AppFolders& folders);
