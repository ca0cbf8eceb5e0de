// The submarine layer's settings, the depth-file displays, guide maps and the return from a
// temporary display.
#include "CommandTestSupport.h"
#include "platform/fs/PathResolver.h"

#include <filesystem>
#include <fstream>

using fakedoc::Answer;
using fakedoc::Calls;

TEST_F(DocumentCommands, SubmarineDialogOpensWithTheLayerOnWhenAFolderIsKnown)
{
    ProbeDialogFlag();
    doc->folders.m_strSubmarineDir = "D:\\depth\\";
    doc->depth.m_anSubmarineSetting = {1, 2, 3};
    Run(32813);
    EXPECT_EQ(Calls()[0], "OnSubmarineTvlSet(1,1,2,3,[D:\\depth\\])");
    // The layer-dialog flag reads 1 while the dialog is up and is back to 0 once the command
    // returns.
    EXPECT_EQ(flagWhileOpen, 1);
    EXPECT_EQ(doc->repaint.m_bLayerDialogOpen, 0);
    EXPECT_EQ(doc->depth.m_nSubmarineLayer, 0) << "Cancel puts the layer back";

    doc->folders.m_strSubmarineDir.clear();
    // Clearing the log makes Calls()[0] the second run's dialog call rather than the first's.
    fakedoc::Log().clear();
    Run(32813);
    EXPECT_EQ(Calls()[0], "OnSubmarineTvlSet(0,1,2,3,[])");
    // Neither run gets a scripted answer, so both end as a cancel and nothing is redrawn.
    EXPECT_EQ(redraws, 0);
}

TEST_F(DocumentCommands, SubmarineAnswerIsStoredAndRedrawsTheLayeredMap)
{
    doc->position.m_nMapFigure = 0;
    // The answer is split at each '|': the layer, the three settings, one further value and the
    // folder. With layer 0 on a plain map, the settings and folder are stored but no redraw
    // follows.
    Answer("OnSubmarineTvlSet", "0|4|5|6|9|E:\\sea\\");
    Run(32813);
    EXPECT_EQ(doc->depth.m_nSubmarineLayer, 0);
    EXPECT_EQ(doc->depth.m_anSubmarineSetting, (std::array<int, 3>{4, 5, 6}));
    EXPECT_EQ(doc->folders.m_strSubmarineDir, "E:\\sea\\");
    EXPECT_EQ(redraws, 0) << "layer off on a plain map";

    // A redraw needs the layer on or a non-zero map figure: (layer 1, figure 0) and (layer 0,
    // figure 1) each give mode 12 and one redraw, so the count goes from 0 to 2.
    for (const auto& [layer, figure] : {std::pair{1, 0}, {0, 1}}) {
        doc->position.m_nMapFigure = figure;
        // Starting each round at 0 shows that the -1 afterwards was set by that run.
        doc->repaint.m_nPrefMapState = 0;
        Answer("OnSubmarineTvlSet", vd::format("%d|1|0|0|0|E:\\sea\\", layer));
        Run(32813);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 12);
        EXPECT_EQ(doc->repaint.m_nPrefMapState, -1);
    }
    EXPECT_EQ(redraws, 2);

    // Only the whole-country map offers it.
    doc->depth.m_nSubmarineLayer = 1;
    // The check mark mirrors m_nSubmarineLayer, and map type 2 greys the item.
    EXPECT_EQ(Update(32813).checked, 1);
    EXPECT_TRUE(Update(32813).enabled);
    doc->position.m_nMapType = 2;
    EXPECT_FALSE(Update(32813).enabled);
}

TEST_F(DocumentCommands, DepthFileStatusAndBuildingEachSeaArea)
{
    // Command 32814 turns the layer value into a negative marker: 1 becomes -888, while 0 and -888
    // both become -999. Each run sets mode 22 and clears the on-screen flag.
    for (const auto& [before, after] : {std::pair{1, -888}, {0, -999}, {-888, -999}}) {
        doc->depth.m_nSubmarineLayer = before;
        doc->repaint.m_bMapOnScreen = 1;
        Run(32814);
        EXPECT_EQ(doc->depth.m_nSubmarineLayer, after);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 22);
        EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);
    }
    // Building needs depth data in the registered folder.
    std::filesystem::create_directories(doctest::Home() / "DEPTH");
    std::ofstream(doctest::Home() / "DEPTH" / "DP34_135.txt") << "34.0 135.0 -10\n";
    // The folder is stored in Windows form with a trailing backslash; if the conversion fails,
    // value_or gives an empty string before the backslash.
    doc->folders.m_strSubmarineDir = vd::toWindowsPath((doctest::Home() / "DEPTH").string()).value_or("") + "\\";
    // Commands 32815 to 32818 select sea areas 0 to 3 in order, and each moves the display from
    // mode 5 to mode 23.
    for (int area = 0; area < 4; ++area) {
        doc->repaint.m_nMapDisplayMode = 5;
        Run(32815 + area);
        EXPECT_EQ(doc->depth.m_nSubmarineView, area);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 23);
    }
    // Seven is the number of runs above: three status runs and four area builds.
    EXPECT_EQ(redraws, 7);
}

// An entry is a title, a blank and a picture path. The picture path lands in slot 0 below the
// application folder, the title in slot 1, and a point file named after the picture lands in slot
// 2.
TEST_F(DocumentCommands, GuideMapGetsItsOwnEmptyPointFile)
{
    namespace fs = std::filesystem;
    doc->folders.m_strAppDir = vd::applicationFolder();
    // The folder is removed first, so the test can prove that OpenGuideMap creates it.
    fs::remove_all(doctest::Home() / "GUIDEMAP");
    doc->menus.m_astrGuideMap[2] = "京都 MAPS\\KYOTO.JPG";
    doc->repaint.m_bMapOnScreen = 1;
    doc->OpenGuideMap(2);
    EXPECT_EQ(doc->menus.m_nGuideMapIndex, 2);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 24);
    EXPECT_EQ(doc->menus.m_astrGuideMapCurrent[1], "京都");
    EXPECT_EQ(doc->menus.m_astrGuideMapCurrent[0], doc->folders.m_strAppDir + "MAPS\\KYOTO.JPG")
        << "a picture typed relative to the application folder lies below it";
    // The point file takes the picture's stem KYOTO with a .dat extension, inside GUIDEMAP rather
    // than MAPS.
    EXPECT_EQ(doc->menus.m_astrGuideMapCurrent[2], doc->folders.m_strAppDir + "GUIDEMAP\\KYOTO.dat");
    const fs::path file = doctest::Home() / "GUIDEMAP" / "KYOTO.dat";
    ASSERT_TRUE(fs::exists(file)) << "the folder is made as well";
    EXPECT_EQ(fs::file_size(file), 0u);
    // Opening a guide map clears the on-screen flag and redraws once.
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);
    EXPECT_EQ(redraws, 1);

    // An existing point file is left as it is.
    doctest::WriteBytes(file, "point\r\n");
    doc->OpenGuideMap(2);
    EXPECT_EQ(doctest::ReadBytes(file), "point\r\n");
    // Reopening an entry whose point file already exists still redraws, so the count reaches 2.
    EXPECT_EQ(redraws, 2);

    // An entry without a blank only changes the mode.
    doc->menus.m_astrGuideMap[4] = "nothing";
    doc->repaint.m_nMapDisplayMode = 5;
    doc->OpenGuideMap(4);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 24);
    EXPECT_EQ(doc->menus.m_nGuideMapIndex, 4);
    // Slot 1 still holds the previous title, and the redraw count stays at 2.
    EXPECT_EQ(doc->menus.m_astrGuideMapCurrent[1], "京都");
    EXPECT_EQ(redraws, 2);
    // Index 35 adds no redraw either.
    doc->OpenGuideMap(35);
    EXPECT_EQ(redraws, 2);
}

TEST_F(DocumentCommands, RestoringThePreviousDisplay)
{
    doc->repaint.m_bMapErasedByDialog = 1;
    doc->repaint.m_nSavedMapDisplayMode = 19;
    // A saved mode of 19 comes back as the current mode and the erased flag is cleared. With a
    // saved mode of 0 the display falls back to mode 5. Each call redraws once, 2 in all.
    doc->RestorePreviousDisplay();
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 19);
    EXPECT_EQ(doc->repaint.m_bMapErasedByDialog, 0);
    doc->repaint.m_nSavedMapDisplayMode = 0;
    doc->RestorePreviousDisplay();
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(redraws, 2);
}
