// The pixel rules of rectangles, ellipses, polygons, pies and fills.
#include "PixelGrid.h"

#include "platform/dc/BitmapImpl.h"
#include "platform/dc/Raster.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace vd {
namespace {

using namespace test;

// One table row, as in the line tests: a name, a drawing on a fresh picture, and the pixels to
// check.
struct ShapeCase {
    const char* name;
    std::function<void(ImageDc&)> draw;
    std::vector<PixelCheck> checks;
};

// A red brush tells the fill apart from the black outline.
void redBrush(ImageDc& dc) { dc.SelectObject(Brush(kRed)); }

// Every case draws on its own 16 by 14 white picture with the default black pen; failures show red
// as 'r' and blue as 'b'.
TEST(ShapePixels, RuleTable)
{
    const std::vector<ShapeCase> cases = {
        {"rectangle: outline on the left and top edges and one pixel in from right and bottom",
         [](ImageDc& dc) {
             // For Rectangle(1,1,6,5) the outline covers columns 1 to 5 and rows 1 to 4, with
             // right and bottom excluded. The red inside is columns 2 to 4, rows 2 to 3.
             redBrush(dc);
             dc.Rectangle(1, 1, 6, 5);
         },
         {{1, 1, kBlack},
          {5, 1, kBlack},
          {6, 1, kWhite},
          {5, 4, kBlack},
          {5, 5, kWhite},
          {1, 5, kWhite},
          {2, 2, kRed},
          {4, 3, kRed}}},
        {"rectangle given right to left: the same pixels",
         [](ImageDc& dc) {
             redBrush(dc);
             // Corners given in reverse order are normalised and give the same outline and fill.
             dc.Rectangle(6, 5, 1, 1);
         },
         {{1, 1, kBlack}, {5, 4, kBlack}, {6, 1, kWhite}, {3, 2, kRed}}},
        {"rectangle without a pen: the fill stops one pixel short",
         [](ImageDc& dc) {
             redBrush(dc);
             // With the null pen the fill alone covers columns 1 to 4 and rows 1 to 3, one short
             // of where the outline would end.
             dc.SelectObject(StockPen(NULL_PEN));
             dc.Rectangle(1, 1, 6, 5);
         },
         {{1, 1, kRed}, {4, 3, kRed}, {5, 1, kWhite}, {1, 4, kWhite}}},
        {"rectangle with a hollow brush: outline only",
         [](ImageDc& dc) {
             dc.SelectObject(StockBrush(HOLLOW_BRUSH));
             // The blue background shows that the hollow brush leaves the inside untouched rather
             // than painting it white.
             dc.FillSolidRect(0, 0, 8, 8, kBlue);
             dc.Rectangle(1, 1, 6, 5);
         },
         {{1, 1, kBlack}, {3, 2, kBlue}}},
        {"ellipse: the extreme pixels touch the rectangle's left and top edges and stay inside right and bottom",
         [](ImageDc& dc) {
             redBrush(dc);
             // For Ellipse(1,1,11,9) the extremes lie on columns 1 and 10 and rows 1 and 8. The
             // box corners (1,1) and (10,8) are outside the curve.
             dc.Ellipse(1, 1, 11, 9);
         },
         {{1, 4, kBlack},
          {10, 4, kBlack},
          {11, 4, kWhite},
          {0, 4, kWhite},
          {5, 1, kBlack},
          {5, 8, kBlack},
          {5, 9, kWhite},
          {5, 0, kWhite},
          {1, 1, kWhite},
          {10, 8, kWhite},
          {5, 4, kRed}}},
        {"ellipse: mirror symmetric",
         [](ImageDc& dc) { dc.Ellipse(0, 0, 9, 7); },
         {{2, 0, kBlack},
          {6, 0, kBlack},
          {1, 0, kWhite},
          {7, 0, kWhite},
          {2, 6, kBlack},
          {6, 6, kBlack},
          {1, 6, kWhite},
          {7, 6, kWhite},
          {0, 3, kBlack},
          {8, 3, kBlack},
          {1, 1, kBlack},
          {7, 1, kBlack},
          {1, 5, kBlack},
          {7, 5, kBlack}}},
        {"rounded rectangle: straight edges on the rectangle's edges, corners cut",
         [](ImageDc& dc) {
             redBrush(dc);
             // The straight edges lie on columns 1 and 12 and rows 1 and 8. The corner pixels
             // (1,1) and (12,8) are cut away by the 6 by 6 rounding.
             dc.RoundRect(1, 1, 13, 9, 6, 6);
         },
         {{6, 1, kBlack},
          {6, 8, kBlack},
          {1, 4, kBlack},
          {12, 4, kBlack},
          {1, 1, kWhite},
          {12, 8, kWhite},
          {6, 4, kRed}}},
        {"pie: counter-clockwise from the start radial (right) to the end radial (top)",
         [](ImageDc& dc) {
             dc.SelectObject(StockBrush(BLACK_BRUSH));
             dc.SelectObject(StockPen(NULL_PEN));
             // Box (1,1)-(13,13). The radial points (13,7) lie to the right and (7,0) above.
             // Sweeping counter-clockwise from right to top fills the upper-right quarter, so only
             // (10,4) is black. The null pen leaves only the fill.
             dc.Pie(1, 1, 13, 13, 13, 7, 7, 0);
         },
         {{10, 4, kBlack}, {4, 4, kWhite}, {4, 10, kWhite}, {10, 10, kWhite}}},
        {"pie with the radials exchanged: the other three quarters",
         [](ImageDc& dc) {
             dc.SelectObject(StockBrush(BLACK_BRUSH));
             dc.SelectObject(StockPen(NULL_PEN));
             // Swapping the radial points sweeps from top round to right, covering the remaining
             // three quarters.
             dc.Pie(1, 1, 13, 13, 7, 0, 13, 7);
         },
         {{10, 4, kWhite}, {4, 4, kBlack}, {4, 10, kBlack}, {10, 10, kBlack}}},
        {"fill rectangle: brush colour, right and bottom outside, pen and raster operation ignored",
         [](ImageDc& dc) {
             // XOR is set only to show FillRect ignores it: (2,2) is plain blue, not white XOR
             // blue.
             dc.SetROP2(R2_XORPEN);
             dc.FillRect(Rect{2, 2, 5, 4}, Brush(kBlue));
         },
         {{2, 2, kBlue}, {4, 3, kBlue}, {5, 2, kWhite}, {2, 4, kWhite}}},
        {"frame rectangle: one pixel inside the rectangle",
         [](ImageDc& dc) {
             // The border is one pixel wide, on columns 2 and 6 and rows 2 and 5; the interior
             // (4,3) stays white.
             dc.FrameRect(Rect{2, 2, 7, 6}, Brush(kBlue));
         },
         {{2, 2, kBlue}, {6, 5, kBlue}, {4, 3, kWhite}, {7, 5, kWhite}}},
        {"set pixel", [](ImageDc& dc) { dc.SetPixel(3, 4, kBlue); }, {{3, 4, kBlue}, {4, 4, kWhite}}},
        {"viewport origin moves everything",
         [](ImageDc& dc) {
             // Device equals logical plus the viewport origin. SetPixel(0,0) lands on (5,2), and
             // FillRect (0,2)-(2,3) covers (5,4) and (6,4).
             dc.SetViewportOrg(5, 2);
             dc.SetPixel(0, 0, kBlue);
             dc.FillRect(Rect{0, 2, 2, 3}, Brush(kRed));
             // Origins are set back to zero so the checks read unshifted coordinates.
             dc.SetViewportOrg(0, 0);
         },
         {{5, 2, kBlue}, {0, 0, kWhite}, {5, 4, kRed}, {6, 4, kRed}, {7, 4, kWhite}}},
        {"window and viewport origins move a solid fill by their difference",
         [](ImageDc& dc) {
             // The window origin is subtracted and the viewport origin added, a net shift of
             // (+2,+1). Rect{4,3,1,2} normalises to (1,2)-(4,3) and lands on columns 3 to 5 of row
             // 3.
             dc.SetWindowOrg(3, 1);
             dc.SetViewportOrg(5, 2);
             dc.FillSolidRect(Rect{4, 3, 1, 2}, kBlue);
             dc.SetWindowOrg(0, 0);
             dc.SetViewportOrg(0, 0);
         },
         {{3, 3, kBlue}, {5, 3, kBlue}, {6, 3, kWhite}, {2, 3, kWhite}, {3, 4, kWhite}}},
    };
    // Each case draws on a fresh picture so cases stay independent.
    for (const ShapeCase& c : cases) {
        ImageDc dc(16, 14);
        c.draw(dc);
        test::expectPixels(dc, c.checks, c.name, {{kRed, 'r'}, {kBlue, 'b'}});
    }
}

TEST(ShapePixels, SelfOverlappingPolygonAlternateAndWinding)
{
    // A pentagram: its centre is enclosed twice, so alternate leaves it empty and winding fills it.
    const Point star[] = {{10, 1}, {16, 18}, {1, 7}, {19, 7}, {4, 18}};
    // The same star in both modes. The null pen leaves only the fill rule to decide each pixel.
    for (const int mode : {ALTERNATE, WINDING}) {
        ImageDc dc(21, 21);
        dc.SelectObject(StockPen(NULL_PEN));
        dc.SelectObject(StockBrush(BLACK_BRUSH));
        dc.SetPolyFillMode(mode);
        dc.Polygon(star, 5);
        const std::string shown = test::picture(dc);
        EXPECT_EQ(dc.GetPixel(10, 11), mode == WINDING ? kBlack : kWhite) << shown;
        EXPECT_EQ(dc.GetPixel(10, 3), kBlack) << shown; // a point of the star
        EXPECT_EQ(dc.GetPixel(2, 7), kBlack) << shown;  // the left point's edge row is inside
        EXPECT_EQ(dc.GetPixel(19, 7), kWhite) << shown; // right edges stay outside
    }
}

// The fill rule evaluated directly for one pixel: the point (x, y) against every edge crossing
// row y, an edge's crossing counting when it lies at or left of x.
bool insideByRule(const std::vector<Point>& poly, int x, int y, bool winding)
{
    // crossings decides the alternate rule and wind the winding rule; both are counted in one
    // pass.
    int crossings = 0;
    int wind = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Point a = poly[i];
        Point b = poly[(i + 1) % poly.size()];
        // A horizontal edge crosses no row, and skipping it also keeps dy below from being zero.
        if (a.y == b.y)
            continue;
        // The direction is taken before the swap: +1 for an edge running down, -1 for one running
        // up.
        const int direction = a.y < b.y ? 1 : -1;
        if (a.y > b.y)
            std::swap(a, b);
        // The span is half-open, so the top row counts and the bottom row does not. A vertex
        // shared by two edges counts once, and a polygon's bottom row is outside.
        if (y < a.y || y >= b.y)
            continue;
        const long long dy = b.y - a.y;
        // The edge's x at row y is a.x + (y - a.y)(b.x - a.x)/dy, multiplied through by dy
        // (positive after the swap) to stay in integers. Square (2,2)-(6,5): at x=5 the left edge
        // gives 15 >= 6 and counts, the right gives 15 >= 18 and does not, so one crossing means
        // inside. At x=6 both count, so it is outside.
        if ((long long)x * dy >= (long long)a.x * dy + (long long)(y - a.y) * (b.x - a.x)) {
            ++crossings;
            wind += direction;
        }
    }
    // Winding is inside on any nonzero sum; alternate is inside on an odd crossing count.
    return winding ? wind != 0 : crossings % 2 == 1;
}

TEST(ShapePixels, PolygonFillFollowsTheRuleForRandomPolygons)
{
    // A fixed seed; coordinates from -5 to 45 put some vertices past the 40 by 40 picture.
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> coordinate(-5, 45);
    for (int round = 0; round < 40; ++round) {
        std::vector<Point> poly;
        // 3 to 12 vertices; random orders make most polygons overlap themselves, which sets the
        // two rules apart.
        for (int i = 0; i < 3 + round % 10; ++i)
            poly.push_back({coordinate(random), coordinate(random)});
        for (const bool winding : {false, true}) {
            ImageDc dc(40, 40);
            dc.SelectObject(StockPen(NULL_PEN));
            dc.SelectObject(StockBrush(BLACK_BRUSH));
            dc.SetPolyFillMode(winding ? WINDING : ALTERNATE);
            dc.Polygon(poly);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(dc.GetPixel(x, y) == kBlack, insideByRule(poly, x, y, winding))
                        << "round " << round << (winding ? " winding" : " alternate") << " at (" << x << ", " << y << ")\n"
                        << test::picture(dc);
        }
    }
}

TEST(ShapePixels, PolygonFillTakesLeftAndTopEdgesOnly)
{
    ImageDc dc(10, 10);
    dc.SelectObject(StockPen(NULL_PEN));
    dc.SelectObject(StockBrush(BLACK_BRUSH));
    const Point square[] = {{2, 2}, {6, 2}, {6, 5}, {2, 5}};
    // By the rule the square fills columns 2 to 5 and rows 2 to 4, leaving its right and bottom
    // edges out.
    dc.Polygon(square, 4);
    EXPECT_EQ(test::picture(dc), "..........\n"
                                 "..........\n"
                                 "..####....\n"
                                 "..####....\n"
                                 "..####....\n"
                                 "..........\n"
                                 "..........\n"
                                 "..........\n"
                                 "..........\n"
                                 "..........\n");
    // With a pen the outline closes over the right and bottom edges, each pixel once.
    dc.SelectObject(StockPen(BLACK_PEN));
    dc.SelectObject(Brush(kRed));
    // Two XOR drawings of the same polygon undo each other. (6,5), outside the earlier fill, ends
    // white, and (2,2) keeps that fill's black.
    dc.SetROP2(R2_XORPEN);
    dc.Polygon(square, 4);
    dc.Polygon(square, 4);
    EXPECT_EQ(dc.GetPixel(6, 5), kWhite);
    EXPECT_EQ(dc.GetPixel(2, 2), kBlack);
}

TEST(ShapePixels, EllipseXorTwiceRestores)
{
    ImageDc dc(30, 30);
    // The purple left half makes the ellipse cross both colours.
    dc.FillSolidRect(0, 0, 15, 30, RGB(90, 30, 200));
    const std::string before = test::picture(dc, {{RGB(90, 30, 200), 'p'}});
    dc.SetROP2(R2_NOTXORPEN);
    dc.SelectObject(StockBrush(HOLLOW_BRUSH));
    // Both widths run on the same picture, which works only because each pair of drawings restores
    // it.
    for (const int width : {1, 2}) {
        dc.SelectObject(Pen(PS_SOLID, width, kBlack));
        dc.Ellipse(3, 4, 27, 25);
        EXPECT_NE(test::picture(dc, {{RGB(90, 30, 200), 'p'}}), before);
        dc.Ellipse(3, 4, 27, 25);
        EXPECT_EQ(test::picture(dc, {{RGB(90, 30, 200), 'p'}}), before) << "pen width " << width;
    }
}

TEST(ShapePixels, FillSolidRectLeavesTheBackgroundColourChanged)
{
    ImageDc dc(8, 8);
    dc.SetBkColor(kWhite);
    // FillSolidRect leaves the background colour set to its fill colour, which is why it now reads
    // blue.
    dc.FillSolidRect(Rect{1, 1, 4, 3}, kBlue);
    EXPECT_EQ(dc.GetBkColor(), kBlue);
    EXPECT_EQ(dc.GetPixel(1, 1), kBlue);
    EXPECT_EQ(dc.GetPixel(3, 2), kBlue);
    EXPECT_EQ(dc.GetPixel(4, 2), kWhite);
    // Top and left edges are red, right and bottom black. The top-right (7,0) and bottom-left
    // (0,7) corners take black, and the background colour reads black afterwards.
    dc.Draw3dRect(Rect{0, 0, 8, 8}, kRed, kBlack);
    EXPECT_EQ(dc.GetBkColor(), kBlack);
    EXPECT_EQ(dc.GetPixel(0, 0), kRed);
    EXPECT_EQ(dc.GetPixel(7, 0), kBlack);
    EXPECT_EQ(dc.GetPixel(0, 7), kBlack);
}

TEST(ShapePixels, APictureTakenBetweenDrawingsKeepsWhatItShowed)
{
    ImageDc dc(6, 6);
    dc.FillSolidRect(Rect{0, 0, 2, 2}, kBlue);
    // A QImage of the picture as it is at this moment.
    const QImage taken = bitmapImage(dc.GetBitmap());
    dc.FillSolidRect(Rect{0, 0, 2, 2}, kRed);
    dc.SetPixel(4, 4, kBlue);
    // The taken image still shows blue at (0,0) and white at (4,4), although the DC itself now
    // shows red and blue there.
    EXPECT_EQ(taken.pixel(0, 0), raster::toPixel(kBlue));
    EXPECT_EQ(taken.pixel(4, 4), raster::toPixel(kWhite));
    EXPECT_EQ(dc.GetPixel(0, 0), kRed);
    EXPECT_EQ(dc.GetPixel(4, 4), kBlue);
    // A new picture selected into the same DC is drawn into, not the old one.
    Bitmap other;
    // CreateBitmap reports success, and the test stops if it fails.
    ASSERT_TRUE(other.CreateBitmap(6, 6, kWhite));
    // SelectObject hands back the picture selected before, here the one filled red at (0,0)-(2,2).
    const Bitmap old = dc.SelectObject(other);
    dc.FillSolidRect(Rect{1, 1, 2, 2}, kBlue);
    EXPECT_EQ(bitmapImage(other).pixel(1, 1), raster::toPixel(kBlue));
    // The red fill at (1,1) stays in the old picture; the blue went only into the new one.
    EXPECT_EQ(bitmapImage(old).pixel(1, 1), raster::toPixel(kRed));
}

TEST(ShapePixels, RaisedPushButtonFrame)
{
    ImageDc dc(12, 10);
    Rect r{1, 1, 11, 9};
    // DrawFrameControl reports that it drew the button.
    EXPECT_TRUE(dc.DrawFrameControl(r, DFC_BUTTON, DFCS_BUTTONPUSH));
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(223, 223, 223));  // outer light
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(255, 255, 255));  // inner highlight
    EXPECT_EQ(dc.GetPixel(10, 8), RGB(0, 0, 0));       // outer dark shadow
    EXPECT_EQ(dc.GetPixel(9, 7), RGB(128, 128, 128));  // inner shadow
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(192, 192, 192)); // face
    // Column 11 is the excluded right edge and stays white.
    EXPECT_EQ(dc.GetPixel(11, 5), kWhite);
}

} // namespace
} // namespace vd

namespace vd {
namespace {

// Spans are filled several pixels at a store: every width and start must still end exactly.
TEST(ShapePixels, SpansOfEveryWidthEndExactly)
{
    // Starts 0 to 3 and widths 0 to 11 cover every start offset and every span length, zero
    // included.
    for (int left = 0; left < 4; ++left)
        for (int width = 0; width <= 11; ++width) {
            ImageDc dc(20, 3);
            dc.FillSolidRect(Rect{left, 1, left + width, 2}, kBlue);
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(dc.GetPixel(x, 1), x >= left && x < left + width ? kBlue : kWhite) << left << "+" << width << " at " << x;
            // Only row 1 may change; the rows above and below stay white.
            ASSERT_EQ(dc.GetPixel(left, 0), kWhite);
            ASSERT_EQ(dc.GetPixel(left, 2), kWhite);
        }
}

// Solid fills keep to their rectangle (corners in either order), the clip and the picture, with the
// window origin shifting them; a rectangle of no width or height fills nothing.
TEST(ShapePixels, SolidFillsKeepToTheirRectangleTheClipAndThePicture)
{
    // A fill rectangle, whether the clip applies, and the window origin to set.
    struct Case {
        Rect fill;
        bool clipped;
        Point windowOrg;
    };
    // Device-space clip, half-open: columns 2 to 8, rows 1 to 5.
    const Rect clip{2, 1, 9, 6};
    for (const Case& c :
         {Case{{1, 1, 4, 3}, false, {}}, Case{{-3, -2, 4, 3}, false, {}}, Case{{8, 5, 15, 12}, false, {}},
          Case{{4, 3, 1, 1}, false, {}}, Case{{0, 0, 12, 8}, true, {}}, Case{{-5, 2, 3, 20}, true, {}},
          Case{{5, 2, 5, 7}, false, {}}, Case{{3, 4, 8, 4}, true, {}}, Case{{20, 20, 30, 30}, false, {}},
          Case{{3, 2, 7, 5}, true, {2, -1}}, Case{{3, 2, 7, 5}, false, {-6, -4}}}) {
        ImageDc dc(10, 7);
        // SaveDC comes before the clip and origin; RestoreDC takes both back.
        const int saved = dc.SaveDC();
        if (c.clipped)
            dc.IntersectClipRect(clip.left, clip.top, clip.right, clip.bottom);
        dc.SetWindowOrg(c.windowOrg.x, c.windowOrg.y);
        dc.FillSolidRect(c.fill, kBlue);
        dc.RestoreDC(saved); // every pixel readable again
        Rect expected = c.fill;
        // Reversed corners such as (4,3,1,1) are normalised, as the fill itself is expected to do.
        expected.NormalizeRect();
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 10; ++x) {
                // The logical coordinate of device pixel x is x plus the window origin. Example:
                // origin (2,-1), fill (3,2,7,5) lands on device columns 1 to 4 and rows 3 to 5;
                // clipped, columns 2 to 4.
                const int lx = x + c.windowOrg.x;
                const int ly = y + c.windowOrg.y;
                const bool inside =
                    lx >= expected.left && lx < expected.right && ly >= expected.top && ly < expected.bottom &&
                    (!c.clipped || (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom));
                ASSERT_EQ(dc.GetPixel(x, y), inside ? kBlue : kWhite)
                    << c.fill.left << "," << c.fill.top << "," << c.fill.right << "," << c.fill.bottom << " clip "
                    << c.clipped << " at " << x << "," << y << "\n"
                    << test::picture(dc, {{kBlue, 'b'}});
            }
    }
}

// A rectangle's inside under a raster operation other than copying changes the pixels it covers
// within the picture only, each by the operation (without a pen it ends one pixel in).
TEST(ShapePixels, RectangleUnderARasterOperationKeepsToThePicture)
{
    // Columns 0 to 2 are blue and 3 to 5 white.
    ImageDc dc(6, 5);
    dc.FillSolidRect(Rect{0, 0, 3, 5}, kBlue);
    dc.SetROP2(R2_XORPEN);
    dc.SelectObject(Pen(PS_NULL, 1, kBlack));
    dc.SelectObject(Brush(kWhite));
    // The rectangle reaches past the left and bottom edges of the 6 by 5 picture.
    dc.Rectangle(-2, 1, 5, 10);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const COLORREF before = x < 3 ? kBlue : kWhite;
            // Without a pen the inside ends one pixel in, at column 3, and starts at row 1. Blue
            // XOR white gives (255,255,0); white XOR white gives black.
            const COLORREF after = x < 4 && y >= 1 ? (before == kBlue ? RGB(255, 255, 0) : kBlack) : before;
            ASSERT_EQ(dc.GetPixel(x, y), after) << x << "," << y << "\n" << test::picture(dc, {{kBlue, 'b'}});
        }
}
} // namespace
} // namespace vd
