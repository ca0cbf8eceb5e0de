/*
 * Fits text to a pixel width, always measuring with the font the device context currently holds.
 * Cutting uses a halving search over `cp932Left` prefixes; path lines first try `shortenedPath`,
 * and line wrapping applies the cut repeatedly while keeping every byte. A narrowed font is found
 * by selecting trial fonts and then reselecting the original, and titles combine narrowing with
 * shortening or an end cut with "…".
 */
#include "platform/dc/TextFit.h"

#include "platform/dc/Dc.h"
#include "platform/text/Cp932.h"
#include "platform/text/Cp932Text.h"
#include "platform/text/PathShortening.h"

#include <algorithm>
#include <optional>

namespace vd {

std::string textFittingWidth(const Dc& dc, std::string_view text, int width)
{
    if (dc.GetTextExtent(text).cx <= width)
        return std::string(text);
    // The widths grow with the bytes kept: the most bytes that fit, found by halving.
    int fits = 0;
    // Invariant: `fits` units fit and `tooWide` units do not; the whole text is known to be too
    // wide because it failed the check above.
    int tooWide = cp932Width(text);
    while (tooWide - fits > 1) {
        const int middle = (fits + tooWide) / 2;
        if (dc.GetTextExtent(cp932Left(text, middle)).cx <= width)
            fits = middle;
        else
            tooWide = middle;
    }
    return cp932Left(text, fits);
}

std::string pathFittingWidth(const Dc& dc, std::string_view text, int width)
{
    const auto extent = [&dc](std::string_view part) { return dc.GetTextExtent(part).cx; };
    // `shortenedPath` gives nothing when not even the file name fits, and the plain cut is used
    // instead.
    if (auto shortened = shortenedPath(text, extent, width))
        return std::move(*shortened);
    return textFittingWidth(dc, text, width);
}

namespace {

// Where a line cut at its end may rather break: after its last blank, folder mark, or Japanese
// comma or stop; 0 when it holds none.
std::size_t LastBreak(std::string_view line)
{
    std::size_t after = 0;
    for (const std::string_view mark : {" ", "\\", "、", "。"})
        if (const std::size_t at = line.rfind(mark); at != std::string_view::npos)
            after = std::max(after, at + mark.size());
    // A break at the very end of the line would not shorten it, so it counts as none.
    return after < line.size() ? after : 0;
}

} // namespace

std::vector<std::string> linesFittingWidth(const Dc& dc, std::string_view text, int width)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::string line = textFittingWidth(dc, text, width);
        if (line.size() < text.size()) {
            // The line moves back to a break only when the line was actually cut and the break
            // lies in its second half, which avoids very short lines.
            if (const std::size_t mark = LastBreak(line); mark > line.size() / 2)
                line.resize(mark);
        }
        if (line.empty())
            line = cp932Left(text, 1).empty() ? cp932Left(text, 2) : cp932Left(text, 1);
        if (line.empty())
            line = std::string(text);
        text.remove_prefix(line.size());
        lines.push_back(std::move(line));
    }
    return lines;
}

Font fontFittingWidth(Dc& dc, std::string_view text, int width)
{
    const Font held = dc.GetCurrentFont();
    const int wide = dc.GetTextExtent(text).cx;
    // A zero or negative measured width also keeps the font, which avoids dividing by zero below.
    if (wide <= width || wide <= 0)
        return held;
    TextMetric metric;
    dc.GetTextMetrics(metric);
    // A first guess in proportion, then narrower while rounding leaves it too wide.
    LogFont narrowed = held.GetLogFont();
    // Example: an average width of 8, a room of 100 and a text 160 wide give a first guess of 5.
    narrowed.lfWidth = std::max(1, metric.tmAveCharWidth * width / wide);
    Font font(narrowed);
    dc.SelectObject(font);
    while (dc.GetTextExtent(text).cx > width && narrowed.lfWidth > 1) {
        --narrowed.lfWidth;
        font = Font(narrowed);
        dc.SelectObject(font);
    }
    // The held font is reselected; at width 1 the returned font may still be too wide.
    dc.SelectObject(held);
    return font;
}

namespace {

// The title whole in the font, or narrowed to no less than `narrowestPercent`; else, in that
// narrowest font, what `shorten` makes of it for the room (nothing: its start cut with "…").
template <typename Shorten>
FittedText FitTitle(Dc& dc, std::string_view text, int width, int narrowestPercent, const Shorten& shorten)
{
    const Font held = dc.GetCurrentFont();
    TextMetric metric;
    dc.GetTextMetrics(metric);
    // Example: an average width of 8 at 60 percent gives a narrowest width of 4.
    const int narrowest = std::max(1, metric.tmAveCharWidth * narrowestPercent / 100);
    Font font = fontFittingWidth(dc, text, width);
    // Getting back the held font means the text already fits.
    if (font == held || font.GetLogFont().lfWidth >= narrowest)
        return {font, std::string(text)};
    LogFont narrowed = held.GetLogFont();
    narrowed.lfWidth = narrowest;
    font = Font(narrowed);
    dc.SelectObject(font);
    constexpr std::string_view kEllipsis = "…";
    FittedText fitted{font, {}, false};
    if (std::optional<std::string> shortened = shorten(width)) {
        fitted.text = std::move(*shortened);
    } else {
        // The room left after the ellipsis; when there is none, the title is the ellipsis alone.
        const int room = width - dc.GetTextExtent(kEllipsis).cx;
        fitted.text = (room > 0 ? textFittingWidth(dc, text, room) : std::string()) + std::string(kEllipsis);
        fitted.endCut = true;
    }
    dc.SelectObject(held);
    return fitted;
}

} // namespace

FittedText titleFittingWidth(Dc& dc, std::string_view text, int width, int narrowestPercent)
{
    // With no shortening, a title too wide for the narrowest font is always cut at its end.
    return FitTitle(dc, text, width, narrowestPercent, [](int) { return std::optional<std::string>(); });
}

FittedText pathTitleFittingWidth(Dc& dc, std::string_view path, std::string_view words, int width, int narrowestPercent)
{
    const std::string text = std::string(path) + std::string(words);
    const auto extent = [&dc](std::string_view part) { return dc.GetTextExtent(part).cx; };
    return FitTitle(dc, text, width, narrowestPercent, [&](int room) -> std::optional<std::string> {
        // The path gets the room left after the words, and the words are appended only when the
        // path could be shortened to fit.
        std::optional<std::string> shortened = shortenedPath(path, extent, room - extent(words));
        if (shortened)
            *shortened += words;
        return shortened;
    });
}

} // namespace vd
