/*
 * Tests how the document finds map sheets in a small index file and switches the shown sheet.
 * FindSheetByName fills m_astrMapEntry: the padded name at 0, the sheet's latitude and longitude
 * at 2 and 3, its north and east edges at 4 and 5, and the short names of the surrounding
 * nine-sheet block at 11 to 19. FindNeighbourSheet steps from a corner by minutes.
 * ShowSheetByIndex, ShowSheetAt and ShowSheetByName change the shown sheet and ask for a redraw
 * through m_fnUpdateAllViews, which the fixture counts.
 */
#include "SheetIndexFixture.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace viewtest;

// Each test gets a fresh document and the small index written as BlcMap20.idx; updates counts the
// redraw requests.
class SheetLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = MakeDocument();
        WriteHomeFile("BlcMap20.idx", SmallIndex());
        doc->repaint.m_fnUpdateAllViews = [this] { ++updates; };
    }
    // Entries 11 to 19 in order: the block row by row from north-west to south-east, with the
    // sheet itself at 15.
    std::vector<std::string> Block() const
    {
        return {doc->position.m_astrMapEntry.begin() + 11, doc->position.m_astrMapEntry.begin() + 20};
    }
    std::unique_ptr<CVeldoranDoc> doc;
    int updates = 0;
};

TEST_F(SheetLookup, ASheetByNameWithItsCornersEdgesAndNeighbours)
{
    doc->FindSheetByName("東京", doc->folders.m_strSheetIndexFile);
    EXPECT_EQ(doc->position.m_astrMapEntry[0], "東京        ") << "not 東京湾, which comes first";
    EXPECT_EQ(doc->position.m_astrMapEntry[2], "35.2000 ");
    EXPECT_EQ(doc->position.m_astrMapEntry[3], "139.0000 ");
    // The north edge lies 40 minutes above the sheet's latitude and the east edge one degree east:
    // 35.2000 gives 36.0000, and 139.0000 gives 140.0000.
    EXPECT_EQ(doc->position.m_astrMapEntry[4], "36.0000");
    EXPECT_EQ(doc->position.m_astrMapEntry[5], "140.0000");
    // North-west to south-east; the north-east sheet is marked, none lies to the south-west.
    EXPECT_EQ(Block(), (std::vector<std::string>{"長野", "宇都宮", "", "甲府", "東京", "千葉", "", "東京湾", "館山"}));
}

TEST_F(SheetLookup, NorthAndEastEdges)
{
    doc->FindSheetByName("八丈島", doc->folders.m_strSheetIndexFile);
    EXPECT_EQ(doc->position.m_astrMapEntry[4], "36.2000");
    EXPECT_EQ(doc->position.m_astrMapEntry[5], "142.0000");
    doc->FindSheetByName("銚子", doc->folders.m_strSheetIndexFile);
    EXPECT_EQ(doc->position.m_astrMapEntry[3], "140.3000") << "the line ends with the longitude";
    EXPECT_EQ(doc->position.m_astrMapEntry[4], "36.0000");
    EXPECT_EQ(doc->position.m_astrMapEntry[5], "141.3000");
}

TEST_F(SheetLookup, ANameWithABlankAndAnOverLongLine)
{
    doc->FindSheetByName("長野 西部", doc->folders.m_strSheetIndexFile);
    EXPECT_EQ(doc->position.m_astrMapEntry[0], "長野 西部   ");
    EXPECT_EQ(doc->position.m_astrMapEntry[15], "長野") << "the short name ends at the blank";
    EXPECT_EQ(doc->position.m_astrMapEntry[18], "甲府");
    doc->FindSheetByName("館山", doc->folders.m_strSheetIndexFile);
    EXPECT_EQ(doc->position.m_astrMapEntry[2], "34.4000 ");
    EXPECT_EQ(doc->position.m_astrMapEntry[12], "千葉");
    EXPECT_EQ(doc->position.m_astrMapEntry[11], "東京");
}

TEST_F(SheetLookup, TheWesternEdgeHasNoWesternNeighbours)
{
    doc->FindSheetByName("輪島", doc->folders.m_strSheetIndexFile);
    EXPECT_EQ(doc->position.m_astrMapEntry[15], "輪島");
    // The western column of the block, entries 11, 14 and 17, stays empty.
    for (int entry : {11, 14, 17})
        EXPECT_EQ(doc->position.m_astrMapEntry[std::size_t(entry)], "") << entry;
}

TEST_F(SheetLookup, MarkedSheetsOnlyInTheWideSubmarineLayout)
{
    doc->FindSheetByName("水戸沖", doc->folders.m_strSheetIndexFile);
    EXPECT_EQ(doc->position.m_astrMapEntry[0], "") << "a marked sheet is not found";
    // A marked sheet turns up only as a neighbour, with the submarine layer on, frame 2 and map
    // mode 25 or 49; mode 9 leaves entry 13 empty.
    doc->depth.m_nSubmarineLayer = 1;
    doc->position.m_nMapFrame = 2;
    for (int mode : {25, 49}) {
        doc->position.m_nMapMode = mode;
        doc->FindSheetByName("東京", doc->folders.m_strSheetIndexFile);
        EXPECT_EQ(doc->position.m_astrMapEntry[13], "水戸沖") << mode;
    }
    doc->position.m_nMapMode = 9;
    doc->FindSheetByName("東京", doc->folders.m_strSheetIndexFile);
    EXPECT_EQ(doc->position.m_astrMapEntry[13], "");
}

TEST_F(SheetLookup, NoMatchOrNoIndexKeepsTheCurrentSheet)
{
    doc->FindSheetByName("東京", doc->folders.m_strSheetIndexFile);
    doc->FindSheetByName("大阪", doc->folders.m_strSheetIndexFile);
    EXPECT_EQ(doc->position.m_astrMapEntry[0], "東京        ");
    EXPECT_EQ(doc->position.m_astrMapEntry[4], "36.0000");
    EXPECT_EQ(doc->position.m_astrMapEntry[12], "宇都宮");
    // With the index file missing, the sheet's own entries stay, while the block keeps only the
    // sheet itself at 15.
    doc->FindSheetByName("東京", doc->folders.m_strAppDir + "none.idx");
    EXPECT_EQ(doc->position.m_astrMapEntry[2], "35.2000 ");
    EXPECT_EQ(Block(), (std::vector<std::string>{"", "", "", "", "東京", "", "", "", ""}));
}

TEST_F(SheetLookup, NeighboursCarryAcrossDegrees)
{
    struct Case {
        const char* latitude;
        const char* longitude;
        int dLat, dLon;
        const char* name;
    } cases[] = {
        {"35.2000", "139.0000", 40, 0, "宇都宮"},   // 20 + 40 minutes: the next degree
        {"36.0000", "139.0000", -40, 0, "東京"},    // 0 - 40 minutes: the degree before
        {"35.2000", "139.0000", -40, 60, "館山"},
        {"36.0000", "140.0000", -40, 0, "千葉"},
        {"35.2000", "139.3000", 0, 60, "銚子"},     // 30 + 60 minutes of longitude
        {"35.2000", "141.3000", 0, -60, "銚子"},
        {"35.2000", "139.0000", 0, -120, "甲府"},   // whole degrees move one degree whatever the shift
        {"35.2000", "139.0000", 0, 0, "東京"},
        {"34.0000", "139.0000", 0, 0, ""},
    };
    // dLat and dLon are minutes, and latitude minutes carry into degrees: 35°20' plus 40' is
    // 36°00', and 36°00' minus 40' is 35°20'. A zero shift finds the sheet at that corner, and a
    // corner where no sheet starts gives an empty name.
    for (const Case& c : cases)
        EXPECT_EQ(doc->FindNeighbourSheet(c.latitude, c.longitude, c.dLat, c.dLon, doc->folders.m_strSheetIndexFile),
                  c.name)
            << c.latitude << " " << c.longitude << " " << c.dLat << " " << c.dLon;
}

TEST_F(SheetLookup, ShowSheetByIndexShowsANeighbour)
{
    doc->FindSheetByName("東京", doc->folders.m_strSheetIndexFile);
    doc->position.m_nDisplayStage = 3;
    // Entry 13, the marked north-east sheet, is empty, so nothing is shown and no redraw is
    // requested.
    doc->ShowSheetByIndex(13);
    EXPECT_EQ(updates, 0) << "an empty entry does nothing";
    // Showing 宇都宮 recentres the block so 東京 moves to 18, the south entry. It also sets display
    // mode 5, resets the stage and requests one redraw.
    doc->ShowSheetByIndex(12);
    EXPECT_EQ(doc->position.m_strMapName, "宇都宮");
    EXPECT_EQ(doc->position.m_astrMapEntry[0], "宇都宮      ");
    EXPECT_EQ(doc->position.m_astrMapEntry[18], "東京");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(doc->position.m_nDisplayStage, 0);
    EXPECT_EQ(updates, 1);
}

TEST_F(SheetLookup, ShowSheetAtAPosition)
{
    // Takes longitude first, then latitude. A match stores the padded name in m_strMapName and
    // sets mode 500.
    doc->ShowSheetAt("139.0000", "35.2000");
    EXPECT_EQ(doc->position.m_strMapName, "東京        ");
    EXPECT_EQ(doc->position.m_astrMapEntry[12], "宇都宮");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 500);
    EXPECT_EQ(updates, 1);
    // Parts of the texts match too (the first line holding both).
    doc->ShowSheetAt("140.3", "35.2");
    EXPECT_EQ(doc->position.m_strMapName, "銚子        ");
    doc->repaint.m_nMapDisplayMode = 5;
    // When no line matches, the name is cleared, the mode stays 5 and no redraw is counted, so
    // updates remains 2.
    doc->ShowSheetAt("150.0000", "35.2000");
    EXPECT_EQ(doc->position.m_strMapName, "");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(updates, 2);
}

} // namespace

// Uses the same fixture from outside the anonymous namespace; ShowSheetByName also takes the map
// off screen.
TEST_F(SheetLookup, ShowingASheetByNameRedrawsTheMainMap)
{
    doc->repaint.m_bMapOnScreen = 1;
    doc->repaint.m_nMapDisplayMode = 10;
    doc->ShowSheetByName("千葉");
    EXPECT_EQ(doc->position.m_strMapName, "千葉");
    EXPECT_EQ(doc->position.m_astrMapEntry[15], "千葉");
    EXPECT_EQ(doc->position.m_astrMapEntry[14], "東京");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);
    EXPECT_EQ(updates, 1);
}
