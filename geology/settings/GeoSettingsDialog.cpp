/*
 * Runs a tabbed settings dialog over four theme pages that the derived dialogs own and pass in by
 * reference. OnInitDialog loads each page from the selection strings, OnShowWindow creates the
 * page windows on the first show only, the tab notifications hide the page being left and show the
 * one chosen, and OnOK collects every page back into the same strings. The references are bound in
 * the base constructor before the derived members exist, so the constructor only registers
 * handlers and must not touch the pages.
 */
#include "geology/settings/GeoSettingsDialog.h"

#include "geology/settings/GeoSettingsTemplates.h"
#include "layers/settings/files/DataFileChoice.h"
#include "platform/ui/dialogs/DataExchange.h"

#include <array>

using namespace geoids;

namespace {

constexpr int kTabs = 4;
constexpr int kValleyTab = 3;
// A data set's code: the first eight bytes of the chosen file's name.
constexpr int kDataSetCodeBytes = 8;

const std::array<const char*, kTabs> kTabTexts = {"表層地質", " 土壌", "地形分類", " 谷密度"};
const std::array<const char*, kTabs> kModeCaptions = {"岩石の区分の表示方法", "土壌統計群の表示方法",
                                                      "主分類の表示方法", "谷密度の表示方法"};

// Guards every index into the tab arrays and into page(), which would otherwise map any
// out-of-range tab to the valley page.
bool IsTab(int tab) { return tab >= 0 && tab < kTabs; }

} // namespace

GeoSettingsDialog::GeoSettingsDialog(int templateId, GeoRockPage& rock, GeoClassPage& soil, GeoClassPage& terrain,
                                     GeoValleyPage& valley)
    : vd::Dialog(templateId), rock_(rock), soil_(soil), terrain_(terrain), valley_(valley)
{
    // The changing notification is read while the old tab is still selected and the change
    // notification after the new one is, so one handler can hide a page and the other can show
    // one.
    OnNotify(vd::TCN_SELCHANGING, kTabControl, [this](vd::Notify& n) { OnTabChanging(n); });
    OnNotify(vd::TCN_SELCHANGE, kTabControl, [this](vd::Notify& n) { OnTabChanged(n); });
    // The toggle runs first and the box is then re-checked from the member, so the box always
    // mirrors m_nLayerSwitch.
    OnClicked(kLayerSwitch, [this] {
        ToggleLayerSwitch();
        ShowLayerSwitch();
    });
    // The display mode is kept only through these clicks, because DoDataExchange binds the tab
    // control alone.
    OnClicked(kMeshMapRadio, [this] { m_nDisplayMode = 0; });
    OnClicked(kAttributeRadio, [this] { m_nDisplayMode = 1; });
    OnClicked(kFileButton, [this] { ChooseData(); });
}

void GeoSettingsDialog::DoDataExchange(vd::DataExchange& dx) { vd::DDX_Control(dx, kTabControl, m_tab); }

vd::Dialog& GeoSettingsDialog::page(int tab)
{
    switch (tab) {
    case 0:
        return rock_;
    case 1:
        return soil_;
    case 2:
        return terrain_;
    default:
        return valley_;
    }
}

bool GeoSettingsDialog::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    if (!IsTab(m_nCurrentTab))
        m_nCurrentTab = 0; // a remembered tab the dialog does not have opens the first
    for (int tab = 0; tab < kTabs; ++tab)
        m_tab.InsertItem(tab, kTabTexts[tab]);
    ShowCaptions(m_nCurrentTab);
    ShowLayerSwitch();
    CheckDlgButton(m_nDisplayMode == 0 ? kMeshMapRadio : kAttributeRadio, 1);
    // The pages hold the selections from the start, so that OK answers them even before the
    // pages were built.
    valley_.Load(m_strValley);
    terrain_.Load(m_strTerrain);
    soil_.Load(m_strSoil);
    rock_.Load(m_strRock, m_strEra);
    return true;
}

void GeoSettingsDialog::OnShowWindow(bool show)
{
    if (show && !pagesBuilt_) {
        pagesBuilt_ = true;
        // Pages are created once, and only the page of the current tab is left visible.
        for (const int tab : {3, 2, 1, 0}) {
            vd::Dialog& p = page(tab);
            p.Create(this);
            p.ShowWindow(tab == m_nCurrentTab ? vd::SW_SHOW : vd::SW_HIDE);
        }
    }
    // This runs on every call, hidden or shown, so the tab strip follows m_nCurrentTab.
    m_tab.SetCurSel(m_nCurrentTab);
}

void GeoSettingsDialog::OnTabChanging(vd::Notify& notify)
{
    const int leaving = m_tab.GetCurSel();
    if (IsTab(leaving) && pagesBuilt_)
        page(leaving).ShowWindow(vd::SW_HIDE);
    notify.result = 0;
}

void GeoSettingsDialog::OnTabChanged(vd::Notify& notify)
{
    const int chosen = m_tab.GetCurSel();
    if (IsTab(chosen)) {
        m_nCurrentTab = chosen;
        // Before the pages exist only the tab index and the captions change; OnShowWindow later
        // shows the page matching m_nCurrentTab.
        if (pagesBuilt_)
            page(chosen).ShowWindow(vd::SW_SHOW);
        ShowCaptions(chosen);
    }
    notify.result = 0;
}

void GeoSettingsDialog::ShowCaptions(int tab) { SetDlgItemText(kModeCaption, kModeCaptions[tab]); }

void GeoSettingsDialog::ShowLayerSwitch() { CheckDlgButton(kLayerSwitch, m_nLayerSwitch == 1 ? 1 : 0); }

void GeoSettingsDialog::OnOK()
{
    // The pages were loaded in OnInitDialog, so these return the passed selections even when a
    // page was never shown.
    m_strValley = valley_.Collected();
    m_strTerrain = terrain_.Collected();
    m_strSoil = soil_.Collected();
    m_strRock = rock_.CollectedRock();
    m_strEra = rock_.CollectedEra();
    vd::Dialog::OnOK();
}

// ---- Natural-terrain data set

CDlgGeoSet::CDlgGeoSet() : GeoSettingsDialog(kGeoSetDialog, m_pageRock, m_pageSoil, m_pageTerrain, m_pageValley) {}

bool CDlgGeoSet::OnInitDialog()
{
    // The base call reaches the derived ShowCaptions, because the object is fully built by now.
    GeoSettingsDialog::OnInitDialog();
    if (!m_strDataSet.empty())
        SetDlgItemText(kDataText, m_strDataSet);
    return true;
}

void CDlgGeoSet::ShowCaptions(int tab)
{
    static const std::array<const char*, kTabs> themes = {"表層地質", "  土壌", "地形分類", " 谷密度"};
    GeoSettingsDialog::ShowCaptions(tab);
    SetDlgItemText(kThemeCaption, themes[tab]);
}

// 0 becomes 1 and any other value becomes 0, so a stored 2 turns into 0 here but into 1 in
// CDlgNtrSet.
void CDlgGeoSet::ToggleLayerSwitch() { m_nLayerSwitch = m_nLayerSwitch == 0 ? 1 : 0; }

void CDlgGeoSet::ChooseData()
{
    const auto choice = ChooseDataFolder();
    if (!choice)
        return;
    m_strDataSet = DataFolderText(*choice, kDataSetCodeBytes);
    SetDlgItemText(kDataText, m_strDataSet);
}

// ---- Land-classification and valley-density files

CDlgNtrSet::CDlgNtrSet() : GeoSettingsDialog(kNtrSetDialog, m_pageRock, m_pageSoil, m_pageTerrain, m_pageValley) {}

void CDlgNtrSet::ShowCaptions(int tab)
{
    static const std::array<const char*, kTabs> themes = {"表層地質", "　土壌", "地形分類", " 谷密度"};
    GeoSettingsDialog::ShowCaptions(tab);
    SetDlgItemText(kThemeCaption, themes[tab]);
    const bool valley = tab == kValleyTab;
    SetDlgItemText(kDataHeading, valley ? "谷密度ﾒｯｼｭ" : "土地分類ﾒｯｼｭ");
    // Each tab shows its own file: the valley tab shows the valley-density path and the other
    // three show the land-classification path.
    SetDlgItemText(kDataText, valley ? m_strValleyFile : m_strClassFile);
}

void CDlgNtrSet::ToggleLayerSwitch() { m_nLayerSwitch = m_nLayerSwitch == 1 ? 0 : 1; }

void CDlgNtrSet::ChooseData()
{
    const auto path = ChooseDataFile();
    if (!path)
        return;
    (m_nCurrentTab == kValleyTab ? m_strValleyFile : m_strClassFile) = *path;
    SetDlgItemText(kDataText, *path);
}
