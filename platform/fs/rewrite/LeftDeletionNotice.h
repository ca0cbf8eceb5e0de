#pragma once
// What the settling of a deletion that a killed window left half done leaves for the user to know
// (LeftDeletionSettling.h): the files that could not go back under their names, and a journal
// that was not used, kept aside, with why and where the files it moves were found. The
// settling runs while its list's lock is held, so it tells through the installed notice, which
// must not wait for the user (the program shows its message once the lock is let go); without one
// it writes to standard error. What is told stays noted beside its list until the user has closed
// the message that shows it (UntoldDeletions.h).
#include "platform/fs/rewrite/DeletionJournalFile.h"

#include <functional>
#include <string>
#include <vector>

namespace vd {

// Why a journal was kept aside and nothing it names moved.
enum class UnusedJournal {
    No,               // the journal was used
    CutShort,         // not whole (cut short, or followed by what is no journal), and what it may have
                      // moved stands moved
    Damaged,          // complete but not sound, or naming something outside its list's folder
    NotAFile,         // what stands under the journal's name is not a file (`found` says what)
    ListChanged,      // the list is neither as it was nor as the deletion wrote it
    FilesChanged,     // a file the deletion moves is under neither of its names
    NotAList,         // what stands under the list's name is not a file (`found` says what)
    OlderForm,        // a journal of an earlier build, which cannot tell the list the deletion wrote
                      // from one changed otherwise, beside a list that is not as it recorded it
    FolderUnwritable, // the journal accounts for the list, but its folder cannot be written: no
                      // file could go back nor the deletion be finished
    NoteUnreadable,   // what an earlier settling noted for the user cannot be read any more
};

// What stands under a name that should be a file's.
enum class FoundEntry {
    File,
    Folder,
    Fifo,
    Link,
    Other,
};

// A file that a journal kept aside moves, or may have moved, as the settling found it; the names
// are bare names in the list's folder.
struct FoundFile {
    enum class State {
        Moved,        // under the name the deletion gave it (`to`)
        Missing,      // under neither of its names
        ChangedSince, // a file changed (renamed or written) since the journal was made, whose name
                      // no move read gives it (`to` only): a move of the part of a journal that is
                      // lost may have put it there
    };
    State state = State::Moved;
    std::string entry{};              // whose file it is, as the user knows it (empty: not known)
    std::string from{};               // its name before the deletion
    std::string to{};                 // the name the deletion gives it
    std::vector<std::string> taken{}; // Missing: those of its names that something else stands under
    friend bool operator==(const FoundFile&, const FoundFile&) = default;
};

struct LeftDeletion {
    std::string list;                 // the list the journal concerns (Windows form)
    std::vector<FileMove> unrestored; // where each is now and the name it had (Windows form)
    UnusedJournal unused = UnusedJournal::No;
    // An unused journal: where it was put (Windows form; empty when it could not be moved from
    // its name). NoteUnreadable: the note that cannot be read.
    std::string keptAside;
    FoundEntry found = FoundEntry::File; // NotAFile, NotAList: what stands under the name
    // An unused journal: the files that stand moved or are missing, in the order of its moves; for
    // one not whole, then those changed since it was made.
    std::vector<FoundFile> files;
    // Whether the list's folder could be written: where not, nothing moved, and the journal stays
    // under its name (it is met and told again until the folder can be written).
    bool folderWritable = true;
    // The note beside the list that keeps this until the user has closed its message (Linux path;
    // empty: none, as where the journal stays under its name), and the note file itself.
    std::string note{};
    FileIdentity noteFile{};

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
