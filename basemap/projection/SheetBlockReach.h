#pragma once
// The sheets a block of the sheet map reaches around its origin sheet: 9, 25 or 49 sheets.
#include <optional>

// `below` sheets to the south and west of the origin sheet's south-west corner, `above` to the
// north and east; none for another count.
struct SheetBlockReach {
    int below;
    int above;
};

inline std::optional<SheetBlockReach> SheetBlockReachOf(int mapMode)
{
    switch (mapMode) {
    case 9:
        return SheetBlockReach{1, 2};
    case 25:
        return SheetBlockReach{2, 3};
    case 49:
        return SheetBlockReach{3, 4};
    default:
        return std::nullopt;
    }
}
