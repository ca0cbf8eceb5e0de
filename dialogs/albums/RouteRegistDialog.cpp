/*
 * Lays out the naming dialog for a route or area map and registers its template with the library's
 * module, then fills it when shown. The caller sets m_strKind and m_entries before the dialog
 * opens and reads m_strRouteName after it closes. OnInitDialog lists the entries, shows their
 * count and proposes a name built from the first entry and that count. OnOK copies the edited name
 * back.
 */
#include "dialogs/albums/RouteRegistDialog.h"

#include "dialogs/DialogLibraryApp.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"

namespace {

using namespace vd::ui;

using namespace routeregistids;

DialogTemplate RouteRegistTemplate()
{
    DialogTemplate t;
    t.id = CDlgRouteRegist::IDD;
    t.caption = "            ルート登録";
    t.controls = {
        ltext(IDC_KIND, "ルート"),
        listBox(IDC_POINTS, {}, vd::LBS_NOTIFY | vd::WS_VSCROLL | vd::WS_TABSTOP),
        ltext(IDC_COUNT, ""),
        ltext(vd::IDC_STATIC, "名前"),
        edit(IDC_NAME),
        defPushButton(vd::IDOK, "登録"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

// This is a namespace-scope object, so the template is added to CDialogLibraryApp::kModule during
// static initialization, with no call needed.
const TemplateRegistration registration(CDialogLibraryApp::kModule, {RouteRegistTemplate()});

} // namespace

std::string DefaultRouteName(const std::string& firstEntry, const std::string& countText)
{
    const std::string listed = ListedPart(firstEntry);
    // With no '#' the whole listed part is kept: "Hill#2" and "5地点" give "Hill(計5地点)".
    return listed.substr(0, listed.find('#')) + "(計" + countText + ")";
}

CDlgRouteRegist::CDlgRouteRegist() : vd::Dialog(IDD) {}

bool CDlgRouteRegist::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    // Any other kind, including an empty one, keeps the template's route labels.
    if (m_strKind == "AreaMap") {
        SetDlgItemText(IDC_KIND, "エリア");
        SetWindowText("            エリア登録");
    }
    auto* points = item<vd::ListBox>(IDC_POINTS);
    for (const std::string& entry : m_entries.entry)
        if (!entry.empty() && entry != kPointListEnd)
            points->AddString(ListedPart(entry));
    // The count is taken from the filled list box, so empty entries and kPointListEnd are not
    // counted.
    const std::string countText = vd::format("%d地点", points->GetCount());
    SetDlgItemText(IDC_COUNT, countText);
    // It is stored as well as shown, so a Cancel leaves m_strRouteName holding the proposed name.
    m_strRouteName = DefaultRouteName(m_entries.entry[0], countText);
    SetDlgItemText(IDC_NAME, m_strRouteName);
    return true;
}

void CDlgRouteRegist::OnOK()
{
    m_strRouteName = GetDlgItemText(IDC_NAME);
    EndDialog(vd::IDOK);
}
