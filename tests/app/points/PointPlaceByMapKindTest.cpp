// A point's place written from each map kind where the points are edited: one sheet, the 3 x 3
// and 5 x 5 blocks, Osaka's prefecture map, the central region in both projections, the whole
// country and a guide map, each reached as a user reaches it. On each, in the window the program
// opens with: ﾌｧｲﾙ > ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 with a click on a text point or an album point and OK with
// nothing changed, the same points dragged aside and OK, and ﾌｧｲﾙ > ﾃﾞｰﾀの登録 and ｱﾙﾊﾞﾑの登録 (an album
// of one page) at a clicked place.
// The map drawn afresh from the file then shows the point where the user left it: where it was
// drawn, where it was dropped, where the click was. On a map that places no registered point (the
// route and area index) a registration is refused with a message.
#include "tests/app/points/MapKindSteps.h"
#include "tests/app/points/PointUpdateSteps.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/RegisterTextPictureDialog.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "app/registration/UpdateTextPictureDialog.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumNewDialog.h"
#include "dialogs/albums/AlbumUpdateDialog.h"
#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Named, not anonymous: the folder's tests are compiled together.
namespace pointplacebymapkindtest {

namespace fs = std::filesystem;
using namespace mapkindsteps;
using namespace pointupdatesteps;

constexpr int kRegisterData = 32889;
constexpr int kRegisterAlbum = 33154;
constexpr int kRouteIndex = 33269;

// In northern Osaka, on the start sheet and on every map of the table.
const std::string kText = "試しの寺 34.5000 135.3000 寺 @:TEXT\\TERA.TXT";
const std::string kAlbum = "試しの帳 34.5000 135.3000 ｱﾙﾊﾞﾑ @:ALBUM\\MIHON.alb";
// The same on the guide map (thousandths of its picture).
const std::string kGuideText = "試しの寺 500 500 寺 @:TEXT\\TERA.TXT";
const std::string kGuideAlbum = "試しの帳 500 500 ｱﾙﾊﾞﾑ @:ALBUM\\MIHON.alb";

enum class Flow { TextClickedOk, AlbumClickedOk, TextDragged, AlbumDragged, Registered, AlbumRegistered };

using PlaceCase = MapKindCase<Flow>;

// The point pressed at `from`, moved held to `to` and released there.
void Drag(MainWindow& w, QPoint from, QPoint to)
{
    QWidget* view = w.viewWidget();
    QTest::mouseMove(view, from - QPoint(20, 20));
    QTest::mouseMove(view, from);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 10; ++i)
        MoveHeld(view, from + (to - from) * i / 10);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}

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
        Drag(w, drawn, left);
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
