// The place-name and public-facility search flow: the dialog library collects the conditions,
// the search state keeps them and the map moves to the sheet of the searched area; the place-name
// drawer searches and draws the hits on the next repaint.
#include "app/placenames/PlaceNameSearchCommand.h"

#include "app/document/MapDisplayMode.h"
#include "app/placenames/PlaceNameClassTables.h"
#include "app/registration/SheetCorner.h"
#include "contracts/tovendlg.h"

#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/TovendlgExports.h"
#include "platform/text/Cp932Text.h"
#include "platform/text/Numbers.h"
#include "platform/ui/seam/Ui.h"

#include <array>

namespace {

// Neither table to search: where the user names them.
constexpr const char* kNoPlaceNameTablesMessage =
    "検索する表がありません。\n環境設定の［地名･公共施設］で「注記」と「公共施設」の表 (CSV) を指定してください。";

constexpr int kAnswerNumbers = 10;
constexpr int kAnswerTexts = 7;
constexpr int kDisplayTab = 2;

struct SearchAnswer {
    std::array<int, kAnswerNumbers> numbers{};
    std::array<std::string, kAnswerTexts> texts;
    std::string rest;
};

// Ten numbers and seven texts, each ended by "|", then the rest as it stands. Fields the answer
// lacks are 0 or empty.
SearchAnswer ParseAnswer(const std::string& answer)
{
    SearchAnswer parsed;
    std::size_t at = 0;
    const auto next = [&]() {
        if (at > answer.size())
            return std::string();
        const std::size_t bar = answer.find('|', at);
        std::string field = answer.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        at = bar == std::string::npos ? answer.size() + 1 : bar + 1;
        return field;
    };
    for (int& number : parsed.numbers)
        number = vd::parseInt(next());
    for (std::string& text : parsed.texts)
        text = next();
    if (at <= answer.size())
        parsed.rest = answer.substr(at);
    return parsed;
}

std::string UpToFirstBlank(const std::string& text) { return text.substr(0, text.find(' ')); }

} // namespace

bool RetrievePlaceNames(PlaceNameSearchState& search, PlaceNameClasses& placeNameClasses, RepaintState& repaint,
                        MapPosition& position, const EnvironmentSettings& environment, const AppFolders& folders)
{
    if (environment.m_strAnnotationTable.empty() && environment.m_strPublicFacilityTable.empty()) {
        vd::ui::AfxMessageBox(kNoPlaceNameTablesMessage, vd::MB_OK | vd::MB_ICONINFORMATION);
        return false;
    }
    std::string previous;
    if (search.m_nGnpfValue0 == -1) {
        search.m_strGnpfText0.clear();
        search.m_strGnpfText4.clear();
        search.m_strGnpfText5.clear();
        search.m_strGnpfText6.clear();
        search.m_strGnpfRest.clear();
        search.m_nGnpfValue9 = 0;
        search.m_nGnpfValue3 = search.m_nGnpfValue4 = search.m_nGnpfValue5 = search.m_nGnpfValue6 = -1;
        search.m_nGnpfValue1 = 1;
        search.m_nGnpfValue2 = 2;
    } else {
        previous = search.m_strGnpfText0 + "|" + search.m_strGnpfText1 + "|" + search.m_strGnpfText2 + "|" +
                   search.m_strGnpfText3;
    }

    // Without the dialog library the search behaves as cancelled.
    OnGnpfRetrieveSet_fn* dialog = Tovendlg().OnGnpfRetrieveSet.fn;
    if (!dialog)
        return false;
    repaint.m_bDialogOpen = 1;
    const std::string answer =
        dialog(search.m_nGnpfValue9 + 10 * search.m_nGnpfValue7 + 100 * search.m_nGnpfValue8, search.m_nGnpfValue1,
               search.m_nGnpfValue2, environment.m_nGnpfSetting, search.m_nGnpfValue0, search.m_nGnpfValue3,
               search.m_nGnpfValue4, search.m_nGnpfValue5, search.m_nGnpfValue6, search.m_strGnpfText4,
               search.m_strGnpfRest, previous);
    repaint.m_bDialogOpen = 0;
    if (answer.empty())
        return false;

    const SearchAnswer parsed = ParseAnswer(answer);
    search.m_nGnpfValue9 = parsed.numbers[9];
    if (search.m_nGnpfValue9 == kDisplayTab) {
        // Closed on the display tab: only the display settings change.
        search.m_nGnpfValue7 = parsed.numbers[7];
        search.m_nGnpfValue8 = parsed.numbers[8];
        return false;
    }
    int* const values[] = {&search.m_nGnpfValue0, &search.m_nGnpfValue1, &search.m_nGnpfValue2,
                           &search.m_nGnpfValue3, &search.m_nGnpfValue4, &search.m_nGnpfValue5,
                           &search.m_nGnpfValue6, &search.m_nGnpfValue7, &search.m_nGnpfValue8};
    for (int n = 0; n < 9; ++n)
        *values[n] = parsed.numbers[n];
    std::string* const texts[] = {&search.m_strGnpfText0, &search.m_strGnpfText1, &search.m_strGnpfText2,
                                  &search.m_strGnpfText3, &search.m_strGnpfText4, &search.m_strGnpfText5,
                                  &search.m_strGnpfText6};
    for (int n = 0; n < kAnswerTexts; ++n)
        *texts[n] = parsed.texts[n];
    search.m_strGnpfRest = parsed.rest;

    if (search.m_nGnpfValue0 == -1)
        return false;
    for (int* classCode : {&search.m_nGnpfValue3, &search.m_nGnpfValue4, &search.m_nGnpfValue5})
        if (*classCode == 0)
            *classCode = -1;
    if (search.m_nGnpfValue3 != -1)
        LoadPlaceNameColours(placeNameClasses, folders, search.m_nGnpfValue3 - 1);
    repaint.m_nMapDisplayMode = map_display::kMainMap;
    repaint.m_bMapOnScreen = 0;
    search.m_strPlaceNameState = "GNPF";
    search.m_nPlaceNameLayer = search.m_nGnpfValue0;

    // The sheet of the prefecture's office, or of the municipality's mesh code.
    std::string sheet;
    const bool prefecture = !search.m_strGnpfText5.empty();
    const bool municipality = !search.m_strGnpfText4.empty();
    if (prefecture && !municipality) {
        OnGetMechCodeFromGovermentCode_fn* meshOf = Dovanne().OnGetMechCodeFromGovermentCode.fn;
        sheet = MeshCodeToSheetName(folders, meshOf ? meshOf(search.m_strGnpfText5) : std::string());
        search.m_strGnpfText4.clear();
    } else if (!prefecture && municipality) {
        sheet = MeshCodeToSheetName(folders, search.m_strGnpfText4);
    } else if (!prefecture && !municipality) {
        return false;
    }
    sheet = UpToFirstBlank(sheet);
    bool moved = false;
    // A search whose sheet is unknown leaves the map where it is (an empty name would pick
    // whatever sheet the index lists first).
    if (!sheet.empty() && sheet != UpToFirstBlank(position.m_strMapName)) {
        if (position.m_nMapFrame == 3) {
            position.m_nMapFrame = 2;
            position.m_nMapFrameCopy2 = 2;
        }
        position.m_strMapName = sheet;
        moved = true;
    }
    search.m_nResultCount = search.m_nResultDrawn = search.m_nResultTotal = 0;
    return moved;
}
