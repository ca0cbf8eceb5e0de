// The view's window events (update, activation, the erase after a library dialog) and its own
// commands.
#include "MapViewFixture.h"

#include "platform/ui/windows/Clipboard.h"
#include "platform/ui/windows/WindowImpl.h"
#include "view/common/MapPalette.h"
#include "view/navigation/ViewNavigation.h"
#include "view/window/ViewActivation.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

using namespace viewtest;

// Mode 500 only lasts until the next update, which turns it into 5; the loop then shows which
// modes the update erases before drawing.
TEST_F(MapView, AnUpdateTurnsMode500IntoTheMainMapAndErasesButForPictures)
{
    PastFirstPaint();
    doc->repaint.m_nMapDisplayMode = 500;
    doc->UpdateAllViews();
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);

    // An update that erases shows white before the repaint draws; a picture keeps the window.
    for (const auto& [mode, erased] : {std::pair{10, true}, std::pair{17, false}}) {
        // Blue is a colour neither outcome draws, so pixel (5, 5) tells an erase (white) from a
        // window left alone (still blue).
        picture->FillSolidRect(vd::Rect{0, 0, kWidth, kHeight}, vd::RGB(0, 0, 255));
        doc->repaint.m_nMapDisplayMode = mode;
        view->standIns.drawPicture = [] {};
        doc->UpdateAllViews();
        // Without this the repaint could copy the saved map back over the erase, and mode 10 would
        // not show white.
        view->MapCopy().DeleteObject(); // nothing saved to copy back
        Repaint();
        EXPECT_EQ(picture->GetPixel(5, 5), erased ? vd::RGB(255, 255, 255) : vd::RGB(0, 0, 255)) << mode;
    }
}

TEST_F(MapView, ActivationShowsTheMainMapAndDeactivationKeepsTheMapOnScreen)
{
    struct Case {
        int mode;
        int tool;
        bool active;
        int modeAfter;
        int toolAfter;
    };
    // Worked cases: an activation turns 10 into 5 and leaves -30 alone; a deactivation turns 5
    // into 10 only with tool 3, which it also clears to 0, while tools 1, 2 and 4 keep mode 5.
    for (const Case& c : {Case{10, 0, true, 5, 0}, Case{-30, 0, true, -30, 0}, Case{5, 3, false, 10, 0},
                          Case{20, 0, false, 20, 0}, Case{13, 0, false, 13, 0}, Case{9, 0, false, 9, 0},
                          Case{5, 1, false, 5, 1}, Case{5, 2, false, 5, 2}, Case{5, 4, false, 5, 4}}) {
        doc->repaint.m_nMapDisplayMode = c.mode;
        doc->pointer.m_nMouseTool = c.tool;
        doc->repaint.m_nReactivated = 1;
        // -8888 is a marker value, so the check below sees whether the deactivation wrote the
        // picture state at all.
        view->State().m_nPictureState = -8888;
        view->OnActivateView(c.active);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, c.modeAfter) << c.mode << " " << c.tool << " " << c.active;
        EXPECT_EQ(doc->pointer.m_nMouseTool, c.toolAfter) << c.mode << " " << c.tool;
        // Only a deactivation that ends in mode 10 resets the flags: Case{5, 3, false} does (-999
        // and 1), Case{20, 0, false} leaves 1 and -8888.
        const bool deactivated = !c.active && c.modeAfter == 10;
        EXPECT_EQ(doc->repaint.m_nReactivated, deactivated ? -999 : 1) << c.mode << " " << c.tool;
        EXPECT_EQ(view->State().m_nPictureState, deactivated ? 1 : -8888);
    }
}

TEST_F(MapView, QtsActivationEventsReachTheViewAndALibraryDialogPutsTheSavedModeBack)
{
    // The initial update gives the view its widget, which the Qt events below are sent to.
    view->OnInitialUpdate();
    QWidget* widget = vd::widgetOf(view);
    ASSERT_NE(widget, nullptr);
    // With the picture counted as drawn, the deactivation may stand mode 5 down to 10.
    view->impl()->needsDraw = false; // the picture on screen is drawn
    doc->repaint.m_nMapDisplayMode = 5;
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(widget, &deactivate);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);

    // A repaint asked for (a colour set just chosen) and not yet drawn still draws what it was
    // asked to: a deactivation in between does not turn it into a copy of the old picture.
    doc->repaint.m_nMapDisplayMode = 12;
    // This repaint stays pending until the event queue runs, so the deactivation below must leave
    // mode 12 alone.
    view->InvalidateView(false);
    ASSERT_TRUE(view->IsRepaintPending());
    QCoreApplication::sendEvent(widget, &deactivate);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 12);

    // A library dialog of a document command closes over the view.
    doc->repaint.m_bLayerDialogOpen = 1;
    // Mode 24 is put back first; the activation then changes it further, ending in 5.
    doc->repaint.m_nSavedMapDisplayMode = 24;
    doc->repaint.m_nMapDisplayMode = -30;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(widget, &activate);
    EXPECT_EQ(doc->repaint.m_bLayerDialogOpen, 0);
    EXPECT_EQ(doc->repaint.m_bMapErasedByDialog, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5) << "the saved mode, then the activation's";

    // The same over an album's play: its page is drawn again, and the play goes on.
    doc->repaint.m_bLayerDialogOpen = 1;
    // Unlike 24 above, saved mode 13 comes out of the activation unchanged.
    doc->repaint.m_nSavedMapDisplayMode = 13;
    QCoreApplication::sendEvent(widget, &activate);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 13);
}

TEST_F(MapView, TheEraseAfterALibraryDialogPutsTheSavedModeBack)
{
    PastFirstPaint();
    // Recording is on so that DrawingCalls lists the drawing routines the repaint ran.
    RecordRoutines();
    ShowButtons({27, 40});
    doc->repaint.m_nMapDisplayMode = 10;
    doc->repaint.m_nSavedMapDisplayMode = 4;
    doc->repaint.m_bLayerDialogOpen = 1;
    // Passing true asks for an erase, the path that checks the library-dialog flag before the
    // repaint runs.
    view->InvalidateView(true);
    Repaint();
    EXPECT_EQ(doc->repaint.m_bLayerDialogOpen, 0);
    EXPECT_EQ(doc->repaint.m_bMapErasedByDialog, 1);
    // Saved mode 4 draws the sheet index map alone; it keeps button 40 and drops 27.
    EXPECT_EQ(DrawingCalls(), (std::vector<std::string>{"drawSheetIndexMap"}));
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"40 k40"})) << "the sheet index map takes the map's buttons";
}

TEST_F(MapView, TheEnlargeToolTogglesAndClearsItsPrompt)
{
    PastFirstPaint();
    doc->repaint.m_bMapOnScreen = 1;
    doc->position.m_nMapFrame = 2;
    // With a map on screen in a block frame, the first call turns the enlarge tool on (tool 3,
    // mouse mode 8) and the second turns it off.
    view->OnEnlargeSheet();
    EXPECT_EQ(doc->pointer.m_nMouseTool, 3);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 8);
    view->OnEnlargeSheet();
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 3);
    // Turning the tool off also sets the drag state to 9999, the marker the test checks for a
    // cleared prompt.
    EXPECT_EQ(view->State().m_nDragState, 9999);

    // Not without a map on screen; over another tool it takes the tool's place.
    doc->repaint.m_bMapOnScreen = 0;
    // No map on screen: the call leaves tool 0 in place.
    view->OnEnlargeSheet();
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
    doc->repaint.m_bMapOnScreen = 1;
    doc->pointer.m_nMouseTool = 1;
    view->OnEnlargeSheet();
    EXPECT_EQ(doc->pointer.m_nMouseTool, 3);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 8);
}

TEST_F(MapView, TheEnlargeCommandsMenuStateFollowsTheMapAndTheTool)
{
    struct Case {
        int onScreen, mapType, frame, tool;
        bool enabled;
        int checked;
    };
    doc->repaint.m_bMapOnScreen = 1;
    doc->position.m_nMapType = 1;
    doc->position.m_nMapFrame = 2;
    doc->pointer.m_nMouseTool = 0;
    // The white map only: with the map figure shown the tool is not offered.
    doc->position.m_nMapFigure = 1;
    // The figure case is checked apart from the table so that only m_nMapFigure differs from an
    // enabled case.
    vd::CmdUI figure(ID_ENLARGE_SHEET);
    ASSERT_TRUE(view->routeUpdate(figure));
    EXPECT_FALSE(figure.enabled.value_or(true));
    doc->position.m_nMapFigure = 0;
    // The command is enabled only with a map on screen, map type 1 and frame 2; it is checked
    // while tool 3 is chosen.
    for (const Case& c : {Case{1, 1, 2, 0, true, 0}, Case{1, 1, 2, 3, true, 1}, Case{0, 1, 2, 0, false, 0},
                          Case{1, 2, 2, 0, false, 0}, Case{1, 1, 3, 0, false, 1}}) {
        doc->repaint.m_bMapOnScreen = c.onScreen;
        doc->position.m_nMapType = c.mapType;
        doc->position.m_nMapFrame = c.frame;
        doc->pointer.m_nMouseTool = c.tool;
        vd::CmdUI ui(ID_ENLARGE_SHEET);
        ASSERT_TRUE(view->routeUpdate(ui));
        // A CmdUI the handler never touched counts as enabled, so value_or(true) only fails where
        // the handler greyed it.
        EXPECT_EQ(ui.enabled.value_or(true), c.enabled);
        EXPECT_EQ(ui.checked.value_or(0), c.checked);
    }
}

TEST_F(MapView, TheRouteToolToggles)
{
    PastFirstPaint();
    // A count left from an earlier route must go back to 0 when the tool starts.
    view->State().m_nRoutePointCount = 4;
    view->OnCreateRouteMap();
    EXPECT_EQ(doc->pointer.m_nMouseTool, 5);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 9);
    EXPECT_EQ(view->State().m_nRoutePointCount, 0);
    view->OnCreateRouteMap();
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 3);
}

TEST_F(MapView, AFontTallerThan24PixelsIsCreated25High)
{
    ShowButtons({30, 31, 15});
    vd::LogFont chosen = view->Tools().m_fontText.GetLogFont();
    // Any height over 24 is expected to come back as 25, so 30 must be cut down.
    chosen.lfHeight = 30;
    script->answerFont(chosen);
    doc->repaint.m_bMapOnScreen = 1;
    view->OnTextFont();
    EXPECT_EQ(view->Tools().m_fontText.GetLogFont().lfHeight, 25);
    EXPECT_EQ(script->fontsAsked().at(0).lfHeight, 16) << "starts from the view's text font";
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"15 k15"})) << "the page buttons go";
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);

    ShowButtons({30, 31});
    // An empty answer stands for a cancelled font dialog.
    script->answerFont(std::nullopt);
    view->OnTextFont();
    EXPECT_EQ(view->Tools().m_fontText.GetLogFont().lfHeight, 25) << "cancel keeps the font";
    // After a cancel, buttons 30 and 31 return beside 15, which stayed shown throughout.
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"15 k15", "30 k30", "31 k31"}));
}

TEST_F(MapView, TheArrowKeysMoveOnlyASheetMapOnScreen)
{
    // The arrows press the block's sheet buttons 2, 4, 6 and 8: the sheet above, left, right, below;
    // elsewhere they are greyed, also over a table that took the map off the screen.
    for (const auto& [mode, mapType, onScreen, moves] :
         {std::tuple{10, 1, 1, true}, std::tuple{5, 1, 1, false}, std::tuple{10, 2, 1, false}, std::tuple{10, 1, 0, false}}) {
        std::vector<std::string> shown;
        // The loop takes the four ids as consecutive, in the order up, left, right, down, which is
        // the order of the expected names.
        for (int id = ID_ARROW_UP; id <= ID_ARROW_DOWN; ++id) {
            // Refilled before every key so that each press starts from 中 with the same four
            // neighbours, whatever the previous press moved to.
            doc->position.m_astrMapEntry[12] = "北";
            doc->position.m_astrMapEntry[14] = "西";
            doc->position.m_astrMapEntry[16] = "東";
            doc->position.m_astrMapEntry[18] = "南";
            doc->position.m_strMapName = "中";
            doc->repaint.m_nMapDisplayMode = mode;
            doc->position.m_nMapType = mapType;
            doc->repaint.m_bMapOnScreen = onScreen;
            vd::CmdUI ui(id);
            view->routeUpdate(ui);
            EXPECT_EQ(ui.enabled.value_or(true), moves) << "the key is greyed where it does not move: " << mode << " " << mapType;
            // The command is sent even where it is greyed, to show that a greyed key leaves the
            // map name as 中.
            view->routeCommand(id);
            shown.push_back(doc->position.m_strMapName);
        }
        const std::vector<std::string> expected =
            moves ? std::vector<std::string>{"北", "西", "東", "南"} : std::vector<std::string>{"中", "中", "中", "中"};
        EXPECT_EQ(shown, expected) << mode << " " << mapType;
    }
}

TEST_F(MapView, TheCopyPutsTheMapOnTheClipboard)
{
    PastFirstPaint();
    doc->position.m_nMapType = 2;
    view->standIns.drawJapanMap = [](vd::Dc& dc) {
        dc.FillSolidRect(vd::Rect{0, 0, 50, 50}, vd::RGB(0, 0, 255));
        return std::string();
    };
    frame->MoveWindow(0, 0, 640, 480);
    frame->ShowWindow(vd::SW_SHOW);
    vd::ui::processPendingEvents();
    // The saved size matches the shown client area, so the repaint draws at the window's own size.
    view->State().m_nSavedWidth = view->GetClientRect().right;
    view->State().m_nSavedHeight = view->GetClientRect().bottom;
    doc->repaint.m_nMapDisplayMode = 5;
    view->InvalidateView(false);
    vd::ui::processPendingEvents(); // the drawing runs from the event queue, outside the paint
    // The copy is read from the captured window, so the capture must come before OnCopyMap.
    vd::captureWindow(*view);
    view->OnCopyMap();
    const vd::Bitmap copied = vd::clipboardBitmap();
    ASSERT_FALSE(copied.IsNull());
    // The bitmap is one pixel narrower than the client area, in line with the one-pixel left
    // offset checked below.
    EXPECT_EQ(copied.GetSize().cx, view->GetClientRect().right - 1);
    vd::ImageDc dc(copied);
    EXPECT_EQ(dc.GetPixel(10, 10), vd::RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(49, 10), vd::RGB(255, 255, 255)) << "one pixel in from the left";
    frame->ShowWindow(vd::SW_HIDE);
}

TEST_F(MapView, PrintPreviewIsOfferedOnlyOnATextPage)
{
    // Mode 20 is a text page and enables both print commands; map mode 10 greys them.
    for (const auto& [mode, enabled] : {std::pair{20, true}, std::pair{10, false}}) {
        doc->repaint.m_nMapDisplayMode = mode;
        for (int id : {ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_TEXT}) {
            vd::CmdUI ui(id);
            ASSERT_TRUE(view->routeUpdate(ui));
            EXPECT_EQ(ui.enabled.value_or(true), enabled) << id;
        }
    }
}

} // namespace

namespace {

using namespace viewtest;

TEST_F(MapView, TheViewsToolsAreTheRenderersPaletteWithADottedRedPen18)
{
    // Of the 25 pens, 18 is the only one that differs from the renderer's table; the other pens
    // and the first 15 brushes match it entry by entry.
    ASSERT_EQ(view->Tools().m_aPen.size(), 25u);
    for (int i = 0; i < 25; ++i) {
        const vd::Pen& pen = view->Tools().m_aPen[i];
        if (i == 18) {
            EXPECT_EQ(pen.Style(), vd::PS_DOT);
            EXPECT_EQ(pen.Colour(), vd::RGB(255, 0, 0));
        } else {
            EXPECT_EQ(pen.Colour(), kRendererPens[i].colour) << i;
            EXPECT_EQ(pen.Width(), kRendererPens[i].width) << i;
        }
    }
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(view->Tools().m_aBrush[i].Colour(), kRendererBrushColours[i]) << i;
    EXPECT_EQ(view->Tools().m_fontText.GetLogFont().lfHeight, 16);
    EXPECT_EQ(view->Tools().m_fontLabel.GetLogFont().lfHeight, -16);
    EXPECT_EQ(view->Tools().m_fontLabel.GetLogFont().lfFaceName, "ＭＳ ゴシック");

    // The first repaint builds the background tools in the document's colour and its shade.
    doc->colours.m_crBackground = vd::RGB(246, 246, 246);
    doc->repaint.m_nMapDisplayMode = 0;
    Repaint();
    EXPECT_EQ(view->Tools().m_pBackgroundBrush->Colour(), vd::RGB(246, 246, 246));
    EXPECT_EQ(view->Tools().m_pBackgroundShadePen->Colour(), vd::RGB(234, 234, 234));
}

} // namespace
