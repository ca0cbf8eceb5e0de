/*
 * Builds and registers the environment settings dialog and runs its five pages as child dialogs
 * over one tab control. The caller fills the public members, and the first showing copies them
 * into the pages and creates them. Tab notifications hide the old page and show the new one, and
 * OnOK copies the pages' values back before closing. The start-up check box belongs to this dialog
 * and writes its member directly. Page, kTabTitles and pageIds must keep the same order.
 */
#include "app/settings/EnvSettingsDialog.h"

#include "app/settings/PointNameFileList.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

namespace {

using namespace vd::ui;

using namespace envsettingsids;

// Position i is the title of Page(i): position 3 is the area search page and position 4 the
// place-name and facility page.
constexpr const char* kTabTitles[CDlgEnvSettings::kPageCount] = {"地図", "ﾃｷｽﾄ･画像", "Ｅ＆Ｖ", "検索",
                                                                  "地名･公共施設"};

DialogTemplate EnvSettingsTemplate()
{
    DialogTemplate t;
    t.id = CDlgEnvSettings::IDD;
    t.caption = "環境設定";
    t.controls = {
        // Large enough for the pages, which fill its display area.
        tabControl(IDC_TABS, DialogUnits{0, 0, 280, 150}),
        checkBox(IDC_START_AS_LEFT, "前回終了時の状態で起動する"),
        ltext(vd::IDC_STATIC, "設定は次回起動時に有効になります!"),
        defPushButton(vd::IDOK, "OK"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

const TemplateRegistration registration(kProgramModule, {EnvSettingsTemplate()});

} // namespace

CDlgEnvSettings::CDlgEnvSettings(vd::Window* parent) : vd::Dialog(IDD, parent)
{
    // Any value other than "off" becomes "off" on a click, while the box shows checked only for
    // "on".
    OnClicked(IDC_START_AS_LEFT, [this] { m_strStartWhiteMap = m_strStartWhiteMap == "off" ? "on" : "off"; });
    OnNotify(vd::TCN_SELCHANGING, IDC_TABS, [this](vd::Notify&) {
        // The page of the tab being left is hidden before the selection moves; before the pages
        // exist there is nothing to hide.
        if (m_bPagesCreated)
            Page(m_tab.GetCurSel()).ShowWindow(vd::SW_HIDE);
    });
    OnNotify(vd::TCN_SELCHANGE, IDC_TABS, [this](vd::Notify&) {
        // The tab is recorded on each change, even in a session that is later cancelled; the
        // caller takes it only after OK.
        m_nEnvDialogTab = m_tab.GetCurSel();
        if (m_bPagesCreated)
            Page(m_nEnvDialogTab).ShowWindow(vd::SW_SHOW);
    });
}

vd::Dialog& CDlgEnvSettings::Page(int index)
{
    // Every index outside 1..4, including -1 from a tab control with no selection, returns the map
    // page.
    switch (index) {
    case 1: return m_pageTextPicture;
    case 2: return m_pageEditorViewer;
    case 3: return m_pageAreaSearch;
    case 4: return m_pageSearch;
    default: return m_pageMap;
    }
}

void CDlgEnvSettings::DoDataExchange(vd::DataExchange& dx)
{
    vd::DDX_Control(dx, IDC_TABS, m_tab);
}

bool CDlgEnvSettings::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    for (int i = 0; i < kPageCount; ++i)
        m_tab.InsertItem(i, kTabTitles[i]);
    CheckDlgButton(IDC_START_AS_LEFT, m_strStartWhiteMap == "on" ? vd::BST_CHECKED : vd::BST_UNCHECKED);
    // Runs before CreatePages, so the list exists by the time the map page reads it in its own
    // OnInitDialog.
    EnsurePointNameList(m_strAppDir);
    // The tab is remembered for the run only; anything else opens the first.
    if (m_nEnvDialogTab < 0 || m_nEnvDialogTab >= kPageCount)
        m_nEnvDialogTab = 0;
    m_tab.SetCurSel(m_nEnvDialogTab);
    return true;
}

void CDlgEnvSettings::OnShowWindow(bool show)
{
    // Pages are created once, at the first showing; later show calls leave them as they are.
    if (show && !m_bPagesCreated)
        CreatePages();
}

void CDlgEnvSettings::CreatePages()
{
    // The values must be on the pages before Create, since each page's OnInitDialog sets its
    // controls from them.
    m_pageMap.m_nMapFrame = m_nMapFrame;
    m_pageMap.m_nMapMode = m_nMapMode;
    m_pageMap.m_strSheetSelect = m_strSheetSelect;
    m_pageMap.m_strSiteNameFile = m_strSiteNameFile;
    m_pageMap.m_nScreen = m_nScreen;
    m_pageMap.m_nPrfMpData = m_nPrfMpData;
    m_pageMap.m_strAppDir = m_strAppDir;
    m_pageMap.m_strEditor = m_strEditor;

    m_pageTextPicture.m_strTextAppear = m_strTextAppear;
    m_pageTextPicture.m_strTextWithPicture = m_strTextWithPicture;
    m_pageTextPicture.m_nBackGrandColor = m_nBackGrandColor;
    m_pageTextPicture.m_keywords = m_keywords;
    m_pageTextPicture.m_strBmpBackground = m_strBmpBackground;
    m_pageTextPicture.m_nJpegProcess = m_nJpegProcess;
    m_pageTextPicture.m_nPicturePosition = m_nPicturePosition;

    m_pageEditorViewer.m_strEditor = m_strEditor;
    m_pageEditorViewer.m_strViewer = m_strViewer;

    m_pageAreaSearch.m_nAreaSearch = m_nAreaSearch;
    m_pageAreaSearch.m_nAreaShape = m_nAreaShape;
    m_pageAreaSearch.m_nAreaSizeKm = m_nAreaSizeKm;

    m_pageSearch.m_strAnnotationTable = m_strAnnotationTable;
    m_pageSearch.m_strPublicFacilityTable = m_strPublicFacilityTable;
    m_pageSearch.m_nOutputElevation = m_nOutputElevation;
    m_pageSearch.m_nHideFoundPlaces = m_nHideFoundPlaces;

    const int pageIds[kPageCount] = {CDlgEnvMap::IDD, CDlgEnvTextPicture::IDD, CDlgEnvEditorViewer::IDD,
                                     CDlgEnvAreaSearch::IDD, CDlgEnvSearch::IDD};
    for (int i = 0; i < kPageCount; ++i) {
        // Each page is created as a child of this dialog from its template id, and only the
        // current tab's page starts visible.
        Page(i).Create(pageIds[i], this);
        Page(i).ShowWindow(i == m_nEnvDialogTab ? vd::SW_SHOW : vd::SW_HIDE);
    }
    m_bPagesCreated = true;
}

void CDlgEnvSettings::OnOK()
{
    // Without pages there is nothing to gather, so the members keep what the caller filled in.
    if (m_bPagesCreated) {
        m_nMapFrame = m_pageMap.m_nMapFrame;
        m_nMapMode = m_pageMap.m_nMapMode;
        m_strSheetSelect = m_pageMap.m_strSheetSelect;
        m_strSiteNameFile = m_pageMap.m_strSiteNameFile;
        m_nScreen = m_pageMap.m_nScreen;
        m_nPrfMpData = m_pageMap.m_nPrfMpData;

        m_strTextAppear = m_pageTextPicture.m_strTextAppear;
        m_strTextWithPicture = m_pageTextPicture.m_strTextWithPicture;
        m_nBackGrandColor = m_pageTextPicture.m_nBackGrandColor;
        m_keywords = m_pageTextPicture.m_keywords;
        m_strBmpBackground = m_pageTextPicture.m_strBmpBackground;
        m_nJpegProcess = m_pageTextPicture.m_nJpegProcess;
        m_nPicturePosition = m_pageTextPicture.m_nPicturePosition;

        m_strEditor = m_pageEditorViewer.m_strEditor;
        m_strViewer = m_pageEditorViewer.m_strViewer;

        m_nAreaSearch = m_pageAreaSearch.m_nAreaSearch;
        m_nAreaShape = m_pageAreaSearch.m_nAreaShape;
        m_nAreaSizeKm = m_pageAreaSearch.m_nAreaSizeKm;

        m_strAnnotationTable = m_pageSearch.m_strAnnotationTable;
        m_strPublicFacilityTable = m_pageSearch.m_strPublicFacilityTable;
        m_nOutputElevation = m_pageSearch.m_nOutputElevation;
        m_nHideFoundPlaces = m_pageSearch.m_nHideFoundPlaces;
    }
    EndDialog(vd::IDOK);
}
