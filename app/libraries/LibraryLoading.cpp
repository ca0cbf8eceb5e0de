/*
 * Shows a warning when the Dovanne library did not load.
 */
#include "app/libraries/LibraryLoading.h"

#include "contracts/bindings/DovanneExports.h"
#include "platform/ui/seam/Ui.h"

void LoadDovanne()
{
    if (!Dovanne().loaded())
        vd::ui::AfxMessageBox(kDovanneMissingMessage, vd::MB_OK | vd::MB_ICONEXCLAMATION);
}
