#pragma once
// The folder of a list whose deletion moves files (DeletionJournal.h), opened once and used by its
// descriptor: every file is found, told, moved back and removed by its bare name in that folder
// (openat, renameat, unlinkat), never through a path. So whatever a journal says, nothing outside
// the folder is ever moved or removed: a name cannot reach past the folder, and a symbolic link in
// it is moved or removed as the link itself, never followed.
//
// The steps of a deletion are watched here too, for tests that end a process after a chosen step,
// take a name at the moment its file goes back, or make a move fail on any file system and as any
// user.
#include "platform/fs/rewrite/DeletionJournalFile.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace vd {

// The steps of a deletion as a watch sees them. The answer matters only before a move: false
// makes that move fail as a rename refused by the file system does.
enum class DeletionStep {
    Recorded,    // the journal is written; nothing has moved yet (`move` empty)
    Moving,      // `move` is about to be made
    Moved,       // `move` is made
    ListNoted,   // the journal holds the list's new content, which is about to replace it (`move` empty)
    ListWritten, // the list is replaced (`move` empty)
    Removed,     // the file `move` set aside is removed
    PuttingBack, // the file `move` moved is about to go back under its name
};
using DeletionStepWatch = std::function<bool(DeletionStep step, const FileMove& move)>;
// An empty watch ends the watching.
void watchDeletionSteps(DeletionStepWatch watch);
// Tells the watch of a step; true when there is none.
bool watchedDeletionStep(DeletionStep step, const FileMove& move = {});

// The content of `bytes`, as a journal tells a file's.
FileContent contentOf(std::string_view bytes);

// The content of the regular file at `linuxPath` (a symbolic link followed only when
// `followLink`); nullopt for anything else, or when it cannot be read.
std::optional<FileContent> fileContentAt(const std::string& linuxPath, bool followLink = false);

// The identity of the file at `linuxPath` (a symbolic link followed only when `followLink`).
std::optional<FileIdentity> fileIdentityAt(const std::string& linuxPath, bool followLink);

// Writes all of `bytes` to `fd`; false when the file system takes no more.
bool writeAllBytes(int fd, std::string_view bytes);
// Reads what is left of `fd`; nullopt when it cannot be read, or is longer than `most`.
std::optional<std::string> readAllBytes(int fd, std::size_t most);

class DeletionFolder {
public:
    explicit DeletionFolder(const std::string& linuxFolder);
    ~DeletionFolder();
    DeletionFolder(const DeletionFolder&) = delete;
    DeletionFolder& operator=(const DeletionFolder&) = delete;

    bool opened() const { return fd_ >= 0; }
    // The folder's own identity (nullopt when it is not open).
    std::optional<FileIdentity> identity() const;

    // Whether the entry `name` (not a folder) is the file a recorded move moved: the same file
    // (identity), or, a regular file, its copy (content) when the move recorded it.
    bool holds(std::string_view name, const RecordedMove& recorded) const;

    // Where the file of a move is: under its old name (the move not made), under its new one, or
    // under neither (replaced meanwhile, as by an editor's save, renamed away, or removed).
    enum class Where { From, To, Neither };
    Where where(const RecordedMove& move) const;

    // Puts each file moved back under its name, the last moved first: a move is taken as not made
    // where its old name holds the file. A name held meanwhile by another file (in any letter
    // case) is never taken. `shown[i]` is move i as the watch and the user see it. Answers the
    // moves whose file could not go back: it stays under its new name, or is under neither.
    std::vector<FileMove> putBack(const std::vector<RecordedMove>& moves, const std::vector<FileMove>& shown);

    // The files set aside to go, once the list no longer names them: only what the move put
    // there.
    void removeSetAside(const std::vector<RecordedMove>& moves, const std::vector<FileMove>& shown);

    // Renames `from` to `to` in the folder, neither replacing nor doubling (in another letter case)
    // a name that another file has.
    bool renameFresh(std::string_view from, std::string_view to);

    // The first "<name>.<n><tail>" that no entry of the folder has, in any letter case.
    std::optional<std::string> freeName(std::string_view name, std::string_view tail) const;

    // The names of the folder's entries.
    std::vector<std::string> names() const;
    // The entry `name` as it is (a link not followed); nullopt when there is none.
    std::optional<struct stat> status(std::string_view name) const;
    // Removes the entry `name`, unless it is a folder.
    bool removeFile(std::string_view name);

    // Whether entries can be made, renamed and removed in the folder (for this process's user).
    bool writable() const;
    // Makes the file `name` (never over another entry) with `bytes`, which, with its entry, are
    // on the disk before it answers true; false leaves nothing under the name.
    bool writeNewFile(std::string_view name, std::string_view bytes);
    // Brings the folder's entries made or renamed so far to the disk.
    bool sync() const;
    // The bytes of the regular file `name` (a link not followed), when they are at most `most`.
    std::optional<std::string> readFile(std::string_view name, std::size_t most) const;

private:
    bool taken(std::string_view name, std::string_view except) const;

    int fd_ = -1;
};

} // namespace vd
