/*
 * Shows the points of a route, an area or an album, lets the user pick automatic or manual play,
 * and for routes and areas registers the list as a map. The entry point splits the caller's
 * bar-separated point lines into m_astrLine, fills the members and runs the dialog. Initialise
 * then builds m_list, either from those lines or, for an album, by reading the file named by the
 * kind, and fills the list box. A selection change shows the chosen entry, and a successful
 * registration reruns Initialise. The answer is the play mode text on OK, otherwise "cancel".
 */
#include "dialogs/albums/AlbumFilesDialog.h"

#include "contracts/tovendlg.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumFieldText.h"
#include "dialogs/albums/RouteFile.h"
#include "dialogs/albums/RouteRegistDialog.h"
#include "dialogs/points/PointEntryDisplay.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/seam/Ui.h"

namespace {

using namespace vd::ui;

using namespace albumfilesids;

constexpr const char* kAlbumCaption = "        ｱﾙﾊﾞﾑに登録されたﾌｧｲﾙ";
constexpr const char* kAlbumPlayGroup = "ｱﾙﾊﾞﾑの表示方法";
constexpr const char* kAlbumNote = "ﾌｧｲﾙを選ぶと内容が表示されます";

DialogTemplate AlbumFilesTemplate()
{
    DialogTemplate t;
    t.id = CDlgAlbumFiles::IDD;
    t.caption = kAlbumCaption;
    t.controls = {
        ltext(IDC_TITLE, ""),
        ltext(IDC_SECOND_TITLE, ""),
        listBox(IDC_POINTS, {}, vd::LBS_NOTIFY | vd::WS_VSCROLL | vd::WS_TABSTOP),
        ltext(kPointListControls.position, ""),
        ltext(vd::IDC_STATIC, "名前"),
        edit(kPointListControls.name, {}, vd::ES_AUTOHSCROLL | vd::ES_READONLY),
        ltext(vd::IDC_STATIC, "項目"),
        edit(kPointListControls.item, {}, vd::ES_AUTOHSCROLL | vd::ES_READONLY),
        ltext(vd::IDC_STATIC, "緯度"),
        edit(IDC_LATITUDE, {}, vd::ES_AUTOHSCROLL | vd::ES_READONLY),
        ltext(vd::IDC_STATIC, "経度"),
        edit(IDC_LONGITUDE, {}, vd::ES_AUTOHSCROLL | vd::ES_READONLY),
        ltext(vd::IDC_STATIC, "ﾃｷｽﾄ"),
        edit(kPointListControls.textFile, {}, vd::ES_AUTOHSCROLL | vd::ES_READONLY),
        ltext(vd::IDC_STATIC, "画像"),
        edit(kPointListControls.pictureFile, {}, vd::ES_AUTOHSCROLL | vd::ES_READONLY),
        groupBox(IDC_PLAY_GROUP, kAlbumPlayGroup),
        radioButton(IDC_AUTO, "自動", {}, vd::BS_AUTORADIOBUTTON | vd::WS_GROUP),
        radioButton(IDC_MANUAL, "手動"),
        ltext(IDC_NOTE, kAlbumNote),
        pushButton(IDC_REGISTER, "****"),
        defPushButton(IDC_OK, "OK"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

// Adds template 149 to the library module's templates during static initialisation.
const TemplateRegistration registration(CDialogLibraryApp::kModule, {AlbumFilesTemplate()});

bool IsRouteOrArea(const std::string& kind)
{
    return kind == "RouteMap" || kind == "AreaMap";
}

} // namespace

std::string AreaRangeText(int areaShape, int areaSizeKm)
{
    // Any nonzero shape is the square. With size 10 it gives "辺長10kmの圏内", while shape 0 gives
    // "半径5kmの圏内": the size is halved in integer arithmetic, so 11 also gives 5.
    if (areaShape != 0)
        return vd::format("辺長%dkmの圏内", areaSizeKm);
    return vd::format("半径%dkmの圏内", areaSizeKm / 2);
}

CDlgAlbumFiles::CDlgAlbumFiles() : vd::Dialog(IDD)
{
    // The radios only rewrite m_strPlayMode, which is the text the entry point answers on OK.
    OnClicked(IDC_AUTO, [this] { m_strPlayMode = "AUTO"; });
    OnClicked(IDC_MANUAL, [this] { m_strPlayMode = "MANUAL"; });
    OnClicked(IDC_OK, [this] { EndDialog(vd::IDOK); });
    OnControl(vd::LBN_SELCHANGE, IDC_POINTS, [this] { OnSelchangeList(); });
    OnClicked(IDC_REGISTER, [this] { RegisterRouteMap(); });
}

bool CDlgAlbumFiles::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    SetDlgItemText(IDC_LATITUDE, m_strLatitude);
    SetDlgItemText(IDC_LONGITUDE, m_strLongitude);
    Initialise();
    return true;
}

// Also run after a registration, to list the registered points again.
void CDlgAlbumFiles::Initialise()
{
    SetDlgItemText(IDC_TITLE, m_strTitle);
    // Any kind containing "RouteMap" gets the route labels, but only the exact kinds "RouteMap"
    // and "AreaMap" take the caller's lines below. The album branch keeps the template's caption,
    // group title and note.
    if (m_strKind.find("RouteMap") != std::string::npos) {
        SetDlgItemText(IDC_SECOND_TITLE, "");
        SetDlgItemText(IDC_REGISTER, "ﾙｰﾄ登録");
        m_strRegisterWord = "RouteMapRegist";
        SetWindowText("      ﾙｰﾄﾏｯﾌﾟに登録されたﾌｧｲﾙ");
        SetDlgItemText(IDC_PLAY_GROUP, "ﾙｰﾄﾏｯﾌﾟの表示方法");
        SetDlgItemText(IDC_NOTE, "");
    } else if (m_strKind == "AreaMap") {
        SetDlgItemText(IDC_SECOND_TITLE, m_strSecondTitle);
        SetDlgItemText(IDC_REGISTER, "ｴﾘｱ登録");
        m_strRegisterWord = "AreaMapRegist";
        // The caption shows the area's centre as passed, prefixed with N and E.
        SetWindowText(" エリア内のﾌｧｲﾙ (中心 N" + m_strCentreLatitude + ", E" + m_strCentreLongitude + ")");
        SetDlgItemText(IDC_PLAY_GROUP, "ｴﾘｱﾏｯﾌﾟの表示方法");
        SetDlgItemText(IDC_NOTE, "");
    } else {
        SetDlgItemText(IDC_SECOND_TITLE, m_strSecondTitle);
        SetDlgItemText(IDC_REGISTER, "****");
        // An empty word makes the register button do nothing.
        m_strRegisterWord.clear();
    }

    if (IsRouteOrArea(m_strKind)) {
        // Resetting matters when Initialise reruns after a registration: the list is rebuilt from
        // the same caller lines rather than appended to.
        m_list = PointList{};
        for (const std::string& line : m_astrLine) {
            // Lines stop at the first empty one, at the end marker, or once kMaxEntries entries
            // are filled, whichever comes first.
            if (line.empty() || line == kPointListEnd || m_list.count >= PointList::kMaxEntries)
                break;
            m_list.entry[m_list.count++] = PackPointLine(line);
        }
    } else {
        // For an album the kind is the album file's path, and the file is read in full.
        m_list = ReadPointList(m_strKind, PointListFilter::Full);
    }

    auto* points = item<vd::ListBox>(IDC_POINTS);
    points->ResetContent();
    for (int i = 0; i < m_list.count; ++i)
        points->AddString(ListedPart(m_list.entry[i]));
    m_nCount = m_list.count;
    ShowPointCount(*this, m_list, kPointListControls);

    // Any mode text other than "AUTO" checks the manual radio, yet the member keeps that text
    // until a radio is clicked.
    CheckRadioButton(IDC_AUTO, IDC_MANUAL, m_strPlayMode == "AUTO" ? IDC_AUTO : IDC_MANUAL);
    // The first entry is selected and shown at once, so the details are filled before any click.
    points->SetCurSel(0);
    ShowPointEntry(*this, m_list, 0, kPointListControls);
}

void CDlgAlbumFiles::OnSelchangeList()
{
    const int selection = item<vd::ListBox>(IDC_POINTS)->GetCurSel();
    ShowPointEntry(*this, m_list, selection, kPointListControls);
    ShowPointPosition(*this, m_list, selection, kPointListControls);
}

void CDlgAlbumFiles::RegisterRouteMap()
{
    // Only route and area maps set the word, so the album's "****" button does nothing.
    if (m_strRegisterWord.empty())
        return;
    // Kind 3 registers into AreaMstr.dat and kind 2 into RoutMstr.dat.
    const int nameKind = m_strKind == "AreaMap" ? 3 : 2;
    CDlgRouteRegist names;
    names.m_strKind = m_strKind;
    // The naming dialog gets the kind and only the filled entries, with their count.
    for (int i = 0; i < m_list.count; ++i)
        names.m_entries.entry[i] = m_list.entry[i];
    names.m_entries.count = m_list.count;
    // Cancelling the naming writes nothing.
    if (names.DoModal() != vd::IDOK)
        return;
    const std::string mapName = RouteNameText(names.m_strRouteName);
    // An empty answer means nothing was registered, so the message says so and the list stays as
    // it was.
    if (!RegisterRouteFile(m_strRouteFolder, nameKind, mapName, m_list)) {
        vd::ui::AfxMessageBox("ﾙｰﾄﾌｫﾙﾀﾞ " + m_strRouteFolder + " に " + RouteMasterFileName(nameKind) +
                              " とﾙｰﾄﾌｧｲﾙを書き込めません。登録されていません。");
        return;
    }
    // Rebuilds the list from the caller's lines and resets the selection to the first entry.
    Initialise();
}

extern "C" std::string OnRouteRegistModule(int areaShape, int areaSizeKm, std::string routeFolder, std::string,
                                           std::string, std::string kind, std::string title,
                                           std::string secondTitle, std::string longitude, std::string latitude,
                                           std::string centreLatitude, std::string centreLongitude,
                                           std::string routePlayMode, std::string albumPlayMode,
                                           std::string pointLines)
{
    // The same "cancel" text is the default handed to RunEntryPoint.
    return RunEntryPoint(std::string("cancel"), [&] {
        CDlgAlbumFiles dialog;
        const bool routeOrArea = IsRouteOrArea(kind);
        // An area's second title is built here from its shape and size, replacing the caller's
        // text.
        if (kind == "AreaMap")
            secondTitle = AreaRangeText(areaShape, areaSizeKm);
        // Routes and areas start from the route play mode, albums from the album play mode.
        dialog.m_strPlayMode = routeOrArea ? routePlayMode : albumPlayMode;
        if (routeOrArea) {
            std::size_t start = 0;
            // Splits on "|" into the fixed table, at most kTableSize lines. For example "p1|p2"
            // stores "p1", then "p2", and stops because no bar is left. A line equal to the end
            // marker also stops the split, and that line is still stored.
            for (std::string& line : dialog.m_astrLine) {
                const std::size_t bar = pointLines.find('|', start);
                line = pointLines.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
                if (line == kPointListEnd || bar == std::string::npos)
                    break;
                start = bar + 1;
            }
        }
        dialog.m_strRouteFolder = std::move(routeFolder);
        dialog.m_strKind = std::move(kind);
        dialog.m_strTitle = std::move(title);
        dialog.m_strSecondTitle = std::move(secondTitle);
        dialog.m_strLongitude = std::move(longitude);
        dialog.m_strLatitude = std::move(latitude);
        dialog.m_strCentreLatitude = std::move(centreLatitude);
        dialog.m_strCentreLongitude = std::move(centreLongitude);
        // The answer is the play mode as last set: "AUTO" or "MANUAL" after a click, otherwise the
        // caller's text.
        if (dialog.DoModal() != vd::IDOK)
            return std::string("cancel");
        return dialog.m_strPlayMode;
    });
}
