// ﾏｯﾋﾟﾝｸﾞ > 行政界・海岸線変換... cancelled on the start block shown as 1 x 1, 3 x 3 and 5 x 5 (the
// block chosen with the panel's buttons): the map stays as it was, block and picture.
#include "MainWindowFixture.h"

#include "platform/ui/dialogs/DialogDriver.h"

#include <gtest/gtest.h>

// Named, not anonymous: the folder's tests are compiled together.
namespace boundaryconversioncanceltest {

constexpr int kBoundaryConversion = 32830;

struct BlockCase {
    const char* name;
    const char* button; // the panel's button that shows the block, none for the start block
    int frame, sheets;
};

std::string BlockCaseName(const testing::TestParamInfo<BlockCase>& info) { return info.param.name; }

class BoundaryConversionCancel : public testing::TestWithParam<BlockCase> {};

TEST_P(BoundaryConversionCancel, LeavesTheMapAsItWas)
{
    const BlockCase& c = GetParam();
    MainWindow w;
    ASSERT_TRUE(w.startAtStartSize(startwindow::kStartDesktops[0]));
    if (c.button) {
        ASSERT_TRUE(ClickViewButton(w.viewWidget(), QString::fromUtf8(c.button)));
        ASSERT_TRUE(waitFor([&] { return w.doc().position.m_nMapFrame == c.frame; }));
        ASSERT_TRUE(w.waitUntilMapShown());
    }
    ASSERT_EQ(w.doc().position.m_nMapFrame, c.frame);
    ASSERT_EQ(c.frame == 1 || w.doc().position.m_nMapMode == c.sheets, true);
    const QImage before = w.shown();
    bool cancelled = false;
    w.run.script->answerDialog("Surrick", 132, [&](vd::DialogDriver& d) {
        cancelled = true;
        d.click(vd::IDCANCEL);
    });
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kBoundaryConversion));
    ASSERT_TRUE(waitFor([&] { return cancelled; }));
    ASSERT_TRUE(w.waitUntilMapShown());
    EXPECT_EQ(w.doc().position.m_nMapFrame, c.frame);
    if (c.frame == 2)
        EXPECT_EQ(w.doc().position.m_nMapMode, c.sheets);
    EXPECT_TRUE(w.shown() == before) << "the window shows the map as before, buttons and all";
}

INSTANTIATE_TEST_SUITE_P(Blocks, BoundaryConversionCancel,
                         testing::Values(BlockCase{"OneSheet", "1×1", 1, 9}, BlockCase{"ThreeByThree", nullptr, 2, 9},
                                         BlockCase{"FiveByFive", "5×5", 2, 25}),
                         BlockCaseName);

} // namespace boundaryconversioncanceltest
