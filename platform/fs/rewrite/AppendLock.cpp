#include "platform/fs/rewrite/AppendLock.h"

#include "platform/fs/RegularFile.h"
#include "platform/fs/rewrite/LeftDeletionSettling.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vd {
namespace {

struct HeldFile {
    dev_t device;
    ino_t inode;
};

// The files whose lock this thread holds.
thread_local std::vector<HeldFile> heldHere;

std::optional<HeldFile> heldFileOf(int fd)
{
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return std::nullopt;
    return HeldFile{info.st_dev, info.st_ino};
}

} // namespace

bool ReplacedNameFollows::followAgain()
{
    const auto now = std::chrono::steady_clock::now();
    if (!following_) {
        following_ = true;
        first_ = now;
    }
    return now - first_ < wait_;
}

bool namesFile(const std::string& linuxPath, int fd)
{
    struct stat open{};
    struct stat named{};
    return fstat(fd, &open) == 0 && stat(linuxPath.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

AppendLock::AppendLock(const std::string& linuxPath, std::chrono::milliseconds wait,
                       std::chrono::milliseconds heldWait)
{
    ReplacedNameFollows follows(wait);
    for (;;) {
        // A flock needs only an open file: read access, or write access for a write-only file.
        int fd = openRegularFile(linuxPath, O_RDONLY);
        if (fd < 0 && errno == EACCES)
            fd = openRegularFile(linuxPath, O_WRONLY);
        if (fd < 0) {
            state_ = errno == ENOENT ? State::Missing : State::Unopenable;
            return;
        }
        const auto waitBegan = std::chrono::steady_clock::now();
        if (!lockExclusive(fd, heldWait)) {
            ::close(fd);
            state_ = State::Busy;
            return;
        }
        if (namesFile(linuxPath, fd)) {
            // A deletion of the list that a killed window left half done is settled before
            // anything else; one that a running window still finishes is waited for within what
            // is left of the lock's wait.
            if (settleJournalBeside(linuxPath, waitLeft(heldWait, waitBegan)) == JournalSettling::Held) {
                ::close(fd);
                state_ = State::Busy;
                return;
            }
            fd_ = fd;
            state_ = State::Held;
            if (const std::optional<HeldFile> held = heldFileOf(fd))
                heldHere.push_back(*held);
            return;
        }
        ::close(fd); // replaced while we waited: the lock of the file now under the name
        if (!follows.followAgain()) {
            state_ = State::Moving;
            return;
        }
    }
}

void AppendLock::release()
{
    if (fd_ < 0)
        return;
    if (const std::optional<HeldFile> held = heldFileOf(fd_)) {
        const auto at = std::find_if(heldHere.rbegin(), heldHere.rend(), [&](const HeldFile& file) {
            return file.device == held->device && file.inode == held->inode;
        });
        if (at != heldHere.rend())
            heldHere.erase(std::next(at).base());
    }
    ::close(fd_);
    fd_ = -1;
}

bool AppendLock::heldOnThisThread(const std::string& linuxPath)
{
    struct stat named {};
    return stat(linuxPath.c_str(), &named) == 0 &&
           std::any_of(heldHere.begin(), heldHere.end(),
                       [&](const HeldFile& file) { return file.device == named.st_dev && file.inode == named.st_ino; });
}

} // namespace vd
