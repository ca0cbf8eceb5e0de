#include "platform/fs/rewrite/LeftDeletionSettling.h"

#include "platform/fs/PathResolver.h"
#include "platform/fs/WinPath.h"
#include "platform/fs/rewrite/AppendLock.h"
#include "platform/fs/rewrite/DeletionFolder.h"
#include "platform/fs/rewrite/KeptJournals.h"
#include "platform/fs/rewrite/LockWait.h"
#include "platform/fs/rewrite/MovesFound.h"
#include "platform/fs/rewrite/UntoldDeletions.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <set>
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

std::string windowsForm(const std::string& linuxPath) { return toWindowsPath(linuxPath).value_or(linuxPath); }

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

// When the journal was made: its birth where the file system tells it (`born`), else its last
// change, which is later where the journal was cut short or damaged after its moves were made.
struct JournalTime {
    struct timespec made {};
    bool born = false;
};

std::optional<JournalTime> journalTime(int fd)
{
    struct statx info {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME | STATX_MTIME, &info) != 0)
        return std::nullopt;
    const bool born = (info.stx_mask & STATX_BTIME) != 0;
    const struct statx_timestamp& made = born ? info.stx_btime : info.stx_mtime;
    return JournalTime{{time_t(made.tv_sec), long(made.tv_nsec)}, born};
}

bool later(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// Whether the entry `info` was changed (written, renamed) since the journal was made: a file
// changed in the same tick of the file system's clock counts.
bool changedSinceMade(const struct stat& info, const JournalTime& time) { return !later(time.made, info.st_ctim); }

// What the list says of the deletion, beside what its journal recorded.
enum class ListState {
    AsItWas,   // as before the deletion: it was not replaced
    AsWritten, // as the deletion noted it would write it: it was replaced
    Gone,
    Unproven, // a journal of an earlier build: not as it recorded it, which may be the deletion's
              // doing or anyone's (that form does not tell)
    Changed,  // anything else: neither the deletion nor its undoing fits it
};

// A journal of version 1 knew the list by its identity only: the deletion replaces the list, so
// the same file not written since the journal was made is the list as it was; another file may
// be the deletion's or anyone's. One of version 2 knew the list's content before the deletion
// only, not the content it wrote: a list otherwise may be either, whatever its length (a line
// taken out by hand, two, one renamed shorter, and the deletion's own cannot be told apart).
ListState listState(const DeletionRecord& record, const std::string& listPath, const std::optional<JournalTime>& time)
{
    struct stat info {};
    if (::stat(listPath.c_str(), &info) != 0)
        return errno == ENOENT ? ListState::Gone : ListState::Changed;
    if (record.version == 1) {
        if (FileIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)} != record.list)
            return ListState::Unproven;
        return !time || later(info.st_ctim, time->made) ? ListState::Changed : ListState::AsItWas;
    }
    const std::optional<FileContent> list = fileContentAt(listPath, true);
    if (list && list == record.listContent)
        return ListState::AsItWas;
    if (list && record.written && *list == *record.written)
        return ListState::AsWritten;
    return record.version == 2 ? ListState::Unproven : ListState::Changed;
}

// Whether `name` is a journal's, a kept one's or a note's: none is a file a deletion moves.
bool isJournalsOwn(std::string_view name)
{
    return name.starts_with('.') &&
           (name.ends_with(kJournalTail) || name.find(std::string(kJournalTail) + ".") != std::string_view::npos);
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
        const std::optional<std::string> text = readAllBytes(fd, kLargestJournal);
        const ReadJournal read =
            text ? readDeletionJournal(*text, listName_, journalName_) : ReadJournal{JournalReading::Damaged, {}};
        const std::optional<FileIdentity> folderIdentity = folder.identity();
        const std::optional<JournalTime> time = journalTime(fd);
        if (read.reading == JournalReading::CutShort && folderIdentity)
            return settleCutShort(read.record, folder, *folderIdentity, time);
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
            return removed(folder);
        std::vector<FileMove> shown;
        for (const RecordedMove& m : found.moves())
            shown.push_back({windowsForm(folderPath_ + "/" + m.move.from), windowsForm(folderPath_ + "/" + m.move.to),
                             m.move.discard, m.move.entry});
        switch (listState(read.record, listPath_, time)) {
        case ListState::AsItWas:
        case ListState::Gone:
            if (!found.allFound(false))
                return keptAside(folder, UnusedJournal::FilesChanged, found.told());
            if (!folder.writable())
                return keptAside(folder, UnusedJournal::FolderUnwritable, found.told());
            left_.unrestored = folder.putBack(found.moves(), shown);
            break;
        case ListState::AsWritten:
            if (!found.allFound(true))
                return keptAside(folder, UnusedJournal::FilesChanged, found.told());
            if (!folder.writable())
                return keptAside(folder, UnusedJournal::FolderUnwritable, found.told());
            folder.removeSetAside(found.moves(), shown);
            break;
        case ListState::Unproven:
            return keptAside(folder, UnusedJournal::OlderForm, found.told());
        case ListState::Changed:
            return keptAside(folder, UnusedJournal::ListChanged, found.told());
        }
        return removed(folder);
    }

    // A journal that is not whole does not account for what it moved. Its moves are made in
    // their order, after the journal was made, and the list is rewritten after them: where its
    // first move is read and no move read stands made, nothing stands moved; where none is read,
    // nothing stands moved where neither the list nor any file of the folder has changed since
    // the journal was made (a move changes its file), known only where the file system tells when
    // the journal was made. Then it goes in silence. Else it is kept aside and told, with the
    // files of the moves read that stand moved, then the files changed since the journal was
    // made, which a move of the lost part may have touched (and no file set aside by an earlier
    // deletion).
    JournalSettling settleCutShort(const DeletionRecord& part, DeletionFolder& folder, const FileIdentity& identity,
                                   const std::optional<JournalTime>& time)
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
            return removed(folder);
        const std::vector<std::string> changed = changedSince(folder, time);
        const std::optional<struct stat> list = folder.status(listName_);
        const bool listChanged = time && list && changedSinceMade(*list, *time);
        if (found.moves().empty() && time && time->born && changed.empty() && !listChanged)
            return removed(folder);
        std::vector<FoundFile> files = found.told();
        const std::size_t moved = files.size();
        for (const std::string& name : changed) {
            const auto toldThere = [&](const FoundFile& f) {
                return (f.state == FoundFile::State::Moved && f.to == name) ||
                       std::find(f.taken.begin(), f.taken.end(), name) != f.taken.end();
            };
            if (std::none_of(files.begin(), files.begin() + std::ptrdiff_t(moved), toldThere))
                files.push_back({FoundFile::State::ChangedSince, {}, {}, name});
        }
        return keptAside(folder, UnusedJournal::CutShort, std::move(files));
    }

    // The files of the folder (not folders, not the list, nor what the deletions keep beside it)
    // changed since the journal was made, by name; none where that time is not known.
    std::vector<std::string> changedSince(const DeletionFolder& folder, const std::optional<JournalTime>& time) const
    {
        std::vector<std::string> changed;
        if (!time)
            return changed;
        for (const std::string& name : folder.names()) {
            const std::optional<struct stat> info = folder.status(name);
            if (info && !S_ISDIR(info->st_mode) && name != listName_ && !isJournalsOwn(name) &&
                changedSinceMade(*info, *time))
                changed.push_back(name);
        }
        std::sort(changed.begin(), changed.end());
        return changed;
    }

    // The journal goes: the deletion is settled. What is to be told is noted first, so that it is
    // told until the user has seen it.
    JournalSettling removed(DeletionFolder& folder)
    {
        const bool noted = left_.tells() && noteUntold(folder, folderPath_, journalName_, left_);
        if (::unlink(journalPath_.c_str()) != 0 && noted)
            unnote(folder, left_); // the journal is met, and told, again
        return JournalSettling::Settled;
    }

    // A journal that cannot be used is kept aside under a name of its own, so the list's later
    // deletions can write theirs; nothing it names is moved. In a folder that cannot be written
    // it stays under its name, and is met again.
    JournalSettling keptAside(DeletionFolder& folder, UnusedJournal why, std::vector<FoundFile> files = {},
                              FoundEntry found = FoundEntry::File)
    {
        left_.unused = why;
        left_.files = std::move(files);
        left_.found = found;
        if (!folder.writable()) {
            left_.folderWritable = false;
            return JournalSettling::Settled;
        }
        const std::optional<std::string> kept = keptJournalName(folder, journalName_);
        if (!kept)
            return JournalSettling::Settled;
        left_.keptAside = windowsForm(folderPath_ + "/" + *kept);
        const bool noted = noteUntold(folder, folderPath_, journalName_, left_);
        if (!folder.renameFresh(journalName_, *kept)) {
            if (noted)
                unnote(folder, left_);
            left_.keptAside.clear();
        }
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

std::optional<std::string> listNameOfJournal(std::string_view journalName)
{
    if (!isJournalName(journalName))
        return std::nullopt;
    return std::string(journalName.substr(1, journalName.size() - 1 - kJournalTail.size()));
}

std::vector<LeftDeletion> settleLeftDeletions(const std::string& linuxFolder)
{
    // The lists with a journal or a note beside them.
    std::set<std::string> lists;
    std::error_code error;
    for (fs::recursive_directory_iterator it(linuxFolder, error), end; !error && it != end; it.increment(error)) {
        if (it.depth() >= 1)
            it.disable_recursion_pending();
        const std::string name = it->path().filename().string();
        std::optional<std::string> list = listNameOfJournal(name);
        if (!list)
            list = listOfNote(name);
        if (list)
            lists.insert((it->path().parent_path() / *list).string());
    }
    GatheredLeftDeletions gathered;
    std::vector<LeftDeletion> told;
    for (const std::string& list : lists) {
        const std::size_t before = gathered.told().size();
        std::vector<LeftDeletion> untold;
        {
            // Taking the list's lock settles its journal. A list gone, or one that cannot be
            // opened (a folder or a FIFO under its name), has no lock, and no window can be
            // changing it. Its notes are read under the lock too.
            const AppendLock lock(list);
            const bool unlockable =
                lock.state() == AppendLock::State::Missing || lock.state() == AppendLock::State::Unopenable;
            if (unlockable)
                (void)settleJournalBeside(list, std::chrono::milliseconds(0));
            if (lock.held() || unlockable)
                untold = untoldBeside(list);
        }
        // What was not noted, then every note (what this settling noted among them).
        for (std::size_t i = before; i < gathered.told().size(); ++i)
            if (gathered.told()[i].note.empty())
                told.push_back(gathered.told()[i]);
        told.insert(told.end(), untold.begin(), untold.end());
    }
    return told;
}

} // namespace vd
