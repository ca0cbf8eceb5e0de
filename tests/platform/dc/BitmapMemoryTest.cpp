// A bitmap made again at its own size, pictures large enough for the kernel's large pages, and
// block transfers from a picture that is being drawn on.
#include "PixelGrid.h"

#include "platform/dc/BitmapImpl.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

using namespace test;

COLORREF pixel(const Bitmap& bitmap, int x, int y) { return ImageDc(bitmap).GetPixel(x, y); }

TEST(BitmapMemory, MadeAgainAtItsSizeItHoldsOnlyTheFillAndLeavesOtherHandlesAlone)
{
    Bitmap a;
    ASSERT_TRUE(a.CreateBitmap(6, 4, kRed));
    ImageDc(a).SetPixel(2, 1, kBlue);
    const Bitmap kept = a;
    ASSERT_TRUE(a.CreateBitmap(6, 4, kWhite));
    EXPECT_EQ(pixel(a, 2, 1), kWhite);
    EXPECT_EQ(pixel(kept, 2, 1), kBlue) << "another handle to the old bitmap keeps its pixels";
    EXPECT_EQ(pixel(kept, 0, 0), kRed);

    // Held by nobody else: made again in the pixels it has.
    const uchar* before = bitmapImage(a).constBits();
    ImageDc(a).SetPixel(5, 3, kBlue);
    ASSERT_TRUE(a.CreateBitmap(6, 4, kBlack));
    EXPECT_EQ(bitmapImage(a).constBits(), before);
    EXPECT_EQ(pixel(a, 5, 3), kBlack);
    EXPECT_EQ(a.GetBitmapInfo().bmBitsPixel, 32);

    // Another size is a new bitmap.
    ASSERT_TRUE(a.CreateBitmap(3, 3, kRed));
    EXPECT_EQ(a.GetSize(), (Size{3, 3}));
    EXPECT_EQ(pixel(a, 2, 2), kRed);
}

TEST(BitmapMemory, PicturesOfEverySizeDrawAndCopyAlike)
{
    // Below, at and above the 2 MB of a large page.
    for (const Size size : {Size{723, 724}, Size{512, 1024}, Size{1024, 768}, Size{1001, 721}}) {
        SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy));
        Bitmap picture;
        ASSERT_TRUE(picture.CreateBitmap(size.cx, size.cy, kRed));
        EXPECT_EQ(picture.GetBitmapInfo().bmWidthBytes, size.cx * 4);
        ImageDc dc(picture);
        EXPECT_EQ(dc.GetPixel(size.cx - 1, size.cy - 1), kRed);
        dc.FillSolidRect(Rect{size.cx - 3, size.cy - 2, size.cx, size.cy}, kBlue);
        ImageDc copy(size.cx, size.cy);
        copy.BitBlt(0, 0, size.cx, size.cy, &dc, 0, 0, SRCCOPY);
        EXPECT_EQ(copy.GetPixel(size.cx - 1, size.cy - 1), kBlue);
        EXPECT_EQ(copy.GetPixel(size.cx - 4, size.cy - 1), kRed);
        const Bitmap shared = picture;
        EXPECT_TRUE(picture.CreateBitmap(size.cx, size.cy, kWhite));
        EXPECT_EQ(pixel(shared, size.cx - 1, size.cy - 1), kBlue);
    }
}

TEST(BitmapMemory, ATransferFromAPictureBeingDrawnOnReadsItsPixelsThen)
{
    ImageDc source(40, 20);
    source.FillSolidRect(Rect{0, 0, 10, 10}, kRed);
    // Text keeps a painter open on the picture until it is drawn with the pixels again.
    source.TextOut(12, 2, "Ab");
    ImageDc target(40, 20, kBlack);
    target.BitBlt(0, 0, 40, 20, &source, 0, 0, SRCCOPY);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(target.GetPixel(x, y), source.GetPixel(x, y)) << x << "," << y;
    // What the source draws afterwards is not in the copy.
    source.FillSolidRect(Rect{0, 0, 40, 20}, kBlue);
    EXPECT_EQ(target.GetPixel(5, 5), kRed);
    EXPECT_EQ(target.GetPixel(30, 15), kWhite);
}

} // namespace
} // namespace vd
