/*
 * Builds and registers the track file dialog and runs it over the registered track list.
 * Initialise fills the file combo from that list, rebuilds the chosen-track list box from
 * m_anSelected, and shows the current file through Describe. Describe reads the file with
 * DescribeTrack and shows its title, date, start point, datum and format. Registering goes through
 * CDlgInfoFileList; when a key is removed there, DropRemovedTrack renumbers the chosen tracks
 * before the lists are rebuilt. A double-click on a chosen track ends the dialog with a "PROFILE"
 * request, and clearing ends it with nothing chosen.
 */
#include "userdata/TrackFilesDialog.h"

#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "userdata/InfoFileListDialog.h"
#include "userdata/NumberedProfileList.h"
#include "userdata/TrackDescription.h"

#include <algorithm>

namespace {

using namespace vd::ui;

using namespace trackfilesids;

DialogTemplate TrackFilesTemplate()
{
    DialogTemplate t;
    t.id = CDlgTrackFiles::IDD;
    t.caption = "   トラックファイル の登録・選択";
    t.controls = {
        checkBox(IDC_SHOW_TRACKS, "トラックを表示"),
        groupBox(vd::IDC_STATIC, "白地図"),
        radioButton(IDC_START_MAP, "ﾄﾗｯｸ起点の地図", {}, vd::BS_AUTORADIOBUTTON | vd::WS_GROUP),
        radioButton(IDC_MAP_SHOWN, "表示中の地図"),
        groupBox(vd::IDC_STATIC, "目盛の区間距離"),
        checkBox(IDC_SCALE_SHOWN, "表示"),
        edit(IDC_INTERVAL),
        pushButton(IDC_INTERVAL_UP, "△"),
        pushButton(IDC_INTERVAL_DOWN, "▽"),
        listBox(IDC_CHOSEN_LIST),
        ltext(IDC_CHOSEN_COUNT, ""),
        ltext(IDC_CHOSEN_NUMBER, ""),
        pushButton(IDC_CLEAR_ALL, "すべて取消"),
        ltext(vd::IDC_STATIC, "選択中のﾄﾗｯｸ：ﾀﾞﾌﾞﾙｸﾘｯｸで断面図を表示"),
        groupBox(vd::IDC_STATIC, "トラックファイルの選択"),
        ltext(vd::IDC_STATIC, "ルート:"),
        ltext(IDC_TITLE, ""),
        ltext(vd::IDC_STATIC, "期日:"),
        ltext(IDC_DATE, ""),
        ltext(vd::IDC_STATIC, "起点:"),
        ltext(IDC_START_POINT, ""),
        ltext(vd::IDC_STATIC, "測地系:"),
        ltext(IDC_DATUM, ""),
        ltext(vd::IDC_STATIC, "形式:"),
        ltext(IDC_FORMAT, ""),
        // Room for the widest count it shows, "  No=100/100".
        ltext(IDC_FILE_COUNT, "登録数=", DialogUnits{0, 0, 52, 8}),
        showingPaths(comboBox(IDC_FILE_COMBO, {}, vd::CBS_DROPDOWN | vd::WS_VSCROLL | vd::WS_TABSTOP)),
        pushButton(IDC_REGISTER, "登録"),
        defPushButton(vd::IDOK, "OK"),
        pushButton(IDC_CANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

const TemplateRegistration registration(kProgramModule, {TrackFilesTemplate()});

NumberedProfileList TrackList() { return {"TrackList", "Track"}; }

// %2d pads to two places: 5 gives " 5km" and 15 gives "15km".
std::string IntervalText(int km) { return vd::format("%2dkm", km); }

} // namespace

CDlgTrackFiles::CDlgTrackFiles(vd::Window* parent) : vd::Dialog(IDD, parent)
{
    m_anSelected.fill(-1);
    OnControl(vd::CBN_SELCHANGE, IDC_FILE_COMBO, [this] { OnComboChange(); });
    OnClicked(IDC_REGISTER, [this] { OnRegister(); });
    OnClicked(IDC_SHOW_TRACKS, [this] { OnShowTracks(); });
    OnControl(vd::LBN_SELCHANGE, IDC_CHOSEN_LIST, [this] { OnChosenChange(); });
    OnControl(vd::LBN_DBLCLK, IDC_CHOSEN_LIST, [this] { OnChosenDoubleClick(); });
    OnClicked(IDC_CLEAR_ALL, [this] { OnClearAll(); });
    OnClicked(IDC_CANCEL, [this] { OnCancel(); });
    // "START" and "NOW" are the values Initialise reads back to set the radio buttons.
    OnClicked(IDC_START_MAP, [this] { m_strStartMap = "START"; });
    OnClicked(IDC_MAP_SHOWN, [this] { m_strStartMap = "NOW"; });
    OnClicked(IDC_SCALE_SHOWN, [this] { OnScaleShown(); });
    OnClicked(IDC_INTERVAL_UP, [this] { OnIntervalUp(); });
    OnClicked(IDC_INTERVAL_DOWN, [this] { OnIntervalDown(); });
}

bool CDlgTrackFiles::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    Initialise();
    return true;
}

void CDlgTrackFiles::OnOK() { EndDialog(vd::IDOK); }

void CDlgTrackFiles::OnCancel()
{
    // Cancel leaves no current track and ends the dialog with -1.
    m_nTrack = -1;
    EndDialog(-1);
}

// Track numbers count from 0 and profile keys count from 1: number 0 reads key 1.
std::string CDlgTrackFiles::RegisteredFile(int number) const { return TrackList().value(number + 1); }

void CDlgTrackFiles::Initialise()
{
    const std::vector<std::string> files = TrackList().values();
    int currentPosition = -1;
    if (auto* combo = item<vd::ComboBox>(IDC_FILE_COMBO)) {
        combo->ResetContent();
        for (const std::string& file : files) {
            // Only the first entry equal to the current file is selected. Because the files are
            // added in list order, its index equals its track number.
            if (file == m_strTrackFile && currentPosition < 0)
                currentPosition = combo->GetCount();
            combo->AddString(file);
        }
        if (currentPosition >= 0)
            combo->SetCurSel(currentPosition);
    }
    m_nRegistered = int(files.size());
    // With no file registered, the count text keeps the template's label.
    if (m_nRegistered >= 1)
        SetDlgItemText(IDC_FILE_COUNT, vd::format("登録数=%d", m_nRegistered));

    // Opening the dialog turns track display on, both the flag and the check box.
    if (m_bShowTracks == 0)
        m_bShowTracks = 1;
    CheckDlgButton(IDC_SHOW_TRACKS, 1);
    if (m_strTrackFile.empty()) {
        m_nTrack = 0;
        m_strTrackFile = RegisteredFile(0);
        Describe(0);
    }
    if (m_strStartMap == "START")
        CheckRadioButton(IDC_START_MAP, IDC_MAP_SHOWN, IDC_START_MAP);
    else if (m_strStartMap == "NOW")
        CheckRadioButton(IDC_START_MAP, IDC_MAP_SHOWN, IDC_MAP_SHOWN);

    auto* list = item<vd::ListBox>(IDC_CHOSEN_LIST);
    if (list)
        list->ResetContent();
    int walked = 0;
    // The walk ends at the first -1. A kRemovedEntry mark adds no list line but still counts in
    // walked.
    for (; walked < kChosenTracks && m_anSelected[std::size_t(walked)] != -1; ++walked) {
        const int number = m_anSelected[std::size_t(walked)];
        if (number == kRemovedEntry)
            continue;
        // Each chosen track overwrites m_strTrackFile and the shown texts, so the file described
        // after the loop is the last chosen one walked, if any were.
        m_strTrackFile = RegisteredFile(number);
        Describe(number);
        if (list)
            list->AddString(m_strTitle.empty() ? "トラック" + std::to_string(walked + 1) : m_strTitle);
    }
    // This is -1 when nothing is chosen; OnChosenChange shows it plus one as the total.
    m_nSelectedLast = walked - 1;
    // m_nSelectedPos counts from 1, with 0 meaning none, hence the list index one below it.
    if (m_nSelectedPos > 0 && list)
        list->SetCurSel(m_nSelectedPos - 1);
    SetDlgItemText(IDC_CHOSEN_COUNT, vd::format("    %d", walked));
    // The current file is not always registered; its track number numbers it then.
    if (!m_strTrackFile.empty())
        Describe(currentPosition >= 0 ? currentPosition : m_nTrack);

    if (m_bScaleShown == 1) {
        CheckDlgButton(IDC_SCALE_SHOWN, 1);
        SetDlgItemText(IDC_INTERVAL, IntervalText(m_nScaleKm));
    }
}

void CDlgTrackFiles::Describe(int number)
{
    // These members are cleared before the read, so a missing file leaves them empty, while
    // m_strStartPoint and the dialog texts keep their last values.
    m_strFormat.clear();
    m_strKind.clear();
    m_strTitle.clear();
    m_strDatum.clear();
    const auto description = DescribeTrack(m_strTrackFile, number);
    if (!description)
        return; // a file that is gone keeps the texts shown
    m_strKind = description->kind;
    m_strFormat = description->format;
    m_strTitle = description->title;
    m_strDatum = description->datum;
    m_strStartPoint = description->startPoint;
    SetDlgItemText(IDC_TITLE, m_strTitle);
    SetDlgItemText(IDC_DATUM, m_strDatum);
    SetDlgItemText(IDC_DATE, description->date);
    SetDlgItemText(IDC_START_POINT, m_strStartPoint);
    SetDlgItemText(IDC_FORMAT, m_strFormat);
    // Number 0 of 12 registered reads "  No=1/12".
    SetDlgItemText(IDC_FILE_COUNT, vd::format("  No=%d/%d", number + 1, m_nRegistered));
}

void CDlgTrackFiles::ShowFileInCombo()
{
    // This sets the combo's text, not its selection, so a file that is not in the list can still
    // be shown.
    if (auto* combo = item<vd::ComboBox>(IDC_FILE_COMBO))
        combo->SetWindowText(m_strTrackFile);
}

void CDlgTrackFiles::OnComboChange()
{
    auto* combo = item<vd::ComboBox>(IDC_FILE_COMBO);
    // A typed text with no list selection changes nothing.
    if (!combo || combo->GetCurSel() < 0)
        return;
    const int number = combo->GetCurSel();
    // The combo index is the track number, because Initialise fills the combo in list order.
    m_strTrackFile = RegisteredFile(number);
    m_nTrack = number;
    Describe(number);
}

void CDlgTrackFiles::OnRegister()
{
    CDlgInfoFileList files(this);
    files.m_strMode = "GPS";
    files.m_strFile = m_strTrackFile;
    const int answer = files.DoModal();
    // The removal is handled before the answer is checked, so it renumbers even when the
    // registration itself was cancelled.
    if (files.m_nRemovedKey > 0) {
        // The later keys moved down: the chosen numbers follow them, the removed one goes.
        DropRemovedTrack(files.m_nRemovedKey - 1);
        Initialise();
        ShowFileInCombo();
    }
    if (answer != vd::IDOK)
        return;
    m_strTrackFile = files.m_strFile;
    ShowFileInCombo();
    Initialise();
    // Initialise rebuilds the combo and can replace m_strTrackFile, so the file is put back into
    // the combo text afterwards.
    ShowFileInCombo();
    // Finds the new file's track number from the first matching key, counting up from 1; the
    // search stops at the first empty key.
    for (int number = 1; number <= kNumberedListSize; ++number) {
        const std::string file = TrackList().value(number);
        if (file.empty())
            return;
        if (file == m_strTrackFile) {
            m_nTrack = number - 1;
            Describe(m_nTrack);
            return;
        }
    }
}

void CDlgTrackFiles::DropRemovedTrack(int removed)
{
    m_anRemovedTracks.push_back(removed);
    std::array<int, kChosenTracks> kept;
    kept.fill(-1);
    std::size_t count = 0;
    for (std::size_t position = 0; position < m_anSelected.size() && m_anSelected[position] != -1; ++position) {
        const int number = m_anSelected[position];
        if (number == removed) {
            // The position is stored less the number of drops already recorded: with an empty
            // record, dropping positions 2 and 5 stores 2 and 4.
            m_anDroppedPositions.push_back(int(position - (m_anDroppedPositions.size())));
            continue;
        }
        // Numbers above the removed one move down by one: removing 3 turns 5 into 4, while 2 and
        // kRemovedEntry marks stay.
        kept[count++] = number != kRemovedEntry && number > removed ? number - 1 : number;
    }
    m_anSelected = kept;
    // A 1-based position past the shortened list falls back to 0, none.
    if (m_nSelectedPos > int(count))
        m_nSelectedPos = 0;
    // The current track follows the same renumbering; if it was the removed one, no current file
    // is left.
    if (m_nTrack == removed) {
        m_nTrack = -1;
        m_strTrackFile.clear();
    } else if (m_nTrack > removed) {
        --m_nTrack;
    }
}

void CDlgTrackFiles::OnShowTracks()
{
    // Any value other than 1 turns to 1.
    m_bShowTracks = m_bShowTracks == 1 ? 0 : 1;
    // When display is turned on with no current file, registered track 0 becomes current.
    if (m_bShowTracks == 1 && m_strTrackFile.empty()) {
        m_strTrackFile = RegisteredFile(0);
        m_nTrack = 0;
        Describe(0);
    }
    ShowFileInCombo();
}

void CDlgTrackFiles::OnChosenChange()
{
    auto* list = item<vd::ListBox>(IDC_CHOSEN_LIST);
    if (!list || list->GetCurSel() < 0 || list->GetCurSel() >= kChosenTracks)
        return;
    const int position = list->GetCurSel();
    const int number = m_anSelected[std::size_t(position)];
    m_strTrackFile = RegisteredFile(number);
    ShowFileInCombo();
    m_nSelectedPos = position + 1;
    Describe(number);
    // List index 1 of five chosen reads " 2/5".
    SetDlgItemText(IDC_CHOSEN_COUNT, vd::format(" %d/%d", position + 1, m_nSelectedLast + 1));
    SetDlgItemText(IDC_CHOSEN_NUMBER, vd::format("(No.%d)", number + 1));
}

void CDlgTrackFiles::OnChosenDoubleClick()
{
    auto* list = item<vd::ListBox>(IDC_CHOSEN_LIST);
    if (!list || list->GetCurSel() < 0 || list->GetCurSel() >= kChosenTracks)
        return;
    const int position = list->GetCurSel();
    m_nSelectedPos = position + 1;
    // The dialog ends with IDOK, m_strRequest set to "PROFILE", and m_nTrack and m_nSelectedPos
    // naming the double-clicked track.
    m_nTrack = m_anSelected[std::size_t(position)];
    m_strRequest = "PROFILE";
    EndDialog(vd::IDOK);
}

void CDlgTrackFiles::OnClearAll()
{
    // Everything chosen is dropped and the dialog ends at once with IDOK; m_nTrack -1 leaves no
    // current track.
    m_anSelected.fill(-1);
    m_nTrack = -1;
    if (auto* list = item<vd::ListBox>(IDC_CHOSEN_LIST))
        list->ResetContent();
    EndDialog(vd::IDOK);
}

void CDlgTrackFiles::OnScaleShown()
{
    m_bScaleShown = m_bScaleShown == 1 ? 0 : 1;
    if (m_bScaleShown == 1)
        SetDlgItemText(IDC_INTERVAL, IntervalText(m_nScaleKm));
}

void CDlgTrackFiles::OnIntervalUp()
{
    // The interval steps by 1 below 10 km and by 5 from 10 km: 9 goes to 10, then 15.
    m_nScaleKm += m_nScaleKm < 10 ? 1 : 5;
    SetDlgItemText(IDC_INTERVAL, " " + IntervalText(m_nScaleKm));
}

void CDlgTrackFiles::OnIntervalDown()
{
    // Down mirrors up but never passes 10 or 1: 15 goes to 10, 12 to 10, 10 to 9, and 1 stays 1.
    m_nScaleKm = m_nScaleKm > 10 ? std::max(m_nScaleKm - 5, 10) : std::max(m_nScaleKm - 1, 1);
    SetDlgItemText(IDC_INTERVAL, IntervalText(m_nScaleKm));
}
