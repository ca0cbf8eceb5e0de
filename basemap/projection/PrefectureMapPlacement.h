#pragma once
// How a prefecture's map (an index of the frames' table, PrefectureFrames.h) drawn in a client of a
// given size places a point: the band projection from its frame's reference point, at the ratio its
// bottom edge fixes or at each point's own degree. The map's drawing, its place names and the
// sample-data tool's model of them all take it from here.
#include "basemap/projection/OverviewPointPlacement.h"

#include <optional>

// The whole degree of the client's bottom edge, and the ratio the map fixes: the ratio table's
// entry there.
int PrefectureMapBottomDegree(float refLatitude, float scale, int clientHeight);
float PrefectureMapFixedRatio(float refLatitude, float scale, int clientHeight);

// The ratio setting the program starts with: the fixed ratio.
inline constexpr int kStartRatioSetting = 1;

// Whether the map of that index places its points at the fixed ratio under the ratio setting
// (MapPjctn, 0 each degree's own): Hokkaido's and Okinawa's maps are the country's outline, each
// point of it at its own degree's ratio whatever the setting.
bool PrefectureMapFixesRatio(int prefecture, int ratioSetting);

// The placement of that prefecture's map in a client of that size, its reference longitude on the
// overviews' column (OverviewOriginX); none for an index outside the table's prefectures.
std::optional<OverviewPointPlacement> PrefectureMapPlacement(int prefecture, int clientWidth, int clientHeight,
                                                             int ratioSetting);
