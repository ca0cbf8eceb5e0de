// The view's on-screen buttons, page scroll bar and button commands, driven as a user would:
// buttons clicked and the scroll bar scrolled through the platform's controls.
#include "MapViewFixture.h"

#include "app/document/VeldoranDoc.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/WinConstants.h"
#include "view/findplace/FindPlaceDialog.h"
#include "view/navigation/ViewNavigation.h"
#include "view/sheetmap/SheetSelectDialog.h"

using namespace viewtest;

#include <algorithm>

namespace {

// Fixture for the view's on-screen buttons: each test starts from a view that is past its first
// paint, with `nav` pointing at that view's navigation object, through which buttons are laid out,
// looked up by kind or number, and removed by group.
class ViewButtons : public MapView {
protected:
    // The base setup runs first because `view` is dereferenced here; taking `nav` after
    // `PastFirstPaint()` means the tests see the navigation as it stands once the view has
    // painted.
    void SetUp() override
    {
        MapView::SetUp();
        PastFirstPaint();
        nav = &view->Navigation();
    }

    // A button's rectangle in the view's client coordinates; empty when it is not shown.
    vd::ui::Rect Placed(vd::Button* button) const
    {
        // A null pointer and a button object whose window was never created (or was destroyed)
        // both give a default rectangle, so tests can compare a hidden button against `{}`.
        if (!button || !button->IsWindow())
            return {};
        // Screen rectangle minus the client origin's screen position: with the client origin at
        // screen (50, 80) and a button at screen left 706, the client left is 656, which is 800 -
        // 144 in the first layout test.
        const vd::ui::Rect screen = button->GetWindowRect();
        const vd::ui::Point origin = view->ClientToScreen({0, 0});
        return {screen.left - origin.x, screen.top - origin.y, screen.right - origin.x, screen.bottom - origin.y};
    }
    std::string Caption(vd::Button* button) const
    {
        // Hidden or absent buttons read as "", so a caption list can show gaps where the block has
        // no neighbour.
        return button && button->IsWindow() ? button->GetWindowText() : "";
    }
    std::vector<std::string> NumberedCaptions() const
    {
        std::vector<std::string> out;
        // Numbered buttons 1..9 land at vector indices 0..8, so the block's centre sheet is index
        // 4.
        for (int n = 1; n <= 9; ++n)
            out.push_back(Caption(nav->NumberedButton(n)));
        return out;
    }
    // Sheets 11..19 of the 3 x 3 block around 東京 from the small index.
    void ShowTokyoBlock()
    {
        // The index must be in the home folder before `FindSheetByName`, which looks 東京 up in it
        // and fills the neighbour entries.
        WriteHomeFile("BlcMap20.idx", SmallIndex());
        doc->FindSheetByName("東京", doc->folders.m_strSheetIndexFile);
    }

    // Null until `SetUp` runs.
    ViewNavigation* nav = nullptr;
};

// Layout widths of exactly 800 use the narrow offset from the right edge (144), while 801 and
// wider use 477. For 800, button 29 spans x 656..716 and button 28 starts 65 pixels further right
// at 721. Both are 60 wide, between y 3 and 27.
TEST_F(ViewButtons, SlideGroupFollowsTheLayoutWidthWithExactly800Narrow)
{
    struct Case {
        int width;
        int left;
    } cases[] = {{800, 800 - 144}, {801, 801 - 477}, {1024, 1024 - 477}};
    for (const Case& c : cases) {
        // The saved width is set before each `AddViewButtons` call, because the test expects the
        // placement to change with it.
        view->State().m_nSavedWidth = c.width;
        nav->AddViewButtons(0);
        EXPECT_EQ(Placed(nav->ViewButton(29)), (vd::ui::Rect{c.left, 3, c.left + 60, 27})) << c.width;
        EXPECT_EQ(Placed(nav->ViewButton(28)), (vd::ui::Rect{c.left + 65, 3, c.left + 125, 27})) << c.width;
        EXPECT_EQ(Caption(nav->ViewButton(29)), "ｽﾗｲﾄﾞ");
    }
    view->State().m_nSavedWidth = 800;
    nav->AddViewButtons(1);
    // Group 1 at width 800 puts button 27 at x 800 - 447 + 35 = 388.
    EXPECT_EQ(Placed(nav->ViewButton(27)), (vd::ui::Rect{800 - 447 + 35, 3, 800 - 447 + 65, 27}));
    nav->AddViewButtons(2);
    // Group 2 moves button 16 with the same 800/801 split: x 721 at 800, and 801 - 412 = 389 at
    // 801.
    EXPECT_EQ(Placed(nav->ViewButton(16)), (vd::ui::Rect{800 - 79, 3, 800 - 79 + 60, 27}));
    view->State().m_nSavedWidth = 801;
    nav->AddViewButtons(2);
    EXPECT_EQ(Placed(nav->ViewButton(16)), (vd::ui::Rect{801 - 412, 3, 801 - 412 + 60, 27}));
}

TEST_F(ViewButtons, NavigationPanelShowsTheBlockAndItsSizeButtons)
{
    ShowTokyoBlock();
    view->State().m_nSavedWidth = 900;
    doc->position.m_nMapFrame = 2;
    doc->position.m_nMapMode = 9;
    // Group 3 is the navigation panel: numbered neighbour buttons plus the block-size and mode
    // buttons.
    nav->AddViewButtons(3);
    // The south-west neighbour is missing from the index and the north-east one is a sea sheet:
    // no buttons there.
    EXPECT_EQ(NumberedCaptions(), (std::vector<std::string>{"長野", "宇都宮", "", "甲府", "東京", "千葉", "",
                                                            "東京湾", "館山"}));
    // With width 900 the panel's left edge `c` is 723 and its top `d` is 45. Button 1 then spans x
    // 726..779 and y 42..64.
    const int c = 900 - 177, d = 45;
    EXPECT_EQ(Placed(nav->NumberedButton(1)), (vd::ui::Rect{c + 3, d - 3, c + 3 + 53, d - 3 + 22}));
    // Button 6 sits in the second row (y 67..89), 116 pixels right of button 1, and ends at x 723
    // + 172 = 895.
    EXPECT_EQ(Placed(nav->NumberedButton(6)), (vd::ui::Rect{c + 3 + 116, d + 22, c + 3 + 174 - 5, d + 22 + 22}));
    // The row below the numbered grid, at y 119..142, holds buttons 12, 13 and 14 side by side.
    EXPECT_EQ(Placed(nav->ViewButton(12)), (vd::ui::Rect{c, d + 74, c + 61, d + 97}));
    EXPECT_EQ(Placed(nav->ViewButton(13)), (vd::ui::Rect{c + 66, d + 74, c + 118, d + 97}));
    EXPECT_EQ(Placed(nav->ViewButton(14)), (vd::ui::Rect{c + 122, d + 74, c + 174, d + 97}));
    EXPECT_EQ(Caption(nav->ViewButton(33)), "MAP");

    // For each frame and sheet count, the case names which two kinds carry the left and right size
    // captions. Frame 3 shows only "元の地図" on kind 27.
    struct Case {
        int frame, sheets;
        std::string left, right, leftOnly;
        int leftKind, rightKind;
    } cases[] = {
        {1, 9, "3×3", "5×5", "", 27, 34},  {2, 9, "1×1", "5×5", "", 27, 34}, {2, 25, "3×3", "7×7", "", 34, 35},
        {2, 49, "3×3", "5×5", "", 34, 35}, {3, 9, "元の地図", "", "", 27, 34},
    };
    for (const Case& k : cases) {
        doc->position.m_nMapFrame = k.frame;
        doc->position.m_nMapMode = k.sheets;
        nav->AddViewButtons(3);
        EXPECT_EQ(Caption(nav->ViewButton(k.leftKind)), k.left) << k.frame << " " << k.sheets;
        EXPECT_EQ(Caption(nav->ViewButton(k.rightKind)), k.right) << k.frame << " " << k.sheets;
        int shown = 0;
        // Kinds 27, 34 and 35 are counted together. The test expects exactly two shown, or one for
        // frame 3, so a size button from an earlier layout must not linger.
        for (int kind : {27, 34, 35})
            shown += nav->ViewButton(kind)->IsWindow() ? 1 : 0;
        EXPECT_EQ(shown, k.frame == 3 ? 1 : 2) << "no button of another size stays under these";
    }
    doc->position.m_nMapFrame = 2;
    doc->position.m_nMapMode = 25;
    nav->AddViewButtons(3);
    // On a 25-sheet block the numbered buttons become direction arrows, and positions 3, 5 and 7
    // (indices 2, 4 and 6) stay empty.
    EXPECT_EQ(NumberedCaptions(), (std::vector<std::string>{"＼", "↑", "", "←", "", "→", "", "↓", "＼"}))
        << "arrows on a larger block; the centre and missing sheets stay empty";

    // Removal group 1 takes down the whole panel: all nine numbered buttons and each kind listed
    // below.
    nav->RemoveViewButtons(1);
    for (int n = 1; n <= 9; ++n)
        EXPECT_FALSE(nav->NumberedButton(n)->IsWindow());
    for (int kind : {12, 13, 14, 26, 27, 33, 34, 35})
        EXPECT_FALSE(nav->ViewButton(kind)->IsWindow()) << kind;
}

TEST_F(ViewButtons, RemovalGroupsAndUncreatedButtons)
{
    view->State().m_nSavedWidth = 801;
    // Removing before anything was added must only touch uncreated objects. Numbered button 1
    // exists as an object but has no window.
    nav->RemoveViewButtons(7); // nothing shown yet: only fresh, uncreated objects
    EXPECT_FALSE(nav->NumberedButton(1)->IsWindow());
    // `SetViewButton` with kind 17 creates nothing, so `ViewButton(17)` stays null.
    nav->SetViewButton(17, "x", 0, 0, 10, 10);
    EXPECT_EQ(nav->ViewButton(17), nullptr) << "a kind without a command id is ignored";

    // Removal group 5 drops the slide pair 28/29. At width 801, the panel button 33 survives it
    // only while the picture position is 0.
    doc->environment.m_nPicturePosition = 0;
    nav->AddViewButtons(0);
    nav->AddViewButtons(4);
    nav->RemoveViewButtons(5);
    EXPECT_FALSE(nav->ViewButton(29)->IsWindow());
    EXPECT_FALSE(nav->ViewButton(28)->IsWindow());
    EXPECT_TRUE(nav->ViewButton(33)->IsWindow()) << "wide, picture position 0: the panel stays";
    doc->environment.m_nPicturePosition = 1;
    nav->RemoveViewButtons(5);
    EXPECT_FALSE(nav->ViewButton(33)->IsWindow());
    EXPECT_FALSE(nav->NumberedButton(1)->IsWindow());

    // Group 4 is another panel layout, with "日本列島" on numbered button 1 and "1/20万" on kind 27.
    // Group 8 removes 12, 26 and 27 but keeps 33.
    nav->AddViewButtons(4);
    EXPECT_EQ(Caption(nav->NumberedButton(1)), "日本列島");
    EXPECT_EQ(Caption(nav->ViewButton(27)), "1/20万");
    nav->RemoveViewButtons(8);
    for (int kind : {12, 26, 27})
        EXPECT_FALSE(nav->ViewButton(kind)->IsWindow()) << kind;
    EXPECT_TRUE(nav->ViewButton(33)->IsWindow());
}

TEST_F(ViewButtons, BlockSizeButtonsRedrawTheBlock)
{
    ShowTokyoBlock();
    view->State().m_nSavedWidth = 900;
    doc->position.m_nMapFrame = 2;
    doc->position.m_nMapMode = 9;
    doc->repaint.m_nMapDisplayMode = 10;
    nav->AddViewButtons(3);
    RecordRoutines();
    nav = &view->Navigation();

    // Clicking "5×5" on a 9-sheet block sets 25 sheets and resets the display mode to 5. The test
    // then expects the repaint to run `drawLayeredMap` alone.
    vd::DialogDriver::clickControl(*nav->ViewButton(34)); // "5×5"
    EXPECT_EQ(doc->position.m_nMapMode, 25);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5) << "the centre sheet is shown anew";
    EXPECT_EQ(doc->position.m_strMapName, "東京");
    Repaint();
    EXPECT_EQ(DrawingCalls(), (std::vector<std::string>{"drawLayeredMap"})) << "the block is drawn";

    struct Step {
        int button, before, after;
    } steps[] = {{35, 25, 49}, {35, 49, 25}, {34, 25, 9}, {34, 49, 9}, {35, 9, 9}};
    for (const Step& s : steps) {
        doc->position.m_nMapMode = s.before;
        doc->position.m_nMapFrame = 1;
        // The command routed is 300 plus the button kind, e.g. 335 for kind 35.
        view->routeCommand(300 + s.button);
        EXPECT_EQ(doc->position.m_nMapMode, s.after) << s.button << " on " << s.before;
        EXPECT_EQ(doc->position.m_nMapFrame, 2);
        EXPECT_EQ(doc->position.m_nMapFrameCopy2, 2);
    }
}

TEST_F(ViewButtons, BlockSizeButtonsDrawBlocksOfNineTwentyFiveAndFortyNineSheets)
{
    ShowTokyoBlock();
    doc->position.m_strMapName = "東京";
    doc->position.m_nMapFrame = 2;
    doc->position.m_nMapMode = 9;
    doc->repaint.m_nMapDisplayMode = 5;
    Repaint();
    // Counts the non-empty mesh codes the last draw left, i.e. the cells actually drawn.
    auto drawnCells = [this] {
        int n = 0;
        for (const std::string& code : view->DrawFrame().m_astrBlockMeshCode)
            n += code.empty() ? 0 : 1;
        return n;
    };
    EXPECT_EQ(drawnCells(), 9);
    struct Step {
        int kind;
        int cells;
    } steps[] = {{34, 25}, {35, 49}, {34, 9}};
    for (const Step& s : steps) {
        // The codes are cleared before each click, so the count reflects only the repaint after
        // it.
        view->DrawFrame().m_astrBlockMeshCode.fill("");
        // Asserted rather than expected, since clicking a missing button would dereference null.
        ASSERT_TRUE(nav->ViewButton(s.kind)->IsWindow()) << s.kind;
        vd::DialogDriver::clickControl(*nav->ViewButton(s.kind));
        Repaint();
        EXPECT_EQ(doc->position.m_nMapMode, s.cells);
        EXPECT_EQ(drawnCells(), s.cells);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10) << "the block is on screen";
    }
}

TEST_F(ViewButtons, NumberedButtonShowsTheNeighbourAndReturnComesBack)
{
    ShowTokyoBlock();
    view->State().m_nSavedWidth = 900;
    doc->position.m_nMapFrame = 2;
    doc->position.m_nMapMode = 9;
    doc->repaint.m_nMapDisplayMode = 10;
    nav->AddViewButtons(3);
    // Button 6 is the sheet right of 東京, i.e. 千葉. Its entry 14 then holds 東京 as the neighbour it
    // came from.
    vd::DialogDriver::clickControl(*nav->NumberedButton(6));
    EXPECT_EQ(doc->position.m_strMapName, "千葉");
    EXPECT_EQ(doc->position.m_astrMapEntry[14], "東京");
    EXPECT_EQ(nav->m_nSheetButtonState, 1);

    // The return button flips the block to one sheet and back.
    doc->repaint.m_nMapDisplayMode = 10;
    // Command 327 toggles the frame 2→1→2. The display mode is set to 10 before each call so that
    // each call sees the same starting display.
    view->routeCommand(327);
    EXPECT_EQ(doc->position.m_nMapFrame, 1);
    EXPECT_EQ(doc->position.m_nMapFrameCopy2, 1);
    doc->repaint.m_nMapDisplayMode = 10;
    view->routeCommand(327);
    EXPECT_EQ(doc->position.m_nMapFrame, 2);

    // From a prefecture map back to the sheet map.
    doc->position.m_nMapType = 2;
    doc->statistics.m_nShow = 3;
    doc->repaint.m_nMapDisplayMode = 10;
    view->routeCommand(327);
    EXPECT_EQ(doc->position.m_nMapType, 1);
    EXPECT_EQ(doc->statistics.m_nShow, -1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
}

TEST_F(ViewButtons, RegionButtonsChooseTheOverviewAndOtherAreaFollowsTheSheetSelection)
{
    doc->position.m_nMapType = 2;
    doc->repaint.m_nMapDisplayMode = 10;
    // Command 313 on a prefecture map selects region 2 and sets display mode 5.
    view->routeCommand(313);
    EXPECT_EQ(doc->position.m_nPrefectureSel, 2);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);

    struct Case {
        std::string word;
        int mode;
    } cases[] = {{"INDEX", 4}, {"MAP", 8}, {"OTHER", 10}};
    for (const Case& c : cases) {
        doc->position.m_nPrefectureSel = 0;
        doc->position.m_nMapType = 2;
        doc->repaint.m_nMapDisplayMode = 10;
        doc->environment.m_strSheetSelect = c.word;
        view->routeCommand(322);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, c.mode) << c.word;
        EXPECT_EQ(doc->position.m_nMapType, 1);
    }
    // "DIALOG" opens the sheet dialog modelessly and marks dialog 0 active.
    doc->environment.m_strSheetSelect = "DIALOG";
    view->routeCommand(322);
    EXPECT_TRUE(view->SheetDialog().IsWindow()) << "the sheet selection opens";
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, 0);
}

TEST_F(ViewButtons, AlbumPageButtonsStayInRangeAndReturnStopsThePlay)
{
    doc->repaint.m_nMapDisplayMode = 13;
    doc->entry.m_nAlbumPageCount = 3;
    view->State().m_strPlayMode = "MANUAL";
    view->State().m_nPageIndex = 0;
    // With 3 pages, command 326 at page 0 and command 328 at page 2 both leave the index
    // unchanged; 326 from page 2 gives page 1.
    view->routeCommand(326);
    EXPECT_EQ(view->State().m_nPageIndex, 0);
    view->State().m_nPageIndex = 2;
    view->routeCommand(328);
    EXPECT_EQ(view->State().m_nPageIndex, 2);
    view->routeCommand(326);
    EXPECT_EQ(view->State().m_nPageIndex, 1);

    view->State().m_nSavedWidth = 900;
    // Return ends the album: page index -1 and display mode 0. The buttons are laid out again at
    // width 900, with kind 16 captioned "地図".
    view->routeCommand(327);
    EXPECT_EQ(view->State().m_nPageIndex, -1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 0);
    EXPECT_EQ(Caption(nav->ViewButton(16)), "地図") << "the way back to the map";
}

TEST_F(ViewButtons, PageScrollBarPagesAndClamps)
{
    // A page position of -1 means no bar is created, and a scroll then leaves the position at -1.
    view->State().m_nPagePos = -1;
    nav->CreatePageScrollBar(860, 40, 876, 600);
    EXPECT_FALSE(nav->PageScrollBar()->IsWindow()) << "no page position, no bar";
    view->OnVScroll(vd::SB_PAGEDOWN, 0, nullptr);
    EXPECT_EQ(view->State().m_nPagePos, -1);

    view->State().m_nPagePos = 95;
    nav->CreatePageScrollBar(860, 40, 876, 600);
    ASSERT_TRUE(nav->PageScrollBar()->IsWindow());
    // From 95, a page down clamps at 100. A page up then moves 10 (100→90), a line up moves 1, and
    // a thumb position sets both the state and the bar to 42.
    vd::DialogDriver::scrollControl(*nav->PageScrollBar(), vd::SB_PAGEDOWN, 0);
    EXPECT_EQ(view->State().m_nPagePos, 100);
    vd::DialogDriver::scrollControl(*nav->PageScrollBar(), vd::SB_PAGEUP, 0);
    EXPECT_EQ(view->State().m_nPagePos, 90);
    vd::DialogDriver::scrollControl(*nav->PageScrollBar(), vd::SB_LINEUP, 0);
    EXPECT_EQ(view->State().m_nPagePos, 89);
    vd::DialogDriver::scrollControl(*nav->PageScrollBar(), vd::SB_THUMBPOSITION, 42);
    EXPECT_EQ(view->State().m_nPagePos, 42);
    EXPECT_EQ(nav->PageScrollBar()->GetScrollPos(), 42);

    // With the text page state at -1, removal group 6 resets the page position and destroys the
    // bar.
    view->State().m_nTextPageState = -1;
    nav->RemoveViewButtons(6);
    EXPECT_EQ(view->State().m_nPagePos, -1);
    EXPECT_FALSE(nav->PageScrollBar()->IsWindow());
}

TEST_F(ViewButtons, SheetDialogChoiceShowsTheChosenSheet)
{
    ShowTokyoBlock();
    auto& dialog = view->SheetDialog();
    dialog.m_strRegion = "関東";
    dialog.m_strChosenName = "千葉";
    dialog.m_nViewValue = 0;
    doc->pointer.m_nActiveViewDialog = 0;
    // State 2 with active dialog 0 makes `OnViewDialogDone` take the sheet dialog's choice. The
    // chosen sheet becomes entry 15, with 東京 at entry 14, and display mode 5.
    dialog.m_nModeless = 2;
    view->OnViewDialogDone();
    EXPECT_EQ(doc->position.m_strDistrict, "関東");
    EXPECT_EQ(doc->position.m_strMapName, "千葉");
    EXPECT_EQ(doc->spec.m_nPointPopup, 0);
    EXPECT_EQ(doc->position.m_astrMapEntry[15], "千葉");
    EXPECT_EQ(doc->position.m_astrMapEntry[14], "東京");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
}

} // namespace

namespace {

TEST_F(ViewButtons, NextButtonStartsTheOverviewDragWithItsButtons)
{
    view->State().m_nSavedWidth = 900;
    view->DrawFrame().m_fRefLatitude = 0;
    // Command 332 starts the overview drag at step 1 with display mode 21. It places the "Next"
    // button (kind 32) at a fixed rectangle and kind 12 at 140 pixels from the right edge, x 760
    // for width 900.
    view->routeCommand(332);
    EXPECT_EQ(view->DrawFrame().m_fRefLatitude, 470000) << "the whole country's frame: 47 N at the top";
    EXPECT_EQ(doc->pointer.m_nOverviewStep, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 21);
    EXPECT_EQ(Placed(nav->ViewButton(32)), (vd::ui::Rect{225, 219, 271, 243}));
    EXPECT_EQ(Placed(nav->ViewButton(12)), (vd::ui::Rect{900 - 140, 8, 900 - 140 + 61, 31}));
}

TEST_F(ViewButtons, MapTypeButtonRedrawsOnlyWhenATypeWasChosen)
{
    // Dialog 159 of the dialog library is answered with Cancel, which must leave the display mode
    // at 10. Answered with OK, it switches to mode 12 and clears the statistics.
    script->answerDialog("TOVENDLG", 159, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
    doc->repaint.m_nMapDisplayMode = 10;
    view->routeCommand(333);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    script->answerDialog("TOVENDLG", 159, [](vd::DialogDriver& d) { d.click(vd::IDOK); });
    doc->statistics.m_nShow = 4;
    view->routeCommand(333);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 12);
    EXPECT_EQ(doc->statistics.m_nShow, -1);
}

TEST_F(ViewButtons, PlaceChoiceShowsTheSheetOfItsMeshOrReopensInANewSetting)
{
    ShowTokyoBlock();
    // The dialog's choice after OK: a place line of the list, its region and mesh code.
    CDlgFindPlace& dialog = view->FindPlaceDialog();
    ASSERT_TRUE(dialog.Create());
    // The picked record's first word is the place name, shown as entry 15 of its sheet once the
    // dialog reports state 2.
    dialog.m_strPickedRecord = "千葉 35.3500 140.1000";
    dialog.m_strRegion = "関東";
    dialog.m_nPlaceMode = 1;
    dialog.m_bShowRegistered = 0;
    dialog.m_strMeshCode = "5340"; // 35 20 N, 140 E: 千葉
    dialog.m_nModelessState = 2;
    doc->pointer.m_nFindPlaceKind = 1;
    doc->pointer.m_nActiveViewDialog = 1;
    view->OnViewDialogDone();
    EXPECT_EQ(doc->position.m_strDistrict, "関東");
    EXPECT_EQ(doc->position.m_astrMapEntry[15], "千葉");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    // Showing the place closes the dialog and sets the active dialog to -1.
    EXPECT_FALSE(dialog.IsWindow()) << "a shown place ends the search; the dialog is not opened anew";
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, -1);

    ASSERT_TRUE(dialog.Create());
    // Turning on registered points makes the same completion reopen the dialog (state 1, option 1)
    // and leave the display mode untouched.
    dialog.m_bShowRegistered = 1; // include the registered points: the list is built anew
    dialog.m_nModelessState = 2;
    doc->pointer.m_nActiveViewDialog = 1;
    doc->repaint.m_nMapDisplayMode = 10;
    view->OnViewDialogDone();
    EXPECT_TRUE(dialog.IsWindow()) << "closed and opened anew in the new setting";
    EXPECT_EQ(dialog.m_nModelessState, 1);
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, 1);
    EXPECT_EQ(doc->pointer.m_nFindPlaceOption, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
}

} // namespace

TEST_F(ViewButtons, ReturnFromTheDepthFileStatusGivesTheSubmarineLayerBack)
{
    // Each pair is the submarine layer before the document command and after return: 1 and 0 both
    // come back as they were.
    for (const auto& [before, after] : {std::pair{1, 1}, {0, 0}}) {
        doc->depth.m_nSubmarineLayer = before;
        // Command 32814 shows the depth file status (mode 22) and sets the submarine layer
        // negative, so the return must restore the saved value.
        ASSERT_TRUE(doc->runOwnCommand(32814));
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 22);
        EXPECT_LT(doc->depth.m_nSubmarineLayer, 0);
        view->routeCommand(327);
        EXPECT_EQ(doc->depth.m_nSubmarineLayer, after);
    }
}

