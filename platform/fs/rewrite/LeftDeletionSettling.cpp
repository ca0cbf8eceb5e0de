#include "platform/fs/rewrite/LeftDeletionSettling.h"

#include "platform/fs/PathResolver.h"
#include "platform/fs/WinPath.h"
#include "platform/fs/rewrite/AppendLock.h"
#include "platform/fs/rewrite/DeletionFolder.h"
#include "platform/fs/rewrite/FileSetAside.h"
#include "platform/fs/rewrite/KeptJournals.h"
#include "platform/fs/rewrite/LockWait.h"
#include "platform/fs/rewrite/MovesFound.h"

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

// A move of a journal of version 1 (whole Windows-form paths) as bare names in the journal's
// folder: only where both paths lie in that folder itself; nullopt when one lies anywhere else (a
// copied or moved folder's journal naming the old one, a "..", a folder linked elsewhere, a name
// without a folder). The moves of later versions name bare names already.
std::optional<RecordedMove> moveInFolder(const RecordedMove& m, int version, const FileIdentity& folder,
                                         std::string_view listName, std::string_view journalName)
{
    if (version != 1)
        return m;
    const auto nameIn = [&](const std::string& winPath) -> std::optional<std::string> {
        const std::string name = winFileName(winPath);
        const std::optional<std::string> where = resolvePath(winFolderOf(winPath));
        if (winFolderOf(winPath).empty() || !where || fileIdentityAt(*where, true) != folder || !isBareFileName(name) ||
            name == listName || name == journalName)
            return std::nullopt;
        return name;
    };
    std::optional<std::string> from = nameIn(m.move.from);
    std::optional<std::string> to = nameIn(m.move.to);
    if (!from || !to)
        return std::nullopt;
    return RecordedMove{{std::move(*from), std::move(*to), m.move.discard, {}}, m.file, std::nullopt};
}

// What the list says of the deletion, beside what its journal recorded.
enum class ListState {
    AsItWas,   // as before the deletion: it was not replaced
    AsWritten, // as the deletion noted it would write it: it was replaced
    Shortened, // version 2: shorter than before, as the deletion left it, which took an entry out
    Gone,
    Changed, // anything else: neither the deletion nor its undoing fits it
};

// A journal of version 1 knew the list by its identity only: a list replaced since cannot be told
// from one changed otherwise. One of version 2 knew its content before the deletion only: the
// list the deletion wrote is the one it took an entry out of, so one shorter than before may be
// that (the moves then tell).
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
    if (list && record.version == 2 && record.listContent && list->size < record.listContent->size)
        return ListState::Shortened;
    return ListState::Changed;
}

FoundEntry foundEntry(mode_t mode)
{
    if (S_ISREG(mode))
        return FoundEntry::File;
    if (S_ISDIR(mode))
        return FoundEntry::Folder;
    if (S_ISFIFO(mode))
        return FoundEntry::Fifo;
    return S_ISLNK(mode) ? FoundEntry::Link : FoundEntry::Other;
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
            return keptAside(folder, UnusedJournal::NotAFile, {}, foundEntry(entry.st_mode));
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
            return keptAside(folder, UnusedJournal::NotAFile, {}, foundEntry(opened.st_mode));
        if (!lockExclusive(fd, wait))
            return JournalSettling::Held;
        // Its window removed it while this one waited.
        if (!namesFile(journalPath_, fd))
            return JournalSettling::None;
        struct stat list {};
        if (::stat(listPath_.c_str(), &list) == 0 && !S_ISREG(list.st_mode))
            return keptAside(folder, UnusedJournal::NotAList, {}, foundEntry(list.st_mode));
        const std::optional<std::string> text = readAll(fd);
        const ReadJournal read =
            text ? readDeletionJournal(*text, listName_, journalName_) : ReadJournal{JournalReading::Damaged, {}};
        const std::optional<FileIdentity> folderIdentity = folder.identity();
        if (read.reading == JournalReading::CutShort && folderIdentity)
            return settleCutShort(read.record, folder, *folderIdentity);
        if (read.reading != JournalReading::Whole || !folderIdentity)
            return keptAside(folder, UnusedJournal::Damaged);
        std::vector<RecordedMove> moves;
        for (const RecordedMove& m : read.record.moves) {
            std::optional<RecordedMove> inFolder =
                moveInFolder(m, read.record.version, *folderIdentity, listName_, journalName_);
            if (!inFolder)
                return keptAside(folder, UnusedJournal::Damaged);
            moves.push_back(std::move(*inFolder));
        }
        const MovesFound found(folder, std::move(moves));
        // Nothing of the deletion stands: whatever the list is now, it is not the deletion's doing.
        if (!found.anyStands())
            return removed();
        std::vector<FileMove> shown;
        for (const RecordedMove& m : found.moves())
            shown.push_back({windowsForm(folderPath_ + "/" + m.move.from), windowsForm(folderPath_ + "/" + m.move.to),
                             m.move.discard, m.move.entry});
        switch (listState(read.record, listPath_)) {
        case ListState::AsItWas:
        case ListState::Gone:
            if (!found.allFound(false))
                return keptAside(folder, UnusedJournal::FilesChanged, found.told());
            left_.unrestored = folder.putBack(found.moves(), shown);
            break;
        case ListState::AsWritten:
            if (!found.allFound(true))
                return keptAside(folder, UnusedJournal::FilesChanged, found.told());
            folder.removeSetAside(found.moves(), shown);
            break;
        case ListState::Shortened:
            // The list is the deletion's own only once every move is made.
            if (!found.allMade())
                return keptAside(folder, UnusedJournal::ListChanged, found.told());
            folder.removeSetAside(found.moves(), shown);
            break;
        case ListState::Changed:
            return keptAside(folder, UnusedJournal::ListChanged, found.told());
        }
        return removed();
    }

    // A journal that is not whole does not account for what it moved: it goes in silence only
    // where nothing it may have moved stands moved, known where its first move is read and no move
    // read is made (its moves are made in their order). Else it is kept aside and told, with the
    // files of the moves read that stand moved, and those under a name the deletions set files
    // aside under, which a move of the lost part may have given them.
    JournalSettling settleCutShort(const DeletionRecord& part, DeletionFolder& folder, const FileIdentity& identity)
    {
        std::vector<RecordedMove> moves;
        for (const RecordedMove& m : part.moves) {
            std::optional<RecordedMove> inFolder = moveInFolder(m, part.version, identity, listName_, journalName_);
            if (!inFolder)
                break;
            moves.push_back(std::move(*inFolder));
        }
        const MovesFound found(folder, std::move(moves));
        if (!found.moves().empty() && !found.anyStands())
            return removed();
        std::vector<FoundFile> files = found.told();
        for (const std::string& name : folder.names()) {
            const auto named = [&](const FoundFile& f) { return f.to == name || f.from == name; };
            if (isAsideName(name) && std::none_of(files.begin(), files.end(), named))
                files.push_back({FoundFile::State::SetAside, {}, {}, name});
        }
        return keptAside(folder, UnusedJournal::CutShort, std::move(files));
    }

    JournalSettling removed()
    {
        ::unlink(journalPath_.c_str());
        return JournalSettling::Settled;
    }

    // A journal that cannot be used is kept aside under a name of its own, so the list's later
    // deletions can write theirs; nothing it names is moved.
    JournalSettling keptAside(DeletionFolder& folder, UnusedJournal why, std::vector<FoundFile> files = {},
                              FoundEntry found = FoundEntry::File)
    {
        left_.unused = why;
        left_.files = std::move(files);
        left_.found = found;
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
