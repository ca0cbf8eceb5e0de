/*
 * Draws one search hit's symbol at a point, in the shape its kind gives and with a half size taken
 * from NameLabelState. A coloured symbol (size other than -1) selects its type's pen only when the
 * type differs from the state's lastType, so callers pass one state through a whole run of
 * symbols. Filled kinds also select a brush, either the type's or the uncoloured one, and reselect
 * brush 0 after drawing.
 */
#include "view/placenames/NameLabel.h"

#include "platform/dc/Dc.h"
#include "view/common/MapPalette.h"

namespace {

// Types 1 to 8 index the table from its start. Any other type, 0 and -1 included, gets pen 0.
int PenOfType(int type)
{
    static constexpr int pens[] = {12, 7, 2, 19, 21, 23, 24, 22};
    return type >= 1 && type <= 8 ? pens[type - 1] : 0;
}

// Types 0 to 8 index the table directly, so types 0 and 1 share one brush. Any type outside that
// range falls back to brush 8, the same brush as kUncolouredBrush.
int BrushOfType(int type)
{
    static constexpr int brushes[] = {5, 5, 3, 2, 7, 10, 12, 13, 11};
    return type >= 0 && type <= 8 ? brushes[type] : 8;
}

// Each filled kind shares its outline with an unfilled one: 3/4 diamond, 6/8 square, 9/10 upward
// triangle (through default) and 11/12 downward triangle. Kind 1 is kind 0's circle one pixel
// larger.
bool IsFilled(int kind) { return kind == 1 || kind == 4 || kind == 8 || kind == 10 || kind == 12; }

constexpr int kUncolouredBrush = 8;

} // namespace

void DrawNameLabel(vd::Dc& dc, NameLabelState& state, int x, int y, int size, int type, int kind)
{
    const int e = state.symbolHalf;
    const bool filled = IsFilled(kind);
    // With size -1 the pen and state.lastType stay untouched, so the next coloured symbol still
    // compares against the type last selected.
    if (size != -1) {
        // The pen stays selected from one symbol of a type to the next; the brush is chosen for
        // every filled symbol, since each filled one puts the white brush back after it.
        if (type != state.lastType) {
            dc.SelectObject(RendererPen(PenOfType(type)));
            state.lastType = type;
        }
        if (filled)
            dc.SelectObject(RendererBrush(BrushOfType(type)));
    } else if (filled) {
        dc.SelectObject(RendererBrush(kUncolouredBrush));
    }
    const auto line = [&dc](int x1, int y1, int x2, int y2) {
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
    };
    switch (kind) {
    // With symbolHalf 2 at (10, 10), kind 0 spans 8 to 12 on both axes.
    case 0: dc.Ellipse(x - e, y - e, x + e, y + e); break;
    case 1: dc.Ellipse(x - e - 1, y - e - 1, x + e, y + e); break;
    case 2: dc.Ellipse(x - e - 2, y - e - 2, x + 1 + e, y + 1 + e); break;
    case 3:
    case 4: {
        const vd::Point diamond[] = {{x - e, y}, {x, y - e}, {x + e, y}, {x, y + e}};
        dc.Polygon(diamond, 4);
        break;
    }
    case 5:
        dc.Rectangle(x - e - 1, y - e - 1, x + 1 + e, y + 1 + e);
        // Kind 5 is a square one pixel larger on each side, with a two-pixel square at its centre.
        dc.Rectangle(x - 1, y - 1, x + 1, y + 1);
        break;
    case 6:
    case 8: dc.Rectangle(x - e, y - e, x + e, y + e); break;
    case 7: dc.Rectangle(x - e - 1, y - e - 1, x + e, y + e); break;
    case 11:
    case 12: {
        const vd::Point down[] = {{x - e, y - e}, {x + e, y - e}, {x, y + e}};
        dc.Polygon(down, 3);
        break;
    }
    case 13:
        // Kind 13 is a vertical stroke crossed by two slanted strokes rising and falling across
        // the point.
        line(x, y - e - 1, x, y + e + 2);
        line(x - e, y - 2, x + 1 + e, y + 3);
        line(x - e, y + 2, x + 1 + e, y - 3);
        break;
    case 14:
        line(x, y - e, x, y + 1 + e);
        line(x - e, y, x + 1 + e, y);
        break;
    case 15: dc.Ellipse(x - 1, y - 1, x + 1, y + 1); break;
    case 16:
        line(x - e, y - 2, x + 1 + e, y - 2);
        line(x - e, y, x + 1 + e, y);
        line(x, y, x, y + e + 2);
        break;
    default: {
        // 9, 10 and every kind the table does not name.
        const vd::Point up[] = {{x - e, y + e}, {x + e, y + e}, {x, y - e}};
        dc.Polygon(up, 3);
        break;
    }
    }
    // Brush 0 goes back after every filled symbol, so an unfilled symbol drawn next does not take
    // this one's fill.
    if (filled)
        dc.SelectObject(RendererBrush(0));
}
