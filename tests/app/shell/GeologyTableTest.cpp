// The geology composition table (地質構成一覧表) as a user opens it from the menus: whole in the
// default window, its headings as tall as on the whole page; the arrow keys move a sheet map on screen only, so while the table is shown
// they leave it and the sheet as they are.
#include "MainWindowFixture.h"

#include "view/layercommands/GeologyTableCommand.h"

#include <QApplication>

#include <cmath>

#include <gtest/gtest.h>

namespace {

bool ShowTable(MainWindow& w)
{
    return ChooseFromMenus(w.bar(), ID_GEOLOGY_TABLE)
        && waitFor([&w] { return w.doc().repaint.m_bMapOnScreen == 0 && !w.repaintPending(); });
}

TEST(GeologyTable, WholeInTheDefaultWindow)
{
    MainWindow w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(ShowTable(w));
    const QImage table = w.shown();
    ASSERT_LT(table.width(), kGeologyTablePage.cx) << "the default window is narrower than the page";
    // Below the 地図 button: the page's right frame runs down one of the window's last columns,
    // and nothing lies beyond it (cut, the rocks would reach the window's edge).
    const auto inked = [&table](int x) {
        int count = 0;
        for (int y = 40; y < table.height(); ++y)
            count += table.pixel(x, y) != qRgb(255, 255, 255);
        return count;
    };
    const int right = table.width() - 1;
    EXPECT_EQ(inked(right) + inked(right - 1), 0) << "the table is cut at the right";
    bool frame = false;
    for (int x = right - 12; x < right; ++x)
        frame = frame || inked(x) > table.height() / 3;
    EXPECT_TRUE(frame) << "the page's right frame within the window";
}

// How tall the heading of the rock groups stands: the rows holding ink between the rules under
// the title (y 28 on the page) and under the groups (y 48), found by the page's frame (its
// bottom at y 688), which tells how the page was fitted to the window.
int GroupHeadingHeight(const QImage& table)
{
    const int left = table.width() / 20, right = table.width() / 3;
    const auto inkedAcross = [&](int y, int darkerThan) {
        int count = 0;
        for (int x = left; x < right; ++x)
            count += qGray(table.pixel(x, y)) < darkerThan;
        return count;
    };
    int bottom = table.height() - 1;
    // The frame's bottom edge, grey when the page was shrunk.
    while (bottom > 0 && inkedAcross(bottom, 224) < (right - left) * 9 / 10)
        --bottom;
    const double scale = bottom / 688.0;
    int rows = 0;
    for (int y = int(std::ceil(30 * scale)); y <= int(47 * scale) - 1; ++y)
        rows += inkedAcross(y, 128) > 0;
    return rows;
}

// In the default window, narrower than the table's page, the heading of the rock groups stands as
// tall as on the whole page: the page is narrowed, not shrunk.
TEST(GeologyTable, HeadingsAsTallInTheDefaultWindowAsOnTheWholePage)
{
    MainWindow w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(ShowTable(w));
    const int inDefaultWindow = GroupHeadingHeight(w.shown());
    w.main->resize(kGeologyTablePage.cx + 200, kGeologyTablePage.cy + 300);
    ASSERT_TRUE(waitFor([&w] { return w.viewWidget()->width() >= kGeologyTablePage.cx; }));
    ASSERT_TRUE(w.waitUntilMapShown());
    ASSERT_TRUE(ShowTable(w));
    const QImage page = w.shown();
    ASSERT_GE(page.width(), kGeologyTablePage.cx);
    const int onWholePage = GroupHeadingHeight(page);
    EXPECT_GE(onWholePage, 8) << "a 10-pixel font";
    EXPECT_EQ(inDefaultWindow, onWholePage);
}

TEST(GeologyTable, ArrowKeysLeaveTheTableAndTheSheet)
{
    MainWindow w;
    ASSERT_TRUE(w.start());
    CVeldoranDoc& doc = w.doc();
    const std::string sheet = doc.position.m_strMapName;
    ASSERT_TRUE(ShowTable(w));
    const QImage table = w.shown();

    w.main->activateWindow();
    QApplication::setActiveWindow(w.main);
    (void)QTest::qWaitForWindowActive(w.main, 2000);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down}) {
        QTest::keyClick(w.main, key);
        QTest::qWait(50);
        ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
        EXPECT_EQ(doc.position.m_strMapName, sheet) << key;
        EXPECT_EQ(w.shown(), table) << key;
    }
}

} // namespace
