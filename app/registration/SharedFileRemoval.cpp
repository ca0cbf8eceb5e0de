#include "app/registration/SharedFileRemoval.h"

#include "app/document/GuideMapPicture.h"
#include "app/registration/PointRecordText.h"
#include "dialogs/files/BinderFile.h"
#include "platform/fs/FileStamp.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/NameFolding.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/WinPath.h"
#include "platform/fs/rewrite/AppendLock.h"
#include "userdata/RecordLines.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Whether `found` answers true for a line of the file (comment lines skipped), or the file is
// there but cannot be read, so that what it holds is not known. A file that is not there holds
// nothing.
bool FoundOrUnread(const std::string& path, const std::function<bool(const std::string&)>& found)
{
    if (!vd::resolvePath(path))
        return false;
    bool hit = false;
    const bool read = ForEachRecordLine(path, true, [&](const std::string& line) {
        hit = found(line);
        return !hit;
    });
    return hit || !read;
}

} // namespace

std::optional<FileOnDisk> FindFileOnDisk(const std::string& winPath)
{
    const vd::WinPathParts parts = vd::parseWinPath(winPath);
    const std::optional<vd::FileStamp> stamp = vd::fileStamp(winPath);
    if (!stamp || parts.components.empty())
        return std::nullopt;
    return FileOnDisk{*stamp, vd::foldName(parts.components.back())};
}

bool RecordNamesFile(const AppFolders& folders, const std::string& record, const FileOnDisk& file)
{
    const std::string files = SplitPointRecord(record).rest;
    for (std::size_t at = 0; at != std::string::npos;) {
        const std::string named = ResolveAppPath(folders, NextField(files, at, ' '));
        const vd::WinPathParts parts = vd::parseWinPath(named);
        if (parts.components.empty() || vd::foldName(parts.components.back()) != file.foldedName)
            continue;
        const std::optional<vd::FileStamp> reached = vd::fileStamp(named);
        if (reached && vd::isSameFile(*reached, file.stamp))
            return true;
    }
    return false;
}

bool RemoveFileNoPointNames(const AppFolders& folders, const std::string& file)
{
    const std::string catalogue = BinderFilePath(folders.m_strSourceDir);
    // Held to the end: a title deleted meanwhile would move a later title's file onto a number
    // already searched. Without a catalogue there are no titles.
    std::optional<vd::AppendLock> lock;
    int titles = 0;
    if (const std::optional<std::string> linuxPath = vd::resolvePath(catalogue)) {
        lock.emplace(*linuxPath);
        if (lock->state() != vd::AppendLock::State::Held && lock->state() != vd::AppendLock::State::Missing)
            return false;
        const auto countTitle = [&titles](const std::string&) {
            ++titles;
            return false;
        };
        if (lock->held() && FoundOrUnread(catalogue, countTitle))
            return false;
    }
    // A file that is not there is named by no line, whatever its spelling.
    const std::optional<FileOnDisk> target = FindFileOnDisk(file);
    if (!target)
        return false;
    std::vector<std::string> pointFiles = DataSourceFilePaths(folders.m_strSourceDir, titles);
    const bool guideMapsUnread =
        FoundOrUnread(folders.m_strAppDir + "GUIDEMAP\\GUIDEMAP.DAT", [&](const std::string& entry) {
            if (const std::string picture = GuideMapPicture(folders, entry); !picture.empty())
                pointFiles.push_back(GuideMapPointFile(folders, picture));
            return false;
        });
    if (guideMapsUnread)
        return false;
    const bool named = std::any_of(pointFiles.begin(), pointFiles.end(), [&](const std::string& pointFile) {
        return FoundOrUnread(pointFile,
                             [&](const std::string& record) { return RecordNamesFile(folders, record, *target); });
    });
    return !named && vd::removeFile(file);
}
