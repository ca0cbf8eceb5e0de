// The depth-file builder's status line on a picture: a text taken away leaves what lay under it
// and what was drawn across it since.
#include "submarine/StatusLineBand.h"

#include <gtest/gtest.h>

namespace {

constexpr vd::COLORREF kPaper = vd::RGB(246, 246, 246);
constexpr vd::COLORREF kRed = vd::RGB(255, 0, 0);
constexpr vd::COLORREF kBlue = vd::RGB(0, 0, 255);

int Count(const vd::ImageDc& picture, vd::COLORREF colour)
{
    int found = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            found += picture.GetPixel(x, y) == colour;
    return found;
}

} // namespace

TEST(StatusLineBand, ClearingKeepsWhatWasDrawnAcrossTheTextSince)
{
    vd::ImageDc window(300, 40, kPaper);
    StatusLineBand band(window, 10, 300);
    window.SetTextColor(kRed);
    window.SetBkColor(vd::RGB(255, 255, 255));
    band.Write(10, "水深ﾃﾞｰﾀ (File No.1  DP35_135.txt)");
    ASSERT_GT(Count(window, kRed), 50);
    // A frame drawn across the text and one beside it, on the line's rows.
    window.SelectObject(vd::Pen(vd::PS_SOLID, 1, kBlue));
    window.MoveTo(0, 16);
    window.LineTo(300, 16);
    window.MoveTo(295, 0);
    window.LineTo(295, 40);

    band.Clear();
    EXPECT_EQ(Count(window, kRed), 0);
    EXPECT_EQ(Count(window, vd::RGB(255, 255, 255)), 0) << "the text's cell is gone";
    for (int x = 0; x < 300; ++x)
        EXPECT_EQ(window.GetPixel(x, 16), kBlue) << x;
    for (int y = 0; y < 40; ++y)
        EXPECT_EQ(window.GetPixel(295, y), kBlue) << y;
}
