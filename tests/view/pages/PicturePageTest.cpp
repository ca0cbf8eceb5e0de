// The picture page in its three forms (fits, scrolled, shrunk to fit), the failures that draw
// nothing, and the caption box's rows.
#include "MapViewFixture.h"

#include "platform/dc/RecordingDc.h"
#include "platform/ui/dialogs/Controls.h"
#include "view/navigation/ViewNavigation.h"
#include "view/pages/ViewPages.h"

#include <gtest/gtest.h>

namespace {

using namespace viewtest;

// Fixture for the picture page: each test writes a bitmap into the application folder, points the
// entry's target at it and draws through the view's pages object, reading the result from a
// recording device context.
class PicturePage : public MapView {
protected:
    void SetUp() override
    {
        // The base setup runs first because it creates the view and document that the lines below
        // read and change.
        MapView::SetUp();
        PastFirstPaint();
        pages = &view->Pages();
        doc->entry.m_nFileKind = 0;
        doc->environment.m_nPicturePosition = 0;
        // The entry's title and item make the caption text "山門    寺" checked in the first test.
        doc->entry.m_strEntryTitle = "山門";
        doc->entry.m_strEntryItem = "寺";
        // The item word of the last point placed on the map, which is not this entry's.
        doc->entry.m_strEntryState = "memo";
    }

    // A w x h bitmap in the application folder, grey with a red top row.
    void WritePicture(const std::string& name, int w, int h)
    {
        vd::Dib dib = vd::Dib::Create(w, h, 24);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                dib.SetPixel(x, y, y == 0 ? vd::RGB(255, 0, 0) : vd::RGB(90, 90, 90));
        const std::vector<std::uint8_t> bytes = dib.FileBytes();
        WriteHomeFile(name, std::string(bytes.begin(), bytes.end()));
        // Each call replaces the entry's target, so the next DrawPicturePage loads the picture
        // written last.
        doc->entry.m_strEntryTarget = "@:" + name;
    }

    // Keeps only calls of one kind, in recorded order, so index 0 is the first one drawn.
    std::vector<vd::RecordedCall> CallsOf(const vd::RecordingDc& dc, vd::DrawOp::Kind kind) const
    {
        std::vector<vd::RecordedCall> out;
        for (const vd::RecordedCall& c : dc.Calls())
            if (c.op.kind == kind)
                out.push_back(c);
        return out;
    }

    ViewPages* pages = nullptr;
};

TEST_F(PicturePage, ASmallPictureIsFramedMovedAndCaptioned)
{
    // A 200 x 100 picture fits the space, so it is drawn whole at the page's offset without
    // scrolling.
    WritePicture("PICT/SMALL.BMP", 200, 100);
    vd::RecordingDc dc;
    pages->DrawPicturePage(dc, 0);
    EXPECT_EQ(pages->PictureOffsetX(), 150);
    EXPECT_EQ(pages->PictureOffsetY(), 50);
    const auto boxes = CallsOf(dc, vd::DrawOp::Rectangle);
    ASSERT_EQ(boxes.size(), 2u);
    // The frame sits one pixel outside the 30,40 to 230,140 bitmap, and the shadow is offset by 10
    // pixels up and to the left of the frame.
    EXPECT_EQ(boxes[0].op.rect, (vd::Rect{19, 29, 241, 171})) << "the shadow";
    EXPECT_EQ(boxes[1].op.rect, (vd::Rect{29, 39, 231, 141})) << "the frame";
    EXPECT_EQ(boxes[1].state.viewportOrg, (vd::Point{150, 50}));
    const auto blits = CallsOf(dc, vd::DrawOp::BitBlt);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].op.rect, (vd::Rect{30, 40, 230, 140}));
    const auto texts = dc.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].at, (vd::Point{200, 145}));
    EXPECT_EQ(texts[0].text, "山門    寺") << "the entry's own item, not the last placed point's";
    // The viewport origin is moved to the picture offset (150, 50) for the frame and put back to
    // zero after drawing.
    EXPECT_EQ(dc.GetViewportOrg(), (vd::Point{0, 0}));
    EXPECT_EQ(pages->PictureOverflow(), 0);
}

TEST_F(PicturePage, APictureExactlyAsTallAsTheSpaceGetsNoScrollBar)
{
    // A height of 700 - 90 - 83 = 527 fills the space exactly, so the overflow is 0 and the scroll
    // bar is not created as a window.
    WritePicture("PICT/EXACT.BMP", 300, 700 - 90 - 83);
    vd::RecordingDc dc;
    pages->DrawPicturePage(dc, 0);
    EXPECT_EQ(pages->PictureOverflow(), 0);
    ASSERT_NE(view->Navigation().PageScrollBar(), nullptr);
    EXPECT_FALSE(view->Navigation().PageScrollBar()->IsWindow());
}

TEST_F(PicturePage, ATallPictureScrollsFromTheMiddle)
{
    WritePicture("PICT/TALL.BMP", 300, 600);
    vd::RecordingDc dc;
    pages->DrawPicturePage(dc, 0);
    // A negative overflow is the number of rows that do not fit: 527 rows shown out of 600.
    const int h = 700 - 600 - 90 - 83; // -73
    EXPECT_EQ(pages->PictureOverflow(), h);
    EXPECT_EQ(pages->PictureOffsetY(), 0);
    // The scroll position starts at 50, the middle of 0 to 100, so the first source row is 73 * 50
    // / 100 = 36 in integer arithmetic.
    EXPECT_EQ(view->State().m_nPagePos, 50);
    ASSERT_NE(view->Navigation().PageScrollBar(), nullptr);
    EXPECT_TRUE(view->Navigation().PageScrollBar()->IsWindow());
    const auto blits = CallsOf(dc, vd::DrawOp::BitBlt);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].op.rect, (vd::Rect{180, 40, 480, 40 + 600 + h}));
    EXPECT_EQ(blits[0].op.source.top, 36);
    const auto boxes = CallsOf(dc, vd::DrawOp::Rectangle);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].op.rect, (vd::Rect{29, 39, 331, 600 + h + 40 + 1}));

    // The scroll runs opposite to the source row: position 100 shows the top row (0) and position
    // 0 shows the lowest start row (73).
    for (const auto& [position, row] : {std::pair{100, 0}, std::pair{0, 73}}) {
        vd::RecordingDc scrolled;
        pages->ScrollPicturePage(scrolled, position);
        const auto rows = CallsOf(scrolled, vd::DrawOp::BitBlt);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].op.source.top, row) << position;
        EXPECT_EQ(rows[0].op.rect.left, 180);
    }
}

TEST_F(PicturePage, WhilePlayingATallPictureShrinksByWholePercents)
{
    WritePicture("PICT/TALLER.BMP", 300, 900);
    doc->entry.m_nPictureFit = 1;
    vd::RecordingDc dc;
    pages->DrawPicturePage(dc, 0);
    EXPECT_EQ(pages->PictureOffsetX(), 0);
    EXPECT_EQ(pages->PictureOverflow(), 0);
    // Bottom 900 - 293 + 40 = 647; min(840 * 100 / 300, 607 * 100 / 900) = 67 percent.
    const auto stretches = CallsOf(dc, vd::DrawOp::StretchBlt);
    ASSERT_EQ(stretches.size(), 1u);
    // At 67 percent the width becomes 300 * 67 / 100 = 201 and the height 900 * 67 / 100 = 603,
    // while the whole 300 x 900 source is stretched.
    EXPECT_EQ(stretches[0].op.rect, (vd::Rect{30, 40, 30 + 201, 40 + 603}));
    EXPECT_EQ(stretches[0].op.source, (vd::Rect{0, 0, 300, 900}));
    EXPECT_EQ(stretches[0].state.stretchMode, vd::HALFTONE);
    EXPECT_TRUE(CallsOf(dc, vd::DrawOp::BitBlt).empty());
    // The page uses HALFTONE only for the stretch and leaves the device in BLACKONWHITE
    // afterwards.
    EXPECT_EQ(dc.GetStretchBltMode(), vd::BLACKONWHITE);
}

TEST_F(PicturePage, MissingDamagedOrOtherPicturesDrawNothing)
{
    doc->entry.m_strEntryParam = "@:PICT\\CAPTION.TXT";
    doc->entry.m_strEntryTarget = "@:PICT\\NONE.BMP";
    vd::RecordingDc missing;
    // When the picture is missing, nothing is drawn, the entry's caption parameter is cleared and
    // the map is marked as being on screen.
    pages->DrawPicturePage(missing, 0);
    EXPECT_TRUE(missing.Calls().empty());
    EXPECT_EQ(doc->entry.m_strEntryParam, "");
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 1);

    // A picture shown before does not come back in place of a damaged one.
    WritePicture("PICT/GOOD.BMP", 20, 10);
    vd::RecordingDc good;
    pages->DrawPicturePage(good, 0);
    EXPECT_FALSE(good.Calls().empty());
    // A truncated bitmap header and an empty file are each tried as file kinds 1 and 0, and
    // neither draws anything.
    for (const std::string& bytes : {std::string("BM\x10\0\0\0garbage", 13), std::string()}) {
        WriteHomeFile("PICT/BAD.JPG", bytes);
        doc->entry.m_strEntryTarget = "@:PICT\\BAD.JPG";
        doc->entry.m_nFileKind = 1;
        vd::RecordingDc damaged;
        pages->DrawPicturePage(damaged, 1);
        EXPECT_TRUE(damaged.Calls().empty());
        doc->entry.m_nFileKind = 0;
        pages->DrawPicturePage(damaged, 0);
        EXPECT_TRUE(damaged.Calls().empty());
    }
    doc->entry.m_strEntryTarget = "@:PICT\\GOOD.BMP";
    // File kind 2 draws nothing even though the target is a readable bitmap.
    doc->entry.m_nFileKind = 2;
    vd::RecordingDc gif;
    pages->DrawPicturePage(gif, 0);
    EXPECT_TRUE(gif.Calls().empty());
}

TEST_F(PicturePage, CaptionRowsUnwrappedUpTo79BytesAndAtMostSix)
{
    std::string text;
    // A row of 79 bytes is kept whole; the 80-byte row is cut at 78 and its last "bb" is padded to
    // 78 bytes; rows after the sixth (row 3 onward) are dropped.
    text += std::string(79, 'a') + "\r\n";
    text += std::string(80, 'b') + "\r\n";
    for (int i = 0; i < 6; ++i)
        text += "row " + std::to_string(i) + "\r\n";
    WriteHomeFile("PICT/CAPTION.TXT", text);
    doc->entry.m_nFileKind = 1;
    pages->SetPictureOffset(150, pages->PictureOffsetY());
    vd::RecordingDc dc;
    EXPECT_EQ(pages->DrawCaptionBox(dc, "@:PICT\\CAPTION.TXT"), 0);
    const auto texts = dc.Texts();
    ASSERT_EQ(texts.size(), 6u);
    // Rows are 18 pixels apart from a box top of 559, and the text x of 172 is 22 to the right of
    // the offset 150 set above.
    const int top = 579 - 20;
    EXPECT_EQ(texts[0].text, std::string(79, 'a'));
    EXPECT_EQ(texts[0].at, (vd::Point{172, top + 6}));
    EXPECT_EQ(texts[1].text, std::string(78, 'b'));
    EXPECT_EQ(texts[2].text, "bb" + std::string(76, ' '));
    EXPECT_EQ(texts[2].at, (vd::Point{172, top + 6 + 36}));
    EXPECT_EQ(texts[5].text, "row 2");
    // A text's box is 10 pixels lower in a taller window.
    doc->entry.m_nFileKind = 9;
    // The window is 20 pixels taller here, but the box is only 10 pixels lower (589).
    view->MoveWindow(0, 0, kWidth, 720, false);
    vd::RecordingDc taller;
    pages->DrawCaptionBox(taller, "@:PICT\\CAPTION.TXT");
    EXPECT_EQ(taller.Texts()[0].at.y, 589 + 6);
    vd::RecordingDc none;
    pages->DrawCaptionBox(none, "@:PICT\\NONE.TXT");
    EXPECT_TRUE(none.Calls().empty());
}

TEST_F(PicturePage, LeavingAlbumPlayOrRedisplayingTheMapEndsTheFit)
{
    doc->entry.m_nPictureFit = 1;
    // Both the redisplay command and routed command 327 reset m_nPictureFit to 0.
    ASSERT_TRUE(frame->ExecuteCommand(ID_REDISPLAY_MAP));
    EXPECT_EQ(doc->entry.m_nPictureFit, 0);
    doc->entry.m_nPictureFit = 1;
    view->routeCommand(327);
    EXPECT_EQ(doc->entry.m_nPictureFit, 0);
}

} // namespace
