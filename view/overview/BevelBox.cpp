/*
 * Draws a raised box as doubled edges over a face filled first, lit along the left and top in the
 * selected pen and shaded along the bottom and right.
 */
#include "view/overview/BevelBox.h"

#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"

void DrawBevelEdges(vd::Dc& dc, int left, int top, int right, int bottom, const vd::Pen& shadow)
{
    dc.MoveTo(left, bottom);
    dc.LineTo(left, top);
    dc.LineTo(right + 2, top);
    dc.MoveTo(left, top + 2);
    dc.LineTo(right, top + 2);
    dc.MoveTo(left - 1, bottom);
    dc.LineTo(left - 1, top - 1);
    const vd::Pen previous = dc.SelectObject(shadow);
    dc.MoveTo(left - 1, bottom + 1);
    dc.LineTo(right + 1, bottom + 1);
    dc.LineTo(right + 1, top);
    dc.MoveTo(left + 1, bottom - 1);
    dc.LineTo(right - 1, bottom - 1);
    dc.LineTo(right - 1, top);
    dc.SelectObject(previous);
}

void DrawWhiteBevelBox(vd::Dc& dc, int left, int top, int right, int bottom)
{
    // The face starts one pixel inside the lit edges at left and top and reaches right and bottom,
    // where the shaded edges are then drawn over it.
    dc.FillRect(vd::Rect{left + 1, top + 1, right, bottom}, vd::StockBrush(vd::WHITE_BRUSH));
    const vd::Pen black(vd::PS_SOLID, 1, vd::RGB(0, 0, 0));
    const vd::Pen previous = dc.SelectObject(black);
    DrawBevelEdges(dc, left, top, right, bottom, vd::Pen(vd::PS_SOLID, 1, vd::RGB(150, 150, 150)));
    dc.SelectObject(previous);
}
