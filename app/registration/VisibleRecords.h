#pragma once
// Reading the records of a data file or place-name list that fall in a frame into the draw
// frame's record list, ended by "999".
#include <string>

struct MapDisplaySettings;
struct SheetDrawState;

// Reads `path` (mode 1 a plain list, whose count the frame keeps; mode 6 the point data file,
// filtered by the display settings' keyword and kinds) and keeps the records inside the bounds
// (D.MMSS texts, compared as texts, bounds included). Gives the number of records read.
int LoadVisibleRecords(const MapDisplaySettings& spec, SheetDrawState& draw, const std::string& path,
                       const std::string& west, const std::string& south, const std::string& east,
                       const std::string& north, int mode);
