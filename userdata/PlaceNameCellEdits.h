#pragma once
// The change a save of a place-name class table makes to the cell lines of its file (a section
// of NpClrTbl.dat, the whole of NpSymbol.dat): only the cells whose value the table changes are
// touched, so comments, empty lines, cells outside the table and every unchanged line keep
// their bytes.
#include "platform/fs/TextLines.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct PlaceNameTableShape {
    int rows;
    int columns;
    std::int16_t unset; // what a cell without a line reads as
};

// Makes the lines `range` of `file` (its lines that are not notes, in file order) read as the
// table `wanted` gives, a reader taking the last line of a cell: a changed cell has the numbers
// of its last line rewritten (what follows the value stays), a cell set to `unset` loses its
// lines, a new one goes after the range's last cell line, or at `fresh` when it has none.
void MakePlaceNameCellsRead(vd::TextLines& file, const std::vector<std::size_t>& range, std::size_t fresh,
                            const PlaceNameTableShape& shape, const std::function<std::int16_t(int, int)>& wanted);
