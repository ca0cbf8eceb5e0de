// Showing a text file in TOVENDLG's text dialog.
#include "app/document/TextFileDialog.h"

#include "app/document/FileExists.h"
#include "contracts/bindings/TovendlgExports.h"

bool ShowTextFile(const CurrentEntry& entry, const AppFolders& folders, RepaintState& repaint)
{
    const std::string file = ResolveAppPath(folders, entry.m_strEntryParam);
    OnTextDisplayDaialog_fn* show = Tovendlg().OnTextDisplayDaialog.fn;
    // Nothing is shown, and false is returned, when TOVENDLG lacks the text dialog or FileExists
    // gives anything but 1.
    if (!show || FileExists(file) != 1)
        return false;
    repaint.m_bDialogOpen = 1;
    show(file, entry.m_strEntryTitle, entry.m_strEntryItem);
    repaint.m_bDialogOpen = 0;
    // The erased flag is read as it stands after the dialog; it is not reset here.
    return repaint.m_bMapErasedByDialog == 1;
}
