// The document's message map for the map-type, registration, white-map, user-menu and submarine
// commands and their menu updates, and the document's side of the commands on parts: what the
// map needs after them (a sheet looked up, the views updated).
#include "app/document/UserMenuCommands.h"
#include "app/document/VeldoranDoc.h"
#include "app/placenames/PlaceNameSearchCommand.h"
#include "app/placenames/PlaceSymbolSettings.h"
#include "app/routes/RouteMaps.h"
#include "app/routes/TextPictureSelection.h"
#include "app/settings/MapDisplaySpecCommands.h"
#include "app/statistics/PrefectureDataCommands.h"

namespace {

constexpr int kRouteMapCommand = 33253;
constexpr int kAreaMapCommands[] = {33254, 33255};
constexpr int kIndexMapCommands[] = {33269, 33270};

// 1 becomes 0 and any other value, 0 or otherwise, becomes 1.
void Toggle(int& value) { value = value == 1 ? 0 : 1; }

} // namespace

// Binds command ids to the document's handlers and menu updates. Every lambda captures this, so
// the bindings rely on the document outliving them.
void CVeldoranDoc::RegisterDocumentCommands()
{
    OnCommand(32789, [this] { OnMapTypeDialog(); });
    OnCommand(32788, [this] { OnPrefectureMapKey(); });
    OnCommand(33149, [this] { OnOtherRegion(); });
    // The other-region item is disabled only for map type 2 together with prefecture selection 4.
    OnUpdateCommandUI(
        33149, [this](vd::CmdUI& ui) { ui.Enable(!(position.m_nMapType == 2 && position.m_nPrefectureSel == 4)); });

    OnCommand(32889, [this] { OnRegisterData(); });
    OnUpdateCommandUI(32889, [this](vd::CmdUI& ui) { UpdateMouseToolItem(ui, 1, true); });
    OnCommand(33154, [this] { OnRegisterAlbum(); });
    // Album registration is also turned off on map type 4; the other two register items always
    // pass true.
    OnUpdateCommandUI(33154, [this](vd::CmdUI& ui) { UpdateMouseToolItem(ui, 4, position.m_nMapType != 4); });
    OnCommand(32893, [this] { OnUpdateDataAlbum(); });
    OnUpdateCommandUI(32893, [this](vd::CmdUI& ui) { UpdateMouseToolItem(ui, 2, true); });

    OnCommand(32808, [this] { OnRegisterSheets(); });
    OnCommand(33284, [this] { OnPrefDataRegister(folders); });
    OnCommand(33285, [this] { OnPrefDataUpdate(repaint, folders, environment); });
    OnCommand(32897, [this] { OnDataSourceSelect(); });
    OnUpdateCommandUI(32897, [this](vd::CmdUI& ui) { ui.Enable(position.m_nMapType != 4); });
    OnCommand(32882, [this] { OnTextBackground(); });
    OnUpdateCommandUI(32882, [this](vd::CmdUI& ui) { SetMenuCheck(ui, environment.m_nBackGrandColor, 1); });
    // Both ids open the same colour-set handler.
    for (int id : {33262, 33265})
        OnCommand(id, [this] { OnColourSet(); });

    // These items flip spec flags in place and ask for no view update themselves.
    OnCommand(32791, [this] { Toggle(spec.m_nPrefectureLinesFlag); });
    OnUpdateCommandUI(32791, [this](vd::CmdUI& ui) { SetMenuCheck(ui, spec.m_nPrefectureLinesFlag, 1); });
    OnCommand(32834, [this] { Toggle(spec.m_nSubprefBorder); });
    // The subprefecture border item is enabled only while prefecture lines are on. It keeps its
    // check mark while they are off, so turning the lines back on restores it.
    OnUpdateCommandUI(32834, [this](vd::CmdUI& ui) {
        ui.Enable(spec.m_nPrefectureLinesFlag == 1);
        SetMenuCheck(ui, spec.m_nSubprefBorder, 1);
    });
    OnCommand(32792, [this] { Toggle(spec.m_nGraticuleFlag); });
    OnUpdateCommandUI(32792, [this](vd::CmdUI& ui) { SetMenuCheck(ui, spec.m_nGraticuleFlag, 1); });
    OnCommand(32805, [this] { RegisterMenuFile(0); });
    OnCommand(32806, [this] { RegisterMenuFile(1); });
    OnCommand(32812, [this] { OnPrefectureMap(); });
    OnUpdateCommandUI(32812, [this](vd::CmdUI& ui) { SetMenuCheck(ui, position.m_nPrefectureSel, 4); });

    OnCommand(32813, [this] { OnSubmarineSettings(); });
    // Submarine settings are available only on map type 1, and the check follows the submarine
    // layer flag.
    OnUpdateCommandUI(32813, [this](vd::CmdUI& ui) {
        ui.Enable(position.m_nMapType == 1);
        SetMenuCheck(ui, depth.m_nSubmarineLayer, 1);
    });
    OnCommand(32814, [this] { OnDepthFileStatus(); });
    // Ids 32815-32818 become depth-file areas 0-3. The area is captured by value, so each lambda
    // keeps its own number.
    for (int area = 0; area < 4; ++area)
        OnCommand(32815 + area, [this, area] { OnMakeDepthFile(area); });
    OnCommand(32820, [this] { OnRegisterPictureMaps(); });
    for (int id : {33281, 33282})
        OnCommand(id, [this] { EditPlaceSymbols(placeNameClasses, repaint, folders.m_strAppDir, search); });
}

void CVeldoranDoc::EditMapDisplaySpec(const SheetDrawState& draw)
{
    // The spec dialog's result picks the redraw: nothing, every view, or ShowSheetByIndex(15).
    switch (::EditMapDisplaySpec(spec, repaint, pointer, position, environment, folders, draw)) {
    case MapDisplayRedraw::None:
        return;
    case MapDisplayRedraw::Views:
        UpdateAllViews();
        return;
    case MapDisplayRedraw::CurrentSheet:
        ShowSheetByIndex(15);
        return;
    }
}

void CVeldoranDoc::RetrievePlaceNames()
{
    // A successful search moves to the found sheet by name through the sheet index file. The
    // repaint check below runs whether or not the search succeeded.
    if (::RetrievePlaceNames(search, placeNameClasses, repaint, position, environment, folders))
        FindSheetByName(position.m_strMapName, folders.m_strSheetIndexFile);
    // The next main-map repaint searches and draws the hits; the search dialog's closing does
    // not repaint the view it uncovers, so the search asks for it.
    if (search.m_strPlaceNameState == "GNPF" && repaint.m_nMapDisplayMode == map_display::kMainMap)
        UpdateAllViews();
}

// Binds the commands that need the frame's draw state. The state is captured by reference, so the
// frame must outlive these bindings.
void CVeldoranDoc::ConnectFrameCommands(SheetDrawState& draw)
{
    for (int id : {ID_MAP_DISPLAY_SPEC, ID_MAP_DISPLAY_SPEC_POPUP})
        OnCommand(id, [this, &draw] { EditMapDisplaySpec(draw); });
    OnCommand(kRouteMapCommand, [this, &draw] { ShowRouteInformation(draw, 0); });
    // Both area-map ids show route information as kind 1, and the route-map id as kind 0.
    for (int id : kAreaMapCommands)
        OnCommand(id, [this, &draw] { ShowRouteInformation(draw, 1); });
    for (int id : kIndexMapCommands)
        OnCommand(id, [this] { OnRouteAreaIndexMap(); });
    // Text and picture selection are enabled only for map types up to 2.
    for (int id : {32892, 32896})
        OnUpdateCommandUI(id, [this](vd::CmdUI& ui) { ui.Enable(position.m_nMapType <= 2); });
    OnCommand(32892, [this, &draw] { SelectText(draw); });
    OnCommand(32896, [this, &draw] { SelectPicture(draw); });
}

void CVeldoranDoc::ShowRouteInformation(SheetDrawState& draw, int kind)
{
    if (::ShowRouteInformation(routes, position, repaint, draw, environment, folders, kind))
        UpdateAllViews();
}

void CVeldoranDoc::LoadRouteFromItem(SheetDrawState& draw, const std::string& record)
{
    if (::LoadRouteFromItem(routes, position, repaint, draw, record))
        UpdateAllViews();
}

void CVeldoranDoc::SelectText(const SheetDrawState& draw)
{
    RedrawAfterCommand(::SelectText(registered, entry, repaint, environment, folders, draw));
}

void CVeldoranDoc::SelectPicture(const SheetDrawState& draw)
{
    RedrawAfterCommand(::SelectPicture(registered, entry, repaint, pointer, folders, draw));
}

void CVeldoranDoc::RedrawAfterCommand(RedrawAfter redraw)
{
    // Any other RedrawAfter value leaves the display alone.
    if (redraw == RedrawAfter::Views)
        UpdateAllViews();
    else if (redraw == RedrawAfter::PreviousDisplay)
        RestorePreviousDisplay();
}

void CVeldoranDoc::RegisterMenuFile(int kind)
{
    // Kinds 0 and 1 come from commands 32805 and 32806.
    if (::RegisterMenuFile(menus, repaint, folders, environment, kind))
        UpdateAllViews();
}

void CVeldoranDoc::RunMenuBarEntry(int item, int menu)
{
    RedrawAfterCommand(::RunMenuBarEntry(entry, repaint, menus, environment, folders, item, menu));
}
