// ﾌｧｲﾙ > ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 on the bundled sample sheet, then 宇治の寺 dragged 100 pixels as a user drags
// it (the pointer rests on the point and its tip shows, the button is pressed, moved held and
// released) and the update dialog answered: OK, OK on a data file marked read-only (which the
// program refuses, also to root), and OK with the text-file field cleared (nothing to write).
// Afterwards the map is what a fresh drawing of the data file shows: the point once, where the
// file has it, with its label, and nothing of the drag or of the tip.
#include "MainWindowFixture.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "platform/ui/DialogDriver.h"
#include "tests/app/doc/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

// Named, not anonymous: the folder's tests are compiled together.
namespace pointdragtest {

namespace fs = std::filesystem;

constexpr int kUpdateData = 32893;

enum class Answer { Written, ReadOnlyFile, TextFileCleared };

struct DragCase {
    const char* name;
    Answer answer;
};

std::string DragCaseName(const testing::TestParamInfo<DragCase>& info) { return info.param.name; }

class PointDrag : public testing::TestWithParam<DragCase> {};

// The data file marked read-only for the test, writable again afterwards.
class ReadOnlyFor {
public:
    explicit ReadOnlyFor(const fs::path& file) : file_(file), mode_(fs::status(file).permissions())
    {
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    ~ReadOnlyFor() { fs::permissions(file_, mode_); }

private:
    fs::path file_;
    fs::perms mode_;
};

// The pixels of the map (its frame included) that differ between two pictures: "" when none,
// else their count and bounds. Beside the map the pointer's read-outs stay as the last move
// without a button left them.
std::string MapDifferences(const MainWindow& w, const QImage& a, const QImage& b)
{
    const SheetDrawState& drawn = w.view->DrawFrame();
    const QRect map = QRect(w.view->State().m_nMapOriginX, w.view->State().m_nMapOriginY, drawn.m_nMapPixelWidth,
                            drawn.m_nMapPixelHeight)
                          .adjusted(-1, -1, 1, 1) &
                      a.rect();
    int count = 0;
    QRect bounds;
    for (int y = map.top(); y <= map.bottom(); ++y)
        for (int x = map.left(); x <= map.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++count;
                bounds |= QRect(x, y, 1, 1);
            }
    if (count == 0)
        return "";
    return std::to_string(count) + " pixels in " + std::to_string(bounds.left()) + "," +
           std::to_string(bounds.top()) + " - " + std::to_string(bounds.right()) + "," +
           std::to_string(bounds.bottom());
}

TEST_P(PointDrag, LeavesTheMapAsTheDataFileDrawsIt)
{
    const DragCase& c = GetParam();
    MainWindow w;
    ASSERT_TRUE(w.start());
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    const std::string before = doctest::ReadBytes(dataFile);
    const QPoint from = w.drawnPoint("宇治の寺");
    ASSERT_GE(from.x(), 0) << "the sample point is on the start map";
    const QPoint to = from + QPoint(100, 0);
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kUpdateData));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 2; }));

    std::string shownName;
    w.run.script->answerDialog(132, [&](vd::DialogDriver& d) {
        shownName = d.text(updatepointids::IDC_NAME);
        if (c.answer == Answer::TextFileCleared) {
            d.setText(updatepointids::IDC_TEXT_FILE, "");
            d.focus(updatepointids::IDC_NAME);
        }
        d.click(vd::IDOK);
    });
    std::optional<ReadOnlyFor> readOnly;
    if (c.answer == Answer::ReadOnlyFile)
        readOnly.emplace(dataFile);

    QWidget* view = w.viewWidget();
    QTest::mouseMove(view, from);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 20; ++i)
        MoveHeld(view, from + (to - from) * i / 20);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() == 1; }));
    EXPECT_EQ(shownName, "宇治の寺") << "the dragged point's update";
    const QImage after = w.backBuffer();

    const std::string written = doctest::ReadBytes(dataFile);
    if (c.answer == Answer::Written) {
        EXPECT_NE(written, before);
    } else {
        EXPECT_EQ(written, before);
    }
    EXPECT_EQ(w.run.script->messageBoxes().size(), c.answer == Answer::ReadOnlyFile ? 1u : 0u);
    const QPoint drawn = w.drawnPoint("宇治の寺");
    const QPoint expected = c.answer == Answer::Written ? to : from;
    EXPECT_LE((drawn - expected).manhattanLength(), 2) << drawn.x() << "," << drawn.y();
    EXPECT_EQ(w.doc().pointer.m_nMouseTool, 2) << "the update goes on";

    // The same map drawn afresh from the file.
    w.doc().repaint.m_nMapDisplayMode = map_display::kMainMap;
    w.view->InvalidateView(true);
    const QImage fresh = w.backBuffer();
    EXPECT_EQ(MapDifferences(w, after, fresh), "");
}

INSTANTIATE_TEST_SUITE_P(Answers, PointDrag,
                         testing::Values(DragCase{"Written", Answer::Written},
                                         DragCase{"ReadOnlyFile", Answer::ReadOnlyFile},
                                         DragCase{"TextFileCleared", Answer::TextFileCleared}),
                         DragCaseName);

} // namespace pointdragtest
