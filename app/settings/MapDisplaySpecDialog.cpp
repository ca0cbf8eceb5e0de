/*
 * Runs the tabbed map display dialog over a copy of the settings. OnInitDialog fills the tab and
 * picks the opening page. OnShowWindow then creates the four pages once, each with its slice of
 * m_spec, and the tab notifications hide the old page and show the new one. OnOK gathers the
 * pages' values back into m_spec, while the pointer-coordinate box writes to m_spec directly from
 * its click handler.
 */
#include "app/settings/MapDisplaySpecDialog.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

namespace {

using namespace vd::ui;

using namespace mapspecids;
constexpr int kPageCount = 4;

DialogTemplate MapDisplaySpecTemplate()
{
    DialogTemplate t;
    t.id = CDlgMapDisplaySpec::IDD;
    t.caption = "地図の表示仕様";
    t.controls = {
        // Sized for the largest page, which fills the tab's display area.
        tabControl(IDC_TAB, DialogUnits{0, 0, 260, 150}),
        checkBox(IDC_POINTER_COORDS, "ポインタ座標", {}, vd::BS_CHECKBOX),
        defPushButton(vd::IDOK, "OK"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

const TemplateRegistration registration(kProgramModule, {MapDisplaySpecTemplate()});

constexpr const char* kTabNames[kPageCount] = {"地名", "登録地点", "地図", "距離"};

} // namespace

CDlgMapDisplaySpec::CDlgMapDisplaySpec(vd::Window* parent) : vd::Dialog(IDD, parent)
{
    // The box is a plain check box, so this handler flips the value and sets the check itself. Any
    // value but 1 shows unchecked: a stored 2 shows unchecked, and a click turns it into 0.
    OnClicked(IDC_POINTER_COORDS, [this] {
        m_spec.m_nPointerCoords = ToggledFlag(m_spec.m_nPointerCoords);
        CheckDlgButton(IDC_POINTER_COORDS, m_spec.m_nPointerCoords == 1 ? 1 : 0);
    });
    OnNotify(vd::TCN_SELCHANGING, IDC_TAB, [this](vd::Notify&) { OnTabChanging(); });
    OnNotify(vd::TCN_SELCHANGE, IDC_TAB, [this](vd::Notify&) { OnTabChanged(); });
}

void CDlgMapDisplaySpec::DoDataExchange(vd::DataExchange& dx)
{
    vd::DDX_Control(dx, IDC_TAB, m_tab);
}

vd::Dialog& CDlgMapDisplaySpec::Page(int index)
{
    switch (index) {
    case 0: return m_pagePlaceName;
    case 1: return m_pagePoint;
    case 2: return m_pageWhiteMap;
    // Index 3 and any other index fall to the distance page.
    default: return m_pageDistance;
    }
}

bool CDlgMapDisplaySpec::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    for (int i = 0; i < kPageCount; ++i)
        m_tab.InsertItem(i, kTabNames[i]);
    // Only this dialog sets the tab; anything else opens on the first.
    if (m_spec.m_nSpecDialogTab < 0 || m_spec.m_nSpecDialogTab >= kPageCount)
        m_spec.m_nSpecDialogTab = 0;
    m_tab.SetCurSel(m_spec.m_nSpecDialogTab);
    CheckDlgButton(IDC_POINTER_COORDS, m_spec.m_nPointerCoords == 1 ? 1 : 0);
    return true;
}

void CDlgMapDisplaySpec::OnShowWindow(bool show)
{
    vd::Dialog::OnShowWindow(show);
    if (!show || m_bPagesCreated)
        return;
    // Set once, so a later show leaves the created pages and their edited values alone.
    m_bPagesCreated = true;
    m_pagePlaceName.m_values = m_spec.placeName;
    m_pagePoint.m_values = m_spec.point;
    m_pageWhiteMap.m_values = m_spec.whiteMap;
    m_pageDistance.m_values = m_spec.distance;
    for (int i = 0; i < kPageCount; ++i) {
        vd::Dialog& page = Page(i);
        page.Create(page.templateId(), this);
        page.ShowWindow(i == m_spec.m_nSpecDialogTab ? vd::SW_SHOW : vd::SW_HIDE);
    }
}

void CDlgMapDisplaySpec::OnTabChanging()
{
    // Runs before the selection moves, so GetCurSel still names the page being left.
    Page(m_tab.GetCurSel()).ShowWindow(vd::SW_HIDE);
}

void CDlgMapDisplaySpec::OnTabChanged()
{
    m_spec.m_nSpecDialogTab = m_tab.GetCurSel();
    Page(m_spec.m_nSpecDialogTab).ShowWindow(vd::SW_SHOW);
}

void CDlgMapDisplaySpec::OnOK()
{
    // If the dialog was never shown the pages were never filled, so m_spec keeps the values it was
    // given.
    if (m_bPagesCreated) {
        // ReadKeyword is called before the point values are copied, so whatever it stores into
        // m_values reaches m_spec.point.
        m_pagePoint.ReadKeyword();
        m_spec.placeName = m_pagePlaceName.m_values;
        m_spec.point = m_pagePoint.m_values;
        m_spec.whiteMap = m_pageWhiteMap.m_values;
        m_spec.distance = m_pageDistance.m_values;
    }
    vd::Dialog::OnOK();
}
