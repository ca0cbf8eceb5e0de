// Fuzz target: PLTTFILE.DAT and a colour set, read as the colour-set dialog and the elevation
// legend read them: the list's entries, each set's rows and their ramp, the set written back
// under a listed name, and the list without its first set as a deletion rewrites it, from the
// entries of the lines it holds.
#include "dialogs/files/ColourSetFile.h"
#include "dialogs/files/PaletteListFile.h"
#include "fuzz/support/FuzzScratch.h"
#include "graphics/ColourSet.h"
#include "graphics/TintRamp.h"
#include "platform/fs/rewrite/TextFileRewrite.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vd::fuzz::initialise();
    const std::string path = vd::fuzz::writeApplicationFile("Fuzz/PLTTFILE.DAT", data, size);
    const auto sets = ReadPaletteList(path);
    const std::vector<TintRow> rows = ReadColourSetRows(path);
    const TintRamp ramp = InterpolateTintRamp(rows);
    ColourSetColours colours{};
    for (int k = 0; k < kColourSetClassCount; ++k) {
        const int i = kColourSetClasses[k].rampIndex;
        colours[k] = std::uint32_t(ramp.red[i]) | std::uint32_t(ramp.green[i]) << 8 | std::uint32_t(ramp.blue[i]) << 16;
    }
    if (sets && !sets->empty()) {
        FormatColourSetLines(sets->front().name, sets->front().file, colours);
        vd::TextFileRewrite list(path);
        const std::vector<PaletteListEntry> held = PaletteListEntries(list.lines());
        const std::vector<PaletteListEntry> remaining(held.empty() ? held.end() : held.begin() + 1, held.end());
        if (list.readWhole() && RemovePaletteListEntry(list.lines(), 0, remaining))
            (void)list.write();
    }
    return 0;
}
