// The commands of the on-screen buttons, the return button, the overview frame of the drag
// overview, the listed sheets and the choices of the view's modeless dialogs.
#include "app/document/MapDisplayMode.h"
#include "app/registration/SheetCorner.h"
#include "view/navigation/ViewNavigation.h"

#include "app/document/VeldoranDoc.h"
#include "platform/ui/dialogs/Controls.h"
#include "view/common/MouseMode.h"
#include "view/common/RenderContext.h"
#include "view/common/ViewCommandIds.h"
#include "view/common/ViewFrame.h"
#include "view/common/ViewState.h"
#include "view/findplace/FindPlaceDialog.h"
#include "view/overview/Overview.h"
#include "view/pages/ViewPages.h"
#include "view/sheetmap/SheetSelectDialog.h"

#include <algorithm>

namespace {

// The find-place dialog's choice: its place text, region, two settings and the chosen entry's
// mesh code. A place is shown by its record, a municipality by its code.
struct PlaceChoice {
    // The dialog's picked code when its place mode is 3 (a municipality), its picked record
    // otherwise; ApplyPlaceChoice stores it as the searched place, ApplyMunicipalityChoice as the
    // searched municipality.
    std::string place;
    std::string district;
    // Taken from the dialog's place mode and compared with the document's stored kind, so that a
    // change reopens the dialog instead of showing a sheet.
    int kind = 1;
    // The dialog's show-registered flag, as 0 or 1, compared with the stored option in the same
    // way as the kind.
    int option = 0;
    std::string meshCode;
};

// Reads the dialog's fields into a PlaceChoice in field order; it changes nothing in the dialog or
// the document.
PlaceChoice ChosenPlace(const CDlgFindPlace& dialog)
{
    const bool municipality = dialog.m_nPlaceMode == 3;
    return {municipality ? dialog.m_strPickedCode : dialog.m_strPickedRecord, dialog.m_strRegion, dialog.m_nPlaceMode,
            dialog.m_bShowRegistered, dialog.m_strMeshCode};
}

} // namespace

// The references into the document's parts live as long as the document that the view returns, and
// every later member function reads and writes through them.
ViewNavigation::ViewNavigation(ViewFrame& view)
    : m_view(view), m_doc(*view.GetDocument()), m_entry(m_doc.entry), m_spec(m_doc.spec), m_pointer(m_doc.pointer),
      m_routes(m_doc.routes)
{
    // Each slot starts with a button object that has no window; PlaceButton later swaps it for a
    // new one.
    for (auto& button : m_apNumberedButton)
        button = std::make_unique<vd::Button>();
    for (auto& button : m_apKindButton)
        button = std::make_unique<vd::Button>();
    // The page scroll bar also starts windowless, until CreatePageScrollBar makes one with a
    // window.
    m_pPageScrollBar = std::make_unique<vd::ScrollBar>();
    // Connected last, once the button slots exist, because the handlers capture this and call into
    // the slots.
    ConnectCommands();
}

ViewNavigation::~ViewNavigation() = default;

void ViewNavigation::ConnectCommands()
{
    // One handler for the range 311..335, and 346 on its own because it lies outside that range.
    m_view.Window().OnCommandRange(311, 335, [this](int id) { RunButtonCommand(id); });
    m_view.Window().OnCommand(346, [this] { RunButtonCommand(346); });
}

void ViewNavigation::RunButtonCommand(int id)
{
    SheetDrawState& draw = m_view.DrawFrame();
    CVeldoranDoc& doc = m_doc;
    const int mode = doc.repaint.m_nMapDisplayMode;
    // Ids 311..314 give n = 1..4. Off the prefecture map (map type 2) they show listed sheets
    // 11..14. On it, n of 1 or 2 in the saved route-area mode shows route information 0 or 1;
    // otherwise n - 1 (0..3) becomes the prefecture selection and the main map is repainted.
    if (id >= 311 && id <= 314) {
        const int n = id - 310;
        if (doc.position.m_nMapType != 2) {
            ShowListedSheet(10 + n);
        } else if (n <= 2 && doc.repaint.m_nSavedMapDisplayMode == map_display::kRouteAreaIndex) {
            doc.ShowRouteInformation(draw, n - 1);
        } else {
            doc.position.m_nPrefectureSel = n - 1;
            doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
            doc.repaint.m_bMapOnScreen = 0;
            m_view.InvalidateView(true);
        }
        return;
    }
    // Acts only when no map is on screen or the document's frame differs from the view's frame
    // kind, so a repeat click on the shown sheet does nothing.
    if (id == 315) {
        if (doc.repaint.m_bMapOnScreen == 0 || doc.position.m_nMapFrame != m_view.State().m_nViewFrameKind)
            ShowListedSheet(15);
        return;
    }
    if (id >= 316 && id <= 319) {
        ShowListedSheet(id - 300);
        return;
    }
    switch (id) {
    // With prefecture selection 4 this only selects the prefecture map. Otherwise a prefecture map
    // falls back to the sheet map, the range is left and the sheet-select setting picks the
    // dialog, the index or the drag overview; any other setting just repaints in the current mode.
    case 322:
        if (doc.position.m_nPrefectureSel == 4) {
            doc.SelectPrefectureMap();
            return;
        }
        m_view.State().m_nPictureState = 1;
        doc.statistics.m_nShow = -1;
        if (doc.position.m_nMapType == 2) {
            doc.position.m_nMapType = 1;
            doc.position.m_nMapFigure = doc.position.m_nMapFigureCopy;
        }
        doc.position.LeaveRange();
        if (doc.environment.m_strSheetSelect == "DIALOG") {
            doc.repaint.m_bMapOnScreen = 0;
            // Returns before the repaint because the dialog takes over from here.
            m_view.OpenSheetDialog();
            return;
        }
        if (doc.environment.m_strSheetSelect == "INDEX") {
            doc.repaint.m_bMapOnScreen = 0;
            doc.repaint.m_nMapDisplayMode = map_display::kSheetIndex;
        } else if (doc.environment.m_strSheetSelect == "MAP") {
            doc.repaint.m_nMapDisplayMode = map_display::kDragOverview;
        }
        m_view.InvalidateView(true);
        return;
    case 323:
        // Without a chosen statistic the buttons select text or a picture; with one they show the
        // prefecture data or data list dialog 2.
        if (!doc.statistics.Chosen()) {
            doc.SelectText(draw);
        } else {
            m_view.SetPrefectureDataDisplay();
            m_view.InvalidateView(true);
        }
        return;
    case 324:
        if (!doc.statistics.Chosen()) {
            doc.SelectPicture(draw);
        } else {
            m_view.ShowDataListDialog(2);
        }
        return;
    case 325:
        m_view.OnRedisplayMap();
        return;
    case 326:
    case 328:
        // In display modes 5 and 10 these ids open the settings (328) or edit the display spec
        // (326); elsewhere they step one album page back (326) or forward (328).
        if (mode == 5 || mode == 10) {
            if (id == 328)
                m_view.OnSlideShowSettings();
            else
                doc.EditMapDisplaySpec(draw);
            return;
        }
        StepAlbumPage(id == 326 ? -1 : 1);
        return;
    case 327:
        OnButton327();
        return;
    case 329:
        m_view.State().m_strPlayMode = doc.entry.m_strSlidePlayMode;
        m_view.OnAlbumStart();
        return;
    case 330:
    case 331:
        // The mode is set before the step so that the repaint shows the text page.
        doc.repaint.m_nMapDisplayMode = map_display::kTextPage;
        m_view.Pages().StepTextPage(id == 330 ? -1 : 1);
        m_view.InvalidateView(true);
        return;
    case 332: {
        // The mode is kDataSourceOverview only while DrawSheetFrame runs: that function places the
        // Next and region buttons only in this mode. After it, the mode moves on to drag waiting.
        doc.pointer.m_nOverviewStep = 1;
        doc.repaint.m_nMapDisplayMode = map_display::kDataSourceOverview;
        vd::ClientDc window = m_view.Window().GetDC();
        if (window)
            DrawSheetFrame(*window, 0);
        // The overview drawn without a repaint: the drag on it is what the pointer does now.
        doc.repaint.m_nMapDisplayMode = map_display::kDragWaiting;
        doc.repaint.m_bMapOnScreen = 1;
        // Recomputed after the mode change, since the mouse mode is derived from the repaint,
        // pointer and view state.
        doc.pointer.m_nMouseMode = CurrentMouseMode(doc.repaint, doc.pointer, m_view.State());
        return;
    }
    case 333:
        // Nothing happens unless SelectMapType(0) returns 1; map types 1 and 2 then lose the
        // numbered buttons.
        if (doc.SelectMapType(0) != 1)
            return;
        if (doc.position.m_nMapType < 3)
            RemoveViewButtons(7);
        doc.repaint.m_nMapDisplayMode = map_display::kRedrawMap;
        doc.statistics.m_nShow = -1;
        m_view.InvalidateView(true);
        return;
    case 334:
    case 335:
        OnBlockSize(id);
        return;
    case 346:
        doc.RetrievePlaceNames();
        // Repaints only when a place-name layer was set, that is when it is not -1.
        if (doc.search.m_nPlaceNameLayer != -1)
            m_view.InvalidateView(true);
        return;
    default:
        return;
    }
}

// 334 toggles 3 x 3 and 5 x 5 (a 7 x 7 block goes back to 3 x 3), 335 5 x 5 and 7 x 7.
void ViewNavigation::OnBlockSize(int id)
{
    // Example: 334 on 49 gives 9; 335 on 9 leaves 9, because only 25 and 49 swap there.
    int& sheets = m_doc.position.m_nMapMode;
    if (id == 334)
        sheets = sheets == 9 ? 25 : sheets == 25 ? 9 : sheets == 49 ? 9 : sheets;
    else
        sheets = sheets == 25 ? 49 : sheets == 49 ? 25 : sheets;
    // The frame and its second copy are both set to 2 because the return button restores the frame
    // from that copy after a prefecture map.
    m_doc.position.m_nMapFrame = 2;
    m_doc.position.m_nMapFrameCopy2 = 2;
    ShowListedSheet(15);
}

void ViewNavigation::StepAlbumPage(int step)
{
    // The index is clamped to 0..count-1. With 5 pages, index 4 and step +1 it stays 4; with no
    // pages the upper bound is -1, so the index becomes 0.
    m_view.State().m_nPageIndex =
        std::max(0, std::min(m_view.State().m_nPageIndex + step, m_doc.entry.m_nAlbumPageCount - 1));
    // In automatic play the album mode restarts with zeroed counters and both timers stopped; in
    // manual play only the view state string is cleared. Either way the repaint is requested with
    // false.
    if (m_view.State().m_strPlayMode == "AUTO") {
        m_doc.repaint.m_nMapDisplayMode = map_display::kAlbum;
        m_view.State().m_nAlbumTicks = 0;
        m_view.State().m_nSlideTicks = 0;
        m_view.Window().KillTimer(IDT_ALBUMPAGE);
        m_view.Window().KillTimer(IDT_SLIDESHOW);
        m_view.State().m_bSlideTimerRunning = false;
    } else {
        m_doc.repaint.m_strViewState.clear();
    }
    m_view.InvalidateView(false);
}

// The return button: leaves a submarine picture, flips between one sheet and the block, goes
// back from a prefecture or guide map to the sheet map, or stops the album play.
void ViewNavigation::OnButton327()
{
    CVeldoranDoc& doc = m_doc;
    doc.entry.m_nPictureFit = 0; // album play ends: tall pictures scroll again
    // Negative submarine layers are handled first: -999 becomes 0, -888 becomes 1, and any other
    // negative value stays. Each case redisplays the map and returns.
    if (doc.depth.m_nSubmarineLayer < 0) {
        if (doc.depth.m_nSubmarineLayer == -999)
            doc.depth.m_nSubmarineLayer = 0;
        else if (doc.depth.m_nSubmarineLayer == -888)
            doc.depth.m_nSubmarineLayer = 1;
        m_view.OnRedisplayMap();
        return;
    }
    if (doc.depth.m_nSubmarineView == -999) {
        doc.depth.m_nSubmarineView = 3;
        m_view.OnRedisplayMap();
        return;
    }
    doc.environment.m_nPicturePosition = doc.environment.m_nPicturePositionCopy;
    if (m_view.State().m_nPictureState == -8888)
        m_view.State().m_nPictureState = 1;
    const int mode = doc.repaint.m_nMapDisplayMode;
    // Mode 13 skips all map handling and goes straight to stopping the album play.
    if (mode != 13) {
        if (doc.position.m_nMapType == 2 || doc.position.m_nMapType == 3) {
            RemoveViewButtons(7);
            for (int kind : {13, 14, 27})
                SetViewButton(kind, "", 0, 0, 0, 0);
        }
        if (mode == 5 || mode == 10) {
            RemoveViewButtons(6);
            if (doc.position.m_nMapType == 4) {
                RemoveViewButtons(8);
                doc.menus.m_nGuideMapIndex = -1;
            }
            doc.statistics.m_nShow = -1;
            doc.position.m_nPrefectureSel = 0;
            const bool wasPrefectureMap = doc.position.m_nMapType == 2;
            // For a map other than the sheet map, frame 1 or 2 is flipped here and flipped back
            // below, so it comes back unchanged; frame 3 becomes 1 here and 2 below. On the sheet
            // map, frames 1 and 2 swap.
            if (doc.position.m_nMapType != 1) {
                doc.position.m_nMapType = 1;
                doc.position.m_nMapFigure = doc.position.m_nMapFigureCopy;
                doc.position.m_nMapFrame = doc.position.m_nMapFrame == 1 ? 2 : 1;
            }
            if (doc.position.m_nMapFrame == 1) {
                doc.position.m_nMapFrame = 2;
            } else if (doc.position.m_nMapFrame == 2) {
                doc.position.m_nMapFrame = 1;
            } else if (doc.position.m_nMapFrame == 3) {
                doc.position.LeaveRange();
                doc.position.m_nMapFigure = doc.position.m_nMapFigureCopy;
            }
            // After a prefecture map the frame saved earlier wins; otherwise the new frame is
            // saved for that case.
            if (wasPrefectureMap)
                doc.position.m_nMapFrame = doc.position.m_nMapFrameCopy2;
            else
                doc.position.m_nMapFrameCopy2 = doc.position.m_nMapFrame;
            if (doc.position.m_nMapFigure == 0)
                doc.pointer.m_nMouseDrag = doc.pointer.m_nMouseDragCopy;
            ShowListedSheet(15);
            return;
        }
        if (doc.position.m_nMapType != 1) {
            doc.position.m_nMapType = 1;
            doc.position.m_nMapFigure = doc.position.m_nMapFigureCopy;
            ShowListedSheet(15);
            return;
        }
    }
    // The album play stops.
    StopAlbumPlay();
    RemoveViewButtons(4);
    AddViewButtons(2);
    doc.repaint.m_nMapDisplayMode = map_display::kIdle;
    // Only automatic play of a slide state clears that state and repaints; otherwise only the
    // slide caption is cleared.
    if (m_view.State().m_strPlayMode == "AUTO" && doc.repaint.m_strViewState == "JPG_SLIDE") {
        doc.repaint.m_strViewState.clear();
        m_view.InvalidateView(true);
    } else {
        m_strSlideCaption.clear();
    }
}

void ViewNavigation::StopAlbumPlay()
{
    ViewState& state = m_view.State();
    // Page index -1 marks that no album page is shown. The album timer is always killed; the other
    // two timers are killed only when their flags say they are running.
    state.m_nPageIndex = -1;
    m_view.Window().KillTimer(IDT_ALBUMPAGE);
    if (state.m_bSlideTimerRunning) {
        m_view.Window().KillTimer(IDT_SLIDESHOW);
        state.m_bSlideTimerRunning = false;
    }
    if (state.m_bAfterProgramTimerRunning) {
        m_view.Window().KillTimer(IDT_AFTERPROGRAM);
        state.m_bAfterProgramTimerRunning = false;
    }
    state.m_nAlbumTicks = 0;
}

void ViewNavigation::DrawSheetFrame(vd::Dc& dc, int flag)
{
    {
        // The inner block ends the context and its report before any button is placed. flag 0
        // draws the index frame, anything else the country frame, from the pointer's overview
        // origin.
        RenderReport report;
        RenderContext context = DocumentRenderContext(dc, m_doc, m_view.DrawFrame(), m_view.State().m_nSavedWidth,
                                                      m_view.State().m_nSavedHeight, report);
        context.originX = m_doc.pointer.m_nOverviewOriginX;
        DrawOverview(context, {flag != 0 ? OverviewMap::CountryFrame : OverviewMap::IndexFrame,
                               m_doc.repaint.m_nMapDisplayMode});
    }
    // Buttons are added only for the index frame in the data-source overview. A width above 800
    // moves Next from 155..201 to 225..271. Kind 12 uses the row layout: x = width-140, button
    // width 65, extra height 1.
    if (flag == 0 && m_doc.repaint.m_nMapDisplayMode == map_display::kDataSourceOverview) {
        const bool wide = m_view.State().m_nSavedWidth > 800;
        SetViewButton(32, "Next", wide ? 225 : 155, 219, wide ? 271 : 201, 243);
        SetViewButton(12, "他地域", m_view.State().m_nSavedWidth - 140, 8, 65, 1);
    }
}

// A listed sheet: 11..19 the 3 x 3 block around the current sheet, 15 the sheet itself.
void ViewNavigation::ShowListedSheet(int index)
{
    // Any index but 15 sets the sheet button state to 1; the range is always left before the sheet
    // is shown.
    if (index != 15)
        m_nSheetButtonState = 1;
    m_doc.position.LeaveRange();
    m_doc.ShowSheetByIndex(index);
}

void ViewNavigation::ApplySheetChoice()
{
    CDlgSheetSelect* dialog = &m_view.SheetDialog();
    if (!dialog)
        return;
    // Copies the dialog's region, chosen name and view value into the document, then finds the
    // sheet by name in the sheet index file and repaints the main map.
    m_doc.position.m_strDistrict = dialog->m_strRegion;
    m_doc.position.m_strMapName = dialog->m_strChosenName;
    m_doc.spec.m_nPointPopup = dialog->m_nViewValue;
    m_doc.FindSheetByName(m_doc.position.m_strMapName, m_doc.folders.m_strSheetIndexFile);
    m_doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
    m_view.InvalidateView(true);
}

// The find-place dialog's choice: a changed search setting opens the dialog anew in it; else
// the chosen place's sheet is shown.
void ViewNavigation::ApplyPlaceChoice()
{
    const PlaceChoice choice = ChosenPlace(m_view.FindPlaceDialog());
    m_doc.pointer.m_strFindPlace = choice.place;
    m_doc.position.m_strDistrict = choice.district;
    // Compared before the stored values are overwritten; otherwise no change would ever be seen.
    const bool changed =
        choice.kind != m_doc.pointer.m_nFindPlaceKind || choice.option != m_doc.pointer.m_nFindPlaceOption;
    m_doc.pointer.m_nFindPlaceKind = choice.kind;
    m_doc.pointer.m_nFindPlaceOption = choice.option;
    if (changed) {
        // The old dialog window is destroyed and the active dialog cleared to -1 before it opens
        // again with the new setting.
        if (m_view.FindPlaceDialog().IsWindow())
            m_view.FindPlaceDialog().DestroyWindow();
        m_doc.pointer.m_nActiveViewDialog = -1;
        m_view.OpenFindPlaceDialog();
        return;
    }
    ShowMeshCodeSheet(choice.meshCode);
}

void ViewNavigation::ApplyMunicipalityChoice()
{
    const PlaceChoice choice = ChosenPlace(m_view.FindPlaceDialog());
    m_doc.pointer.m_strFindMunicipality = choice.place;
    m_doc.position.m_strDistrict = choice.district;
    ShowMeshCodeSheet(choice.meshCode);
}

void ViewNavigation::ShowMeshCodeSheet(const std::string& meshCode)
{
    const std::string sheet = MeshCodeToSheetName(m_doc.folders, meshCode);
    if (sheet.empty())
        return; // an unknown place leaves the map where it is
    // The sheet goes into both the map name and entry 0, and entry 0 is the one shown.
    m_doc.position.m_strMapName = sheet;
    m_doc.position.m_astrMapEntry[0] = sheet;
    m_doc.ShowSheetByIndex(0);
}
