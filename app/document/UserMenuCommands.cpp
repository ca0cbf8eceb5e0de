// The user's text and picture menus: their files registered in TOVENDLG's dialog, and an item
// of an item menu taken into the entry.
#include "app/document/UserMenuCommands.h"

#include "app/document/MapDisplayMode.h"
#include "app/document/TextFileDialog.h"
#include "contracts/bindings/TovendlgExports.h"
#include "contracts/tovendlg.h"
#include "dialogs/files/FileKind.h"

bool RegisterMenuFile(UserMenus& menus, RepaintState& repaint, const AppFolders& folders,
                      const EnvironmentSettings& environment, int kind)
{
    auto* dialog = Tovendlg().OnDlgMenuBarFileUpdate.fn;
    // False when TOVENDLG lacks the menu file dialog or its answer is anything but 1; nothing is
    // changed then.
    if (!dialog || dialog(folders.m_strAppDir, environment.m_strEditor, kind) != 1)
        return false;
    // Picture maps (kind 2) set the menu bar state to -3, text and picture menus to -4; the main
    // map is asked for and marked off screen.
    menus.m_nMenuBarState = kind == 2 ? -3 : -4;
    repaint.m_nMapDisplayMode = map_display::kMainMap;
    repaint.m_bMapOnScreen = 0;
    return true;
}

RedrawAfter RunMenuBarEntry(CurrentEntry& entry, RepaintState& repaint, const UserMenus& menus,
                            const EnvironmentSettings& environment, const AppFolders& folders, int item, int menu)
{
    // Eight menus per item: item 3 of menu 2 is entry 26.
    const std::size_t index = std::size_t(item) * 8 + std::size_t(menu);
    if (item < 0 || menu < 0 || menu > 7 || index >= menus.m_astrMenuBarEntry.size())
        return RedrawAfter::Nothing;
    const std::string& menuLine = menus.m_astrMenuBarEntry[index];
    const std::size_t at = menuLine.find('@');
    // A line without '@' takes nothing; the entry is left as it was.
    if (at == std::string::npos)
        return RedrawAfter::Nothing;
    entry.m_strEntryTitle = menuLine.substr(0, at);
    entry.m_strEntryState.clear();
    const std::string target = menuLine.substr(at + 1);
    if (menu >= 5) {
        // Programs and files: a "$" parts the program from what it opens.
        const std::size_t dollar = target.find('$');
        // Without a '$', substr keeps the whole target as the program and the parameter is empty.
        entry.m_strEntryTarget = target.substr(0, dollar);
        entry.m_strEntryParam = dollar == std::string::npos ? std::string() : target.substr(dollar + 1);
        entry.m_nFileKind = GetFileKind(entry.m_strEntryTarget);
        // With JpegProcess 1, a file of kind 1 is taken as kind 0.
        if (environment.m_nJpegProcess == 1 && entry.m_nFileKind == 1)
            entry.m_nFileKind = 0;
        return RedrawAfter::Nothing;
    }
    entry.m_strEntryParam = target;
    if (environment.m_strTextAppear == "Dialog") {
        // The dialog path asks for no screen; the previous display comes back only when the dialog
        // erased the map.
        repaint.m_nMapDisplayMode = map_display::kIdle;
        return ShowTextFile(entry, folders, repaint) ? RedrawAfter::PreviousDisplay : RedrawAfter::Nothing;
    }
    entry.m_strTextPageTitle = entry.m_strEntryTitle;
    entry.m_strEntryCaption = entry.m_strEntryTitle; // the title box of the page
    entry.m_strTextPageFile = target;
    repaint.m_nMapDisplayMode = map_display::kTextPageEntry;
    return RedrawAfter::Views;
}
