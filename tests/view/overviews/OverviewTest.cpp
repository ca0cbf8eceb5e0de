// The overview's frame, registered points by kind and colour with the hit list, the data-source
// list's pages, the bevel box and the point symbols, recorded call by call.
#include "OverviewTestSupport.h"

#include "graphics/BackgroundShade.h"
#include "view/common/MapPalette.h"
#include "view/common/PointMarks.h"
#include "view/common/PrefectureExtents.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using viewtest::CallsOf;
using vd::Rect;
using vd::RGB;

// A window that holds every label of these tests whole.
const LabelRoom kRoomForAll{1000, 1000, {}, {}};

TEST(OverviewFrame, DragOverviewFrameFixesTheBandFrameAndMarksTheCurrentFile)
{
    auto doc = viewtest::MakeDocumentWithSampleData();
    SheetDrawState drawFrame;
    doc->repaint.m_nMapDisplayMode = 6;
    doc->registered.m_strDataFile = viewtest::WriteSourceFile(*doc, "history.dat", {"東京 35.4122 139.4500 memo.txt"});
    doc->registered.m_strDataFileTitle = "共通";
    vd::RecordingDc dc;
    viewtest::DrawDocumentOverview(dc, *doc, drawFrame, 1024, 768, OverviewMap::IndexFrame);

    // Rectangles are taken in call order. The first two are the window frame and the last two
    // include the title box, so fewer than four would leave these indexes meaningless.
    const auto rectangles = CallsOf(dc, vd::DrawOp::Rectangle);
    ASSERT_GE(rectangles.size(), 4u);
    // The outer frame is inset 4 pixels from the 1024 x 768 client. The second rectangle is one
    // pixel shorter on the right and bottom and is drawn with the same pen and background brush.
    EXPECT_EQ(rectangles[0].op.rect, (Rect{4, 4, 1020, 764}));
    EXPECT_EQ(rectangles[1].op.rect, (Rect{4, 4, 1019, 763}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rectangles[i].state.pen, RendererPen(17));
        EXPECT_EQ(rectangles[i].state.brush, vd::Brush(doc->colours.m_crBackground));
    }
    // Frame values are in ten-thousandths of a degree, so this reference point is 47°N 135°E. The
    // map scale equals 1000 divided by m_fMapScaleY, which is 3.1.
    EXPECT_EQ(drawFrame.m_fRefLatitude, 470000.0f);
    EXPECT_EQ(drawFrame.m_fRefLongitude, 1350000.0f);
    EXPECT_EQ(drawFrame.m_fMapScaleY, 3.1f);
    EXPECT_EQ(drawFrame.m_fMapScale, 1000 / 3.1f);
    // The band outline in black (no borders), then the current file's title box.
    const vd::Pen black(vd::PS_SOLID, 1, RGB(0, 0, 0));
    const vd::Pen orange(vd::PS_SOLID, 1, RGB(255, 128, 0));
    // More than a thousand black segments means the band outline was drawn. No orange segment may
    // appear in this mode.
    EXPECT_GT(dc.Segments(black).size(), 1000u);
    EXPECT_TRUE(dc.Segments(orange).empty());
    // The title box is the second to last rectangle, so something is still drawn after it.
    EXPECT_EQ(rectangles[rectangles.size() - 2].op.rect, (Rect{8, 8, 470, 65}));
    const auto texts = dc.Texts();
    ASSERT_FALSE(texts.empty());
    // The last text is the current file's tally. Its one record names a .txt file, so only the
    // first count is 1.
    EXPECT_EQ(texts.back().text, "ﾃｷｽﾄ=1 画像=0 ｱﾙﾊﾞﾑ=0");
    // After drawing, the pen and brush match those of a fresh recorder. The overview must put back
    // whatever it selected.
    EXPECT_EQ(dc.GetCurrentPen(), vd::RecordingDc().GetCurrentPen());
    EXPECT_EQ(dc.GetCurrentBrush(), vd::RecordingDc().GetCurrentBrush());
}

TEST(OverviewFrame, WholeCountryFrameFillsTheWindowAndTakesTheRegionsExtent)
{
    auto doc = viewtest::MakeDocumentWithSampleData();
    SheetDrawState drawFrame;
    doc->repaint.m_nMapDisplayMode = 5;
    doc->position.m_nPrefectureSel = 1; // 西南日本
    vd::RecordingDc dc;
    const OverviewDrawn drawn =
        viewtest::DrawDocumentOverview(dc, *doc, drawFrame, 800, 600, OverviewMap::CountryFrame);
    const auto rectangles = CallsOf(dc, vd::DrawOp::Rectangle);
    ASSERT_FALSE(rectangles.empty());
    // In mode 5 the first rectangle shades the whole 800 x 600 client. The inset frame of mode 6
    // is not drawn.
    EXPECT_EQ(rectangles[0].op.rect, (Rect{0, 0, 800, 600}));
    EXPECT_EQ(rectangles[0].state.pen, shade::ShadePen(doc->colours.m_crBackground));
    EXPECT_EQ(drawFrame.m_fRefLatitude, 370000.0f);
    EXPECT_EQ(drawFrame.m_fRefLongitude, 1325000.0f);
    // The frame's edge strings are in decimal degrees, matching the reference latitude 370000.
    EXPECT_EQ(drawFrame.m_strFrameNorth, "37.0000");
    EXPECT_EQ(drawFrame.m_strFrameWest, "120.0000");
    // Borders drawn; the hit list holds the three sample points of the common area.
    EXPECT_FALSE(dc.Segments(vd::Pen(vd::PS_SOLID, 1, RGB(255, 128, 0))).empty());
    // "999" marks the end of the hit list. It sits in slot 3 because the three sample points fill
    // slots 0 to 2, which agrees with pointCount.
    EXPECT_EQ(drawFrame.m_astrHitRecord[3], "999");
    EXPECT_EQ(drawn.pointCount, 3);
}

// Each test here sets the frame by hand rather than drawing a whole overview: 30 to 36°N, 130 to
// 140°E, with the band origin at x 420. DrawPoints is then called on its own.
class OverviewPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = viewtest::MakeDocumentWithSampleData();
        drawFrame.m_fRefLatitude = 470000;
        drawFrame.m_fRefLongitude = 1350000;
        drawFrame.m_fMapScale = 1000 / 3.1f;
        doc->pointer.m_nOverviewOriginX = 420;
        drawFrame.m_strFrameNorth = "36.0000";
        drawFrame.m_strFrameSouth = "30.0000";
        drawFrame.m_strFrameEast = "140.0000";
        drawFrame.m_strFrameWest = "130.0000";
    }
    SheetDrawState drawFrame;
    std::unique_ptr<CVeldoranDoc> doc;
    vd::RecordingDc dc;
};

TEST_F(OverviewPoints, SymbolsByKindAndColourWithTheHitList)
{
    // The comment line, the blank line and the line without spaces yield no point. The 36.0001
    // record lies past the north edge. That leaves five points: album, text, web, picture and the
    // north-edge text.
    doc->registered.m_strDataFile = viewtest::WriteSourceFile(*doc, "Source1.dat", {
        "; comment",
        "",
        "帳面 35.5959 139.3030 旅.alb",
        "覚書 35.5959 139.3030 メモ",
        "頁 35.5959 139.3030 http://example.jp/",
        "写真 35.5959 139.3030 a.JPG",
        "北端 36.0000 139.0000 x",
        "外れ 36.0001 139.0000 x",
        "空白無し",
    });
    doc->spec.m_nPointPopup = 0;
    viewtest::OverviewPieces pieces(dc, *doc, drawFrame, 800, 600);
    OverviewDrawer& drawer = pieces.drawer;
    // The placement is stored in the frame before DrawPoints is called. Every test in this fixture
    // keeps that order.
    drawFrame.m_overviewPointPlacement = drawer.PointPlacement(1, 0, 0);
    drawer.DrawPoints(1);

    // 35°59'59" N 139°30'30" E: y 341, x 420 + 115 at the ratio the coast is drawn with at 35
    // degrees, the table's 1.2152789 (110 by the straight-line ratio; as hundredths of a minute y
    // would be 340).
    const int x = 535, y = 341;
    const auto ellipses = CallsOf(dc, vd::DrawOp::Ellipse);
    const auto squares = CallsOf(dc, vd::DrawOp::Rectangle);
    // Four of the five points are circles and the web page is the one square. This is why the
    // ellipse indexes skip the web record.
    ASSERT_EQ(ellipses.size(), 4u);
    ASSERT_EQ(squares.size(), 1u);
    // A circle of this size spans 2 pixels each way from the projected point (535, 341).
    EXPECT_EQ(ellipses[0].op.rect, (Rect{x - 2, y - 2, x + 2, y + 2}));
    EXPECT_EQ(ellipses[0].state.pen, RendererPen(12)); // album: blue
    EXPECT_EQ(ellipses[0].state.brush, RendererBrush(5));
    EXPECT_EQ(ellipses[1].state.pen, RendererPen(2)); // text: red
    EXPECT_EQ(ellipses[1].state.brush, RendererBrush(2));
    EXPECT_EQ(squares[0].op.rect, (Rect{x - 2, y - 2, x + 3, y + 3})); // web page: 5 x 5 yellow square
    EXPECT_EQ(squares[0].state.pen, RendererPen(24));
    EXPECT_EQ(squares[0].state.brush, RendererBrush(12));
    EXPECT_EQ(ellipses[2].state.pen, RendererPen(5)); // picture: green
    EXPECT_EQ(ellipses[2].state.brush, RendererBrush(1));
    // The north edge is inside; a second further north is not.
    EXPECT_EQ(ellipses[3].state.pen, RendererPen(2));

    const auto texts = dc.Texts();
    ASSERT_EQ(texts.size(), 5u);
    // Labels start 4 pixels right of the point and 7 above it. Each label reads name, slash, file.
    EXPECT_EQ(texts[0].at, (vd::Point{x + 4, y - 7}));
    EXPECT_EQ(texts[0].text, "帳面/旅.alb");
    EXPECT_EQ(texts[0].font.GetLogFont().lfHeight, 11);

    // Of the five drawn points, two are text (覚書 and 北端) and one each is other, album and web. The
    // outside record is not tallied.
    EXPECT_EQ(drawFrame.m_anKindTally, (std::array<int, 4>{2, 1, 1, 1})); // text, other, album, web
    EXPECT_EQ(drawer.Drawn().pointCount, 5);
    // A hit entry keeps the record line as read, together with the pixel it was drawn at, for
    // later hit-testing.
    EXPECT_EQ(drawFrame.m_astrHitRecord[0], "帳面 35.5959 139.3030 旅.alb");
    EXPECT_EQ(drawFrame.m_anHitX[0], x);
    EXPECT_EQ(drawFrame.m_anHitY[0], y);
    // The end marker follows the fifth entry, at slot 5.
    EXPECT_EQ(drawFrame.m_astrHitRecord[5], "999");
}

TEST_F(OverviewPoints, SmallDotsKeepTheBrushAndPrefectureMapsUseWholeSeconds)
{
    doc->registered.m_strDataFile = viewtest::WriteSourceFile(*doc, "Source2.dat", {"帳面 35.5959 139.3030 旅.alb"});
    viewtest::OverviewPieces pieces(dc, *doc, drawFrame, 800, 600);
    OverviewDrawer& drawer = pieces.drawer;
    drawFrame.m_overviewPointPlacement = drawer.PointPlacement(0, 0, 0);
    // With the first argument 0, the small dot spans 2 pixels left and up but only 1 right and
    // down of (535, 341). No label is written.
    drawer.DrawPoints(0);
    auto ellipses = CallsOf(dc, vd::DrawOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].op.rect, (Rect{533, 339, 536, 342}));
    EXPECT_EQ(ellipses[0].state.brush, RendererBrush(3));
    EXPECT_TRUE(dc.Texts().empty());

    // A prefecture's frame: 1/10000 degree from whole seconds, the caller's ratio in mode 1.
    dc.Clear();
    doc->position.m_nPrefectureSel = 4;
    drawFrame.m_fRefLatitude = 361000;
    drawFrame.m_fRefLongitude = 1395000;
    drawFrame.m_fMapScale = 1000 / 90.0f;
    // The same record, 35°59'59", is read as whole seconds here. That is 359997.22
    // ten-thousandths, not the hundredths-of-a-minute reading used above.
    drawFrame.m_overviewPointPlacement = drawer.PointPlacement(1, 1, 1.25f);
    drawer.DrawPoints(1);
    ellipses = CallsOf(dc, vd::DrawOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    // y = (361000 - 359997.22) / 11.111 = 90.25; x = 83.33 / 11.111 / 1.25 = 6.0 + 420.
    EXPECT_EQ(ellipses[0].op.rect, (Rect{424, 88, 428, 92}));
}

TEST_F(OverviewPoints, MissingFileLeavesAnEmptyHitList)
{
    // The file named here is never written. Drawing must then record no symbol, put the end marker
    // first and count zero points.
    doc->registered.m_strDataFile = doc->folders.m_strSourceDir + "none.dat";
    viewtest::OverviewPieces pieces(dc, *doc, drawFrame, 800, 600);
    OverviewDrawer& drawer = pieces.drawer;
    drawFrame.m_overviewPointPlacement = drawer.PointPlacement(1, 0, 0);
    drawer.DrawPoints(1);
    EXPECT_TRUE(CallsOf(dc, vd::DrawOp::Ellipse).empty());
    EXPECT_EQ(drawFrame.m_astrHitRecord[0], "999");
    EXPECT_EQ(drawer.Drawn().pointCount, 0);
}

// The binder's 23 titles plus the common area make 24 entries. At ten per page the pages hold 10,
// 10 and 4 entries. m_nSourcePage holds the index where the next page starts: 10, 20, then 0.
TEST(DataSourceList, TwentyThreeTitlesPageByTenAndStartAgain)
{
    auto doc = viewtest::MakeDocumentWithSampleData();
    SheetDrawState drawFrame;
    // The line beginning with ";" is not listed. Entry 2 is 資料1 and entry 3 is the second title
    // line.
    std::string binder = "; 題名\r\n";
    for (int n = 1; n <= 23; ++n)
        binder += (n == 2 ? std::string("とても長い題名の資料です") : "資料" + std::to_string(n)) + "\r\n";
    viewtest::WriteHomeFile("SOURCE/BINDER.DAT", vd::utf8ToCp932(binder));
    doc->repaint.m_nMapDisplayMode = 7;

    // Each call builds fresh pieces on a fresh recorder but shares drawFrame. Only m_nSourcePage
    // carries the page position from one call to the next.
    const auto drawPage = [&](vd::RecordingDc& dc) {
        viewtest::OverviewPieces pieces(dc, *doc, drawFrame, 800, 600);
        pieces.drawer.DrawDataSourceList();
        std::vector<std::string> labels;
        for (const auto& text : dc.Texts())
            labels.push_back(text.text);
        return labels;
    };
    vd::RecordingDc first;
    const auto page1 = drawPage(first);
    ASSERT_EQ(page1.size(), 10u);
    EXPECT_EQ(page1[0], " 1: HD(共通領域)");
    // The title is cut to whole characters. Eight double-byte characters make 16 bytes, and a
    // ninth would end at byte 18, past the 17-byte room.
    EXPECT_EQ(page1[2], " 3: とても長い題名の"); // 17 bytes, no half character
    EXPECT_EQ(page1[9], "10: 資料9");
    // Rows are 19 pixels apart, starting at y 18, with text at x 24. The tenth row is therefore at
    // 9 x 19 + 18 = 189.
    EXPECT_EQ(first.Texts()[9].at, (vd::Point{24, 9 * 19 + 18}));
    EXPECT_EQ(drawFrame.m_nSourcePage, 10);
    // The bevel box and the common area's legend circle (red, source 0).
    const auto fills = CallsOf(first, vd::DrawOp::FillRect);
    ASSERT_FALSE(fills.empty());
    // The bevel box is 205 wide in an 800-pixel client. The later test gets 275 in a 1024-pixel
    // client, so its right edge follows the client width.
    EXPECT_EQ(fills[0].op.rect, (Rect{9, 9, 205, 246}));
    // (The common area's sample points are drawn as well, outside the list.)
    const auto ellipses = CallsOf(first, vd::DrawOp::Ellipse);
    // The common area's legend circle is found among all ellipses, because the sample points'
    // ellipses are recorded as well.
    EXPECT_TRUE(std::any_of(ellipses.begin(), ellipses.end(),
                            [](const vd::RecordedCall& c) { return c.op.rect == Rect{14, 23, 21, 30}; }));

    vd::RecordingDc second;
    const auto page2 = drawPage(second);
    ASSERT_EQ(page2.size(), 10u);
    EXPECT_EQ(page2[0], "11: 資料10");
    // A new page starts its rows again at y 18.
    EXPECT_EQ(second.Texts()[0].at, (vd::Point{24, 18}));
    EXPECT_EQ(drawFrame.m_nSourcePage, 20);

    vd::RecordingDc third;
    const auto page3 = drawPage(third);
    ASSERT_EQ(page3.size(), 4u);
    EXPECT_EQ(page3[3], "24: 資料23");
    // After the last, shorter page, the start index wraps to 0, so the fourth call lists from
    // entry 1 again.
    EXPECT_EQ(drawFrame.m_nSourcePage, 0);

    vd::RecordingDc fourth;
    EXPECT_EQ(drawPage(fourth).front(), " 1: HD(共通領域)");
}

TEST(DataSourceList, APageLeftFromALongerListStartsAgainAndNoBinderListsTheCommonArea)
{
    auto doc = viewtest::MakeDocumentWithSampleData();
    SheetDrawState drawFrame;
    // A start index of 40 lies past the end of a list that here holds only the common area.
    drawFrame.m_nSourcePage = 40;
    vd::RecordingDc dc;
    viewtest::OverviewPieces pieces(dc, *doc, drawFrame, 1024, 768);
    OverviewDrawer& drawer = pieces.drawer;
    // The first call draws no title and resets the index to 0. Only the second call lists the
    // common area.
    drawer.DrawDataSourceList();
    EXPECT_TRUE(dc.Texts().empty());
    EXPECT_EQ(drawFrame.m_nSourcePage, 0);
    drawer.DrawDataSourceList();
    ASSERT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.Texts()[0].text, " 1: HD(共通領域)");
    EXPECT_EQ(CallsOf(dc, vd::DrawOp::FillRect)[0].op.rect, (Rect{9, 9, 275, 246}));
    // A list that fits on one page leaves the index at 0, so every call shows the same page.
    EXPECT_EQ(drawFrame.m_nSourcePage, 0);
}

TEST(BevelBox, WhiteFaceLightAndGreyEdges)
{
    auto doc = viewtest::MakeDocumentWithSampleData();
    SheetDrawState drawFrame;
    vd::RecordingDc dc;
    viewtest::OverviewPieces pieces(dc, *doc, drawFrame, 800, 600);
    OverviewDrawer& drawer = pieces.drawer;
    // The box is drawn from (8, 8) to (205, 246).
    drawer.DrawBevelBox(8, 8, 205, 246);
    EXPECT_EQ(CallsOf(dc, vd::DrawOp::FillRect)[0].op.brush, RendererBrush(0));
    const vd::Pen black = vd::RecordingDc().GetCurrentPen();
    // Black draws the top and left edges, an inner line at y 10 and an outer left line at x 7. Pen
    // 17 draws the bottom and right edges at 247 and 206, and inner ones at 245 and 204.
    EXPECT_EQ(dc.Segments(black), (std::vector<vd::Segment>{{{8, 246}, {8, 8}}, {{8, 8}, {207, 8}},
                                                            {{8, 10}, {205, 10}}, {{7, 246}, {7, 7}}}));
    EXPECT_EQ(dc.Segments(RendererPen(17)),
              (std::vector<vd::Segment>{
                  {{7, 247}, {206, 247}}, {{206, 247}, {206, 8}}, {{9, 245}, {204, 245}}, {{204, 245}, {204, 8}}}));
    // The box ends with the default black pen selected again.
    EXPECT_EQ(dc.GetCurrentPen(), black);
}

// Six calls record five shapes, because style 2 with a last argument of 9 records nothing. Around
// (50, 60) with size 3: shape 4 is a circle ±3, shape 3 the same circle shifted one pixel right
// and down, and shape 1 a triangle.
TEST(PointMark, ShapesAndToolsByMarkStyle)
{
    vd::RecordingDc dc;
    PointMarkStyle style;
    style.markStyle = 8;
    DrawPointMark(dc, style, 50, 60, 3, 4);
    DrawPointMark(dc, style, 50, 60, 3, 3);
    DrawPointMark(dc, style, 50, 60, 3, 1);
    style.markStyle = 10; // web pages: a square one larger, whatever was asked
    DrawPointMark(dc, style, 50, 60, 3, 4);
    style.markStyle = 2;
    DrawPointMark(dc, style, 50, 60, 3, 5);
    DrawPointMark(dc, style, 50, 60, 3, 9);

    const auto& calls = dc.Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].op.kind, vd::DrawOp::Ellipse);
    EXPECT_EQ(calls[0].op.rect, (Rect{47, 57, 53, 63}));
    EXPECT_EQ(calls[0].state.pen, RendererPen(12));
    EXPECT_EQ(calls[0].state.brush, RendererBrush(5));
    EXPECT_EQ(calls[1].op.rect, (Rect{48, 58, 54, 64}));
    EXPECT_EQ(calls[2].op.kind, vd::DrawOp::Polygon);
    // The triangle repeats its first corner to close it, with its apex 3 pixels above the point.
    EXPECT_EQ(calls[2].op.points, (std::vector<vd::Point>{{47, 63}, {53, 63}, {50, 57}, {47, 63}}));
    EXPECT_EQ(calls[3].op.kind, vd::DrawOp::Rectangle);
    // The web square spans 47 to 54: one pixel larger than the circle on the right and bottom.
    EXPECT_EQ(calls[3].op.rect, (Rect{47, 57, 54, 64}));
    EXPECT_EQ(calls[3].state.pen, RendererPen(24));
    EXPECT_EQ(calls[3].state.brush, RendererBrush(12));
    EXPECT_EQ(calls[4].op.rect, (Rect{48, 58, 54, 64})); // shape 5: white pen and brush
    EXPECT_EQ(calls[4].state.pen, RendererPen(15));
    EXPECT_EQ(calls[4].state.brush, RendererBrush(0));
}

TEST(PointMark, APlaceWithoutElevationShowsNoMetres)
{
    vd::RecordingDc dc;
    PointMarkStyle style;
    // An elevation of -999 must leave "m" out of every text, whether the label style is 2 or 3.
    for (const int label : {2, 3}) {
        style.pointLabel = label;
        DrawElevationLabel(dc, style, "京都市", -999, "", 100, 200, 5, 4, 2, 1, 3, kRoomForAll);
    }
    for (const auto& text : dc.Texts())
        EXPECT_EQ(text.text.find('m'), std::string::npos) << text.text;
}

TEST(PointMark, ElevationLabelTextsAndColours)
{
    vd::RecordingDc dc;
    PointMarkStyle style;
    style.markStyle = 6;
    style.pointLabel = 3;
    DrawElevationLabel(dc, style, "富士山", 3776, "", 100, 200, 5, 4, 2, 1, 3, kRoomForAll);
    style.pointLabel = 2;
    DrawElevationLabel(dc, style, "富士山", 3776, "", 100, 200, 5, 4, 2, 1, 3, kRoomForAll);
    style.pointLabel = 3;
    // The full-width space name still records one empty text. Three calls therefore give four
    // texts: two for style 3, one for style 2 and one empty.
    DrawElevationLabel(dc, style, "　", -999, "", 100, 200, 5, 4, 2, 1, 3, kRoomForAll);
    const auto texts = dc.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "富士山");
    // With style 3 the name sits 7 pixels above the point at y 193 and the bracketed elevation 12
    // pixels lower. Style 2 writes the elevation alone at 195.
    EXPECT_EQ(texts[0].at, (vd::Point{107, 193}));
    EXPECT_EQ(texts[1].text, "(3776m)");
    EXPECT_EQ(texts[1].at, (vd::Point{107, 205}));
    EXPECT_EQ(texts[2].text, "3776m");
    EXPECT_EQ(texts[2].at, (vd::Point{107, 195}));
    EXPECT_EQ(texts[3].text, ""); // a blank name is not written; no elevation below -899
    // Mark style 6 is kind 4 (a filled circle in green), text black.
    const auto ellipses = CallsOf(dc, vd::DrawOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 3u);
    // The filled circle spans 3 pixels each way from (100, 200).
    EXPECT_EQ(ellipses[0].op.rect, (Rect{97, 197, 103, 203}));
    EXPECT_EQ(ellipses[0].state.brush, RendererBrush(1));
    EXPECT_EQ(texts[0].colour, RGB(0, 0, 0));
}

// A label (48 x 16 pixels a line with the recorder's metrics) right of its point when the room
// holds it there, else left of it; moved in by the rows the top or bottom edge would cut; left
// out, its symbol drawn all the same, when neither side holds it. The room's legend is kept clear
// as its buttons are.
TEST(PointMark, ALabelStandsWholeInItsRoomOrIsLeftOut)
{
    // The room is 200 x 100 with two buttons and a legend in its lower right corner. Labels must
    // avoid all three as well as the edges.
    const vd::Rect buttons[] = {{150, 0, 200, 20}, {40, 40, 80, 60}};
    const LabelRoom room{200, 100, buttons, vd::Rect{160, 64, 200, 100}};
    const struct {
        const char* where;
        int x, y, pointLabel;
        std::vector<vd::Point> lines; // none: left out
    } cases[] = {
        {"in the open", 100, 80, 1, {{105, 74}}},
        {"by the right edge", 170, 50, 1, {{117, 44}}},
        {"by a button on its right", 120, 15, 1, {{67, 9}}},
        {"by the legend on its right", 120, 80, 1, {{67, 74}}},
        {"by the top edge", 60, 2, 1, {{65, 0}}},
        {"by the bottom edge, name over elevation", 100, 95, 3, {{105, 71}, {105, 84}}},
        {"between the left edge and a button", 20, 50, 1, {}},
        {"past the right edge", 250, 50, 1, {}},
        {"above the window", 100, -10, 1, {}},
    };
    // Each case draws on a fresh recorder, so the written lines and the symbol count belong to
    // that case alone.
    for (const auto& c : cases) {
        vd::RecordingDc dc;
        PointMarkStyle style;
        style.markStyle = 6;
        style.pointLabel = c.pointLabel;
        // Worked case: at x 170 the right-hand label would run from 175 to 223, past 200. It moves
        // left to 170 - 5 - 48 = 117. At x 20 the right side meets the button from 40, and the
        // left side would start at -33, so the label is left out.
        const std::optional<vd::Rect> cells =
            DrawElevationLabel(dc, style, "交野市", 120, "", c.x, c.y, 5, 5, 0, 0, 3, room);
        std::vector<vd::Point> written;
        for (const auto& text : dc.Texts())
            written.push_back(text.at);
        EXPECT_EQ(written, c.lines) << c.where;
        // A rectangle is returned exactly when at least one line was written.
        EXPECT_EQ(cells.has_value(), !c.lines.empty()) << c.where;
        // Whether or not the label fits, the symbol is drawn once.
        EXPECT_EQ(CallsOf(dc, vd::DrawOp::Ellipse).size(), 1u) << c.where << ": the symbol";
    }
}

} // namespace

namespace {

TEST(OverviewPointsBounds, PointsPastTheFiveThousandthAreDrawnButNotRemembered)
{
    auto doc = viewtest::MakeDocumentWithSampleData();
    SheetDrawState drawFrame;
    std::string lines;
    // There are 5002 records, each at 35°N 135°E, written with CRLF endings.
    for (int i = 0; i < 5002; ++i)
        lines += "p" + std::to_string(i) + " 35.0000 135.0000 x\r\n";
    viewtest::WriteHomeFile("SOURCE/many.dat", lines);
    doc->registered.m_strDataFile = doc->folders.m_strSourceDir + "many.dat";
    drawFrame.m_fRefLatitude = 470000;
    drawFrame.m_fRefLongitude = 1350000;
    drawFrame.m_fMapScale = 1000 / 3.1f;
    // This frame, 23 to 48°N and 110 to 155°E, holds every record, so none is skipped for
    // position.
    drawFrame.m_strFrameNorth = "48.0000";
    drawFrame.m_strFrameSouth = "23.0000";
    drawFrame.m_strFrameEast = "155.0000";
    drawFrame.m_strFrameWest = "110.0000";
    vd::RecordingDc dc;
    viewtest::OverviewPieces pieces(dc, *doc, drawFrame, 800, 600);
    OverviewDrawer& drawer = pieces.drawer;
    drawFrame.m_overviewPointPlacement = drawer.PointPlacement(0, 0, 0);
    drawer.DrawPoints(0);
    // All 5002 symbols are drawn, but the hit list stops at 4999 entries. Slot 4999 carries the
    // end marker, and pointCount counts only the remembered points.
    EXPECT_EQ(CallsOf(dc, vd::DrawOp::Ellipse).size(), 5002u);
    EXPECT_EQ(drawer.Drawn().pointCount, 4999);
    EXPECT_EQ(drawFrame.m_astrHitRecord[4998], "p4998 35.0000 135.0000 x");
    EXPECT_EQ(drawFrame.m_astrHitRecord[4999], "999");
}

TEST(JapanOverview, ReliefSheetsReplaceTheCoastAndTheNameIsWritten)
{
    auto doc = viewtest::MakeDocumentWithSampleData();
    SheetDrawState drawFrame;
    doc->position.m_nPrefecture = 13; // 神奈川県: 16 sheets from 5037 to 5340
    doc->position.m_nPrefectureSel = 4;
    // m_nMapFigure 1 draws the relief sheets, with scale bar, site names and point links off.
    doc->position.m_nMapFigure = 1;
    doc->spec.m_nLinkPoint = 0;
    doc->spec.m_nSiteNameDisplay = 0;
    doc->spec.m_nScaleBar = 0;
    vd::RecordingDc dc;
    viewtest::DrawDocumentOverview(dc, *doc, drawFrame, 1024, 768, OverviewMap::PrefectureArea);

    const auto fills = CallsOf(dc, vd::DrawOp::FillRect);
    ASSERT_GE(fills.size(), 2u);
    // Every later fill is a sheet in the window filled with brush 4, since no sheet picture
    // exists. Pen 17 frames them.
    EXPECT_EQ(fills[0].op.rect, (Rect{0, 0, 1024, 768})); // the first sheet clears the window
    // No sheet picture has been made: the sheets in the window are filled pale grey and framed.
    EXPECT_EQ(fills[0].op.brush, vd::Brush(doc->colours.m_crBackground));
    for (std::size_t i = 1; i < fills.size(); ++i)
        EXPECT_EQ(fills[i].op.brush, RendererBrush(4));
    EXPECT_FALSE(dc.Segments(RendererPen(17)).empty());
    // The prefecture's name in blue at its table point; no coast drawn sheet by sheet.
    const auto texts = dc.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "神奈川県");
    EXPECT_EQ(texts.back().colour, RGB(0, 0, 255));
    // The clip index is 0 after drawing this prefecture.
    EXPECT_EQ(doc->position.m_nClipIndexMap, 0);
}

} // namespace

namespace {

TEST(RegionPoints, SiteNamesInTheFrameWithSymbolAndElevation)
{
    auto doc = viewtest::MakeDocumentWithSampleData();
    SheetDrawState drawFrame;
    // 富士山 lies at 138°43', west of 神奈川県's frame, so only 丹沢山 writes a name and an elevation.
    doc->environment.m_strSiteNameFile = viewtest::WriteSourceFile(*doc, "sites.dat", {
        "丹沢山 35.2829 139.0950 1567",
        "富士山 35.2145 138.4339 3776", // west of the frame
    });
    doc->position.m_nPrefectureSel = 4;
    doc->spec.m_nPointLabel = 3;
    doc->pointer.m_nOverviewOriginX = 420;
    vd::RecordingDc dc;
    viewtest::OverviewPieces pieces(dc, *doc, drawFrame, 800, 600);
    OverviewDrawer& drawer = pieces.drawer;
    // The prefecture's extent must be set in the frame before DrawRegionPoints, because the
    // projection and the in-frame test read it.
    SetPrefectureExtent(drawFrame, 13, doc->position.m_nClipIndexMap);
    drawer.DrawRegionPoints(drawer.PointPlacement(1, 1, 1.2f));

    const auto texts = dc.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "丹沢山");
    EXPECT_EQ(texts[1].text, "(1567m)");
    // Site names use a 12-pixel font, against the 11 used for point labels in DrawPoints.
    EXPECT_EQ(texts[0].font.GetLogFont().lfHeight, 12);
    // The symbol: kind of the name (a mountain) at the projected point, size 3.
    ASSERT_FALSE(dc.Calls().empty());
    EXPECT_EQ(texts[0].at.x, drawFrame.m_nPointX + 5);
    EXPECT_EQ(texts[1].at.y, drawFrame.m_nPointY + 5);
    // Drawing site names leaves the point record list empty, with its end marker first.
    EXPECT_EQ(drawFrame.m_astrPointRecord[0], "999");
    EXPECT_EQ(drawFrame.m_nPointLevel, 14);
}

} // namespace
