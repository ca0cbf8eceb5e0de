#include "platform/fs/rewrite/LeftDeletionSettling.h"

#include "platform/fs/PathResolver.h"
#include "platform/fs/WinPath.h"
#include "platform/fs/rewrite/AppendLock.h"
#include "platform/fs/rewrite/DeletionFolder.h"
#include "platform/fs/rewrite/KeptJournals.h"
#include "platform/fs/rewrite/LockWait.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vd {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJournalTail = ".deleting";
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
        moves.push_back({{std::move(*from), std::move(*to), m.move.discard, {}}, m.file, std::nullopt});
    }
    return moves;
}

// What the list says of the deletion, beside what its journal recorded.
enum class ListState {
    AsItWas,   // as before the deletion: it was not replaced
    AsWritten, // as the deletion noted it would write it: it was replaced
    Gone,
    Changed, // anything else: neither the deletion nor its undoing fits it
};

// A journal of version 1 knew the list by its identity only, and one of version 2 its content
// before the deletion only: a list replaced since cannot be told from one changed otherwise.
ListState listState(const DeletionRecord& record, const std::string& listPath)
{
    struct stat info {};
    if (::stat(listPath.c_str(), &info) != 0)
        return errno == ENOENT ? ListState::Gone : ListState::Changed;
    if (record.version == 1)
        return FileIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)} == record.list ? ListState::AsItWas
                                                                                                   : ListState::Changed;
    const std::optional<FileContent> list = fileContentAt(listPath, true);
    if (list && list == record.listContent)
        return ListState::AsItWas;
    if (list && record.written && *list == *record.written)
        return ListState::AsWritten;
    return ListState::Changed;
}

// The entries the moves concern, each once in the order of the moves; a file's own name where the
// journal names no entry.
std::vector<std::string> entriesOf(const std::vector<RecordedMove>& moves)
{
    std::vector<std::string> entries;
    for (const RecordedMove& m : moves) {
        const std::string& entry = m.move.entry.empty() ? m.move.from : m.move.entry;
        if (std::find(entries.begin(), entries.end(), entry) == entries.end())
            entries.push_back(entry);
    }
    return entries;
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
        const JournalSettling settled = settleEntry(wait);
        tellLeftDeletion(left_);
        return settled;
    }

private:
    JournalSettling settleEntry(std::chrono::milliseconds wait)
    {
        struct stat entry {};
        if (::lstat(journalPath_.c_str(), &entry) != 0)
            return JournalSettling::None;
        DeletionFolder folder(folderPath_);
        if (!S_ISREG(entry.st_mode))
            return keptAside(folder, UnusedJournal::Damaged);
        const int fd = ::open(journalPath_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return errno == ENOENT ? JournalSettling::None : keptAside(folder, UnusedJournal::Damaged);
        const JournalSettling settled = settleOpen(fd, folder, wait);
        ::close(fd);
        return settled;
    }

    // Under the journal's own lock: its window has ended, or never held it. The journal is used
    // only where it accounts for the list and for every file it moved; anything else keeps it
    // aside and moves nothing.
    JournalSettling settleOpen(int fd, DeletionFolder& folder, std::chrono::milliseconds wait)
    {
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))
            return keptAside(folder, UnusedJournal::Damaged);
        if (!lockExclusive(fd, wait))
            return JournalSettling::Held;
        // Its window removed it while this one waited.
        if (!namesFile(journalPath_, fd))
            return JournalSettling::None;
        struct stat list {};
        if (::stat(listPath_.c_str(), &list) == 0 && !S_ISREG(list.st_mode))
            return keptAside(folder, UnusedJournal::NotAList);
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
            return keptAside(folder, UnusedJournal::Damaged);
        std::vector<FileMove> shown;
        for (const RecordedMove& m : *moves)
            shown.push_back({windowsForm(folderPath_ + "/" + m.move.from), windowsForm(folderPath_ + "/" + m.move.to),
                             m.move.discard, m.move.entry});
        switch (listState(read.record, listPath_)) {
        case ListState::AsItWas:
        case ListState::Gone:
            if (!folder.accountsFor(*moves, false))
                return keptAside(folder, UnusedJournal::FilesChanged, entriesOf(*moves));
            left_.unrestored = folder.putBack(*moves, shown);
            break;
        case ListState::AsWritten:
            if (!folder.accountsFor(*moves, true))
                return keptAside(folder, UnusedJournal::FilesChanged, entriesOf(*moves));
            folder.removeSetAside(*moves, shown);
            break;
        case ListState::Changed:
            return keptAside(folder, UnusedJournal::ListChanged, entriesOf(*moves));
        }
        ::unlink(journalPath_.c_str());
        return JournalSettling::Settled;
    }

    // A journal that cannot be used is kept aside under a name of its own, so the list's later
    // deletions can write theirs; nothing it names is moved.
    JournalSettling keptAside(DeletionFolder& folder, UnusedJournal why, std::vector<std::string> mixed = {})
    {
        left_.unused = why;
        left_.mixed = std::move(mixed);
        if (const std::optional<std::string> kept = keepJournalAside(folder, journalName_))
            left_.keptAside = windowsForm(folderPath_ + "/" + *kept);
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
        // Taking the list's lock settles its journal. A list gone, or one that cannot be opened (a
        // folder or a FIFO under its name), has no lock, and no window can be changing it.
        const AppendLock lock(list);
        if (lock.state() == AppendLock::State::Missing || lock.state() == AppendLock::State::Unopenable)
            (void)settleJournalBeside(list, std::chrono::milliseconds(0));
    }
    return gathered.told();
}

} // namespace vd
