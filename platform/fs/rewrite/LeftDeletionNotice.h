#pragma once
// What the settling of a deletion that a killed window left half done leaves for the user to know
// (LeftDeletionSettling.h): the files that could not go back under their names, and a journal
// that could not be used (damaged, naming something outside its list's folder, or something else
// than a file under its name), kept aside. The settling runs while its list's lock is held, so it
// tells through the installed notice, which must not wait for the user (the program shows its
// message once the lock is let go); without one it writes to standard error.
#include "platform/fs/rewrite/DeletionJournalFile.h"

#include <functional>
#include <string>
#include <vector>

namespace vd {

struct LeftDeletion {
    std::string list;                 // the list the journal concerns (Windows form)
    std::vector<FileMove> unrestored; // where each is now and the name it had (Windows form)
    bool unusable = false;            // the journal could not be used: nothing was moved
    std::string keptAside;            // an unusable journal: where it was put (Windows form; empty
                                      // when it could not be moved from its name)

    bool tells() const { return unusable || !unrestored.empty(); }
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
