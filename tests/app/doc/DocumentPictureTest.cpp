/*
 * Checks that LoadJpegBitmap decodes a JPEG into the entry's picture as an uncompressed 24-bit DIB
 * with a 40-byte header, and that a failed load clears any picture loaded earlier. Orange paints
 * every pixel the same colour, so any pixel can be compared within a tolerance.
 */
#include "DocumentTestSupport.h"
#include "app/document/EntryPicture.h"
#include "app/document/VeldoranDoc.h"
#include "tests/graphics/JpegFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace doctest;

std::vector<std::uint8_t> Orange(int, int) { return {250, 120, 10}; }

using DocumentPicture = DocumentTest;

TEST_F(DocumentPicture, AJpegBecomesThe24BitPicture)
{
    WriteFile(Home() / "写真" / "A.JPG", MakeJpegBytes(JpegKind::Rgb, 5, 3, Orange));
    // The file is written as A.JPG but loaded as a.jpg.
    LoadJpegBitmap(doc->entry, vd::applicationFolder() + "写真\\a.jpg");
    ASSERT_EQ(doc->entry.m_bPictureLoaded, 1);
    const vd::Dib& picture = doc->entry.m_bmpPicture;
    EXPECT_EQ(picture.HeaderSize(), 40);
    EXPECT_EQ(picture.Width(), 5);
    EXPECT_EQ(picture.Height(), 3);
    EXPECT_EQ(picture.BitCount(), 24);
    EXPECT_EQ(picture.Compression(), 0u);
    // Five pixels of 3 bytes make 15 bytes, rounded up to the 4-byte row boundary of 16.
    EXPECT_EQ(picture.Stride(), 16);
    const vd::COLORREF colour = picture.GetPixel(4, 2);
    EXPECT_NEAR(vd::GetRValue(colour), 250, 8);
    EXPECT_NEAR(vd::GetGValue(colour), 120, 8);
    // A tolerance of 8 per channel allows for JPEG's lossy coding.
    EXPECT_NEAR(vd::GetBValue(colour), 10, 8);
}

TEST_F(DocumentPicture, AFailedLoadLeavesNoPicture)
{
    WriteFile(Home() / "a.jpg", MakeJpegBytes(JpegKind::Rgb, 4, 4, Orange));
    WriteFile(Home() / "not.jpg", "GIF89a...");
    WriteFile(Home() / "cmyk.jpg", MakeJpegBytes(JpegKind::Cmyk, 4, 4, [](int, int) {
        return std::vector<std::uint8_t>{1, 2, 3, 4};
    }));
    const std::string app = vd::applicationFolder();
    // Each bad file is loaded right after a good one, so the test sees a loaded picture being
    // cleared. A GIF header, a CMYK JPEG and a missing file each leave the flag at 0 and the
    // picture null.
    for (const char* name : {"not.jpg", "cmyk.jpg", "missing.jpg"}) {
        LoadJpegBitmap(doc->entry, app + "a.jpg");
        ASSERT_EQ(doc->entry.m_bPictureLoaded, 1);
        LoadJpegBitmap(doc->entry, app + name);
        EXPECT_EQ(doc->entry.m_bPictureLoaded, 0) << name;
        EXPECT_TRUE(doc->entry.m_bmpPicture.IsNull()) << name;
    }
}

} // namespace
