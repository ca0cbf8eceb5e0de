/*
 * Base of the place-name and facility pages, holding the search area: prefecture combo,
 * government-code combo and contained-text edit. Prefecture list entries read "code/name". The
 * combo shows only the names, and choosing one sets the index and derives the code and name from
 * the entry. Typed texts are taken when a control loses focus, or through TakeTypedTexts on OK.
 * The derived pages call ShowArea from OnInitDialog, ClearArea from their clear button and
 * TakeMinorChoice when their minor combo changes.
 */
#include "dialogs/SearchConditionsPage.h"

#include "dialogs/PlaceSearchClasses.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"

namespace {

// Text before the first '/', e.g. "ab/cd" gives "ab"; an entry without a slash comes back whole.
std::string BeforeSlash(const std::string& entry)
{
    return entry.substr(0, entry.find('/'));
}

// Without a slash, find gives npos, and npos + 1 wraps to 0, so the whole entry comes back.
std::string AfterSlash(const std::string& entry)
{
    return entry.substr(entry.find('/') + 1);
}

bool IsPrefectureIndex(int index)
{
    return index >= 0 && index < static_cast<int>(PrefectureList().size());
}

} // namespace

SearchConditionsPage::SearchConditionsPage(int templateId, SearchAreaIds ids) : vd::Dialog(templateId), ids_(ids)
{
    OnControl(vd::CBN_SELCHANGE, ids.prefecture, [this] { OnPrefectureChosen(); });
    OnControl(vd::CBN_KILLFOCUS, ids.prefecture, [this] { OnPrefectureLeft(); });
    OnControl(vd::CBN_KILLFOCUS, ids.governmentCode,
              [this] { m_strGovernmentCode = GetDlgItemText(ids_.governmentCode); });
    OnControl(vd::EN_KILLFOCUS, ids.containedText,
              [this] { m_strContainedText = GetDlgItemText(ids_.containedText); });
}

void SearchConditionsPage::ShowArea()
{
    // Names are appended without a reset, so this runs once for each creation of the page window.
    auto& prefectures = *item<vd::ComboBox>(ids_.prefecture);
    for (const std::string& entry : PrefectureList())
        prefectures.AddString(AfterSlash(entry));
    // A stored index outside the list is dropped to -1; a stored typed code in m_strPrefectureCode
    // is kept.
    if (IsPrefectureIndex(m_nPrefectureIndex)) {
        prefectures.SetCurSel(m_nPrefectureIndex);
        DerivePrefecture();
    } else {
        m_nPrefectureIndex = -1;
    }
    // Empty stored texts leave the controls as the template made them.
    if (!m_strGovernmentCode.empty())
        SetDlgItemText(ids_.governmentCode, m_strGovernmentCode);
    if (!m_strContainedText.empty())
        SetDlgItemText(ids_.containedText, m_strContainedText);
}

void SearchConditionsPage::ClearArea()
{
    m_nPrefectureIndex = -1;
    // Clearing the selection alone could leave typed text in the drop-down's edit, so the text is
    // emptied too.
    item<vd::ComboBox>(ids_.prefecture)->SetCurSel(-1);
    SetDlgItemText(ids_.prefecture, "");
    SetDlgItemText(ids_.governmentCode, "");
    m_strGovernmentCode.clear();
    m_strPrefectureCode.clear();
    m_strPrefectureName.clear();
}

void SearchConditionsPage::DerivePrefecture()
{
    // Precondition: m_nPrefectureIndex lies within the list; both callers check it with
    // IsPrefectureIndex first.
    const std::string& entry = PrefectureList()[static_cast<std::size_t>(m_nPrefectureIndex)];
    m_strPrefectureCode = BeforeSlash(entry);
    m_strPrefectureName = AfterSlash(entry);
}

void SearchConditionsPage::OnPrefectureChosen()
{
    const int chosen = item<vd::ComboBox>(ids_.prefecture)->GetCurSel();
    // A selection outside the list, such as -1, keeps the earlier choice.
    if (!IsPrefectureIndex(chosen))
        return;
    m_nPrefectureIndex = chosen;
    DerivePrefecture();
}

void SearchConditionsPage::OnPrefectureLeft()
{
    // Without a chosen prefecture, what was typed is taken as its code.
    if (m_nPrefectureIndex == -1)
        m_strPrefectureCode = GetDlgItemText(ids_.prefecture);
}

void SearchConditionsPage::TakeTypedTexts()
{
    m_strGovernmentCode = GetDlgItemText(ids_.governmentCode);
    m_strContainedText = GetDlgItemText(ids_.containedText);
    // Read last, so a prefecture code typed but never left is taken as well.
    OnPrefectureLeft();
}

void SearchConditionsPage::SelectName(vd::ComboBox& combo, const std::string& name)
{
    combo.SetCurSel(name.empty() ? -1 : combo.FindStringExact(-1, name));
}

void SearchConditionsPage::TakeMinorChoice(int comboId, int codeStaticId, const std::vector<SearchClass>& classes,
                                           int& code, std::string& name)
{
    auto* combo = item<vd::ComboBox>(comboId);
    const int chosen = combo->GetCurSel();
    // With nothing selected, the code, the name and the static all stay as they were.
    if (chosen < 0)
        return;
    name = combo->GetLBText(chosen);
    // If no class matches the name, the name is still updated but the code keeps its old value,
    // and the static shows that old code.
    for (const SearchClass& minor : classes)
        if (name == minor.name) {
            code = minor.code;
            break;
        }
    // Width two pads a one-digit code, so 5 shows as " 5".
    SetDlgItemText(codeStaticId, vd::format("%2d", code));
}

std::vector<vd::ui::ControlTemplate> SearchConditionsPage::AreaControls(SearchAreaIds ids, int y)
{
    using namespace vd::ui;
    // Two rows: the combos at y and the edit at y + 16, with labels 2 units lower to line up with
    // the boxes.
    return {
        ltext(vd::IDC_STATIC, "都道府県", DialogUnits{4, y + 2, 40, 10}),
        comboBox(ids.prefecture, DialogUnits{46, y, 80, 120}, vd::CBS_DROPDOWN),
        ltext(vd::IDC_STATIC, "行政コード", DialogUnits{130, y + 2, 40, 10}),
        comboBox(ids.governmentCode, DialogUnits{172, y, 60, 80}, vd::CBS_DROPDOWN),
        ltext(vd::IDC_STATIC, "含む文字", DialogUnits{4, y + 18, 40, 10}),
        edit(ids.containedText, DialogUnits{46, y + 16, 150, 12}),
    };
}
