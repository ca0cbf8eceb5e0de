#pragma once
// The application folder and the folders and files below it that every part of the program
// reads from, in Windows form with a trailing backslash. Set once as the document starts (the
// municipality folder also by the environment settings and the boundary conversion).
#include <string>

struct AppFolders {
    std::string m_strAppDir;
    std::string m_strPaletteDir;
    std::string m_strSourceDir;
    std::string m_strAlbumDir;
    std::string m_strRouteAreaDir;
    std::string m_strMapFigureDir;
    std::string m_strSubmarineDir;
    std::string m_strCityBorderDir;
    std::string m_strCoastlineDir;
    std::string m_strCoastDir;
    std::string m_strSheetIndexFile; // the 1:200,000 sheet index
};

// A path with a drive or "@:" before its first colon: what follows the colon, under the
// application folder; a path without a colon as it is.
std::string ExpandAppPath(const AppFolders& folders, const std::string& path);

// The file that a record, an entry or a page names: an "@:" path under the application folder,
// any other path (a drive path, a web address) as it is. Every reader of a record opens its files
// through this, so a record's "@:" path and its absolute form name the same file everywhere.
std::string ResolveAppPath(const AppFolders& folders, const std::string& path);

// A file a user names by hand (a guide map's picture): as ResolveAppPath, and a path with neither
// a drive nor a leading separator ("PICT\HILLS.BMP") below the application folder as well, as an
// "@:" path is; the program has no current folder of its own that such a path could start from.
std::string ResolveAppRelativePath(const AppFolders& folders, const std::string& path);
