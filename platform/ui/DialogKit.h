#pragma once
// Everything a dialog unit of the system includes, in one header (a candidate for a precompiled
// header of the modules' dialog units): dialogs, controls, data exchange, file dialogs, menus,
// the vd::ui seam and the template registry.
#include "platform/ui/windows/CommandTarget.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/filedialogs/FileDialog.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"
