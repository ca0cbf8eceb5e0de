#pragma once
// The label in the top-right corner of the window beside a block narrower than the window (a
// wide window's side panel, a normal window's northern sheets): the current sheet's whole name,
// then its frame's north and south latitudes and east and west longitudes in two columns. Sheet
// names are this program's choice, so the label shows them whole: in the font the device context
// holds or, where that is too wide for the corner's room, in the largest smaller size of it that
// fits; and below the view's buttons that stand in the corner (a normal window's ｽﾗｲﾄﾞ and 設定).
#include "platform/dc/Geometry.h"

#include <span>
#include <string>

namespace vd {
class Dc;
}

struct SheetCornerTexts {
    std::string name;
    std::string north, east, south, west;
};

// The label from x = left to the window's right edge (clientWidth), from the top or, where some
// of the buttons stand there, from below them; on a transparent background (opaque again
// afterwards); the font is put back.
void DrawSheetCornerLabel(vd::Dc& dc, int left, int clientWidth, std::span<const vd::Rect> buttons,
                          const SheetCornerTexts& texts);
