/*
 * Checks the kind number that GetFileKind gives for names and links, and the degree-minute-second
 * text conversions.
 */
#include "dialogs/files/FileKind.h"
#include "basemap/projection/CoordinateText.h"

#include <gtest/gtest.h>

namespace {

TEST(FileKind, ClassifiesNamesAndLinksByWhatTheyHold)
{
    const struct { const char* name; int kind; } cases[] = {
        {"PHOTO.JPG", 1}, {"index.html", 10}, {"http://example.jp/a.jpg", 10}, {"a.jpg.bmp", 1},
        {"note.txt", 9}, {"picture.jpeg", 9}, {"trip.alb.jpg", 8}, {"x.BMP", 0}, {"x.gif", 2},
        {"x.pcd", 3}, {"x.pic", 4}, {"Z:\\写真\\旅行.Jpg", 1}, {"ＪＰＧ.txt", 9}, {"", 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFileKind(c.name), c.kind) << c.name;
}

TEST(FileKind, CoordinateTextsGoThroughTheSharedConversions)
{
    // "34.4130" reads as 34°41'30", which is 34 × 3600 + 41 × 60 + 30 = 124890 seconds; 486000
    // seconds is 135 degrees exactly.
    EXPECT_EQ(DmsToSeconds("34.4130"), 124890);
    EXPECT_EQ(DmsToSeconds("-35.3000"), -127800);
    EXPECT_EQ(SecondsToDms(486000), "135.0000");
}

} // namespace
