// The order of placenmn.dat that keeps chosen names drawn when 自動選択 thins a map: the map draws
// the names whose index in its list divides by the level's divisor.
#include "tools/sampledata/src/nationalland/ThinningOrder.h"
#include "tools/sampledata/src/nationalland/LabelCover.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sampledata;

namespace {

// The kept items that some map of theirs does not draw in that order.
std::vector<int> Thinned(const std::vector<int>& order, const std::vector<OrderItem>& items,
                         const std::vector<int>& divisors)
{
    std::vector<int> count(divisors.size(), 0), thinned;
    for (const int i : order)
        for (const int m : items[i].maps) {
            const bool drawn = count[m]++ % divisors[m] == 0;
            if (items[i].kept && !drawn && std::find(thinned.begin(), thinned.end(), i) == thinned.end())
                thinned.push_back(i);
        }
    return thinned;
}

} // namespace

TEST(SampleDataThinningOrder, KeptNamesFallWhereEveryMapOfTheirsDrawsThem)
{
    // Maps 0 and 1 draw every second name, map 2 every third, map 3 all; two kept names share
    // maps 0 and 2, a third stands on map 1 alone, the rest fill in.
    const std::vector<int> divisors = {2, 2, 3, 1};
    const std::vector<OrderItem> items = {
        {{0, 3}, false}, {{0, 2}, false}, {{2}, false}, {{1}, false}, {{0, 2, 3}, true},
        {{0, 1, 2}, true}, {{1, 3}, true}, {{0}, false}, {{2, 3}, false}, {{1, 2}, false},
    };
    const ThinningOrder order = orderForThinning(items, divisors);
    EXPECT_TRUE(order.unkeptItems.empty());
    std::vector<int> sorted = order.order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})); // every item once
    EXPECT_TRUE(Thinned(order.order, items, divisors).empty());
}

TEST(SampleDataThinningOrder, AKeptNameNoFillerCanPlaceIsReported)
{
    // Two kept names alone on a map that draws every second name: the second cannot be drawn.
    const std::vector<OrderItem> items = {{{0}, true}, {{0}, true}, {{1}, false}};
    const ThinningOrder order = orderForThinning(items, {2, 1});
    EXPECT_EQ(order.order.size(), 3u);
    EXPECT_EQ(order.unkeptItems.size(), 1u);
    EXPECT_EQ(Thinned(order.order, items, {2, 1}), order.unkeptItems);
}

TEST(SampleDataLabelCover, ALabelCoversAnotherByItsShareOfTheOthersCells)
{
    const LabelScale sheet = labelScaleOf(1), block = labelScaleOf(3);
    EXPECT_DOUBLE_EQ(coveredShare("大阪市", {135.5, 34.7}, "大阪市", {135.5, 34.7}, sheet), 1.0);
    // 東大阪 7 km east of 大阪市: clear on a sheet, over the city's label on a 3 x 3 block.
    EXPECT_EQ(coveredShare("東大阪市", {135.58, 34.68}, "大阪市", {135.5, 34.68}, sheet), 0.0);
    EXPECT_GE(coveredShare("東大阪市", {135.58, 34.68}, "大阪市", {135.5, 34.68}, block), kCoveredShare);
    // A name to the west writes towards the city; one to the south-east below it.
    EXPECT_GT(coveredShare("尼崎市", {135.42, 34.70}, "大阪市", {135.45, 34.70}, sheet), 0.0);
    EXPECT_EQ(coveredShare("堺市", {135.48, 34.57}, "大阪市", {135.5, 34.68}, block), 0.0);
}
