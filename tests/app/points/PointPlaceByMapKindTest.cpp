// A point's place written from each map kind where the points are edited: one sheet, the 3 x 3,
// 5 x 5 and 7 x 7 blocks, Osaka's and Hokkaido's prefecture maps, each region and the whole country
// in both projections and a guide map, each reached as a user reaches it. On each, in the window
// the program opens with: ﾌｧｲﾙ > ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 with a click on a text point or an album point and
// OK with nothing changed, the same points dragged aside and OK, and ﾌｧｲﾙ > ﾃﾞｰﾀの登録 and
// ｱﾙﾊﾞﾑの登録 (an album of one page) at a clicked place.
// The map drawn afresh from the file then shows the point where the user left it: where it was
// drawn, where it was dropped, where the click was. The place written is the one the map's own
// coast puts under the click, at the map's middle, corners and edges, and a point registered on a
// sheet stands where the coast of the whole country's and the regions' maps puts its place. On a
// map that places no registered point (the route and area index) a registration is refused with
// a message.
#include "tests/app/points/PointUpdateSteps.h"

#include "tests/app/points/CoastProjection.h"
#include "tests/app/points/MapKindSteps.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/RegisterTextPictureDialog.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "app/registration/UpdateTextPictureDialog.h"
#include "basemap/projection/CoordinateText.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumNewDialog.h"
#include "dialogs/albums/AlbumUpdateDialog.h"
#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace pointplacebymapkindtest {

namespace fs = std::filesystem;
using namespace mapkindsteps;
using namespace pointupdatesteps;

constexpr int kRouteIndex = 33269;

// The same album on the start sheet and on every map but Hokkaido's; on the guide map.
const std::string kAlbum = "試しの帳 34.5000 135.3000 ｱﾙﾊﾞﾑ @:ALBUM\\MIHON.alb";
const std::string kGuideAlbum = "試しの帳 500 500 ｱﾙﾊﾞﾑ @:ALBUM\\MIHON.alb";

enum class Flow { TextClickedOk, AlbumClickedOk, TextDragged, AlbumDragged, Registered, AlbumRegistered };

using PlaceCase = MapKindCase<Flow>;

// Within a pixel each way.
bool Beside(QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1; }

class PointPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(PointPlace, IsWhereTheUserLeftThePoint)
{
    const PlaceCase& c = GetParam();
    const bool guideMap = c.kind->guideMap;
    const bool album = c.flow == Flow::AlbumClickedOk || c.flow == Flow::AlbumDragged;
    MainWindow w;
    const PointFiles files{};
    const fs::path& dataFile = files.dataFile;
    const fs::path& guideMaps = files.guideMaps;
    const fs::path& guidePoints = files.guidePoints;
    const std::string point = guideMap ? (album ? kGuideAlbum : kGuideText) : (album ? kAlbum : kText);
    doctest::WriteBytes(guideMap ? guidePoints : dataFile, userdatatest::Cp932Lines({point}));
    if (guideMap) {
        doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kSampleHeader}));
        doctest::WriteBytes(guideMaps,
                            userdatatest::Cp932Lines({"丘の絵地図 " + vd::applicationFolder() + "PICT\\HILLS.BMP"}));
    }
    ASSERT_TRUE(StartAtStartSize(w));
    ASSERT_TRUE(c.kind->reach(w)) << "the map is reached";
    const std::string name = album ? "試しの帳" : "試しの寺";
    const QPoint drawn = w.drawnPoint(name);
    ASSERT_GE(drawn.x(), 0) << "the point is on the map";

    std::string shown = "(not opened)";
    if (album) {
        w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumUpdate::IDD, [&](vd::DialogDriver& d) {
            shown = d.text(albumupdateids::IDC_NAME);
            d.click(vd::IDOK);
        });
    } else {
        const auto answer = [&](int nameControl) {
            return [&shown, nameControl](vd::DialogDriver& d) {
                shown = d.text(nameControl);
                d.click(vd::IDOK);
            };
        };
        w.run.script->answerDialog(CDlgUpdatePointData::IDD, answer(updatepointids::IDC_NAME));
        w.run.script->answerDialog(CDlgUpdateTextPicture::IDD, answer(updatetextpictureids::IDC_NAME));
    }
    w.run.script->answerDialog(CDlgRegisterTextPicture::IDD, [&](vd::DialogDriver& d) {
        d.setText(registertextpictureids::IDC_NAME, "新しい点");
        shown = "新しい点";
        d.click(vd::IDOK);
    });
    // A new album of one page.
    w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumNew::IDD, [&](vd::DialogDriver& d) {
        d.setText(albumnewids::IDC_NAME, "新しい点");
        d.setText(albumnewids::IDC_MEMO1, "一頁");
        d.setText(albumnewids::IDC_TEXT, "@:TEXT\\TERA.TXT");
        d.click(albumnewids::IDC_ADD);
        shown = "新しい点";
        d.click(vd::IDOK);
    });

    // Where the user leaves the point: where it stands, where it is dropped, where the click is.
    QPoint left = drawn;
    std::string placed = name;
    switch (c.flow) {
    case Flow::TextClickedOk:
    case Flow::AlbumClickedOk:
        ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
        ClickAt(w, drawn);
        break;
    case Flow::TextDragged:
    case Flow::AlbumDragged:
        left = drawn + QPoint(40, 25);
        ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
        PressDragRelease(w, drawn, left);
        break;
    case Flow::Registered:
    case Flow::AlbumRegistered:
        left = drawn + QPoint(-35, 30);
        placed = "新しい点";
        ASSERT_TRUE(ChooseFromMenus(w.bar(), c.flow == Flow::Registered ? kRegisterData : kRegisterAlbum));
        ClickAt(w, left);
        break;
    }
    ASSERT_TRUE(waitFor([&] { return shown != "(not opened)"; })) << "the dialog opened";
    EXPECT_EQ(shown, placed);
    EXPECT_TRUE(w.run.script->messageBoxes().empty()) << w.run.script->messageBoxes()[0].text;
    ASSERT_TRUE(Settled(w));

    // The map drawn afresh from the file.
    w.doc().repaint.m_nMapDisplayMode = guideMap ? map_display::kSheetPicture : map_display::kMainMap;
    w.view->InvalidateView(true);
    ASSERT_TRUE(Settled(w));
    const QPoint after = w.drawnPoint(placed);
    EXPECT_TRUE(Beside(after, left)) << "drawn at " << after.x() << "," << after.y() << ", left at " << left.x() << ","
                                     << left.y() << "; the file: "
                                     << vd::cp932ToUtf8(doctest::ReadBytes(guideMap ? guidePoints : dataFile));
}

INSTANTIATE_TEST_SUITE_P(MapKinds, PointPlace,
                         testing::ValuesIn(MapKindCases<Flow>({{"TextClickedOk", Flow::TextClickedOk},
                                                               {"AlbumClickedOk", Flow::AlbumClickedOk},
                                                               {"TextDragged", Flow::TextDragged},
                                                               {"AlbumDragged", Flow::AlbumDragged},
                                                               {"Registered", Flow::Registered},
                                                               {"AlbumRegistered", Flow::AlbumRegistered}},
                                                              Flow::AlbumRegistered)),
                         MapKindCaseName<Flow>);

// The map's area on screen: a sheet map's block of sheets, the whole window for the others.
QRect MapArea(const MainWindow& w)
{
    const SheetDrawState& drawn = w.view->DrawFrame();
    if (w.doc().position.m_nMapType == 2)
        return w.viewWidget()->rect();
    return {w.view->State().m_nMapOriginX, w.view->State().m_nMapOriginY, drawn.m_nMapPixelWidth,
            drawn.m_nMapPixelHeight};
}

// A place the map's frame holds, compared as the registration compares it (texts of fixed width).
bool InFrame(const MainWindow& w, coastprojection::Seconds place)
{
    const SheetDrawState& drawn = w.view->DrawFrame();
    const std::string latitude = SecondsToDms(place.latitude), longitude = SecondsToDms(place.longitude);
    return drawn.m_strFrameSouth <= latitude && latitude <= drawn.m_strFrameNorth &&
           drawn.m_strFrameWest <= longitude && longitude <= drawn.m_strFrameEast;
}

struct KnownPlace {
    QPoint pixel;                   // where the coast puts it
    coastprojection::Seconds place; // in whole seconds
};

// A place in whole seconds on a pixel of the map, which the map's frame holds and no button
// covers, the first on the way from `from` to `to` (on `to` at the latest, when that one is such a
// place).
std::optional<KnownPlace> PlaceOnTheWay(const MainWindow& w, const coastprojection::Projection& coast, QPoint from,
                                        QPoint to)
{
    for (int step = 0; step <= 10; ++step) {
        const coastprojection::Seconds place = coast.Near(from + (to - from) * step / 10);
        const QPoint pixel = coast.Place(place);
        if (MapArea(w).contains(pixel) && !w.viewWidget()->childAt(pixel) && InFrame(w, place))
            return KnownPlace{pixel, place};
    }
    return std::nullopt;
}

// The map's middle, its corners and the middles of its edges, `inset` pixels in from the map's
// area: at each, a place in whole seconds that the map's frame holds, on a pixel of the map no
// button covers. Where the window shows more than the frame, a spot moves toward the frame's
// middle until it finds one.
std::vector<KnownPlace> KnownPlaces(const MainWindow& w, const coastprojection::Projection& coast, int inset)
{
    const QRect area = MapArea(w).adjusted(inset, inset, -inset, -inset);
    const SheetDrawState& drawn = w.view->DrawFrame();
    const coastprojection::Seconds frameMiddle{
        (DmsToSeconds(drawn.m_strFrameSouth) + DmsToSeconds(drawn.m_strFrameNorth)) / 2,
        (DmsToSeconds(drawn.m_strFrameWest) + DmsToSeconds(drawn.m_strFrameEast)) / 2};
    const QPoint towards = coast.Place(frameMiddle);
    const std::optional<KnownPlace> middle = PlaceOnTheWay(
        w, coast, area.center(),
        {std::clamp(towards.x(), area.left(), area.right()), std::clamp(towards.y(), area.top(), area.bottom())});
    if (!middle)
        return {};
    std::vector<KnownPlace> places = {*middle};
    const QPoint m = middle->pixel;
    for (const QPoint spot :
         {area.topLeft(), QPoint(m.x(), area.top()), area.topRight(), QPoint(area.right(), m.y()), area.bottomRight(),
          QPoint(m.x(), area.bottom()), area.bottomLeft(), QPoint(area.left(), m.y())})
        if (const std::optional<KnownPlace> place = PlaceOnTheWay(w, coast, spot, m))
            places.push_back(*place);
    return places;
}

// The place a line of the data file holds, by the point's name.
std::optional<coastprojection::Seconds> WrittenPlace(const fs::path& dataFile, const std::string& name)
{
    std::istringstream lines(vd::cp932ToUtf8(doctest::ReadBytes(dataFile)));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string first, latitude, longitude;
        if (fields >> first >> latitude >> longitude && first == name)
            return coastprojection::Seconds{DmsToSeconds(latitude), DmsToSeconds(longitude)};
    }
    return std::nullopt;
}

// ﾌｧｲﾙ > ﾃﾞｰﾀの登録 kept on, a point named each time registered at each pixel.
void RegisterAt(MainWindow& w, const std::vector<std::pair<std::string, QPoint>>& points)
{
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kRegisterData));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 1; }));
    for (const auto& [name, pixel] : points) {
        const std::size_t dialogsBefore = w.run.script->dialogsRun().size();
        w.run.script->answerDialog(CDlgRegisterTextPicture::IDD, [name = name](vd::DialogDriver& d) {
            d.setText(registertextpictureids::IDC_NAME, name);
            d.click(vd::IDOK);
        });
        ClickAt(w, pixel);
        ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() == dialogsBefore + 1; }))
            << name << " at " << pixel.x() << "," << pixel.y();
        ASSERT_TRUE(Settled(w));
    }
    EXPECT_TRUE(w.run.script->messageBoxes().empty()) << w.run.script->messageBoxes()[0].text;
}

// The map drawn afresh from the files.
bool DrawnAfresh(MainWindow& w)
{
    w.doc().repaint.m_nMapDisplayMode = map_display::kMainMap;
    w.view->InvalidateView(true);
    return Settled(w);
}

std::string Pixel(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

std::string MapKindName(const testing::TestParamInfo<const MapKind*>& info) { return info.param->name; }

std::vector<const MapKind*> KindsWithACoast()
{
    std::vector<const MapKind*> kinds;
    for (const MapKind& kind : kMapKinds)
        if (!kind.guideMap)
            kinds.push_back(&kind);
    return kinds;
}

// The program at its start size on a data file of its header alone, on a map kind of the table.
class OnAnEmptyDataFile : public testing::TestWithParam<const MapKind*> {
protected:
    void SetUp() override
    {
        doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kSampleHeader}));
        ASSERT_TRUE(StartAtStartSize(w));
    }

    // Where the map's coast puts the place written for the point of that name.
    std::optional<QPoint> WrittenOnTheCoast(const coastprojection::Projection& coast, const std::string& name) const
    {
        const std::optional<coastprojection::Seconds> written = WrittenPlace(dataFile, name);
        if (!written)
            return std::nullopt;
        return coast.Place(*written);
    }

    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    MainWindow w;
    const FileRestored restored{dataFile};
};

// On each map kind with a coast, at the map's middle, corners and edges, the pixel where the coast
// puts a place is clicked in ﾃﾞｰﾀの登録: the line written holds a place the coast puts within a
// pixel of the click, and the map drawn afresh from the file draws the point on the clicked pixel.
class ClickOnTheCoastsPlace : public OnAnEmptyDataFile {};

TEST_P(ClickOnTheCoastsPlace, WritesThatPlaceAndDrawsItThere)
{
    const coastprojection::CoastRecorder coast;
    ASSERT_TRUE(GetParam()->reach(w)) << "the map is reached";
    ASSERT_TRUE(DrawnAfresh(w));
    ASSERT_TRUE(coast.last()) << "the coast is drawn";
    const bool sheet = coast.last()->kind == coastprojection::Projection::Kind::Sheet;
    const std::vector<KnownPlace> places = KnownPlaces(w, *coast.last(), sheet ? 2 : 30);
    ASSERT_EQ(places.size(), 9u) << "a place at the middle, each corner and each edge";

    std::vector<std::pair<std::string, QPoint>> points;
    for (std::size_t i = 0; i < places.size(); ++i)
        points.emplace_back("点" + std::to_string(i + 1), places[i].pixel);
    ASSERT_NO_FATAL_FAILURE(RegisterAt(w, points));

    for (const auto& [name, pixel] : points) {
        const std::optional<QPoint> onCoast = WrittenOnTheCoast(*coast.last(), name);
        ASSERT_TRUE(onCoast) << name << " is written";
        EXPECT_TRUE(Beside(*onCoast, pixel)) << name << " clicked at " << Pixel(pixel)
                                             << " is written where the coast puts " << Pixel(*onCoast);
    }
    ASSERT_TRUE(DrawnAfresh(w));
    for (const auto& [name, pixel] : points)
        EXPECT_EQ(Pixel(w.drawnPoint(name)), Pixel(pixel)) << name << " is drawn back on the clicked pixel";
}

INSTANTIATE_TEST_SUITE_P(MapKinds, ClickOnTheCoastsPlace, testing::ValuesIn(KindsWithACoast()), MapKindName);

// Points registered on the start sheet's block at its middle and corners are drawn on the whole
// country's and the regions' maps, in both projections, within a pixel of where those maps'
// coast puts their places.
class SheetPointOnAnOverview : public OnAnEmptyDataFile {};

TEST_P(SheetPointOnAnOverview, StandsWhereTheCoastPutsItsPlace)
{
    const QRect block = MapArea(w).adjusted(20, 20, -20, -20);
    const std::vector<std::pair<std::string, QPoint>> points = {
        {"中", block.center()}, {"北西", block.topLeft()}, {"南東", block.bottomRight()}};
    ASSERT_NO_FATAL_FAILURE(RegisterAt(w, points));

    const coastprojection::CoastRecorder coast;
    ASSERT_TRUE(GetParam()->reach(w)) << "the map is reached";
    ASSERT_TRUE(DrawnAfresh(w));
    ASSERT_TRUE(coast.last()) << "the coast is drawn";
    for (const auto& point : points) {
        const std::string& name = point.first;
        const std::optional<QPoint> onCoast = WrittenOnTheCoast(*coast.last(), name);
        ASSERT_TRUE(onCoast) << name << " is written";
        EXPECT_TRUE(Beside(w.drawnPoint(name), *onCoast))
            << name << " is drawn at " << Pixel(w.drawnPoint(name)) << ", its place on the coast at " << Pixel(*onCoast);
    }
}

std::vector<const MapKind*> Overviews()
{
    std::vector<const MapKind*> kinds;
    for (const MapKind& kind : kMapKinds)
        if (std::string(kind.name).starts_with("Region") || std::string(kind.name).starts_with("Country"))
            kinds.push_back(&kind);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(MapKinds, SheetPointOnAnOverview, testing::ValuesIn(Overviews()), MapKindName);

// ﾏｯﾋﾟﾝｸﾞ > ﾙｰﾄ・ｴﾘｱ索引図 places the routes, not the registered points: ﾃﾞｰﾀの登録 and
// ｱﾙﾊﾞﾑの登録 there are refused with a message at the click, no dialog opens and nothing is
// written.
class RegistrationOnTheRouteIndex : public testing::TestWithParam<int> {};

TEST_P(RegistrationOnTheRouteIndex, IsRefusedWithAMessage)
{
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    MainWindow w;
    const FileRestored restored(dataFile);
    doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kText}));
    ASSERT_TRUE(StartAtStartSize(w));
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kRouteIndex));
    ASSERT_TRUE(waitFor(
        [&] { return w.doc().repaint.m_nSavedMapDisplayMode == map_display::kRouteAreaIndex && !w.repaintPending(); }));
    const std::size_t dialogsBefore = w.run.script->dialogsRun().size();
    ASSERT_TRUE(ChooseFromMenus(w.bar(), GetParam()));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool != 0; }));
    ClickAt(w, QPoint(w.viewWidget()->width() / 3, w.viewWidget()->height() / 2));

    ASSERT_TRUE(waitFor([&] { return !w.run.script->messageBoxes().empty(); }));
    EXPECT_EQ(w.run.script->messageBoxes()[0].text, "この地図では、ｸﾘｯｸした場所の緯度・経度を求められません。");
    EXPECT_EQ(w.run.script->dialogsRun().size(), dialogsBefore) << "no registration dialog";
    EXPECT_EQ(doctest::ReadBytes(dataFile), userdatatest::Cp932Lines({kText}));
}

INSTANTIATE_TEST_SUITE_P(Tools, RegistrationOnTheRouteIndex, testing::Values(kRegisterData, kRegisterAlbum),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == kRegisterData ? "Data" : "Album";
                         });

} // namespace pointplacebymapkindtest
