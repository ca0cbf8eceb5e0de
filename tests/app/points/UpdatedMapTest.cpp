// What the map shows after an update in update mode (ﾌｧｲﾙ > ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新) on the bundled
// sample sheet, in the window the program opens with: a point clicked and its update dialog
// answered (an item changed, a rename, ｶｰｿﾙ行削除 of the clicked point or of another chosen from
// the list), and a point dragged while the main window is widened under the update dialog. The
// map is then what a fresh drawing of the data file shows: no symbol, label or tip of what the
// file no longer holds, and every point where the clicks find it.
#include "tests/app/points/PointUpdateSteps.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/Controls.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace updatedmaptest {

namespace fs = std::filesystem;
using namespace pointupdatesteps;
using namespace updatepointids;

enum class Act { ItemChanged, Renamed, LineDeleted, ListedLineDeleted };

struct ClickCase {
    const char* name;
    Act act;
};

std::string ClickCaseName(const testing::TestParamInfo<ClickCase>& info) { return info.param.name; }

class ClickUpdate : public testing::TestWithParam<ClickCase> {};

TEST_P(ClickUpdate, LeavesTheMapAsTheDataFileDrawsIt)
{
    const Act act = GetParam().act;
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    MainWindow w;
    const FileRestored restored(dataFile);
    doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kSampleHeader, kSampleHill, kSampleTemple, kSampleAlbum}));
    ASSERT_TRUE(StartAtStartSize(w));
    const QPoint temple = w.drawnPoint("宇治の寺");
    ASSERT_GE(temple.x(), 0) << "the sample point is on the start map";
    ASSERT_GE(w.drawnPoint("奈良の丘").x(), 0);

    std::string shownName;
    w.run.script->answerDialog(CDlgUpdatePointData::IDD, [&](vd::DialogDriver& d) {
        shownName = d.text(IDC_NAME);
        switch (act) {
        case Act::ItemChanged:
            d.setText(IDC_ITEM, "古寺");
            d.click(vd::IDOK);
            break;
        case Act::Renamed:
            d.setText(IDC_NAME, "宇治の古寺");
            d.click(vd::IDOK);
            break;
        case Act::LineDeleted:
            d.click(IDC_DELETE_LINE);
            break;
        case Act::ListedLineDeleted: {
            auto& list = dynamic_cast<vd::ListBox&>(d.control(IDC_LIST));
            int hill = 0;
            while (hill < list.GetCount() && list.GetText(hill) != "奈良の丘/風景")
                ++hill;
            ASSERT_LT(hill, list.GetCount());
            d.selectList(IDC_LIST, hill);
            d.click(IDC_DELETE_LINE);
            break;
        }
        }
    });
    ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
    ClickAt(w, temple);
    ASSERT_TRUE(waitFor([&] { return !shownName.empty(); }));
    EXPECT_EQ(shownName, "宇治の寺");
    EXPECT_TRUE(w.run.script->messageBoxes().empty());

    const std::vector<std::vector<std::string>> after = {
        {kSampleHeader, kSampleHill, "宇治の寺 34.5300 135.4800 古寺 @:TEXT\\TERA.TXT", kSampleAlbum},
        {kSampleHeader, kSampleHill, "宇治の古寺 34.5300 135.4800 寺 @:TEXT\\TERA.TXT", kSampleAlbum},
        {kSampleHeader, kSampleHill, kSampleAlbum},
        {kSampleHeader, kSampleTemple, kSampleAlbum},
    };
    EXPECT_EQ(doctest::ReadBytes(dataFile), userdatatest::Cp932Lines(after[std::size_t(act)]));
    ASSERT_NO_FATAL_FAILURE(ExpectAsDrawnAfresh(w, map_display::kMainMap, ShownSheetMap(w)));
    EXPECT_EQ(w.doc().pointer.m_nMouseTool, 2) << "the update goes on";
}

INSTANTIATE_TEST_SUITE_P(Answers, ClickUpdate,
                         testing::Values(ClickCase{"ItemChanged", Act::ItemChanged},
                                         ClickCase{"Renamed", Act::Renamed},
                                         ClickCase{"LineDeleted", Act::LineDeleted},
                                         ClickCase{"ListedLineDeleted", Act::ListedLineDeleted}),
                         ClickCaseName);

// 宇治の寺 dragged aside; while its update dialog is open the main window is made 200 pixels wider
// (the map is drawn anew at that size), then the dialog is cancelled or answered with nothing to
// write. The map is a fresh drawing at the new size, and every point stands where it is drawn.
class ResizeDuringTheUpdateDialog : public testing::TestWithParam<bool> {};

TEST_P(ResizeDuringTheUpdateDialog, LeavesTheMapAsAFreshDrawingAtTheNewSize)
{
    const bool cancelled = GetParam();
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    MainWindow w;
    const FileRestored restored(dataFile);
    doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kSampleHeader, kSampleHill, kSampleTemple, kSampleAlbum}));
    ASSERT_TRUE(StartAtStartSize(w));
    const std::string before = doctest::ReadBytes(dataFile);
    const QPoint from = w.drawnPoint("宇治の寺");
    ASSERT_GE(from.x(), 0);
    const QSize wider = w.viewWidget()->size() + QSize(200, 0);
    bool redrawn = false;
    w.run.script->answerDialog(CDlgUpdatePointData::IDD, [&](vd::DialogDriver& d) {
        w.main->resize(w.main->size() + QSize(200, 0));
        redrawn = waitFor([&] {
            return w.viewWidget()->size() == wider && w.view->State().m_nSavedWidth == wider.width() &&
                   !w.repaintPending();
        });
        if (cancelled) {
            d.click(vd::IDCANCEL);
            return;
        }
        d.setText(IDC_TEXT_FILE, "");
        d.focus(IDC_NAME);
        d.click(vd::IDOK);
    });
    ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
    ASSERT_NO_FATAL_FAILURE(DragPoint(w, from, from + QPoint(100, 0), ShownSheetMap(w)));
    ASSERT_TRUE(redrawn) << "the map was drawn at the new size while the dialog was open";
    EXPECT_EQ(doctest::ReadBytes(dataFile), before) << "nothing written";

    ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    const QPoint shown = w.drawnPoint("宇治の寺");
    ASSERT_NO_FATAL_FAILURE(ExpectAsDrawnAfresh(w, map_display::kMainMap, QRect(QPoint(0, 0), wider)));
    EXPECT_EQ(w.drawnPoint("宇治の寺"), shown) << "a click finds the point where it is drawn";
}

INSTANTIATE_TEST_SUITE_P(Answers, ResizeDuringTheUpdateDialog, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Cancelled" : "NothingToWrite";
                         });

} // namespace updatedmaptest
