/*
 * Finds a guide map's picture from its entry text and names the point file kept for it under
 * GUIDEMAP. It also loads the picture into an entry to check that it decodes. GuideMapPictureOpens
 * runs the same load into a throwaway entry, so a picture can be tested without disturbing the
 * entry shown.
 */
#include "app/document/GuideMapPicture.h"

#include "app/document/AppFolders.h"
#include "app/document/CurrentEntry.h"
#include "app/document/EntryPicture.h"
#include "app/document/FileExists.h"
#include "app/document/UnopenableFile.h"
#include "dialogs/files/FileKind.h"
#include "platform/fs/WinPath.h"
#include "platform/ui/windows/WaitCursor.h"

std::string GuideMapPicture(const AppFolders& folders, const std::string& entry)
{
    // The picture path is whatever follows the first blank: "HILLS PICT\HILLS.BMP" gives
    // PICT\HILLS.BMP under the application folder. An entry with no blank has no picture.
    const std::size_t blank = entry.find(' ');
    if (blank == std::string::npos)
        return {};
    return ResolveAppRelativePath(folders, entry.substr(blank + 1));
}

std::string GuideMapPointFile(const AppFolders& folders, const std::string& picture)
{
    // The picture's name after its last folder mark, "\" or a typed "/".
    std::string base = vd::winFileName(picture);
    // The name is cut at its first dot, so "HILLS.V2.BMP" gives GUIDEMAP\HILLS.dat.
    base = base.substr(0, base.find('.'));
    return folders.m_strAppDir + "GUIDEMAP\\" + base + ".dat";
}

bool LoadGuideMapPicture(CurrentEntry& entry, const std::string& picture)
{
    entry.m_nFileKind = GetFileKind(picture);
    if (FileExists(picture) != 1)
        return false;
    {
        vd::WaitCursor wait;
        // File kind 0 is read as a bitmap and every other kind as JPEG.
        if (entry.m_nFileKind != 0)
            LoadJpegBitmap(entry, picture);
        else
            LoadBmpPicture(entry, picture);
    }
    // A picture that does not decode, or has no size, is as good as missing.
    const vd::Dib& bitmap = entry.m_bmpPicture;
    return entry.m_bPictureLoaded == 1 && !bitmap.IsNull() && bitmap.Width() > 0 && bitmap.AbsHeight() > 0;
}

bool GuideMapPictureOpens(const std::string& picture)
{
    CurrentEntry scratch;
    return LoadGuideMapPicture(scratch, picture);
}

std::string UnopenableGuideMapMessage(const std::string& picture, bool mapStays)
{
    return UnopenableFileMessage("絵地図の画像ファイル", picture, mapStays);
}
