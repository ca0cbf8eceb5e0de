/*
 * Derives, once per overview draw, the frame's edges in arc-seconds, its centre mesh code, its
 * scales and the screen position of its north-west corner, and builds the prefecture flag list the
 * overview layers take. OverviewLayerFrameOf reads the lent frame's edge texts, reference point
 * and scale from the draw state and the origin x from the pointer; OverviewPrefectureFlags reads
 * the environment and the chosen prefecture.
 */
#include "view/layers/OverviewLayerFrame.h"

#include "app/document/MapPosition.h"
#include "app/document/PointerState.h"
#include "app/document/SheetDrawState.h"
#include "app/settings/EnvironmentSettings.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/PrefectureMapPlacement.h"
#include "basemap/projection/SheetGrid.h"
#include "platform/text/Format.h"

OverviewLayerFrame OverviewLayerFrameOf(const MapPosition& position, const PointerState& pointer,
                                        const SheetDrawState& draw, int clientHeight)
{
    OverviewLayerFrame frame;
    frame.north = DmsToSeconds(draw.m_strFrameNorth);
    frame.west = DmsToSeconds(draw.m_strFrameWest);
    frame.south = DmsToSeconds(draw.m_strFrameSouth);
    frame.east = DmsToSeconds(draw.m_strFrameEast);
    // Prefecture 46 (index 45) reaches over its centre mesh into the next one east.
    frame.mesh = vd::format("%02d%02d", (frame.north + frame.south) / (2 * kMeshHeightSeconds),
                            (frame.east + frame.west) / (2 * kMeshWidthSeconds) - kMeshFirstLongitudeDegree +
                                (position.m_nPrefecture == 45 ? 1 : 0));
    const float lat0 = draw.m_fRefLatitude;
    const float lon0 = draw.m_fRefLongitude;
    const float s = draw.m_fMapScale;
    // The ratio the prefecture map fixes at its bottom edge (a clamped read: finite anywhere).
    frame.ratio = PrefectureMapFixedRatio(lat0, s, clientHeight);
    const float k = frame.ratio;
    // 0.00027777778 is 1/3600, so scaleY spreads 10000/s over a degree's seconds; scaleX also
    // divides by the fixed ratio k.
    frame.scaleY = 10000.0f / s * 0.00027777778f;
    frame.scaleX = 10000.0f / s / k * 0.00027777778f;
    // Truncated, not rounded, to whole pixels per degree of latitude.
    frame.pixelsPerDegree = static_cast<int>(frame.scaleY * 3600.0f);
    // The west edge's seconds are scaled by 10000/3600 before the reference longitude is taken
    // off, then divided by s and k and shifted by the pointer's origin x.
    frame.originX =
        static_cast<float>(pointer.m_nOverviewOriginX) + (static_cast<float>(frame.west) * 2.7777777f - lon0) / s / k;
    frame.originY = (lat0 - static_cast<float>(frame.north) * 2.7777777f) / s;
    return frame;
}

std::string OverviewPrefectureFlags(const EnvironmentSettings& environment, const MapPosition& position)
{
    // Entry 0 is the whole country, entries 1-47 follow, and at most one is 1: PrfMpData 1 sets
    // only entry 0, otherwise prefecture index 12 sets entry 13.
    std::string flags = environment.m_nPrfMpData == 1 ? "1|" : "0|";
    for (int n = 1; n < 48; ++n)
        flags += environment.m_nPrfMpData != 1 && n == position.m_nPrefecture + 1 ? "1|" : "0|";
    return flags;
}
