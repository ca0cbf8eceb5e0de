// One mouse tool chosen from the menus, then another (or the same again): ﾌｧｲﾙ > ﾙｰﾄﾏｯﾌﾟの作成 and
// 1/20万地勢図を拡大 write a prompt on the map, ﾃﾞｰﾀの登録, ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 and ｱﾙﾊﾞﾑの登録 none. A
// registration tool's item ends the tool on; the route's and the range's start in place of the
// tool on; an item chosen again ends its tool. After each pair the tool is the one that took over
// (or none), and the map is what that tool shows on a map it was chosen on alone: no prompt of
// the tool that went off; the place-name tips a registration tool took away are back once it is
// off. The same when the window is deactivated, which turns the prompts' tools off.
#include "tests/app/shell/MainWindowFixture.h"

#include "platform/sys/ProfileStore.h"
#include "tests/support/PictureDifferences.h"
#include "view/common/ViewCommandIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace toolswitchprompttest {

constexpr int kRegisterData = 32889;
constexpr int kUpdateData = 32893;
constexpr int kRegisterAlbum = 33154;

struct Tool {
    const char* name;
    int command;
    int number; // the document's mouse tool
};

void PrintTo(const Tool& tool, std::ostream* os) { *os << tool.name; }

const Tool kRoute{"Route", ID_CREATE_ROUTE_MAP, 5};
const Tool kRange{"Range", ID_ENLARGE_SHEET, 3};
const Tool kData{"Data", kRegisterData, 1};
const Tool kUpdate{"Update", kUpdateData, 2};
const Tool kAlbum{"Album", kRegisterAlbum, 4};
const Tool kTools[] = {kRoute, kRange, kData, kUpdate, kAlbum};

// The tool on after `second` was chosen while `first` was on.
int ToolAfter(const Tool& first, const Tool& second)
{
    if (first.number == second.number)
        return 0;
    if (second.number == kRoute.number || second.number == kRange.number)
        return second.number;
    return 0;
}

struct SwitchCase {
    std::string name;
    Tool first, second;
    bool narrow; // a window of 800 pixels or less, whose range prompt stands at the bottom
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

std::string SwitchCaseName(const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; }

std::vector<SwitchCase> SwitchCases()
{
    std::vector<SwitchCase> cases;
    for (const Tool& first : kTools)
        for (const Tool& second : kTools)
            cases.push_back({std::string(first.name) + "Then" + second.name, first, second, false});
    // The prompts' other places.
    for (const Tool& first : {kRoute, kRange})
        for (const Tool& second : kTools)
            cases.push_back({std::string(first.name) + "Then" + second.name + "InANarrowWindow", first, second, true});
    return cases;
}

// The place-name tips on, as the user set them: a registration tool takes them away while it is on.
bool Start(MainWindow& w, bool narrow)
{
    vd::ProfileStore().writeInt("System", "SiteNamePopup", 1);
    return narrow ? w.startIn(kNormalWindow) : w.startAtStartSize(startwindow::kStartDesktops[0]);
}

// The tool's item chosen from the menu bar, once the command has run.
bool Choose(MainWindow& w, const Tool& tool)
{
    const auto chosen = [&] { return std::ranges::count(w.view->routed, tool.command); };
    const auto before = chosen();
    return ChooseFromMenus(w.bar(), tool.command) && waitFor([&] { return chosen() > before && !w.repaintPending(); });
}

class ToolSwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(ToolSwitch, LeavesThePromptOfTheToolOnAlone)
{
    const SwitchCase& c = GetParam();
    const int after = ToolAfter(c.first, c.second);
    QImage expected;
    {
        MainWindow w;
        ASSERT_TRUE(Start(w, c.narrow));
        for (const Tool& tool : kTools)
            if (after != 0 && tool.number == after)
                ASSERT_TRUE(Choose(w, tool));
        expected = w.backBuffer();
    }

    MainWindow w;
    ASSERT_TRUE(Start(w, c.narrow));
    ASSERT_TRUE(Choose(w, c.first));
    ASSERT_EQ(w.doc().pointer.m_nMouseTool, c.first.number);
    ASSERT_TRUE(Choose(w, c.second));
    EXPECT_EQ(w.doc().pointer.m_nMouseTool, after);
    if (after == 0)
        EXPECT_EQ(w.doc().pointer.m_nMouseMode, 3) << "a click on the map is no tool's";
    if (after != kData.number && after != kUpdate.number && after != kAlbum.number)
        EXPECT_EQ(w.doc().spec.m_nSiteNamePopup, 1) << "the place-name tips as the user set them";
    EXPECT_EQ(testsupport::PictureDifferences(w.backBuffer(), expected, expected.rect()), "")
        << "the map as the tool on shows it";
}

INSTANTIATE_TEST_SUITE_P(Pairs, ToolSwitch, testing::ValuesIn(SwitchCases()), SwitchCaseName);

// Another window activated while a tool that writes a prompt is on: the tool goes off, its
// prompt with it.
class ToolOnADeactivatedWindow : public testing::TestWithParam<Tool> {};

TEST_P(ToolOnADeactivatedWindow, GoesOffWithItsPrompt)
{
    MainWindow w;
    ASSERT_TRUE(Start(w, false));
    const QImage fresh = w.backBuffer();
    ASSERT_TRUE(Choose(w, GetParam()));
    ASSERT_EQ(w.doc().pointer.m_nMouseTool, GetParam().number);
    ASSERT_NE(testsupport::PictureDifferences(w.backBuffer(), fresh, fresh.rect()), "") << "the prompt stands";

    // Active again after the menus, then another window takes the activation.
    w.main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.main));
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(w.doc().pointer.m_nMouseTool, 0);
    EXPECT_EQ(testsupport::PictureDifferences(w.backBuffer(), fresh, fresh.rect()), "");
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolOnADeactivatedWindow, testing::Values(kRoute, kRange),
                         [](const testing::TestParamInfo<Tool>& info) { return std::string(info.param.name); });

} // namespace toolswitchprompttest
