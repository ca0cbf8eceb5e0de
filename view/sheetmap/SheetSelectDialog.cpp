/*
 * Registers the sheet selection dialog's template and runs the dialog. A region button makes its
 * caption the region, and FillSheetList turns the region into bounds and refills the sheet combo
 * from m_astrIndexLine. Selecting or double-clicking an entry finds its index line and shows that
 * line's corner fields. A modal run ends through the base OnOK or OnCancel; a modeless one sets
 * m_nModeless to 2 or 3 and posts WM_VIEWDIALOGDONE to the view, which then calls
 * HandleSheetDialogDone.
 */
#include "view/sheetmap/SheetSelectDialog.h"

#include "basemap/projection/RegionBounds.h"
#include "basemap/sheetindex/SheetSelectTemplate.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "view/common/ViewMessages.h"

#include <algorithm>

namespace {

using namespace vd::ui;

using namespace sheetselect;

// A static object, so the registration is made while the program's statics are initialised.
const TemplateRegistration sheetSelectDialogRegistration(kProgramModule, {SheetSelectTemplate()});

// Whether a text is digits with a point where the pattern has one ("dd.dddd").
bool matchesDigits(const std::string& text, std::string_view pattern)
{
    // A length mismatch fails at once, so "dd.dddd" means exactly seven characters: "35.1234"
    // passes, "5.1234" fails.
    if (text.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (pattern[i] == '.' ? text[i] != '.' : (text[i] < '0' || text[i] > '9'))
            return false;
    return true;
}

// A sheet line has a name and both corner texts. The rest of an over-long line, read as a piece
// of its own, has not, so it is never offered as a sheet.
bool isSheetLine(const SheetIndexLine& line)
{
    // The name columns need at least one non-blank character, and both corner texts must fit their
    // exact shapes.
    return line.NameColumns().find_first_not_of(' ') != std::string::npos &&
           matchesDigits(line.LatitudeText(), "dd.dddd") && matchesDigits(line.LongitudeText(), "ddd.dddd");
}

} // namespace

CDlgSheetSelect::CDlgSheetSelect(vd::Window* parent) : vd::Dialog(IDD, parent)
{
    connect();
}

// m_nModeless is not set here; OnOK, OnCancel and OnSheetDblClk act modeless only once it is
// nonzero.
CDlgSheetSelect::CDlgSheetSelect(ModelessTag, vd::Window* view) : m_pView(view)
{
    connect();
}

bool CDlgSheetSelect::Create()
{
    return vd::Dialog::Create(IDD, nullptr);
}

void CDlgSheetSelect::connect()
{
    // One handler covers the whole range of region buttons; the id tells which button's caption to
    // read.
    OnControlRange(vd::BN_CLICKED, IDC_FIRST_REGION, IDC_LAST_REGION, [this](int id) { OnRegionButton(id); });
    OnControl(vd::CBN_SELCHANGE, IDC_SHEET_COMBO, [this] { OnSheetSelChange(); });
    OnControl(vd::CBN_DBLCLK, IDC_SHEET_COMBO, [this] { OnSheetDblClk(); });
}

// Modeless OnOK reaches this through UpdateData, so the bounds stay empty until the list is next
// filled.
void CDlgSheetSelect::DoDataExchange(vd::DataExchange&)
{
    // The bounds are derived from the region each time the list is filled; no control is bound.
    m_strEastBound.clear();
    m_strNorthBound.clear();
    m_strWestBound.clear();
    m_strSouthBound.clear();
}

bool CDlgSheetSelect::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    // The list is filled after the base initialisation, so the combo and the region label already
    // exist.
    FillSheetList();
    return true;
}

void CDlgSheetSelect::FillSheetList()
{
    RegionBounds bounds;
    ApplyRegionBounds(m_strRegion, bounds);
    m_strEastBound = bounds.east;
    m_strNorthBound = bounds.north;
    m_strWestBound = bounds.west;
    m_strSouthBound = bounds.south;
    SetDlgItemText(IDC_REGION_NAME, m_strRegion);

    FillSheetSelectList(*this, m_astrIndexLine, bounds, m_strChosenName);
}

void CDlgSheetSelect::OnRegionButton(int id)
{
    m_strRegion = GetDlgItemText(id);
    FillSheetList();
}

bool CDlgSheetSelect::ChooseSelectedSheet()
{
    auto* combo = item<vd::ComboBox>(IDC_SHEET_COMBO);
    // With no combo or no selection (-1), m_nChosenLine is left as it was.
    if (!combo || combo->GetCurSel() < 0)
        return false;
    const int found = FindSheetSelectLine(m_astrIndexLine, combo->GetLBText(combo->GetCurSel()));
    // A combo text that matches no line is recorded as -1.
    m_nChosenLine = found;
    if (found < 0)
        return false;
    const SheetIndexLine& line = m_astrIndexLine[found];
    // The corner texts are taken from fixed columns of the line: 8 characters from column 22 and 9
    // from column 32.
    SetDlgItemText(IDC_LATITUDE, line.Field(22, 8));
    SetDlgItemText(IDC_LONGITUDE, line.Field(32, 9));
    m_strChosenName = line.NameColumns();
    return true;
}

void CDlgSheetSelect::OnSheetSelChange()
{
    ChooseSelectedSheet();
}

void CDlgSheetSelect::OnSheetDblClk()
{
    if (!ChooseSelectedSheet())
        return;
    // A modeless dialog goes through OnOK so that the view hears of the choice; a modal one closes
    // with IDOK.
    if (m_nModeless != 0)
        OnOK();
    else
        EndDialog(vd::IDOK);
}

void CDlgSheetSelect::OnOK()
{
    if (m_nModeless == 0) {
        vd::Dialog::OnOK();
        return;
    }
    UpdateData(true);
    if (m_pView) {
        // Without a view nothing is posted and the state stays as it was.
        m_nModeless = 2;
        m_pView->PostMessage(WM_VIEWDIALOGDONE, 1, 0);
    }
}

void CDlgSheetSelect::OnCancel()
{
    if (m_nModeless == 0) {
        vd::Dialog::OnCancel();
        return;
    }
    if (m_pView) {
        m_nModeless = 3;
        m_pView->PostMessage(WM_VIEWDIALOGDONE, 2, 0);
    }
}

std::vector<SheetIndexLine> ReadSheetSelectLines(const std::string& indexPath, bool admitMarked)
{
    std::vector<SheetIndexLine> lines;
    // An index that cannot be read gives an empty list.
    auto index = ReadSheetIndex(indexPath);
    if (!index)
        return lines;
    for (SheetIndexLine& line : *index) {
        if (line.IsComment() || (line.IsMarked() && !admitMarked) || !isSheetLine(line))
            continue;
        lines.push_back(std::move(line));
    }
    return lines;
}

bool HandleSheetDialogDone(CDlgSheetSelect& dialog)
{
    // Only a cancelled dialog is destroyed; an accepted one (2) or any other state returns true.
    if (dialog.m_nModeless == 3) {
        dialog.DestroyWindow();
        return false;
    }
    return true;
}
