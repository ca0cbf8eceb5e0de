// The whole-country white map's switches, the prefecture map, showing a sheet by name and the
// user's text and picture menus.
#include "app/document/FileKind.h"
#include "app/document/MapDisplayMode.h"
#include "app/document/VeldoranDoc.h"
#include "contracts/bindings/PelmoraExports.h"
#include "contracts/bindings/TovendlgExports.h"
#include "contracts/pelmora.h"
#include "contracts/tovendlg.h"

namespace {

// Any value other than 1 becomes 1, so a -1 or 2 flag turns on. Only 1 turns off.
void Toggle(int& value) { value = value == 1 ? 0 : 1; }

} // namespace

// The three switches only flip their flags. No repaint is asked for here.
void CVeldoranDoc::OnPrefectureBorders() { Toggle(spec.m_nPrefectureLinesFlag); }

void CVeldoranDoc::OnSubprefectureBorders() { Toggle(spec.m_nSubprefBorder); }

void CVeldoranDoc::OnGraticule() { Toggle(spec.m_nGraticuleFlag); }

void CVeldoranDoc::ShowSheetByName(const std::string& name)
{
    repaint.m_nMapDisplayMode = map_display::kMainMap;
    position.m_strMapName = name;
    FindSheetByName(name, folders.m_strSheetIndexFile);
    repaint.m_bMapOnScreen = 0;
    UpdateAllViews();
}

// Only an answer of 1 from the file-update dialog goes on. Kind 2 sets the menu bar state to -3
// and any other kind sets it to -4. The main map is then redrawn with m_bMapOnScreen cleared.
void CVeldoranDoc::RegisterMenuFile(int kind)
{
    auto* dialog = Tovendlg().OnDlgMenuBarFileUpdate.fn;
    if (!dialog || dialog(folders.m_strAppDir, environment.m_strEditor, kind) != 1)
        return;
    menus.m_nMenuBarState = kind == 2 ? -3 : -4;
    repaint.m_nMapDisplayMode = map_display::kMainMap;
    repaint.m_bMapOnScreen = 0;
    UpdateAllViews();
}

void CVeldoranDoc::OnPrefectureMap()
{
    // A cancelled or empty choice keeps the map on screen, so it keeps its settings as well.
    const int type = position.m_nMapType;
    // The four values are saved before the prefecture-map settings go in. SelectPrefectureMap and
    // ApplyPrefectureFlags run with those settings, and the saved ones come back only on a
    // negative result.
    const int selection = position.m_nPrefectureSel;
    const int guideMap = menus.m_nGuideMapIndex;
    const int drag = pointer.m_nMouseDrag;
    position.m_nPrefectureSel = 4;
    position.m_nMapType = 2;
    menus.m_nGuideMapIndex = -1;
    pointer.m_nMouseDrag = 1;
    if (SelectPrefectureMap() < 0) {
        position.m_nMapType = type;
        position.m_nPrefectureSel = selection;
        menus.m_nGuideMapIndex = guideMap;
        pointer.m_nMouseDrag = drag;
    }
}

// Returns -1 when the Pelmora export is absent, the answer is empty or ApplyPrefectureFlags fails,
// and 1 after a redraw is asked for.
int CVeldoranDoc::SelectPrefectureMap()
{
    OnDddAreaSelect_fn* select = Pelmora().OnDddAreaSelect.fn;
    if (!select)
        return -1;
    const std::string answer = select(position.m_strPrefFlags);
    if (answer.empty())
        return -1;
    // A rest of "1" asks the selection for its prefecture-map form next time as well.
    position.m_strPrefFlags = answer + "1";
    // The flags are stored before ApplyPrefectureFlags runs, so they stay even when it fails.
    if (ApplyPrefectureFlags(answer) < 0)
        return -1;
    // The redraw mode and a prefecture-map state of -1 are set together before the views update.
    repaint.m_nMapDisplayMode = map_display::kRedrawMap;
    repaint.m_nPrefMapState = -1;
    UpdateAllViews();
    return 1;
}

void CVeldoranDoc::RunMenuBarEntry(int item, int menu)
{
    // Each item has eight menu slots. For example, item 2, menu 5 gives index 21. Negative values,
    // menus above 7 and indexes past the table are ignored.
    const std::size_t index = std::size_t(item) * 8 + std::size_t(menu);
    if (item < 0 || menu < 0 || menu > 7 || index >= menus.m_astrMenuBarEntry.size())
        return;
    const std::string& menuLine = menus.m_astrMenuBarEntry[index];
    const std::size_t at = menuLine.find('@');
    if (at == std::string::npos)
        return;
    // The title is the text before the first "@" and the target is everything after it. A line
    // without "@" does nothing.
    entry.m_strEntryTitle = menuLine.substr(0, at);
    entry.m_strEntryState.clear();
    const std::string target = menuLine.substr(at + 1);
    // Menus 5 to 7 only store the target, its parameter and its file kind; nothing is shown here.
    // "a$b" gives target "a" and parameter "b". Without "$" the whole target stays and the
    // parameter is empty.
    if (menu >= 5) {
        // Programs and files: a "$" parts the program from what it opens.
        const std::size_t dollar = target.find('$');
        entry.m_strEntryTarget = target.substr(0, dollar);
        entry.m_strEntryParam = dollar == std::string::npos ? std::string() : target.substr(dollar + 1);
        entry.m_nFileKind = GetFileKind(entry.m_strEntryTarget);
        // With JPEG processing set to 1, a kind-1 file is treated as kind 0.
        if (environment.m_nJpegProcess == 1 && entry.m_nFileKind == 1)
            entry.m_nFileKind = 0;
        return;
    }
    entry.m_strEntryParam = target;
    // Menus 0 to 4 show a text. "Dialog" opens it at once in the text dialog with the map display
    // idle. Any other setting hands it to the text page through a repaint.
    if (environment.m_strTextAppear == "Dialog") {
        repaint.m_nMapDisplayMode = map_display::kIdle;
        ShowTextFile();
        return;
    }
    entry.m_strTextPageTitle = entry.m_strEntryTitle;
    entry.m_strEntryCaption = entry.m_strEntryTitle; // the title box of the page
    entry.m_strTextPageFile = target;
    repaint.m_nMapDisplayMode = map_display::kTextPageEntry;
    UpdateAllViews();
}
