/*
 * Runs the colour-set dialog of the elevation tints and packs its outcome into the entry point's
 * answer. The list file names the sets: ReadList splits it, FillList fills the combo, and LoadSet
 * reads the chosen set's rows into the 13 swatches. Swatch clicks edit the colours in memory, with
 * "PaletteChange_D" marking a change of the set's own classes as not yet saved. OnEdit then
 * registers or updates a set, or opens the external editor. Saving and deleting write the files at
 * once and set m_bFilesWritten, which adds "PaletteChange" to the answer.
 */
#include "dialogs/ColourSetDialog.h"

#include "contracts/tovendlg.h"
#include "dialogs/ColourSwatch.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/files/ColourSetDeletion.h"
#include "dialogs/files/ColourSetFile.h"
#include "dialogs/files/ColourSetSave.h"
#include "dialogs/points/ExternalEditor.h"
#include "graphics/TintRamp.h"
#include "platform/dc/Color.h"
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/rewrite/ListLook.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/seam/Ui.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using namespace vd::ui;
using namespace coloursetids;

// The swatch indexes that are not plain elevation classes: C11 and C13 come from the caller rather
// than from a set, and C12 (0 m) sits between the sea and 100 m in the file's class order.
constexpr int kLakeSwatch = 10;       // C11
constexpr int kZeroMetreSwatch = 11;  // C12
constexpr int kBackgroundSwatch = 12; // C13

// The swatch of each class of the file (sea, 0 m, 100 m .. 4,000 m).
constexpr std::array<int, kColourSetClassCount> kSwatchOfClass = {0, kZeroMetreSwatch, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Used both for the yes/no questions and for plain error messages.
constexpr unsigned kQuestion = vd::MB_OKCANCEL | vd::MB_ICONEXCLAMATION;

// Builds the layout for template 177 from code and registers it with the module below.
DialogTemplate ColourSetTemplate()
{
    DialogTemplate t;
    t.id = CDlgColourSet::IDD;
    t.caption = "  配色の設定";
    t.place = DialogUnits{0, 0, 236, 214};
    t.controls = {
        ltext(vd::IDC_STATIC, "配色", DialogUnits{8, 9, 24, 8}),
        comboBox(IDC_SET_COMBO, DialogUnits{34, 7, 120, 120}, vd::CBS_DROPDOWN | vd::WS_VSCROLL | vd::WS_TABSTOP),
        pushButton(IDC_EDIT, "編集", DialogUnits{160, 6, 34, 14}),
        pushButton(IDC_DELETE, "削除", DialogUnits{198, 6, 30, 14}),
    };
    const char* labels[] = {"海域", "標高    100m", "標高    200m", "標高    500m", "標高  1,000m", "標高  1,500m",
                            "標高  2,000m", "標高  2,500m", "標高  3,000m", "標高  4,000m", "湖沼・貯水池",
                            "標高      0m", "背景色"};
    // Top to bottom by elevation, the lakes and the background apart on the right.
    const int rowOf[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, 1, -1};
    // A swatch with a row sits in the left column, 15 units apart; for example swatch 4 (1,000 m)
    // has row 5, so y = 28 + 15 * 5 = 103. Lakes (y 28) and background (y 43) go to the right
    // column at x 128.
    for (int s = 0; s < 13; ++s) {
        const int x = rowOf[s] >= 0 ? 8 : 128;
        const int y = rowOf[s] >= 0 ? 28 + 15 * rowOf[s] : (s == kLakeSwatch ? 28 : 43);
        t.controls.push_back(pushButton(kSwatchIds[s], "", DialogUnits{x, y, 30, 13}));
        t.controls.push_back(ltext(vd::IDC_STATIC, labels[s], DialogUnits{x + 34, y + 3, 60, 8}));
    }
    t.controls.push_back(checkBox(IDC_CHECK_MODE, "配色ﾁｪｯｸ", DialogUnits{128, 70, 60, 10}));
    t.controls.push_back(ltext(IDC_MESSAGE, "", DialogUnits{8, 196, 150, 10}));
    t.controls.push_back(defPushButton(vd::IDOK, "OK", DialogUnits{164, 176, 30, 14}));
    t.controls.push_back(pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ", DialogUnits{198, 176, 30, 14}));
    return t;
}

const TemplateRegistration registration(CDialogLibraryApp::kModule, {ColourSetTemplate()});

// Picks the 11 colours that a set file stores out of the 13 swatches, so the lake and background
// colours are never written into a set.
ColourSetColours coloursOfClasses(const std::array<std::uint32_t, 13>& swatches)
{
    ColourSetColours colours{};
    for (int k = 0; k < kColourSetClassCount; ++k)
        colours[k] = swatches[kSwatchOfClass[k]];
    return colours;
}

// The low byte comes first; for example 0x00FF0000 gives "0|0|255|".
std::string colourFields(std::uint32_t colour)
{
    return vd::format("%d|%d|%d|", int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

void reportWriteFailure()
{
    AfxMessageBox(kPaletteWriteFailedMessage, kQuestion);
}

// The list's path is appended to the message text before vd::rewriteFailureMessage adds the cause.
std::string listFailureMessage(const std::string& path, const vd::RewriteProblem& problem)
{
    return vd::rewriteFailureMessage(std::string(kPaletteListUnrewritableMessage) + path, problem);
}

} // namespace

// The template colours apply when "新規登録" is chosen. Each swatch handler captures its own index s,
// so all 13 buttons share OnColourButton.
CDlgColourSet::CDlgColourSet() : vd::Dialog(IDD)
{
    m_crTemplate.fill(vd::RGB(0, 0, 0));
    m_crTemplate[0] = vd::RGB(0, 0, 255);
    m_crTemplate[9] = vd::RGB(255, 255, 255);
    OnControl(vd::CBN_SELCHANGE, IDC_SET_COMBO, [this] { OnSelchangeSet(); });
    OnClicked(IDC_CHECK_MODE, [this] { OnCheckMode(); });
    OnClicked(IDC_EDIT, [this] { OnEdit(); });
    OnClicked(IDC_DELETE, [this] { OnDelete(); });
    for (int s = 0; s < 13; ++s)
        OnClicked(kSwatchIds[s], [this, s] { OnColourButton(s); });
}

// m_nSelected comes from the caller's set number. When it is outside the list, LoadSet finds no
// rows and the 12 set swatches stay black.
bool CDlgColourSet::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    ReadList();
    FillList(true);
    SetDlgItemText(IDC_MESSAGE, vd::format("配色の登録数=%d", int(m_aSets.size())));
    // The set is shown from the start (the swatches are drawn over their buttons).
    LoadSet(m_nSelected);
    ShowSwatches();
    return true;
}

// A list that cannot be read counts as empty. The first kMaxColourSets entries are shown, and the
// rest are kept in m_aFurther; for example, 23 lines give 20 shown and 3 kept.
void CDlgColourSet::ReadList()
{
    std::vector<PaletteListEntry> all = ReadPaletteList(ListPath()).value_or(std::vector<PaletteListEntry>{});
    const auto listed = std::min<std::size_t>(all.size(), kMaxColourSets);
    m_aSets.assign(all.begin(), all.begin() + listed);
    m_aFurther.assign(all.begin() + listed, all.end());
}

// The new-entry line is appended after the sets, so its combo index equals m_aSets.size(). When
// offerNewEntry is false, m_nNewEntry keeps its previous value.
void CDlgColourSet::FillList(bool offerNewEntry)
{
    auto* combo = item<vd::ComboBox>(IDC_SET_COMBO);
    combo->ResetContent();
    for (const PaletteListEntry& set : m_aSets)
        combo->AddString(set.name);
    if (offerNewEntry) {
        m_nNewEntry = -1;
        if (int(m_aSets.size()) < kNewEntryBelow)
            m_nNewEntry = combo->AddString(kNewSetEntry);
    }
    combo->SetCurSel(m_nSelected);
}

// m_strSetPath is reset to the folder first, so it names a set file only when the entry is found
// and its file name is not empty.
void CDlgColourSet::LoadSet(int index)
{
    std::vector<TintRow> rows;
    m_strSetPath = m_strPaletteDir;
    if (index >= 0 && index < int(m_aSets.size())) {
        // The set's file as the list names it now, with the list held: another window's deletion
        // renumbers the files, and one cut short is settled first.
        bool busy = false;
        {
            const vd::ListLook look(ListPath());
            busy = look.busy();
            const std::vector<PaletteListEntry> sets =
                ReadPaletteList(ListPath()).value_or(std::vector<PaletteListEntry>{});
            const std::optional<int> at = FindPaletteListEntry(sets, m_aSets[index].name, index);
            if (at && !sets[std::size_t(*at)].file.empty()) {
                m_strSetPath += sets[std::size_t(*at)].file;
                rows = ReadColourSetRows(m_strSetPath);
            }
        }
        // The warning is shown after the block, once the ListLook has been destroyed.
        if (busy)
            AfxMessageBox(kPaletteListBusyMessage, vd::MB_OK | vd::MB_ICONEXCLAMATION);
    }
    // Only indexes 0..11 are cleared; swatch 10 is set again below, and the background at 12 is
    // left to the same assignment.
    std::fill(m_crColour.begin(), m_crColour.begin() + 12, vd::RGB(0, 0, 0));
    // In the normal view, a class with no row of its own level stays black.
    if (m_nCheckMode == 0) {
        for (const TintRow& row : rows)
            for (int k = 0; k < kColourSetClassCount; ++k)
                if (kColourSetClasses[k].rampIndex == row.level)
                    m_crColour[kSwatchOfClass[k]] = vd::RGB(row.red, row.green, row.blue);
    } else if (rows.size() >= 2) {
        // The preview needs at least two rows to interpolate between; with fewer rows, every class
        // stays black.
        const TintRamp ramp = InterpolateTintRamp(rows);
        for (int k = 0; k < kColourSetClassCount; ++k)
            m_crColour[kSwatchOfClass[k]] = TintAt(ramp, kColourSetClasses[k].rampIndex);
    }
    // The sea colour returned to the caller always follows the loaded set, while the lakes and
    // background keep the caller's or the user's choice.
    m_crReturnSea = m_crColour[0];
    m_crColour[kLakeSwatch] = m_crReturnLake;
    m_crColour[kBackgroundSwatch] = m_crReturnBackground;
}

void CDlgColourSet::ShowSwatches()
{
    for (int s = 0; s < 13; ++s)
        if (vd::Window* button = GetDlgItem(kSwatchIds[s]))
            PaintColourSwatch(*button, m_crColour[s]);
}

// A new selection leaves preview mode, so the new set is shown with its own stored colours.
void CDlgColourSet::OnSelchangeSet()
{
    m_nSelected = item<vd::ComboBox>(IDC_SET_COMBO)->GetCurSel();
    if (m_nCheckMode == 1) {
        m_nCheckMode = 0;
        CheckDlgButton(IDC_CHECK_MODE, 0);
    }
    ShowSelection();
}

// A new entry copies the template's sea, 100 m to 4,000 m and 0 m colours. The lakes and
// background are left as they are.
void CDlgColourSet::ShowSelection()
{
    if (IsNewEntrySelected()) {
        std::copy(m_crTemplate.begin(), m_crTemplate.begin() + 10, m_crColour.begin());
        m_crColour[kZeroMetreSwatch] = m_crTemplate[kZeroMetreSwatch];
    } else {
        LoadSet(m_nSelected);
    }
    ShowSwatches();
}

// Reloads from the file rather than converting the shown colours, so leaving preview restores the
// stored colours.
void CDlgColourSet::OnCheckMode()
{
    m_nCheckMode = m_nCheckMode == 0 ? 1 : 0;
    CheckDlgButton(IDC_CHECK_MODE, m_nCheckMode);
    LoadSet(m_nSelected);
    ShowSwatches();
}

// Leaving preview mode here means the pick is taken as a set colour. The chosen swatch is framed
// black and the others white.
void CDlgColourSet::OnColourButton(int swatch)
{
    if (m_nCheckMode == 1) {
        m_nCheckMode = 0;
        CheckDlgButton(IDC_CHECK_MODE, 0);
    }
    for (int s = 0; s < 13; ++s)
        if (vd::Window* button = GetDlgItem(kSwatchIds[s]))
            FrameColourSwatch(*button, s == swatch ? vd::RGB(0, 0, 0) : vd::RGB(255, 255, 255));
    const std::uint32_t start = IsNewEntrySelected() ? m_crTemplate[swatch] : m_crColour[swatch];
    std::uint32_t colour = start;
    if (!chooseColour(colour, true))
        return;
    // The template keeps the pick even when it equals the start, and before any change mark is
    // set.
    if (IsNewEntrySelected())
        m_crTemplate[swatch] = colour;
    // An unchanged colour or a cancelled picker leaves the change mark and the button text as they
    // were.
    if (colour == start)
        return;
    m_crColour[swatch] = colour;
    // The lakes and the background are not part of a set: they need no saving, and leave a
    // pending change of the set's colours pending.
    if (swatch == kLakeSwatch)
        m_crReturnLake = colour;
    else if (swatch == kBackgroundSwatch)
        m_crReturnBackground = colour;
    else
        m_strChangeMark = "PaletteChange_D";
    SetDlgItemText(IDC_EDIT, IsNewEntrySelected() ? kNewSetEntry : "更新");
    SetDlgItemText(IDC_MESSAGE, kBlackHintMessage);
    ShowSwatches();
}

// Any non-empty mark, including "PaletteChange_F" after a save, sends the button to UpdateSet.
// Only with no mark does it open the external editor on m_strSetPath.
void CDlgColourSet::OnEdit()
{
    if (IsNewEntrySelected())
        RegisterSet();
    else if (!m_strChangeMark.empty())
        UpdateSet();
    else
        RunExternalEditor(m_strEditor, m_strSetPath);
}

// The set is addressed by both its name and its index, so the save can tell when another window
// has moved or removed it.
void CDlgColourSet::UpdateSet()
{
    if (AfxMessageBox(kUpdateSetQuestion, kQuestion) != vd::IDOK || !IsListedSetSelected())
        return;
    const ColourSetSave saved = SaveColourSet(m_strPaletteDir, ListPath(), m_aSets[m_nSelected].name, m_nSelected,
                                              coloursOfClasses(m_crColour));
    // On Gone the mark is dropped and the swatches show whatever now sits at the selected place.
    switch (saved.result) {
    case ColourSetSave::Result::Saved:
        m_strChangeMark = "PaletteChange_F";
        m_bFilesWritten = true;
        m_strSetPath = m_strPaletteDir + saved.file;
        // Another window's change moved the set: the list is shown as it now is.
        if (saved.position != m_nSelected) {
            m_nSelected = saved.position;
            ReadList();
            FillList(true);
        }
        return;
    case ColourSetSave::Result::Gone:
        AfxMessageBox(kSetGoneMessage, kQuestion);
        m_strChangeMark.clear();
        ReadList();
        FillList(true);
        ShowSelection();
        return;
    case ColourSetSave::Result::ListUnread:
        AfxMessageBox(listFailureMessage(ListPath(), saved.problem), kQuestion);
        return;
    default:
        reportWriteFailure();
        return;
    }
}

// The local checks for name, limit and duplicates are repeated by RegisterColourSet against the
// file.
void CDlgColourSet::RegisterSet()
{
    if (AfxMessageBox(kRegisterSetQuestion, kQuestion) != vd::IDOK)
        return;
    // The name is typed into the combo's field; the user can type it only after the message.
    const std::string name = GetDlgItemText(IDC_SET_COMBO);
    if (name.empty() || name == kNewSetEntry) {
        AfxMessageBox(kEnterNameMessage, kQuestion);
        return;
    }
    // This uses kMaxColourSets, while the combo offers the new entry only below kNewEntryBelow.
    if (int(m_aSets.size()) >= kMaxColourSets) {
        AfxMessageBox(kSetLimitMessage, kQuestion);
        return;
    }
    if (std::any_of(m_aSets.begin(), m_aSets.end(), [&](const PaletteListEntry& e) { return e.name == name; })) {
        AfxMessageBox(kDuplicateNameMessage, kQuestion);
        return;
    }
    // Checked again on the list as it is: another window may have registered meanwhile.
    const ColourSetSave registered = RegisterColourSet(m_strPaletteDir, ListPath(), name, coloursOfClasses(m_crColour));
    switch (registered.result) {
    case ColourSetSave::Result::Saved:
        break;
    case ColourSetSave::Result::Full:
        AfxMessageBox(kSetLimitMessage, kQuestion);
        return;
    case ColourSetSave::Result::Listed:
        AfxMessageBox(kDuplicateNameMessage, kQuestion);
        return;
    default:
        reportWriteFailure();
        return;
    }
    m_bFilesWritten = true;
    m_strSetPath = m_strPaletteDir + registered.file;
    ReadList();
    // With false, FillList adds no new-entry line this time.
    FillList(false);
    m_strChangeMark = "PaletteChange_F";
}

// The new-entry test matters only when the new entry's index falls inside the list's range.
void CDlgColourSet::OnDelete()
{
    if (!IsListedSetSelected() || IsNewEntrySelected())
        return;
    if (AfxMessageBox(kDeleteSetQuestion, kQuestion) != vd::IDOK)
        return;
    // A list that cannot be read whole is not rewritten, and no set file is touched either.
    const ColourSetDeletion deletion =
        DeleteColourSet(m_strPaletteDir, ListPath(), m_aSets[m_nSelected].name, m_nSelected);
    // Set as soon as anything was removed, even when the deletion reports a failure.
    m_bFilesWritten = m_bFilesWritten || deletion.removed;
    // One message at most is chosen, checked in this order: list not rewritten, set no longer
    // listed, write incomplete.
    std::string message;
    if (!deletion.written)
        message = listFailureMessage(ListPath(), deletion.problem);
    else if (!deletion.listed)
        message = kSetGoneMessage;
    else if (!deletion.complete)
        message = kPaletteWriteFailedMessage;
    message = vd::withUnrestoredFiles(message, deletion.unrestored);
    if (!message.empty())
        AfxMessageBox(message, kQuestion);
    // When the list could not be read, nothing is reloaded and the change mark stays as it was.
    if (!deletion.read)
        return;
    ReadList();
    FillList(true);
    m_strChangeMark = "PaletteChange_F";
    // What is now at the selected place is shown, not the deleted set.
    ShowSelection();
}

// A pending unsaved change is offered once more. OnEdit then asks its own question as well, and
// declining drops the mark before the dialog closes.
void CDlgColourSet::OnOK()
{
    if (m_strChangeMark == "PaletteChange_D") {
        if (AfxMessageBox(IsNewEntrySelected() ? kRegisterAtOkQuestion : kUpdateAtOkQuestion, kQuestion) == vd::IDOK)
            OnEdit();
        else
            m_strChangeMark.clear();
    }
    vd::Dialog::OnOK();
}

// Files already written stay written; a cancelled dialog still makes the entry point answer "".
void CDlgColourSet::OnCancel()
{
    m_strChangeMark.clear();
    vd::Dialog::OnCancel();
}

// The sea colour argument is not read: the returned sea colour always comes from the loaded set.
extern "C" std::string OnMapPalleteSet(int setNumber, std::string editor, std::string paletteFolder, int /*seaColour*/,
                                       int lakeColour, int backgroundColour)
{
    return RunEntryPoint(std::string(), [&] {
        CDlgColourSet dialog;
        dialog.m_nSelected = setNumber;
        dialog.m_strEditor = std::move(editor);
        dialog.m_strPaletteDir = std::move(paletteFolder);
        dialog.m_crReturnLake = static_cast<std::uint32_t>(lakeColour);
        dialog.m_crReturnBackground = static_cast<std::uint32_t>(backgroundColour);
        // Cancel gives "". Otherwise the answer is "set|" followed by three "r|g|b|" groups for
        // the sea, lakes and background, for example "2|0|0|255|...".
        if (dialog.DoModal() != vd::IDOK)
            return std::string();
        // "PaletteChange" tells the caller that set files changed, so it builds its tints anew.
        return vd::format("%d|", dialog.m_nSelected) + colourFields(dialog.m_crReturnSea)
               + colourFields(dialog.m_crReturnLake) + colourFields(dialog.m_crReturnBackground)
               + (dialog.m_bFilesWritten ? "PaletteChange" : "");
    });
}
