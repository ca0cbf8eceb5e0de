// Layer-combination presets kept by Surrick: the document's layer switches go out as seven state
// strings and come back as the preset's; a family switched on that the document has no rows for
// yet takes its rows from its settings file.
#include "app/document/MapDisplayMode.h"
#include "app/layers/LayerFlags.h"
#include "app/layers/LayerSettingsRows.h"
#include "app/libraries/MissingPart.h"
#include "app/document/VeldoranDoc.h"
#include "contracts/bindings/SurrickExports.h"
#include "contracts/surrick.h"
#include "platform/text/Format.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// A flag as one character: -1 as "9"; the 1/10-mesh values 10 and 11 as "A" and "B", so that
// every value keeps one place.
std::string FlagChar(int value)
{
    // -1 becomes "9", which FlagOf reads back as -1; "-1" would take two places.
    if (value == -1)
        return "9";
    if (value == 10 || value == 11)
        return std::string(1, char('A' + value - 10));
    // Any other value is printed in decimal, which keeps one place only for 0-9.
    return vd::format("%d", value);
}

// Reads FlagChar's output back one place at a time. A position past the end or an unknown
// character reads as 0, so a short state switches the missing entries off.
int FlagOf(const std::string& text, std::size_t at)
{
    if (at >= text.size())
        return 0;
    const char c = text[at];
    if (c == '9')
        return -1;
    if (c == 'A' || c == 'B')
        return 10 + (c - 'A');
    return c >= '0' && c <= '8' ? c - '0' : 0;
}

// Entries 0-6 of each tab, entry-major.
template <std::size_t Tabs>
std::string EntryMajor(const std::array<std::array<int, 7>, Tabs>& flags, int tabs = int(Tabs))
{
    std::string out;
    // With two tabs the output runs e0t0 e0t1 e1t0 e1t1 … for 14 characters. ReadEntryMajor reads
    // position e × tabs + t.
    for (int e = 0; e < 7; ++e)
        for (int t = 0; t < tabs; ++t)
            out += FlagChar(flags[t][e]);
    return out;
}

template <std::size_t Tabs>
void ReadEntryMajor(const std::string& text, std::array<std::array<int, 7>, Tabs>& flags, int tabs = int(Tabs))
{
    // Characters missing from a short text give 0, through FlagOf.
    for (int e = 0; e < 7; ++e)
        for (int t = 0; t < tabs; ++t)
            flags[t][e] = FlagOf(text, std::size_t(e * tabs + t));
}

// The texts between the bars of `text` from `from`: `count` of them, then the rest.
std::vector<std::string> SplitBars(const std::string& text, std::size_t from, int count)
{
    // The result always holds count + 1 parts. For example, "a|b|c" from 0 with count 1 gives
    // {"a", "b|c"}, and too few bars pad with empty strings.
    std::vector<std::string> parts;
    for (int i = 0; i < count; ++i) {
        const std::size_t bar = from <= text.size() ? text.find('|', from) : std::string::npos;
        if (bar == std::string::npos) {
            parts.push_back(from < text.size() ? text.substr(from) : std::string());
            // Moving past the end makes every later part empty without another search.
            from = text.size() + 1;
            continue;
        }
        parts.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
    parts.push_back(from < text.size() ? text.substr(from) : std::string());
    return parts;
}

struct PresetAnswer {
    std::array<std::string, 7> states;
    int number = 0;
};

// "s0/s1/.../s6#n": the flag strings hold no "/", so the first four and the last are cut at the
// bars; what lies between belongs to the 1/10 mesh and geology.
std::optional<PresetAnswer> SplitPresetAnswer(const std::string& answer)
{
    // The number follows the last '#', so a '#' earlier in the body stays part of the states.
    const std::size_t hash = answer.rfind('#');
    if (hash == std::string::npos)
        return std::nullopt;
    const std::string body = answer.substr(0, hash);
    PresetAnswer preset;
    // atoi gives 0 when no digits follow the '#'.
    preset.number = std::atoi(answer.c_str() + hash + 1);
    std::size_t at = 0;
    // The first five slashes end states 0-4. For example, "p/l/s/m/f/g1/g2/i#2" gives p, l, s, m,
    // f, then "g1/g2" and i, with number 2.
    for (int i = 0; i < 5; ++i) {
        const std::size_t slash = body.find('/', at);
        if (slash == std::string::npos)
            return std::nullopt;
        preset.states[i] = body.substr(at, slash - at);
        at = slash + 1;
    }
    const std::size_t last = body.rfind('/');
    // If there is no slash after the fifth one, the last slash is the fifth itself (last < at),
    // and the answer is rejected.
    if (last == std::string::npos || last < at)
        return std::nullopt;
    preset.states[5] = body.substr(at, last - at);
    preset.states[6] = body.substr(last + 1);
    return preset;
}

} // namespace

void CVeldoranDoc::OnLayerPreset()
{
    // Nothing happens when Surrick's preset entry point is missing.
    auto* preset = CommandEntryPoint(kPresetPart, Surrick().OnNationDataPreset);
    if (!preset)
        return;
    std::string fine;
    // The 1/10-mesh state is its nine flags, then its rest text between bars, then its values, one
    // character per flag.
    for (int e = 0; e < 9; ++e)
        fine += FlagChar(fineMeshLayers.m_anFineMeshFlag[e]);
    fine += "|" + fineMeshLayers.m_strFineMeshRest + "|";
    for (int v : fineMeshLayers.m_anFineMeshValue)
        fine += FlagChar(v);
    // The geology state is the two layer switches, the lead and the option in decimal, then a bar
    // and the five geology texts separated by bars.
    std::string geologyStates = FlagChar(geology.m_nGeologyLayer) + FlagChar(geology.m_nLandClassLayer) +
                                vd::format("%d%d", geology.m_nGeoLead, geology.m_nGeoOption) + "|";
    for (int e = 0; e < 5; ++e)
        geologyStates += (e == 0 ? "" : "|") + geology.m_astrGeoText[e];
    std::string industry;
    for (int flag : meshLayers.m_anMeshRowFlag[2])
        industry += FlagChar(flag);

    // Which families the document has no rows for yet.
    const int before[8] = {pointLayers.m_anPointRowFlag[0][0],
                           lineLayers.m_anLineRowFlag[0][0],
                           surfaceLayers.m_anSurfaceRowFlag[0][0],
                           meshLayers.m_anMeshRowFlag[0][0],
                           meshLayers.m_anMeshRowFlag[2][0],
                           fineMeshLayers.m_anFineMeshFlag[0],
                           geology.m_nGeologyLayer,
                           geology.m_nLandClassLayer};
    // Besides the seven states, the dialog gets the preset number and each family's overall
    // switch; the mesh switch is 1 when either nature group is on. The mesh state holds two tabs
    // padded with "00", and the industry state is mesh row 2 padded with "00".
    const std::string answer =
        preset(layerChoice.m_nLayerPreset, pointLayers.m_anPointRowFlag[0][6], lineLayers.m_anLineRowFlag[0][6],
               surfaceLayers.m_anSurfaceRowFlag[0][6],
               meshLayers.m_anMeshRowFlag[0][5] == 1 || meshLayers.m_anMeshRowFlag[1][5] == 1 ? 1 : 0,
               fineMeshLayers.m_anFineMeshFlag[5], geology.m_nGeologyLayer, geology.m_nLandClassLayer,
               meshLayers.m_anMeshRowFlag[2][5], EntryMajor(pointLayers.m_anPointRowFlag),
               EntryMajor(lineLayers.m_anLineRowFlag), EntryMajor(surfaceLayers.m_anSurfaceRowFlag),
               EntryMajor(meshLayers.m_anMeshRowFlag, 2) + "00", fine, geologyStates, industry + "00",
               folders.m_strAppDir, environment.m_strEditor);
    // An empty answer, or one SplitPresetAnswer rejects, leaves the document untouched.
    if (answer.empty())
        return;
    const std::optional<PresetAnswer> split = SplitPresetAnswer(answer);
    if (!split)
        return;
    const auto& s = split->states;
    layerChoice.m_nLayerPreset = split->number;
    // States 0-3 are read with the same tab counts they were written with; mesh uses only its two
    // nature tabs.
    ReadEntryMajor(s[0], pointLayers.m_anPointRowFlag);
    ReadEntryMajor(s[1], lineLayers.m_anLineRowFlag);
    ReadEntryMajor(s[2], surfaceLayers.m_anSurfaceRowFlag);
    ReadEntryMajor(s[3], meshLayers.m_anMeshRowFlag, 2);
    // State 6 is the industry row: entries 0-6 of mesh tab 2, one character each.
    for (int e = 0; e < 7; ++e)
        meshLayers.m_anMeshRowFlag[2][e] = FlagOf(s[6], e);
    // The first nine characters of state 4 are the 1/10-mesh flags.
    for (int e = 0; e < 9; ++e)
        fineMeshLayers.m_anFineMeshFlag[e] = FlagOf(s[4], e);
    // Without a bar the state carries no values, so the values are cleared and the stored rest
    // text is kept.
    if (s[4].find('|') != std::string::npos) {
        // A split of count 1 after the first bar gives the rest text up to the next bar, then
        // everything after it, whose first four characters are the values.
        const std::vector<std::string> parts = SplitBars(s[4], s[4].find('|') + 1, 1);
        fineMeshLayers.m_strFineMeshRest = parts[0];
        for (int v = 0; v < 4; ++v)
            fineMeshLayers.m_anFineMeshValue[v] = FlagOf(parts[1], v);
    } else {
        fineMeshLayers.m_anFineMeshValue.fill(0);
    }
    // Characters 0-2 of state 5 give the geology switch, the land-class switch and the lead.
    geology.m_nGeologyLayer = FlagOf(s[5], 0);
    geology.m_nLandClassLayer = FlagOf(s[5], 1);
    geology.m_nGeoLead = FlagOf(s[5], 2);
    if (const std::size_t bar = s[5].find('|'); bar != std::string::npos) {
        // Four splits after the first bar always give five texts; only the fifth can still hold
        // bars.
        const std::vector<std::string> texts = SplitBars(s[5], bar + 1, 4);
        for (int e = 0; e < 5; ++e)
            geology.m_astrGeoText[e] = texts[e];
    }

    // The flags saved before the answer are used here, because the answer has overwritten the ones
    // that showed which families were never set.
    LoadPresetRows(before);
    // Exclusions run after the rows are loaded, so they see the final switches.
    ApplyPresetExclusions();
    repaint.m_nMapDisplayMode = map_display::kMainMap;
    UpdateAllViews();
}

// For each family whose first flag was -1 before the preset, reads rows from that family's
// settings file in the application folder. Only the parts the document keeps are copied, such as
// the first 30 point rows or 15 surface rows.
void CVeldoranDoc::LoadPresetRows(const int (&before)[8])
{
    const auto load = [&](const char* file, LayerFileFamily family) {
        return ReadLayerFileRowsFrom(folders.m_strAppDir + file, family);
    };
    // Only a -1 becomes 0; a value the preset already set is kept.
    const auto unset = [](int& flag) {
        if (flag == -1)
            flag = 0;
    };
    if (before[0] == -1) {
        unset(pointLayers.m_anPointRowFlag[0][0]);
        const LayerFileRows rows = load("DddPFile.dat", LayerFileFamily::Point);
        std::copy_n(rows.names.begin(), 30, pointLayers.m_astrPointName.begin());
        std::copy_n(rows.files.begin(), 30, pointLayers.m_astrPointFile.begin());
        for (int t = 0; t < 6; ++t) {
            pointLayers.m_anPointRowA[t] = rows.value1[t];
            pointLayers.m_anPointRowB[t] = rows.value2[t];
            pointLayers.m_anPointRowC[t] = rows.value3[t];
        }
    }
    if (before[1] == -1) {
        unset(lineLayers.m_anLineRowFlag[0][0]);
        const LayerFileRows rows = load("DddMFile.dat", LayerFileFamily::Line);
        lineLayers.m_astrLineName = rows.names;
        lineLayers.m_astrLineFile = rows.files;
        for (int t = 0; t < 7; ++t)
            lineLayers.m_anLineRowValue[t] = rows.value1[t];
    }
    if (before[2] == -1) {
        unset(surfaceLayers.m_anSurfaceRowFlag[0][0]);
        const LayerFileRows rows = load("DDDSFILE.DAT", LayerFileFamily::Surface);
        std::copy_n(rows.names.begin(), 15, surfaceLayers.m_astrSurfaceName.begin());
        std::copy_n(rows.files.begin(), 15, surfaceLayers.m_astrSurfaceFile.begin());
        for (int t = 0; t < 3; ++t) {
            surfaceLayers.m_anSurfaceRowA[t] = rows.value1[t];
            surfaceLayers.m_anSurfaceRowB[t] = rows.value2[t];
            surfaceLayers.m_anSurfaceRowC[t] = rows.value3[t];
        }
    }
    if (before[3] == -1) {
        unset(meshLayers.m_anMeshRowFlag[0][0]);
        const LayerFileRows rows = load("DDMSFILE.DAT", LayerFileFamily::NatureMesh);
        std::copy_n(rows.names.begin(), 10, meshLayers.m_astrMeshName.begin());
        std::copy_n(rows.files.begin(), 10, meshLayers.m_astrMeshFile.begin());
        // Nature-mesh values are stored flat: group g, row r at 5 × g + r.
        for (int g = 0; g < 2; ++g)
            std::copy_n(rows.value1[g].begin(), 5, meshLayers.m_anNatureMeshValue.begin() + 5 * g);
    }
    if (before[4] == -1) {
        unset(meshLayers.m_anMeshRowFlag[2][0]);
        const LayerFileRows rows = load("DDMCFILE.DAT", LayerFileFamily::IndustryMesh);
        // Industry names and files take mesh rows 10-14, after the ten nature rows.
        std::copy_n(rows.names.begin(), 5, meshLayers.m_astrMeshName.begin() + 10);
        std::copy_n(rows.files.begin(), 5, meshLayers.m_astrMeshFile.begin() + 10);
        meshLayers.m_anIndustryMeshValue = rows.value1[0];
        meshLayers.m_astrIndustryTable = rows.industryTable;
    }
    if (before[5] == -1) {
        unset(fineMeshLayers.m_anFineMeshFlag[0]);
        const LayerFileRows rows = load("DDFTFILE.DAT", LayerFileFamily::FineMesh);
        std::copy_n(rows.names.begin(), 4, fineMeshLayers.m_astrFineMeshName.begin());
    }
    // Geology and land classification share one file, read once when either was unset; each takes
    // only its own parts.
    if (before[6] == -1 || before[7] == -1) {
        const LayerFileRows rows = load("DGEOFILE.DAT", LayerFileFamily::Geology);
        if (before[6] == -1)
            geology.m_astrGeoText[5] = rows.geologyText;
        if (before[7] == -1) {
            geology.m_strLandClassName = rows.landClassName;
            geology.m_strLandClassFile = rows.landClassFile;
        }
    }
}

// Runs each on layer's exclusion in a fixed order: nature mesh, industry mesh, 1/10 mesh, geology,
// land classification. A switch cleared by an earlier step is already off when its own test runs.
// Any layer that is on, point, line and surface included, clears 1/10-mesh entry 6.
void CVeldoranDoc::ApplyPresetExclusions()
{
    // The preset leaves the seismic layer alone: its command is disabled while one is drawn.
    const auto seismicOn = seismic.m_bSeismicLayer;
    const auto probabilistic = seismic.m_anSeisSetting[2], scenario = seismic.m_anSeisSetting[4];
    const auto on = [&](bool layerOn, auto exclude) {
        if (!layerOn)
            return;
        fineMeshLayers.m_anFineMeshFlag[6] = 0;
        exclude();
    };
    on(pointLayers.m_anPointRowFlag[0][6] == 1, [] {});
    on(lineLayers.m_anLineRowFlag[0][6] == 1, [] {});
    on(surfaceLayers.m_anSurfaceRowFlag[0][6] == 1, [] {});
    on(meshLayers.m_anMeshRowFlag[0][5] == 1 || meshLayers.m_anMeshRowFlag[1][5] == 1, [&] { ExcludeForNatureMesh(); });
    on(meshLayers.m_anMeshRowFlag[2][5] == 1, [&] { ExcludeForIndustryMesh(); });
    on(fineMeshLayers.m_anFineMeshFlag[5] == 1, [&] { ExcludeForFineMesh(); });
    on(geology.m_nGeologyLayer == 1, [&] { ExcludeForGeology(true); });
    on(geology.m_nLandClassLayer == 1, [&] { ExcludeForGeology(false); });
    seismic.m_bSeismicLayer = seismicOn;
    seismic.m_anSeisSetting[2] = probabilistic;
    seismic.m_anSeisSetting[4] = scenario;
    // Legend kind 1 is set when geology or land classification ends up on; otherwise the kind is
    // left as it was.
    if (geology.m_nGeologyLayer == 1 || geology.m_nLandClassLayer == 1)
        geology.m_nGeoLegendKind = 1;
}
