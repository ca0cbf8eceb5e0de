// A deletion cut short: another window deleting a data-file title, a route map or a colour set is
// killed (as by SIGKILL or a power cut) after each step of its deletion in turn, and the next
// start settles what it left: every title opens its own points, every listed map and colour set
// has its own file, and nothing of the deletion is left lying about.
#include "DialogTestSupport.h"

#include "dialogs/files/BinderFile.h"
#include "dialogs/files/ColourSetDeletion.h"
#include "dialogs/files/RouteMasterFile.h"
#include "platform/fs/rewrite/DeletionJournal.h"
#include "tests/support/DeletionSteps.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace deletioncutshorttest {

using namespace dialogtest;
namespace fs = std::filesystem;

// One kind of deletion: its files made, the deletion as the other window makes it, and what the
// files must say afterwards.
struct Deletion {
    const char* name;
    const char* folder; // in the application folder
    std::function<void()> prepare;
    std::function<bool()> run;
    // Whether the list and its files agree; the deleted entry is listed or gone as a whole.
    std::function<void(bool deleted)> expectAgreement;
    std::function<bool()> deleted; // whether the list no longer holds the deleted entry
};

std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Home() / folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A folder of the application folder with nothing in it, whatever earlier tests left there.
void Empty(const std::string& folder)
{
    fs::remove_all(Home() / folder);
    fs::create_directories(Home() / folder);
}

std::string Points(const std::string& title)
{
    return Cp932Lines({title + "の地点 35.0000 135.0000 寺"});
}

const std::vector<std::string> kTitles = {"題1", "題2", "題3", "題4"};

Deletion TitleDeletion()
{
    return {"a data-file title", "SOURCE",
            [] {
                Empty("SOURCE");
                WriteHomeFile("SOURCE/BINDER.DAT", Cp932Lines({"; 題名", "題1", "題2", "題3", "題4"}));
                for (std::size_t n = 0; n < kTitles.size(); ++n)
                    WriteHomeFile("SOURCE/Source" + std::to_string(n + 1) + ".dat", Points(kTitles[n]));
            },
            [] { return RemoveBinderTitle(HomeWin() + "SOURCE\\BINDER.DAT", 2, "題2", kTitles) == BinderRemoval::Removed; },
            [](bool deleted) {
                const std::vector<std::string> titles = ReadBinderTitles(HomeWin() + "SOURCE\\BINDER.DAT");
                EXPECT_EQ(titles.size(), deleted ? 3u : 4u);
                for (std::size_t n = 0; n < titles.size(); ++n)
                    EXPECT_EQ(ReadHomeFile("SOURCE/Source" + std::to_string(n + 1) + ".dat"), Points(titles[n]))
                        << titles[n] << " opens its own points";
                EXPECT_FALSE(fs::exists(Home() / ("SOURCE/Source" + std::to_string(titles.size() + 1) + ".dat")));
                // The deleted title's points are kept beside the others, under a name no title uses.
                std::set<std::string> expected = {"BINDER.DAT"};
                for (std::size_t n = 0; n < titles.size(); ++n)
                    expected.insert("Source" + std::to_string(n + 1) + ".dat");
                if (deleted) {
                    expected.insert("Source2.dat.0.del");
                    EXPECT_EQ(ReadHomeFile("SOURCE/Source2.dat.0.del"), Points("題2"));
                }
                EXPECT_EQ(Names("SOURCE"), expected);
            },
            [] { return ReadBinderTitles(HomeWin() + "SOURCE\\BINDER.DAT").size() == 3; }};
}

std::string RouteLine(const std::string& name)
{
    return name + "@" + HomeWin() + "ROUTAREA\\" + name + ".R";
}

Deletion RouteDeletion()
{
    return {"a route map", "ROUTAREA",
            [] {
                Empty("ROUTAREA");
                WriteHomeFile("ROUTAREA/RoutMstr.dat", Cp932Lines({RouteLine("A"), RouteLine("B"), RouteLine("C")}));
                for (const char* map : {"A", "B", "C"})
                    WriteHomeFile(std::string("ROUTAREA/") + map + ".R", Points(map));
            },
            [] {
                vd::RewriteProblem problem;
                return DeleteRouteMap(HomeWin() + "ROUTAREA\\RoutMstr.dat", 1, RouteLine("B"), &problem) ==
                       RouteMapDeletion::Deleted;
            },
            [](bool deleted) {
                std::set<std::string> expected = {"RoutMstr.dat"};
                for (const std::string& line : ReadRouteMasterEntries(HomeWin() + "ROUTAREA\\RoutMstr.dat")) {
                    const std::string name = RouteMasterName(line);
                    EXPECT_EQ(ReadHomeFile("ROUTAREA/" + name + ".R"), Points(name)) << name << " has its file";
                    expected.insert(name + ".R");
                }
                EXPECT_EQ(expected.size(), deleted ? 3u : 4u);
                EXPECT_EQ(Names("ROUTAREA"), expected) << "a deleted map's file goes with it";
            },
            [] { return ReadRouteMasterEntries(HomeWin() + "ROUTAREA\\RoutMstr.dat").size() == 2; }};
}

Deletion ColourSetDeletionCase()
{
    return {"a colour set", "PALETTE",
            [] {
                Empty("PALETTE");
                WriteHomeFile("PALETTE/PLTTFILE.DAT", Cp932Lines({"一$Atlas1.plt", "二$Atlas2.plt", "三$Atlas3.plt"}));
                WriteHomeFile("PALETTE/Atlas1.plt", Points("一"));
                WriteHomeFile("PALETTE/Atlas2.plt", Points("二"));
                WriteHomeFile("PALETTE/Atlas3.plt", Points("三"));
            },
            [] {
                return DeleteColourSet(HomeWin() + "PALETTE\\", HomeWin() + "PALETTE\\PLTTFILE.DAT", "二", 1)
                    .removed;
            },
            [](bool deleted) {
                std::set<std::string> expected = {"PLTTFILE.DAT"};
                const std::vector<PaletteListEntry> sets =
                    ReadPaletteList(HomeWin() + "PALETTE\\PLTTFILE.DAT").value_or(std::vector<PaletteListEntry>{});
                for (const PaletteListEntry& set : sets) {
                    EXPECT_EQ(ReadHomeFile("PALETTE/" + set.file), Points(set.name)) << set.name << " has its file";
                    expected.insert(set.file);
                }
                EXPECT_EQ(sets.size(), deleted ? 2u : 3u);
                EXPECT_EQ(Names("PALETTE"), expected) << "a deleted set's file goes with it";
            },
            [] {
                return ReadPaletteList(HomeWin() + "PALETTE\\PLTTFILE.DAT").value_or(std::vector<PaletteListEntry>{}).size() ==
                       2;
            }};
}

// Killed after its first step, its second, ... until the deletion runs to its end: after the
// start, list and files agree, the title's, map's or set's deletion done or undone as a whole.
// Each step of the deletion is met once.
TEST(DeletionCutShort, TheNextStartLeavesEveryEntryWithItsOwnFile)
{
    for (const Deletion& deletion : {TitleDeletion(), RouteDeletion(), ColourSetDeletionCase()}) {
        SCOPED_TRACE(deletion.name);
        std::set<bool> settledAs;
        for (int step = 1;; ++step) {
            SCOPED_TRACE("killed after step " + std::to_string(step));
            deletion.prepare();
            const testsupport::DeletionEnd end = testsupport::runKilledAfterStep(step, deletion.run);
            ASSERT_NE(end, testsupport::DeletionEnd::Failed);
            // The start, as the program makes it on its application folder.
            EXPECT_TRUE(vd::settleLeftDeletions(Home().string()).empty());
            const bool deleted = deletion.deleted();
            deletion.expectAgreement(deleted);
            settledAs.insert(deleted);
            if (end == testsupport::DeletionEnd::Finished) {
                EXPECT_TRUE(deleted);
                break;
            }
            ASSERT_LT(step, 10) << "the deletion never ends";
        }
        EXPECT_EQ(settledAs, (std::set<bool>{false, true})) << "cut before its list was written, after it";
    }
}

// A map's deletion killed once its file was set aside, then a renaming of another map in a window
// still running: the renaming puts the file back before it rewrites the list, so the list it
// writes is never taken for the deletion's own; after the next start B still has its file.
TEST(DeletionCutShort, ARenamingAfterADeletionCutShortKeepsTheMapsFile)
{
    const Deletion route = RouteDeletion();
    route.prepare();
    ASSERT_EQ(testsupport::runKilledAfterStep(2, route.run), testsupport::DeletionEnd::Killed);
    ASSERT_FALSE(fs::exists(Home() / "ROUTAREA/B.R"));
    EXPECT_EQ(RewriteRouteMaster(HomeWin() + "ROUTAREA\\RoutMstr.dat", 0, RouteLine("A"), RouteLine("A") + "x"),
              RouteMasterChange::Changed);
    EXPECT_TRUE(fs::exists(Home() / "ROUTAREA/B.R"));
    EXPECT_TRUE(vd::settleLeftDeletions(Home().string()).empty());
    EXPECT_EQ(ReadHomeFile("ROUTAREA/B.R"), Points("B"));
    EXPECT_EQ(ReadRouteMasterEntries(HomeWin() + "ROUTAREA\\RoutMstr.dat"),
              (std::vector<std::string>{RouteLine("A") + "x", RouteLine("B"), RouteLine("C")}));
}

} // namespace deletioncutshorttest
