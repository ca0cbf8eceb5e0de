// The geology legend list as the program opens it: Dovanne's OnD4GeologyLegend, the box read by
// the script, over small GEOLOGY.DAT and GEOLOGY.PLT files and work files made here.
#include "contracts/dovanne.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/geology/GeoFixtures.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;
using geology_test::GeoFolder;
using Lines = std::vector<std::string>;

// Template id used both by findTemplate and by answerDialog; if the two disagree, the handler in
// Open never answers the box.
constexpr int kTemplate = 220;
// Id of the list whose items Open collects; the template test checks that it is not sorted, so
// each expected vector below follows the order in which the legend adds its lines.
constexpr int kList = 1020;

// Every surface-geology legend starts with these three lines, so the rock expectations put them
// first.
const Lines kRockHeader = {"     凡例（表層地質）", "", "========= 地質構成 =================="};
const Lines kDashes = {"-------------------------------------"};

// Each test gets a fresh script, the legend export loaded from the build, and a folder holding
// GEOLOGY.DAT and GEOLOGY.PLT; work files go under TEMP in the home folder.
class GeologyLegendList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before any box opens, so the handlers registered later catch the modal legend.
        script = vd::ui::Script::install();
        // Points the Windows library name at the built shared object, so entryPoint loads the
        // legend from the build.
        vd::LibraryLoader::setOverride("Dovanne.dll", vd::test::binDir() + "/libdovanne.so");
        legend = vd::entryPoint<OnD4GeologyLegend_fn>("Dovanne.dll", "OnD4GeologyLegend");
        ASSERT_NE(legend, nullptr);
        // Rock 3's name contains a blank, and the lists keep it whole as " 3: 砂岩 泥岩)".
        folder.WriteLines("GEOLOGY.DAT", {"; rock names", "1 礫層", "3 砂岩 泥岩", "17 砂", "44 安山岩"});
        // Section 2 names soil classes 2, 5 and 7, and section 4 names valley classes 0, 4 and 9;
        // class 4 has no name, which the valley list shows as " 4: ".
        folder.WriteLines("GEOLOGY.PLT", {"-999 1", "1 10 20 30 礫", "-999 2", "2 1 2 3 岩屑土", "5 1 2 3 森林土",
                                          "7 1 2 3 泥炭土", "-999 4", "0 1 1 1 谷0", "4 1 1 1", "9 9 9 9 谷9"});
        // ofstream does not create folders, so TEMP must exist before WriteTemp runs.
        fs::create_directories(Linux("TEMP"));
    }
    fs::path Linux(const std::string& name) const { return fs::path(std::getenv("VELDORAN_HOME")) / "GEO" / name; }
    void WriteTemp(const std::string& name, const std::string& bytes) const
    {
        // Written in binary, so the bytes arrive unchanged; the unnamed stream is flushed and
        // closed at the end of the statement, before the legend reads the file.
        std::ofstream(Linux("TEMP/" + name), std::ios::binary) << bytes;
    }
    // Table A (and B) of 200 bytes each with the given entries.
    static std::string Tables(const std::map<int, std::pair<int, int>>& entries, bool withEras)
    {
        // Both tables start as 200 zero bytes, and entry i puts its first value at A[i] and its
        // second at B[i]; for example {5, {3, 2}} gives A[5] = 3 and B[5] = 2.
        std::string a(200, '\0'), b(200, '\0');
        for (const auto& [i, value] : entries) {
            a[std::size_t(i)] = char(value.first);
            b[std::size_t(i)] = char(value.second);
        }
        // With eras, B follows A directly, 400 bytes in all; the surface-geology list takes each
        // slot's era from B.
        return withEras ? a + b : a;
    }
    // Opens the box, reads its list and closes it with OK.
    Lines Open(int legendKind, int source, int workFile = 2)
    {
        Lines lines;
        // The box is modal, so the handler is registered before the legend call; it copies every
        // item, keeps the caption and clicks OK so that the call returns.
        script->answerDialog("Dovanne", kTemplate, [&](vd::DialogDriver& d) {
            auto& list = dynamic_cast<vd::ListBox&>(d.control(kList));
            for (int i = 0; i < list.GetCount(); ++i)
                lines.push_back(list.GetText(i));
            title = d.caption();
            d.click(vd::IDOK);
        });
        // Every call passes 240 first. In these tests source 2 reads no work file, source 1 reads
        // GeoWmap.dat, and source 0 reads Geofile.DAT, or GeoBlck.dat when workFile is 1.
        legend(240, legendKind, source, workFile, folder.Windows());
        return lines;
    }
    static Lines Join(std::initializer_list<Lines> parts)
    {
        Lines out;
        for (const Lines& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    }

    std::shared_ptr<vd::ui::Script> script;
    OnD4GeologyLegend_fn* legend = nullptr;
    GeoFolder folder;
    std::string title; // the box's title as last opened
};

} // namespace

TEST_F(GeologyLegendList, TemplateIsACaptionlessBoxWithAnUnsortedList)
{
    const vd::ui::DialogTemplate* t = vd::ui::findTemplate("Dovanne", kTemplate);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->style & vd::WS_CAPTION);
    EXPECT_EQ((std::array{t->place->x, t->place->y, t->place->cx, t->place->cy}), (std::array{310, 2, 267, 175}));
    EXPECT_EQ(t->control(kList)->kind, vd::ui::ControlKind::ListBox);
    EXPECT_FALSE(t->control(kList)->style & vd::LBS_SORT);
    EXPECT_EQ(t->control(1021)->caption, "");
    EXPECT_EQ(t->control(vd::IDOK)->caption, "OK");
}

// The box's title bar names the legend, never the program.
TEST_F(GeologyLegendList, TheTitleIsTheLegendsHeading)
{
    WriteTemp("GeoWmap.dat", Tables({{2, {1, 0}}}, false));
    WriteTemp("GeoBlck.dat", Tables({{0, {1, 0}}}, false));
    const struct {
        int kind, source, workFile;
        const char* title;
    } cases[] = {{2, 2, 2, "凡例（表層地質）"}, {-1, 1, 2, "凡例（土壌）"}, {-3, 0, 1, "凡例"}};
    for (const auto& c : cases) {
        Open(c.kind, c.source, c.workFile);
        EXPECT_EQ(title, c.title) << c.kind;
    }
}

TEST_F(GeologyLegendList, EveryRockClassWithoutAWorkFile)
{
    // With no work file, each rock named in GEOLOGY.DAT gets a line closed by ")" and no footer
    // follows; without GEOLOGY.DAT only the header is left.
    EXPECT_EQ(Open(2, 2), Join({kRockHeader, {" 1: 礫層)", " 3: 砂岩 泥岩)", "17: 砂)", "44: 安山岩)"}}));
    fs::remove(Linux("GEOLOGY.DAT"));
    EXPECT_EQ(Open(2, 2), kRockHeader) << "no names: no class lines";
}

TEST_F(GeologyLegendList, SurfaceGeologyAfterAPlainMapSortedByRockWithEras)
{
    // A block of 80 cells a side, two grids, read although the program passes 240.
    const std::map<int, std::pair<int, int>> slots = {{5, {3, 2}}, {8, {1, 6}}, {10, {3, 9}}, {12, {17, 5}}};
    // 12800 grid bytes of 7 come first, then 400 table bytes. Lines are sorted by rock: slot 8
    // (rock 1, era 6) comes before slot 5 (rock 3, era 2), and slot 10's era 9 gives rock 3 with
    // no era text.
    WriteTemp("Geofile.DAT", std::string(2 * 80 * 80, '\x07') + Tables(slots, true));
    EXPECT_EQ(
        Open(2, 0),
        Join({kRockHeader,
              {" 1: 礫層,沖積世)", " 3: 砂岩 泥岩,中生代)", " 3: 砂岩 泥岩)", "17: 砂,洪積世)", " 0: 岩石未区分", ""},
              kDashes,
              {"========= 地質構造 ==================", "*  断層", "A  背斜", "S  向斜", "AS 背斜／向斜"}}));
    // Without GEOLOGY.DAT the numbers and eras stay.
    fs::remove(Linux("GEOLOGY.DAT"));
    const Lines bare = Open(0, 0);
    ASSERT_GE(bare.size(), 7u);
    // The name is empty but the era still shows, so the line reads " 1: ,沖積世)".
    EXPECT_EQ(bare[3], " 1: ,沖積世)");
    EXPECT_EQ(Lines(bare.end() - 2, bare.end()), (Lines{" 0: 岩石未区分", ""})) << "mode 0: no key";
}

TEST_F(GeologyLegendList, FootersBySymbolMode)
{
    WriteTemp("GeoWmap.dat", Tables({}, true));
    const struct {
        int mode;
        std::size_t keyLines;
        const char* title;
    } cases[] = {{1, 8, "========= 時代区分 =================="},
                 {2, 6, "========= 地質構造 =================="},
                 {3, 11, "========= 岩の硬軟 =================="},
                 {4, 0, nullptr}};
    for (const auto& c : cases) {
        const Lines lines = Open(c.mode, 1);
        // Three header lines, the two fixed lines " 0: 岩石未区分" and "", then the key: the dash line,
        // its title and its symbols. Mode 2 thus has 6 key lines and mode 4 has none.
        ASSERT_EQ(lines.size(), 3 + 2 + c.keyLines) << c.mode;
        if (c.title) {
            EXPECT_EQ(lines[6], c.title);
            EXPECT_EQ(lines.back(), c.mode == 1 ? "P  古生代" : c.mode == 2 ? "AS 背斜／向斜" : "3c  岩体硬－岩片硬");
        }
    }
}

TEST_F(GeologyLegendList, SoilTerrainAndValleyClassesFromThePalette)
{
    // Soil on the white map: classes whose byte is exactly 1.
    WriteTemp("GeoWmap.dat", Tables({{2, {1, 0}}, {5, {1, 0}}, {7, {2, 0}}}, false));
    // Class 7 is named in the palette, but its byte is 2, so it is left out.
    EXPECT_EQ(Open(-1, 1),
              Join({{"     凡例（土壌）", "", "========= 土壌統計群 ==================", " 2: 岩屑土", " 5: 森林土"},
                    kDashes,
                    {"付加記号は”数値地図ユーザーズガイド[(財)日本地図センター発行]”を参照"}}));
    // Valley density from GeoBlck.dat: three empty header lines, section 4's names (4 has none).
    WriteTemp("GeoBlck.dat", Tables({{0, {1, 0}}, {4, {1, 0}}, {9, {1, 0}}}, false));
    EXPECT_EQ(Open(-3, 0, 1), Join({{"", "", "", " 0: 谷0", " 4: ", " 9: 谷9"},
                                    kDashes,
                                    {"副分類は”数値地図ユーザーズガイド[(財)日本地図センター発行]”を参照"}}));
    // Terrain after a plain map of 160 cells: one grid before the table.
    WriteTemp("Geofile.DAT", std::string(160 * 160, '\x01') + Tables({{3, {1, 0}}}, false));
    // 160 × 160 grid bytes come before table A alone; slot 3 shows as " 3: " because no palette
    // line here names it.
    const Lines terrain = Open(-2, 0);
    ASSERT_EQ(terrain.size(), 6u);
    EXPECT_EQ(terrain[0], "     凡例（地形分類）");
    EXPECT_EQ(terrain[3], " 3: ");
}

TEST_F(GeologyLegendList, MissingOrShortWorkFilesStillOpenTheBox)
{
    // No work file: header and footer, and the program goes on.
    EXPECT_EQ(Open(2, 1),
              Join({kRockHeader,
                    {" 0: 岩石未区分", ""},
                    kDashes,
                    {"========= 地質構造 ==================", "*  断層", "A  背斜", "S  向斜", "AS 背斜／向斜"}}));
    // A soil legend with no GeoBlck.dat still opens, with five lines.
    EXPECT_EQ(Open(-1, 0, 1).size(), 5u);
    // A table that ends early reads 255 for its missing bytes.
    WriteTemp("GeoBlck.dat", std::string(198, '\0'));
    // Only 198 bytes, so slots 198 and 199 read 255, and each gives a "255: )" line.
    const Lines shortTable = Open(0, 0, 1);
    ASSERT_EQ(shortTable.size(), 3u + 2 + 2);
    EXPECT_EQ(shortTable[3], "255: )");
    EXPECT_EQ(shortTable[4], "255: )");
}
