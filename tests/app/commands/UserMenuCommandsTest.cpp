// The white map's switches, the prefecture map (Ctrl+G), the user menus' registration and the
// entries of the text and picture menus.
#include "CommandTestSupport.h"
#include "dialogs/files/FileKind.h"

#include <filesystem>

using fakedoc::Answer;
using fakedoc::Calls;

TEST_F(DocumentCommands, WhiteMapSwitchesToggleWithoutRedrawing)
{
    struct Switch {
        int id;
        // A pointer to a member lets one loop drive three int fields of MapDisplaySettings.
        int MapDisplaySettings::*member;
    };
    for (const Switch& s :
         {Switch{32791, &MapDisplaySettings::m_nPrefectureLinesFlag},
          Switch{32834, &MapDisplaySettings::m_nSubprefBorder}, Switch{32792, &MapDisplaySettings::m_nGraticuleFlag}}) {
        SCOPED_TRACE(s.id);
        // Only exactly 1 counts as on: 1 turns to 0, while 0 and 7 both turn to 1. The check mark
        // follows the new value.
        for (const auto& [before, after] : {std::pair{1, 0}, {0, 1}, {7, 1}}) {
            doc->spec.*s.member = before;
            Run(s.id);
            EXPECT_EQ(doc->spec.*s.member, after);
            EXPECT_EQ(Update(s.id).checked, after);
        }
    }
    EXPECT_EQ(redraws, 0);

    // Without prefecture borders the sub-prefecture item is grey and keeps its value.
    doc->spec.m_nPrefectureLinesFlag = 1;
    EXPECT_TRUE(Update(32834).enabled);
    Run(32791);
    EXPECT_FALSE(Update(32834).enabled);
    // Greying the sub-prefecture item leaves its stored value as it was.
    EXPECT_EQ(doc->spec.m_nSubprefBorder, 1);
}

TEST_F(DocumentCommands, MenuRegistrationReloadsTheMenuBarOfItsKind)
{
    doc->environment.m_strEditor = "ed";
    doc->repaint.m_bMapOnScreen = 1;
    Run(32805);
    // The call carries the application folder Z:\app\, the editor and the menu kind, which is 0
    // for command 32805.
    EXPECT_EQ(Calls()[0], "OnDlgMenuBarFileUpdate([Z:\\app\\],[ed],0)");
    EXPECT_EQ(doc->menus.m_nMenuBarState, -1) << "-1: nothing changed";
    EXPECT_EQ(redraws, 0);

    Answer("OnDlgMenuBarFileUpdate", "1");
    // Commands 32805 and 32806 pass kinds 0 and 1 and leave state -4; 32820 passes kind 2 and
    // leaves -3. Every run sets mode 5, clears the on-screen flag and redraws, 3 in all.
    for (const auto& [id, kind, state] : {std::tuple{32805, 0, -4}, {32806, 1, -4}, {32820, 2, -3}}) {
        SCOPED_TRACE(id);
        fakedoc::Log().clear();
        doc->repaint.m_bMapOnScreen = 1;
        doc->menus.m_nMenuBarState = -1;
        Run(id);
        EXPECT_EQ(Calls()[0], vd::format("OnDlgMenuBarFileUpdate([Z:\\app\\],[ed],%d)", kind));
        EXPECT_EQ(doc->menus.m_nMenuBarState, state);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
        EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);
    }
    EXPECT_EQ(redraws, 3);
}

TEST_F(DocumentCommands, PrefectureMapOfTheChosenPrefecture)
{
    doc->position.m_nMapFrame = doc->position.m_nMapFrameCopy2 = 1;
    doc->menus.m_nGuideMapIndex = 2;
    Answer("OnDddAreaSelect", FlagsWith(13));
    Run(32812);
    EXPECT_EQ(Calls()[0], "OnDddAreaSelect([" + FlagsWith(0) + "1])") << "the selection's prefecture-map form";
    EXPECT_EQ(doc->position.m_nPrefecture, 12);
    EXPECT_EQ(doc->position.m_nPrefectureSel, 4);
    // Both frame copies move from 1 to 2, map type becomes 2, and the guide-map index is reset to
    // -1.
    EXPECT_EQ(doc->position.m_nMapFrame, 2);
    EXPECT_EQ(doc->position.m_nMapFrameCopy2, 2);
    EXPECT_EQ(doc->position.m_nMapType, 2);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 12);
    EXPECT_EQ(doc->repaint.m_nPrefMapState, -1);
    EXPECT_EQ(doc->menus.m_nGuideMapIndex, -1);
    // The stored flags are the answer with a 1 appended.
    EXPECT_EQ(doc->position.m_strPrefFlags, FlagsWith(13) + "1");
    EXPECT_EQ(Update(32812).checked, 1);
    EXPECT_EQ(redraws, 1);

    // The whole country: a prefecture map with no prefecture chosen.
    Answer("OnDddAreaSelect", FlagsWith(0));
    Run(32812);
    EXPECT_EQ(doc->position.m_nPrefectureSel, 0);
    EXPECT_EQ(doc->position.m_nPrefecture, 0);
    EXPECT_EQ(doc->position.m_nMapType, 2);
    // With FlagsWith(0) the map type stays 2 and a redraw still happens, but the item is no longer
    // checked.
    EXPECT_EQ(Update(32812).checked, 0);
    EXPECT_EQ(redraws, 2);
}

TEST_F(DocumentCommands, ACancelledOrEmptyPrefectureChoiceKeepsTheMapOnScreen)
{
    // An empty answer and FlagsWith(-1) each leave map type 4, selection 0, guide map 3 and the
    // drag state as they were, with no redraw.
    for (const std::string& answer : {std::string(), FlagsWith(-1)}) {
        SCOPED_TRACE(answer);
        doc->position.m_nMapType = 4;
        doc->position.m_nPrefectureSel = 0;
        doc->menus.m_nGuideMapIndex = 3;
        doc->pointer.m_nMouseDrag = 0;
        Answer("OnDddAreaSelect", answer);
        Run(32812);
        EXPECT_EQ(doc->position.m_nMapType, 4);
        EXPECT_EQ(doc->position.m_nPrefectureSel, 0);
        EXPECT_EQ(doc->menus.m_nGuideMapIndex, 3);
        EXPECT_EQ(doc->pointer.m_nMouseDrag, 0);
    }
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(doc->position.m_strPrefFlags, FlagsWith(-1) + "1") << "an answer is kept even without a flag";
}

TEST_F(DocumentCommands, TextMenuEntriesShowTheirTextAsTheProfileSays)
{
    namespace fs = std::filesystem;
    doctest::WriteBytes(doctest::Home() / "TEXT" / "NOTE.TXT", "note\r\n");
    // The "@:" prefix stands for the application folder, as ExpandAppPath shows at the end.
    const std::string file = "@:TEXT\\NOTE.TXT";
    doc->folders.m_strAppDir = vd::applicationFolder();
    // Entries sit in one flat array, addressed as the first argument times eight plus the second:
    // entry (3, 2) is index 26. The text before the first '@' is the title, and the rest is the
    // file.
    doc->menus.m_astrMenuBarEntry[3 * 8 + 2] = "案内@" + file;
    // A non-empty state shows that running the entry clears it.
    doc->entry.m_strEntryState = "x";

    doc->environment.m_strTextAppear = "Dialog";
    doc->repaint.m_nMapDisplayMode = 10;
    doc->RunMenuBarEntry(3, 2);
    EXPECT_EQ(doc->entry.m_strEntryTitle, "案内");
    EXPECT_EQ(doc->entry.m_strEntryState, "");
    EXPECT_EQ(doc->entry.m_strEntryParam, file);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 0);
    ASSERT_EQ(Calls().size(), 1u);
    // Only the dialog receives the expanded path; the stored parameter keeps the "@:" form.
    EXPECT_EQ(Calls()[0], "OnTextDisplayDaialog([" + doc->folders.m_strAppDir + "TEXT\\NOTE.TXT],[案内],[])");
    EXPECT_EQ(redraws, 0);

    doc->environment.m_strTextAppear = "Page";
    doc->RunMenuBarEntry(3, 2);
    EXPECT_EQ(doc->entry.m_strTextPageTitle, "案内");
    EXPECT_EQ(doc->entry.m_strEntryCaption, "案内") << "the page's title box";
    EXPECT_EQ(doc->entry.m_strTextPageFile, file);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 19);
    EXPECT_EQ(redraws, 1);
    // The page form fills the page title and caption and sets mode 19 with one redraw, but makes
    // no dialog call.
    EXPECT_EQ(Calls().size(), 1u);

    // A missing file is not shown.
    doc->environment.m_strTextAppear = "Dialog";
    // The entry names NONE.TXT, which was never written, so no dialog call is logged.
    doc->menus.m_astrMenuBarEntry[0] = "無@@:TEXT\\NONE.TXT";
    doc->RunMenuBarEntry(0, 0);
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(DocumentCommands, ProgramMenuEntriesSplitAtTheDollar)
{
    struct Case {
        std::string entry;
        int jpegProcess;
        std::string target, param;
        int kind;
    };
    // A '$' splits program from parameter: viewer.exe with kyoto.jpg gives kind 9. A plain picture
    // path gives kind 0 when m_nJpegProcess is 1 and kind 1 when it is 0.
    const Case cases[] = {
        {"絵@C:\\bin\\viewer.exe$kyoto.jpg", 1, "C:\\bin\\viewer.exe", "kyoto.jpg", 9},
        {"写真@c:\\pic\\kyoto.jpg", 1, "c:\\pic\\kyoto.jpg", "", 0},
        {"写真@c:\\pic\\kyoto.jpg", 0, "c:\\pic\\kyoto.jpg", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        doc->menus.m_astrMenuBarEntry[34 * 8 + 6] = c.entry;
        doc->environment.m_nJpegProcess = c.jpegProcess;
        doc->repaint.m_nMapDisplayMode = 10;
        doc->RunMenuBarEntry(34, 6);
        EXPECT_EQ(doc->entry.m_strEntryTarget, c.target);
        EXPECT_EQ(doc->entry.m_strEntryParam, c.param);
        EXPECT_EQ(doc->entry.m_nFileKind, c.kind);
        // None of these entries changes the display mode.
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    }
    EXPECT_EQ(GetFileKind("C:\\bin\\viewer.exe"), 9);

    // Entries without "@", empty ones and places outside the menus do nothing.
    doc->entry.m_strEntryTitle = "before";
    doc->menus.m_astrMenuBarEntry[1] = "no target";
    for (const auto& [item, menu] : {std::pair{0, 1}, {0, 2}, {35, 0}, {-1, 0}, {0, 8}})
        doc->RunMenuBarEntry(item, menu);
    EXPECT_EQ(doc->entry.m_strEntryTitle, "before");
    EXPECT_EQ(redraws, 0);
}

TEST_F(DocumentCommands, AppPathsExpandBelowTheApplicationFolder)
{
    // With the fixture's folders, "@:" becomes Z:\app\, and a path without the prefix comes back
    // unchanged.
    EXPECT_EQ(ExpandAppPath(doc->folders, "@:TEXT\\A.TXT"), "Z:\\app\\TEXT\\A.TXT");
    EXPECT_EQ(ExpandAppPath(doc->folders, "plain.txt"), "plain.txt");
}
