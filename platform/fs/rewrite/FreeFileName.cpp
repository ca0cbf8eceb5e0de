/*
 * Reserves a file name in a folder by creating an empty file under it exclusively, and gives the
 * name back on release unless the caller keeps it. reserveFreeFileName skips candidates that the
 * list names (compared folded) or that stand on disk, then opens the resolved path with O_EXCL.
 * The ReservedFileName it answers owns that descriptor. Its destructor or release unlinks the file
 * only while the name still holds that same empty inode, and keep just closes the descriptor so
 * that nothing is removed.
 */
#include "platform/fs/rewrite/FreeFileName.h"

#include "platform/fs/FileSystem.h"
#include "platform/fs/NameFolding.h"
#include "platform/fs/PathResolver.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vd {

ReservedFileName::ReservedFileName(std::string name, std::string linuxPath, int fd)
    : name_(std::move(name)), linuxPath_(std::move(linuxPath)), fd_(fd)
{
}

ReservedFileName::~ReservedFileName() { release(); }

ReservedFileName::ReservedFileName(ReservedFileName&& other) noexcept
    : name_(std::exchange(other.name_, {})), linuxPath_(std::exchange(other.linuxPath_, {})),
      fd_(std::exchange(other.fd_, -1))
{
}

ReservedFileName& ReservedFileName::operator=(ReservedFileName&& other) noexcept
{
    if (this != &other) {
        // The name held before is given back first, as the destructor would do, before this one
        // takes over the other's.
        release();
        name_ = std::exchange(other.name_, {});
        linuxPath_ = std::exchange(other.linuxPath_, {});
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void ReservedFileName::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void ReservedFileName::keep() { close(); }

void ReservedFileName::release()
{
    if (fd_ < 0)
        return;
    // Only the empty file made here: a file written in its place, or into it, is someone's data.
    struct stat made {};
    struct stat named {};
    if (fstat(fd_, &made) == 0 && lstat(linuxPath_.c_str(), &named) == 0 && named.st_dev == made.st_dev &&
        named.st_ino == made.st_ino && made.st_size == 0)
        (void)::unlink(linuxPath_.c_str());
    close();
}

ReservedFileName reserveFreeFileName(const std::string& folder, int tries,
                                     const std::function<std::string(int)>& candidate,
                                     const std::vector<std::string>& taken)
{
    std::vector<std::string> folded;
    folded.reserve(taken.size());
    for (const std::string& name : taken)
        folded.push_back(foldName(name));
    for (int i = 0; i < tries; ++i) {
        std::string name = candidate(i);
        if (std::find(folded.begin(), folded.end(), foldName(name)) != folded.end() || pathExists(folder + name))
            continue;
        const std::optional<std::string> path = resolvePathForCreate(folder + name);
        // No path to create under means the folder cannot take a new file, so later candidates
        // would fail the same way.
        if (!path)
            return {};
        // Exclusively: a name another process took since the look above is passed over.
        const int fd = ::open(path->c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return ReservedFileName(std::move(name), *path, fd);
        // EEXIST means another process took the name since the look above, so the next candidate
        // is tried; any other error ends the search with no name.
        if (errno != EEXIST)
            return {};
    }
    return {};
}

} // namespace vd
