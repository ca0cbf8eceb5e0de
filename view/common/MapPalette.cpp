/*
 * Holds the palette's fixed data and makes a new pen or brush from an entry on each call. Drawers
 * refer to entries only by index, so moving or changing an entry changes every map drawn with it.
 */
#include "view/common/MapPalette.h"

using vd::RGB;

// Brush 0 is white and brush 8 black; the point marks use brushes 0, 1, 2, 5 and 12.
const std::array<vd::COLORREF, kRendererBrushCount> kRendererBrushColours = {
    RGB(255, 255, 255), RGB(0, 230, 0),     RGB(255, 0, 0),   RGB(0, 130, 0), RGB(200, 200, 200),
    RGB(0, 0, 255),     RGB(0, 0, 200),     RGB(0, 255, 255), RGB(0, 0, 0),   RGB(160, 160, 160),
    RGB(255, 120, 120), RGB(255, 200, 120), RGB(255, 255, 0), RGB(160, 0, 0), RGB(0, 255, 0),
};

// Pens 1, 4, 9, 14, 16, 20 and 25 are two pixels wide and the rest one; all are solid. The point
// marks use pens 0, 2, 5, 12, 15 (white) and 24.
const std::array<RendererPenSpec, kRendererPenCount> kRendererPens = {{
    {vd::PS_SOLID, 1, RGB(0, 0, 0)},       {vd::PS_SOLID, 2, RGB(0, 0, 0)},       {vd::PS_SOLID, 1, RGB(255, 0, 0)},
    {vd::PS_SOLID, 1, RGB(255, 80, 0)},    {vd::PS_SOLID, 2, RGB(255, 0, 0)},     {vd::PS_SOLID, 1, RGB(0, 230, 0)},
    {vd::PS_SOLID, 1, RGB(0, 40, 0)},      {vd::PS_SOLID, 1, RGB(0, 180, 0)},     {vd::PS_SOLID, 1, RGB(0, 200, 0)},
    {vd::PS_SOLID, 2, RGB(0, 128, 0)},     {vd::PS_SOLID, 1, RGB(0, 128, 0)},     {vd::PS_SOLID, 1, RGB(0, 140, 0)},
    {vd::PS_SOLID, 1, RGB(0, 0, 255)},     {vd::PS_SOLID, 1, RGB(0, 0, 70)},      {vd::PS_SOLID, 2, RGB(0, 0, 255)},
    {vd::PS_SOLID, 1, RGB(255, 255, 255)}, {vd::PS_SOLID, 2, RGB(255, 255, 255)}, {vd::PS_SOLID, 1, RGB(150, 150, 150)},
    {vd::PS_SOLID, 1, RGB(100, 100, 100)}, {vd::PS_SOLID, 1, RGB(0, 255, 255)},   {vd::PS_SOLID, 2, RGB(0, 255, 255)},
    {vd::PS_SOLID, 1, RGB(255, 120, 120)}, {vd::PS_SOLID, 1, RGB(255, 200, 120)}, {vd::PS_SOLID, 1, RGB(255, 255, 0)},
    {vd::PS_SOLID, 1, RGB(160, 0, 0)},     {vd::PS_SOLID, 2, RGB(0, 128, 0)},
}};

// The index is used unchecked and must lie in 0-25 here and in 0-14 for the brush below.
vd::Pen RendererPen(int index)
{
    const RendererPenSpec& spec = kRendererPens[std::size_t(index)];
    return vd::Pen(spec.style, spec.width, spec.colour);
}

vd::Brush RendererBrush(int index) { return vd::Brush(kRendererBrushColours[std::size_t(index)]); }
