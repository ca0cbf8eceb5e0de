#pragma once
// A deletion that moves files and then rewrites the list that names them (a data-file title and
// the numbered files of the later titles, a route map and its file, a colour set and the
// numbered set files after it) writes its moves down before the first of them, in a journal
// beside the list (".<list's name>.deleting", DeletionJournalFile.h), with the bare names of the
// files in the list's folder: a deletion moves only files of that folder. One cut short (the
// process killed, the power lost) is settled afterwards, whatever step it reached, by whoever
// takes the list's lock next or by the next start (LeftDeletionSettling.h).
//
// A journal is made and settled only under the list's lock (AppendLock.h) and is held (an
// exclusive flock) by its window from its making until it is removed: a journal that a running
// window still works on is never settled by another, at most one stands beside a list, and only
// its own deletion replaces the list while it stands.
//
//     vd::TextFileRewrite list(path);                  // the list read under its lock
//     vd::DeletionJournal journal(list, path);
//     if (!journal.ready()) ... tell journal.problem() ...
//     if (!journal.record(moves)) ... tell journal.problem() ...
//     for each move: if (!journal.move(i)) { journal.undo(); ... tell ... }
//     ... change list.lines() ...
//     if (!journal.writeList()) ... tell journal.problem() and journal.unrestored() ...
//
// Before the list is replaced the journal notes the content it is about to get, so that a
// settling tells the deletion's own list from one changed by anything else.
#include "platform/fs/rewrite/DeletionFolder.h"
#include "platform/fs/rewrite/DeletionJournalFile.h"
#include "platform/fs/rewrite/LeftDeletionSettling.h"
#include "platform/fs/rewrite/RewriteProblem.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

class TextFileRewrite;

class DeletionJournal {
public:
    // `list`: the list, read and held under its lock (which settled a deletion of it that a killed
    // window left); `listWinPath` its path.
    DeletionJournal(TextFileRewrite& list, std::string_view listWinPath);
    // A journal written down and neither followed by writeList() nor undone is undone.
    ~DeletionJournal();
    DeletionJournal(const DeletionJournal&) = delete;
    DeletionJournal& operator=(const DeletionJournal&) = delete;

    // Whether the deletion may begin: not when the list's folder cannot be opened (Missing).
    bool ready() const { return !problem_; }
    const RewriteProblem& problem() const { return problem_; }

    // Whether the file `winPath` lies in the list's folder: a deletion moves no other file.
    bool covers(std::string_view winPath) const;

    // Writes the moves down, before the first is made. No moves need no journal. False when it
    // cannot be written, or a move leaves the list's folder (problem Unwritable): nothing is moved.
    [[nodiscard]] bool record(const std::vector<FileMove>& moves);
    // Makes the move `index` of those recorded; false when the file cannot be moved (it stays).
    [[nodiscard]] bool move(std::size_t index);
    // Notes the list's new content in the journal, then writes the list's lines: the deletion is
    // done and the files set aside to go are removed. False when the list cannot be written
    // (problem() says why): every file moved is then put back.
    [[nodiscard]] bool writeList();
    // Puts every file moved back under its name, the last moved first.
    void undo();

    // The moves whose file could not go back (its name taken meanwhile): the file is under `to`
    // still.
    const std::vector<FileMove>& unrestored() const { return unrestored_; }

private:
    void close();

    TextFileRewrite& list_;
    std::string listPath_;    // Linux
    std::string journalPath_; // Linux
    std::unique_ptr<DeletionFolder> folder_;
    RewriteProblem problem_;
    DeletionRecord record_;      // the moves by their names in the folder
    std::vector<FileMove> moves_; // the same as the caller named them
    int fd_ = -1; // the journal, held while it stands
    std::vector<FileMove> unrestored_;
};

// A message followed, when there are any, by the files of `moves`, one a line: where each is now
// and the name it had. An empty message gives the files alone.
std::string withUnrestoredFiles(const std::string& message, const std::vector<FileMove>& moves);

} // namespace vd
