// The registered point under the pointer: its status line and name tip, kept while the pointer
// stays within the hit radius and taken away (the map patch put back) when it leaves; and the
// raised tip of a site name.
#include "app/document/FileKind.h"
#include "app/document/MapDisplayMode.h"
#include "view/pointer/PointerActions.h"

#include "app/document/VeldoranDoc.h"
#include "app/registration/RecordPlacement.h"
#include "platform/dc/Dc.h"
#include "platform/text/StringOps.h"
#include "platform/ui/windows/Pointer.h"
#include "view/common/FittedLabel.h"
#include "view/common/StatusLines.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/navigation/ViewNavigation.h"

#include <cstdlib>

namespace {

constexpr std::size_t kListSize = 5000;
constexpr int kStatusTextX = 15;

} // namespace

PointerActions::PointerActions(ViewFrame& view)
    : m_view(view), m_doc(*view.GetDocument()), m_pointer(m_doc.pointer), m_position(m_doc.position),
      m_repaint(m_doc.repaint),
      m_showSheetAt([&doc = m_doc](const std::string& longitude, const std::string& latitude) {
          doc.ShowSheetAt(longitude, latitude);
      }),
      m_nav(view.Navigation())
{
}

void PointerActions::SaveTipPatch(int x, int y)
{
    m_view.State().m_nSavedX = x - 10;
    m_view.State().m_nSavedY = y - 30;
    m_view.SaveRestorePatch(0, m_view.State().m_nSavedX, m_view.State().m_nSavedY, 0, 0, 270, 40);
}

void PointerActions::RestoreTipPatch()
{
    m_view.SaveRestorePatch(1, m_view.State().m_nSavedX, m_view.State().m_nSavedY, 0, 0, 270, 40);
    m_view.State().m_nPictureState = kNoTip;
}

void PointerActions::RemoveTip()
{
    if (m_view.State().m_nPictureState == kTipShown)
        RestoreTipPatch();
}

int PointerActions::HitRadius() const
{
    return m_doc.position.m_nMapFrame == 1 ? 3 : 2;
}

void PointerActions::HoverRegisteredPoint(vd::Dc& dc, int x, int y)
{
    HoverPoints(dc, x, y, HitRadius());
}

int PointerActions::HoveredPointAt(int x, int y) const
{
    const SheetDrawState& draw = m_view.DrawFrame();
    const int item = m_nav.m_nHoverItem;
    for (std::size_t i = 0; i < kListSize && int(i) <= item && draw.m_astrHitRecord[i] != "999"; ++i) {
        if (int(i) < item)
            continue;
        const int radius = HitRadius();
        return std::abs(draw.m_anHitX[i] - x) <= radius && std::abs(draw.m_anHitY[i] - y) <= radius ? item : -1;
    }
    return -1;
}

void PointerActions::HoverRegisteredPointAlt(vd::Dc& dc, int x, int y)
{
    HoverPoints(dc, x, y, 2);
}

void PointerActions::HoverPoints(vd::Dc& dc, int x, int y, int radius)
{
    SheetDrawState& draw = m_view.DrawFrame();
    const bool updating = m_pointer.m_nMouseTool == 2;
    // The records are projected at the plain scale while the pointer is tested.
    const float zoomX = draw.m_fPointScaleX, zoomY = draw.m_fPointScaleY;
    draw.m_fPointScaleX = draw.m_fPointScaleY = 1.0f;
    // Taken once, not per point: each move tests up to 5,000 points.
    const auto* records = &draw.m_astrHitRecord.all();
    const auto* hitX = &draw.m_anHitX.all();
    const auto* hitY = &draw.m_anHitY.all();
    for (std::size_t i = 0; i < kListSize && (*records)[i] != "999"; ++i) {
        const int itemX = (*hitX)[i], itemY = (*hitY)[i];
        if (std::abs(itemX - x) > radius || std::abs(itemY - y) > radius)
            continue;
        if (updating)
            vd::ui::SetCursor(m_view.Window(), vd::ui::CursorShape::Cross);
        m_nav.m_nHoverItem = int(i);
        m_nav.m_nDragX = itemX;
        m_nav.m_nDragY = itemY;
        const int style = DrawItemStatusLine(dc, int(i), radius);
        if (m_view.State().m_nPictureState == kNoTip) {
            SaveTipPatch(x, y);
            DrawNameTip(dc, x, y, m_doc.entry.m_strEntryTitle + "/" + m_doc.entry.m_strEntryState, style);
            m_view.State().m_nPictureState = kTipShown;
        }
        m_doc.SetEntryFromRecord(vd::toLowerAscii(draw.m_astrHitRecord[i]));
        m_view.State().m_strMouseButtonState = "MK_MOVE";
        if (updating)
            vd::ui::SetCursor(m_view.Window(), vd::ui::CursorShape::Arrow);
        // What a hit ran may have replaced the lists.
        records = &draw.m_astrHitRecord.all();
        hitX = &draw.m_anHitX.all();
        hitY = &draw.m_anHitY.all();
    }
    draw.m_fPointScaleX = zoomX;
    draw.m_fPointScaleY = zoomY;
    if (!m_rcTipHit.contains(x, y)) {
        dc.TextOut(15, 5, m_view.State().m_strStatusNote);
        if (m_view.State().m_nPictureState == kTipShown)
            RestoreTipPatch();
    }
}

int PointerActions::DrawItemStatusLine(vd::Dc& dc, int item, int radius)
{
    SheetDrawState& draw = m_view.DrawFrame();
    const std::size_t at = std::size_t(item);
    const int itemX = draw.m_anHitX[at], itemY = draw.m_anHitY[at];
    m_rcTipHit = {itemX - radius, itemX + radius, itemY - radius, itemY + radius};
    // The record's projection fills the entry's title and item text.
    const std::string& record = draw.m_astrHitRecord[at];
    m_doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
    draw.m_nPointDrawKind = 6;
    draw.m_nPointLevel = m_doc.spec.m_nPointDisplayFlag;
    ProjectRecordToSheet(m_doc.position, m_doc.spec, draw, record, 0, 0, draw.m_nFrameWestSec, draw.m_nFrameSouthSec,
                         0);
    m_doc.entry.m_strEntryTitle = draw.m_strPlacedTitle;
    m_doc.entry.m_strEntryState = draw.m_strPlacedState;
    const int kind = GetFileKind(record);
    m_doc.repaint.m_nMapDisplayMode = map_display::kMapShown;
    draw.m_nPointDrawKind = 1;

    const bool wide = m_view.State().m_nSavedWidth > 800;
    const std::string prefix = m_pointer.m_nMouseTool == 2 ? "==<更新>== " : wide ? "===== " : "== ";
    const std::string text =
        prefix + m_doc.entry.m_strEntryTitle + "/" + m_doc.entry.m_strEntryState + (wide ? " =====" : " ==");
    vd::COLORREF colour = vd::RGB(0, 100, 0);
    int style = kTipPicture;
    if (kind == 8) {
        colour = vd::RGB(0, 0, 255);
        style = kTipAlbum;
    } else if (kind == 9) {
        colour = vd::RGB(255, 0, 0);
        style = kTipText;
    } else if (kind == 10) {
        colour = vd::RGB(0, 0, 0);
        style = kTipWeb;
    }
    dc.SetTextColor(colour);
    const vd::Rect box = statuslines::ItemStatusBox(m_view.State().m_nSavedWidth);
    dc.Rectangle(box.left, box.top, box.right, box.bottom);
    // Inside the frame: the next point's box takes all of a long name away.
    WriteFittedLabel(dc, kStatusTextX, 5, text, box.right - 2 - kStatusTextX);
    dc.SetTextColor(vd::RGB(0, 0, 0));
    return style;
}

void PointerActions::ShowPointTip(vd::Dc& dc, int x, int y)
{
    SheetDrawState& draw = m_view.DrawFrame();
    const int radius = m_doc.position.m_nMapFrame == 1 ? 3 : 2;
    const int count = draw.m_nSiteNameTipCount < int(kListSize) ? draw.m_nSiteNameTipCount : int(kListSize);
    for (int i = 0; i < count; ++i) {
        const int pointX = draw.m_anSiteNameTipX[std::size_t(i)], pointY = draw.m_anSiteNameTipY[std::size_t(i)];
        if (std::abs(pointX - x) > radius || std::abs(pointY - y) > radius || m_view.State().m_nPictureState != kNoTip)
            continue;
        SaveTipPatch(pointX, pointY);
        m_rcTipHit = {pointX - radius, pointX + radius, pointY - radius, pointY + radius};
        const std::string& name = draw.m_astrSiteNameTip[std::size_t(i)];
        const int width = TipWidth(TipText(name));
        vd::Rect frame{pointX, pointY - 25, pointX + width, pointY};
        dc.DrawFrameControl(frame, vd::DFC_BUTTON, vd::DFCS_BUTTONPUSH);
        const vd::COLORREF background = dc.SetBkColor(vd::RGB(200, 200, 200));
        WriteFittedLabel(dc, pointX + 4, pointY - 21, name, width - 6);
        dc.SetBkColor(background);
        m_view.State().m_nPictureState = kTipShown;
    }
    if (m_doc.spec.m_nPointPopup != 1 && !m_rcTipHit.contains(x, y) && m_view.State().m_nPictureState == kTipShown)
        RestoreTipPatch();
}
