// The point the update dialog shows when the map is clicked in update mode (ﾌｧｲﾙ > ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新):
// the point clicked, or none when the click is on no point, whatever was clicked, cancelled or
// deleted before and whatever map was shown before a guide map without points. With none shown,
// OK writes nothing and tells nothing.
#include "tests/app/points/PointUpdateSteps.h"

#include "app/registration/UpdatePointDataDialog.h"
#include "app/registration/UpdateTextPictureDialog.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Named, not anonymous: the folder's tests are compiled together.
namespace updatedialogpointtest {

namespace fs = std::filesystem;
using namespace pointupdatesteps;

// What the update dialog (132) showed when it opened.
struct Shown {
    std::string name;
    int selected = -2;
};

// The update dialog answered with `button` after a look at what it shows.
void AnswerUpdateDialog(MainWindow& w, Shown& shown, int button)
{
    w.run.script->answerDialog(CDlgUpdatePointData::IDD, [&shown, button](vd::DialogDriver& d) {
        shown.name = d.text(updatepointids::IDC_NAME);
        shown.selected = dynamic_cast<vd::ListBox&>(d.control(updatepointids::IDC_LIST)).GetCurSel();
        d.click(button);
    });
}

class StalePoint : public testing::Test {
protected:
    void SetUp() override
    {
        doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kSampleHeader, kSampleHill, kSampleTemple}));
        // A guide map whose point file holds no point.
        doctest::WriteBytes(guideMaps,
                            userdatatest::Cp932Lines({"丘の絵地図 " + vd::applicationFolder() + "PICT\\HILLS.BMP"}));
        doctest::WriteBytes(guidePoints, userdatatest::Cp932Lines({"; 点はまだない"}));
        ASSERT_TRUE(StartAtStartSize(w));
        temple = w.drawnPoint("宇治の寺");
        ASSERT_GE(temple.x(), 0) << "the sample point is on the start map";
        empty = EmptyPlace(w, ShownSheetMap(w));
        ASSERT_GE(empty.x(), 0);
        ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
    }

    // A click on the empty place: the dialog shows no point, and its OK writes nothing and tells
    // nothing.
    void ExpectNoPointShownOnAnEmptyPlace()
    {
        const std::string before = doctest::ReadBytes(dataFile);
        const std::size_t told = w.run.script->messageBoxes().size();
        Shown shown;
        AnswerUpdateDialog(w, shown, vd::IDOK);
        ClickAt(w, empty);
        ASSERT_TRUE(waitFor([&] { return shown.selected != -2; }));
        EXPECT_EQ(shown.name, "") << "no point is shown";
        EXPECT_EQ(shown.selected, -1) << "none is chosen in the list";
        EXPECT_EQ(doctest::ReadBytes(dataFile), before);
        EXPECT_EQ(w.run.script->messageBoxes().size(), told) << "nothing to tell";
    }

    MainWindow w;
    const PointFiles files{};
    const fs::path& dataFile = files.dataFile;
    const fs::path& guideMaps = files.guideMaps;
    const fs::path& guidePoints = files.guidePoints;
    QPoint temple, empty;
};

TEST_F(StalePoint, NoneAfterACancelOnAPoint)
{
    Shown shown;
    AnswerUpdateDialog(w, shown, vd::IDCANCEL);
    ClickAt(w, temple);
    ASSERT_TRUE(waitFor([&] { return !shown.name.empty(); }));
    EXPECT_EQ(shown.name, "宇治の寺") << "the clicked point";
    ASSERT_NO_FATAL_FAILURE(ExpectNoPointShownOnAnEmptyPlace());
}

TEST_F(StalePoint, NoneAfterAnotherPointWasDeletedFromTheList)
{
    w.run.script->answerDialog(CDlgUpdatePointData::IDD, [](vd::DialogDriver& d) {
        d.selectList(updatepointids::IDC_LIST, 0);
        ASSERT_EQ(d.text(updatepointids::IDC_NAME), "奈良の丘");
        d.click(updatepointids::IDC_DELETE_LINE);
    });
    ClickAt(w, temple);
    ASSERT_TRUE(waitFor([&] { return doctest::ReadBytes(dataFile) == userdatatest::Cp932Lines({kSampleHeader, kSampleTemple}); }));
    ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    ASSERT_NO_FATAL_FAILURE(ExpectNoPointShownOnAnEmptyPlace());
}

// The guide map without points, shown after the pointer rested on a point of the
// sheet map: a click on it shows the guide-map update dialog (145) empty, and OK writes nothing.
TEST_F(StalePoint, NoneOnAGuideMapWithoutPoints)
{
    QTest::mouseMove(w.viewWidget(), temple - QPoint(20, 20));
    QTest::mouseMove(w.viewWidget(), temple);
    ASSERT_NO_FATAL_FAILURE(ShowGuideMap(w));
    ASSERT_EQ(w.doc().pointer.m_nMouseTool, 2) << "the update goes on on the guide map";
    const QRect picture = ShownGuidePicture(w);

    std::string shownName = "(not opened)";
    w.run.script->answerDialog(CDlgUpdateTextPicture::IDD, [&](vd::DialogDriver& d) {
        shownName = d.text(updatetextpictureids::IDC_NAME);
        d.click(vd::IDOK);
    });
    ClickAt(w, picture.center());
    ASSERT_TRUE(waitFor([&] { return shownName != "(not opened)"; }));
    EXPECT_EQ(shownName, "") << "no point is shown";
    EXPECT_EQ(doctest::ReadBytes(guidePoints), userdatatest::Cp932Lines({"; 点はまだない"}));
    EXPECT_EQ(doctest::ReadBytes(dataFile), userdatatest::Cp932Lines({kSampleHeader, kSampleHill, kSampleTemple}));
    EXPECT_TRUE(w.run.script->messageBoxes().empty());
}

} // namespace updatedialogpointtest
