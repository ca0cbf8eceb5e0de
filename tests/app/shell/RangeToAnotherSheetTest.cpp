// ﾌｧｲﾙ > 1/20万地勢図を拡大, a range dragged on the start map and shown (拡大地図), then another
// sheet chosen the ways 他地域 offers: the on-screen button or the menu item and the circle
// dragged on the overview to 広尾, or the sheet dialog (環境設定 > 地図 > ﾀﾞｲｱﾛｸﾞ) and 広尾 chosen
// from its list of 北海道; and without 他地域: ﾌｧｲﾙ > データファイル > チェック, Next and the
// circle dragged to 広尾. At both start sizes the map drawn is the sheet the title and the sheet
// buttons name, in the frame kind shown before the range: its frame stands on 広尾's corner as the
// start map's stood on its sheet's, not on the range.
#include "MainWindowFixture.h"

#include "app/settings/EnvMapPage.h"
#include "app/settings/EnvSettingsDialog.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/SansonProjection.h"
#include "basemap/sheetindex/SheetSelectTemplate.h"
#include "dialogs/RangeConfirmDialog.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "view/common/ViewCommandIds.h"
#include "view/sheetmap/SheetSelectDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int kOtherRegionItem = 33149;
constexpr int kEnvironmentSettings = 32795;

enum class Way { Button, MenuItem, SheetDialog, DataCheck };

struct RangeCase {
    const char* name;
    Way way;
    int desktop; // the start desktop, 1280 x 1024 or 1024 x 768
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

// The drawn frame in whole arc-seconds from the current sheet's south-west corner: north, east,
// south, west.
struct FrameOnSheet {
    int north, east, south, west;
    bool operator==(const FrameOnSheet&) const = default;
};

std::ostream& operator<<(std::ostream& os, const FrameOnSheet& f)
{
    return os << "N " << f.north << " E " << f.east << " S " << f.south << " W " << f.west;
}

FrameOnSheet DrawnFrameOnSheet(const MainWindow& w)
{
    const SheetDrawState& drawn = w.view->DrawFrame();
    const int south = DmsToSeconds(w.doc().position.m_astrMapEntry[2]);
    const int west = DmsToSeconds(w.doc().position.m_astrMapEntry[3]);
    return {drawn.m_nFrameNorthSec - south, drawn.m_nFrameEastSec - west, drawn.m_nFrameSouthSec - south,
            drawn.m_nFrameWestSec - west};
}

bool ButtonShown(const MainWindow& w, const char* caption)
{
    for (const QAbstractButton* b : w.viewWidget()->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == QString::fromUtf8(caption))
            return true;
    return false;
}

class RangeToAnotherSheet : public testing::TestWithParam<RangeCase> {
protected:
    // 環境設定 > 地図: 他地域 opens the sheet dialog.
    void ChooseTheSheetDialog()
    {
        w.run.script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
            d.selectTab(envsettingsids::IDC_TABS, 0);
            vd::DialogDriver(dynamic_cast<CDlgEnvSettings&>(d.dialog()).m_pageMap).click(envmapids::IDC_BY_DIALOG);
            d.click(vd::IDOK);
        });
        ASSERT_TRUE(ChooseFromMenus(w.bar(), kEnvironmentSettings));
        ASSERT_TRUE(waitFor([&] { return w.doc().environment.m_strSheetSelect == "DIALOG"; }));
        ASSERT_TRUE(w.waitUntilMapShown());
    }

    // The range tool on, a range dragged over the map and confirmed with 拡大地図.
    void EnlargeARange()
    {
        ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_ENLARGE_SHEET));
        ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 3; }));
        w.run.script->answerDialog("TOVENDLG", CDlgRangeConfirm::IDD, [](vd::DialogDriver& d) { d.click(103); });
        const SheetDrawState& drawn = w.view->DrawFrame();
        const QRect map(w.view->State().m_nMapOriginX, w.view->State().m_nMapOriginY, drawn.m_nMapPixelWidth,
                        drawn.m_nMapPixelHeight);
        const QPoint from = map.topLeft() + QPoint(map.width() / 3, map.height() / 3), to = map.center();
        QWidget* view = w.viewWidget();
        PressAndMoveHeld(view, from, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        ASSERT_TRUE(waitFor([&] { return w.doc().position.m_nMapFrame == 3; }));
        ASSERT_TRUE(w.waitUntilMapShown());
        ASSERT_TRUE(w.main->windowTitle().startsWith(QString::fromUtf8("指定範囲を拡大(")));
    }

    // On the overview of 他地域, the circle pressed and dragged to 広尾's sheet and released there.
    void DragTheCircleToHiroo()
    {
        ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseMode == 2 && !w.repaintPending(); }));
        const SheetDrawState& drawn = w.view->DrawFrame();
        const PixelPoint hiroo = SansonProjection(w.doc().pointer.m_nOverviewOriginX, 0, drawn.m_fRefLatitude,
                                                  drawn.m_fRefLongitude, drawn.m_fMapScale)
                                     .project(423333, 1435000); // 42°20' N, 143°30' E: the middle of the sheet
        const QPoint from(w.doc().pointer.m_nOverviewOriginX, hiroo.y + 150), to(hiroo.x, hiroo.y);
        QWidget* view = w.viewWidget();
        PressAndMoveHeld(view, from, to);
        ASSERT_EQ(w.view->State().m_strDragCornerLon + " " + w.view->State().m_strDragCornerLat, "143.0000 42.0000")
            << "the circle on 広尾's sheet";
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }

    // The sheet dialog's list of 北海道, 広尾 chosen.
    void ChooseHirooFromTheDialog()
    {
        CDlgSheetSelect& sheets = w.view->SheetDialog();
        ASSERT_TRUE(waitFor([&] { return sheets.IsWindowVisible(); }));
        vd::DialogDriver d(sheets);
        d.click(sheetselect::IDC_FIRST_REGION);
        auto& combo = dynamic_cast<vd::ComboBox&>(d.control(sheetselect::IDC_SHEET_COMBO));
        int line = -1;
        for (int i = 0; i < combo.GetCount() && line < 0; ++i)
            if (combo.GetLBText(i).starts_with("広尾"))
                line = i;
        ASSERT_GE(line, 0);
        d.selectCombo(sheetselect::IDC_SHEET_COMBO, line);
        d.click(vd::IDOK);
    }

    MainWindow w;
};

TEST_P(RangeToAnotherSheet, DrawsTheSheetNamed)
{
    const RangeCase& c = GetParam();
    ASSERT_TRUE(w.startAtStartSize(startwindow::kStartDesktops[c.desktop]));
    if (c.way == Way::SheetDialog)
        ASSERT_NO_FATAL_FAILURE(ChooseTheSheetDialog());
    const int frameKind = w.doc().position.m_nMapFrame;
    const FrameOnSheet startFrame = DrawnFrameOnSheet(w);
    const std::string startTitle = w.main->windowTitle().toStdString();
    const std::string startSheet = w.doc().position.m_astrMapEntry[15];
    ASSERT_NO_FATAL_FAILURE(EnlargeARange());

    if (c.way == Way::Button) {
        ASSERT_TRUE(ClickViewButton(w.viewWidget(), QString::fromUtf8("他地域")));
    } else if (c.way == Way::DataCheck) {
        ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_DATA_CHECK));
        ASSERT_TRUE(waitFor([&] { return !w.repaintPending() && ButtonShown(w, "Next"); }));
        ASSERT_TRUE(ClickViewButton(w.viewWidget(), "Next"));
    } else {
        ASSERT_TRUE(ChooseFromMenus(w.bar(), kOtherRegionItem));
    }
    if (c.way == Way::SheetDialog)
        ASSERT_NO_FATAL_FAILURE(ChooseHirooFromTheDialog());
    else
        ASSERT_NO_FATAL_FAILURE(DragTheCircleToHiroo());
    ASSERT_TRUE(waitFor([&] { return w.doc().position.m_astrMapEntry[15] == "広尾"; }));
    ASSERT_TRUE(w.waitUntilMapShown());

    // The title and the sheet buttons name 広尾; the map is 広尾's, framed as the start map was.
    std::string title = startTitle;
    title.replace(title.find(startSheet), startSheet.size(), "広尾");
    EXPECT_EQ(w.main->windowTitle().toStdString(), title);
    EXPECT_TRUE(ButtonShown(w, "夕張岳") && ButtonShown(w, "浦河")) << "the sheet buttons name the sheets round 広尾";
    EXPECT_EQ(w.doc().position.m_nMapFrame, frameKind);
    EXPECT_EQ(DrawnFrameOnSheet(w), startFrame) << "the frame of 広尾's map, not of the range";
}

INSTANTIATE_TEST_SUITE_P(Ways, RangeToAnotherSheet,
                         testing::Values(RangeCase{"ButtonAndOverview1280x1024", Way::Button, 0},
                                         RangeCase{"ButtonAndOverview1024x768", Way::Button, 1},
                                         RangeCase{"MenuItemAndOverview1280x1024", Way::MenuItem, 0},
                                         RangeCase{"MenuItemAndOverview1024x768", Way::MenuItem, 1},
                                         RangeCase{"SheetDialog1280x1024", Way::SheetDialog, 0},
                                         RangeCase{"SheetDialog1024x768", Way::SheetDialog, 1},
                                         RangeCase{"DataCheckAndOverview1280x1024", Way::DataCheck, 0},
                                         RangeCase{"DataCheckAndOverview1024x768", Way::DataCheck, 1}),
                         [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

} // namespace
