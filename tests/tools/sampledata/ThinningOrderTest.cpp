// The order of placenmn.dat that keeps chosen names drawn when 自動選択 thins a map: the map draws
// the names whose index in its list divides by the level's divisor.
#include "tools/sampledata/src/nationalland/ThinningOrder.h"
#include "tools/sampledata/src/nationalland/LabelCover.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sampledata;

namespace {

OrderItem Item(std::vector<int> maps, std::vector<int> hiddenOn = {}, std::vector<int> favouredOn = {},
               std::vector<int> yieldsOn = {})
{
    OrderItem item;
    item.maps = std::move(maps);
    item.hiddenOn = std::move(hiddenOn);
    item.favouredOn = std::move(favouredOn);
    item.yieldsOn = std::move(yieldsOn);
    return item;
}

OrderItem Kept(std::vector<int> maps)
{
    OrderItem item = Item(std::move(maps));
    item.kept = true;
    return item;
}

// The maps that draw each item, in that order.
std::vector<std::vector<int>> DrawnOn(const std::vector<int>& order, const std::vector<OrderItem>& items,
                                      const std::vector<int>& divisors)
{
    std::vector<int> count(divisors.size(), 0);
    std::vector<std::vector<int>> drawn(items.size());
    for (const int i : order)
        for (const int m : items[i].maps)
            if (count[m]++ % divisors[m] == 0)
                drawn[i].push_back(m);
    return drawn;
}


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
        Item({0, 3}), Item({0, 2}), Item({2}), Item({1}), Kept({0, 2, 3}),
        Kept({0, 1, 2}), Kept({1, 3}), Item({0}), Item({2, 3}), Item({1, 2}),
    };
    const ThinningOrder order = orderForThinning(items, divisors);
    EXPECT_TRUE(order.unkeptItems.empty());
    std::vector<int> sorted = order.order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})); // every item once
    EXPECT_TRUE(Thinned(order.order, items, divisors).empty());
}

// A prefecture's label must be drawn on its own prefecture's map, not on the neighbours' maps
// or the sheets it stands on too: 10 prefecture maps wrote no name of their own prefecture when
// the label was an ordinary name there.
TEST(SampleDataThinningOrder, ANameKeptOnOneOfItsMapsFallsWhereThatMapDrawsIt)
{
    // Map 0 (its own) draws every third name, map 1 every second; the label stands first in
    // the given order's list of neither where the other names lead.
    const std::vector<int> divisors = {3, 2};
    std::vector<OrderItem> items = {Item({0, 1}), Item({0}), Item({0, 1}), Item({0, 1}), Item({1}), Item({0, 1})};
    items[3].keptOn = {0};
    const ThinningOrder order = orderForThinning(items, divisors);
    EXPECT_TRUE(order.unkeptItems.empty());
    const auto drawn = DrawnOn(order.order, items, divisors);
    EXPECT_NE(std::find(drawn[3].begin(), drawn[3].end(), 0), drawn[3].end());
    // Unkept where map 0 does not draw it.
    std::vector<int> misplaced = {3, 0, 1, 2, 4, 5};
    EXPECT_EQ(orderAsGiven(items, divisors, misplaced).unkeptItems, std::vector<int>{});
    misplaced = {0, 3, 1, 2, 4, 5};
    EXPECT_EQ(orderAsGiven(items, divisors, misplaced).unkeptItems, std::vector<int>{3});
}

TEST(SampleDataThinningOrder, AKeptNameNoFillerCanPlaceIsReported)
{
    // Two kept names alone on a map that draws every second name: the second cannot be drawn.
    const std::vector<OrderItem> items = {Kept({0}), Kept({0}), Item({1})};
    const ThinningOrder order = orderForThinning(items, {2, 1});
    EXPECT_EQ(order.order.size(), 3u);
    EXPECT_EQ(order.unkeptItems.size(), 1u);
    EXPECT_EQ(Thinned(order.order, items, {2, 1}), order.unkeptItems);
}


TEST(SampleDataThinningOrder, ANameToBeHiddenFallsWhereItsMapsDoNotDrawIt)
{
    // Map 0 draws every second name, map 1 every third. Items 0 and 1 are given first but are to
    // be hidden on map 0 (1 on map 1 too), so index 0, always drawn, is not theirs. Item 5 is to
    // be hidden on map 2, which draws all: it can only be exposed.
    const std::vector<int> divisors = {2, 3, 1};
    const std::vector<OrderItem> items = {Item({0}, {0}), Item({0, 1}, {0, 1}), Item({0, 1}), Item({0}),
                                          Item({0, 1}), Item({2}, {2})};
    const ThinningOrder order = orderForThinning(items, divisors);
    const auto drawn = DrawnOn(order.order, items, divisors);
    EXPECT_TRUE(drawn[0].empty());
    EXPECT_TRUE(drawn[1].empty());
    EXPECT_EQ(order.exposed, (std::vector<std::pair<int, int>>{{5, 2}}));
}

TEST(SampleDataThinningOrder, AMapDrawsTheNamesItFavoursBeforeTheOthers)
{
    // A prefecture map that draws every second name, with three names of its own and three of its
    // neighbours' given first: its own fall on the drawn indices. A map that draws all steers
    // nothing: the names keep their given order there.
    const std::vector<OrderItem> items = {Item({0}, {}, {}, {0}), Item({0}, {}, {}, {0}), Item({0}, {}, {}, {0}),
                                          Item({0}, {}, {0}), Item({0}, {}, {0}), Item({0}, {}, {0})};
    const ThinningOrder order = orderForThinning(items, {2});
    const auto drawn = DrawnOn(order.order, items, {2});
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(drawn[i], std::vector<int>{0}) << i;
    EXPECT_EQ(orderForThinning(items, {1}).order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(SampleDataThinningOrder, AKeptNameMovesWhereAMapNotBoundToDrawItDoes)
{
    // Map 0 must draw its kept names, map 1 had better: both draw every second name. The kept
    // name 1 stands second on map 1, behind a filler; first it is drawn on both.
    const std::vector<int> divisors = {2, 2};
    const std::vector<char> bound = {1, 0};
    const std::vector<OrderItem> items = {Item({1}), Kept({0, 1}), Item({0})};
    EXPECT_EQ(movedForWishedMaps(items, divisors, bound, {0, 1, 2}), (std::vector<int>{1, 0, 2}));
    // Two kept names on map 0: any move that draws the second on map 1 takes a drawn index of
    // map 0 from one of them, so the order stays.
    const std::vector<OrderItem> crowded = {Kept({0}), Item({0, 1}), Kept({0, 1})};
    EXPECT_EQ(movedForWishedMaps(crowded, divisors, bound, {0, 1, 2}), (std::vector<int>{0, 1, 2}));
}

TEST(SampleDataThinningOrder, ANameAMapFavoursMovesWhereThatMapDrawsIt)
{
    // Map 0, a prefecture map, draws every second name and favours item 1, which stands second,
    // behind a neighbour's name: it moves first. Map 1 must draw its kept item 2, which stands
    // first there and stays so.
    const std::vector<int> divisors = {2, 2};
    const std::vector<char> bound = {0, 1};
    const std::vector<OrderItem> items = {Item({0}, {}, {}, {0}), Item({0}, {}, {0}), Kept({1}), Item({1})};
    const std::vector<int> moved = movedForWishedMaps(items, divisors, bound, {0, 2, 1, 3});
    const auto drawn = DrawnOn(moved, items, divisors);
    EXPECT_EQ(drawn[1], std::vector<int>{0});
    EXPECT_EQ(drawn[2], std::vector<int>{1});
}

TEST(SampleDataLabelCover, ALabelCoversAnotherByItsShareOfTheOthersCells)
{
    // 大阪市's sheet (京都及大阪) and the 3 x 3 block around it.
    const LabelScales sheet = sheetMapLabelScales(1, 5235), block = sheetMapLabelScales(3, 5235);
    EXPECT_EQ(sheetOf({135.5, 34.7}), 5235);
    EXPECT_DOUBLE_EQ(coveredShare("大阪市", {135.5, 34.7}, "大阪市", {135.5, 34.7}, sheet), 1.0);
    // 東大阪 7 km east of 大阪市: clear on a sheet, over the city's label on a 3 x 3 block.
    EXPECT_EQ(coveredShare("東大阪市", {135.58, 34.68}, "大阪市", {135.5, 34.68}, sheet), 0.0);
    EXPECT_GE(coveredShare("東大阪市", {135.58, 34.68}, "大阪市", {135.5, 34.68}, block), kCoveredShare);
    // A name to the west writes towards the city; one to the south-east below it.
    EXPECT_GT(coveredShare("尼崎市", {135.42, 34.70}, "大阪市", {135.45, 34.70}, sheet), 0.0);
    EXPECT_EQ(coveredShare("堺市", {135.48, 34.57}, "大阪市", {135.5, 34.68}, block), 0.0);
}

TEST(SampleDataLabelCover, ALabelCoversAnotherPlacesMarkByAnyOfItsPixels)
{
    // 鎌倉市's label ran into 逗子市's square 3' 32" east of it on the 横須賀 sheet and 神奈川県's
    // map, reading 「鎌倉市逗子市」; the mark's own label starts right of it.
    auto at = [](int degrees, int minutes, int seconds) { return degrees + minutes / 60.0 + seconds / 3600.0; };
    const LonLat kamakura{at(139, 31, 9), at(35, 18, 14)}, zushi{at(139, 34, 41), at(35, 18, 13)};
    const LabelScales sheet = sheetMapLabelScales(1, 5239), kanagawa = prefectureLabelScales(13);
    EXPECT_TRUE(labelOverMark("鎌倉市", kamakura, "逗子市", zushi, sheet));
    EXPECT_TRUE(labelOverMark("鎌倉市", kamakura, "逗子市", zushi, kanagawa));
    EXPECT_FALSE(labelOverMark("逗子市", zushi, "鎌倉市", kamakura, sheet));
    // Two kilometres north on the sheet, the label clears the mark.
    EXPECT_FALSE(labelOverMark("鎌倉市", {kamakura.lon, kamakura.lat + 0.02}, "逗子市", zushi, sheet));
    // A place name is written as the first of two lines, its top 8 rows above the point: on the
    // start sheet's 5 x 5 block the view writes 神戸市's label at (270, 302)-(303, 313) and draws
    // 西宮市's square at (284, 299)-(289, 304), under the label's first two rows.
    const LonLat kobe{at(135, 10, 59), at(34, 41, 29)}, nishinomiya{at(135, 19, 55), at(34, 45, 38)};
    EXPECT_TRUE(labelOverMark("神戸市", kobe, "西宮市", nishinomiya, sheetMapLabelScales(5, 5235)));
}

// On the 茨城県 map 守谷市's label covered the first character of 取手市's, 「取」 under 「谷」, and the
// end of つくばみらい市's ran into 牛久市's: a fifth of a city's label covered reads as one name.
TEST(SampleDataLabelCover, LabelsOverAFifthOfACitysReadAsOne)
{
    auto at = [](int degrees, int minutes, int seconds) { return degrees + minutes / 60.0 + seconds / 3600.0; };
    const LonLat moriya{at(140, 0, 0), at(35, 56, 0)}, toride{at(140, 2, 58), at(35, 55, 17)};
    const LonLat tsukubamirai{at(140, 0, 33), at(35, 59, 35)}, ushiku{at(140, 8, 0), at(35, 58, 32)};
    const LabelScales ibaraki = prefectureLabelScales(7);
    EXPECT_GE(coveredShare("守谷市", moriya, "取手市", toride, ibaraki), kRunTogetherShare);
    EXPECT_GE(coveredShare("つくばみらい市", tsukubamirai, "牛久市", ushiku, ibaraki), kRunTogetherShare);
    // A kilometre and a half north 守谷市's label stands clear of 取手市's.
    EXPECT_EQ(coveredShare("守谷市", {moriya.lon, moriya.lat + 0.015}, "取手市", toride, ibaraki), 0.0);
}

TEST(SampleDataLabelCover, LabelsStandAtTheWholePixelsAndTheMapSizeTheViewDrawsThem)
{
    auto at = [](int degrees, int minutes, int seconds) { return degrees + minutes / 60.0 + seconds / 3600.0; };
    // The labels as placenmn.dat places them: 西東京市 covers a tenth of 東京都's label on the 3 x 3
    // blocks of 静岡, 横須賀 and 大多喜 once both stand at their whole pixels (0.099 between the
    // exact points); 守口市 a tenth of 大阪市's on those of 和歌山 and 伊勢.
    const LonLat tokyo{at(139, 41, 30), at(35, 41, 22)}, westTokyo{at(139, 32, 18), at(35, 43, 31)};
    const LonLat osaka{at(135, 30, 8), at(34, 41, 37)}, moriguchi{at(135, 34, 0), at(34, 44, 0)};
    for (const int mesh : {5238, 5239, 5240})
        EXPECT_GE(coveredShare("西東京市", westTokyo, "東京都", tokyo, sheetMapLabelScales(3, mesh)), kCoveredShare)
            << mesh;
    for (const int mesh : {5135, 5136})
        EXPECT_GE(coveredShare("守口市", moriguchi, "大阪市", osaka, sheetMapLabelScales(3, mesh)), kCoveredShare)
            << mesh;
    // A sheet map is as high as the window the program opens with draws it at the sheet's latitude
    // (alike on both start desktops): 474 pixels at 34 degrees, 480 at 45, where a sheet is
    // narrower against its height.
    ASSERT_EQ(sheetMapLabelScales(1, 5235).size(), 1u);
    const LabelScale south = sheetMapLabelScales(1, 5235)[0], north = sheetMapLabelScales(1, 6841)[0];
    EXPECT_EQ(int(south.zoomY * 320.0f), 474);
    EXPECT_EQ(int(north.zoomY * 320.0f), 480);
    EXPECT_EQ(int(south.zoomX * 320.0f), 592);
    EXPECT_EQ(int(north.zoomX * 320.0f), 510);
}
