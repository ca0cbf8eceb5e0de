#pragma once
// A registered point's or site's symbol by its mark style, and its label by the label setting,
// placed where the window shows it whole: the overview's site names and the sheet map's points are
// marked alike.
#include "platform/dc/Geometry.h"

#include <optional>
#include <span>
#include <string>

struct RenderContext;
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

// Where a label can be read whole: the client of `width` x `height` pixels, less the view's
// buttons that stand over it and a legend the map draws over itself.
struct LabelRoom {
    int width = 0;
    int height = 0;
    std::span<const vd::Rect> buttons;
    std::optional<vd::Rect> legend;
};

// The room of a draw's labels: its client and the buttons the view shows over it.
LabelRoom LabelRoomOf(const RenderContext& context);

// The symbol of `name`'s kind and its label: the name, the elevation (or `valueText` when given)
// or both on two lines, `gap` right of the symbol and moved by the offsets. Where the room would
// cut or hide the label there, it stands as far left of its point; where it would on both sides,
// the label is left out and the symbol drawn all the same. The cells of the label's texts, or
// nullopt when it was left out or has no text.
std::optional<vd::Rect> DrawElevationLabel(vd::Dc& dc, PointMarkStyle& style, const std::string& name, int elevation,
                                           const std::string& valueText, int x, int y, int gap, int secondLineOffset,
                                           int offsetX, int offsetY, int size, const LabelRoom& room);
