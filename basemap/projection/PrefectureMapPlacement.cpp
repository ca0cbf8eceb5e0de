/*
 * Builds the placement of a prefecture map from the frames table. The reference point and scale
 * come from the prefecture's row, and the origin column from the client width. The ratio is either
 * one fixed value, taken at the map's bottom whole degree, or the table entry for each point. The
 * ratio table is built once, on the first call that needs a fixed ratio.
 */
#include "basemap/projection/PrefectureMapPlacement.h"

#include "basemap/projection/LatitudeRatioTable.h"
#include "basemap/projection/PrefectureFrames.h"

namespace {

// The prefectures' rows of the frames' table: Hokkaido's first, Okinawa's last.
constexpr int kHokkaido = 0;
constexpr int kOkinawa = 46;

struct RatioTable {
    float entries[kLatitudeRatioTableSize] = {};
    RatioTable() { BuildLatitudeRatioTable(entries); }
};

} // namespace

int PrefectureMapBottomDegree(float refLatitude, float scale, int clientHeight)
{
    // E.g. refLatitude 350000, height 600 and scale 10 give 344000, which is 34.4 and truncates to
    // 34.
    return static_cast<int>((refLatitude - static_cast<float>(clientHeight) * scale) * 0.0001f);
}

float PrefectureMapFixedRatio(float refLatitude, float scale, int clientHeight)
{
    // A function-local static, so the table is built on the first call only.
    static const RatioTable table;
    return LatitudeRatioAt(table.entries, PrefectureMapBottomDegree(refLatitude, scale, clientHeight));
}

bool PrefectureMapFixesRatio(int prefecture, int ratioSetting)
{
    // Hokkaido and Okinawa never take a fixed ratio. For them the setting is ignored and the table
    // ratio is used.
    return prefecture > kHokkaido && prefecture < kOkinawa && ratioSetting != 0;
}

std::optional<OverviewPointPlacement> PrefectureMapPlacement(int prefecture, int clientWidth, int clientHeight,
                                                             int ratioSetting)
{
    const std::optional<PrefectureExtent> row = PrefectureExtentRow(prefecture);
    // The regional rows (100-103) exist in the table but are rejected here, as is any index past
    // Okinawa.
    if (!row || prefecture < kHokkaido || prefecture > kOkinawa)
        return std::nullopt;
    OverviewPointPlacement placement;
    placement.refLatitude = row->refLatitude;
    placement.refLongitude = row->refLongitude;
    placement.scale = BandMapScale(row->zoom);
    placement.originX = OverviewOriginX(clientWidth);
    if (PrefectureMapFixesRatio(prefecture, ratioSetting)) {
        placement.rule = OverviewPointPlacement::Rule::GivenRatio;
        placement.givenRatio = PrefectureMapFixedRatio(placement.refLatitude, placement.scale, clientHeight);
    } else {
        placement.rule = OverviewPointPlacement::Rule::TableRatio;
    }
    return placement;
}
