/*
 * Runs the 1:200,000 sheet chooser on the shared sheet select template, with its own caption. Each
 * fill looks up the bounds of m_strRegion, keeps them as texts, and lets the shared filler offer
 * the caller's index lines, preselecting m_strChosenName. A region button's caption becomes the
 * region and triggers a refill. A combo selection resolves back to its index line, shows its
 * latitude and longitude fields and stores its name columns. ReadSheetChooserLines prepares the
 * index lines for a sheet addition.
 */
#include "municipal/sheets/SheetChooserDialog.h"

#include "basemap/projection/RegionBounds.h"
#include "basemap/sheetindex/SheetSelectTemplate.h"
#include "municipal/SurrickModule.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/TemplateRegistry.h"

namespace {

using namespace sheetselect;
using namespace vd::ui;

DialogTemplate SheetChooserTemplate()
{
    DialogTemplate t = SheetSelectTemplate();
    t.caption = " 1/20万地勢図を指定する";
    return t;
}

const TemplateRegistration sheetChooserDialogRegistration(kSurrickModule, {SheetChooserTemplate()});

} // namespace

CDlgSheetChooser::CDlgSheetChooser() : vd::Dialog(IDD)
{
    OnControlRange(vd::BN_CLICKED, IDC_FIRST_REGION, IDC_LAST_REGION, [this](int id) { OnRegionButton(id); });
    OnControl(vd::CBN_SELCHANGE, IDC_SHEET_COMBO, [this] { ChooseSelectedSheet(); });
    OnControl(vd::CBN_DBLCLK, IDC_SHEET_COMBO, [this] { OnSheetDblClk(); });
}

bool CDlgSheetChooser::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    FillSheetList();
    return true;
}

void CDlgSheetChooser::FillSheetList()
{
    RegionBounds bounds;
    ApplyRegionBounds(m_strRegion, bounds);
    m_strEastBound = bounds.east;
    m_strWestBound = bounds.west;
    m_strNorthBound = bounds.north;
    m_strSouthBound = bounds.south;
    SetDlgItemText(IDC_REGION_NAME, m_strRegion);

    FillSheetSelectList(*this, m_astrSheetLine, bounds, m_strChosenName);
}

void CDlgSheetChooser::OnRegionButton(int id)
{
    // The button's caption is the region name that the next fill looks up.
    m_strRegion = GetDlgItemText(id);
    FillSheetList();
}

bool CDlgSheetChooser::ChooseSelectedSheet()
{
    auto* combo = item<vd::ComboBox>(IDC_SHEET_COMBO);
    if (!combo || combo->GetCurSel() < 0)
        return false;
    const int found = FindSheetSelectLine(m_astrSheetLine, combo->GetLBText(combo->GetCurSel()));
    if (found < 0)
        return false;
    m_nSelectedLine = found;
    const SheetIndexLine& line = m_astrSheetLine[found];
    SetDlgItemText(IDC_LATITUDE, line.Field(22, 8));
    SetDlgItemText(IDC_LONGITUDE, line.Field(32, 9));
    m_strChosenName = line.NameColumns();
    return true;
}

void CDlgSheetChooser::OnSheetDblClk()
{
    // A double-click ends with OK only when the selection resolves to an index line.
    if (ChooseSelectedSheet())
        EndDialog(vd::IDOK);
}

std::vector<SheetIndexLine> ReadSheetChooserLines(const std::string& indexPath)
{
    std::vector<SheetIndexLine> lines;
    auto index = ReadSheetIndex(indexPath);
    if (!index)
        return lines;
    for (SheetIndexLine& line : *index) {
        if (line.IsComment())
            continue;
        // Only "Ｂ" marks a sheet left out here; HasSheetMark also takes "Ｏ".
        const std::string text = vd::cp932ToUtf8(line.Raw());
        // The first character is skipped whole, so a three-byte UTF-8 first character sets first
        // to 3, and a leading "Ｂ" does not exclude the line.
        std::size_t first = 1;
        while (first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80)
            ++first;
        if (text.size() > first && text.find("Ｂ", first) != std::string::npos)
            continue;
        lines.push_back(std::move(line));
    }
    return lines;
}
