#pragma once
// The map kinds on which registered points are edited, each reached as a user reaches it from the
// start sheet: one sheet and the blocks by their buttons, a prefecture's map from ﾏｯﾋﾟﾝｸﾞ, the
// regions and the whole country in either projection by the MAP button's dialog and the region
// buttons, the first guide map from its menu; the text point the tests use on them.
#include "tests/app/shell/MainWindowFixture.h"

#include "dialogs/DialogLibraryApp.h"
#include "platform/ui/dialogs/DialogDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mapkindsteps {

inline constexpr int kJapanOverview = 32810;
inline constexpr int kPrefectureMap = 32812;
// The prefecture selection's box of the whole country; Hokkaido's is 1 after it, Osaka's 27.
inline constexpr int kPrefectureBoxes = 1484;
inline constexpr int kHokkaido = 1;
inline constexpr int kOsaka = 27;
// A text point in northern Osaka, on the start sheet and on every map of the table but Hokkaido's;
// the same on the guide map (thousandths of its picture).
inline const std::string kText = "試しの寺 34.5000 135.3000 寺 @:TEXT\\TERA.TXT";
inline const std::string kGuideText = "試しの寺 500 500 寺 @:TEXT\\TERA.TXT";
// The map-type dialog: its Japan overview choice and the overviews' projection list.
inline constexpr int kMapTypeDialog = 159;
inline constexpr int kJapanOverviewChoice = 1005;
inline constexpr int kProjectionList = 1035;
// Its prefecture maps' ratio setting: 0 each degree's own ratio, 1 one fixed ratio.
inline constexpr int kPrefectureRatioList = 1034;

// The map on screen and no drawing pending.
inline bool Settled(MainWindow& w)
{
    return waitFor([&] { return w.doc().repaint.m_bMapOnScreen == 1 && !w.repaintPending(); });
}

// The overview of that prefecture choice (0 the whole country, 1-3 a region, 4 a prefecture)
// drawn.
inline bool OverviewShown(MainWindow& w, int choice)
{
    return waitFor([&] { return w.doc().position.m_nMapType == 2 && w.doc().position.m_nPrefectureSel == choice; }) &&
           Settled(w);
}

inline bool Button(MainWindow& w, const char* caption)
{
    return ClickViewButton(w.viewWidget(), caption) && Settled(w);
}

// The MAP button's map-type dialog: the Japan overview in the projection of that row (0 the band
// projection, 1 the Albers conic), then the button of the region or of the whole country
// (1 西南, 2 中央, 3 東北; 0 日本列島).
inline bool Region(MainWindow& w, int projection, int region)
{
    w.run.script->answerDialog(CDialogLibraryApp::kModule, kMapTypeDialog, [projection](vd::DialogDriver& d) {
        d.click(kJapanOverviewChoice);
        d.selectCombo(kProjectionList, projection);
        d.click(vd::IDOK);
    });
    const char* const buttons[] = {"日本列島", "西南", "中央", "東北"};
    return Button(w, "MAP") && Button(w, buttons[region]) && OverviewShown(w, region);
}

// The MAP button's map-type dialog with the prefecture maps' ratio setting chosen, the map kind
// left as it is.
inline bool RatioSetting(MainWindow& w, int setting)
{
    w.run.script->answerDialog(CDialogLibraryApp::kModule, kMapTypeDialog, [setting](vd::DialogDriver& d) {
        d.selectCombo(kPrefectureRatioList, setting);
        d.click(vd::IDOK);
    });
    return Button(w, "MAP");
}

// ﾏｯﾋﾟﾝｸﾞ > 都道府県別地図 with the prefecture's box ticked.
inline bool PrefectureMap(MainWindow& w, int prefecture)
{
    w.run.script->answerDialog("Pelmora", 147, [prefecture](vd::DialogDriver& d) {
        d.click(kPrefectureBoxes + prefecture);
        d.click(vd::IDOK);
    });
    return ChooseFromMenus(w.bar(), kPrefectureMap) && OverviewShown(w, 4);
}

struct MapKind {
    const char* name;
    std::function<bool(MainWindow&)> reach;
    bool guideMap = false;
    // The sample point in northern Osaka is on the map.
    bool showsOsaka = true;
};

inline void PrintTo(const MapKind* kind, std::ostream* os) { *os << kind->name; }

inline const MapKind kMapKinds[] = {
    {"OneSheet", [](MainWindow& w) { return Button(w, "1×1"); }},
    {"Block3x3", [](MainWindow&) { return true; }},
    {"Block5x5", [](MainWindow& w) { return Button(w, "5×5"); }},
    {"Block7x7", [](MainWindow& w) { return Button(w, "5×5") && Button(w, "7×7"); }},
    {"PrefectureMap", [](MainWindow& w) { return PrefectureMap(w, kOsaka); }},
    // Drawn from the country's outline, as Okinawa's is.
    {"PrefectureMapHokkaido", [](MainWindow& w) { return PrefectureMap(w, kHokkaido); }, false, false},
    {"RegionSanson", [](MainWindow& w) { return Region(w, 0, 2); }},
    {"RegionAlbers", [](MainWindow& w) { return Region(w, 1, 2); }},
    {"RegionSouthWestSanson", [](MainWindow& w) { return Region(w, 0, 1); }},
    {"RegionSouthWestAlbers", [](MainWindow& w) { return Region(w, 1, 1); }},
    {"RegionNorthEastSanson", [](MainWindow& w) { return Region(w, 0, 3); }},
    {"RegionNorthEastAlbers", [](MainWindow& w) { return Region(w, 1, 3); }},
    {"Country", [](MainWindow& w) { return ChooseFromMenus(w.bar(), kJapanOverview) && OverviewShown(w, 0); }},
    {"CountryAlbers", [](MainWindow& w) { return Region(w, 1, 0); }},
    {"GuideMap",
     [](MainWindow& w) {
         ShowGuideMap(w);
         return !testing::Test::HasFatalFailure();
     },
     true},
};

// The kind of that name in the table.
inline const MapKind& MapKindNamed(const std::string& name)
{
    for (const MapKind& kind : kMapKinds)
        if (name == kind.name)
            return kind;
    throw std::invalid_argument("no map kind " + name);
}

// A test case on a map kind: what the user does there (`flow`) and the case's name.
template <class Flow>
struct MapKindCase {
    std::string name;
    const MapKind* kind;
    Flow flow;
};

template <class Flow>
void PrintTo(const MapKindCase<Flow>& c, std::ostream* os)
{
    *os << c.name;
}

template <class Flow>
std::string MapKindCaseName(const testing::TestParamInfo<MapKindCase<Flow>>& info)
{
    return info.param.name;
}

// A case of each map kind that shows the sample point and each of the flows (a name and a value),
// "<kind>_<flow>", but the album registration on a guide map, where its menu item is greyed.
template <class Flow>
std::vector<MapKindCase<Flow>> MapKindCases(const std::vector<std::pair<const char*, Flow>>& flows,
                                            Flow albumRegistration)
{
    std::vector<MapKindCase<Flow>> cases;
    for (const MapKind& kind : kMapKinds)
        for (const auto& [flowName, flow] : flows)
            if (kind.showsOsaka && !(kind.guideMap && flow == albumRegistration))
                cases.push_back({std::string(kind.name) + "_" + flowName, &kind, flow});
    return cases;
}

} // namespace mapkindsteps
