#pragma once
// The change a save of a place-name class table makes to the cell lines of its file (a section
// of NpClrTbl.dat, the whole of NpSymbol.dat): only the cells the save changes are touched, so
// comments, empty lines, cells outside the table, every unchanged line and every cell the save
// leaves to the file keep their bytes.
#include "platform/fs/TextLines.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct PlaceNameTableShape {
    int rows;
    int columns;
    std::int16_t unset; // what a cell without a line reads as
};

// Makes the lines `range` of `file` (its lines that are not notes, in file order) read as
// `wanted` gives each cell, a reader taking the last line of a cell; a cell `wanted` gives no
// value for stays as the file has it. A changed cell has the numbers of its last line rewritten
// (what follows the value stays), a cell set to `unset` loses its lines, a new one goes after the
// range's last cell line, or at `fresh` when it has none.
void MakePlaceNameCellsRead(vd::TextLines& file, const std::vector<std::size_t>& range, std::size_t fresh,
                            const PlaceNameTableShape& shape,
                            const std::function<std::optional<std::int16_t>(int, int)>& wanted);
