#pragma once
// The draw frame's current DIB: a bitmap file read into the frame with the palette the colour
// scheme makes for it.
#include <string>

struct ColourScheme;
struct SheetDrawState;

// Reads `path` into the frame's DIB and makes its palette: 1, or -1 when the file cannot be opened
// (the frame is left as it was then).
int LoadDib(const ColourScheme& colours, SheetDrawState& draw, const std::string& path, int paletteMode);
// The palette and size of the DIB in the frame; a DIB with a negative size is dropped.
void InitDibData(const ColourScheme& colours, SheetDrawState& draw, int paletteMode);
