#pragma once
// The text of a first-level mesh code from its latitude and longitude codes ("5235"); the
// block's height on screen is basemap/projection/SheetBlockHeight.h.
#include "basemap/projection/SheetBlockHeight.h"

#include <string>

std::string MeshCodeText(int latitudeCode, int longitudeCode);
