// The registered point under the pointer: its status line and name tip, kept while the pointer
// stays within the hit radius and taken away (the map patch put back) when it leaves; and the
// raised tip of a site name.
#include "app/document/MapDisplayMode.h"
#include "dialogs/files/FileKind.h"
#include "view/pointer/PointerActions.h"

#include "app/document/VeldoranDoc.h"
#include "app/registration/RecordPlacement.h"
#include "platform/dc/Dc.h"
#include "platform/text/StringOps.h"
#include "platform/ui/windows/Pointer.h"
#include "view/common/FittedLabel.h"
#include "view/common/MarkPick.h"
#include "view/common/StatusLines.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/navigation/ViewNavigation.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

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

void PointerActions::HoverRegisteredPoint(vd::Dc& dc, int x, int y)
{
    SheetDrawState& draw = m_view.DrawFrame();
    const int radius = PickRadius(m_doc.position);
    const int item = DrawnPointAt(draw, x, y, radius);
    if (item >= 0)
        HoverPoint(dc, x, y, item, radius);
    if (!m_rcTipHit.contains(x, y)) {
        dc.TextOut(15, 5, m_view.State().m_strStatusNote);
        if (m_view.State().m_nPictureState == kTipShown)
            RestoreTipPatch();
    }
}

int PointerActions::PointAt(int x, int y)
{
    // The hover runs at the click as at a move there: the tip, the status line and the entry in
    // hand name the point the click is on, even when no move came to it first or the lists
    // changed since.
    if (vd::ClientDc window = m_view.Window().GetDC())
        HoverRegisteredPoint(*window, x, y);
    return PointUnder(x, y);
}

int PointerActions::PointUnder(int x, int y) const
{
    return DrawnPointAt(m_view.DrawFrame(), x, y, PickRadius(m_doc.position));
}

void PointerActions::HoverPoint(vd::Dc& dc, int x, int y, int item, int radius)
{
    SheetDrawState& draw = m_view.DrawFrame();
    ViewState& state = m_view.State();
    const ViewState::TipMark mark{ViewState::TipMark::kDrawnPoint, item};
    const bool updating = m_pointer.m_nMouseTool == 2;
    if (updating)
        vd::ui::SetCursor(m_view.Window(), vd::ui::CursorShape::Cross);
    // Moved straight from another mark onto this one: that mark's tip goes first.
    if (state.m_nPictureState == kTipShown && state.m_tipMark != mark)
        RestoreTipPatch();
    // The records are projected at the plain scale while the pointer is tested.
    const float zoomX = draw.m_fPointScaleX, zoomY = draw.m_fPointScaleY;
    draw.m_fPointScaleX = draw.m_fPointScaleY = 1.0f;
    m_nav.m_nHoverItem = item;
    m_nav.m_nDragX = draw.m_anHitX[std::size_t(item)];
    m_nav.m_nDragY = draw.m_anHitY[std::size_t(item)];
    const int style = DrawItemStatusLine(dc, item, radius);
    if (state.m_nPictureState == kNoTip) {
        SaveTipPatch(x, y);
        DrawNameTip(dc, x, y, m_doc.entry.m_strEntryTitle + "/" + m_doc.entry.m_strEntryState, style);
        state.m_nPictureState = kTipShown;
        state.m_tipMark = mark;
    }
    m_doc.SetEntryFromRecord(vd::toLowerAscii(draw.m_astrHitRecord[std::size_t(item)]));
    state.m_strMouseButtonState = "MK_MOVE";
    draw.m_fPointScaleX = zoomX;
    draw.m_fPointScaleY = zoomY;
    if (updating)
        vd::ui::SetCursor(m_view.Window(), vd::ui::CursorShape::Arrow);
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
    ViewState& state = m_view.State();
    const int radius = PickRadius(m_doc.position);
    const int count = draw.m_nSiteNameTipCount < int(kListSize) ? draw.m_nSiteNameTipCount : int(kListSize);
    const auto& tipX = draw.m_anSiteNameTipX.all();
    const auto& tipY = draw.m_anSiteNameTipY.all();
    const int i = markpick::NearestMark(x, y, radius, std::size_t(std::max(count, 0)), [&](std::size_t at) {
        return std::pair<int, int>(tipX[at], tipY[at]);
    });
    const ViewState::TipMark mark{ViewState::TipMark::kSiteName, i};
    // Moved straight from one site name onto another: the first one's tip goes. A registered
    // point's tip stays: the point under the pointer goes before a site name.
    if (i >= 0 && state.m_nPictureState == kTipShown && state.m_tipMark.kind == ViewState::TipMark::kSiteName &&
        state.m_tipMark != mark)
        RestoreTipPatch();
    if (i >= 0 && state.m_nPictureState == kNoTip) {
        const int pointX = tipX[std::size_t(i)], pointY = tipY[std::size_t(i)];
        SaveTipPatch(pointX, pointY);
        m_rcTipHit = {pointX - radius, pointX + radius, pointY - radius, pointY + radius};
        const std::string& name = draw.m_astrSiteNameTip[std::size_t(i)];
        const int width = TipWidth(TipText(name));
        vd::Rect frame{pointX, pointY - 25, pointX + width, pointY};
        dc.DrawFrameControl(frame, vd::DFC_BUTTON, vd::DFCS_BUTTONPUSH);
        const vd::COLORREF background = dc.SetBkColor(vd::RGB(200, 200, 200));
        WriteFittedLabel(dc, pointX + 4, pointY - 21, name, width - 6);
        dc.SetBkColor(background);
        state.m_nPictureState = kTipShown;
        state.m_tipMark = mark;
    }
    if (m_doc.spec.m_nPointPopup != 1 && !m_rcTipHit.contains(x, y) && state.m_nPictureState == kTipShown)
        RestoreTipPatch();
}
