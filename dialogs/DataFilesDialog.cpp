/*
 * Builds and registers the data file catalogue dialog, then runs it. The combo lists the common
 * area as entry 0 and the catalogue's titles after it, read from the binder file in the chosen
 * folder. Registering and deleting write the catalogue at once through the BinderFile helpers.
 * Each then compares the result with what is listed, refilling the list when another window
 * changed it. OK maps the chosen title to its current number, and OnDataSourceSet seeds the dialog
 * from its arguments and answers "number|useCommon|title", or an empty string on cancel.
 */
#include "dialogs/DataFilesDialog.h"

#include "contracts/tovendlg.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/files/BinderFile.h"
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/text/Format.h"
#include "platform/ui/seam/Ui.h"

#include <algorithm>
#include <vector>

namespace {

using namespace vd::ui;

using namespace datafilesids;

// The list holds the common area and at most 99 titles.
constexpr int kMaxEntries = 100;

DialogTemplate DataFilesTemplate()
{
    DialogTemplate t;
    t.id = CDlgDataFiles::IDD;
    t.caption = "         データファイルの登録と選択";
    t.controls = {
        ltext(vd::IDC_STATIC, "ﾃﾞｰﾀﾌｧｲﾙ"),
        comboBox(IDC_FILE_COMBO, {}, vd::CBS_DROPDOWNLIST | vd::WS_VSCROLL | vd::WS_TABSTOP, {kCommonAreaTitle}),
        ltext(IDC_POSITION, ""),
        checkBox(IDC_USE_COMMON, "HD(共通領域)と指定のﾃﾞｰﾀﾌｧｲﾙを利用", {}, vd::BS_AUTOCHECKBOX | vd::WS_TABSTOP),
        ltext(IDC_SHOWN, ""),
        ltext(vd::IDC_STATIC, "新規ﾌｧｲﾙ"),
        edit(IDC_NEW_TITLE),
        pushButton(IDC_REGISTER, "新規登録"),
        pushButton(IDC_DELETE, "上記ﾌｧｲﾙ   を削除"),
        ltext(vd::IDC_STATIC, "１つのﾃﾞｰﾀﾌｧｲﾙに2700地点登録できます。"),
        ltext(vd::IDC_STATIC, "ﾌｧｲﾙの命名方法はﾍﾙﾌﾟﾌｧｲﾙを参照してください。"),
        defPushButton(vd::IDOK, "OK"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

// Registers the template under the library's module name during static initialisation.
const TemplateRegistration registration(CDialogLibraryApp::kModule, {DataFilesTemplate()});

} // namespace

CDlgDataFiles::CDlgDataFiles() : vd::Dialog(IDD)
{
    OnControl(vd::CBN_SELCHANGE, IDC_FILE_COMBO, [this] { OnSelchangeFile(); });
    OnClicked(IDC_REGISTER, [this] { OnRegister(); });
    OnClicked(IDC_USE_COMMON, [this] { OnUseCommonArea(); });
    OnClicked(IDC_DELETE, [this] { OnDelete(); });
}

bool CDlgDataFiles::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    FillList();
    // Only the first kMaxBinderTitles titles fit the list; a longer catalogue is told with its
    // count, the limit and the first title left out, e.g. 120 titles with a limit of 99 gives 120,
    // 99 and 100.
    if (const int titles = CountBinderTitles(BinderPath()); titles > kMaxBinderTitles)
        vd::ui::AfxMessageBox(vd::format(kBinderOverfullMessage, titles, kMaxBinderTitles, kMaxBinderTitles + 1),
                              vd::MB_OK | vd::MB_ICONINFORMATION);
    return true;
}

// Also run again after a deletion, to list the rewritten catalogue.
void CDlgDataFiles::FillList()
{
    auto* combo = item<vd::ComboBox>(IDC_FILE_COMBO);
    // Entry 0, the common area, comes from the template and is kept; only the titles after it are
    // removed.
    while (combo->GetCount() > 1)
        combo->DeleteString(combo->GetCount() - 1);
    m_astrTitle.fill({});
    // m_nCount includes the common area, so the first title read goes to entry 1.
    m_nCount = 1;
    for (std::string& title : ReadBinderTitles(BinderPath())) {
        combo->AddString(title);
        m_astrTitle[m_nCount++] = std::move(title);
    }
    // A negative selection falls back to the common area.
    if (m_nSelected < 0)
        m_nSelected = 0;
    ShowPosition();
    combo->SetCurSel(m_nSelected);
    // A selection at or past the combo's count leaves the remembered title empty.
    m_strSelectedTitle = m_nSelected < combo->GetCount() ? combo->GetLBText(m_nSelected) : std::string();
    // Only the exact word "on" ticks the box.
    CheckDlgButton(IDC_USE_COMMON, m_strUseCommon == "on" ? 1 : 0);
    ShowWhatIsShown();
}

void CDlgDataFiles::ShowPosition()
{
    // The 1-based position over the entry count, e.g. the third title of five (entry 3, count 6)
    // shows "  4/  6".
    SetDlgItemText(IDC_POSITION, vd::format("%3d/%3d", m_nSelected + 1, m_nCount));
}

void CDlgDataFiles::ShowWhatIsShown()
{
    // With the common area chosen it is shown alone, whatever m_strUseCommon holds.
    const char* text = m_nSelected == 0           ? "HD(共通領域)のﾃﾞｰﾀﾌｧｲﾙが地図に表示されます。"
                       : m_strUseCommon == "on" ? "HD(共通領域)と指定の２つのﾃﾞｰﾀﾌｧｲﾙが地図に表示されます。"
                                                : "指定のﾃﾞｰﾀﾌｧｲﾙが地図に表示されます。";
    SetDlgItemText(IDC_SHOWN, text);
}

void CDlgDataFiles::OnSelchangeFile()
{
    auto* combo = item<vd::ComboBox>(IDC_FILE_COMBO);
    m_nSelected = combo->GetCurSel();
    // GetCurSel gives -1 when nothing is chosen; the title is then cleared.
    m_strSelectedTitle = m_nSelected >= 0 ? combo->GetLBText(m_nSelected) : std::string();
    // What the map will show is told again only when the check box is clicked.
    ShowPosition();
}

void CDlgDataFiles::OnUseCommonArea()
{
    // The box is ticked for "on" only, so any other word (an unset one) becomes "on" with it.
    m_strUseCommon = m_strUseCommon == "on" ? "off" : "on";
    ShowWhatIsShown();
}

void CDlgDataFiles::OnRegister()
{
    // m_nCount includes the common area, so 100 entries means 99 titles, and a full list is
    // refused before the file is read.
    if (m_nCount >= kMaxEntries) {
        vd::ui::AfxMessageBox(vd::format(kBinderFullMessage, kMaxBinderTitles), vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return;
    }
    const std::string title = GetDlgItemText(IDC_NEW_TITLE);
    // The confirmation still in the field registers nothing.
    if (title.empty() || title.starts_with("登録"))
        return;
    // A title beginning with ";" would read back as a comment and shift every later title's number.
    if (title.starts_with(";")) {
        vd::ui::AfxMessageBox(kCommentTitleMessage, vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return;
    }
    vd::RewriteProblem problem;
    int number = 0;
    // number is filled by the helper; of the cases below only NoDataFile uses it, to name the data
    // file that could not be made.
    switch (RegisterBinderTitle(BinderPath(), title, &problem, &number)) {
    case BinderRegistration::Registered:
        break;
    // A title listed twice could not be told from its twin after another window's deletion.
    case BinderRegistration::Listed:
        vd::ui::AfxMessageBox(kDuplicateTitleMessage, vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return;
    case BinderRegistration::Full:
        vd::ui::AfxMessageBox(vd::format(kBinderFullMessage, kMaxBinderTitles), vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return;
    case BinderRegistration::NoDataFile:
        vd::ui::AfxMessageBox(BinderDataFileUnmadeMessage(BinderSourceFileName(number)),
                              vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return;
    case BinderRegistration::Unwritten:
        ReportUnwritable(problem);
        return;
    }
    auto* combo = item<vd::ComboBox>(IDC_FILE_COMBO);
    std::vector<std::string> expected = ListedTitles();
    expected.push_back(title);
    // The catalogue read back must equal the listed titles plus the new one; a match means no
    // other window wrote it meanwhile, so the title is just appended.
    if (ReadBinderTitles(BinderPath()) == expected) {
        combo->AddString(title);
        m_astrTitle[m_nCount] = title;
        m_nSelected = m_nCount++;
    } else {
        // Other windows changed the list meanwhile: it is shown as it now is, the new title chosen.
        m_nSelected = 0;
        // m_nSelected is reset first so the refilled list opens on the common area; the new title
        // is then searched for among the refilled entries.
        FillList();
        const auto listed = std::find(m_astrTitle.begin() + 1, m_astrTitle.begin() + m_nCount, title);
        // A title not found leaves the common area chosen; otherwise its array index is its entry
        // number, e.g. found at m_astrTitle[4] selects entry 4.
        m_nSelected = listed == m_astrTitle.begin() + m_nCount ? 0 : int(listed - m_astrTitle.begin());
        ShowPosition();
    }
    combo->SetCurSel(m_nSelected);
    // Entry 0 holds an empty string, so the common area's title is used for it.
    m_strSelectedTitle = m_astrTitle[m_nSelected].empty() ? kCommonAreaTitle : m_astrTitle[m_nSelected];
    // Pressing Register again with this confirmation still in the field is skipped by the
    // starts_with check above.
    SetDlgItemText(IDC_NEW_TITLE, kRegisteredMessage);
}

std::vector<std::string> CDlgDataFiles::ListedTitles() const
{
    // Empty when only the common area is listed.
    return {m_astrTitle.begin() + 1, m_astrTitle.begin() + m_nCount};
}

void CDlgDataFiles::OnDelete()
{
    // The common area cannot be deleted.
    if (m_nSelected <= 0)
        return;
    vd::RewriteProblem problem;
    std::string unmoved;
    std::vector<vd::FileMove> unrestored;
    // Every message also lists the files an interrupted earlier deletion could not move back, when
    // there are any.
    const auto tell = [&unrestored](const std::string& message) {
        vd::ui::AfxMessageBox(vd::withUnrestoredFiles(message, unrestored), vd::MB_OK | vd::MB_ICONEXCLAMATION);
    };
    // The helper gets the number, its title and the whole listed set; its Gone and Changed answers
    // report a catalogue that no longer matches them.
    const BinderRemoval removal = RemoveBinderTitle(BinderPath(), m_nSelected, m_astrTitle[m_nSelected],
                                                    ListedTitles(), &problem, &unmoved, &unrestored);
    switch (removal) {
    case BinderRemoval::Unwritten:
        tell(vd::rewriteFailureMessage(kBinderUnwritableMessage, problem));
        return;
    case BinderRemoval::FileUnmoved:
        tell(BinderFileUnmovableMessage(unmoved));
        return;
    case BinderRemoval::Gone:
    case BinderRemoval::Changed:
        // Gone and Changed go on to the refill below, unlike the two failures above, which leave
        // the list as it was.
        tell(removal == BinderRemoval::Gone ? kBinderTitleGoneMessage : kBinderListChangedMessage);
        break;
    case BinderRemoval::Removed:
        // Files of an earlier deletion cut short that could not go back.
        if (!unrestored.empty())
            tell({});
        // The last registration's confirmation no longer tells what was done last.
        if (GetDlgItemText(IDC_NEW_TITLE) == kRegisteredMessage)
            SetDlgItemText(IDC_NEW_TITLE, "");
        break;
    }
    // The list as the catalogue now is, also after another window's change.
    m_nSelected = 0;
    FillList();
}

void CDlgDataFiles::TellListChanged(bool titleGone)
{
    vd::ui::AfxMessageBox(titleGone ? kBinderTitleGoneMessage : kBinderListChangedMessage,
                          vd::MB_OK | vd::MB_ICONEXCLAMATION);
    // Reset before FillList so the refilled list opens on the common area.
    m_nSelected = 0;
    FillList();
}

void CDlgDataFiles::OnOK()
{
    // The common area (0) needs no check; a title is looked up in the catalogue as read now, and
    // its current number replaces the listed one.
    if (m_nSelected > 0) {
        const BinderTitlePlace place =
            FindChosenBinderTitle(ReadBinderTitles(BinderPath()), ListedTitles(), m_nSelected, m_strSelectedTitle);
        if (place.kind != BinderTitlePlace::Kind::Found) {
            TellListChanged(place.kind == BinderTitlePlace::Kind::Gone);
            // Returning without Dialog::OnOK keeps the dialog open for a new choice.
            return;
        }
        m_nSelected = place.number;
    }
    vd::Dialog::OnOK();
}

std::string CDlgDataFiles::BinderPath() const { return BinderFilePath(m_strFolder); }

void CDlgDataFiles::ReportUnwritable(const vd::RewriteProblem& problem)
{
    vd::ui::AfxMessageBox(vd::rewriteFailureMessage(kBinderUnwritableMessage, problem),
                          vd::MB_OK | vd::MB_ICONEXCLAMATION);
}

extern "C" std::string OnDataSourceSet(int chosenEntry, std::string useCommon, std::string sourceFolder)
{
    // Any exception inside answers an empty string, the same as cancel.
    return RunEntryPoint(std::string(), [&] {
        CDlgDataFiles dialog;
        dialog.m_nSelected = chosenEntry;
        dialog.m_strUseCommon = std::move(useCommon);
        dialog.m_strFolder = std::move(sourceFolder);
        if (dialog.DoModal() != vd::IDOK)
            return std::string();
        // E.g. entry 3 with the common area shown answers "3|on|" followed by the title.
        return vd::format("%d|", dialog.m_nSelected) + dialog.m_strUseCommon + "|" + dialog.m_strSelectedTitle;
    });
}
