#pragma once
// The deletion of a colour set: its line taken out of PLTTFILE.DAT and its file out of PALETTE\,
// the files of the sets after it, numbered by position (Atlas<p + 1>.plt at position p), moved one
// number down with them. Another window may change the list while a dialog shows it: the set is
// found by its name in the list as it is under the list's lock.
#include "dialogs/files/PaletteListFile.h"
#include "platform/fs/rewrite/DeletionJournalFile.h"
#include "platform/fs/rewrite/RewriteProblem.h"

#include <string>
#include <vector>

// "Atlas<number>.plt", the file of the set at position number - 1 as this library names the
// sets it makes.
std::string AtlasFileName(int number);

// What the deletion of a listed set did: whether the list was read whole (else nothing was
// touched), whether the set was still listed, whether the set went from the folder, whether every
// file went as meant, whether the list was rewritten (the problem says why not), and which files
// could not go back under their names.
struct ColourSetDeletion {
    bool read = false;
    bool listed = true;
    bool removed = false;
    bool complete = true;
    bool written = true;
    vd::RewriteProblem problem;
    std::vector<vd::FileMove> unrestored;
};

// Deletes the set named `name`, shown at `shownAt` (0-based), of the list `listPath` with its
// file in `folder` (PALETTE\, with a trailing backslash), holding the list against other windows
// from its read to its rewrite. The set's file is set aside and the numbered files after it move
// down, written down first (DeletionJournal.h: a deletion cut short is settled at the next
// start); the file set aside goes once the list is written, and every file goes back when it
// cannot be. A file that cannot be set aside keeps its set; a rename that fails keeps the old
// name in the list, so the list never names a missing or wrong file. The lock goes with the
// return, so no window waits on a message that follows.
ColourSetDeletion DeleteColourSet(const std::string& folder, const std::string& listPath, const std::string& name,
                                  int shownAt);
