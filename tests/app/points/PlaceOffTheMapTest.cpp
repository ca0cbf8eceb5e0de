// A drop or a registration where the map has no place of its own, as a user makes one: in
// ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 a point dragged onto the menu bar, off the window, off a guide map's picture
// (released there, or where the view holds the pointer at the picture's edge) or outside a
// prefecture's frame; in ﾃﾞｰﾀの登録 and ｱﾙﾊﾞﾑの登録 a click outside a prefecture's frame or off a
// guide map's picture, or one pressed on the map and released on the menu bar. Each keeps the data
// file as it was, tells the user why, and leaves the point where it was drawn; a registration is
// refused at the click, before a dialog the user would type into opens.
#include "tests/app/points/CoastProjection.h"
#include "tests/app/points/MapKindSteps.h"
#include "tests/app/points/PointUpdateSteps.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/RegisterTextPictureDialog.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "app/registration/UpdateTextPictureDialog.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumNewDialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/userdata/UserDataTestSupport.h"
#include "view/navigation/ClickedPlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

// Named, not anonymous: the folder's tests are compiled together.
namespace placeoffthemaptest {

namespace fs = std::filesystem;
using namespace pointupdatesteps;
using namespace mapkindsteps;


// South of Osaka's frame (34°10'), on its map: the sea off 和歌山.
constexpr coastprojection::Seconds kSouthOfOsaka{34 * 3600 + 5 * 60, 135 * 3600 + 10 * 60};

enum class Action { Drop, RegisterData, RegisterAlbum };
enum class Where { MenuBar, OffTheWindow, OutsideTheFrame, OffThePicture, HeldAtThePicturesEdge };

struct OffMapCase {
    const char* name;
    const char* kind;
    Action action;
    Where where;
};

void PrintTo(const OffMapCase& c, std::ostream* os) { *os << c.name; }

const OffMapCase kCases[] = {
    {"DropOnTheMenuBarOfAPrefectureMap", "PrefectureMap", Action::Drop, Where::MenuBar},
    {"DropOffTheWindowOfAPrefectureMap", "PrefectureMap", Action::Drop, Where::OffTheWindow},
    {"DropOutsideAPrefecturesFrame", "PrefectureMap", Action::Drop, Where::OutsideTheFrame},
    {"DropOnTheMenuBarOfASheet", "OneSheet", Action::Drop, Where::MenuBar},
    {"DropOffTheWindowOfARegion", "RegionSanson", Action::Drop, Where::OffTheWindow},
    {"DropOffAGuideMapsPicture", "GuideMap", Action::Drop, Where::OffThePicture},
    {"DropWhereTheGuideMapHoldsThePointer", "GuideMap", Action::Drop, Where::HeldAtThePicturesEdge},
    {"DataOutsideAPrefecturesFrame", "PrefectureMap", Action::RegisterData, Where::OutsideTheFrame},
    {"AlbumOutsideAPrefecturesFrame", "PrefectureMap", Action::RegisterAlbum, Where::OutsideTheFrame},
    {"DataReleasedOnTheMenuBar", "PrefectureMap", Action::RegisterData, Where::MenuBar},
    {"AlbumReleasedOnTheMenuBar", "OneSheet", Action::RegisterAlbum, Where::MenuBar},
    {"DataOffAGuideMapsPicture", "GuideMap", Action::RegisterData, Where::OffThePicture},
};

std::string CaseName(const testing::TestParamInfo<OffMapCase>& info) { return info.param.name; }

// The pixel off the map the case goes to, from `from` on the map.
QPoint OffTheMap(MainWindow& w, Where where, QPoint from, const std::optional<coastprojection::Projection>& coast)
{
    const QRect picture = ShownGuidePicture(w);
    const QPoint pastThePicture(picture.right() + 15, from.y());
    switch (where) {
    case Where::MenuBar:
        return {from.x(), -10};
    case Where::OffTheWindow:
        return {w.viewWidget()->width() + 40, from.y()};
    case Where::OutsideTheFrame:
        return coast ? coast->Place(kSouthOfOsaka) : QPoint(-1, -1);
    case Where::OffThePicture:
        return pastThePicture;
    case Where::HeldAtThePicturesEdge:
        // Where the view puts the pointer back, as the desktop does.
        return {std::clamp(pastThePicture.x(), picture.left(), picture.right()),
                std::clamp(pastThePicture.y(), picture.top(), picture.bottom())};
    }
    return {};
}

class PlaceOffTheMap : public testing::TestWithParam<OffMapCase> {};

TEST_P(PlaceOffTheMap, KeepsTheFileAndTellsWhy)
{
    const OffMapCase& c = GetParam();
    const MapKind& kind = MapKindNamed(c.kind);
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    const fs::path guideMaps = doctest::Home() / "GUIDEMAP" / "GUIDEMAP.DAT";
    const fs::path guidePoints = doctest::Home() / "GUIDEMAP" / "HILLS.dat";
    MainWindow w;
    const FileRestored restored(dataFile), guideMapsRestored(guideMaps), guidePointsRestored(guidePoints);
    const fs::path pointFile = kind.guideMap ? guidePoints : dataFile;
    doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kind.guideMap ? kSampleHeader : kText}));
    doctest::WriteBytes(guidePoints, userdatatest::Cp932Lines({kGuideText}));
    doctest::WriteBytes(guideMaps,
                        userdatatest::Cp932Lines({"丘の絵地図 " + vd::applicationFolder() + "PICT\\HILLS.BMP"}));
    ASSERT_TRUE(StartAtStartSize(w));
    std::optional<coastprojection::Projection> coast;
    {
        const coastprojection::CoastRecorder recorder;
        ASSERT_TRUE(kind.reach(w)) << "the map is reached";
        coast = recorder.last();
    }
    const QPoint drawn = w.drawnPoint("試しの寺");
    ASSERT_GE(drawn.x(), 0) << "the point is on the map";
    const std::string before = doctest::ReadBytes(pointFile);

    // Any dialog that opens is answered as a user who goes on would: a name.
    w.run.script->answerDialog(CDlgRegisterTextPicture::IDD, [&](vd::DialogDriver& d) {
        d.setText(registertextpictureids::IDC_NAME, "新しい点");
        d.click(vd::IDOK);
    });
    w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumNew::IDD, [](vd::DialogDriver& d) {
        d.setText(albumnewids::IDC_NAME, "新しい帳");
        d.setText(albumnewids::IDC_MEMO1, "一頁");
        d.setText(albumnewids::IDC_TEXT, "@:TEXT\\TERA.TXT");
        d.click(albumnewids::IDC_ADD);
        d.click(vd::IDOK);
    });
    for (const int update : {int(CDlgUpdatePointData::IDD), int(CDlgUpdateTextPicture::IDD)})
        w.run.script->answerDialog(update, [](vd::DialogDriver& d) { d.click(vd::IDOK); });

    QWidget* view = w.viewWidget();
    const std::size_t dialogsBefore = w.run.script->dialogsRun().size();
    if (c.action == Action::Drop) {
        const QPoint to = OffTheMap(w, c.where, drawn, coast);
        ASSERT_TRUE(c.where != Where::OutsideTheFrame || view->rect().contains(to)) << "the place is in the window";
        ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
        QTest::mouseMove(view, drawn - QPoint(20, 20));
        QTest::mouseMove(view, drawn);
        QTest::mousePress(view, Qt::LeftButton, {}, drawn);
        const QPoint past =
            OffTheMap(w, c.where == Where::HeldAtThePicturesEdge ? Where::OffThePicture : c.where, drawn, coast);
        for (int i = 1; i <= 10; ++i)
            MoveHeld(view, drawn + (past - drawn) * i / 10);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    } else {
        // Pressed at the place of the point, which the map shows.
        const QPoint to = OffTheMap(w, c.where, drawn, coast);
        ASSERT_TRUE(c.where != Where::OutsideTheFrame || view->rect().contains(to)) << "the place is in the window";
        ASSERT_TRUE(ChooseFromMenus(w.bar(), c.action == Action::RegisterData ? kRegisterData : kRegisterAlbum));
        ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool != 0; }));
        const QPoint press = c.where == Where::MenuBar ? drawn + QPoint(30, 30) : to;
        QTest::mouseMove(view, press - QPoint(20, 20));
        QTest::mouseMove(view, press);
        QTest::mousePress(view, Qt::LeftButton, {}, press);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }

    // The release runs the whole flow, its dialog and message included.
    ASSERT_TRUE(Settled(w));
    EXPECT_EQ(doctest::ReadBytes(pointFile), before) << "the file as it was";
    const std::string told = c.action == Action::Drop ? kDropOffTheMapMessage : kRegistrationOffTheMapMessage;
    const auto& messages = w.run.script->messageBoxes();
    EXPECT_EQ(messages.empty() ? "(nothing told)" : messages.back().text, told);
    EXPECT_EQ(w.run.script->dialogsRun().size(), dialogsBefore) << "no dialog opened";
    const auto pixel = [](QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); };
    EXPECT_EQ(pixel(w.drawnPoint("試しの寺")), pixel(drawn)) << "the point where it was";
    w.doc().repaint.m_nMapDisplayMode = kind.guideMap ? map_display::kSheetPicture : map_display::kMainMap;
    w.view->InvalidateView(true);
    ASSERT_TRUE(Settled(w));
    EXPECT_EQ(pixel(w.drawnPoint("試しの寺")), pixel(drawn)) << "drawn afresh where it was";
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceOffTheMap, testing::ValuesIn(kCases), CaseName);

} // namespace placeoffthemaptest
