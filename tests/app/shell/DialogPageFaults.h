#pragma once
// The dialog driver's layout check on a dialog as a user sees it: the dialog as it opened, then
// each page of each of its tab controls shown in turn; one line per fault, naming the page.
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

#include <string>
#include <vector>

inline std::vector<std::string> LayoutFaultsOnEveryPage(vd::DialogDriver& dialog)
{
    std::vector<std::string> faults;
    const std::string name = dialog.dialog().module() + " " + std::to_string(dialog.templateId());
    const auto note = [&](const std::string& where) {
        for (const std::string& fault : dialog.clippedControls())
            faults.push_back(name + where + ": " + fault);
    };
    note("");
    if (const vd::ui::DialogTemplate* t = dialog.dialog().dialogTemplate())
        for (const vd::ui::ControlTemplate& c : t->controls)
            if (c.kind == vd::ui::ControlKind::TabControl)
                for (int page = 0; page < dialog.dialog().item<vd::TabCtrl>(c.id)->GetItemCount(); ++page) {
                    dialog.selectTab(c.id, page);
                    note(" page " + std::to_string(page));
                }
    return faults;
}
