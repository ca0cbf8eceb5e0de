// A registered point named with 55 characters, the pointer resting on it, with no tool and in
// ﾌｧｲﾙ > ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新, in the window the program opens with and in a narrow one: the status line
// at the top and the name tip keep the name inside their boxes (nothing of it right of them, the
// status line clear of the buttons beside it); the pointer then resting on a short name and
// moving off leaves the map as the program drew it but for that name's status line.
#include "tests/app/points/PointUpdateSteps.h"

#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/userdata/UserDataTestSupport.h"
#include "view/common/StatusLines.h"
#include "view/pointer/PointerActions.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Named, not anonymous: the folder's tests are compiled together.
namespace longnamelabeltest {

namespace fs = std::filesystem;
using namespace pointupdatesteps;

const std::string kLongName = "とても長い名前の地点とても長い名前の地点とても長い名前の地点とても長い名前の地点"
                              "とても長い名前の地点ABCDE";
const std::string kShortName = "短い";

struct LabelCase {
    const char* name;
    bool narrow;
    bool updating;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

std::string LabelCaseName(const testing::TestParamInfo<LabelCase>& info) { return info.param.name; }

QRect AsQRect(const vd::Rect& r) { return {QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)}; }

// The pointer comes to the point from beside it and rests there.
void RestOn(MainWindow& w, QPoint at)
{
    QTest::mouseMove(w.viewWidget(), at - QPoint(20, 20));
    QTest::mouseMove(w.viewWidget(), at);
}

class LongName : public testing::TestWithParam<LabelCase> {};

TEST_P(LongName, StaysInsideTheStatusLineAndTheTip)
{
    const LabelCase& c = GetParam();
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    MainWindow w;
    const FileRestored restored(dataFile);
    doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kLongName + " 34.4500 135.3500 寺 @:TEXT\\TERA.TXT",
                                                            kShortName + " 34.5000 135.4000 寺 @:TEXT\\TERA.TXT"}));
    ASSERT_TRUE(c.narrow ? w.startIn(kNormalWindow) : StartAtStartSize(w));
    if (c.updating)
        ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
    // The distance a move writes below the map is the pointer's read-out, not a label's.
    w.doc().spec.m_nDistanceShow = 0;
    const QImage fresh = w.backBuffer();
    const int width = fresh.width();
    const QPoint longPoint = w.drawnPoint(kLongName), shortPoint = w.drawnPoint(kShortName);
    ASSERT_GE(longPoint.x(), 0);
    ASSERT_GE(shortPoint.x(), 0);
    const QPoint empty = EmptyPlace(w, ShownSheetMap(w));
    ASSERT_GE(empty.x(), 0);

    RestOn(w, longPoint);
    const QImage hovered = w.backBuffer();
    const QRect status = AsQRect(statuslines::ItemStatusBox(width));
    ASSERT_NE(Differences(hovered, fresh, status), "") << "the status line names the point";
    EXPECT_EQ(Differences(hovered, fresh, QRect(QPoint(status.right() + 1, 0), QPoint(width - 1, status.bottom() + 2))),
              "")
        << "nothing of the name right of the status line";
    for (QAbstractButton* b : w.viewWidget()->findChildren<QAbstractButton*>())
        if (b->isVisible())
            EXPECT_FALSE(b->geometry().intersects(status)) << b->text().toStdString() << " stands over the status line";
    // The tip's box from the point up, as wide as its name allows; the map kept under it reaches
    // 270 pixels from 10 left of the point.
    const int tipRight = longPoint.x() + TipWidth(TipText(kLongName));
    EXPECT_EQ(
        Differences(hovered, fresh,
                    QRect(QPoint(tipRight + 2, longPoint.y() - 30), QPoint(longPoint.x() + 259, longPoint.y() + 9))),
        "")
        << "nothing of the name right of its tip";

    RestOn(w, shortPoint);
    RestOn(w, empty);
    EXPECT_EQ(Differences(w.backBuffer(), fresh, fresh.rect(), status.adjusted(0, 0, 1, 1)), "")
        << "the map as the program drew it, the short name's status line aside";
}

INSTANTIATE_TEST_SUITE_P(Windows, LongName,
                         testing::Values(LabelCase{"StartSize", false, false},
                                         LabelCase{"StartSizeUpdating", false, true}, LabelCase{"Narrow", true, false},
                                         LabelCase{"NarrowUpdating", true, true}),
                         LabelCaseName);

} // namespace longnamelabeltest
