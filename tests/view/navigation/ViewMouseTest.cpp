// The map view's mouse, driven with synthetic events: the cursor read-out over sheets and both
// overview projections, the inside-frame test, the distance label, the drag on the
// whole-country overview, the right button's neighbour sheet and Mapping menu, and the
// registered points' double click and drag with the user-data flows faked.
#include "PointerTestSupport.h"
#include "tests/support/TestPaths.h"

#include "app/shell/ShellResources.h"
#include "app/document/VeldoranDoc.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "contracts/bindings/DovanneExports.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/SansonProjection.h"
#include "platform/dc/RecordingDc.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/seam/UiScript.h"
#include "view/navigation/ClickedPlace.h"
#include "view/navigation/CursorReadout.h"
#include "view/navigation/ViewNavigation.h"

#include <cmath>

using namespace viewtest;

namespace {

TEST(CursorReadout, InsideFrameIsTextualAndInclusive)
{
    const std::string south = "34.4000", north = "36.4000", west = "138.0000", east = "141.0000";
    EXPECT_TRUE(CursorInsideFrame({"36.4000", "141.0000"}, south, north, west, east)) << "the north-east corner";
    EXPECT_TRUE(CursorInsideFrame({"34.4000", "138.0000"}, south, north, west, east));
    EXPECT_FALSE(CursorInsideFrame({"36.4001", "139.0000"}, south, north, west, east));
    EXPECT_FALSE(CursorInsideFrame({"35.0000", "137.5959"}, south, north, west, east));
}

TEST(CursorReadout, NeighbourCellsOfBlocks)
{
    // 3 x 3 at 0.5 pixels a unit: a sheet is 160 pixels.
    EXPECT_EQ(NeighbourCell(10 + 400, 30 + 240, 9, 0.5, 0.5), 5);
    EXPECT_EQ(NeighbourCell(10 + 10, 30 + 10, 9, 0.5, 0.5), 0);
    EXPECT_EQ(NeighbourCell(10 + 479, 30 + 479, 9, 0.5, 0.5), 8);
    EXPECT_EQ(NeighbourCell(10 + 480, 30 + 10, 9, 0.5, 0.5), -1) << "right of the block";
    EXPECT_EQ(NeighbourCell(5, 40, 9, 0.5, 0.5), -1) << "left of the origin";
    // 5 x 5 at 0.3 pixels a unit (480 pixels): scaled by 0.6 as if 3 x 3.
    EXPECT_EQ(NeighbourCell(10 + 470, 30 + 250, 25, 0.3, 0.3), 5);
    EXPECT_EQ(NeighbourCell(10 + 250, 30 + 250, 25, 0.3, 0.3), 4);
    // 7 x 7.
    EXPECT_EQ(NeighbourCell(10 + 100, 30 + 470, 49, 0.3, 0.3), 6);
}

class ViewMouse : public MapView {
protected:
    void SetUp() override
    {
        MapView::SetUp();
        PastFirstPaint();
        nav = &view->Navigation();
        WriteHomeFile("BlcMap20.idx", SmallIndex());
    }

    // The 3 x 3 block around 東京 on screen: 34.40-36.40 N, 138-141 E, 480 x 480 pixels from
    // (10, 30), 0.5 pixels a unit.
    void BlockOnScreen() { ShowTokyoBlock(*doc, view->DrawFrame()); }

    void Move(int x, int y, unsigned flags = 0) { view->OnMouseMove(flags, {x, y}); }

    // An overview drawn last by that rule from its reference point and scale, its reference
    // longitude at x 420, framing the whole country.
    void OverviewFrame(float refLatitude, float refLongitude, float scale,
                       OverviewPointPlacement::Rule rule = OverviewPointPlacement::Rule::TableRatio,
                       double givenRatio = 1)
    {
        SheetDrawState& drawn = view->DrawFrame();
        drawn.m_fRefLatitude = refLatitude;
        drawn.m_fRefLongitude = refLongitude;
        drawn.m_fMapScale = scale;
        doc->pointer.m_nOverviewOriginX = 420;
        drawn.m_overviewPointPlacement = OverviewPointPlacement{.rule = rule,
                                                                .refLatitude = refLatitude,
                                                                .refLongitude = refLongitude,
                                                                .scale = scale,
                                                                .originX = 420,
                                                                .givenRatio = givenRatio};
        drawn.m_bOverviewDrawsPoints = true;
        drawn.m_strFrameNorth = "48.0000";
        drawn.m_strFrameSouth = "20.0000";
        drawn.m_strFrameWest = "120.0000";
        drawn.m_strFrameEast = "155.0000";
    }

    ViewNavigation* nav = nullptr;
};

TEST_F(ViewMouse, ReadOutOverASheetBlockIsLinearInSeconds)
{
    BlockOnScreen();
    struct Case {
        int x, y;
        std::string lat, lon;
        int inside;
    } cases[] = {
        {410, 270, "35.4000", "140.3000", 1},  // the middle of the right-hand cell
        {123, 77, "36.2815", "138.4222", 1},   // 131295 s and 499342.5 s, truncated
        {10, 30, "36.4000", "138.0000", 1},    // the north-west corner
        {490, 510, "34.4000", "141.0000", 1},  // the south-east corner, inclusive
        {600, 300, "35.3230", "141.4115", -1}, // east of the block: 127950 s, 510075 s
    };
    for (const Case& c : cases) {
        Move(c.x, c.y);
        EXPECT_EQ(doc->pointer.m_strCursorLat, c.lat) << c.x << "," << c.y;
        EXPECT_EQ(doc->pointer.m_strCursorLon, c.lon) << c.x << "," << c.y;
        EXPECT_EQ(nav->m_nCursorInFrame, c.inside) << c.x << "," << c.y;
    }
    EXPECT_DOUBLE_EQ(doc->pointer.m_dCursorLat, 35.3230);
}

// On the country's and the regions' maps in either projection and on a prefecture map at its
// fixed ratio, the read-out at a pixel is the place a click there takes, which the map draws back
// on that pixel.
TEST_F(ViewMouse, ReadOutOverAnOverviewIsThePlaceItDrawsThere)
{
    doc->position.m_nMapType = 2;
    doc->repaint.m_bMapOnScreen = 1;
    doc->pointer.m_nMouseMode = 3;
    doc->spec.m_nDistanceShow = 0;
    struct Case {
        const char* name;
        OverviewPointPlacement::Rule rule;
        float refLatitude, refLongitude, scale;
    } cases[] = {
        {"band", OverviewPointPlacement::Rule::TableRatio, 450000, 1350000, 100},
        {"fixed ratio", OverviewPointPlacement::Rule::GivenRatio, 361000, 1395000, 1000 / 90.f},
        {"Albers", OverviewPointPlacement::Rule::Albers, 350000, 1370000, 3000},
    };
    for (const Case& c : cases) {
        OverviewFrame(c.refLatitude, c.refLongitude, c.scale, c.rule, 1.2152789);
        for (const auto& [x, y] : {std::pair{557, 987}, std::pair{520, 200}, std::pair{13, 40}}) {
            Move(x, y);
            const std::optional<CursorTexts> clicked =
                ClickedPlace(doc->position, view->DrawFrame(), *nav, x, y);
            ASSERT_TRUE(clicked) << c.name;
            EXPECT_EQ(doc->pointer.m_strCursorLat, clicked->latitude) << c.name << " " << x << "," << y;
            EXPECT_EQ(doc->pointer.m_strCursorLon, clicked->longitude) << c.name << " " << x << "," << y;
            const PixelPoint drawn = view->DrawFrame().m_overviewPointPlacement->Project(
                DmsToTenThousandthDegrees(clicked->latitude), DmsToTenThousandthDegrees(clicked->longitude));
            EXPECT_EQ(drawn, (PixelPoint{x, y})) << c.name;
        }
    }
}

// Dovanne's distance entry point, drawing into a recording device context so that the label can
// be read back, with the box's place.
OnDistance_fn* realDistance = nullptr;
std::vector<vd::RecordedText> distanceTexts;
void RecordDistance(vd::Dc*, std::string first, std::string second, double a, double b, double c, double d, double e,
                    double f, double g, double h, int width, int mode1, int mode2, int rowY, int lowY)
{
    vd::RecordingDc recording;
    realDistance(&recording, first, second, a, b, c, d, e, f, g, h, width, mode1, mode2, rowY, lowY);
    for (const vd::RecordedText& text : recording.Texts())
        distanceTexts.push_back(text);
}

TEST_F(ViewMouse, DistanceLabelGivesTheGreatCircleDistanceFromTheDepartureCity)
{
    realDistance = Dovanne().OnDistance.fn;
    ASSERT_NE(realDistance, nullptr) << "the built Dovanne is loaded";
    Dovanne().OnDistance.fn = &RecordDistance;
    BlockOnScreen();
    doc->spec.m_nDistanceShow = 1;
    doc->spec.m_nDistanceEnd = 1;
    doc->spec.m_strDepature = "東京";
    doc->spec.m_dDepLatDeg = 35;
    doc->spec.m_dDepLatMin = 20;
    doc->spec.m_dDepLonDeg = 140;
    doc->spec.m_dDepLonMin = 30;
    // 36 20 N on the departure city's meridian: one degree north, 111 km.
    const int y = 30 + (36 * 3600 + 40 * 60 - (36 * 3600 + 20 * 60)) * 480 / 7200;
    Move(410, y);
    ASSERT_EQ(doc->pointer.m_strCursorLat, "36.2000");
    ASSERT_EQ(doc->pointer.m_strCursorLon, "140.3000");
    ASSERT_EQ(distanceTexts.size(), 1u);
    EXPECT_EQ(distanceTexts[0].text, "ﾎﾟｲﾝﾀｰから東京までの距離 111km");
    EXPECT_EQ(distanceTexts[0].at, (vd::Point{160, kHeight - 24 + 3})) << "the box of a wide window";

    Move(410, y, vd::MK_LBUTTON);
    doc->spec.m_nDistanceEnd = 0;
    Move(410, y);
    EXPECT_EQ(distanceTexts.size(), 1u) << "no label with a button down or without the option";
    doc->spec.m_nDistanceEnd = 1;
    Move(700, y);
    EXPECT_EQ(distanceTexts.size(), 1u) << "no label outside the frame";
    Dovanne().OnDistance.fn = realDistance;
}

TEST_F(ViewMouse, RightButtonPicksTheNeighbourSheetWithTheCarryAcrossDegrees)
{
    BlockOnScreen();
    Move(410, 270);
    view->OnRButtonDown(vd::MK_RBUTTON, {410, 270});
    EXPECT_EQ(doc->position.m_strMapName, "千葉") << "the right-hand cell";
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(doc->position.m_astrMapEntry[14], "東京") << "千葉's left neighbour";

    BlockOnScreen();
    Move(250, 40);
    view->OnRButtonDown(vd::MK_RBUTTON, {250, 40});
    EXPECT_EQ(doc->position.m_strMapName, "宇都宮") << "35 20 + 40 minutes carries into 36 00";

    BlockOnScreen();
    view->State().m_nPictureState = 7;
    for (const auto& p : {vd::ui::Point{250, 270}, vd::ui::Point{90, 430}}) { // centre; no sheet south-west
        Move(p.x, p.y);
        view->OnRButtonDown(vd::MK_RBUTTON, p);
        EXPECT_EQ(doc->position.m_strMapName, "東京");
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    }

    // 5 x 5 at 0.3 pixels a unit: the cell as if 3 x 3 after scaling by 0.6.
    doc->position.m_nMapMode = 25;
    view->DrawFrame().m_fWhiteZoomX = view->DrawFrame().m_fWhiteZoomY = 0.3f;
    Move(480, 280);
    view->OnRButtonDown(vd::MK_RBUTTON, {480, 280});
    EXPECT_EQ(doc->position.m_strMapName, "千葉");
}

TEST_F(ViewMouse, ANeighbourWithALongNameIsOpenedUnderItsWholeName)
{
    // Five characters: a cut to a fixed width once opened the sheet as 京都及 and titled the
    // block "京都及およびその周辺".
    WriteHomeFile("BlcMap20.idx", IndexFile({IndexLine("東京", "35.2000", "139.0000"),
                                             IndexLine("京都及大阪", "35.2000", "140.0000")}));
    BlockOnScreen();
    EXPECT_EQ(doc->position.m_astrMapEntry[16], "京都及大阪");
    Move(410, 270);
    view->OnRButtonDown(vd::MK_RBUTTON, {410, 270});
    EXPECT_EQ(doc->position.m_strMapName, "京都及大阪");
    EXPECT_EQ(doc->position.m_astrMapEntry[15], "京都及大阪");
    EXPECT_EQ(doc->position.m_astrMapEntry[14], "東京");
}

TEST_F(ViewMouse, RightButtonOutsideTheFrameOpensTheMappingMenu)
{
    shell::RegisterShellResources();
    BlockOnScreen();
    Move(700, 300);
    ASSERT_EQ(nav->m_nCursorInFrame, -1);
    view->OnRButtonDown(vd::MK_RBUTTON, {700, 300});
    ASSERT_EQ(script->popupMenus().size(), 1u);
    EXPECT_FALSE(script->popupMenus()[0].empty());
    EXPECT_EQ(doc->position.m_strMapName, "東京");
}

TEST_F(ViewMouse, DragOnTheWholeCountryOverviewShowsTheSheetUnderTheCircle)
{
    doc->position.m_nMapType = 1;
    doc->repaint.m_bMapOnScreen = 1;
    doc->pointer.m_nMouseMode = 2;
    doc->pointer.m_nOverviewStep = 1;
    nav->SetViewButton(32, "Next", 225, 219, 271, 243);
    std::vector<std::pair<int, int>> circles;
    // The circle routine leaves the corner of the sheet under the centre (as the drag overview's
    // circle does); here: the sheet 千葉.
    view->standIns.drawDragCircle = [&](vd::Dc&, int x, int y) {
        circles.push_back({x, y});
        view->State().m_strDragCornerLon = "140.0000";
        view->State().m_strDragCornerLat = "35.2000";
    };
    Move(300, 300);
    EXPECT_TRUE(circles.empty()) << "no button, no circle";
    Move(300, 300, vd::MK_LBUTTON);
    Move(310, 305, vd::MK_LBUTTON);
    EXPECT_EQ(circles.size(), 2u);
    view->OnLButtonUp(0, {310, 305});
    EXPECT_EQ(doc->position.m_strMapName, "千葉        ") << "the name columns of the index";
    EXPECT_EQ(doc->position.m_astrMapEntry[15], "千葉");
    EXPECT_EQ(doc->pointer.m_nOverviewStep, 0);
    EXPECT_FALSE(nav->ViewButton(32)->IsWindow());

    // A drag onto the open sea finds no sheet: the current one stays.
    view->standIns.drawDragCircle = [&](vd::Dc&, int, int) {
        view->State().m_strDragCornerLon = "130.0000";
        view->State().m_strDragCornerLat = "37.2000";
    };
    Move(100, 100, vd::MK_LBUTTON);
    view->OnLButtonUp(0, {100, 100});
    EXPECT_EQ(doc->position.m_strMapName, "千葉        ");
}

// The circle's corner is the whole degree of the longitude that the drag overview's coast (the band
// projection at each degree's ratio) puts under the pointer: at 130°03' E, 33°30' N, a pixel the
// straight-line ratio read as 129°52' E.
TEST_F(ViewMouse, DragOverviewReadsTheSheetCornerItsCoastShows)
{
    doc->position.m_nMapType = 1;
    doc->repaint.m_bMapOnScreen = 1;
    doc->pointer.m_nMouseMode = 2;
    OverviewFrame(470000, 1350000, 1000 / 3.1f);
    const PixelPoint at = SansonProjection(420, 0, 470000, 1350000, 1000 / 3.1f).project(335000, 1300500);
    Move(at.x, at.y, vd::MK_LBUTTON);
    EXPECT_EQ(view->State().m_strDragCornerLon, "130.0000");
    EXPECT_EQ(view->State().m_strDragCornerLat, "33.2000") << "the row of 40 minutes from 33°20'";
}

// Of two points within 2 pixels of the double click, the nearer opens.
TEST_F(ViewMouse, DoubleClickOpensTheNearestPointWithinTwoPixels)
{
    BlockOnScreen();
    view->DrawFrame().m_astrHitRecord[0] = "A";
    view->DrawFrame().m_anHitX[0] = 100;
    view->DrawFrame().m_anHitY[0] = 100;
    view->DrawFrame().m_astrHitRecord[1] = "B";
    view->DrawFrame().m_anHitX[1] = 101;
    view->DrawFrame().m_anHitY[1] = 102;
    view->DrawFrame().m_astrHitRecord[2] = "999";
    // A text item opens as its file: the page to show is the item's file part.
    std::vector<std::string> opened;
    for (const vd::ui::Point at :
         {vd::ui::Point{102, 102}, vd::ui::Point{100, 101}, vd::ui::Point{103, 104}, vd::ui::Point{104, 104}}) {
        doc->entry.m_strEntryParam.clear();
        view->OnLButtonDblClk(0, at);
        opened.push_back(doc->entry.m_strEntryParam);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"b", "a", "b", ""}));
    EXPECT_EQ(doc->repaint.m_strViewState, "MOUSE");
}

TEST_F(ViewMouse, RouteTraceIgnoresShortMovesAlsoStraightOnes)
{
    BlockOnScreen();
    doc->pointer.m_nMouseDrag = 1;
    doc->pointer.m_nMouseTool = 0;
    // A move that is tested against the points leaves the drag position reset (-10).
    Move(100, 100, vd::MK_LBUTTON); // the first point is remembered
    EXPECT_EQ(view->State().m_strDragShape, "on");
    EXPECT_EQ(nav->m_nDragX, 100);
    nav->m_nDragX = 100;
    nav->m_nDragY = 100;
    Move(103, 100, vd::MK_LBUTTON);
    EXPECT_EQ(nav->m_nDragX, 100) << "3 pixels straight across is a short move";
    Move(100, 106, vd::MK_LBUTTON);
    EXPECT_EQ(nav->m_nDragX, -10) << "6 pixels straight down is not";
}

// A drop far outside the window: the update the file took keeps the drawn position clamped to the
// 16 bits of the hit list; an update that writes nothing (the text-file field cleared) leaves the
// point where the file has it.
TEST_F(ViewMouse, DraggedPointPositionsAreClampedToSixteenBits)
{
    BlockOnScreen();
    WriteHomeFile("SOURCE/points.dat", Cp932Lines({"A 35.0000 139.0000 項目 memo.txt"}));
    doc->registered.m_strDataFile = doc->folders.m_strAppDir + "SOURCE\\points.dat";
    doc->pointer.m_nMouseTool = 2;
    doc->entry.m_strEntryTarget = "memo.txt";
    view->DrawFrame().m_astrHitRecord[0] = "A 35.0000 139.0000 項目 memo.txt";
    view->DrawFrame().m_astrHitRecord[1] = "999";
    nav->m_nHoverItem = 0;
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "written" : "nothing to write");
        script->answerDialog(132, [written](vd::DialogDriver& d) {
            if (!written) {
                d.setText(updatepointids::IDC_TEXT_FILE, "");
                d.focus(updatepointids::IDC_NAME);
            }
            d.click(vd::IDOK);
        });
        doc->pointer.m_nMouseMode = 7;
        view->DrawFrame().m_anHitX[0] = 100;
        view->DrawFrame().m_anHitY[0] = 200;
        view->State().m_strMouseButtonState = "MK_LBUTTON";
        nav->m_nDragX = 40000;
        nav->m_nDragY = -40000;
        view->OnLButtonUp(0, {300, 300});
        EXPECT_EQ(view->DrawFrame().m_anHitX[0], written ? 32767 : 100);
        EXPECT_EQ(view->DrawFrame().m_anHitY[0], written ? -32768 : 200);
        EXPECT_TRUE(view->State().m_strMouseButtonState.empty());
        EXPECT_EQ(doc->pointer.m_nMouseMode, 7);
    }
}

} // namespace

namespace {

TEST_F(ViewMouse, RouteLineJoinsClickedPointsAndPlaysThemOnDoubleClick)
{
    BlockOnScreen();
    doc->pointer.m_nMouseMode = 9;
    doc->pointer.m_nMouseTool = 5;
    const char* records[] = {"寺 35.0000 135.0000 寺院", "池 35.0100 135.0200 池", "丘.alb 35.0 135.0 丘", "999"};
    // Each drawn where it is clicked.
    const int drawnX[] = {100, 200, 150};
    for (int i = 0; i < 4; ++i) {
        view->DrawFrame().m_astrHitRecord[std::size_t(i)] = records[i];
        view->DrawFrame().m_anHitX[std::size_t(i)] = std::int16_t(i < 3 ? drawnX[i] : 0);
        view->DrawFrame().m_anHitY[std::size_t(i)] = 100;
    }
    const RoutePlayLog played;

    vd::COLORREF background = 0;
    {
        vd::ClientDc window = view->GetDC();
        ASSERT_TRUE(window);
        background = window->GetPixel(150, 100) & 0xFFFFFF;
    }
    view->OnLButtonUp(0, {100, 100});
    view->OnLButtonUp(0, {150, 100}); // an album entry is not a route point
    view->OnLButtonUp(0, {201, 101}); // the double click's first click, within reach of the point
    EXPECT_EQ(view->State().m_nRoutePointCount, 2);
    {
        vd::ClientDc window = view->GetDC();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->GetPixel(150, 100) & 0xFFFFFF, ~(background ^ vd::RGB(0, 128, 0)) & 0xFFFFFF)
            << "the green line between the two, not-xor on the picture";
    }
    view->OnLButtonDblClk(0, {200, 100});
    EXPECT_EQ(doc->routes.m_astrRoutePoint[0], records[0]);
    EXPECT_EQ(doc->routes.m_astrRoutePoint[1], records[1]);
    EXPECT_EQ(doc->routes.m_astrRoutePoint[2], "999");
    EXPECT_EQ(view->State().m_nRoutePointCount, 1) << "the last point's index";
    EXPECT_EQ(played.calls, (std::vector<std::string>{"ルートマップ/RouteMap"}));
    EXPECT_EQ(doc->pointer.m_nMouseMode, 3);
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);

    // A click beside every point adds nothing, whatever the pointer rested on before.
    doc->pointer.m_nMouseMode = 9;
    view->State().m_nRoutePointCount = 0;
    Move(100, 100);
    view->OnLButtonUp(0, {104, 100});
    EXPECT_EQ(view->State().m_nRoutePointCount, 0);
}

} // namespace

namespace {

TEST_F(ViewMouse, PointDragFollowsMovesOfMoreThanTwoPixels)
{
    BlockOnScreen();
    doc->pointer.m_nMouseMode = 5;
    doc->pointer.m_nMouseTool = 2;
    std::vector<std::string> symbols;
    view->standIns.drawPointSymbol = [&](vd::Dc&, int x, int y, int, int shape) {
        symbols.push_back(vd::format("%d:%d,%d/%d", view->State().m_nSymbolScheme, x, y, shape));
    };
    view->State().m_strMouseButtonState = "MK_MOVE";
    nav->m_nDragX = 100;
    nav->m_nDragY = 100;
    Move(102, 98, vd::MK_LBUTTON);
    EXPECT_TRUE(symbols.empty()) << "at most 2 pixels in both directions";
    Move(103, 100, vd::MK_LBUTTON);
    EXPECT_EQ(symbols, (std::vector<std::string>{"4:103,100/4"})) << "the red symbol at the pointer";
    EXPECT_EQ(view->State().m_strMouseButtonState, "MK_LBUTTON");
    Move(104, 100, vd::MK_LBUTTON);
    EXPECT_EQ(symbols.size(), 2u) << "once dragging, every move follows";
    EXPECT_EQ(nav->m_nDragX, 104);
}

} // namespace

namespace {

// The dialog library's album dialogs answer as the test sets them and log their calls.
class ViewMouseWithAlbumDialogs : public ViewMouse {
protected:
    void BeforeDocument() override
    {
        vd::LibraryLoader::setOverride("TOVENDLG.DLL", vd::test::fakeLibrary("fake-album-dialogs"));
    }

    static void Answer(const char* entry, const std::string& answer)
    {
        using Fn = void(const char*, const char*);
        vd::entryPoint<Fn>("TOVENDLG.DLL", "FakeAlbumSetAnswer")(entry, answer.c_str());
    }
    static std::string AlbumLog() { return *vd::entryPoint<const std::string*()>("TOVENDLG.DLL", "FakeAlbumLog")(); }
};

TEST_F(ViewMouseWithAlbumDialogs, ClickRegistersAtTheSheetCoordinatesByTool)
{
    BlockOnScreen();
    std::vector<std::string> got;
    script->answerDialog(137, [&](vd::DialogDriver& d) {
        got.push_back("text " + d.text(107) + "," + d.text(108));
        d.click(vd::IDCANCEL);
    });
    Answer("OnDLLAlbumRegist", "");
    Answer("OnAlbumUpdate", "0|update_end");
    doc->pointer.m_nMouseMode = 4;
    doc->pointer.m_nMouseTool = 1;
    view->OnLButtonUp(0, {123, 77});
    doc->pointer.m_nMouseTool = 4;
    view->OnLButtonUp(0, {410, 270});
    EXPECT_NE(AlbumLog().find("OnDLLAlbumRegist(4,140.3000,35.4000,"), std::string::npos) << AlbumLog();
    doc->pointer.m_nMouseMode = 7;
    doc->pointer.m_nMouseTool = 2;
    view->DrawFrame().m_astrHitRecord[0] = "旅 35.0000 139.0000 ｱﾙﾊﾞﾑ c:\\旅.alb c:\\旅.alb";
    view->DrawFrame().m_astrHitRecord[1] = "999";
    // The album is drawn within reach of the click.
    view->DrawFrame().m_anHitX[0] = 409;
    view->DrawFrame().m_anHitY[0] = 271;
    view->OnLButtonUp(0, {410, 270});
    EXPECT_EQ(got, (std::vector<std::string>{"text 36.2815,138.4222"}));
    const std::string log = AlbumLog();
    const std::size_t update = log.rfind("OnAlbumUpdate(");
    ASSERT_NE(update, std::string::npos) << log;
    EXPECT_NE(log.find(",139.0000,35.0000,", update), std::string::npos)
        << "a click moves nothing: the update shows the album's own place: " << log;
    EXPECT_EQ(view->DrawFrame().m_anHitX[0], 409) << "the album item stays where it was drawn";
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0) << "update_end ends the tool";
    EXPECT_EQ(doc->pointer.m_nMouseMode, 3);
}

} // namespace

namespace {

// The whole drag as the program runs it: the 他地域 button with the sheet selection "MAP" draws
// the whole-country overview (47 N, 135 E at the top, 1000 / 3.1 units a pixel), the circle
// follows the pressed button and the release shows the sheet whose south-west corner lies under
// the circle's centre.
TEST_F(ViewMouse, DragOnTheDrawnOverviewShowsTheSheetUnderTheCircle)
{
    doc->position.m_strMapName = "東京";
    doc->FindSheetByName("東京", doc->folders.m_strSheetIndexFile);
    doc->position.m_nMapType = 1;
    doc->environment.m_strSheetSelect = "MAP";
    view->routeCommand(322);
    ASSERT_EQ(doc->repaint.m_nMapDisplayMode, 8);
    Repaint();
    ASSERT_EQ(doc->repaint.m_nMapDisplayMode, 21);
    ASSERT_EQ(doc->pointer.m_nMouseMode, 2);
    ASSERT_FLOAT_EQ(view->DrawFrame().m_fRefLatitude, 470000.f);
    // 35.48 N at row 357; 140.5 E about 135 pixels east of the reference longitude there.
    const int x = doc->pointer.m_nOverviewOriginX + 135, y = 357;
    Move(x, y, vd::MK_LBUTTON);
    EXPECT_EQ(view->State().m_strDragCornerLon, "140.0000");
    EXPECT_EQ(view->State().m_strDragCornerLat, "35.2000");
    view->OnLButtonUp(0, {x, y});
    EXPECT_EQ(doc->position.m_astrMapEntry[15], "千葉");
    EXPECT_EQ(doc->position.m_astrMapEntry[14], "東京");
}

} // namespace
