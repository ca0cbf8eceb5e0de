// The sheet map's calls of the municipality and submarine libraries (stand-ins that log their
// arguments): the searched municipality, the submarine layers with their legend, the
// alternative layout's municipality surfaces, the white map's surfaces over a background picture
// and the overview codes.
#include "ViewTestSupport.h"
#include "basemap/projection/CoordinateText.h"
#include "tests/support/TestPaths.h"

#include "platform/dc/RecordingDc.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/text/Format.h"
#include "platform/ui/seam/UiScript.h"
#include "submarine/legend/DepthLegendBox.h"
#include "tests/view/sheetmap/SheetMapDraw.h"
#include "view/common/PrefectureExtents.h"
#include "view/common/RenderContext.h"
#include "view/overview/OverviewDrawer.h"
#include "view/sheetmap/MapDrawSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Formats a float through double with nine significant digits, which is enough to print any float
// exactly, so the expected strings match the arguments as the library logs them.
std::string F(float value)
{
    return vd::format("%.9g", double(value));
}

class SheetMapLayers : public ::testing::Test {
protected:
    // Every override must succeed, since a failed ASSERT_TRUE in SetUp ends the test before its
    // body draws anything.
    void SetUp() override
    {
        vd::ui::Script::install()->setFullScreenSize({1280, 1000});
        doctest::InstallFakeEditor();
        ASSERT_TRUE(vd::LibraryLoader::setOverride("Dovanne.dll", vd::test::fakeLibrary("view-fake-dovanne-sheets")));
        // Both library names are served by the same library file, and Log() reads its log through
        // the Surrick name.
        ASSERT_TRUE(vd::LibraryLoader::setOverride("Surrick.DLL", vd::test::fakeLibrary("view-fake-sheet-layers")));
        ASSERT_TRUE(vd::LibraryLoader::setOverride("Ombrisk.dll", vd::test::fakeLibrary("view-fake-sheet-layers")));
        ASSERT_TRUE(vd::LibraryLoader::setOverride("TOVENDLG.DLL", vd::test::binDir() + "/libtovendlg.so"));
        ASSERT_TRUE(vd::LibraryLoader::setOverride("Pelmora.DLL", vd::test::binDir() + "/libpelmora.so"));
        doc = std::make_unique<CVeldoranDoc>();
        // Frame 2 with mode 9 is the 3 x 3 block around the start sheet that ScaleY assumes; the
        // folder paths are fixed so that they appear verbatim in the expected calls.
        viewtest::ShowKyotoOsakaSheet(*doc);
        doc->position.m_nMapFrame = 2;
        doc->position.m_nMapMode = 9;
        doc->spec.m_nLinkPoint = 0;
        doc->folders.m_strAppDir = "Z:\\app\\";
        doc->folders.m_strCityBorderDir = "Z:\\city\\";
        doc->folders.m_strCoastlineDir = "Z:\\cityCoast\\";
        doc->folders.m_strSubmarineDir = "Z:\\sea\\";
        // Cleared last, so calls made while the document was being set up never reach a test's
        // expectations.
        Log().clear();
    }

    // Looks up the library's exported FakeSheetLayersLog and returns the string it points to; the
    // tests clear it between draws so that each draw is checked alone.
    static std::string& Log()
    {
        using LogFn = std::string*();
        return *vd::entryPoint<LogFn>("Surrick.DLL", "FakeSheetLayersLog")();
    }
    static std::vector<std::string> Calls()
    {
        // Splits the log after each ");", keeping the ")" in each call, so "A(1);B(2);" gives
        // "A(1)" and "B(2)". An empty log gives no calls, and text after the last ");" is dropped.
        std::vector<std::string> calls;
        const std::string& log = Log();
        for (std::size_t at = 0, end; (end = log.find(");", at)) != std::string::npos; at = end + 2)
            calls.push_back(log.substr(at, end + 1 - at));
        return calls;
    }

    void Draw(int legendFlag = 0)
    {
        // Each draw gets a fresh recording context, but drawFrame persists and is filled in by the
        // drawing; later checks read its pixel sizes and panel top.
        vd::RecordingDc dc;
        DrawDocumentSheetMap(dc, *doc, drawFrame, 1024, 768, 0, legendFlag);
    }

    // The 3 x 3 block at 1024 x 768 with the logging Dovanne's ratio 1.25: 703 pixels high.
    static float ScaleY() { return 703 * 0.003125f / 3; }
    // Worked through: 703 * 0.003125 = 2.196875, divided by 3 gives about 0.7323 for Y, and times
    // 1.2 gives 0.87875 for X.
    static float ScaleX() { return ScaleY() * (1.5f / 1.25f); }
    // Both per-second factors, each followed by a comma, in the order they stand in the logged
    // argument lists.
    static std::string PerSecond() { return F(ScaleX() * 0.08888889f) + "," + F(ScaleY() * 0.13333334f) + ","; }

    SheetDrawState drawFrame;
    std::unique_ptr<CVeldoranDoc> doc;
};

TEST_F(SheetMapLayers, SearchedMunicipalityAtTheLastCellOnly)
{
    doc->pointer.m_nFindPlaceKind = 3;
    doc->pointer.m_nActiveViewDialog = 2;
    doc->pointer.m_strFindMunicipality = "26100";
    doc->layerChoice.m_strLayerPrefFlags = "0|1|";
    Draw();
    // The layer preference flags set above show up after the "/" of the first bracket, and the
    // searched code as the last bracket.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnCitySurfaceSearch(5,129600,482400,122400,493200,1,2,2,1,2,1,0,10,"
                                                 "30," +
                                                 PerSecond() +
                                                 "[広域3/0|1|][5136][5235][][Z:\\app\\][Z:\\city\\][26100])"}));
    // Not shown while another dialog is up.
    Log().clear();
    doc->pointer.m_nActiveViewDialog = 1;
    Draw();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SheetMapLayers, SubmarineLayersByMethodWithTheirLegend)
{
    doc->depth.m_nSubmarineLayer = 1;
    const std::string tail = "10,30," + PerSecond() + "493200,129600,482400,122400,3";
    // The colour is logged as the decimal value of the COLORREF.
    const std::string cyan = std::to_string(vd::RGB(0, 255, 255));
    struct Case {
        std::array<int, 3> setting;
        std::string call;
    };
    // The first setting picks the method: 0 gives relief or mesh depending on the second setting,
    // 1 gives contours and 3 gives data. With the legend flag set, each case is followed by a
    // legend call that carries the first two settings.
    for (const Case& c : std::initializer_list<Case>{
             {{0, 1, 7}, "OnSubmarineTpgraphyRelief([Z:\\sea\\][5134]768,1024,0,7," + tail + ",0,)"},
             {{0, 0, 7}, "OnSubmarineTpgraphyMesh([Z:\\sea\\][5134]768,1024,0,7," + tail + "," + cyan + ",)"},
             {{1, 0, 7}, "OnSubmarineContour([Z:\\sea\\][5134]768,1024,1,1,0," + tail + "," + cyan + ",)"},
             {{3, 0, 7}, "OnSubmarineData([Z:\\sea\\][5134]768,3," + tail + ",)"},
         }) {
        Log().clear();
        doc->depth.m_anSubmarineSetting = c.setting;
        Draw(1);
        EXPECT_EQ(Calls(), (std::vector<std::string>{c.call, "OnSubmarineLegned(" + std::to_string(c.setting[0]) +
                                                                 ",4000,1024," + std::to_string(c.setting[1]) + "," +
                                                                 cyan + ",)"}));
    }
    // Without the legend flag no legend; other methods draw nothing.
    Log().clear();
    doc->depth.m_anSubmarineSetting = {5, 0, 0};
    Draw(0);
    EXPECT_TRUE(Calls().empty());
    // Never in a free extent.
    doc->depth.m_anSubmarineSetting = {1, 0, 0};
    // Frame 3 with a range in seconds is the free extent; the legend flag is set, yet nothing is
    // called.
    doc->position.m_nMapFrame = 3;
    doc->position.m_nRangeNorthSec = 126000;
    doc->position.m_nRangeSouthSec = 124800;
    doc->position.m_nRangeWestSec = 486000;
    doc->position.m_nRangeEastSec = 487800;
    Draw(1);
    EXPECT_TRUE(Calls().empty());
}

// In a normal window the depth legend stands over the block's east edge, lifted above the side
// panel and the scale bar: the map's lines stop at its box, a point it covers is not marked, and a name beside a
// point left of it stands on the point's other side.
TEST_F(SheetMapLayers, TheMapKeepsOffTheDepthLegend)
{
    // A window narrower than the default, so that the legend overlaps the block's east part.
    constexpr int kWidth = 700, kHeight = 1000;
    doc->depth.m_nSubmarineLayer = 1;
    doc->depth.m_anSubmarineSetting = {0, 0, 7};
    {
        vd::RecordingDc dc;
        DrawDocumentSheetMap(dc, *doc, drawFrame, kWidth, kHeight, 0, 1);
    }
    // Above the side panel's frame, and above the scale bar at the block's lower right (its label
    // 28 pixels above the block's bottom edge, 15 above the panel's row) when that is shown.
    const int bottom = drawFrame.m_nPanelTop - (doc->spec.m_nScaleBar == 1 ? 15 + 28 + 4 : 11);
    // An empty result would mean there is no legend to keep off, so the test stops there.
    const std::optional<vd::Rect> legend = depthlegend::DepthLegendBox(0, 0, bottom, kWidth);
    ASSERT_TRUE(legend);
    const int right = kSheetMapOriginX + drawFrame.m_nMapPixelWidth;
    ASSERT_GT(right, legend->left) << "the legend stands over the block";
    // A place at a pixel of the 3 x 3 block (134 to 137 degrees east, 34 to 36 north).
    const auto place = [&](const std::string& name, int x, int y) {
        // The block spans 10800 seconds east and 7200 seconds north from its corner at 129600 N,
        // 482400 E, scaled by the block's pixel size; the division truncates toward the corner.
        const int east = 482400 + (x - kSheetMapOriginX) * 10800 / drawFrame.m_nMapPixelWidth;
        const int north = 129600 - (y - kSheetMapOriginY) * 7200 / drawFrame.m_nMapPixelHeight;
        return name + " " + SecondsToDms(north) + " " + SecondsToDms(east) + " 100";
    };
    // One place sits under the legend's middle, the other 20 pixels left of its edge.
    viewtest::WriteHomeFile("sites.txt",
                            viewtest::Cp932Lines({place("海中", (legend->left + legend->right) / 2, legend->top + 60),
                                                  place("岸辺", legend->left - 20, legend->top + 60)}));
    doc->environment.m_strSiteNameFile = vd::applicationFolder() + "sites.txt";
    vd::RecordingDc dc;
    DrawDocumentSheetMap(dc, *doc, drawFrame, kWidth, kHeight, 0, 1);

    const auto inside = [&](const vd::Rect& r) {
        // A strict overlap test: a box that only touches the legend's edge does not count as
        // inside.
        return r.left < legend->right && legend->left < r.right && r.top < legend->bottom && legend->top < r.bottom;
    };
    std::vector<std::string> written;
    for (const vd::RecordedText& text : dc.Texts()) {
        written.push_back(text.text);
        EXPECT_FALSE(inside(text.box)) << text.text;
    }
    EXPECT_EQ(std::ranges::count(written, "岸辺"), 1) << "left of its point";
    EXPECT_EQ(std::ranges::count(written, "海中"), 0) << "the legend covers its point";
    int symbols = 0;
    int edgeToTheLegend = 0;
    for (const vd::RecordedCall& call : dc.Calls()) {
        // The symbols: circles, triangles and squares of a few pixels.
        const bool symbol = call.op.kind == vd::DrawOp::Ellipse || call.op.kind == vd::DrawOp::Polygon ||
                            (call.op.kind == vd::DrawOp::Rectangle && call.op.rect.Width() < 10);
        if (symbol) {
            ++symbols;
            EXPECT_FALSE(inside(call.deviceRect))
                << "a symbol at " << call.deviceRect.left << ", " << call.deviceRect.top;
        }
        if (call.op.kind != vd::DrawOp::LineTo)
            continue;
        const vd::Point from = call.op.points[0], to = call.op.points[1];
        // The pixels of the line, its last one left out.
        const vd::Rect drawn{std::min(from.x, to.x + (to.x > from.x ? -1 : 1)),
                             std::min(from.y, to.y + (to.y > from.y ? -1 : 1)),
                             std::max(from.x, to.x + (to.x > from.x ? -1 : 1)) + 1,
                             std::max(from.y, to.y + (to.y > from.y ? -1 : 1)) + 1};
        // A zero-length line paints nothing, so it is skipped.
        EXPECT_FALSE(from != to && inside(drawn))
            << "a line from " << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
        // Counts only a vertical line on the block's east edge running from its top exactly to the
        // legend's top; the bool adds 0 or 1.
        edgeToTheLegend += from.x == right && to.x == right && from.y == kSheetMapOriginY && to.y == legend->top;
    }
    EXPECT_EQ(symbols, 1) << "岸辺's";
    EXPECT_GT(edgeToTheLegend, 0) << "the block's east edge, down to the legend";
}

TEST_F(SheetMapLayers, AlternativeLayoutDrawsTheMunicipalitySurfacesOnceAtTheNinthCell)
{
    doc->position.m_nAltSheetLayout = 1;
    // This scale reaches the library verbatim as the 2.5 in the argument list.
    drawFrame.m_fMapScale = 2.5f;
    Draw();
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "OnCitySurfacePlain(3,11,10,129600,482400,122400,493200,1,2,2,1,2,0,0,1,2.5,0,10,30," +
                           PerSecond() + "[広域3/][5136][5235][][Z:\\app\\][Z:\\city\\][Z:\\cityCoast\\])"}));
}

TEST_F(SheetMapLayers, WhiteMapSurfacesOverTheBackgroundPicture)
{
    // The tint sheets of the block's meshes (their presence is what counts here).
    doc->folders.m_strMapFigureDir = vd::applicationFolder() + "MAPFGRS\\";
    // Mesh codes 5033 to 5437, a 5 x 5 square that holds the 3 x 3 block's sheets, the start sheet
    // 5235 among them.
    for (int lat = 50; lat <= 54; ++lat)
        for (int lon = 33; lon <= 37; ++lon)
            viewtest::WriteHomeFile("MAPFGRS/" + std::to_string(lat * 100 + lon) + ".bmp", "BM");
    doc->position.m_nMapFigure = 1;
    doc->spec.m_nCityBorder = 1;
    doc->position.m_nMapFrame = 1;
    Draw();
    // In frame 1 the single sheet fills the height, so the scale is not divided by 3.
    const float oneY = 703 * 0.003125f;
    const float oneX = oneY * (1.5f / 1.25f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnCitySurfaceWhite(-11,30,10,1,0,10,1,0,0,0," + F(oneX) + "," +
                                                 F(oneY) + ",[][5235][][Z:\\app\\][Z:\\city\\][Z:\\cityCoast\\])"}));
    Log().clear();
    doc->position.m_nMapFrame = 2;
    Draw();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnCitySurfaceWhite(-11,30,10,9,5235,10,2,0,0,0," + F(ScaleX()) +
                                                 "," + F(ScaleY()) +
                                                 ",[][5136][9][Z:\\app\\][Z:\\city\\][Z:\\cityCoast\\])"}));

    // Without its tint sheets the block is drawn plain: no background picture, no surfaces over it.
    std::filesystem::remove_all(std::filesystem::path(std::getenv("VELDORAN_HOME")) / "MAPFGRS");
    Log().clear();
    Draw();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SheetMapLayers, OverviewCodesSurfacesAndGrid)
{
    vd::RecordingDc dc;
    doc->position.m_nClipIndexMap = 0;
    doc->position.m_nMapPjctn = 0;
    // Sets the frame strings of prefecture 25, which ComputeSheetCodes then reads.
    SetPrefectureExtent(drawFrame, 25, doc->position.m_nClipIndexMap);
    RenderReport report;
    RenderContext context = DocumentRenderContext(dc, *doc, drawFrame, 1024, 768, report);
    context.originX = 560; // the overview's
    OverviewDrawer(context).ComputeSheetCodes();
    const int north = DmsToSeconds(drawFrame.m_strFrameNorth);
    const int west = DmsToSeconds(drawFrame.m_strFrameWest);
    const int south = DmsToSeconds(drawFrame.m_strFrameSouth);
    const int east = DmsToSeconds(drawFrame.m_strFrameEast);
    EXPECT_EQ(north, int(358000 * 0.36f));
    EXPECT_LT(south, north);
    EXPECT_LT(west, east);
    // The mesh code of the extent's centre. For a centre at 35 N, 135.5 E: 252000 / 4800 = 52 and
    // 975600 / 7200 - 100 = 35, giving "5235".
    const std::string mesh = vd::format("%02d%02d", (north + south) / 4800, (east + west) / 7200 - 100);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    // Only the fixed head of the call is compared exactly; the rest is searched for piece by
    // piece.
    const std::string head = vd::format("OnCitySurfacePlain(3,11,18,%d,%d,%d,%d,2,2,2,1,3,0,0,0,", north, west, south, east);
    EXPECT_EQ(calls[0].substr(0, head.size()), head);
    EXPECT_NE(calls[0].find("[広域3/][" + mesh + "][" + mesh + "][" + mesh + "][Z:\\app\\][Z:\\city\\][Z:\\cityCoast\\]"),
              std::string::npos)
        << calls[0];
    // XOFF is the overview's origin in the band projection's setting 0.
    EXPECT_NE(calls[0].find("," + F(drawFrame.m_fMapScale) + "," + F(1355000) + ",560,"), std::string::npos)
        << calls[0];
}

} // namespace
