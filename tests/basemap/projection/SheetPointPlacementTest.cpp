#include "basemap/projection/SheetPointPlacement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SheetCase {
    const char* name;
    SheetPointPlacement::Layout layout;
    float scaleX, scaleY; // pixels per sheet unit (per second on a free extent)
    int width, height;    // the map's pixels
};

std::string SheetCaseName(const testing::TestParamInfo<SheetCase>& info) { return info.param.name; }

class SheetPointPlacementRoundTrip : public testing::TestWithParam<SheetCase> {};

// Every pixel of the map, its edges and corners among them, stands for a place in whole seconds
// that the map draws on that pixel again.
TEST_P(SheetPointPlacementRoundTrip, APlaceReadAtAPixelIsDrawnOnIt)
{
    const SheetCase& c = GetParam();
    SheetPointPlacement placement;
    placement.layout = c.layout;
    placement.originX = 10;
    placement.originY = 30;
    placement.westSeconds = 135 * 3600;
    placement.southSeconds = 34 * 3600 + 40 * 60;
    placement.scaleX = c.scaleX;
    placement.scaleY = c.scaleY;
    placement.mapPixelHeight = c.height;
    for (int y = 30; y <= 30 + c.height; ++y)
        for (int x = 10; x <= 10 + c.width; ++x) {
            const std::optional<ArcSeconds> place = placement.SecondsAt(x, y);
            ASSERT_TRUE(place) << x << "," << y;
            ASSERT_EQ(placement.Project(*place), (PixelPoint{x, y}))
                << "read at " << x << "," << y << ": " << place->latitude << " " << place->longitude;
        }
}

// A sheet 706 x 706 at the program's start size, the blocks around it at the same height, a free
// extent of 20 km.
INSTANTIATE_TEST_SUITE_P(
    Layouts, SheetPointPlacementRoundTrip,
    testing::Values(
        SheetCase{"OneSheet", SheetPointPlacement::Layout::OneSheet, 2.2078125f, 2.2078125f * 0.823f, 705, 581},
        SheetCase{"Block3x3", SheetPointPlacement::Layout::Block, 0.7359375f, 0.7359375f * 0.823f, 706, 581},
        SheetCase{"Block7x7", SheetPointPlacement::Layout::Block, 0.31540179f, 0.31540179f * 0.823f, 706, 581},
        SheetCase{"FreeExtent", SheetPointPlacement::Layout::Range, 0.9f, 0.9f, 603, 603}),
    SheetCaseName);

TEST(SheetPointPlacement, AMapWithoutScaleTellsNoPlace)
{
    SheetPointPlacement placement;
    placement.scaleX = 0;
    EXPECT_FALSE(placement.SecondsAt(100, 100));
}

} // namespace
