/*
 * Runs the route or area map choice. LoadMasterList reads the master file into m_astrMaster, whose
 * lines back the combo by index. Choosing a map splits its line into a name and a route path and
 * loads that file's points into m_points, which the point list and the read-only fields show
 * through the shared point display functions. Reloading the master list, at open and after the
 * maintenance dialog, drops the choice. OnOK lets through either no choice or a map whose route
 * file exists, and the entry point packs the result into one string.
 */
#include "dialogs/routemaps/RouteMapSelectDialog.h"

#include "contracts/tovendlg.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/files/RouteMasterFile.h"
#include "dialogs/points/ExternalEditor.h"
#include "dialogs/points/PointEntryDisplay.h"
#include "dialogs/routemaps/RouteMapUpdateDialog.h"
#include "platform/fs/FileSystem.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/seam/Ui.h"

#include <utility>

namespace {

using namespace vd::ui;

using namespace routemapselectids;

// WS_GROUP on the first radio button starts the group that holds auto and manual.
constexpr std::uint32_t kFirstRadio = vd::BS_AUTORADIOBUTTON | vd::WS_GROUP | vd::WS_TABSTOP;

DialogTemplate RouteMapSelectTemplate()
{
    // The point controls come from kRouteChoiceControls, so the shared display functions write
    // into the same ids.
    const PointEntryControls& c = kRouteChoiceControls;
    DialogTemplate t;
    t.id = CDlgRouteMapSelect::IDD;
    t.caption = "        ルートマップの選択";
    t.controls = {
        ltext(IDC_MAP_LABEL, "ﾙｰﾄﾏｯﾌﾟ"),
        comboBox(IDC_MAP_COMBO, {}, vd::CBS_SIMPLE | vd::WS_VSCROLL | vd::WS_TABSTOP),
        ltext(IDC_MAP_COUNT, ""),
        ltext(vd::IDC_STATIC, "(Max=512)"),
        pushButton(IDC_UPDATE, "更新"),
        groupBox(IDC_DATA_GROUP, "ﾙｰﾄﾏｯﾌﾟのデータ"),
        listBox(IDC_POINT_LIST, {}, vd::LBS_NOTIFY | vd::WS_VSCROLL | vd::WS_TABSTOP),
        ltext(c.position, ""),
        ltext(vd::IDC_STATIC, "地名"),
        edit(c.name, {}, vd::ES_READONLY),
        ltext(vd::IDC_STATIC, "項目"),
        edit(c.item, {}, vd::ES_READONLY),
        ltext(vd::IDC_STATIC, "緯度"),
        edit(c.latitude, {}, vd::ES_READONLY),
        ltext(vd::IDC_STATIC, "経度"),
        edit(c.longitude, {}, vd::ES_READONLY),
        ltext(vd::IDC_STATIC, "ﾃｷｽﾄ"),
        edit(c.textFile, {}, vd::ES_READONLY),
        ltext(vd::IDC_STATIC, "画像"),
        edit(c.pictureFile, {}, vd::ES_READONLY),
        pushButton(IDC_EDIT_DATA, "ﾃﾞｰﾀ編集"),
        groupBox(IDC_PLAY_GROUP, "ﾙｰﾄﾏｯﾌﾟの表示方法"),
        radioButton(IDC_AUTO, "自動", {}, kFirstRadio),
        radioButton(IDC_MANUAL, "手動"),
        defPushButton(vd::IDOK, "OK"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

const TemplateRegistration registration(CDialogLibraryApp::kModule, {RouteMapSelectTemplate()});

} // namespace

CDlgRouteMapSelect::CDlgRouteMapSelect() : vd::Dialog(IDD)
{
    OnControl(vd::CBN_SELCHANGE, IDC_MAP_COMBO, [this] { OnSelchangeMap(); });
    OnControl(vd::LBN_SELCHANGE, IDC_POINT_LIST, [this] { OnSelchangePoint(); });
    // A click changes the play mode the answer carries; without one, the caller's word goes back
    // unchanged.
    OnClicked(IDC_AUTO, [this] { m_strPlayMode = "AUTO"; });
    OnClicked(IDC_MANUAL, [this] { m_strPlayMode = "MANUAL"; });
    OnClicked(IDC_EDIT_DATA, [this] { OnEditData(); });
    OnClicked(IDC_UPDATE, [this] { OnUpdateMaster(); });
}

bool CDlgRouteMapSelect::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    if (m_nKind != 0) {
        SetDlgItemText(IDC_MAP_LABEL, "ｴﾘｱﾏｯﾌﾟ");
        SetDlgItemText(IDC_DATA_GROUP, "ｴﾘｱﾏｯﾌﾟのデータ");
        SetDlgItemText(IDC_PLAY_GROUP, "ｴﾘｱﾏｯﾌﾟの表示方法");
        SetWindowText("        エリアマップの選択");
    }
    LoadMasterList();
    // Any word but "AUTO", an empty one too, checks the manual button.
    CheckRadioButton(IDC_AUTO, IDC_MANUAL, m_strPlayMode == "AUTO" ? IDC_AUTO : IDC_MANUAL);
    const std::string master = RouteMasterPath(m_strRouteFolder, m_nKind);
    // The file's own entry count is compared, and the message names kMaxRouteMasterEntries + 1 as
    // the first entry left out.
    if (const int entries = CountRouteMasterEntries(master); entries > kMaxRouteMasterEntries)
        vd::ui::AfxMessageBox(vd::format("%sの一覧 %s には %d 件ありますが、表示できるのは %d 件までです。"
                                         "%d 件目からは表示されません。",
                                         MapKindName().c_str(), master.c_str(), entries, kMaxRouteMasterEntries,
                                         kMaxRouteMasterEntries + 1),
                              vd::MB_OK | vd::MB_ICONINFORMATION);
    return true;
}

std::string CDlgRouteMapSelect::MapKindName() const
{
    return m_nKind == 0 ? "ルートマップ" : "エリアマップ";
}

// OK before any choice names no map, as the caller expects; a chosen map must be one that can be
// shown.
void CDlgRouteMapSelect::OnOK()
{
    if (m_nSelected >= 0 && m_strPath.empty()) {
        vd::ui::AfxMessageBox("選んだ" + MapKindName() + "「" + m_strName +
                                  "」の行には \"@\" とルートファイルの名前がありません。ほかの" + MapKindName() +
                                  "を選んでください。",
                              vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return;
    }
    // The path is checked at OK, since the file may have gone after it was chosen.
    if (m_nSelected >= 0 && !vd::fileExists(m_strPath)) {
        vd::ui::AfxMessageBox("選んだ" + MapKindName() + "「" + m_strName + "」のルートファイルがありません: " +
                                  m_strPath,
                              vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return;
    }
    vd::Dialog::OnOK();
}

// Also run again whenever the maintenance dialog closes: its changes are written at once.
void CDlgRouteMapSelect::LoadMasterList()
{
    auto* combo = item<vd::ComboBox>(IDC_MAP_COMBO);
    combo->ResetContent();
    const std::string master = RouteMasterPath(m_strRouteFolder, m_nKind);
    // The full lines are kept so that a combo index picks its line, while the combo shows only the
    // names.
    m_astrMaster = ReadRouteMasterEntries(master);
    for (const std::string& line : m_astrMaster)
        combo->AddString(RouteMasterName(line));
    // A missing list writes no count.
    SetDlgItemText(IDC_MAP_COUNT, vd::fileExists(master) ? vd::format("計=%d", int(m_astrMaster.size())) : "");
    ForgetChoice();
}

// The list read anew may no longer hold the chosen map: a new choice is needed, and the points
// of the old one are no longer shown.
void CDlgRouteMapSelect::ForgetChoice()
{
    m_nSelected = -1;
    m_strName.clear();
    m_strPath.clear();
    m_points = PointList{};
    item<vd::ListBox>(IDC_POINT_LIST)->ResetContent();
    SetDlgItemText(kRouteChoiceControls.position, "");
    // Index 0 is outside the emptied list, so the fields are written from an empty entry.
    ShowPointEntry(*this, m_points, 0, kRouteChoiceControls);
}

void CDlgRouteMapSelect::OnSelchangeMap()
{
    const int selected = item<vd::ComboBox>(IDC_MAP_COMBO)->GetCurSel();
    if (selected < 0 || selected >= int(m_astrMaster.size()))
        return;
    m_nSelected = selected;
    // The count label now shows the position: the third of 40 maps reads "3/40".
    SetDlgItemText(IDC_MAP_COUNT, vd::format("%d/%d", selected + 1, int(m_astrMaster.size())));
    const std::string& line = m_astrMaster[std::size_t(selected)];
    m_strName = RouteMasterName(line);
    m_strPath = RouteMasterFile(line);
    // A line without a route file keeps m_nSelected and the empty path, which OnOK then reports.
    if (m_strPath.empty())
        return;
    // A route file that is gone gives no points here; OnOK tells of it.
    m_points = vd::fileExists(m_strPath) ? ReadPointList(m_strPath, PointListFilter::EmptyOnly) : PointList{};
    auto* list = item<vd::ListBox>(IDC_POINT_LIST);
    list->ResetContent();
    for (int i = 0; i < m_points.count; ++i)
        list->AddString(m_points.entry[std::size_t(i)].substr(0, m_points.entry[std::size_t(i)].find('@')));
    // The position label shows the count until a point is picked.
    ShowPointCount(*this, m_points, kRouteChoiceControls);
    ShowPointEntry(*this, m_points, 0, kRouteChoiceControls);
}

void CDlgRouteMapSelect::OnSelchangePoint()
{
    const int selected = item<vd::ListBox>(IDC_POINT_LIST)->GetCurSel();
    // GetCurSel's -1 for no selection falls outside the list, so the fields are written from an
    // empty entry.
    ShowPointPosition(*this, m_points, selected, kRouteChoiceControls);
    ShowPointEntry(*this, m_points, selected, kRouteChoiceControls);
}

void CDlgRouteMapSelect::OnEditData()
{
    // Nothing opens before a map with a route path is chosen, and the editor's result is not
    // checked.
    if (!m_strPath.empty())
        RunExternalEditor(m_strEditor, m_strPath);
}

void CDlgRouteMapSelect::OnUpdateMaster()
{
    CDlgRouteMapUpdate update;
    // The maintenance dialog works on the same master file as this one.
    update.m_strRouteFolder = m_strRouteFolder;
    update.m_nKind = m_nKind;
    // A deletion or renaming is written before the dialog closes, also when it closes with
    // ｷｬﾝｾﾙ, so the list is read anew either way.
    (void)update.DoModal();
    // Reloading forgets the choice, so a map must be chosen again.
    LoadMasterList();
}

extern "C" std::string OnRouteInformation(int kind, std::string playMode, std::string editor, std::string routeFolder)
{
    return RunEntryPoint(std::string(), [&] {
        CDlgRouteMapSelect dialog;
        dialog.m_nKind = kind;
        dialog.m_strPlayMode = std::move(playMode);
        dialog.m_strEditor = std::move(editor);
        dialog.m_strRouteFolder = std::move(routeFolder);
        if (dialog.DoModal() != vd::IDOK)
            return std::string();
        // The answer is index|name|path|play mode: OK with no map chosen and mode "AUTO" gives
        // "-1|||AUTO", and cancel gives an empty string.
        return vd::format("%d|", dialog.m_nSelected) + dialog.m_strName + "|" + dialog.m_strPath + "|" +
            dialog.m_strPlayMode;
    });
}
