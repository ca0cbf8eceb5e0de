// The map view: construction, its tools, the off-screen copies, the window events and the end of
// its modeless dialogs.
#include "view/window/VeldoranView.h"

#include "app/document/MapDisplayMode.h"
#include "app/document/VeldoranDoc.h"
#include "app/libraries/LibraryLoading.h"
#include "graphics/BackgroundShade.h"
#include "platform/dc/ImageDc.h"
#include "platform/sys/ProfileStore.h"
#include "platform/ui/windows/FrameWindow.h"
#include "view/common/MapPalette.h"
#include "view/common/ViewMessages.h"
#include "view/findplace/FindPlaceDialog.h"
#include "view/layercommands/FormatFileCommand.h"
#include "view/layercommands/GeologyTableCommand.h"
#include "view/layercommands/LayerCommandDocument.h"
#include "view/menubars/MenuBars.h"
#include "view/menus/MenuDocument.h"
#include "view/navigation/ViewNavigation.h"
#include "view/pages/ViewPages.h"
#include "view/pointer/PointerActions.h"
#include "view/registration/PointRegistration.h"
#include "view/routes/RouteAreaMaps.h"
#include "view/sheetmap/SheetSelectDialog.h"
#include "view/window/ViewActivation.h"
#include "view/window/ViewBaseMap.h"

namespace {

// The view's pens are the palette's first 25 but for pen 18, which is dotted red here.
vd::Pen ViewPen(int index) { return index == 18 ? vd::Pen(vd::PS_DOT, 1, vd::RGB(255, 0, 0)) : RendererPen(index); }

} // namespace

// Order matters here: the tools and dialogs exist before any command is connected, and the
// layer-command document is made before the two commands that are handed it. The pieces made last
// take *this and reach the rest through ViewFrame.
CVeldoranView::CVeldoranView(CVeldoranDoc& document) : m_pDoc(&document)
{
    m_pDlgSheetSelect = std::make_unique<CDlgSheetSelect>(CDlgSheetSelect::ModelessTag{}, this);
    m_pDlgFindPlace = std::make_unique<CDlgFindPlace>(this);
    // Made here as well as in OnInitialUpdate, so the off-screen copies have a memory context from
    // construction on.
    m_pMemDC = std::make_unique<vd::ImageDc>();
    CreateTools();
    // Falls back to "on" when the profile has no System/JPGinSlide entry.
    m_strJpgInSlide = vd::ProfileStore().getString("System", "JPGinSlide", "on");
    LoadDovanne();
    document.ConnectFrameCommands(m_drawFrame);
    ConnectCommands();
    ConnectMapCommands();
    m_pLayerCommands = std::make_unique<LayerCommandDocument>(LayerCommandDocument{
        document, document.folders, document.repaint, [&document] { return document.IsAnyLayerSelected(2) == 1; }});
    ConnectFormatFileCommand(*this, *m_pLayerCommands);
    ConnectGeologyTableCommand(*this, *m_pLayerCommands);
    m_pMenuParts = std::make_unique<MenuDocument>(
        MenuDocument{document.folders, document.menus, document.entry, document.environment, document.repaint,
                     document.pointer, document.position, document.registered,
                     [&document](int item, int menu) { document.RunMenuBarEntry(item, menu); },
                     [&document](const std::string& name) { document.ShowSheetByName(name); },
                     [&document](int index) { document.OpenGuideMap(index); }});
    ConnectMenuBarCommands(*this);
    m_pBaseMap = std::make_unique<ViewBaseMap>(*this);
    m_pNavigation = std::make_unique<ViewNavigation>(*this);
    m_pPages = std::make_unique<ViewPages>(
        *this, *m_pNavigation,
        PageDocumentParts{document.entry, document.environment, document.repaint, document.position, document.folders});
    m_pPointer = std::make_unique<PointerActions>(*this);
    m_pRegistration = std::make_unique<PointRegistration>(*this);
    m_pRouteMaps = std::make_unique<RouteAreaMaps>(*this);
    // The document calls back when a mouse tool ends, so that the view takes the tool's prompt
    // away; the destructor removes this hook first.
    document.pointer.m_fnToolEnded = [this](int tool) { TakeToolPromptAway(tool); };
}

CVeldoranView::~CVeldoranView()
{
    // Cleared before anything else, so that the document cannot call into a view that is being
    // destroyed.
    m_pDoc->pointer.m_fnToolEnded = nullptr;
    // Each modeless dialog's window is destroyed only if it was created.
    if (m_pDlgSheetSelect && m_pDlgSheetSelect->IsWindow())
        m_pDlgSheetSelect->DestroyWindow();
    if (m_pDlgFindPlace && m_pDlgFindPlace->IsWindow())
        m_pDlgFindPlace->DestroyWindow();
}

void CVeldoranView::CreateTools()
{
    // Starts from the stock system font's description, then changes only its height, its width (0
    // leaves the width to the font mapper) and its face.
    vd::LogFont label = vd::StockFont(vd::SYSTEM_FONT).GetLogFont();
    label.lfHeight = -16;
    label.lfWidth = 0;
    label.lfFaceName = "ＭＳ ゴシック";
    m_fontLabel.CreateFontIndirect(label);
    m_fontText.CreateFont(16, 0, 0, 0, vd::FW_NORMAL, false, false, false, vd::SHIFTJIS_CHARSET, vd::OUT_TT_PRECIS,
                          vd::CLIP_DEFAULT_PRECIS, vd::PROOF_QUALITY, vd::VARIABLE_PITCH | vd::FF_MODERN,
                          "ＭＳ ゴシック");
    // The text font's description is kept so that later code can read its settings.
    m_logFontText = m_fontText.GetLogFont();
    // The brushes come straight from the palette; the pens go through ViewPen, which swaps pen 18
    // for a dotted red one.
    for (int i = 0; i < kBrushCount; ++i)
        m_aBrush[i] = RendererBrush(i);
    for (int i = 0; i < kPenCount; ++i)
        m_aPen[i] = ViewPen(i);
    // White placeholders until RebuildBackgroundTools makes them from the document's background
    // colour.
    m_pBackgroundBrush = std::make_unique<vd::Brush>(vd::RGB(255, 255, 255));
    m_pBackgroundShadeBrush = std::make_unique<vd::Brush>(vd::RGB(255, 255, 255));
    m_pBackgroundShadePen = std::make_unique<vd::Pen>(vd::PS_SOLID, 1, vd::RGB(255, 255, 255));
}

void CVeldoranView::RebuildBackgroundTools()
{
    // The shade brush and the shade pen are both derived from the same background colour, so all
    // three tools match.
    const vd::COLORREF shade = shade::ShadeColour(m_pDoc->colours.m_crBackground);
    m_pBackgroundBrush = std::make_unique<vd::Brush>(m_pDoc->colours.m_crBackground);
    m_pBackgroundShadeBrush = std::make_unique<vd::Brush>(shade);
    m_pBackgroundShadePen = std::make_unique<vd::Pen>(shade::ShadePen(m_pDoc->colours.m_crBackground));
}

void CVeldoranView::OnInitialUpdate()
{
    vd::View::OnInitialUpdate();
    // Memory device contexts here need no device of their own: the back buffer is true colour.
    if (!m_pMemDC)
        m_pMemDC = std::make_unique<vd::ImageDc>();
}

void CVeldoranView::OnActivateWindow(bool active)
{
    OnViewWindowActivation(*this, active);
}

void CVeldoranView::InvalidateView(bool erase)
{
    // The erase request is sticky: a later call without erase does not cancel an earlier one, and
    // this method never clears it.
    m_bErasePending = m_bErasePending || erase;
    Invalidate(erase);
}

void CVeldoranView::OnEraseBkgnd(vd::Dc& window)
{
    CVeldoranDoc& doc = *m_pDoc;
    // A layer command's library dialog leaves this flag set; the erase restores the map mode saved
    // before the dialog and notes that the dialog erased the map.
    if (doc.repaint.m_bLayerDialogOpen == 1) {
        doc.repaint.m_bLayerDialogOpen = 0;
        doc.repaint.m_nMapDisplayMode = doc.repaint.m_nSavedMapDisplayMode;
        doc.repaint.m_bMapErasedByDialog = 1;
    }
    EraseWindow(window);
}

void CVeldoranView::EraseWindow(vd::Dc& window)
{
    const vd::ui::Rect client = GetClientRect();
    // Always white, whatever the document's background colour is.
    window.FillSolidRect(vd::Rect{0, 0, client.right, client.bottom}, vd::RGB(255, 255, 255));
}

void CVeldoranView::OnUpdate(vd::View*, std::intptr_t)
{
    CVeldoranDoc& doc = *m_pDoc;
    // A cleared main map becomes a main-map draw with an erase.
    if (doc.repaint.m_nMapDisplayMode == map_display::kMainMapCleared) {
        doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
        InvalidateView(true);
        return;
    }
    // Only the picture mode and map figure 1 repaint without an erase; every other mode erases
    // first.
    InvalidateView(!(doc.repaint.m_nMapDisplayMode == map_display::kPicture || doc.position.m_nMapFigure == 1));
}

void CVeldoranView::OnSize(int, int)
{
    // Any resize takes the view's on-screen buttons away.
    m_pNavigation->RemoveViewButtons(1);
}

void CVeldoranView::OnVScroll(int code, int pos, vd::ScrollBar* bar)
{
    if (m_pNavigation)
        m_pNavigation->OnVScroll(code, pos);
    vd::View::OnVScroll(code, pos, bar);
}

void CVeldoranView::OnMove()
{
    CVeldoranDoc& doc = *m_pDoc;
    // A move or resize forgets that the map is on screen and turns the mouse tool off, with mouse
    // mode 3.
    doc.repaint.m_bMapOnScreen = 0;
    doc.pointer.m_nMouseTool = 0;
    doc.pointer.m_nMouseMode = 3;
    const vd::ui::Rect client = GetClientRect();
    // This client size is what SaveRestoreMap copies while a mouse tool is active.
    m_nSavedWidth = client.right;
    m_nSavedHeight = client.bottom;
    // Only a mode that a drawing kept: a resize before the first map was drawn (a window manager
    // framing the window at start) keeps the drawing that is due.
    if (doc.repaint.m_nSavedMapDisplayMode != map_display::kIdle)
        doc.repaint.m_nMapDisplayMode = doc.repaint.m_nSavedMapDisplayMode;
    // As with the mode and the name, only a non-empty saved value replaces the document's current
    // one.
    if (!m_strSavedEntryParam.empty())
        doc.entry.m_strEntryParam = m_strSavedEntryParam;
    // Only a name that a drawing kept: a resize before any map was drawn keeps the current name.
    if (!m_strSavedMapName.empty())
        doc.position.m_strMapName = m_strSavedMapName;
    InvalidateView(false);
}

void CVeldoranView::OnActivateView(bool activate)
{
    CVeldoranDoc& doc = *m_pDoc;
    if (activate) {
        if (doc.repaint.m_nMapDisplayMode != map_display::kSuspended)
            doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
        return;
    }
    const int mode = doc.repaint.m_nMapDisplayMode;
    const int tool = doc.pointer.m_nMouseTool;
    // For modes 20, 13 and 9, and for mouse tools 1, 2 and 4, deactivation leaves everything as it
    // is.
    if (mode == 20 || mode == 13 || mode == 9 || tool == 1 || tool == 2 || tool == 4)
        return;
    // Every other deactivation stores -999 in m_nReactivated, sets picture state 1 and marks the
    // map as shown.
    doc.repaint.m_nReactivated = -999;
    m_nPictureState = 1;
    doc.repaint.m_nMapDisplayMode = map_display::kMapShown;
    // The range's and the route's tools go off, their prompts with them.
    if (tool != 0)
        doc.EndMouseTool();
}

void CVeldoranView::OnBeginPrinting()
{
    // m_nPrintState is -1 from the start of printing and 1 after it ends.
    m_nPrintState = -1;
}

void CVeldoranView::OnEndPrinting()
{
    m_nPrintState = 1;
    // After printing, the text page is drawn again with an erase, and the saved entry parameter is
    // dropped so that OnMove cannot bring it back.
    m_pDoc->repaint.m_nMapDisplayMode = map_display::kTextPage;
    m_strSavedEntryParam.clear();
    InvalidateView(true);
}

std::intptr_t CVeldoranView::OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // The view's two private messages: the end of a modeless dialog, and the release of navigation
    // controls that have been retired.
    if (message == WM_VIEWDIALOGDONE)
        return OnViewDialogDone();
    if (message == WM_RELEASEVIEWCONTROLS) {
        if (m_pNavigation)
            m_pNavigation->ReleaseRetiredControls();
        return 0;
    }
    return vd::View::OnMessage(message, wParam, lParam);
}

std::intptr_t CVeldoranView::OnViewDialogDone()
{
    CVeldoranDoc& doc = *m_pDoc;
    switch (doc.pointer.m_nActiveViewDialog) {
    case 0:
        // An ending the sheet dialog does not accept leaves no active dialog; otherwise the sheet
        // choice is applied. A missing dialog also leads to the choice being applied.
        if (m_pDlgSheetSelect && !HandleSheetDialogDone(*m_pDlgSheetSelect))
            doc.pointer.m_nActiveViewDialog = -1;
        else
            m_pNavigation->ApplySheetChoice();
        break;
    case 1:
    case 2: {
        const bool places = doc.pointer.m_nActiveViewDialog == 1;
        const int state = m_pDlgFindPlace->m_nModelessState;
        if (state != 2) { // Cancel, Escape or the close box
            EndFindPlaceSearch();
            break;
        }
        if (places)
            m_pNavigation->ApplyPlaceChoice();
        else
            m_pNavigation->ApplyMunicipalityChoice();
        // A shown place ends the place search; a changed search setting has opened the dialog
        // anew (its state is 1 again). The municipality search stays open: the chosen
        // municipality is drawn only while its dialog is.
        const int after = m_pDlgFindPlace->m_nModelessState;
        // The search ends only if the dialog is still in state 2 and still the place dialog, so a
        // dialog that ApplyPlaceChoice reopened stays open.
        if (places && after == 2 && doc.pointer.m_nActiveViewDialog == 1)
            EndFindPlaceSearch();
        break;
    }
    default:
        break;
    }
    return 0;
}

void CVeldoranView::EndFindPlaceSearch()
{
    CVeldoranDoc& doc = *m_pDoc;
    if (m_pDlgFindPlace->IsWindow())
        m_pDlgFindPlace->DestroyWindow();
    if (doc.pointer.m_nActiveViewDialog == 1) {
        if (doc.pointer.m_nFindPlaceKind == 2)
            doc.pointer.m_nFindPlaceKind = 1;
    } else {
        // The chosen municipality is outlined only while its dialog is open: the map is drawn
        // again without it.
        if (!doc.pointer.m_strFindMunicipality.empty() && doc.repaint.m_nMapDisplayMode == map_display::kMapShown) {
            doc.repaint.m_nMapDisplayMode = map_display::kMainMap;
            InvalidateView(true);
        }
        // The municipality is forgotten whether or not the map was drawn again.
        doc.pointer.m_strFindMunicipality.clear();
        if (doc.pointer.m_nFindPlaceKind == 3)
            doc.pointer.m_nFindPlaceKind = 1;
    }
    // The search text belonged to the closed window: the next one starts unfiltered.
    m_pDlgFindPlace->m_strSearch.clear();
    doc.pointer.m_nActiveViewDialog = -1;
}

// Both directions select the copy into m_pMemDC and then select the previous bitmap back, which
// leaves the copy free to be deleted or reused. A restore (flag 1) with no saved copy does
// nothing. A save makes the copy anew at w x h, compatible with the window, and fills it with the
// memory context's current brush. It then copies the window's region at (x, y) into the copy at
// (a, b).
void CVeldoranView::CopyOffScreen(vd::Bitmap& copy, int flag, int x, int y, int a, int b, int w, int h)
{
    auto transfer = [&](vd::Dc& window) {
        if (flag == 1) {
            if (copy.IsNull())
                return;
            const vd::Bitmap previous = m_pMemDC->SelectObject(copy);
            window.BitBlt(x, y, w, h, m_pMemDC.get(), a, b, vd::SRCCOPY);
            m_pMemDC->SelectObject(previous);
            return;
        }
        // A zero or negative size, or a failed creation, deletes the copy, so a later restore
        // draws nothing.
        if (w <= 0 || h <= 0 || !copy.CreateCompatibleBitmap(&window, w, h)) {
            copy.DeleteObject();
            return;
        }
        const vd::Bitmap previous = m_pMemDC->SelectObject(copy);
        m_pMemDC->PatBlt(0, 0, w, h, vd::PATCOPY);
        m_pMemDC->BitBlt(a, b, w, h, &window, x, y, vd::SRCCOPY);
        m_pMemDC->SelectObject(previous);
    };
    // While OnDraw runs, "the window" is the back buffer that ViewWindowDcScope set. Otherwise a
    // client context of the real window is taken, and nothing happens when none can be had.
    if (m_pWindowDc) {
        transfer(*m_pWindowDc);
        return;
    }
    vd::ClientDc window = GetDC();
    if (window)
        transfer(*window);
}

void CVeldoranView::SaveRestoreMap(int flag, int x, int y, int a, int b, int right, int bottom)
{
    // While a mouse tool is active, the whole client area as sized at the last OnMove is copied
    // from the origin, whatever was asked, and m_nSavedX and m_nSavedY are reset. For example, an
    // 800 x 600 client with a = b = 0 copies 800 x 600 from (0, 0).
    if (m_pDoc->pointer.m_bMouseToolActive == 1) {
        right = m_nSavedWidth;
        bottom = m_nSavedHeight;
        m_nSavedX = m_nSavedY = 0;
        x = y = 0;
    }
    CopyOffScreen(m_pMapSaveBitmap, flag, x, y, a, b, right - a, bottom - b);
}

void CVeldoranView::SaveRestorePatch(int flag, int x, int y, int a, int b, int right, int bottom)
{
    // The patch has its own copy, so saving a patch leaves the whole map's copy intact.
    CopyOffScreen(m_pPatchSaveBitmap, flag, x, y, a, b, right - a, bottom - b);
}

void CVeldoranView::SetFrameTitle(const std::string& title)
{
    // Does nothing when the view has no parent frame.
    if (vd::FrameWindow* frame = GetParentFrame())
        frame->SetWindowText(title);
}
