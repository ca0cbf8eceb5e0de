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

INSTANTIATE_TEST_SUITE_P(
    Rules, OverviewPointPlacementRoundTrip,
    testing::Values(PlacementCase{"GivenRatioOfAPrefecture", OverviewPointPlacement::Rule::GivenRatio, 8.5f},
                    PlacementCase{"TableRatioOfAPrefecture", OverviewPointPlacement::Rule::TableRatio, 8.5f},
                    PlacementCase{"TableRatioOfTheCountry", OverviewPointPlacement::Rule::TableRatio, 357.1f},
                    PlacementCase{"TableRatioOfARegion", OverviewPointPlacement::Rule::TableRatio, 169.5f},
                    PlacementCase{"AlbersOfARegion", OverviewPointPlacement::Rule::Albers, 5500.f}),
    PlacementCaseName);

// A prefecture map that frames its window: its frame's edges are the places the map draws at the
// window's edges, the west one on the bottom row and the east one on the top row, each within a
// pixel.
TEST(OverviewPointPlacement, TheWindowsFrameIsWhereTheMapDrawsItsEdges)
{
    const OverviewPointPlacement placement{.rule = OverviewPointPlacement::Rule::TableRatio,
                                           .refLatitude = 419000,
                                           .refLongitude = 1412000,
                                           .scale = 1000 / 5.2f,
                                           .originX = 560};
    const int width = 1272, height = 941;
    const OverviewPointPlacement::WindowFrame frame = placement.FrameOfWindow(width, height);
    const auto pixelOf = [&](int latitudeSeconds, int longitudeSeconds) {
        return placement.Project(DmsToTenThousandthDegrees(SecondsToDms(latitudeSeconds)),
                                 DmsToTenThousandthDegrees(SecondsToDms(longitudeSeconds)));
    };
    EXPECT_LE(std::abs(pixelOf(frame.north, 1412000 * 36 / 100).y), 1);
    EXPECT_LE(std::abs(pixelOf(frame.south, 1412000 * 36 / 100).y - height), 1);
    EXPECT_LE(std::abs(pixelOf(frame.south + 1, frame.west).x), 1) << "west on the bottom row";
    EXPECT_LE(std::abs(pixelOf(frame.north, frame.east).x - width), 1) << "east on the top row";
}

TEST(OverviewPointPlacement, AMapWithoutScaleTellsNoPlace)
{
    OverviewPointPlacement placement;
    placement.scale = 0;
    EXPECT_FALSE(placement.SecondsAt(100, 100));
}

} // namespace
