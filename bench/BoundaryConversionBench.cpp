// Speed of the municipality boundary conversion: one generated n03 source of 20,000 links with
// 800,000 points (40 a link) and 5,000 areas of four links each, converted into its municipality
// boundary file as Surrick converts it. Under 3 s a file is the aim.
#include "municipal/conversion/SourceFileConversion.h"
#include "platform/fs/PathResolver.h"
#include "platform/text/Format.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace boundary_conversion_bench {

// Sized so that the points alone should fill 20,000 x 40 x 8 = 6,400,000 bytes, the least output
// size accepted before timing.
constexpr int kLinks = 20000;
constexpr int kPointsPerLink = 40;
constexpr int kAreas = 5000;

std::string GeneratedSource()
{
    std::string text = "N03 BENCH\r\n";
    // Header counts in 8-column fields: 30,000 (links plus two per area), then links, areas and
    // areas again.
    text += vd::format("%8d        %8d%8d                %8d\r\n", kLinks + 2 * kAreas, kLinks, kAreas, kAreas);
    for (int link = 1; link <= kLinks; ++link) {
        text += vd::format("L  %6d                  %6d             %6d\r\n", link, 1, kPointsPerLink);
        for (int p = 0; p < kPointsPerLink; ++p) {
            // Each point shifts by link and by index, so no two links repeat: link 1, point 0 is
            // (4860007, 1260003).
            text += vd::format("%8d%8d", 4860000 + link * 7 + p, 1260000 + link * 3 - p);
            // Five points to a record line: indices 4, 9, ... end a line, so a link's 40 points
            // take 8 lines.
            if (p % 5 == 4)
                text += "\r\n";
        }
    }
    for (int area = 0; area < kAreas; ++area) {
        text += vd::format("A         4860000 1260000          %10d%6d\r\n", 25000 + area, 4);
        // Area 0 refers to links 1-4, area 1 to links 5-8, and so on; odd k takes +1 and even k
        // takes -1.
        for (int k = 1; k <= 4; ++k)
            text += vd::format("%6d%6d  ", area * 4 + k, k % 2 ? 1 : -1);
        text += "\r\n";
    }
    text += "D\r\n";
    // One attribute line per area, keyed by the same 25000 + area codes as the area records.
    for (int area = 0; area < kAreas; ++area)
        text += vd::format("DA      %05d   PREF                                            CITY\r\n", 25000 + area);
    return text;
}

void BM_ConvertAdministrativeAreaFile(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "veldoran-boundary-bench";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "n03-001-25.txt", std::ios::binary) << GeneratedSource();
    const std::string win = vd::toWindowsPath(folder.string()).value_or("") + "\\";
    const std::string source = win + "n03-001-25.txt";
    const std::string output = win + "Pg001_25.dat";

    // One conversion runs before timing so that a source converting to too little output skips the
    // benchmark instead of being measured.
    const auto first = municipal::ConvertSourceFile(source, output, municipal::SourceTheme::AdministrativeArea);
    const auto size = std::filesystem::file_size(folder / "Pg001_25.dat");
    if (!first.written || size < std::uintmax_t(kLinks) * kPointsPerLink * 8) {
        state.SkipWithError("the generated source converted to less than its points");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(municipal::ConvertSourceFile(source, output, municipal::SourceTheme::AdministrativeArea));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ConvertAdministrativeAreaFile)->Unit(benchmark::kMillisecond);

} // namespace boundary_conversion_bench
