#pragma once
// A deletion that moves files and then rewrites the list that names them (a data-file title and
// the numbered files of the later titles, a route map and its file, a colour set and the
// numbered set files after it) writes its moves down before the first of them, in a journal
// beside the list (".<list's name>.deleting", DeletionJournalFile.h). One cut short (the process
// killed, the power lost) is settled afterwards, whatever step it reached: while the list is the
// file it was (or is gone), every file moved goes back under its name; once the list was
// replaced, the deletion is finished (the files set aside to go are removed). A file is told by
// its identity, which a rename keeps, so a file that took a freed name meanwhile is never taken
// for the one moved. The next start settles what it finds (settleLeftDeletions), and so does
// every later rewrite of the same list before it changes anything (a DeletionJournal made on it,
// or settleLeftDeletion).
//
// A journal is made and settled only under the list's lock (AppendLock.h) and is held (an
// exclusive flock) by its window from its making until it is removed: a journal that a running
// window still works on is never settled by another, at most one stands beside a list, and only
// its own deletion replaces the list while it stands.
//
//     vd::TextFileRewrite list(path);                  // the list read under its lock
//     vd::DeletionJournal journal(list, path);         // an earlier deletion cut short settled
//     if (!journal.ready()) ... tell journal.problem() ...
//     if (!journal.record(moves)) ... tell journal.problem() ...
//     for each move: if (!journal.move(i)) { journal.undo(); ... tell ... }
//     ... change list.lines() ...
//     if (!journal.writeList()) ... tell list.problem() and journal.unrestored() ...
#include "platform/fs/rewrite/DeletionJournalFile.h"
#include "platform/fs/rewrite/RewriteProblem.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

class TextFileRewrite;

// The steps of a deletion as a watch sees them, for tests that end a process after a chosen step,
// take a name at the moment its file goes back, or make a move fail on any file system and as
// any user. The answer matters only before a move: false makes that move fail as a rename refused
// by the file system does.
enum class DeletionStep {
    Recorded,    // the journal is written; nothing has moved yet (`move` empty)
    Moving,      // `move` is about to be made
    Moved,       // `move` is made
    ListWritten, // the list is replaced (`move` empty)
    Removed,     // the file `move` set aside is removed
    PuttingBack, // the file `move` moved is about to go back under its name
};
using DeletionStepWatch = std::function<bool(DeletionStep step, const FileMove& move)>;
// An empty watch ends the watching.
void watchDeletionSteps(DeletionStepWatch watch);

// How long a deletion waits for the journal of another window's deletion to go (that window has
// replaced the list and removes what it set aside: far shorter than this) before it gives up.
inline constexpr std::chrono::milliseconds kOtherDeletionWait = std::chrono::seconds(3);

class DeletionJournal {
public:
    // `list`: the list, read and held under its lock; `listWinPath` its path. A journal that an
    // earlier deletion of it left is settled first (unrestored() lists what could not go back).
    DeletionJournal(TextFileRewrite& list, std::string_view listWinPath);
    // A journal written down and neither followed by writeList() nor undone is undone.
    ~DeletionJournal();
    DeletionJournal(const DeletionJournal&) = delete;
    DeletionJournal& operator=(const DeletionJournal&) = delete;

    // Whether the deletion may begin: not when another window's journal still stands beside the
    // list after kOtherDeletionWait (problem Locked) or cannot be read (Unreadable).
    bool ready() const { return !problem_; }
    const RewriteProblem& problem() const { return problem_; }

    // Writes the moves down, before the first is made. No moves need no journal. False when it
    // cannot be written (problem Unwritable): nothing is moved.
    [[nodiscard]] bool record(const std::vector<FileMove>& moves);
    // Makes the move `index` of those recorded; false when the file cannot be moved (it stays).
    [[nodiscard]] bool move(std::size_t index);
    // Writes the list's lines: the deletion is done and the files set aside to go are removed.
    // False when the list cannot be written (the list's problem() says why): every file moved is
    // then put back.
    [[nodiscard]] bool writeList();
    // Puts every file moved back under its name, the last moved first.
    void undo();

    // The moves whose file could not go back (its name taken meanwhile): the file is under `to`
    // still. Those of an earlier deletion settled here come first.
    const std::vector<FileMove>& unrestored() const { return unrestored_; }

private:
    void close();

    TextFileRewrite& list_;
    std::string listPath_;    // Linux
    std::string journalPath_; // Linux
    RewriteProblem problem_;
    DeletionRecord record_;
    int fd_ = -1; // the journal, held while it stands
    std::vector<FileMove> unrestored_;
};

// Settles the deletion of the list `listWinPath` that a killed window left half done, for a
// caller that holds the list's lock (a DeletionJournal does it for its rewrite; a window that
// renames an entry, or writes into a file the list numbers, does it first). Adds the moves whose
// file could not go back to `unrestored`. A problem (nothing settled) when another window's
// deletion of the list still stands after kOtherDeletionWait (Locked), when its journal cannot be
// read (Unreadable) or when the list is not found (Missing).
[[nodiscard]] RewriteProblem settleLeftDeletion(std::string_view listWinPath, std::vector<FileMove>& unrestored);

// Settles every journal left in the folder `linuxFolder` and the folders directly in it (the
// application folder, at start), each under its list's lock; a journal that a running window
// holds stays. Answers the moves whose file could not go back.
std::vector<FileMove> settleLeftDeletions(const std::string& linuxFolder);

// A message followed, when there are any, by the files of `moves`, one a line: where each is now
// and the name it had. An empty message gives the files alone.
std::string withUnrestoredFiles(const std::string& message, const std::vector<FileMove>& moves);

} // namespace vd
