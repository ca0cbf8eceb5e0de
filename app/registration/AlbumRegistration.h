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
// The album's record rewritten in the file `pointData` holds at the moment of the write (the guide
// map's own while one is shown) or deleted from the registered data file with the album. `albumPath` as the record
// names it ("@:" below the application folder, or absolute): the record is found by it, the dialog
// reads the album it names. Answers "" (nothing done), "cancel", "update", "update_end", "deleate"
// or the dialog's own answer. A rewrite or deletion that was not written is told and answers
// "cancel" ("deleate" when the album's line is no longer in the file), with the mouse tool as it
// was before the dialog.
std::string UpdateAlbum(RepaintState& repaint, PointerState& pointer, RegisteredData& registered,
                        const EnvironmentSettings& environment, const AppFolders& folders,
                        const PointDataTarget& pointData, const std::string& title, const std::string& item,
                        const std::string& albumPath, const std::string& latitude, const std::string& longitude,
                        const std::string& albumState);
