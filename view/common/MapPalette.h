#pragma once
// The fixed palette the maps are drawn with: 15 brush colours and 26 pens (style, width, colour)
// by index. The view holds it made up as objects; a drawer makes the ones it uses.
#include "platform/dc/GdiConstants.h"
#include "platform/dc/GdiObjects.h"

#include <array>

inline constexpr int kRendererBrushCount = 15;
inline constexpr int kRendererPenCount = 26;

struct RendererPenSpec {
    int style;
    int width;
    vd::COLORREF colour;
};
extern const std::array<vd::COLORREF, kRendererBrushCount> kRendererBrushColours;
extern const std::array<RendererPenSpec, kRendererPenCount> kRendererPens;

// The palette's pen and brush of an index (0-25, 0-14).
vd::Pen RendererPen(int index);
vd::Brush RendererBrush(int index);
