// The caption box under a picture: up to six lines of a small text file in a white box with a
// raised edge, on a margin of the page background.
#include "view/pages/ViewPages.h"

#include "app/document/CurrentEntry.h"
#include "app/document/EntryTextPage.h"
#include "app/document/TextFilePieces.h"
#include "app/settings/EnvironmentSettings.h"
#include "platform/dc/Dc.h"
#include "platform/text/Cp932.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewTools.h"

namespace {

// At most six lines are read and drawn. The box is always sized for six, however many there are.
constexpr int kCaptionLines = 6;
constexpr int kCaptionLineBytes = 3199;
// Lines wider than this, in CP932 bytes, are wrapped by WrapTextPage. Its pieces up to the "999"
// marker become separate lines.
constexpr int kUnwrappedBytes = 79;
constexpr int kLineGap = 18;
constexpr int kBoxWidth = 650;

} // namespace

// Places the box at the current picture's horizontal offset.
int ViewPages::DrawCaptionBox(vd::Dc& dc, const std::string& file) { return DrawCaptionBoxAt(dc, file, m_nPicOffsetX); }

int ViewPages::DrawCaptionBoxAt(vd::Dc& dc, const std::string& file, int offsetX)
{
    const PageDocumentParts& doc = m_doc;
    const auto read = ReadTextFilePieces(PageFilePath(file), kCaptionLineBytes, kCaptionLines);
    // 0 is returned either way; a file that cannot be read draws nothing.
    if (!read)
        return 0;
    std::vector<std::string> lines;
    for (const std::string& line : *read) {
        if (vd::cp932Width(line) <= kUnwrappedBytes) {
            lines.push_back(line);
            continue;
        }
        WrapTextPage(doc.entry, line);
        for (const std::string& piece : doc.entry.m_astrWorkText) {
            if (piece == "999")
                break;
            lines.push_back(piece);
        }
    }
    // Wrapping can yield more than six lines; the rest are dropped.
    if (lines.size() > std::size_t(kCaptionLines))
        lines.resize(std::size_t(kCaptionLines));

    // Top is 589 when the client bottom exceeds 711, else 579, and 20 higher for file kinds 0 to
    // 4.
    int top = m_view.Window().GetClientRect().bottom > 711 ? 589 : 579;
    if (doc.entry.m_nFileKind >= 0 && doc.entry.m_nFileKind <= 4)
        top -= 20;
    const int left = offsetX + 15;
    // Height is 6 + 18 × 6 + 6 = 120. With offset 0 the box spans x 15 to 665.
    const vd::Rect box{left, top, left + kBoxWidth, top + 6 + kLineGap * kCaptionLines + 6};
    // Paints an 8-pixel side and 7-pixel top and bottom margin of the page brush. This is skipped
    // for picture position 1, where the picture page has already filled the whole client area.
    if (doc.environment.m_nPicturePosition != 1)
        dc.FillRect(vd::Rect{box.left - 8, box.top - 7, box.right + 8, box.bottom + 7}, m_brushPage);
    dc.FillSolidRect(box, vd::RGB(255, 255, 255));

    const vd::Font oldFont = dc.SelectObject(m_view.Tools().m_fontLabel);
    const int oldMode = dc.SetBkMode(vd::TRANSPARENT);
    const vd::COLORREF oldColour = dc.SetTextColor(vd::RGB(0, 0, 0));
    // Lines sit 18 pixels apart, starting 6 below the box top and 7 right of its left edge.
    for (std::size_t n = 0; n < lines.size(); ++n)
        dc.TextOut(offsetX + 22, top + 6 + kLineGap * int(n), lines[n]);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);

    // The raised edge: light on the top and left, dark on the bottom and right.
    const vd::Pen light(vd::PS_SOLID, 1, vd::RGB(255, 255, 255));
    // The edge is drawn after the text so that it stays on top.
    const vd::Pen dark(vd::PS_SOLID, 1, vd::RGB(128, 128, 128));
    const vd::Pen oldPen = dc.SelectObject(light);
    dc.MoveTo(box.left, box.bottom - 1);
    dc.LineTo(box.left, box.top);
    dc.LineTo(box.right - 1, box.top);
    dc.SelectObject(dark);
    dc.LineTo(box.right - 1, box.bottom - 1);
    dc.LineTo(box.left, box.bottom - 1);
    dc.SelectObject(oldPen);
    return 0;
}
