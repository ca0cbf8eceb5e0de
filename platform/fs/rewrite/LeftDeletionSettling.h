#pragma once
// The one place where a deletion that a killed window left half done (DeletionJournal.h) is
// settled: whoever takes a list's lock (AppendLock.h, which every append, every rewrite and every
// look at a list and its files takes) settles the journal beside it before anything else, and the
// start does so for every journal in the application folder. So no registration, save, other
// write or look at a list, or at a file a list numbers, ever makes a half-done deletion look
// finished or shows one entry's file as another's.
//
// The settling acts only on what its journal fully accounts for. Where nothing it moves stands
// moved, nothing of the deletion is left and the journal goes. While the list is as it was (its
// content, or for a journal of version 1 the same file, not written since the journal was made),
// or gone, every file moved goes back under its name; once the list is what the deletion noted it
// would write, the deletion is finished (the files set aside to go are removed). Either way every
// file moved must be found under one of its names first. Files are found in the journal's own
// folder by their bare names (DeletionFolder.h), told by identity or, in a copied folder, by
// content: a start on a copy or a moved folder settles that folder and touches nothing elsewhere.
//
// Anything else keeps the journal aside under ".<list>.deleting.<n>.kept" (KeptJournals.h),
// moves nothing, and tells why, with the list and where the files it moves were found
// (LeftDeletionNotice.h): a journal that cannot be used (damaged, naming something outside its
// folder, or something else than a file under its name), a list changed otherwise (written by
// hand, or by a program that takes no lock), a journal of an earlier build (versions 1 and 2),
// which noted no content the deletion writes, beside a list not as it recorded it (the deletion's
// own list and one changed by hand cannot be told apart), a file it moves under neither of its
// names (replaced by a save, renamed away), or a list's name that stands for something else than
// a file (a folder, a FIFO). A journal that is not whole (cut short, or followed by what is no
// journal) accounts for nothing: it goes only where nothing it may have moved stands moved. In a
// folder that cannot be written nothing moves, and the journal stays under its name. So are the
// files that cannot go back told, and what is told stays noted until the user has seen it
// (UntoldDeletions.h).
#include "platform/fs/rewrite/LeftDeletionNotice.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// The journal's path beside the list at `listPath` (Linux paths).
std::string deletionJournalPath(const std::string& listPath);
// The name of the list whose journal is named `journalName`; nullopt for a name of no journal.
std::optional<std::string> listNameOfJournal(std::string_view journalName);

enum class JournalSettling {
    None,    // no journal beside the list
    Settled, // settled, or kept aside
    Held,    // a running window still works on it (it holds it) after `wait`
};

// Settles the journal beside the list at `listPath` (Linux), for the holder of the list's lock,
// or where the list has no lock (gone, or not a file). A journal that a running window holds (it
// is removing what it set aside, or putting files back after a list it could not write) is waited
// for at most `wait` (LockWait.h: the user interface is repainted meanwhile).
JournalSettling settleJournalBeside(const std::string& listPath, std::chrono::milliseconds wait);

// Settles every journal in the folder `linuxFolder` and the folders directly in it (the
// application folder, at start), each under its list's lock; a journal that a running window
// holds stays. Answers what the user must know, a list at a time: what this settling found, and
// what earlier ones noted that the user has not seen yet (UntoldDeletions.h).
std::vector<LeftDeletion> settleLeftDeletions(const std::string& linuxFolder);

} // namespace vd
