// Setting one of the fixed prefecture and regional frames as the draw's frame.
#include "view/common/PrefectureExtents.h"

#include "app/document/SheetDrawState.h"

void SetPrefectureExtent(SheetDrawState& draw, int index, int projection)
{
    const std::optional<PrefectureExtent> row = PrefectureExtentRow(index);
    if (!row)
        return;
    // Indexes from 100 up are regions, and only a region drawn in the Albers projection takes the
    // Albers latitude and zoom.
    const bool region = index >= 100;
    const bool albers = projection != 0;
    draw.m_fRefLatitude = region && albers ? row->albersRefLatitude : row->refLatitude;
    draw.m_fRefLongitude = row->refLongitude;
    draw.m_fMapScaleY = region && albers ? row->albersZoom : row->zoom;
    draw.m_strFrameName = row->name;
    draw.m_strFrameNorth = row->north;
    draw.m_strFrameEast = row->east;
    draw.m_strFrameSouth = row->south;
    draw.m_strFrameWest = row->west;
    // Outside Albers the scale comes from BandMapScale of the vertical scale, so m_fMapScaleY must
    // be set first.
    draw.m_fMapScale = albers ? draw.m_fMapScaleY : BandMapScale(draw.m_fMapScaleY);
}
