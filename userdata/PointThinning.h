#pragma once
// Which records of a list are drawn at a point display level (0 to 13; any other level, the
// automatic 14 included, draws none). The record of index 0 is always drawn.
bool IsDrawnAtLevel(int level, int index);

// The level that 自動選択 (the automatic 14) gives a map by the number of names it admits: the
// sheet maps by their frame (1 one sheet, 2 a block of mapMode sheets; any other frame 0), and
// the regional and prefecture maps. Level 0 draws every name.
int AutomaticSheetLevel(int mapFrame, int mapMode, int count);
int AutomaticRegionLevel(int count);
