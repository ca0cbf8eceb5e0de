/*
 * Drives one deletion in order. record() writes each move's bare names, identity and content to a
 * new journal beside the list and syncs it; move() makes each rename through the list's
 * DeletionFolder; writeList() notes the list's coming content, replaces the list, removes
 * discarded files and deletes the journal. An open journal descriptor marks a deletion in
 * progress; close() clears it, and the destructor undoes a deletion left open. record_ holds the
 * moves by folder names and moves_ the same moves as the caller gave them, index for index, so
 * watches and unrestored() see the caller's form.
 */
#include "platform/fs/rewrite/DeletionJournal.h"

#include "platform/fs/PathResolver.h"
#include "platform/fs/WinPath.h"
#include "platform/fs/rewrite/TextFileRewrite.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vd {

DeletionJournal::DeletionJournal(TextFileRewrite& list, std::string_view listWinPath) : list_(list)
{
    // An unresolvable path leaves listPath_ empty; the folder is then opened from an empty path,
    // and problem_ becomes Missing.
    listPath_ = resolvePath(listWinPath).value_or(std::string());
    journalPath_ = deletionJournalPath(listPath_);
    folder_ = std::make_unique<DeletionFolder>(std::filesystem::path(listPath_).parent_path().string());
    if (listPath_.empty() || !folder_->opened())
        problem_ = {RewriteProblem::Kind::Missing};
}

DeletionJournal::~DeletionJournal()
{
    if (fd_ >= 0)
        undo();
}

bool DeletionJournal::covers(std::string_view winPath) const
{
    const std::optional<std::string> folder = resolvePath(winFolderOf(winPath));
    // Folders are compared by identity, not by path text, so another path to the same folder still
    // counts; an empty folder part is refused.
    return ready() && !winFolderOf(winPath).empty() && folder && fileIdentityAt(*folder, true) == folder_->identity();
}

bool DeletionJournal::record(const std::vector<FileMove>& moves)
{
    // A second record while a journal stands is refused.
    if (!ready() || fd_ >= 0)
        return false;
    record_ = {};
    moves_.clear();
    // With no moves nothing is written and fd_ stays closed, so writeList() later writes the list
    // alone.
    if (moves.empty())
        return true;
    // The list as it is now tells later whether the deletion replaced it.
    record_.listContent = fileContentAt(listPath_, true);
    if (!record_.listContent) {
        problem_ = {RewriteProblem::Kind::Unreadable};
        return false;
    }
    for (const FileMove& move : moves) {
        // The name on disk of the file that moves, and the name it takes as given.
        const std::optional<std::string> from = resolvePath(move.from);
        const std::string to = winFileName(move.to);
        const std::optional<FileIdentity> file = from ? fileIdentityAt(*from, false) : std::nullopt;
        const std::string fromName = from ? std::filesystem::path(*from).filename().string() : std::string();
        // One move that has no file, leaves the folder, or has a name that is not bare refuses the
        // whole record before anything is written.
        if (!file || !covers(move.from) || !covers(move.to) || !isBareFileName(fromName) || !isBareFileName(to)) {
            record_ = {};
            problem_ = {RewriteProblem::Kind::Unwritable};
            return false;
        }
        // Content is read without following a link, so a moved link is recorded by identity with
        // no content.
        record_.moves.push_back({{fromName, to, move.discard, move.entry}, *file, fileContentAt(*from)});
    }
    moves_ = moves;
    // O_EXCL makes a journal already beside the list fail the record instead of being overwritten.
    fd_ = ::open(journalPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ >= 0) {
        // Under the list's lock nobody else holds a new journal.
        (void)::flock(fd_, LOCK_EX | LOCK_NB);
        // The journal's bytes, then the folder entry, are on disk before Recorded is reported and
        // before any move is made.
        if (writeAllBytes(fd_, formatDeletionJournal(record_)) && ::fsync(fd_) == 0 && folder_->sync()) {
            watchedDeletionStep(DeletionStep::Recorded);
            return true;
        }
        ::unlink(journalPath_.c_str());
        ::close(fd_);
        fd_ = -1;
    }
    record_ = {};
    moves_.clear();
    problem_ = {RewriteProblem::Kind::Unwritable};
    return false;
}

bool DeletionJournal::move(std::size_t index)
{
    if (fd_ < 0 || index >= record_.moves.size())
        return false;
    const FileMove& move = record_.moves[index].move;
    // A watch answering false fails the move as a refused rename would, and the file stays.
    if (!watchedDeletionStep(DeletionStep::Moving, moves_[index]) || !folder_->renameFresh(move.from, move.to))
        return false;
    watchedDeletionStep(DeletionStep::Moved, moves_[index]);
    return true;
}

bool DeletionJournal::writeList()
{
    if (fd_ >= 0) {
        // The noted content is that of the bytes the list is about to get, so a later settling can
        // tell whether the list on disk is this deletion's.
        const FileContent written = contentOf(list_.lines().bytes());
        if (!writeAllBytes(fd_, formatWrittenLine(written)) || ::fsync(fd_) != 0) {
            problem_ = {RewriteProblem::Kind::Unwritable};
            // Without the note the list is not written, and every move is undone.
            undo();
            return false;
        }
        watchedDeletionStep(DeletionStep::ListNoted);
    }
    // With no journal (no moves) the list is written alone.
    if (!list_.write()) {
        problem_ = list_.problem();
        undo();
        return false;
    }
    if (fd_ >= 0) {
        watchedDeletionStep(DeletionStep::ListWritten);
        // Discarded files go only once the list no longer names them; the journal is removed
        // after.
        folder_->removeSetAside(record_.moves, moves_);
        close();
    }
    return true;
}

void DeletionJournal::undo()
{
    const std::vector<FileMove> notBack = folder_->putBack(record_.moves, moves_);
    // Appended, not replaced, so files left by earlier undos on this object stay reported.
    unrestored_.insert(unrestored_.end(), notBack.begin(), notBack.end());
    close();
}

void DeletionJournal::close()
{
    if (fd_ >= 0) {
        ::unlink(journalPath_.c_str());
        ::close(fd_);
    }
    fd_ = -1;
    // Clearing the record leaves a later undo() with nothing to put back.
    record_ = {};
    moves_.clear();
}

std::string withUnrestoredFiles(const std::string& message, const std::vector<FileMove>& moves)
{
    if (moves.empty())
        return message;
    // One line per move follows this fixed text: the file's current name, then the file name of
    // its old path.
    std::string text = "次のファイルを元の名前に戻せませんでした。元の名前のファイルがほかにないか確かめて、"
                       "名前を戻してください:";
    for (const FileMove& move : moves)
        text += "\n" + move.to + " (元の名前: " + winFileName(move.from) + ")";
    return message.empty() ? text : message + "\n" + text;
}

} // namespace vd
