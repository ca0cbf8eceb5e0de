#include "platform/fs/rewrite/AppendLock.h"

#include "platform/fs/RegularFile.h"
#include "platform/fs/rewrite/LeftDeletionSettling.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vd {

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
        if (!lockExclusive(fd, heldWait)) {
            ::close(fd);
            state_ = State::Busy;
            return;
        }
        if (namesFile(linuxPath, fd)) {
            // A deletion of the list that a killed window left half done is settled before
            // anything else; one that a running window still finishes is waited for as the lock is.
            if (settleJournalBeside(linuxPath, heldWait) == JournalSettling::Held) {
                ::close(fd);
                state_ = State::Busy;
                return;
            }
            fd_ = fd;
            state_ = State::Held;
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
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

} // namespace vd
