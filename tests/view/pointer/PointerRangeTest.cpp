// The range enlargement dragged with the mouse (the band, its confirmation by a logging stand-in
// and by the real dialog, both answers, short and reversed drags, a missing library), the sheet
// chosen on the index map, the right-click menu's item states and the pointer's shapes and
// capture as the script records them.
#include "FakeDialogLibrary.h"
#include "PointerTestSupport.h"

#include "app/shell/ShellResources.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/windows/Pointer.h"
#include "platform/ui/seam/UiScript.h"
#include "view/pointer/PointerActions.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace viewtest;

class RangeDrag : public PointerView {
protected:
    void BeforeDocument() override { UseFakeDialogLibrary(); }
    static std::string Log() { return FakeDialogLibraryLog(); }
};

// (100, 100) is 36 22 30 N, 138 33 45 E; (300, 250) is 35 45 00 N, 139 48 45 E.
TEST_F(RangeDrag, RefusedRangeLeavesTheMapAsItWas)
{
    PaintMap();
    // The snapshot is taken after painting, so the comparison after the drag shows that every
    // trace of the band is gone from the window.
    const auto before = WindowPixels(0, 30, kWidth, kHeight - 20);
    // Through the view's widget, as the window system delivers the drag.
    view->routeCommand(ID_ENLARGE_SHEET);
    PointerAt(100, 100);
    SendMouse(QEvent::MouseButtonPress, 100, 100, Qt::LeftButton, Qt::LeftButton);
    // The middle moves redraw the band at several sizes, one of them reaching x 307, past the
    // final corner, so each drawn band has to be erased again.
    SendMouse(QEvent::MouseMove, 200, 103, Qt::NoButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, 307, 175, Qt::NoButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, 300, 250, Qt::NoButton, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, 300, 250, Qt::LeftButton, Qt::NoButton);
    // The fake records west, north, east and south in that order, each written as degrees followed
    // by two digits each of minutes and seconds, so 138.3345 is 138 33 45 from the comment above.
    EXPECT_EQ(Log(), "OnRengeConfirm(138.3345,36.2230,139.4845,35.4500);");
    EXPECT_EQ(WindowPixels(0, 30, kWidth, kHeight - 20), before) << "band and rectangle erased";
    // A refused range turns the tool off and leaves the frame at 2.
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 3);
    EXPECT_EQ(doc->position.m_nMapFrame, 2);
    EXPECT_EQ(script->pointerEvents(), (std::vector<std::string>{"cursor cross", "capture", "release"}));
}

TEST_F(RangeDrag, ConfirmedRangeBecomesTheMapOfExplicitBounds)
{
    // Set before the drag so the fake dialog answers the range as confirmed.
    setenv("VD_FAKE_RANGE_ANSWER", "1", 1);
    doc->position.m_nMapFigure = 0;
    Drag({300, 250}, {100, 100}); // from the south-east corner: the same range
    EXPECT_EQ(Log(), "OnRengeConfirm(138.3345,36.2230,139.4845,35.4500);");
    EXPECT_EQ(doc->position.m_nMapFrame, 3);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 3);
    // The bounds are held in seconds: west 138 33 45 is 138*3600 + 33*60 + 45 = 498825, and south
    // 35 45 00 is 35*3600 + 45*60 = 128700.
    EXPECT_EQ((std::vector<int>{doc->position.m_nRangeWestSec, doc->position.m_nRangeNorthSec,
                                doc->position.m_nRangeEastSec, doc->position.m_nRangeSouthSec}),
              (std::vector<int>{498825, 130950, 503325, 128700}));
    // The stored rectangle is ordered left, top, right, bottom even though this drag ran from the
    // lower right to the upper left.
    EXPECT_EQ((std::vector<int>{doc->position.m_nRangeDragLeft, doc->position.m_nRangeDragTop,
                                doc->position.m_nRangeDragRight, doc->position.m_nRangeDragBottom}),
              (std::vector<int>{100, 100, 300, 250}));
    EXPECT_TRUE(view->IsRepaintPending());
}

TEST_F(RangeDrag, DragsOfUnderTenPixelsOrWithoutWidthChooseNothing)
{
    PaintMap();
    const auto before = WindowPixels(0, 30, kWidth, kHeight - 20);
    // One end point is only 4 by 5 pixels from the start, and the other runs 60 pixels straight
    // down with no width.
    for (const auto& to : {vd::ui::Point{104, 105}, vd::ui::Point{100, 160}}) {
        Drag({100, 100}, to);
        EXPECT_EQ(Log(), "");
        EXPECT_EQ(doc->pointer.m_nMouseMode, 8) << "the tool stays on";
        EXPECT_EQ(WindowPixels(0, 30, kWidth, kHeight - 20), before);
        view->routeCommand(ID_ENLARGE_SHEET); // off
    }
}

// A dialog library that cannot be loaded refuses the range as its cancel would.
class RangeDragWithoutLibrary : public PointerView {
protected:
    void BeforeDocument() override
    {
        // The library name is pointed at a path that does not exist, so loading it fails; the
        // assertion only checks that the override was accepted.
        ASSERT_TRUE(vd::LibraryLoader::setOverride("TOVENDLG.DLL", "/nonexistent/libtovendlg.so"));
    }
};

TEST_F(RangeDragWithoutLibrary, TheRangeIsRefused)
{
    // Giving the copy a value lets the last check show that a refusal restores the map figure from
    // it.
    doc->position.m_nMapFigureCopy = 1;
    Drag({100, 100}, {300, 250});
    EXPECT_EQ(doc->position.m_nMapFrame, 2);
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 3);
    EXPECT_EQ(doc->position.m_nMapFigure, 1) << "the map figure comes back from its copy";
}

// The real dialog, answered by the script.
class RangeDragWithDialog : public PointerView {};

TEST_F(RangeDragWithDialog, TheRealDialogShowsTheCornersAndItsAnswerActs)
{
    std::vector<std::string> shown;
    script->answerDialog("TOVENDLG", 146, [&](vd::DialogDriver& d) {
        // In dialog 146, controls 1030 to 1033 hold north latitude, west longitude, south latitude
        // and east longitude, in the same written form the fake logs.
        shown = {d.text(1030), d.text(1031), d.text(1032), d.text(1033)};
        // Clicking control 103 counts as the confirming answer, as the frame turning to 3 shows.
        d.click(103);
    });
    Drag({100, 100}, {300, 250});
    EXPECT_EQ(shown, (std::vector<std::string>{"36.2230", "138.3345", "35.4500", "139.4845"}));
    EXPECT_EQ(doc->position.m_nMapFrame, 3);

    // Cancelled: the tool ends and the frame stays.
    doc->position.m_nMapFrame = 2;
    script->answerDialog("TOVENDLG", 146, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
    Drag({100, 100}, {300, 250});
    EXPECT_EQ(doc->position.m_nMapFrame, 2);
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
}

TEST(IndexMapCell, RowsAndColumnsFromTheirBoundaries)
{
    // Wide views: columns of 39 pixels from x 2, rows of 20 from y 30; names written 2 and 5 in.
    const struct {
        int x, y;
        bool inside;
        std::string lon, lat;
    } cases[] = {
        {628, 335, true, "139.0000", "35.2000"}, {666, 354, true, "139.0000", "35.2000"},
        {627, 335, true, "138.0000", "35.2000"}, {628, 334, true, "139.0000", "36.0000"},
        {628, 355, true, "139.0000", "34.4000"}, {4, 35, true, "123.0000", "45.2000"},
        {1, 335, false, "", ""},                 {628, 29, false, "", ""},
        {1016, 335, false, "", ""},              {628, 690, false, "", ""},
    };
    for (const auto& c : cases) {
        std::string lon, lat;
        // A column starts 2 pixels past its line: x 628 = 2 + 16*39 + 2 is the first pixel of
        // column 16, named 123 + 16 = 139, while 627 still names 138. Rows start 5 pixels below
        // their line: y 335 = 30 + 15*20 + 5 is row 15, and 45 20 less 15 steps of 40 minutes
        // gives 35 20, while 334 falls in row 14, 36 00.
        EXPECT_EQ(IndexCellTexts(c.x, c.y, 900, lon, lat), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(lon, c.lon) << c.x << "," << c.y;
        EXPECT_EQ(lat, c.lat) << c.x << "," << c.y;
    }
    std::string lon, lat;
    // At a width of 800 the cells shrink to 26 by 13, so this point falls in the same column 16
    // and row 15 and gets the same names.
    ASSERT_TRUE(IndexCellTexts(4 + 16 * 26, 35 + 15 * 13, 800, lon, lat)) << "narrow: 26 by 13";
    EXPECT_EQ(lon + " " + lat, "139.0000 35.2000");
}

TEST_F(PointerView, DoubleClickOnTheIndexMapOpensThatSheet)
{
    // Mode 1 is the state in which a double click picks a sheet from the index map.
    doc->pointer.m_nMouseMode = 1;
    doc->position.m_strMapName = "金沢";
    view->OnLButtonDblClk(0, {640, 380}); // 139 E, 34 00 N: no sheet
    EXPECT_EQ(doc->position.m_strMapName, "金沢");
    view->OnLButtonDblClk(0, {640, 340});
    // The six bytes compared are the two characters of the name in UTF-8.
    EXPECT_EQ(doc->position.m_strMapName.substr(0, 6), "東京");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    // The wait cursor is turned on and off for both double clicks, including the one that finds no
    // sheet.
    EXPECT_EQ(script->pointerEvents(), (std::vector<std::string>{"wait on", "wait off", "wait on", "wait off"}));
}

TEST_F(PointerView, MappingMenuItemsTakeTheirStatesFromTheUpdateRules)
{
    shell::RegisterShellResources();
    Move(700, 300); // outside the block
    // The legend is offered with a map figure, once the dialog library has its dialog.
    const unsigned legendLanded = vd::LibraryLoader::symbol("TOVENDLG.DLL", "OnLegendElevetion") ? 0 : vd::MF_GRAYED;
    const struct {
        int figure, type;
        unsigned enlarge, legend;
    } cases[] = {
        {0, 1, 0, vd::MF_GRAYED},
        {1, 1, vd::MF_GRAYED, legendLanded},
        {0, 2, vd::MF_GRAYED, vd::MF_GRAYED},
    };
    // Enlarging needs map figure 0 on map type 1. The legend needs map figure 1 and the symbol,
    // and map type 2 greys both items.
    for (const auto& c : cases) {
        doc->position.m_nMapFigure = c.figure;
        doc->position.m_nMapType = c.type;
        // Clearing the events before each click makes the count of "foreground" refer to this
        // click alone.
        script->clearPointerEvents();
        view->OnRButtonDown(vd::MK_RBUTTON, {700, 300});
        // The view's window comes to the front before its menu is shown.
        EXPECT_EQ(std::count(script->pointerEvents().begin(), script->pointerEvents().end(), "foreground"), 1);
        ASSERT_FALSE(script->popupMenus().empty());
        const auto& texts = script->popupMenus().back();
        const auto& states = script->popupMenuStates().back();
        ASSERT_EQ(texts.at(1), "白地図を拡大");
        ASSERT_EQ(texts.at(8), "凡例（標高）...");
        EXPECT_EQ(states.at(1) & vd::MF_GRAYED, c.enlarge) << c.figure << "/" << c.type;
        EXPECT_EQ(states.at(8) & vd::MF_GRAYED, c.legend) << c.figure << "/" << c.type;
    }
    doc->position.m_nMapType = 1;
    doc->position.m_nMapFigure = 0;
    // With tool 3 active, the enlarge item is shown checked.
    doc->pointer.m_nMouseTool = 3;
    view->OnRButtonDown(vd::MK_RBUTTON, {700, 300});
    EXPECT_EQ(script->popupMenuStates().back().at(1) & vd::MF_CHECKED, vd::MF_CHECKED) << "the tool is on";
}

TEST_F(PointerView, WaitCursorOverTheDragOverviewOnceBothCornersAreSet)
{
    doc->pointer.m_nMouseMode = 2;
    // While either corner is still empty, a move records nothing.
    Move(300, 300);
    view->State().m_strDragCornerLon = "140.0000";
    Move(300, 300);
    view->State().m_strDragCornerLat = "35.2000";
    Move(300, 300);
    Move(300, 300, vd::MK_LBUTTON);
    // Only one cursor change is recorded in all: setting the second corner brings the wait cursor,
    // and the later move with the button held adds no further event.
    EXPECT_EQ(script->pointerEvents(), (std::vector<std::string>{"cursor wait"}));
}

TEST_F(PointerView, PlainDragCapturesTheMouseUntilTheButtonIsReleased)
{
    doc->pointer.m_nMouseDrag = 0;
    Move(200, 200, vd::MK_LBUTTON);
    // Pressing the button during a plain drag captures the mouse, and lifting it releases the
    // capture.
    EXPECT_EQ(vd::ui::GetCapture(), view);
    view->OnLButtonUp(0, {220, 220});
    EXPECT_EQ(vd::ui::GetCapture(), nullptr);
    EXPECT_EQ(script->pointerEvents(), (std::vector<std::string>{"cursor cross", "capture", "release"}));
}

TEST_F(PointerView, PointDraggedOnAGuideMapStaysOnThePicture)
{
    doc->position.m_nMapType = 4;
    doc->pointer.m_nMouseMode = 5;
    doc->pointer.m_nMouseTool = 2;
    // The picture spans x 50 to 449 and y 40 to 339, its last pixels lying at left plus width
    // minus 1 and top plus height minus 1.
    nav->m_nPictureLeft = 50;
    nav->m_nPictureTop = 40;
    nav->m_nPictureWidth = 400;
    nav->m_nPictureHeight = 300;
    std::vector<std::pair<int, int>> drawn;
    view->standIns.drawPointSymbol = [&](vd::Dc&, int x, int y, int, int shape) {
        if (shape == 4)
            drawn.push_back({x, y});
    };
    view->State().m_strMouseButtonState = "MK_LBUTTON";
    Move(200, 200, vd::MK_LBUTTON);
    Move(500, 20, vd::MK_LBUTTON);
    // The move to (500, 20) is pulled in to the picture's right and top edges, giving (449, 40),
    // while (200, 200) lies inside and is drawn where it is.
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{200, 200}, {449, 40}}));
    const vd::ui::Point screen = view->ClientToScreen({449, 40});
    // Only the pulled-in move puts the pointer back, and it does so at the screen position of the
    // clamped point.
    EXPECT_EQ(script->pointerEvents(),
              (std::vector<std::string>{"pos " + std::to_string(screen.x) + "," + std::to_string(screen.y)}));
}

} // namespace
