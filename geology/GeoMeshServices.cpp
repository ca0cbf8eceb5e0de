// What every geology drawer does before it looks at a record: the object's clean start, the
// progress box, the prefectures of a mesh and of the call, the option list, the palette and the
// rock classes of the current era.
#include "geology/GeoMeshRenderer.h"

#include "geology/GeologyPaletteFile.h"
#include "geology/RockTable.h"
#include "layers/settings/prefecture/PrefectureFlagList.h"
#include "meshcode/LayerProgress.h"
#include "meshcode/MeshPrefectureFile.h"

#include <algorithm>

namespace {

// Colour level that palette entries not named in the palette file keep, so their codes fill white.
constexpr int kWhiteLevel = 255;

} // namespace

// Each grid gets kGeoGridSide × kGeoGridSide cells here once; the drawers only refill them.
CGeoMeshRenderer::CGeoMeshRenderer()
    : m_primaryGrid(std::size_t(kGeoGridSide) * kGeoGridSide), m_secondaryGrid(std::size_t(kGeoGridSide) * kGeoGridSide)
{
}

void CGeoMeshRenderer::ShowProgress(int show, const std::string& text, int i, int n)
{
    // With no device context the progress box is skipped.
    if (m_pDC != nullptr)
        meshcode::DrawLayerProgress(*m_pDC, m_nStatusLineY, show, text, i, n);
}

int CGeoMeshRenderer::ReadMeshPrefectures(const std::string& meshCode)
{
    const std::vector<std::string> codes = meshcode::ReadMeshPrefectureLine(m_strDataFolder + "Msh_prft.dat", meshCode);
    // Codes beyond the array's capacity are dropped.
    const std::size_t count = std::min(codes.size(), m_astrMeshPrefectures.size());
    // Slots past count are emptied so a previous mesh's prefectures do not linger; three codes
    // fill slots 0 to 2, clear the rest and return 3.
    for (std::size_t i = 0; i < m_astrMeshPrefectures.size(); ++i)
        m_astrMeshPrefectures[i] = i < count ? codes[i] : std::string();
    return int(count);
}

int CGeoMeshRenderer::FilterDrawnPrefectures(int count, int drawn)
{
    // Clamping keeps the copied range inside the first kGeoMeshPrefectures entries.
    count = std::clamp(count, 0, kGeoMeshPrefectures);
    std::vector<std::string> cell(m_astrMeshPrefectures.begin(), m_astrMeshPrefectures.begin() + count);
    const int read = meshcode::MarkPrefecturesRead(cell, drawn, m_astrDrawnPrefectures);
    // MarkPrefecturesRead may alter the copy; only those first count entries are written back.
    std::copy(cell.begin(), cell.end(), m_astrMeshPrefectures.begin());
    return read;
}

void CGeoMeshRenderer::ParseOptionList(const std::string& flagList)
{
    m_anOptions = ParsePrefectureFlagInput(flagList).flags;
}

void CGeoMeshRenderer::LoadGeologyPalette(int theme, const std::string& applicationFolder)
{
    // Reset on every load so a theme's palette never inherits another theme's colours.
    for (auto& colour : m_anPalette)
        colour = {kWhiteLevel, kWhiteLevel, kWhiteLevel};
    // Sections are numbered from 1 while themes start at 0, so theme 0 reads section 1.
    for (const GeologyPaletteEntry& entry : ReadGeologyPaletteSection(applicationFolder + "GEOLOGY.PLT", theme + 1)) {
        m_anPalette[std::size_t(entry.code)] = {std::int16_t(entry.red), std::int16_t(entry.green), std::int16_t(entry.blue)};
        if (entry.name)
            m_astrClassNames[std::size_t(entry.code)] = *entry.name;
    }
    // The rock names are kept apart from the colours; they name the surface geology's classes.
    if (theme == 0)
        for (const GeologyRockName& rock : ReadGeologyRockNames(applicationFolder + "GEOLOGY.DAT"))
            m_astrClassNames[std::size_t(rock.code)] = rock.name;
}

int CGeoMeshRenderer::ClassifyRockCode(int rock)
{
    // Cleared first so a failed lookup leaves no slot from an earlier record.
    m_nRecordIndex = kGeoNoneSlot;
    const RockClass found = LookUpRockClass(rock, m_nSecondaryCode);
    if (!found.found)
        return 0;
    m_nRecordIndex = found.slot;
    // A negative group means the class has none and never admits it.
    const auto on = [this](int group) { return group >= 0 && m_anRockFlags[std::size_t(group)] == 1; };
    const bool admitted = m_anRockFlags[kRockAll] == 1 || on(found.groups[0]) || on(found.groups[1]);
    // Returns 0 for an unknown code, -1 for a known class filtered out, otherwise its colour
    // class.
    return admitted ? found.colourClass : -1;
}
