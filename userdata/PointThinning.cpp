#include "userdata/PointThinning.h"

#include <initializer_list>

namespace {

struct Rule {
    int divisor;
    int remainder;
};

// Level n draws the records whose index leaves remainder when divided by divisor.
constexpr Rule kRules[] = {{1, 0}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {3, 2}, {4, 0},
                           {4, 1}, {5, 0}, {5, 1}, {6, 0}, {8, 0}, {11, 0}, {16, 0}};

} // namespace

bool IsDrawnAtLevel(int level, int index)
{
    if (index == 0)
        return true;
    if (level < 0 || level >= static_cast<int>(sizeof kRules / sizeof kRules[0]))
        return false;
    // The remainder keeps the index's sign, so a negative index is drawn only where the
    // remainder is 0.
    return index % kRules[level].divisor == kRules[level].remainder;
}

int AutomaticSheetLevel(int mapFrame, int mapMode, int count)
{
    struct Step {
        int from;
        int level;
    };
    auto pick = [count](std::initializer_list<Step> steps) {
        int level = 0;
        for (const Step& step : steps)
            if (count >= step.from)
                level = step.level;
        return level;
    };
    if (mapFrame == 1)
        return pick({{50, 1}, {100, 3}, {200, 6}, {400, 10}});
    if (mapFrame == 2 && mapMode == 9)
        return pick({{90, 1}, {180, 6}, {360, 11}, {700, 12}, {1000, 13}});
    if (mapFrame == 2)
        return pick({{200, 3}, {350, 6}, {450, 11}, {700, 12}, {1400, 13}});
    return 0;
}

int AutomaticRegionLevel(int count)
{
    if (count < 50)
        return 0;
    if (count < 100)
        return 1;
    if (count < 200)
        return 3;
    if (count < 400)
        return 6;
    return 10;
}
