/*
 * Draws the corner label's five texts in three right-aligned columns. The columns are measured in
 * the device context's font, and the font shrinks one pixel of cell height at a time until the
 * columns fit the room and the cell is no taller than the line spacing. The columns are then laid
 * leftwards from the right margin, and the top is pushed below any button over the label's rows.
 */
#include "view/sheetmap/SheetCornerLabel.h"

#include "platform/dc/Dc.h"

#include <algorithm>

namespace {

constexpr int kColumnGap = 6;
constexpr int kRightMargin = 2;
constexpr int kSecondLine = 20; // the south and west line, below the first
constexpr int kSmallestCell = 8;
constexpr int kBelowButton = 3;

struct ColumnWidths {
    int name = 0, latitudes = 0, longitudes = 0;
    int Total() const { return name + latitudes + longitudes + 2 * kColumnGap; }
};

ColumnWidths Measure(const vd::Dc& dc, const SheetCornerTexts& texts)
{
    const auto width = [&dc](const std::string& text) { return dc.GetTextExtent(text).cx; };
    // Each column is as wide as the wider of its two lines.
    return {width(texts.name), std::max(width(texts.north), width(texts.south)),
            std::max(width(texts.east), width(texts.west))};
}

// The first row from which the label's rows lie clear of the buttons in its columns.
int TopClearOf(std::span<const vd::Rect> buttons, int left, int right, int height)
{
    int top = 0;
    // Passes repeat until one moves nothing, since dropping below one button can land the rows on
    // a button already checked.
    for (bool moved = true; moved;) {
        moved = false;
        for (const vd::Rect& button : buttons)
            if (button.Overlaps(vd::Rect{left, top, right, top + height})) {
                top = button.bottom + kBelowButton;
                moved = true;
            }
    }
    return top;
}

} // namespace

void DrawSheetCornerLabel(vd::Dc& dc, int left, int clientWidth, std::span<const vd::Rect> buttons,
                          const SheetCornerTexts& texts)
{
    const int room = clientWidth - kRightMargin - left;
    const vd::Font previous = dc.GetCurrentFont();
    ColumnWidths widths = Measure(dc, texts);
    vd::TextMetric metric;
    dc.GetTextMetrics(metric);
    // Smaller cells of the same font, one pixel at a time, until the label fits its room (and its
    // two lines stay apart).
    vd::LogFont smaller = previous.GetLogFont();
    vd::Font fitted;
    // The test looks at the size selected in the step before (cell + 1). So a 24-pixel font that
    // already fits the room still shrinks to a 20-pixel cell.
    for (int cell = metric.tmHeight - 1; cell >= kSmallestCell && (widths.Total() > room || cell + 1 > kSecondLine);
         --cell) {
        smaller.lfHeight = cell;
        smaller.lfWidth = 0;
        fitted = vd::Font(smaller);
        dc.SelectObject(fitted);
        widths = Measure(dc, texts);
    }
    // Example: client width 1000 and columns 60, 40 and 40 wide put the longitudes at 958, the
    // latitudes at 912 and the name at 846.
    const int longitudes = clientWidth - kRightMargin - widths.longitudes;
    const int latitudes = longitudes - kColumnGap - widths.latitudes;
    const int name = latitudes - kColumnGap - widths.name;
    dc.GetTextMetrics(metric);
    // The rows span both lines, measured in the font finally selected.
    const int top = TopClearOf(buttons, name, clientWidth, kSecondLine + metric.tmHeight);
    dc.SetBkMode(vd::TRANSPARENT);
    dc.TextOut(name, top, texts.name);
    dc.TextOut(latitudes, top, texts.north);
    dc.TextOut(longitudes, top, texts.east);
    dc.TextOut(latitudes, top + kSecondLine, texts.south);
    dc.TextOut(longitudes, top + kSecondLine, texts.west);
    dc.SetBkMode(vd::OPAQUE);
    dc.SelectObject(previous);
}
