// The longer search of placenmn.dat's order: it may draw more kept names on the maps not bound to
// draw them, and never spoils what the bound maps, the favouring maps and the hidden names had.
#include "tools/sampledata/src/nationalland/ThinningOrder.h"
#include "tools/sampledata/src/nationalland/ThinningWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace sampledata;

namespace {

struct Draws {
    bool boundKept = true;
    int wished = 0;                        // (kept item, unbound thinning map) pairs drawn
    std::vector<int> favoured;             // by map
    std::set<std::pair<int, int>> exposed; // (item, map)
};

Draws DrawsOf(const std::vector<int>& order, const std::vector<OrderItem>& items, const std::vector<int>& divisors,
              const std::vector<char>& bound)
{
    Draws draws;
    draws.favoured.assign(divisors.size(), 0);
    std::vector<int> count(divisors.size(), 0);
    for (const int i : order)
        for (const int m : items[i].maps) {
            const bool drawn = count[m]++ % divisors[m] == 0;
            if (items[i].kept && bound[m] && !drawn)
                draws.boundKept = false;
            if (items[i].kept && !bound[m] && divisors[m] > 1 && drawn)
                ++draws.wished;
            const auto& favouredOn = items[i].favouredOn;
            if (drawn && std::find(favouredOn.begin(), favouredOn.end(), m) != favouredOn.end())
                ++draws.favoured[m];
            const auto& hiddenOn = items[i].hiddenOn;
            if (drawn && std::find(hiddenOn.begin(), hiddenOn.end(), m) != hiddenOn.end())
                draws.exposed.insert({i, m});
        }
    return draws;
}

} // namespace

TEST(SampleDataThinningWalk, DrawsMoreKeptNamesAndSpoilsNothing)
{
    // Eight maps over a row of 90 names, each name on three neighbouring maps: 0 to 3 bound to draw
    // their kept names (every second name), 4 to 7 not (every third). Every ninth name is kept,
    // some names are favoured by a map or to be hidden on one.
    const std::vector<int> divisors = {2, 2, 2, 2, 3, 3, 3, 3};
    const std::vector<char> bound = {1, 1, 1, 1, 0, 0, 0, 0};
    std::vector<OrderItem> items;
    for (int i = 0; i < 90; ++i) {
        OrderItem item;
        const int first = i % 4;
        item.maps = {first, first + 4, (first + 1) % 4 + 4};
        std::sort(item.maps.begin(), item.maps.end());
        item.kept = i % 9 == 0;
        if (i % 7 == 3)
            item.favouredOn = {first + 4};
        if (i % 11 == 5)
            item.hiddenOn = {first};
        items.push_back(item);
    }
    // Ordered for the bound maps alone, as placenmn.dat is first.
    const ThinningOrder start = orderForThinning(items, {2, 2, 2, 2, 1, 1, 1, 1});
    ASSERT_TRUE(start.unkeptItems.empty());
    const Draws before = DrawsOf(start.order, items, divisors, bound);

    const std::vector<int> walked = walkedForWishedMaps(items, divisors, bound, {}, start.order, 5000);

    std::vector<int> sorted = walked;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 90; ++i)
        ASSERT_EQ(sorted[i], i); // every name once
    const Draws after = DrawsOf(walked, items, divisors, bound);
    EXPECT_TRUE(after.boundKept);
    EXPECT_GT(after.wished, before.wished);
    for (size_t m = 0; m < divisors.size(); ++m)
        EXPECT_GE(after.favoured[m], before.favoured[m]) << m;
    EXPECT_TRUE(
        std::includes(before.exposed.begin(), before.exposed.end(), after.exposed.begin(), after.exposed.end()));
    // The same arguments give the same order.
    EXPECT_EQ(walkedForWishedMaps(items, divisors, bound, {}, start.order, 5000), walked);
}

TEST(SampleDataThinningWalk, AnOrderThatLeavesABoundMapsKeptNameUndrawnIsWalkedToDrawIt)
{
    // The kept name stands at index 1 of map 0, bound to it, which draws every second name: the
    // walk moves it where the map draws it. Where no order can (two kept names on two places of a
    // map that draws one), the walk leaves as many undrawn and the order as it was.
    OrderItem kept, other;
    kept.maps = {0};
    kept.kept = true;
    other.maps = {0};
    const std::vector<OrderItem> items = {other, kept, other};
    const std::vector<int> walked = walkedForWishedMaps(items, {2}, {1}, {}, {0, 1, 2}, 1000);
    EXPECT_EQ((std::find(walked.begin(), walked.end(), 1) - walked.begin()) % 2, 0);

    const std::vector<OrderItem> crowded = {kept, kept};
    EXPECT_EQ(walkedForWishedMaps(crowded, {2}, {1}, {}, {0, 1}, 1000), (std::vector<int>{0, 1}));
}

TEST(SampleDataThinningWalk, ANameDrawnOverALabelOnOneMapStaysHiddenOnTheOthers)
{
    // Name 1 is to be hidden on maps 1 and 2; map 2 draws all, so it is drawn there whatever the
    // order. Drawing the kept name 2 first on map 0 by one move would draw name 1 on map 1 too:
    // neither the single moves nor the walk may take that.
    const std::vector<int> divisors = {2, 2, 1};
    const std::vector<char> bound = {0, 0, 0};
    OrderItem filler, hidden, kept;
    filler.maps = {1};
    hidden.maps = {0, 1, 2};
    hidden.hiddenOn = {1, 2};
    kept.maps = {0, 1};
    kept.kept = true;
    const std::vector<OrderItem> items = {filler, hidden, kept};
    const std::vector<int> start = {0, 1, 2};
    for (const auto& order :
         {movedForWishedMaps(items, divisors, bound, start), walkedForWishedMaps(items, divisors, bound, {}, start, 200)})
        EXPECT_FALSE(DrawsOf(order, items, divisors, bound).exposed.contains({1, 1}));
}

TEST(SampleDataThinningWalk, DrawsFewerLabelsOverEachOtherAndKeepsTheKeptNames)
{
    // Twelve names on one bound map that draws every second, the first kept; the labels of names
    // 2, 4, 6, 8 and 10 clash in a chain, all five drawn as given. The walk draws fewer of those
    // pairs; a clash on a map that draws all cannot be undrawn and holds nothing back.
    std::vector<OrderItem> items(12);
    for (auto& item : items)
        item.maps = {0, 1};
    items[0].kept = true;
    const std::vector<LabelClashes> clashes = {{0, {{2, 4}, {4, 6}, {6, 8}, {8, 10}}}, {1, {{2, 4}}}};
    std::vector<int> start(12);
    for (int i = 0; i < 12; ++i)
        start[i] = i;
    auto drawnClashes = [&](const std::vector<int>& order) {
        std::vector<int> index(12);
        for (int p = 0; p < 12; ++p)
            index[order[p]] = p;
        int count = 0;
        for (const auto& [a, b] : clashes[0].items)
            count += index[a] % 2 == 0 && index[b] % 2 == 0;
        return count;
    };
    ASSERT_EQ(drawnClashes(start), 4);

    const std::vector<int> walked = walkedForWishedMaps(items, {2, 1}, {1, 1}, clashes, start, 2000);

    EXPECT_EQ(drawnClashes(walked), 0);
    EXPECT_EQ((std::find(walked.begin(), walked.end(), 0) - walked.begin()) % 2, 0); // the kept name stays drawn
}

TEST(SampleDataThinningWalk, DrawsANameWhereItIsWished)
{
    // Six names on a map not bound to any that draws every second; name 3, a great city on its own
    // prefecture's map, stands at an index the map does not draw.
    std::vector<OrderItem> items(6);
    for (auto& item : items)
        item.maps = {0};
    items[3].wishedOn = {0};
    const std::vector<int> start = {0, 1, 2, 3, 4, 5};

    // By random steps, and by trying the name at every place.
    for (const auto& walked :
         {walkedForWishedMaps(items, {2}, {0}, {}, start, 500), polishedForWishes(items, {2}, {0}, {}, start)})
        EXPECT_EQ((std::find(walked.begin(), walked.end(), 3) - walked.begin()) % 2, 0);
}

TEST(SampleDataThinningWalk, LabelsOverEachOtherWeighMoreThanAWishedName)
{
    // Three names on a map not bound to any that draws every second: name 0 is wished there, and its
    // label clashes with both others', so wherever it is drawn a clash is drawn with it. The walk
    // leaves it undrawn: labels over each other on the maps a new user sees first are worse than a
    // great city missing from its prefecture's map.
    std::vector<OrderItem> items(3);
    for (auto& item : items)
        item.maps = {0};
    items[0].wishedOn = {0};
    const std::vector<LabelClashes> clashes = {{0, {{0, 1}, {0, 2}}}};

    const std::vector<int> walked = walkedForWishedMaps(items, {2}, {0}, clashes, {0, 1, 2}, 500);

    EXPECT_EQ(std::find(walked.begin(), walked.end(), 0) - walked.begin(), 1);
}

TEST(SampleDataThinningWalk, ALabelOverAMarkWeighsLessThanAWishedCityAndMoreThanNothing)
{
    // As above, the clashes a label over the other's mark: the wished city is drawn all the same
    // (a move may clear the mark later; the city missing from its map stays missing), with the
    // other name of the two that it does not cover.
    std::vector<OrderItem> items(4);
    for (auto& item : items)
        item.maps = {0};
    items[0].wishedOn = {0};
    std::vector<LabelClashes> clashes = {{0, {{0, 1}}}};
    clashes[0].overMarks = true;
    const std::vector<int> walked = walkedForWishedMaps(items, {2}, {0}, clashes, {1, 0, 2, 3}, 500);
    const auto at = [&](int item) { return std::find(walked.begin(), walked.end(), item) - walked.begin(); };
    EXPECT_EQ(at(0) % 2, 0);
    EXPECT_EQ(at(1) % 2, 1);
}

TEST(SampleDataThinningWalk, AMapDrawsTheLabelsOverEachOtherItAllowsAndTheWeightiestWish)
{
    // As above, but the map may draw one clashing pair (as many as an earlier file drew there):
    // name 0 is drawn, with one of the others.
    std::vector<OrderItem> items(3);
    for (auto& item : items)
        item.maps = {0};
    items[0].wishedOn = {0};
    std::vector<LabelClashes> clashes = {{0, {{0, 1}, {0, 2}}}};
    clashes[0].allowed = 1;
    const std::vector<int> walked = walkedForWishedMaps(items, {2}, {0}, clashes, {1, 0, 2}, 500);
    EXPECT_NE(std::find(walked.begin(), walked.end(), 0) - walked.begin(), 1);

    // A map that draws one name of three, two wished there: the great city's wish weighs more.
    std::vector<OrderItem> wishes(3);
    for (auto& item : wishes)
        item.maps = {0}, item.wishedOn = {0};
    wishes[0].wishedOn.clear();
    wishes[2].wishWeight = 4;
    EXPECT_EQ(walkedForWishedMaps(wishes, {3}, {0}, {}, {0, 1, 2}, 500).front(), 2);
    EXPECT_EQ(polishedForWishes(wishes, {3}, {0}, {}, {0, 1, 2}).front(), 2);
}
