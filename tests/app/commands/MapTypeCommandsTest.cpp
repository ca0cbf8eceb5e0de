// The map-type dialog (Ctrl+T), the prefecture-map and other-region keys, the text background,
// the colour set and the route and area index map.
#include "CommandTestSupport.h"

using fakedoc::Answer;
using fakedoc::Calls;

// With no answer queued the dialog counts as cancelled. The single logged call shows what
// SelectMapType(0) sends: the current type 1, the palette folder and the prefecture flags string.
// The cancel returns -1 and leaves the type and the redraw count as they were.
TEST_F(DocumentCommands, MapTypeDialogGetsTheSettingsAndItsCancelChangesNothing)
{
    Run(32789);
    // ASSERT rather than EXPECT, because the next check indexes Calls()[0] and an empty log would
    // read past its end.
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0],
              "OnMapTypeSet(0,1,10000,181001,0,[" + doc->folders.m_strPaletteDir + "],[" + FlagsWith(0) + "1])");
    EXPECT_EQ(doc->SelectMapType(0), -1);
    EXPECT_EQ(doc->position.m_nMapType, 1);
    EXPECT_EQ(redraws, 0);

    // A reset puts the whole-country map back and redraws even when cancelled.
    doc->position.m_nMapType = 2;
    // A prefecture map (type 2, selection 4) and a guide-map index of 3 are set first so the reset
    // has something to undo.
    doc->position.m_nPrefectureSel = 4;
    doc->menus.m_nGuideMapIndex = 3;
    // Argument 1 asks for the reset. With the dialog still cancelled, the call returns 1, restores
    // type 1 with selection 0, sets the guide-map index to -1 and redraws once.
    EXPECT_EQ(doc->SelectMapType(1), 1);
    EXPECT_EQ(doc->position.m_nMapType, 1);
    EXPECT_EQ(doc->position.m_nPrefectureSel, 0);
    EXPECT_EQ(doc->menus.m_nGuideMapIndex, -1);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 12) << "drawn anew, not copied back";
}

// The ten answer fields go in order to: the redraw request, palette number, map type, map figure
// (also copied), colour step, an unchecked field (9 here), projection, coastline colour,
// prefecture coast colour and the clip index map.
TEST_F(DocumentCommands, MapTypeAnswerIsStoredAndRedrawsOnlyWhenAsked)
{
    // The saved drag copy is 0, so the drag mode of 0 after a whole-country answer must come from
    // it. The type-4 answer below gives 1 instead.
    doc->pointer.m_nMouseDragCopy = 0;
    // A nonzero selection that the whole-country answer has to clear to 0.
    doc->position.m_nPrefectureSel = 3;
    Answer("OnMapTypeSet", Bars({0, 4, 1, 1, 3, 9, 2, 11, 19, 1}));
    EXPECT_EQ(doc->SelectMapType(0), 1);
    EXPECT_EQ(doc->colours.m_nPaletteNo, 4);
    EXPECT_EQ(doc->position.m_nMapType, 1);
    EXPECT_EQ(doc->position.m_nMapFigure, 1);
    EXPECT_EQ(doc->position.m_nMapFigureCopy, 1);
    EXPECT_EQ(doc->colours.m_nColorStep, 3);
    EXPECT_EQ(doc->position.m_nMapPjctn, 2);
    EXPECT_EQ(doc->colours.m_nCstlnColor, 11);
    EXPECT_EQ(doc->colours.m_nPrfCstClr, 19);
    EXPECT_EQ(doc->position.m_nClipIndexMap, 1);
    EXPECT_EQ(doc->pointer.m_nMouseDrag, 0) << "the whole-country map takes the saved drag mode";
    EXPECT_EQ(doc->position.m_nPrefectureSel, 0);
    EXPECT_EQ(doc->position.m_strPrefFlags, FlagsWith(0) + "1") << "no rest: the flags stay";
    EXPECT_EQ(redraws, 0);
    const int modeBefore = doc->repaint.m_nMapDisplayMode;

    // Field 0 asks for the redraw; a short answer reads its missing fields as 0.
    Answer("OnMapTypeSet", "1|2|4|");
    // Traced from "1|2|4|": field 0 is 1, so one redraw; palette 2; type 4. Every later field is
    // missing and reads 0, which is why the figure and the prefecture coast colour are 0.
    EXPECT_EQ(doc->SelectMapType(0), 1);
    EXPECT_EQ(doc->position.m_nMapType, 4);
    EXPECT_EQ(doc->position.m_nMapFigure, 0);
    EXPECT_EQ(doc->colours.m_nPrfCstClr, 0);
    EXPECT_EQ(doc->pointer.m_nMouseDrag, 1);
    EXPECT_EQ(redraws, 1);
    // Guards the next check: had the mode already been 12, the redraw would prove nothing.
    EXPECT_NE(modeBefore, 12);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 12) << "the map drawn anew in its new kind and tints";
}

TEST_F(DocumentCommands, MapTypeAnswerForAPrefectureMap)
{
    // firstFlag goes to FlagsWith. The other members are the expected return value, map type,
    // prefecture selection, prefecture index and redraw count.
    struct Case {
        int firstFlag;
        int result, type, selection, prefecture, redraws;
    };
    // Each answer asks for type 3 with field 0 at 0, yet a flag still redraws once. With no flag
    // the type falls back to 1, the earlier prefecture 5 is kept and the result is -1.
    const Case cases[] = {
        {13, 1, 2, 4, 12, 1}, // the 13th flag: prefecture index 12 with frame 2
        {0, 1, 2, 0, 0, 1},   // the whole country: a prefecture map with no prefecture
        {-1, -1, 1, 0, 5, 0}, // no flag: the previous type comes back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstFlag);
        // Every case starts from the same whole-country state, with prefecture 5 and frame 1, so
        // no case inherits another's results.
        doc->position.m_nMapType = 1;
        doc->position.m_nPrefectureSel = 0;
        doc->position.m_nPrefecture = 5;
        doc->position.m_nMapFrame = doc->position.m_nMapFrameCopy2 = 1;
        redraws = 0;
        doc->repaint.m_nMapDisplayMode = 10;
        // The flags string is appended after the ten fields. It is echoed back unchanged into
        // m_strPrefFlags.
        Answer("OnMapTypeSet", Bars({0, 0, 3, 0, 1, 0, 1, 10, 18, 0}) + FlagsWith(c.firstFlag));
        EXPECT_EQ(doc->SelectMapType(0), c.result);
        EXPECT_EQ(doc->position.m_nMapType, c.type);
        EXPECT_EQ(doc->position.m_nPrefectureSel, c.selection);
        EXPECT_EQ(doc->position.m_nPrefecture, c.prefecture);
        // Only a real flag (above 0) moves the frame to 2, and m_nMapFrameCopy2 must always equal
        // the frame.
        EXPECT_EQ(doc->position.m_nMapFrame, c.firstFlag > 0 ? 2 : 1);
        EXPECT_EQ(doc->position.m_nMapFrameCopy2, doc->position.m_nMapFrame);
        EXPECT_EQ(doc->position.m_strPrefFlags, FlagsWith(c.firstFlag));
        EXPECT_EQ(redraws, c.redraws);
        // Mode 10 left untouched is the sign that no redraw ran.
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, c.redraws ? 12 : 10);
    }
}

TEST_F(DocumentCommands, APrefectureMapGoesToTheDialogAsTypeThreeButStaysTypeTwo)
{
    // A prefecture map with selection 4 is sent to the dialog with 13 as its second argument, not
    // the stored 2.
    doc->position.m_nMapType = 2;
    doc->position.m_nPrefectureSel = 4;
    doc->position.m_nClipIndexMap = 1;
    EXPECT_EQ(doc->SelectMapType(0), -1);
    // The 18 characters run exactly up to and including the comma after the second argument.
    EXPECT_EQ(fakedoc::Calls()[0].substr(0, 18), "OnMapTypeSet(0,13,");
    EXPECT_EQ(doc->position.m_nMapType, 2) << "a cancel leaves no type 3 behind";

    // Field 0 asks for a redraw and field 2 for type 3. With no flag, the answer is refused: the
    // call returns -1 and nothing is redrawn.
    Answer("OnMapTypeSet", Bars({1, 0, 3, 0, 1, 0, 1, 10, 18, 1}) + FlagsWith(-1));
    EXPECT_EQ(doc->SelectMapType(0), -1);
    EXPECT_EQ(doc->position.m_nMapType, 2) << "nor does a prefecture map without a prefecture";
    EXPECT_EQ(redraws, 0);
}

TEST_F(DocumentCommands, KeysForThePrefectureMapAndAnotherRegion)
{
    // A statistics display that is on (3) has to be switched off to -1 by command 32788.
    doc->statistics.m_nShow = 3;
    // Command 32788 opens a prefecture map with no prefecture selected and redraws once, in mode
    // 12.
    Run(32788);
    EXPECT_EQ(doc->position.m_nMapType, 2);
    EXPECT_EQ(doc->position.m_nPrefectureSel, 0);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 12);
    EXPECT_EQ(doc->statistics.m_nShow, -1);
    EXPECT_EQ(redraws, 1);

    // INDEX gives mode 4, MAP gives 8 and DIALOG gives 2. OTHER expects 2 only because DIALOG has
    // just set it, since an unlisted text leaves the mode as the previous pass left it.
    const std::pair<const char*, int> selections[] = {{"INDEX", 4}, {"MAP", 8}, {"DIALOG", 2}, {"OTHER", 2}};
    for (const auto& [select, mode] : selections) {
        SCOPED_TRACE(select);
        doc->environment.m_strSheetSelect = select;
        doc->position.m_nMapType = 2;
        doc->repaint.m_bMapOnScreen = 1;
        // Command 33149 goes back to the whole-country map and clears m_bMapOnScreen on every
        // pass.
        Run(33149);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, mode) << "any other text keeps the mode";
        EXPECT_EQ(doc->position.m_nMapType, 1);
        EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);
    }
    // Five redraws: one from 32788 and one from each of the four runs of 33149, including the run
    // whose text keeps the mode.
    EXPECT_EQ(redraws, 5);

    // Enabled here because the type is the whole-country map.
    EXPECT_TRUE(Update(33149).enabled);
    doc->position.m_nMapType = 2;
    doc->position.m_nPrefectureSel = 4;
    EXPECT_FALSE(Update(33149).enabled) << "grey on a prefecture map";
}

TEST_F(DocumentCommands, TextBackgroundAndRouteAreaIndexMap)
{
    // Command 32882 toggles 0 and 1, and any other value, such as 5, goes to 0. The item's check
    // mark follows the new value.
    for (const auto& [before, after] : {std::pair{0, 1}, {1, 0}, {5, 0}}) {
        doc->environment.m_nBackGrandColor = before;
        Run(32882);
        EXPECT_EQ(doc->environment.m_nBackGrandColor, after);
        EXPECT_EQ(Update(32882).checked, after);
    }
    // Each of the three toggles redraws once.
    EXPECT_EQ(redraws, 3);

    // Starting from frame 1 and selection 4 shows that OnRouteAreaIndexMap forces frame 2 in both
    // copies and a prefecture map with no selection, in mode 1.
    doc->position.m_nMapFrame = doc->position.m_nMapFrameCopy2 = 1;
    doc->position.m_nPrefectureSel = 4;
    doc->OnRouteAreaIndexMap();
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 1);
    EXPECT_EQ(doc->position.m_nMapFrame, 2);
    EXPECT_EQ(doc->position.m_nMapFrameCopy2, 2);
    EXPECT_EQ(doc->position.m_nMapType, 2);
    EXPECT_EQ(doc->position.m_nPrefectureSel, 0);
    // The fourth redraw: three came from the toggles, one from the index map.
    EXPECT_EQ(redraws, 4);
}

TEST_F(DocumentCommands, ColourSetTakesPaletteAndColoursAndRedrawsForEachReason)
{
    doc->environment.m_strEditor = "ed";
    doc->colours.m_crSeaColour = vd::RGB(1, 2, 3);
    doc->colours.m_crLakeColour = vd::RGB(4, 5, 6);
    doc->colours.m_crBackground = vd::RGB(7, 8, 9);
    // Command 33262 sends the editor, the palette folder and the sea, lake and background colours
    // as ints. With no answer it is a cancel.
    Run(33262);
    EXPECT_EQ(Calls()[0], vd::format("OnMapPalleteSet(0,[ed],[%s],%d,%d,%d)", doc->folders.m_strPaletteDir.c_str(),
                                     int(vd::RGB(1, 2, 3)), int(vd::RGB(4, 5, 6)), int(vd::RGB(7, 8, 9))));
    EXPECT_EQ(redraws, 0) << "Cancel";

    // The same values: nothing changed, only the palette file asks for its redraw.
    Answer("OnMapPalleteSet", Bars({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) + "PaletteChange");
    // Fields 1 to 9 are the sea, lake and background colours as RGB triples. Here 1,2,3 / 4,5,6 /
    // 7,8,9 match the current colours, so only the trailing PaletteChange triggers the single
    // redraw, in mode 11.
    Run(33265);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 11);

    // A new palette number and sea colour together with PaletteChange give two more redraws,
    // ending in mode 12.
    Answer("OnMapPalleteSet", Bars({2, 10, 20, 30, 4, 5, 6, 7, 8, 9}) + "PaletteChange");
    Run(33262);
    EXPECT_EQ(redraws, 3);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 12);
    EXPECT_EQ(doc->colours.m_nPaletteNo, 2);
    EXPECT_EQ(doc->colours.m_crSeaColour, vd::RGB(10, 20, 30));

    // With the submarine relief on, the sea stays pale.
    doc->depth.m_nSubmarineLayer = 1;
    // With both the layer flag and setting 0 on, the answered sea colour is replaced by
    // 245,245,255, while the lake colour is still taken from the answer.
    doc->depth.m_anSubmarineSetting[0] = 1;
    Answer("OnMapPalleteSet", Bars({2, 10, 20, 30, 40, 50, 60, 7, 8, 9}));
    Run(33262);
    EXPECT_EQ(doc->colours.m_crSeaColour, vd::RGB(245, 245, 255));
    EXPECT_EQ(doc->colours.m_crLakeColour, vd::RGB(40, 50, 60));
    // A single redraw, because there is no PaletteChange this time; the changed colours alone ask
    // for it.
    EXPECT_EQ(redraws, 4);
}
