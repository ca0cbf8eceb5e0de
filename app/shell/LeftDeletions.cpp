#include "app/shell/LeftDeletions.h"

#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WinConstants.h"

#include <cstdio>

void SettleLeftDeletions(const std::string& linuxFolder)
{
    const std::vector<vd::FileMove> unrestored = vd::settleLeftDeletions(linuxFolder);
    if (unrestored.empty())
        return;
    const std::string message = vd::withUnrestoredFiles(kLeftDeletionsMessage, unrestored);
    // Also where a session that starts without anyone at the screen leaves its trace.
    std::fprintf(stderr, "veldoran: %s\n", message.c_str());
    vd::ui::AfxMessageBox(message, vd::MB_OK | vd::MB_ICONEXCLAMATION);
}
