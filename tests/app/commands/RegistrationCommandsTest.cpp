// The mouse's registration and update modes, the data-source choice and the registration of
// map sheets.
#include "CommandTestSupport.h"

#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Cp932.h"

#include <filesystem>
#include <fstream>

using fakedoc::Answer;
using fakedoc::Calls;

namespace {

const char* const kDualSourceMessage = "HDとCDROMの２つのﾃﾞｰﾀﾌｧｲﾙがあります\r\n｢ﾃﾞｰﾀｿｰｽ｣を指定し直してください！";

} // namespace

TEST_F(DocumentCommands, EachRegistrationModeStartsAndTheSameCommandEndsIt)
{
    // Per command: the mouse tool and mouse mode it starts, and the site-name pop-up value
    // expected while it is on.
    struct Case {
        int id, tool, mouseMode, popupWhileOn;
    };
    // Data and update registration hide the pop-up names; album registration keeps them.
    for (const Case& c : {Case{32889, 1, 4, 0}, Case{33154, 4, 4, 1}, Case{32893, 2, 7, 1}}) {
        SCOPED_TRACE(c.id);
        // The pop-up starts at 1 so that 32889 visibly saves and clears it.
        doc->spec.m_nSiteNamePopup = 1;
        doc->spec.m_nSiteNameDisplay = 0;
        doc->position.m_nMapType = 1;
        redraws = 0;
        Run(c.id);
        EXPECT_EQ(doc->pointer.m_nMouseTool, c.tool);
        EXPECT_EQ(doc->pointer.m_nMouseMode, c.mouseMode);
        EXPECT_EQ(doc->pointer.m_bMouseToolActive, 1);
        EXPECT_EQ(doc->spec.m_nSiteNamePopup, c.id == 32889 ? 0 : 1);
        if (c.id == 32893) {
            EXPECT_EQ(doc->spec.m_nPlaceNamePopupActive, 0);
        }
        EXPECT_EQ(redraws, 0);

        // Cleared before the second run, so restoring 1 can only come from the value saved at the
        // start.
        doc->spec.m_nSiteNamePopup = 0;
        Run(c.id);
        EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
        EXPECT_EQ(doc->pointer.m_nMouseMode, 3);
        EXPECT_EQ(doc->pointer.m_bMouseToolActive, 0);
        EXPECT_EQ(doc->spec.m_nSiteNamePopup, 1) << "the saved pop-up value is back";
    }
    // Ending the update mode redraws, and the guide map in its own mode.
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(doc->spec.m_nPlaceNamePopupActive, 1);
    // On a guide map (type 4), ending 32893 leaves mode 24 instead of 5.
    doc->position.m_nMapType = 4;
    Run(32893);
    Run(32893);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 24);
}

TEST_F(DocumentCommands, ARunningModeIsEndedByAnyRegistrationCommand)
{
    // 33154 runs while 32889's mode is on, so it only ends that mode.
    Run(32889);
    Run(33154);
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0) << "a second mode cannot start while one is on";
}

TEST_F(DocumentCommands, BothDataRegistrationsAreRefusedOnACombinedSource)
{
    // With m_strDualSource set to "on", 32889 and 32893 each show one OK box and start nothing.
    doc->registered.m_strDualSource = "on";
    Run(32889);
    Run(32893);
    ASSERT_EQ(script->messageBoxes().size(), 2u);
    EXPECT_EQ(script->messageBoxes()[0].text, kDualSourceMessage);
    // The low four bits of a message-box style hold its button set.
    EXPECT_EQ(script->messageBoxes()[0].style & 0xF, unsigned(vd::MB_OK));
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 3);
    Run(33154);
    EXPECT_EQ(doc->pointer.m_nMouseTool, 4) << "album registration does not ask";
}

TEST_F(DocumentCommands, RegistrationItemsAreCheckedForTheirOwnModeOnly)
{
    // With the map on screen and tool 4, only 33154's item carries a check mark.
    doc->repaint.m_bMapOnScreen = 1;
    doc->pointer.m_nMouseTool = 4;
    EXPECT_EQ(Update(32889).checked, 0);
    EXPECT_EQ(Update(33154).checked, 1);
    EXPECT_TRUE(Update(33154).enabled);
    doc->position.m_nMapType = 4;
    EXPECT_FALSE(Update(33154).enabled) << "no album registration on a guide map";
    EXPECT_EQ(Update(33154).checked, -1) << "a mode on keeps its mark";
    EXPECT_TRUE(Update(32893).enabled);

    doc->repaint.m_bMapOnScreen = 0;
    doc->pointer.m_nMouseTool = 0;
    // With no map on screen and no tool, all three items are grey and unchecked.
    for (int id : {32889, 33154, 32893}) {
        EXPECT_FALSE(Update(id).enabled);
        EXPECT_EQ(Update(id).checked, 0);
    }
}

TEST_F(DocumentCommands, DataSourceChoiceSetsTheDataFile)
{
    ProbeDialogFlag();
    doc->folders.m_strSourceDir = "Z:\\app\\SOURCE\\";
    doc->registered.m_nDataSource = 2;
    Run(32897);
    // The arguments are the current source number, the dual-source setting and the source folder.
    EXPECT_EQ(Calls()[0], "OnDataSourceSet(2,[off],[Z:\\app\\SOURCE\\])");
    EXPECT_EQ(flagWhileOpen, 1);
    EXPECT_EQ(doc->repaint.m_bLayerDialogOpen, 0);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5) << "Cancel redraws the main map";
    EXPECT_EQ(redraws, 1);

    // Number 0 is the common file, whatever the title.
    Answer("OnDataSourceSet", "0|off|CD 共通");
    // The answer fields are the number, the dual-source setting and the title. Number 0 gives
    // history.dat in the source folder and no message.
    Run(32897);
    EXPECT_EQ(doc->registered.m_strDataFile, "Z:\\app\\SOURCE\\history.dat");
    EXPECT_TRUE(script->messageBoxes().empty());

    Answer("OnDataSourceSet", "3|on|旅行 CD");
    // Number 3 gives Source3.dat, and this title brings one OK box that names it.
    Run(32897);
    EXPECT_EQ(doc->registered.m_nDataSource, 3);
    EXPECT_EQ(doc->registered.m_strDualSource, "on");
    EXPECT_EQ(doc->registered.m_strDataFileTitle, "旅行 CD");
    EXPECT_EQ(doc->registered.m_strDataFile, "Z:\\app\\SOURCE\\Source3.dat");
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text, "CDROM ｢旅行 CD｣を準備してください！");

    // From the finished map: the same file lists the sources (mode 7), another one redraws.
    Answer("OnDataSourceSet", "3|on|HD 旅行");
    // From mode 10 with the map on screen, an answer naming the file already set (Source3.dat)
    // gives mode 7 and takes the map off screen. Number 4, a different file, redraws in mode 5.
    doc->repaint.m_nMapDisplayMode = 10;
    doc->repaint.m_bMapOnScreen = 1;
    Run(32897);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 7);
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);
    EXPECT_EQ(script->messageBoxes().size(), 1u) << "a hard-disk source asks for no CD-ROM";
    Answer("OnDataSourceSet", "4|on|HD 旅行");
    doc->repaint.m_nMapDisplayMode = 10;
    Run(32897);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);

    EXPECT_TRUE(Update(32897).enabled);
    doc->position.m_nMapType = 4;
    // Grey on a guide map (type 4).
    EXPECT_FALSE(Update(32897).enabled);
}

// The dialog left with Cancel after a deletion moved the later titles (and their files) down: the
// document follows its title to its new number, or takes the common area when the title is gone,
// so its points are never another title's file.
TEST_F(DocumentCommands, ACancelledDataSourceChoiceFollowsTheTitleAfterADeletion)
{
    // BINDER.DAT lists the titles present, one per CRLF line in CP932. After the empty (cancelled)
    // answer, the document looks its title up there.
    const std::string source = vd::applicationFolder() + "SOURCE\\";
    std::filesystem::create_directories(vd::applicationFolderPath() / "SOURCE");
    std::ofstream(vd::applicationFolderPath() / "SOURCE" / "BINDER.DAT", std::ios::binary)
        << vd::utf8ToCp932("北海道の旅\r\n沖縄の海\r\n");
    doc->folders.m_strSourceDir = source;
    struct Case {
        const char* title;
        int number, numberAfter;
        std::string titleAfter, fileAfter;
    };
    const Case cases[] = {
        {"沖縄の海", 3, 2, "沖縄の海", "Source2.dat"},     // the second title deleted
        {"京都の寺", 2, 0, "HD(共通領域)", "history.dat"}, // its own title deleted
        {"北海道の旅", 1, 1, "北海道の旅", "Source1.dat"}, // a later one deleted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        doc->registered.m_nDataSource = c.number;
        doc->registered.m_strDataFileTitle = c.title;
        // The stored file follows the old number, so each case shows it being rewritten.
        doc->registered.m_strDataFile = source + "Source" + std::to_string(c.number) + ".dat";
        Answer("OnDataSourceSet", "");
        Run(32897);
        EXPECT_EQ(doc->registered.m_nDataSource, c.numberAfter);
        EXPECT_EQ(doc->registered.m_strDataFileTitle, c.titleAfter);
        EXPECT_EQ(doc->registered.m_strDataFile, source + c.fileAfter);
    }
}

TEST_F(DocumentCommands, SheetRegistrationReloadsTheMenuBarAfterAChange)
{
    ProbeDialogFlag();
    doc->environment.m_strEditor = "ed";
    doc->folders.m_strSheetIndexFile = "Z:\\app\\BlcMap20.idx";
    // An answer of 0 means nothing changed: the menu bar state stays 0 and nothing redraws.
    Answer("OnMapBarMenuFileSet", "0");
    Run(32808);
    // The first argument is the folder part of the sheet index file's path.
    EXPECT_EQ(Calls()[0], "OnMapBarMenuFileSet([Z:\\app\\],[ed],[Z:\\app\\BlcMap20.idx])");
    EXPECT_EQ(flagWhileOpen, 1);
    EXPECT_EQ(doc->menus.m_nMenuBarState, 0);
    EXPECT_EQ(redraws, 0);
    // A nonzero answer such as -3 is stored as the menu bar state, and takes the map off screen
    // for a redraw in mode 5.
    Answer("OnMapBarMenuFileSet", "-3");
    doc->repaint.m_bMapOnScreen = 1;
    Run(32808);
    EXPECT_EQ(doc->menus.m_nMenuBarState, -3);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);
    EXPECT_EQ(redraws, 1);
}
