// Fuzz target: BINDER.DAT, the catalogue of point data files, read as the data file dialog reads it,
// its last title looked up as a window that chose it does, then its first title taken out as a
// deletion does.
#include "dialogs/files/BinderFile.h"
#include "fuzz/support/FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = vd::fuzz::writeInputFile("BinderFileFuzz", ".dat", data, size);
    const std::vector<std::string> titles = ReadBinderTitles(path);
    if (!titles.empty())
        (void)FindChosenBinderTitle(titles, titles, int(titles.size()), titles.back());
    (void)RemoveBinderTitle(path, 1, titles.empty() ? std::string() : titles.front(), titles);
    return 0;
}
