/*
 * Turns the slide-show dialog's answer into an album. OnMenuBarSlideShow asks the settings dialog,
 * parses its '|'-separated integer fields and stores the interval and play mode in the view state.
 * When something is chosen, it fills the album from MenuSlideShowPages and switches the repaint to
 * album mode. MenuSlideShowPages rereads the item-menu file on every call.
 */
#include "view/menus/MenuSlideShow.h"

#include "app/document/AppFolders.h"
#include "app/document/CurrentEntry.h"
#include "app/document/MapDisplayMode.h"
#include "app/document/PointerState.h"
#include "app/document/RepaintState.h"
#include "app/settings/EnvironmentSettings.h"
#include "contracts/bindings/TovendlgExports.h"
#include "contracts/tovendlg.h"
#include "platform/text/Numbers.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/menus/MenuDocument.h"
#include "view/menus/MenuListFiles.h"
#include "view/navigation/ViewNavigation.h"
#include "view/pages/ViewPages.h"

#include <algorithm>

namespace {

// The answer's integer fields: the eight menu flags, one unused, "something chosen", the interval.
constexpr int kAnswerFields = 11;
constexpr int kChosenField = 9;
constexpr int kIntervalField = 10;
// What the pointer does while the slide show plays.
constexpr int kSlideShowMouseMode = 200;
// The view buttons of album play.
constexpr int kAlbumButtonGroup = 1;

} // namespace

std::vector<std::string> MenuSlideShowPages(const std::string& menuFile, const std::array<int, 8>& chosen)
{
    std::vector<std::string> pages;
    const auto menus = readItemMenuLists(menuFile);
    // The loop is bounded by both the sections read and the eight flags, so a file with fewer
    // sections leaves the later flags unused.
    for (std::size_t m = 0; m < menus.size() && m < chosen.size(); ++m) {
        if (chosen[m] != 1)
            continue;
        for (const MenuListItem& item : menus[m]) {
            const std::size_t at = item.stored.find('@');
            // Empty slots and separators have an empty stored, so they carry no '@' and are
            // skipped.
            if (at == std::string::npos)
                continue;
            // The cap is checked before the push, so at most kMostSlideShowPages pages are
            // returned.
            if (int(pages.size()) == kMostSlideShowPages)
                return pages;
            const std::string target = item.stored.substr(at + 1);
            pages.push_back(item.stored.substr(0, at) + " * * * " + target.substr(0, target.find('$')));
        }
    }
    return pages;
}

void OnMenuBarSlideShow(ViewFrame& view)
{
    MenuDocument& doc = view.MenuParts();
    // If the dialog function is not bound, the command does nothing.
    auto* settings = Tovendlg().OnDlgMenuBarSlideSet.fn;
    if (!settings)
        return;
    const std::string answer =
        settings(doc.folders.m_strAppDir, view.State().m_strPlayMode, view.State().m_nPageInterval);
    if (answer.empty())
        return;
    // The picture offset is reset before parsing, so it is reset even when the answer turns out
    // short.
    view.Pages().SetPictureOffset(0, 0);
    std::array<int, kAnswerFields> fields{};
    std::size_t start = 0;
    // Each of the 11 fields must end with '|', and the text after the eleventh bar is the play
    // mode. "1|0|0|0|0|0|0|0|0|1|5|Loop" chooses text menu 1 with interval 5 and mode "Loop".
    for (int& field : fields) {
        const std::size_t bar = answer.find('|', start);
        if (bar == std::string::npos)
            return; // a short answer chooses nothing
        field = vd::parseInt(answer.substr(start, bar - start));
        start = bar + 1;
    }
    // The interval and mode are stored even when nothing is chosen, so the next dialog call is
    // passed them.
    view.State().m_nPageInterval = fields[kIntervalField];
    view.State().m_strPlayMode = answer.substr(start);
    if (fields[kChosenField] == -1)
        return;

    // These settings are applied before the pages are known, so they stay in force even if the
    // album turns out empty.
    doc.environment.m_nPicturePosition = 1;
    doc.pointer.m_nMouseMode = kSlideShowMouseMode;
    view.State().m_nPageIndex = 0;
    view.Pages().SetTextPage(0);
    std::array<int, 8> chosen{};
    std::copy(fields.begin(), fields.begin() + 8, chosen.begin());
    view.Pages().SetAlbumPages(MenuSlideShowPages(doc.folders.m_strAppDir + "SOURCE\\MENUFILE.DAT", chosen));
    // With no pages, the display mode and the map-on-screen flag are left as they were.
    if (view.Pages().AlbumPageCount() == 0)
        return;
    doc.repaint.m_bMapOnScreen = 0;
    doc.repaint.m_nMapDisplayMode = map_display::kAlbum;
    view.Navigation().RemoveViewButtons(kAlbumButtonGroup);
    view.Navigation().AddViewButtons(kAlbumButtonGroup);
    doc.entry.m_nPictureFit = 1;
    view.InvalidateView(true);
}
