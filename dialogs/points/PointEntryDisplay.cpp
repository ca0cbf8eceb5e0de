/*
 * Writes a point list's entry, count or position into a dialog's controls, named by a
 * PointEntryControls so several dialogs can share the code.
 */
#include "dialogs/points/PointEntryDisplay.h"

#include "platform/text/Format.h"
#include "platform/ui/dialogs/Dialog.h"

#include <utility>

void ShowPointEntry(vd::Dialog& dialog, const PointList& list, int index, const PointEntryControls& controls)
{
    const bool inList = index >= 0 && index < list.count;
    // An index outside the list splits an empty string instead of reading past the list.
    const PointEntryFields fields = SplitPointEntry(inList ? list.entry[index] : std::string());
    const std::pair<int, const std::string*> shown[] = {
        {controls.name, &fields.name},         {controls.item, &fields.item},
        {controls.latitude, &fields.latitude}, {controls.longitude, &fields.longitude},
        {controls.textFile, &fields.textFile}, {controls.pictureFile, &fields.pictureFile},
    };
    for (const auto& [id, text] : shown)
        if (id != 0)
            dialog.SetDlgItemText(id, *text);
}

void ShowPointCount(vd::Dialog& dialog, const PointList& list, const PointEntryControls& controls)
{
    dialog.SetDlgItemText(controls.position, vd::format("%d件", list.count));
}

void ShowPointPosition(vd::Dialog& dialog, const PointList& list, int selection, const PointEntryControls& controls)
{
    // The selection is zero-based: 2 of 10 shows "3/10", and no selection (-1) shows "0/10".
    dialog.SetDlgItemText(controls.position, vd::format("%d/%d", selection + 1, list.count));
}
