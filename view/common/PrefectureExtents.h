#pragma once
// Setting one of the fixed prefecture and regional frames (basemap/projection/PrefectureFrames.h)
// as the draw's frame.
#include "basemap/projection/PrefectureFrames.h"

struct SheetDrawState;

// The row of that index becomes the draw's frame: its corner texts and name, its reference point
// and its scale (in the Albers projection, `projection` non-zero, a region's second
// reference latitude and factor, and the factor itself as the scale). An index outside the table
// changes nothing.
void SetPrefectureExtent(SheetDrawState& draw, int index, int projection);
