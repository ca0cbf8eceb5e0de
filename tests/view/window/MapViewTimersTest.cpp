// The view's timers as the test fires them, and the end of its modeless dialogs.
#include "MapViewFixture.h"

#include "platform/ui/dialogs/TemplateRegistry.h"
#include "view/common/ViewMessages.h"
#include "view/findplace/FindPlaceDialog.h"
#include "view/pages/ViewPages.h"
#include "view/sheetmap/SheetSelectDialog.h"

namespace {

using namespace viewtest;

// Fixture for the timer tests: it finds the view's timer through the script's list of active
// timers, so a test can fire that timer by its handle.
class MapViewTimers : public MapView {
protected:
    // The one timer running (the script's handle), or 0.
    int RunningTimer() const
    {
        // Returns 0 both when no timer runs and when more than one does. The ASSERT_NE checks
        // therefore stop a test before it fires the wrong handle.
        const std::vector<int> timers = script->activeTimers();
        return timers.size() == 1 ? timers[0] : 0;
    }
};

TEST(PageCounter, ShowsThePageThePagesAndTheSecondsLeft)
{
    // Page and count are right-aligned in three columns, and the seconds in parentheses appear
    // only when the fourth argument is "on". For example, (3, 12, 3, "on") gives " 3/ 12 (3秒)".
    EXPECT_EQ(PageCounterText(3, 12, 3, "on"), " 3/ 12 (3秒)");
    EXPECT_EQ(PageCounterText(3, 12, 3, "off"), " 3/ 12");
    // Zero seconds is still shown when the option is "on". A count wider than three columns, such
    // as 1200, is written in full and not cut.
    EXPECT_EQ(PageCounterText(105, 1200, 0, "on"), "105/1200 (0秒)");
}

TEST_F(MapViewTimers, TheSlideShowCountsItsIntervalThenTheWaitAfterTheProgramEndsIt)
{
    PastFirstPaint();
    // Routine calls are recorded so that DrawingCalls can later show what the second repaint
    // called.
    RecordRoutines();
    doc->repaint.m_nMapDisplayMode = 13; // an album's page, a picture the viewer shows
    doc->repaint.m_strViewState = "JPG_SLIDE";
    view->State().m_nPageIndex = 3;
    doc->entry.m_nAlbumPageCount = 12;
    Repaint();
    // A repaint in the "JPG_SLIDE" state starts exactly one timer, and it runs at 1000 ms.
    const int slide = RunningTimer();
    ASSERT_NE(slide, 0);
    EXPECT_EQ(script->timerInterval(slide), 1000);
    EXPECT_TRUE(view->State().m_bSlideTimerRunning);
    // The first five ticks only count m_nSlideTicks up from 1 to 5. The sixth tick resets the
    // count to 0, sets the state to "9999" and kills the timer.
    for (int tick = 1; tick <= 5; ++tick) {
        script->fireTimer(slide);
        EXPECT_EQ(view->State().m_nSlideTicks, tick);
    }
    script->fireTimer(slide);
    EXPECT_EQ(view->State().m_nSlideTicks, 0);
    EXPECT_EQ(doc->repaint.m_strViewState, "9999");
    EXPECT_EQ(RunningTimer(), 0) << "killed";

    // The repaint for the next slide ends the program of the last one and waits three ticks.
    calls.clear();
    Repaint();
    EXPECT_EQ(DrawingCalls(), (std::vector<std::string>{"endSlideProgram"}));
    // The repaint starts a new timer. After two ticks the count is 2 and the state is still
    // "9999". The third tick clears the state to "" and kills the timer.
    const int after = RunningTimer();
    ASSERT_NE(after, 0);
    script->fireTimer(after);
    script->fireTimer(after);
    EXPECT_EQ(view->State().m_nSlideTicks, 2);
    EXPECT_EQ(doc->repaint.m_strViewState, "9999");
    script->fireTimer(after);
    EXPECT_EQ(view->State().m_nSlideTicks, 0);
    EXPECT_EQ(doc->repaint.m_strViewState, "");
    EXPECT_EQ(RunningTimer(), 0);
}

TEST_F(MapViewTimers, ManualPlayStartsNoTimer)
{
    PastFirstPaint();
    // With play mode "MANUAL", a repaint in the "JPG_SLIDE" state starts no timer at all.
    view->State().m_strPlayMode = "MANUAL";
    doc->repaint.m_nMapDisplayMode = 10;
    doc->repaint.m_strViewState = "JPG_SLIDE";
    Repaint();
    EXPECT_TRUE(script->activeTimers().empty());
}

TEST_F(MapViewTimers, TheAlbumTimerTurnsThePageAfterItsInterval)
{
    PastFirstPaint();
    view->Pages().SetAlbumPages({"first.txt", "second.jpg"});
    doc->repaint.m_nMapDisplayMode = 13;
    view->State().m_nPageIndex = 0;
    // The album timer is started directly here and not through a drawing, so only the timer
    // handler acts on the pages.
    view->SetTimer(IDT_ALBUMPAGE, 1000);
    const int album = RunningTimer();
    ASSERT_NE(album, 0);
    // Five ticks only count m_nAlbumTicks up. The sixth turns from page 0 to page 1, keeps mode
    // 13, resets the count and kills the timer.
    for (int tick = 1; tick <= 5; ++tick)
        script->fireTimer(album);
    EXPECT_EQ(view->State().m_nAlbumTicks, 5);
    script->fireTimer(album);
    EXPECT_EQ(view->State().m_nPageIndex, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 13);
    EXPECT_EQ(view->State().m_nAlbumTicks, 0);
    EXPECT_EQ(RunningTimer(), 0) << "the next page's drawing starts it again";

    view->SetTimer(IDT_ALBUMPAGE, 1000);
    // Presetting five ticks makes the next single tick the one that turns the page. Turning past
    // page 1 of 2 sets index 2 and mode 0.
    view->State().m_nAlbumTicks = 5;
    script->fireTimer(RunningTimer());
    EXPECT_EQ(view->State().m_nPageIndex, 2);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 0) << "the end of the album";
}

TEST_F(MapViewTimers, PicturesOnlySkipsOtherEntriesToTheEnd)
{
    PastFirstPaint();
    view->Pages().SetAlbumPages({"a.jpg", "memo.txt", "b.bmp", "album.alb"});
    // Play option 2 turns only onto pictures. From index 0 the turn skips "memo.txt" to reach
    // "b.bmp" at 2. The next turn skips "album.alb" and lands at 4, the list's size, which ends
    // the album with mode 0.
    view->State().m_nAlbumPlayOption = 2;
    doc->repaint.m_nMapDisplayMode = 13;
    view->State().m_nPageIndex = 0;
    view->State().m_nAlbumTicks = 5;
    view->SetTimer(IDT_ALBUMPAGE, 1000);
    script->fireTimer(RunningTimer());
    EXPECT_EQ(view->State().m_nPageIndex, 2) << "the text entry is skipped";
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 13);

    view->State().m_nAlbumTicks = 5;
    view->SetTimer(IDT_ALBUMPAGE, 1000);
    script->fireTimer(RunningTimer());
    EXPECT_EQ(view->State().m_nPageIndex, 4) << "the last entry is skipped";
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 0);
}

TEST_F(MapViewTimers, AnAlbumFillingTheWholeListEndsAtItsLastEntry)
{
    PastFirstPaint();
    // Turning from index 4999, the last of 5000 entries, ends the album with mode 0, the same as
    // with a short list.
    view->Pages().SetAlbumPages(std::vector<std::string>(5000, "page.txt"));
    view->State().m_nPageIndex = 4999;
    view->State().m_nAlbumTicks = 5;
    view->SetTimer(IDT_ALBUMPAGE, 1000);
    script->fireTimer(RunningTimer());
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 0);
}

class MapViewDialogs : public MapView {
protected:
    void SetUp() override
    {
        MapView::SetUp();
        // Each dialog test starts from a view that is past its first paint.
        PastFirstPaint();
    }
};

TEST_F(MapViewDialogs, TheSheetDialogsOkAppliesAndKeepsItsCancelDestroysIt)
{
    CDlgSheetSelect& dialog = view->SheetDialog();
    // The sheet dialog's m_nModeless tells the done handler how the dialog ended. With 2 and
    // message 1, the handler applies the chosen name and district, sets mode 5 and keeps the
    // dialog. With 3 and message 2, it applies nothing, destroys the dialog and sets
    // m_nActiveViewDialog to -1.
    dialog.m_nModeless = 1;
    ASSERT_TRUE(dialog.Create());
    doc->pointer.m_nActiveViewDialog = 0;

    dialog.m_nModeless = 2;
    dialog.m_strRegion = "北陸";
    dialog.m_strChosenName = "金沢";
    doc->repaint.m_nMapDisplayMode = 10;
    // The done message returns 0 to its sender.
    EXPECT_EQ(view->SendMessage(WM_VIEWDIALOGDONE, 1), 0);
    EXPECT_EQ(doc->position.m_strMapName, "金沢") << "the choice is shown";
    EXPECT_EQ(doc->position.m_strDistrict, "北陸");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_TRUE(dialog.IsWindow());
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, 0);

    dialog.m_nModeless = 3;
    dialog.m_strChosenName = "東京";
    view->SendMessage(WM_VIEWDIALOGDONE, 2);
    EXPECT_EQ(doc->position.m_strMapName, "金沢") << "cancel applies nothing";
    EXPECT_FALSE(dialog.IsWindow());
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, -1);
}

TEST_F(MapViewDialogs, TheFindPlaceDialogsEndsResetTheirSearchKind)
{
    // The dialog open with a chosen place: its mesh 5339 is 東京's sheet.
    CDlgFindPlace& dialog = view->FindPlaceDialog();
    // Creates the dialog only when it is not already a window, so a call after a cancel builds a
    // new one and any other call reuses the open one. It also resets the shown map to "金沢" with no
    // district, so every check can tell whether a choice was applied.
    const auto open = [&](int state) {
        if (!dialog.IsWindow())
            ASSERT_TRUE(dialog.Create());
        dialog.m_strPickedRecord = "千葉 35.3500 140.1000";
        dialog.m_strRegion = "関東";
        // Place mode and option are copied from the document, so the dialog matches the search
        // kind that is set at that moment.
        dialog.m_nPlaceMode = doc->pointer.m_nFindPlaceKind;
        dialog.m_bShowRegistered = doc->pointer.m_nFindPlaceOption;
        dialog.m_strMeshCode = "5339";
        dialog.m_nModelessState = state;
        doc->position.m_strMapName = "金沢";
        doc->position.m_strDistrict.clear();
    };

    // OK on a place shows it and ends the search; OK on a municipality keeps its dialog, which
    // the drawing of the chosen municipality needs.
    doc->pointer.m_nActiveViewDialog = 1;
    // With active dialog 1 and kind 2, OK moves the map to mesh 5339's sheet and takes the
    // district from the dialog. It then destroys the dialog, resets the kind to 1 and sets the
    // active dialog to -1.
    doc->pointer.m_nFindPlaceKind = 2;
    open(2);
    view->SendMessage(WM_VIEWDIALOGDONE, 1);
    EXPECT_EQ(doc->position.m_strMapName, "東京") << "the place's sheet is shown";
    EXPECT_EQ(doc->position.m_strDistrict, "関東");
    EXPECT_FALSE(dialog.IsWindow());
    EXPECT_EQ(doc->pointer.m_nFindPlaceKind, 1);
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, -1);

    // With active dialog 2, OK shows the sheet and copies the picked record into
    // m_strFindMunicipality. The dialog stays open and the active dialog stays 2.
    doc->pointer.m_nActiveViewDialog = 2;
    open(2);
    view->SendMessage(WM_VIEWDIALOGDONE, 1);
    EXPECT_EQ(doc->position.m_strMapName, "東京");
    EXPECT_EQ(doc->pointer.m_strFindMunicipality, "千葉 35.3500 140.1000");
    EXPECT_TRUE(dialog.IsWindow());
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, 2);

    // Cancel (and Escape) and the close box end either search without applying a choice.
    for (const int ended : {-2, 3}) {
        for (const int active : {1, 2}) {
            doc->pointer.m_nActiveViewDialog = active;
            // For both end states and both searches, the dialog is destroyed, the map stays "金沢",
            // the kind returns to 1 and the active dialog becomes -1. m_strFindMunicipality is
            // cleared only when the active dialog is 2.
            doc->pointer.m_nFindPlaceKind = active == 1 ? 2 : 3;
            open(ended);
            doc->pointer.m_strFindMunicipality = "京都市";
            view->SendMessage(WM_VIEWDIALOGDONE, 2);
            EXPECT_FALSE(dialog.IsWindow()) << ended << " " << active;
            EXPECT_EQ(doc->position.m_strMapName, "金沢") << ended << " " << active;
            EXPECT_EQ(doc->pointer.m_nFindPlaceKind, 1);
            EXPECT_EQ(doc->pointer.m_strFindMunicipality, active == 1 ? "京都市" : "");
            EXPECT_EQ(doc->pointer.m_nActiveViewDialog, -1);
        }
    }

    // The loop left the active dialog at -1, so OK changes nothing and the dialog that open
    // recreated stays.
    open(2);
    view->SendMessage(WM_VIEWDIALOGDONE, 1);
    EXPECT_EQ(doc->position.m_strMapName, "金沢") << "no dialog open: nothing";
    EXPECT_TRUE(dialog.IsWindow());
}

} // namespace
