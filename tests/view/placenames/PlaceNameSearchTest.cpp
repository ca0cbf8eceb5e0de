// The place-name and public-facility search on the sheet map: the search modes of both
// tables, where hits are drawn and labelled, the progress box, the result list and its bound,
// the result files in their three forms, and the kept results drawn again.
#include "ViewTestSupport.h"

#include "app/document/MapDisplayMode.h"
#include "platform/dc/RecordingDc.h"
#include "platform/fs/PathResolver.h"
#include "platform/text/Cp932.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/EndAskingDc.h"
#include "tests/support/FileSizeLimit.h"
#include "view/common/MapPalette.h"
#include "view/placenames/NameLabel.h"
#include "view/placenames/PlaceNameLayer.h"
#include "view/placenames/PlaceNameTables.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

// Converts a path under the test home to Windows form, or to an empty string when it has none.
std::string WindowsPath(const std::string& relative)
{
    return vd::toWindowsPath((doctest::Home() / relative).string()).value_or("");
}

// Picks the recorded calls of one drawing kind, in the order they were made.
std::vector<vd::RecordedCall> CallsOf(const vd::RecordingDc& dc, vd::DrawOp::Kind kind)
{
    std::vector<vd::RecordedCall> out;
    for (const auto& call : dc.Calls())
        if (call.op.kind == kind)
            out.push_back(call);
    return out;
}

// The annotation fixture: mesh 5235 (34°40'-35°20' N, 135°-136° E) holds the block's sheet.
const std::vector<std::string> kAnnotations = {
    "523501,注記,1,26101,0,3,2,7,嵐山の滝,あらしやまのたき,x,y,1354530,345030",
    "523502,注記,1,26101,0,3,2,9,保津川,ほづがわ,x,y,1353500,350100",
    "523503,注記,1,27100,0,4,2,7,大阪駅,おおさかえき,x,y,1352945,344210",
    "523610,注記,1,25201,0,3,2,7,比良の滝,ひらのたき,x,y,1360500,351500",
    "523504,注記,1,26101,0,3,1,2,比叡山,ひえいざん,x,y",         // no coordinates
    "damaged line without fields",
    "523505,,1,26101,0,3,2,7,名無し,ななし,x,y,1354000,345000", // empty text field: does not scan
};

// Facility records: number, municipality code, class, sub-class, name, ward, the code the area is
// matched against, then longitude and latitude in D.MMSS form. Three lie in 5235, while 大津小学校 lies
// in 5236. The first record carries an extra field.
const std::vector<std::string> kFacilities = {
    "1,26101,16,1,嵐山小学校,右京区,523501,1354100.00,345200.00,extra",
    "2,26101,16,2,嵐山中学校,右京区,523501,1354200.00,345300.00",
    "3,27100,12,1,大阪府庁,中央区,523502,1353110.50,344110.00",
    "4,25201,16,1,大津小学校,大津市,523610,1355100.00,350100.00",
};

// Fixture that runs the search directly on a recording device, with no view. It uses the
// Kyoto–Osaka sheet at frame 1, block origin 135° E, 34°40′ N, zoom 2, class colours off and
// labels on.
class PlaceNameSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = viewtest::MakeDocument();
        // The installed UI script records message boxes, which the result-file tests read.
        script = vd::ui::Script::install();
        viewtest::ShowKyotoOsakaSheet(*doc);
        doc->position.m_nMapFrame = 1;
        drawFrame.m_nBlockWestSec = 135 * 3600;
        drawFrame.m_nBlockSouthSec = 124800; // 34°40'
        drawFrame.m_fWhiteZoomX = 2;
        drawFrame.m_fWhiteZoomY = 2;
        doc->placeNameClasses.m_bClassColours = 0;
        // Value 7 is the label display mode. Labels' font height is value 8 + 11, i.e. 12 here,
        // which Labels relies on.
        doc->search.m_nGnpfValue7 = 1; // labels on
        doc->search.m_nGnpfValue8 = 1;
        WriteTable("tyuuki.csv", kAnnotations);
        WriteTable("koukyou.csv", kFacilities);
        doc->environment.m_strAnnotationTable = WindowsPath("tyuuki.csv");
        doc->environment.m_strPublicFacilityTable = WindowsPath("koukyou.csv");
    }
    // Each line is converted to CP932 and ended with CR LF, the form in which the tables are read.
    static void WriteTable(const std::string& name, const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += vd::utf8ToCp932(line) + "\r\n";
        viewtest::WriteHomeFile(name, bytes);
    }
    // Searches as the driver does with the given kind values and texts.
    void Search(int layer, std::array<int, 4> kinds, const std::string& area, const std::string& prefecture,
                const std::string& keyword = "")
    {
        // Layer 0 searches the annotation table and layer 1 the facility table. The four kinds go
        // to values 3 to 6. With the fourth at −1 a prefecture text is matched as a whole
        // municipality code such as "26101"; with 0 it is matched as leading digits such as "26".
        doc->search.m_nPlaceNameLayer = layer;
        doc->search.m_nGnpfValue3 = kinds[0];
        doc->search.m_nGnpfValue4 = kinds[1];
        doc->search.m_nGnpfValue5 = kinds[2];
        doc->search.m_nGnpfValue6 = kinds[3];
        doc->search.m_strGnpfText4 = area;
        doc->search.m_strGnpfText5 = prefecture;
        doc->search.m_strGnpfRest = keyword;
        // Clearing the device lets each search's calls be seen alone.
        dc.Clear();
        RenderReport report;
        // The outcome is handed to the document as the driver does it, filling its result list and
        // counts.
        doc->search.TakeDrawnSearch(
            DrawPlaceNameSearch(viewtest::SheetMapContext(dc, *doc, drawFrame, width, 700, report)));
    }
    // Each name is an entry up to its first blank, taken from the first m_nResultCount entries.
    std::set<std::string> Found() const
    {
        std::set<std::string> names;
        for (int i = 0; i < doc->search.m_nResultCount; ++i)
            names.insert(doc->search.m_astrPlaceRecord[std::size_t(i)].substr(
                0, doc->search.m_astrPlaceRecord[std::size_t(i)].find(' ')));
        return names;
    }
    // Labels are told apart from other texts, such as the progress percentages at height 13, by
    // font height alone.
    std::vector<vd::RecordedText> Labels() const
    {
        std::vector<vd::RecordedText> labels;
        for (const vd::RecordedText& t : dc.Texts())
            if (t.font.GetLogFont().lfHeight == doc->search.m_nGnpfValue8 + 11)
                labels.push_back(t);
        return labels;
    }

    SheetDrawState drawFrame;
    std::unique_ptr<CVeldoranDoc> doc;
    std::shared_ptr<vd::ui::Script> script;
    vd::RecordingDc dc;
    // 800 gives the narrow layout; the progress test also uses 1024.
    int width = 800;
};

// Only 嵐山の滝 has classes 3, 2, 7 in mesh 5235: 保津川's minor class is 9 and 大阪駅's major class is 4.
TEST_F(PlaceNameSearch, AnAreaAndClassSearchListsDrawsAndLabelsItsHits)
{
    Search(0, {3, 2, 7, -1}, "5235", "");
    ASSERT_EQ(doc->search.m_nResultCount, 1);
    // Each entry is name, latitude and longitude, each followed by a blank. The D.MMSS numbers are
    // divided by 10000 (345030 → 34.5030), and "999" marks the slot after the last hit.
    EXPECT_EQ(doc->search.m_astrPlaceRecord[0], "嵐山の滝 34.5030 135.4530 ");
    EXPECT_EQ(doc->search.m_astrPlaceRecord[1], "999");
    EXPECT_EQ(doc->search.m_anResultKind[0], (std::array<std::int16_t, 3>{3, 2, 7}));
    EXPECT_EQ(doc->search.m_nResultTotal, 1);
    EXPECT_EQ(doc->search.m_nResultDrawn, 1);
    // The drawing asks for no repaint itself: the view sets the one skipped repaint after it.
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, map_display::kIdle);

    // 135°45'30" E, 34°50'30" N: x = 10 + int(2730 x 2 x 0.08888889), y = 30 + int(640 - 630 x 2 x 0.13333334).
    // The symbol table is unset (17: no kind listed), so the plain triangle, uncoloured.
    const auto polygons = CallsOf(dc, vd::DrawOp::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // The traced centre is (495, 501). The triangle reaches two pixels out with its apex above,
    // and the label stands at (501, 495), 6 right of and 6 above the centre.
    EXPECT_EQ(polygons[0].op.points, (std::vector<vd::Point>{{493, 503}, {497, 503}, {495, 499}}));
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].at, (vd::Point{501, 495}));
    EXPECT_EQ(labels[0].text, "嵐山の滝");
    EXPECT_EQ(labels[0].font.GetLogFont().lfFaceName, "ＭＳ ゴシック");
}

// Each row gives class values, area, prefecture, keyword and the names expected. The records
// without coordinates, the damaged one and the one with an empty text never appear. 比良の滝 (mesh
// 5236, code 25201) appears only where neither area nor code is tested, or its own is.
TEST_F(PlaceNameSearch, EveryAnnotationModeTestsItsLocationAndClasses)
{
    using Names = std::set<std::string>;
    const struct {
        std::array<int, 4> kinds;
        const char* area;
        const char* prefecture;
        const char* keyword;
        Names found;
    } cases[] = {
        {{-1, -1, -1, 0}, "5235", "", "", {"嵐山の滝", "保津川", "大阪駅"}},                         // 1
        {{-1, -1, -1, 0}, "5235", "26", "", {"嵐山の滝", "保津川", "大阪駅", "比良の滝"}},           // 2
        {{3, -1, -1, 0}, "5235", "", "", {"嵐山の滝", "保津川"}},                                  // 3
        {{4, 2, -1, 0}, "523599", "", "", {"大阪駅"}},                                             // 4 (four characters)
        {{3, 2, 9, 0}, "5235", "", "", {"保津川"}},                                                // 5
        {{-1, -1, -1, 0}, "", "26", "", {"嵐山の滝", "保津川"}},                                    // 6
        {{3, -1, -1, 0}, "", "25", "", {"比良の滝"}},                                               // 7
        {{3, 2, -1, -1}, "", "26101", "", {"嵐山の滝", "保津川"}},                                  // 8, whole code
        {{3, 2, 7, 0}, "", "26", "", {"嵐山の滝"}},                                                 // 9
        {{3, -1, -1, 0}, "", "", "", {"嵐山の滝", "保津川", "比良の滝"}},                           // 10
        {{4, 2, -1, 0}, "", "", "", {"大阪駅"}},                                                    // 11
        {{3, 2, 7, 0}, "", "", "の滝", {"嵐山の滝", "比良の滝"}},                                    // 12 + keyword
        {{-1, 2, -1, 0}, "5236", "", "", {"嵐山の滝", "保津川", "大阪駅", "比良の滝"}},              // other: no test
        {{-1, -1, -1, 0}, "", "", "", {"嵐山の滝", "保津川", "大阪駅", "比良の滝"}},                 // other
    };
    // The case's kinds and texts are streamed so a failing row names itself.
    for (const auto& c : cases) {
        Search(0, c.kinds, c.area, c.prefecture, c.keyword);
        EXPECT_EQ(Found(), c.found) << c.kinds[0] << c.kinds[1] << c.kinds[2] << " " << c.area << "/" << c.prefecture;
    }
}

// Facility searches pass 0 as the major class, and every search here leaves 7 in value 3. Class
// and sub-class narrow the hits; area and prefecture limit where they lie.
TEST_F(PlaceNameSearch, EveryFacilityModeTestsItsLocationAndClasses)
{
    using Names = std::set<std::string>;
    const struct {
        int k, k2, codeSwitch;
        const char* area;
        const char* prefecture;
        Names found;
    } cases[] = {
        {-1, -1, 0, "5235", "", {"嵐山小学校", "嵐山中学校", "大阪府庁"}},  // 1
        {-1, -1, 0, "5235", "26", {"嵐山小学校", "嵐山中学校", "大阪府庁", "大津小学校"}}, // 2
        {16, -1, 0, "5235", "", {"嵐山小学校", "嵐山中学校"}},              // 3
        {16, 1, 0, "5235", "", {"嵐山小学校"}},                             // 4
        {-1, -1, 0, "", "27", {"大阪府庁"}},                                 // 5
        {16, -1, -1, "", "26101", {"嵐山小学校", "嵐山中学校"}},             // 6, whole code
        {16, 1, 0, "", "25", {"大津小学校"}},                                // 7
        {16, -1, 0, "", "", {"嵐山小学校", "嵐山中学校", "大津小学校"}},     // 10
        {16, 1, 0, "", "", {"嵐山小学校", "大津小学校"}},                    // 11
        {-1, -1, 0, "", "", {}},                                             // other: nothing passes
        {16, 1, 0, "5235", "26", {}},                                        // other
    };
    for (const auto& c : cases) {
        Search(1, {0, c.k, c.k2, c.codeSwitch}, c.area, c.prefecture);
        EXPECT_EQ(Found(), c.found) << c.k << " " << c.k2 << " " << c.area << "/" << c.prefecture;
        EXPECT_EQ(doc->search.m_nGnpfValue3, 7);
    }
    // The first entry keeps kind {7, 16, 1}, and its coordinates are written with four decimals:
    // 345200.00 → 34.5200.
    Search(1, {0, 16, 1, 0}, "5235", "");
    EXPECT_EQ(doc->search.m_anResultKind[0], (std::array<std::int16_t, 3>{7, 16, 1}));
    EXPECT_EQ(doc->search.m_astrPlaceRecord[0], "嵐山小学校 34.5200 135.4100 ");
}

// Rows give label display mode, frame, map mode and whether a label is drawn. Mode 1 labels only
// on frame 1, mode 2 labels on frame 2 with map mode 49, and modes 0 and 3 never label. The search
// leaves value 7 as it was.
TEST_F(PlaceNameSearch, LabelsFollowTheDisplayModeAndTheFrame)
{
    const struct {
        int displayMode, frame, mapMode;
        bool labelled;
    } cases[] = {{1, 1, 9, true}, {1, 2, 9, false}, {2, 2, 49, true}, {3, 2, 9, false}, {3, 1, 9, false},
                 {0, 1, 9, false}};
    for (const auto& c : cases) {
        doc->search.m_nGnpfValue7 = c.displayMode;
        doc->position.m_nMapFrame = c.frame;
        doc->position.m_nMapMode = c.mapMode;
        Search(0, {3, 2, 7, 0}, "5235", "");
        EXPECT_EQ(Labels().size(), c.labelled ? 1u : 0u) << c.displayMode << " " << c.frame;
        EXPECT_EQ(doc->search.m_nGnpfValue7, c.displayMode);
    }
}

TEST_F(PlaceNameSearch, BlocksAndTheFreeExtentPlaceHitsOnTheirOwnScales)
{
    // A 3 x 3 block from 34°00' N, 134° E: 嵐山の滝 lies in its middle column.
    doc->position.m_nMapFrame = 2;
    // Frame 2 with map mode 9 is the block case, with its origin moved 1° west and 40′ south.
    doc->position.m_nMapMode = 9;
    drawFrame.m_nBlockWestSec = 134 * 3600;
    drawFrame.m_nBlockSouthSec = 122400;
    Search(0, {3, 2, 7, 0}, "5235", "");
    auto polygons = CallsOf(dc, vd::DrawOp::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // x = 10 + int(6330 x 2 x 0.08888889) = 10 + 1125, y = 30 + int(3 x 2 x 320 - 3030 x 2 x 0.13333334) = 30 + 1111.
    EXPECT_EQ(polygons[0].op.points[2], (vd::Point{1135, 1139}));

    // A free extent: the range with scales in pixels per arc-second, tested inside the range.
    doc->position.m_nMapFrame = 3;
    // Frame 3 takes its bounds from the position's range. The draw frame's origin is set to the
    // range's south-west corner and the zooms to 0.5 and 0.25.
    doc->position.m_nRangeWestSec = 488000;
    doc->position.m_nRangeEastSec = 489000;
    doc->position.m_nRangeSouthSec = 125000;
    doc->position.m_nRangeNorthSec = 126000;
    drawFrame.m_nBlockWestSec = 488000;
    drawFrame.m_nBlockSouthSec = 125000;
    drawFrame.m_fWhiteZoomX = 0.5f;
    drawFrame.m_fWhiteZoomY = 0.25f;
    Search(0, {3, 2, -1, 0}, "", "");
    polygons = CallsOf(dc, vd::DrawOp::Polygon);
    ASSERT_EQ(polygons.size(), 1u); // 比良の滝 and 保津川 are found but lie outside the range
    // 嵐山の滝 at 488730, 125430: x = 10 + int(730 x 0.5), y = 30 + int(570 x 0.25).
    EXPECT_EQ(polygons[0].op.points[2], (vd::Point{375, 170}));
    EXPECT_EQ(doc->search.m_nResultDrawn, 1);
    // The count covers all three hits the search found, while the drawn count covers only what
    // fell inside the range.
    EXPECT_EQ(doc->search.m_nResultCount, 3);
}

TEST_F(PlaceNameSearch, SymbolsTakeTheirKindAndColourFromTheClassTables)
{
    // The symbol kind is looked up by major and middle class; kind 4 is the filled diamond of the
    // NameLabel test.
    doc->placeNameClasses.m_anSymbolSetting[3][2] = 4; // filled diamond for major 3, middle 2
    // The colour type is indexed at middle × 55 + minor, 2 × 55 + 7 = 117 for 嵐山の滝's classes 2 and
    // 7.
    doc->placeNameClasses.m_anClassColour[2 * 55 + 7] = 3;
    doc->placeNameClasses.m_bClassColours = 1;
    Search(0, {3, 2, 7, 0}, "5235", "");
    auto polygons = CallsOf(dc, vd::DrawOp::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // The diamond around the centre (495, 501): left, top, right and bottom points, two pixels
    // out.
    EXPECT_EQ(polygons[0].op.points, (std::vector<vd::Point>{{493, 501}, {495, 499}, {497, 501}, {495, 503}}));
    EXPECT_EQ(polygons[0].state.pen.Colour(), vd::RGB(255, 0, 0)); // type 3: pen 2
    EXPECT_EQ(polygons[0].state.brush.Colour(), vd::RGB(255, 0, 0)); // type 3: brush 2

    // Class codes outside the tables: the plain triangle and colour type 0 (black pen).
    WriteTable("tyuuki.csv", {"523501,注記,1,26101,0,40,30,99,遠い滝,とおいたき,x,y,1354530,345030"});
    // Major 40, middle 30 and minor 99 lie outside both tables.
    Search(0, {40, -1, -1, 0}, "5235", "");
    polygons = CallsOf(dc, vd::DrawOp::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].op.points.size(), 3u);
    EXPECT_EQ(polygons[0].state.pen.Colour(), vd::RGB(0, 0, 0));
}

// 10403 facility lines give two progress steps, " 5%" and "10%". Each step widens the cyan bar by
// 8 pixels, and the last fill clears the box one pixel beyond its frame.
TEST_F(PlaceNameSearch, TheProgressBoxGrowsEveryStepAndIsClearedAtTheEnd)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 2 * 5200 + 3; ++i)
        lines.push_back("1,26101,16,1,校" + std::to_string(i) + ",区,523501,1354100.00,345200.00");
    WriteTable("koukyou.csv", lines);
    // The box sits at the lower left on an 800-wide view and at the right on a 1024-wide one.
    for (const auto& [w, box] : {std::pair{800, vd::Rect{15, 605, 167, 620}}, std::pair{1024, vd::Rect{854, 199, 1006, 214}}}) {
        width = w;
        Search(1, {0, 16, -1, 0}, "", "");
        const auto rectangles = CallsOf(dc, vd::DrawOp::Rectangle);
        ASSERT_FALSE(rectangles.empty());
        EXPECT_EQ(rectangles[0].op.rect, box);
        const auto fills = CallsOf(dc, vd::DrawOp::FillRect);
        ASSERT_EQ(fills.size(), 3u);
        EXPECT_EQ(fills[0].op.rect, (vd::Rect{box.left + 1, box.top + 1, box.left + 9, box.bottom - 1}));
        EXPECT_EQ(fills[0].op.brush.Colour(), vd::RGB(0, 255, 255));
        EXPECT_EQ(fills[1].op.rect.right, box.left + 17);
        // The clearing fill covers the frame itself, right and bottom edges included.
        EXPECT_EQ(fills[2].op.rect, (vd::Rect{box.left, box.top, box.right + 1, box.bottom + 1})); // cleared
        std::vector<std::string> percents;
        for (const vd::RecordedText& t : dc.Texts())
            if (t.font.GetLogFont().lfHeight == 13) {
                percents.push_back(t.text);
                EXPECT_EQ(t.bkMode, vd::OPAQUE);
                EXPECT_EQ(t.background, vd::RGB(0, 255, 255));
            }
        EXPECT_EQ(percents, (std::vector<std::string>{" 5%", "10%"}));
        // The percentages are written opaque on cyan, and transparent mode is restored afterwards.
        EXPECT_EQ(dc.GetBkMode(), vd::TRANSPARENT);
    }

    // A missing table: the box is drawn and cleared, nothing is found.
    doc->environment.m_strPublicFacilityTable = WindowsPath("none.csv");
    // With no table the box is still framed and cleared, and the end mark sits in the first entry.
    Search(1, {0, 16, -1, 0}, "", "");
    EXPECT_EQ(CallsOf(dc, vd::DrawOp::Rectangle).size(), 1u);
    EXPECT_EQ(CallsOf(dc, vd::DrawOp::FillRect).size(), 1u);
    EXPECT_EQ(doc->search.m_nResultCount, 0);
    EXPECT_EQ(doc->search.m_astrPlaceRecord[0], "999");
}

// The end of the program asked for while the table is searched (a termination signal, the close
// box): the search stops at its next step, and the results file keeps what it held.
TEST_F(PlaceNameSearch, AnEndAskedForStopsTheSearchAtItsNextStepAndWritesNoResults)
{
    // The same 10403 lines. Value 1 at 1 would replace out.txt, so the file keeping its earlier
    // line shows that nothing was written.
    std::vector<std::string> lines;
    for (int i = 0; i < 2 * 5200 + 3; ++i)
        lines.push_back("1,26101,16,1,校" + std::to_string(i) + ",区,523501,1354100.00,345200.00");
    WriteTable("koukyou.csv", lines);
    viewtest::WriteHomeFile("out.txt", "an earlier search's results\r\n");
    doc->search.m_strGnpfText0 = WindowsPath("out.txt");
    doc->search.m_nGnpfValue1 = 1;
    doc->search.m_nGnpfValue2 = 0;
    doc->search.m_nPlaceNameLayer = 1;
    doc->search.m_nGnpfValue3 = 0;
    doc->search.m_nGnpfValue4 = 16;
    doc->search.m_nGnpfValue5 = -1;
    doc->search.m_nGnpfValue6 = 0;
    testsupport::EndAskingDc ended(" 5%"); // the first step's percentage
    RenderReport report;
    const SearchDrawn drawn =
        DrawPlaceNameSearch(viewtest::SheetMapContext(ended, *doc, drawFrame, width, 700, report));
    EXPECT_TRUE(drawn.stopped);
    // 2 × 5200 − 1 = 10399 records were matched before the second step stopped the search.
    EXPECT_EQ(drawn.found, 2 * 5200 - 1) << "the records before the second step";
    EXPECT_EQ(doctest::ReadBytes(doctest::Home() / "out.txt"), "an earlier search's results\r\n");
    // The second step's "10%" is never drawn.
    for (const vd::RecordedText& t : ended.Texts()) {
        EXPECT_NE(t.text, "10%");
    }
}

// With 30001 hits the total and drawn counts reach 30001. The list keeps 29999 entries with "999"
// in slot 29999, and the result file gets only those 29999 lines.
TEST_F(PlaceNameSearch, TheListKeeps29999HitsAndTheEndMarkAndTheFileOnlyThose)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 30001; ++i)
        lines.push_back("1,26101,16,1,校" + std::to_string(i) + ",区,523501,1354100.00,345200.00");
    WriteTable("koukyou.csv", lines);
    doc->search.m_strGnpfText0 = WindowsPath("hits.dat");
    doc->search.m_nGnpfValue1 = 1;
    doc->search.m_nGnpfValue2 = 0;
    Search(1, {0, 16, -1, 0}, "", "");
    EXPECT_EQ(doc->search.m_nResultTotal, 30001);
    EXPECT_EQ(doc->search.m_nResultCount, 29999);
    EXPECT_EQ(doc->search.m_nResultDrawn, 30001);
    EXPECT_EQ(doc->search.m_astrPlaceRecord[29998], "校29998 34.5200 135.4100 ");
    EXPECT_EQ(doc->search.m_astrPlaceRecord[29999], "999");
    // The result file name is cleared once the file is written.
    EXPECT_TRUE(doc->search.m_strGnpfText0.empty());
    const std::string file = doctest::ReadBytes(doctest::Home() / "hits.dat");
    std::size_t lineCount = 0;
    // Counts CR LF pairs, one per written line.
    for (std::size_t at = 0; (at = file.find("\r\n", at)) != std::string::npos; at += 2)
        ++lineCount;
    EXPECT_EQ(lineCount, 29999u);
    // Form 0 is name, latitude, longitude, −999, 地, class and sub-class. The last line written is
    // hit 29998.
    const std::string last = vd::utf8ToCp932("校29998 34.5200 135.4100 -999 地 16 1\r\n");
    EXPECT_EQ(file.substr(file.size() - last.size()), last);
}

// Writes both tables' hits in form 2 (the raw record), form 1 (fixed columns) and form 0
// (blank-separated with −999 and 地). Each run replaces out.txt because value 1 is 1.
TEST_F(PlaceNameSearch, ResultFilesInTheirThreeFormsByteForByte)
{
    WriteTable("tyuuki.csv", {"523501,注記,1,26101,0,3,2,7,嵐山/の滝,あらしやまのたきがわらの,x,y,1354530,345030",
                              "523502,注記,1,26101,0,3,2,7,保津の滝,ほづのたき,x,y,1353500,350100"});
    const auto run = [&](int layer, int form, int kinds1) {
        doc->search.m_strGnpfText0 = WindowsPath("out.txt");
        doc->search.m_nGnpfValue1 = 1;
        doc->search.m_nGnpfValue2 = form;
        // The minor class is 7 for the annotation layer and −1, any, for facilities.
        Search(layer, {3, kinds1, layer == 0 ? 7 : -1, 0}, "5235", "");
        return doctest::ReadBytes(doctest::Home() / "out.txt");
    };
    const auto cp = [](const std::string& text) { return vd::utf8ToCp932(text); };
    const auto blanks = [](int n) { return std::string(std::size_t(n), ' '); };
    EXPECT_EQ(run(0, 2, 2), cp("523501,注記,1,26101,0,3,2,7,嵐山/の滝,あらしやまのたきがわらの,x,y,1354530,345030\r\n"
                               "523502,注記,1,26101,0,3,2,7,保津の滝,ほづのたき,x,y,1353500,350100\r\n"));
    // Name to 30 bytes, the D.MMSS values, 0 to 10 bytes, the reading's first 12 bytes to 13.
    EXPECT_EQ(run(0, 1, 2), cp("嵐山/の滝" + blanks(21) + "34.5030   135.4530  0" + blanks(9) + "ｱﾗｼﾔﾏﾉﾀｷｶﾞﾜﾗ" + blanks(1) +
                               "d\r\n" + "保津の滝" + blanks(22) + "35.0100   135.3500  0" + blanks(9) + "ﾎﾂﾞﾉﾀｷ" +
                               blanks(7) + "d\r\n"));
    // Form 0 writes the whole reading in half-width kana, ｱﾗｼﾔﾏﾉﾀｷｶﾞﾜﾗﾉ, where form 1 cut it at 12
    // bytes. In form 1, 嵐山/の滝 is 9 bytes in CP932, padded with 21 blanks to 30.
    EXPECT_EQ(run(0, 0, 2), cp("嵐山/の滝 34.5030 135.4530 -999 ｱﾗｼﾔﾏﾉﾀｷｶﾞﾜﾗﾉ 地 3 2 7\r\n"
                               "保津の滝 35.0100 135.3500 -999 ﾎﾂﾞﾉﾀｷ 地 3 2 7\r\n"));
    // The entry keeps its whole name, "/" and all.
    EXPECT_EQ(doc->search.m_astrPlaceRecord[0], "嵐山/の滝 34.5030 135.4530 ");

    EXPECT_EQ(run(1, 2, 16), cp("1,26101,16,1,嵐山小学校,右京区,523501,1354100.00,345200.00,extra\r\n"
                                "2,26101,16,2,嵐山中学校,右京区,523501,1354200.00,345300.00\r\n"));
    // In the facility fixed form, 嵐山小学校 is 10 bytes plus 20 blanks. With no reading, "-999" and 19
    // blanks fill the 23 bytes of the last two columns.
    EXPECT_EQ(run(1, 1, 16), cp("嵐山小学校" + blanks(20) + "34.5200   135.4100  -999" + blanks(19) + "d\r\n" +
                                "嵐山中学校" + blanks(20) + "34.5300   135.4200  -999" + blanks(19) + "d\r\n"));
    EXPECT_EQ(run(1, 0, 16), cp("嵐山小学校 34.5200 135.4100 -999 地 16 1\r\n"
                                "嵐山中学校 34.5300 135.4200 -999 地 16 2\r\n"));

    // Appending (file mode 0) adds to the end.
    doc->search.m_strGnpfText0 = WindowsPath("out.txt");
    // Value 1 at 0 appends to what the last form-0 run left.
    doc->search.m_nGnpfValue1 = 0;
    doc->search.m_nGnpfValue2 = 0;
    // Sub-class 1 keeps only 嵐山小学校, so one line is added.
    Search(1, {0, 16, 1, 0}, "5235", "");
    EXPECT_EQ(doctest::ReadBytes(doctest::Home() / "out.txt"),
              cp("嵐山小学校 34.5200 135.4100 -999 地 16 1\r\n嵐山中学校 34.5300 135.4200 -999 地 16 2\r\n"
                 "嵐山小学校 34.5200 135.4100 -999 地 16 1\r\n"));
    // None of these writes raised a message box.
    EXPECT_TRUE(script->messageBoxes().empty());
}

TEST_F(PlaceNameSearch, StrayBytesReadAsReplacementsAndKeepEveryFieldInItsPlace)
{
    // A lead byte without its trail byte just before a comma and a byte CP932 does not use: each
    // reads as U+FFFD, no comma is lost, and the result file writes them as "?".
    const auto cp = [](const std::string& text) { return vd::utf8ToCp932(text); };
    // The UTF-8 bytes of U+FFFD, as names hold them once read back.
    const std::string replacement = "\xEF\xBF\xBD";
    // The stray bytes sit in the second field and after 嵐山 in the name. The second record reads
    // cleanly but fails the search, since 保津川's minor class is 9.
    viewtest::WriteHomeFile("tyuuki.csv", "523501,\x82,1,26101,0,3,2,7," + cp("嵐山") + "\xFF\x82," + cp("あらし") +
                                              ",x,y,1354530,345030\r\n" +
                                              cp("523502,注記,1,26101,0,3,2,7,保津川,ほづ,x,y,1353500,350100\r\n"));
    viewtest::WriteHomeFile("koukyou.csv", "1,26101,16,1," + cp("嵐山") + "\x82," + cp("右京区") +
                                               ",523501,1354100.00,345200.00,\x82\r\n");
    doc->search.m_strGnpfText0 = WindowsPath("out.txt");
    doc->search.m_nGnpfValue1 = 1;
    doc->search.m_nGnpfValue2 = 2;
    // The keyword itself holds a replacement character, so it matches the name only as it reads
    // back.
    Search(0, {3, 2, 7, -1}, "5235", "", "嵐山" + replacement);
    ASSERT_EQ(doc->search.m_nResultCount, 1);
    // Each of the two stray bytes after 嵐山 becomes its own replacement character.
    EXPECT_EQ(doc->search.m_astrPlaceRecord[0], "嵐山" + replacement + replacement + " 34.5030 135.4530 ");
    EXPECT_EQ(doctest::ReadBytes(doctest::Home() / "out.txt"),
              cp("523501,?,1,26101,0,3,2,7,嵐山??,あらし,x,y,1354530,345030\r\n"));

    doc->search.m_strGnpfText0 = WindowsPath("out.txt");
    // The facility's extra field, stray byte and all, is kept and written back with "?".
    Search(1, {0, 16, 1, 0}, "5235", "", "山" + replacement);
    ASSERT_EQ(doc->search.m_nResultCount, 1);
    EXPECT_EQ(doc->search.m_astrPlaceRecord[0], "嵐山" + replacement + " 34.5200 135.4100 ");
    EXPECT_EQ(doctest::ReadBytes(doctest::Home() / "out.txt"),
              cp("1,26101,16,1,嵐山?,右京区,523501,1354100.00,345200.00,?\r\n"));
}

TEST_F(PlaceNameSearch, AnUnwritableResultFileIsReportedAndTheMapDrawnAnyway)
{
    // The folder does not exist, so the result file cannot be opened.
    doc->search.m_strGnpfText0 = WindowsPath("no-such-folder/out.csv");
    doc->search.m_nGnpfValue1 = 1;
    doc->search.m_nGnpfValue2 = 2;
    Search(0, {3, 2, 7, 0}, "5235", "");
    EXPECT_EQ(CallsOf(dc, vd::DrawOp::Polygon).size(), 1u);
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_NE(script->messageBoxes()[0].text.find("out.csv"), std::string::npos);
    // No result line is left on the draw frame after the failed write.
    EXPECT_TRUE(drawFrame.m_astrResultFileLine.empty());
}

// A disk that fills while the hits are appended to the result file: the file keeps its bytes
// (an earlier search's lines, the last without its end), the message names it and the map is
// drawn all the same.
TEST_F(PlaceNameSearch, HitsCutShortByAFullDiskAreToldAndLeaveTheResultFile)
{
    // The earlier content ends without CR LF, so any byte appended would show.
    const std::string before = vd::utf8ToCp932("大阪府庁 34.4110 135.3110 -999 地 12 1\r\n大津小学校 35.0100 135.5100 -999 地 16 1");
    viewtest::WriteHomeFile("out.txt", before);
    doc->search.m_strGnpfText0 = WindowsPath("out.txt");
    doc->search.m_nGnpfValue1 = 0;
    doc->search.m_nGnpfValue2 = 0;
    {
        // The limit leaves room for 10 more bytes, fewer than the first new line needs. It is
        // lifted when the block ends, before the file is read.
        testsupport::FileSizeLimit full(before.size() + 10);
        Search(1, {0, 16, 1, 0}, "5235", "");
    }
    EXPECT_EQ(doctest::ReadBytes(doctest::Home() / "out.txt"), before);
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    // The message names the file by its Windows path.
    EXPECT_EQ(script->messageBoxes()[0].text, "検索結果ファイル「" + WindowsPath("out.txt") + "」に書き込めませんでした。");
    EXPECT_FALSE(Labels().empty()) << "the hits are drawn";
}

// Finds three hits for major class 3 with no location test. Emptying the table then shows that
// each redraw uses only the kept list.
TEST_F(PlaceNameSearch, KeptResultsAreDrawnAgainWithoutTheTable)
{
    Search(0, {3, -1, -1, 0}, "", "");
    ASSERT_EQ(doc->search.m_nResultCount, 3);
    const auto first = CallsOf(dc, vd::DrawOp::Polygon);
    viewtest::WriteHomeFile("tyuuki.csv", "");
    const struct {
        int displayMode, frame;
        bool labelled;
    } cases[] = {{2, 1, true}, {1, 1, true}, {1, 2, false}, {3, 2, false}, {0, 1, false}};
    for (const auto& c : cases) {
        doc->search.m_nGnpfValue7 = c.displayMode;
        doc->position.m_nMapFrame = c.frame;
        doc->position.m_nMapMode = 9;
        // The block frame needs the origin of the block test; frame 1 uses the sheet's.
        if (c.frame == 2)
            drawFrame.m_nBlockWestSec = 134 * 3600, drawFrame.m_nBlockSouthSec = 122400;
        else
            drawFrame.m_nBlockWestSec = 135 * 3600, drawFrame.m_nBlockSouthSec = 124800;
        dc.Clear();
        RenderReport report;
        doc->search.m_nResultDrawn =
            DrawKeptSearchResults(viewtest::SheetMapContext(dc, *doc, drawFrame, 800, 700, report));
        // When labels are on, every drawn hit carries one label.
        EXPECT_EQ(Labels().size(), c.labelled ? std::size_t(doc->search.m_nResultDrawn) : 0u) << c.displayMode;
        if (c.frame == 1) {
            EXPECT_EQ(doc->search.m_nResultDrawn, 2); // 比良の滝 lies east of the sheet
            // Kept results land on the same points as when first drawn.
            EXPECT_EQ(CallsOf(dc, vd::DrawOp::Polygon)[0].op.points, first[0].op.points);
        }
    }
    // A name with blanks of its own keeps them.
    doc->search.m_astrPlaceRecord[0] = "嵐山 の滝 34.5030 135.4530 ";
    doc->search.m_nGnpfValue7 = 2;
    doc->position.m_nMapFrame = 1;
    drawFrame.m_nBlockWestSec = 135 * 3600, drawFrame.m_nBlockSouthSec = 124800;
    dc.Clear();
    RenderReport report;
    doc->search.m_nResultDrawn =
        DrawKeptSearchResults(viewtest::SheetMapContext(dc, *doc, drawFrame, 800, 700, report));
    // The label is the whole text before the two coordinates, inner blank included.
    EXPECT_EQ(Labels().at(0).text, "嵐山 の滝");
}

// 19000 kept entries are all drawn, with the progress box at the narrow layout's place. 20 fills
// means 19 steps, one per 1000 entries here.
TEST_F(PlaceNameSearch, ManyKeptResultsShowTheProgressBox)
{
    for (int i = 0; i < 19000; ++i)
        doc->search.m_astrPlaceRecord[std::size_t(i)] = "点 34.5030 135.4530 ";
    doc->search.m_nResultCount = 19000;
    RenderReport report;
    doc->search.m_nResultDrawn =
        DrawKeptSearchResults(viewtest::SheetMapContext(dc, *doc, drawFrame, 800, 700, report));
    EXPECT_EQ(doc->search.m_nResultDrawn, 19000);
    EXPECT_EQ(CallsOf(dc, vd::DrawOp::Rectangle)[0].op.rect, (vd::Rect{15, 605, 167, 620}));
    EXPECT_EQ(CallsOf(dc, vd::DrawOp::FillRect).size(), 20u); // 19 steps and the clearing
}

} // namespace

namespace {

// Every symbol kind around (100, 50) with e = 2: the calls it makes, by kind and points or box.
TEST(NameLabel, EachKindDrawsItsShape)
{
    using P = std::vector<vd::Point>;
    using K = vd::DrawOp::Kind;
    // Each row gives a symbol kind and the calls expected, recorded by kind with points or box
    // corners.
    const struct {
        int kind;
        std::vector<std::pair<K, P>> calls; // Ellipse and Rectangle: {left, top}, {right, bottom}
    } cases[] = {
        {0, {{K::Ellipse, {{98, 48}, {102, 52}}}}},
        {1, {{K::Ellipse, {{97, 47}, {102, 52}}}}},
        {2, {{K::Ellipse, {{96, 46}, {103, 53}}}}},
        {3, {{K::Polygon, {{98, 50}, {100, 48}, {102, 50}, {100, 52}}}}},
        {4, {{K::Polygon, {{98, 50}, {100, 48}, {102, 50}, {100, 52}}}}},
        {5, {{K::Rectangle, {{97, 47}, {103, 53}}}, {K::Rectangle, {{99, 49}, {101, 51}}}}},
        {6, {{K::Rectangle, {{98, 48}, {102, 52}}}}},
        {7, {{K::Rectangle, {{97, 47}, {102, 52}}}}},
        {8, {{K::Rectangle, {{98, 48}, {102, 52}}}}},
        {9, {{K::Polygon, {{98, 52}, {102, 52}, {100, 48}}}}},
        {10, {{K::Polygon, {{98, 52}, {102, 52}, {100, 48}}}}},
        {11, {{K::Polygon, {{98, 48}, {102, 48}, {100, 52}}}}},
        {12, {{K::Polygon, {{98, 48}, {102, 48}, {100, 52}}}}},
        {13, {{K::LineTo, {{100, 47}, {100, 54}}}, {K::LineTo, {{98, 48}, {103, 53}}}, {K::LineTo, {{98, 52}, {103, 47}}}}},
        {14, {{K::LineTo, {{100, 48}, {100, 53}}}, {K::LineTo, {{98, 50}, {103, 50}}}}},
        {15, {{K::Ellipse, {{99, 49}, {101, 51}}}}},
        {16, {{K::LineTo, {{98, 48}, {103, 48}}}, {K::LineTo, {{98, 50}, {103, 50}}}, {K::LineTo, {{100, 50}, {100, 54}}}}},
        {17, {{K::Polygon, {{98, 52}, {102, 52}, {100, 48}}}}},
    };
    // Kinds 3 and 4, 9 and 10, 11 and 12, and 17 and 9 share their points, so this test cannot
    // tell them apart. Kind 17 is the plain triangle used where no kind is listed.
    for (const auto& c : cases) {
        vd::RecordingDc dc;
        NameLabelState state;
        // The half size, e = 2 in the shapes above.
        state.symbolHalf = 2;
        // The arguments after the position are size 3, colour type 1 and the kind.
        DrawNameLabel(dc, state, 100, 50, 3, 1, c.kind);
        std::vector<std::pair<K, P>> calls;
        for (const vd::RecordedCall& call : dc.Calls()) {
            if (call.op.kind == K::Ellipse || call.op.kind == K::Rectangle)
                calls.push_back({call.op.kind, {{call.op.rect.left, call.op.rect.top}, {call.op.rect.right, call.op.rect.bottom}}});
            else
                calls.push_back({call.op.kind, call.op.points});
        }
        EXPECT_EQ(calls, c.calls) << "kind " << c.kind;
    }
}

// Pens and brushes by colour type: the pen is kept from one symbol of a type to the next, every
// filled symbol takes its type's brush and leaves the white brush selected; uncoloured filled
// symbols are black.
TEST(NameLabel, ColourTypesChoosePensAndBrushes)
{
    // One device and one state serve all rows, so what carries over between draws stays visible.
    vd::RecordingDc dc;
    NameLabelState state;
    // Rows give colour type, expected pen and expected brush. Types 9 and −1 get pen 0 and brush
    // 8, the black brush of uncoloured symbols.
    const struct {
        int type;
        int pen;
        int brush;
    } cases[] = {{0, 0, 5},  {1, 12, 5}, {2, 7, 3},   {3, 2, 2},  {4, 19, 7}, {5, 21, 10},
                 {6, 23, 12}, {7, 24, 13}, {8, 22, 11}, {9, 0, 8}, {-1, 0, 8}};
    for (const auto& c : cases) {
        dc.Clear();
        // Resetting lastType to a type no row uses makes the first draw of each row choose its
        // pen.
        state.lastType = -5;
        DrawNameLabel(dc, state, 10, 10, 3, c.type, 8);
        DrawNameLabel(dc, state, 20, 10, 3, c.type, 8); // the same type again: the brush is chosen anew
        const auto rectangles = CallsOf(dc, vd::DrawOp::Rectangle);
        ASSERT_EQ(rectangles.size(), 2u);
        for (const auto& call : rectangles) {
            EXPECT_EQ(call.state.pen, RendererPen(c.pen)) << c.type;
            EXPECT_EQ(call.state.brush, RendererBrush(c.brush)) << c.type;
        }
        // After every filled symbol, brush 0 is selected again.
        EXPECT_EQ(dc.GetCurrentBrush(), RendererBrush(0));
        // lastType records the type drawn last, which decides whether the pen is chosen again.
        EXPECT_EQ(state.lastType, c.type);
    }
    // Not coloured by class (size -1): a filled symbol is black, the pen stays as it is.
    dc.SelectObject(RendererPen(12));
    dc.Clear();
    // Size −1 with type 4 and kind 1 draws a circle with brush 8 and whatever pen was selected,
    // here pen 12.
    DrawNameLabel(dc, state, 10, 10, -1, 4, 1);
    const auto ellipses = CallsOf(dc, vd::DrawOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].state.brush, RendererBrush(8));
    EXPECT_EQ(ellipses[0].state.pen, RendererPen(12));
}

} // namespace

namespace {

// Parses records with the conversions a formatted read makes: leading blanks, signs, out-of-range
// integers pinned at int's limits, and numbers that stop at the first character that cannot
// continue them.
TEST(PlaceNameTables, RecordsScanAsTheFormattedReadDid)
{
    // Blanks before numbers, signs, a number too large for int (held at its limit), a long rest.
    const std::string line = " 523501,注記, +1,99999999999,-4,3,2,7,嵐山の滝,あらし,x,y,1354530.5,345030," +
                             std::string(5000, 'z');
    const auto a = ParseAnnotationRecord(line);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->number3, 1);
    EXPECT_EQ(a->municipality, 2147483647);
    EXPECT_EQ(a->number5, -4);
    // The rest starts after the tenth field: "x,y,1354530.5,345030," is 21 bytes, followed by the
    // 5000 z's.
    EXPECT_EQ(a->rest.size(), 5000u + 21u);
    EXPECT_EQ(a->longitudeDms, 1354530.5);
    EXPECT_EQ(a->latitudeDms, 345030);
    // 135 × 3600 + 45 × 60 + 30.5 = 488730.5 seconds.
    EXPECT_EQ(DmsNumberToSeconds(1354530.5), 135 * 3600 + 45 * 60 + 30.5);

    // Numbers at and past the limits of int, and coordinates of every form the formatted read took.
    const struct {
        // Rows give municipality text and value, then longitude text and value. "123e5" reads as
        // 123, and "+2147483648" stops at 2147483647.
        const char* municipality;
        int value;
        const char* longitude;
        double degrees;
    } numbers[] = {
        {"-2147483648", -2147483647 - 1, "0001354530", 1354530},
        {"-99999999999", -2147483647 - 1, "1234567890123456", 1234567890123456.0},
        {"2147483647", 2147483647, "123e5", 123},
        {"+2147483648", 2147483647, "1354530.", 1354530},
        {"-0", 0, "-1354530.25", -1354530.25},
    };
    for (const auto& n : numbers) {
        const std::string record = std::string("523501,注記,1,") + n.municipality + ",0,3,2,7,名,よみ,x,y," + n.longitude + ",1";
        const auto scanned = ParseAnnotationRecord(record);
        ASSERT_TRUE(scanned.has_value()) << record;
        EXPECT_EQ(scanned->municipality, n.value) << record;
        EXPECT_EQ(scanned->longitudeDms, n.degrees) << record;
    }

    // A blank before the longitude is skipped, and a record with only nine fields has an empty
    // rest.
    const auto f = ParseFacilityRecord("1,26101,16,1,校,区,523501, 1354100.25,345200");
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->longitudeDms, 1354100.25);
    EXPECT_EQ(f->rest, "");

    // Records that do not scan or lack their coordinates.
    for (const char* line : {"", "523501", "523501,,1,2,3,4,5,6,名,よみ,x,y,1,2", "x,注記,1,2,3,4,5,6,名,よみ,x,y,1,2",
                             "523501,注記,1,2,3,4,5,6,名,よみ,x,y,1", "523501,注記,1,2,3,4,5,6,名,よみ,x,y,1,nan",
                             "523501,注記,1,2,3,4,5,6,名,よみ"})
        EXPECT_FALSE(ParseAnnotationRecord(line).has_value()) << line;
    // A facility record fails without a latitude, with an empty longitude or ward, or with only
    // three fields.
    for (const char* line : {"1,2,3,4,名,区,5,1354100", "1,2,3,4,名,区,5,,345200", "1,2,3,4,名,,5,1,2", "1,2,3"})
        EXPECT_FALSE(ParseFacilityRecord(line).has_value()) << line;
}

} // namespace
