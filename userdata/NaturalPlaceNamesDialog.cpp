/*
 * Builds and registers the dialog template for place-name markers, then runs the dialog. Choosing
 * a major class saves any pending symbol change and refills the six middle-class rows. Each combo
 * writes into the symbol cell that PlaceNameSymbolCell maps its row to, and each 小分類 button opens
 * the sub-class colour dialog on the shown class's colours. Symbol changes are compared with
 * m_symbolsRead, and colour changes wait in m_unsavedColours by section until written. After each
 * successful save the table is read again from the file, and OK closes only when nothing is left
 * unsaved.
 */
#include "userdata/NaturalPlaceNamesDialog.h"

#include "userdata/PlaceNameClassLines.h"
#include "userdata/SubclassColourDialog.h"

#include "platform/fs/rewrite/RewriteProblem.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"

#include <algorithm>

namespace {

using namespace vd::ui;

constexpr int kMajorClasses = 7;
constexpr int kMiddles = 6;
constexpr int IDC_FIRST_MAJOR = 1187;
constexpr int IDC_FIRST_MIDDLE_NAME = 1194;
// The combo ids step by two, so they are listed rather than computed from a first id as the other
// rows are.
constexpr int kSymbolCombos[kMiddles] = {1169, 1171, 1173, 1175, 1177, 1179};
constexpr int IDC_FIRST_SUBCLASS = 1200;
constexpr int IDC_COLOUR_BY_SUBCLASS = 1208;

// Indexed by m_nMajorClass; the radio button of class i has id IDC_FIRST_MAJOR + i.
const char* const kMajorNames[kMajorClasses] = {"行政区画", "居住地名", "自然地名", "交通施設",
                                                "土地の利用景", "公共１", "公共２"};
// A combo's selection index is the value stored in the symbol table: the 18 entries run 0-17, and
// the last, the blank, is index 17, which is kNoSymbol.
const std::vector<std::string> kSymbols = {"○", "●", "◎", "◇", "◆", "回", "□", "ロ", "■",
                                           "△", "▲", "▽", "▼", "＊", "＋", "・", "〒", "　"};

struct Middle {
    int code;
    const char* name;
};
// One row per major class with up to kMiddles entries; a class with fewer leaves its remaining
// dialog rows blank. The codes of the two public classes are the columns PlaceNameSymbolCell gives
// them.
const std::vector<Middle> kMiddleClasses[kMajorClasses] = {
    {{1, "東京都の区､政令指定都市､市"}, {2, "政令指定都市の区､町村"}},
    {{1, "総称する名称"}, {2, "包括する名称(大字､住居表示)"}, {3, "個々の名称(字､通称)"}},
    {{1, "山地"}, {2, "湖沼､河川､湖岸地形"}, {3, "陸域自然地名(地域)"}, {4, "陸域自然地名(小対象物)"},
     {5, "海域､海岸地形"}, {6, "島"}},
    {{1, "道路､道路施設"}, {2, "鉄道､鉄道施設"}, {3, "水上施設､空港施設"}},
    {{1, "地域"}, {2, "小対象物"}, {3, "その他の施設"}},
    {{3, "建物"}, {11, "国の機関"}, {12, "地方公共団体"}, {13, "厚生機関"}, {14, "警察機関"}, {15, "消防署"}},
    {{16, "学校"}, {17, "病院"}, {18, "郵便局"}},
};

DialogTemplate NaturalPlaceNamesTemplate()
{
    DialogTemplate t;
    t.id = CDlgNaturalPlaceNames::IDD;
    t.caption = " 自然地名";
    t.place = DialogUnits{0, 0, 300, 170};
    t.controls.push_back(groupBox(vd::IDC_STATIC, "大分類コード", DialogUnits{4, 4, 70, 110}));
    // WS_GROUP on the first radio button opens the group, so the seven auto radio buttons exclude
    // each other.
    for (int major = 0; major < kMajorClasses; ++major)
        t.controls.push_back(radioButton(IDC_FIRST_MAJOR + major, kMajorNames[major],
                                         DialogUnits{10, 16 + major * 13, 60, 10},
                                         vd::BS_AUTORADIOBUTTON | (major == 0 ? vd::WS_GROUP : 0u)));
    t.controls.push_back(groupBox(vd::IDC_STATIC, "中分類コード", DialogUnits{80, 4, 214, 110}));
    t.controls.push_back(ltext(vd::IDC_STATIC, "模様", DialogUnits{206, 8, 30, 8}));
    for (int middle = 0; middle < kMiddles; ++middle) {
        const int y = 18 + middle * 15;
        t.controls.push_back(ltext(IDC_FIRST_MIDDLE_NAME + middle, "", DialogUnits{86, y + 2, 116, 10}));
        t.controls.push_back(comboBox(kSymbolCombos[middle], DialogUnits{206, y, 34, 120}, vd::CBS_DROPDOWNLIST, kSymbols));
        t.controls.push_back(pushButton(IDC_FIRST_SUBCLASS + middle, "小分類", DialogUnits{246, y, 40, 13}));
    }
    t.controls.push_back(checkBox(IDC_COLOUR_BY_SUBCLASS, "小分類コードで色分け表示", DialogUnits{10, 122, 140, 10}));
    t.controls.push_back(defPushButton(vd::IDOK, "OK", DialogUnits{200, 148, 44, 14}));
    t.controls.push_back(pushButton(vd::IDCANCEL, "ｷｬﾝｾﾙ", DialogUnits{250, 148, 44, 14}));
    return t;
}

const TemplateRegistration naturalPlaceNamesDialogRegistration(vd::ui::kProgramModule, {NaturalPlaceNamesTemplate()});

// Accepts only combo indices 0-kNoSymbol, so a GetCurSel of -1 (no selection) or a stored value
// outside the list is refused.
bool IsSymbol(int symbol)
{
    return symbol >= 0 && symbol <= kNoSymbol;
}

} // namespace

// Major classes 0-4 each have a row of their own at row major+1, column middle+1; both public
// classes share row 7, with the column being the middle class's code. For example, major 5 middle
// 1 gives {7, 11}, and major 6 middle 2 gives {7, 18}; anything else gives {-1, -1}.
SymbolCellAt PlaceNameSymbolCell(int majorClass, int middle)
{
    static constexpr int kPublicOne[] = {3, 11, 12, 13, 14, 15};
    if (middle < 0)
        return {-1, -1};
    if (majorClass >= 0 && majorClass <= 4 && middle < kMiddles)
        return {majorClass + 1, middle + 1};
    if (majorClass == 5 && middle < kMiddles)
        return {7, kPublicOne[middle]};
    if (majorClass == 6 && middle < 3)
        return {7, 16 + middle};
    return {-1, -1};
}

CDlgNaturalPlaceNames::CDlgNaturalPlaceNames() : vd::Dialog(IDD)
{
    for (auto& row : m_anColour)
        row.fill(-1);
    for (auto& row : m_anSymbol)
        row.fill(kNoSymbol);
    for (int major = 0; major < kMajorClasses; ++major)
        OnClicked(IDC_FIRST_MAJOR + major, [this, major] { OnMajorChosen(major); });
    for (int middle = 0; middle < kMiddles; ++middle) {
        OnControl(vd::CBN_SELCHANGE, kSymbolCombos[middle], [this, middle] { OnSymbolChosen(middle); });
        OnClicked(IDC_FIRST_SUBCLASS + middle, [this, middle] { OnSubclassColours(middle); });
    }
    // Any value other than 1, including the initial -1 a caller might leave, becomes 1 on a click.
    OnClicked(IDC_COLOUR_BY_SUBCLASS, [this] { m_bColourBySubclass = m_bColourBySubclass == 1 ? 0 : 1; });
}

bool CDlgNaturalPlaceNames::OnInitDialog()
{
    vd::Dialog::OnInitDialog();
    // Falls back to class 2 so that the kMiddleClasses lookup in ShowMajorClass stays in range;
    // the radio handlers only ever pass 0-6.
    if (m_nMajorClass < 0 || m_nMajorClass >= kMajorClasses)
        m_nMajorClass = 2;
    CheckRadioButton(IDC_FIRST_MAJOR, IDC_FIRST_MAJOR + kMajorClasses - 1, IDC_FIRST_MAJOR + m_nMajorClass);
    // The table the caller set before DoModal is the baseline a symbol save compares against.
    m_symbolsRead = m_anSymbol;
    ShowMajorClass();
    return true;
}

std::int16_t* CDlgNaturalPlaceNames::SymbolCell(int middle)
{
    const SymbolCellAt at = PlaceNameSymbolCell(m_nMajorClass, middle);
    return at.row < 0 ? nullptr : &m_anSymbol[at.row][at.column];
}

void CDlgNaturalPlaceNames::ShowMajorClass()
{
    const std::vector<Middle>& middles = kMiddleClasses[m_nMajorClass];
    // m_astrMiddleName is 1-based (middle + 1), so index 0 stays empty.
    m_astrMiddleName.fill("");
    for (int middle = 0; middle < kMiddles; ++middle) {
        const bool present = middle < static_cast<int>(middles.size());
        if (present)
            m_astrMiddleName[middle + 1] = middles[middle].name;
        SetDlgItemText(IDC_FIRST_MIDDLE_NAME + middle,
                       present ? std::to_string(middles[middle].code) + " " + middles[middle].name : "");
        const std::int16_t* cell = SymbolCell(middle);
        // A symbol the file does not know shows as the blank.
        const int symbol = cell && IsSymbol(*cell) ? *cell : kNoSymbol;
        // The selection index is the symbol value itself, per the order of kSymbols.
        item<vd::ComboBox>(kSymbolCombos[middle])->SetCurSel(symbol);
    }
    CheckDlgButton(IDC_COLOUR_BY_SUBCLASS, m_bColourBySubclass == 1 ? 1 : 0);
    // A change that could not be saved is shown again, not the file's colours.
    const auto unsaved = m_unsavedColours.find(PlaceNameColourSection(m_nMajorClass));
    if (unsaved != m_unsavedColours.end()) {
        m_coloursRead = unsaved->second.read;
        m_anColour = unsaved->second.colours;
    } else {
        // With no pending change, the baseline and the edited table both start from the file as it
        // is now.
        m_coloursRead = ReadPlaceNameColours(m_strAppDir, m_nMajorClass);
        m_anColour = m_coloursRead;
    }
}

void CDlgNaturalPlaceNames::OnMajorChosen(int majorClass)
{
    // A failed save has already been told and leaves m_bSymbolsChanged at 1, so the change stays
    // pending across the switch and OK tries it again.
    if (m_bSymbolsChanged == 1)
        (void)SaveSymbols();
    m_nMajorClass = majorClass;
    ShowMajorClass();
}

void CDlgNaturalPlaceNames::OnSymbolChosen(int middle)
{
    std::int16_t* cell = SymbolCell(middle);
    const int chosen = item<vd::ComboBox>(kSymbolCombos[middle])->GetCurSel();
    // Rows without a cell, no selection, or an unchanged value leave m_bSymbolsChanged alone, so
    // only a real change triggers a save.
    if (!cell || !IsSymbol(chosen) || chosen == *cell)
        return;
    *cell = static_cast<std::int16_t>(chosen);
    m_bSymbolsChanged = 1;
}

void CDlgNaturalPlaceNames::OnSubclassColours(int middle)
{
    // A blank middle row, one that its class lacks, opens nothing.
    if (GetDlgItemText(IDC_FIRST_MIDDLE_NAME + middle).empty())
        return;
    m_nMiddleClass = middle;
    CDlgSubclassColour colours;
    colours.m_nMajorClass = m_nMajorClass;
    colours.m_nMiddleClass = middle;
    colours.m_strTitlePart = m_astrMiddleName[middle + 1];
    colours.m_anColour = m_anColour;
    if (colours.DoModal() != vd::IDOK)
        return;
    m_bColoursChanged = colours.m_bChanged;
    if (colours.m_bChanged == 1) {
        m_anColour = colours.m_anColour;
        // The baseline m_coloursRead is stored with the change, so a later save still writes only
        // the cells this dialog changed, even after another class has been shown.
        m_unsavedColours[PlaceNameColourSection(m_nMajorClass)] = {m_nMajorClass, m_coloursRead, m_anColour};
        (void)SaveUnsavedColours();
    }
}

void CDlgNaturalPlaceNames::OnOK()
{
    // A change that could not be saved keeps the dialog open: closing would take it for saved,
    // and the document takes the symbols on OK, so the map would show what the file does not hold.
    const bool coloursSaved = SaveUnsavedColours();
    // Both saves are attempted even when the colours failed, so each failure is told in the same
    // OK.
    const bool symbolsSaved = m_bSymbolsChanged != 1 || SaveSymbols();
    if (coloursSaved && symbolsSaved)
        vd::Dialog::OnOK();
}

bool CDlgNaturalPlaceNames::SaveSymbols()
{
    // A file that cannot be rewritten keeps the change pending, so OK tries again; each try
    // that fails is told.
    vd::RewriteProblem problem;
    if (!SavePlaceNameSymbols(m_strAppDir, m_symbolsRead, m_anSymbol, &problem)) {
        AfxMessageBox(vd::rewriteFailureMessage(
                          "地名の記号のファイルを書き換えられません: " + PlaceNameSymbolPath(m_strAppDir), problem),
                      vd::MB_OK | vd::MB_ICONEXCLAMATION);
        return false;
    }
    // The file as saved, with what other windows saved in it, is what the document takes.
    m_anSymbol = ReadPlaceNameSymbols(m_strAppDir);
    m_symbolsRead = m_anSymbol;
    // -1 rather than 0, the same state as before any change.
    m_bSymbolsChanged = -1;
    m_bSymbolsSaved = 1;
    return true;
}

bool CDlgNaturalPlaceNames::SaveUnsavedColours()
{
    // A file that cannot be rewritten keeps the changes pending, so OK tries again; each try
    // that fails is told once, however many classes wait.
    while (!m_unsavedColours.empty()) {
        const auto first = m_unsavedColours.begin();
        const UnsavedColours& unsaved = first->second;
        vd::RewriteProblem problem;
        if (!SavePlaceNameColours(m_strAppDir, unsaved.majorClass, unsaved.read, unsaved.colours, &problem)) {
            AfxMessageBox(vd::rewriteFailureMessage(
                              "小分類の色のファイルを書き換えられません: " + PlaceNameColourPath(m_strAppDir), problem),
                          vd::MB_OK | vd::MB_ICONEXCLAMATION);
            return false;
        }
        // Tested before erase, since the iterator is invalid after it.
        const bool shown = first->first == PlaceNameColourSection(m_nMajorClass);
        m_unsavedColours.erase(first);
        m_bColoursChanged = 0;
        // The shown class's colours as now saved, with what other windows saved in them.
        if (shown) {
            m_coloursRead = ReadPlaceNameColours(m_strAppDir, m_nMajorClass);
            m_anColour = m_coloursRead;
        }
    }
    return true;
}
