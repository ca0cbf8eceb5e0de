#pragma once
// One search hit's symbol: a small circle, diamond, square, triangle or mark around the point,
// drawn with the pen and, for the filled kinds, the brush of its colour type.
namespace vd {
class Dc;
}

// What the symbols of one draw share: their half size, and the colour type whose pen is selected
// (-1 none), so that a run of symbols of one type selects its pen once.
struct NameLabelState {
    int symbolHalf = 2;
    int lastType = -1;
};

// size -1: not coloured by class (a filled symbol is black, the pen stays as it is).
void DrawNameLabel(vd::Dc& dc, NameLabelState& state, int x, int y, int size, int type, int kind);
