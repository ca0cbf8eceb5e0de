/*
 * Reads the palette list to find a colour set's file, loads that set's tint rows into the colour
 * scheme, and turns them into the red, green and blue tint ramp and the sea colour. BuildTintRamp
 * calls LoadColourSet itself with the scheme's current palette number and builds nothing when no
 * rows were read. A missing set falls back to ATLAS1.PLT and resets that number to 0, so later
 * builds use the fallback too.
 */
#include "app/document/ColourSetLoad.h"

#include "app/document/FileExists.h"
#include "dialogs/files/PaletteListFile.h"
#include "graphics/TintRamp.h"
#include "platform/fs/TextReader.h"
#include "platform/fs/rewrite/ListLook.h"

#include <optional>

namespace {

struct PaletteListLine {
    std::string name;
    std::string file;
};

// Line `number` (from 0, every line counts) of the list of colour sets; nullopt past its end.
std::optional<PaletteListLine> readPaletteListLine(const std::string& listPath, int number)
{
    if (number < 0)
        return std::nullopt;
    vd::TextReader reader;
    if (!reader.open(listPath))
        return std::nullopt;
    std::string line;
    for (int n = 0; reader.readLine(line); ++n) {
        if (n < number)
            continue;
        // Text before the first '$' is the set's name and the rest is its file. A line without '$'
        // is all name and no file, which LoadColourSet treats as a missing set.
        const auto dollar = line.find('$');
        if (dollar == std::string::npos)
            return PaletteListLine{line, ""};
        return PaletteListLine{line.substr(0, dollar), line.substr(dollar + 1)};
    }
    return std::nullopt;
}

} // namespace

int LoadColourSet(ColourScheme& colours, const AppFolders& folders, int paletteNo)
{
    // The list and the set's file as one: no deletion of another window between them.
    const std::string list = PaletteListPath(folders.m_strPaletteDir);
    const vd::ListLook look(list);
    const auto entry = readPaletteListLine(list, paletteNo);
    const std::string setName = entry ? entry->name : std::string();
    std::string path = folders.m_strPaletteDir + (entry ? entry->file : std::string());
    // A missing line, an empty file part and an unopenable file all fall back to ATLAS1.PLT. The
    // name from the line, if any, still goes to DetectReliefStyle.
    if (!entry || entry->file.empty() || FileExists(path) != 1) {
        colours.m_nPaletteNo = 0;
        path = folders.m_strPaletteDir + "ATLAS1.PLT";
    }

    colours.m_aTintRows = ReadColourSetRows(path);
    colours.m_strReliefStyle = DetectReliefStyle(colours.m_aTintRows, setName);
    // A count of 0 is what makes BuildTintRamp give up with -1.
    return int(colours.m_aTintRows.size());
}

int BuildTintRamp(ColourScheme& colours, const AppFolders& folders, const DepthSelection& depth)
{
    if (LoadColourSet(colours, folders, colours.m_nPaletteNo) == 0)
        return -1;
    TintRamp ramp = InterpolateTintRamp(colours.m_aTintRows);
    // The submarine relief shows the sea floor: the sea itself turns pale.
    if (depth.m_nSubmarineLayer == 1 && depth.m_anSubmarineSetting[0] == 1) {
        ramp.red[0] = 245;
        ramp.green[0] = 245;
        ramp.blue[0] = 255;
    }
    colours.m_anTintRed = ramp.red;
    colours.m_anTintGreen = ramp.green;
    colours.m_anTintBlue = ramp.blue;
    // The sea colour is ramp entry 0, so it follows the pale override above.
    colours.m_crSeaColour = vd::RGB(ramp.red[0], ramp.green[0], ramp.blue[0]);
    return 1;
}
