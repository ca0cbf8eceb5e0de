// ﾌｧｲﾙ > ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新, then a registered point dragged aside as a user drags it (the pointer
// rests on the point and its tip shows, the button is pressed, moved held and released) and the
// update dialog answered. On the bundled sample sheet 宇治の寺 is moved 100 pixels with OK, with
// OK on a data file marked read-only (which the program refuses, also to root), and with OK after
// the text-file field was cleared (nothing to write); on a guide map a point is moved with OK.
// While the drag lasts the map shows the moving symbol and nothing else of it; afterwards the map
// is what a fresh drawing of the data file shows: the point once, where the file has it, and
// nothing of the drag or of the tip.
#include "tests/app/points/PointUpdateSteps.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "app/registration/UpdateTextPictureDialog.h"
#include "basemap/projection/CoordinateText.h"
#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "view/navigation/CursorReadout.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

// Named, not anonymous: the folder's tests are compiled together.
namespace pointdragtest {

namespace fs = std::filesystem;
using namespace pointupdatesteps;

enum class Answer { Written, ReadOnlyFile, TextFileCleared };

struct DragCase {
    const char* name;
    Answer answer;
};

std::string DragCaseName(const testing::TestParamInfo<DragCase>& info) { return info.param.name; }

class PointDrag : public testing::TestWithParam<DragCase> {};

TEST_P(PointDrag, LeavesTheMapAsTheDataFileDrawsIt)
{
    const DragCase& c = GetParam();
    MainWindow w;
    ASSERT_TRUE(w.start());
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    const FileRestored restored(dataFile);
    const std::string fileBefore = doctest::ReadBytes(dataFile);
    const QPoint from = w.drawnPoint("宇治の寺");
    ASSERT_GE(from.x(), 0) << "the sample point is on the start map";
    const QPoint to = from + QPoint(100, 0);
    std::string shownName;
    w.run.script->answerDialog(CDlgUpdatePointData::IDD, [&](vd::DialogDriver& d) {
        shownName = d.text(updatepointids::IDC_NAME);
        if (c.answer == Answer::TextFileCleared) {
            d.setText(updatepointids::IDC_TEXT_FILE, "");
            d.focus(updatepointids::IDC_NAME);
        }
        d.click(vd::IDOK);
    });
    if (c.answer == Answer::ReadOnlyFile)
        fs::permissions(dataFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
    ASSERT_NO_FATAL_FAILURE(DragPoint(w, from, to, ShownSheetMap(w)));

    EXPECT_EQ(shownName, "宇治の寺") << "the dragged point's update";
    EXPECT_EQ(doctest::ReadBytes(dataFile) == fileBefore, c.answer != Answer::Written);
    const auto& told = w.run.script->messageBoxes();
    ASSERT_EQ(told.size(), c.answer == Answer::ReadOnlyFile ? 1u : 0u);
    if (!told.empty())
        EXPECT_EQ(told[0].text.rfind("データファイルを書き換えられません: ", 0), 0u)
            << "the refusal is told: " << told[0].text;
    const QPoint drawn = w.drawnPoint("宇治の寺");
    const QPoint expected = c.answer == Answer::Written ? to : from;
    EXPECT_LE((drawn - expected).manhattanLength(), 2) << drawn.x() << "," << drawn.y();
    EXPECT_EQ(w.doc().pointer.m_nMouseTool, 2) << "the update goes on";
    ExpectAsDrawnAfresh(w, map_display::kMainMap, ShownSheetMap(w));
}

INSTANTIATE_TEST_SUITE_P(Answers, PointDrag,
                         testing::Values(DragCase{"Written", Answer::Written},
                                         DragCase{"ReadOnlyFile", Answer::ReadOnlyFile},
                                         DragCase{"TextFileCleared", Answer::TextFileCleared}),
                         DragCaseName);

// The guide map of the sample picture PICT\HILLS.BMP with one point at its middle; the written
// move is drawn on the guide map again, not on the sheet map.
TEST(PointDragOnAGuideMap, LeavesTheGuideMapAsItsFileDrawsIt)
{
    MainWindow w;
    const fs::path guideMaps = doctest::Home() / "GUIDEMAP" / "GUIDEMAP.DAT";
    const fs::path pointFile = doctest::Home() / "GUIDEMAP" / "HILLS.dat";
    const FileRestored guideMapsRestored(guideMaps), pointFileRestored(pointFile);
    doctest::WriteBytes(guideMaps,
                        userdatatest::Cp932Lines({"丘の絵地図 " + vd::applicationFolder() + "PICT\\HILLS.BMP"}));
    doctest::WriteBytes(pointFile, userdatatest::Cp932Lines({"門 500 500 正門 @:TEXT\\TERA.TXT"}));
    ASSERT_TRUE(w.start());
    ASSERT_NO_FATAL_FAILURE(ShowGuideMap(w));
    const QRect picture = ShownGuidePicture(w);
    const QPoint from = w.drawnPoint("門");
    ASSERT_TRUE(picture.contains(from)) << "the point is on the guide map";
    const QPoint to = from + QPoint(picture.width() / 4, 0);
    w.run.script->answerDialog(CDlgUpdateTextPicture::IDD, [](vd::DialogDriver& d) { d.click(vd::IDOK); });

    ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
    ASSERT_NO_FATAL_FAILURE(DragPoint(w, from, to, picture));

    EXPECT_NE(doctest::ReadBytes(pointFile), userdatatest::Cp932Lines({"門 500 500 正門 @:TEXT\\TERA.TXT"}));
    ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    EXPECT_EQ(w.doc().position.m_nMapType, 4) << "the guide map stays";
    EXPECT_LE((w.drawnPoint("門") - to).manhattanLength(), 2);
    ExpectAsDrawnAfresh(w, map_display::kSheetPicture, picture);
}

// Ctrl+Z (スライドショー) pressed while 宇治の寺 is dragged: the show does not start into the drag.
// The drag goes on to its end, the update dialog shows the place it was dropped at on the map, OK
// writes it, and the map shows the point there as a fresh drawing does. Once the drag is over,
// Ctrl+Z starts the show.
TEST(PointDragAndSlideShow, TheShowDoesNotStartIntoADrag)
{
    MainWindow w;
    ASSERT_TRUE(w.start());
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    const FileRestored restored(dataFile);
    const QPoint from = w.drawnPoint("宇治の寺");
    ASSERT_GE(from.x(), 0);
    const QPoint to = from + QPoint(100, 0);
    std::string latitude, longitude;
    w.run.script->answerDialog(CDlgUpdatePointData::IDD, [&](vd::DialogDriver& d) {
        latitude = d.text(updatepointids::IDC_LATITUDE);
        longitude = d.text(updatepointids::IDC_LONGITUDE);
        d.click(vd::IDOK);
    });
    ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
    QMainWindow* main = ShellRun::activeFrameWidget();
    QWidget* view = w.viewWidget();
    QTest::mouseMove(view, from - QPoint(20, 20));
    QTest::mouseMove(view, from);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    MoveHeld(view, from + QPoint(40, 0));
    QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    EXPECT_NE(w.doc().repaint.m_nMapDisplayMode, map_display::kAlbum) << "no show during the drag";
    MoveHeld(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    ASSERT_TRUE(waitFor([&] { return !latitude.empty(); }));

    // The place dropped at on the map: the pointer's read-out there, within the seconds of a pixel.
    const SheetDrawState& drawn = w.view->DrawFrame();
    const CursorTexts readOut = SheetCursorTexts(to.x(), to.y(), drawn.m_nFrameNorthSec, drawn.m_nFrameSouthSec,
                                                 drawn.m_nFrameEastSec, drawn.m_nFrameWestSec,
                                                 drawn.m_nMapPixelWidth, drawn.m_nMapPixelHeight);
    const int secondsDown = (drawn.m_nFrameNorthSec - drawn.m_nFrameSouthSec) / drawn.m_nMapPixelHeight + 1;
    const int secondsAcross = (drawn.m_nFrameEastSec - drawn.m_nFrameWestSec) / drawn.m_nMapPixelWidth + 1;
    EXPECT_LE(std::abs(DmsToSeconds(latitude) - DmsToSeconds(readOut.latitude)), secondsDown)
        << latitude << " against the read-out " << readOut.latitude;
    EXPECT_LE(std::abs(DmsToSeconds(longitude) - DmsToSeconds(readOut.longitude)), secondsAcross)
        << longitude << " against the read-out " << readOut.longitude;
    EXPECT_NE(doctest::ReadBytes(dataFile).find(vd::utf8ToCp932("宇治の寺 " + latitude + " " + longitude)),
              std::string::npos);
    ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    EXPECT_EQ(w.drawnPoint("宇治の寺"), to) << "drawn where it was dropped";
    ExpectAsDrawnAfresh(w, map_display::kMainMap, ShownSheetMap(w));

    // The main window active again after the dialog, as a click on it makes it.
    QTest::keyClick(ShellRun::activeFrameWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([&] { return w.doc().repaint.m_nSavedMapDisplayMode == map_display::kAlbum; }))
        << "the show starts once the drag is over";
}

} // namespace pointdragtest
