/*
 * Writes a search's result lines to the file named in its state, replacing or appending as its
 * flag says. It then empties the lines and reports any failure in a message box.
 */
#include "view/placenames/SearchResultsFile.h"

#include "app/placenames/PlaceNameSearchState.h"
#include "platform/fs/TextWriter.h"
#include "platform/ui/seam/Ui.h"
#include "platform/ui/WinConstants.h"
#include "view/placenames/SearchResultLines.h"

#include <algorithm>

void WriteSearchResults(const PlaceNameSearchState& search, std::vector<std::string>& lines, int count)
{
    // A negative count writes nothing, and no more lines are written than the result room or the
    // vector holds.
    const std::size_t written =
        std::min({std::size_t(std::max(count, 0)), std::size_t(kSearchResultRoom), lines.size()});
    vd::TextWriter writer;
    bool ok =
        writer.open(search.m_strGnpfText0, search.m_nGnpfValue1 == 1 ? vd::WriteMode::Replace : vd::WriteMode::Append);
    if (ok) {
        // Writing stops at the first empty line.
        for (std::size_t i = 0; i < written && !lines[i].empty(); ++i)
            ok = writer.writeLine(lines[i]) && ok;
        ok = writer.close() && ok;
    }
    // The lines are dropped even when the file could not be written.
    lines.clear();
    if (!ok)
        vd::ui::AfxMessageBox("検索結果ファイル「" + search.m_strGnpfText0 + "」に書き込めませんでした。",
                              vd::MB_OK | vd::MB_ICONEXCLAMATION);
}
