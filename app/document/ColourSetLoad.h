#pragma once
// The chosen colour set read into the colour scheme, and the tint ramp built from it.
#include "app/document/AppFolders.h"
#include "app/document/ColourScheme.h"
#include "app/layers/DepthSelection.h"

// Reads line `paletteNo` of the palette folder's PLTTFILE.DAT (ATLAS1.PLT, and palette 0, when
// the line or its file is missing); the number of colour rows read.
int LoadColourSet(ColourScheme& colours, const AppFolders& folders, int paletteNo);
// The tint ramp and sea colour of the chosen set; -1 when the set has no rows. The submarine
// relief turns the sea pale.
int BuildTintRamp(ColourScheme& colours, const AppFolders& folders, const DepthSelection& depth);
