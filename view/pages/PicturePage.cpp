// The picture page: the picture of m_strEntryTarget over the map, framed with a shadow and a
// caption line below, at the top-left of the window (moved right and down for small pictures).
// A picture taller than the free space is shrunk to whole percents while an album or slide show
// plays (m_nPictureFit 1), else shown in part with the page scroll bar beside it.
#include "view/pages/ViewPages.h"

#include "app/document/AppFolders.h"
#include "app/document/CurrentEntry.h"
#include "app/document/EntryPicture.h"
#include "app/document/FileExists.h"
#include "app/document/RepaintState.h"
#include "app/settings/EnvironmentSettings.h"
#include "platform/dc/Dc.h"
#include "platform/dc/ImageDc.h"
#include "platform/ui/windows/WaitCursor.h"
#include "view/common/FittedLabel.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/pages/LabelPlace.h"
#include "view/pages/PageColours.h"
#include "view/pages/PageControls.h"

#include <algorithm>
#include <optional>

namespace {

// Width of the page scroll bar placed right of the picture.
constexpr int kScrollBarWidth = 12;

} // namespace

ViewPages::ViewPages(ViewFrame& view, PageControls& controls, const PageDocumentParts& document)
    : m_view(view), m_controls(controls), m_doc(document)
{
    // The brush is built here and rebuilt on each picture draw, so a changed background setting
    // takes effect.
    SetPictureBackground(m_doc.environment.m_nBmpBackground);
}

ViewPages::~ViewPages() = default;

void ViewPages::SetPictureBackground(int step)
{
    m_brushPage.DeleteObject();
    m_brushPage.CreateSolidBrush(PictureBackgroundColour(step));
}

// A path containing "@:" is expanded against the application folders. Other non-empty paths are
// returned as given.
std::string ViewPages::PageFilePath(const std::string& file) const
{
    const std::size_t colon = file.find(':');
    // A drive-less ":..." names no file; nor does "@:" with nothing after it.
    if (file.empty() || colon == 0)
        return "";
    if (file.find("@:") == std::string::npos)
        return file;
    if (colon + 1 >= file.size())
        return "";
    return ExpandAppPath(m_doc.folders, file);
}

// JPEG pictures show a wait cursor only outside fit mode. Either path then rebuilds the memory
// image from the decoded picture.
bool ViewPages::LoadPicture(const std::string& path, int jpeg)
{
    if (jpeg == 1) {
        std::optional<vd::WaitCursor> wait;
        if (m_doc.entry.m_nPictureFit != 1)
            wait.emplace();
        LoadJpegBitmap(m_doc.entry, path);
    } else {
        LoadBmpPicture(m_doc.entry, path);
    }
    // The old image is released before checking, so a failed load leaves no image;
    // ScrollPicturePage checks for that.
    m_pPictureDc.reset();
    const vd::Dib& picture = m_doc.entry.m_bmpPicture;
    // A picture that failed to decode draws nothing (never the one shown before).
    if (m_doc.entry.m_bPictureLoaded != 1 || picture.IsNull() || picture.Width() <= 0 || picture.AbsHeight() <= 0)
        return false;
    m_nPicWidth = picture.Width();
    m_nPicHeight = picture.AbsHeight();
    m_pPictureDc = std::make_unique<vd::ImageDc>(m_nPicWidth, m_nPicHeight);
    m_pPictureDc->SetDIBitsToDevice(0, 0, m_nPicWidth, m_nPicHeight, 0, 0, 0, m_nPicHeight, picture,
                                    vd::DIB_RGB_COLORS);
    return true;
}

// Draws a page-coloured frame one pixel outside the picture, optionally over a grey shadow
// reaching 11 pixels out and 31 below the bottom.
void ViewPages::DrawPictureFrames(vd::Dc& dc, int x, int y, int width, int bottom, bool shadow)
{
    const vd::Pen dark(vd::PS_SOLID, 1, vd::RGB(0, 0, 0));
    const vd::Pen oldPen = dc.SelectObject(dark);
    auto box = [&](int left, int top, int right, int lower, const vd::Brush& fill) {
        const vd::Brush oldBrush = dc.SelectObject(fill);
        dc.Rectangle(left, top, right, lower);
        dc.SelectObject(oldBrush);
        // The lines along the right and bottom edges give the box its depth.
        dc.MoveTo(right, top + 1);
        dc.LineTo(right, lower);
        dc.LineTo(left + 1, lower);
    };
    if (shadow)
        box(x - 11, y - 11, x + width + 11, bottom + 31, vd::Brush(vd::RGB(128, 128, 128)));
    box(x - 1, y - 1, x + width + 1, bottom + 1, m_brushPage);
    dc.SelectObject(oldPen);
}

void ViewPages::DrawPicturePage(vd::Dc& dc, int jpeg)
{
    const PageDocumentParts& doc = m_doc;
    const std::string target = PageFilePath(doc.entry.m_strEntryTarget);
    // File kinds above 1 draw nothing here.
    if (doc.entry.m_nFileKind > 1)
        return;
    // A missing file clears the entry parameter, puts the map back on screen and sets the picture
    // state to 1.
    if (FileExists(target) != 1) {
        doc.entry.m_strEntryParam.clear();
        doc.repaint.m_bMapOnScreen = 1;
        m_view.State().m_nPictureState = 1;
        return;
    }
    if (!LoadPicture(target, jpeg))
        return;
    const int w = m_nPicWidth;
    const int h = m_nPicHeight;
    const bool fit = doc.entry.m_nPictureFit == 1;
    const bool captioned = !doc.entry.m_strEntryParam.empty();
    const vd::ui::Rect client = m_view.Window().GetClientRect();
    // Room kept below the picture: 10 in fit mode without a caption, else 90.
    const int reserved = fit && !captioned ? 10 : 90;
    SetPictureBackground(doc.environment.m_nBmpBackground);
    if (doc.environment.m_nPicturePosition == 1)
        dc.FillRect(vd::Rect{0, 0, client.right, client.bottom}, m_brushPage);

    // Moves the picture right by 150 when it is narrower than 650 and the client is wider than
    // 750, unless fit mode keeps the sheet buttons showing.
    m_nPicOffsetX = (!fit || doc.repaint.m_bHideSheetButtons == 1) && client.right > 750 && w < 650 ? 150 : 0;
    // Moves the picture down 50 unless it is taller than 484 or its caption is "on".
    m_nPicOffsetY = h > 484 || (captioned && doc.entry.m_strPictureCaption == "on") ? 0 : 50;
    const vd::Point origin = dc.OffsetViewportOrg(m_nPicOffsetX, m_nPicOffsetY);

    // Pictures under 501 wide start at x 30; wider ones start 5 right of the map origin.
    const int x = w < 501 ? 30 : m_view.State().m_nMapOriginX + 5;
    const int y = m_bTitleBar ? 40 : 7;
    const int extra = m_bTitleBar ? 0 : 10;
    // Overflow is negative by how far the picture exceeds the room. With a title bar (extra 0),
    // client bottom 700, h 800 and reserved 90: 700 − 800 − 90 − 83 = −273, so bottom = 800 − 273
    // + 40 = 567.
    const int overflow = std::min(0, client.bottom + extra - h - reserved - 83);
    const int bottom = h + overflow - extra + 40;
    m_nPicDestX = x;
    m_nPicDestY = y;
    const vd::Brush oldBrush = dc.SelectObject(m_brushPage);

    if (!(overflow < 0 && fit))
        DrawPictureFrames(dc, x, y, w, bottom, doc.environment.m_nPicturePosition == 0);
    if (overflow < 0 && fit) {
        const int spaceWidth = client.right - m_nPicOffsetX - 2 * x;
        // Shrinks by the smaller whole percent of the two axes. For example, client 1000 wide,
        // offset 0, x 30 and w 480 give 195, while (567 − 40) × 100 / 800 gives 65. The result is
        // 312 by 520.
        const int percent = std::min(spaceWidth * 100 / w, (bottom - y) * 100 / h);
        const int sw = w * percent / 100;
        const int sh = h * percent / 100;
        if (sw > 0 && sh > 0) {
            DrawPictureFrames(dc, x, y, sw, y + sh, doc.environment.m_nPicturePosition == 0);
            const int oldMode = dc.SetStretchBltMode(vd::HALFTONE);
            dc.StretchBlt(x, y, sw, sh, m_pPictureDc.get(), 0, 0, w, h, vd::SRCCOPY);
            dc.SetStretchBltMode(oldMode);
        }
        // Overflow 0 makes ScrollPicturePage a no-op for a fitted picture.
        m_nPicOverflow = 0;
    } else if (overflow < 0) {
        // An unset scroll position starts at the middle, 50.
        if (m_view.State().m_nPagePos < 0)
            m_view.State().m_nPagePos = 50;
        m_nPicOverflow = overflow;
        const int barLeft = x + w + 1 + m_nPicOffsetX;
        m_controls.CreatePageScrollBar(barLeft, y + m_nPicOffsetY, barLeft + kScrollBarWidth, bottom + m_nPicOffsetY);
        // The viewport is reset first because ScrollPicturePage adds the offsets itself. The
        // offset is then reapplied for the caption.
        dc.SetViewportOrg(origin.x, origin.y);
        ScrollPicturePage(dc, m_view.State().m_nPagePos);
        dc.OffsetViewportOrg(m_nPicOffsetX, m_nPicOffsetY);
    } else {
        m_nPicOverflow = 0;
        m_controls.ResetPageScrollBar();
        dc.BitBlt(x, y, w, h, m_pPictureDc.get(), 0, 0, vd::SRCCOPY);
    }
    dc.SetBkMode(vd::TRANSPARENT);
    // The caption line starts 5 pixels below the frame's bottom.
    WriteCaptionLine(dc, bottom + 5, client.right);
    dc.SelectObject(oldBrush);
    // Restores the viewport origin so later drawing is unshifted.
    dc.SetViewportOrg(origin.x, origin.y);
}

// The point's name and item under the picture, from 200 (the page's offset added) up to the
// window's edge or a view button on its rows, fitted to that room.
void ViewPages::WriteCaptionLine(vd::Dc& dc, int top, int clientRight)
{
    const std::string line = m_doc.entry.m_strEntryTitle + "    " + m_doc.entry.m_strEntryItem;
    // Placement uses window coordinates, offsets added, because the button rectangles are in
    // client coordinates. The result is shifted back for the offset viewport.
    const int left = 200 + m_nPicOffsetX, rowsTop = top + m_nPicOffsetY;
    const PlacedLabel placed =
        PlaceLabelClearOfButtons(m_controls, left, clientRight, rowsTop, rowsTop + dc.GetTextExtent(line).cy,
                                 [&](int width) { return FitLabel(dc, line, width); });
    WriteFitted(dc, placed.left - m_nPicOffsetX, top, placed.fitted);
}

void ViewPages::ScrollPicturePage(int position)
{
    // Without a window DC nothing is scrolled.
    vd::ClientDc window = m_view.Window().GetDC();
    if (window)
        ScrollPicturePage(*window, position);
}

void ViewPages::ScrollPicturePage(vd::Dc& dc, int position)
{
    // Acts only while the picture overflows and its image exists.
    if (m_nPicOverflow >= 0 || !m_pPictureDc)
        return;
    const int h = m_nPicOverflow;
    // Position 100 shows row 0; position 0 starts at −h. For example, h −273 and position 50 give
    // 273 − 136.5, truncated to 136. Rows copied are height + h, the visible part.
    const int row = int(position * 0.01 * h - h);
    const int rows = m_nPicHeight + h;
    dc.BitBlt(m_nPicDestX + m_nPicOffsetX, m_nPicDestY + m_nPicOffsetY, m_nPicWidth, rows, m_pPictureDc.get(), 0,
              row, vd::SRCCOPY);
}
