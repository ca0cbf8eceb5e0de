// Two registered points drawn 0 to 3 pixels apart, a text (甲) and a picture (乙), in both orders in
// the data file, on one sheet (a pick radius of 3 pixels), a block of sheets, a prefecture map, the
// whole country and a guide map (2 pixels), each reached as a user reaches it, in the window the
// program opens with. The pointer rests on either mark, the pick radius right of the right one, or
// a pixel further. Everything that reads the point under the pointer names one point, the nearest
// within the radius: the one it rests on, or of two on one pixel the first in the file; beyond
// the radius none. Each action is judged by what it did: the name tip and the status line (in the
// colours of the point's kind), the name ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新's dialog shows after a click and after a
// drag, the route ﾙｰﾄﾏｯﾌﾟの作成 saves, the tip a route drawn by a drag shows (its text, as the
// program writes it) and the page a double click opens. A pointer moved straight from one mark onto
// the other shows the second's tip and status line alone, as a pointer that came to it from beside
// does.
#include "tests/app/points/MapKindSteps.h"
#include "tests/app/points/PointUpdateSteps.h"
#include "tests/app/points/RouteSteps.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "app/registration/UpdateTextPictureDialog.h"
#include "platform/dc/BitmapImpl.h"
#include "platform/dc/ImageDc.h"
#include "platform/text/StringOps.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/userdata/UserDataTestSupport.h"
#include "view/common/FittedLabel.h"
#include "view/common/StatusLines.h"
#include "view/common/ViewCommandIds.h"
#include "view/navigation/ClickedPlace.h"
#include "view/pages/ViewPages.h"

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

// The map kinds, by their names in the table of map kinds, and the pick radius of each.
struct KindRadius {
    const char* kind;
    int radius;
};
const KindRadius kKinds[] = {{"OneSheet", 3}, {"Block3x3", 2}, {"PrefectureMap", 2}, {"Country", 2}, {"GuideMap", 2}};

// Where the pointer rests: on 甲 (the left mark), on 乙 (the right one), the pick radius right of
// 乙, or a pixel further.
enum class Rest { OnText, OnPicture, AtRadius, BeyondRadius };

struct NearCase {
    std::string name;
    const MapKind* kind;
    int radius;
    int spacing;       // pixels between the marks, 乙 right of 甲
    bool pictureFirst; // 乙's line before 甲's in the file
    Rest rest;
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

std::string NearCaseName(const testing::TestParamInfo<NearCase>& info) { return info.param.name; }

std::vector<NearCase> NearCases()
{
    const std::pair<Rest, const char*> rests[] = {{Rest::OnText, "OnText"},
                                                  {Rest::OnPicture, "OnPicture"},
                                                  {Rest::AtRadius, "AtRadius"},
                                                  {Rest::BeyondRadius, "BeyondRadius"}};
    std::vector<NearCase> cases;
    for (const auto& [kind, radius] : kKinds)
        for (int spacing = 0; spacing <= 3; ++spacing)
            for (const bool pictureFirst : {false, true})
                for (const auto& [rest, restName] : rests) {
                    // On one pixel, resting on one mark is resting on both; past the radius
                    // neither the spacing nor the order can matter, so one case of it a kind.
                    if ((rest == Rest::OnPicture && spacing == 0) ||
                        (rest == Rest::BeyondRadius && (spacing != 0 || pictureFirst)))
                        continue;
                    cases.push_back({std::string(kind) + "_" + std::to_string(spacing) + "px_" +
                                         (pictureFirst ? "PictureFirst" : "TextFirst") + "_" + restName,
                                     &MapKindNamed(kind), radius, spacing, pictureFirst, rest});
                }
    return cases;
}

constexpr const char* kNone = "none";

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
        const QPoint text = w.drawnPoint("甲"), picture = w.drawnPoint("乙");
        const QPoint beside(c.radius, 0);
        pointer = c.rest == Rest::OnText      ? text
                  : c.rest == Rest::OnPicture ? picture
                  : c.rest == Rest::AtRadius  ? picture + beside
                                              : picture + beside + QPoint(1, 0);
        // Of two on one pixel the first in the file; else the one the pointer rests on or is
        // beside; past the radius none.
        nearest = c.rest == Rest::BeyondRadius ? kNone
                  : c.spacing == 0             ? (c.pictureFirst ? "乙" : "甲")
                  : c.rest == Rest::OnText     ? "甲"
                                               : "乙";
        other = nearest == std::string("甲") ? picture : text;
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
        QTest::mouseMove(w.viewWidget(), at + QPoint(-30, 25));
        QTest::mouseMove(w.viewWidget(), at);
    }

    // Which point the name tip at `at` names, by its outline's colour: blue for the text, a green
    // for the picture; none where the window shows there what it showed without a tip.
    static std::string TipNames(const QImage& window, const QImage& withoutTip, QPoint at)
    {
        const QRect tipEdge(at.x(), at.y() - 25, 40, 1);
        if (window.copy(tipEdge) == withoutTip.copy(tipEdge))
            return kNone;
        const QRgb edge = window.pixel(at.x(), at.y() - 25);
        if (edge == qRgb(0, 0, 255))
            return "甲";
        if (qRed(edge) == 0 && qGreen(edge) > 0 && qBlue(edge) == 0)
            return "乙";
        return "no tip of a point";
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
        return text > 0 && picture == 0 ? "甲" : picture > 0 && text == 0 ? "乙" : text == 0 ? kNone : "both";
    }

    // Which point's tip a route drawn by a drag shows at `at`: the window against the window
    // before it with each point's tip text written by the program's own label writer, where the
    // route writes it.
    static std::string RouteTipNames(const QImage& window, const QImage& before, QPoint at)
    {
        const QRect textRows(at.x() - 10, at.y() - 30, 270, 20);
        for (const auto& [name, tip] : {std::pair<const char*, const char*>{"甲", "甲/寺"}, {"乙", "乙/風景"}}) {
            vd::Bitmap written = vd::bitmapFromImage(before);
            {
                vd::ImageDc dc(written);
                WriteFittedLabel(dc, at.x() - 10, at.y() - 30, tip, 270);
            }
            if (vd::bitmapImage(written).copy(textRows) == window.copy(textRows))
                return name;
        }
        return window.copy(textRows) == before.copy(textRows) ? kNone : "another tip";
    }

    // The route's dialog closed leaves ﾙｰﾄﾏｯﾌﾟの作成 on, for the next route: its menu item ends it.
    void EndRouteTool()
    {
        if (w.doc().pointer.m_nMouseTool == 5)
            ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_CREATE_ROUTE_MAP));
        ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 0 && w.doc().pointer.m_nMouseMode == 3; }));
    }

    // The page a double click opened: 甲's text, 乙's picture, or none.
    std::string PageOpened() const
    {
        if (vd::toLowerAscii(w.view->Pages().ShownText()) == "@:text\\tera.txt")
            return "甲";
        return w.view->Pages().PictureWidth() > 0 ? "乙" : kNone;
    }

    MainWindow w;
    const PointFiles files{};
    QPoint pointer, other; // where the pointer rests; the mark that is not the nearest
    std::string nearest;
};

TEST_P(NearPoints, EverythingNamesTheMarkNearestThePointer)
{
    const NearCase& c = GetParam();
    QWidget* view = w.viewWidget();
    SCOPED_TRACE("the pointer at " + std::to_string(pointer.x()) + "," + std::to_string(pointer.y()) +
                 ", the pick radius " + std::to_string(c.radius));

    // The tip and the status line.
    QTest::mouseMove(view, pointer + QPoint(-30, 25));
    const QImage withoutTip = w.backBuffer();
    QTest::mouseMove(view, pointer);
    const QImage fromBeside = w.backBuffer();
    EXPECT_EQ(TipNames(fromBeside, withoutTip, pointer), nearest) << "the name tip";
    EXPECT_EQ(StatusNames(fromBeside), nearest) << "the status line";
    if (c.spacing > 0 && nearest != kNone) {
        PointerFromBeside(other);
        QTest::mouseMove(view, pointer);
        EXPECT_EQ(Differences(w.backBuffer(), fromBeside, fromBeside.rect()), "")
            << "moved straight from the other mark: this one's tip and status line alone";
    }

    // ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新: a click, then a drag. On no point the dialog shows none.
    std::string shown;
    const auto answerUpdate = [&] {
        shown = "(not opened)";
        const auto look = [&shown](int nameControl) {
            return [&shown, nameControl](vd::DialogDriver& d) {
                shown = d.text(nameControl).empty() ? kNone : d.text(nameControl);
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
    ClickAt(w, pointer);
    ASSERT_TRUE(waitFor([&] { return shown != "(not opened)"; }));
    EXPECT_EQ(shown, nearest) << "the update after a click";
    ASSERT_TRUE(Settled(w));
    answerUpdate();
    PointerFromBeside(pointer);
    QTest::mousePress(view, Qt::LeftButton, {}, pointer);
    for (int i = 1; i <= 10; ++i)
        MoveHeld(view, pointer + QPoint(6 * i, 4 * i));
    QTest::mouseRelease(view, Qt::LeftButton, {}, pointer + QPoint(60, 40));
    ASSERT_TRUE(waitFor([&] { return shown != "(not opened)"; }));
    EXPECT_EQ(shown, nearest) << "the update after a drag";
    ASSERT_TRUE(Settled(w));
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kUpdateDataOrAlbum)) << "the update ends";
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 0; }));

    if (!c.kind->guideMap) {
        // ﾙｰﾄﾏｯﾌﾟの作成: the place clicked, then double-clicked to end the route, which is saved.
        RouteRegistration route;
        RegisterTheRouteDrawn(w, route);
        const std::size_t dialogs = w.run.script->dialogsRun().size();
        ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_CREATE_ROUTE_MAP));
        ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseMode == 9; }));
        ClickRoute(w, {pointer});
        ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() == dialogs + 2; }));
        const std::vector<std::string> taken =
            nearest == kNone ? std::vector<std::string>{} : std::vector<std::string>{nearest};
        EXPECT_EQ(SavedRoutes(), std::vector<std::vector<std::string>>{taken}) << "the route";
        ASSERT_TRUE(Settled(w));
        ASSERT_NO_FATAL_FAILURE(EndRouteTool());

        // A route drawn by a drag, pressed away from the marks and moved held to the place: the
        // tip of the point under the pointer.
        ASSERT_EQ(w.doc().pointer.m_nMouseDrag, 1) << "a drag draws a route";
        const QPoint away = pointer + QPoint(30, 25);
        QTest::mouseMove(view, away);
        const QImage beforeDrag = w.backBuffer();
        QTest::mousePress(view, Qt::LeftButton, {}, away);
        MoveHeld(view, pointer);
        EXPECT_EQ(RouteTipNames(w.backBuffer(), beforeDrag, pointer), nearest) << "the tip of a route drawn by a drag";
        const std::size_t beforeRoute = w.run.script->dialogsRun().size();
        w.run.script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
        QTest::mouseRelease(view, Qt::LeftButton, {}, pointer);
        QTest::mouseMove(view, pointer + QPoint(0, 25));
        ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() > beforeRoute; }));
        ASSERT_TRUE(Settled(w));
        ASSERT_NO_FATAL_FAILURE(EndRouteTool());
    }

    // A double click opens the item: 甲's text page or 乙's picture page.
    PointerFromBeside(pointer);
    QTest::mouseDClick(view, Qt::LeftButton, {}, pointer);
    ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    EXPECT_EQ(PageOpened(), nearest) << "the page a double click opened";
}

INSTANTIATE_TEST_SUITE_P(Spacings, NearPoints, testing::ValuesIn(NearCases()), NearCaseName);

} // namespace nearpointstest
