/*
 * Builds an album page's line from its memos, coordinates and files, and writes it with a
 * TextWriter, replacing the file for a run's first page and appending otherwise. It answers false
 * when opening or closing fails.
 */
#include "dialogs/albums/AlbumFile.h"

#include "dialogs/files/PointLineFiles.h"
#include "platform/fs/TextWriter.h"

std::string AlbumPageLine(const AlbumPage& page)
{
    return page.memo1 + " " + page.latitude + " " + page.longitude + " " + page.memo2 +
           LineFilesText({page.picture, page.text});
}

bool WriteAlbumPage(const std::string& winPath, const AlbumPage& page, bool firstPage)
{
    vd::TextWriter writer;
    if (!writer.open(winPath, firstPage ? vd::WriteMode::Replace : vd::WriteMode::Append))
        return false;
    writer.writeLine(AlbumPageLine(page));
    return writer.close();
}
