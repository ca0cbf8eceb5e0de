/*
 * Turns the lock flag, display mode, button state and mouse tool into one mode number. They are
 * tested in that order, so an earlier input overrides the later ones. CurrentMouseMode only
 * gathers them from the document and the view.
 */
#include "view/common/MouseMode.h"

#include "app/document/PointerState.h"
#include "app/document/RepaintState.h"
#include "view/common/ViewState.h"

int GetMouseMode(const MouseModeInputs& in)
{
    if (in.viewLocked == 1)
        return 100;
    switch (in.mapDisplayMode) {
    case 4:
        return 1;
    case 21:
        return 2;
    case 10:
        return 3;
    default:
        break;
    }
    // A held left button overrides every tool, but not the lock or the three display modes above.
    if (in.mouseButtonState == "MK_LBUTTON")
        return 5;
    switch (in.clickMode) {
    case 1:
    case 4:
        return 4;
    case 2:
        return 7;
    case 3:
        return 8;
    case 5:
        return 9;
    default:
        // Tool 0 or any unknown tool falls back to the on-screen map mode.
        return 3;
    }
}

int CurrentMouseMode(const RepaintState& repaint, const PointerState& pointer, const ViewState& view)
{
    MouseModeInputs inputs;
    inputs.viewLocked = repaint.m_bHideSheetButtons;
    inputs.mapDisplayMode = repaint.m_nMapDisplayMode;
    inputs.mouseButtonState = view.m_strMouseButtonState;
    inputs.clickMode = pointer.m_nMouseTool;
    return GetMouseMode(inputs);
}
