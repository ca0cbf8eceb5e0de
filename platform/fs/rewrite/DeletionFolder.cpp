/*
 * Keeps a deletion's folder open as one directory descriptor, and each DeletionFolder method
 * reaches entries through it by bare name with the *at calls. A name holding a separator, or "."
 * or "..", is refused before any call reaches the file system. Files are told apart by device and
 * inode, or failing that by size and a running hash of their bytes; that is how holds() decides
 * whether a name still has the file a recorded move took. putBack() and removeSetAside() walk the
 * recorded moves beside `shown`, the caller's view of them at the same index, and report steps to
 * one process-wide watch. taken() compares folded names, so renameFresh(), writeNewFile() and
 * freeName() never make a name that clashes with another entry's folded name.
 */
#include "platform/fs/rewrite/DeletionFolder.h"

#include "platform/fs/NameFolding.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vd {
namespace {

// A function-local static is built on first use, so no ordering against other statics matters.
// There is one watch for the whole process, not one per folder.
DeletionStepWatch& stepWatch()
{
    static DeletionStepWatch watch;
    return watch;
}

// FNV-1a, 64 bits: enough to tell a copy from another file of the same size.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
constexpr std::uint64_t kHashPrime = 1099511628211ull;

// Each byte is folded in as unsigned, so bytes above 0x7F hash the same whatever the signedness of
// char. The size counts bytes, so two contents match only when both size and hash agree.
void addBytes(FileContent& content, std::string_view bytes)
{
    for (const char c : bytes)
        content.hash = (content.hash ^ static_cast<unsigned char>(c)) * kHashPrime;
    content.size += bytes.size();
}

// The content of the regular file open as `fd` (closed here).
std::optional<FileContent> contentOfOpen(int fd)
{
    // A failed open arrives here as a negative descriptor, and there is nothing to close.
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<FileContent> content;
    // Only a regular file gets content; a folder, fifo or device gives nullopt. The non-blocking
    // open keeps a fifo from hanging before this check.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        FileContent read{0, kHashStart};
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            // An interrupted read is retried. Any other error leaves `content` empty, so a partly
            // read file never passes as whole.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                break;
            // The content is set only at end of file, so the result is the whole file or nothing.
            if (got == 0) {
                content = read;
                break;
            }
            addBytes(read, std::string_view(buffer, std::size_t(got)));
        }
    }
    ::close(fd);
    return content;
}

// A final symbolic link makes the open fail, a fifo does not block it, and the descriptor does not
// pass to child processes.
constexpr int kOpenFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// Copies the view into a string so the *at calls get a NUL-terminated name.
std::string text(std::string_view name) { return std::string(name); }

} // namespace

void watchDeletionSteps(DeletionStepWatch watch) { stepWatch() = std::move(watch); }

bool watchedDeletionStep(DeletionStep step, const FileMove& move)
{
    const DeletionStepWatch& watch = stepWatch();
    // With no watch every step goes ahead; otherwise the watch's answer decides. Callers that
    // ignore the answer (Moved, Removed, PuttingBack) use it only as a notice.
    return !watch || watch(step, move);
}

FileContent contentOf(std::string_view bytes)
{
    FileContent content{0, kHashStart};
    addBytes(content, bytes);
    return content;
}

std::optional<FileContent> fileContentAt(const std::string& linuxPath, bool followLink)
{
    // Clearing O_NOFOLLOW lets open follow a link when asked; the other flags stay.
    return contentOfOpen(::open(linuxPath.c_str(), followLink ? kOpenFlags & ~O_NOFOLLOW : kOpenFlags));
}

std::optional<FileIdentity> fileIdentityAt(const std::string& linuxPath, bool followLink)
{
    struct stat info{};
    // stat describes a link's target, lstat the link itself.
    if ((followLink ? ::stat(linuxPath.c_str(), &info) : ::lstat(linuxPath.c_str(), &info)) != 0)
        return std::nullopt;
    return FileIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}

bool writeAllBytes(int fd, std::string_view bytes)
{
    // A short write is not an error: the loop resends what is left until the view is empty.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // Zero bytes written also counts as failure, so the loop cannot spin on a write that makes
        // no progress.
        if (written <= 0)
            return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

std::optional<std::string> readAllBytes(int fd, std::size_t most)
{
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // The limit is checked before appending, so the text never exceeds `most`, and a file
        // exactly `most` long still passes. Example: most 10, 8 bytes held, 3 more read gives 11 >
        // 10, so nullopt.
        if (got < 0 || text.size() + std::size_t(got) > most)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(buffer, std::size_t(got));
    }
}

// A failed open leaves fd_ negative. The methods check it, directly or through status() and
// taken(), before using it, and opened() reports it.
DeletionFolder::DeletionFolder(const std::string& linuxFolder)
    : fd_(::open(linuxFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

DeletionFolder::~DeletionFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<FileIdentity> DeletionFolder::identity() const
{
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0)
        return std::nullopt;
    return FileIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}

bool DeletionFolder::holds(std::string_view name, const RecordedMove& recorded) const
{
    // status() does not follow links and refuses names that are not bare, so a link under the name
    // is judged as the link.
    const std::optional<struct stat> info = status(name);
    if (!info || S_ISDIR(info->st_mode))
        return false;
    // The same device and inode means the very file the move took, even if its bytes changed
    // since.
    if (FileIdentity{std::uint64_t(info->st_dev), std::uint64_t(info->st_ino)} == recorded.file)
        return true;
    // Otherwise a regular file whose size and hash match the recorded content counts as its copy,
    // as when the file was saved anew. Without recorded content only identity counts.
    return recorded.content && S_ISREG(info->st_mode) &&
           contentOfOpen(::openat(fd_, text(name).c_str(), kOpenFlags)) == recorded.content;
}

DeletionFolder::Where DeletionFolder::where(const RecordedMove& move) const
{
    // The old name is tried first, so a file found under both names (hard links) counts as not
    // moved.
    if (holds(move.move.from, move))
        return Where::From;
    return holds(move.move.to, move) ? Where::To : Where::Neither;
}

std::vector<FileMove> DeletionFolder::putBack(const std::vector<RecordedMove>& moves,
                                              const std::vector<FileMove>& shown)
{
    std::vector<FileMove> unrestored;
    // Moves are undone from last to first, so a name a later move filled is freed before an
    // earlier file needs it. Example: move 0 renames x to y, move 1 renames z to x; undoing 1
    // first frees x for y.
    for (std::size_t i = moves.size(); i-- > 0;) {
        const RecordedMove& m = moves[i];
        // Not made: it is under its old name still.
        if (holds(m.move.from, m))
            continue;
        // Under neither name (replaced by another file meanwhile): it cannot go back.
        if (!holds(m.move.to, m)) {
            // The caller's form of the move is reported, so `shown` must be at least as long as
            // `moves`.
            unrestored.push_back(shown[i]);
            continue;
        }
        watchedDeletionStep(DeletionStep::PuttingBack, shown[i]);
        // renameFresh refuses when another file now has the old name in any letter case. The file
        // then stays under its new name and is reported.
        if (!renameFresh(m.move.to, m.move.from))
            unrestored.push_back(shown[i]);
    }
    return unrestored;
}

void DeletionFolder::removeSetAside(const std::vector<RecordedMove>& moves, const std::vector<FileMove>& shown)
{
    // Only discard moves whose new name still holds the moved file are unlinked, so a file put
    // under that name by anything else stays. Removed is reported only after a successful unlink.
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (moves[i].move.discard && holds(moves[i].move.to, moves[i]) &&
            ::unlinkat(fd_, moves[i].move.to.c_str(), 0) == 0)
            watchedDeletionStep(DeletionStep::Removed, shown[i]);
}

std::vector<std::string> DeletionFolder::names() const
{
    std::vector<std::string> names;
    // The listing gets its own descriptor for "." because fdopendir takes over the descriptor it
    // is given and closedir closes it, while fd_ must stay open.
    const int listing = fd_ >= 0 ? ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    DIR* folder = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!folder) {
        // fdopendir failed without taking the descriptor, so it is closed here.
        if (listing >= 0)
            ::close(listing);
        return names;
    }
    // The dot entries are skipped; every other entry, folder or link alike, is listed.
    while (const dirent* entry = ::readdir(folder))
        if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
            names.emplace_back(entry->d_name);
    ::closedir(folder);
    return names;
}

std::optional<struct stat> DeletionFolder::status(std::string_view name) const
{
    struct stat info {};
    // AT_SYMLINK_NOFOLLOW describes a link as itself.
    if (fd_ < 0 || !isBareFileName(name) || ::fstatat(fd_, text(name).c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return info;
}

bool DeletionFolder::removeFile(std::string_view name)
{
    // unlinkat with flag 0 refuses a folder, so only entries that are not folders are removed.
    return fd_ >= 0 && isBareFileName(name) && ::unlinkat(fd_, text(name).c_str(), 0) == 0;
}

bool DeletionFolder::writable() const
{
    // AT_EACCESS checks with the effective ids. Search permission (X_OK) is needed as well as
    // write, since entries cannot be reached without it.
    return fd_ >= 0 && ::faccessat(fd_, ".", W_OK | X_OK, AT_EACCESS) == 0;
}

bool DeletionFolder::writeNewFile(std::string_view name, std::string_view bytes)
{
    // A name whose folded form matches any entry is refused before creating. O_EXCL then refuses
    // an exact name that appears after that check.
    if (fd_ < 0 || !isBareFileName(name) || taken(name, {}))
        return false;
    const std::string file = text(name);
    const int out = ::openat(fd_, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0)
        return false;
    // The file's bytes are flushed first, then sync() flushes the folder entry, so true means both
    // are on disk.
    const bool written = writeAllBytes(out, bytes) && ::fsync(out) == 0;
    ::close(out);
    if (written && sync())
        return true;
    ::unlinkat(fd_, file.c_str(), 0);
    return false;
}

bool DeletionFolder::sync() const { return fd_ >= 0 && ::fsync(fd_) == 0; }

std::optional<std::string> DeletionFolder::readFile(std::string_view name, std::size_t most) const
{
    // A symbolic link makes the open fail, so only a real regular file is read.
    const int in = fd_ >= 0 && isBareFileName(name) ? ::openat(fd_, text(name).c_str(), kOpenFlags) : -1;
    if (in < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(in, &info) == 0 && S_ISREG(info.st_mode))
        bytes = readAllBytes(in, most);
    ::close(in);
    return bytes;
}

bool DeletionFolder::taken(std::string_view name, std::string_view except) const
{
    // With no folder every name counts as taken, so nothing is created or renamed.
    if (fd_ < 0)
        return true;
    // Another name of the file itself (a hard link in another letter case) takes nothing from it.
    const std::optional<struct stat> own = except.empty() ? std::nullopt : status(except);
    // Each entry is compared by its folded form, so names that differ only in what foldName
    // removes still clash.
    const std::string folded = foldName(name);
    for (const std::string& entry : names()) {
        // The entry being renamed from is not a clash with itself, so a rename may change only a
        // name's letter case.
        if (entry == except || foldName(entry) != folded)
            continue;
        const std::optional<struct stat> other = status(entry);
        // A differently written entry on the same device and inode as `except` is that file, not
        // another.
        if (own && other && other->st_dev == own->st_dev && other->st_ino == own->st_ino)
            continue;
        return true;
    }
    return false;
}

bool DeletionFolder::renameFresh(std::string_view from, std::string_view to)
{
    if (fd_ < 0 || !isBareFileName(from) || !isBareFileName(to) || taken(to, from))
        return false;
    const std::string source = text(from);
    const std::string target = text(to);
    // RENAME_NOREPLACE makes the kernel refuse an existing target, closing the gap after the
    // taken() check.
    if (::renameat2(fd_, source.c_str(), fd_, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems without RENAME_NOREPLACE: the name was found free just above.
    return (errno == EINVAL || errno == ENOSYS) && ::renameat(fd_, source.c_str(), fd_, target.c_str()) == 0;
}

std::optional<std::string> DeletionFolder::freeName(std::string_view name, std::string_view tail) const
{
    // Tries n from 0 to 999. Example: name "a", tail ".tmp" tries "a.0.tmp", then "a.1.tmp";
    // nullopt when all 1000 are taken.
    for (int n = 0; n < 1000; ++n) {
        const std::string candidate = text(name) + "." + std::to_string(n) + text(tail);
        if (!taken(candidate, {}))
            return candidate;
    }
    return std::nullopt;
}

} // namespace vd
