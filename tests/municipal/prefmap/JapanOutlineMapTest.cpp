/*
 * Checks OnJapanDataIsland and OnPrectureLine by running each against a RecordingDc and comparing
 * the segments, texts and rectangles it kept with points recomputed through a SansonProjection
 * built from the same origin, reference latitude, longitude and scale. Each test writes its coast
 * and label files into MapFolders before the drawing call reads them. Segments are picked out by
 * pen, so the grey, black and orange pens here must equal the ones the drawing selects, or the
 * lookups come back empty.
 */
#include "basemap/projection/SansonProjection.h"
#include "contracts/surrick.h"
#include "platform/dc/RecordingDc.h"
#include "tests/municipal/prefmap/MapFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using prefmap_test::MapFolder;

// Coordinates are degrees times 10000 throughout, so 455000 is 45.5 N and 1375000 is 137.5 E.
constexpr float kRefLatitude = 455000.f;
constexpr float kRefLongitude = 1375000.f;
constexpr float kScale = 222.22223f;
constexpr int kOriginX = 512;

const vd::Pen kGrey(vd::PS_SOLID, 1, 0xA0A0A0);
const vd::Pen kBlack(vd::PS_SOLID, 1, vd::RGB(0, 0, 0));
const vd::Pen kOrange(vd::PS_SOLID, 1, 0x0080FF);

// The degree is passed explicitly because the drawing chooses the ratio from a degree it derives
// itself, such as the stored latitude of a point that the inset then shifts.
vd::Point At(const SansonProjection& p, int lat, int lon, int degree)
{
    const PixelPoint q = p.project(lat, lon, p.table[degree]);
    return {q.x, q.y};
}

class JapanOutlineMap : public ::testing::Test {
protected:
    MapFolder coast{"Coast_JB"};
    MapFolder labels{"labels"};
    // Mirrors the projection the drawing uses for modes below 2, with origin y 0.
    SansonProjection band{kOriginX, 0, kRefLatitude, kRefLongitude, kScale};
};

TEST_F(JapanOutlineMap, GraticuleSegmentCountsAndTheInsetMeridian)
{
    struct Case {
        int mode, insetFlag;
        std::size_t greySegments;
    };
    // Band: 10 meridians of 11 pieces, 10 parallels; the conic: 55 and 60 one-degree pieces. With
    // the inset, 140 E loses its pieces below 33 N and the frame adds two lines.
    const Case cases[] = {{0, 1, 120}, {0, 0, 110 - 3 + 10 + 2}, {2, 1, 550 + 600}, {2, 0, 550 - 13 + 600 + 2}};
    // The inset appears with insetFlag 0: flag 1 gives the plain 110 + 10 = 120 in mode 0, while
    // flag 0 gives 110 - 3 + 10 + 2 = 119.
    for (const Case& c : cases) {
        vd::RecordingDc dc;
        // The coast path ends in a folder named none, so no coast files are found there.
        OnJapanDataIsland(&dc, labels.Windows(), coast.Windows() + "none\\", 1, kOriginX, c.mode, c.insetFlag,
                          kRefLatitude, kRefLongitude, c.mode < 2 ? kScale : 2324.7693f);
        EXPECT_EQ(dc.Segments(kGrey).size(), c.greySegments) << c.mode << " " << c.insetFlag;
    }

    vd::RecordingDc dc;
    // Here the order is 77 pieces for 105..135, 8 pieces of 140 at 77..84, 22 for 145 and 150 at
    // 85..106, parallels at 107..116 and the two frame lines at 117 and 118.
    OnJapanDataIsland(&dc, labels.Windows(), coast.Windows(), 1, kOriginX, 0, 0, kRefLatitude, kRefLongitude, kScale);
    const auto grey = dc.Segments(kGrey);
    // Meridian 140 is the eighth: 105..135 give 7 x 11 pieces first; its first piece ends at 33 N.
    EXPECT_EQ(grey[77], (vd::Segment{At(band, 350000, 1400000, 35), At(band, 330000, 1400000, 33)}));
    // The parallel of 10 N takes the nearest built ratio (15) at both ends.
    EXPECT_EQ(grey[116], (vd::Segment{At(band, 100000, 1000000, 15), At(band, 100000, 1600000, 15)}));
    // Each end of a frame line takes the ratio of its own whole degree, 30 and 34 here.
    EXPECT_EQ(grey[117], (vd::Segment{At(band, 300000, 1380000, 30), At(band, 340000, 1410000, 34)}));
    EXPECT_EQ(grey[118], (vd::Segment{At(band, 340000, 1410000, 34), At(band, 340000, 1440000, 34)}));
}

TEST_F(JapanOutlineMap, CoastBordersAndFarEastLabels)
{
    // The (999, 999) pair lifts the pen, so the five records give two segments. The first pair
    // lies in the south-western box and is drawn 4.5 degrees north and 13 degrees east, at 31 N
    // 140.7 E, still with the ratios of 26 and 27.
    coast.WriteInt32Pairs("BN_JMAPA.DAT", {{265000, 1277000}, {270000, 1280000}, {999, 999}, {350000, 1390000},
                                           {351000, 1391000}});
    coast.WriteInt32Pairs("FEBORDER.DAT", {{420000, 1300000}, {430000, 1310000}});
    // Seoul and a line without a blank after the longitude (its longitude reads as 0).
    labels.WriteText("FarEast.DAT", {"; cities", "", "ソウル 37.34 126.58 ", "ペキン 39.55 116.23"});
    const vd::Pen callerPen(vd::PS_DOT, 1, vd::RGB(1, 2, 3));
    vd::RecordingDc dc;
    dc.SelectObject(callerPen);
    const vd::Font callerFont = dc.GetCurrentFont();
    OnJapanDataIsland(&dc, labels.Windows(), coast.Windows(), 0, kOriginX, 0, 0, kRefLatitude, kRefLongitude, kScale);

    EXPECT_EQ(dc.Segments(kBlack), (std::vector<vd::Segment>{
                                       {At(band, 310000, 1407000, 26), At(band, 315000, 1410000, 27)},
                                       {At(band, 350000, 1390000, 35), At(band, 351000, 1391000, 35)}}));
    EXPECT_EQ(dc.Segments(kOrange),
              (std::vector<vd::Segment>{{At(band, 420000, 1300000, 42), At(band, 430000, 1310000, 43)}}));

    const auto texts = dc.Texts();
    ASSERT_EQ(texts.size(), 2u);
    // A label's fraction is minutes, scaled by 1.6666666 into hundredths of a degree: 37.34 gives
    // about 37.5667, which is 375666.7 here and takes the ratio of degree 37.
    const double seoulLat = (37 + (37.34 - 37) * 1.6666666) * 10000;
    const double seoulLon = (126 + (126.58 - 126) * 1.6666666) * 10000;
    const PixelPoint seoul = band.project(float(seoulLat), float(seoulLon), band.table[37]);
    EXPECT_EQ(texts[0].text, "ソウル");
    // The name is drawn 4 pixels right of and 6 pixels above the mark.
    EXPECT_EQ(texts[0].at, (vd::Point{seoul.x + 4, seoul.y - 6}));
    EXPECT_EQ(texts[0].colour, vd::RGB(0, 0, 255));
    EXPECT_EQ(texts[0].font.GetLogFont().lfFaceName, "ＭＳ 明朝");
    EXPECT_EQ(texts[0].font.GetLogFont().lfHeight, 10);
    // Only x is compared: Beijing's longitude reads as 0, and its ratio is that of degree 39.
    EXPECT_EQ(texts[1].at.x, band.project(0, 0, band.table[39]).x + 4);
    // The mark is a 4 by 4 rectangle centred on the projected point, drawn exactly once.
    const auto rectangles = std::count_if(dc.Calls().begin(), dc.Calls().end(), [&](const auto& call) {
        return call.op.kind == vd::DrawOp::Rectangle &&
               call.op.rect == vd::Rect{seoul.x - 2, seoul.y - 2, seoul.x + 2, seoul.y + 2};
    });
    EXPECT_EQ(rectangles, 1);

    // The caller's pen and font are restored, but the text colour is left blue.
    EXPECT_EQ(dc.GetCurrentPen(), callerPen);
    EXPECT_EQ(dc.GetCurrentFont(), callerFont);
    EXPECT_EQ(dc.GetTextColor(), vd::RGB(0, 0, 255));
}

// On a picture a city's name is read whole: right of its mark, left of it by the right edge,
// moved in by the rows the bottom edge would cut, and left out where the picture would cut it on
// both sides; its mark is drawn all the same (fixed metrics: ソウル is 30 x 10 pixels).
TEST_F(JapanOutlineMap, AFarEastNameStandsWholeOnThePictureOrIsLeftOut)
{
    labels.WriteText("FarEast.DAT", {"ソウル 37.34 126.58 "});
    const double lat = (37 + (37.34 - 37) * 1.6666666) * 10000;
    const double lon = (126 + (126.58 - 126) * 1.6666666) * 10000;
    const PixelPoint seoul = band.project(float(lat), float(lon), band.table[37]);
    // The mark is moved to column c.x by shifting the origin by c.x - seoul.x. At x 380, the name
    // would reach 380 + 4 + 30 = 414 > 400, so it goes left to 346. With bottom 3, the name's rows
    // from -6 to +4 lose one, so it moves up to -7. At x -10, the right placement starts at -6 and
    // the left placement at -44, both cut, so no name is drawn.
    constexpr int kWidth = 400;
    const struct {
        const char* where;
        int x;                         // the mark's column
        int bottom;                    // the picture's height below the mark
        std::optional<vd::Point> name; // from the mark
    } cases[] = {
        {"in the open", 100, 20, vd::Point{4, -6}},       {"by the right edge", kWidth - 20, 20, vd::Point{-34, -6}},
        {"by the bottom edge", 100, 3, vd::Point{4, -7}}, {"partly past the left edge", -3, 20, vd::Point{4, -6}},
        {"past the left edge", -10, 20, std::nullopt},
    };
    for (const auto& c : cases) {
        vd::RecordingDc dc({kWidth, seoul.y + c.bottom});
        OnJapanDataIsland(&dc, labels.Windows(), coast.Windows(), 0, kOriginX + c.x - seoul.x, 0, 0, kRefLatitude,
                          kRefLongitude, kScale);
        const auto texts = dc.Texts();
        ASSERT_EQ(texts.size(), c.name ? 1u : 0u) << c.where;
        if (c.name) {
            EXPECT_EQ(texts[0].at, (vd::Point{c.x + c.name->x, seoul.y + c.name->y})) << c.where;
        }
        const auto marks = std::count_if(dc.Calls().begin(), dc.Calls().end(), [&](const auto& call) {
            return call.op.kind == vd::DrawOp::Rectangle &&
                   call.op.rect == vd::Rect{c.x - 2, seoul.y - 2, c.x + 2, seoul.y + 2};
        });
        EXPECT_EQ(marks, 1) << c.where;
    }
}

TEST_F(JapanOutlineMap, ALabelBeyondDoublesRangeIsHeldFarOffTheMap)
{
    // "141.D2100" reads as 141 x 10^2100 (the old runtime's "D" exponent): infinity.
    labels.WriteText("FarEast.DAT", {"遠方 43.03 141.D2100 "});
    // Both the band mode and the conic mode must keep an infinite longitude at or beyond x
    // 10,000,000.
    for (int mode : {0, 2}) {
        vd::RecordingDc dc;
        OnJapanDataIsland(&dc, labels.Windows(), coast.Windows(), 0, kOriginX, mode, 1, kRefLatitude, kRefLongitude,
                          mode < 2 ? kScale : 2324.7693f);
        const auto texts = dc.Texts();
        ASSERT_EQ(texts.size(), 1u) << mode;
        EXPECT_GE(texts[0].at.x, 10000000) << mode;
    }
}

TEST(PrefectureLines, StylesSubprefectureBordersAndLabels)
{
    MapFolder coast("Coast_JB");
    coast.WriteInt32Pairs("JILSPFTR.DAT", {{350000, 1390000}, {351000, 1391000}});
    // Seconds, longitude first; (999, anything) lifts the pen.
    coast.WriteInt32Pairs("支庁界.dat", {{511200, 154800}, {511560, 155160}, {999, 5}, {511920, 155520}, {512280, 155880}});
    coast.WriteText("支庁xy.txt", {";", "石狩 43.0330 141.2100 ", "", "後志 42.5400 140.4500"});
    const SansonProjection band(kOriginX, 0, kRefLatitude, kRefLongitude, kScale);
    const auto sub = [&](int lonSeconds, int latSeconds) {
        // Multiplying seconds by 2.7777777 (10000/3600) gives the degrees-times-10000 unit: 511200
        // s is 142 E and 154800 s is 43 N, using the ratio of degree 43.
        const float lat = static_cast<float>(latSeconds) * 2.7777777f;
        const float lon = static_cast<float>(lonSeconds) * 2.7777777f;
        const PixelPoint p = band.project(lat, lon, band.table[latSeconds / 3600]);
        return vd::Point{p.x, p.y};
    };
    struct Case {
        int style, options;
        vd::COLORREF colour;
        std::size_t segments, labels;
    };
    // Styles 0 and 7 draw grey, 1 orange and 2 green. An options value of 1, 101 or 201 adds the
    // two sub-prefecture segments after the JILSPFTR one, while only 101 also draws the two
    // labels.
    const Case cases[] = {
        {0, 0, 0xA0A0A0, 1, 0}, {1, 1, 0x0080FF, 3, 0}, {2, 101, 0x006400, 3, 2}, {7, 100, 0xA0A0A0, 1, 0},
        {1, 201, 0x0080FF, 3, 0},
    };
    for (const Case& c : cases) {
        vd::RecordingDc dc;
        OnPrectureLine(&dc, coast.Windows(), kOriginX, 0, c.style, c.options, kRefLatitude, kRefLongitude, kScale);
        const auto segments = dc.Segments(vd::Pen(vd::PS_SOLID, 1, c.colour));
        EXPECT_EQ(segments.size(), c.segments) << c.style << " " << c.options;
        EXPECT_EQ(dc.Texts().size(), c.labels) << c.options;
        if (c.segments == 3) {
            EXPECT_EQ(segments[1], (vd::Segment{sub(511200, 154800), sub(511560, 155160)}));
            EXPECT_EQ(segments[2], (vd::Segment{sub(511920, 155520), sub(512280, 155880)}));
        }
        if (c.labels == 2) {
            const auto texts = dc.Texts();
            // 43°03'30" N 141°21' E; the label without a blank after its longitude reads it as 0.
            EXPECT_EQ(texts[0].at, sub(141 * 3600 + 21 * 60, 43 * 3600 + 3 * 60 + 30));
            EXPECT_EQ(texts[0].text, "石狩");
            EXPECT_EQ(texts[0].bkMode, vd::TRANSPARENT);
            EXPECT_EQ(texts[0].colour, vd::RGB(0, 0, 255));
            EXPECT_EQ(texts[0].font.GetLogFont().lfFaceName, "ＭＳ ゴシック");
            EXPECT_EQ(texts[0].font.GetLogFont().lfHeight, 11);
            // The second label is at 42 degrees 54 minutes, with its longitude read as 0.
            EXPECT_EQ(texts[1].at.x, sub(0, 42 * 3600 + 54 * 60).x);
            // After labelling, the text colour is back to black and the background mode back to
            // opaque.
            EXPECT_EQ(dc.GetTextColor(), vd::RGB(0, 0, 0));
            EXPECT_EQ(dc.GetBkMode(), vd::OPAQUE);
        }
    }
}

} // namespace
