#pragma once
// The place-name class files of the application folder, as the map and the class dialog read
// them and the class dialog saves them: NpSymbol.dat (a "row,column,symbol" line for each cell
// with a symbol) and NpClrTbl.dat (one section of "row,position,colour" lines per major class,
// 公共施設 shared by both public parts, closed by "＊＊＊＊"); their lines as
// PlaceNameClassLines.h reads them. A save rewrites the file under its append lock through a
// temporary file that replaces the old one in one step (vd::TextFileRewrite), changing only the
// lines of the cells it changes: a failed save leaves the old file whole. A save is given the
// table as its caller read it beside the table to save, and writes only the cells that differ
// between the two, so a cell another window saved meanwhile is kept.
#include "platform/fs/rewrite/RewriteProblem.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kSymbolRows = 10;
inline constexpr int kSymbolColumns = 20;
inline constexpr std::int16_t kNoSymbol = 17;
inline constexpr int kColourRows = 20;
inline constexpr int kColourPositions = 55;

using PlaceNameSymbolTable = std::array<std::array<std::int16_t, kSymbolColumns>, kSymbolRows>;
using PlaceNameColourTable = std::array<std::array<std::int16_t, kColourPositions>, kColourRows>;

// The colour file and the symbol file of the application folder `appDir`.
std::string PlaceNameColourPath(const std::string& appDir);
std::string PlaceNameSymbolPath(const std::string& appDir);

// The colours of major class 0-6 (past 6 the last section; below 0 none), -1 where the file says
// nothing. A missing file, lines that are no cells and cells outside the table give nothing.
PlaceNameColourTable ReadPlaceNameColours(const std::string& appDir, int majorClass);

// The symbols of NpSymbol.dat, kNoSymbol where the file says nothing.
PlaceNameSymbolTable ReadPlaceNameSymbols(const std::string& appDir);

// Makes the cells of NpSymbol.dat that `symbols` changes from `read` read as `symbols` (a missing
// file is made); every other cell stays as the file has it. False when it was not written;
// `problem`, when given, says why.
bool SavePlaceNameSymbols(const std::string& appDir, const PlaceNameSymbolTable& read,
                          const PlaceNameSymbolTable& symbols, vd::RewriteProblem* problem = nullptr);

// Makes the cells that `colours` changes from `read` read as `colours` in the section of major
// class 0-6 in NpClrTbl.dat; every other cell and line stays. A file without that section or the
// line that closes it first gets every section it lacks in its place; a missing file is made with
// all six sections and the closing line. A file that cannot be read whole (a line over the
// reader's limit) is left as it is. False when it was not written; `problem`, when given, says
// why. A class below 0 has no section: nothing is written.
bool SavePlaceNameColours(const std::string& appDir, int majorClass, const PlaceNameColourTable& read,
                          const PlaceNameColourTable& colours, vd::RewriteProblem* problem = nullptr);
