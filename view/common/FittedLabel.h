#pragma once
// A label written in a box of its own on the map (the status line of the point under the pointer,
// a name tip, a page's heading): whole when it fits the box's room in the font the device context
// holds, else narrowed while it stays readable, else cut between characters with "…". It never
// reaches past its box, so a box drawn over it takes all of it away.
#include "platform/dc/TextFit.h"

#include <string_view>

// The label fitted to `width` pixels in the font the device context holds (which it keeps).
vd::FittedText FitLabel(vd::Dc& dc, std::string_view text, int width);

// The same for a label that names a file by its path, with words about it after the path: cut in
// the path's folders, so that the file's own name and the words show.
vd::FittedText FitPathLabel(vd::Dc& dc, std::string_view path, std::string_view words, int width);

// Writes a fitted label at (x, y); the device context keeps its font.
void WriteFitted(vd::Dc& dc, int x, int y, const vd::FittedText& fitted);

// Writes the label at (x, y) within `width` pixels.
void WriteFittedLabel(vd::Dc& dc, int x, int y, std::string_view text, int width);
