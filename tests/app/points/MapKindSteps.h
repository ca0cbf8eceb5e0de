#pragma once
// The map kinds where registered points are shown and edited, each reached from the start map as a
// user reaches it: one sheet and the blocks by the view's buttons, Osaka's prefecture map by the
// menu and the prefecture choice, the central region in both projections by the MAP button's
// map-type dialog and the region button, the whole country by the menu, and the first guide map
// from its menu.
#include "tests/app/shell/MainWindowFixture.h"

#include "dialogs/DialogLibraryApp.h"
#include "platform/ui/dialogs/DialogDriver.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace mapkindsteps {

inline constexpr int kJapanOverview = 32810;
inline constexpr int kPrefectureMap = 32812;
// The prefecture selection's box of the whole country; Osaka's is 27 after it.
inline constexpr int kPrefectureBoxes = 1484;
inline constexpr int kOsaka = 27;
// The map-type dialog: its Japan overview choice and the overviews' projection list.
inline constexpr int kMapTypeDialog = 159;
inline constexpr int kJapanOverviewChoice = 1005;
inline constexpr int kProjectionList = 1035;

// The map on screen and no drawing asked for.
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

inline bool Button(MainWindow& w, const char* caption) { return ClickViewButton(w.viewWidget(), caption) && Settled(w); }

// The MAP button's map-type dialog: the Japan overview in the projection of that row, then the
// region button.
inline bool Region(MainWindow& w, int projection)
{
    w.run.script->answerDialog(CDialogLibraryApp::kModule, kMapTypeDialog, [projection](vd::DialogDriver& d) {
        d.click(kJapanOverviewChoice);
        d.selectCombo(kProjectionList, projection);
        d.click(vd::IDOK);
    });
    return Button(w, "MAP") && Button(w, "中央") && OverviewShown(w, 2);
}

struct MapKind {
    const char* name;
    std::function<bool(MainWindow&)> reach;
    bool guideMap = false;
};

inline const MapKind kMapKinds[] = {
    {"OneSheet", [](MainWindow& w) { return Button(w, "1×1"); }},
    {"Block3x3", [](MainWindow&) { return true; }},
    {"Block5x5", [](MainWindow& w) { return Button(w, "5×5"); }},
    {"PrefectureMap",
     [](MainWindow& w) {
         w.run.script->answerDialog("Pelmora", 147, [](vd::DialogDriver& d) {
             d.click(kPrefectureBoxes + kOsaka);
             d.click(vd::IDOK);
         });
         return ChooseFromMenus(w.bar(), kPrefectureMap) && OverviewShown(w, 4);
     }},
    {"RegionSanson", [](MainWindow& w) { return Region(w, 0); }},
    {"RegionAlbers", [](MainWindow& w) { return Region(w, 1); }},
    {"Country", [](MainWindow& w) { return ChooseFromMenus(w.bar(), kJapanOverview) && OverviewShown(w, 0); }},
    {"GuideMap",
     [](MainWindow& w) {
         ShowGuideMap(w);
         return !testing::Test::HasFatalFailure();
     },
     true},
};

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

// A case of each map kind and each of the flows (a name and a value), "<kind>_<flow>", but the
// album registration on a guide map, where its menu item is greyed.
template <class Flow>
std::vector<MapKindCase<Flow>> MapKindCases(const std::vector<std::pair<const char*, Flow>>& flows,
                                            Flow albumRegistration)
{
    std::vector<MapKindCase<Flow>> cases;
    for (const MapKind& kind : kMapKinds)
        for (const auto& [flowName, flow] : flows)
            if (!(kind.guideMap && flow == albumRegistration))
                cases.push_back({std::string(kind.name) + "_" + flowName, &kind, flow});
    return cases;
}

} // namespace mapkindsteps
