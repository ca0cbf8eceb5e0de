// The search that ｱﾙﾊﾞﾑを削除 makes before an album file goes: every point data file of the
// application folder read and each file its lines name looked up on disk, compared by device and
// inode. Full data files (2,700 points each) under 1, 10 and 99 titles; the points name texts and
// pictures in the letter case the album update writes (lower), which the disk does not have, and
// a few an album of the album's name in a folder that is not there.
#include "app/document/AppFolders.h"
#include "app/registration/SharedFileRemoval.h"
#include "bench/BenchSupport.h"
#include "dialogs/files/BinderFile.h"
#include "platform/sys/ApplicationFolder.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace shared_file_removal_bench {

namespace fs = std::filesystem;

constexpr int kPointsAFile = 2700;

void WriteLines(const fs::path& file, int count, int first)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int i = first; i < first + count; ++i) {
        // One point in a hundred shows an album of the same name elsewhere, which is looked up.
        if (i % 100 == 0)
            out << "album" << i << " 34.4100 135.3100 item @:photos\\bench.alb @:photos\\bench.alb\r\n";
        else
            out << "point" << i << " 34.4100 135.3100 item @:text\\tera" << i % 50 << ".txt @:pict\\hills.bmp\r\n";
    }
}

void SearchBeforeRemoval(benchmark::State& state)
{
    const int titles = int(state.range(0));
    const fs::path home = bench::ScratchHome();
    const fs::path source = home / "SOURCE";
    std::ofstream catalogue(source / kBinderFileName, std::ios::binary | std::ios::trunc);
    for (int n = 1; n <= titles; ++n) {
        catalogue << "HD" << n << "\r\n";
        WriteLines(source / BinderSourceFileName(n), kPointsAFile, n * kPointsAFile);
    }
    catalogue.close();
    WriteLines(source / kCommonAreaFileName, kPointsAFile, 0);
    fs::create_directories(home / "TEXT");
    for (int i = 0; i < 50; ++i)
        std::ofstream(home / "TEXT" / ("TERA" + std::to_string(i) + ".TXT")) << "text\r\n";
    // The folders as a user's are: changed long ago, so their listings are kept between lookups.
    for (const char* folder : {"", "SOURCE", "TEXT", "PICT", "ALBUM"}) {
        const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
        utimensat(AT_FDCWD, (home / folder).c_str(), times, 0);
    }

    AppFolders folders;
    folders.m_strAppDir = vd::applicationFolder();
    folders.m_strSourceDir = folders.m_strAppDir + "SOURCE\\";
    const fs::path album = home / "ALBUM" / "BENCH.alb";
    const std::string albumWin = folders.m_strAppDir + "ALBUM\\BENCH.alb";
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(album) << "page\r\n";
        state.ResumeTiming();
        if (!RemoveFileNoPointNames(folders, albumWin))
            state.SkipWithError("the album no line names was kept");
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kPointsAFile) * (titles + 1));
}
BENCHMARK(SearchBeforeRemoval)->Arg(1)->Arg(10)->Arg(99)->Unit(benchmark::kMillisecond);

} // namespace shared_file_removal_bench
