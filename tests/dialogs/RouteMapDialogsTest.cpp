// The route and area map choice through OnRouteInformation (dialog 157) and the master list's
// maintenance (dialog 156): the lists from RoutMstr.dat and AreaMstr.dat, the points of the chosen
// map, the answer, deletion and renaming with the bytes they leave, and the refusals.
#include "DialogTestSupport.h"

#include "contracts/tovendlg.h"
#include "dialogs/files/RouteMasterFile.h"
#include "dialogs/points/PointEntryDisplay.h"
#include "dialogs/routemaps/RouteMapSelectDialog.h"
#include "dialogs/routemaps/RouteMapUpdateDialog.h"
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/FileSizeLimit.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <set>

namespace {

using namespace dialogtest;

// Every item text of the combo, in list order.
std::vector<std::string> ComboItems(vd::DialogDriver& d, int id)
{
    std::vector<std::string> items;
    auto* combo = d.dialog().item<vd::ComboBox>(id);
    for (int i = 0; i < combo->GetCount(); ++i)
        items.push_back(combo->GetLBText(i));
    return items;
}

// Every item text of the list box, in list order.
std::vector<std::string> ListItems(vd::DialogDriver& d, int id)
{
    std::vector<std::string> items;
    auto* list = d.dialog().item<vd::ListBox>(id);
    for (int i = 0; i < list->GetCount(); ++i)
        items.push_back(list->GetText(i));
    return items;
}

// Runs `change` in another process, as another window of the program makes it.
bool InAnotherWindow(const std::function<bool()>& change)
{
    // The child leaves through _exit, with 0 for true, so it runs none of the test process's exit
    // handlers; the parent waits for that child alone.
    const pid_t pid = fork();
    if (pid == 0)
        _exit(change() ? 0 : 1);
    int status = 0;
    // False also when fork fails, when the child ends by a signal, or when the change returned
    // false.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Tests share a route folder under home and write their master list there before the dialogs open.
class RouteMaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        script = vd::ui::Script::install();
        choose = EntryPoint<OnRouteInformation_fn>("OnRouteInformation");
        ASSERT_NE(choose, nullptr);
        // Windows form with a trailing backslash, so folder plus a file name gives the route path
        // the answers carry.
        folder = HomeWin() + "ROUTAREA\\";
        // Created up front, so tests that write only a master list or a route file find the
        // folder.
        std::filesystem::create_directories(Home() / "ROUTAREA");
    }
    // A master line naming a route file of the route folder.
    std::string Line(const std::string& name, const std::string& file) const { return name + "@" + folder + file; }
    // Written through Cp932Lines, the same form that Master's byte comparisons expect.
    static void WriteMaster(const char* file, const std::vector<std::string>& lines)
    {
        WriteHomeFile(std::string("ROUTAREA/") + file, Cp932Lines(lines));
    }
    // Raw bytes, so expectations compare with Cp932Lines output byte for byte.
    static std::string Master(const char* file) { return ReadHomeFile(std::string("ROUTAREA/") + file); }
    // Names only; used to show that a change leaves no extra file behind.
    static std::set<std::string> RouteFolderNames()
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Home() / "ROUTAREA"))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The update dialog opened from the choice dialog, answered by `use`, then both closed.
    void UpdateThroughTheDialogs(int kind, const std::function<void(vd::DialogDriver&)>& use)
    {
        // Queued first, but runs only when the choice dialog's update button opens it.
        script->answerDialog(kModule, CDlgRouteMapUpdate::IDD, [&](vd::DialogDriver& d) {
            use(d);
            d.click(vd::IDOK);
        });
        // Cancel ends the choice, so the answer of the choose call goes unused.
        script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
            d.click(routemapselectids::IDC_UPDATE);
            d.click(vd::IDCANCEL);
        });
        // Runs both dialogs; kind 0 reads RoutMstr.dat and kind 1 AreaMstr.dat.
        choose(kind, "AUTO", "", folder);
    }

    std::shared_ptr<vd::ui::Script> script;
    OnRouteInformation_fn* choose = nullptr;
    // Home's route folder in Windows form with a trailing backslash.
    std::string folder;
};

TEST_F(RouteMaps, ListsTheMapsShowsTheChosenPointsAndAnswersTheChoice)
{
    // The comment line and the empty line are not maps, so the combo lists three names.
    WriteMaster("RoutMstr.dat", {Line("京都巡り", "G04C0815.7R"), "; 注記@x", "", Line("奈良", "G04C0816.1R"),
                                 Line("大阪", "G04C0817.2R")});
    // Only the third map's route file exists; its first point has both a text and a picture.
    WriteHomeFile("ROUTAREA/G04C0817.2R",
                  Cp932Lines({"大阪城 34.4115 135.3135 城 c:\\a.txt c:\\b.jpg", "通天閣 34.3909 135.3022 塔 c:\\t.jpg"}));
    script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "        ルートマップの選択");
        EXPECT_EQ(ComboItems(d, routemapselectids::IDC_MAP_COMBO),
                  (std::vector<std::string>{"京都巡り", "奈良", "大阪"}));
        // Before a choice the count shows the total, and after one, position over total.
        EXPECT_EQ(d.text(routemapselectids::IDC_MAP_COUNT), "計=3");
        EXPECT_TRUE(d.isChecked(routemapselectids::IDC_AUTO));
        d.selectCombo(routemapselectids::IDC_MAP_COMBO, 2);
        EXPECT_EQ(d.text(routemapselectids::IDC_MAP_COUNT), "3/3");
        // Each point shows as name#item.
        EXPECT_EQ(ListItems(d, routemapselectids::IDC_POINT_LIST),
                  (std::vector<std::string>{"大阪城#城", "通天閣#塔"}));
        EXPECT_EQ(d.text(kRouteChoiceControls.position), "2件");
        EXPECT_EQ(d.text(kRouteChoiceControls.name), "大阪城");
        EXPECT_EQ(d.text(kRouteChoiceControls.latitude), "34.4115");
        EXPECT_EQ(d.text(kRouteChoiceControls.textFile), "c:\\a.txt");
        EXPECT_EQ(d.text(kRouteChoiceControls.pictureFile), "c:\\b.jpg");
        // The second point has only a picture, so the text box empties.
        d.selectList(routemapselectids::IDC_POINT_LIST, 1);
        EXPECT_EQ(d.text(kRouteChoiceControls.position), "2/2");
        EXPECT_EQ(d.text(kRouteChoiceControls.name), "通天閣");
        EXPECT_EQ(d.text(kRouteChoiceControls.textFile), "");
        EXPECT_EQ(d.text(kRouteChoiceControls.pictureFile), "c:\\t.jpg");
        d.click(vd::IDOK);
    });
    // The answer is combo index, map name, route file path and play mode.
    EXPECT_EQ(choose(0, "AUTO", "", folder), "2|大阪|" + folder + "G04C0817.2R|AUTO");

    // Manual play is taken from its button; a chosen map whose file is gone lists nothing (and is
    // not answered: see ChosenMapsThatCannotBeShownAreToldAndNotAnswered).
    script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
        // The MANUAL argument checks the manual button when the dialog opens.
        EXPECT_TRUE(d.isChecked(routemapselectids::IDC_MANUAL));
        d.click(routemapselectids::IDC_AUTO);
        d.selectCombo(routemapselectids::IDC_MAP_COMBO, 0);
        // Map 0's route file was never written, so no points are listed.
        EXPECT_EQ(d.dialog().item<vd::ListBox>(routemapselectids::IDC_POINT_LIST)->GetCount(), 0);
        EXPECT_EQ(d.text(kRouteChoiceControls.position), "0件");
        d.selectCombo(routemapselectids::IDC_MAP_COMBO, 2);
        d.click(routemapselectids::IDC_MANUAL);
        d.click(vd::IDOK);
    });
    // The play mode comes from the button pressed last, not from the argument.
    EXPECT_EQ(choose(0, "MANUAL", "", folder), "2|大阪|" + folder + "G04C0817.2R|MANUAL");
}

TEST_F(RouteMaps, AreaMapsHaveTheirOwnListAndTextsAndCancelAnswersNothing)
{
    WriteMaster("AreaMstr.dat", {Line("嵐山周辺", "G04C0815.7A")});
    // The unary plus turns each captureless lambda into a plain function pointer, giving the list
    // a single element type.
    for (auto cancel : {+[](vd::DialogDriver& d) { d.click(vd::IDCANCEL); },
                        +[](vd::DialogDriver& d) { d.pressEscape(); }, +[](vd::DialogDriver& d) { d.closeBox(); }})
        script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [cancel](vd::DialogDriver& d) {
            EXPECT_EQ(d.caption(), "        エリアマップの選択");
            EXPECT_EQ(d.text(routemapselectids::IDC_MAP_LABEL), "ｴﾘｱﾏｯﾌﾟ");
            EXPECT_EQ(d.text(routemapselectids::IDC_DATA_GROUP), "ｴﾘｱﾏｯﾌﾟのデータ");
            EXPECT_EQ(d.text(routemapselectids::IDC_PLAY_GROUP), "ｴﾘｱﾏｯﾌﾟの表示方法");
            EXPECT_EQ(ComboItems(d, routemapselectids::IDC_MAP_COMBO), (std::vector<std::string>{"嵐山周辺"}));
            d.selectCombo(routemapselectids::IDC_MAP_COMBO, 0);
            cancel(d);
        });
    // Three answers are queued for three calls, each cancelled a different way.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(choose(1, "AUTO", "", folder), "");

    // Without a master list: an empty list and no count; OK before a choice names no map.
    std::filesystem::remove(Home() / "ROUTAREA/AreaMstr.dat");
    script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
        EXPECT_TRUE(ComboItems(d, routemapselectids::IDC_MAP_COMBO).empty());
        EXPECT_EQ(d.text(routemapselectids::IDC_MAP_COUNT), "");
        d.click(vd::IDOK);
    });
    // -1 for no map, an empty name and path, and the play mode still answered.
    EXPECT_EQ(choose(1, "AUTO", "", folder), "-1|||AUTO");
}

TEST_F(RouteMaps, TheEditorOpensTheChosenRouteFile)
{
    WriteMaster("RoutMstr.dat", {Line("京都巡り", "G04C0815.7R")});
    script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
        d.click(routemapselectids::IDC_EDIT_DATA); // nothing chosen: no editor
        d.selectCombo(routemapselectids::IDC_MAP_COMBO, 0);
        d.click(routemapselectids::IDC_EDIT_DATA);
        d.click(vd::IDCANCEL);
    });
    // The third argument names the editor, which gets the chosen map's route file as its argument.
    choose(0, "AUTO", vd::ui::toWindowsForm("/bin/sh"), folder);
    // One process: the first click, made with nothing chosen, started none.
    ASSERT_EQ(script->processes().size(), 1u);
    EXPECT_EQ(script->processes()[0], (std::vector<std::string>{"/bin/sh", (Home() / "ROUTAREA/G04C0815.7R").string()}));
}

TEST_F(RouteMaps, DeletingRemovesTheRouteFileThenTheLineAndAskForANewChoice)
{
    // The comment line is not listed, and the rewrite below does not keep it either.
    WriteMaster("RoutMstr.dat", {Line("一", "R1"), "; 注記", Line("二", "R2"), Line("三", "R3")});
    for (const char* file : {"R1", "R2", "R3"})
        WriteHomeFile(std::string("ROUTAREA/") + file, Cp932Lines({"点 35.0000 135.0000 項目 c:\\a.txt"}));
    script->answerDialog(kModule, CDlgRouteMapUpdate::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "      ルートマップの更新");
        EXPECT_EQ(ListItems(d, routemapupdateids::IDC_LIST), (std::vector<std::string>{"一", "二", "三"}));
        EXPECT_EQ(d.text(routemapupdateids::IDC_COUNT), "3件");
        d.click(routemapupdateids::IDC_DELETE); // nothing chosen
        // Nothing was removed.
        EXPECT_EQ(d.dialog().item<vd::ListBox>(routemapupdateids::IDC_LIST)->GetCount(), 3);
        d.selectList(routemapupdateids::IDC_LIST, 1);
        EXPECT_EQ(d.text(routemapupdateids::IDC_NAME), "二");
        // Deleting index 1 removes 二 from the list and R2 from the folder at once.
        d.click(routemapupdateids::IDC_DELETE);
        EXPECT_EQ(ListItems(d, routemapupdateids::IDC_LIST), (std::vector<std::string>{"一", "三"}));
        EXPECT_EQ(d.text(routemapupdateids::IDC_COUNT), "2件");
        d.click(routemapupdateids::IDC_DELETE); // the old choice is gone: nothing more is deleted
        EXPECT_EQ(ListItems(d, routemapupdateids::IDC_LIST), (std::vector<std::string>{"一", "三"}));
        d.click(vd::IDOK);
    });
    // The queued update answer runs when this click opens the update dialog; afterwards the combo
    // is read again.
    script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
        d.click(routemapselectids::IDC_UPDATE);
        EXPECT_EQ(ComboItems(d, routemapselectids::IDC_MAP_COMBO), (std::vector<std::string>{"一", "三"}));
        EXPECT_EQ(d.text(routemapselectids::IDC_MAP_COUNT), "計=2");
        d.click(vd::IDCANCEL);
    });
    choose(0, "AUTO", "", folder);
    // Only the two remaining map lines are left; the comment line is gone from the rewritten list.
    EXPECT_EQ(Master("RoutMstr.dat"), Cp932Lines({Line("一", "R1"), Line("三", "R3")}));
    EXPECT_FALSE(std::filesystem::exists(Home() / "ROUTAREA/R2"));
    // Only the chosen map's file goes.
    EXPECT_TRUE(std::filesystem::exists(Home() / "ROUTAREA/R3"));
}

// The maintenance dialog writes a deletion at once, so however it closes the choice reads its
// list anew: the map deleted there is no longer offered, the choice made before it is dropped
// with the points it showed, and OK names no map. The maintenance dialog's name field no longer
// shows the deleted map either.
TEST_F(RouteMaps, TheChoiceListsAnewHoweverTheMaintenanceCloses)
{
    const struct {
        const char* name;
        void (*close)(vd::DialogDriver&);
    } closings[] = {
        {"OK", [](vd::DialogDriver& d) { d.click(vd::IDOK); }},
        {"ｷｬﾝｾﾙ", [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); }},
        {"Escape", [](vd::DialogDriver& d) { d.pressEscape(); }},
        {"the close box", [](vd::DialogDriver& d) { d.closeBox(); }},
    };
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.name);
        // Each closing starts over from three maps and their files, since the previous one deleted
        // B.
        WriteMaster("RoutMstr.dat", {Line("A", "a.R"), Line("B", "b.R"), Line("C", "c.R")});
        for (const char* file : {"a.R", "b.R", "c.R"})
            WriteHomeFile(std::string("ROUTAREA/") + file, Cp932Lines({std::string("点") + file + " 35.0000 135.0000 寺"}));
        // A text no dialog shows, so a name field that was never read fails the check.
        std::string nameAfterDeletion = "not shown";
        script->answerDialog(kModule, CDlgRouteMapUpdate::IDD, [&](vd::DialogDriver& d) {
            d.selectList(routemapupdateids::IDC_LIST, 1);
            d.click(routemapupdateids::IDC_DELETE);
            nameAfterDeletion = d.text(routemapupdateids::IDC_NAME);
            closing.close(d);
        });
        script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
            // B is chosen here, before the update dialog deletes it.
            d.selectCombo(routemapselectids::IDC_MAP_COMBO, 1);
            ASSERT_EQ(ListItems(d, routemapselectids::IDC_POINT_LIST), (std::vector<std::string>{"点b.R#寺"}));
            d.click(routemapselectids::IDC_UPDATE);
            EXPECT_EQ(ComboItems(d, routemapselectids::IDC_MAP_COMBO), (std::vector<std::string>{"A", "C"}));
            EXPECT_EQ(d.text(routemapselectids::IDC_MAP_COUNT), "計=2");
            EXPECT_TRUE(ListItems(d, routemapselectids::IDC_POINT_LIST).empty());
            EXPECT_EQ(d.text(kRouteChoiceControls.position), "");
            EXPECT_EQ(d.text(kRouteChoiceControls.name), "");
            d.click(vd::IDOK);
        });
        // After the list is read anew, OK names no map.
        EXPECT_EQ(choose(0, "AUTO", "", folder), "-1|||AUTO");
        EXPECT_EQ(nameAfterDeletion, "");
        // Written by the update dialog itself, whichever way it closed.
        EXPECT_EQ(Master("RoutMstr.dat"), Cp932Lines({Line("A", "a.R"), Line("C", "c.R")}));
    }
}

TEST_F(RouteMaps, ALineWhoseRouteFileIsGoneCanStillBeDeleted)
{
    // GONE was never written; only the line names it.
    WriteMaster("AreaMstr.dat", {Line("消えた", "GONE"), Line("残る", "A2")});
    script->answerDialog(kModule, CDlgRouteMapUpdate::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "      エリアマップの更新");
        d.selectList(routemapupdateids::IDC_LIST, 0);
        // The deletion goes through although the route file is missing.
        d.click(routemapupdateids::IDC_DELETE);
        EXPECT_EQ(ListItems(d, routemapupdateids::IDC_LIST), (std::vector<std::string>{"残る"}));
        d.click(vd::IDOK);
    });
    script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
        d.click(routemapselectids::IDC_UPDATE);
        d.click(vd::IDCANCEL);
    });
    choose(1, "AUTO", "", folder);
    // Only 残る stays.
    EXPECT_EQ(Master("AreaMstr.dat"), Cp932Lines({Line("残る", "A2")}));
}

TEST_F(RouteMaps, RenamingKeepsPathAndPlaceAndRefusesEmptyOrCuttingNames)
{
    WriteMaster("RoutMstr.dat", {"; 先頭の注記", Line("一", "R1"), Line("二", "R2"), Line("三", "R3")});
    script->answerDialog(kModule, CDlgRouteMapUpdate::IDD, [](vd::DialogDriver& d) {
        d.selectList(routemapupdateids::IDC_LIST, 1);
        // An empty name, one starting with ";" as comment lines do, and one holding the "@" that
        // parts name and path are each refused and leave the list as it was.
        for (const char* refused : {"", ";注記", "a@b"}) {
            d.setText(routemapupdateids::IDC_NAME, refused);
            d.click(routemapupdateids::IDC_RENAME);
            EXPECT_EQ(ListItems(d, routemapupdateids::IDC_LIST), (std::vector<std::string>{"一", "二", "三"}))
                << refused;
        }
        d.setText(routemapupdateids::IDC_NAME, "二番目");
        // Renaming keeps the line's place and its route path R2.
        d.click(routemapupdateids::IDC_RENAME);
        EXPECT_EQ(ListItems(d, routemapupdateids::IDC_LIST), (std::vector<std::string>{"一", "二番目", "三"}));
        // "また" is never written: the earlier rename ended the choice, as the master below shows.
        d.setText(routemapupdateids::IDC_NAME, "また");
        d.click(routemapupdateids::IDC_RENAME); // a new choice is needed
        d.click(vd::IDCANCEL);
    });
    script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
        d.click(routemapselectids::IDC_UPDATE);
        d.click(vd::IDOK);
    });
    choose(0, "AUTO", "", folder);
    // The leading comment line is gone after the rewrite; the maps keep their order and paths.
    EXPECT_EQ(Master("RoutMstr.dat"), Cp932Lines({Line("一", "R1"), Line("二番目", "R2"), Line("三", "R3")}));
}

// A master list that cannot be rewritten (a line longer than a line is read, a full disk): the
// deletion and the renaming are told with their cause, and the list and every route file stay as
// they were, also the file of the map whose deletion failed.
TEST_F(RouteMaps, AListThatCannotBeRewrittenIsToldAndKeepsEveryLineAndFile)
{
    struct Case {
        const char* name;
        std::string tail; // the master's last line
        rlim_t limit;     // the file-size limit while the buttons are pressed
        const char* cause;
    };
    const Case cases[] = {
        {"a line over 1 MB", "長い@" + std::string(1100000, 'x'), RLIM_INFINITY, "3 行目が長すぎます"},
        {"a full disk", Line("三", "R3"), 0, "ファイルに書き込めません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's message boxes, so each case counts its own two.
        script->forgetRecords();
        WriteMaster("RoutMstr.dat", {Line("一", "R1"), Line("二", "R2"), c.tail});
        // The bytes before any change, for comparison afterwards.
        const std::string master = Master("RoutMstr.dat");
        for (const char* file : {"R1", "R2"})
            WriteHomeFile(std::string("ROUTAREA/") + file, Cp932Lines({std::string("点 35.0000 135.0000 ") + file}));
        const std::set<std::string> names = RouteFolderNames();
        script->answerDialog(kModule, CDlgRouteMapUpdate::IDD, [&](vd::DialogDriver& d) {
            d.selectList(routemapupdateids::IDC_LIST, 1);
            {
                // The limit holds only inside this block; leaving it lets writing resume before OK
                // and the later dialogs.
                testsupport::FileSizeLimit full(c.limit);
                d.click(routemapupdateids::IDC_DELETE);
                d.setText(routemapupdateids::IDC_NAME, "二番目");
                d.click(routemapupdateids::IDC_RENAME);
            }
            // Both changes failed, so all three names still show.
            EXPECT_EQ(ListItems(d, routemapupdateids::IDC_LIST).size(), 3u);
            d.click(vd::IDOK);
        });
        script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
            d.click(routemapselectids::IDC_UPDATE);
            d.click(vd::IDCANCEL);
        });
        choose(0, "AUTO", "", folder);
        EXPECT_EQ(script->messageBoxes().size(), 2u) << "the deletion and the renaming, each told once";
        for (const vd::ui::MessageBoxRequest& told : script->messageBoxes()) {
            // rfind at position 0 checks that the text begins with the heading that names the
            // list.
            EXPECT_EQ(told.text.rfind("一覧ファイルを書き換えられません: " + folder + "RoutMstr.dat\n", 0), 0u)
                << told.text;
            EXPECT_NE(told.text.find(c.cause), std::string::npos) << told.text;
        }
        EXPECT_TRUE(Master("RoutMstr.dat") == master) << "the list as it was";
        EXPECT_EQ(ReadHomeFile("ROUTAREA/R2"), Cp932Lines({"点 35.0000 135.0000 R2"})) << "the map's file kept";
        EXPECT_EQ(RouteFolderNames(), names) << "nothing else left";
    }
}

// Both windows show A, B and C; this one has chosen B when another window (another process)
// changes the list. The deletion or renaming of B acts on B wherever it now stands; when B is no
// longer listed as shown (deleted or renamed there) it is told and no line and no file changes.
// Either way the dialog then lists what the file holds.
TEST_F(RouteMaps, AChangeAfterAnotherWindowChangedTheListActsOnTheChosenMapOrIsTold)
{
    // The master's full Windows path, as the rewriting functions take it.
    const std::string master = folder + "RoutMstr.dat";
    const std::string a = Line("A", "a.R"), b = Line("B", "b.R"), c = Line("C", "c.R");
    // Each change passes the index and the exact line it expects there, as the other window saw
    // them.
    const std::function<bool()> aDeleted = [&] {
        vd::RewriteProblem problem;
        return DeleteRouteMap(master, 0, a, &problem) == RouteMapDeletion::Deleted;
    };
    const std::function<bool()> bDeleted = [&] {
        vd::RewriteProblem problem;
        return DeleteRouteMap(master, 1, b, &problem) == RouteMapDeletion::Deleted;
    };
    const std::function<bool()> bRenamed = [&] {
        return RewriteRouteMaster(master, 1, b, Line("B2", "b.R")) == RouteMasterChange::Changed;
    };
    struct Case {
        const char* name;
        bool rename; // else delete
        // A reference to one of the three functions above, which outlive the cases.
        const std::function<bool()>& otherWindow;
        std::vector<std::string> after;   // the list's lines
        std::set<std::string> routeFiles; // left in the route folder
        bool told;
    };
    // "Moved up": A deleted elsewhere puts B at index 0; the change still finds B by its line and
    // acts on it without telling.
    const Case cases[] = {
        {"delete, B moved up", false, aDeleted, {c}, {"c.R"}, false},
        {"delete, B deleted", false, bDeleted, {a, c}, {"a.R", "c.R"}, true},
        {"delete, B renamed", false, bRenamed, {a, Line("B2", "b.R"), c}, {"a.R", "b.R", "c.R"}, true},
        {"rename, B moved up", true, aDeleted, {Line("新B", "b.R"), c}, {"b.R", "c.R"}, false},
        {"rename, B deleted", true, bDeleted, {a, c}, {"a.R", "c.R"}, true},
        {"rename, B renamed", true, bRenamed, {a, Line("B2", "b.R"), c}, {"a.R", "b.R", "c.R"}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        script->forgetRecords();
        // Each case rebuilds the folder, so no file from an earlier case remains.
        std::filesystem::remove_all(Home() / "ROUTAREA");
        WriteMaster("RoutMstr.dat", {a, b, c});
        for (const char* file : {"a.R", "b.R", "c.R"})
            WriteHomeFile(std::string("ROUTAREA/") + file, Cp932Lines({std::string("点 35.0000 135.0000 ") + file}));
        // The other window acts after this dialog chose B at index 1 and before the button is
        // pressed.
        UpdateThroughTheDialogs(0, [&](vd::DialogDriver& d) {
            d.selectList(routemapupdateids::IDC_LIST, 1);
            // A failing assertion leaves only this callback; the dialogs still close.
            ASSERT_TRUE(InAnotherWindow(k.otherWindow));
            d.setText(routemapupdateids::IDC_NAME, "新B");
            // 新B is set in both kinds of case, but only the rename uses it.
            d.click(k.rename ? routemapupdateids::IDC_RENAME : routemapupdateids::IDC_DELETE);
            std::vector<std::string> shown;
            // RouteMasterName gives a line's name part, as the list shows it.
            for (const std::string& line : k.after)
                shown.push_back(RouteMasterName(line));
            EXPECT_EQ(ListItems(d, routemapupdateids::IDC_LIST), shown);
        });
        EXPECT_EQ(Master("RoutMstr.dat"), Cp932Lines(k.after));
        std::set<std::string> files = k.routeFiles;
        files.insert("RoutMstr.dat");
        // The master plus the route files the case expects: a deleted map's file is gone and
        // nothing extra is left.
        EXPECT_EQ(RouteFolderNames(), files);
        // c.R keeps its content in every case.
        EXPECT_EQ(ReadHomeFile("ROUTAREA/c.R"), Cp932Lines({"点 35.0000 135.0000 c.R"}));
        EXPECT_EQ(script->messageBoxes().size(), k.told ? 1u : 0u);
        for (const vd::ui::MessageBoxRequest& told : script->messageBoxes())
            EXPECT_EQ(told.text, std::string(kRouteMapGoneMessage) + "B");
    }
}

// A route file that cannot be set aside (the file system refuses the move, as it would for any
// user) keeps its map: the deletion is told, no line changes, and the dialog lists what the file
// holds, also the change another window made meanwhile.
TEST_F(RouteMaps, ARouteFileThatCannotBeRemovedIsToldAndKeepsItsMap)
{
    const std::string master = folder + "AreaMstr.dat";
    const std::vector<std::string> lines = {Line("一", "A1"), Line("固定", "A2"), Line("三", "A3")};
    WriteMaster("AreaMstr.dat", lines);
    WriteHomeFile("ROUTAREA/A2", Cp932Lines({"点 35.0000 135.0000 a"}));
    // The hook refuses the Moving step, so the route file cannot be set aside; the other steps go
    // on.
    vd::watchDeletionSteps([](vd::DeletionStep step, const vd::FileMove&) { return step != vd::DeletionStep::Moving; });
    UpdateThroughTheDialogs(1, [&](vd::DialogDriver& d) {
        d.selectList(routemapupdateids::IDC_LIST, 1);
        ASSERT_TRUE(InAnotherWindow([&] {
            return RewriteRouteMaster(master, 0, lines[0], std::nullopt) == RouteMasterChange::Changed;
        }));
        d.click(routemapupdateids::IDC_DELETE);
        // The list is read anew: 一 was removed by the other window, and 固定 stays because its file
        // stayed.
        EXPECT_EQ(ListItems(d, routemapupdateids::IDC_LIST), (std::vector<std::string>{"固定", "三"}));
    });
    // Clears the hook, so later tests move files again.
    vd::watchDeletionSteps({});
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text, kRouteFileKeptMessage + folder + "A2");
    // Only the other window's deletion shows in the master.
    EXPECT_EQ(Master("AreaMstr.dat"), Cp932Lines({lines[1], lines[2]}));
    EXPECT_EQ(ReadHomeFile("ROUTAREA/A2"), Cp932Lines({"点 35.0000 135.0000 a"}));
}

// A map whose line names a route file outside the route folder (a copied application folder's list
// still names the original folder's files; here one the system holds) is the other folder's file:
// the map's line goes, the file stays where it is, untouched.
TEST_F(RouteMaps, ARouteFileOutsideTheRouteFolderStaysWhenItsMapGoes)
{
    // A sibling folder of home, outside the route folder.
    const std::string outside = vd::ui::toWindowsForm((Home().parent_path() / "other-folder" / "A2").string());
    std::filesystem::create_directories(Home().parent_path() / "other-folder");
    std::ofstream(Home().parent_path() / "other-folder" / "A2") << "the other folder's route";
    const std::vector<std::string> lines = {Line("一", "A1"), "他@" + outside, Line("三", "A3")};
    WriteMaster("AreaMstr.dat", lines);
    UpdateThroughTheDialogs(1, [&](vd::DialogDriver& d) {
        d.selectList(routemapupdateids::IDC_LIST, 1);
        d.click(routemapupdateids::IDC_DELETE);
        EXPECT_EQ(ListItems(d, routemapupdateids::IDC_LIST), (std::vector<std::string>{"一", "三"}));
    });
    // Leaving the outside file in place is not told.
    EXPECT_TRUE(script->messageBoxes().empty());
    EXPECT_EQ(Master("AreaMstr.dat"), Cp932Lines({lines[0], lines[2]}));
    std::ifstream kept(Home().parent_path() / "other-folder" / "A2");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the other folder's route");
    // One entry: nothing was added or set aside next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Home().parent_path() / "other-folder"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(RouteMaps, ListsOverFiveHundredTwelveKeepTheirTailThroughARewrite)
{
    std::vector<std::string> lines;
    // 520 maps, eight more than the dialog lists.
    for (int i = 0; i < 520; ++i)
        lines.push_back(Line("地図" + std::to_string(i), "R" + std::to_string(i)));
    WriteMaster("RoutMstr.dat", lines);
    script->answerDialog(kModule, CDlgRouteMapUpdate::IDD, [](vd::DialogDriver& d) {
        // The count is capped at 512.
        EXPECT_EQ(d.text(routemapupdateids::IDC_COUNT), "512件");
        d.selectList(routemapupdateids::IDC_LIST, 0);
        d.click(routemapupdateids::IDC_DELETE);
        // 519 maps remain after the deletion, still over the cap.
        EXPECT_EQ(d.text(routemapupdateids::IDC_COUNT), "512件");
        d.click(vd::IDOK);
    });
    script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(routemapselectids::IDC_MAP_COUNT), "計=512");
        d.click(routemapselectids::IDC_UPDATE);
        d.click(vd::IDCANCEL);
    });
    choose(0, "AUTO", "", folder);
    // The rewrite kept the maps past 512 that the dialog never listed; only the first line went.
    lines.erase(lines.begin());
    EXPECT_EQ(Master("RoutMstr.dat"), Cp932Lines(lines));
}

// OK on a chosen map that cannot be shown (its line names no route file, or the file is gone) is
// told and answers nothing: the dialog stays for another choice. OK before any choice still names
// no map.
TEST_F(RouteMaps, ChosenMapsThatCannotBeShownAreToldAndNotAnswered)
{
    struct Case {
        int kind;
        const char* master;
        std::string kindName;
    };
    const Case cases[] = {{0, "RoutMstr.dat", "ルートマップ"}, {1, "AreaMstr.dat", "エリアマップ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.master);
        // A new script per case, so the two message boxes counted belong to this case.
        script = vd::ui::Script::install();
        // The first line has no "@" and the second names a file never written, so only 大阪 can be
        // shown.
        WriteMaster(c.master, {"線のない地図", Line("消えた地図", "GONE.7R"), Line("大阪", "R1")});
        WriteHomeFile("ROUTAREA/R1", Cp932Lines({"大阪城 34.4115 135.3135 城 c:\\a.txt"}));
        std::vector<bool> stayed;
        script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [&stayed](vd::DialogDriver& d) {
            for (int entry : {0, 1}) {
                d.selectCombo(routemapselectids::IDC_MAP_COMBO, entry);
                d.click(vd::IDOK);
                // ended() false means the dialog stayed open after OK.
                stayed.push_back(!d.ended());
            }
            d.selectCombo(routemapselectids::IDC_MAP_COMBO, 2);
            d.click(vd::IDOK);
        });
        // Index 2 is answered after the two refusals.
        EXPECT_EQ(choose(c.kind, "AUTO", "", folder), "2|大阪|" + folder + "R1|AUTO");
        EXPECT_EQ(stayed, (std::vector<bool>{true, true}));
        ASSERT_EQ(script->messageBoxes().size(), 2u);
        EXPECT_EQ(script->messageBoxes()[0].text, "選んだ" + c.kindName + "「線のない地図」の行には \"@\" と"
                                                  "ルートファイルの名前がありません。ほかの" + c.kindName +
                                                  "を選んでください。");
        EXPECT_EQ(script->messageBoxes()[1].text,
                  "選んだ" + c.kindName + "「消えた地図」のルートファイルがありません: " + folder + "GONE.7R");
    }
}

// A list of more maps than the dialog holds says so when the dialog opens: the maps past the
// 512th are not listed. A list of exactly 512 says nothing.
TEST_F(RouteMaps, AListLongerThanTheDialogHoldsIsTold)
{
    // 512 fits exactly; 515 is three over.
    for (int count : {512, 515}) {
        SCOPED_TRACE(count);
        script = vd::ui::Script::install();
        // The comment line is not counted, so the message says 515 maps.
        std::vector<std::string> lines = {"; 注記"};
        for (int i = 0; i < count; ++i)
            lines.push_back(Line("地図" + std::to_string(i), "R" + std::to_string(i)));
        WriteMaster("RoutMstr.dat", lines);
        script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
            // The combo holds 512 either way.
            EXPECT_EQ(ComboItems(d, routemapselectids::IDC_MAP_COMBO).size(), 512u);
            d.click(vd::IDCANCEL);
        });
        choose(0, "AUTO", "", folder);
        std::vector<std::string> told;
        for (const auto& box : script->messageBoxes())
            told.push_back(box.text);
        const std::vector<std::string> expected = {
            "ルートマップの一覧 " + folder + "RoutMstr.dat には 515 件ありますが、表示できるのは 512 件までです。"
            "513 件目からは表示されません。"};
        // Told once, and only for 515.
        EXPECT_EQ(told, count == 512 ? std::vector<std::string>{} : expected);
    }
}

} // namespace
