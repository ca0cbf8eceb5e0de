#pragma once
// The text and picture selection of the registered points (地点案内 ﾃｷｽﾄ... and 画像..., commands
// 32892 and 32896, buttons ﾃｷｽﾄ and 画像): the records of the current data source that have a
// text or a picture are listed in the selection dialog by region (handed the frame's bounds from
// `draw`), and the chosen file is shown as a text page, in TOVENDLG's text dialog or as a picture.
#include "app/document/AppFolders.h"
#include "app/document/CurrentEntry.h"
#include "app/document/PointerState.h"
#include "app/document/RedrawAfter.h"
#include "app/document/RepaintState.h"
#include "app/document/SheetDrawState.h"
#include "app/registration/RegisteredData.h"
#include "app/settings/EnvironmentSettings.h"

RedrawAfter SelectText(RegisteredData& registered, CurrentEntry& entry, RepaintState& repaint,
                       const EnvironmentSettings& environment, const AppFolders& folders, const SheetDrawState& draw);
RedrawAfter SelectPicture(RegisteredData& registered, CurrentEntry& entry, RepaintState& repaint, PointerState& pointer,
                          const AppFolders& folders, const SheetDrawState& draw);
