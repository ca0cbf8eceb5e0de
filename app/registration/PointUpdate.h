#pragma once
// A click in update mode on a registered point: the update dialog of a detailed map's point (132)
// or of a guide map's point (145), and the record rewritten in the file `pointData` holds at the
// moment of the write (the guide map's own while one is shown). Each answers the view a state
// word: "" (the record written), "cancel" or "deleate"; an update that was not written (nothing
// to write, or the file refused it) answers "cancel", or "deleate" when the clicked point's line
// is no longer in the file. The mouse tool the dialog leaves is kept in the
// pointer state.
#include "app/document/CurrentEntry.h"
#include "app/document/PointerState.h"
#include "app/document/RepaintState.h"
#include "app/registration/PointDataFileHold.h"
#include "app/registration/RegisteredData.h"

#include <string>

// The update dialog over the registered data file's records and the user regions; the regions
// edited in it are kept in the registered data. clickedRecord is the line of the point clicked
// on the map, which the dialog shows first (empty: the first entry holding fileKey); when the
// update rewrote that point's line, it becomes the line as written, so that the drawn point
// reads what the file holds.
std::string RegisterPointData(RepaintState& repaint, PointerState& pointer, RegisteredData& registered,
                              const PointDataTarget& pointData, const std::string& regionName,
                              const std::string& fileKey, const std::string& mouseState,
                              const std::string& clickLongitude, const std::string& clickLatitude,
                              std::string& clickedRecord);
// The guide map's point `record` (the clicked point's line, which becomes the line as written);
// its file's kind is kept in the entry.
std::string UpdatePointEntry(RepaintState& repaint, PointerState& pointer, CurrentEntry& entry,
                             RegisteredData& registered, const PointDataTarget& pointData, std::string& record,
                             const std::string& mouseState, const std::string& clickLongitude,
                             const std::string& clickLatitude);
