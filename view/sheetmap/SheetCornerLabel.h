#pragma once
// The label in the top-right corner of a wide window, beside the side panel: the current sheet's
// whole name, then its frame's north and south latitudes and east and west longitudes in two
// columns. Sheet names are this program's choice, so the label shows them whole: in the font the
// device context holds or, where that is too wide for the corner's room, in the largest smaller
// size of it that fits.
#include <string>

namespace vd {
class Dc;
}

struct SheetCornerTexts {
    std::string name;
    std::string north, east, south, west;
};

// The label from x = left to the window's right edge (clientWidth), on a transparent background
// (opaque again afterwards); the font is put back.
void DrawSheetCornerLabel(vd::Dc& dc, int left, int clientWidth, const SheetCornerTexts& texts);
