/*
 * Builds FileStamp values from stat() results, for a Windows path resolved first or for a Linux
 * path as given; a path that cannot be resolved or stat'ed gives nullopt.
 */
#include "platform/fs/FileStamp.h"

#include "platform/fs/PathResolver.h"

#include <sys/stat.h>

namespace vd {

std::optional<FileStamp> fileStamp(std::string_view winPath)
{
    const std::optional<std::string> native = resolvePath(winPath);
    return native ? linuxFileStamp(*native) : std::nullopt;
}

FileStamp fileStampOf(const struct stat& info)
{
    // Seconds and nanoseconds are joined into one count: 2 s and 500 ns give 2000000500.
    const auto nanoseconds = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return FileStamp{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino), std::int64_t(info.st_size),
                     nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

std::optional<FileStamp> linuxFileStamp(const std::string& linuxPath)
{
    struct stat info {};
    if (::stat(linuxPath.c_str(), &info) != 0)
        return std::nullopt;
    return fileStampOf(info);
}

} // namespace vd
