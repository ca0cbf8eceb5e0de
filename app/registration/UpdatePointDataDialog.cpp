/*
 * Builds and registers the update dialog's template, then runs it. The constructor binds each
 * button, the list's selection change and each edit's focus loss to a handler, so the m_str fields
 * follow what the user types. FillList runs at start and after each region button: it shows the
 * division names, works out the region's bounds, lists the records inside them, and keeps
 * m_anListIndex mapping each list position to its record index. ShowPoint is the only code here
 * that sets the chosen point and copies its fields into the edits. The deletion rewrites the data
 * file by the chosen line and closes with state kDeleted.
 */
#include "app/registration/UpdatePointDataDialog.h"

#include "app/registration/PictureFileChooser.h"
#include "app/registration/PointDataFileWrites.h"
#include "app/registration/PointRecordText.h"
#include "dialogs/files/PointLineFiles.h"
#include "platform/text/Format.h"
#include "platform/text/StringOps.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"
#include "userdata/KeyLineRewrite.h"

namespace {

using namespace vd::ui;
using namespace updatepointids;

// The division buttons start with no caption; ShowDivisionNames gives them their names when the
// list is first filled.
DialogTemplate UpdatePointDataTemplate()
{
    DialogTemplate t;
    t.id = CDlgUpdatePointData::IDD;
    t.caption = "              登録ﾃﾞｰﾀの更新";
    t.controls = {
        ltext(vd::IDC_STATIC, "地名"),
        edit(IDC_NAME),
        ltext(vd::IDC_STATIC, "項目"),
        edit(IDC_ITEM),
        ltext(vd::IDC_STATIC, "緯度"),
        edit(IDC_LATITUDE),
        ltext(vd::IDC_STATIC, "経度"),
        edit(IDC_LONGITUDE),
        edit(IDC_TEXT_FILE),
        pushButton(IDC_TEXT_CHOOSER, "ﾌｧｲﾙ"),
        edit(IDC_PICTURE_FILE),
        pushButton(IDC_PICTURE_CHOOSER, "ﾌｧｲﾙ"),
        ltext(vd::IDC_STATIC, "ｳｪﾌﾞﾍﾟｰｼﾞはﾃｷｽﾄﾌｧｲﾙ欄で更新してください！"),
        listBox(IDC_LIST, {}, vd::LBS_NOTIFY | vd::WS_VSCROLL),
        ltext(IDC_COUNT, ""),
        groupBox(vd::IDC_STATIC, "地域"),
    };
    // Seven captions, matched index for index with the seven ids of kRegionButtons.
    const char* regionNames[] = {"全国", "北海道", "東北", "関東信越", "近畿中部", "中国四国", "九州沖縄"};
    for (int i = 0; i < 7; ++i)
        t.controls.push_back(pushButton(kRegionButtons[i], regionNames[i]));
    t.controls.push_back(edit(IDC_REGION));
    t.controls.push_back(groupBox(vd::IDC_STATIC, "区域"));
    for (int id : kDivisionButtons)
        t.controls.push_back(pushButton(id, ""));
    const std::vector<ControlTemplate> rest = {
        pushButton(IDC_DIVISION_SETTINGS, "区分設定"),
        pushButton(IDC_END_UPDATE, "更新を終了"),
        pushButton(IDC_DELETE_LINE, "ｶｰｿﾙ行削除"),
        defPushButton(vd::IDOK, "OK"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    t.controls.insert(t.controls.end(), rest.begin(), rest.end());
    return t;
}

// A namespace-scope object, so its construction adds the template under kProgramModule during
// static initialisation.
const TemplateRegistration registration(kProgramModule, {UpdatePointDataTemplate()});

} // namespace

// The three record vectors and m_anListIndex get kRecordRoom slots up front; the handlers index
// them directly. The division buttons share OnRegionButton with the fixed regions, and the id
// tells which button was pressed.
CDlgUpdatePointData::CDlgUpdatePointData(vd::Window* parent)
    : vd::Dialog(IDD, parent), m_anListIndex(kRecordRoom, 0), m_astrRecord(kRecordRoom),
      m_astrLongitude(kRecordRoom), m_astrLatitude(kRecordRoom)
{
    for (int id : kRegionButtons)
        OnClicked(id, [this, id] { OnRegionButton(id); });
    for (int id : kDivisionButtons)
        OnClicked(id, [this, id] { OnRegionButton(id); });
    OnControl(vd::LBN_SELCHANGE, IDC_LIST, [this] { OnListSelChange(); });
    OnClicked(IDC_TEXT_CHOOSER, [this] { OnTextFileButton(); });
    OnClicked(IDC_PICTURE_CHOOSER, [this] { OnPictureFileButton(); });
    OnClicked(IDC_END_UPDATE, [this] { OnEndUpdate(); });
    OnClicked(IDC_DIVISION_SETTINGS, [this] { OnDivisionSettings(); });
    OnClicked(IDC_DELETE_LINE, [this] { OnDeleteLine(); });
    // The fields take an edit's text only when it loses focus; there is no DoDataExchange in this
    // dialog.
    OnControl(vd::EN_KILLFOCUS, IDC_TEXT_FILE, [this] { m_strTextFile = GetDlgItemText(IDC_TEXT_FILE); });
    OnControl(vd::EN_KILLFOCUS, IDC_LATITUDE, [this] { m_strLatitude = GetDlgItemText(IDC_LATITUDE); });
    OnControl(vd::EN_KILLFOCUS, IDC_LONGITUDE, [this] { m_strLongitude = GetDlgItemText(IDC_LONGITUDE); });
    OnControl(vd::EN_KILLFOCUS, IDC_NAME, [this] { m_strName = GetDlgItemText(IDC_NAME); });
    OnControl(vd::EN_KILLFOCUS, IDC_ITEM, [this] { m_strItem = GetDlgItemText(IDC_ITEM); });
    OnControl(vd::EN_KILLFOCUS, IDC_PICTURE_FILE, [this] { m_strPictureFile = GetDlgItemText(IDC_PICTURE_FILE); });
}

bool CDlgUpdatePointData::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    // FillList both lists the records and preselects the clicked or chosen point. The caller must
    // therefore fill the records, the region and the divisions before running the dialog.
    FillList();
    return true;
}

void CDlgUpdatePointData::OnOK()
{
    // When RefuseUnreadableLineFile refuses the picture or text field, the base OnOK is skipped
    // and the dialog stays open.
    if (!RefuseUnreadableLineFile({m_strPictureFile, m_strTextFile}))
        vd::Dialog::OnOK();
}

void CDlgUpdatePointData::ShowDivisionNames()
{
    for (int k = 0; k < 6; ++k)
        SetDlgItemText(kDivisionButtons[k], m_divisions.name[std::size_t(k)]);
}

// The fixed region's bounds, then a division of that name, which wins; another name leaves them.
void CDlgUpdatePointData::ApplyRegionBounds()
{
    RegionBounds bounds{m_strNorth, m_strSouth, m_strWest, m_strEast};
    ::ApplyRegionBounds(m_strRegion, bounds);
    // Only the first division with the region's name is used; a later duplicate name is ignored.
    for (std::size_t k = 0; k < 6; ++k) {
        if (m_divisions.name[k] == m_strRegion) {
            // A division's north-east corner gives north and east, and its south-west corner gives
            // south and west, in RegionBounds' north, south, west, east order.
            bounds = {m_divisions.neLatitude[k], m_divisions.swLatitude[k], m_divisions.swLongitude[k],
                      m_divisions.neLongitude[k]};
            break;
        }
    }
    m_strNorth = bounds.north;
    m_strSouth = bounds.south;
    m_strWest = bounds.west;
    m_strEast = bounds.east;
}

void CDlgUpdatePointData::FillList()
{
    ShowDivisionNames();
    ApplyRegionBounds();
    SetDlgItemText(IDC_REGION, m_strRegion);
    // With no list control, the division names, the bounds and the region text are still set.
    auto* list = item<vd::ListBox>(IDC_LIST);
    if (!list)
        return;
    list->ResetContent();
    const RegionBounds bounds{m_strNorth, m_strSouth, m_strWest, m_strEast};
    int count = 0;
    // For example, if only records 3 and 7 lie inside the bounds, list positions 0 and 1 get
    // m_anListIndex[0]=3 and [1]=7. Slots past count keep values from an earlier fill, so only
    // positions below count are meaningful.
    for (int i = 0; i < kRecordRoom; ++i) {
        const std::size_t at = std::size_t(i);
        if (m_astrRecord[at].empty() || !WithinRegionBounds(bounds, m_astrLatitude[at], m_astrLongitude[at]))
            continue;
        list->AddString(UpdateListText(m_astrRecord[at]));
        m_anListIndex[std::size_t(count++)] = std::int16_t(i);
    }
    SetDlgItemText(IDC_COUNT, vd::format("ﾌｧｲﾙ数=%d", count));
    if (PreselectInList(count))
        return;
    // A clicked point the list does not hold (outside the region, or past the list's bound) is
    // still the one chosen.
    if (m_strChosenLine.empty() && !m_strClickedRecord.empty())
        ShowPoint(-1, m_strClickedRecord, false);
}

// Selects and shows the point chosen (at first the clicked one) when the list holds it, at its own
// place before any copy of its line; with none chosen or clicked, the first entry whose record
// holds the given file name. False when no entry was selected (also without a file name: a click
// on no point shows none): the fields keep the point they show.
bool CDlgUpdatePointData::PreselectInList(int listed)
{
    // The line chosen earlier comes first; without one, the clicked line is used. Lines are
    // matched by their whole text. With neither, the ASCII-lowercased line is searched for the
    // text-file field as it stands.
    const std::string& chosen = m_strChosenLine.empty() ? m_strClickedRecord : m_strChosenLine;
    if (chosen.empty() && m_strTextFile.empty())
        return false;
    int found = -1;
    for (int position = 0; position < listed; ++position) {
        const int record = m_anListIndex[std::size_t(position)];
        const std::string& line = m_astrRecord[std::size_t(record)];
        const bool match =
            chosen.empty() ? vd::toLowerAscii(line).find(m_strTextFile) != std::string::npos : line == chosen;
        if (!match)
            continue;
        // For example, if the chosen line is listed at positions 2 and 5 and record 5 is
        // m_nSelectedRecord, found is 2, then 5, and the loop stops. If no listed copy is the
        // selected record, the first copy, 2, stays. With no chosen line, the first text-file
        // match ends the search.
        if (found < 0)
            found = position;
        if (chosen.empty() || record == m_nSelectedRecord) {
            found = position;
            break;
        }
    }
    if (found < 0)
        return false;
    item<vd::ListBox>(IDC_LIST)->SetCurSel(found);
    const int record = m_anListIndex[std::size_t(found)];
    // pick is false here, so a pending map click's coordinates replace the record's coordinates.
    ShowPoint(record, m_astrRecord[std::size_t(record)], false);
    return true;
}

// Shows a point's fields and makes it the one chosen. Unless it was picked in the list, a click
// on the map shows the click's coordinates, once.
void CDlgUpdatePointData::ShowPoint(int record, const std::string& line, bool pick)
{
    // The record index and line are stored before the fields, so a later deletion targets exactly
    // this line.
    m_nSelectedRecord = record;
    m_strChosenLine = line;
    const PointEntryFields fields = UpdateFieldsOfRecord(line);
    m_strName = fields.name;
    m_strItem = fields.item;
    m_strTextFile = fields.textFile;
    m_strPictureFile = fields.pictureFile;
    m_strLatitude = fields.latitude;
    m_strLongitude = fields.longitude;
    // Clearing the state applies the click's coordinates only once. A list pick leaves the state
    // set, so the click is still pending for a later preselection.
    if (!pick && m_strMouseState == "MK_LBUTTON") {
        m_strLatitude = m_strClickLatitude;
        m_strLongitude = m_strClickLongitude;
        m_strMouseState.clear();
    }
    SetDlgItemText(IDC_NAME, m_strName);
    SetDlgItemText(IDC_ITEM, m_strItem);
    SetDlgItemText(IDC_TEXT_FILE, m_strTextFile);
    SetDlgItemText(IDC_PICTURE_FILE, m_strPictureFile);
    SetDlgItemText(IDC_LATITUDE, m_strLatitude);
    SetDlgItemText(IDC_LONGITUDE, m_strLongitude);
}

void CDlgUpdatePointData::OnRegionButton(int id)
{
    // When no button id matches, the region stays as it was and the list is simply refilled.
    for (int k = 0; k < 6; ++k)
        if (kDivisionButtons[k] == id)
            m_strRegion = m_divisions.name[std::size_t(k)];
    // The fixed regions' buttons are in the table's order.
    const auto regions = RegionBoundsTable();
    // The table's i-th entry goes with the i-th fixed-region button.
    for (std::size_t i = 0; i < regions.size(); ++i)
        if (kRegionButtons[i] == id)
            m_strRegion = regions[i].name;
    FillList();
}

void CDlgUpdatePointData::OnListSelChange()
{
    auto* list = item<vd::ListBox>(IDC_LIST);
    // GetCurSel gives -1 when nothing is selected. The position is also checked against
    // kRecordRoom, the size of m_anListIndex.
    const int position = list ? list->GetCurSel() : -1;
    if (position < 0 || position >= kRecordRoom)
        return;
    const int record = m_anListIndex[std::size_t(position)];
    // pick is true, so the coordinates shown are the record's own, never a pending click's.
    ShowPoint(record, m_astrRecord[std::size_t(record)], true);
}

void CDlgUpdatePointData::OnTextFileButton()
{
    // A cancelled chooser empties the field.
    m_strTextFile = ChooseTextOrWebPage();
    SetDlgItemText(IDC_TEXT_FILE, m_strTextFile);
}

void CDlgUpdatePointData::OnPictureFileButton()
{
    // Unlike the text chooser, a cancelled picture chooser keeps the field.
    const std::string picture = ChoosePictureWithPreview();
    if (picture.empty())
        return;
    m_strPictureFile = picture;
    SetDlgItemText(IDC_PICTURE_FILE, m_strPictureFile);
}

void CDlgUpdatePointData::OnEndUpdate()
{
    // The same result, -1, also ends a deletion; the state tells the caller which one happened: 0
    // ends the update mode, kDeleted reports a deletion.
    m_nState = 0;
    EndDialog(-1);
}

void CDlgUpdatePointData::OnDivisionSettings()
{
    // On a cancelled edit nothing changes. After a change only the button names are refreshed; the
    // current region's bounds and the list wait for the next FillList.
    if (!EditRegionDivisions(m_divisions))
        return;
    ShowDivisionNames();
    m_bDivisionsChanged = 1;
}

void CDlgUpdatePointData::OnDeleteLine()
{
    if (m_strChosenLine.empty()) {
        AfxMessageBox("削除する地点を一覧から選んでください。", vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return;
    }
    // The chosen point's own line goes, whatever files or name it holds (another point may share
    // them); the user is told otherwise and the dialog stays, since nothing was deleted.
    vd::RewriteProblem problem;
    // The data file is resolved at this moment through m_pointData when it is set, otherwise taken
    // from m_strDataFile. A hold that tests false ends the handler with nothing removed.
    PointDataFileHold file = m_pointData ? m_pointData->HoldDataSource(DataFileUse::Write)
                                         : PointDataFileHold(m_strDataFile);
    if (!file)
        return;
    const KeyLineRemoval removal = file.Write([&](const std::string& path) {
        // Both the record index and the whole chosen line are passed, so a file or name that
        // another point shares never decides which line goes; problem is filled on failure.
        return RemoveChosenLine(path, m_nSelectedRecord, m_strChosenLine, nullptr, &problem);
    });
    switch (removal) {
    case KeyLineRemoval::Removed:
        break;
    // NotFound means the chosen line is no longer in the file. Every other outcome is told as a
    // rewrite failure with the problem's detail, and the dialog stays open.
    case KeyLineRemoval::NotFound:
        TellRecordLineGone(file.path());
        return;
    default:
        TellRecordRewriteFailure(file.path(), problem);
        return;
    }
    // The fields are emptied so that a caller reading them after the dialog finds no point's files
    // or name.
    m_strTextFile.clear();
    m_strPictureFile.clear();
    m_strName.clear();
    m_strItem.clear();
    m_nState = kDeleted;
    EndDialog(-1);
}
