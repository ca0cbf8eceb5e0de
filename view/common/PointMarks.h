#pragma once
// A registered point's or place's symbol in the colours of a mark style, and its label: the name,
// the elevation or the kept value, coloured by the place's kind. The sheet map and the overviews
// draw their points with these; the caller keeps the style for the whole of one draw, since the
// symbol's pen and brush are selected again only when the style changes.
#include "view/common/MapPalette.h"

#include <array>
#include <string>

namespace vd {
class Dc;
}

struct PointMarkStyle {
    int markStyle = 0;          // colour scheme of the symbols
    int selectedMarkStyle = -1; // the scheme whose pen and brush are selected; -1 none
    int labelColourMode = 2;    // 2: labels coloured by the place's kind, then black again
};

// The palette a draw made up, lent to the symbols.
struct PointMarkTools {
    const std::array<vd::Pen, kRendererPenCount>& pens;
    const std::array<vd::Brush, kRendererBrushCount>& brushes;
};

// The symbol of a shape (1 triangle, 2 square, 3 and 4 circles, 5 white-ringed circle) of half size
// `size` at (x, y).
void DrawPointMark(vd::Dc& dc, const PointMarkTools& tools, PointMarkStyle& style, int x, int y, int size, int shape);

// Where and how a label goes beside its symbol.
struct ElevationLabelPlace {
    int x = 0, y = 0;
    int gap = 0;              // between the symbol and the text
    int secondLineOffset = 0; // of the two-line label's second line
    int offsetX = 0, offsetY = 0;
    int size = 0; // the symbol's half size
};

// The place `name`'s symbol and its label by `pointLabel` (1 name, 2 value, 3 name over value):
// the value is `valueText`, else the elevation in metres (none below -899). On the tint map
// (`mapFigure` not 0) a kind-1 name is white.
void DrawElevationLabel(vd::Dc& dc, const PointMarkTools& tools, PointMarkStyle& style, const std::string& name,
                        int mapFigure, int pointLabel, int elevation, const std::string& valueText,
                        const ElevationLabelPlace& place);
