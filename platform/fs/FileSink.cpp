#include "platform/fs/FileSink.h"

#include "platform/fs/rewrite/AppendLock.h"
#include "platform/fs/rewrite/LeftDeletionSettling.h"
#include "platform/fs/rewrite/LockWait.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/RegularFile.h"
#include "platform/fs/rewrite/ReplacementFiles.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace vd {
namespace {

constexpr size_t kFlushSize = 64 * 1024;
constexpr char kEndOfText = 0x1A;

std::string randomSuffix()
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    char text[kReplacementSuffixDigits + 1];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
    static_assert(kReplacementSuffixDigits == 16, "the format writes 16 digits");
    return text;
}

std::optional<char> byteAt(int fd, off_t offset)
{
    char c = 0;
    if (pread(fd, &c, 1, offset) != 1)
        return std::nullopt;
    return c;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens a file to append to (written at offsets the append finds under its lock, so without
// O_APPEND). A missing one is made only when `create`, and `made` says whether this open made it
// (a failed append then removes it again).
int openToAppend(const std::string& path, int access, bool create, bool& made)
{
    made = false;
    int fd = openRegularFile(path, access);
    if (fd >= 0 || errno != ENOENT || !create)
        return fd;
    fd = openRegularFile(path, access | O_CREAT | O_EXCL);
    if (fd >= 0) {
        made = true;
        return fd;
    }
    if (errno != EEXIST)
        return -1;
    // Made by another meanwhile, or a link to a missing file (which a plain create follows).
    return openRegularFile(path, access | O_CREAT);
}

// Where the first Ctrl-Z of the file's `size` bytes is: -1 when there is none, nullopt when the
// file cannot be read.
std::optional<off_t> firstEndMark(int fd, off_t size)
{
    std::string chunk(kFlushSize, '\0');
    for (off_t at = 0; at < size;) {
        const ssize_t got = pread(fd, chunk.data(), std::min<off_t>(size - at, kFlushSize), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        if (const void* mark = std::memchr(chunk.data(), kEndOfText, static_cast<size_t>(got)))
            return at + (static_cast<const char*>(mark) - chunk.data());
        at += got;
    }
    return off_t{-1};
}

// What goes before an appended text so that it starts a line of its own after `last`.
std::string_view lineEndAfter(char last)
{
    if (last == '\r')
        return "\n";
    if (last != '\n')
        return "\r\n";
    return {};
}

} // namespace

FileSink::~FileSink()
{
    release();
}

void FileSink::release()
{
    if (fd_ < 0)
        return;
    if (mode_ == WriteMode::Replace)
        abandon();
    else
        (void)close();
}

bool FileSink::open(std::string_view winPath, WriteMode mode)
{
    const std::optional<std::string> path =
        mode == WriteMode::AppendExisting ? resolvePath(winPath) : resolvePathForCreate(winPath);
    if (!path) {
        release();
        return false;
    }
    return openLinuxPath(*path, mode);
}

bool FileSink::openLinuxPath(std::string linuxPath, WriteMode mode)
{
    release();
    mode_ = mode;
    failed_ = false;
    lockBusy_ = false;
    text_ = false;
    created_ = false;
    oldSize_ = 0;
    written_ = 0;
    overwritesEndMark_ = false;
    target_ = std::move(linuxPath);
    return mode == WriteMode::Replace ? openReplacement() : openAppend();
}

bool FileSink::openAppend()
{
    const bool create = mode_ == WriteMode::Append;
    // Read access too, so that a text append can look at how the old text ends. Only a regular
    // file is appended to: a FIFO in its place would hold a write-only open.
    int fd = openToAppend(target_, O_RDWR, create, created_);
    readable_ = fd >= 0;
    if (fd < 0 && errno == EACCES)
        fd = openToAppend(target_, O_WRONLY, create, created_);
    if (fd < 0)
        return false;
    struct stat status{};
    // A file the user marked read-only is left as it is, whoever runs the program.
    if (fstat(fd, &status) != 0 || (!created_ && isReadOnlyMode(status.st_mode))) {
        ::close(fd);
        errno = EACCES;
        return false;
    }
    fd_ = fd;
    oldSize_ = status.st_size;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    return true;
}

bool FileSink::holdLock()
{
    if (!lockExclusive(fd_)) {
        lockBusy_ = true;
        return false;
    }
    // Never inherited: a program started meanwhile would hold the lock past close().
    lock_ = fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    return lock_ >= 0;
}

void FileSink::releaseLock()
{
    if (lock_ >= 0)
        ::close(lock_);
    lock_ = -1;
}

bool FileSink::openReplacement()
{
    struct stat old{};
    const bool exists = stat(target_.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return false;
    // The rename would replace a file the user marked read-only, which its mode does not stop.
    if (exists && isReadOnlyMode(old.st_mode)) {
        errno = EACCES;
        return false;
    }
    // A link is kept a link: the file it points to is the one replaced.
    struct stat link{};
    if (exists && lstat(target_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char* real = realpath(target_.c_str(), nullptr);
        if (!real)
            return false;
        target_ = real;
        free(real);
    }

    const size_t slash = target_.rfind('/');
    const std::string folder = target_.substr(0, slash);
    // The temporary name starts with "." and ends in ".tmp": never matched by the patterns the
    // system lists its own files with, should a crash leave it behind.
    const std::string name = target_.substr(slash + 1, 200);
    const mode_t permissions = exists ? (old.st_mode & 07777) : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = folder + "/." + name + '.' + randomSuffix() + ".tmp";
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // Held from here on, so that another window clearing left-overs leaves it; one that
        // took it for a left-over before the lock has removed it, and another name is tried.
        fd_ = fd;
        if (!holdLock() || !namesFile(candidate, fd)) {
            // A lock held by a window clearing left-overs (for a moment) is no lack of descriptors.
            const bool noDescriptor = lock_ < 0 && !lockBusy_;
            lockBusy_ = false;
            releaseLock();
            ::close(fd);
            fd_ = -1;
            if (noDescriptor)
                return false;
            continue;
        }
        // The replacement keeps the old file's owner and permissions where it may; where it may
        // not (another user's file), it is still written.
        if (exists) {
            (void)!fchown(fd, old.st_uid, old.st_gid);
            (void)!fchmod(fd, permissions);
        }
        temporary_ = std::move(candidate);
        return true;
    }
    return false;
}

bool FileSink::write(std::string_view bytes)
{
    if (fd_ < 0 || failed_)
        return false;
    buffer_.append(bytes);
    // An append is held whole until close().
    if (mode_ == WriteMode::Replace && buffer_.size() >= kFlushSize)
        flush();
    return !failed_;
}

bool FileSink::flush()
{
    if (!failed_ && !writeAt(-1, buffer_))
        failed_ = true;
    buffer_.clear();
    return !failed_;
}

// At `offset`, or at the descriptor's position for -1.
bool FileSink::writeAt(off_t offset, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = offset < 0 ? ::write(fd_, bytes.data() + done, bytes.size() - done)
                                         : pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                                  offset + static_cast<off_t>(done));
        if (wrote > 0) {
            done += static_cast<size_t>(wrote);
            if (offset >= 0)
                written_ += wrote;
        } else if (!(wrote < 0 && errno == EINTR)) {
            return false;
        }
    }
    return true;
}

bool FileSink::startTextAppend()
{
    if (fd_ < 0 || mode_ == WriteMode::Replace || failed_)
        return false;
    text_ = true;
    return true;
}

void FileSink::commitAppend()
{
    // The file under the name when the lock is had: one replaced meanwhile (another window's
    // rewrite, which holds this lock until its new file is in place) is no longer the list
    // file, and the append goes to the file that took its place.
    ReplacedNameFollows follows(kReplacedNameWait);
    std::chrono::steady_clock::time_point waitBegan;
    for (;;) {
        waitBegan = std::chrono::steady_clock::now();
        if (!holdLock()) {
            failed_ = true;
            return;
        }
        if (namesFile(target_, fd_))
            break;
        releaseLock();
        ::close(fd_);
        fd_ = -1;
        if (!follows.followAgain() || !openAppend()) {
            failed_ = true;
            return;
        }
    }
    // A deletion of the list that a killed window left half done is settled before the append, as
    // under every lock of a list (AppendLock.h); one that a running window finishes is waited for
    // within what is left of the lock's wait.
    if (settleJournalBeside(target_, waitLeft(kLockHeldWait, waitBegan)) == JournalSettling::Held) {
        lockBusy_ = true;
        failed_ = true;
        return;
    }

    struct stat status{};
    if (fstat(fd_, &status) != 0) {
        failed_ = true;
        return;
    }
    oldSize_ = status.st_size;
    off_t at = oldSize_;
    std::string_view lineEnd;
    if (text_ && readable_ && oldSize_ > 0) {
        const std::optional<off_t> mark = firstEndMark(fd_, oldSize_);
        if (!mark) {
            failed_ = true;
            return;
        }
        if (*mark >= 0 && *mark < oldSize_ - 1) {
            if (!buffer_.empty())
                insertBeforeEndMark(*mark, oldSize_);
            return;
        }
        if (*mark >= 0) {
            // Written from the mark's place on, so the mark stays until then.
            overwritesEndMark_ = true;
            at = *mark;
        }
        if (at > 0) {
            const std::optional<char> last = byteAt(fd_, at - 1);
            if (!last) {
                failed_ = true;
                return;
            }
            lineEnd = lineEndAfter(*last);
        }
    }
    if (!writeAt(at, lineEnd) || !writeAt(at + static_cast<off_t>(lineEnd.size()), buffer_)) {
        failed_ = true;
        takeBackAppend(fd_);
    }
}

// The text before the mark, the append (on a line of its own), then the mark and everything after
// it as they were, through a replacement of the file.
void FileSink::insertBeforeEndMark(off_t mark, off_t size)
{
    FileSink copy;
    if (!copy.openLinuxPath(target_, WriteMode::Replace)) {
        failed_ = true;
        return;
    }
    std::string chunk(kFlushSize, '\0');
    const auto copyRange = [&](off_t from, off_t to) {
        while (from < to) {
            const ssize_t got = pread(fd_, chunk.data(), std::min<off_t>(to - from, kFlushSize), from);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0 || !copy.write(std::string_view(chunk.data(), static_cast<size_t>(got))))
                return false;
            from += got;
        }
        return true;
    };
    const std::optional<char> last = mark > 0 ? byteAt(fd_, mark - 1) : std::optional<char>('\n');
    if (!last || !copyRange(0, mark) || !copy.write(lineEndAfter(*last)) || !copy.write(buffer_) ||
        !copyRange(mark, size) || !copy.close())
        failed_ = true;
}

void FileSink::takeBackAppend(int fd)
{
    struct stat status{};
    if (fstat(fd, &status) != 0)
        return;
    // Bytes after this append's are another writer's (one that took no lock): kept, with ours.
    if (status.st_size > oldSize_ + written_)
        return;
    if (created_ && oldSize_ == 0) {
        // Removed only while its name still stands for it.
        struct stat named{};
        if (stat(target_.c_str(), &named) == 0 && sameFile(named, status) && status.st_dev == device_ &&
            status.st_ino == inode_)
            unlink(target_.c_str());
        return;
    }
    if (status.st_size != oldSize_)
        (void)!ftruncate(fd, oldSize_);
    if (overwritesEndMark_ && byteAt(fd, oldSize_ - 1) != kEndOfText)
        (void)!pwrite(fd, &kEndOfText, 1, oldSize_ - 1);
}

bool FileSink::close()
{
    if (fd_ < 0)
        return false;
    return mode_ == WriteMode::Replace ? closeReplacement() : closeAppend();
}

bool FileSink::closeReplacement()
{
    flush();
    if (!failed_ && fsync(fd_) != 0)
        failed_ = true;
    // What was written may or may not be there when the close fails (a network file system
    // tells late).
    if (::close(fd_) != 0)
        failed_ = true;
    fd_ = -1;
    // Renamed while still held: the lock goes with the file.
    if (!failed_ && rename(temporary_.c_str(), target_.c_str()) != 0)
        failed_ = true;
    if (failed_)
        unlink(temporary_.c_str());
    temporary_.clear();
    releaseLock();
    return !failed_;
}

bool FileSink::closeAppend()
{
    if (!failed_)
        commitAppend();
    buffer_.clear();
    const bool closed = fd_ < 0 || ::close(fd_) == 0; // none when it could not be opened again
    fd_ = -1;
    if (!closed && !failed_) {
        // Taken back through the descriptor that still holds the lock.
        if (lock_ >= 0)
            takeBackAppend(lock_);
        failed_ = true;
    }
    releaseLock();
    return !failed_;
}

void FileSink::abandon()
{
    buffer_.clear();
    if (fd_ >= 0) {
        if (mode_ != WriteMode::Replace) {
            // Nothing is written before close(): only a file this append made goes again, and
            // only under its lock.
            if (lock_ >= 0 || lockExclusive(fd_))
                takeBackAppend(fd_);
        }
        ::close(fd_);
    }
    fd_ = -1;
    if (!temporary_.empty())
        unlink(temporary_.c_str());
    temporary_.clear();
    releaseLock();
}

} // namespace vd
