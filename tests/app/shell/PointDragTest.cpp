// ﾌｧｲﾙ > ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新, then a registered point dragged aside as a user drags it (the pointer
// rests on the point and its tip shows, the button is pressed, moved held and released) and the
// update dialog answered. On the bundled sample sheet 宇治の寺 is moved 100 pixels with OK, with
// OK on a data file marked read-only (which the program refuses, also to root), and with OK after
// the text-file field was cleared (nothing to write); on a guide map a point is moved with OK.
// While the drag lasts the map shows the moving symbol and nothing else of it; afterwards the map
// is what a fresh drawing of the data file shows: the point once, where the file has it, and
// nothing of the drag or of the tip.
#include "MainWindowFixture.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "app/registration/UpdateTextPictureDialog.h"
#include "platform/ui/DialogDriver.h"
#include "tests/app/doc/DocumentTestSupport.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

// Named, not anonymous: the folder's tests are compiled together.
namespace pointdragtest {

namespace fs = std::filesystem;

constexpr int kUpdateDataOrAlbum = 32893;

// A file the test changes, put back as it was (or removed, when there was none) at the end, for
// the tests that run after it in the same process.
class FileRestored {
public:
    explicit FileRestored(fs::path file) : file_(std::move(file)), existed_(fs::exists(file_))
    {
        if (existed_) {
            bytes_ = doctest::ReadBytes(file_);
            mode_ = fs::status(file_).permissions();
        }
    }
    ~FileRestored()
    {
        std::error_code ignored;
        if (!existed_) {
            fs::remove(file_, ignored);
            return;
        }
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write, ignored);
        doctest::WriteBytes(file_, bytes_);
        fs::permissions(file_, mode_, ignored);
    }
    FileRestored(const FileRestored&) = delete;
    FileRestored& operator=(const FileRestored&) = delete;

private:
    fs::path file_;
    bool existed_;
    std::string bytes_;
    fs::perms mode_ = fs::perms::none;
};

// The pixels of `area` that differ between two pictures, but for those of `except`: "" when
// none, else their count and bounds.
std::string Differences(const QImage& a, const QImage& b, const QRect& area, const QRect& except = {})
{
    int count = 0;
    QRect bounds;
    const QRect inside = area & a.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !except.contains(x, y)) {
                ++count;
                bounds |= QRect(x, y, 1, 1);
            }
    if (count == 0)
        return "";
    return std::to_string(count) + " pixels in " + std::to_string(bounds.left()) + "," + std::to_string(bounds.top()) +
           " - " + std::to_string(bounds.right()) + "," + std::to_string(bounds.bottom());
}

// The sheet map on screen, its frame included. Beside it the pointer's read-outs stay as the
// last move without a button left them.
QRect ShownSheetMap(const MainWindow& w)
{
    const SheetDrawState& drawn = w.view->DrawFrame();
    return QRect(w.view->State().m_nMapOriginX, w.view->State().m_nMapOriginY, drawn.m_nMapPixelWidth,
                 drawn.m_nMapPixelHeight)
        .adjusted(-1, -1, 1, 1);
}

// Update mode on, the point at `from` dragged to `to` and released; the update dialog is answered
// as the test set it. While the button is held the map (`area`) differs from the map before only
// by the moving symbol at the pointer.
void DragPoint(MainWindow& w, QPoint from, QPoint to, const QRect& area)
{
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kUpdateDataOrAlbum));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 2; }));
    QWidget* view = w.viewWidget();
    const QImage before = w.backBuffer();
    // The pointer comes to the point from beside it (a move to where the last one ended is none).
    QTest::mouseMove(view, from - QPoint(20, 20));
    QTest::mouseMove(view, from);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    // Up and down a little on the way, as a hand moves.
    for (int i = 1; i <= 20; ++i)
        MoveHeld(view, from + (to - from) * i / 20 + QPoint(0, i % 5 - 2));
    MoveHeld(view, to);
    const int reach = w.doc().spec.m_nSymbolSize + 1;
    const QRect symbolAtPointer(to - QPoint(reach, reach), to + QPoint(reach, reach));
    EXPECT_EQ(Differences(w.backBuffer(), before, area, symbolAtPointer), "")
        << "while dragging, the map shows the moving symbol alone: no tip, no trail";
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() == 1; }));
}

// The map after the update against the same map drawn afresh (`mode`) from the files.
void ExpectAsDrawnAfresh(MainWindow& w, int mode, const QRect& area)
{
    const QImage after = w.backBuffer();
    w.doc().repaint.m_nMapDisplayMode = mode;
    w.view->InvalidateView(true);
    EXPECT_EQ(Differences(after, w.backBuffer(), area), "") << "the map as a fresh drawing of the file shows it";
}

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

    ASSERT_NO_FATAL_FAILURE(DragPoint(w, from, to, picture));

    EXPECT_NE(doctest::ReadBytes(pointFile), userdatatest::Cp932Lines({"門 500 500 正門 @:TEXT\\TERA.TXT"}));
    ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    EXPECT_EQ(w.doc().position.m_nMapType, 4) << "the guide map stays";
    EXPECT_LE((w.drawnPoint("門") - to).manhattanLength(), 2);
    ExpectAsDrawnAfresh(w, map_display::kSheetPicture, picture);
}

} // namespace pointdragtest
