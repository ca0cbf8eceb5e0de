/*
 * Writes the draw state's four D.MMSS frame texts by the position's frame kind: the current
 * sheet's corner entries, a block counted in mesh cells from the last block's origin corner, or
 * the arc-second bounds passed in.
 */
#include "app/document/SheetFrameBounds.h"

#include "app/document/MapPosition.h"
#include "app/document/SheetDrawState.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/SheetBlockReach.h"
#include "basemap/projection/SheetGrid.h"

void SetFrameBounds(const MapPosition& position, SheetDrawState& draw, int north, int west, int south, int east)
{
    switch (position.m_nMapFrame) {
    // One sheet: entries 4 and 5 are its north and east, 2 and 3 its south and west.
    case 1:
        draw.m_strFrameNorth = position.m_astrMapEntry[4];
        draw.m_strFrameEast = position.m_astrMapEntry[5];
        draw.m_strFrameSouth = position.m_astrMapEntry[2];
        draw.m_strFrameWest = position.m_astrMapEntry[3];
        break;
    case 2: {
        const int lat = DmsToSeconds(draw.m_astrSheetPosition[2]);
        const int lon = DmsToSeconds(draw.m_astrSheetPosition[3]);
        // Without a reach for the block's sheet count, north is the cell count on both sides; with
        // a reach of 1 below and 2 above, the north text lies two mesh heights over the origin and
        // the south one under.
        int s = north;
        int n = north;
        if (const std::optional<SheetBlockReach> reach = SheetBlockReachOf(position.m_nMapMode)) {
            s = reach->below;
            n = reach->above;
        }
        draw.m_strFrameNorth = SecondsToDms(lat + n * kMeshHeightSeconds);
        draw.m_strFrameEast = SecondsToDms(lon + n * kMeshWidthSeconds);
        draw.m_strFrameSouth = SecondsToDms(lat - s * kMeshHeightSeconds);
        draw.m_strFrameWest = SecondsToDms(lon - s * kMeshWidthSeconds);
        break;
    }
    case 3:
        draw.m_strFrameNorth = SecondsToDms(north);
        draw.m_strFrameEast = SecondsToDms(east);
        draw.m_strFrameSouth = SecondsToDms(south);
        draw.m_strFrameWest = SecondsToDms(west);
        break;
    default:
        break;
    }
}
