// The "@:" paths, and the relative ones a user types, below the application folder.
#include "app/document/AppFolders.h"

#include "platform/fs/WinPath.h"

std::string ExpandAppPath(const AppFolders& folders, const std::string& path)
{
    // Whatever follows the first colon is appended to the application folder, which ends in a
    // backslash: "@:PICT\A.BMP" becomes that folder plus "PICT\A.BMP".
    const std::size_t colon = path.find(':');
    if (colon == std::string::npos)
        return path;
    return folders.m_strAppDir + path.substr(colon + 1);
}

std::string ResolveAppPath(const AppFolders& folders, const std::string& path)
{
    // A path without "@:" comes back untouched here, drive paths included.
    return path.find("@:") != std::string::npos ? ExpandAppPath(folders, path) : path;
}

std::string ResolveAppRelativePath(const AppFolders& folders, const std::string& path)
{
    // A leading separator marks a rooted path, which goes on to ResolveAppPath; an empty path is
    // never prefixed.
    const bool relative = !path.empty() && path.find(':') == std::string::npos && !vd::isWinSeparator(path.front());
    return relative ? folders.m_strAppDir + path : ResolveAppPath(folders, path);
}
