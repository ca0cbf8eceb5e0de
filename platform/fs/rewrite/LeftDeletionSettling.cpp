#include "platform/fs/rewrite/LeftDeletionSettling.h"

#include "platform/fs/PathResolver.h"
#include "platform/fs/WinPath.h"
#include "platform/fs/rewrite/AppendLock.h"
#include "platform/fs/rewrite/DeletionFolder.h"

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

namespace fs = std::filesystem;

constexpr std::string_view kJournalTail = ".deleting";
constexpr std::string_view kKeptTail = ".kept";
// Far more than the moves of a list of 512 entries take.
constexpr std::size_t kLargestJournal = std::size_t{4} << 20;

bool isJournalName(std::string_view name)
{
    return name.size() > 1 + kJournalTail.size() && name.front() == '.' && name.ends_with(kJournalTail);
}

std::string listPathOf(const fs::path& journal)
{
    const std::string name = journal.filename().string();
    return (journal.parent_path() / name.substr(1, name.size() - 1 - kJournalTail.size())).string();
}

std::string windowsForm(const std::string& linuxPath) { return toWindowsPath(linuxPath).value_or(linuxPath); }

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

// The moves of a journal of version 1 (whole Windows-form paths) as bare names in the journal's
// folder: only where every path lies in that folder itself; nullopt when one lies anywhere else
// (a copied or moved folder's journal naming the old one, a "..", a folder linked elsewhere, a
// name without a folder).
std::optional<std::vector<RecordedMove>> movesInFolder(const DeletionRecord& record, const FileIdentity& folder,
                                                       std::string_view listName, std::string_view journalName)
{
    if (record.version != 1)
        return record.moves;
    const auto nameIn = [&](const std::string& winPath) -> std::optional<std::string> {
        const std::string name = winFileName(winPath);
        const std::optional<std::string> where = resolvePath(winFolderOf(winPath));
        if (winFolderOf(winPath).empty() || !where || fileIdentityAt(*where, true) != folder || !isBareFileName(name) ||
            name == listName || name == journalName)
            return std::nullopt;
        return name;
    };
    std::vector<RecordedMove> moves;
    for (const RecordedMove& m : record.moves) {
        std::optional<std::string> from = nameIn(m.move.from);
        std::optional<std::string> to = nameIn(m.move.to);
        if (!from || !to)
            return std::nullopt;
        moves.push_back({{std::move(*from), std::move(*to), m.move.discard}, m.file, std::nullopt});
    }
    return moves;
}

// Whether the deletion replaced the list: its content (its identity, for a journal of version 1)
// is no longer what it was. A list that is gone was not replaced.
bool listReplaced(const DeletionRecord& record, const std::string& listPath)
{
    if (record.version == 1) {
        const std::optional<FileIdentity> list = fileIdentityAt(listPath, true);
        return list && *list != record.list;
    }
    const std::optional<FileContent> list = fileContentAt(listPath, true);
    return list && list != record.listContent;
}

class JournalSettler {
public:
    explicit JournalSettler(const std::string& listPath)
        : listPath_(listPath), journalPath_(deletionJournalPath(listPath)),
          folderPath_(fs::path(listPath).parent_path().string()), listName_(fs::path(listPath).filename().string()),
          journalName_(fs::path(journalPath_).filename().string())
    {
        left_.list = windowsForm(listPath);
    }

    JournalSettling settle(std::chrono::milliseconds wait)
    {
        struct stat entry {};
        if (::lstat(journalPath_.c_str(), &entry) != 0)
            return JournalSettling::None;
        DeletionFolder folder(folderPath_);
        if (!S_ISREG(entry.st_mode))
            return keptAside(folder);
        const int fd = ::open(journalPath_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return errno == ENOENT ? JournalSettling::None : keptAside(folder);
        const JournalSettling settled = settleOpen(fd, folder, wait);
        ::close(fd);
        tellLeftDeletion(left_);
        return settled;
    }

private:
    // Under the journal's own lock: its window has ended, or never held it.
    JournalSettling settleOpen(int fd, DeletionFolder& folder, std::chrono::milliseconds wait)
    {
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
            return keptAside(folder, false);
        if (!lockedWithin(fd, wait))
            return JournalSettling::Held;
        // Its window removed it while this one waited.
        if (!namesFile(journalPath_, fd))
            return JournalSettling::None;
        const std::optional<std::string> text = readAll(fd);
        const ReadJournal read =
            text ? readDeletionJournal(*text, listName_, journalName_) : ReadJournal{JournalReading::Damaged, {}};
        if (read.reading == JournalReading::CutShort) {
            ::unlink(journalPath_.c_str());
            return JournalSettling::Settled;
        }
        const std::optional<FileIdentity> folderIdentity = folder.identity();
        const std::optional<std::vector<RecordedMove>> moves =
            read.reading == JournalReading::Whole && folderIdentity
                ? movesInFolder(read.record, *folderIdentity, listName_, journalName_)
                : std::nullopt;
        if (!moves)
            return keptAside(folder, false);
        std::vector<FileMove> shown;
        for (const RecordedMove& m : *moves)
            shown.push_back({windowsForm(folderPath_ + "/" + m.move.from), windowsForm(folderPath_ + "/" + m.move.to),
                             m.move.discard});
        if (listReplaced(read.record, listPath_))
            folder.removeSetAside(*moves, shown);
        else
            left_.unrestored = folder.putBack(*moves, shown);
        ::unlink(journalPath_.c_str());
        return JournalSettling::Settled;
    }

    // A journal that cannot be used is kept aside under a name of its own, so the list's later
    // deletions can write theirs; nothing it names is moved.
    JournalSettling keptAside(DeletionFolder& folder, bool tellNow = true)
    {
        left_.unusable = true;
        if (const std::optional<std::string> kept = folder.freeName(journalName_, kKeptTail))
            if (folder.renameFresh(journalName_, *kept))
                left_.keptAside = windowsForm(folderPath_ + "/" + *kept);
        if (tellNow)
            tellLeftDeletion(left_);
        return JournalSettling::Settled;
    }

    std::string listPath_;
    std::string journalPath_;
    std::string folderPath_;
    std::string listName_;
    std::string journalName_;
    LeftDeletion left_;
};

} // namespace

std::string deletionJournalPath(const std::string& listPath)
{
    const fs::path list(listPath);
    return (list.parent_path() / ("." + list.filename().string() + std::string(kJournalTail))).string();
}

JournalSettling settleJournalBeside(const std::string& listPath, std::chrono::milliseconds wait)
{
    return JournalSettler(listPath).settle(wait);
}

std::vector<LeftDeletion> settleLeftDeletions(const std::string& linuxFolder)
{
    std::vector<fs::path> journals;
    std::error_code error;
    for (fs::recursive_directory_iterator it(linuxFolder, error), end; !error && it != end; it.increment(error)) {
        if (it.depth() >= 1)
            it.disable_recursion_pending();
        if (isJournalName(it->path().filename().string()))
            journals.push_back(it->path());
    }
    GatheredLeftDeletions gathered;
    for (const fs::path& journal : journals) {
        const std::string list = listPathOf(journal);
        // Taking the list's lock settles its journal; a list gone has no lock, and nothing can be
        // changing it.
        const AppendLock lock(list);
        if (lock.state() == AppendLock::State::Missing)
            (void)settleJournalBeside(list, std::chrono::milliseconds(0));
    }
    return gathered.told();
}

} // namespace vd
