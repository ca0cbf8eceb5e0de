// Building the intermediate depth files of one block (3 x 3 first-level meshes) from the 16 full
// depth text files around it: 614,400 soundings, one for every 500 m cell of 16 square degrees.
// The depth maps of a 7 x 7 block (560 x 560 cells) at 1024 x 768: tint, relief and contours.
#include "bench/BenchSupport.h"
#include "contracts/ombrisk.h"
#include "platform/dc/ImageDc.h"
#include "platform/text/Format.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "submarine/DepthFileBuilder.h"
#include "submarine/SubmarineOverviewProjection.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>

namespace submarine_bench {

// A depth for every cell of the square, varying with the position.
void WriteFullDepthFile(const std::filesystem::path& folder, int latitude, int longitude)
{
    // Each file covers one square degree as 240 rows by 160 columns, 38,400 lines of flag,
    // cell-centre latitude, cell-centre longitude and depth; row 0, column 0 of DP33_133.txt reads
    // "0 33.002083 133.003125 50", and depths run from 50 to 3049.
    std::ofstream out(folder / vd::format("DP%d_%d.txt", latitude, longitude), std::ios::binary);
    for (int row = 0; row < 240; ++row)
        for (int column = 0; column < 160; ++column)
            out << vd::format("%d %.6f %.6f %d\r\n", (row + column) % 2, latitude + (row + 0.5) / 240.0,
                              longitude + (column + 0.5) / 160.0, 50 + (row * 7 + column * 3) % 3000);
}

void BM_DepthFilesOfOneBlock(benchmark::State& state)
{
    const std::filesystem::path home = bench::ScratchHome();
    const std::filesystem::path folder = home / "depth";
    std::filesystem::create_directories(folder / "SEAFLOOR");
    for (int latitude = 33; latitude <= 36; ++latitude)
        for (int longitude = 133; longitude <= 136; ++longitude)
            WriteFullDepthFile(folder, latitude, longitude);
    // The folder goes to the library in Windows form with its closing backslash, as the Ombrisk
    // entry points expect.
    const std::string depthFolder = vd::ui::toWindowsForm(folder.string()) + "\\";
    vd::ImageDc dc(1024, 768);
    const SubmarineOverviewProjection projection(300, 0);
    {
        // One untimed build comes first, so that a block that does not give its nine files skips
        // the benchmark instead of timing a failure; the scope ends this builder before the timed
        // loop.
        DepthFileBuilder builder(dc, projection, depthFolder, 768, 1024);
        builder.Build({34, 134});
        if (builder.FilesWritten() != 9) {
            state.SkipWithError("the block did not give its nine files");
            return;
        }
    }
    // Every pass makes a new builder and rebuilds the same nine files over those of the pass
    // before.
    for (auto _ : state) {
        DepthFileBuilder builder(dc, projection, depthFolder, 768, 1024);
        builder.Build({34, 134});
        benchmark::DoNotOptimize(builder.FilesWritten());
    }
}
BENCHMARK(BM_DepthFilesOfOneBlock)->Unit(benchmark::kMillisecond);

// The 49 intermediate files of the 7 x 7 block from mesh 5235: a sea floor falling to the
// south-east with ridges, and a corner of land (no data) in the north-west.
std::string SevenBySevenFolder()
{
    const std::filesystem::path folder = bench::ScratchHome() / "depth7";
    std::filesystem::create_directories(folder / "SEAFLOOR");
    for (int meshRow = 0; meshRow < 7; ++meshRow)
        for (int meshColumn = 0; meshColumn < 7; ++meshColumn) {
            std::string bytes;
            // Each file holds 160 x 160 depths of two bytes, low byte first (51,200 bytes); the
            // whole block is 1,120 x 1,120 cells, with row 0 at the north.
            for (int r = 0; r < 160; ++r)
                for (int c = 0; c < 160; ++c) {
                    const int row = meshRow * 160 + r;
                    const int column = meshColumn * 160 + c;
                    // For example, row 0, column 100 gives 20 + 300 + 0 = 320; the deepest cells
                    // stay under 7,000, well within the two bytes.
                    const int depth =
                        row < 100 && column < 100
                            ? 0
                            : 20 + 3 * (row + column) + int(250.0 * std::sin(row / 37.0) * std::cos(column / 23.0));
                    bytes.push_back(char(depth & 0xFF));
                    bytes.push_back(char((depth >> 8) & 0xFF));
                }
            // Rows name the files from 58 down to 52 and columns from 35 to 41, so Sf5235.dat is
            // the south-west file, the mesh code the draws pass.
            std::ofstream(folder / "SEAFLOOR" / vd::format("Sf%d%2d.dat", 58 - meshRow, 35 + meshColumn),
                          std::ios::binary)
                << bytes;
        }
    return vd::ui::toWindowsForm(folder.string()) + "\\";
}

enum class DepthMap { Tint, Relief, Contour };

void DrawDepthMap(vd::ImageDc& dc, const std::string& folder, DepthMap map)
{
    // The block is 7 x 2400 = 16,800 arc-seconds high and 7 x 3600 = 25,200 wide, so scaleX comes
    // to about 0.0406 and scaleY to about 0.0457 pixels per arc-second, filling 1024 x 768.
    constexpr int kWest = 135 * 3600;
    constexpr int kSouth = 52 * 2400;
    constexpr int kEast = kWest + 7 * 3600;
    constexpr int kNorth = kSouth + 7 * 2400;
    const float scaleX = 1024.0f / float(kEast - kWest);
    const float scaleY = 768.0f / float(kNorth - kSouth);
    switch (map) {
    case DepthMap::Tint:
        OnSubmarineTpgraphyMesh(&dc, folder, "5235", 768, 1024, 0, 0, 0, 0, scaleX, scaleY, kEast, kNorth, kWest,
                                kSouth, 7, 0xFFFF00);
        break;
    // Relief passes 0 as baseColour, which it never reads.
    case DepthMap::Relief:
        OnSubmarineTpgraphyRelief(&dc, folder, "5235", 768, 1024, 0, 0, 0, 0, scaleX, scaleY, kEast, kNorth, kWest,
                                  kSouth, 7, 0);
        break;
    // Source 1 draws the contours from the intermediate files written above, not from depth text
    // files.
    case DepthMap::Contour:
        OnSubmarineContour(&dc, folder, "5235", 768, 1024, 1, 1, 0, 0, 0, scaleX, scaleY, kEast, kNorth, kWest, kSouth,
                           7, 0xFFFF00);
        break;
    }
}

void BM_DepthMapOfSevenBySeven(benchmark::State& state, DepthMap map)
{
    const std::string folder = SevenBySevenFolder();
    vd::ImageDc dc(1024, 768);
    // The picture is cleared once; the timed passes draw over the previous drawing without
    // clearing.
    dc.FillSolidRect(0, 0, 1024, 768, vd::RGB(255, 255, 255));
    DrawDepthMap(dc, folder, map);
    // The contour map has to reach only 10,000 drawn pixels, a tenth of the 100,000 asked of the
    // tint and relief maps.
    if (bench::DrawnPixels(dc) < 100000 / (map == DepthMap::Contour ? 10 : 1)) {
        state.SkipWithError("the depth map drew too little");
        return;
    }
    for (auto _ : state)
        DrawDepthMap(dc, folder, map);
}
// Three registrations time the same function, one for each map kind, under the names tint, relief
// and contour.
BENCHMARK_CAPTURE(BM_DepthMapOfSevenBySeven, tint, DepthMap::Tint)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DepthMapOfSevenBySeven, relief, DepthMap::Relief)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DepthMapOfSevenBySeven, contour, DepthMap::Contour)->Unit(benchmark::kMillisecond);

} // namespace submarine_bench
