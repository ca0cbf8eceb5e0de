// The corner label beside a narrow block: the sheet's whole name and its frame's corners, each
// text within the room from the label's left to the window's right edge, none over another nor
// under a button, in the device context's font or a smaller one that fits (fixed metrics: half
// the cell a byte).
#include "view/sheetmap/SheetCornerLabel.h"

#include "platform/dc/RecordingDc.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

bool Apart(const vd::Rect& a, const vd::Rect& b)
{
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

TEST(SheetCornerLabel, ShowsTheWholeNameAndTheCornersWithinItsRoom)
{
    // A normal window's top row: ｽﾗｲﾄﾞ and 設定 at its top right.
    const vd::Rect topRow[] = {{573, 3, 633, 27}, {638, 3, 698, 27}};
    const struct {
        int clientWidth;
        std::string name;
        int cell; // of the font the label is written in
        std::span<const vd::Rect> buttons;
        int top; // of the label's first line
    } cases[] = {
        // 26 bytes and two gaps of 6 in 178 pixels: 8 pixels a byte are too wide, 6 fit.
        {1280, "京都及大阪", 13, {}, 0},
        {1024, "小笠原諸島", 13, {}, 0},
        // A short name fits in the system font's 16-pixel cell.
        {1280, "東京", 16, {}, 0},
        // Below the buttons in its corner; a button elsewhere leaves it at the top.
        {717, "稚内", 16, topRow, 30},
        {1024, "稚内", 16, topRow, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " in " + std::to_string(c.clientWidth));
        vd::RecordingDc dc;
        const vd::Font before = dc.GetCurrentFont();
        const int left = c.clientWidth - 182;
        DrawSheetCornerLabel(dc, left, c.clientWidth, c.buttons,
                             {c.name, "36.0000", "137.0000", "34.0000", "134.0000"});
        const std::vector<vd::RecordedText> texts = dc.Texts();
        ASSERT_EQ(texts.size(), 5u);
        EXPECT_EQ(texts[0].text, c.name);
        EXPECT_EQ(texts[0].box.top, c.top);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_GE(texts[i].box.left, left) << texts[i].text;
            EXPECT_LE(texts[i].box.right, c.clientWidth) << texts[i].text;
            EXPECT_EQ(texts[i].box.Height(), c.cell) << texts[i].text;
            for (const vd::Rect& button : c.buttons)
                EXPECT_TRUE(Apart(texts[i].box, button)) << texts[i].text;
            EXPECT_EQ(texts[i].bkMode, vd::TRANSPARENT);
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_TRUE(Apart(texts[i].box, texts[j].box)) << texts[i].text << " and " << texts[j].text;
        }
        EXPECT_EQ(dc.GetCurrentFont(), before);
        EXPECT_EQ(dc.GetBkMode(), vd::OPAQUE);
    }
}

} // namespace
