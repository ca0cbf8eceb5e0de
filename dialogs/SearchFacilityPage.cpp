/*
 * Public-facility page of the search. It has major and minor class combos fed by
 * FacilityMajorClasses and FacilityMinorClasses, with the shared area rows below them. Choosing a
 * major records its code and name, shows the code, forgets the minor and refills the minor list.
 * Choosing a minor goes through TakeMinorChoice. The clear button resets the classes and the area.
 * The page is a child window of the search dialog, and the stored choices are restored by name in
 * OnInitDialog.
 */
#include "dialogs/SearchFacilityPage.h"

#include "dialogs/DialogLibraryApp.h"
#include "dialogs/PlaceSearchClasses.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"

namespace {

using namespace vd::ui;

using namespace searchfacilityids;

// The same ids go to the base constructor and to AreaControls, so the template and the base's
// handlers agree.
constexpr SearchAreaIds kAreaIds{IDC_PREFECTURE, IDC_GOVERNMENT, IDC_TEXT};

DialogTemplate SearchFacilityTemplate()
{
    DialogTemplate t;
    t.id = CDlgSearchFacility::IDD;
    // A child window placed inside the search dialog's tab area.
    t.style = vd::WS_CHILD;
    t.place = DialogUnits{4, 16, 250, 120};
    t.controls = {
        ltext(vd::IDC_STATIC, "大分類", DialogUnits{4, 6, 40, 10}),
        comboBox(IDC_MAJOR, DialogUnits{46, 4, 150, 100}),
        ltext(IDC_MAJOR_CODE, "", DialogUnits{200, 6, 16, 10}),
        ltext(vd::IDC_STATIC, "小分類", DialogUnits{4, 22, 40, 10}),
        comboBox(IDC_MINOR, DialogUnits{46, 20, 150, 100}),
        ltext(IDC_MINOR_CODE, "", DialogUnits{200, 22, 16, 10}),
        pushButton(IDC_CLEAR, "条件ｸﾘｱｰ", DialogUnits{190, 96, 50, 14}),
    };
    // Area rows start at y 36, below the minor row at y 20.
    for (auto& control : SearchConditionsPage::AreaControls(kAreaIds, 36))
        t.controls.push_back(std::move(control));
    return t;
}

const TemplateRegistration registration(CDialogLibraryApp::kModule, {SearchFacilityTemplate()});

} // namespace

CDlgSearchFacility::CDlgSearchFacility() : SearchConditionsPage(IDD, kAreaIds)
{
    OnControl(vd::CBN_SELCHANGE, IDC_MAJOR, [this] { OnMajorChosen(); });
    OnControl(vd::CBN_SELCHANGE, IDC_MINOR, [this] { OnMinorChosen(); });
    OnClicked(IDC_CLEAR, [this] { OnClear(); });
}

bool CDlgSearchFacility::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    ShowArea();
    auto* majors = item<vd::ComboBox>(IDC_MAJOR);
    for (const SearchClass& major : FacilityMajorClasses())
        majors->AddString(major.name);
    // Restoring goes by the stored names; an unknown name selects nothing, yet the minor list is
    // still filled from the major code.
    if (m_nMajorCode != -1) {
        SelectName(*majors, m_strMajorName);
        FillMinorClasses();
        if (m_nMinorCode != -1)
            SelectName(*item<vd::ComboBox>(IDC_MINOR), m_strMinorName);
    }
    return true;
}

void CDlgSearchFacility::FillMinorClasses()
{
    auto* minors = item<vd::ComboBox>(IDC_MINOR);
    minors->ResetContent();
    for (const SearchClass& minor : FacilityMinorClasses(m_nMajorCode))
        minors->AddString(minor.name);
}

void CDlgSearchFacility::OnMajorChosen()
{
    const int chosen = item<vd::ComboBox>(IDC_MAJOR)->GetCurSel();
    const auto& majors = FacilityMajorClasses();
    // Guards the index into the major classes; -1 or a stale index is ignored.
    if (chosen < 0 || chosen >= static_cast<int>(majors.size()))
        return;
    // The old minor belongs to the previous major, so it is forgotten before the new list is
    // filled.
    m_nMinorCode = -1;
    m_strMinorName.clear();
    m_nMajorCode = majors[static_cast<std::size_t>(chosen)].code;
    m_strMajorName = majors[static_cast<std::size_t>(chosen)].name;
    SetDlgItemText(IDC_MAJOR_CODE, vd::format("%2d", m_nMajorCode));
    SetDlgItemText(IDC_MINOR_CODE, "");
    FillMinorClasses();
}

void CDlgSearchFacility::OnMinorChosen()
{
    TakeMinorChoice(IDC_MINOR, IDC_MINOR_CODE, FacilityMinorClasses(m_nMajorCode), m_nMinorCode, m_strMinorName);
}

void CDlgSearchFacility::OnClear()
{
    m_nMajorCode = m_nMinorCode = -1;
    m_strMajorName.clear();
    m_strMinorName.clear();
    item<vd::ComboBox>(IDC_MAJOR)->SetCurSel(-1);
    item<vd::ComboBox>(IDC_MINOR)->ResetContent();
    for (int text : {IDC_MAJOR_CODE, IDC_MINOR_CODE})
        SetDlgItemText(text, "");
    // The contained text is left as typed; ClearArea forgets only the prefecture and the
    // government code.
    ClearArea();
}
