// Fuzz target: RoutMstr.dat / AreaMstr.dat as the route map dialogs read them, then rewritten
// without one entry or with one renamed, found by its line (the first byte chooses which and how).
#include "dialogs/files/RouteMasterFile.h"
#include "fuzz/support/FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string path = vd::fuzz::writeInputFile("RouteMasterFileFuzz", ".dat", data + 1, size - 1);
    const std::vector<std::string> entries = ReadRouteMasterEntries(path);
    for (const std::string& entry : entries) {
        RouteMasterName(entry);
        RouteMasterFile(entry);
    }
    // The entry shown at `index`, or one another window took away meanwhile.
    const int index = data[0] % 16;
    const std::string entry = index < int(entries.size()) ? entries[std::size_t(index)] : "消えた@x";
    if (data[0] & 0x80)
        RewriteRouteMaster(path, index, entry, std::nullopt);
    else
        RewriteRouteMaster(path, index, entry, "改名@" + RouteMasterFile(entry));
    return 0;
}
