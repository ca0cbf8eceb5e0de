#include "basemap/projection/SheetPointPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every pixel of the map, its edges and corners among them, stands for a place in whole seconds
// that the map draws on that pixel again: a sheet at the program's start size, the 3 x 3 and 7 x 7
// blocks around it at the same height, a free extent of 20 km.
TEST(SheetPointPlacement, APlaceReadAtAPixelIsDrawnOnIt)
{
    using Layout = SheetPointPlacement::Layout;
    struct Layouts {
        Layout layout;
        float scaleX, scaleY; // pixels per sheet unit (per second on a free extent)
        int width, height;    // the map's pixels
    };
    const std::vector<Layouts> layouts = {
        {Layout::OneSheet, 2.2078125f, 2.2078125f * 0.823f, 705, 581},
        {Layout::Block, 0.7359375f, 0.7359375f * 0.823f, 706, 581},
        {Layout::Block, 0.31540179f, 0.31540179f * 0.823f, 706, 581},
        {Layout::Range, 0.9f, 0.9f, 603, 603},
    };
    for (const Layouts& c : layouts) {
        const SheetPointPlacement placement{.layout = c.layout,
                                            .originX = 10,
                                            .originY = 30,
                                            .westSeconds = 135 * 3600,
                                            .southSeconds = 34 * 3600 + 40 * 60,
                                            .scaleX = c.scaleX,
                                            .scaleY = c.scaleY,
                                            .mapPixelHeight = c.height};
        SCOPED_TRACE(testing::Message() << "scale " << c.scaleX << ", " << c.width << " x " << c.height);
        for (int y = 30; y <= 30 + c.height; ++y)
            for (int x = 10; x <= 10 + c.width; ++x) {
                const std::optional<ArcSeconds> place = placement.SecondsAt(x, y);
                ASSERT_TRUE(place) << x << "," << y;
                ASSERT_EQ(placement.Project(*place), (PixelPoint{x, y}))
                    << "read at " << x << "," << y << ": " << place->latitude << " " << place->longitude;
            }
    }
}

TEST(SheetPointPlacement, AMapWithoutScaleTellsNoPlace)
{
    EXPECT_FALSE(SheetPointPlacement{.scaleX = 0}.SecondsAt(100, 100));
}

} // namespace
