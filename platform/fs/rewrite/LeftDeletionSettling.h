#pragma once
// The one place where a deletion that a killed window left half done (DeletionJournal.h) is
// settled: whoever takes a list's lock (AppendLock.h, which every append and every rewrite of a
// list takes) settles the journal beside it before anything else, and the start does so for
// every journal in the application folder. So no registration, save or other write of a list, or
// of a file a list numbers, ever makes a half-done deletion look finished.
//
// While the list is as it was (its content, or for a journal of version 1 its identity), or gone,
// every file moved goes back under its name; once the list was replaced, the deletion is finished
// (the files set aside to go are removed). Files are found in the journal's own folder by their
// bare names (DeletionFolder.h), told by identity or, in a copied folder, by content: a start on a
// copy or a moved folder settles that folder and touches nothing elsewhere.
//
// A journal that cannot be used (damaged, naming something outside its folder, or something else
// than a file under its name) is kept aside under ".<list>.deleting.<n>.kept", nothing moved, and
// told with the list it concerns (LeftDeletionNotice.h); so are the files that cannot go back.
#include "platform/fs/rewrite/LeftDeletionNotice.h"

#include <chrono>
#include <string>
#include <vector>

namespace vd {

// The journal's path beside the list at `listPath` (Linux paths).
std::string deletionJournalPath(const std::string& listPath);

enum class JournalSettling {
    None,    // no journal beside the list
    Settled, // settled, or kept aside
    Held,    // a running window still works on it (it holds it) after `wait`
};

// Settles the journal beside the list at `listPath` (Linux), for the holder of the list's lock
// or where the list is gone. A journal that a running window holds (it is removing what it set
// aside, or putting files back after a list it could not write) is waited for at most `wait`.
JournalSettling settleJournalBeside(const std::string& listPath, std::chrono::milliseconds wait);

// Settles every journal in the folder `linuxFolder` and the folders directly in it (the
// application folder, at start), each under its list's lock; a journal that a running window
// holds stays. Answers what the user must know, a list at a time.
std::vector<LeftDeletion> settleLeftDeletions(const std::string& linuxFolder);

} // namespace vd
