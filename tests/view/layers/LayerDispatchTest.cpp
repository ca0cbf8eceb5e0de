// The land-layer drawer's dispatch against the layer stand-in: every plain type and white-map
// dispatcher with its arguments in order, the derived frame values and the land-layer switches.
#include "app/document/VeldoranDoc.h"
#include "basemap/projection/LatitudeRatioTable.h"
#include "platform/dc/RecordingDc.h"
#include "platform/text/Format.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/app/doc/DocumentTestSupport.h"
#include "tests/support/FakeLayers.h"
#include "tests/support/TestPaths.h"
#include "tests/view/sheetmap/SheetMapDraw.h"
#include "view/common/RenderContext.h"
#include "view/layers/LandLayerDrawing.h"
#include "view/layers/LandLayerTable.h"
#include "view/layers/LandLayers.h"
#include "view/layers/OverviewLayerFrame.h"
#include "view/overview/OverviewDrawer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Nine significant digits are enough for any float to print back to the same value, so the
// expected text matches the recorded arguments digit for digit.
std::string F(float value) { return vd::format("%.9g", double(value)); }

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

// Every test starts from a new document and an empty call log; the installed layer library records
// each entry point it is asked for as one string of name and arguments, and the tests compare
// those strings whole.
class LayerDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        vd::ui::Script::install();
        doctest::InstallFakeEditor();
        fakelayers::Install(vd::test::fakeLibrary("fake-layer-libraries"));
        doc = std::make_unique<CVeldoranDoc>();
        // The app folder comes back as the bracketed [Z:\app\] argument of every recorded call.
        doc->folders.m_strAppDir = "Z:\\app\\";
        // An overview frame of 36-34 N, 135-137 E; the reference point 36 N 135 E at x 420, 100
        // units a pixel, so the 600-pixel window's bottom edge lies at 30 N.
        drawFrame.m_strFrameNorth = "36.0000";
        drawFrame.m_strFrameSouth = "34.0000";
        drawFrame.m_strFrameWest = "135.0000";
        drawFrame.m_strFrameEast = "137.0000";
        drawFrame.m_fRefLatitude = 360000;
        drawFrame.m_fRefLongitude = 1350000;
        drawFrame.m_fMapScale = 100;
        doc->pointer.m_nOverviewOriginX = 420;
        // Index 12 sets field 13 of Flags(), one past the index, because field 0 is the one
        // m_nPrfMpData sets instead.
        doc->position.m_nPrefecture = 12;
        // Frame 2 with mode 9 makes the white calls take block entry 4, 5235; the other entries
        // stay empty unless a test fills them.
        doc->position.m_nMapFrame = 2;
        doc->position.m_nMapMode = 9;
        drawFrame.m_astrBlockMeshCode[4] = "5235";
        // These are the prefecture flags of the white calls, which pass them as [9/F|] or [9=F|]
        // behind the block mode.
        doc->layerChoice.m_strLayerPrefFlags = "F|";
        // These zoom factors appear as 1.5,1.25 in each white call.
        drawFrame.m_fWhiteZoomX = 1.5f;
        drawFrame.m_fWhiteZoomY = 1.25f;
        fakelayers::Log().clear();
    }

    std::vector<std::string> Plain(int type, int count)
    {
        // The log is cleared before each draw, so every comparison sees one draw's calls only.
        fakelayers::Log().clear();
        vd::RecordingDc dc;
        Drawing(dc).DrawLandLayer(type, count);
        return fakelayers::Calls();
    }

    // This does the same as Plain, but the caller picks the white dispatcher through the lambda.
    std::vector<std::string> White(const std::function<void(const LandLayerDrawing&)>& draw)
    {
        fakelayers::Log().clear();
        vd::RecordingDc dc;
        draw(Drawing(dc));
        return fakelayers::Calls();
    }

    // A land-layer drawing of an 800 x 600 client with the sheet map's block corner.
    LandLayerDrawing Drawing(vd::Dc& dc)
    {
        // The context comes from the document and the test frame; only its origin is then moved to
        // the sheet map's block corner.
        RenderContext context = DocumentRenderContext(dc, *doc, drawFrame, 800, 600, drawReport);
        context.originX = kSheetMapOriginX;
        context.originY = kSheetMapOriginY;
        return LandLayerDrawing(context, {*doc, doc->layerChoice, doc->pointer});
    }

    // The frame in arc-seconds and the transform, as the Part's single-precision formulas give them.
    static std::string Frame() { return "129600,486000,122400,493200"; }
    // The expected transform is recomputed in float, in the drawer's order of operations, so its
    // rounding matches: the x and y offsets, then the x and y scales.
    std::string Transform() const
    {
        // k is the latitude ratio at 30 N, the window's bottom edge, and it divides the x values
        // only.
        const float k = doc->latitudeRatios.m_afLatitudeRatio[30];
        const float s = 100;
        // 2.7777777 turns arc-seconds into the frame's 1/10000-degree units: 486000 × 2.7777777 is
        // about 1350000, the reference longitude, so xoff comes out near 420; likewise 129600 ×
        // 2.7777777 is about 360000, so yoff comes out near 0.
        const float xoff = 420.0f + (486000.0f * 2.7777777f - 1350000.0f) / s / k;
        const float yoff = (360000.0f - 129600.0f * 2.7777777f) / s;
        // The scales convert arc-seconds to pixels: 10000 / 100 gives 100 pixels a degree, and
        // 0.00027777778 is one second in degrees.
        return F(xoff) + "," + F(yoff) + "," + F(10000.0f / s / k * 0.00027777778f) + "," +
               F(10000.0f / s * 0.00027777778f);
    }
    // There are 48 '|'-ended fields, and only field 13 is set: the flags of prefecture index 12.
    static std::string Flags() { return Repeat("0|", 13) + "1|" + Repeat("0|", 34); }
    // These are three copies of the mesh that the frame derives, 5236, which DerivedFrameValues
    // checks.
    static std::string Mesh3() { return "[5236],[5236],[5236]"; }

    // The drawer reads this frame in place of a sheet map's own; Frame() and Transform() are
    // derived from its values.
    SheetDrawState drawFrame;
    RenderReport drawReport;
    std::unique_ptr<CVeldoranDoc> doc;
};

} // namespace

TEST_F(LayerDispatch, DerivedFrameValues)
{
    // The client height is passed because the bottom edge's latitude selects the ratio.
    const auto frameOf = [&](int clientHeight) {
        return OverviewLayerFrameOf(doc->position, doc->pointer, drawFrame, clientHeight);
    };
    const OverviewLayerFrame f = frameOf(600);
    EXPECT_EQ(f.mesh, "5236");
    // The pixels a degree are whole pixels, truncated from the float product, which lies near 100
    // at a scale of 100.
    EXPECT_EQ(f.pixelsPerDegree, int(10000.0f / 100.0f * 0.00027777778f * 3600.0f));
    EXPECT_EQ(OverviewPrefectureFlags(doc->environment, doc->position), Flags());
    // With m_nPrfMpData on, field 0 alone is set and the prefecture's own field 13 is cleared.
    doc->environment.m_nPrfMpData = 1;
    EXPECT_EQ(OverviewPrefectureFlags(doc->environment, doc->position), "1|" + Repeat("0|", 47));
    // Prefecture 46 (index 45) moves the longitude code, not the latitude code.
    doc->position.m_nPrefecture = 45;
    EXPECT_EQ(frameOf(600).mesh, "5237");
    // A window whose bottom edge lies outside the ratio table still has finite scales.
    drawFrame.m_fRefLatitude = 200000;
    // A reference of 20 N and 1000 rows at 100 pixels a degree put the bottom edge at 10 N; the
    // ratio used is then the table's value at 15.
    const OverviewLayerFrame low = frameOf(1000);
    EXPECT_EQ(low.ratio, LatitudeRatioAt(doc->latitudeRatios.m_afLatitudeRatio, 15));
    EXPECT_TRUE(std::isfinite(low.scaleX));
    EXPECT_TRUE(std::isfinite(low.originX));
}

TEST_F(LayerDispatch, PlainTypesPassTheirArgumentsInOrder)
{
    const std::string t = Transform();
    // Most plain calls carry this area argument: the area name, then the prefecture flags, joined
    // by '/'.
    const std::string area = "[広域3/" + Flags() + "]";
    // With lead 0 the call passes the last geology text [g5] and texts 0 and 1 joined by '#';
    // option 4 passes through as set.
    doc->geology.m_nGeoLead = 0;
    doc->geology.m_nGeoOption = 4;
    doc->geology.m_astrGeoText = {"p0", "p1", "p2", "p3", "p4", "g5"};
    doc->geology.m_strLandClassName = "cn";
    doc->geology.m_strLandClassFile = "cf";
    doc->geology.m_nGeologyLayer = 1;
    doc->meshLayers.m_anMeshRowFlag[1][2] = 1; // KIND 3
    EXPECT_EQ(Plain(0, -1),
              (std::vector<std::string>{"OnD4GeologyMesh(5," + Frame() + ",2,2,2,10001,3,3000,800,4,600," + t + "," +
                                        area + "," + Mesh3() + ",[g5],[Z:\\app\\],[p0#p1])"}));
    // With lead 2 the type-10 call passes the land-class name and file joined by '/' and text 2
    // alone, in place of [g5] and [p0#p1].
    doc->geology.m_nGeoLead = 2;
    EXPECT_EQ(Plain(10, -1), (std::vector<std::string>{"OnD4GeologyMesh(5," + Frame() + ",2,2,2,1,3,13020,800,4,600," +
                                                       t + "," + area + "," + Mesh3() + ",[cn/cf],[Z:\\app\\],[p2])"}));
    // The mesh row is cleared again so it cannot change the calls that follow.
    doc->meshLayers.m_anMeshRowFlag[1][2] = 0;

    // Flag 5 switches the family on and flags 0 and 2 are rows, so exactly two calls follow, one
    // per row, with values 7 and 9 and names m0 and m2; rows 1 and 3 are skipped.
    doc->fineMeshLayers.m_anFineMeshFlag = {1, 0, 1, 0, 0, 1, 0, 0, 0};
    doc->fineMeshLayers.m_anFineMeshValue = {7, 8, 9, 10};
    doc->fineMeshLayers.m_astrFineMeshName = {"m0", "m1", "m2", "m3"};
    doc->fineMeshLayers.m_strFineMeshRest = "rest";
    EXPECT_EQ(Plain(1, -1),
              (std::vector<std::string>{"OnDdPlnF10Mesh(5," + Frame() + ",2,2,2,10001,3,1000,800,7,600,0," + t + "," +
                                            area + "," + Mesh3() + ",[m0],[Z:\\app\\],[rest])",
                                        "OnDdPlnF10Mesh(5," + Frame() + ",2,2,2,10001,3,1020,800,9,600,0," + t + "," +
                                            area + "," + Mesh3() + ",[m2],[Z:\\app\\],[rest])"}));

    // Surface names and files run five to a tab: tab 1 row 3 is entry 8, and tab 2 row 0 further
    // down is entry 10.
    doc->surfaceLayers.m_anSurfaceRowFlag[1][3] = 1;
    doc->surfaceLayers.m_anSurfaceRowA[1][3] = 11, doc->surfaceLayers.m_anSurfaceRowB[1][3] = 12,
    doc->surfaceLayers.m_anSurfaceRowC[1][3] = 13;
    doc->surfaceLayers.m_astrSurfaceName[8] = "sn", doc->surfaceLayers.m_astrSurfaceFile[8] = "sf";
    // The call opens with C then A, 13,11, and passes B and C, 12,13, after the frame values.
    EXPECT_EQ(Plain(2, 1),
              (std::vector<std::string>{"OnDdPlainLASurface(13,11," + Frame() + ",2,2,2,1,3,12,13,600," + t +
                                        ",[広域3/sn/" + Flags() + "]," + Mesh3() + ",[sf],[Z:\\app\\])"}));
    doc->surfaceLayers.m_anSurfaceRowFlag[2][0] = 1;
    doc->surfaceLayers.m_anSurfaceRowA[2][0] = 21, doc->surfaceLayers.m_anSurfaceRowB[2][0] = 22,
    doc->surfaceLayers.m_anSurfaceRowC[2][0] = 23;
    doc->surfaceLayers.m_astrSurfaceName[10] = "wn", doc->surfaceLayers.m_astrSurfaceFile[10] = "wf";
    // The whole-country variant puts the name in a bracket of its own and joins the mesh to the
    // flags with '/'.
    EXPECT_EQ(Plain(3, -1),
              (std::vector<std::string>{"OnDdSrfcPlainWhole(0,21," + Frame() + ",2,2,2,1,3,22,23,600," + t +
                                        ",[広域3/wn],[5236/" + Flags() + "],[5236],[5236],[wf],[Z:\\app\\])"}));

    // Road and river calls carry the truncated pixels a degree, worked out as in
    // DerivedFrameValues.
    const std::string ppd = std::to_string(int(10000.0f / 100.0f * 0.00027777778f * 3600.0f));
    // Tab 0 has road row 0, river row 1 and row 4 on; the values run 30 to 34 by row, so the road
    // passes 30 and the river 31.
    doc->lineLayers.m_anLineRowFlag[0] = {1, 1, 0, 0, 1, 1, 1};
    doc->lineLayers.m_anLineRowValue[0] = {30, 31, 32, 33, 34};
    doc->lineLayers.m_astrLineName[1] = "river", doc->lineLayers.m_astrLineFile[0] = "road.dat",
    doc->lineLayers.m_astrLineFile[1] = "river.dat";
    EXPECT_EQ(Plain(4, -1), (std::vector<std::string>{"OnDdPlainRoad(30," + Frame() + ",2,2,2,1,3," + ppd + ",600," +
                                                      t + "," + area + "," + Mesh3() + ",[road.dat],[Z:\\app\\])"}));
    // Tab 0 draws its river rows 1-3 only: row 0 is the road, row 4 never drawn there.
    EXPECT_EQ(Plain(5, 0),
              (std::vector<std::string>{"OnDdPlainRiver(31," + Frame() + ",2,2,2,1,3," + ppd + ",600," + t +
                                        ",[広域3/river/" + Flags() + "]," + Mesh3() + ",[river.dat],[Z:\\app\\])"}));

    // Rail on tab 2 row 4 reads line name and file entry 14, five to a tab, with value 23; tab 4
    // row 4 holds 123.
    doc->lineLayers.m_anLineRowFlag[2][4] = 1, doc->lineLayers.m_anLineRowValue[2][4] = 23;
    doc->lineLayers.m_anLineRowFlag[4][4] = 1, doc->lineLayers.m_anLineRowValue[4][4] = 123;
    doc->lineLayers.m_astrLineName[14] = "rail", doc->lineLayers.m_astrLineFile[14] = "rail.dat";
    // The tab passes just before the window height 600, 2 here and 4 in the next call, and the
    // first argument changes with the row's value.
    EXPECT_EQ(Plain(6, 2), (std::vector<std::string>{"OnDdPlainWholeCountry(10203," + Frame() + ",2,2,2,1,3,4,2,600," +
                                                     t + ",[広域3/rail]," + Mesh3() + ",[rail.dat],[Z:\\app\\])"}));
    EXPECT_EQ(fakelayers::Head(Plain(6, 4).at(0)), "OnDdPlainWholeCountry(23," + Frame() + ",2,2,2,1,3,4,4,600," + t);

    // Point entries also run five to a tab: tab 5 row 1 reads name and file 26, and the call
    // passes C 60 before B 50.
    doc->pointLayers.m_anPointRowFlag[5][1] = 1;
    doc->pointLayers.m_anPointRowA[5] = {0, 6, 0, 0, 4};
    doc->pointLayers.m_anPointRowB[5][1] = 50, doc->pointLayers.m_anPointRowC[5][1] = 60;
    doc->pointLayers.m_astrPointName[26] = "price", doc->pointLayers.m_astrPointFile[26] = "price.dat";
    EXPECT_EQ(Plain(7, 5),
              (std::vector<std::string>{"OnDdPlainPoint(10604," + Frame() + ",2,2,2,1,3,510,60,50,600," + t +
                                        ",[広域3/price/" + Flags() + "]," + Mesh3() + ",[price.dat],[Z:\\app\\])"}));
    doc->pointLayers.m_anPointRowFlag[3][2] = 1;
    doc->pointLayers.m_anPointRowA[3][2] = 3, doc->pointLayers.m_anPointRowB[3] = {70, 0, 72, 0, 0},
    doc->pointLayers.m_anPointRowC[3][2] = 80;
    EXPECT_EQ(fakelayers::Head(Plain(7, 3).at(0)), "OnDdPlainPoint(3," + Frame() + ",2,2,2,1,3,320,80,70,600," + t)
        << "tab 3 passes row 0's second value";

    // Mesh tab 2 row 0 reads file entry 10 and industry value 44, and the industry table is passed
    // joined by '#'.
    doc->meshLayers.m_anMeshRowFlag[2][0] = 1;
    doc->meshLayers.m_anIndustryMeshValue[0] = 44;
    doc->meshLayers.m_astrMeshFile[10] = "census.dat";
    for (int i = 0; i < 30; ++i)
        doc->meshLayers.m_astrIndustryTable[i] = vd::format("c%d", i);
    std::string census;
    // The table is read column by column, three entries to a row: j from 0 to 9 gives c0, c3 up to
    // c27, j from 10 to 19 gives c1 up to c28, and j from 20 to 27 stops at c23, so c26 and c29
    // never pass.
    for (int j = 0; j < 28; ++j)
        census += vd::format("c%d#", 3 * (j % 10) + j / 10);
    EXPECT_EQ(Plain(8, 2),
              (std::vector<std::string>{"OnDdPlainMeshTavrel(0," + Frame() + ",2,2,2,10001,3,1200,800,44,600," + t +
                                        "," + area + "," + Mesh3() + ",[census.dat],[Z:\\app\\],[" + census + "])"}));

    // The seismic plain call takes its values from these ten settings and from no row flag.
    doc->seismic.m_anSeisSetting = {0, 0, 0, 5, 1, 6, 1, 2, 3, 4};
    EXPECT_EQ(Plain(11, 0),
              (std::vector<std::string>{"OnSeisWhiteMeshTavrel(" + Frame() + ",2,2,2,1,3,42311,800,6,600," + t +
                                        ",[広域3]," + Mesh3() + ",[Z:\\app\\])"}));
    EXPECT_TRUE(Plain(9, 0).empty()) << "type 9 draws nothing";
}

TEST_F(LayerDispatch, WhiteDispatchersPassTheirArgumentsInOrder)
{
    // Each white call passes the zoom from SetUp after the height and the numbers 10 and 30.
    const std::string zoom = "1.5,1.25";
    // Fine-mesh row 1 is on alone with flag 5, so one call follows with value 8 and name m1.
    doc->fineMeshLayers.m_anFineMeshFlag = {0, 1, 0, 0, 0, 1, 0, 0, 0};
    doc->fineMeshLayers.m_anFineMeshValue[1] = 8;
    doc->fineMeshLayers.m_astrFineMeshName[1] = "m1";
    doc->fineMeshLayers.m_strFineMeshRest = "rest";
    EXPECT_EQ(White([](const LandLayerDrawing& r) { r.DrawWhiteFineMesh(); }),
              (std::vector<std::string>{"OnDdWhitePlnF10Mesh(0,0,1,2,0,2,10,800,8,600,10,30," + zoom +
                                        ",[],[5235],[9/F|],[m1],[Z:\\app\\],[rest])"}));

    // With lead 3 the first geology white call passes text 4 together with the land-class name and
    // file.
    doc->geology.m_nGeoLead = 3, doc->geology.m_nGeoOption = 4;
    doc->geology.m_astrGeoText = {"p0", "p1", "p2", "p3", "p4", "g5"};
    doc->geology.m_strLandClassName = "cn", doc->geology.m_strLandClassFile = "cf";
    EXPECT_EQ(White([](const LandLayerDrawing& r) { r.DrawWhiteGeologyMesh(1); }),
              (std::vector<std::string>{"OnDdWhiteG4Mesh(0,0,0,2,0,2,10003,800,4,600,10,30," + zoom +
                                        ",[],[5235],[],[9/F|],[cn/cf],[Z:\\app\\],[p4])"}));

    // Mesh tab 0 row 2 reads value and file entry 2; an empty industry table still passes 28 '#'
    // separators.
    doc->meshLayers.m_anMeshRowFlag[0] = {0, 0, 1, 0, 0, 1, 1};
    doc->meshLayers.m_anNatureMeshValue[2] = 12;
    doc->meshLayers.m_astrMeshFile[2] = "mesh.dat";
    std::string census;
    for (int j = 0; j < 28; ++j)
        census += "#";
    EXPECT_EQ(White([](const LandLayerDrawing& r) { r.DrawWhiteMesh(0); }),
              (std::vector<std::string>{"OnDdWhiteMesh(0,999,1,2,0,2,20,800,12,600,10,30," + zoom + ",[],[5235],[" +
                                        census + "],[9=F|],[mesh.dat],[Z:\\app\\])"}));

    // Tab 1 row 0 is surface entry 5; tab 2 below goes to the whole-country call with entry 14.
    doc->surfaceLayers.m_anSurfaceRowFlag[1][0] = 1;
    doc->surfaceLayers.m_anSurfaceRowA[1][0] = 1, doc->surfaceLayers.m_anSurfaceRowB[1][0] = 2,
    doc->surfaceLayers.m_anSurfaceRowC[1][0] = 3;
    doc->surfaceLayers.m_astrSurfaceName[5] = "sn", doc->surfaceLayers.m_astrSurfaceFile[5] = "sf";
    EXPECT_EQ(White([](const LandLayerDrawing& r) { r.DrawWhiteSurface(1); }),
              (std::vector<std::string>{"OnDdSurfaceWhite(10,1,30,10,9,5235,0,0,0,0,3,2,600,0,0," + zoom +
                                        ",[F|],[5235],[sn],[9],[sf],[Z:\\app\\])"}));
    doc->surfaceLayers.m_anSurfaceRowFlag[2][4] = 1;
    doc->surfaceLayers.m_anSurfaceRowA[2][4] = 4, doc->surfaceLayers.m_anSurfaceRowB[2][4] = 5,
    doc->surfaceLayers.m_anSurfaceRowC[2][4] = 6;
    doc->surfaceLayers.m_astrSurfaceName[14] = "wn", doc->surfaceLayers.m_astrSurfaceFile[14] = "wf";
    EXPECT_EQ(White([](const LandLayerDrawing& r) { r.DrawWhiteSurface(2); }),
              (std::vector<std::string>{"OnDdSurfaceWhole(4,9,4,0,0,0,0,2,0,6,5,600,10,30," + zoom +
                                        ",[F|],[5235],[wn],[9],[wf],[Z:\\app\\])"}));

    // With rows 0 and 2 on, the road call passes row 0's value 30 twice, and the river call passes
    // row 2's 32, then 30, with name and file entry 2.
    doc->lineLayers.m_anLineRowFlag[0] = {1, 0, 1, 0, 1, 1, 1};
    doc->lineLayers.m_anLineRowValue[0] = {30, 31, 32, 33, 34};
    doc->lineLayers.m_astrLineFile[0] = "road.dat", doc->lineLayers.m_astrLineName[2] = "rn",
    doc->lineLayers.m_astrLineFile[2] = "rf";
    EXPECT_EQ(White([](const LandLayerDrawing& r) { r.DrawWhiteLines(0, 0); }),
              (std::vector<std::string>{"OnDdRoadWhite(30,30,10,9,5235,0,0,2,0,0,0,600,0,0," + zoom +
                                        ",[F|],[5235],[],[9],[road.dat],[Z:\\app\\])"}));
    EXPECT_EQ(White([](const LandLayerDrawing& r) { r.DrawWhiteLines(1, 0); }),
              (std::vector<std::string>{"OnDdRiverWhite(32,30,10,9,5235,0,0,0,0,0,0,600,0,0," + zoom +
                                        ",[F|],[5235],[rn],[9],[rf],[Z:\\app\\])"}));
    // Rail on tab 2 row 4 reads entry 14 again, as in the plain dispatch.
    doc->lineLayers.m_anLineRowFlag[2][4] = 1, doc->lineLayers.m_anLineRowValue[2][4] = 23;
    doc->lineLayers.m_astrLineName[14] = "rail", doc->lineLayers.m_astrLineFile[14] = "rail.dat";
    EXPECT_EQ(White([](const LandLayerDrawing& r) { r.DrawWhiteLines(2, 2); }),
              (std::vector<std::string>{"OnDDLWholeCountryWhite(203,9,2,0,0,0,0,2,0,0,0,4,600,10,30," + zoom +
                                        ",[],[5235],[rail],[9],[rail.dat],[Z:\\app\\])"}));

    // Point tab 1 row 4 reads entry 9, and the call passes A 7, then C 9 before B 8.
    doc->pointLayers.m_anPointRowFlag[1][4] = 1;
    doc->pointLayers.m_anPointRowA[1][4] = 7, doc->pointLayers.m_anPointRowB[1][4] = 8,
    doc->pointLayers.m_anPointRowC[1][4] = 9;
    doc->pointLayers.m_astrPointName[9] = "pn", doc->pointLayers.m_astrPointFile[9] = "pf";
    EXPECT_EQ(White([](const LandLayerDrawing& r) { r.DrawWhitePoints(1); }),
              (std::vector<std::string>{"OnDdPointWhite(7,0,1,2,0,3,140,9,8,600,10,30," + zoom +
                                        ",[],[5235],[pn],[9=F|],[pf],[Z:\\app\\])"}));
    doc->pointLayers.m_anPointRowFlag[3][2] = 1;
    doc->pointLayers.m_anPointRowB[3] = {70, 0, 72, 0, 0};
    EXPECT_EQ(fakelayers::Head(White([](const LandLayerDrawing& r) { r.DrawWhitePoints(3); }).at(0)),
              "OnDdPointWhite(0,0,1,2,0,2,320,0,72,600,10,30," + zoom)
        << "the row's own second value";

    // Setting 2 is 1 here where it was 0 in the plain seismic call.
    doc->seismic.m_anSeisSetting = {0, 0, 1, 5, 0, 6, 1, 2, 3, 4};
    EXPECT_EQ(White([](const LandLayerDrawing& r) { r.DrawSeismicWhiteMesh(); }),
              (std::vector<std::string>{"OnSeisWhiteMesh(0,999,1,2,0,2,42301,800,5,600,10,30," + zoom +
                                        ",[],[5235],[9=F|],[Z:\\app\\])"}));
}

TEST_F(LayerDispatch, WhiteBlockBySheetCount)
{
    doc->pointLayers.m_anPointRowFlag[0][0] = 1;
    drawFrame.m_astrBlockMeshCode[1] = "5135";
    drawFrame.m_astrBlockMeshCode[12] = "5337";
    struct Case {
        int frame, mode;
        std::string expected;
    };
    // Frame 1 with mode 9 takes entry 1 and no mode prefix; frame 2 with 25 takes entry 12 and
    // '25='; frame 2 with 49 takes no entry at all.
    for (const Case& c :
         {Case{1, 9, "[],[5135],[],[F|]"}, Case{2, 25, "[],[5337],[],[25=F|]"}, Case{2, 49, "[],[],[],[49=F|]"}}) {
        doc->position.m_nMapFrame = c.frame;
        doc->position.m_nMapMode = c.mode;
        const auto calls = White([](const LandLayerDrawing& r) { r.DrawWhitePoints(0); });
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_NE(calls[0].find(c.expected), std::string::npos) << calls[0];
    }
    doc->position.m_nMapFrame = 2, doc->position.m_nMapMode = 49;
    doc->lineLayers.m_anLineRowFlag[0][0] = 1;
    EXPECT_EQ(fakelayers::Head(White([](const LandLayerDrawing& r) { r.DrawWhiteLines(0, 0); }).at(0)),
              "OnDdRoadWhite(0,30,10,49,0,0,0,2,0,0,0,600,0,0,1.5,1.25")
        << "no block: mesh number 0";
}

TEST_F(LayerDispatch, LandLayerSwitchesReadTheFlags)
{
    using L = LandLayer;
    struct Case {
        LandLayer layer;
        std::function<void(CVeldoranDoc&)> set;
    };
    // Each case sets the one flag its layer reads: index 5 of a row array is the tab's switch, and
    // indexes 0 and 1 are its first rows.
    const Case cases[] = {
        {L::FineMesh, [](CVeldoranDoc& d) { d.fineMeshLayers.m_anFineMeshFlag[5] = 1; }},
        {L::GeologyFirst, [](CVeldoranDoc& d) { d.geology.m_nGeologyLayer = 1; }},
        {L::GeologySecond, [](CVeldoranDoc& d) { d.geology.m_nLandClassLayer = 1; }},
        {L::Mesh0, [](CVeldoranDoc& d) { d.meshLayers.m_anMeshRowFlag[0][5] = 1; }},
        {L::Mesh0Second, [](CVeldoranDoc& d) { d.meshLayers.m_anMeshRowFlag[0][1] = 1; }},
        {L::Mesh2, [](CVeldoranDoc& d) { d.meshLayers.m_anMeshRowFlag[2][5] = 1; }},
        {L::Seismic, [](CVeldoranDoc& d) { d.seismic.m_bSeismicLayer = 1; }},
        {L::Surface1, [](CVeldoranDoc& d) { d.surfaceLayers.m_anSurfaceRowFlag[1][5] = 1; }},
        {L::Lines0, [](CVeldoranDoc& d) { d.lineLayers.m_anLineRowFlag[0][5] = 1; }},
        {L::Roads0, [](CVeldoranDoc& d) { d.lineLayers.m_anLineRowFlag[0][0] = 1; }},
        {L::Lines6, [](CVeldoranDoc& d) { d.lineLayers.m_anLineRowFlag[6][5] = 1; }},
        {L::Points4, [](CVeldoranDoc& d) { d.pointLayers.m_anPointRowFlag[4][5] = 1; }},
    };
    for (const Case& c : cases) {
        // SetUp runs again so each case starts from a new document with every flag off; only then
        // does setting one flag prove that it is the one read.
        SetUp();
        EXPECT_FALSE(IsLandLayerShown(*doc, c.layer)) << int(c.layer);
        c.set(*doc);
        EXPECT_TRUE(IsLandLayerShown(*doc, c.layer)) << int(c.layer);
    }
}

TEST_F(LayerDispatch, WhiteLayerListCallsItsDispatcher)
{
    doc->lineLayers.m_anLineRowFlag[0] = {1, 1, 0, 0, 0, 1, 1};
    doc->pointLayers.m_anPointRowFlag[2][0] = 1;
    const auto first = [](const std::vector<std::string>& calls) {
        return calls.empty() ? std::string() : calls[0].substr(0, calls[0].find('('));
    };
    // This calls a table row's sheet drawer directly, as the white sheet map does for that layer.
    const auto sheetCall = [](LandLayer layer) {
        return [layer](const LandLayerDrawing& r) { LandLayerRowOf(layer).drawOnSheet(r); };
    };
    EXPECT_EQ(first(White(sheetCall(LandLayer::Roads0))), "OnDdRoadWhite");
    EXPECT_EQ(first(White(sheetCall(LandLayer::Lines0))), "OnDdRiverWhite");
    EXPECT_EQ(first(White(sheetCall(LandLayer::Points2))), "OnDdPointWhite");
    // This layer's row has no sheet drawer.
    EXPECT_EQ(LandLayerRowOf(LandLayer::Mesh0Second).drawOnSheet, nullptr);
}

// The white sheet map draws the shown layers in their order and marks its two results; the road
// row draws only with its rivers, and the 7 x 7 block and the free extent draw none.
TEST_F(LayerDispatch, WhiteSheetMapDrawsTheShownLayersInOrder)
{
    // Only the white entry points count; SurfaceWhole has no 'White' in its name, so it is matched
    // on its own.
    const auto names = [] {
        std::vector<std::string> out;
        for (const std::string& call : fakelayers::Calls())
            if (call.find("White") != std::string::npos || call.find("SurfaceWhole") != std::string::npos)
                out.push_back(call.substr(0, call.find('(')));
        return out;
    };
    // It is kept from the last draw so each check reads that draw's result.
    std::optional<WhiteLayerResult> white;
    const auto draw = [&](int frame, int mode) {
        doc->position.m_nMapFrame = frame;
        doc->position.m_nMapMode = mode;
        fakelayers::Log().clear();
        vd::RecordingDc dc;
        white = DrawDocumentSheetMap(dc, *doc, drawFrame, 1024, 768).white;
        return names();
    };
    // This clears every switch of every family before a case sets its own.
    const auto allOff = [&] {
        doc->fineMeshLayers.m_anFineMeshFlag.fill(0);
        doc->geology.m_nGeologyLayer = doc->geology.m_nLandClassLayer = 0;
        for (auto& tab : doc->meshLayers.m_anMeshRowFlag)
            tab.fill(0);
        doc->seismic.m_bSeismicLayer = 0;
        for (auto& tab : doc->surfaceLayers.m_anSurfaceRowFlag)
            tab.fill(0);
        for (auto& tab : doc->lineLayers.m_anLineRowFlag)
            tab.fill(0);
        for (auto& tab : doc->pointLayers.m_anPointRowFlag)
            tab.fill(0);
    };
    // One row and the tab switched on in each family, the last tab of a family before its first.
    allOff();
    doc->fineMeshLayers.m_anFineMeshFlag[0] = doc->fineMeshLayers.m_anFineMeshFlag[5] = 1;
    doc->geology.m_nGeologyLayer = 1;
    doc->meshLayers.m_anMeshRowFlag[2] = {1, 0, 0, 0, 0, 1, 0};
    doc->meshLayers.m_anMeshRowFlag[0] = {1, 0, 0, 0, 0, 1, 0};
    doc->seismic.m_bSeismicLayer = 1;
    doc->seismic.m_anSeisSetting[2] = 1;
    doc->surfaceLayers.m_anSurfaceRowFlag[2] = {1, 0, 0, 0, 0, 1, 0};
    doc->surfaceLayers.m_anSurfaceRowFlag[0] = {1, 0, 0, 0, 0, 1, 0};
    doc->lineLayers.m_anLineRowFlag[3] = {1, 0, 0, 0, 0, 1, 0};
    doc->lineLayers.m_anLineRowFlag[0] = {1, 1, 0, 0, 0, 1, 0};
    doc->pointLayers.m_anPointRowFlag[5] = {1, 0, 0, 0, 0, 1, 0};
    doc->pointLayers.m_anPointRowFlag[0] = {1, 0, 0, 0, 0, 1, 0};
    // Mesh tabs 2 and 0 each give one OnDdWhiteMesh; surface tab 0 gives OnDdSurfaceWhite before
    // tab 2 gives OnDdSurfaceWhole.
    EXPECT_EQ(draw(2, 9), (std::vector<std::string>{"OnDdWhitePlnF10Mesh", "OnDdWhiteG4Mesh", "OnDdWhiteMesh",
                                                    "OnDdWhiteMesh", "OnSeisWhiteMesh", "OnDdSurfaceWhite",
                                                    "OnDdSurfaceWhole", "OnDdRoadWhite", "OnDdRiverWhite",
                                                    "OnDDLWholeCountryWhite", "OnDdPointWhite", "OnDdPointWhite"}));
    ASSERT_TRUE(white.has_value());
    // A drawn block leaves state 0; further down, the blocks that draw nothing leave 999 and no
    // layer result.
    EXPECT_EQ(white->state, 0);
    EXPECT_EQ(white->layerDrawn, 1);
    EXPECT_EQ(white->meshDrawn, 1);

    struct Case {
        const char* what;
        std::function<void(CVeldoranDoc&)> set;
        int layer, mesh;
        std::vector<std::string> drawn;
    };
    // Each case draws frame 1 with mode 9 and one family on; -1 is what an unmarked result reads
    // as here.
    const Case cases[] = {
        {"a surface marks the layer result only",
         [](CVeldoranDoc& d) { d.surfaceLayers.m_anSurfaceRowFlag[1] = {1, 0, 0, 0, 0, 1, 0}; },
         1,
         -1,
         {"OnDdSurfaceWhite"}},
        {"lines and points mark nothing",
         [](CVeldoranDoc& d) {
             d.lineLayers.m_anLineRowFlag[3] = {1, 0, 0, 0, 0, 1, 0};
             d.pointLayers.m_anPointRowFlag[0] = {1, 0, 0, 0, 0, 1, 0};
         },
         -1,
         -1,
         {"OnDDLWholeCountryWhite", "OnDdPointWhite"}},
        {"the road row alone draws nothing",
         [](CVeldoranDoc& d) { d.lineLayers.m_anLineRowFlag[0][0] = 1; },
         -1,
         -1,
         {}},
        {"the seismic layer marks both",
         [](CVeldoranDoc& d) {
             d.seismic.m_bSeismicLayer = 1;
             d.seismic.m_anSeisSetting[2] = 1;
         },
         1,
         1,
         {"OnSeisWhiteMesh"}},
    };
    for (const Case& c : cases) {
        allOff();
        c.set(*doc);
        EXPECT_EQ(draw(1, 9), c.drawn) << c.what;
        ASSERT_TRUE(white.has_value()) << c.what;
        EXPECT_EQ(white->layerDrawn, c.layer) << c.what;
        EXPECT_EQ(white->meshDrawn, c.mesh) << c.what;
    }

    // A point row is on, yet the 7 x 7 block and frame 3 still draw nothing.
    doc->pointLayers.m_anPointRowFlag[0] = {1, 0, 0, 0, 0, 1, 0};
    for (const auto& [frame, mode] : {std::pair{2, 49}, std::pair{3, 49}}) {
        EXPECT_TRUE(draw(frame, mode).empty()) << frame << " " << mode;
        ASSERT_TRUE(white.has_value());
        EXPECT_EQ(white->state, 999);
        EXPECT_FALSE(white->layerDrawn.has_value());
    }
}

// The overview groups in their order; point themes alone do not count as drawn, and a group
// outside 0-3 draws nothing.
TEST_F(LayerDispatch, OverviewGroupsInOrder)
{
    doc->geology.m_nLandClassLayer = 1;
    doc->lineLayers.m_anLineRowFlag[0] = {1, 1, 0, 0, 0, 1, 0};
    doc->lineLayers.m_anLineRowFlag[3] = {1, 0, 0, 0, 0, 1, 0};
    doc->pointLayers.m_anPointRowFlag[1] = {1, 0, 0, 0, 0, 1, 0};
    vd::RecordingDc dc;
    RenderReport report;
    OverviewDrawer overview(DocumentRenderContext(dc, *doc, drawFrame, 800, 600, report));
    // Group 4 lies outside 0-3 and returns -1; it runs before the log is cleared, so its calls, if
    // any, are not counted.
    EXPECT_EQ(overview.DrawLayers(4), -1);
    fakelayers::Log().clear();
    // Group 0 draws the land-class geology and marks geologyDrawn; group 1 draws the road, river
    // and whole-country lines of tabs 0 and 3.
    EXPECT_EQ(overview.DrawLayers(0), 1);
    EXPECT_TRUE(overview.Drawn().geologyDrawn);
    EXPECT_EQ(overview.DrawLayers(1), 1);
    // Group 2 draws the point row and still returns -1.
    EXPECT_EQ(overview.DrawLayers(2), -1);
    std::vector<std::string> names;
    for (const std::string& call : fakelayers::Calls())
        names.push_back(call.substr(0, call.find('(')));
    EXPECT_EQ(names, (std::vector<std::string>{"OnD4GeologyMesh", "OnDdPlainRoad", "OnDdPlainRiver",
                                               "OnDdPlainWholeCountry", "OnDdPlainPoint"}));

    // With the land-class layer off and the switch of both line tabs cleared, group 1 finds
    // nothing to draw and returns -1.
    doc->geology.m_nLandClassLayer = 0;
    doc->lineLayers.m_anLineRowFlag[0][5] = doc->lineLayers.m_anLineRowFlag[3][5] = 0;
    EXPECT_EQ(overview.DrawLayers(1), -1);
}

// Every layer of the table names a command the document handles: the settings of its family.
TEST_F(LayerDispatch, EveryLayerNamesItsFamilysSettingsCommand)
{
    for (const LandLayerRow& row : LandLayerTable()) {
        // LandLayerRowOf must return the table's own row, checked by address, not merely a row
        // with equal fields.
        EXPECT_EQ(&LandLayerRowOf(row.id), &row);
        // Each row's menu command must be one that the document handles.
        EXPECT_TRUE(doc->canHandle(row.menuCommand)) << int(row.id) << ": " << row.menuCommand;
    }
}
