#include "basemap/projection/OverviewPointPlacement.h"

#include "basemap/projection/CoordinateText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct PlacementCase {
    const char* name;
    OverviewPointPlacement::Rule rule;
    float scale; // 1/10000 degree a pixel (the conic's radius in pixels)
};

std::string PlacementCaseName(const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; }

class OverviewPointPlacementRoundTrip : public testing::TestWithParam<PlacementCase> {};

// Every pixel of a window's worth, on both sides of the origin column and of row 0, stands for a
// place in whole seconds that is drawn on that pixel again.
TEST_P(OverviewPointPlacementRoundTrip, APlaceReadAtAPixelIsDrawnOnIt)
{
    const PlacementCase& c = GetParam();
    OverviewPointPlacement placement;
    placement.rule = c.rule;
    placement.refLatitude = 355000;
    placement.refLongitude = 1355000;
    placement.scale = c.scale;
    placement.originX = 400;
    placement.givenRatio = 1.2152789;
    for (int y = -20; y <= 700; y += 7)
        for (int x = 0; x <= 1000; x += 9) {
            const std::optional<ArcSeconds> place = placement.SecondsAt(x, y);
            ASSERT_TRUE(place) << x << "," << y;
            const PixelPoint drawn = placement.Project(DmsToTenThousandthDegrees(SecondsToDms(place->latitude)),
                                                       DmsToTenThousandthDegrees(SecondsToDms(place->longitude)));
            ASSERT_EQ(drawn, (PixelPoint{x, y})) << "read at " << x << "," << y << ": " << SecondsToDms(place->latitude)
                                                 << " " << SecondsToDms(place->longitude);
        }
}

// The pointer's read-out at each pixel is a place the map draws within a pixel of it, and within a
// pixel of the place a click there writes.
TEST_P(OverviewPointPlacementRoundTrip, TheReadOutAndTheClickAgreeWithinAPixel)
{
    const PlacementCase& c = GetParam();
    OverviewPointPlacement placement;
    placement.rule = c.rule;
    placement.refLatitude = 355000;
    placement.refLongitude = 1355000;
    placement.scale = c.scale;
    placement.originX = 400;
    placement.givenRatio = 1.2152789;
    const auto near = [](PixelPoint a, PixelPoint b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; };
    for (int y = -20; y <= 700; y += 7)
        for (int x = 0; x <= 1000; x += 9) {
            const std::optional<GeoPointF> read = placement.ReadOut(x, y);
            const std::optional<ArcSeconds> clicked = placement.SecondsAt(x, y);
            ASSERT_TRUE(read && clicked) << x << "," << y;
            const PixelPoint readAt = placement.Project(read->latitude, read->longitude);
            const PixelPoint clickedAt =
                placement.Project(clicked->latitude * 10000.0 / 3600, clicked->longitude * 10000.0 / 3600);
            ASSERT_TRUE(near(readAt, PixelPoint{x, y}))
                << "read at " << x << "," << y << " drawn at " << readAt.x << "," << readAt.y;
            ASSERT_TRUE(near(readAt, clickedAt)) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OverviewPointPlacementRoundTrip,
    testing::Values(PlacementCase{"GivenRatioOfAPrefecture", OverviewPointPlacement::Rule::GivenRatio, 8.5f},
                    PlacementCase{"TableRatioOfAPrefecture", OverviewPointPlacement::Rule::TableRatio, 8.5f},
                    PlacementCase{"TableRatioOfTheCountry", OverviewPointPlacement::Rule::TableRatio, 357.1f},
                    PlacementCase{"TableRatioOfARegion", OverviewPointPlacement::Rule::TableRatio, 169.5f},
                    PlacementCase{"AlbersOfARegion", OverviewPointPlacement::Rule::Albers, 5500.f}),
    PlacementCaseName);

TEST(OverviewPointPlacement, AMapWithoutScaleTellsNoPlace)
{
    OverviewPointPlacement placement;
    placement.scale = 0;
    EXPECT_FALSE(placement.SecondsAt(100, 100));
}

} // namespace
