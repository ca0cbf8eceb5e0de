/*
 * Keeps the album page list and the entry's page count in step, and answers any index outside the
 * list with the "999" end marker.
 */
#include "view/pages/ViewPages.h"

#include "app/document/CurrentEntry.h"

void ViewPages::SetAlbumPages(std::vector<std::string> pages)
{
    m_astrAlbumPage = std::move(pages);
    m_doc.entry.m_nAlbumPageCount = static_cast<int>(m_astrAlbumPage.size());
}

const std::string& ViewPages::AlbumPage(int page) const
{
    static const std::string end = "999";
    if (page < 0 || page >= static_cast<int>(m_astrAlbumPage.size()))
        return end;
    return m_astrAlbumPage[static_cast<std::size_t>(page)];
}
