// The "@:" paths below the application folder.
#include "app/document/AppFolders.h"

std::string ExpandAppPath(const AppFolders& folders, const std::string& path)
{
    const std::size_t colon = path.find(':');
    if (colon == std::string::npos)
        return path;
    return folders.m_strAppDir + path.substr(colon + 1);
}

std::string ResolveAppPath(const AppFolders& folders, const std::string& path)
{
    return path.find("@:") != std::string::npos ? ExpandAppPath(folders, path) : path;
}
