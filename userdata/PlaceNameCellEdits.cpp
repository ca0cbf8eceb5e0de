/*
 * Edits the cell lines of a place-name table inside a TextLines buffer. A first pass over the
 * given line indices collects, for each cell, every line naming it and the value of the last such
 * line, which is what readers take. A second pass compares each cell with the wanted value: it
 * rewrites the last line in place, marks all of the cell's lines for erasure, or queues a new
 * line. Erasures then run from the highest index down, and new lines go after the last cell line
 * seen, the position shifted for each line erased before it.
 */
#include "userdata/PlaceNameCellEdits.h"

#include "userdata/PlaceNameClassLines.h"

#include "platform/text/Format.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace {

struct CellLines {
    std::vector<std::size_t> lines;
    // Starts as shape.unset, the value a cell with no line reads as.
    std::int16_t reads = 0;
};

std::string CellLine(int row, int column, int value)
{
    return vd::format("%d,%d,%d", row, column, value);
}

} // namespace

void MakePlaceNameCellsRead(vd::TextLines& file, const std::vector<std::size_t>& range, std::size_t fresh,
                            const PlaceNameTableShape& shape,
                            const std::function<std::optional<std::int16_t>(int, int)>& wanted)
{
    // Flat index row * columns + column; for the 10×20 symbol table, cell (7, 11) is slot 151.
    std::vector<CellLines> cells(static_cast<std::size_t>(shape.rows * shape.columns), CellLines{{}, shape.unset});
    std::size_t insertAt = fresh;
    for (const std::size_t n : range) {
        const std::optional<PlaceNameCell> cell = ParsePlaceNameCell(file.text(n));
        if (!cell || !cell->within(shape.rows, shape.columns))
            continue;
        CellLines& at = cells[static_cast<std::size_t>(cell->row * shape.columns + cell->column)];
        at.lines.push_back(n);
        at.reads = static_cast<std::int16_t>(cell->value);
        // Only lines of cells inside the table move the insertion point, which stays at fresh when
        // there are none.
        insertAt = n + 1;
    }
    std::vector<std::size_t> emptied;
    std::vector<std::string> added;
    for (int row = 0; row < shape.rows; ++row)
        for (int column = 0; column < shape.columns; ++column) {
            const CellLines& at = cells[static_cast<std::size_t>(row * shape.columns + column)];
            const std::optional<std::int16_t> change = wanted(row, column);
            // A cell that already reads the wanted value is left untouched, even when several
            // lines name it.
            if (!change || *change == at.reads)
                continue;
            const std::int16_t value = *change;
            if (value == shape.unset) {
                // Every line of the cell goes, not just the last: an earlier line left behind
                // would become the last one and give the cell its value again.
                emptied.insert(emptied.end(), at.lines.begin(), at.lines.end());
            } else if (at.lines.empty()) {
                added.push_back(CellLine(row, column, value));
            } else {
                // A comment after the value stays with the cell.
                const std::string line = file.text(at.lines.back());
                const std::optional<PlaceNameCell> cell = ParsePlaceNameCell(line);
                (void)file.setText(at.lines.back(), CellLine(row, column, value) + line.substr(cell->valueEnd));
            }
        }
    std::sort(emptied.begin(), emptied.end(), std::greater<>());
    for (const std::size_t n : emptied) {
        (void)file.erase(n);
        if (n < insertAt)
            --insertAt;
    }
    // New cells go in row-major order at consecutive positions from insertAt.
    for (const std::string& line : added)
        (void)file.insertText(insertAt++, line);
}
