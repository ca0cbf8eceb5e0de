// Resolution of Windows-form paths: exact paths (one stat), paths asked in another case with the
// folder listings cached, and the same with every listing made afresh (cold).
#include "platform/fs/PathResolver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace path_bench {

// A data tree as published: upper-case names, one folder of 500 files, another of 50 folders.
// Folder times are put an hour back so their listings count as settled.
class DataTree {
public:
    DataTree()
    {
        // mkdtemp replaces XXXXXX in place with a unique suffix; without a folder nothing can be
        // measured, so the run aborts.
        std::string pattern = (fs::temp_directory_path() / "vd-pathbench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        root_ = pattern;
        const fs::path ksj = root_ / "KSJ" / "N03";
        fs::create_directories(ksj);
        for (int i = 0; i < 500; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "N03-%03d.TXT", i);
            // Opening with "w" creates an empty file; a file that cannot be created is simply left
            // out.
            std::FILE* f = std::fopen((ksj / name).c_str(), "w");
            if (f)
                std::fclose(f);
        }
        // 50 folders PFCTR0 to PFCTR49, each holding one folder with a Japanese name.
        for (int i = 0; i < 50; ++i)
            fs::create_directories(root_ / "MAPELMNT" / ("PFCTR" + std::to_string(i)) / "都道府県");
        // The recursive listing does not yield the root itself, so the root is aged separately
        // afterwards.
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            if (entry.is_directory())
                age(entry.path());
        age(root_);
    }
    ~DataTree()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // The Windows form of a path below the tree.
    std::string win(const std::string& relative) const
    {
        // Prefixes Z: and turns every slash into a backslash: /tmp/vd-pathbench-ab12cd/KSJ becomes
        // Z:\tmp\vd-pathbench-ab12cd\KSJ.
        std::string result = "Z:";
        for (char c : (root_ / relative).string())
            result += c == '/' ? '\\' : c;
        return result;
    }

private:
    static void age(const fs::path& folder)
    {
        // UTIME_OMIT leaves the access time alone; the modification time is set 3,600 seconds
        // before now, and a failure is ignored.
        timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
        utimensat(AT_FDCWD, folder.c_str(), times, 0);
    }

    fs::path root_;
};

const DataTree& tree()
{
    // Built on first use and shared by every benchmark, then removed at program exit.
    static const DataTree instance;
    return instance;
}

void resolve(benchmark::State& state, const std::string& path, bool cold)
{
    // One resolution before timing both checks the path and fills the folder cache for the cached
    // cases.
    if (!vd::resolvePath(path)) {
        state.SkipWithError("path does not resolve");
        return;
    }
    for (auto _ : state) {
        // Clearing inside the timed loop means the cold figures include the clearing itself.
        if (cold)
            vd::clearFolderCache();
        benchmark::DoNotOptimize(vd::resolvePath(path));
    }
}

void BM_ResolveExactCase(benchmark::State& state)
{
    resolve(state, tree().win("KSJ/N03/N03-250.TXT"), false);
}

void BM_ResolveOtherCaseCached(benchmark::State& state)
{
    // Every part is in lower case, so no part matches the tree exactly.
    resolve(state, tree().win("ksj/n03/n03-250.txt"), false);
}

void BM_ResolveOtherCaseCold(benchmark::State& state)
{
    resolve(state, tree().win("ksj/n03/n03-250.txt"), true);
}

void BM_ResolveLastNameCached(benchmark::State& state)
{
    // Only the file name differs in case from the tree.
    resolve(state, tree().win("KSJ/N03/n03-250.txt"), false);
}

void BM_ResolveLastNameCold(benchmark::State& state)
{
    resolve(state, tree().win("KSJ/N03/n03-250.txt"), true);
}

void BM_ResolveJapaneseCached(benchmark::State& state)
{
    // Lower-case folder names with a Japanese last name; pfctr42 is one of the 50 folders.
    resolve(state, tree().win("mapelmnt/pfctr42/都道府県"), false);
}

void BM_ResolveJapaneseCold(benchmark::State& state)
{
    resolve(state, tree().win("mapelmnt/pfctr42/都道府県"), true);
}

void BM_ResolveMissingCached(benchmark::State& state)
{
    // Files run from 000 to 499, so this path never resolves; there is no resolve check, and the
    // failing lookup is what is timed.
    const std::string path = tree().win("ksj/n03/n03-999.txt");
    for (auto _ : state)
        benchmark::DoNotOptimize(vd::resolvePath(path));
}

BENCHMARK(BM_ResolveExactCase);
BENCHMARK(BM_ResolveOtherCaseCached);
BENCHMARK(BM_ResolveOtherCaseCold);
BENCHMARK(BM_ResolveLastNameCached);
BENCHMARK(BM_ResolveLastNameCold);
BENCHMARK(BM_ResolveJapaneseCached);
BENCHMARK(BM_ResolveJapaneseCold);
BENCHMARK(BM_ResolveMissingCached);

} // namespace path_bench
