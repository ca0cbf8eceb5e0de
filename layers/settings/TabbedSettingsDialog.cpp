/*
 * A container keeps non-owned pointers to pages added with AddPage. On its first show it loads and
 * creates them in creationOrder_, or in tab order when that list is empty. Tab notifications hide
 * the page being left and show the one chosen. OK collects every page; in single-theme mode it
 * also switches off the themes of all tabs except the current one.
 */
#include "layers/settings/TabbedSettingsDialog.h"

#include "platform/ui/dialogs/DataExchange.h"

TabbedSettingsDialog::TabbedSettingsDialog(int templateId, int tabControlId)
    : vd::Dialog(templateId), tabControlId_(tabControlId)
{
    // The old page is hidden on SELCHANGING, while the tab control still reports it as selected;
    // the new one is shown on SELCHANGE.
    OnNotify(vd::TCN_SELCHANGING, tabControlId, [this](vd::Notify& n) { OnTabChanging(n); });
    OnNotify(vd::TCN_SELCHANGE, tabControlId, [this](vd::Notify& n) { OnTabChanged(n); });
}

void TabbedSettingsDialog::AddPage(SettingsPage& page, std::string tabText)
{
    // Pages must be added before OnInitDialog, which inserts one tab per page.
    pages_.push_back({&page, std::move(tabText)});
}

void TabbedSettingsDialog::DoDataExchange(vd::DataExchange& dx)
{
    vd::DDX_Control(dx, tabControlId_, m_tab);
}

bool TabbedSettingsDialog::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    if (!IsTab(m_nCurrentTab))
        m_nCurrentTab = 0; // a remembered tab this container does not have opens the first
    for (int tab = 0; tab < pageCount(); ++tab)
        m_tab.InsertItem(tab, pages_[tab].tabText);
    UpdateStatusLine();
    return true;
}

void TabbedSettingsDialog::OnShowWindow(bool show)
{
    // Pages are created only on the first show; later shows only reselect the current tab.
    if (show && !pagesCreated_) {
        pagesCreated_ = true;
        std::vector<int> order = creationOrder_;
        if (order.empty())
            for (int tab = 0; tab < pageCount(); ++tab)
                order.push_back(tab);
        for (int tab : order) {
            // Entries in creationOrder_ that are not tabs are skipped, and tabs that a non-empty
            // order leaves out are not created here.
            if (!IsTab(tab))
                continue;
            // The page is loaded before Create, so its members are set before its controls are
            // built from them.
            LoadPage(tab);
            SettingsPage& p = page(tab);
            p.Create(this); // a child of the container, from the page's own template
            p.ShowWindow(tab == m_nCurrentTab ? vd::SW_SHOW : vd::SW_HIDE);
        }
    }
    m_tab.SetCurSel(m_nCurrentTab);
}

void TabbedSettingsDialog::OnTabChanging(vd::Notify& notify)
{
    const int leaving = m_tab.GetCurSel();
    if (IsTab(leaving))
        page(leaving).ShowWindow(vd::SW_HIDE);
    // A result of 0 lets the tab change go ahead.
    notify.result = 0;
}

void TabbedSettingsDialog::OnTabChanged(vd::Notify& notify)
{
    const int chosen = m_tab.GetCurSel();
    if (IsTab(chosen)) {
        m_nCurrentTab = chosen;
        page(chosen).ShowWindow(vd::SW_SHOW);
    }
    UpdateStatusLine();
    notify.result = 0;
}

void TabbedSettingsDialog::OnOK()
{
    // When no page was ever created, nothing is collected and the caller's values stay as they
    // were.
    if (pagesCreated_) {
        for (int tab = 0; tab < pageCount(); ++tab)
            CollectPage(tab);
        if (singleTheme_)
            for (int tab = 0; tab < pageCount(); ++tab)
                if (tab != m_nCurrentTab)
                    SwitchThemeOff(tab);
    }
    vd::Dialog::OnOK();
}

void TabbedSettingsDialog::OnCancel()
{
    // With the marker "-1", Cancel acts as OK.
    if (m_strSelectMarker == "-1") {
        OnOK(); // settings loaded from the file reach the caller the first time
        return;
    }
    vd::Dialog::OnCancel();
}

vd::ui::DialogTemplate SettingsContainerTemplate(int id, std::string caption, int tabControlId,
                                                 std::vector<vd::ui::ControlTemplate> below, int height, int width)
{
    using vd::ui::DialogUnits;
    vd::ui::DialogTemplate t;
    t.id = id;
    t.caption = std::move(caption);
    t.place = DialogUnits{0, 0, width, height};
    // OK and Cancel sit 17 units above the bottom edge; with width 230, OK is at x 186 and Cancel
    // at x 142.
    t.controls = {
        vd::ui::tabControl(tabControlId, DialogUnits{2, 4, width - 4, 113}),
        vd::ui::defPushButton(vd::IDOK, "OK", DialogUnits{width - 44, height - 17, 40, 14}),
        vd::ui::pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ", DialogUnits{width - 88, height - 17, 40, 14}),
    };
    for (auto& control : below)
        t.controls.push_back(std::move(control));
    return t;
}
