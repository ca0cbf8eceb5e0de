// The edge of a map's frame, as a user meets it on each map kind with a frame: one sheet, the
// blocks, 和歌山県's map at both ratio settings, 沖縄県's map (宮古 and 八重山 drawn outside its
// frame) and 東北日本 in both projections (its coast drawn south of its frame). Walking the pointer
// from the map's middle to the south and to the west, the read-out shows a place up to a row (a
// column) and none past it, and on both sides ﾃﾞｰﾀの登録, ｱﾙﾊﾞﾑの登録 and a point dropped in
// ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 agree with it: inside, the dialog opens with the place the read-out showed;
// outside, each is refused at the click with a message and no dialog opens. Outside the frame the
// read-out shows no place, not the last place inside.
#include "tests/app/points/MapKindSteps.h"
#include "tests/app/points/PointUpdateSteps.h"

#include "app/registration/RegisterTextPictureDialog.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "app/registration/UpdateTextPictureDialog.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumNewDialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/userdata/UserDataTestSupport.h"
#include "view/navigation/ClickedPlace.h"
#include "view/navigation/ViewNavigation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace frameedgetest {

using namespace mapkindsteps;
using namespace pointupdatesteps;

inline constexpr int kWakayama = 30;
inline constexpr int kOkinawa = 47;

struct EdgeCase {
    const char* name;
    std::function<bool(MainWindow&)> reach;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

const MapKind& Kind(const char* name) { return MapKindNamed(name); }

const EdgeCase kCases[] = {
    {"OneSheet", Kind("OneSheet").reach},
    {"Block3x3", Kind("Block3x3").reach},
    {"Block5x5", Kind("Block5x5").reach},
    {"WakayamaAtTheFixedRatio", [](MainWindow& w) { return RatioSetting(w, 1) && PrefectureMap(w, kWakayama); }},
    {"WakayamaAtEachDegreesRatio", [](MainWindow& w) { return RatioSetting(w, 0) && PrefectureMap(w, kWakayama); }},
    {"Okinawa", [](MainWindow& w) { return PrefectureMap(w, kOkinawa); }},
    {"RegionNorthEastSanson", Kind("RegionNorthEastSanson").reach},
    {"RegionNorthEastAlbers", Kind("RegionNorthEastAlbers").reach},
};

std::string CaseName(const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; }

std::string Pixel(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

// What the read-out shows with the pointer resting at `at`: the place, or none.
struct ReadOut {
    bool inside = false;
    std::string latitude, longitude;
};

ReadOut Hover(MainWindow& w, QPoint at)
{
    RestAt(w.viewWidget(), at);
    const ViewNavigation& nav = w.view->Navigation();
    return {nav.m_nCursorInFrame == 1, w.doc().pointer.m_strCursorLat, w.doc().pointer.m_strCursorLon};
}

// The last pixel inside the frame and the first past it, on the way from `from` by `step`; none
// where the way leaves the window, or meets a control, first.
std::optional<std::pair<QPoint, QPoint>> EdgeOnTheWay(MainWindow& w, QPoint from, QPoint step)
{
    QWidget* view = w.viewWidget();
    QPoint inside = from;
    for (QPoint at = from + step; view->rect().contains(at) && !view->childAt(at); at += step) {
        if (!Hover(w, at).inside)
            return std::pair{inside, at};
        inside = at;
    }
    return std::nullopt;
}

// The read-out's box on the window (a wide window's, at its foot).
QImage ReadOutBox(MainWindow& w)
{
    const int height = w.viewWidget()->height();
    return w.backBuffer().copy(QRect(13, height - 26, 133, 24));
}

// The tool of the menu item `item` (`tool` on): the tool on before goes off first, as an item
// chosen while a tool is on ends it.
void ToolOn(MainWindow& w, int item, int tool)
{
    if (w.doc().pointer.m_nMouseTool == tool)
        return;
    if (w.doc().pointer.m_nMouseTool != 0) {
        ASSERT_TRUE(ChooseFromMenus(w.bar(), item));
        ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 0; }));
        ASSERT_TRUE(Settled(w));
    }
    ASSERT_TRUE(ChooseFromMenus(w.bar(), item));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == tool; }));
}

// What a user does at a place: ﾃﾞｰﾀの登録's and ｱﾙﾊﾞﾑの登録's click, a point dropped in
// ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新; what each tells where it is refused.
constexpr int kRegisterDataTool = 1, kUpdate = 2, kRegisterAlbumTool = 4;
struct Action {
    const char* name;
    int item, tool;
    const char* refusal;
};
const Action kActions[] = {
    {"ﾃﾞｰﾀの登録", kRegisterData, kRegisterDataTool, kRegistrationOffTheMapMessage},
    {"ｱﾙﾊﾞﾑの登録", kRegisterAlbum, kRegisterAlbumTool, kRegistrationOffTheMapMessage},
    {"a drop", kUpdateDataOrAlbum, kUpdate, kDropOffTheMapMessage},
};

class FrameEdge : public testing::TestWithParam<EdgeCase> {};

TEST_P(FrameEdge, TheReadOutAndEveryClickAgreeOnBothSides)
{
    const PointFiles files{};
    doctest::WriteBytes(files.dataFile, userdatatest::Cp932Lines({kSampleHeader}));
    MainWindow w;
    ASSERT_TRUE(StartAtStartSize(w));
    // A wide window, whose read-out stands in its box at the window's foot.
    const QSize wide(1200, 900);
    w.main->resize(w.main->size() + wide - w.viewWidget()->size());
    ASSERT_TRUE(waitFor([&] { return w.viewWidget()->size() == wide; }) && w.waitUntilMapShown());
    w.doc().spec.m_nPointerCoords = 1;
    ASSERT_TRUE(GetParam().reach(w)) << "the map is reached";
    QWidget* view = w.viewWidget();

    // A point at the map's middle, to drop at the edge.
    const QPoint middle(view->width() / 2, view->height() / 2);
    ASSERT_TRUE(Hover(w, middle).inside) << "the window's middle is inside the frame";
    ASSERT_NO_FATAL_FAILURE(ToolOn(w, kRegisterData, kRegisterDataTool));
    w.run.script->answerDialog(CDlgRegisterTextPicture::IDD, [](vd::DialogDriver& d) {
        d.setText(registertextpictureids::IDC_NAME, "真中");
        d.click(vd::IDOK);
    });
    ClickAt(w, middle);
    ASSERT_TRUE(Settled(w));
    const QPoint point = w.drawnPoint("真中");
    ASSERT_GE(point.x(), 0) << "the point is drawn";

    std::vector<std::pair<QPoint, QPoint>> edges;
    for (const QPoint step : {QPoint(0, 1), QPoint(-1, 0)})
        if (const auto edge = EdgeOnTheWay(w, point + QPoint(-step.y(), step.x()) * 12, step))
            edges.push_back(*edge);
    ASSERT_FALSE(edges.empty()) << "the frame's edge is in the window";

    // The dialog a click opens is cancelled: nothing is written.
    std::string shownPlace;
    const auto cancelNextDialog = [&] {
        w.run.script->answerDialog(CDlgRegisterTextPicture::IDD, [&](vd::DialogDriver& d) {
            shownPlace =
                d.text(registertextpictureids::IDC_LATITUDE) + " " + d.text(registertextpictureids::IDC_LONGITUDE);
            d.click(vd::IDCANCEL);
        });
        w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumNew::IDD,
                                   [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
        for (const int update : {int(CDlgUpdatePointData::IDD), int(CDlgUpdateTextPicture::IDD)})
            w.run.script->answerDialog(update, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
    };

    for (const auto& [in, out] : edges) {
        SCOPED_TRACE("inside at " + Pixel(in) + ", outside at " + Pixel(out));
        const ReadOut readIn = Hover(w, in);
        ASSERT_TRUE(readIn.inside);
        ASSERT_FALSE(readIn.latitude.empty());

        for (const Action& action : kActions) {
            SCOPED_TRACE(action.name);
            ASSERT_NO_FATAL_FAILURE(ToolOn(w, action.item, action.tool));
            for (const QPoint at : {in, out}) {
                const std::size_t dialogs = w.run.script->dialogsRun().size();
                const std::size_t told = w.run.script->messageBoxes().size();
                shownPlace.clear();
                cancelNextDialog();
                if (action.tool == kUpdate)
                    PressDragRelease(w, point, at);
                else
                    ClickAt(w, at);
                ASSERT_TRUE(Settled(w));
                if (at == in) {
                    EXPECT_EQ(w.run.script->dialogsRun().size(), dialogs + 1) << "taken inside";
                    EXPECT_EQ(w.run.script->messageBoxes().size(), told);
                    if (action.tool == kRegisterDataTool)
                        EXPECT_EQ(shownPlace, readIn.latitude + " " + readIn.longitude) << "the place read there";
                } else {
                    EXPECT_EQ(w.run.script->dialogsRun().size(), dialogs) << "refused outside, before any dialog";
                    ASSERT_EQ(w.run.script->messageBoxes().size(), told + 1);
                    EXPECT_EQ(w.run.script->messageBoxes().back().text, action.refusal);
                }
                ASSERT_EQ(Pixel(w.drawnPoint("真中")), Pixel(point)) << "the point where it was";
            }
        }
    }

    // Past the edge the read-out shows no place: the same box whichever place was read before.
    const auto& [in, out] = edges.front();
    const QPoint further = out + (out - in) * 3;
    ASSERT_FALSE(Hover(w, further).inside);
    Hover(w, in);
    const QImage readInside = ReadOutBox(w);
    Hover(w, out);
    const QImage outsideAfterTheEdge = ReadOutBox(w);
    Hover(w, point);
    EXPECT_FALSE(ReadOutBox(w) == readInside) << "another place reads otherwise";
    Hover(w, further);
    EXPECT_TRUE(ReadOutBox(w) == outsideAfterTheEdge) << "outside, the read-out keeps no place read inside";
    EXPECT_FALSE(outsideAfterTheEdge == readInside) << "the edge's outer side reads no place";
}

INSTANTIATE_TEST_SUITE_P(MapKinds, FrameEdge, testing::ValuesIn(kCases), CaseName);

} // namespace frameedgetest
