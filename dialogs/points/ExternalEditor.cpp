/*
 * Hands one file to vd::ui's external-editor runner and returns its result.
 */
#include "dialogs/points/ExternalEditor.h"

#include "platform/ui/programs/EditorCommand.h"

bool RunExternalEditor(const std::string& program, const std::string& file)
{
    return vd::ui::runExternalEditor(program, file);
}
