/*
 * Tests how a colour set is loaded. PALETTE/PLTTFILE.DAT lists sets as CP932 "name$file" lines.
 * LoadColourSet reads the chosen set's rows into the document's tint rows and returns how many
 * rows it kept. BuildTintRamp turns those rows into red, green and blue ramps and a sea colour.
 * Each test makes a document, writes the list and set files into the home folder, then calls the
 * loaders on the document's colours and folders. The expectations cover which line is chosen, the
 * fallback to the first set, the row cap, and the ramp built from the bundled data.
 */
#include "ViewTestSupport.h"
#include "tests/support/TestPaths.h"

#include "app/document/ColourSetLoad.h"
#include "graphics/TintRamp.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Format.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using viewtest::Cp932Lines;
using viewtest::WriteHomeFile;

// Builds one set row: metres padded to width 4, then red, green and blue each padded to width 3,
// with the label appended directly. For example, ClassLine(100, 0, 60, 0, "x") gives " 100   0  60
// 0x".
std::string ClassLine(int metres, int r, int g, int b, const std::string& label)
{
    return vd::format("%4d %3d %3d %3d", metres, r, g, b) + label;
}

void WritePaletteList()
{
    WriteHomeFile("PALETTE/PLTTFILE.DAT",
                  Cp932Lines({"地図帳(通常)$ATLAS1.PLT", "地図帳(高度帯)$ATLAS3.PLT", "なし$MISSING.PLT",
                              "黄金(ﾓﾉｸﾛｰﾑ)$ATLAS7.PLT"}));
    // ATLAS1 mixes a ';' comment, an empty line and three rows, so the row count shows what gets
    // skipped.
    WriteHomeFile("PALETTE/ATLAS1.PLT",
                  Cp932Lines({";地図帳(通常)  Z:\\x\\ATLAS1.PLT  ", ClassLine(0, 0, 0, 255, "    青（海域）  1:15"),
                              ClassLine(1, 0, 100, 0, "         0m"), "",
                              ClassLine(4000, 254, 200, 100, "     4,000m")}));
    // The 200 m and 500 m classes are black and so left out of the file.
    WriteHomeFile("PALETTE/ATLAS3.PLT",
                  Cp932Lines({";地図帳(高度帯)  Z:\\x\\ATLAS3.PLT  ", ClassLine(0, 1, 2, 3, "    青（海域）  1:15"),
                              ClassLine(1, 0, 0, 0, "         0m"), ClassLine(100, 0, 60, 0, "       100m"),
                              ClassLine(1000, 120, 0, 240, "     1,000m"),
                              ClassLine(4000, 255, 255, 255, "     4,000m")}));
    // ATLAS7 has no comment line or labels, only four bare rows.
    WriteHomeFile("PALETTE/ATLAS7.PLT", Cp932Lines({ClassLine(0, 0, 0, 255, ""), ClassLine(1, 0, 128, 0, ""),
                                                    ClassLine(100, 200, 200, 0, ""), ClassLine(4000, 128, 64, 0, "")}));
}

TEST(ColourSetDocument, TheChosenLineNamesTheSetAndItsFile)
{
    auto doc = viewtest::MakeDocument();
    WritePaletteList();
    EXPECT_EQ(LoadColourSet(doc->colours, doc->folders, 1), 5);
    EXPECT_EQ(doc->colours.m_aTintRows[2], (TintRow{6, 0, 60, 0}));
    EXPECT_EQ(doc->colours.m_aTintRows[3], (TintRow{66, 120, 0, 240}));
    // Set 1 keeps its list name as the style. Sets 0 and 3 both expect ﾓﾉｸﾛｰﾑ: the first because
    // of its rows, the second because of its name.
    EXPECT_EQ(doc->colours.m_strReliefStyle, "地図帳(高度帯)");
    EXPECT_EQ(LoadColourSet(doc->colours, doc->folders, 0), 3) << "comments and empty lines are skipped";
    EXPECT_EQ(doc->colours.m_aTintRows[2], (TintRow{255, 254, 200, 100}));
    EXPECT_EQ(doc->colours.m_strReliefStyle, "ﾓﾉｸﾛｰﾑ") << "its land rows run one way";
    EXPECT_EQ(LoadColourSet(doc->colours, doc->folders, 3), 4);
    EXPECT_EQ(doc->colours.m_strReliefStyle, "ﾓﾉｸﾛｰﾑ") << "by its name, whatever its colours";
}

TEST(ColourSetDocument, AMissingSetOrLineFallsBackToTheFirstSet)
{
    auto doc = viewtest::MakeDocument();
    WritePaletteList();
    // 2 names a missing file, 4 lies past the last list line, and 99 and -1 are out of range. Each
    // one must load set 0's three rows and reset m_nPaletteNo to 0.
    for (int number : {2, 4, 99, -1}) {
        doc->colours.m_nPaletteNo = number;
        EXPECT_EQ(LoadColourSet(doc->colours, doc->folders, number), 3) << number;
        EXPECT_EQ(doc->colours.m_nPaletteNo, 0) << number;
        EXPECT_EQ(doc->colours.m_aTintRows[1], (TintRow{1, 0, 100, 0})) << number;
    }
}

TEST(ColourSetDocument, RowsPastTheTableAreIgnored)
{
    auto doc = viewtest::MakeDocument();
    WritePaletteList();
    // 300 rows are written, but only the first 256 are kept. The last kept row is i = 255, so its
    // red is 255 % 256 = 255. A full table still builds a ramp.
    std::string lines;
    for (int i = 0; i < 300; ++i)
        lines += vd::format("%4d %3d %3d %3d\r\n", i * 10, i % 256, 0, 0);
    WriteHomeFile("PALETTE/ATLAS1.PLT", lines);
    EXPECT_EQ(LoadColourSet(doc->colours, doc->folders, 0), 256);
    EXPECT_EQ(doc->colours.m_aTintRows.back().red, 255);
    EXPECT_EQ(BuildTintRamp(doc->colours, doc->folders, doc->depth), 1);
}

TEST(ColourSetDocument, TheTintRampAndTheSeaColour)
{
    auto doc = viewtest::MakeDocument();
    WritePaletteList();
    EXPECT_EQ(doc->colours.m_crSeaColour, vd::RGB(126, 180, 234)) << "until the first ramp";
    doc->colours.m_nPaletteNo = 0;
    // The ramp comes from ATLAS1's rows 0 → (0,0,255), 1 → (0,100,0) and 255 → (254,200,100).
    // Entry 0 gives the sea colour. Entry 128 lies halfway between entries 1 and 255, so it gets
    // red 254/2 = 127, green (100+200)/2 = 150 and blue 100/2 = 50.
    ASSERT_EQ(BuildTintRamp(doc->colours, doc->folders, doc->depth), 1);
    EXPECT_EQ(doc->colours.m_crSeaColour, vd::RGB(0, 0, 255));
    EXPECT_EQ(doc->colours.m_anTintRed[128], 127);
    EXPECT_EQ(doc->colours.m_anTintGreen[128], 150);
    EXPECT_EQ(doc->colours.m_anTintBlue[128], 50);
    EXPECT_EQ(doc->colours.m_anTintGreen[1], 100);

    // With one submarine layer whose first setting is 1, the sea colour and ramp entry 0 change
    // together.
    doc->depth.m_nSubmarineLayer = 1;
    doc->depth.m_anSubmarineSetting[0] = 1;
    ASSERT_EQ(BuildTintRamp(doc->colours, doc->folders, doc->depth), 1);
    EXPECT_EQ(doc->colours.m_crSeaColour, vd::RGB(245, 245, 255));
    EXPECT_EQ(doc->colours.m_anTintBlue[0], 255);

    // A set without rows leaves the ramp as it was.
    WriteHomeFile("PALETTE/ATLAS1.PLT", Cp932Lines({";nothing"}));
    // Only a comment line means no rows, so the result is -1. The expectations below check that
    // the earlier ramp and sea colour survive.
    EXPECT_EQ(BuildTintRamp(doc->colours, doc->folders, doc->depth), -1);
    EXPECT_EQ(doc->colours.m_crSeaColour, vd::RGB(245, 245, 255));
    EXPECT_EQ(doc->colours.m_anTintRed[128], 127);
}

TEST(ColourSetDocument, AFreshInstallTintsWithItsFirstBundledSet)
{
    namespace fs = std::filesystem;
    vd::applicationFolder();
    // PALETTE is removed and reseeded from the built data folder, so the document reads the
    // bundled sets and not files left by earlier tests.
    fs::remove_all(vd::applicationFolderPath() / "PALETTE");
    vd::seedFolder(vd::test::binDir() + "/data", vd::applicationFolderPath());
    auto doc = viewtest::MakeDocument();
    doc->colours.m_nPaletteNo = 0;
    ASSERT_EQ(BuildTintRamp(doc->colours, doc->folders, doc->depth), 1);
    // The expected ramp is computed independently from the same file. Entry 66 being non-zero
    // shows the ramp is not empty.
    const TintRamp ramp = InterpolateTintRamp(ReadColourSetRows(doc->folders.m_strPaletteDir + "ATLAS1.PLT"));
    EXPECT_EQ(doc->colours.m_anTintRed, ramp.red);
    EXPECT_EQ(doc->colours.m_anTintGreen, ramp.green);
    EXPECT_EQ(doc->colours.m_anTintBlue, ramp.blue);
    EXPECT_NE(doc->colours.m_anTintGreen[66], 0);
    EXPECT_EQ(doc->colours.m_crSeaColour, vd::RGB(ramp.red[0], ramp.green[0], ramp.blue[0]));
}

} // namespace
