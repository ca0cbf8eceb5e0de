/*
 * Splits the label's row into free stretches between the buttons shown there. The label goes in
 * the first stretch where it keeps its end, otherwise in the widest.
 */
#include "view/pages/LabelPlace.h"

#include "view/pages/PageControls.h"

#include <algorithm>
#include <vector>

PlacedLabel PlaceLabelClearOfButtons(const PageControls& controls, int left, int right, int top, int bottom,
                                     const std::function<vd::FittedText(int width)>& fit)
{
    constexpr int kGap = 8; // kept from a button and from the window's edge
    struct Stretch {
        int from, to;
    };
    std::vector<Stretch> stretches;
    int from = left;
    // Buttons ending before `from` are skipped, and `from` moves past each button plus the gap.
    // For example, left 200, right 900 and a button at 400–480 give stretches 200–392 and 488–892.
    for (const vd::ui::Rect& button : controls.ShownButtonsOnRows(top, bottom)) { // left to right
        if (button.right <= from)
            continue;
        if (button.left - kGap > from)
            stretches.push_back({from, button.left - kGap});
        from = std::max(from, button.right + kGap);
    }
    if (right - kGap > from)
        stretches.push_back({from, right - kGap});

    // With no stretch at all, the label is fitted to width 0 at `left`.
    PlacedLabel widest{left, fit(0)};
    int widestWidth = -1;
    for (const Stretch& stretch : stretches) {
        PlacedLabel placed{stretch.from, fit(stretch.to - stretch.from)};
        if (!placed.fitted.endCut)
            return placed;
        if (stretch.to - stretch.from > widestWidth) {
            widestWidth = stretch.to - stretch.from;
            widest = std::move(placed);
        }
    }
    return widest;
}
