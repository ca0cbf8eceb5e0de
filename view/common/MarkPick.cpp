/*
 * Applies the shared pick rule to the draw frame's hit list. The drawn points end at the first
 * "999" record, and the hit coordinates at the same places are searched.
 */
#include "view/common/MarkPick.h"

#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"

#include <utility>

int PickRadius(const MapPosition& position)
{
    // Only a map type other than 4 shown in frame 1 gets 3 pixels; every other pair gets 2.
    return position.m_nMapType != 4 && position.m_nMapFrame == 1 ? 3 : 2;
}

std::size_t DrawnPointCount(const SheetDrawState& draw)
{
    const auto& records = draw.m_astrHitRecord.all();
    std::size_t count = 0;
    // Without a "999" the whole list counts.
    while (count < records.size() && records[count] != "999")
        ++count;
    return count;
}

int DrawnPointAt(const SheetDrawState& draw, int x, int y, int radius)
{
    // Taken once, not per point: each move of the pointer asks of up to 5,000 points.
    const auto& hitX = draw.m_anHitX.all();
    const auto& hitY = draw.m_anHitY.all();
    return markpick::NearestMark(x, y, radius, DrawnPointCount(draw),
                                 [&](std::size_t i) { return std::pair<int, int>(hitX[i], hitY[i]); });
}
