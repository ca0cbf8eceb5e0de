// A path too wide for its room keeps its start and its whole file name, "…" between: measured
// here one pixel per character, so each case reads off its room.
#include "platform/text/PathShortening.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

int Characters(std::string_view text)
{
    int n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

TEST(PathShortening, KeepsTheStartAndTheFileName)
{
    const struct {
        const char* path;
        int room;
        std::optional<std::string> shown;
    } cases[] = {
        {"Z:\\data\\DEPTH\\DP34_135.txt", 26, "Z:\\data\\DEPTH\\DP34_135.txt"},
        {"Z:\\data\\DEPTH\\DP34_135.txt", 20, "Z:\\dat…\\DP34_135.txt"},
        // Only the drive's start, or nothing of it, before the name.
        {"Z:\\data\\DEPTH\\DP34_135.txt", 14, "…\\DP34_135.txt"},
        {"Z:\\data\\DEPTH\\DP34_135.txt", 13, std::nullopt},
        // What follows the name stays with it; "/" marks a folder too.
        {"水深ﾃﾞｰﾀ (File No.1  Z:/利用者の資料/DP34_135.txt)", 34, "水深ﾃﾞｰﾀ (File No.1  …/DP34_135.txt)"},
        {"水深ﾃﾞｰﾀ (File No.1  Z:\\利用者の資料\\DP34_135.txt)", 39, "水深ﾃﾞｰﾀ (File No.1  Z:\\利用…\\DP34_135.txt)"},
        // No folder before the name: the caller cuts it its own way.
        {"DP34_135.txt", 5, std::nullopt},
        {"\\DP34_135.txt", 5, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vd::shortenedPath(c.path, Characters, c.room), c.shown) << c.path << " in " << c.room;
}

} // namespace
