#pragma once
// What the settling of a deletion cut short tells the user (LeftDeletionNotice.h) is noted beside
// its list, as "<journal's name>.<n>.untold" (UntoldNoteFile.h), until the user has closed the
// message that shows it: a window killed, or a power cut, while the message is on the screen
// leaves the note, and the next start tells it again. A note is written before the journal is
// removed or kept aside, so no settling ends without it; one whose journal stays under its name
// (it could not be moved: the folder cannot be written, or no name is left) is none, as the
// journal itself is met and told again.
//
// Notes are written, read and removed only under their list's lock (AppendLock.h), as the
// journal is; none is held while the user reads the message.
#include "platform/fs/rewrite/DeletionFolder.h"
#include "platform/fs/rewrite/LeftDeletionNotice.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// Notes `left` beside the list whose journal is `journalName` in `folder` (`folderPath` its Linux
// path), filling in left.note and left.noteFile; false (nothing noted) when it cannot be written.
bool noteUntold(DeletionFolder& folder, const std::string& folderPath, std::string_view journalName,
                LeftDeletion& left);
// Removes the note just written for `left` (its journal could not be moved after all).
void unnote(DeletionFolder& folder, LeftDeletion& left);

// The name of the list whose note `name` is; nullopt for a name that is no note.
std::optional<std::string> listOfNote(std::string_view name);

// What the notes beside the list `listPath` (Linux) hold, in the order they were noted (the caller
// holds the list's lock, or the list has none); a note that cannot be read any more is told as
// such. A note left half written by a killed window goes.
std::vector<LeftDeletion> untoldBeside(const std::string& listPath);

// The user has closed the message that told `told`: their notes go, each under its list's lock,
// and only the note that was read (a later one under the same name stays).
void leftDeletionsTold(const std::vector<LeftDeletion>& told);

} // namespace vd
