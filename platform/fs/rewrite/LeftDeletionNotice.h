#pragma once
// What the settling of a deletion that a killed window left half done leaves for the user to know
// (LeftDeletionSettling.h): the files that could not go back under their names, and a journal
// that was not used, kept aside, with why and the entries whose files may be mixed up. The
// settling runs while its list's lock is held, so it tells through the installed notice, which
// must not wait for the user (the program shows its message once the lock is let go); without one
// it writes to standard error.
#include "platform/fs/rewrite/DeletionJournalFile.h"

#include <functional>
#include <string>
#include <vector>

namespace vd {

// Why a journal was kept aside and nothing it names moved.
enum class UnusedJournal {
    No,           // the journal was used
    Damaged,      // damaged, naming something outside its list's folder, or not a file
    ListChanged,  // the list is neither as it was nor as the deletion wrote it
    FilesChanged, // a file moved is under neither of its names (replaced meanwhile)
    NotAList,     // what stands under the list's name is not a file
};

struct LeftDeletion {
    std::string list;                 // the list the journal concerns (Windows form)
    std::vector<FileMove> unrestored; // where each is now and the name it had (Windows form)
    UnusedJournal unused = UnusedJournal::No;
    std::string keptAside;          // an unused journal: where it was put (Windows form; empty
                                    // when it could not be moved from its name)
    std::vector<std::string> mixed; // the list changed or files changed: the entries whose files
                                    // may be mixed up (a file's name where the journal names none)

    bool tells() const { return unused != UnusedJournal::No || !unrestored.empty(); }
    friend bool operator==(const LeftDeletion&, const LeftDeletion&) = default;
};

using LeftDeletionNotice = std::function<void(const LeftDeletion&)>;

// Installs the notice (empty: standard error) and returns the one it replaces.
LeftDeletionNotice setLeftDeletionNotice(LeftDeletionNotice notice);

// Tells `left` through the notice, when it tells anything.
void tellLeftDeletion(const LeftDeletion& left);

// The notice for as long as it lives: what is told is gathered (the start tells it all at once).
class GatheredLeftDeletions {
public:
    GatheredLeftDeletions();
    ~GatheredLeftDeletions();
    GatheredLeftDeletions(const GatheredLeftDeletions&) = delete;
    GatheredLeftDeletions& operator=(const GatheredLeftDeletions&) = delete;

    const std::vector<LeftDeletion>& told() const { return told_; }

private:
    std::vector<LeftDeletion> told_;
    LeftDeletionNotice previous_;
};

} // namespace vd
