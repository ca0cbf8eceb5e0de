// The view's on-screen buttons: one object a slot, whose window exists only while the button is
// shown, and the groups that the pictures add and remove.
#include "view/navigation/ViewNavigation.h"

#include "app/document/VeldoranDoc.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/WinConstants.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"

#include <algorithm>

namespace {

// Slots of the kind buttons: 12-16, 26-35, 40.
int KindSlot(int kind)
{
    // Maps kinds 12..16 to slots 0..4, 26..35 to 5..14 and 40 to 15; any other kind gives -1, and
    // callers then skip it. For example, kind 27 goes to slot 6.
    if (kind >= 12 && kind <= 16)
        return kind - 12;
    if (kind >= 26 && kind <= 35)
        return kind - 26 + 5;
    if (kind == 40)
        return 15;
    return -1;
}

} // namespace

// Command ids: kinds 12..14 give 322..324 and 26..35 give 326..335. For example, kind 28 gives 328
// (settings/next page) and kind 40 gives 346. Any unlisted kind gives 0.
int ViewButtonCommandId(int kind)
{
    if (kind >= 12 && kind <= 14)
        return 310 + kind;
    if (kind == 15)
        return 303;
    if (kind == 16)
        return 325;
    if (kind >= 26 && kind <= 35)
        return 300 + kind;
    if (kind == 40)
        return 346;
    return 0;
}

void ViewNavigation::Retire(std::unique_ptr<vd::Window> control)
{
    // A control with no window is simply destroyed when the argument goes out of scope.
    if (!control || !control->IsWindow())
        return;
    // A windowed control is hidden and kept until the posted release message is handled; one
    // message is posted per batch.
    control->ShowWindow(vd::SW_HIDE);
    m_retired.push_back(std::move(control));
    if (!m_bReleasePosted) {
        m_bReleasePosted = true;
        m_view.Window().PostMessage(WM_RELEASEVIEWCONTROLS);
    }
}

void ViewNavigation::ReleaseRetiredControls()
{
    // The flag is cleared first, so the next Retire posts a new message.
    m_bReleasePosted = false;
    m_retired.clear();
}

void ViewNavigation::PlaceButton(std::unique_ptr<vd::Button>& slot, int id, const std::string& caption,
                                 const vd::ui::Rect& rect)
{
    // Every call retires the old window. An empty caption leaves a windowless object, which is how
    // a button is removed, and SetViewButton(kind, "", 0, 0, 0, 0) relies on this.
    Retire(std::move(slot));
    slot = std::make_unique<vd::Button>();
    if (!caption.empty())
        slot->Create(caption, vd::WS_CHILD | vd::WS_VISIBLE, rect, &m_view.Window(), id);
}

void ViewNavigation::SetViewButton(int kind, const std::string& caption, int a, int b, int c, int d)
{
    const int slot = KindSlot(kind);
    if (slot < 0)
        return;
    vd::ui::Rect rect{a, b, c, d};
    // The three of one row are placed from one x with one width w and an extra height e.
    const int x = a, y = b, w = c, e = d;
    // For kinds 12..14 the four numbers are x, y, width and extra height; for all other kinds they
    // are left, top, right and bottom. For example, kind 13 at x 100, y 50, w 66, e 1 gives {166,
    // 50, 218, 73}.
    if (kind == 12)
        rect = {x, y, x + w - 4, y + e + 22};
    else if (kind == 13)
        rect = {x + w, y, x + 2 * w - 14, y + e + 22};
    else if (kind == 14)
        rect = {x + 2 * w - 10, y, x + 3 * w - 24, y + e + 22};
    PlaceButton(m_apKindButton[std::size_t(slot)], ViewButtonCommandId(kind), caption, rect);
}

void ViewNavigation::SetNumberedButton(int number, const std::string& caption, int x, int y, int w, int h)
{
    if (number < 1 || number > 9)
        return;
    // A 3 x 3 grid. For example, number 5 at x 100, y 40, w 58, h 25 sits in column 1, row 1 at
    // {158, 65, 211, 87}. Numbers 1..4 off the sheet map get no gap.
    const int column = (number - 1) % 3;
    const int row = (number - 1) / 3;
    const int gap = (m_doc.position.m_nMapType != 1 && number <= 4) ? 0 : 5;
    const vd::ui::Rect rect{x + column * w, y + row * h, x + (column + 1) * w - gap, y + row * h + 22};
    // The slot index is the number itself, so slot 0 is never used here.
    PlaceButton(m_apNumberedButton[std::size_t(number)], ID_NUMBERED_BUTTON_FIRST + number - 1, caption, rect);
}

void ViewNavigation::SetNumberedButtonAt(int number, const std::string& caption, const vd::ui::Rect& rect)
{
    if (number < 1 || number > 9)
        return;
    PlaceButton(m_apNumberedButton[std::size_t(number)], ID_NUMBERED_BUTTON_FIRST + number - 1, caption, rect);
}

vd::Button* ViewNavigation::ViewButton(int kind) const
{
    const int slot = KindSlot(kind);
    // May return a button that has no window; nullptr comes only for unknown kinds.
    return slot < 0 ? nullptr : m_apKindButton[std::size_t(slot)].get();
}

bool ViewNavigation::ShowsButtonsBesides(std::initializer_list<int> kinds) const
{
    auto shown = [](const std::unique_ptr<vd::Button>& button) { return button && button->IsWindow(); };
    // Any shown numbered button counts, whatever the list says; kind buttons count only when they
    // are not in the list.
    for (int number = 1; number <= 9; ++number)
        if (shown(m_apNumberedButton[std::size_t(number)]))
            return true;
    for (int kind : {12, 13, 14, 15, 16, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 40})
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end() && shown(m_apKindButton[std::size_t(KindSlot(kind))]))
            return true;
    return false;
}

vd::Button* ViewNavigation::NumberedButton(int number) const
{
    return number < 1 || number > 9 ? nullptr : m_apNumberedButton[std::size_t(number)].get();
}

std::vector<vd::ui::Rect> ViewNavigation::ShownButtonsOnRows(int top, int bottom) const
{
    std::vector<vd::ui::Rect> out;
    auto take = [&](const std::unique_ptr<vd::Button>& button) {
        if (!button || !button->IsWindow())
            return;
        const vd::ui::Rect r = button->GetWindowRect();
        // Converts screen coordinates to client coordinates, keeping the button's size.
        const vd::ui::Point at = m_view.Window().ScreenToClient({r.left, r.top});
        const vd::ui::Rect place{at.x, at.y, at.x + r.right - r.left, at.y + r.bottom - r.top};
        // A strict overlap with [top, bottom): a button whose bottom equals top is left out.
        if (place.top < bottom && top < place.bottom)
            out.push_back(place);
    };
    for (const auto& button : m_apNumberedButton)
        take(button);
    for (const auto& button : m_apKindButton)
        take(button);
    // Sorted by left edge, whichever slot array a button came from.
    std::sort(out.begin(), out.end(), [](const vd::ui::Rect& a, const vd::ui::Rect& b) { return a.left < b.left; });
    return out;
}

void ViewNavigation::AddViewButtons(int group)
{
    const int w = m_view.State().m_nSavedWidth;
    const bool wide = w > 800;
    switch (group) {
    case 0: {
        // Wide views above 800 set the first x from the right edge differently. For example, group
        // 0 at width 1000 gives c = 523, and at 800 gives 656.
        const int c = wide ? w - 477 : w - 144;
        SetViewButton(29, "ｽﾗｲﾄﾞ", c, 3, c + 60, 27);
        SetViewButton(28, "設定", c + 65, 3, c + 125, 27);
        break;
    }
    case 1: {
        const int c = wide ? w - 217 : w - 447;
        SetViewButton(26, "⊆", c, 3, c + 30, 27);
        SetViewButton(27, "Θ", c + 35, 3, c + 65, 27);
        SetViewButton(28, "⊇", c + 70, 3, c + 100, 27);
        break;
    }
    case 2: {
        const int c = wide ? w - 412 : w - 79;
        SetViewButton(16, "地図", c, 3, c + 60, 27);
        break;
    }
    case 3:
        AddNavigationPanel();
        break;
    case 4:
    case 5:
        AddRegionPanel(group == 5);
        break;
    default:
        break;
    }
}

void ViewNavigation::AddNavigationPanel()
{
    const int w = m_view.State().m_nSavedWidth;
    const bool wide = w > 800;
    const int c = wide ? w - 177 : w - 189;
    const int d = wide ? 45 : m_view.DrawFrame().m_nPanelTop;
    // Direction arrows of the outer positions when the block is not 3 x 3.
    static const char* const kArrows[10] = {"", "＼", "↑", "／", "←", "", "→", "／", "↓", "＼"};
    // Captions come from entries 11..19. An empty entry gives an empty caption, which removes that
    // button. A 3 x 3 block (mode 9) shows sheet names; other sizes show arrows, and the centre
    // arrow is empty, so no centre button is shown.
    for (int n = 1; n <= 9; ++n) {
        const std::string& sheet = m_doc.position.m_astrMapEntry[std::size_t(10 + n)];
        const std::string caption = sheet.empty() ? "" : m_doc.position.m_nMapMode == 9 ? sheet : kArrows[n];
        SetNumberedButton(n, caption, c + 3, d - 3, 58, 25);
    }
    // Row layout: width 65 or 66 from x = c gives kind 12 {c, d+74, c+61, d+97}, kind 13 from c+66
    // and kind 14 from c+122.
    if (!m_doc.repaint.m_bHideSheetButtons)
        SetViewButton(12, "他地域", c, d + 74, 65, 1);
    SetViewButton(13, "ﾃｷｽﾄ", c, d + 74, 66, 1);
    SetViewButton(14, "画像", c, d + 74, 66, 1);

    const int top = d + 100, bottom = d + 123;
    auto pair = [&](int leftKind, const char* left, int rightKind, const char* right) {
        SetViewButton(leftKind, left, c, top, c + 38, bottom);
        SetViewButton(rightKind, right, c + 41, top, c + 79, bottom);
        // The kind left over from another block size would stand under these two.
        for (int kind : {27, 34, 35})
            if (kind != leftKind && kind != rightKind)
                SetViewButton(kind, "", 0, 0, 0, 0);
    };
    // Frames other than 1..3 leave kinds 27, 34 and 35 as they stood.
    if (m_doc.position.m_nMapFrame == 1) {
        pair(27, "3×3", 34, "5×5");
    } else if (m_doc.position.m_nMapFrame == 2) {
        if (m_doc.position.m_nMapMode == 25)
            pair(34, "3×3", 35, "7×7");
        else if (m_doc.position.m_nMapMode == 49)
            pair(34, "3×3", 35, "5×5");
        else
            pair(27, "1×1", 34, "5×5");
    } else if (m_doc.position.m_nMapFrame == 3) {
        SetViewButton(27, "元の地図", c, top, c + 79, bottom);
        SetViewButton(34, "", 0, 0, 0, 0);
        SetViewButton(35, "", 0, 0, 0, 0);
    }
    SetViewButton(26, "仕様", c + 82, top, c + 127, bottom);
    SetViewButton(33, "MAP", c + 130, top, c + 173, bottom);
}

void ViewNavigation::AddPlaceNameSearchButton()
{
    constexpr int kSearchButton = 40;
    const int w = m_view.State().m_nSavedWidth;
    // Only in views wider than 800; a button already standing is kept, because placing it again
    // would retire it and create it anew.
    if (w <= 800)
        return;
    if (const vd::Button* standing = ViewButton(kSearchButton); standing && standing->IsWindow())
        return;
    SetViewButton(kSearchButton, "地名･公共施設", w - 90, 280, w - 13, 298);
}

// The region panel of the overviews (group 4) and the same places on the prefecture map (group 5).
void ViewNavigation::AddRegionPanel(bool prefectureMap)
{
    SheetDrawState& draw = m_view.DrawFrame();
    const int w = m_view.State().m_nSavedWidth;
    const bool wide = w > 800;
    // An out-of-range panel top is reset to 580 even when the wide layout at 45 does not use it.
    if (draw.m_nPanelTop < 500 || draw.m_nPanelTop > 680)
        draw.m_nPanelTop = 580;
    const int c = wide ? w - 177 : w - 189;
    const int d = prefectureMap ? StatisticsPanelTop() : wide ? 45 : draw.m_nPanelTop;
    // 日本列島 across the first row, the three regions below it.
    PlaceButton(m_apNumberedButton[1], 311, "日本列島", {c + 3, d - 3, c + 128, d + 19});
    const char* const regions[] = {"西南", "中央", "東北"};
    for (int i = 0; i < 3; ++i)
        PlaceButton(m_apNumberedButton[std::size_t(2 + i)], 312 + i, regions[i],
                    {c + 3 + 42 * i, d + 22, c + 42 + 42 * i, d + 44});
    // Numbers 5..9 are removed.
    for (int n = 5; n <= 9; ++n)
        SetNumberedButton(n, "", 0, 0, 0, 0);

    const int top = d + 100, bottom = d + 123;
    if (prefectureMap) {
        SetViewButton(27, "1/20万", c, top, c + 79, bottom);
        // The two share the row by the room their captions need.
        PlaceButton(m_apKindButton[std::size_t(KindSlot(13))], ViewButtonCommandId(13), "都道府県別...",
                    {c, d + 74, c + 95, d + 97});
        PlaceButton(m_apKindButton[std::size_t(KindSlot(14))], ViewButtonCommandId(14), "データ一覧",
                    {c + 98, d + 74, c + 173, d + 97});
        return;
    }
    if (!m_doc.repaint.m_bHideSheetButtons) {
        // Above selection 3, kind 12 moves to the second row at c+25.
        if (m_doc.position.m_nPrefectureSel > 3)
            SetViewButton(12, "県別", c + 25, d + 100, 57, 1);
        else
            SetViewButton(12, "他地域", c, d + 74, 65, 1);
    }
    SetViewButton(13, "ﾃｷｽﾄ", c - 1, d + 74, 66, 1);
    SetViewButton(14, "画像", c, d + 74, 66, 1);
    SetViewButton(27, m_doc.position.m_nPrefectureSel == 4 ? "元の地図" : "1/20万", c, top, c + 79, bottom);
    SetViewButton(34, "", 0, 0, 0, 0);
    SetViewButton(26, "仕様", c + 82, top, c + 127, bottom);
    SetViewButton(33, "MAP", c + 130, top, c + 173, bottom);
}

// The statistics write their legend, kind label and totals in the right-hand column from the
// legend's top down (the legend is as tall as its classes): the panel stands just above that
// column, clear of it and of the islands at the map's top right.
int ViewNavigation::StatisticsPanelTop() const
{
    const int classes = m_doc.statistics.ClassCount();
    // For example, height 768 with 5 classes gives a legend top of 400 and a panel top of 273; the
    // result is never below 3.
    const int legendTop = m_view.State().m_nSavedHeight - 21 * classes - 263;
    constexpr int kPanelHeight = 123, kGap = 4;
    return std::max(3, legendTop - kGap - kPanelHeight);
}

void ViewNavigation::RemoveViewButtons(int group)
{
    auto removeKinds = [this](std::initializer_list<int> kinds) {
        for (int kind : kinds)
            SetViewButton(kind, "", 0, 0, 0, 0);
    };
    auto removeNumbered = [this] {
        for (int n = 1; n <= 9; ++n)
            SetNumberedButton(n, "", 0, 0, 0, 0);
    };
    switch (group) {
    case 1:
        removeNumbered();
        removeKinds({12, 13, 14, 15, 16, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35});
        // Kind 40 is removed only while a place-name layer is set (0 or above).
        if (m_doc.search.m_nPlaceNameLayer >= 0)
            removeKinds({40});
        break;
    case 2:
        removeKinds({15, 16, 30, 31});
        break;
    // Kind 12 is removed only when it was put up, that is when the sheet buttons are not hidden.
    case 3: // the sheet map's panel, as AddNavigationPanel puts it up
        removeNumbered();
        if (!m_doc.repaint.m_bHideSheetButtons)
            removeKinds({12});
        removeKinds({13, 14, 26, 27, 33, 34, 35});
        break;
    case 4:
        if (m_doc.search.m_nPlaceNameLayer >= 0)
            removeKinds({40});
        break;
    case 5:
        removeKinds({28, 29});
        // The panel goes too when the picture position is 1 or the view is 800 wide or less.
        if (m_doc.environment.m_nPicturePosition == 1 || m_view.State().m_nSavedWidth <= 800) {
            removeNumbered();
            removeKinds({12, 13, 14, 26, 27, 33, 34, 35});
        }
        break;
    case 6:
        removeKinds({15, 16, 30, 31});
        if (m_doc.position.m_nMapType == 2 && m_doc.position.m_nPrefectureSel == 4)
            removeKinds({12, 27});
        // A page position of -1 makes OnVScroll ignore scrolls and CreatePageScrollBar create no
        // window; the bar itself is reset only while the text page state is negative.
        m_view.State().m_nPagePos = -1;
        if (m_view.State().m_nTextPageState < 0)
            ResetPageScrollBar();
        break;
    case 7:
        removeNumbered();
        break;
    case 8:
        removeKinds({12, 26, 27});
        break;
    default:
        break;
    }
}
