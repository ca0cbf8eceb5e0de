/*
 * A place-finding dialog that lists the records of m_astrRecord passing a search text and a
 * region's bounds, and shows the picked entry's name, coordinates and code. FillList rebuilds the
 * list when the dialog opens and on each region or search change, and keeps m_anListIndex so a
 * list position leads back to its record. Mode 3 reads fixed-column municipality records with
 * coordinates in tenths of an arc-second; other modes read lines of name, latitude and longitude
 * separated by blanks. With m_nModelessState 0 the dialog ends as a modal one; otherwise OK,
 * cancel and close set that state and post WM_VIEWDIALOGDONE to the owner.
 */
#include "view/findplace/FindPlaceDialog.h"

#include "basemap/projection/CoordinateText.h"
#include "platform/fs/RawFields.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "view/common/ViewMessages.h"

#include <optional>

namespace {

using namespace vd::ui;

using namespace findplaceids;

// The region name that takes its bounds from the m_strFrame corner texts rather than from
// ApplyRegionBounds; it is also the button's caption, so the two always match.
constexpr std::string_view kScreenMap = "表示地図";

DialogTemplate FindPlaceTemplate()
{
    DialogTemplate t;
    t.id = CDlgFindPlace::IDD;
    t.caption = "  地点を探す";
    t.controls = {
        ltext(vd::IDC_STATIC, "Ｎ"),
        edit(IDC_LATITUDE),
        ltext(vd::IDC_STATIC, "Ｅ"),
        edit(IDC_LONGITUDE),
        ltext(vd::IDC_STATIC, "コード"),
        ltext(IDC_MESH_CODE, ""),
        groupBox(vd::IDC_STATIC, "地域"),
        edit(IDC_REGION),
        pushButton(IDC_WHOLE_COUNTRY, "全国"),
        pushButton(IDC_HOKKAIDO, "北海道"),
        pushButton(IDC_TOHOKU, "東北"),
        pushButton(IDC_KANTO_SHINETSU, "関東信越"),
        pushButton(IDC_KINKI_CHUBU, "近畿中部"),
        pushButton(IDC_CHUGOKU_SHIKOKU, "中国四国"),
        pushButton(IDC_KYUSHU_OKINAWA, "九州沖縄"),
        pushButton(IDC_SCREEN_MAP, std::string(kScreenMap)),
        ltext(vd::IDC_STATIC, "文字列"),
        comboBox(IDC_SEARCH, {}, vd::CBS_DROPDOWN | vd::WS_VSCROLL | vd::WS_TABSTOP),
        pushButton(IDC_SEARCH_BUTTON, "検索"),
        // Checked and cleared by the program only.
        checkBox(IDC_PLACES, "地点", {}, vd::BS_CHECKBOX | vd::WS_GROUP),
        checkBox(IDC_REGISTERED, "登録地点", {}, vd::BS_CHECKBOX | vd::WS_GROUP),
        listBox(IDC_LIST, {}, vd::LBS_NOTIFY | vd::WS_VSCROLL | vd::WS_TABSTOP),
        edit(IDC_NAME),
        ltext(IDC_COUNT, ""),
        defPushButton(vd::IDOK, "OK"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

// The template is registered under the program module as this file's statics are initialized.
const TemplateRegistration registration(kProgramModule, {FindPlaceTemplate()});

// A text cut at its first blank, unless the blank opens it.
std::string CutAtBlank(std::string text)
{
    const std::size_t blank = text.find(' ');
    // "ab cd" gives "ab"; " ab" is returned whole because its blank is at 0.
    if (blank != std::string::npos && blank > 0)
        text.resize(blank);
    return text;
}

// The blank-separated fields of a place-name line (runs of blanks separate once).
std::vector<std::string_view> BlankFields(std::string_view line, std::size_t wanted)
{
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    // Only the first `wanted` fields are split off: "a  b c" with 2 wanted gives "a" and "b".
    while (fields.size() < wanted) {
        pos = line.find_first_not_of(' ', pos);
        if (pos == std::string_view::npos)
            break;
        // For the last field find returns npos, and the min turns it into the line's end.
        const std::size_t end = std::min(line.find(' ', pos), line.size());
        fields.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return fields;
}

// A bound in tenths of an arc-second; nullopt when the region sets none.
std::optional<long long> TenthSeconds(const std::string& dms)
{
    // An empty bound means that side is open, and FillList then skips the test for it.
    if (dms.empty())
        return std::nullopt;
    return static_cast<long long>(DmsToSeconds(dms)) * 10;
}

std::string MunicipalityPlace(std::string_view record)
{
    // The place is the field textField reads at 12, 12, cut at its first blank.
    return CutAtBlank(vd::textField(record, 12, 12));
}

// The mode-3 entry: the place, with its municipality in front when the place is a ward ("区"
// after its first character) and so says little alone.
std::string MunicipalityEntry(std::string_view record)
{
    std::string entry = MunicipalityPlace(record);
    const std::size_t ward = entry.find("区");
    // ward > 0 keeps a place that starts with "区" from taking the municipality in front of it.
    if (ward != std::string::npos && ward > 0)
        entry = CutAtBlank(vd::textField(record, 0, 12)) + entry;
    return entry;
}

} // namespace

// Latitude is read as "degrees.mmss" and the seconds are dropped: "35.3000" gives (30 + 35 * 60) /
// 40 = 53. The column is parseInt of the longitude less 100, so 139 gives 39 and the code "5339".
// Each part is padded with a blank to width 2, so 5 becomes " 5".
std::string MeshCodeOfDms(std::string_view latitude, std::string_view longitude)
{
    const std::size_t point = latitude.find('.');
    const long long degrees = vd::parseInt(latitude.substr(0, point));
    // A latitude without a point counts as zero minutes.
    const long long mmss = point == std::string_view::npos ? 0 : vd::parseInt(latitude.substr(point + 1));
    const long long row = (mmss / 100 + degrees * 60) / 40;
    const long long column = static_cast<long long>(vd::parseInt(longitude)) - 100;
    return vd::format("%2lld%2lld", row, column);
}

// Tenths are dropped, and the degrees are value / 36000: 1261230 gives 35 degrees, 123 seconds
// left, so "35.0203", the form MeshCodeOfDms reads.
std::string TenthSecondsToDms(int value)
{
    const int seconds = (value / 10) % 3600;
    return vd::format("%d.%02d%02d", value / 36000, seconds / 60, seconds % 60);
}

CDlgFindPlace::CDlgFindPlace(vd::Window* owner) : m_pOwner(owner)
{
    // Handlers are registered in the constructor, before the window exists, so they are in place
    // when Create runs.
    connect();
}

bool CDlgFindPlace::Create()
{
    // The dialog is created with no parent window; m_pOwner only receives the posted messages.
    return vd::Dialog::Create(IDD, nullptr);
}

void CDlgFindPlace::connect()
{
    OnClicked(IDC_WHOLE_COUNTRY, [this] { OnRegionButton(IDC_WHOLE_COUNTRY); });
    // The range handler is passed the id of the clicked region button.
    OnControlRange(vd::BN_CLICKED, IDC_FIRST_REGION, IDC_LAST_REGION, [this](int id) { OnRegionButton(id); });
    OnClicked(IDC_SCREEN_MAP, [this] { OnRegionButton(IDC_SCREEN_MAP); });
    OnClicked(IDC_SEARCH_BUTTON, [this] { OnSearch(); });
    OnClicked(IDC_PLACES, [this] { OnPlacesCheck(); });
    OnClicked(IDC_REGISTERED, [this] { OnRegisteredCheck(); });
    OnControl(vd::LBN_SELCHANGE, IDC_LIST, [this] { OnListSelChange(); });
    // A double click on the list acts as OK.
    OnControl(vd::LBN_DBLCLK, IDC_LIST, [this] { OnOK(); });
}

bool CDlgFindPlace::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    // The box shows the text the list is filtered by.
    SetDlgItemText(IDC_SEARCH, m_strSearch);
    FillList();
    return true;
}

void CDlgFindPlace::FillList()
{
    // A named region fills m_bounds through ApplyRegionBounds; the screen map takes the frame
    // corners as they stand.
    if (m_strRegion == kScreenMap)
        m_bounds = {m_strFrameNorth, m_strFrameSouth, m_strFrameWest, m_strFrameEast};
    else
        ApplyRegionBounds(m_strRegion, m_bounds);
    // The whole country skips every bounds test below.
    const bool wholeCountry = m_strRegion == "全国";
    // Municipality records hold tenths of an arc-second: the bounds are converted once a fill.
    const std::optional<long long> north = TenthSeconds(m_bounds.north), south = TenthSeconds(m_bounds.south),
                                   east = TenthSeconds(m_bounds.east), west = TenthSeconds(m_bounds.west);
    // In mode 3 the two check boxes lose their captions, and the block at the end leaves their
    // checks alone.
    if (m_nPlaceMode == 3) {
        SetDlgItemText(IDC_PLACES, "");
        SetDlgItemText(IDC_REGISTERED, "");
    }
    SetDlgItemText(IDC_REGION, m_strRegion);

    auto* list = item<vd::ListBox>(IDC_LIST);
    // Without the list control nothing is filled, and the count is not updated either.
    if (!list)
        return;
    list->ResetContent();
    m_anListIndex.clear();
    // At most kRecordRoom records are scanned; a "999" record ends the scan early and empty ones
    // are skipped.
    const int records = std::min<int>(int(m_astrRecord.size()), kRecordRoom);
    for (int i = 0; i < records; ++i) {
        const std::string& record = m_astrRecord[std::size_t(i)];
        if (record == "999")
            break;
        if (record.empty())
            continue;
        std::string entry;
        if (m_nPlaceMode == 3) {
            // Mode 3 matches the search against the place field only; other modes match the whole
            // line.
            if (!m_strSearch.empty() && vd::textField(record, 12, 12).find(m_strSearch) == std::string::npos)
                continue;
            if (!wholeCountry) {
                const long long longitude = vd::parseInt(vd::rawField(record, 25, 7));
                const long long latitude = vd::parseInt(vd::rawField(record, 33, 7));
                // The coordinates sit in raw columns 25 and 33 in tenths of an arc-second. A value
                // equal to a bound stays in, and an open side tests nothing.
                if ((east && *east < longitude) || (west && *west > longitude) || (north && *north < latitude) ||
                    (south && *south > latitude))
                    continue;
            }
            entry = MunicipalityEntry(record);
        } else {
            if (!m_strSearch.empty() && record.find(m_strSearch) == std::string::npos)
                continue;
            if (!wholeCountry) {
                const std::vector<std::string_view> fields = BlankFields(record, 3);
                // Missing latitude or longitude fields are passed as empty texts.
                if (!WithinRegionBounds(m_bounds, fields.size() > 1 ? fields[1] : "",
                                        fields.size() > 2 ? fields[2] : ""))
                    continue;
            }
            // The entry is the text before the first blank, or the whole line when it has none.
            entry = record.substr(0, record.find(' '));
        }
        list->AddString(entry);
        m_anListIndex.push_back(i);
    }
    m_nCount = int(m_anListIndex.size());
    // Counts above 9999 take the shorter label.
    SetDlgItemText(IDC_COUNT, vd::format(m_nCount > 9999 ? "地点=%d" : "地点数=%d", m_nCount));
    if (m_nPlaceMode < 3) {
        // Places is checked in modes 1 and 2; Registered follows m_bShowRegistered but stays clear
        // in mode 2.
        if (m_nPlaceMode == 1 || m_nPlaceMode == 2)
            CheckDlgButton(IDC_PLACES, 1);
        if (m_bShowRegistered == 1)
            CheckDlgButton(IDC_REGISTERED, m_nPlaceMode == 2 ? 0 : 1);
    }
}

void CDlgFindPlace::OnRegionButton(int id)
{
    // The clicked button's caption becomes the region, and text typed in the box but not yet
    // searched is applied too.
    m_strRegion = id == IDC_SCREEN_MAP ? std::string(kScreenMap) : GetDlgItemText(id);
    m_strSearch = GetDlgItemText(IDC_SEARCH);
    FillList();
}

void CDlgFindPlace::OnSearch()
{
    m_strSearch = GetDlgItemText(IDC_SEARCH);
    auto* combo = item<vd::ComboBox>(IDC_SEARCH);
    // A new search text is added to the drop-down list once; one already listed is not added
    // again.
    if (combo && combo->FindString(-1, m_strSearch) < 0)
        combo->AddString(m_strSearch);
    FillList();
}

void CDlgFindPlace::OnPlacesCheck()
{
    // Modes 3 and 2 hold the box and report nothing. A click in mode 1 turns to mode 0 and
    // switches the registered points on; any other mode turns to 1.
    switch (m_nPlaceMode) {
    case 3:
        CheckDlgButton(IDC_PLACES, 0);
        return;
    case 2:
        CheckDlgButton(IDC_PLACES, 1);
        return;
    case 1:
        m_nPlaceMode = 0;
        CheckDlgButton(IDC_PLACES, 0);
        if (m_bShowRegistered != 1) {
            m_bShowRegistered = 1;
            CheckDlgButton(IDC_REGISTERED, 1);
        }
        break;
    default:
        m_nPlaceMode = 1;
        CheckDlgButton(IDC_PLACES, 1);
        break;
    }
    ReportOk();
}

void CDlgFindPlace::OnRegisteredCheck()
{
    // Turning Registered off in mode 0 moves to mode 1, so these two handlers never leave mode 0
    // with Registered off.
    if (m_nPlaceMode == 2 || m_nPlaceMode == 3) {
        CheckDlgButton(IDC_REGISTERED, 0);
        return;
    }
    if (m_bShowRegistered == 1) {
        m_bShowRegistered = 0;
        CheckDlgButton(IDC_REGISTERED, 0);
        if (m_nPlaceMode == 0) {
            m_nPlaceMode = 1;
            CheckDlgButton(IDC_PLACES, 1);
        }
    } else {
        m_bShowRegistered = 1;
        CheckDlgButton(IDC_REGISTERED, 1);
    }
    ReportOk();
}

void CDlgFindPlace::OnListSelChange()
{
    auto* list = item<vd::ListBox>(IDC_LIST);
    if (list)
        PickEntry(list->GetCurSel());
}

void CDlgFindPlace::PickEntry(int position)
{
    // An out-of-range position, including the -1 of no selection, changes nothing.
    if (position < 0 || position >= int(m_anListIndex.size()))
        return;
    m_nListPos = position;
    const int index = m_anListIndex[std::size_t(position)];
    // The count label now shows the record's place in m_astrRecord, not its place in the list.
    SetDlgItemText(IDC_COUNT, vd::format("No.%4d", index));
    const std::string& record = m_astrRecord[std::size_t(index)];
    if (m_nPlaceMode == 3) {
        m_strPlaceName = MunicipalityPlace(record);
        m_strPickedCode = vd::textField(record, 40, 5);
        m_strPickedLatitude = TenthSecondsToDms(vd::parseInt(vd::rawField(record, 33, 7)));
        m_strPickedLongitude = TenthSecondsToDms(vd::parseInt(vd::rawField(record, 25, 7)));
    } else {
        m_strPickedRecord = record;
        const std::vector<std::string_view> fields = BlankFields(record, 3);
        m_strPlaceName = fields.empty() ? "" : std::string(fields[0]);
        m_strPickedLatitude = fields.size() > 1 ? std::string(fields[1]) : "";
        m_strPickedLongitude = fields.size() > 2 ? std::string(fields[2]) : "";
    }
    SetDlgItemText(IDC_NAME, m_strPlaceName);
    // The latitude box gets a leading blank; the stored value does not.
    SetDlgItemText(IDC_LATITUDE, " " + m_strPickedLatitude);
    SetDlgItemText(IDC_LONGITUDE, m_strPickedLongitude);
    // The code comes from the same texts shown in the boxes, so both modes give "degrees.mmss" to
    // MeshCodeOfDms.
    m_strMeshCode = MeshCodeOfDms(m_strPickedLatitude, m_strPickedLongitude);
    SetDlgItemText(IDC_MESH_CODE, m_strMeshCode);
}

void CDlgFindPlace::Post(int wParam)
{
    // With no owner the dialog's end is posted nowhere.
    if (m_pOwner)
        m_pOwner->PostMessage(WM_VIEWDIALOGDONE, std::uintptr_t(wParam), 0);
}

void CDlgFindPlace::ReportOk()
{
    // A modal dialog ends here; a modeless one stays open and tells the owner with state 2 and
    // wParam 1.
    if (m_nModelessState == 0) {
        vd::Dialog::OnOK();
        return;
    }
    m_nModelessState = 2;
    Post(1);
}

void CDlgFindPlace::OnOK()
{
    // A modal OK picks the current selection first, so the picked fields match the list.
    if (m_nModelessState == 0) {
        OnListSelChange();
        vd::Dialog::OnOK();
        return;
    }
    // A modeless OK takes the name, region and search text as they stand in the boxes.
    m_strPlaceName = GetDlgItemText(IDC_NAME);
    m_strRegion = GetDlgItemText(IDC_REGION);
    m_strSearch = GetDlgItemText(IDC_SEARCH);
    m_nModelessState = 2;
    Post(1);
}

void CDlgFindPlace::OnCancel()
{
    if (m_nModelessState == 0) {
        vd::Dialog::OnCancel();
        return;
    }
    // Cancel sets -2 and close sets 3, and both post 2, so only the state tells them apart.
    m_nModelessState = -2;
    Post(2);
}

void CDlgFindPlace::OnClose()
{
    if (m_nModelessState == 0) {
        vd::Dialog::OnClose();
        return;
    }
    m_nModelessState = 3;
    Post(2);
}
