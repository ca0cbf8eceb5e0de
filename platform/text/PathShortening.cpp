#include "platform/text/PathShortening.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <vector>

namespace vd {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

// The byte positions in text[0, end) where a character ends, the empty start included.
std::vector<std::size_t> CharacterEnds(std::string_view text, std::size_t end)
{
    std::vector<std::size_t> ends{0};
    for (std::size_t pos = 0; pos < end;) {
        pos += std::size_t(utf8::decode(text, pos).length);
        ends.push_back(std::min(pos, end));
    }
    return ends;
}

} // namespace

std::optional<std::string> shortenedPath(std::string_view path, const TextWidth& width, int room)
{
    if (width(path) <= room)
        return std::string(path);
    const std::size_t mark = path.find_last_of("\\/");
    if (mark == std::string_view::npos || mark == 0)
        return std::nullopt;
    const std::string tail = std::string(kEllipsis) + std::string(path.substr(mark));
    const int left = room - width(tail);
    if (left < 0)
        return std::nullopt;
    // The widths grow with the characters kept: the most that fit, found by halving.
    const std::vector<std::size_t> ends = CharacterEnds(path, mark);
    std::size_t fits = 0, tooWide = ends.size();
    while (tooWide - fits > 1) {
        const std::size_t middle = (fits + tooWide) / 2;
        if (width(path.substr(0, ends[middle])) <= left)
            fits = middle;
        else
            tooWide = middle;
    }
    return std::string(path.substr(0, ends[fits])) + tail;
}

} // namespace vd
