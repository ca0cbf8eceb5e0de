#pragma once
// The user's text and picture menus (ﾌｧｲﾙ/ﾒﾆｭｰﾊﾞｰ登録: 32805 texts, 32806 pictures; the picture
// maps' registration) and an item of the item menus taken into the entry.
#include "app/document/AppFolders.h"
#include "app/document/CurrentEntry.h"
#include "app/document/RedrawAfter.h"
#include "app/document/RepaintState.h"
#include "app/document/UserMenus.h"
#include "app/settings/EnvironmentSettings.h"

// TOVENDLG's menu file dialog for kind 0 (text menus), 1 (picture menus) or 2 (picture maps).
// True when a file was registered: the menu bar is read again on the main map's next repaint,
// and the caller updates the views.
bool RegisterMenuFile(UserMenus& menus, RepaintState& repaint, const AppFolders& folders,
                      const EnvironmentSettings& environment, int kind);
// Item `item` of item menu `menu` ("title@target") into the entry: a program or file (menus 5-7)
// is only taken; a text is shown at once as a text page or in TOVENDLG's text dialog.
RedrawAfter RunMenuBarEntry(CurrentEntry& entry, RepaintState& repaint, const UserMenus& menus,
                            const EnvironmentSettings& environment, const AppFolders& folders, int item, int menu);
