#pragma once
// The mark a pointer is on, one rule for every reader: of the marks within the pick radius of the
// pointer (as many pixels in x as in y), the one nearest in a straight line; of marks equally near
// (two drawn on one pixel), the first in list order. The name tip, the status line and every
// action on "the point under the pointer" (an update, a route's click or drag, a point dragged, a
// double click) ask this, so that they never name two points.
#include <cstddef>
#include <cstdlib>

struct MapPosition;
struct SheetDrawState;

namespace markpick {

// Whether a mark `dx`, `dy` pixels from the pointer is within the pick radius.
inline bool WithinReach(int dx, int dy, int radius)
{
    return std::abs(dx) <= radius && std::abs(dy) <= radius;
}

// The squared straight-line distance of a mark `dx`, `dy` pixels from the pointer.
inline long long Distance2(int dx, int dy)
{
    return static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy;
}

// Whether a mark at `distance2` and list place `index` comes before one at `otherDistance2` and
// `otherIndex`: nearer first, then earlier in the list.
inline bool Before(long long distance2, std::size_t index, long long otherDistance2, std::size_t otherIndex)
{
    return distance2 != otherDistance2 ? distance2 < otherDistance2 : index < otherIndex;
}

// The mark of `count` (mark i at positionOf(i), a pair of x and y) that a pointer at (x, y) is
// on; -1 when none is within the pick radius.
template <class PositionOf>
int NearestMark(int x, int y, int radius, std::size_t count, PositionOf positionOf)
{
    int best = -1;
    long long bestDistance2 = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [markX, markY] = positionOf(i);
        const int dx = markX - x, dy = markY - y;
        if (!WithinReach(dx, dy, radius))
            continue;
        const long long distance2 = Distance2(dx, dy);
        if (best < 0 || Before(distance2, i, bestDistance2, std::size_t(best))) {
            best = static_cast<int>(i);
            bestDistance2 = distance2;
        }
    }
    return best;
}

} // namespace markpick

// The pick radius of the map shown: 3 pixels on one sheet, 2 on a block, an overview and a guide
// map. Every reader of the mark under the pointer takes it from here, so that a tip never names a
// point that a click or a double click beside it does not take.
int PickRadius(const MapPosition& position);

// The number of registered points the draw frame's hit list holds (those before its "999").
std::size_t DrawnPointCount(const SheetDrawState& draw);

// The drawn registered point (its place in the hit list) that a pointer at (x, y) is on; -1 when
// none is within `radius`.
int DrawnPointAt(const SheetDrawState& draw, int x, int y, int radius);
