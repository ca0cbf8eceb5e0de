/*
 * Recognises the names of replacements' temporary files and removes those left in a folder and its
 * direct subfolders, sparing any that a writer still holds by its flock.
 */
#include "platform/fs/rewrite/ReplacementFiles.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vd {
namespace {

// Removes the file when no writer holds it: locked first, then removed only while its name still
// stands for the file locked.
void removeUnheld(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat locked{};
    struct stat named{};
    // The lock shows that no writer holds the file; the lstat then checks that the name still
    // stands for the locked file, so that no other file is unlinked.
    if (fstat(fd, &locked) == 0 && S_ISREG(locked.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        lstat(path.c_str(), &named) == 0 && named.st_dev == locked.st_dev && named.st_ino == locked.st_ino)
        unlink(path.c_str());
    ::close(fd);
}

} // namespace

bool isReplacementName(std::string_view name)
{
    constexpr std::string_view tail = ".tmp";
    // The shortest form is 23 characters (a dot, one name character, a dot, 16 digits, ".tmp"), as
    // in ".a.0123456789abcdef.tmp"; only lowercase hex is accepted.
    if (name.size() < 1 + 1 + 1 + kReplacementSuffixDigits + tail.size() || name.front() != '.' ||
        name.substr(name.size() - tail.size()) != tail)
        return false;
    const size_t digitsAt = name.size() - tail.size() - kReplacementSuffixDigits;
    if (name[digitsAt - 1] != '.')
        return false;
    for (const char c : name.substr(digitsAt, kReplacementSuffixDigits))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

void removeLeftReplacements(const std::string& linuxFolder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator it(linuxFolder, error), end; !error && it != end; it.increment(error)) {
        // Entries at depth 1 lie inside subfolders, so recursion stops there; an error in the walk
        // ends it entirely.
        if (it.depth() >= 1)
            it.disable_recursion_pending();
        std::error_code statusError;
        if (it->is_regular_file(statusError) && isReplacementName(it->path().filename().string()))
            removeUnheld(it->path().string());
    }
}

} // namespace vd
