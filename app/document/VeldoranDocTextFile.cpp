// Showing a text file in TOVENDLG's text dialog.
#include "app/document/FileExists.h"
#include "app/document/VeldoranDoc.h"
#include "contracts/bindings/TovendlgExports.h"

// Takes the file from m_strEntryParam and expands an "@:" in it through ExpandAppPath. It returns
// quietly when the dialog export is absent or FileExists does not answer 1.
void CVeldoranDoc::ShowTextFile()
{
    std::string file = entry.m_strEntryParam;
    if (file.find("@:") != std::string::npos)
        file = folders.ExpandAppPath(file);
    OnTextDisplayDaialog_fn* show = Tovendlg().OnTextDisplayDaialog.fn;
    if (!show || FileExists(file) != 1)
        return;
    // m_bDialogOpen is 1 only while the dialog call runs. Afterwards the previous display is
    // restored if the dialog erased the map.
    repaint.m_bDialogOpen = 1;
    show(file, entry.m_strEntryTitle, entry.m_strEntryItem);
    repaint.m_bDialogOpen = 0;
    if (repaint.m_bMapErasedByDialog == 1)
        RestorePreviousDisplay();
}
