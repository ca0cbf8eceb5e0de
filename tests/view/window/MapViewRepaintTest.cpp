// The map view's repaint: the first paint's restore, the map-mode table, the off-screen copy of
// mode 10, a resize, the menu-bar swap, the CD-ROM prompt and the municipality set-up.
#include "MapViewFixture.h"
#include "tests/support/TestPaths.h"

#include "platform/sys/LibraryLoader.h"
#include "platform/sys/ProfileStore.h"
#include "platform/text/Format.h"
#include "platform/ui/windows/Clipboard.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/menus/MenuTemplate.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"
#include "view/sheetmap/SheetSelectDialog.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {

using namespace viewtest;

std::string ClassLine(int metres, int r, int g, int b)
{
    // One palette line: height right-aligned in 4 columns, then red, green and blue in 3 each. For
    // example, ClassLine(0, 0, 0, 255) gives "   0   0   0 255".
    return vd::format("%4d %3d %3d %3d", metres, r, g, b);
}

// The sheet map's buttons: slide show and settings, the block's panel (no neighbour sheets in
// the fixture's block, so no numbered buttons) with the block size pair. A locked view has no
// slide show, settings or 他地域.
std::vector<std::string> MainMapButtons(bool locked = false)
{
    // Each entry is the button id, a space and its label; the locked set lacks ids 12, 28 and 29.
    if (locked)
        return {"13 ﾃｷｽﾄ", "14 画像", "26 仕様", "27 1×1", "33 MAP", "34 5×5"};
    return {"12 他地域", "13 ﾃｷｽﾄ", "14 画像", "26 仕様", "27 1×1", "28 設定", "29 ｽﾗｲﾄﾞ", "33 MAP", "34 5×5"};
}

void WriteColourSet()
{
    // The index names ATLAS1.PLT, and that file holds three classes: 0 m (0,0,255), 1 m (0,100,0)
    // and 4000 m (254,200,100). The first paint's tint ramp is expected to take its blue[0] of 255
    // from the first class.
    WriteHomeFile("PALETTE/PLTTFILE.DAT", Cp932Lines({"地図帳(通常)$ATLAS1.PLT"}));
    WriteHomeFile("PALETTE/ATLAS1.PLT", Cp932Lines({ClassLine(0, 0, 0, 255), ClassLine(1, 0, 100, 0),
                                                    ClassLine(4000, 254, 200, 100)}));
}

TEST_F(MapView, TheFirstPaintBuildsTheTintRampAndRestoresTheLastMap)
{
    WriteColourSet();
    vd::ProfileStore profile;
    // LastData holds the map name, frame and district that the first paint must restore.
    profile.writeString("LastData", "MapName", "金沢");
    profile.writeInt("LastData", "MapFrame", 1);
    profile.writeString("LastData", "District", "北陸");
    doc->environment.m_strStartWhiteMap = "on";
    doc->registered.m_strDataFile.clear();
    // Filling the ramp with -1 and clearing the data file name make any value set by the first
    // paint visible.
    doc->colours.m_anTintBlue.fill(-1);

    // The real path: the frame shown, Qt's paint runs the view's repaint into its back buffer.
    frame->MoveWindow(0, 0, 820, 640);
    frame->ShowWindow(vd::SW_SHOW);
    // Three rounds of event processing and window capture give Qt the chance to deliver its
    // paints. The first-paint counter must end at 10 and the last-map state at 1.
    for (int i = 0; i < 3; ++i) {
        vd::ui::processPendingEvents();
        vd::captureWindow(*view);
    }

    EXPECT_EQ(view->State().m_nFirstPaint, 10);
    EXPECT_EQ(doc->colours.m_anTintBlue[0], 255) << "the sea of the colour set";
    EXPECT_EQ(doc->position.m_strMapName, "金沢");
    EXPECT_EQ(doc->position.m_nMapFrame, 1);
    EXPECT_EQ(doc->position.m_strDistrict, "北陸");
    // rfind with position 0 returning 0 is a starts-with test on the third map entry.
    EXPECT_EQ(doc->position.m_astrMapEntry[2].rfind("36.0000", 0), 0u) << doc->position.m_astrMapEntry[2];
    // The data file name is rebuilt as the source folder plus history.dat.
    EXPECT_EQ(doc->registered.m_strDataFile, doc->folders.m_strSourceDir + "history.dat");
    EXPECT_EQ(view->State().m_nSavedWidth, view->GetClientRect().right);
    EXPECT_EQ(view->State().m_nLastMapState, 1);
    frame->ShowWindow(vd::SW_HIDE);
}

TEST_F(MapView, WithoutALastMapTheStartMapOfTheProfileIsShown)
{
    struct Case {
        const char* startWhiteMap;
        const char* systemName; // nullptr: no System/MapName
        const char* name;
        const char* district;
    };
    // Without System/MapName, both start-white-map settings fall back to 京都及大阪 in 近畿中部. With
    // System/MapName set to 東京, that name is used while the district stays 近畿中部.
    for (const Case& c : {Case{"on", nullptr, "京都及大阪", "近畿中部"}, Case{"off", nullptr, "京都及大阪", "近畿中部"},
                          Case{"off", "東京", "東京", "近畿中部"}}) {
        vd::ProfileStore profile;
        if (c.systemName)
            profile.writeString("System", "MapName", c.systemName);
        // With the last-map state at 999, every case expects the profile's start map, the
        // start-white-map option turned off, frame 2 and mode 5.
        view->State().m_nLastMapState = 999;
        doc->environment.m_strStartWhiteMap = c.startWhiteMap;
        doc->position.m_nMapFrame = 1;
        view->OnRedisplayMap();
        EXPECT_EQ(doc->position.m_strMapName, c.name) << c.startWhiteMap;
        EXPECT_EQ(doc->position.m_strDistrict, c.district) << c.startWhiteMap;
        EXPECT_EQ(doc->environment.m_strStartWhiteMap, "off") << "no last map to start with";
        EXPECT_EQ(doc->position.m_nMapFrame, 2);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    }
}

TEST_F(MapView, TheRedisplayReadsTheProfileOnlyOnceAndShowsAGuideMapAgain)
{
    // With the last-map state at 1, the current name is kept and the mode becomes 5. A guide map
    // index of 2 then turns the next redisplay into mode 24.
    view->State().m_nLastMapState = 1;
    doc->position.m_strMapName = "東京";
    view->OnRedisplayMap();
    EXPECT_EQ(doc->position.m_strMapName, "東京");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    doc->menus.m_nGuideMapIndex = 2;
    view->OnRedisplayMap();
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 24);
}

// One row of the map-mode table: the mode, what the repaint draws, the buttons shown after it
// (the memo and return buttons of another screen were up), the mode after it.
struct ModeRow {
    int mode;
    std::vector<std::string> calls;
    std::vector<std::string> buttons;
    int modeAfter;
};

TEST_F(MapView, TheMapModeTableDrivesTheRoutineOfEachMode)
{
    // Buttons 15 and 27 are shown before each row's repaint. A row expecting kept shows the
    // repaint left them. Modes 22 and 23 replace them with a single 27 labelled 元の地図, mode 12
    // leaves only 27, mode 4 clears them and mode 5 shows the main map's set.
    const std::vector<std::string> kept = {"15 k15", "27 k27"};
    const std::vector<std::string> original = {"27 元の地図"};
    // Modes that move: 9→10, 12→5, 14→15, 19→20, and 22 and 23 to 0. Numbers without a routine,
    // such as 25, 29 and 500, draw nothing and keep their mode.
    const std::vector<ModeRow> rows = {
        {-30, {}, kept, -30},
        {0, {}, kept, 0},
        {1, {"drawRouteAreaMaster"}, kept, 1},
        {2, {}, kept, 2},
        {3, {"showRouteAreaSheets"}, kept, 3},
        {4, {"drawSheetIndexMap"}, {}, 4},
        {5, {"drawLayeredMap"}, MainMapButtons(), 5},
        {6, {"drawDragOverview"}, kept, 6},
        {7, {"drawDragOverview"}, kept, 7},
        {8, {"drawDragOverview"}, kept, 8},
        {9, {}, kept, 10},
        {10, {}, kept, 10},
        {12, {}, {"27 k27"}, 5},
        {13, {"drawAlbum"}, kept, 13},
        {14, {"drawMemo 0"}, kept, 15},
        {15, {"drawMemo 0"}, kept, 15},
        {16, {"drawMemo 1"}, kept, 16},
        {17, {"drawPicture"}, kept, 17},
        {18, {}, kept, 18},
        {19, {"showTextPage"}, kept, 20},
        {20, {"showTextPage"}, kept, 20},
        {21, {}, kept, 21},
        {22, {"drawSubmarineMeshMap"}, original, 0},
        {23, {"makeSubmarineMeshFile"}, original, 0},
        {24, {"drawSheetPicture"}, kept, 24},
        {25, {}, kept, 25},
        {29, {}, kept, 29},
        {500, {}, kept, 500},
    };
    PastFirstPaint();
    RecordRoutines();
    for (const ModeRow& row : rows) {
        calls.clear();
        // Buttons are removed and shown again for every row, so the previous row's buttons never
        // carry over.
        view->Navigation().RemoveViewButtons(1);
        ShowButtons({15, 27});
        doc->repaint.m_nMapDisplayMode = row.mode;
        // Map-on-screen, the entry parameter and the map type are reset each row, since the
        // previous row's routine may have changed them.
        doc->repaint.m_bMapOnScreen = 0;
        doc->entry.m_strEntryParam = "memo.txt";
        doc->position.m_nMapType = 1;
        Repaint();
        EXPECT_EQ(DrawingCalls(), row.calls) << "mode " << row.mode;
        EXPECT_EQ(ShownButtons(), row.buttons) << "mode " << row.mode;
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, row.modeAfter) << "mode " << row.mode;
        // Mode 2 opens the sheet selection in place of a repaint.
        CDlgSheetSelect& sheets = view->SheetDialog();
        // Only mode 2 leaves the sheet dialog open, with the active view dialog at 0. The dialog
        // is destroyed so the next row starts without it.
        EXPECT_EQ(sheets.IsWindow(), row.mode == 2) << "mode " << row.mode;
        if (sheets.IsWindow()) {
            EXPECT_EQ(doc->pointer.m_nActiveViewDialog, 0);
            sheets.DestroyWindow();
        }
    }
}

TEST_F(MapView, TheMainMapDrawsByMapTypeAndTheTracksOnDemand)
{
    PastFirstPaint();
    RecordRoutines();
    struct Case {
        int mapType;
        int prefData;
        std::vector<std::string> calls;
        std::vector<std::string> buttons;
    };
    // Map type 2 draws the Japan map when statistics show is -1, and the prefecture map when it is
    // 3, with no buttons. Map type 1 draws the layered map and then place-name layer 0 for the
    // "GNPF" request word. Hiding the sheet buttons gives the locked set.
    for (const Case& c : {Case{2, -1, {"drawJapanMap"}, {}}, Case{2, 3, {"drawPrefectureMap"}, {}},
                          Case{1, -1, {"drawLayeredMap", "drawPlaceNameLayer 0"}, MainMapButtons(true)}}) {
        calls.clear();
        view->Navigation().RemoveViewButtons(1);
        doc->repaint.m_nMapDisplayMode = 5;
        doc->position.m_nMapType = c.mapType;
        doc->statistics.m_nShow = c.prefData;
        doc->search.m_nPlaceNameLayer = 0;
        doc->search.m_strPlaceNameState = "GNPF"; // the search's request word
        doc->repaint.m_bHideSheetButtons = 1;
        doc->spec.m_nPointDisplayFlag = 14;
        Repaint();
        EXPECT_EQ(DrawingCalls(), c.calls) << c.mapType << " " << c.prefData;
        EXPECT_EQ(ShownButtons(), c.buttons) << c.mapType << " " << c.prefData;
        // In every case the point display flag stays at 14 and the guide map index ends at -1.
        EXPECT_EQ(doc->spec.m_nPointDisplayFlag, 14);
        EXPECT_EQ(doc->menus.m_nGuideMapIndex, -1);
    }

    // Tracks: the track word "TRACK" with the word "TRACKTRAIL" and a track file.
    trackWord = "TRACK";
    // The fixture's track word is "TRACK". With the layer word "TRACKTRAIL", drawTracks runs only
    // when a track file is named.
    doc->position.m_nMapType = 1;
    doc->search.m_nPlaceNameLayer = -1;
    doc->repaint.m_bHideSheetButtons = 0;
    doc->position.m_nMapFrame = 2;
    for (const bool withFile : {true, false}) {
        calls.clear();
        doc->repaint.m_nMapDisplayMode = 5;
        doc->repaint.m_strLayerWord = "TRACKTRAIL";
        doc->tracks.m_nTrackDisplay = 1;
        doc->tracks.m_strTrackFile = withFile ? "Z:\\tracks\\a.trk" : "";
        Repaint();
        const std::vector<std::string> expected =
            withFile ? std::vector<std::string>{"drawLayeredMap", "drawTracks"} : std::vector<std::string>{"drawLayeredMap"};
        EXPECT_EQ(DrawingCalls(), expected);
        EXPECT_EQ(ShownButtons(), MainMapButtons());
        EXPECT_EQ(doc->repaint.m_strLayerWord, "") << "emptied whether or not tracks were drawn";
    }
}

TEST_F(MapView, ARepaintInMode10CopiesTheSavedMapBackWithoutDrawing)
{
    PastFirstPaint();
    RecordRoutines();
    doc->position.m_nMapType = 2;
    // This drawJapanMap paints a blue rectangle and sets mode 10, as a drawn map does, so the next
    // repaint takes the copy path.
    view->standIns.drawJapanMap = [this](vd::Dc& dc) {
        calls.push_back("drawJapanMap");
        dc.FillSolidRect(vd::Rect{100, 100, 300, 200}, vd::RGB(0, 0, 255));
        doc->repaint.m_nMapDisplayMode = 10; // a drawn map leaves the mode at 10
        return std::string();
    };
    doc->repaint.m_nMapDisplayMode = 5;
    Repaint();
    ASSERT_EQ(DrawingCalls(), (std::vector<std::string>{"drawJapanMap"}));

    // Something covers part of the window; the next repaint puts the map back.
    picture->FillSolidRect(vd::Rect{0, 0, kWidth, kHeight}, vd::RGB(255, 255, 255));
    // After the picture is wiped, the mode-10 repaint must bring back the blue at (150,150) from
    // the off-screen copy without calling any drawing routine; outside the rectangle it stays
    // white.
    calls.clear();
    Repaint();
    EXPECT_TRUE(DrawingCalls().empty());
    EXPECT_EQ(picture->GetPixel(150, 150), vd::RGB(0, 0, 255));
    EXPECT_EQ(picture->GetPixel(50, 50), vd::RGB(255, 255, 255));
}

TEST_F(MapView, APageOrPictureDrawnInPlaceOfTheMapStaysOnScreen)
{
    PastFirstPaint();
    RecordRoutines();
    // A map on screen, kept in the off-screen copy as the repaint of a drawn map keeps it.
    view->standIns.drawJapanMap = [this](vd::Dc& dc) {
        dc.FillSolidRect(vd::Rect{0, 0, kWidth, kHeight}, vd::RGB(0, 0, 255));
        doc->repaint.m_nMapDisplayMode = 10;
        return std::string();
    };
    // Every routine of the listed modes fills the yellow rectangle 100..300 × 100..200.
    // drawPicture takes no DC, so it draws straight onto the picture.
    const auto page = [](vd::Dc& dc) { dc.FillSolidRect(vd::Rect{100, 100, 300, 200}, vd::RGB(255, 255, 0)); };
    StandInView::StandIns& r = view->standIns;
    r.drawRouteAreaMaster = page;
    r.drawSheetIndexMap = page;
    r.drawPicture = [&] { page(*picture); };
    r.showTextPage = page;
    r.drawSubmarineMeshMap = page;
    r.makeSubmarineMeshFile = page;
    r.drawSheetPicture = page;
    // (Album pages and memos, modes 13, 15 and 16, are kept as the window's picture instead.)
    for (int mode : {1, 4, 17, 19, 20, 22, 23, 24}) {
        // Each round draws the blue map at mode 5, switches to the mode and expects yellow, then
        // goes back to mode 10 and expects blue from the copy, showing the page did not overwrite
        // it.
        doc->position.m_nMapType = 2;
        doc->repaint.m_nMapDisplayMode = 5;
        Repaint();
        ASSERT_EQ(picture->GetPixel(150, 150), vd::RGB(0, 0, 255));
        doc->repaint.m_nMapDisplayMode = mode;
        doc->repaint.m_bMapOnScreen = 0;
        doc->entry.m_strEntryParam = "@:TEXT\\PAGE.TXT";
        Repaint();
        EXPECT_EQ(picture->GetPixel(150, 150), vd::RGB(255, 255, 0)) << "mode " << mode << ": the page is shown";
        // Back on the map, the map comes back from its copy, not the page.
        doc->repaint.m_nMapDisplayMode = 10;
        Repaint();
        EXPECT_EQ(picture->GetPixel(150, 150), vd::RGB(0, 0, 255)) << "mode " << mode << ": the map is kept";
    }
}

TEST_F(MapView, AResizeRestoresTheSavedModeAndTheNextRepaintDraws)
{
    PastFirstPaint();
    RecordRoutines();
    doc->position.m_nMapType = 2;
    // Mode 10 with saved mode 5 and the map on screen, then a move to 1024 × 768 with a matching
    // picture. The first repaint only takes the new size: it stores width and height, restores
    // mode 5, clears map-on-screen and sets mouse mode 3.
    doc->repaint.m_nMapDisplayMode = 10;
    doc->repaint.m_nSavedMapDisplayMode = 5;
    doc->repaint.m_bMapOnScreen = 1;
    doc->position.m_strMapName = "東京";
    view->MoveWindow(0, 0, 1024, 768, false);
    picture = std::make_unique<vd::ImageDc>(1024, 768);
    Repaint();
    EXPECT_TRUE(DrawingCalls().empty()) << "the resize only calls OnMove";
    EXPECT_EQ(view->State().m_nSavedWidth, 1024);
    EXPECT_EQ(view->State().m_nSavedHeight, 768);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 3);
    EXPECT_EQ(doc->position.m_strMapName, "東京") << "no saved name: the current one stays";
    // The second repaint draws the Japan map. At a width of 1024, the overview origin is 560 and
    // the blank line is 69 spaces.
    Repaint();
    EXPECT_EQ(DrawingCalls(), (std::vector<std::string>{"drawJapanMap"}));
    EXPECT_EQ(doc->pointer.m_nOverviewOriginX, 560);
    EXPECT_EQ(view->State().m_strBlankLine, std::string(69, ' '));
}

// A window manager framing the window at start resizes it after the first paint asked for the
// first map and before that map was drawn: the map is still drawn.
TEST_F(MapView, AResizeBeforeTheFirstMapWasDrawnKeepsItsDrawing)
{
    PastFirstPaint();
    RecordRoutines();
    doc->position.m_nMapType = 2;
    doc->repaint.m_nMapDisplayMode = 5;
    // A saved mode of 0 is not restored by the resize, so mode 5 survives the first repaint and
    // the second one draws.
    doc->repaint.m_nSavedMapDisplayMode = 0; // no drawing kept a mode yet
    view->MoveWindow(0, 0, 1024, 768, false);
    picture = std::make_unique<vd::ImageDc>(1024, 768);
    Repaint();
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    Repaint();
    EXPECT_EQ(DrawingCalls(), (std::vector<std::string>{"drawJapanMap"}));
}

TEST_F(MapView, TheOverviewOriginTurnsWiderAbove800Pixels)
{
    // A width of 800 gives origin 420 and 59 blanks, and 801 gives 560 and 69, so the wider values
    // start strictly above 800.
    for (const auto& [width, origin, blanks] : {std::tuple{800, 420, 59}, std::tuple{801, 560, 69}}) {
        view->MoveWindow(0, 0, width, 600, false);
        PastFirstPaint();
        // With the saved size equal to the window's, the repaint in mode 0 is expected only to set
        // the origin and the blank line.
        view->State().m_nSavedWidth = width;
        view->State().m_nSavedHeight = 600;
        doc->repaint.m_nMapDisplayMode = 0;
        picture = std::make_unique<vd::ImageDc>(width, 600);
        Repaint();
        EXPECT_EQ(doc->pointer.m_nOverviewOriginX, origin) << width;
        EXPECT_EQ(int(view->State().m_strBlankLine.size()), blanks) << width;
    }
}

TEST_F(MapView, TheMenuBarsSwapOnTheTextAndPictureCommand)
{
    // Menu 128 holds a file menu with item 32885, and menu 133 a text menu with item 40001; the
    // first menu's title shows which bar is installed.
    vd::ui::registerMenus(vd::ui::kProgramModule,
                          {vd::ui::MenuTemplate{128, {vd::ui::subMenu("ﾌｧｲﾙ(&F)", {vd::ui::menuItem(32885, "地図再表示")})}},
                           vd::ui::MenuTemplate{133, {vd::ui::subMenu("ﾃｷｽﾄ(&T)", {vd::ui::menuItem(40001, "項目")})}}});
    PastFirstPaint();
    RecordRoutines();
    doc->repaint.m_nMapDisplayMode = 0;
    // State -4 installs bar 133, moves to -2 and calls appendItemMenus. State -3 installs bar 128,
    // moves to -1 and calls appendMapFileMenu and then appendGuideMapMenu.
    doc->menus.m_nMenuBarState = -4;
    Repaint();
    EXPECT_EQ(doc->menus.m_nMenuBarState, -2);
    ASSERT_NE(frame->GetMenu(), nullptr);
    EXPECT_EQ(frame->GetMenu()->GetMenuString(0, vd::MF_BYPOSITION), "ﾃｷｽﾄ(&T)");
    EXPECT_EQ(calls, (std::vector<std::string>{"appendItemMenus"}));

    calls.clear();
    doc->menus.m_nMenuBarState = -3;
    Repaint();
    EXPECT_EQ(doc->menus.m_nMenuBarState, -1);
    EXPECT_EQ(frame->GetMenu()->GetMenuString(0, vd::MF_BYPOSITION), "ﾌｧｲﾙ(&F)");
    EXPECT_EQ(calls, (std::vector<std::string>{"appendMapFileMenu", "appendGuideMapMenu"}));
}

TEST_F(MapView, TheCdRomPromptComesOnceBeforeTheRepaint)
{
    PastFirstPaint();
    // A prompt value of -1 with a data title: two repaints must show one OK box naming the title,
    // after which the prompt is 0.
    doc->repaint.m_nCdRomPrompt = -1;
    doc->registered.m_strDataFileTitle = "CD(関東)";
    doc->repaint.m_nMapDisplayMode = 0;
    Repaint();
    Repaint();
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text, "CDROM 「CD(関東)」を準備してください！");
    EXPECT_EQ(script->messageBoxes()[0].style, vd::MB_OK);
    EXPECT_EQ(doc->repaint.m_nCdRomPrompt, 0);
}

// In place of the map the repaint draws Dovanne's composition table once, with the 地図 button.
TEST_F(MapView, TheGeologyTableIsDrawnInsteadOfTheMapOnce)
{
    PastFirstPaint();
    RecordRoutines();
    // The "GEOLEND" view state with the map on screen. The picture is filled with RGB(1,2,3) so
    // that any drawn pixel differs, and every 7th pixel is sampled.
    doc->repaint.m_strViewState = "GEOLEND";
    doc->repaint.m_bMapOnScreen = 1;
    doc->repaint.m_nMapDisplayMode = 5;
    picture->FillSolidRect(0, 0, kWidth, kHeight, vd::RGB(1, 2, 3));
    Repaint();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"16 地図"}));
    // Button 16 is placed from (841,3) to (891,27). Afterwards the view state is emptied and
    // map-on-screen cleared, so the table is drawn only once.
    EXPECT_EQ(ButtonPlace(16), "地図 841,3,891,27");
    int changed = 0;
    for (int y = 0; y < kHeight; y += 7)
        for (int x = 0; x < kWidth; x += 7)
            changed += picture->GetPixel(x, y) != vd::RGB(1, 2, 3);
    EXPECT_GT(changed, 0) << "the table was drawn over the picture";
    EXPECT_TRUE(script->messageBoxes().empty());
    EXPECT_EQ(doc->repaint.m_strViewState, "");
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);
}

// Surrick in place before the view is built (the view loads it).
class MapViewWithSurrick : public MapView {
protected:
    // The library path defaults to the one vd::test::fakeLibrary builds and is set as the
    // SURRICK.DLL override before the document exists.
    explicit MapViewWithSurrick(std::string library = vd::test::fakeLibrary("view-fake-surrick"))
        : library_(std::move(library))
    {
    }
    void BeforeDocument() override { ASSERT_TRUE(vd::LibraryLoader::setOverride("SURRICK.DLL", library_)); }

private:
    std::string library_;
};

class MapViewWithoutSurrick : public MapViewWithSurrick {
protected:
    // A path that does not exist makes the load fail, which the last test relies on.
    MapViewWithoutSurrick() : MapViewWithSurrick("/nonexistent/libsurrick.so") {}
};

TEST_F(MapViewWithSurrick, TheMunicipalitySetUpStoresTheChosenFoldersAndConvertsTheCoastline)
{
    PastFirstPaint();
    RecordRoutines();
    doc->folders.m_strCityBorderDir = "Z:\\old\\city\\";
    doc->folders.m_strCoastlineDir = "Z:\\old\\coast\\";
    // The answer is the municipality folder and the coastline folder joined by '#'. Here the
    // coastline folder equals the current one, so the profile's CoastlineDir is expected to stay
    // unwritten.
    setenv("VD_FAKE_SURRICK_ANSWER", "Z:\\new\\city\\#Z:\\old\\coast\\", 1);
    doc->repaint.m_nMapDisplayMode = 30;
    doc->position.m_nMapType = 1;
    doc->position.m_nMapFrame = 2;
    ShowButtons({15, 27});
    Repaint();
    // After mode 30, the city folder is replaced and saved to the profile, the mode returns to 5
    // without any drawing, the buttons are gone and the frame flips from 2 to 1.
    EXPECT_EQ(doc->folders.m_strCityBorderDir, "Z:\\new\\city\\");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_TRUE(DrawingCalls().empty());
    EXPECT_TRUE(ShownButtons().empty()) << "the map's buttons go while Surrick's dialogs are up";
    EXPECT_EQ(doc->position.m_nMapFrame, 1) << "the return button flips the block back to the sheet";
    vd::ProfileStore profile;
    EXPECT_EQ(profile.getString("System", "CityBorderDir", "?"), "Z:\\new\\city\\");
    EXPECT_EQ(profile.getString("System", "CoastlineDir", "?"), "?") << "unchanged, not written";
    using LogFn = const std::string*();
    auto* log = vd::entryPoint<LogFn>("SURRICK.DLL", "FakeSurrickLog");
    ASSERT_NE(log, nullptr);
    // The log lists the boundary dialog with the old folders and 0, then the coastline conversion
    // on the coastline folder.
    EXPECT_EQ(*log(), "OnCityBoundarySet(dc,Z:\\old\\city\\,Z:\\old\\coast\\,0);OnCoastlineSet(dc,Z:\\old\\coast\\);");

    // Cancel: nothing changes, the single sheet stays, and the coastline is not converted.
    setenv("VD_FAKE_SURRICK_ANSWER", "", 1);
    doc->repaint.m_nMapDisplayMode = 30;
    Repaint();
    EXPECT_EQ(doc->folders.m_strCityBorderDir, "Z:\\new\\city\\");
    EXPECT_EQ(doc->position.m_nMapFrame, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5) << "the map drawn again where the dialogs stood";
    // The search for a second OnCoastlineSet starts after the first one, so npos shows that the
    // cancelled run added no conversion.
    EXPECT_EQ(log()->find("OnCoastlineSet", log()->find("OnCoastlineSet") + 1), std::string::npos);
}

// Another coastline folder chosen: it becomes the folder once its conversion has returned; a
// conversion stopped by the end of the program (a termination signal, the close box) leaves that
// folder with part of the prefectures, so the folder named before stays, in the profile too. The
// municipality folder, converted whole before, is kept either way.
TEST_F(MapViewWithSurrick, TheCoastlineFolderChangesOnlyWithAConversionNotStopped)
{
    PastFirstPaint();
    const struct {
        const char* name;
        bool ended;
        const char* coastline;
    } cases[] = {{"converted", false, "Z:\\new\\coast\\"}, {"stopped", true, "Z:\\old\\coast\\"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vd::ProfileStore profile;
        profile.writeString("System", "CoastlineDir", "Z:\\old\\coast\\");
        doc->folders.m_strCityBorderDir = "Z:\\old\\city\\";
        doc->folders.m_strCoastlineDir = "Z:\\old\\coast\\";
        setenv("VD_FAKE_SURRICK_ANSWER", "Z:\\new\\city\\#Z:\\new\\coast\\", 1);
        // VD_FAKE_SURRICK_COASTLINE_ENDS makes the conversion end the program, seen as
        // endRequested. It is unset, and the end flag cleared, right after the repaint so the next
        // case starts clean.
        if (c.ended)
            setenv("VD_FAKE_SURRICK_COASTLINE_ENDS", "1", 1);
        doc->repaint.m_nMapDisplayMode = 30;
        Repaint();
        unsetenv("VD_FAKE_SURRICK_COASTLINE_ENDS");
        EXPECT_EQ(vd::ui::endRequested(), c.ended);
        vd::ui::setEndRequested(false);
        using LogFn = const std::string*();
        auto* log = vd::entryPoint<LogFn>("SURRICK.DLL", "FakeSurrickLog");
        ASSERT_NE(log, nullptr);
        // The conversion is called with the new folder in both cases; only whether that folder is
        // kept differs.
        EXPECT_TRUE(log()->ends_with("OnCoastlineSet(dc,Z:\\new\\coast\\);")) << *log();
        EXPECT_EQ(doc->folders.m_strCoastlineDir, c.coastline);
        EXPECT_EQ(profile.getString("System", "CoastlineDir", "?"), c.coastline);
        EXPECT_EQ(doc->folders.m_strCityBorderDir, "Z:\\new\\city\\");
        EXPECT_EQ(profile.getString("System", "CityBorderDir", "?"), "Z:\\new\\city\\");
    }
}

TEST_F(MapViewWithoutSurrick, TheMunicipalitySetUpChangesNothing)
{
    PastFirstPaint();
    doc->folders.m_strCityBorderDir = "Z:\\city\\";
    doc->repaint.m_nMapDisplayMode = 30;
    Repaint();
    // Without the library, the city folder stays and the mode still returns to 5.
    EXPECT_EQ(doc->folders.m_strCityBorderDir, "Z:\\city\\");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
}

} // namespace
