// The view's place-name layer: the panel with Dovanne's two condition calls around the search,
// the button that opens the search on a wide view, and 表示しない, which hides the hits.
#include "MapViewFixture.h"
#include "tests/support/TestPaths.h"

#include "app/document/MapDisplayMode.h"
#include "platform/fs/PathResolver.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/text/Cp932.h"

namespace {

using namespace viewtest;

// Fixture for the place-name layer on a full view, with Dovanne.dll replaced by a fake library
// that logs its calls.
class PlaceNameLayer : public MapView {
protected:
    // Installed before the document exists, so the library is the fake from its first use.
    void BeforeDocument() override
    {
        ASSERT_TRUE(vd::LibraryLoader::setOverride("Dovanne.dll", vd::test::fakeLibrary("view-fake-dovanne-sheets")));
    }
    // Reaches the fake's log through its exported FakeDovanneLog, which returns a pointer to a
    // string. The reference lets tests both read and clear it.
    static std::string& DovanneLog()
    {
        using LogFn = std::string*();
        return *vd::entryPoint<LogFn>("Dovanne.dll", "FakeDovanneLog")();
    }
    // Prepares a search that the next draw will run: the Kyoto–Osaka sheet at frame 1, with its
    // block at 486000″ west (135°) and 124800″ south (34°40′) and zoom 2. It writes a one-record
    // annotation table in CP932 and sets the panel state "GNPF" with classes 3, 2, 7 and keyword
    // "の滝". The log is cleared last so only the test's calls show.
    void SetUpSearch()
    {
        PastFirstPaint();
        ShowKyotoOsakaSheet(*doc);
        doc->position.m_nMapFrame = 1;
        view->DrawFrame().m_nBlockWestSec = 486000;
        view->DrawFrame().m_nBlockSouthSec = 124800;
        view->DrawFrame().m_fWhiteZoomX = 2;
        view->DrawFrame().m_fWhiteZoomY = 2;
        WriteHomeFile("tyuuki.csv", vd::utf8ToCp932("523501,注記,1,26101,0,3,2,7,嵐山の滝,あらしやまのたき,x,y,"
                                                    "1354530,345030\r\n"));
        // value_or("") leaves the table path empty if the home path has no Windows form.
        doc->environment.m_strAnnotationTable =
            vd::toWindowsPath((doctest::Home() / "tyuuki.csv").string()).value_or("");
        doc->search.m_nPlaceNameLayer = 0;
        doc->search.m_strPlaceNameState = "GNPF";
        doc->search.m_nGnpfValue3 = 3;
        doc->search.m_nGnpfValue4 = 2;
        doc->search.m_nGnpfValue5 = 7;
        doc->search.m_nGnpfValue6 = 0;
        doc->search.m_strGnpfText1 = "自然地名";
        doc->search.m_strGnpfText2 = "湖沼";
        doc->search.m_strGnpfText3 = "滝";
        doc->search.m_strGnpfText4 = "5235";
        doc->search.m_strGnpfRest = "の滝";
        DovanneLog().clear();
    }
};

// Drawing layer 0 runs the search once. It calls OnGnpfOutPut before the search with first
// argument 0 and after it with 1 and the changed values, places button 40, and clears the "GNPF"
// state.
TEST_F(PlaceNameLayer, ThePanelWritesTheConditionBeforeAndTheCountsAfterTheSearch)
{
    SetUpSearch();
    view->DrawPlaceNameLayer(*picture, 0);
    EXPECT_EQ(DovanneLog(), "OnGnpfOutPut(0,715,175,0,0,0,3,2,7,900,自然地名,湖沼,滝,5235,,,の滝);"
                            "OnGnpfOutPut(1,715,175,0,1,1,3,2,7,900,自然地名,湖沼,滝,5235,,,の滝);");
    EXPECT_EQ(ButtonPlace(40), "地名･公共施設 810,280,887,298");
    EXPECT_EQ(doc->search.m_nResultCount, 1);
    EXPECT_TRUE(doc->search.m_strPlaceNameState.empty());
    // The repaint the drawing causes passes once, so the hits stay on the map.
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, map_display::kSkipOnce);
    // The bevelled panel's white face.
    EXPECT_EQ(picture->GetPixel(800, 250), vd::RGB(255, 255, 255));

    // The kept results drawn again on a narrow view: the line layout's place, no button, and a
    // facility search passes its class and sub-class with no middle class.
    view->Navigation().SetViewButton(40, "", 0, 0, 0, 0);
    DovanneLog().clear();
    // A saved width of 800 gives the narrow layout: the panel moves to 5, 630 and button 40 is not
    // placed.
    view->State().m_nSavedWidth = 800;
    doc->search.m_nPlaceNameLayer = 1;
    doc->search.m_nGnpfValue3 = 7;
    doc->search.m_nGnpfValue4 = 16;
    doc->search.m_nGnpfValue5 = 1;
    view->DrawPlaceNameLayer(*picture, 1);
    EXPECT_EQ(DovanneLog(), "OnGnpfOutPut(0,5,630,1,1,1,16,-1,1,800,自然地名,湖沼,滝,5235,,,の滝);"
                            "OnGnpfOutPut(1,5,630,1,1,1,16,-1,1,800,自然地名,湖沼,滝,5235,,,の滝);");
    EXPECT_EQ(ButtonPlace(40), "");
}

// With the panel state set, a mode-5 repaint searches and draws, and then the state is empty.
TEST_F(PlaceNameLayer, TheMainMapSearchesOnRequestThenDrawsTheKeptHits)
{
    SetUpSearch();
    doc->repaint.m_nMapDisplayMode = 5;
    Repaint();
    EXPECT_EQ(doc->search.m_nResultCount, 1);
    EXPECT_EQ(doc->search.m_nResultDrawn, 1);
    EXPECT_TRUE(doc->search.m_strPlaceNameState.empty());
    // A second repaint draws the kept list without the table.
    WriteHomeFile("tyuuki.csv", "");
    doc->repaint.m_nMapDisplayMode = 5;
    doc->search.m_nResultDrawn = 0;
    Repaint();
    EXPECT_EQ(doc->search.m_nResultCount, 1);
    EXPECT_EQ(doc->search.m_nResultDrawn, 1);
}

// A public-facility search drawn leaves major class 7 for the symbol settings and the next search.
TEST_F(PlaceNameLayer, AFacilitySearchDrawnLeavesItsMajorClassForTheNextCommands)
{
    // The facility table holds one school with class 16 and sub-class 1, and the search runs on
    // layer 1 with sub-class −1. After the repaint, major class 7 is left in m_nGnpfValue3.
    SetUpSearch();
    WriteHomeFile("koukyou.csv", vd::utf8ToCp932("1,26101,16,1,嵐山小学校,右京区,523501,1354100.00,345200.00\r\n"));
    doc->environment.m_strPublicFacilityTable =
        vd::toWindowsPath((doctest::Home() / "koukyou.csv").string()).value_or("");
    doc->search.m_nPlaceNameLayer = 1;
    doc->search.m_nGnpfValue4 = 16;
    doc->search.m_nGnpfValue5 = -1;
    doc->search.m_strGnpfRest.clear();
    doc->repaint.m_nMapDisplayMode = 5;
    Repaint();
    EXPECT_EQ(doc->search.m_nResultCount, 1);
    EXPECT_EQ(doc->search.m_nGnpfValue3, 7);
}

TEST_F(PlaceNameLayer, HidingThePlaceNamesEmptiesTheListAndIsGreyWithoutResults)
{
    PastFirstPaint();
    ShowButtons({40});
    // With no results the update disables the command. value_or(true) counts an untouched state as
    // enabled, so the check needs an explicit disable.
    vd::CmdUI idle(ID_HIDE_PLACE_NAMES);
    ASSERT_TRUE(view->routeUpdate(idle));
    EXPECT_FALSE(idle.enabled.value_or(true));

    // 30000 entries, the end mark "999" at 29999 and a count of 30001, more than the list holds,
    // together enable the command.
    for (int i = 0; i < 30000; ++i)
        doc->search.m_astrPlaceRecord[std::size_t(i)] = "点 34.5030 135.4530 ";
    doc->search.m_astrPlaceRecord[29999] = "999";
    doc->search.m_nResultCount = 30001;
    doc->search.m_nPlaceNameLayer = 0;
    vd::CmdUI held(ID_HIDE_PLACE_NAMES);
    ASSERT_TRUE(view->routeUpdate(held));
    EXPECT_TRUE(held.enabled.value_or(true));

    // The command empties every entry before the end mark and leaves "999" in place. It zeroes the
    // count, sets the layer to −1, asks for a mode-5 repaint and sets the find kind to 1.
    ASSERT_TRUE(view->routeCommand(ID_HIDE_PLACE_NAMES));
    EXPECT_TRUE(doc->search.m_astrPlaceRecord[0].empty());
    EXPECT_TRUE(doc->search.m_astrPlaceRecord[29998].empty());
    EXPECT_EQ(doc->search.m_astrPlaceRecord[29999], "999");
    EXPECT_EQ(doc->search.m_nResultCount, 0);
    EXPECT_EQ(doc->search.m_nPlaceNameLayer, -1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(doc->pointer.m_nFindPlaceKind, 1);
    EXPECT_TRUE(ShownButtons().empty()) << "the search's button goes with its hits";
}

} // namespace
