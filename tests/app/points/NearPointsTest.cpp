// Two registered points drawn 0 to 3 pixels apart, a text (甲) and a picture (乙), in both orders in
// the data file, on one sheet (a pick radius of 3 pixels), a block of sheets, a prefecture map, the
// whole country and a guide map (2 pixels), each reached as a user reaches it, in the window the
// program opens with. The pointer resting exactly on either mark, everything that
// reads the point under the pointer names one point, the nearest: the one it rests on, or of two on
// one pixel the first in the file. The name tip and the status line (in the colours of the point's
// kind), ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新's dialog after a click and after a drag, the route ﾙｰﾄﾏｯﾌﾟの作成 saves and
// the item a double click opens. A pointer moved straight from one mark onto the other shows the
// second's tip and status line alone, as a pointer that came to it from beside does.
#include "tests/app/points/MapKindSteps.h"
#include "tests/app/points/PointUpdateSteps.h"
#include "tests/app/points/RouteSteps.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "app/registration/UpdateTextPictureDialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/userdata/UserDataTestSupport.h"
#include "view/common/StatusLines.h"
#include "view/common/ViewCommandIds.h"
#include "view/navigation/ClickedPlace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace nearpointstest {

namespace fs = std::filesystem;
using namespace mapkindsteps;
using namespace pointupdatesteps;
using namespace routesteps;

// 甲's place: in northern Osaka on every map of the table, the middle of the guide map's picture.
const CursorTexts kTextPlace{"34.5000", "135.3000"};
const CursorTexts kGuideTextPlace{"500", "500"};

// The point's line at a place: 甲 a text, 乙 a picture.
std::string PointLine(const std::string& name, const CursorTexts& at)
{
    return name + " " + at.latitude + " " + at.longitude +
           (name == "甲" ? " 寺 @:TEXT\\TERA.TXT" : " 風景 @:PICT\\HILLS.BMP @:PICT\\HILLS.TXT");
}

// The map kinds, by their names in the table of map kinds.
const char* const kKinds[] = {"OneSheet", "Block3x3", "PrefectureMap", "Country", "GuideMap"};

struct NearCase {
    std::string name;
    const MapKind* kind;
    int spacing;        // pixels between the marks, 乙 right of 甲
    bool pictureFirst;  // 乙's line before 甲's in the file
    std::string target; // the mark the pointer rests on
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

std::string NearCaseName(const testing::TestParamInfo<NearCase>& info) { return info.param.name; }

std::vector<NearCase> NearCases()
{
    std::vector<NearCase> cases;
    for (const char* kind : kKinds)
        for (int spacing = 0; spacing <= 3; ++spacing)
            for (const bool pictureFirst : {false, true})
                // On one pixel, resting on one mark is resting on both.
                for (const std::string& target : spacing == 0 ? std::vector<std::string>{"甲"}
                                                               : std::vector<std::string>{"甲", "乙"})
                    cases.push_back({std::string(kind) + "_" + std::to_string(spacing) + "px_" +
                                         (pictureFirst ? "PictureFirst" : "TextFirst") + "_On" +
                                         (target == "甲" ? "Text" : "Picture"),
                                     &MapKindNamed(kind), spacing, pictureFirst, target});
    return cases;
}

class NearPoints : public testing::TestWithParam<NearCase> {
protected:
    void SetUp() override
    {
        const NearCase& c = GetParam();
        doctest::WriteBytes(files.dataFile, userdatatest::Cp932Lines({kSampleHeader}));
        doctest::WriteBytes(files.guideMaps,
                            userdatatest::Cp932Lines({"丘の絵地図 " + vd::applicationFolder() + "PICT\\HILLS.BMP"}));
        fs::remove_all(doctest::Home() / "ROUTAREA");
        ASSERT_TRUE(StartAtStartSize(w));
        ASSERT_TRUE(c.kind->reach(w)) << "the map is reached";
        ASSERT_NO_FATAL_FAILURE(PlacePair());
        on = w.drawnPoint(c.target);
        other = w.drawnPoint(c.target == "甲" ? "乙" : "甲");
        // Of two on one pixel the first in the file; else the one the pointer rests on.
        nearest = c.spacing == 0 ? (c.pictureFirst ? "乙" : "甲") : c.target;
    }

    // 甲 at its place and 乙 at `picture`, in the case's order, in the file the map reads.
    void WritePair(const CursorTexts& picture)
    {
        const NearCase& c = GetParam();
        const CursorTexts text = c.kind->guideMap ? kGuideTextPlace : kTextPlace;
        std::vector<std::string> lines = {PointLine("甲", text), PointLine("乙", picture)};
        if (c.pictureFirst)
            std::swap(lines[0], lines[1]);
        if (!c.kind->guideMap)
            lines.insert(lines.begin(), kSampleHeader);
        doctest::WriteBytes(c.kind->guideMap ? files.guidePoints : files.dataFile, userdatatest::Cp932Lines(lines));
    }

    void DrawAfresh()
    {
        w.doc().repaint.m_nMapDisplayMode =
            GetParam().kind->guideMap ? map_display::kSheetPicture : map_display::kMainMap;
        w.view->InvalidateView(true);
        ASSERT_TRUE(Settled(w));
    }

    // 乙 written at the place the map draws the case's spacing right of 甲, as a click there
    // writes it; where the place found is drawn a pixel beside the one aimed at, the aim is moved.
    void PlacePair()
    {
        const NearCase& c = GetParam();
        WritePair(c.kind->guideMap ? kGuideTextPlace : kTextPlace);
        ASSERT_NO_FATAL_FAILURE(DrawAfresh());
        const QPoint text = w.drawnPoint("甲");
        ASSERT_GE(text.x(), 0) << "甲 is on the map";
        const QPoint wanted = text + QPoint(c.spacing, 0);
        QPoint aim = wanted;
        for (int tries = 0; tries < 4 && w.drawnPoint("乙") != wanted; ++tries) {
            const std::optional<CursorTexts> place =
                ClickedPlace(w.doc().position, w.view->DrawFrame(), w.view->Navigation(), aim.x(), aim.y());
            ASSERT_TRUE(place) << "the map tells the place of a pixel";
            WritePair(*place);
            ASSERT_NO_FATAL_FAILURE(DrawAfresh());
            aim += wanted - w.drawnPoint("乙");
        }
        ASSERT_EQ(w.drawnPoint("乙"), wanted) << "乙 drawn " << c.spacing << " pixels right of 甲";
        ASSERT_EQ(w.drawnPoint("甲"), text);
    }

    // The pointer comes to `at` from beside the marks.
    void PointerFromBeside(QPoint at)
    {
        QTest::mouseMove(w.viewWidget(), on + QPoint(-30, 25));
        QTest::mouseMove(w.viewWidget(), at);
    }

    // Which point the name tip at `at` names, by its outline's colour: blue for the text, a green
    // for the picture.
    static std::string TipNames(const QImage& window, QPoint at)
    {
        const QRgb edge = window.pixel(at.x(), at.y() - 25);
        if (edge == qRgb(0, 0, 255))
            return "甲";
        if (qRed(edge) == 0 && qGreen(edge) > 0 && qBlue(edge) == 0)
            return "乙";
        return "no tip";
    }

    // Which point the status line names, by its text's colour: red for the text, green for the
    // picture.
    static std::string StatusNames(const QImage& window)
    {
        const vd::Rect box = statuslines::ItemStatusBox(window.width());
        int text = 0, picture = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                text += window.pixel(x, y) == qRgb(255, 0, 0);
                picture += window.pixel(x, y) == qRgb(0, 100, 0);
            }
        return text > 0 && picture == 0 ? "甲" : picture > 0 && text == 0 ? "乙" : "no single point";
    }

    MainWindow w;
    const PointFiles files{};
    QPoint on, other;
    std::string nearest;
};

TEST_P(NearPoints, EverythingNamesTheMarkNearestThePointer)
{
    const NearCase& c = GetParam();
    QWidget* view = w.viewWidget();
    SCOPED_TRACE("the pointer on " + c.target + " at " + std::to_string(on.x()) + "," + std::to_string(on.y()));

    // The tip and the status line.
    PointerFromBeside(on);
    const QImage fromBeside = w.backBuffer();
    EXPECT_EQ(TipNames(fromBeside, on), nearest);
    EXPECT_EQ(StatusNames(fromBeside), nearest);
    if (c.spacing > 0) {
        PointerFromBeside(other);
        QTest::mouseMove(view, on);
        EXPECT_EQ(Differences(w.backBuffer(), fromBeside, fromBeside.rect()), "")
            << "moved straight from the other mark: this one's tip and status line alone";
    }

    // ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新: a click, then a drag.
    std::string shown;
    const auto answerUpdate = [&] {
        shown = "(not opened)";
        const auto look = [&shown](int nameControl) {
            return [&shown, nameControl](vd::DialogDriver& d) {
                shown = d.text(nameControl);
                d.click(vd::IDCANCEL);
            };
        };
        if (c.kind->guideMap)
            w.run.script->answerDialog(CDlgUpdateTextPicture::IDD, look(updatetextpictureids::IDC_NAME));
        else
            w.run.script->answerDialog(CDlgUpdatePointData::IDD, look(updatepointids::IDC_NAME));
    };
    ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
    answerUpdate();
    ClickAt(w, on);
    ASSERT_TRUE(waitFor([&] { return shown != "(not opened)"; }));
    EXPECT_EQ(shown, nearest) << "the update after a click";
    ASSERT_TRUE(Settled(w));
    answerUpdate();
    PointerFromBeside(on);
    QTest::mousePress(view, Qt::LeftButton, {}, on);
    for (int i = 1; i <= 10; ++i)
        MoveHeld(view, on + QPoint(6 * i, 4 * i));
    QTest::mouseRelease(view, Qt::LeftButton, {}, on + QPoint(60, 40));
    ASSERT_TRUE(waitFor([&] { return shown != "(not opened)"; }));
    EXPECT_EQ(shown, nearest) << "the update after a drag";
    ASSERT_TRUE(Settled(w));
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kUpdateDataOrAlbum)) << "the update ends";
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 0; }));

    // ﾙｰﾄﾏｯﾌﾟの作成: the mark clicked, then double-clicked to end the route, which is saved.
    if (!c.kind->guideMap) {
        RouteRegistration route;
        RegisterTheRouteDrawn(w, route);
        const std::size_t dialogs = w.run.script->dialogsRun().size();
        ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_CREATE_ROUTE_MAP));
        ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseMode == 9; }));
        ClickRoute(w, {on});
        ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() == dialogs + 2; }));
        EXPECT_EQ(SavedRoutes(), std::vector<std::vector<std::string>>{{nearest}}) << "the route";
        ASSERT_TRUE(Settled(w));
    }

    // A double click opens the item: 甲's text or 乙's picture.
    PointerFromBeside(on);
    QTest::mouseDClick(view, Qt::LeftButton, {}, on);
    ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    EXPECT_EQ(w.doc().entry.m_nFileKind, nearest == "甲" ? 9 : 0) << "the item opened";
}

INSTANTIATE_TEST_SUITE_P(Spacings, NearPoints, testing::ValuesIn(NearCases()), NearCaseName);

} // namespace nearpointstest
