#pragma once
// A click in album mode: the dialog library's album dialogs, bound on each call, and their
// answers turned into state words and point data file lines. Without the library the flows
// answer "cancel". The mouse tool the dialog leaves is kept in the pointer state.
#include "app/document/AppFolders.h"
#include "app/document/PointerState.h"
#include "app/document/RepaintState.h"
#include "app/registration/PointDataFileHold.h"
#include "app/registration/RegisteredData.h"
#include "app/settings/EnvironmentSettings.h"

#include <string>

// The new album's "name item latitude longitude" when one was registered; "cancel" or "STOP"
// when not.
std::string RegisterAlbum(RepaintState& repaint, PointerState& pointer, const std::string& latitude,
                          const std::string& longitude, const std::string& albumPath, const std::string& albumNumber);
// The album point the user clicked, `record` (its line as drawn, which becomes the line as
// written), rewritten in the file `pointData` holds at the moment of the write (the guide map's
// own while one is shown) or deleted from it; no other line that names the same album is touched.
// The album file goes with its point only when no line left in that file, nor in any other point
// data file of the application folder, names it (SharedFileRemoval.h). `albumPath`
// as the record names it ("@:" below the application folder, or absolute): the dialog reads the
// album it names. Answers "" (nothing done), "cancel", "update", "update_end", "deleate" or the
// dialog's own answer; without a clicked line nothing is written and the answer is "cancel". A
// rewrite or deletion that was not written is told and answers "cancel" ("deleate" when the
// album's line is no longer in the file), with the mouse tool as it was before the dialog.
std::string UpdateAlbum(RepaintState& repaint, PointerState& pointer, RegisteredData& registered,
                        const EnvironmentSettings& environment, const AppFolders& folders,
                        const PointDataTarget& pointData, std::string& record, const std::string& title,
                        const std::string& item, const std::string& albumPath, const std::string& latitude,
                        const std::string& longitude, const std::string& albumState);
