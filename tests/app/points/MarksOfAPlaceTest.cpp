// Every mark of a registered place stands on the pixel where its map's coast puts the place, and
// the pointer resting there reads a place the coast puts on that pixel: the registered points on
// the country's and the regions' maps in both projections and on a prefecture's map at both ratio
// settings (大阪府's, and 北海道's, drawn from the country's outline), the routes' and areas' marks
// of the route and area index over the country's map in both projections, the markers of the
// current data file on the drag overview (他地域 with the map as the sheet choice) and of the
// data sources on the registered-data map (ﾁｪｯｸ), and the point of a slide show's page on the
// panel's map of Japan.
#include "tests/app/points/CoastProjection.h"
#include "tests/app/points/MapKindSteps.h"
#include "tests/app/points/PointUpdateSteps.h"

#include "app/document/MapDisplayMode.h"
#include "basemap/projection/CoordinateText.h"
#include "dialogs/AlbumSlideShowDialog.h"
#include "dialogs/DialogLibraryApp.h"
#include "platform/dc/RecordingDc.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/userdata/UserDataTestSupport.h"
#include "view/common/ViewCommandIds.h"
#include "view/navigation/ViewNavigation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace marksofaplacetest {

namespace fs = std::filesystem;
using namespace mapkindsteps;
using namespace pointupdatesteps;

constexpr int kRouteIndexItem = 33269;
constexpr int kOtherRegion = 33149;
constexpr int kSlideShowSettings = 33151;

// Places with seconds of their own, in 大阪, 東京 and 札幌.
const std::vector<std::string> kPoints = {"寺の点 34.4917 135.3038 寺 @:TEXT\\TERA.TXT",
                                          "東京の点 35.4129 139.4553 都 @:TEXT\\TERA.TXT",
                                          "札幌の点 43.0331 141.2107 市 @:TEXT\\TERA.TXT"};

// The place of a point line in whole seconds, by its name.
std::optional<coastprojection::Seconds> PlaceOf(const std::string& name)
{
    for (const std::string& line : kPoints) {
        std::istringstream fields(line);
        std::string first, latitude, longitude;
        if (fields >> first >> latitude >> longitude && first == name)
            return coastprojection::Seconds{DmsToSeconds(latitude), DmsToSeconds(longitude)};
    }
    return std::nullopt;
}

std::string Pixel(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

// The markers Dovanne draws on the overview for the data file (the current one's, or the data
// sources' history.dat), each where its circle is centred, in the file's order; recorded by
// stand-ins that pass every call on to Dovanne's own.
class MarkerRecorder {
public:
    MarkerRecorder()
    {
        DovanneExports& dovanne = Dovanne();
        currentFile_ = dovanne.OnCurrentFileCheck.fn;
        dataSource_ = dovanne.OnDfCModule.fn;
        dovanne.OnCurrentFileCheck.fn = &CurrentFile;
        dovanne.OnDfCModule.fn = &DataSource;
        centres_.clear();
    }
    ~MarkerRecorder()
    {
        Dovanne().OnCurrentFileCheck.fn = currentFile_;
        Dovanne().OnDfCModule.fn = dataSource_;
    }
    MarkerRecorder(const MarkerRecorder&) = delete;
    MarkerRecorder& operator=(const MarkerRecorder&) = delete;

    const std::vector<QPoint>& centres() const { return centres_; }

private:
    // The markers' circles, 3 or 4 pixels across (the legend's symbol is wider).
    static void Keep(const vd::RecordingDc& recording)
    {
        centres_.clear();
        for (const vd::RecordedCall& call : recording.Calls())
            if (call.op.kind == vd::DrawOp::Ellipse && call.op.rect.right - call.op.rect.left <= 4)
                centres_.push_back({call.op.rect.left + 2, call.op.rect.top + 2});
    }
    static void CurrentFile(vd::Dc* dc, int width, float lat0, float lon0, float scale, std::string file,
                            std::string title)
    {
        vd::RecordingDc recording;
        currentFile_(&recording, width, lat0, lon0, scale, file, title);
        Keep(recording);
        currentFile_(dc, width, lat0, lon0, scale, std::move(file), std::move(title));
    }
    static void DataSource(vd::Dc* dc, int source, int first, int legendX, int legendY, int rowHeight, int originX,
                           std::string file, float lat0, float lon0, float scale)
    {
        if (file.ends_with("history.dat")) {
            vd::RecordingDc recording;
            dataSource_(&recording, source, first, legendX, legendY, rowHeight, originX, file, lat0, lon0, scale);
            Keep(recording);
        }
        dataSource_(dc, source, first, legendX, legendY, rowHeight, originX, std::move(file), lat0, lon0, scale);
    }

    static inline OnCurrentFileCheck_fn* currentFile_ = nullptr;
    static inline OnDfCModule_fn* dataSource_ = nullptr;
    static inline std::vector<QPoint> centres_;
};

enum class Marks { Points, RouteIndex, Markers, SlideShowPanel };

struct MarkCase {
    const char* name;
    std::function<bool(MainWindow&)> reach;
    Marks marks;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

bool Reached(const char* kind, MainWindow& w) { return MapKindNamed(kind).reach(w); }

// ﾏｯﾋﾟﾝｸﾞ > ﾙｰﾄ・ｴﾘｱ索引図 over the map reached before.
bool RouteIndex(MainWindow& w)
{
    return ChooseFromMenus(w.bar(), kRouteIndexItem) && waitFor([&] {
               return w.doc().repaint.m_nSavedMapDisplayMode == map_display::kRouteAreaIndex && !w.repaintPending();
           });
}

// ﾏｯﾋﾟﾝｸﾞ > 他地域 with the map as the way a sheet is chosen: the drag overview.
bool DragOverview(MainWindow& w)
{
    w.doc().environment.m_strSheetSelect = "MAP";
    return ChooseFromMenus(w.bar(), kOtherRegion) && waitFor([&] {
               return w.doc().repaint.m_nMapDisplayMode == map_display::kDragWaiting && !w.repaintPending();
           });
}

// ﾏｯﾋﾟﾝｸﾞ > ﾁｪｯｸ: the registered-data map of the data sources.
bool DataCheck(MainWindow& w)
{
    return ChooseFromMenus(w.bar(), ID_DATA_CHECK) && waitFor([&] {
               return std::ranges::count(w.view->routed, ID_DATA_CHECK) > 0 &&
                      w.doc().repaint.m_nMapDisplayMode == map_display::kIdle && !w.repaintPending();
           });
}

const MarkCase kCases[] = {
    {"Country", [](MainWindow& w) { return Reached("Country", w); }, Marks::Points},
    {"CountryAlbers", [](MainWindow& w) { return Reached("CountryAlbers", w); }, Marks::Points},
    {"RegionSanson", [](MainWindow& w) { return Reached("RegionSanson", w); }, Marks::Points},
    {"RegionAlbers", [](MainWindow& w) { return Reached("RegionAlbers", w); }, Marks::Points},
    {"RegionSouthWestSanson", [](MainWindow& w) { return Reached("RegionSouthWestSanson", w); }, Marks::Points},
    {"RegionSouthWestAlbers", [](MainWindow& w) { return Reached("RegionSouthWestAlbers", w); }, Marks::Points},
    {"RegionNorthEastSanson", [](MainWindow& w) { return Reached("RegionNorthEastSanson", w); }, Marks::Points},
    {"RegionNorthEastAlbers", [](MainWindow& w) { return Reached("RegionNorthEastAlbers", w); }, Marks::Points},
    {"OsakaAtTheFixedRatio", [](MainWindow& w) { return RatioSetting(w, 1) && PrefectureMap(w, kOsaka); },
     Marks::Points},
    {"OsakaAtEachDegreesRatio", [](MainWindow& w) { return RatioSetting(w, 0) && PrefectureMap(w, kOsaka); },
     Marks::Points},
    {"HokkaidoAtTheFixedRatio", [](MainWindow& w) { return RatioSetting(w, 1) && PrefectureMap(w, kHokkaido); },
     Marks::Points},
    {"HokkaidoAtEachDegreesRatio", [](MainWindow& w) { return RatioSetting(w, 0) && PrefectureMap(w, kHokkaido); },
     Marks::Points},
    {"RouteIndex", [](MainWindow& w) { return Reached("Country", w) && RouteIndex(w); }, Marks::RouteIndex},
    {"RouteIndexAlbers", [](MainWindow& w) { return Reached("CountryAlbers", w) && RouteIndex(w); },
     Marks::RouteIndex},
    {"DragOverview", &DragOverview, Marks::Markers},
    {"DataCheck", &DataCheck, Marks::Markers},
    {"SlideShowPanel", [](MainWindow& w) { return Reached("Country", w); }, Marks::SlideShowPanel},
};

std::string CaseName(const testing::TestParamInfo<MarkCase>& info) { return info.param.name; }

// The route and area files the index marks: a route from 寺の点 to 東京の点, one of 札幌の点, and
// an area around 東京の点; each put back as it was.
struct RouteFiles {
    fs::path folder = doctest::Home() / "ROUTAREA";
    FileRestored routes{folder / "RoutMstr.dat"}, areas{folder / "AreaMstr.dat"};
    FileRestored first{folder / "MARKS1.dat"}, second{folder / "MARKS2.dat"}, area{folder / "MARKS3.dat"};

    RouteFiles()
    {
        const std::string dir = vd::applicationFolder() + "ROUTAREA\\";
        doctest::WriteBytes(folder / "RoutMstr.dat",
                            userdatatest::Cp932Lines({"寺の道@" + dir + "MARKS1.dat", "札幌の道@" + dir + "MARKS2.dat"}));
        doctest::WriteBytes(folder / "AreaMstr.dat", userdatatest::Cp932Lines({"東京の辺り@" + dir + "MARKS3.dat"}));
        doctest::WriteBytes(folder / "MARKS1.dat", userdatatest::Cp932Lines({kPoints[0], kPoints[1]}));
        doctest::WriteBytes(folder / "MARKS2.dat", userdatatest::Cp932Lines({kPoints[2]}));
        doctest::WriteBytes(folder / "MARKS3.dat", userdatatest::Cp932Lines({kPoints[1]}));
    }
};

// The pointer resting at `at`: the place read, when the read-out shows one.
std::optional<coastprojection::Seconds> ReadAt(MainWindow& w, QPoint at)
{
    RestAt(w.viewWidget(), at);
    if (w.view->Navigation().m_nCursorInFrame != 1)
        return std::nullopt;
    return coastprojection::Seconds{DmsToSeconds(w.doc().pointer.m_strCursorLat),
                                    DmsToSeconds(w.doc().pointer.m_strCursorLon)};
}

class MarksOfAPlace : public testing::TestWithParam<MarkCase> {};

TEST_P(MarksOfAPlace, StandWhereTheCoastPutsThePlace)
{
    const MarkCase& c = GetParam();
    const PointFiles files{};
    const RouteFiles routes{};
    doctest::WriteBytes(files.dataFile, userdatatest::Cp932Lines(kPoints));
    MainWindow w;
    ASSERT_TRUE(StartAtStartSize(w));
    // A wide window, which shows a slide show's panel.
    const QSize wide(1200, 900);
    w.main->resize(w.main->size() + wide - w.viewWidget()->size());
    ASSERT_TRUE(waitFor([&] { return w.viewWidget()->size() == wide; }) && w.waitUntilMapShown());

    const coastprojection::CoastRecorder coast;
    const MarkerRecorder markers;
    ASSERT_TRUE(c.reach(w)) << "the map is reached";
    if (c.marks == Marks::SlideShowPanel) {
        // スライドショーの設定 with the point's place shown, then スライドショー of the map's points.
        w.run.script->answerDialog("TOVENDLG", CDlgAlbumSlideShow::IDD, [](vd::DialogDriver& d) {
            if (!d.isChecked(albumslideshowids::IDC_LOCATOR))
                d.click(albumslideshowids::IDC_LOCATOR);
            d.click(vd::IDOK);
        });
        const std::size_t dialogsBefore = w.run.script->dialogsRun().size();
        ASSERT_TRUE(ChooseFromMenus(w.bar(), kSlideShowSettings));
        EXPECT_TRUE(waitFor([&] { return std::ranges::count(w.view->routed, kSlideShowSettings) > 0; }));
        ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() == dialogsBefore + 1; }))
            << "the settings are shown";
        ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_ALBUM_START));
        EXPECT_TRUE(waitFor([&] { return std::ranges::count(w.view->routed, ID_ALBUM_START) > 0; }));
        ASSERT_TRUE(waitFor([&] { return coast.last() && coast.last()->originY > 0 && !w.repaintPending(); }))
            << "the panel's map is drawn";
    }
    ASSERT_TRUE(coast.last()) << "the coast is drawn";

    // Each mark of the map, with the place it marks.
    std::map<std::string, QPoint> marks;
    // A mark the window shows, clear of its buttons.
    const auto shown = [&](QPoint at) { return w.viewWidget()->rect().contains(at) && !w.viewWidget()->childAt(at); };
    const auto drawn = [&](const std::string& name) {
        if (const QPoint at = w.drawnPoint(name); shown(at))
            marks[name] = at;
    };
    switch (c.marks) {
    case Marks::Points:
        for (const char* name : {"寺の点", "東京の点", "札幌の点"})
            drawn(name);
        break;
    case Marks::RouteIndex: {
        // A route is marked at its first point, an area at its one.
        const std::map<std::string, std::string> first = {
            {"寺の道", "寺の点"}, {"札幌の道", "札幌の点"}, {"東京の辺り", "東京の点"}};
        for (const auto& [route, point] : first)
            if (const QPoint at = w.drawnPoint(route); shown(at))
                marks[point] = at;
        break;
    }
    case Marks::Markers:
        ASSERT_EQ(markers.centres().size(), kPoints.size()) << "a marker for each point";
        marks = {{"寺の点", markers.centres()[0]}, {"東京の点", markers.centres()[1]}, {"札幌の点", markers.centres()[2]}};
        break;
    case Marks::SlideShowPanel: {
        // The first page's point: 寺の点, a red circle on the panel's map.
        const QPoint at = coast.last()->Place(*PlaceOf("寺の点"));
        const QImage shown = w.backBuffer();
        for (const QPoint p : {at, at - QPoint(1, 1), at - QPoint(0, 1), at - QPoint(1, 0)})
            EXPECT_EQ(shown.pixelColor(p), QColor(255, 0, 0)) << "the panel's point covers " << Pixel(p);
        EXPECT_NE(shown.pixelColor(at + QPoint(0, 3)), QColor(255, 0, 0)) << "and ends below it";
        return;
    }
    }
    ASSERT_FALSE(marks.empty()) << "the map marks a place";

    const bool readOut = c.marks == Marks::Points || c.marks == Marks::RouteIndex;
    for (const auto& [name, at] : marks) {
        const QPoint onCoast = coast.last()->Place(*PlaceOf(name));
        EXPECT_EQ(Pixel(at), Pixel(onCoast)) << name << "'s mark, and where the coast puts its place";
        if (!readOut)
            continue;
        const std::optional<coastprojection::Seconds> read = ReadAt(w, at);
        ASSERT_TRUE(read) << "the pointer on " << name << "'s mark reads a place";
        EXPECT_EQ(Pixel(coast.last()->Place(*read)), Pixel(at))
            << "the place read on " << name << "'s mark: " << SecondsToDms(read->latitude) << " "
            << SecondsToDms(read->longitude);
    }
}

INSTANTIATE_TEST_SUITE_P(MapKinds, MarksOfAPlace, testing::ValuesIn(kCases), CaseName);

} // namespace marksofaplacetest
