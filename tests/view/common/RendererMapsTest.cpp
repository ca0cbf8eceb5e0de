// The drawers of the GPS tracks, of the item locator map and of the prefecture statistics
// map, drawn through a Dovanne and a Surrick that log their calls.
#include "ViewTestSupport.h"
#include "tests/support/TestPaths.h"

#include "app/tracks/TrackHeaderRead.h"
#include "graphics/BackgroundShade.h"
#include "platform/dc/RecordingDc.h"
#include "platform/fs/PathResolver.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/sys/ProfileStore.h"
#include "platform/text/StringOps.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/FakeLog.h"
#include "view/common/MapPalette.h"
#include "view/common/RenderContext.h"
#include "view/locatormap/ItemLocatorMap.h"
#include "view/prefmap/PrefectureStatisticsMap.h"
#include "view/tracks/TrackLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects, in order, every entry in a fake library's log whose text starts with name. The log is
// a run of entries that each end in ");", and the match is on a prefix, so "OnWhole" picks up both
// OnWholeCoastLine and OnWholePrfctrLine. For the log "A(1);B(2);A(3);" and the name "A", the
// result is "A(1);" and "A(3);". Text after the last ");" is never returned.
std::vector<std::string> CallsNamed(const std::string& log, const std::string& name)
{
    std::vector<std::string> calls;
    // end is assigned in the loop condition before it is ever read. at then moves two characters
    // past the ");" so the next entry starts right after it. An argument that itself held ");"
    // would split its entry in two.
    for (std::size_t at = 0, end; (end = log.find(");", at)) != std::string::npos; at = end + 2)
        if (log.compare(at, name.size(), name) == 0)
            calls.push_back(log.substr(at, end + 2 - at));
    return calls;
}

// The test home as a Windows-style path, the form the profile entries and track paths use. It is
// an empty string when the path cannot be converted.
std::string WindowsHome() { return vd::toWindowsPath(doctest::Home().string()).value_or(""); }

// Each test draws into a RecordingDc through fake Dovanne and Surrick libraries, then compares the
// fakes' logs and the recorded drawing calls with the expected ones.
class RendererMaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        script = vd::ui::Script::install();
        doctest::InstallFakeEditor();
        // These overrides point the library names at the logging fakes, so the drawers' calls to
        // them land in the logs that DovanneLog and SurrickLog read.
        ASSERT_TRUE(vd::LibraryLoader::setOverride("Dovanne.dll", vd::test::fakeLibrary("view-fake-dovanne-sheets")));
        ASSERT_TRUE(vd::LibraryLoader::setOverride("Surrick.DLL", vd::test::fakeLibrary("view-fake-surrick-prefmap")));
        ASSERT_TRUE(vd::LibraryLoader::setOverride("TOVENDLG.DLL", vd::test::binDir() + "/libtovendlg.so"));
        ASSERT_TRUE(vd::LibraryLoader::setOverride("Pelmora.DLL", vd::test::binDir() + "/libpelmora.so"));
        doc = std::make_unique<CVeldoranDoc>();
        viewtest::ShowKyotoOsakaSheet(*doc);
        // The south edge and the white zooms set here reappear in the expected logs: "34.4000" as
        // the second argument of OnUnitLength, and the zooms 3 and 2 as the factors in TrackCall.
        doc->position.m_nMapFrame = 1;
        drawFrame.m_strFrameSouth = "34.4000";
        drawFrame.m_fWhiteZoomX = 3;
        drawFrame.m_fWhiteZoomY = 2;
        // The fakes log this folder verbatim, trailing backslash included, as in
        // "OnWholeCoastLine(...,Z:\coast\);".
        doc->folders.m_strCoastDir = "Z:\\coast\\";
        // The logs live in the loaded fakes, not in the fixture, so they keep earlier tests' calls
        // until cleared here.
        DovanneLog().clear();
        SurrickLogForClearing().clear();
    }
    // Looks up the fake's FakeDovanneLog entry point by name and dereferences the string it
    // returns. The reference therefore sees every call the drawers make after this point.
    static std::string& DovanneLog()
    {
        using LogFn = std::string*();
        return *vd::entryPoint<LogFn>("Dovanne.dll", "FakeDovanneLog")();
    }
    static const std::string& SurrickLog()
    {
        using LogFn = const std::string*();
        return *vd::entryPoint<LogFn>("Surrick.DLL", "FakeSurrickLog")();
    }
    // SurrickLog hands out a read-only string; this cast lets SetUp and the prefecture test empty
    // it between draws.
    static std::string& SurrickLogForClearing() { return const_cast<std::string&>(SurrickLog()); }
    // Builds the entry the fake Dovanne logs for one drawn track. Only the file, format code, list
    // position, the two point columns, kind, title and list flag vary between tracks. The two zoom
    // fields are the fixture's white zooms times fixed factors, 3 * 0.08888889f and 2 *
    // 0.13333334f, formatted by F.
    std::string TrackCall(const std::string& file, int format, int position, int col1, int col2,
                          const std::string& kind, const std::string& title, int list) const
    {
        return "OnTrackDrawModule(" + file + ",1," + std::to_string(format) + "," + std::to_string(position) + "," +
               std::to_string(col1) + "," + std::to_string(col2) + ",486000,127200,489600,124800,0,10,1," +
               std::to_string(list) + "," + kind + "," + title + "," + F(3 * 0.08888889f) + "," + F(2 * 0.13333334f) +
               ",25.5,1.25,10,10,30);";
    }

    std::shared_ptr<vd::ui::Script> script;
    SheetDrawState drawFrame;
    std::unique_ptr<CVeldoranDoc> doc;
};

// Three draws of the single track. The first has an empty history, so it is titled "ﾄﾗｯｸ0" and
// uses format code 4 for "MapFan(ROT)". The second takes history entry 0 as its title and code 5
// for "log". The third has no file and the list flag set, and logs no track call. Position -1
// marks the single track.
TEST_F(RendererMaps, TheSingleTrackTakesTitleEntryZeroAndItsWords)
{
    doc->tracks.m_strTrackFile = "Z:\\t\\day.rot";
    doc->tracks.m_strTrackKind = "rot";
    doc->tracks.m_strTrackFormat = "MapFan(ROT)";
    vd::RecordingDc dc;
    {
        RenderReport report;
        const RenderContext context = viewtest::SheetMapContext(dc, *doc, drawFrame, 800, 600, report);
        DrawTrackLayer(context);
        doc->tracks.m_astrTrackHistory[0] = "散歩";
        doc->tracks.m_strTrackFormat = "log";
        DrawTrackLayer(context);
        doc->tracks.m_strTrackFile.clear();
        doc->tracks.m_bTrackList = 1;
        DrawTrackLayer(context);
    }
    EXPECT_EQ(CallsNamed(DovanneLog(), "OnTrackDrawModule"),
              (std::vector<std::string>{TrackCall("Z:\\t\\day.rot", 4, -1, 0, 0, "rot", "ﾄﾗｯｸ0", 0),
                                        TrackCall("Z:\\t\\day.rot", 5, -1, 0, 0, "rot", "散歩", 0)}));
    // The first unit length is asked for with "ew" and the fixture's south edge.
    EXPECT_EQ(CallsNamed(DovanneLog(), "OnUnitLength").front(), "OnUnitLength(ew,34.4000);");
}

// Track1 and Track3 in the profile answer selections 0 and 2, so a key is its selection plus one.
// Both paths reach Dovanne lower-cased, and each kind is the lower-cased extension. The first
// track's .trk header gives point columns 13 and 17 and code 2 for "U  LAT LON DM". The second
// track, drawn later in the same draw, keeps code 2 with columns 0 and 0. Titles are history entry
// 0, then the default "ﾄﾗｯｸ2" for position one.
TEST_F(RendererMaps, ChosenTracksTakeTheirKindFromTheFileNameAndTrkHeaderColumns)
{
    doctest::WriteBytes(doctest::Home() / "gpslog" / "day1.trk",
                        "H  SOFTWARE NAME\r\nU  LAT LON DM\r\nH  LATITUDE    LONGITUDE\r\n"
                        "T  N3541.37 E13946.18 10-JAN-26\r\n");
    const std::string first = WindowsHome() + "\\gpslog\\Day1.TRK";
    const std::string second = WindowsHome() + "\\tracks\\Walk.LOG";
    vd::ProfileStore profile;
    ASSERT_TRUE(profile.writeString("TrackList", "Track1", first));
    ASSERT_TRUE(profile.writeString("TrackList", "Track3", second));
    doc->tracks.m_strTrackFile = "Z:\\t\\current.pot";
    doc->tracks.m_strTrackKind = "pot";
    doc->tracks.m_bTrackList = 1;
    doc->tracks.m_anTrackSelected[0] = 0;
    doc->tracks.m_anTrackSelected[1] = 2;
    doc->tracks.m_astrTrackHistory[0] = "朝";
    vd::RecordingDc dc;
    {
        RenderReport report;
        const RenderContext context = viewtest::SheetMapContext(dc, *doc, drawFrame, 800, 600, report);
        DrawTrackLayer(context);
    }
    // The folder "gpslog" does not make the first file a "log" track.
    EXPECT_EQ(CallsNamed(DovanneLog(), "OnTrackDrawModule"),
              (std::vector<std::string>{TrackCall(vd::toLowerAscii(first), 2, 0, 13, 17, "trk", "朝", 1),
                                        TrackCall(vd::toLowerAscii(second), 2, 1, 0, 0, "log", "ﾄﾗｯｸ2", 1)}));
    // The format last read from a header stays in the draw frame after the draw.
    EXPECT_EQ(drawFrame.m_strDrawnTrackFormat, "DMM");
}

// A "trk" header switches the format only for the tracks after it in the same draw: a repaint
// draws the first track in the settings' format again.
TEST_F(RendererMaps, ChosenTracksDrawTheSameOnEveryRepaint)
{
    doctest::WriteBytes(doctest::Home() / "gpslog" / "day1.trk",
                        "U  LAT LON DM\r\nH  LATITUDE    LONGITUDE\r\nT  N3541.37 E13946.18 10-JAN-26\r\n");
    const std::string first = WindowsHome() + "\\tracks\\walk.pot";
    const std::string second = WindowsHome() + "\\gpslog\\day1.trk";
    vd::ProfileStore profile;
    ASSERT_TRUE(profile.writeString("TrackList", "Track1", first));
    ASSERT_TRUE(profile.writeString("TrackList", "Track2", second));
    doc->tracks.m_strTrackFile = "Z:\\t\\current.pot";
    doc->tracks.m_strTrackKind = "pot";
    doc->tracks.m_strTrackFormat = "DMS";
    doc->tracks.m_bTrackList = 1;
    doc->tracks.m_anTrackSelected[0] = 0;
    doc->tracks.m_anTrackSelected[1] = 1;
    vd::RecordingDc dc;
    // Each repaint builds a fresh context over the same document and frame. The pot track is drawn
    // with code 0 from the "DMS" setting each time. Only the trk track, read after its header,
    // gets code 2 and columns 13 and 17.
    for (int repaint = 0; repaint < 2; ++repaint) {
        RenderReport report;
        const RenderContext context = viewtest::SheetMapContext(dc, *doc, drawFrame, 800, 600, report);
        DrawTrackLayer(context);
    }
    const std::string pot = TrackCall(vd::toLowerAscii(first), 0, 0, 0, 0, "pot", "ﾄﾗｯｸ1", 1);
    const std::string trk = TrackCall(vd::toLowerAscii(second), 2, 1, 13, 17, "trk", "ﾄﾗｯｸ2", 1);
    EXPECT_EQ(CallsNamed(DovanneLog(), "OnTrackDrawModule"), (std::vector<std::string>{pot, trk, pot, trk}));
    EXPECT_EQ(doc->tracks.m_strTrackFormat, "DMS") << "a draw leaves the settings alone";
}

// Each case writes the file anew and sets the drawn format to "x", so a match proves this read set
// it. The header text keeps the space after "H ". The third case uses bare LF line ends and has no
// H line, giving an empty header. In every case the Y column lies four past the X column.
TEST_F(RendererMaps, TrackHeaderUnitLineHeaderTextAndPointColumns)
{
    struct Case {
        std::string text, header, format;
        int pointX;
    };
    const Case cases[] = {
        {"H  FIRST\r\nH  SECOND\r\nU  LAT LON DMS\r\nT  N354122.0 E1394611.0\r\n", " FIRST", "DMS", 14},
        {"H  FIRST\r\nU  LAT LON DM\r\nH  DATUM TOKYO\r\nH  ONE\r\nH  TWO\r\nH  LATITUDE\r\nT  N1 E2\r\nH  LATE\r\n",
         " TWO", "DMM", 7},
        {"U  LAT LON DEG\nT  N35.6894 E139.6917\n", "", "DEG", 13},
    };
    for (const Case& c : cases) {
        doctest::WriteBytes(doctest::Home() / "h.trk", c.text);
        drawFrame.m_strDrawnTrackFormat = "x";
        EXPECT_EQ(ReadTrackHeader(drawFrame, WindowsHome() + "\\h.trk"), c.header);
        EXPECT_EQ(drawFrame.m_strDrawnTrackFormat, c.format);
        EXPECT_EQ(drawFrame.m_nPointX, c.pointX);
        EXPECT_EQ(drawFrame.m_nPointY, c.pointX + 4);
    }
    drawFrame.m_strDrawnTrackFormat = "DMS";
    // A file that does not exist gives an empty header and leaves the drawn format unchanged.
    EXPECT_EQ(ReadTrackHeader(drawFrame, WindowsHome() + "\\none.trk"), "");
    EXPECT_EQ(drawFrame.m_strDrawnTrackFormat, "DMS");
}

// Hit points are placed relative to the context origin and offset by the inputs' left and top. For
// example, hit (110, 130), less origin (10, 30), plus (50, 100) gives (150, 200), circled by the
// rect 147..152 by 197..202. The pens follow the file kind: pen 5 for jpg, 12 for alb, 24 for htm.
// A fourth circle redraws the "Castle" point in pen 2 for the mark "castle". Neither "Castle2" nor
// "999" gets a further circle.
TEST_F(RendererMaps, LocatorMapGridPointsMarkFrameCoastAndRoute)
{
    doc->position.m_nMapFrame = 2;
    doc->position.m_nMapMode = 9;
    drawFrame.m_nMapPixelWidth = 900;
    drawFrame.m_nMapPixelHeight = 600;
    drawFrame.m_astrHitRecord[0] = "寺 35.0 135.5 tera.jpg";
    drawFrame.m_astrHitRecord[1] = "Castle 34.4 135.3 castle.alb";
    drawFrame.m_astrHitRecord[2] = "Castle2 34.4 135.3 page.htm";
    drawFrame.m_astrHitRecord[3] = "999";
    drawFrame.m_anHitX[0] = 110, drawFrame.m_anHitY[0] = 130;
    drawFrame.m_anHitX[1] = 210, drawFrame.m_anHitY[1] = 330;
    drawFrame.m_anHitX[2] = 310, drawFrame.m_anHitY[2] = 430;
    drawFrame.m_astrBlockMeshCode[4] = "5235";
    doc->routes.m_aptRoutePoint[0] = {10, 30};
    doc->routes.m_aptRoutePoint[1] = {110, 230};
    vd::RecordingDc dc;
    RenderReport report;
    RenderContext context = DocumentRenderContext(dc, *doc, drawFrame, 800, 600, report);
    context.originX = 10;
    context.originY = 30;
    const ItemLocatorMapInputs inputs{
        .divisor = 10, .top = 100, .left = 50, .mode = -1, .routePointCount = 2, .mark = "castle"};
    DrawItemLocatorMap(context, inputs);

    std::vector<std::pair<vd::Rect, vd::Pen>> circles;
    for (const auto& call : dc.Calls())
        if (call.op.kind == vd::DrawOp::Ellipse)
            circles.push_back({call.op.rect, call.state.pen});
    std::vector<vd::Pen> pen;
    for (int i = 0; i < kRendererPenCount; ++i)
        pen.push_back(RendererPen(i));
    EXPECT_EQ(circles, (std::vector<std::pair<vd::Rect, vd::Pen>>{{{147, 197, 152, 202}, pen[5]},
                                                                  {{247, 397, 252, 402}, pen[12]},
                                                                  {{347, 497, 352, 502}, pen[24]},
                                                                  {{247, 397, 252, 402}, pen[2]}}));
    const std::vector<vd::Segment> grey = dc.Segments(pen[17]);
    ASSERT_GE(grey.size(), 4u);
    // The grid lines below cut the 900 by 600 map at x = 50 + 900 / 3 = 350 and at y = 100 + 600 /
    // 3 = 300 and 100 + 2 * 600 / 3 = 500. Each line spans the map, from 50 to 950 or from 100 to
    // 700.
    EXPECT_EQ(grey[0], (vd::Segment{{350, 100}, {350, 700}}));
    EXPECT_EQ(grey[1], (vd::Segment{{50, 300}, {950, 300}}));
    EXPECT_EQ(grey[3], (vd::Segment{{50, 500}, {950, 500}}));
    // Frame: right = 900 + 50 + 1, bottom = 600 + 100 + 1.
    const std::vector<vd::Segment> black = dc.Segments(pen[0]);
    EXPECT_EQ(black.front(), (vd::Segment{{46, 704}, {46, 96}}));
    // The web page was the last kind: the lower edge is grey.
    EXPECT_EQ(grey[4], (vd::Segment{{47, 704}, {955, 704}}));
    // The route's single segment: the points (10, 30) and (110, 230), shifted by the same origin
    // and offset, become (50, 100) and (150, 300).
    EXPECT_EQ(dc.Segments(pen[11]), (std::vector<vd::Segment>{{{50, 100}, {150, 300}}}));
    // Pixels per 1/320 of a sheet.
    EXPECT_EQ(CallsNamed(DovanneLog(), "OnWhole"),
              (std::vector<std::string>{"OnWholeCoastLine(2,9,486000,124800,50,100,0,0,0.9375,0.625,10,Z:\\coast\\);",
                                        "OnWholePrfctrLine(2,9,486000,124800,50,100,0,0,0,0.9375,0.625,ORNG,"
                                        "Z:\\coast\\);"}));
    // The drawer finishes with the stock black pen selected.
    EXPECT_EQ(dc.GetCurrentPen(), vd::StockPen(vd::BLACK_PEN));

    // With a three-character mesh code and the entry mode "AreaData", the second draw must produce
    // neither the whole-coast calls nor the route.
    DovanneLog().clear();
    drawFrame.m_astrBlockMeshCode[4] = "523";
    doc->routes.m_strEntryMode = "AreaData";
    // Clearing the recorded calls makes the route check see only the second draw.
    dc.Clear();
    DrawItemLocatorMap(context, inputs);
    EXPECT_TRUE(CallsNamed(DovanneLog(), "OnWhole").empty());
    EXPECT_TRUE(dc.Segments(pen[11]).empty());
}

// Both clip indices log the same four Surrick calls, differing only in the projection number c and
// the placement numbers in where. The window title names the projection: Sanson for 0, Albers
// equal-area conic for 2.
TEST_F(RendererMaps, PrefectureMapOfJapanInBothProjections)
{
    doc->position.m_nPrefectureSel = 0;
    doc->statistics = {.m_nShow = 0,
                       .m_nGraticuleKept = 0,
                       .m_nRanked = 1,
                       .m_nColour = 3,
                       .m_nBorders = 1,
                       .m_nBorderColour = 2,
                       .m_nMethod = 6,
                       .m_nGraticule = 1,
                       .m_nCatalogueIndex = 0,
                       .m_nChoropleth = 1,
                       .m_nTenClasses = 4,
                       .m_nBackground = 2,
                       .m_strPrefDataName = "",
                       .m_strPrefDataFile = "pop.csv"};
    // Entry i pairs rank 46 - i with prefecture i + 1. The prefecture list is therefore logged as
    // "1|2|...|47|" and the rank list as "46|45|...|0|".
    for (int i = 0; i < 47; ++i)
        doc->ranking.m_anPrefRank[std::size_t(i)] = {46 - i, i + 1};
    doc->folders.m_strAppDir = "Z:\\app\\";
    std::string byRank, byPrefecture;
    for (int i = 0; i < 47; ++i) {
        byPrefecture += std::to_string(i + 1) + "|";
        byRank += std::to_string(46 - i) + "|";
    }
    for (int clip : {0, 2}) {
        doc->position.m_nClipIndexMap = clip;
        SurrickLogForClearing().clear();
        vd::RecordingDc dc;
        RenderReport report;
        RenderContext context = DocumentRenderContext(dc, *doc, drawFrame, 800, 600, report);
        context.originX = 400;
        DrawPrefectureStatisticsMap(context, {.dataOriginX = 7});
        // The first drawn call is a rectangle in the background's shade pen.
        EXPECT_EQ(dc.Calls().front().op.kind, vd::DrawOp::Rectangle);
        EXPECT_EQ(dc.Calls().front().state.pen, shade::ShadePen(doc->colours.m_crBackground));
        EXPECT_EQ(report.windowTitle,
                  clip == 0 ? "都道府県別データ  [日本列島 ]  (サンソン図法、緯線・経線10°間隔)"
                            : "都道府県別データ  [日本列島 ]  (アルベルス正積円錐図法、緯線・経線10°間隔)");
        const std::string where = clip == 0 ? F(455000.f) + "," + F(1375000.f) + "," + F(222.22223f)
                                            : F(370000.f) + "," + F(1375000.f) + "," + F(2324.7693f);
        const std::string c = std::to_string(clip);
        // Compared as one string, so the order of the calls is checked as well as their arguments.
        // Origin 400 comes from the context, dataOriginX 7 and the 800 by 600 size appear at the
        // end, and the coast and app folders and pop.csv are passed through unchanged.
        EXPECT_EQ(SurrickLog(), "OnPrefectureMap(" + byPrefecture + ",Z:\\coast\\,400," + c + ",0,4," + where + ");" +
                                    "OnJapanDataIsland(Z:\\app\\,Z:\\coast\\,1,400," + c + ",0," + where + ");" +
                                    "OnPrectureLine(Z:\\coast\\,400," + c + ",2,0," + where + ");" +
                                    "OnPrefectureDataDisp(Z:\\app\\,pop.csv," + byRank + ",3,6,0," + c + ",1,4,21," +
                                    where + ",7,800,600);");
        EXPECT_EQ(doc->repaint.m_nPrefMapState, 0);
    }
}

} // namespace
