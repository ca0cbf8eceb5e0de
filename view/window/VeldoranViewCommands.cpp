// Menu commands the view handles itself: the redisplay of the last map (also the first repaint's
// restore), the enlarge and route tools, the text font, the elevation legend, the slide-show
// settings, the copy to the clipboard, the arrow keys and the end of the album play; and the
// connection of the commands whose handlers live with their pieces (place names, find-place,
// album start, the memo button).
#include "app/document/MapDisplayMode.h"
#include "view/window/VeldoranView.h"

#include "app/document/ProfileLimits.h"
#include "app/document/VeldoranDoc.h"
#include "contracts/bindings/TovendlgExports.h"
#include "contracts/tovendlg.h"
#include "dialogs/files/BinderFile.h"
#include "platform/dc/Dc.h"
#include "platform/dc/TextFit.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/sys/ProfileStore.h"
#include "platform/text/Numbers.h"
#include "platform/ui/windows/Clipboard.h"
#include "platform/ui/seam/Ui.h"
#include "view/common/StatusLines.h"
#include "view/menubars/MenuBars.h"
#include "view/window/StartDataCheck.h"
#include "view/navigation/ViewNavigation.h"

#include <vector>

namespace {

// A command that opens a dialog of TOVENDLG is enabled only once that dialog is there: until the
// library exports it, choosing the command would do nothing.
template <class Fn>
bool DialogLanded(const LibraryExport<Fn>& entry)
{
    return entry.fn != nullptr;
}

} // namespace

void CVeldoranView::ConnectCommands()
{
    CVeldoranDoc& doc = *m_pDoc;
    OnCommand(ID_REDISPLAY_MAP, [this] { OnRedisplayMap(); });
    OnCommand(ID_ENLARGE_SHEET, [this] { OnEnlargeSheet(); });
    OnUpdateCommandUI(ID_ENLARGE_SHEET, [&doc](vd::CmdUI& ui) {
        if (doc.position.m_nMapFrame == 3) {
            ui.SetCheck(1);
            ui.Enable(false);
            return;
        }
        // The range drag enlarges the white map only (no map figure).
        ui.Enable(doc.repaint.m_bMapOnScreen == 1 && doc.position.m_nMapType == 1 && doc.position.m_nMapFigure != 1);
        ui.SetCheck(doc.pointer.m_nMouseTool == 3 ? 1 : 0);
    });
    OnCommand(ID_CREATE_ROUTE_MAP, [this] { OnCreateRouteMap(); });
    OnUpdateCommandUI(ID_CREATE_ROUTE_MAP, [&doc](vd::CmdUI& ui) {
        ui.Enable(doc.repaint.m_bMapOnScreen == 1 && doc.menus.m_nGuideMapIndex < 0);
        ui.SetCheck(doc.pointer.m_nMouseTool == 5 ? 1 : 0);
    });
    OnCommand(ID_TEXT_FONT, [this] { OnTextFont(); });
    OnCommand(ID_TRACKS, [this] { OnTracks(); });
    OnUpdateCommandUI(ID_TRACKS, [&doc](vd::CmdUI& ui) { ui.SetCheck(doc.tracks.m_strTrackFile.empty() ? 0 : 1); });
    for (int id : {ID_ELEVATION_LEGEND, ID_ELEVATION_LEGEND_POPUP}) {
        OnCommand(id, [this] { OnElevationLegend(); });
        OnUpdateCommandUI(id, [&doc](vd::CmdUI& ui) {
            ui.Enable(doc.position.m_nMapFigure == 1 && DialogLanded(Tovendlg().OnLegendElevetion));
        });
    }
    for (int id : {ID_PLACE_NAME_SEARCH, ID_PLACE_NAME_SEARCH_POPUP}) {
        OnCommand(id, [&doc] { doc.RetrievePlaceNames(); });
        OnUpdateCommandUI(id, [&doc](vd::CmdUI& ui) {
            ui.Enable(doc.position.m_nMapType == 1 && DialogLanded(Tovendlg().OnGnpfRetrieveSet));
            ui.SetCheck(doc.search.m_nResultCount > 0 ? 1 : 0);
        });
    }
    OnCommand(ID_HIDE_PLACE_NAMES, [this] { OnHidePlaceNames(); });
    OnUpdateCommandUI(ID_HIDE_PLACE_NAMES, [&doc](vd::CmdUI& ui) { ui.Enable(doc.search.m_nResultCount > 0); });
    for (int id : {ID_FIND_PLACE, ID_FIND_PLACE_POPUP})
        OnCommand(id, [this] { OnFindPlace(); });
    for (int id : {ID_FIND_SEARCH_RESULT, ID_FIND_SEARCH_RESULT_POPUP}) {
        OnCommand(id, [this] { OnFindSearchResult(); });
        OnUpdateCommandUI(id, [&doc](vd::CmdUI& ui) { ui.Enable(doc.search.m_nResultCount > 0); });
    }
    OnCommand(ID_FIND_MUNICIPALITY, [this] { OnFindMunicipality(); });
    OnCommand(ID_ALBUM_START, [this] { OnSlideShowStart(); });
    OnUpdateCommandUI(ID_ALBUM_START, [this, &doc](vd::CmdUI& ui) {
        ui.Enable(doc.repaint.m_nMapDisplayMode == map_display::kMapShown && !m_bPointPressed);
    });
    OnCommand(ID_BUTTON_MEMO, [this] { OnButtonMemo(); });
    OnCommand(ID_ALBUM_STOP, [this] { OnAlbumStop(); });
    OnUpdateCommandUI(ID_ALBUM_STOP,
                      [&doc](vd::CmdUI& ui) { ui.Enable(doc.repaint.m_nSavedMapDisplayMode == map_display::kAlbum); });
    OnCommand(ID_SLIDE_SHOW_SETTINGS, [this] { OnSlideShowSettings(); });
    OnUpdateCommandUI(ID_SLIDE_SHOW_SETTINGS, [](vd::CmdUI& ui) { ui.Enable(DialogLanded(Tovendlg().OnSlideSet)); });
    OnCommand(ID_COPY_MAP, [this] { OnCopyMap(); });
    OnCommandRange(ID_ARROW_UP, ID_ARROW_DOWN, [this](int id) { OnArrowKey(id); });
    OnUpdateCommandUIRange(ID_ARROW_UP, ID_ARROW_DOWN, [this](vd::CmdUI& ui) { ui.Enable(ArrowKeysMove()); });
    OnCommand(ID_FILE_PRINT_TEXT, [this] { OnFilePrint(); });
    OnCommand(ID_FILE_PRINT_PREVIEW, [this] { OnFilePrintPreview(); });
    for (int id : {ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_TEXT})
        OnUpdateCommandUI(
            id, [&doc](vd::CmdUI& ui) { ui.Enable(doc.repaint.m_nMapDisplayMode == map_display::kTextPage); });
}

void CVeldoranView::OnRedisplayMap()
{
    CVeldoranDoc& doc = *m_pDoc;
    doc.entry.m_nPictureFit = 0;
    m_strPageText.clear();
    m_pNavigation->RemoveViewButtons(6);
    if (doc.menus.m_nGuideMapIndex >= 0) {
        doc.repaint.m_nMapDisplayMode = map_display::kSheetPicture;
        InvalidateView(true);
        return;
    }
    doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
    doc.environment.m_nPicturePosition = doc.environment.m_nPicturePositionCopy;
    if (m_nLastMapState == 999) {
        m_nLastMapState = 1;
        vd::ProfileStore profile;
        if (doc.registered.m_strDataFile.empty())
            doc.registered.m_strDataFile = DataSourceFilePath(doc.folders.m_strSourceDir, 0);
        if (doc.environment.m_strStartWhiteMap == "on" && profile.getString("LastData", "MapName", "").empty())
            doc.environment.m_strStartWhiteMap = "off";
        auto startMapOfSystem = [&] {
            doc.position.m_nMapFrame = UsableMapFrame(profile.getInt("System", "MapFrame", 2));
            doc.position.m_strMapName = UsableSheetName(profile.getString("System", "MapName", kStartSheetName));
            doc.FindSheetByName(doc.position.m_strMapName, doc.folders.m_strSheetIndexFile);
        };
        if (doc.environment.m_strStartWhiteMap == "on") {
            doc.position.m_nMapFrame = UsableMapFrame(profile.getInt("LastData", "MapFrame", 2));
            doc.position.m_strMapName = profile.getString("LastData", "MapName", "");
            if (doc.position.m_strMapName.find("Ｂ") != std::string::npos ||
                doc.position.m_strMapName.find("Ｏ") != std::string::npos)
                doc.depth.m_nSubmarineLayer = 1;
            if (!doc.position.m_strMapName.empty())
                doc.FindSheetByName(doc.position.m_strMapName, doc.folders.m_strSheetIndexFile);
            else
                startMapOfSystem();
            doc.position.m_strDistrict = profile.getString("LastData", "District", "");
        } else {
            startMapOfSystem();
            doc.position.m_strDistrict = profile.getString("System", "District", "近畿中部");
        }
        // Without the folder or the sheet index the map would be an empty frame: say so, once.
        if (!m_bStartDataChecked) {
            m_bStartDataChecked = true;
            const std::string problem = StartDataProblem(vd::applicationFolderPath(), doc.folders.m_strSheetIndexFile);
            if (!problem.empty())
                vd::ui::AfxMessageBox(problem, vd::MB_OK | vd::MB_ICONEXCLAMATION);
            else if (doc.position.m_astrMapEntry[0].empty())
                ShowStartSheetStandIn();
        }
    }
    m_nAlbumState = 0;
    doc.repaint.m_bMapOnScreen = 0;
    if (!doc.position.m_strMapName.empty())
        InvalidateView(true);
}

// An index that holds sheets but not the start sheet was cut short or damaged: its first sheet is
// drawn instead of an empty frame, and the user is told which file and what is shown.
void CVeldoranView::ShowStartSheetStandIn()
{
    CVeldoranDoc& doc = *m_pDoc;
    const auto standIn = StartSheetStandInFor(doc.folders.m_strSheetIndexFile, doc.position.m_strMapName);
    if (!standIn)
        return;
    doc.position.m_strMapName = standIn->sheetName;
    doc.FindSheetByName(doc.position.m_strMapName, doc.folders.m_strSheetIndexFile);
    vd::ui::AfxMessageBox(standIn->message, vd::MB_OK | vd::MB_ICONEXCLAMATION);
}

// A prompt takes its line whole: the status line it stands on goes first (the data-source caption
// at the foot, or at the top the status line of the point the pointer rested on, the map under it
// as drawn), and the prompt is written whole in its white box, in a narrower font where the box is
// too narrow for it in the view's.
void CVeldoranView::WritePrompt(const vd::Rect& box, int x, int y, const std::string& text, PromptLine line)
{
    vd::ClientDc window = GetDC();
    if (!window)
        return;
    if (line == PromptLine::Top) {
        const vd::Rect status = statuslines::ItemStatusBox(m_nSavedWidth);
        SaveRestoreMap(1, status.left, status.top, status.left, status.top, status.right, status.bottom);
    } else {
        EraseDataSourceCaption(*this, *window);
    }
    window->Rectangle(box.left, box.top, box.right, box.bottom);
    const vd::Font font = vd::fontFittingWidth(*window, text, box.right - 2 - x);
    const vd::Font previousFont = window->SelectObject(font);
    const vd::COLORREF previous = window->SetTextColor(vd::RGB(255, 0, 0));
    window->TextOut(x, y, text);
    window->SetTextColor(previous);
    window->SelectObject(previousFont);
}

void CVeldoranView::OnEnlargeSheet()
{
    CVeldoranDoc& doc = *m_pDoc;
    const int h = m_nSavedHeight;
    const bool wide = m_nSavedWidth > 800;
    if (EndToolBefore(3) || doc.repaint.m_bMapOnScreen != 1)
        return;
    doc.pointer.m_nMouseTool = 3;
    doc.pointer.m_nMouseMode = 8;
    const vd::Rect box = statuslines::RangePromptBox(m_nSavedWidth, h);
    if (wide)
        WritePrompt(box, 15, 5, "指定する範囲の左上隅で左ﾎﾞﾀﾝを押して、右下隅までﾄﾞﾗｯｸﾞしてください!!", PromptLine::Top);
    else
        WritePrompt(box, 2, h - 18, "指定する範囲の左上隅で左ﾎﾞﾀﾝを押して右下隅までﾄﾞﾗｯｸﾞ!!", PromptLine::Bottom);
}

bool CVeldoranView::EndToolBefore(int tool)
{
    CVeldoranDoc& doc = *m_pDoc;
    const int on = doc.pointer.m_nMouseTool;
    if (on != 0)
        doc.EndMouseTool();
    return on == tool;
}

void CVeldoranView::TakeToolPromptAway(int tool)
{
    if (tool == 5) {
        m_pNavigation->ClearRoutePrompt();
    } else if (tool == 3) {
        m_nDragState = 9999;
        // The line the prompt took comes back whole with the map under it.
        const vd::Rect line = statuslines::RangePromptLine(m_nSavedWidth, m_nSavedHeight);
        SaveRestoreMap(1, line.left, line.top, line.left, line.top, line.right, line.bottom);
    }
}

void CVeldoranView::OnCreateRouteMap()
{
    CVeldoranDoc& doc = *m_pDoc;
    const int h = m_nSavedHeight;
    const bool wide = m_nSavedWidth > 800;
    if (EndToolBefore(5))
        return;
    doc.pointer.m_nMouseTool = 5;
    doc.pointer.m_nMouseMode = 9;
    m_nRoutePointCount = 0;
    WritePrompt(statuslines::RouteClickPromptBox(m_nSavedWidth, h), wide ? 470 : 7, h - 22,
                "<ﾃｷｽﾄ・画像のﾙｰﾄﾏｯﾌﾟ>   登録地点をｸﾘｯｸ！ (最後はﾀﾞﾌﾞﾙｸﾘｯｸ)", PromptLine::Bottom);
}

void CVeldoranView::OnTextFont()
{
    vd::LogFont font = m_fontText.IsNull() ? m_logFontText : m_fontText.GetLogFont();
    if (vd::ui::chooseFont(font)) {
        m_fontText.DeleteObject();
        if (font.lfHeight > 24)
            font.lfHeight = 25;
        else if (font.lfHeight < -24)
            font.lfHeight = -25;
        m_fontText.CreateFontIndirect(font);
        m_logFontText = font;
        m_pNavigation->SetViewButton(30, "", 0, 0, 0, 0);
        m_pNavigation->SetViewButton(31, "", 0, 0, 0, 0);
    }
    m_pDoc->repaint.m_bMapOnScreen = 0;
    InvalidateView(true);
}

void CVeldoranView::OnElevationLegend()
{
    const CVeldoranDoc& doc = *m_pDoc;
    if (auto* legend = Tovendlg().OnLegendElevetion.fn)
        legend(doc.colours.m_nPaletteNo, doc.folders.m_strPaletteDir, int(doc.colours.m_crLakeColour));
}

void CVeldoranView::OnSlideShowSettings()
{
    CVeldoranDoc& doc = *m_pDoc;
    auto* slideSet = Tovendlg().OnSlideSet.fn;
    if (!slideSet)
        return;
    const std::string answer =
        slideSet(m_nAlbumPlayOption, m_nPageInterval, m_nSlideSize, m_strSlideMemo, doc.entry.m_strSlidePlayMode,
                 m_strShowSeconds, m_strSlideLocator, m_strJpgInSlide);
    if (answer.empty())
        return;
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() < 7) {
        const std::size_t bar = answer.find('|', start);
        if (bar == std::string::npos)
            return; // a short answer is no settings
        fields.push_back(answer.substr(start, bar - start));
        start = bar + 1;
    }
    const std::string rest = answer.substr(start);
    m_nAlbumPlayOption = vd::parseInt(fields[0]);
    m_nPageInterval = vd::parseInt(fields[1]);
    m_nSlideSize = vd::parseInt(fields[2]);
    m_strSlideMemo = fields[3];
    doc.entry.m_strSlidePlayMode = fields[4];
    m_strPlayMode = fields[4];
    m_strShowSeconds = fields[5];
    m_strSlideLocator = fields[6];
    if (rest != m_strJpgInSlide) {
        m_strJpgInSlide = rest;
        vd::ProfileStore().writeString("System", "JPGinSlide", rest);
    }
}

void CVeldoranView::OnCopyMap()
{
    // The old copy took the screen one pixel in from the client's left edge.
    const vd::ui::Rect client = GetClientRect();
    vd::copyWindowToClipboard(*this, vd::Rect{1, 0, client.right, client.bottom});
}

bool CVeldoranView::ArrowKeysMove() const
{
    // Only a sheet map on screen: a table or page drawn over the kept map leaves the mode as it
    // was but takes the map off the screen.
    return m_pDoc->repaint.m_nMapDisplayMode == map_display::kMapShown && m_pDoc->position.m_nMapType == 1 &&
           m_pDoc->repaint.m_bMapOnScreen == 1;
}

void CVeldoranView::OnArrowKey(int commandId)
{
    static constexpr int kButtons[] = {312, 314, 316, 318};
    if (ArrowKeysMove())
        m_pNavigation->RunButtonCommand(kButtons[commandId - ID_ARROW_UP]);
}

void CVeldoranView::OnSlideShowStart()
{
    // A show started into a drag would draw the dragged symbol over its pages and take the drop
    // from the map it hides.
    if (m_bPointPressed)
        return;
    OnAlbumStart();
}

void CVeldoranView::OnAlbumStop()
{
    m_pNavigation->RunButtonCommand(327);
}
