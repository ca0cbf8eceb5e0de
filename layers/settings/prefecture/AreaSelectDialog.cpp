/*
 * Builds template 147 for the prefecture choice and drives its buttons. AreaSelectTemplate lays
 * out OK, Cancel, the whole-country button, one button per table entry and two texts. The
 * constructor sends every click in the button range to OnAreaButton, which edits m_nAreaFlag and
 * then redraws through UpdateAreaButtons. OnInitDialog relabels the dialog for single mode and
 * draws the flags the caller set. Field 0 is the whole country and fields 1 onward are the
 * prefectures; after a click, field 0 is 1 when the prefecture flags sum to zero.
 */
#include "layers/settings/prefecture/AreaSelectDialog.h"

#include "platform/ui/dialogs/Controls.h"

#include <iterator>

namespace {

using vd::ui::DialogUnits;

using namespace areaselectids;

// One prefecture's label and place in dialog units; the size is 23 by 12 unless the entry gives
// its own width.
struct PrefectureButton {
    const char* label;
    int x;
    int y;
    int cx = 23;
    int cy = 12;
};

// Prefecture n (national code order) at index n - 1.
constexpr PrefectureButton kPrefectureButtons[] = {
    {"北海道", 243, 2, 30}, {"青森", 243, 18},  {"岩手", 255, 32},  {"宮城", 255, 46},
    {"秋田", 229, 32},      {"山形", 229, 46},  {"福島", 255, 60},  {"茨城", 268, 74},
    {"栃木", 243, 74},      {"群馬", 218, 74},  {"埼玉", 243, 88},  {"千葉", 268, 88},
    {"東京", 262, 102},     {"神奈川", 232, 102, 28}, {"新潟", 229, 60}, {"富山", 183, 74},
    {"石川", 158, 74},      {"福井", 143, 88},  {"山梨", 218, 88},  {"長野", 193, 88},
    {"岐阜", 168, 88},      {"静岡", 207, 102}, {"愛知", 182, 102}, {"三重", 182, 116},
    {"滋賀", 157, 102},     {"京都", 132, 102}, {"大阪", 132, 116}, {"兵庫", 107, 107},
    {"奈良", 157, 116},     {"和歌山", 155, 130, 28}, {"鳥取", 82, 98}, {"島根", 57, 98},
    {"岡山", 82, 112},      {"広島", 57, 112},  {"山口", 32, 112},  {"徳島", 102, 144},
    {"香川", 102, 130},     {"愛媛", 77, 130},  {"高知", 77, 144},  {"福岡", 35, 133},
    {"佐賀", 10, 133},      {"長崎", 3, 119},   {"熊本", 19, 147},  {"大分", 44, 147},
    {"宮崎", 44, 161},      {"鹿児島", 14, 161, 28}, {"沖縄", 3, 175},
};
// The ids run from 1485 to IDC_LAST_PREFECTURE, so the table must hold one entry per prefecture
// field: 1484 + 47 = 1531, with field 0 left for the whole country.
static_assert(std::size(kPrefectureButtons) == kPrefectureFlagCount - 1);

// Push-like radio buttons, each a group of its own: only UpdateAreaButtons sets their states.
constexpr std::uint32_t kAreaButtonStyle = vd::BS_AUTORADIOBUTTON | vd::BS_PUSHLIKE | vd::WS_GROUP;

} // namespace

vd::ui::DialogTemplate AreaSelectTemplate()
{
    vd::ui::DialogTemplate t;
    t.id = CDlgAreaSelect::IDD;
    t.caption = "  地域選択（国土数値情報データを表示する都道府県）";
    t.fontPoints = 11;
    t.place = DialogUnits{0, 0, 294, 189};
    // The style is or-ed in so the template keeps the default style bits it already carries.
    t.style |= vd::DS_CENTERMOUSE;
    t.controls = {
        vd::ui::defPushButton(vd::IDOK, "OK", DialogUnits{261, 171, 30, 16}),
        vd::ui::pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ", DialogUnits{262, 155, 28, 14}),
        vd::ui::radioButton(IDC_WHOLE_COUNTRY, "すべての都道府県", DialogUnits{8, 6, 82, 15}, kAreaButtonStyle),
    };
    // Ids are handed out in table order, so entry index 0 gets 1485 and button 1484 + n always
    // matches field n.
    int id = IDC_WHOLE_COUNTRY + 1;
    for (const PrefectureButton& b : kPrefectureButtons)
        t.controls.push_back(vd::ui::radioButton(id++, b.label, DialogUnits{b.x, b.y, b.cx, b.cy}, kAreaButtonStyle));
    // OnInitDialog overwrites this notice and the hint below when the dialog runs in single mode.
    t.controls.push_back(vd::ui::ltext(IDC_NOTICE, "国土数値情報のうち全国版でダウンロードしたデータの一部は地域選択できません！",
                                       DialogUnits{84, 168, 160, 18}, vd::SS_SUNKEN));
    t.controls.push_back(vd::ui::ltext(IDC_HINT, "(複数選択可)", DialogUnits{192, 153, 47, 8}));
    return t;
}

CDlgAreaSelect::CDlgAreaSelect(int templateId) : vd::Dialog(templateId)
{
    // One handler serves the whole range, and k is the id minus 1484. For example, button 1497
    // changes field 13.
    OnControlRange(vd::BN_CLICKED, IDC_WHOLE_COUNTRY, IDC_LAST_PREFECTURE,
                   [this](int id) { OnAreaButton(id - IDC_WHOLE_COUNTRY); });
}

bool CDlgAreaSelect::OnInitDialog()
{
    // The base initialisation runs first so the controls exist before SetDlgItemText and item<>
    // reach them.
    vd::Dialog::OnInitDialog();
    if (m_nSelectMode == 1) {
        SetDlgItemText(IDC_HINT, "");
        SetDlgItemText(IDC_NOTICE, "いずれかの都道府県か日本列島を\n選んでください！");
        SetDlgItemText(IDC_WHOLE_COUNTRY, "日本列島");
        SetWindowText(" 都道府県別地図");
    }
    // Draws the flags exactly as the caller wrote them before DoModal.
    UpdateAreaButtons();
    return true;
}

void CDlgAreaSelect::OnAreaButton(int k)
{
    // Ignores any id that lies outside the flag list.
    if (k < 0 || k >= kPrefectureFlagCount)
        return;
    // The whole country is cleared first and only set again below when no prefecture remains.
    m_nAreaFlag[0] = 0;
    // In single mode, clearing every prefecture, the clicked one included, means the toggle below
    // always selects the clicked prefecture, even if it was already chosen.
    if (m_nSelectMode == 1)
        for (int n = 1; n < kPrefectureFlagCount; ++n)
            m_nAreaFlag[n] = 0;
    // The toggle turns any nonzero value to 0, so a caller value such as 2 becomes 0 on its first
    // click.
    m_nAreaFlag[k] = m_nAreaFlag[k] == 0 ? 1 : 0;
    // Summed wide: a caller's extreme field values must not overflow.
    long long selected = 0;
    for (int n = 1; n < kPrefectureFlagCount; ++n)
        selected += m_nAreaFlag[n];
    // If no prefecture is left, the whole country is selected. A click on the whole-country button
    // always ends here or with field 0 set, and UpdateAreaButtons then clears the prefectures.
    if (selected == 0)
        m_nAreaFlag[0] = 1;
    UpdateAreaButtons();
}

void CDlgAreaSelect::UpdateAreaButtons()
{
    auto* whole = item<vd::Button>(IDC_WHOLE_COUNTRY);
    // The whole country wins over the prefectures. If field 0 is 1 and some prefectures are set,
    // only field 0 survives, because the prefecture flags are zeroed here.
    if (m_nAreaFlag[0] == 1) {
        ClearPrefectureButtons();
        if (whole)
            whole->SetCheck(1);
        for (int n = 1; n < kPrefectureFlagCount; ++n)
            m_nAreaFlag[n] = 0;
        return;
    }
    // Each button mirrors its own flag, and a value other than 1 shows as unchecked.
    if (whole)
        whole->SetCheck(0);
    for (int n = 1; n < kPrefectureFlagCount; ++n)
        if (auto* button = item<vd::Button>(IDC_WHOLE_COUNTRY + n))
            button->SetCheck(m_nAreaFlag[n] == 1 ? 1 : 0);
}

// Only the button checks are cleared; the flags in m_nAreaFlag are not touched.
void CDlgAreaSelect::ClearPrefectureButtons()
{
    for (int id = IDC_WHOLE_COUNTRY + 1; id <= IDC_LAST_PREFECTURE; ++id)
        if (auto* button = item<vd::Button>(id))
            button->SetCheck(0);
}
