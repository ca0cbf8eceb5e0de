// ﾌｧｲﾙ > ﾏｳｽのﾄﾞﾗｯｸﾞ操作 > ﾙｰﾄﾏｯﾌﾟの作成, then a drag on the sample sheet from 大阪の見本 to 宇治の寺
// and a move after it, in a normal and in a wide window: the prompt stands alone on the status
// line while the drag lasts, the status line of the point the drag began on goes whole, and once
// the route dialog is closed the status line is what it was before the drag.
#include "tests/app/shell/MainWindowFixture.h"

#include "view/common/StatusLines.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDragRouteMap = 32828;

class RouteDragPrompt : public testing::TestWithParam<WindowCase> {};

QRect AsQRect(const vd::Rect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// Pixels of the area that differ from the colour; "" when none.
std::string Differing(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    QPoint first;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour && count++ == 0)
                first = {x, y};
    return count == 0 ? ""
                      : std::to_string(count) + " pixels, first at " + std::to_string(first.x()) + "," +
                            std::to_string(first.y());
}

bool SameIn(const QImage& a, const QImage& b, const QRect& area) { return a.copy(area) == b.copy(area); }

TEST_P(RouteDragPrompt, LeavesNothingBehind)
{
    MainWindow w;
    ASSERT_TRUE(w.startIn(GetParam()));
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kDragRouteMap));
    QWidget* view = w.viewWidget();
    const QPoint from = w.drawnPoint("大阪の見本"), to = w.drawnPoint("宇治の寺");
    ASSERT_TRUE(from.x() >= 0 && to.x() >= 0) << "both sample points on the start map";
    const QImage before = w.backBuffer();
    const int width = before.width(), height = before.height();
    const QRgb groundColour = before.pixel(3, height / 2); // beside the map
    const QRect topLine = AsQRect(statuslines::ItemStatusBox(width)).adjusted(0, 0, 1, 1);
    const QRect prompt = AsQRect(statuslines::RouteDragPromptBox(width, height));
    const QRect band = AsQRect(statuslines::StatusBand(prompt.left(), width, height));

    // On the first point (its status line at the top), pressed, and dragged to the second.
    QTest::mouseMove(view, from);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) / 6 + 1;
    for (int i = 1; i <= steps; ++i)
        MoveHeld(view, from + (to - from) * i / steps);
    const QImage during = w.backBuffer();
    const QRect besidePrompt(prompt.right() + 1, band.top(), width - prompt.right() - 1, band.height());
    EXPECT_EQ(Differing(during, besidePrompt, groundColour), "") << "the status line's tail beside the prompt";
    EXPECT_NE(Differing(during, prompt, groundColour), "") << "the prompt is there";
    EXPECT_TRUE(SameIn(during, before, topLine)) << "the status line of the point left goes whole";

    // Released on the second point; the next move ends the route, whose dialog is cancelled.
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    QTest::mouseMove(view, to + QPoint(0, 25));
    ASSERT_TRUE(waitFor([&] { return !w.run.script->dialogsRun().empty(); }));
    const QImage after = w.backBuffer();
    EXPECT_TRUE(SameIn(after, before, band)) << "the status line as before the drag";
    EXPECT_TRUE(SameIn(after, before, topLine));
}

INSTANTIATE_TEST_SUITE_P(Windows, RouteDragPrompt,
                         testing::Values(kNormalWindow, kWideWindow), WindowCaseName);

} // namespace
