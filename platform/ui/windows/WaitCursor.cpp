/*
 * Turns the backend's wait cursor on when built and off when destroyed.
 */
#include "platform/ui/windows/WaitCursor.h"

#include "platform/ui/seam/Ui.h"

namespace vd {

WaitCursor::WaitCursor()
{
    ui::backend().waitCursor(true);
}

WaitCursor::~WaitCursor()
{
    ui::backend().waitCursor(false);
}

} // namespace vd
