/*
 * Registers dialog template 173 and runs a dialog over one numbered profile list. OnInitDialog
 * maps m_strMode through kModes to a section, a key prefix and a caption, so the mode must be set
 * before the dialog opens. An unknown mode leaves the section empty, and every handler then
 * returns at once. Picking copies the entry into m_strFile, the file button adds a path, and
 * removing empties the picked key and closes the dialog.
 */
#include "userdata/InfoFileListDialog.h"

#include "platform/text/Format.h"
#include "platform/text/StringOps.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/filedialogs/FileDialog.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"

namespace {

using namespace vd::ui;

using namespace infofilelistids;

DialogTemplate InfoFileListTemplate()
{
    DialogTemplate t;
    t.id = CDlgInfoFileList::IDD;
    t.caption = "             地点情報ファイル";
    t.controls = {
        // A simple combo: its list is always open.
        showingPaths(comboBox(IDC_FILE_COMBO, {}, vd::CBS_SIMPLE | vd::WS_VSCROLL | vd::WS_TABSTOP)),
        pushButton(IDC_FILE_BUTTON, "ﾌｧｲﾙ"),
        pushButton(IDC_REMOVE, "ｶｰｿﾙ行  削除"),
        ltext(IDC_COUNT, "登録数="),
        defPushButton(vd::IDOK, "OK"),
        pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ"),
    };
    return t;
}

// Built during static initialisation, so the template is registered with the program module under
// IDD before any dialog is created.
const TemplateRegistration registration(kProgramModule, {InfoFileListTemplate()});

struct ListMode {
    const char* mode;
    const char* section;
    const char* keyPrefix;
    const char* caption;
};

// The two place-name modes share the key prefix "File" and differ only in their section.
constexpr ListMode kModes[] = {
    {"WHOLEAREA", "WholeArea", "File", "        全域地点名ファイル"},
    {"POINTNAME", "FileList", "File", "        地点名ファイル"},
    {"GPS", "TrackList", "Track", "        トラックファイル"},
};

} // namespace

CDlgInfoFileList::CDlgInfoFileList(vd::Window* parent) : vd::Dialog(IDD, parent)
{
    // In a simple combo the list is always open, so this fires each time the user moves through
    // the list.
    OnControl(vd::CBN_SELCHANGE, IDC_FILE_COMBO, [this] { OnPicked(); });
    OnClicked(IDC_FILE_BUTTON, [this] { OnFileButton(); });
    OnClicked(IDC_REMOVE, [this] { OnRemove(); });
}

bool CDlgInfoFileList::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    // The mode words are distinct, so at most one entry matches even though the loop has no break.
    for (const ListMode& mode : kModes)
        if (m_strMode == mode.mode) {
            m_strSection = mode.section;
            m_strKeyPrefix = mode.keyPrefix;
            SetWindowText(mode.caption);
        }
    if (m_strSection.empty())
        return true; // an unknown mode has no list
    // List() is rebuilt from the section and prefix on every call; combo position n matches
    // values()[n] only while the profile is unchanged.
    const std::vector<std::string> files = List().values();
    if (auto* combo = item<vd::ComboBox>(IDC_FILE_COMBO))
        for (const std::string& file : files)
            combo->AddString(file);
    ShowCount(files.size());
    return true;
}

void CDlgInfoFileList::ShowCount(std::size_t count) { SetDlgItemText(IDC_COUNT, vd::format("登録数=%d", int(count))); }

void CDlgInfoFileList::OnPicked()
{
    auto* combo = item<vd::ComboBox>(IDC_FILE_COMBO);
    if (!combo || combo->GetCurSel() < 0 || m_strSection.empty())
        return;
    m_nPicked = combo->GetCurSel();
    // A list that ends before the picked entry leaves the file as it was.
    const std::vector<std::string> files = List().values();
    if (std::size_t(m_nPicked) < files.size())
        m_strFile = files[std::size_t(m_nPicked)];
}

void CDlgInfoFileList::OnFileButton()
{
    vd::ui::MessageBeep();
    // The filter is made of description|pattern pairs, closed by "||".
    const std::string filter = m_strMode == "GPS" ? "All files (*.*)|*.*|TRK files (*.trk)|*.trk|POT files "
                                                    "(*.pot)|*.pot|ROT files (*.rot)|*.rot||"
                                                  : "All files (*.*)|*.*||";
    vd::FileDialog dialog(true, "*.*", "*.*", vd::OFN_HIDEREADONLY | vd::OFN_FILEMUSTEXIST, filter, this);
    if (dialog.DoModal() != vd::IDOK || m_strSection.empty())
        return;
    // When add returns false the combo and the count stay as they were, but m_strFile and the
    // combo text still show the chosen path.
    m_strFile = vd::toLowerAscii(dialog.GetPathName());
    if (List().add(m_strFile)) {
        if (auto* combo = item<vd::ComboBox>(IDC_FILE_COMBO))
            combo->AddString(m_strFile);
        ShowCount(List().values().size());
    }
    if (auto* combo = item<vd::ComboBox>(IDC_FILE_COMBO))
        combo->SetWindowText(m_strFile);
}

void CDlgInfoFileList::OnRemove()
{
    if (m_nPicked < 0 || m_strSection.empty())
        return;
    NumberedProfileList list = List();
    // Keys start at 1 while combo positions start at 0: position 2 removes key 3.
    m_nRemovedKey = m_nPicked + 1;
    list.remove(m_nRemovedKey);
    // The first entry stands for the removed one.
    const std::string first = list.value(1);
    // When nothing is left at key 1, m_strFile keeps its previous value.
    if (!first.empty()) {
        m_strFile = first;
        if (auto* combo = item<vd::ComboBox>(IDC_FILE_COMBO))
            combo->SetWindowText(m_strFile);
    }
    // Ending with -1 instead of IDOK lets the caller tell that an entry was removed and then read
    // m_nRemovedKey.
    EndDialog(-1);
}
