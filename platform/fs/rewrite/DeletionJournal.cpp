#include "platform/fs/rewrite/DeletionJournal.h"

#include "platform/fs/rewrite/AppendLock.h"
#include "platform/fs/FileStamp.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/rewrite/TextFileRewrite.h"
#include "platform/fs/WinPath.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vd {
namespace {

constexpr std::string_view kJournalTail = ".deleting";
// Far more than the moves of a list of 512 entries take.
constexpr std::size_t kLargestJournal = std::size_t{4} << 20;

DeletionStepWatch& stepWatch()
{
    static DeletionStepWatch watch;
    return watch;
}

bool watched(DeletionStep step, const FileMove& move = {})
{
    const DeletionStepWatch& watch = stepWatch();
    return !watch || watch(step, move);
}

std::string journalPathOf(const std::string& listPath)
{
    const std::filesystem::path list(listPath);
    return (list.parent_path() / ("." + list.filename().string() + std::string(kJournalTail))).string();
}

bool isJournalName(std::string_view name)
{
    return name.size() > 1 + kJournalTail.size() && name.front() == '.' && name.ends_with(kJournalTail);
}

std::string listPathOf(const std::filesystem::path& journal)
{
    const std::string name = journal.filename().string();
    return (journal.parent_path() / name.substr(1, name.size() - 1 - kJournalTail.size())).string();
}

std::optional<FileIdentity> identityOf(const std::string& winPath)
{
    const std::optional<FileStamp> stamp = fileStamp(winPath);
    if (!stamp)
        return std::nullopt;
    return FileIdentity{stamp->device, stamp->inode};
}

// Each file moved goes back under its name, the last moved first; a move not made (its file not
// under its new name) is passed over.
void putBack(const std::vector<RecordedMove>& moves, std::vector<FileMove>& unrestored)
{
    for (auto m = moves.rbegin(); m != moves.rend(); ++m) {
        if (identityOf(m->move.to) != m->file)
            continue;
        watched(DeletionStep::PuttingBack, m->move);
        if (!renamePath(m->move.to, m->move.from))
            unrestored.push_back(m->move);
    }
}

// The files set aside to go, once the list no longer names them: only the file moved there.
void removeSetAside(const std::vector<RecordedMove>& moves)
{
    for (const RecordedMove& m : moves)
        if (m.move.discard && identityOf(m.move.to) == m.file && removeFile(m.move.to))
            watched(DeletionStep::Removed, m.move);
}

bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(std::size_t(written));
    }
    return true;
}

std::optional<std::string> readAll(int fd)
{
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || text.size() + std::size_t(got) > kLargestJournal)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(buffer, std::size_t(got));
    }
}

// The folder's entry of a new file reaches the disk before anything that relies on it.
bool syncFolderOf(const std::string& path)
{
    const int fd = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// A file system without locks leaves the journal unlocked, as AppendLock does the lists.
bool lockedWithin(int fd, std::chrono::milliseconds wait)
{
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true;
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

enum class Settling {
    NoJournal,
    Settled,
    Held,       // a running window holds it still
    Unreadable, // it cannot be opened
};

// Settles the journal at `journalPath` beside the list at `listPath` (both Linux paths), under the
// list's lock: the files go back when the list is the file it was (or is gone), else the deletion
// is finished. A journal cut short or damaged was written before any move: it only goes.
Settling settleJournal(const std::string& journalPath, const std::string& listPath, std::chrono::milliseconds wait,
                       std::vector<FileMove>& unrestored)
{
    const int fd = ::open(journalPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? Settling::NoJournal : Settling::Unreadable;
    const auto settled = [fd](Settling result) {
        ::close(fd);
        return result;
    };
    // Something else under a journal's name (a FIFO, a device) is no journal of ours to remove.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
        return settled(Settling::Unreadable);
    if (!lockedWithin(fd, wait))
        return settled(Settling::Held);
    // Its window removed it while this one waited.
    if (!namesFile(journalPath, fd))
        return settled(Settling::NoJournal);
    const std::optional<std::string> text = readAll(fd);
    if (const std::optional<DeletionRecord> record = text ? parseDeletionJournal(*text) : std::nullopt) {
        const std::optional<FileStamp> list = linuxFileStamp(listPath);
        if (list && FileIdentity{list->device, list->inode} != record->list)
            removeSetAside(record->moves);
        else
            putBack(record->moves, unrestored);
    }
    ::unlink(journalPath.c_str());
    return settled(Settling::Settled);
}

} // namespace

void watchDeletionSteps(DeletionStepWatch watch)
{
    stepWatch() = std::move(watch);
}

RewriteProblem settleLeftDeletion(std::string_view listWinPath, std::vector<FileMove>& unrestored)
{
    const std::optional<std::string> listPath = resolvePath(listWinPath);
    if (!listPath)
        return {RewriteProblem::Kind::Missing};
    switch (settleJournal(journalPathOf(*listPath), *listPath, kOtherDeletionWait, unrestored)) {
    case Settling::Held:
        return {RewriteProblem::Kind::Locked};
    case Settling::Unreadable:
        return {RewriteProblem::Kind::Unreadable};
    case Settling::NoJournal:
    case Settling::Settled:
        break;
    }
    return {};
}

DeletionJournal::DeletionJournal(TextFileRewrite& list, std::string_view listWinPath) : list_(list)
{
    problem_ = settleLeftDeletion(listWinPath, unrestored_);
    if (problem_)
        return;
    listPath_ = resolvePath(listWinPath).value_or(std::string());
    journalPath_ = journalPathOf(listPath_);
}

DeletionJournal::~DeletionJournal()
{
    if (fd_ >= 0)
        undo();
}

bool DeletionJournal::record(const std::vector<FileMove>& moves)
{
    if (!ready() || fd_ >= 0)
        return false;
    record_ = {};
    if (moves.empty())
        return true;
    // The list as it is now tells later whether the deletion replaced it.
    const std::optional<FileStamp> list = linuxFileStamp(listPath_);
    if (!list) {
        problem_ = {RewriteProblem::Kind::Unreadable};
        return false;
    }
    record_.list = {list->device, list->inode};
    for (const FileMove& move : moves)
        record_.moves.push_back({move, identityOf(move.from).value_or(FileIdentity{})});
    fd_ = ::open(journalPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ >= 0) {
        // Under the list's lock nobody else holds a new journal.
        (void)::flock(fd_, LOCK_EX | LOCK_NB);
        if (writeAll(fd_, formatDeletionJournal(record_)) && ::fsync(fd_) == 0 && syncFolderOf(journalPath_)) {
            watched(DeletionStep::Recorded);
            return true;
        }
        ::unlink(journalPath_.c_str());
        ::close(fd_);
        fd_ = -1;
    }
    record_ = {};
    problem_ = {RewriteProblem::Kind::Unwritable};
    return false;
}

bool DeletionJournal::move(std::size_t index)
{
    if (fd_ < 0 || index >= record_.moves.size())
        return false;
    const FileMove& move = record_.moves[index].move;
    if (!watched(DeletionStep::Moving, move) || !renamePath(move.from, move.to))
        return false;
    watched(DeletionStep::Moved, move);
    return true;
}

bool DeletionJournal::writeList()
{
    if (!list_.write()) {
        undo();
        return false;
    }
    if (fd_ >= 0) {
        watched(DeletionStep::ListWritten);
        removeSetAside(record_.moves);
        close();
    }
    return true;
}

void DeletionJournal::undo()
{
    putBack(record_.moves, unrestored_);
    close();
}

void DeletionJournal::close()
{
    if (fd_ >= 0) {
        ::unlink(journalPath_.c_str());
        ::close(fd_);
    }
    fd_ = -1;
    record_ = {};
}

std::vector<FileMove> settleLeftDeletions(const std::string& linuxFolder)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> journals;
    std::error_code error;
    for (fs::recursive_directory_iterator it(linuxFolder, error), end; !error && it != end; it.increment(error)) {
        if (it.depth() >= 1)
            it.disable_recursion_pending();
        std::error_code statusError;
        if (it->is_regular_file(statusError) && isJournalName(it->path().filename().string()))
            journals.push_back(it->path());
    }
    std::vector<FileMove> unrestored;
    for (const fs::path& journal : journals) {
        const std::string list = listPathOf(journal);
        // A list gone has no lock; nothing can be changing it.
        AppendLock lock(list);
        if (lock.held() || lock.state() == AppendLock::State::Missing)
            (void)settleJournal(journal.string(), list, std::chrono::milliseconds(0), unrestored);
    }
    return unrestored;
}

std::string withUnrestoredFiles(const std::string& message, const std::vector<FileMove>& moves)
{
    if (moves.empty())
        return message;
    std::string text = "次のファイルを元の名前に戻せませんでした。元の名前のファイルがほかにないか確かめて、"
                       "名前を戻してください:";
    for (const FileMove& move : moves)
        text += "\n" + move.to + " (元の名前: " + winFileName(move.from) + ")";
    return message.empty() ? text : message + "\n" + text;
}

} // namespace vd
