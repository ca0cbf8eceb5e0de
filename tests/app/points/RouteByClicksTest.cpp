// ﾌｧｲﾙ > ﾙｰﾄﾏｯﾌﾟの作成 on the start block, in the window the program opens with: registered points
// clicked, the last one double-clicked as the prompt says. The route dialog lists every point
// clicked, its ルート登録 proposes the first point's name with their count and the route file saved
// holds them all; キャンセル leaves the map as the program drew it (no segment of the route, no
// strip, no prompt). With OK the route's tour plays; another screen asked for ends it.
#include "tests/app/points/RouteSteps.h"

#include "dialogs/albums/AlbumFilesDialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "tests/app/doc/DocumentTestSupport.h"
#include "tests/support/PictureDifferences.h"
#include "tests/userdata/UserDataTestSupport.h"
#include "view/common/StatusLines.h"
#include "view/common/ViewCommandIds.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace routebyclickstest {

using namespace routesteps;

// The pixels that differ between two whole pictures but for those of `except`.
std::string Differences(const QImage& a, const QImage& b, const QRect& except = {})
{
    return testsupport::PictureDifferences(a, b, a.rect(), except);
}

struct RouteCase {
    const char* name;
    int points;
    startwindow::Desktop desktop;
};

std::string RouteCaseName(const testing::TestParamInfo<RouteCase>& info) { return info.param.name; }

class RouteByClicks : public testing::TestWithParam<RouteCase> {};

TEST_P(RouteByClicks, HoldsEveryPointClickedAndCancelLeavesTheMap)
{
    const RouteCase& c = GetParam();
    WriteRoutePoints();
    MainWindow w;
    ASSERT_TRUE(w.startAtStartSize(c.desktop));
    std::vector<QPoint> points;
    for (int i = 0; i < c.points; ++i) {
        points.push_back(w.drawnPoint(kRoutePoints[std::size_t(i)].substr(0, kRoutePoints[std::size_t(i)].find(' '))));
        ASSERT_GE(points.back().x(), 0) << "point " << i << " is on the start block";
    }
    // The distance a move writes beside the map is the pointer's read-out, not the route's.
    w.doc().spec.m_nDistanceShow = 0;
    const QImage fresh = w.backBuffer();

    RouteRegistration shown;
    RegisterTheRouteDrawn(w, shown);
    ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_CREATE_ROUTE_MAP));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseMode == 9; }));
    ClickRoute(w, points);
    ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() == 2; }));

    const std::string count = std::to_string(c.points);
    EXPECT_EQ(shown.listed, count + "件");
    EXPECT_EQ(shown.proposed, "道A(計" + count + "地点)");
    EXPECT_EQ(SavedRouteLines(), std::vector<int>{c.points});
    // The pointer still rests on the last point, whose status line stands at the top.
    const int width = fresh.width();
    const vd::Rect status = statuslines::ItemStatusBox(width);
    EXPECT_EQ(Differences(w.backBuffer(), fresh, QRect(status.left, status.top, status.right - status.left + 1,
                                                      status.bottom - status.top + 1)),
              "")
        << "after キャンセル the map as the program drew it";
    EXPECT_EQ(w.doc().pointer.m_nMouseMode, 9) << "the route tool stays on for another route";
}

INSTANTIATE_TEST_SUITE_P(
    Points, RouteByClicks,
    testing::Values(RouteCase{"Two", 2, startwindow::kStartDesktops[0]},
                    RouteCase{"Three", 3, startwindow::kStartDesktops[0]},
                    RouteCase{"Five", 5, startwindow::kStartDesktops[0]},
                    RouteCase{"ThreeOnTheSmallDesktop", 3, startwindow::kStartDesktops[1]}),
    RouteCaseName);

// A step of a route drawn by clicks: a click or a double click (as Qt reports one: a click, then
// the double click) at a point's mark moved by an offset.
struct RouteStep {
    const char* point;
    QPoint offset;
    bool doubleClick = false;
};

struct ClickSequence {
    const char* name;
    std::vector<RouteStep> steps;
    std::vector<std::string> route; // the points the saved route holds (written in lower case)
};

void PrintTo(const ClickSequence& c, std::ostream* os) { *os << c.name; }

std::string ClickSequenceName(const testing::TestParamInfo<ClickSequence>& info) { return info.param.name; }

class RouteClickSequence : public testing::TestWithParam<ClickSequence> {};

// The hit radius of a block of sheets is 2 pixels: (2, 1) beside a mark is on it, 7 beside it on
// nothing. A click or a double click on nothing adds nothing, and a point is never taken twice in
// a row.
TEST_P(RouteClickSequence, HoldsThePointsClickedOnceEach)
{
    const ClickSequence& c = GetParam();
    WriteRoutePoints();
    MainWindow w;
    ASSERT_TRUE(w.startAtStartSize(startwindow::kStartDesktops[0]));
    RouteRegistration shown;
    RegisterTheRouteDrawn(w, shown);
    ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_CREATE_ROUTE_MAP));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseMode == 9; }));
    QWidget* view = w.viewWidget();
    for (const RouteStep& step : c.steps) {
        const QPoint mark = w.drawnPoint(step.point);
        ASSERT_GE(mark.x(), 0) << step.point << " is on the start block";
        const QPoint at = mark + step.offset;
        QTest::mouseMove(view, at - QPoint(20, 20));
        QTest::mouseMove(view, at);
        QTest::mouseClick(view, Qt::LeftButton, {}, at);
        if (step.doubleClick)
            QTest::mouseDClick(view, Qt::LeftButton, {}, at);
    }
    ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() == 2; }));
    std::vector<std::string> route;
    for (const std::string& name : c.route)
        route.push_back(vd::toLowerAscii(name));
    EXPECT_EQ(SavedRoutes(), std::vector<std::vector<std::string>>{route});
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, RouteClickSequence,
    testing::Values(
        ClickSequence{"DoubleClickOnAPoint", {{"道A", {}}, {"道B", {}, true}}, {"道A", "道B"}},
        ClickSequence{"DoubleClickInsideThePickRadius", {{"道A", {}}, {"道B", {2, 1}, true}}, {"道A", "道B"}},
        ClickSequence{"DoubleClickBesideAPoint", {{"道A", {}}, {"道B", {7, 0}, true}}, {"道A"}},
        ClickSequence{
            "DoubleClickAwayFromThePoints", {{"道A", {}}, {"道B", {}}, {"道C", {0, 40}, true}}, {"道A", "道B"}},
        ClickSequence{"DoubleClickOnTheLastPoint", {{"道A", {}}, {"道B", {}}, {"道B", {}, true}}, {"道A", "道B"}},
        ClickSequence{"AClickBesideAPointInBetween", {{"道A", {}}, {"道B", {0, 7}}, {"道C", {}, true}}, {"道A", "道C"}},
        ClickSequence{"APointAgainLater", {{"道A", {}}, {"道B", {}}, {"道A", {}, true}}, {"道A", "道B", "道A"}}),
    ClickSequenceName);

// The route tool chosen again turns off and takes its prompt away with it. The command runs as its
// menu item runs it: the offscreen platform hands the activation to an open menu, and the view,
// deactivated on a map, turns its tool off.
TEST(RouteTool, TurnedOffLeavesTheMapAsTheProgramDrewIt)
{
    MainWindow w;
    ASSERT_TRUE(w.startAtStartSize(startwindow::kStartDesktops[0]));
    const QImage fresh = w.backBuffer();
    ASSERT_TRUE(w.run.frame().ExecuteCommand(ID_CREATE_ROUTE_MAP));
    ASSERT_EQ(w.doc().pointer.m_nMouseTool, 5);
    ASSERT_NE(Differences(w.backBuffer(), fresh), "") << "the prompt stands";
    ASSERT_TRUE(w.run.frame().ExecuteCommand(ID_CREATE_ROUTE_MAP));
    ASSERT_EQ(w.doc().pointer.m_nMouseTool, 0);
    EXPECT_EQ(Differences(w.backBuffer(), fresh), "");
}

// The screens a user asks for while a tour plays, as the user asks for them.
struct ScreenCase {
    const char* name;
    bool (*ask)(MainWindow&);
};

std::string ScreenCaseName(const testing::TestParamInfo<ScreenCase>& info) { return info.param.name; }

bool AskForIndexMap(MainWindow&)
{
    QMainWindow* main = ShellRun::activeFrameWidget();
    if (!main)
        return false;
    QTest::keyClick(main, Qt::Key_U, Qt::ControlModifier);
    return true;
}

bool AskForSheet(MainWindow& w) { return ChooseFromMenus(w.bar(), ID_REDISPLAY_MAP); }

// 地点案内 > ﾃｷｽﾄ..., the first point of the list and OK.
bool AskForTextPage(MainWindow& w)
{
    constexpr int kTextOfAPoint = 32892, kSelectTextPicture = 136, kList = 125;
    w.run.script->answerDialog(vd::ui::kProgramModule, kSelectTextPicture, [](vd::DialogDriver& d) {
        d.selectCombo(kList, 0);
        d.click(vd::IDOK);
    });
    return ChooseFromMenus(w.bar(), kTextOfAPoint);
}

// The window once every drawing asked for has run and the events are handled.
QImage Settled(MainWindow& w)
{
    QApplication::processEvents();
    return w.shown();
}

class TourThenAnotherScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(TourThenAnotherScreen, EndsTheTour)
{
    const ScreenCase& c = GetParam();
    const startwindow::Desktop& desktop = startwindow::kStartDesktops[0];
    WriteRoutePoints();
    QImage fresh;
    {
        MainWindow w;
        ASSERT_TRUE(w.startAtStartSize(desktop));
        ASSERT_TRUE(c.ask(w));
        fresh = Settled(w);
    }

    MainWindow w;
    ASSERT_TRUE(w.startAtStartSize(desktop));
    const std::vector<QPoint> points = {w.drawnPoint("道A"), w.drawnPoint("道B")};
    w.run.script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        d.click(albumfilesids::IDC_AUTO);
        d.click(albumfilesids::IDC_OK);
    });
    ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_CREATE_ROUTE_MAP));
    ClickRoute(w, points);
    ASSERT_TRUE(waitFor([&] { return w.doc().repaint.m_nMapDisplayMode == 13 && !w.repaintPending(); }));
    ASSERT_FALSE(w.run.script->activeTimers().empty()) << "the tour's first page counts its seconds";
    w.run.script->fireTimers();

    ASSERT_TRUE(c.ask(w));
    Settled(w);
    // A tour's page interval and more.
    for (int tick = 0; tick <= w.view->State().m_nPageInterval + 1; ++tick) {
        w.run.script->fireTimers();
        Settled(w);
    }
    EXPECT_TRUE(w.run.script->activeTimers().empty()) << "the tour's timer stopped";
    const QImage after = Settled(w);
    EXPECT_EQ(Differences(after, fresh), "") << "the screen as drawn without a tour";
}

INSTANTIATE_TEST_SUITE_P(Screens, TourThenAnotherScreen,
                         testing::Values(ScreenCase{"IndexMap", AskForIndexMap}, ScreenCase{"Sheet", AskForSheet},
                                         ScreenCase{"TextPage", AskForTextPage}),
                         ScreenCaseName);

} // namespace routebyclickstest
