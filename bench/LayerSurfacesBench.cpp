// Drawing speed of the national-land surface layers, loaded as the program loads Pelmora, into a
// 1024 x 768 picture of the white-map mesh 5339 (zoom 3.2):
// - a prefecture file of 2,000 areas (a 50 x 40 grid, each from two chains of 25 points:
//   100,000 points), filled and named;
// - a whole-country theme D file of 1,000,000 records, 10,000 of them in 5339 after 200,000
//   records elsewhere; the early end stops reading 5,000 records after the last part drawn.
// No surface data is bundled, so the files are made here in the published layouts.
#include "bench/BenchSupport.h"
#include "contracts/bindings/PelmoraExports.h"
#include "platform/dc/ImageDc.h"
#include "platform/fs/PathResolver.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/text/Format.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace layer_surfaces_bench {

using bench::BinFolder;

// The areas form a 50 x 40 grid over one first-level mesh, with 25 points a chain; kWest and
// kSouth are the mesh's south-west corner in seconds (39 x 3600 + 360000 = 500400, 53 x 2400 =
// 127200).
constexpr int kColumns = 50;
constexpr int kRows = 40;
constexpr int kChainPoints = 25;
constexpr int kWest = 500400;
constexpr int kSouth = 127200;

std::filesystem::path BenchFolder()
{
    const auto folder = std::filesystem::temp_directory_path() / "veldoran-bench-surfaces";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Msh_prft.dat", std::ios::binary) << "5339=13\r\n";
    return folder;
}

// Points of a chain, five a line, in tenths of a second.
void WriteChain(std::ofstream& out, int number, const std::vector<std::pair<int, int>>& points)
{
    // Chain header: the chain number padded to six places after 18 spaces, then 13 spaces and the
    // point count, so chain 3 of 25 points ends "     3" then 13 spaces then "25".
    out << vd::format("L  533900%18s%6d%13s%d\r\n", "", number, "", int(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Each point is two eight-digit fields, longitude then latitude in seconds times ten, so
        // 500400 is written 05004000.
        out << vd::format("%08d%08d", points[i].first * 10, points[i].second * 10);
        // A line break after every fifth point and after the last, so 25 points take five lines.
        if (i % 5 == 4 || i + 1 == points.size())
            out << "\r\n";
    }
}

void MakeAreaFile(const std::filesystem::path& folder)
{
    std::ofstream out(folder / "AREASBEN13.txt", std::ios::binary);
    // Cell size in seconds: the mesh's 3600 x 2400 split 50 x 40 gives 72 x 60.
    const int width = 3600 / kColumns, height = 2400 / kRows;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            const int area = row * kColumns + col;
            const int west = kWest + col * width, south = kSouth + row * height;
            // South then east edge; north then west edge.
            std::vector<std::pair<int, int>> first, second;
            for (int i = 0; i < kChainPoints; ++i) {
                // t walks from 0 to nearly twice the width: i = 12 gives 12 x 144 / 25 = 69, still
                // on the south edge; i = 13 gives 74, one second up the east edge (2 x 60 / 72 = 1
                // in integer division).
                const int t = i * 2 * width / kChainPoints;
                first.push_back(t <= width ? std::pair{west + t, south}
                                           : std::pair{west + width, south + (t - width) * height / width});
                second.push_back(t <= width ? std::pair{west + width - t, south + height}
                                            : std::pair{west, south + height - (t - width) * height / width});
            }
            // Chain numbers 2a+1 and 2a+2 keep every chain number distinct: area 0 uses 1 and 2,
            // area 1999 uses 3999 and 4000.
            WriteChain(out, 2 * area + 1, first);
            WriteChain(out, 2 * area + 2, second);
            // The area record holds the area number in ten digits and its chain count; the next
            // line names both chains under the mesh field 533900.
            out << vd::format("A%34s%010d%6d\r\n", "", area, 2);
            out << vd::format("533900%6d  533900%6d  \r\n", 2 * area + 1, 2 * area + 2);
        }
    // Attribute records follow all areas, one per area, each a name of 区 and the area number in
    // four digits, e.g. 区0007 for area 7.
    for (int area = 0; area < kColumns * kRows; ++area)
        out << vd::format("D  %010d%51s区%04d\r\n", area, "", area);
}

void MakeCountryFile(const std::filesystem::path& folder)
{
    std::ofstream out(folder / "country-d.txt", std::ios::binary);
    const auto record = [&](const char* mesh, int part, double x, double y) {
        // Fixed columns: the six-digit mesh, 26 spaces, 0123, prefecture 13, then the part flag
        // and x, y as %7.4f; the flag is 1 on every twentieth record.
        out << vd::format("       %s%26s0123%02d    %d%7.4f%7.4f\r\n", mesh, "", 13, part, x, y);
    };
    // 200,000 records in mesh 523800 come before the drawn mesh, so the reader must pass them
    // first.
    for (int i = 0; i < 200000; ++i)
        record("523800", i % 20 == 0 ? 1 : 0, 0.5, 0.5);
    // 10,000 records alternate between two meshes inside 5339, x stepping by 0.05 and y by
    // sevenths so the parts spread out.
    for (int i = 0; i < 10000; ++i)
        record(i % 2 ? "533912" : "533945", i % 20 == 0 ? 1 : 0, (i % 20) / 20.0, (i % 7) / 7.0);
    // 790,000 trailing records in 553900 bring the file to 1,000,000.
    for (int i = 0; i < 790000; ++i)
        record("553900", i % 20 == 0 ? 1 : 0, 0.5, 0.5);
}

std::string AllPrefectures()
{
    // 48 fields: "1|" and then 47 "0|", so only the first is set.
    std::string flags = "1|";
    for (int i = 1; i < 48; ++i)
        flags += "0|";
    return flags;
}

bool Drawn(const vd::ImageDc& dc)
{
    // Samples every fourth pixel each way, 256 x 192 = 49,152 samples; more than 1,000 non-white
    // ones count as drawn.
    int coloured = 0;
    for (int y = 0; y < 768; y += 4)
        for (int x = 0; x < 1024; x += 4)
            coloured += dc.GetPixel(x, y) != vd::RGB(255, 255, 255);
    return coloured > 1000;
}

void BM_PrefectureAreasFilledAndNamed(benchmark::State& state)
{
    bench::ensureGuiApplication();
    // The override is set before Pelmora() looks up the entry, so the lookup goes to libpelmora.so
    // beside the bench binary.
    vd::LibraryLoader::setOverride("Pelmora.DLL", (BinFolder() / "libpelmora.so").string());
    auto* draw = Pelmora().OnDdSurfaceWhite.fn;
    // A null entry means no callable export; the benchmark is skipped instead of calling through
    // null.
    if (!draw) {
        state.SkipWithError("libpelmora.so not found beside the bench folder");
        return;
    }
    const auto linuxFolder = BenchFolder();
    MakeAreaFile(linuxFolder);
    // The library takes a Windows-form folder ending in a backslash, to which file names are
    // appended; with no Windows form the prefix is empty.
    const std::string folder = vd::toWindowsPath(linuxFolder.string()).value_or("") + "\\";
    vd::ImageDc dc(1024, 768);
    const auto drawOnce = [&] {
        draw(&dc, 0, 7, 0, 0, 1, 5339, 0, 0, 0, -1, 1, 1, 700, 0, 0, 3.2f, 3.2f, AllPrefectures(), "5339", "行政界", "",
             folder + "(AREASBENxx.txt)", folder);
    };
    // One untimed draw checks that something appears before timing starts.
    drawOnce();
    if (!Drawn(dc)) {
        state.SkipWithError("the areas were not drawn");
        return;
    }
    for (auto _ : state)
        drawOnce();
    // Throughput is reported from the size of the generated area file.
    bench::SetFileBytesProcessed(state, linuxFolder / "AREASBEN13.txt");
}
BENCHMARK(BM_PrefectureAreasFilledAndNamed)->Unit(benchmark::kMillisecond);

void BM_CountryThemeDMillionRecords(benchmark::State& state)
{
    bench::ensureGuiApplication();
    vd::LibraryLoader::setOverride("Pelmora.DLL", (BinFolder() / "libpelmora.so").string());
    auto* draw = Pelmora().OnDdSurfaceWhole.fn;
    if (!draw) {
        state.SkipWithError("libpelmora.so not found beside the bench folder");
        return;
    }
    const auto linuxFolder = BenchFolder();
    MakeCountryFile(linuxFolder);
    const std::string folder = vd::toWindowsPath(linuxFolder.string()).value_or("") + "\\";
    vd::ImageDc dc(1024, 768);
    const auto drawOnce = [&] {
        // Same picture size and zoom 3.2 as the area benchmark; the data file is given by its full
        // name rather than a pattern.
        draw(&dc, 7, 1, 3, 0, 0, 0, 0, 0, -1, 1, 0, 700, 0.0f, 0.0f, 3.2f, 3.2f, AllPrefectures(), "5339", "面", "",
             folder + "country-d.txt", folder);
    };
    // Untimed first draw; an unchanged white picture skips the benchmark.
    drawOnce();
    if (!Drawn(dc)) {
        state.SkipWithError("the parts were not drawn");
        return;
    }
    for (auto _ : state)
        drawOnce();
    bench::SetFileBytesProcessed(state, linuxFolder / "country-d.txt");
}
BENCHMARK(BM_CountryThemeDMillionRecords)->Unit(benchmark::kMillisecond);

} // namespace layer_surfaces_bench
