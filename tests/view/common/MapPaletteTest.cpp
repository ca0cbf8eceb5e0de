// The maps' fixed palette and background tools as the drawers make them, that making them leaves
// nothing behind in the device context, and the libraries' bindings.
#include "ViewTestSupport.h"

#include "contracts/bindings/DovanneExports.h"
#include "contracts/bindings/OmbriskExports.h"
#include "contracts/bindings/SurrickExports.h"
#include "graphics/BackgroundShade.h"
#include "platform/dc/RecordingDc.h"
#include "platform/sys/LibraryLoader.h"
#include "view/common/MapPalette.h"

#include <gtest/gtest.h>

namespace {

using vd::RGB;

std::array<vd::Brush, kRendererBrushCount> MakeBrushes()
{
    std::array<vd::Brush, kRendererBrushCount> brushes;
    for (int i = 0; i < kRendererBrushCount; ++i)
        brushes[std::size_t(i)] = RendererBrush(i);
    return brushes;
}

std::array<vd::Pen, kRendererPenCount> MakePens()
{
    std::array<vd::Pen, kRendererPenCount> pens;
    for (int i = 0; i < kRendererPenCount; ++i)
        pens[std::size_t(i)] = RendererPen(i);
    return pens;
}

TEST(MapPalette, BuildsTheFixedPalette)
{
    const auto brushes = MakeBrushes();
    const auto pens = MakePens();
    // A few of the table's entries, read back from the objects made.
    EXPECT_EQ(brushes[1].Colour(), RGB(0, 230, 0));
    EXPECT_EQ(brushes[11].Colour(), RGB(255, 200, 120));
    EXPECT_EQ(brushes[14].Colour(), RGB(0, 255, 0));
    EXPECT_EQ(pens[1].Width(), 2);
    EXPECT_EQ(pens[3].Colour(), RGB(255, 80, 0));
    EXPECT_EQ(pens[18].Colour(), RGB(100, 100, 100));
    EXPECT_EQ(pens[18].Style(), vd::PS_SOLID);
    EXPECT_EQ(pens[25].Width(), 2);
    EXPECT_EQ(pens[25].Colour(), RGB(0, 128, 0));
    for (const vd::Brush& brush : brushes)
        EXPECT_FALSE(brush.IsNull());
    for (const vd::Pen& pen : pens) {
        EXPECT_FALSE(pen.IsNull());
        EXPECT_EQ(pen.Style(), vd::PS_SOLID);
    }

    // The same palette every time it is made.
    EXPECT_EQ(MakeBrushes(), brushes);
    EXPECT_EQ(MakePens(), pens);
}

TEST(MapPalette, TheBackgroundShadeIsTwelveDarkerButKeepsFullChannels)
{
    EXPECT_EQ(shade::ShadeColour(RGB(246, 246, 246)), RGB(234, 234, 234));
    EXPECT_EQ(shade::ShadeColour(RGB(255, 5, 12)), RGB(255, 0, 0));
    EXPECT_EQ(shade::ShadeColour(RGB(254, 255, 13)), RGB(242, 255, 1));

    const vd::COLORREF background = RGB(200, 255, 100);
    EXPECT_EQ(vd::Brush(shade::ShadeColour(background)).Colour(), RGB(188, 255, 88));
    const vd::Pen shadePen = shade::ShadePen(background);
    EXPECT_EQ(shadePen.Colour(), RGB(188, 255, 88));
    EXPECT_EQ(shadePen.Width(), 1);
}

// Pens, brushes and fonts are values of the device context's state: nothing can outlive its
// owner. What making a drawer's tools must not leave behind is a selection or a drawing: the
// palette and the background tools made and dropped a thousand times leave the context exactly
// as it was, without one recorded call.
TEST(MapPalette, AThousandPalettesLeaveTheDeviceContextUntouched)
{
    vd::RecordingDc dc;
    const vd::Pen pen(vd::PS_DASH, 1, RGB(1, 2, 3));
    const vd::Brush brush(RGB(4, 5, 6));
    vd::Font font;
    font.CreatePointFont(120, "ＭＳ ゴシック");
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    dc.SelectObject(font);
    dc.Clear();
    for (int i = 0; i < 1000; ++i) {
        const vd::COLORREF background = RGB(200, 255 - i % 2, 100);
        const vd::Brush backgroundBrush(background);
        const vd::Brush shadeBrush(shade::ShadeColour(background));
        const vd::Pen shadePen = shade::ShadePen(background);
        ASSERT_EQ(MakePens().size() + MakeBrushes().size(), 41u);
        ASSERT_FALSE(backgroundBrush.IsNull() || shadeBrush.IsNull() || shadePen.IsNull());
    }
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_EQ(dc.GetCurrentPen(), pen);
    EXPECT_EQ(dc.GetCurrentBrush(), brush);
    EXPECT_EQ(dc.GetCurrentFont(), font);
}

TEST(MapPalette, BindingsHoldWhatTheLibrariesExportAndLeaveMissingOnesEmpty)
{
    auto doc = viewtest::MakeDocument();
    ASSERT_TRUE(vd::LibraryLoader::setOverride("Ombrisk.dll", "/nonexistent/libombrisk.so"));
    ASSERT_TRUE(vd::LibraryLoader::setOverride("SURRICK.DLL", "/nonexistent/libsurrick.so"));
    EXPECT_NE(Dovanne().OnUnitLength.fn, nullptr);
    EXPECT_NE(Dovanne().OnWholeCoastLine.fn, nullptr);
    EXPECT_NE(Dovanne().OnPrefectureLat.fn, nullptr);
    EXPECT_EQ(Ombrisk().OnSubmarineLegned.fn, nullptr);
    EXPECT_EQ(Ombrisk().OnSubmarineTpgraphyMesh.fn, nullptr);
    EXPECT_EQ(Surrick().OnCitySurfaceSearch.fn, nullptr);
    // A bound entry point is the library's own.
    EXPECT_GT(Dovanne().OnUnitLength.fn("ns", "35."), 0.0);
}

} // namespace
