#pragma once
// A registered point's or site's symbol by its mark style, and its label by the label setting:
// the overview's site names and the sheet map's points are marked alike.
#include <string>

namespace vd {
class Dc;
}

struct PointMarkStyle {
    int markStyle = 0;          // colour scheme of the symbols
    int selectedMarkStyle = -1; // the scheme whose pen and brush are selected; -1 none
    int labelColourMode = 2;    // 2: labels coloured by the point's kind, then black again
    int mapFigure = 0;          // the tint map writes mountain names in white
    int pointLabel = 3;         // 1 name, 2 elevation, 3 name over elevation
};

// The symbol of `shape` (1 triangle, 2 square, 3 and 4 circles, 5 a white circle) around (x, y);
// the style's pen and brush are selected when the style changed since the last symbol.
void DrawPointMark(vd::Dc& dc, PointMarkStyle& style, int x, int y, int size, int shape);

// The symbol of `name`'s kind and its label: the name, the elevation (or `valueText` when given)
// or both on two lines, `gap` right of the symbol and moved by the offsets.
void DrawElevationLabel(vd::Dc& dc, PointMarkStyle& style, const std::string& name, int elevation,
                        const std::string& valueText, int x, int y, int gap, int secondLineOffset, int offsetX,
                        int offsetY, int size);
