/*
 * Asks the user for one existing file through an open-file dialog whose filter gains an all-files
 * entry, and returns the chosen path in lower case, or an empty string on cancel.
 */
#include "app/settings/SettingsFilePicker.h"

#include "platform/text/StringOps.h"
#include "platform/ui/filedialogs/FileDialog.h"
#include "platform/ui/seam/Ui.h"

std::string PickExistingFile(const std::string& filter, const std::string& defaultExt)
{
    vd::ui::MessageBeep();
    vd::FileDialog dialog(true, defaultExt, "*." + defaultExt, vd::OFN_HIDEREADONLY | vd::OFN_FILEMUSTEXIST,
                          filter + "|All files (*.*)|*.*||");
    if (dialog.DoModal() != vd::IDOK)
        return {};
    return vd::toLowerAscii(dialog.GetPathName());
}
