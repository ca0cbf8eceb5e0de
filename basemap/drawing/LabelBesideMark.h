#pragma once
// Where a map writes a name beside its mark so that it can be read whole: right of the mark, else
// as far left of it. A name beside a mark in the window that the top or bottom edge would cut is
// first moved in by the rows it lacks, since it still stands beside its mark. Anything else the
// window cannot hold is left out rather than moved away from its mark, where a reader would take
// it for another mark's name. The sheet map's and overviews' point labels and Surrick's Far East
// cities follow this one rule.
#include "platform/dc/Geometry.h"

#include <optional>

// `cells`: what the name covers when it is written right of the mark at (markX, markY). `bounds`:
// the window's rows and columns; `readable(cells)` says whether the name can be read whole at a
// place (within the bounds and clear of whatever stands over the map there). The cells where the
// name is written, or nullopt when it is left out.
template <typename Readable>
std::optional<vd::Rect> PlaceBesideMark(vd::Rect cells, int markX, int markY, const vd::Rect& bounds, Readable readable)
{
    if (bounds.top <= markY && markY < bounds.bottom && cells.top <= markY && markY < cells.bottom)
        cells.OffsetRect(0, cells.top < bounds.top         ? bounds.top - cells.top
                            : cells.bottom > bounds.bottom ? bounds.bottom - cells.bottom
                                                           : 0);
    if (readable(cells))
        return cells;
    cells.OffsetRect(2 * markX - cells.left - cells.right, 0); // mirrored about the mark
    if (readable(cells))
        return cells;
    return std::nullopt;
}
