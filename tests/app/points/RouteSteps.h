#pragma once
// What the route tests on the program's main window share: five registered points on the start
// block besides the bundled ones, a route clicked through points as a user clicks it, registered
// through its dialogs, and the routes saved.
#include "tests/app/shell/MainWindowFixture.h"

#include "dialogs/albums/AlbumFilesDialog.h"
#include "dialogs/albums/RouteRegistDialog.h"
#include "dialogs/points/PointEntryDisplay.h"
#include "platform/text/Cp932.h"
#include "platform/text/StringOps.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/app/doc/DocumentTestSupport.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace routesteps {

namespace fs = std::filesystem;

// Five points on the start block besides the bundled ones, far enough apart to be told apart.
inline const std::vector<std::string> kRoutePoints = {
    "道A 34.4500 135.3500 寺 @:TEXT\\TERA.TXT", "道B 34.4700 135.4200 寺 @:TEXT\\TERA.TXT",
    "道C 34.5000 135.3700 寺 @:TEXT\\TERA.TXT", "道D 34.4300 135.4500 寺 @:TEXT\\TERA.TXT",
    "道E 34.5500 135.4000 寺 @:TEXT\\TERA.TXT"};

// The common data file with the five points; no route saved yet.
inline void WriteRoutePoints()
{
    std::vector<std::string> lines = {"奈良の丘 34.4100 135.5000 風景 @:PICT\\HILLS.BMP @:PICT\\HILLS.TXT",
                                      "宇治の寺 34.5300 135.4800 寺 @:TEXT\\TERA.TXT",
                                      "大阪の見本 34.4100 135.3100 ｱﾙﾊﾞﾑ @:ALBUM\\MIHON.alb"};
    lines.insert(lines.end(), kRoutePoints.begin(), kRoutePoints.end());
    doctest::WriteBytes(doctest::Home() / "SOURCE" / "history.dat", userdatatest::Cp932Lines(lines));
    fs::remove_all(doctest::Home() / "ROUTAREA");
}

// The names of the points of each route file saved (ROUTAREA\G<date>.<minute>R), in order.
inline std::vector<std::vector<std::string>> SavedRoutes()
{
    std::vector<std::vector<std::string>> routes;
    if (!fs::exists(doctest::Home() / "ROUTAREA"))
        return routes;
    static const std::regex kRouteFile(R"(G[0-9A-C]+\.[0-9]+R)");
    for (const fs::directory_entry& file : fs::directory_iterator(doctest::Home() / "ROUTAREA")) {
        if (!std::regex_match(file.path().filename().string(), kRouteFile))
            continue;
        std::vector<std::string> names;
        std::istringstream lines(vd::cp932ToUtf8(doctest::ReadBytes(file.path())));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line != "\r")
                names.push_back(vd::toLowerAscii(line.substr(0, line.find(' '))));
        routes.push_back(names);
    }
    return routes;
}

// The lines of each route file saved.
inline std::vector<int> SavedRouteLines()
{
    std::vector<int> counts;
    for (const std::vector<std::string>& route : SavedRoutes())
        counts.push_back(int(route.size()));
    return counts;
}

// The pointer comes to the point from beside it and clicks it; the last point is double-clicked,
// as Qt reports a double click: a click, then the double click (the release after it goes to the
// dialog the double click opened).
inline void ClickRoute(MainWindow& w, const std::vector<QPoint>& points)
{
    QWidget* view = w.viewWidget();
    for (std::size_t i = 0; i < points.size(); ++i) {
        QTest::mouseMove(view, points[i] - QPoint(20, 20));
        QTest::mouseMove(view, points[i]);
        QTest::mouseClick(view, Qt::LeftButton, {}, points[i]);
    }
    QTest::mouseDClick(view, Qt::LeftButton, {}, points.back());
}

// The route drawn registered as a user does it: ルート登録 in the route's list, the name proposed
// and OK, then キャンセル in the list; what the dialogs showed is kept.
struct RouteRegistration {
    std::string listed;   // the list's count of points
    std::string proposed; // the name proposed
};

inline void RegisterTheRouteDrawn(MainWindow& w, RouteRegistration& shown)
{
    w.run.script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [&shown](vd::DialogDriver& d) {
        shown.listed = d.text(kPointListControls.position);
        d.click(albumfilesids::IDC_REGISTER);
        d.click(vd::IDCANCEL);
    });
    w.run.script->answerDialog("TOVENDLG", CDlgRouteRegist::IDD, [&shown](vd::DialogDriver& d) {
        shown.proposed = d.text(routeregistids::IDC_NAME);
        d.click(vd::IDOK);
    });
}

} // namespace routesteps
