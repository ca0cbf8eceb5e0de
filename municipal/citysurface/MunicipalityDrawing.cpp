// The municipality files of the listed prefectures with their labels, then their coastlines.
#include "municipal/citysurface/MunicipalityAreas.h"

#include "platform/text/Cp932.h"
#include "platform/text/Cp932Text.h"
#include "platform/text/Numbers.h"

#include <map>

namespace {

// A coastline pen code of 20 means no coastlines are drawn.
constexpr int kNoCoastlinePen = 20;
// COLORREF stores 0x00BBGGRR, so 0xFF0000 is blue and 0x0000FF is red.
constexpr vd::COLORREF kBlue = 0xFF0000;
constexpr vd::COLORREF kWhite = 0xFFFFFF;

// The index of a code's positions 2-4; -1 when they are not three digits.
int LabelIndex(std::string_view code)
{
    // Example: "13101" gives "101" and so 101; a code shorter than five characters gives -1.
    if (code.size() < 5)
        return -1;
    const std::string_view digits = code.substr(2, 3);
    for (char c : digits)
        if (c < '0' || c > '9')
            return -1;
    return vd::parseInt(digits);
}

// The name field of a ledger record (raw CP932), as UTF-8.
std::string LedgerName(const municipal::LedgerRecord& record)
{
    return vd::cp932Mid(vd::cp932ToUtf8(record.text()), surrick::kNameColumn, surrick::kNameWidth);
}

void DrawCoastline(CMunicipalityRenderer& r, const std::string& path)
{
    // A coastline file that cannot be opened is skipped without a message.
    municipal::BoundaryFileReader reader(municipal::BoundaryFileKind::Coastline);
    if (!reader.open(path))
        return;
    // After the loop the polygon pen is selected, not the pen that was selected before this one.
    r.m_dc.SelectObject(r.m_penCoastline);
    municipal::BoundaryArea area;
    // Open areas are skipped here but reading goes on, unlike the municipality loop, which stops
    // at the first open area.
    while (reader.nextArea(area))
        if (area.closed)
            surrick::DrawArea(r, surrick::ProjectArea(r, area), false);
    r.m_dc.SelectObject(r.m_penPolygon);
}

} // namespace

void CMunicipalityRenderer::DrawMunicipalities(const std::string& boundaryRoot, const std::string& coastlineRoot)
{
    m_nWork = 0;
    const surrick::MunicipalityTools tools(*this, m_nColourCode);
    const std::string prefix = surrick::MunicipalityFilePrefix(boundaryRoot);
    // Ones digit 1 turns labels on and tens digit 1 labels every area: 11 labels all areas, 1
    // labels only areas of more than 40 points, and 10 labels none.
    const bool labels = m_nLabelFlags % 10 == 1;
    const bool allLabels = m_nLabelFlags / 10 == 1;
    for (const std::string& prefecture : m_astrPrefectures) {
        // Set for each prefecture because it is reset to black below; a negative colour code, as
        // the plain entry gives, draws white labels.
        m_dc.SetTextColor(m_nColourCode < 0 ? kWhite : kBlue);
        municipal::BoundaryFileReader reader(municipal::BoundaryFileKind::Municipality);
        // With an empty prefix the prefecture's municipalities are skipped, but its coastline is
        // still drawn.
        if (!prefix.empty() && reader.open(boundaryRoot + "CITYPLGN\\" + prefix + prefecture + ".dat")) {
            std::map<int, std::string> names;
            municipal::LedgerRecord record;
            // The ledger records come before the areas; a later record with the same index
            // overwrites the name, and each name is cut at its first space.
            while (reader.nextLedgerRecord(record)) {
                const int index = labels ? LabelIndex(record.text()) : -1;
                if (index >= 0) {
                    const std::string name = LedgerName(record);
                    names[index] = name.substr(0, name.find(' '));
                }
            }
            municipal::BoundaryArea area;
            while (reader.nextArea(area)) {
                // The first open area ends this file's municipalities.
                if (!area.closed)
                    break;
                const std::vector<vd::Point> points = surrick::ProjectArea(*this, area);
                surrick::DrawArea(*this, points, m_nFillFlag != 0);
                if (!labels || !(allLabels || points.size() > surrick::kLabelPointThreshold))
                    continue;
                const auto at = surrick::LabelPoint(*this, points);
                const auto name = names.find(LabelIndex(area.code));
                // The label is drawn only when the mean point lies inside the drawn rectangle and
                // the area's index has a name.
                if (at && name != names.end())
                    m_dc.TextOut(at->x, at->y, name->second);
            }
        }
        m_dc.SetTextColor(vd::RGB(0, 0, 0));
        if (!coastlineRoot.empty() && m_nCoastlinePenCode != kNoCoastlinePen)
            DrawCoastline(*this, coastlineRoot + "COASTC23\\LN59L_" + prefecture + ".dat");
    }
}
