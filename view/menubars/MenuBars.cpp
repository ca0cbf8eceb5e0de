/*
 * Builds the menu bar's dynamic menus from list files in the application folder, handles their
 * commands and the switch between the two bars, and draws the data-source caption at the view's
 * bottom. Each Append empties a bar submenu, appends the listed items with consecutive command ids
 * and keeps each item's stored text in the document; the handlers later index that list by id
 * minus the family's first id. ConnectMenuBarCommands binds those handlers on the view's window,
 * so the lists must be filled before their commands arrive.
 */
#include "view/menubars/MenuBars.h"

#include "app/document/AppFolders.h"
#include "app/document/GuideMapPicture.h"
#include "app/document/MapDisplayMode.h"
#include "app/document/MapPosition.h"
#include "app/document/RepaintState.h"
#include "app/document/SheetDrawState.h"
#include "app/document/UserMenus.h"
#include "app/registration/RegisteredData.h"
#include "app/shell/ShellCommands.h"
#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"
#include "platform/ui/windows/FrameWindow.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/seam/Ui.h"
#include "view/common/StatusLines.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/common/ViewTools.h"
#include "view/menus/ItemMenuEntries.h"
#include "view/menus/MenuDocument.h"
#include "view/menus/MenuListFiles.h"
#include "view/menus/MenuSlideShow.h"
#include "view/navigation/ViewNavigation.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Through the view's routines, as the rest of the view reaches its buttons.
void setViewButton(ViewFrame& view, int kind, const std::string& caption)
{
    view.Navigation().SetViewButton(kind, caption, 0, 0, 0, 0);
}

void removeViewButtons(ViewFrame& view, int group) { view.Navigation().RemoveViewButtons(group); }

vd::Menu* barSubMenu(ViewFrame& view, int position)
{
    // Null when there is no parent frame, no bar or no submenu at that position; callers still
    // fill the document's list then.
    vd::FrameWindow* frame = view.Window().GetParentFrame();
    vd::Menu* bar = frame ? frame->GetMenu() : nullptr;
    return bar ? bar->GetSubMenu(position) : nullptr;
}

// Empties a dynamic menu: its placeholder goes, and whatever an earlier build left.
void emptyMenu(vd::Menu& menu)
{
    // Each pass deletes position 0 and the rest move up, so kMenuFamilySize passes clear that many
    // leading entries.
    for (int position = 0; position < kMenuFamilySize; ++position)
        menu.DeleteMenu(0, vd::MF_BYPOSITION);
}

void appendItem(vd::Menu& menu, int id, const MenuListItem& item)
{
    // A separator takes an id but no text; an empty item appends nothing, yet its id is used, so
    // each later item keeps firstId + index.
    if (item.separator)
        menu.AppendMenu(vd::MF_SEPARATOR, id);
    else if (!item.empty)
        menu.AppendMenu(vd::MF_STRING, id, item.text);
}

// Fills one menu of the map bar and keeps its lines in the document's list.
template <std::size_t N>
void fillListMenu(ViewFrame& view, int position, int firstId, const std::vector<MenuListItem>& items,
                  std::array<std::string, N>& stored)
{
    vd::Menu* menu = barSubMenu(view, position);
    if (menu)
        emptyMenu(*menu);
    // At most N items; the stored text is written even without a menu, and slots past the items
    // keep what an earlier build left.
    for (std::size_t k = 0; k < items.size() && k < N; ++k) {
        if (menu)
            appendItem(*menu, firstId + int(k), items[k]);
        stored[k] = items[k].stored;
    }
}

} // namespace

void AppendMapFileMenu(ViewFrame& view)
{
    MenuDocument& doc = view.MenuParts();
    fillListMenu(view, 1, ID_SHEET_MENU_FIRST, readSheetMenuList(doc.folders.m_strAppDir + "MAPFILE.DAT"),
                 doc.menus.m_astrSheetMenu);
    // Map files fill submenu 1 and set the bar state to 1; guide maps below leave the state as it
    // is.
    doc.menus.m_nMenuBarState = 1;
}

void AppendGuideMapMenu(ViewFrame& view)
{
    MenuDocument& doc = view.MenuParts();
    fillListMenu(view, 2, ID_GUIDE_MAP_MENU_FIRST,
                 readGuideMapMenuList(doc.folders.m_strAppDir + "GUIDEMAP\\GUIDEMAP.DAT"), doc.menus.m_astrGuideMap);
}

void AppendItemMenus(ViewFrame& view)
{
    MenuDocument& doc = view.MenuParts();
    const auto menus = readItemMenuLists(doc.folders.m_strAppDir + "SOURCE\\MENUFILE.DAT");
    // List m fills submenu m + 1, its ids starting at kItemMenuFirstIds[m].
    for (std::size_t m = 0; m < menus.size(); ++m) {
        vd::Menu* menu = barSubMenu(view, int(m) + 1);
        if (menu)
            emptyMenu(*menu);
        for (std::size_t k = 0; k < menus[m].size(); ++k) {
            if (menu)
                appendItem(*menu, kItemMenuFirstIds[m] + int(k), menus[m][k]);
            // Stored texts interleave the menus: item k of menu m sits at k * kItemMenuCount + m.
            doc.menus.m_astrMenuBarEntry[k * kItemMenuCount + m] = menus[m][k].stored;
        }
    }
    doc.menus.m_nMenuBarState = 0;
}

void OnSwitchMenuBar(ViewFrame& view)
{
    MenuDocument& doc = view.MenuParts();
    const bool toItemBar = doc.menus.m_nMenuBarKind == 0;
    // Kind 0 turns to kind 1 with state -2, resource 133 and view buttons 12, 28 and 29 cleared;
    // otherwise back to kind 0 with state -1 and resource 128.
    if (toItemBar) {
        doc.menus.m_nMenuBarKind = 1;
        doc.menus.m_nMenuBarState = -2;
        for (int kind : {12, 28, 29})
            setViewButton(view, kind, "");
    } else {
        doc.menus.m_nMenuBarKind = 0;
        doc.menus.m_nMenuBarState = -1;
    }
    if (vd::FrameWindow* frame = view.Window().GetParentFrame()) {
        vd::Menu bar;
        // If the resource fails to load the old bar stays, but the bar is redrawn either way.
        if (bar.LoadMenu(toItemBar ? 133 : 128))
            frame->SetMenu(bar);
        frame->DrawMenuBar();
    }
    // A negative state returns the display to the main map and repaints the whole view.
    if (doc.menus.m_nMenuBarState < 0) {
        doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
        view.InvalidateView(true);
    }
}

void OnMapFileMenu(ViewFrame& view, int id)
{
    MenuDocument& doc = view.MenuParts();
    // Leaving a guide map (type 4) removes its button group 8 and forgets the guide index before
    // the named sheet is shown.
    if (doc.position.m_nMapType == 4) {
        removeViewButtons(view, 8);
        doc.menus.m_nGuideMapIndex = -1;
    }
    doc.position.m_nMapType = 1;
    // The bound command range keeps id - ID_SHEET_MENU_FIRST within 0 to kMenuFamilySize - 1.
    doc.showSheetByName(doc.menus.m_astrSheetMenu[std::size_t(id - ID_SHEET_MENU_FIRST)]);
}

void OnGuideMapMenu(ViewFrame& view, int id)
{
    MenuDocument& doc = view.MenuParts();
    // A guide map whose picture cannot be opened is not entered: the user is told, and the map on
    // screen stays as it is.
    const std::string picture =
        GuideMapPicture(doc.folders, doc.menus.m_astrGuideMap[std::size_t(id - ID_GUIDE_MAP_MENU_FIRST)]);
    // An empty picture path skips the check and the guide map is still entered.
    if (!picture.empty() && !GuideMapPictureOpens(picture)) {
        vd::ui::AfxMessageBox(UnopenableGuideMapMessage(picture, true), vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return;
    }
    // Type, the shown flag and the removal of button group 1 come before the document opens the
    // map.
    doc.position.m_nMapType = 4;
    view.State().m_nGuideMapShown = 1;
    removeViewButtons(view, 1);
    doc.openGuideMap(id - ID_GUIDE_MAP_MENU_FIRST);
}

namespace {

// The caption as the document's parts give it now, where it stands and its ground.
struct PlacedCaption {
    std::string text;
    vd::Point at;
    vd::Rect ground;
};

PlacedCaption PlaceDataSourceCaption(ViewFrame& view, const vd::Dc& dc)
{
    const MenuDocument& doc = view.MenuParts();
    const auto& tally = view.DrawFrame().m_anKindTally;
    char counts[128] = "";
    // Counts appear only when the four tallies sum above zero; snprintf cuts the line to the
    // buffer's 128 bytes.
    if (tally[0] + tally[1] + tally[2] + tally[3] > 0)
        std::snprintf(counts, sizeof counts, "ﾃｷｽﾄ=%d  画像=%d  ｱﾙﾊﾞﾑ=%d  ｳｪﾌﾞﾍﾟｰｼﾞ=%d", tally[0], tally[1], tally[2],
                      tally[3]);
    // The common-area prefix is added only when the switch is "on" and the title does not already
    // contain the marker the prefix adds.
    const bool commonArea = doc.registered.m_strCommonDataSwitch == "on" &&
                            doc.registered.m_strDataFileTitle.find("共通領域") == std::string::npos;
    const std::string source = commonArea ? "<ﾃﾞｰﾀﾌｧｲﾙ:HD(共通領域)+" + doc.registered.m_strDataFileTitle + "> "
                                          : "<ﾃﾞｰﾀﾌｧｲﾙ:" + doc.registered.m_strDataFileTitle + "> ";
    PlacedCaption caption;
    caption.text = source + counts;
    // Position and ground follow the client's right and bottom and the text's extent in this dc,
    // so they move with the window and the text's width.
    const vd::ui::Rect client = view.Window().GetClientRect();
    caption.at = statuslines::CaptionOrigin(client.right, client.bottom);
    caption.ground = statuslines::CaptionGround(client.right, client.bottom, dc.GetTextExtent(caption.text));
    return caption;
}

} // namespace

void DrawDataSourceCaption(ViewFrame& view, vd::Dc& dc)
{
    const PlacedCaption caption = PlaceDataSourceCaption(view, dc);
    // The line is written on its own ground, not through what lies under it: on a wide window the
    // layers' progress box (国土数値情報, the layer's name and count), out of date once the map is
    // whole; on a narrow one the map itself, whose coast and frame lines run to the bottom edge.
    if (const vd::Brush* ground = view.Tools().m_pBackgroundBrush.get())
        dc.FillRect(caption.ground, *ground);
    // Transparent only for the text, then opaque again, so the ground filled above shows around
    // the letters.
    dc.SetBkMode(vd::TRANSPARENT);
    dc.TextOut(caption.at.x, caption.at.y, caption.text);
    dc.SetBkMode(vd::OPAQUE);
}

void EraseDataSourceCaption(ViewFrame& view, vd::Dc& dc)
{
    // The ground is recomputed from the current tallies and title, so this must run before they
    // change; without a shade brush nothing is erased.
    if (const vd::Brush* ground = view.Tools().m_pBackgroundShadeBrush.get())
        dc.FillRect(PlaceDataSourceCaption(view, dc).ground, *ground);
}

void ConnectMenuBarCommands(ViewFrame& view)
{
    // The handlers hold the view by reference, so the view must outlive the window's bindings.
    view.Window().OnCommand(shell::ID_SWITCH_MENU_BAR, [&view] { OnSwitchMenuBar(view); });
    view.Window().OnCommandRange(ID_SHEET_MENU_FIRST, ID_SHEET_MENU_FIRST + kMenuFamilySize - 1,
                                 [&view](int id) { OnMapFileMenu(view, id); });
    view.Window().OnCommandRange(ID_GUIDE_MAP_MENU_FIRST, ID_GUIDE_MAP_MENU_FIRST + kMenuFamilySize - 1,
                                 [&view](int id) { OnGuideMapMenu(view, id); });
    // OnTextMenu1-5 and OnPictureMenu1-3: the item of the chosen family.
    for (int menu = 0; menu < kItemMenuCount; ++menu) {
        const int first = kItemMenuFirstIds[menu];
        // Menus 0-4 run as kind 0 and later ones as kind 1; the handler receives the item's index,
        // id - first.
        const int kind = menu < 5 ? 0 : 1;
        view.Window().OnCommandRange(first, first + kMenuFamilySize - 1, [&view, first, menu, kind](int id) {
            RunItemMenuEntry(view, id - first, menu, kind);
        });
    }
    // The slide show command is bound once, apart from the menu families.
    view.Window().OnCommand(ID_MENU_SLIDE_SHOW, [&view] { OnMenuBarSlideShow(view); });
}
