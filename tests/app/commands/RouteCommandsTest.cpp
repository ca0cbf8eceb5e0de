// The Mapping menu's route and area maps (33253-33255): the choice in TOVENDLG's dialog, the
// route file loaded into the route list and the 3 x 3 block it is shown in; the map a registered
// point names; the index map (33269, 33270); the enabling of the text and picture selection.
#include "CommandTestSupport.h"

#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Cp932.h"

#include <filesystem>
#include <fstream>

using fakedoc::Answer;
using fakedoc::Calls;

namespace {

// Points the route-area folder at ROUTAREA under the application folder and starts from mode 10,
// so a test can tell whether a redraw happened.
class RouteCommands : public DocumentCommands {
protected:
    void SetUp() override
    {
        DocumentCommands::SetUp();
        folder = vd::applicationFolder() + "ROUTAREA\\";
        std::filesystem::create_directories(vd::applicationFolderPath() / "ROUTAREA");
        doc->folders.m_strRouteAreaDir = folder;
        doc->environment.m_strEditor = "Z:\\usr\\bin\\editor";
        doc->repaint.m_nMapDisplayMode = 10;
    }
    // A route file of `lines` point lines (an empty line after each tenth); its Windows path.
    std::string WriteRoute(const std::string& name, int lines) const
    {
        std::string text;
        for (int i = 0; i < lines; ++i)
            text += "点" + std::to_string(i) + " 35.0000 135.0000 項目 c:\\a.txt\r\n" + (i % 10 == 9 ? "\r\n" : "");
        // Written as CP932 with CRLF endings, in binary mode so no newline is translated.
        std::ofstream(vd::applicationFolderPath() / "ROUTAREA" / name, std::ios::binary) << vd::utf8ToCp932(text);
        return folder + name;
    }
    std::string folder;
};

} // namespace

TEST_F(RouteCommands, AChosenRouteLoadsItsFirst101LinesIntoTheBlockAroundIt)
{
    const std::string route = WriteRoute("G04C0815.7R", 120);
    // The answer ends with the route path and the play mode, which is stored as given.
    Answer("OnRouteInformation", "2|京都巡り|" + route + "|MANUAL");
    doc->position.m_nMapFrame = 1;
    doc->position.m_nMapMode = 9;
    // Going from frame 1 to frame 2 in mode 9 scales both zoom factors by the float nearest 1/3,
    // and the mode stays 9.
    drawFrame.m_fWhiteZoomX = 3.0f;
    drawFrame.m_fWhiteZoomY = 1.5f;
    doc->routes.m_strEntryMode = "AreaData";
    Run(33253);
    // The route command opens the dialog with 0, the current play mode AUTO, the editor and the
    // route folder. The area commands pass 1.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"OnRouteInformation(0,[AUTO],[Z:\\usr\\bin\\editor],[" + folder + "])"}));
    EXPECT_EQ(doc->routes.m_strRoutePlayMode, "MANUAL");
    EXPECT_EQ(drawFrame.m_fWhiteZoomX, 3.0f * 0.33333334f);
    EXPECT_EQ(drawFrame.m_fWhiteZoomY, 1.5f * 0.33333334f);
    EXPECT_EQ(doc->position.m_nMapFrame, 2);
    EXPECT_EQ(doc->position.m_nMapFrameCopy2, 2);
    EXPECT_EQ(doc->position.m_nMapMode, 9);
    // Of 120 point lines only the first 101 are kept, and a "999" entry marks the end after them.
    EXPECT_EQ(doc->routes.m_nRouteLineCount, 101);
    EXPECT_EQ(doc->routes.m_astrRoutePoint[0], "点0 35.0000 135.0000 項目 c:\\a.txt");
    EXPECT_EQ(doc->routes.m_astrRoutePoint[100], "点100 35.0000 135.0000 項目 c:\\a.txt");
    EXPECT_EQ(doc->routes.m_astrRoutePoint[101], "999");
    EXPECT_EQ(doc->routes.m_strEntryMode, "") << "a route after an area is a route";
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 3);
    EXPECT_EQ(redraws, 1);
}

TEST_F(RouteCommands, AreaMapsComeFromBothAreaCommandsAndAFiveByFiveBlockShrinks)
{
    const std::string area = WriteRoute("G04C0815.7A", 3);
    for (int id : {33254, 33255}) {
        SCOPED_TRACE(id);
        fakedoc::Log().clear();
        Answer("OnRouteInformation", "0|嵐山|" + area + "|AUTO");
        doc->position.m_nMapFrame = 2;
        doc->position.m_nMapMode = 25;
        // From mode 25 an area answer sets mode 9 and scales the zoom by the float nearest 5/3, so
        // 0.6 becomes about 1.
        drawFrame.m_fWhiteZoomX = drawFrame.m_fWhiteZoomY = 0.6f;
        doc->routes.m_strEntryMode.clear();
        Run(id);
        EXPECT_EQ(Calls().at(0).substr(0, 21), "OnRouteInformation(1,");
        EXPECT_EQ(drawFrame.m_fWhiteZoomX, 0.6f * 1.6666666f);
        EXPECT_EQ(doc->position.m_nMapMode, 9);
        EXPECT_EQ(doc->routes.m_nRouteLineCount, 3);
        EXPECT_EQ(doc->routes.m_astrRoutePoint[3], "999");
        EXPECT_EQ(doc->routes.m_strEntryMode, "AreaData");
    }
    // A 3 x 3 block keeps its scale.
    doc->position.m_nMapMode = 9;
    // Already in mode 9: the zoom stays as it is.
    drawFrame.m_fWhiteZoomX = 0.6f;
    Run(33254);
    EXPECT_EQ(drawFrame.m_fWhiteZoomX, 0.6f);
}

TEST_F(RouteCommands, ACancelledChoiceOrAMissingFileLeavesTheMapAsItIs)
{
    doc->position.m_nMapFrame = 1;
    doc->position.m_nMapMode = 9;
    drawFrame.m_fWhiteZoomX = 3.0f;
    doc->routes.m_astrRoutePoint[0] = "前の点";
    // An empty answer cancels: frame, zoom and mode stay, and the play mode keeps AUTO.
    Answer("OnRouteInformation", "");
    Run(33253);
    EXPECT_EQ(doc->position.m_nMapFrame, 1);
    EXPECT_EQ(drawFrame.m_fWhiteZoomX, 3.0f);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    EXPECT_EQ(doc->routes.m_strRoutePlayMode, "AUTO");

    // The path names a file that does not exist. Only the play mode is taken, and the earlier
    // point list is kept.
    Answer("OnRouteInformation", "0|消えた|" + folder + "GONE|MANUAL");
    Run(33253);
    EXPECT_EQ(doc->routes.m_strRoutePlayMode, "MANUAL") << "the play mode is taken from any answer";
    EXPECT_EQ(doc->position.m_nMapFrame, 1);
    EXPECT_EQ(drawFrame.m_fWhiteZoomX, 3.0f);
    EXPECT_EQ(doc->routes.m_astrRoutePoint[0], "前の点");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    EXPECT_EQ(redraws, 0);
}

TEST_F(RouteCommands, ARegisteredPointLoadsTheRouteOrAreaItNames)
{
    const std::string route = WriteRoute("R1", 2);
    struct Case {
        std::string item;
        const char* mode;
    };
    for (const Case& c : {Case{"ルート", ""}, Case{"エリア", "AreaData"}, Case{"旅ルート案内", ""}}) {
        SCOPED_TRACE(c.item);
        doc->position.m_nMapType = 2;
        doc->position.m_nMapFrame = 1;
        doc->routes.m_strEntryMode = "before";
        redraws = 0;
        // The item is a name, latitude, longitude, an item word and a path. Each of the three
        // words loads the file and goes to the whole-country map in frame 2, but only エリア sets
        // AreaData.
        doc->LoadRouteFromItem(drawFrame, "京都 35.0000 135.4500 " + c.item + " " + route);
        EXPECT_EQ(doc->position.m_nMapType, 1);
        EXPECT_EQ(doc->position.m_nMapFrame, 2);
        EXPECT_EQ(doc->routes.m_strEntryMode, c.mode);
        EXPECT_EQ(doc->routes.m_nRouteLineCount, 2);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 3);
        EXPECT_EQ(redraws, 1);
    }
    doc->repaint.m_nMapDisplayMode = 10;
    doc->position.m_nMapType = 2;
    // A missing file leaves the type and the mode as they were.
    doc->LoadRouteFromItem(drawFrame, "京都 35.0000 135.4500 ルート " + folder + "GONE");
    EXPECT_EQ(doc->position.m_nMapType, 2);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
}

TEST_F(RouteCommands, TheIndexMapCommandsAndTheSelectionsEnabling)
{
    // Both index-map commands give mode 1 and a prefecture map with no selection, as
    // OnRouteAreaIndexMap does.
    for (int id : {33269, 33270}) {
        doc->repaint.m_nMapDisplayMode = 10;
        doc->position.m_nMapType = 1;
        doc->position.m_nPrefectureSel = 4;
        Run(id);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 1);
        EXPECT_EQ(doc->position.m_nMapType, 2);
        EXPECT_EQ(doc->position.m_nPrefectureSel, 0);
    }
    // Items 32892 and 32896 are enabled for types 1 and 2 only, and grey for 3 and 4.
    for (int id : {32892, 32896})
        for (int type : {1, 2, 3, 4}) {
            doc->position.m_nMapType = type;
            EXPECT_EQ(Update(id).enabled, type <= 2) << id << " " << type;
        }
}
