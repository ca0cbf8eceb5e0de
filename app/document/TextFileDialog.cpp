// Showing a text file in TOVENDLG's text dialog, and the "@:" paths below the application folder.
#include "app/document/TextFileDialog.h"

#include "app/document/FileExists.h"
#include "contracts/bindings/TovendlgExports.h"

std::string ExpandAppPath(const AppFolders& folders, const std::string& path)
{
    const std::size_t colon = path.find(':');
    if (colon == std::string::npos)
        return path;
    return folders.m_strAppDir + path.substr(colon + 1);
}

bool ShowTextFile(const CurrentEntry& entry, const AppFolders& folders, RepaintState& repaint)
{
    std::string file = entry.m_strEntryParam;
    if (file.find("@:") != std::string::npos)
        file = ExpandAppPath(folders, file);
    OnTextDisplayDaialog_fn* show = Tovendlg().OnTextDisplayDaialog.fn;
    if (!show || FileExists(file) != 1)
        return false;
    repaint.m_bDialogOpen = 1;
    show(file, entry.m_strEntryTitle, entry.m_strEntryItem);
    repaint.m_bDialogOpen = 0;
    return repaint.m_bMapErasedByDialog == 1;
}
