// Text: the cell anchored at the reference point, the opaque cell, fitted cell heights and the
// face substitutions.
#include "PixelGrid.h"

#include "platform/dc/FontCache.h"
#include "platform/dc/FontWarmUp.h"
#include "platform/dc/TextFit.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace vd {
namespace texttest {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

Font gothic(int height, const std::string& face = "ＭＳ ゴシック")
{
    Font f;
    f.CreateFont(height, 0, 0, 0, FW_NORMAL, false, false, false, SHIFTJIS_CHARSET, OUT_TT_PRECIS,
                 CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH | FF_MODERN, face);
    return f;
}

// The bounding box of everything drawn on the white picture: an opaque text's cell.
Rect cellOf(const ImageDc& dc)
{
    Rect r{dc.Width(), dc.Height(), -1, -1};
    for (int y = 0; y < dc.Height(); ++y)
        for (int x = 0; x < dc.Width(); ++x)
            if (dc.GetPixel(x, y) != kWhite) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    return r;
}

TEST(Text, OpaqueCellAnchoredAtTheTopLeftWithTheFittedHeight)
{
    for (const int height : {9, 10, 12, 13, 15, 16, 18, 19, 24, 75}) {
        ImageDc dc(600, 100);
        dc.SelectObject(gothic(height));
        dc.SetBkColor(kRed);
        const Size extent = dc.GetTextExtent("Ag日本");
        TextMetric tm;
        ASSERT_TRUE(dc.GetTextMetrics(tm));
        EXPECT_EQ(extent.cy, height);
        EXPECT_EQ(tm.tmHeight, height);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, height);
        dc.TextOut(7, 3, "Ag日本");
        EXPECT_EQ(cellOf(dc), (Rect{7, 3, 7 + extent.cx, 3 + height})) << "height " << height;
        EXPECT_EQ(dc.GetPixel(7, 3), kRed);
    }
}

TEST(Text, TextDrawnWhileTheFontsWarmUpIsTheTextDrawnAfter)
{
    // Each test runs in a process of its own: the font database is read here for the first time,
    // by the helper while the text waits for it.
    const auto draw = [](ImageDc& dc) {
        dc.SelectObject(gothic(12));
        dc.SetBkColor(kRed);
        dc.TextOut(7, 3, "Ag日本");
    };
    ImageDc during(200, 40);
    {
        const FontWarmUp warmUp;
        draw(during);
    }
    ImageDc after(200, 40);
    draw(after);
    EXPECT_EQ(cellOf(during).top, 3);
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x)
            ASSERT_EQ(during.GetPixel(x, y), after.GetPixel(x, y)) << x << " " << y;
}

TEST(Text, NegativeHeightIsTheCharacterHeight)
{
    ImageDc dc(100, 40);
    dc.SelectObject(gothic(-12));
    TextMetric tm;
    dc.GetTextMetrics(tm);
    EXPECT_EQ(tm.tmHeight, 13); // IPAGothic at 12 pixels is 13 pixels tall
    EXPECT_EQ(dc.GetTextExtent("AB").cx, 12);
    EXPECT_EQ(dc.GetTextExtent("日本").cx, 24);
}

TEST(Text, TransparentModeLeavesTheCellAndUsesTheTextColour)
{
    ImageDc dc(80, 30);
    dc.SelectObject(gothic(16));
    dc.SetBkMode(TRANSPARENT);
    dc.SetBkColor(kRed);
    dc.SetTextColor(RGB(0, 0, 255));
    dc.TextOut(2, 2, "■");
    int blue = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            EXPECT_NE(c, kRed);
            blue += c == RGB(0, 0, 255);
        }
    EXPECT_GT(blue, 50);
}

TEST(Text, AlignmentAndTheCurrentPosition)
{
    ImageDc dc(200, 60);
    dc.SelectObject(gothic(16));
    dc.SetBkColor(kRed);
    const Size extent = dc.GetTextExtent("abc");
    dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    dc.TextOut(100, 40, "abc");
    EXPECT_EQ(cellOf(dc), (Rect{100 - extent.cx, 40 - 16, 100, 40}));

    ImageDc dc2(200, 60);
    dc2.SelectObject(gothic(16));
    dc2.SetTextAlign(TA_UPDATECP);
    dc2.MoveTo(10, 5);
    dc2.TextOut(0, 0, "abc");
    EXPECT_EQ(dc2.GetCurrentPosition(), (Point{10 + extent.cx, 5}));
}

// The fitted size is the largest whose cell, as the toolkit's metrics of a font of that size
// give it, is no taller than asked for; the next size's is taller.
TEST(Text, FittedSizeIsTheLargestWhoseCellFits)
{
    const auto cell = [](const QFont& font, int pixelSize) {
        QFont sized = font;
        sized.setPixelSize(pixelSize);
        const QFontMetrics m(sized);
        return m.ascent() + m.descent();
    };
    for (const char* face : {"ＭＳ ゴシック", "ＭＳ Ｐ明朝", "NoSuchFaceAnywhere"})
        for (const int weight : {FW_NORMAL, FW_BOLD})
            for (const int height : {5, 8, 11, 12, 16, 17, 23, 31, 48, 75}) {
                LogFont lf;
                lf.lfHeight = height;
                lf.lfWeight = weight;
                lf.lfFaceName = face;
                const ResolvedFont& f = resolveFont(lf, height);
                const int size = f.font.pixelSize();
                EXPECT_LE(cell(f.font, size), height) << face << " " << weight << " " << height;
                EXPECT_GT(cell(f.font, size + 1), height) << face << " " << weight << " " << height;
            }
}

TEST(Text, FacesAreSubstituted)
{
    ImageDc dc(10, 10);
    // The fixed-pitch faces give every half-width letter half the character height.
    dc.SelectObject(gothic(-16, "ＭＳ ゴシック"));
    EXPECT_EQ(dc.GetTextExtent("iiii").cx, 32);
    dc.SelectObject(gothic(-16, "ＭＳ 明朝"));
    EXPECT_EQ(dc.GetTextExtent("iiii").cx, 32);
    // The proportional ones do not.
    dc.SelectObject(gothic(-16, "ＭＳ Ｐゴシック"));
    EXPECT_LT(dc.GetTextExtent("iiii").cx, 32);
    dc.SelectObject(gothic(-16, "ＭＳ Ｐ明朝"));
    EXPECT_LT(dc.GetTextExtent("iiii").cx, 32);
    // An unknown face still draws, in the fallback.
    dc.SelectObject(gothic(-16, "NoSuchFaceAnywhere"));
    EXPECT_EQ(dc.GetTextExtent("日本").cx, 32);
}

// A short text that must show whole in its room: the font as it is when the text fits, else the
// same font narrowed (its height kept) until it fits; the device context keeps its font.
TEST(Text, AFontFittingAWidthIsNarrowedOnlyWhenTheTextIsWider)
{
    ImageDc dc(10, 10);
    const Font font = gothic(16);
    dc.SelectObject(font);
    const std::string counter = " 2/  3 (4秒)";
    const int wide = dc.GetTextExtent(counter).cx;
    EXPECT_EQ(fontFittingWidth(dc, counter, wide), font);
    for (const int room : {wide - 1, wide - 10, wide / 2}) {
        const Font narrowed = fontFittingWidth(dc, counter, room);
        EXPECT_EQ(dc.GetCurrentFont(), font);
        EXPECT_EQ(narrowed.GetLogFont().lfHeight, 16);
        dc.SelectObject(narrowed);
        EXPECT_LE(dc.GetTextExtent(counter).cx, room) << room;
        EXPECT_EQ(dc.GetTextExtent(counter).cy, 16);
        dc.SelectObject(font);
    }
}

// A title in a box: whole in the font when it fits, whole in a narrowed font while its characters
// keep two thirds of their width, else its start cut with "…" in that narrowest font; the result
// always fits, and the device context keeps its font.
TEST(Text, ATitleFittingItsBoxIsNarrowedThenCutWithAnEllipsis)
{
    ImageDc dc(10, 10);
    const Font font = gothic(16);
    dc.SelectObject(font);
    constexpr int kRoom = 120;
    struct Case {
        std::string title;
        bool sameFont, whole;
    };
    const Case cases[] = {
        {"東大寺", true, true},
        {"東大寺二月堂修二会", false, true},
        {"東大寺二月堂修二会お水取りの松明が舞台を駆ける夜の行法と籠松明の火の粉を浴びる人", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const FittedText fitted = titleFittingWidth(dc, c.title, kRoom, 67);
        EXPECT_EQ(dc.GetCurrentFont(), font);
        EXPECT_EQ(fitted.font == font, c.sameFont);
        EXPECT_EQ(fitted.font.GetLogFont().lfHeight, 16);
        if (c.whole) {
            EXPECT_EQ(fitted.text, c.title);
        } else {
            ASSERT_GT(fitted.text.size(), std::string("…").size());
            const std::string start = fitted.text.substr(0, fitted.text.size() - std::string("…").size());
            EXPECT_EQ(fitted.text, start + "…");
            EXPECT_EQ(c.title.rfind(start, 0), 0u) << fitted.text;
        }
        dc.SelectObject(fitted.font);
        EXPECT_LE(dc.GetTextExtent(fitted.text).cx, kRoom);
        dc.SelectObject(font);
    }
}

// A heading that names a file and says what it is: whole, or narrowed, while it fits; else cut in
// the path's folders with "…", the file's name and the words after it whole; cut at its end, and
// told so, only where no folder stands before the name or the name and words alone are too wide.
TEST(Text, APathTitleKeepsTheFileNameAndTheWordsAfterIt)
{
    ImageDc dc(10, 10);
    const Font font = gothic(16);
    dc.SelectObject(font);
    constexpr int kRoom = 240;
    const std::string words = " 仏閣";
    struct Case {
        std::string path;
        bool whole, endCut;
    };
    const Case cases[] = {
        {"@:text\\tera.txt", true, false},
        {"z:\\data\\text\\walk.txt", true, false},
        {"z:\\tmp\\home\\veldoran\\text\\okunohosomichi0\\okunohosomichi1\\walk.txt", false, false},
        {"okunohosomichi-okunohosomichi-okunohosomichi-walk.txt", false, true},
        {"z:\\text\\okunohosomichi-okunohosomichi-okunohosomichi-walk.txt", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FittedText fitted = pathTitleFittingWidth(dc, c.path, words, kRoom, 80);
        EXPECT_EQ(dc.GetCurrentFont(), font);
        EXPECT_EQ(fitted.endCut, c.endCut) << fitted.text;
        if (c.whole) {
            EXPECT_EQ(fitted.text, c.path + words);
        } else if (c.endCut) {
            EXPECT_TRUE(fitted.text.ends_with("…")) << fitted.text;
        } else {
            const std::string name = c.path.substr(c.path.rfind('\\'));
            EXPECT_TRUE(fitted.text.ends_with("…" + name + words)) << fitted.text;
            EXPECT_EQ(c.path.rfind(fitted.text.substr(0, fitted.text.find("…")), 0), 0u) << fitted.text;
        }
        dc.SelectObject(fitted.font);
        EXPECT_LE(dc.GetTextExtent(fitted.text).cx, kRoom);
        dc.SelectObject(font);
    }
}

// A message wrapped to its room: each line fits, the lines joined are the message, a line cut
// before its end breaks after a blank, folder mark or Japanese comma or stop in its second half,
// and a room narrower than one character still gives a character a line.
TEST(Text, AMessageWrapsIntoLinesThatFitAndKeepItWhole)
{
    ImageDc dc(10, 10);
    dc.SelectObject(gothic(16));
    struct Case {
        std::string text;
        int room;
        std::vector<std::string> lines; // empty: only fitted and whole
    };
    const Case cases[] = {
        {"作成しました！", 400, {"作成しました！"}},
        {"この海域の水深データがないため、中間ファイルは作成しませんでした。", 300, {}},
        {"水深データのフォルダ: Z:\\tmp\\veldoran-test\\home\\veldoran\\DEPTH\\", 200, {}},
        {"海域の", 1, {"海", "域", "の"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<std::string> lines = linesFittingWidth(dc, c.text, c.room);
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_FALSE(lines[i].empty());
            joined += lines[i];
            if (c.room > 16)
                EXPECT_LE(dc.GetTextExtent(lines[i]).cx, c.room) << lines[i];
        }
        EXPECT_EQ(joined, c.text);
        if (!c.lines.empty())
            EXPECT_EQ(lines, c.lines);
    }
    EXPECT_TRUE(linesFittingWidth(dc, "", 100).empty());
    // The comma in the second half of the first line is where it breaks; a path breaks after a
    // folder mark.
    const std::vector<std::string> lines =
        linesFittingWidth(dc, "この海域の水深データがないため、中間ファイルは作成しませんでした。", 300);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "この海域の水深データがないため、");
    const std::vector<std::string> path =
        linesFittingWidth(dc, "水深データのフォルダ: Z:\\tmp\\veldoran-test\\home\\veldoran\\DEPTH\\", 200);
    ASSERT_GE(path.size(), 2u);
    EXPECT_TRUE(path[0].ends_with("\\") || path[0].ends_with(" ")) << path[0];
}

} // namespace texttest
} // namespace vd
