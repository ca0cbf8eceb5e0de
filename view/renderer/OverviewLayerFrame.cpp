/*
 * Turns the draw frame's edge texts, reference point and map scale into an overview layer frame:
 * edges in seconds, a mesh code, a latitude ratio, per-axis scales and a pixel origin. It also
 * builds a flag string over the prefectures.
 */
#include "view/renderer/OverviewLayerFrame.h"

#include "app/document/VeldoranDoc.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/LatitudeRatioTable.h"
#include "basemap/projection/SheetGrid.h"
#include "platform/text/Format.h"

OverviewLayerFrame OverviewLayerFrameOf(const CVeldoranDoc& doc, const SheetDrawState& draw, int clientHeight)
{
    OverviewLayerFrame frame;
    frame.north = DmsToSeconds(draw.m_strFrameNorth);
    frame.west = DmsToSeconds(draw.m_strFrameWest);
    frame.south = DmsToSeconds(draw.m_strFrameSouth);
    frame.east = DmsToSeconds(draw.m_strFrameEast);
    // Prefecture 46 (index 45) reaches over its centre mesh into the next one east.
    frame.mesh = vd::format("%02d%02d", (frame.north + frame.south) / (2 * kMeshHeightSeconds),
                            (frame.east + frame.west) / (2 * kMeshWidthSeconds) - kMeshFirstLongitudeDegree +
                                (doc.position.m_nPrefecture == 45 ? 1 : 0));
    const float lat0 = draw.m_fRefLatitude;
    const float lon0 = draw.m_fRefLongitude;
    const float s = draw.m_fMapScale;
    // Read through the clamped table: a bottom edge outside 15..70 degrees keeps a finite scale.
    frame.ratio = LatitudeRatioAt(doc.latitudeRatios.m_afLatitudeRatio,
                                  static_cast<int>((lat0 - static_cast<float>(clientHeight) * s) * 0.0001f));
    const float k = frame.ratio;
    frame.scaleY = 10000.0f / s * 0.00027777778f;
    // The east-west scale is also divided by the latitude ratio, as originX is.
    frame.scaleX = 10000.0f / s / k * 0.00027777778f;
    // This comes to roughly 10000 / s, truncated, because multiplying by 3600 cancels the
    // 0.00027777778 factor to within float rounding.
    frame.pixelsPerDegree = static_cast<int>(frame.scaleY * 3600.0f);
    frame.originX = static_cast<float>(doc.pointer.m_nOverviewOriginX) +
                    (static_cast<float>(frame.west) * 2.7777777f - lon0) / s / k;
    frame.originY = (lat0 - static_cast<float>(frame.north) * 2.7777777f) / s;
    return frame;
}

std::string OverviewPrefectureFlags(const CVeldoranDoc& doc)
{
    // Flag 0 follows m_nPrfMpData alone. Flags 1..47 mark prefecture index n - 1, and only while
    // m_nPrfMpData is not 1. So prefecture 12 gives '0|', then twelve '0|', one '1|' and 34 more
    // '0|'.
    std::string flags = doc.environment.m_nPrfMpData == 1 ? "1|" : "0|";
    for (int n = 1; n < 48; ++n)
        flags += doc.environment.m_nPrfMpData != 1 && n == doc.position.m_nPrefecture + 1 ? "1|" : "0|";
    return flags;
}
