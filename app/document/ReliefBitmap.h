#pragma once
// The hill-shaded sheet: MAPFGRS\relief.bmp made from a greyscale sheet bitmap.
#include <string>

struct AppFolders;
struct ColourScheme;
struct SheetDrawState;

// Shades MAPFGRS\<name>.bmp in the colour scheme's relief style into MAPFGRS\relief.bmp, whose
// path and header go into the frame: 1, or -1 when the sheet is missing or damaged or the file
// cannot be written.
int MakeReliefBitmap(const AppFolders& folders, const ColourScheme& colours, SheetDrawState& draw,
                     const std::string& name, float scale, float metresPerSecondEw);
