// Points registered one after another while the registration stays on, on each map kind where
// points are registered, reached as a user reaches it, in the window the program opens with:
// ﾌｧｲﾙ > ﾃﾞｰﾀの登録 with a text or a picture, and ｱﾙﾊﾞﾑの登録 (an album of one page), each at three
// empty places of the map clicked in turn. Each point stands at once as a fresh drawing of the
// data file draws it: in its own symbol, with nothing beside it that the map does not draw.
#include "tests/app/points/MapKindSteps.h"
#include "tests/app/points/PointUpdateSteps.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/RegisterTextPictureDialog.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumNewDialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace registeredinarowtest {

using namespace mapkindsteps;
using namespace pointupdatesteps;

// A point in northern Osaka, on every map of the table, that the registrations are made around.
const std::string kAnchor = "錨 34.5000 135.3000 寺 @:TEXT\\TERA.TXT";
const std::string kGuideAnchor = "錨 500 500 寺 @:TEXT\\TERA.TXT";

enum class Entry { Text, Picture, Album };

using RowCase = MapKindCase<Entry>;

class RegisteredInARow : public testing::TestWithParam<RowCase> {};

TEST_P(RegisteredInARow, EachPointStandsAtOnceAsAFreshDrawingShowsIt)
{
    const RowCase& c = GetParam();
    const bool guideMap = c.kind->guideMap;
    MainWindow w;
    const PointFiles files{};
    doctest::WriteBytes(files.dataFile, userdatatest::Cp932Lines({kSampleHeader, kAnchor}));
    doctest::WriteBytes(files.guidePoints, userdatatest::Cp932Lines({kGuideAnchor}));
    doctest::WriteBytes(files.guideMaps,
                        userdatatest::Cp932Lines({"丘の絵地図 " + vd::applicationFolder() + "PICT\\HILLS.BMP"}));
    ASSERT_TRUE(StartAtStartSize(w));
    ASSERT_TRUE(c.kind->reach(w)) << "the map is reached";
    const QPoint anchor = w.drawnPoint("錨");
    ASSERT_GE(anchor.x(), 0) << "the anchor point is on the map";

    // Each click's dialog answered with a new name and OK.
    int registered = 0;
    const auto answerNextDialog = [&] {
        if (c.flow == Entry::Album) {
            w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumNew::IDD, [&](vd::DialogDriver& d) {
                d.setText(albumnewids::IDC_NAME, "帳" + std::to_string(++registered));
                d.setText(albumnewids::IDC_MEMO1, "一頁");
                d.setText(albumnewids::IDC_TEXT, "@:TEXT\\TERA.TXT");
                d.click(albumnewids::IDC_ADD);
                d.click(vd::IDOK);
            });
            return;
        }
        w.run.script->answerDialog(CDlgRegisterTextPicture::IDD, [&](vd::DialogDriver& d) {
            d.setText(registertextpictureids::IDC_NAME, "点" + std::to_string(++registered));
            if (c.flow == Entry::Picture)
                d.setText(registertextpictureids::IDC_PICTURE_FILE, "@:PICT\\HILLS.BMP");
            else
                d.setText(registertextpictureids::IDC_TEXT_FILE, "@:TEXT\\TERA.TXT");
            d.click(vd::IDOK);
        });
    };
    ASSERT_TRUE(ChooseFromMenus(w.bar(), c.flow == Entry::Album ? kRegisterAlbum : kRegisterData));
    const int tool = c.flow == Entry::Album ? 4 : 1;
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == tool; }));
    for (const QPoint offset : {QPoint(-35, 30), QPoint(35, 30), QPoint(-35, -30)}) {
        const int before = registered;
        answerNextDialog();
        ClickAt(w, anchor + offset);
        ASSERT_TRUE(waitFor([&] { return registered == before + 1; })) << "the dialog opened";
        ASSERT_TRUE(Settled(w));
        ASSERT_EQ(w.doc().pointer.m_nMouseTool, tool) << "the registration stays on";
    }
    EXPECT_TRUE(w.run.script->messageBoxes().empty()) << w.run.script->messageBoxes()[0].text;
    const QImage atOnce = w.backBuffer();

    w.doc().repaint.m_nMapDisplayMode = guideMap ? map_display::kSheetPicture : map_display::kMainMap;
    w.view->InvalidateView(true);
    ASSERT_TRUE(Settled(w));
    EXPECT_EQ(Differences(atOnce, w.backBuffer(), atOnce.rect()), "")
        << "the points as a fresh drawing of the file shows them";
    for (const char* name : {"1", "2", "3"})
        EXPECT_GE(w.drawnPoint((c.flow == Entry::Album ? "帳" : "点") + std::string(name)).x(), 0)
            << "point " << name << " is drawn";
}

INSTANTIATE_TEST_SUITE_P(MapKinds, RegisteredInARow,
                         testing::ValuesIn(MapKindCases<Entry>(
                             {{"Text", Entry::Text}, {"Picture", Entry::Picture}, {"Album", Entry::Album}}, Entry::Album)),
                         MapKindCaseName<Entry>);

} // namespace registeredinarowtest
