// A tour of the same two points, 道D (a text) and 奈良の丘 (a picture), played automatically from
// each way a user starts one, in the window the program opens with: the route drawn with
// ﾌｧｲﾙ > ﾙｰﾄﾏｯﾌﾟの作成 and its dialog's 自動 and OK, the route drawn by a drag, ﾏｯﾋﾟﾝｸﾞ >
// ルートマップ... and エリアマップ... with the map chosen, 自動 and OK, and on ﾏｯﾋﾟﾝｸﾞ > ﾙｰﾄ・ｴﾘｱ索引図
// the route's mark double-clicked or its ルート button. Each page shows the tour's buttons alone
// (none of the sheet map's, which cannot be clicked then) and is the page the drawn route shows.
#include "tests/app/points/RouteSteps.h"

#include "app/document/MapDisplayMode.h"
#include "dialogs/albums/AlbumFilesDialog.h"
#include "dialogs/routemaps/RouteMapSelectDialog.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/support/PictureDifferences.h"
#include "view/common/ViewCommandIds.h"

#include <QAbstractButton>
#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace tourentriestest {

using namespace routesteps;

constexpr int kRouteMapMenu = 33253;
constexpr int kAreaMapMenu = 33254;
constexpr int kRouteIndexMenu = 33269;
constexpr int kDragRouteMap = 32828;

const std::string kHill = "奈良の丘 34.4100 135.5000 風景 @:PICT\\HILLS.BMP @:PICT\\HILLS.TXT";

// The tour's route and area files, listed in their master lists.
void WriteTourFiles()
{
    const std::string folder = vd::applicationFolder() + "ROUTAREA\\";
    const std::vector<std::string> points = {kRoutePoints[3], kHill};
    doctest::WriteBytes(doctest::Home() / "ROUTAREA" / "RoutMstr.dat",
                        userdatatest::Cp932Lines({"試しの道@" + folder + "R1"}));
    doctest::WriteBytes(doctest::Home() / "ROUTAREA" / "R1", userdatatest::Cp932Lines(points));
    doctest::WriteBytes(doctest::Home() / "ROUTAREA" / "AreaMstr.dat",
                        userdatatest::Cp932Lines({"試しの辺り@" + folder + "A1"}));
    doctest::WriteBytes(doctest::Home() / "ROUTAREA" / "A1", userdatatest::Cp932Lines(points));
}

bool AnswerListDialogAuto(MainWindow& w)
{
    w.run.script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        d.click(albumfilesids::IDC_AUTO);
        d.click(albumfilesids::IDC_OK);
    });
    return true;
}

// The route or area choice: the first map, 自動, OK.
void AnswerMapChoiceAuto(MainWindow& w)
{
    w.run.script->answerDialog("TOVENDLG", CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
        d.selectCombo(routemapselectids::IDC_MAP_COMBO, 0);
        d.click(routemapselectids::IDC_AUTO);
        d.click(vd::IDOK);
    });
}

bool RouteToolClicks(MainWindow& w)
{
    const std::vector<QPoint> points = {w.drawnPoint("道D"), w.drawnPoint("奈良の丘")};
    AnswerListDialogAuto(w);
    if (!ChooseFromMenus(w.bar(), ID_CREATE_ROUTE_MAP))
        return false;
    ClickRoute(w, points);
    return true;
}

bool RouteDrag(MainWindow& w)
{
    const QPoint from = w.drawnPoint("道D"), to = w.drawnPoint("奈良の丘");
    AnswerListDialogAuto(w);
    if (!ChooseFromMenus(w.bar(), kDragRouteMap))
        return false;
    QWidget* view = w.viewWidget();
    QTest::mouseMove(view, from);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) / 6 + 1;
    for (int i = 1; i <= steps; ++i)
        MoveHeld(view, from + (to - from) * i / steps);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    // The next move ends the route.
    QTest::mouseMove(view, to + QPoint(0, 25));
    return true;
}

bool MapMenu(MainWindow& w, int command)
{
    AnswerMapChoiceAuto(w);
    return ChooseFromMenus(w.bar(), command);
}

bool RouteIndex(MainWindow& w)
{
    return ChooseFromMenus(w.bar(), kRouteIndexMenu) && waitFor([&] {
               return w.doc().repaint.m_nSavedMapDisplayMode == map_display::kRouteAreaIndex && !w.repaintPending();
           });
}

bool RouteIndexDoubleClick(MainWindow& w)
{
    if (!RouteIndex(w))
        return false;
    const QPoint mark = w.drawnPoint("試しの道");
    QTest::mouseMove(w.viewWidget(), mark);
    QTest::mouseDClick(w.viewWidget(), Qt::LeftButton, {}, mark);
    return mark.x() >= 0;
}

bool RouteIndexButton(MainWindow& w)
{
    if (!RouteIndex(w))
        return false;
    AnswerMapChoiceAuto(w);
    return ClickViewButton(w.viewWidget(), "ルート");
}

struct TourEntry {
    const char* name;
    std::function<bool(MainWindow&)> start;
};

void PrintTo(const TourEntry& e, std::ostream* os) { *os << e.name; }

std::string TourEntryName(const testing::TestParamInfo<TourEntry>& info) { return info.param.name; }

// The view's buttons on screen, by caption.
std::vector<std::string> ShownButtons(MainWindow& w)
{
    std::vector<std::string> captions;
    for (QAbstractButton* b : w.viewWidget()->findChildren<QAbstractButton*>())
        if (b->isVisible())
            captions.push_back(b->text().toStdString());
    return captions;
}

// What a page of the tour shows: its picture and its buttons.
struct Page {
    QImage picture;
    std::vector<std::string> buttons;
};

// The tour's pages from its start to its end, the page interval's ticks between them.
std::vector<Page> PlayedPages(MainWindow& w, const TourEntry& entry)
{
    EXPECT_TRUE(entry.start(w)) << "the tour starts";
    EXPECT_TRUE(waitFor([&] {
        return w.doc().repaint.m_nSavedMapDisplayMode == map_display::kAlbum && !w.repaintPending();
    })) << "its first page is shown";
    std::vector<Page> pages;
    const auto page = [&] {
        QApplication::processEvents();
        return Page{w.shown(), ShownButtons(w)};
    };
    pages.push_back(page());
    for (int tick = 0; tick <= w.view->State().m_nPageInterval + 1; ++tick) {
        w.run.script->fireTimers();
        QApplication::processEvents();
    }
    pages.push_back(page());
    return pages;
}

class TourEntries : public testing::TestWithParam<TourEntry> {};

TEST_P(TourEntries, ShowTheTourPagesWithoutTheMapButtons)
{
    const TourEntry& entry = GetParam();
    const startwindow::Desktop& desktop = startwindow::kStartDesktops[0];
    WriteRoutePoints();
    WriteTourFiles();
    std::vector<Page> drawnRoute;
    {
        MainWindow w;
        ASSERT_TRUE(w.startAtStartSize(desktop));
        drawnRoute = PlayedPages(w, {"RouteToolClicks", RouteToolClicks});
    }
    WriteTourFiles();

    MainWindow w;
    ASSERT_TRUE(w.startAtStartSize(desktop));
    const std::vector<std::string> mapButtons = ShownButtons(w);
    ASSERT_FALSE(mapButtons.empty());
    const std::vector<Page> pages = PlayedPages(w, entry);
    ASSERT_EQ(pages.size(), drawnRoute.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        EXPECT_EQ(pages[i].buttons, drawnRoute[i].buttons);
        EXPECT_EQ(testsupport::PictureDifferences(pages[i].picture, drawnRoute[i].picture, pages[i].picture.rect()), "")
            << "the page the drawn route shows";
    }
    for (const std::string& caption : mapButtons)
        EXPECT_FALSE(ClickViewButton(w.viewWidget(), QString::fromStdString(caption)))
            << caption << " is not there to click";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TourEntries,
    testing::Values(TourEntry{"RouteToolClicks", RouteToolClicks}, TourEntry{"RouteDrag", RouteDrag},
                    TourEntry{"RouteMapMenu", [](MainWindow& w) { return MapMenu(w, kRouteMapMenu); }},
                    TourEntry{"AreaMapMenu", [](MainWindow& w) { return MapMenu(w, kAreaMapMenu); }},
                    TourEntry{"RouteIndexDoubleClick", RouteIndexDoubleClick},
                    TourEntry{"RouteIndexButton", RouteIndexButton}),
    TourEntryName);

} // namespace tourentriestest
