/*
 * Builds and registers the region division dialog's template, then keeps six regions' names and
 * corner texts in m_divisions as edits gain and lose focus. A name edit gaining focus makes that
 * region current and loads its corners into the four shared corner edits. Leaving a corner edit
 * files its text under the current region.
 */
#include "app/registration/RegionDivisionDialog.h"

#include "platform/text/Format.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

namespace {

using namespace vd::ui;
using namespace regiondivisionids;

DialogTemplate RegionDivisionTemplate()
{
    DialogTemplate t;
    t.id = CDlgRegionDivision::IDD;
    t.caption = "                 地域区分の登録";
    t.controls = {
        ltext(vd::IDC_STATIC, "最初に地域名を指定して、次にその地域の緯度・経度を指定してください。"),
    };
    // Each region gets a numbered label, (1) to (6), followed by its name edit, in kNameEdits
    // order.
    for (int k = 0; k < 6; ++k) {
        t.controls.push_back(ltext(vd::IDC_STATIC, vd::format("(%d)", k + 1)));
        t.controls.push_back(edit(kNameEdits[k]));
    }
    const std::vector<ControlTemplate> rest = {
        ltext(vd::IDC_STATIC, "今フォーカスがある地域"),
        ltext(IDC_FOCUS_CAPTION, ""),
        ltext(IDC_FOCUS_NAME, ""),
        ltext(vd::IDC_STATIC, "南西隅"),
        ltext(vd::IDC_STATIC, "緯度"),
        edit(IDC_SW_LATITUDE),
        ltext(vd::IDC_STATIC, "経度"),
        edit(IDC_SW_LONGITUDE),
        ltext(vd::IDC_STATIC, "北東隅"),
        ltext(vd::IDC_STATIC, "緯度"),
        edit(IDC_NE_LATITUDE),
        ltext(vd::IDC_STATIC, "経度"),
        edit(IDC_NE_LONGITUDE),
        defPushButton(vd::IDOK, "登録"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    t.controls.insert(t.controls.end(), rest.begin(), rest.end());
    return t;
}

// The template is registered with kProgramModule when this translation unit's statics are
// initialized.
const TemplateRegistration registration(kProgramModule, {RegionDivisionTemplate()});

} // namespace

CDlgRegionDivision::CDlgRegionDivision(vd::Window* parent) : vd::Dialog(IDD, parent)
{
    // k is captured by value, so each name edit's handlers know which region they stand for.
    for (int k = 0; k < 6; ++k) {
        OnControl(vd::EN_SETFOCUS, kNameEdits[k], [this, k] { OnNameFocus(k); });
        OnControl(vd::EN_KILLFOCUS, kNameEdits[k], [this, k] { OnNameLeft(k); });
    }
    for (int id : {IDC_SW_LATITUDE, IDC_SW_LONGITUDE, IDC_NE_LATITUDE, IDC_NE_LONGITUDE})
        OnControl(vd::EN_KILLFOCUS, id, [this, id] { OnCornerLeft(id); });
}

bool CDlgRegionDivision::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    // Only the names are filled here; the corner edits stay empty until a name edit gets the
    // focus.
    for (int k = 0; k < 6; ++k)
        SetDlgItemText(kNameEdits[k], m_divisions.name[std::size_t(k)]);
    return true;
}

void CDlgRegionDivision::OnNameFocus(int region)
{
    const std::size_t k = std::size_t(region);
    m_nFocusRegion = region;
    // For example, focus on the third name edit (region 2) shows the caption 地域(3) and region 2's
    // four corners.
    m_strFocusCaption = vd::format("地域(%d)", region + 1);
    SetDlgItemText(IDC_FOCUS_CAPTION, m_strFocusCaption);
    SetDlgItemText(kNameEdits[region], m_divisions.name[k]);
    SetDlgItemText(IDC_SW_LATITUDE, m_divisions.swLatitude[k]);
    SetDlgItemText(IDC_SW_LONGITUDE, m_divisions.swLongitude[k]);
    SetDlgItemText(IDC_NE_LATITUDE, m_divisions.neLatitude[k]);
    SetDlgItemText(IDC_NE_LONGITUDE, m_divisions.neLongitude[k]);
    SetDlgItemText(IDC_FOCUS_NAME, m_divisions.name[k]);
}

void CDlgRegionDivision::OnNameLeft(int region)
{
    // Leaving a name also sets the current region, under which later corner edits are stored.
    m_nFocusRegion = region;
    m_divisions.name[std::size_t(region)] = GetDlgItemText(kNameEdits[region]);
}

void CDlgRegionDivision::OnCornerLeft(int id)
{
    // Corners go to the region whose name edit last had or left the focus; before any, region 0.
    const std::size_t k = std::size_t(m_nFocusRegion);
    const std::string text = GetDlgItemText(id);
    switch (id) {
    case IDC_SW_LATITUDE:
        m_divisions.swLatitude[k] = text;
        break;
    case IDC_SW_LONGITUDE:
        m_divisions.swLongitude[k] = text;
        break;
    case IDC_NE_LATITUDE:
        m_divisions.neLatitude[k] = text;
        break;
    // Any other id is IDC_NE_LONGITUDE, the only remaining id bound to this handler.
    default:
        m_divisions.neLongitude[k] = text;
        break;
    }
}

bool EditRegionDivisions(RegionDivisions& divisions)
{
    CDlgRegionDivision dialog;
    dialog.m_divisions = divisions;
    // On cancel the caller's divisions are left untouched.
    if (dialog.DoModal() != vd::IDOK)
        return false;
    divisions = dialog.m_divisions;
    return true;
}
