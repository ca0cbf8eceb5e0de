/*
 * Carries out file operations on Windows-style paths by first resolving each to its Linux path
 * (resolvePath, or resolveExistingPart for folders still to be made) and then calling POSIX or
 * std::filesystem on it. statusOf is the one source of a path's kind, size and time, and
 * fileStatus and the existence checks build on it. A listing filters a folder by wildcard, hides
 * replacement temporaries and sorts case-insensitively; renames and copies refuse to overwrite
 * another file.
 */
#include "platform/fs/FileSystem.h"

#include "platform/fs/PathResolver.h"
#include "platform/fs/rewrite/ReplacementFiles.h"
#include "platform/fs/WinPath.h"
#include "platform/fs/Wildcard.h"
#include "platform/text/StringOps.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vd {
namespace {

// Follows links with stat(); a link to a missing file falls back to lstat(), so it still counts as
// an existing non-folder entry. Only whole seconds of the modified time are kept.
std::optional<FileStatus> statusOf(const std::string& linuxPath)
{
    struct stat st{};
    if (stat(linuxPath.c_str(), &st) != 0 && lstat(linuxPath.c_str(), &st) != 0)
        return std::nullopt;
    FileStatus status;
    status.isFolder = S_ISDIR(st.st_mode);
    status.size = status.isFolder ? 0 : static_cast<std::uint64_t>(st.st_size);
    status.modifiedTime = st.st_mtim.tv_sec;
    return status;
}

} // namespace

std::optional<std::vector<FolderEntry>> listFolder(std::string_view winPattern)
{
    const std::string pattern = winFileName(winPattern);
    // A pattern with no name part lists nothing rather than the whole folder.
    if (pattern.empty())
        return std::nullopt;
    const std::optional<std::string> folder = resolvePath(winFolderOf(winPattern));
    if (!folder)
        return std::nullopt;
    DIR* dir = opendir(folder->c_str());
    if (!dir)
        return std::nullopt;
    std::vector<FolderEntry> entries;
    const std::string prefix = *folder == "/" ? std::string("/") : *folder + '/';
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        // A replacement's temporary file (one being written, or a left-over) is no file of the
        // folder's.
        if (name == "." || name == ".." || isReplacementName(name) || !matchesWildcard(pattern, name))
            continue;
        // An entry removed between readdir() and the status call is left out.
        if (std::optional<FileStatus> status = statusOf(prefix + entry->d_name))
            entries.push_back({std::string(name), *status});
    }
    closedir(dir);
    // Upper-case order, as the old file system listed names.
    std::vector<std::pair<std::string, FolderEntry>> keyed;
    keyed.reserve(entries.size());
    for (FolderEntry& entry : entries)
        keyed.emplace_back(toUpperAscii(entry.name), std::move(entry));
    // Ties on the upper-case key fall back to the exact name, so "README" and "readme" (both keyed
    // "README") come out in one fixed order, "README" first.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.name < b.second.name;
    });
    entries.clear();
    for (auto& [key, entry] : keyed)
        entries.push_back(std::move(entry));
    return entries;
}

std::optional<FileStatus> fileStatus(std::string_view winPath)
{
    const std::optional<std::string> path = resolvePath(winPath);
    return path ? statusOf(*path) : std::nullopt;
}

bool pathExists(std::string_view winPath)
{
    return fileStatus(winPath).has_value();
}

// A dangling link counts as a file here, through statusOf's lstat() fallback.
bool fileExists(std::string_view winPath)
{
    const std::optional<FileStatus> status = fileStatus(winPath);
    return status && !status->isFolder;
}

bool folderExists(std::string_view winPath)
{
    const std::optional<FileStatus> status = fileStatus(winPath);
    return status && status->isFolder;
}

bool removeFile(std::string_view winPath)
{
    const std::optional<std::string> path = resolvePath(winPath);
    struct stat st{};
    // lstat() lets a link to a folder be removed as a link, while a real folder is refused.
    return path && lstat(path->c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && unlink(path->c_str()) == 0;
}

bool removeFolder(std::string_view winPath)
{
    const std::optional<std::string> path = resolvePath(winPath);
    // The root is never removed, and rmdir() fails on a folder that is not empty.
    return path && *path != "/" && rmdir(path->c_str()) == 0;
}

bool renamePath(std::string_view fromWinPath, std::string_view toWinPath)
{
    const std::optional<std::string> from = resolvePath(fromWinPath);
    const std::string name = winFileName(toWinPath);
    const std::optional<std::string> toFolder = resolvePath(winFolderOf(toWinPath));
    if (!from || name.empty() || name == "." || name == ".." || !toFolder)
        return false;
    // The target is the resolved folder plus the name as written, so renaming only the case of a
    // name gives the new spelling.
    const std::string to = (*toFolder == "/" ? std::string() : *toFolder) + '/' + name;
    if (to == *from)
        return true;

    struct stat fromStatus{}, existingStatus{};
    if (lstat(from->c_str(), &fromStatus) != 0)
        return false;
    // An existing entry that the new name resolves to blocks the rename unless it is the source
    // itself, as when only the case changes.
    if (const std::optional<std::string> existing = resolvePath(toWinPath)) {
        const bool sameFile = lstat(existing->c_str(), &existingStatus) == 0
            && existingStatus.st_dev == fromStatus.st_dev && existingStatus.st_ino == fromStatus.st_ino;
        if (!sameFile)
            return false;
    }
    // RENAME_NOREPLACE still refuses a target made after the check above.
    if (renameat2(AT_FDCWD, from->c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // File systems without RENAME_NOREPLACE: the target was found absent just above.
    return (errno == EINVAL || errno == ENOSYS) && rename(from->c_str(), to.c_str()) == 0;
}

bool copyFileNew(std::string_view fromWinPath, std::string_view toWinPath)
{
    const std::optional<std::string> from = resolvePath(fromWinPath);
    if (!from || pathExists(toWinPath))
        return false;
    const std::optional<std::string> to = resolvePathForCreate(toWinPath);
    if (!to)
        return false;
    std::error_code error;
    return std::filesystem::copy_file(*from, *to, std::filesystem::copy_options::none, error) && !error;
}

bool makeFolder(std::string_view winPath)
{
    const std::optional<PartialPath> partial = resolveExistingPart(winPath);
    // Only the last component may be missing; a path that already exists succeeds only when it is
    // a folder.
    if (!partial || partial->missing.size() > 1)
        return false;
    if (partial->missing.empty())
        return folderExists(winPath);
    const std::string path = partial->existing + '/' + partial->missing.front();
    // A folder that another creator made meanwhile counts as success; a file under that name does
    // not.
    return mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && folderExists(winPath));
}

bool makeFolders(std::string_view winPath)
{
    const std::optional<PartialPath> partial = resolveExistingPart(winPath);
    if (!partial)
        return false;
    std::string path = partial->existing;
    for (const std::string& component : partial->missing) {
        path += '/' + component;
        // Components that already exist are passed over; the final check fails when the last one
        // is not a folder.
        if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return folderExists(winPath);
}

} // namespace vd
