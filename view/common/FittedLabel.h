#pragma once
// A label written in a box of its own on the map (the status line of the point under the pointer,
// a name tip): whole when it fits the box's room in the font the device context holds, else
// narrowed while it stays readable, else cut between characters with "…". It never reaches past
// its box, so a box drawn over it takes all of it away.
#include <string_view>

namespace vd {
class Dc;
}

// Writes the label at (x, y) within `width` pixels; the device context keeps its font.
void WriteFittedLabel(vd::Dc& dc, int x, int y, std::string_view text, int width);
