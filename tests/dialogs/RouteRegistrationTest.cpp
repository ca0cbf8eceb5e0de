// The points of a route, an area or an album through OnRouteRegistModule (149), and the
// registration of route and area maps (153): the RouteFile and master lines written, the names
// they take, the captions by mode and the answer.
#include "DialogTestSupport.h"

#include "contracts/tovendlg.h"
#include "dialogs/albums/AlbumFilesDialog.h"
#include "dialogs/albums/RouteFile.h"
#include "dialogs/albums/RouteRegistDialog.h"
#include "dialogs/points/PointEntryDisplay.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/FileSizeLimit.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

using namespace dialogtest;

// Two route points as the program hands them, each followed by "|", then the end mark.
const std::string kRoutePoints = "Kyoto駅 34.5906 135.4534 駅 c:\\Photo\\Station.JPG c:\\Text\\Station.TXT|"
                                 "清水寺#1 34.5940 135.4708 寺 c:\\Text\\Kiyomizu.txt|999|";

class Routes : public ::testing::Test {
protected:
    // The TZ setting together with timegm gives the script clock the same instant on any host, so
    // the route file names generated from it are the same in every run.
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        // The script is installed before the entry point is looked up and before any dialog is
        // answered; each answerDialog call below queues one reply for the next time that dialog
        // opens.
        script = vd::ui::Script::install();
        std::tm t{};
        t.tm_year = 2004 - 1900;
        t.tm_mon = 11;
        t.tm_mday = 8;
        t.tm_hour = 15;
        t.tm_min = 7;
        script->setNow(timegm(&t));
        // ASSERT_NE ends SetUp when the entry point is missing, so no test calls through a null
        // pointer.
        run = EntryPoint<OnRouteRegistModule_fn>("OnRouteRegistModule");
        ASSERT_NE(run, nullptr);
        // A Windows-style path ending in a backslash; the master lines expected below add the
        // route file name straight onto this text.
        folder = HomeWin() + "ROUTAREA\\";
    }
    // Fills the fixed arguments and returns the module's answer: "cancel" when the files dialog is
    // cancelled, otherwise the play-mode text it was given ("AUTO" or "MANUAL") for the radio
    // button checked at OK. The kind picks the mode: "RouteMap", "AreaMap", or an album file path.
    std::string Run(const std::string& kind, const std::string& points, int shape = 0, int size = 50)
    {
        return run(shape, size, folder, HomeWin() + "SOURCE\\", "", kind, "ルートマップ", "二番目", "135.0000",
                   "35.0000", "34.5923", "135.4621", "AUTO", "MANUAL", points);
    }
    // Returns the list box texts in display order, so a test can compare the whole list at once.
    static std::vector<std::string> Listed(vd::DialogDriver& d)
    {
        std::vector<std::string> lines;
        auto* list = d.dialog().item<vd::ListBox>(albumfilesids::IDC_POINTS);
        for (int i = 0; i < list->GetCount(); ++i)
            lines.push_back(list->GetText(i));
        return lines;
    }

    std::shared_ptr<vd::ui::Script> script;
    OnRouteRegistModule_fn* run = nullptr;
    std::string folder;
};

// Route mode with the default shape and size: the list shows each point as name#item, and
// registering writes one route file and one master line.
TEST_F(Routes, RouteModeListsThePointsAndRegistersThemInLowerCase)
{
    script->answerDialog(kModule, CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "      ﾙｰﾄﾏｯﾌﾟに登録されたﾌｧｲﾙ");
        EXPECT_EQ(d.text(albumfilesids::IDC_TITLE), "ルートマップ");
        EXPECT_EQ(d.text(albumfilesids::IDC_SECOND_TITLE), "");
        EXPECT_EQ(d.text(albumfilesids::IDC_REGISTER), "ﾙｰﾄ登録");
        EXPECT_EQ(d.text(albumfilesids::IDC_PLAY_GROUP), "ﾙｰﾄﾏｯﾌﾟの表示方法");
        EXPECT_EQ(d.text(albumfilesids::IDC_NOTE), "");
        // The name's own "#1" stays in the listed text, so the line for 清水寺#1 has two '#'
        // characters.
        EXPECT_EQ(Listed(d), (std::vector<std::string>{"Kyoto駅#駅", "清水寺#1#寺"}));
        EXPECT_EQ(d.text(kPointListControls.position), "2件");
        EXPECT_TRUE(d.isChecked(albumfilesids::IDC_AUTO));
        // Nothing is selected yet, so the fields show the first entry while the position reads as
        // a count ("2件").
        EXPECT_EQ(d.text(albumfilesids::IDC_LATITUDE), "34.5906") << "the first entry is shown";
        EXPECT_EQ(d.text(kPointListControls.pictureFile), "c:\\Photo\\Station.JPG");
        // Selecting row 1 switches the position to "index/count" and shows that entry's fields.
        d.selectList(albumfilesids::IDC_POINTS, 1);
        EXPECT_EQ(d.text(kPointListControls.position), "2/2");
        EXPECT_EQ(d.text(albumfilesids::IDC_LONGITUDE), "135.4708");
        // The click runs the registration dialog answered below inside this handler and then fills
        // the list again.
        d.click(albumfilesids::IDC_REGISTER);
        EXPECT_EQ(Listed(d).size(), 2u) << "listed again after the registration";
        d.click(albumfilesids::IDC_MANUAL);
        d.click(albumfilesids::IDC_OK);
    });
    script->answerDialog(kModule, CDlgRouteRegist::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "            ルート登録");
        EXPECT_EQ(d.text(routeregistids::IDC_KIND), "ルート");
        EXPECT_EQ(d.text(routeregistids::IDC_COUNT), "2地点");
        EXPECT_EQ(d.text(routeregistids::IDC_NAME), "Kyoto駅(計2地点)");
        auto* points = d.dialog().item<vd::ListBox>(routeregistids::IDC_POINTS);
        EXPECT_EQ(points->GetCount(), 2);
        // The ASCII '@' in the typed name is stored as the full-width ＠ (see the master check
        // below), because '@' in a master line divides the name from the file path.
        d.setText(routeregistids::IDC_NAME, "京都 東山@巡り");
        d.click(vd::IDOK);
    });
    // MANUAL was clicked before OK, so the answer is "MANUAL" and not the "AUTO" that was checked
    // at first.
    EXPECT_EQ(Run("RouteMap", kRoutePoints), "MANUAL");
    const std::string routeFile = "ROUTAREA/G04C0815.7R";
    // The route file is all lower case, and the "#1" suffix moves out of the name and joins the
    // item field as "1#寺".
    EXPECT_EQ(ReadHomeFile(routeFile),
              Cp932Lines({"kyoto駅 34.5906 135.4534 駅 c:\\photo\\station.jpg c:\\text\\station.txt",
                          "清水寺 34.5940 135.4708 1#寺 c:\\text\\kiyomizu.txt"}));
    EXPECT_EQ(ReadHomeFile("ROUTAREA/RoutMstr.dat"), Cp932Lines({"京都 東山＠巡り@" + folder + "G04C0815.7R"}));
    EXPECT_TRUE(script->messageBoxes().empty());
}

TEST_F(Routes, TwoRegistrationsInOneMinuteKeepBothRouteFiles)
{
    // A line already in the master must survive: registrations append and never rewrite what is
    // there.
    WriteHomeFile("ROUTAREA/RoutMstr.dat", Cp932Lines({"前の地図@c:\\old.7R"}));
    // Two rounds of queued replies, one for each Run call below: register, take the default name,
    // cancel.
    for (int i = 0; i < 2; ++i) {
        script->answerDialog(kModule, CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
            d.click(albumfilesids::IDC_REGISTER);
            d.click(vd::IDCANCEL);
        });
        script->answerDialog(kModule, CDlgRouteRegist::IDD, [](vd::DialogDriver& d) { d.click(vd::IDOK); });
    }
    EXPECT_EQ(Run("RouteMap", kRoutePoints), "cancel");
    // A second registration in the same clock minute gets the next extension (.8R) and leaves .7R
    // as it was.
    EXPECT_EQ(Run("RouteMap", "清水寺 34.5940 135.4708 寺 c:\\k.txt|999|"), "cancel");
    EXPECT_EQ(ReadHomeFile("ROUTAREA/RoutMstr.dat"),
              Cp932Lines({"前の地図@c:\\old.7R", "Kyoto駅(計2地点)@" + folder + "G04C0815.7R",
                          "清水寺(計1地点)@" + folder + "G04C0815.8R"}));
    EXPECT_EQ(ReadHomeFile("ROUTAREA/G04C0815.7R").substr(0, 5), "kyoto") << "the first route map is kept";
    EXPECT_EQ(ReadHomeFile("ROUTAREA/G04C0815.8R"), Cp932Lines({"清水寺 34.5940 135.4708 寺 c:\\k.txt"}));

    // A cancelled name registers nothing.
    script->answerDialog(kModule, CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        d.click(albumfilesids::IDC_REGISTER);
        d.click(albumfilesids::IDC_OK);
    });
    script->answerDialog(kModule, CDlgRouteRegist::IDD, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
    // Cancelling the name dialog does not affect the files dialog's own answer; OK still returns
    // "AUTO".
    EXPECT_EQ(Run("RouteMap", kRoutePoints), "AUTO");
    EXPECT_FALSE(std::filesystem::exists(Home() / "ROUTAREA/G04C0815.9R"));
}

TEST_F(Routes, AreaModeNamesTheRangeAndWritesTheAreaList)
{
    // Each case pairs a shape and size with the range text. For shape 0 the size is halved with
    // truncation (5 gives 2 km, 50 gives 25 km). For shape 1 the size is used as the side length
    // unchanged (5 gives 5 km).
    const struct {
        int shape;
        int size;
        const char* range;
    } ranges[] = {{0, 5, "半径2kmの圏内"}, {1, 5, "辺長5kmの圏内"}, {0, 50, "半径25kmの圏内"}};
    for (const auto& r : ranges) {
        script->answerDialog(kModule, CDlgAlbumFiles::IDD, [&r](vd::DialogDriver& d) {
            // In area mode the caption carries the centre from the latitude and longitude
            // arguments that Run passes (34.5923, 135.4621).
            EXPECT_EQ(d.caption(), " エリア内のﾌｧｲﾙ (中心 N34.5923, E135.4621)");
            EXPECT_EQ(d.text(albumfilesids::IDC_SECOND_TITLE), r.range);
            EXPECT_EQ(d.text(albumfilesids::IDC_REGISTER), "ｴﾘｱ登録");
            EXPECT_EQ(d.text(albumfilesids::IDC_PLAY_GROUP), "ｴﾘｱﾏｯﾌﾟの表示方法");
            d.click(vd::IDCANCEL);
        });
        EXPECT_EQ(Run("AreaMap", kRoutePoints, r.shape, r.size), "cancel");
    }

    // The route folder is made when missing; the area list is created with its first line.
    script->answerDialog(kModule, CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        d.click(albumfilesids::IDC_REGISTER);
        d.click(albumfilesids::IDC_OK);
    });
    script->answerDialog(kModule, CDlgRouteRegist::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "            エリア登録");
        EXPECT_EQ(d.text(routeregistids::IDC_KIND), "エリア");
        d.click(vd::IDOK);
    });
    // The area registration writes AreaMstr.dat and a file ending in "A", and it does not create
    // the route master.
    EXPECT_EQ(Run("AreaMap", kRoutePoints), "AUTO");
    EXPECT_EQ(ReadHomeFile("ROUTAREA/AreaMstr.dat"), Cp932Lines({"Kyoto駅(計2地点)@" + folder + "G04C0815.7A"}));
    EXPECT_TRUE(std::filesystem::exists(Home() / "ROUTAREA/G04C0815.7A"));
    EXPECT_FALSE(std::filesystem::exists(Home() / "ROUTAREA/RoutMstr.dat"));
}

TEST_F(Routes, AFolderThatCannotBeMadeIsReportedAndNoMasterLineIsWritten)
{
    // A plain file with the folder's name makes creating the folder fail.
    WriteHomeFile("blocked", "a file where the folder should be");
    folder = HomeWin() + "blocked\\";
    script->answerDialog(kModule, CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        d.click(albumfilesids::IDC_REGISTER);
        d.click(albumfilesids::IDC_OK);
    });
    script->answerDialog(kModule, CDlgRouteRegist::IDD, [](vd::DialogDriver& d) { d.click(vd::IDOK); });
    // The failure is reported in a message box, but the dialog's answer is still returned.
    EXPECT_EQ(Run("RouteMap", kRoutePoints), "AUTO");
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_NE(script->messageBoxes()[0].text.find("RoutMstr.dat"), std::string::npos);
}

// A disk that fills while the master line is appended (the route file itself fits): the master
// keeps its bytes, the route file it would have named goes, and the message says the map is not
// registered.
TEST_F(Routes, AMasterLineCutShortByAFullDiskLeavesTheMasterAndNoRouteFile)
{
    // Ten earlier lines give the master a known size, so the limit below leaves room for only a
    // part of the new line.
    std::vector<std::string> maps;
    for (int i = 0; i < 10; ++i)
        maps.push_back("前の地図" + std::to_string(i) + "@c:\\old" + std::to_string(i) + ".7R");
    WriteHomeFile("ROUTAREA/RoutMstr.dat", Cp932Lines(maps));
    const std::string before = ReadHomeFile("ROUTAREA/RoutMstr.dat");
    script->answerDialog(kModule, CDlgAlbumFiles::IDD, [&](vd::DialogDriver& d) {
        {
            // The limit lasts only for the register click; it is lifted before the cancel click so
            // the rest of the run is unaffected.
            testsupport::FileSizeLimit full(before.size() + 8);
            d.click(albumfilesids::IDC_REGISTER);
        }
        d.click(vd::IDCANCEL);
    });
    script->answerDialog(kModule, CDlgRouteRegist::IDD, [](vd::DialogDriver& d) { d.click(vd::IDOK); });
    EXPECT_EQ(Run("RouteMap", kRoutePoints), "cancel");
    // The partly appended line is removed, and the master ends up with exactly its earlier bytes.
    EXPECT_EQ(ReadHomeFile("ROUTAREA/RoutMstr.dat"), before);
    // The route file was written before the master append failed, and it is deleted because no
    // master line names it.
    EXPECT_FALSE(std::filesystem::exists(Home() / "ROUTAREA/G04C0815.7R"));
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text,
              "ﾙｰﾄﾌｫﾙﾀﾞ " + folder + " に RoutMstr.dat とﾙｰﾄﾌｧｲﾙを書き込めません。登録されていません。");
}

// Album mode: the kind argument is the album path, the points text is empty, and the register
// button does nothing.
TEST_F(Routes, AlbumModeReadsTheAlbumFileAndRegistersNothing)
{
    // The double space leaves the item field of the first line empty, so it is listed as "表門#".
    WriteHomeFile("ALBUM/G4C1fdd.alb", Cp932Lines({"表門 35.0112 135.4530  c:\\gate.bmp", "庭園 35.0112 135.4530 春 c:\\g.txt"}));
    script->answerDialog(kModule, CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "        ｱﾙﾊﾞﾑに登録されたﾌｧｲﾙ");
        EXPECT_EQ(d.text(albumfilesids::IDC_TITLE), "ルートマップ");
        EXPECT_EQ(d.text(albumfilesids::IDC_SECOND_TITLE), "二番目");
        EXPECT_EQ(d.text(albumfilesids::IDC_REGISTER), "****");
        EXPECT_EQ(Listed(d), (std::vector<std::string>{"表門#", "庭園#春"}));
        EXPECT_FALSE(d.isChecked(albumfilesids::IDC_AUTO)) << "the album's play mode is the second one";
        EXPECT_TRUE(d.isChecked(albumfilesids::IDC_MANUAL));
        d.click(albumfilesids::IDC_REGISTER);
        d.click(albumfilesids::IDC_AUTO);
        d.click(albumfilesids::IDC_OK);
    });
    EXPECT_EQ(Run(HomeWin() + "ALBUM\\G4C1fdd.alb", ""), "AUTO");
    // Registering in album mode creates no files at all, not even the route folder.
    EXPECT_FALSE(std::filesystem::exists(Home() / "ROUTAREA"));
    // Only dialog 149 opened, so the register click never reached the registration dialog (153).
    EXPECT_EQ(script->dialogsRun(), (std::vector<int>{149}));

    // A missing album: an empty list, "0件".
    script->answerDialog(kModule, CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        EXPECT_TRUE(Listed(d).empty());
        EXPECT_EQ(d.text(kPointListControls.position), "0件");
        d.click(albumfilesids::IDC_OK);
    });
    // A missing album opens with MANUAL checked, as the album above did before AUTO was clicked,
    // so OK returns "MANUAL".
    EXPECT_EQ(Run(HomeWin() + "ALBUM\\none.alb", ""), "MANUAL");
}

// Direct checks of the entry-to-line conversion. An entry "name#item@file$lat$lon$file2" becomes
// "name lat lon item file file2" in lower case.
TEST(RouteFileLine, LowerCasesAndOrdersTheFields)
{
    const struct {
        const char* entry;
        const char* line;
    } cases[] = {
        {"Name#Item@C:\\A.BMP$35.0$135.0$C:\\A.TXT", "name 35.0 135.0 item c:\\a.bmp c:\\a.txt"},
        {"名前#項目@c:\\B.txt$35.0$135.0", "名前 35.0 135.0 項目 c:\\b.txt"},
        {"Two#X@c:\\1.bmp$1$2$c:\\2.bmp", "two 1 2 x c:\\1.bmp c:\\2.bmp"},
        {"Bare", "bare    "},
    };
    // "Bare" has no '#', '@' or '$', so each missing field still leaves its separating space,
    // giving four trailing spaces. An entry with one file ends right after it, with no trailing
    // space.
    for (const auto& c : cases)
        EXPECT_EQ(RouteFileLine(c.entry), c.line) << c.entry;
}

} // namespace
