// A point registered on a guide map stands where it was clicked whenever the guide map is shown
// again, in a normal and in a wide window: the sample picture PICT\HILLS.BMP (wider than high)
// registered as a guide map, ﾌｧｲﾙ > ﾃﾞｰﾀの登録, a click on the picture, the name given.
#include "tests/app/shell/MainWindowFixture.h"

#include "app/registration/RegisterTextPictureDialog.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/app/doc/DocumentTestSupport.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Named, not anonymous: the folder's tests are compiled together.
namespace guidemappointtest {

constexpr int kRegisterData = 32889;

class GuideMapPoint : public testing::TestWithParam<WindowCase> {};

// Whether the picture changed within 2 pixels of the point (a symbol's outline or fill).
bool ChangedAround(const QImage& image, const QImage& before, QPoint at)
{
    const QRect around(at - QPoint(2, 2), QSize(5, 5));
    return image.copy(around) != before.copy(around);
}

TEST_P(GuideMapPoint, StandsWhereItWasClicked)
{
    MainWindow w;
    // What 絵地図の登録 writes: the guide map's title and its picture.
    doctest::WriteBytes(doctest::Home() / "GUIDEMAP" / "GUIDEMAP.DAT",
                        userdatatest::Cp932Lines({"丘の絵地図 " + vd::applicationFolder() + "PICT\\HILLS.BMP"}));
    ASSERT_TRUE(w.startIn(GetParam()));
    ASSERT_NO_FATAL_FAILURE(ShowGuideMap(w));
    const QImage before = w.shown();
    const QRect picture = ShownGuidePicture(w);
    ASSERT_NE(picture.width(), picture.height()) << "not a square";

    // Low on the picture, where a row scaled by the width would land far from the click.
    const QPoint click = picture.topLeft() + QPoint(picture.width() * 3 / 4, picture.height() * 5 / 6);
    w.run.script->answerDialog(CDlgRegisterTextPicture::IDD, [](vd::DialogDriver& d) {
        d.setText(registertextpictureids::IDC_NAME, "point1");
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kRegisterData));
    QTest::mouseMove(w.viewWidget(), click);
    QTest::mouseClick(w.viewWidget(), Qt::LeftButton, {}, click);
    ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() == 1; }));
    ASSERT_TRUE(ChangedAround(w.shown(), before, click)) << "drawn at the click";

    ASSERT_NO_FATAL_FAILURE(ShowGuideMap(w));
    const QImage again = w.shown();
    EXPECT_TRUE(ChangedAround(again, before, click)) << "the symbol stands on the click";
    const SheetDrawState& drawn = w.view->DrawFrame();
    ASSERT_EQ(drawn.m_astrHitRecord[0].rfind("point1 ", 0), 0u) << drawn.m_astrHitRecord[0];
    EXPECT_LE(std::abs(drawn.m_anHitX[0] - click.x()), 1);
    EXPECT_LE(std::abs(drawn.m_anHitY[0] - click.y()), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, GuideMapPoint,
                         testing::Values(kNormalWindow, kWideWindow), WindowCaseName);

} // namespace guidemappointtest
