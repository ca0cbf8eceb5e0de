// The legend as the program opens it: through Pelmora's export, answered by the script.
#include "contracts/pelmora.h"
#include "layers/settings/legend/LegendDialog.h"
#include "platform/dc/ImageDc.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/text/Cp932.h"
#include "platform/ui/windows/Clipboard.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/layers/settings/SettingsFilesSupport.h"
#include "tests/support/TestPaths.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>

TEST(OnDlgDdLegend, TheDialogShowsTheSampleLinesOfTheChosenRows)
{
    // The script is installed before the export is called, so the modal dialog opened inside that
    // call is handed to the callback given to answerDialog.
    auto script = vd::ui::Script::install();
    // The override points the Windows library name at the built shared object, so entryPoint
    // resolves the export from this build.
    vd::LibraryLoader::setOverride("Pelmora.DLL", vd::test::binDir() + "/libpelmora.so");
    auto* legend = vd::entryPoint<OnDlgDdLegend_fn>("Pelmora.DLL", "OnDlgDdLegend");
    ASSERT_NE(legend, nullptr);
    // The settings file is written as CP932 bytes with CRLF line ends and holds two entries, T1_2
    // and C1_2.
    WriteBytes(HomeFolder() / "DddMFile.dat", vd::utf8ToCp932("T1_2=海岸線\r\nC1_2=7\r\n"));

    // seen is checked after the call, so a dialog that never opened fails the test instead of
    // letting the callback's expectations go unrun.
    bool seen = false;
    script->answerDialog("Pelmora", CDlgDdLegend::IDD, [&](vd::DialogDriver& d) {
        seen = true;
        EXPECT_EQ(d.caption(), "          国土数値情報の凡例");
        const vd::Window* area = d.dialog().GetDlgItem(CDlgDdLegend::kPaintArea);
        ASSERT_NE(area, nullptr);
        // Pixel coordinates below are relative to the captured paint area, not to the dialog.
        const vd::Bitmap shown = vd::captureWindow(*area);
        vd::ImageDc dc(shown);
        // Line 1's red sample at y = 26, the white fill beside it.
        EXPECT_EQ(dc.GetPixel(20, 26), vd::RGB(255, 0, 0));
        EXPECT_EQ(dc.GetPixel(40, 26), vd::RGB(255, 255, 255));
        // At (747, 320), moved inside the 800 x 800 screen where it would reach past its edge.
        const vd::ui::Rect placed = d.dialog().GetWindowRect();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // screen.right() is the last pixel column, so right() + 1 is the edge: with an 800-wide
        // screen and a 100-wide dialog, 800 - 100 = 700 is below 747 and the expected left is 700.
        EXPECT_EQ(placed.left, std::min(747, screen.right() + 1 - placed.Width()));
        EXPECT_EQ(placed.top, std::min(320, screen.bottom() + 1 - placed.Height()));
        // OK ends the modal loop, which lets the export return.
        d.click(vd::IDOK);
    });
    std::string flags = "0|1|";
    legend(flags, vd::applicationFolder());
    EXPECT_TRUE(seen);
    // The script must report nothing left unanswered once the call is over.
    EXPECT_TRUE(script->unanswered().empty());
}

TEST(OnDlgDdLegend, TheTemplateIsTheSystemsOwn)
{
    vd::LibraryLoader::setOverride("Pelmora.DLL", vd::test::binDir() + "/libpelmora.so");
    // Resolving the export loads the library, and the template lookup below depends on that.
    ASSERT_NE(vd::entryPoint<OnDlgDdLegend_fn>("Pelmora.DLL", "OnDlgDdLegend"), nullptr);
    const vd::ui::DialogTemplate* t = vd::ui::findTemplate("Pelmora", CDlgDdLegend::IDD);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->fontFace, "ＭＳ ゴシック");
    EXPECT_EQ(t->fontPoints, 10);
    EXPECT_EQ(t->place->cx, 150);
    EXPECT_EQ(t->place->cy, 221);
    const vd::ui::ControlTemplate* area = t->control(CDlgDdLegend::kPaintArea);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->kind, vd::ui::ControlKind::Painted);
    EXPECT_EQ(area->place->cx, 144);
    EXPECT_EQ(area->place->cy, 201);
    // style is a bit mask, so the sunken flag is tested on its own.
    EXPECT_TRUE(area->style & vd::SS_SUNKEN);
    EXPECT_EQ(t->control(vd::IDOK)->place->x, 117);
}
