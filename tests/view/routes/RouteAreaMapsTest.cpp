// The view's route and area maps: the index of the registered maps over the overview (map mode 1),
// the sheet block around a loaded route (mode 3, through the document's loading), a route drawn by
// dragging over registered points, and the area search of a double click.
#include "PointerTestSupport.h"

#include "app/routes/RouteFileLines.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/LatitudeRatioTable.h"
#include "basemap/projection/SansonProjection.h"
#include "contracts/bindings/DovanneExports.h"
#include "dialogs/albums/AlbumFilesDialog.h"
#include "dialogs/points/PointEntryDisplay.h"
#include "dialogs/routemaps/RouteMapSelectDialog.h"
#include "platform/dc/RecordingDc.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "view/pages/ViewPages.h"
#include "view/routes/RouteAreaMaps.h"

#include <cmath>
#include <filesystem>

namespace viewtest {
namespace {

using vd::DrawOp;

// Keeps the recorded calls of one drawing kind in the order they were made, so a test can pick
// out, for example, the second ellipse.
std::vector<vd::RecordedCall> CallsOf(const vd::RecordingDc& dc, DrawOp::Kind kind)
{
    std::vector<vd::RecordedCall> out;
    for (const vd::RecordedCall& call : dc.Calls())
        if (call.op.kind == kind)
            out.push_back(call);
    return out;
}

// Master-list lines join a name and this path with '@', and the expected hit records embed the
// same path. Both must be built through this function, with its trailing backslash, to compare
// equal.
std::string RouteDir() { return vd::applicationFolder() + "ROUTAREA\\"; }

// The cases give D.MMSS texts. 35.0000 and 34.4000 (34°40') share a code, while 34.3959 lies one
// second south of 34°40' and gets another. Texts without a fraction, like "35" or "13", yield 0.
TEST(RouteAreaMapTexts, TheRouteMeshCode)
{
    struct Case {
        const char* latitude;
        const char* longitude;
        int code;
    };
    for (const Case& c : {Case{"35.0000", "135.3000", 5235}, Case{"34.4000", "135.0000", 5235},
                          Case{"34.3959", "139.4500", 5139}, Case{"35", "135.0000", 0}, Case{"35.0000", "13", 0}})
        EXPECT_EQ(RouteMeshCode(c.latitude, c.longitude), c.code) << c.latitude << " " << c.longitude;
}

// Gives each test its own RouteAreaMaps over the PointerView's view. The member is rebuilt in
// SetUp, so state such as m_nRouteDrawn or m_strSearchState never carries over between tests.
class RouteIndex : public PointerView {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, because it creates the view that the maps are bound to.
        PointerView::SetUp();
        maps = std::make_unique<RouteAreaMaps>(*view);
    }
    // The index map's pixel of a D.MMSS point (degrees, minutes, seconds), where the coast of the
    // overview under it (the band projection of the country's map) puts the place.
    vd::Point Expected(const char* latitude, const char* longitude) const
    {
        // Reads the reference latitude, longitude and scale left by the last drawing. Expected
        // therefore gives the right pixel only after DrawRouteAreaMaster has run.
        const SheetDrawState& drawn = view->DrawFrame();
        // The projection's x origin is the overview's origin from the pointer state; its y origin
        // is 0.
        const PixelPoint p =
            SansonProjection(doc->pointer.m_nOverviewOriginX, 0, drawn.m_fRefLatitude, drawn.m_fRefLongitude,
                             drawn.m_fMapScale)
                .project(DmsToTenThousandthDegrees(latitude), DmsToTenThousandthDegrees(longitude));
        return {p.x, p.y};
    }
    vd::RecordingDc::Options Picture() const { return {kWidth, kHeight, true}; }
    std::unique_ptr<RouteAreaMaps> maps;
};

// Each route and area is listed by the coordinates of its first point, with a kind word and its
// file path, and "999" ends the list.
TEST_F(RouteIndex, RoutesAndAreasAreDrawnOnTheOverviewAndListedAsShownItems)
{
    // The second master line has no '@' and the third names a file that is never written. Neither
    // is listed, so record 1 is R2, the master's fourth line.
    WriteHomeFile("ROUTAREA/RoutMstr.dat",
                  Cp932Lines({"京都@" + RouteDir() + "R1", "名前だけ", "消えた@" + RouteDir() + "GONE",
                              "一点@" + RouteDir() + "R2"}));
    // R1 has an empty line between its first two points. The red segments still join kinkaku,
    // ginkaku and toji in turn, so the empty line is passed over.
    WriteHomeFile("ROUTAREA/R1", Cp932Lines({"金閣 35.0200 135.4400 寺 c:\\a.txt", "", "銀閣 35.0100 135.4800 寺 c:\\b.txt",
                                             "東寺 34.5800 135.4500 寺 c:\\c.txt"}));
    WriteHomeFile("ROUTAREA/R2", Cp932Lines({"札幌 43.0300 141.2100 市 c:\\d.txt"}));
    WriteHomeFile("ROUTAREA/AreaMstr.dat", Cp932Lines({"嵐山@" + RouteDir() + "A1"}));
    WriteHomeFile("ROUTAREA/A1", Cp932Lines({"渡月橋 35.0045 135.4038 橋 c:\\e.txt", "天龍寺 35.0057 135.4027 寺 c:\\f.txt"}));
    // Index mode 1 on the overview map type 2; the drawing consumes mode 1 and leaves it saved
    // (checked at the end).
    doc->repaint.m_nMapDisplayMode = 1;
    doc->position.m_nMapType = 2;
    doc->position.m_nPrefectureSel = 0;
    doc->spec.m_nPointerCoords = 1;

    vd::RecordingDc dc(Picture());
    maps->DrawRouteAreaMaster(dc);

    // Called only after DrawRouteAreaMaster, because Expected reads the projection values that
    // drawing stored in the frame.
    const vd::Point kinkaku = Expected("35.0200", "135.4400"), ginkaku = Expected("35.0100", "135.4800"),
                    toji = Expected("34.5800", "135.4500"), sapporo = Expected("43.0300", "141.2100"),
                    togetsu = Expected("35.0045", "135.4038");
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[0], "京都 35.0200 135.4400 ルート " + RouteDir() + "R1");
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[1], "一点 43.0300 141.2100 ルート " + RouteDir() + "R2");
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[2], "嵐山 35.0045 135.4038 エリア " + RouteDir() + "A1");
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[3], "999");
    EXPECT_EQ(view->DrawFrame().m_anHitX[0], kinkaku.x);
    EXPECT_EQ(view->DrawFrame().m_anHitY[2], togetsu.y);

    const vd::Pen red(vd::PS_SOLID, 1, vd::RGB(255, 0, 0)), blue(vd::PS_SOLID, 1, vd::RGB(0, 0, 255));
    // The area outline uses a 2-pixel red pen, so its square can be told apart from the 1-pixel
    // route squares.
    const vd::Pen area(vd::PS_SOLID, 2, vd::RGB(255, 0, 0));
    // Route 0 is red; the fourth master line (route 3) would be cyan but its number is 3.
    EXPECT_EQ(dc.Segments(red), (std::vector<vd::Segment>{{kinkaku, ginkaku}, {ginkaku, toji}}));
    // Collects only the squares drawn with the two route pens or the area pen; other rectangles on
    // the picture are ignored.
    std::vector<vd::Rect> squares;
    for (const vd::RecordedCall& call : CallsOf(dc, DrawOp::Rectangle))
        if (call.state.pen == red || call.state.pen == area || call.state.pen == vd::Pen(vd::PS_SOLID, 1, vd::RGB(0, 255, 255)))
            squares.push_back(call.op.rect);
    // Route squares reach 2 pixels each way from the point. The area square, drawn with the wider
    // pen, ends one pixel further right and down.
    const vd::Rect kinkakuBox{kinkaku.x - 2, kinkaku.y - 2, kinkaku.x + 2, kinkaku.y + 2};
    const vd::Rect sapporoBox{sapporo.x - 2, sapporo.y - 2, sapporo.x + 2, sapporo.y + 2};
    const vd::Rect areaBox{togetsu.x - 2, togetsu.y - 2, togetsu.x + 3, togetsu.y + 3};
    // The recorded order: the start squares of both routes, then the area's, then the two route
    // squares once more.
    EXPECT_EQ(squares, (std::vector<vd::Rect>{kinkakuBox, sapporoBox, areaBox, kinkakuBox, sapporoBox}));
    // The second route's square is filled in its own colour, cyan, not the first route's red.
    for (const vd::RecordedCall& call : CallsOf(dc, DrawOp::Rectangle))
        if (call.op.rect == sapporoBox)
            EXPECT_EQ(call.state.brush, vd::Brush(vd::RGB(0, 255, 255)));
    // The last ellipse marks toji, the end point of R1, filled red. The first is not checked here.
    const auto circles = CallsOf(dc, DrawOp::Ellipse);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[1].op.rect, (vd::Rect{toji.x - 2, toji.y - 2, toji.x + 2, toji.y + 2}));
    EXPECT_EQ(circles[1].state.brush, vd::Brush(vd::RGB(255, 0, 0)));
    (void)blue;

    EXPECT_EQ(view->DrawFrame().m_strFrameNorth, "48.000");
    EXPECT_EQ(view->DrawFrame().m_strFrameEast, "155.0000");
    EXPECT_EQ(view->DrawFrame().m_strFrameSouth, "27.0000");
    EXPECT_EQ(view->DrawFrame().m_strFrameWest, "120.0000");
    // After drawing, the display mode is cleared to 0 with the index mode kept in the saved mode,
    // and the map is flagged as on screen.
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 0);
    EXPECT_EQ(doc->repaint.m_nSavedMapDisplayMode, 1);
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 1);
    // Drawing the index also labels navigation buttons 1 and 2 for choosing a route or an area.
    ASSERT_NE(nav->NumberedButton(1), nullptr);
    EXPECT_EQ(nav->NumberedButton(1)->GetWindowText(), "ルート");
    EXPECT_EQ(nav->NumberedButton(2)->GetWindowText(), "エリア");
}

TEST_F(RouteIndex, WithoutMasterListsTheIndexIsEmpty)
{
    // remove returns false without throwing when the file is absent, so the test holds whether or
    // not the files exist.
    std::filesystem::remove(vd::applicationFolderPath() / "ROUTAREA" / "RoutMstr.dat");
    std::filesystem::remove(vd::applicationFolderPath() / "ROUTAREA" / "AreaMstr.dat");
    vd::RecordingDc dc(Picture());
    doc->position.m_nMapType = 2;
    maps->DrawRouteAreaMaster(dc);
    // With no master files, the list holds only its end marker.
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[0], "999");
}

TEST_F(RouteIndex, LinesWithoutCoordinatesAreSkippedAndFarLatitudesUseTheEdgeRatio)
{
    // R9's first line has no coordinates and is skipped, so its first point is the equator point.
    // A9 has no point at all and is not listed.
    WriteHomeFile("ROUTAREA/RoutMstr.dat", Cp932Lines({"遠い@" + RouteDir() + "R9"}));
    WriteHomeFile("ROUTAREA/AreaMstr.dat", Cp932Lines({"空@" + RouteDir() + "A9"}));
    WriteHomeFile("ROUTAREA/R9", Cp932Lines({"名前だけ", "赤道 0.0000 135.0000 点 c:\\a.txt"}));
    WriteHomeFile("ROUTAREA/A9", Cp932Lines({"名前だけ"}));
    doc->position.m_nMapType = 2;
    vd::RecordingDc dc(Picture());
    maps->DrawRouteAreaMaster(dc);
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[0], "遠い 0.0000 135.0000 ルート " + RouteDir() + "R9");
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[1], "999");
    // Latitude 0 lies outside the ratio table, so the expected x uses the ratio at 15. The
    // longitude in ten-thousandths of a degree, minus the reference, is divided by scale and ratio
    // and shifted by the overview origin.
    const float k = LatitudeRatioAt(doc->latitudeRatios.m_afLatitudeRatio, 15);
    EXPECT_EQ(view->DrawFrame().m_anHitX[0],
              int((1350000 - view->DrawFrame().m_fRefLongitude) / view->DrawFrame().m_fMapScale / k) +
                  doc->pointer.m_nOverviewOriginX);
}

TEST_F(RouteIndex, ARouteItemOfTheIndexLoadsItsRouteIntoTheBlockAroundItsFirstPoint)
{
    // 101 points at one place, each line ended by CRLF as in a route file.
    std::string route;
    for (int i = 0; i < 101; ++i)
        route += "点" + std::to_string(i) + " 35.2000 139.3000 寺 c:\\a.txt\r\n";
    WriteHomeFile("ROUTAREA/R1", vd::utf8ToCp932(route));
    view->DrawFrame().m_fWhiteZoomX = view->DrawFrame().m_fWhiteZoomY = 1.5f;
    doc->position.m_nMapFrame = 1;
    // Loading would update all views; a no-op keeps the test to the document and this view.
    doc->repaint.m_fnUpdateAllViews = [] {};
    // Loading from an index item sets display mode 3. ShowRouteAreaSheets then lays out the block
    // and moves the mode to 13.
    doc->LoadRouteFromItem(view->DrawFrame(), "東京 35.2000 139.3000 ルート " + RouteDir() + "R1");
    ASSERT_EQ(doc->repaint.m_nMapDisplayMode, 3);
    maps->ShowRouteAreaSheets();
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 13);
    EXPECT_EQ(doc->position.m_strMapName, "東京");
    // Block codes run row by row from the north-west: index 0 is one code north and one west of
    // the centre (5438), index 8 one south and one east (5240).
    EXPECT_EQ(view->DrawFrame().m_astrBlockMeshCode[4], "5339");
    EXPECT_EQ(view->DrawFrame().m_astrBlockMeshCode[0], "5438");
    EXPECT_EQ(view->DrawFrame().m_astrBlockMeshCode[8], "5240");
    // Every one of the 101 points is placed: the south-west corner of the centre sheet of a 3 x 3
    // block at 0.5.
    EXPECT_EQ(view->State().m_nRoutePointCount, 100);
    // Records 0 to 100 hold the 101 points, and "999" follows them.
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[101], "999");
    EXPECT_EQ(doc->entry.m_nAlbumPageCount, 101);
    EXPECT_EQ(view->Pages().AlbumPage(100), "点100 35.2000 139.3000 寺 c:\\a.txt");
    EXPECT_EQ(view->Pages().AlbumPage(101), "999");
    // The point is 5400 seconds east of the block's west edge: one sheet of 3600 plus 1800 into
    // the centre sheet. 0.08888889 is 320/3600, the units per second of longitude.
    const int x = view->State().m_nMapOriginX + int(float(3600 + 1800) * 0.5f * 0.08888889f);
    // The point is 2400 seconds north of the block's south edge, counted up from the bottom of the
    // 960-unit (3 × 320) block. 0.13333334 is 320/2400.
    const int y = view->State().m_nMapOriginY + int(0.5f * 960.0f - float(2400) * 0.5f * 0.13333334f);
    EXPECT_EQ(doc->routes.m_aptRoutePoint[100].x, x);
    EXPECT_EQ(doc->routes.m_aptRoutePoint[100].y, y);
    EXPECT_EQ(view->DrawFrame().m_anHitX[0], x);
}

// Three registered points on the block and an album.
void PlacePoints(SheetDrawState& drawFrame)
{
    // The last two records, an album file and a web address, are the ones that route drawing and
    // area search are shown never to take.
    const char* records[] = {"甲 35.2000 139.3000 寺 c:\\a.txt", "乙 35.2000 139.3000 寺 c:\\b.txt",
                             "丙 35.2000 139.3000 寺 c:\\c.jpg", "アルバム 35.2000 139.3000 旅 c:\\g.alb",
                             "ウェブ 35.2000 139.3000 旅 http://x.htm"};
    // 甲 (100,100), 乙 (140,100), 丙 (300,300), the album (105,100) and the web item (102,101). The
    // first, fourth and fifth sit within a few pixels of each other.
    const int xs[] = {100, 140, 300, 105, 102}, ys[] = {100, 100, 300, 100, 101};
    for (int i = 0; i < 5; ++i) {
        drawFrame.m_astrHitRecord[std::size_t(i)] = records[i];
        drawFrame.m_anHitX[std::size_t(i)] = std::int16_t(xs[i]);
        drawFrame.m_anHitY[std::size_t(i)] = std::int16_t(ys[i]);
    }
    // "999" after the five records ends the list that the map's hit tests scan.
    drawFrame.m_astrHitRecord[5] = "999";
}

TEST_F(RouteIndex, DraggingCatchesPointsOnceEachAndJoinsThemInNotXor)
{
    PlacePoints(view->DrawFrame());
    // Starts an empty route, so the first catch goes to slot 0.
    view->State().m_nRoutePointCount = 0;
    vd::RecordingDc dc(Picture());
    // The web item and 甲, the nearer first; the album is never caught.
    maps->HoverRoutePoint(dc, 101, 101);
    // From (101,101) the web item is 1 pixel away and 甲 about 1.4. Both are caught, the nearer
    // first; the album at about 4.1 is not.
    EXPECT_EQ(view->State().m_nRoutePointCount, 2);
    EXPECT_EQ(doc->routes.m_astrRoutePoint[0], "ウェブ 35.2000 139.3000 旅 http://x.htm");
    EXPECT_EQ(doc->routes.m_astrRoutePoint[1], "甲 35.2000 139.3000 寺 c:\\a.txt");
    EXPECT_EQ(view->State().m_strMouseButtonState, "RouteLineData");
    maps->HoverRoutePoint(dc, 103, 102); // within 4 pixels of the last catch: nothing
    maps->HoverRoutePoint(dc, 110, 100); // 甲 again: not added twice
    EXPECT_EQ(view->State().m_nRoutePointCount, 2);
    // 乙 at (140,100) is 2 pixels from (138,101), and the move is far enough from the last catch to
    // search again.
    maps->HoverRoutePoint(dc, 138, 101);
    EXPECT_EQ(view->State().m_nRoutePointCount, 3);
    EXPECT_EQ(doc->routes.m_astrRoutePoint[2], "乙 35.2000 139.3000 寺 c:\\b.txt");
    // Route lines use a 2-pixel green pen in NOTXOR mode, so drawing the same line again restores
    // the pixels under it.
    const vd::Pen drawing(vd::PS_SOLID, 2, vd::RGB(0, 128, 0));
    const auto lines = CallsOf(dc, DrawOp::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.state.pen, drawing);
        EXPECT_EQ(line.state.rop2, vd::R2_NOTXORPEN);
    }
    // One line for each catch after the first: web item to 甲, then 甲 to 乙.
    EXPECT_EQ(dc.Segments(drawing), (std::vector<vd::Segment>{{{102, 101}, {100, 100}}, {{100, 100}, {140, 100}}}));
    EXPECT_EQ(maps->m_nRouteDrawn, 2);
}

// While a route is drawn by a drag the tip names the point the pointer is on (the nearest within
// 3 pixels), also after a move straight onto the next point 2 pixels away, a move too short to
// catch anything.
TEST_F(RouteIndex, DraggingShowsTheTipOfThePointUnderThePointer)
{
    PlacePoints(view->DrawFrame());
    // Point pop-ups on. The picture state is set to 1 so its change to -999 can be seen.
    doc->spec.m_nPointPopup = 1;
    view->State().m_nPictureState = 1;
    vd::RecordingDc dc(Picture());
    maps->HoverRoutePoint(dc, 100, 100);
    maps->HoverRoutePoint(dc, 102, 101);
    std::vector<std::string> tips;
    for (const vd::RecordedText& text : dc.Texts())
        tips.push_back(text.text);
    // Each tip is the record's first and fourth fields joined by '/'.
    EXPECT_EQ(tips, (std::vector<std::string>{"甲/寺", "ウェブ/旅"}));
    EXPECT_EQ(view->State().m_nPictureState, -999);
}

TEST_F(RouteIndex, ARouteHoldsAtMostOneHundredPoints)
{
    // A grid of 30 columns by 4 rows, 20 pixels apart, so each hover lands on exactly one new
    // point.
    for (int i = 0; i < 120; ++i) {
        view->DrawFrame().m_astrHitRecord[std::size_t(i)] = "点 35.2000 139.3000 寺 c:\\a.txt";
        view->DrawFrame().m_anHitX[std::size_t(i)] = std::int16_t(10 + 20 * (i % 30));
        view->DrawFrame().m_anHitY[std::size_t(i)] = std::int16_t(50 + 20 * (i / 30));
    }
    view->DrawFrame().m_astrHitRecord[120] = "999";
    view->State().m_nRoutePointCount = 0;
    vd::RecordingDc dc(Picture());
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 30; ++i)
            maps->HoverRoutePoint(dc, 10 + 20 * i, 50 + 20 * row);
    // Of 120 points hovered in turn, the count stops at 100.
    EXPECT_EQ(view->State().m_nRoutePointCount, 100);
}

// Answers 25.3 for the latitudes the tests query and 0 otherwise, so one call site can show the
// zero-length case.
double FakeUnitLength(std::string kind, std::string latitude)
{
    EXPECT_EQ(kind, "ew");
    // The current sheet's south latitude (its index column, blanks after it) or a whole degree.
    return latitude == "35" || latitude.substr(0, 7) == "35.2000" ? 25.3 : 0.0;
}

TEST_F(RouteIndex, TheSearchRadiusOnASheetBlockAndOnTheRegionalMap)
{
    Dovanne().OnUnitLength.fn = &FakeUnitLength;
    doc->environment.m_nAreaSizeKm = 50;
    // A sheet block: the south latitude text of the current sheet (東京: 35.2000).
    doc->position.m_nMapType = 1;
    view->DrawFrame().m_fWhiteZoomX = 0.5f;
    // 25 km half width times 160 pixels (0.5 × 320), over 25.3 × 3.6: 4000 / 91.08 ≈ 43.9, so 43
    // pixels.
    EXPECT_EQ(maps->SearchRadius(100, 100), int(50.0f * 0.5f * (0.5f * 320.0f) / (25.3f * 3.6f)));
    // The regional map and a prefecture's: as many pixels as the map draws the area's half width
    // of longitude with at the place under the pointer.
    doc->position.m_nMapType = 2;
    doc->position.m_nMapFrame = 2;
    const int x = 500, y = 370;
    const float scale = 1000 / 3.1f;
    const float k = LatitudeRatioAt(doc->latitudeRatios.m_afLatitudeRatio, 35);
    // 25 km over 25.3 km gives about 0.988 of a unit, scaled to about 2744.8 ten-thousandths of a
    // degree of longitude.
    const float halfWidth = 50.0f * 0.5f * 1000.0f / 25.3f * 2.7777777f; // 1/10000 degree of longitude
    // Places the overview from a reference of 47° N, 135° E, with 1000/3.1 ten-thousandths of a
    // degree per pixel and x origin 420.
    view->DrawFrame().m_overviewPointPlacement = OverviewPointPlacement{.rule = OverviewPointPlacement::Rule::TableRatio,
                                                                        .refLatitude = 470000,
                                                                        .refLongitude = 1350000,
                                                                        .scale = scale,
                                                                        .originX = 420};
    // Checks that the pixel lies at 35°, the latitude whose ratio k is taken and whose length
    // FakeUnitLength answers.
    ASSERT_EQ(view->DrawFrame().m_overviewPointPlacement->SecondsAt(x, y)->latitude / 3600, 35);
    EXPECT_EQ(maps->SearchRadius(x, y), int(halfWidth / scale / k)) << "at the ratio of the place's degree";
    view->DrawFrame().m_overviewPointPlacement->rule = OverviewPointPlacement::Rule::GivenRatio;
    view->DrawFrame().m_overviewPointPlacement->givenRatio = 1.25;
    EXPECT_EQ(maps->SearchRadius(x, y), int(halfWidth / scale / 1.25)) << "at a prefecture map's fixed ratio";
    // No length (or none at all) ends the search instead of dividing by zero.
    EXPECT_EQ(maps->SearchRadius(x, 700), 0);
    Dovanne().OnUnitLength.fn = nullptr;
    EXPECT_EQ(maps->SearchRadius(x, y), 0);
    Dovanne().OnUnitLength.fn = &FakeUnitLength;
    view->DrawFrame().m_overviewPointPlacement.reset();
    EXPECT_EQ(maps->SearchRadius(x, y), 0) << "a map that places nothing";
    // Leaves the hook unset so later tests do not inherit it.
    Dovanne().OnUnitLength.fn = nullptr;
}

TEST_F(RouteIndex, TheFigureIsDrawnAndErasedInNotXorAndCollectsWhatLiesInside)
{
    Dovanne().OnUnitLength.fn = &FakeUnitLength;
    doc->position.m_nMapType = 1;
    view->DrawFrame().m_fWhiteZoomX = 0.5f;
    doc->environment.m_nAreaSizeKm = 50;
    PlacePoints(view->DrawFrame());
    for (int shape : {0, 1}) {
        SCOPED_TRACE(shape);
        doc->environment.m_nAreaShape = shape;
        vd::RecordingDc dc(Picture());
        // 43 pixels, as worked out in the previous test from the same zoom, size and length.
        const int r = maps->DrawSearchArea(dc, 120, 120, 0);
        ASSERT_EQ(r, 43);
        EXPECT_EQ(maps->m_strSearchState, "circle");
        // A second call with -1 draws the last figure again in NOTXOR, which erases it, and clears
        // the state.
        maps->DrawSearchArea(dc, 0, 0, -1);
        EXPECT_EQ(maps->m_strSearchState, "");
        if (shape == 0) {
            const auto circles = CallsOf(dc, DrawOp::Ellipse);
            ASSERT_EQ(circles.size(), 2u);
            // 120 ± 43 gives the square 77..163 around the circle. The same ellipse drawn twice
            // erases itself.
            EXPECT_EQ(circles[0].op.rect, (vd::Rect{77, 77, 163, 163}));
            EXPECT_EQ(circles[1].op.rect, circles[0].op.rect);
            EXPECT_EQ(circles[0].state.rop2, vd::R2_NOTXORPEN);
        } else {
            // A square takes four LineTo calls, once to draw and once to erase, starting at its
            // top-left corner (77,77).
            const auto lines = CallsOf(dc, DrawOp::LineTo);
            ASSERT_EQ(lines.size(), 8u);
            EXPECT_EQ(lines[0].op.points.front(), (vd::Point{77, 77}));
            EXPECT_EQ(lines[0].state.rop2, vd::R2_NOTXORPEN);
        }
        // 甲 and 乙 lie 20 px off in x and y; the album and the web page are never taken.
        const int found = maps->CollectItemsInArea(120, 120, r, shape);
        EXPECT_EQ(found, 2);
        EXPECT_EQ(doc->routes.m_astrRoutePoint[found], "999");
        EXPECT_EQ(view->State().m_nRoutePointCount, found - 1);
    }
    // 28 px away: inside a square of half-side 25, outside a circle of radius 25.
    EXPECT_EQ(maps->CollectItemsInArea(120, 120, 25, 1), 2);
    EXPECT_EQ(maps->CollectItemsInArea(120, 120, 25, 0), 0);
    // With nothing found, the list starts with "999" and the count is 0, not found - 1.
    EXPECT_EQ(maps->CollectItemsInArea(600, 600, 10, 1), 0);
    EXPECT_EQ(doc->routes.m_astrRoutePoint[0], "999");
    EXPECT_EQ(view->State().m_nRoutePointCount, 0);
}

TEST_F(RouteIndex, AnAreaSearchTakesAtMostFiftyItems)
{
    // 80 points in a 9-wide cluster near (104,104), all within a square of half-side 30.
    for (int i = 0; i < 80; ++i) {
        view->DrawFrame().m_astrHitRecord[std::size_t(i)] = "点 35.2000 139.3000 寺 c:\\a.txt";
        view->DrawFrame().m_anHitX[std::size_t(i)] = std::int16_t(100 + i % 9);
        view->DrawFrame().m_anHitY[std::size_t(i)] = std::int16_t(100 + i / 9);
    }
    view->DrawFrame().m_astrHitRecord[80] = "999";
    // The search stops at 50 items and places "999" after them.
    EXPECT_EQ(maps->CollectItemsInArea(104, 104, 30, 1), 50);
    EXPECT_EQ(doc->routes.m_astrRoutePoint[50], "999");
}

TEST_F(RouteIndex, TheIndexCommandsRepaintDrawsTheIndexAndADoubleClickOnARouteLoadsIt)
{
    WriteHomeFile("ROUTAREA/RoutMstr.dat", Cp932Lines({"東京@" + RouteDir() + "R1"}));
    WriteHomeFile("ROUTAREA/R1", Cp932Lines({"皇居 35.4100 139.4500 城 c:\\a.txt"}));
    int loaded = 0;
    // Counts view updates, so loading a route can be seen as exactly one update.
    doc->repaint.m_fnUpdateAllViews = [&] { ++loaded; };
    doc->OnRouteAreaIndexMap();
    Repaint();
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[0], "東京 35.4100 139.4500 ルート " + RouteDir() + "R1");
    EXPECT_EQ(doc->repaint.m_nSavedMapDisplayMode, 1);
    loaded = 0;
    // A double click on the route's listed pixel loads that route from the master list.
    view->OnLButtonDblClk(0, {view->DrawFrame().m_anHitX[0], view->DrawFrame().m_anHitY[0]});
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 3);
    EXPECT_EQ(doc->routes.m_astrRoutePoint[0], "皇居 35.4100 139.4500 城 c:\\a.txt");
    EXPECT_EQ(doc->routes.m_astrRoutePoint[1], "999");
}

TEST_F(RouteIndex, TheIndexButtonsOpenTheRouteAndAreaChoiceAndTheTextSelection)
{
    WriteHomeFile("ROUTAREA/AreaMstr.dat", Cp932Lines({"皇居周辺@" + RouteDir() + "A1"}));
    WriteHomeFile("ROUTAREA/A1", Cp932Lines({"皇居 35.4100 139.4500 城 c:\\a.txt"}));
    doc->repaint.m_fnUpdateAllViews = [] {};
    doc->OnRouteAreaIndexMap();
    Repaint();
    // Picks the first area, chooses manual play and confirms.
    script->answerDialog("TOVENDLG", CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "        エリアマップの選択");
        d.selectCombo(routemapselectids::IDC_MAP_COMBO, 0);
        d.click(routemapselectids::IDC_MANUAL);
        d.click(vd::IDOK);
    });
    // Button 2, labelled for areas, opens the choice dialog that is answered above.
    vd::DialogDriver::clickControl(*nav->NumberedButton(2));
    EXPECT_EQ(doc->routes.m_strEntryMode, "AreaData");
    EXPECT_EQ(doc->routes.m_astrRoutePoint[0], "皇居 35.4100 139.4500 城 c:\\a.txt");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 3);
    // The next repaints show the block around it and play its point as an album page by hand.
    Repaint();
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 13);
    EXPECT_EQ(doc->position.m_strMapName, "東京");
    EXPECT_EQ(doc->entry.m_nAlbumPageCount, 1);
    EXPECT_EQ(view->State().m_strPlayMode, "MANUAL");
    Repaint();
    EXPECT_EQ(doc->repaint.m_nSavedMapDisplayMode, 13);

    bool listed = false;
    // Dialog 136 of the program module is the text selection; cancelling it only records that it
    // opened.
    script->answerDialog(vd::ui::kProgramModule, 136, [&](vd::DialogDriver& d) {
        listed = d.caption() == "  　　　　　    テキストの選択";
        d.click(vd::IDCANCEL);
    });
    doc->OnRouteAreaIndexMap();
    Repaint();
    // On the index, view button 13 opens the text selection.
    vd::DialogDriver::clickControl(*nav->ViewButton(13));
    EXPECT_TRUE(listed);
}

TEST_F(RouteIndex, ADoubleClickOnEmptyMapSearchesAroundItAndPlaysWhatItFinds)
{
    Dovanne().OnUnitLength.fn = &FakeUnitLength;
    view->DrawFrame().m_fWhiteZoomX = 0.5f;
    doc->environment.m_nAreaSizeKm = 50;
    // Area search must be on for a double click on an empty spot to search around it.
    doc->environment.m_nAreaSearch = 1;
    doc->repaint.m_nSavedMapDisplayMode = 10;
    PlacePoints(view->DrawFrame());
    const RoutePlayLog played;
    // (120,120) is on no point. The search around it finds 甲 and 乙 (43-pixel radius), plays the
    // area once and ends its list at index 2.
    view->OnLButtonDblClk(0, {120, 120});
    EXPECT_EQ(played.calls, (std::vector<std::string>{"/AreaMap"}));
    EXPECT_EQ(doc->routes.m_strEntryMode, "AreaData");
    EXPECT_EQ(doc->routes.m_astrRoutePoint[2], "999");
    // Nothing around the click: nothing plays.
    doc->routes.m_strEntryMode.clear();
    view->OnLButtonDblClk(0, {600, 600});
    // Nothing lies within the radius of (600,600), so no second play is logged and the entry mode
    // stays empty.
    EXPECT_EQ(played.calls.size(), 1u);
    EXPECT_EQ(doc->routes.m_strEntryMode, "");
}

TEST_F(RouteIndex, TheItemsFoundAroundADoubleClickPlayAsAnAlbumWhenTheListDialogSaysSo)
{
    Dovanne().OnUnitLength.fn = &FakeUnitLength;
    view->DrawFrame().m_fWhiteZoomX = 0.5f;
    doc->environment.m_nAreaSearch = 1;
    doc->repaint.m_nSavedMapDisplayMode = 10;
    // The cursor's position becomes the area's centre (checked after the click).
    doc->pointer.m_strCursorLat = "35.2500";
    doc->pointer.m_strCursorLon = "139.3500";
    PlacePoints(view->DrawFrame());
    script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        // The list dialog reports the two items found; OK plays them as an album.
        EXPECT_EQ(d.text(kPointListControls.position), "2件");
        d.click(albumfilesids::IDC_OK);
    });
    view->OnLButtonDblClk(0, {120, 120});
    EXPECT_EQ(doc->routes.m_strAreaCentreLat, "35.2500");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 13);
    EXPECT_EQ(doc->entry.m_nAlbumPageCount, 2);
    EXPECT_EQ(view->Pages().AlbumPage(0), "甲 35.2000 139.3000 寺 c:\\a.txt");
}

} // namespace
} // namespace viewtest
