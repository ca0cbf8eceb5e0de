// A deletion cut short: another window deleting a data-file title, a route map or a colour set is
// killed (as by SIGKILL or a power cut) after each step of its deletion in turn. The next start
// settles what it left: every title opens its own points, every listed map and colour set has its
// own file, and nothing of the deletion is left lying about. So it does after a window still
// running registers a title, saves a colour set or registers a route map meanwhile (the write
// settles the deletion first), and on a copy of the application folder or one moved elsewhere (the
// copy and the moved folder settle themselves; the original is left as it is).
#include "ColourSetTestSupport.h"
#include "DialogTestSupport.h"

#include "contracts/tovendlg.h"
#include "dialogs/ColourSetDialog.h"
#include "dialogs/albums/RouteFile.h"
#include "dialogs/files/BinderFile.h"
#include "dialogs/files/ColourSetDeletion.h"
#include "dialogs/files/RouteMasterFile.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/WinPath.h"
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/rewrite/UntoldDeletions.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/DeletionSteps.h"
#include "tests/support/EarlierJournals.h"
#include "tests/support/FileClock.h"
#include "tests/support/FolderSnapshot.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace deletioncutshorttest {

using namespace dialogtest;
namespace fs = std::filesystem;

// An application folder: the real one, or one of the test's own beside it (copied, moved).
std::string Win(const fs::path& root)
{
    return vd::toWindowsPath(root.string()).value_or("") + "\\";
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A folder of the application folder with nothing in it, whatever earlier tests left there.
void Empty(const fs::path& folder)
{
    fs::remove_all(folder);
    fs::create_directories(folder);
}

std::string Points(const std::string& title)
{
    return Cp932Lines({title + "の地点 35.0000 135.0000 寺"});
}

// One kind of deletion: its files made, the deletion as the other window makes it, a write of a
// window still running, and what the files must say afterwards.
struct Deletion {
    const char* name;
    const char* folder; // in the application folder
    std::function<void(const fs::path& root)> prepare;
    std::function<bool(const fs::path& root)> run;
    // A registration or a save in a window still running (opened before the deletion began, when
    // it shows a list): `deletion` runs inside it.
    std::function<void(const fs::path& root, const std::function<void()>& deletion)> write;
    // Whether the list and its files agree; the deleted entry is listed or gone as a whole, and
    // the running window's write, when `written`, is there.
    std::function<void(const fs::path& root, bool deleted, bool written)> expectAgreement;
    std::function<bool(const fs::path& root)> deleted; // whether the list no longer holds the deleted entry
};

const std::vector<std::string> kTitles = {"題1", "題2", "題3", "題4"};
constexpr const char* kNewTitle = "題5";

std::string Binder(const fs::path& root)
{
    return Win(root) + "SOURCE\\BINDER.DAT";
}

Deletion TitleDeletion()
{
    return {"a data-file title", "SOURCE",
            [](const fs::path& root) {
                Empty(root / "SOURCE");
                Write(root / "SOURCE/BINDER.DAT", Cp932Lines({"; 題名", "題1", "題2", "題3", "題4"}));
                for (std::size_t n = 0; n < kTitles.size(); ++n)
                    Write(root / ("SOURCE/Source" + std::to_string(n + 1) + ".dat"), Points(kTitles[n]));
            },
            [](const fs::path& root) {
                return RemoveBinderTitle(Binder(root), 2, "題2", kTitles) == BinderRemoval::Removed;
            },
            [](const fs::path& root, const std::function<void()>& deletion) {
                deletion();
                EXPECT_EQ(RegisterBinderTitle(Binder(root), kNewTitle), BinderRegistration::Registered);
            },
            [](const fs::path& root, bool deleted, bool written) {
                std::vector<std::string> titles = ReadBinderTitles(Binder(root));
                EXPECT_EQ(titles.size(), (deleted ? 3u : 4u) + (written ? 1u : 0u));
                std::set<std::string> expected = {"BINDER.DAT"};
                for (std::size_t n = 0; n < titles.size(); ++n) {
                    const std::string file = "Source" + std::to_string(n + 1) + ".dat";
                    EXPECT_EQ(Read(root / "SOURCE" / file), titles[n] == kNewTitle ? "" : Points(titles[n]))
                        << titles[n] << " opens its own points";
                    expected.insert(file);
                }
                // The deleted title's points are kept beside the others, under a name no title uses.
                if (deleted) {
                    expected.insert("Source2.dat.0.del");
                    EXPECT_EQ(Read(root / "SOURCE/Source2.dat.0.del"), Points("題2"));
                }
                EXPECT_EQ(Names(root / "SOURCE"), expected);
            },
            [](const fs::path& root) {
                const std::vector<std::string> titles = ReadBinderTitles(Binder(root));
                return std::find(titles.begin(), titles.end(), "題2") == titles.end();
            }};
}

std::string RouteFolder(const fs::path& root)
{
    return Win(root) + "ROUTAREA\\";
}

std::string RouteLine(const fs::path& root, const std::string& name)
{
    return name + "@" + RouteFolder(root) + name + ".R";
}

Deletion RouteDeletion()
{
    return {"a route map", "ROUTAREA",
            [](const fs::path& root) {
                Empty(root / "ROUTAREA");
                Write(root / "ROUTAREA/RoutMstr.dat",
                      Cp932Lines({RouteLine(root, "A"), RouteLine(root, "B"), RouteLine(root, "C")}));
                for (const char* map : {"A", "B", "C"})
                    Write(root / "ROUTAREA" / (std::string(map) + ".R"), Points(map));
            },
            [](const fs::path& root) {
                vd::RewriteProblem problem;
                return DeleteRouteMap(RouteFolder(root) + "RoutMstr.dat", 1, RouteLine(root, "B"), &problem) ==
                       RouteMapDeletion::Deleted;
            },
            [](const fs::path& root, const std::function<void()>& deletion) {
                deletion();
                PointList points;
                points.entry[0] = "新#寺@c:\\f.txt$35.0000$139.0000";
                points.entry[1] = kPointListEnd;
                EXPECT_TRUE(RegisterRouteFile(RouteFolder(root), 2, "D", points));
            },
            [](const fs::path& root, bool deleted, bool written) {
                std::set<std::string> expected = {"RoutMstr.dat"};
                for (const std::string& line : ReadRouteMasterEntries(RouteFolder(root) + "RoutMstr.dat")) {
                    const std::string name = RouteMasterName(line);
                    // A map registered in a running window has a file of its own name.
                    const std::string file = name == "D" ? vd::winFileName(RouteMasterFile(line)) : name + ".R";
                    if (name != "D")
                        EXPECT_EQ(Read(root / "ROUTAREA" / file), Points(name)) << name << " has its file";
                    else
                        EXPECT_NE(Read(root / "ROUTAREA" / file), "") << "D has its file";
                    expected.insert(file);
                }
                EXPECT_EQ(expected.size(), (deleted ? 3u : 4u) + (written ? 1u : 0u));
                EXPECT_EQ(Names(root / "ROUTAREA"), expected) << "a deleted map's file goes with it";
            },
            [](const fs::path& root) {
                const std::vector<std::string> maps = ReadRouteMasterEntries(RouteFolder(root) + "RoutMstr.dat");
                return std::none_of(maps.begin(), maps.end(),
                                    [](const std::string& line) { return RouteMasterName(line) == "B"; });
            }};
}

std::string Palette(const fs::path& root)
{
    return Win(root) + "PALETTE\\";
}

// The sea of the set saved in a running window.
constexpr std::uint32_t kSavedSea = vd::RGB(1, 2, 3);

Deletion ColourSetDeletionCase()
{
    return {"a colour set", "PALETTE",
            [](const fs::path& root) {
                Empty(root / "PALETTE");
                Write(root / "PALETTE/PLTTFILE.DAT", Cp932Lines({"一$Atlas1.plt", "二$Atlas2.plt", "三$Atlas3.plt"}));
                Write(root / "PALETTE/Atlas1.plt", Cp932Lines(SparseSet("一", 1)));
                Write(root / "PALETTE/Atlas2.plt", Cp932Lines(SparseSet("二", 2)));
                Write(root / "PALETTE/Atlas3.plt", Cp932Lines(SparseSet("三", 3)));
            },
            [](const fs::path& root) {
                return DeleteColourSet(Palette(root), Palette(root) + "PLTTFILE.DAT", "二", 1).removed;
            },
            // The dialog shows 三 (the list as it read it), gets another sea colour and saves it.
            [](const fs::path& root, const std::function<void()>& deletion) {
                auto script = vd::ui::Script::install();
                script->answerColour(kSavedSea);
                script->answerDialog(kModule, CDlgColourSet::IDD, [&](vd::DialogDriver& d) {
                    deletion();
                    d.click(coloursetids::kSwatchIds[0]);
                    d.click(coloursetids::IDC_EDIT);
                    d.click(vd::IDCANCEL);
                });
                EntryPoint<OnMapPalleteSet_fn>("OnMapPalleteSet")(2, "", Palette(root), 0, 0, 0);
                EXPECT_EQ(script->messageBoxes().size(), 1u) << "the question only";
            },
            [](const fs::path& root, bool deleted, bool written) {
                std::set<std::string> expected = {"PLTTFILE.DAT"};
                const std::vector<PaletteListEntry> sets =
                    ReadPaletteList(Palette(root) + "PLTTFILE.DAT").value_or(std::vector<PaletteListEntry>{});
                for (const PaletteListEntry& set : sets) {
                    const std::string file = Read(root / "PALETTE" / set.file);
                    EXPECT_EQ(file.rfind(vd::utf8ToCp932(";" + set.name + "  "), 0), 0u) << set.name << " has its file";
                    const std::string savedSea = vd::utf8ToCp932(ClassLine(0, 1, 2, 3, "    青（海域）  1:15"));
                    EXPECT_EQ(file.find(savedSea) != std::string::npos, written && set.name == "三")
                        << set.name << ": the running window's save";
                    expected.insert(set.file);
                }
                EXPECT_EQ(sets.size(), deleted ? 2u : 3u);
                EXPECT_EQ(Names(root / "PALETTE"), expected) << "a deleted set's file goes with it";
            },
            [](const fs::path& root) {
                const std::vector<PaletteListEntry> sets =
                    ReadPaletteList(Palette(root) + "PLTTFILE.DAT").value_or(std::vector<PaletteListEntry>{});
                return std::none_of(sets.begin(), sets.end(), [](const PaletteListEntry& set) { return set.name == "二"; });
            }};
}

const std::vector<Deletion>& Deletions()
{
    static const std::vector<Deletion> deletions = {TitleDeletion(), RouteDeletion(), ColourSetDeletionCase()};
    return deletions;
}

// Each step of the deletion in turn, until it runs to its end: `afterKill` then looks at what it
// left. Both ends are met: cut before its list was written and after.
void ForEachStep(const Deletion& deletion, const fs::path& root,
                 const std::function<void(testsupport::DeletionEnd end, int step)>& killedAfter)
{
    std::set<bool> settledAs;
    for (int step = 1;; ++step) {
        SCOPED_TRACE("killed after step " + std::to_string(step));
        deletion.prepare(root);
        // The deletion comes after the files were written, as a user's does: its journal is made
        // later than they were last changed.
        ASSERT_TRUE(testsupport::waitForNextTick(root));
        const testsupport::DeletionEnd end = testsupport::runKilledAfterStep(step, [&] { return deletion.run(root); });
        ASSERT_NE(end, testsupport::DeletionEnd::Failed);
        killedAfter(end, step);
        if (end == testsupport::DeletionEnd::Finished)
            return;
        ASSERT_LT(step, 10) << "the deletion never ends";
    }
}

// What a start on the folder `root` settles: nothing to tell, the list and its files agreeing.
bool StartSettles(const Deletion& deletion, const fs::path& root, bool written)
{
    for (const vd::LeftDeletion& left : vd::settleLeftDeletions(root.string()))
        EXPECT_FALSE(left.tells()) << left.list;
    const bool deleted = deletion.deleted(root);
    deletion.expectAgreement(root, deleted, written);
    return deleted;
}

// Killed after its first step, its second, ... until the deletion runs to its end: after the
// start, list and files agree, the title's, map's or set's deletion done or undone as a whole.
TEST(DeletionCutShort, TheNextStartLeavesEveryEntryWithItsOwnFile)
{
    for (const Deletion& deletion : Deletions()) {
        SCOPED_TRACE(deletion.name);
        std::set<bool> settledAs;
        ForEachStep(deletion, Home(), [&](testsupport::DeletionEnd end, int) {
            const bool deleted = StartSettles(deletion, Home(), false);
            settledAs.insert(deleted);
            if (end == testsupport::DeletionEnd::Finished)
                EXPECT_TRUE(deleted);
        });
        EXPECT_EQ(settledAs, (std::set<bool>{false, true})) << "cut before its list was written, after it";
    }
}

// The deletion killed after each step in turn while another window is open; that window then
// registers a title, saves a colour set (from the list as it showed it before) or registers a
// route map. Its write settles the deletion first, so after the next start every entry, the new
// one too, has its own file.
TEST(DeletionCutShort, AWriteOfAWindowStillRunningSettlesTheDeletionFirst)
{
    for (const Deletion& deletion : Deletions()) {
        SCOPED_TRACE(deletion.name);
        for (int step = 1;; ++step) {
            SCOPED_TRACE("killed after step " + std::to_string(step));
            deletion.prepare(Home());
            testsupport::DeletionEnd end = testsupport::DeletionEnd::Failed;
            deletion.write(Home(), [&] {
                end = testsupport::runKilledAfterStep(step, [&] { return deletion.run(Home()); });
            });
            ASSERT_NE(end, testsupport::DeletionEnd::Failed);
            StartSettles(deletion, Home(), true);
            if (end == testsupport::DeletionEnd::Finished)
                break;
            ASSERT_LT(step, 10) << "the deletion never ends";
        }
    }
}

// The application folder copied (cp -a: a backup restored, a folder carried to another machine) or
// moved after the deletion was killed: a start on the copy or the moved folder settles that folder,
// by the names its journal gives in it, and touches nothing elsewhere; the original stays exactly
// as the deletion left it.
TEST(DeletionCutShort, ACopiedOrMovedFolderSettlesItselfAndLeavesTheOriginalAsItWas)
{
    const fs::path place = Home().parent_path() / "cut-short-folders";
    const fs::path original = place / "original";
    for (const bool copied : {true, false}) {
        SCOPED_TRACE(copied ? "copied" : "moved");
        for (const Deletion& deletion : Deletions()) {
            SCOPED_TRACE(deletion.name);
            std::set<bool> settledAs;
            ForEachStep(deletion, original, [&](testsupport::DeletionEnd, int) {
                const fs::path other = place / (copied ? "copy" : "moved");
                fs::remove_all(other);
                const std::map<std::string, std::string> left = testsupport::folderSnapshot(original);
                if (copied)
                    ASSERT_EQ(std::system(("cp -a '" + original.string() + "' '" + other.string() + "'").c_str()), 0);
                else
                    fs::rename(original, other);
                settledAs.insert(StartSettles(deletion, other, false));
                if (copied)
                    EXPECT_EQ(testsupport::folderSnapshot(original), left) << "the original is left as it was";
                else
                    EXPECT_FALSE(fs::exists(original));
            });
            EXPECT_EQ(settledAs, (std::set<bool>{false, true}));
        }
    }
    fs::remove_all(place);
}

// A map's deletion killed once its file was set aside, then a renaming of another map in a window
// still running: the renaming puts the file back before it rewrites the list, so the list it
// writes is never taken for the deletion's own; after the next start B still has its file.
TEST(DeletionCutShort, ARenamingAfterADeletionCutShortKeepsTheMapsFile)
{
    const Deletion route = RouteDeletion();
    route.prepare(Home());
    ASSERT_EQ(testsupport::runKilledAfterStep(2, [&] { return route.run(Home()); }), testsupport::DeletionEnd::Killed);
    ASSERT_FALSE(fs::exists(Home() / "ROUTAREA/B.R"));
    EXPECT_EQ(RewriteRouteMaster(RouteFolder(Home()) + "RoutMstr.dat", 0, RouteLine(Home(), "A"), RouteLine(Home(), "A") + "x"),
              RouteMasterChange::Changed);
    EXPECT_TRUE(fs::exists(Home() / "ROUTAREA/B.R"));
    EXPECT_TRUE(vd::settleLeftDeletions(Home().string()).empty());
    EXPECT_EQ(Read(Home() / "ROUTAREA/B.R"), Points("B"));
    EXPECT_EQ(ReadRouteMasterEntries(RouteFolder(Home()) + "RoutMstr.dat"),
              (std::vector<std::string>{RouteLine(Home(), "A") + "x", RouteLine(Home(), "B"), RouteLine(Home(), "C")}));
}

// Each entry the list holds now with the bytes of the file it names (nullopt: none, or no file),
// and the mark its own file holds.
struct ListedFile {
    std::string entry;
    std::optional<std::string> file;
    std::string mark;
};

struct ListKind {
    const Deletion& deletion;
    fs::path list;         // relative to the application folder
    std::string deleted;   // the entry the deletion takes
    std::string handEntry; // the entry of a line written into the list by hand (it has no file)
    std::string handLine;
    std::function<std::vector<ListedFile>(const fs::path& root)> listed;
};

std::optional<std::string> FileBytes(const fs::path& path)
{
    if (!fs::is_regular_file(path))
        return std::nullopt;
    return Read(path);
}

const std::vector<ListKind>& ListKinds()
{
    static const std::vector<ListKind> kinds = {
        {Deletions()[0], "SOURCE/BINDER.DAT", "題2", "題9", vd::utf8ToCp932("題9\r\n"),
         [](const fs::path& root) {
             std::vector<ListedFile> listed;
             const std::vector<std::string> titles = ReadBinderTitles(Binder(root));
             for (std::size_t n = 0; n < titles.size(); ++n)
                 listed.push_back({titles[n], FileBytes(root / "SOURCE" / ("Source" + std::to_string(n + 1) + ".dat")),
                                   vd::utf8ToCp932(titles[n] + "の地点")});
             return listed;
         }},
        {Deletions()[1], "ROUTAREA/RoutMstr.dat", "B", "Z", vd::utf8ToCp932(RouteLine(Home(), "Z") + "\r\n"),
         [](const fs::path& root) {
             std::vector<ListedFile> listed;
             for (const std::string& line : ReadRouteMasterEntries(RouteFolder(root) + "RoutMstr.dat")) {
                 const std::string name = RouteMasterName(line);
                 listed.push_back(
                     {name, FileBytes(root / "ROUTAREA" / (name + ".R")), vd::utf8ToCp932(name + "の地点")});
             }
             return listed;
         }},
        {Deletions()[2], "PALETTE/PLTTFILE.DAT", "二", "九", vd::utf8ToCp932("九$Atlas9.plt\r\n"),
         [](const fs::path& root) {
             std::vector<ListedFile> listed;
             for (const PaletteListEntry& set :
                  ReadPaletteList(Palette(root) + "PLTTFILE.DAT").value_or(std::vector<PaletteListEntry>{}))
                 listed.push_back(
                     {set.name, FileBytes(root / "PALETTE" / set.file), vd::utf8ToCp932(";" + set.name + "  ")});
             return listed;
         }},
    };
    return kinds;
}

// Replaces the file `name` of the list's folder as an editor saves it: a new file of new content
// takes its name.
void SavedByAnEditor(const fs::path& folder, const std::string& name)
{
    Write(folder / (name + ".editor"), Read(folder / name) + "(saved)\r\n");
    fs::rename(folder / (name + ".editor"), folder / name);
}

// What is done to the application folder after the deletion was killed, before the start.
struct Disturbance {
    const char* name;
    // `killedAfter`: the steps made (the journal written, then one a move...); `journal` as it
    // stands, with its moves' names in the list's folder.
    std::function<void(const ListKind& kind, const fs::path& root, int killedAfter, const vd::DeletionRecord& journal)>
        make;
};

const Disturbance kDisturbances[] = {
    {"the list written by hand",
     [](const ListKind& kind, const fs::path& root, int, const vd::DeletionRecord&) {
         Write(root / kind.list, Read(root / kind.list) + kind.handLine);
     }},
    {"a moved file replaced by a save",
     [](const ListKind& kind, const fs::path& root, int killedAfter, const vd::DeletionRecord& journal) {
         // The last file moved, under its new name; before any move, the first file to move.
         const int made = std::min<int>(killedAfter - 1, int(journal.moves.size()));
         const std::string name =
             made == 0 ? journal.moves.front().move.from : journal.moves[std::size_t(made - 1)].move.to;
         SavedByAnEditor((root / kind.list).parent_path(), name);
     }},
    {"a journal whose moves match nothing",
     [](const ListKind& kind, const fs::path& root, int, const vd::DeletionRecord& journal) {
         vd::DeletionRecord other = journal;
         for (vd::RecordedMove& m : other.moves) {
             m.file.inode += 1000000;
             m.content = vd::FileContent{1, 1};
         }
         const fs::path list = root / kind.list;
         Write(list.parent_path() / ("." + list.filename().string() + ".deleting"), vd::formatDeletionJournal(other));
     }},
};

// A deletion of a title, a route map and a colour set killed after each step in turn; then the
// list is written by hand (by a program that takes no lock), a moved file is replaced by an
// editor's save, or the journal's moves match no file. The start never takes that for a finished
// deletion in silence: every entry keeps its own file, or the journal is kept aside, nothing more
// moves, and the user is told which list and which entries may be mixed up.
TEST(DeletionCutShort, AListOrFileChangedSinceIsNeverTakenForTheDeletionInSilence)
{
    for (const ListKind& kind : ListKinds()) {
        for (const Disturbance& disturbance : kDisturbances) {
            SCOPED_TRACE(std::string(kind.deletion.name) + ", " + disturbance.name);
            std::set<bool> toldAs;
            ForEachStep(kind.deletion, Home(), [&](testsupport::DeletionEnd end, int step) {
                const fs::path list = Home() / kind.list;
                const fs::path journalPath = list.parent_path() / ("." + list.filename().string() + ".deleting");
                std::optional<vd::DeletionRecord> journal;
                if (end == testsupport::DeletionEnd::Killed) {
                    journal = vd::parseDeletionJournal(Read(journalPath));
                    ASSERT_TRUE(journal) << "a journal stands after each step";
                } else if (std::string(disturbance.name) != "the list written by hand") {
                    return; // no journal, nothing of the deletion left to change
                }
                disturbance.make(kind, Home(), step, journal.value_or(vd::DeletionRecord{}));
                std::map<std::string, std::string> before = testsupport::folderSnapshot(list.parent_path());

                const std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(Home().string());
                vd::leftDeletionsTold(left);

                const bool told =
                    std::any_of(left.begin(), left.end(), [](const vd::LeftDeletion& l) { return l.tells(); });
                toldAs.insert(told);
                if (told) {
                    ASSERT_EQ(left.size(), 1u);
                    EXPECT_NE(left[0].unused, vd::UnusedJournal::No);
                    EXPECT_EQ(left[0].list, vd::toWindowsPath(list.string()).value_or(""));
                    EXPECT_TRUE(left[0].unrestored.empty());
                    // The deleted entry's file first among those told: it is the first to move.
                    // Once the deletion has removed it, another file may be given its inode
                    // number, and is then taken for it under its old name.
                    ASSERT_FALSE(left[0].files.empty());
                    const vd::FileMove& first = journal->moves.front().move;
                    if (fs::exists(list.parent_path() / first.to) || !first.discard)
                        EXPECT_EQ(left[0].files.front().entry, kind.deleted);
                    const std::string kept = "." + list.filename().string() + ".deleting.0.kept";
                    EXPECT_EQ(left[0].keptAside, vd::toWindowsPath((list.parent_path() / kept).string()).value_or(""));
                    before[kept] = before["." + list.filename().string() + ".deleting"];
                    before.erase("." + list.filename().string() + ".deleting");
                    EXPECT_EQ(testsupport::folderSnapshot(list.parent_path()), before) << "nothing more moves";
                    return;
                }
                for (const ListedFile& entry : kind.listed(Home())) {
                    if (entry.file)
                        EXPECT_NE(entry.file->find(entry.mark), std::string::npos)
                            << entry.entry << " opens its own file";
                    else
                        EXPECT_EQ(entry.entry, kind.handEntry) << "only the entry written by hand has no file";
                }
            });
            EXPECT_TRUE(toldAs.count(true)) << "the user is told";
        }
    }
}

fs::path JournalOf(const fs::path& list)
{
    return list.parent_path() / ("." + list.filename().string() + ".deleting");
}

// Where the file of a move is now, told by its inode: under its new name, under its old one, or
// under neither.
enum class FileNow { Moved, NotMoved, Missing };

FileNow WhereNow(const fs::path& folder, const vd::RecordedMove& m)
{
    const auto holds = [&](const std::string& name) {
        struct stat info {};
        return ::lstat((folder / name).c_str(), &info) == 0 && info.st_ino == m.file.inode;
    };
    return holds(m.move.to) ? FileNow::Moved : holds(m.move.from) ? FileNow::NotMoved : FileNow::Missing;
}

// The files the user must be told of: each move whose file stands moved or is under neither name.
std::vector<vd::FoundFile> StandingMoved(const fs::path& folder, const std::vector<vd::RecordedMove>& moves,
                                         bool withEntries)
{
    std::vector<vd::FoundFile> files;
    for (const vd::RecordedMove& m : moves) {
        const FileNow now = WhereNow(folder, m);
        if (now == FileNow::NotMoved)
            continue;
        vd::FoundFile file{now == FileNow::Moved ? vd::FoundFile::State::Moved : vd::FoundFile::State::Missing,
                           withEntries ? m.move.entry : "", m.move.from, m.move.to};
        for (const std::string& name : {m.move.from, m.move.to})
            if (now == FileNow::Missing && fs::exists(fs::symlink_status(folder / name)))
                file.taken.push_back(name);
        files.push_back(std::move(file));
    }
    return files;
}

// A deletion of a title, a route map and a colour set killed after each step in turn, its journal
// then as the build before wrote it (no entries, no note of the list's new content). While the
// list is as recorded the start puts every file back, in silence. Once the list was rewritten (by
// the deletion itself, or with a line added by hand) that form cannot tell whose list it is: the
// journal is kept aside, nothing more moves, and the user is told which files stand moved (unless
// nothing had moved yet: then nothing of the deletion stands, and the journal goes).
TEST(DeletionCutShort, AJournalOfTheBuildBeforeIsPutBackWhileItsListIsAsRecordedElseKeptAsideAndTold)
{
    for (const ListKind& kind : ListKinds()) {
        for (const bool byHand : {false, true}) {
            SCOPED_TRACE(std::string(kind.deletion.name) + (byHand ? ", a line then added by hand" : ", as left"));
            std::set<bool> toldAs;
            ForEachStep(kind.deletion, Home(), [&](testsupport::DeletionEnd end, int) {
                const fs::path list = Home() / kind.list;
                if (end == testsupport::DeletionEnd::Killed) {
                    const std::optional<vd::DeletionRecord> today = vd::parseDeletionJournal(Read(JournalOf(list)));
                    ASSERT_TRUE(today);
                    Write(JournalOf(list), testsupport::journalOfTheBuildBefore(*today));
                    const bool asRecorded = vd::fileContentAt(list.string()) == today->listContent;
                    if (byHand)
                        Write(list, Read(list) + kind.handLine);
                    const std::vector<vd::FoundFile> standing = StandingMoved(list.parent_path(), today->moves, false);
                    std::map<std::string, std::string> before = testsupport::folderSnapshot(list.parent_path());

                    const std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(Home().string());
                    vd::leftDeletionsTold(left);

                    toldAs.insert(!left.empty());
                    if (!left.empty()) {
                        ASSERT_EQ(left.size(), 1u);
                        EXPECT_TRUE(byHand || !asRecorded);
                        EXPECT_EQ(left[0].unused, vd::UnusedJournal::OlderForm);
                        EXPECT_EQ(left[0].files, standing) << "exactly the files that stand moved";
                        const std::string kept = "." + list.filename().string() + ".deleting.0.kept";
                        before[kept] = before["." + list.filename().string() + ".deleting"];
                        before.erase("." + list.filename().string() + ".deleting");
                        EXPECT_EQ(testsupport::folderSnapshot(list.parent_path()), before) << "nothing more moves";
                        return;
                    }
                    EXPECT_TRUE(standing.empty() || (asRecorded && !byHand)) << "a list not as recorded is told";
                    EXPECT_FALSE(fs::exists(JournalOf(list)));
                }
                if (byHand) {
                    for (const ListedFile& entry : kind.listed(Home()))
                        if (entry.file)
                            EXPECT_NE(entry.file->find(entry.mark), std::string::npos) << entry.entry;
                    return;
                }
                // Put back, or the deletion ran to its end.
                const bool deleted = kind.deletion.deleted(Home());
                EXPECT_EQ(deleted, end == testsupport::DeletionEnd::Finished);
                kind.deletion.expectAgreement(Home(), deleted, false);
            });
            EXPECT_EQ(toldAs, (std::set<bool>{false, true})) << "silent before the list's rewrite, told after";
        }
    }
}

std::vector<std::string> ListLines(const fs::path& list)
{
    std::vector<std::string> lines;
    const std::string bytes = Read(list);
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(vd::cp932ToUtf8(bytes.substr(start, end - start)));
        start = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

// A list whose deletion the older forms' table runs: the deletion's moves, the lines of two
// entries it does not take, the first of them renamed shorter, and a line added by hand.
struct OlderFormList {
    const ListKind& kind;
    std::size_t moves;
    std::string other;
    std::string second;
    std::string otherRenamed;
    std::string added;
};

// How the list is found, by its lines as the deletion left them.
struct ListFound {
    const char* name;
    bool deletionsOwn; // killed once the deletion had rewritten its list (else once it had moved)
    std::function<std::vector<std::string>(std::vector<std::string>, const OlderFormList&)> byHand;
};

std::vector<std::string> Without(std::vector<std::string> lines, const std::string& line)
{
    lines.erase(std::remove(lines.begin(), lines.end(), line), lines.end());
    return lines;
}

const ListFound kListsFound[] = {
    {"unchanged", false, nullptr},
    {"the deletion's own line gone", true, nullptr},
    {"another line gone", false, [](auto lines, const OlderFormList& l) { return Without(lines, l.other); }},
    {"two lines gone", false,
     [](auto lines, const OlderFormList& l) { return Without(Without(lines, l.other), l.second); }},
    {"another entry renamed shorter", false,
     [](auto lines, const OlderFormList& l) {
         std::replace(lines.begin(), lines.end(), l.other, l.otherRenamed);
         return lines;
     }},
    {"emptied", false, [](auto, const OlderFormList&) { return std::vector<std::string>{}; }},
    {"a line added", false,
     [](auto lines, const OlderFormList& l) {
         lines.push_back(l.added);
         return lines;
     }},
};

// The deletion of `l` killed once every move was made, or once it had rewritten its list, its
// journal then as the build of `version` wrote it, the list found as `found` (by hand `inPlace`
// or by an editor's save), and the start after it.
void SettleWithAnEarlierForm(const OlderFormList& l, int version, const ListFound& found, bool inPlace)
{
    const fs::path list = Home() / l.kind.list;
    const fs::path folder = list.parent_path();
    l.kind.deletion.prepare(Home());
    const vd::FileIdentity listBefore = vd::fileIdentityAt(list.string(), false).value();
    ASSERT_EQ(testsupport::runKilledAfterStep(int(1 + l.moves + (found.deletionsOwn ? 2 : 0)),
                                              [&] { return l.kind.deletion.run(Home()); }),
              testsupport::DeletionEnd::Killed);
    const std::optional<vd::DeletionRecord> today = vd::parseDeletionJournal(Read(JournalOf(list)));
    ASSERT_TRUE(today);
    ASSERT_EQ(today->moves.size(), l.moves);
    for (const vd::RecordedMove& m : today->moves)
        ASSERT_EQ(WhereNow(folder, m), FileNow::Moved) << "every move made";
    Write(JournalOf(list), version == 1 ? testsupport::journalOfTheFirstBuild(*today, folder, listBefore)
                                        : testsupport::journalOfTheBuildBefore(*today));
    if (found.byHand) {
        std::string bytes;
        for (const std::string& line : found.byHand(ListLines(list), l))
            bytes += vd::utf8ToCp932(line) + "\r\n";
        // Later than the journal, as a hand is.
        ASSERT_TRUE(testsupport::waitPastChangeOf(JournalOf(list)));
        if (inPlace) {
            Write(list, bytes);
        } else {
            Write(folder / "saved.tmp", bytes);
            fs::rename(folder / "saved.tmp", list);
        }
    }
    const std::vector<vd::FoundFile> standing = StandingMoved(folder, today->moves, false);
    std::map<std::string, std::string> before = testsupport::folderSnapshot(folder);

    const std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(Home().string());
    vd::leftDeletionsTold(left);

    if (!found.byHand && !found.deletionsOwn) { // the list as recorded
        EXPECT_TRUE(left.empty()) << "put back in silence";
        EXPECT_FALSE(fs::exists(JournalOf(list)));
        l.kind.deletion.expectAgreement(Home(), false, false);
        return;
    }
    ASSERT_EQ(left.size(), 1u) << "told";
    EXPECT_EQ(left[0].unused, version == 1 && inPlace ? vd::UnusedJournal::ListChanged
                                                      : vd::UnusedJournal::OlderForm);
    EXPECT_EQ(left[0].files, standing) << "the files that stand moved, each";
    const std::string journal = JournalOf(list).filename().string();
    before[journal + ".0.kept"] = before[journal];
    before.erase(journal);
    EXPECT_EQ(testsupport::folderSnapshot(folder), before) << "nothing moved, nothing removed";
}

// The deletion of a title and of a colour set (which removes the set's file once it is finished)
// killed once every move was made, or once it had rewritten its list, its journal as the first
// build (version 1) or the build before (version 2) wrote it: they noted no content the deletion
// writes. Against the list as it is found, written by hand in place or by an editor's save: only
// the list as recorded is settled, its files put back, in silence; anything else (the deletion's
// own list among them, which those forms cannot tell from the others) keeps the journal aside,
// moves and removes nothing, and tells which files stand moved. So no title opens another's points
// in silence, and no file set aside is lost.
TEST(DeletionCutShort, AJournalOfAnEarlierFormSettlesOnlyTheListItRecorded)
{
    const OlderFormList lists[] = {
        {ListKinds()[0], 3, "題3", "題4", "3", "題9"},
        {ListKinds()[2], 2, "三$Atlas3.plt", "一$Atlas1.plt", "3$Atlas3.plt", "九$Atlas9.plt"},
    };
    for (const OlderFormList& l : lists)
        for (const int version : {1, 2})
            for (const ListFound& found : kListsFound)
                for (const bool inPlace : {false, true}) {
                    if (!found.byHand && inPlace)
                        continue;
                    SCOPED_TRACE(std::string(l.kind.deletion.name) + ", version " + std::to_string(version) + ", " +
                                 found.name + (!found.byHand ? "" : inPlace ? ", in place" : ", by an editor's save"));
                    SettleWithAnEarlierForm(l, version, found, inPlace);
                }
}

// A journal cut at each of its lines (at its start, or half way through it), or its header
// followed by what is no journal, after a deletion of a title, a route map and a colour set killed
// after each step in turn. It accounts for no move: the start removes it in silence only where
// nothing it may have moved stands moved (its first move read and not made, or no file changed
// since it was made); else it keeps it aside, moves nothing, and tells the files of the moves it
// still reads that stand moved, with their titles, then the files changed since it was made: those
// its lost moves put there.
TEST(DeletionCutShort, AJournalThatIsNotWholeGoesInSilenceOnlyWhereNothingItMayHaveMovedStandsMoved)
{
    for (const ListKind& kind : ListKinds()) {
        SCOPED_TRACE(kind.deletion.name);
        std::set<bool> toldAs;
        ForEachStep(kind.deletion, Home(), [&](testsupport::DeletionEnd end, int) {
            if (end != testsupport::DeletionEnd::Killed)
                return;
            const fs::path list = Home() / kind.list;
            const fs::path folder = list.parent_path();
            const std::string whole = Read(JournalOf(list));
            const std::optional<vd::DeletionRecord> record = vd::parseDeletionJournal(whole);
            ASSERT_TRUE(record);
            const std::size_t endLine = whole.find("\nend\n") + 1;
            // Each cut, with the number of its moves whose lines are whole.
            std::vector<std::pair<std::string, std::size_t>> cuts;
            std::size_t lineStart = 0;
            for (std::size_t line = 0; lineStart <= endLine; ++line) {
                const std::size_t lineEnd = whole.find('\n', lineStart) + 1;
                const std::size_t movesWhole = line < 2 ? 0 : line - 2;
                if (line > 0)
                    cuts.push_back({whole.substr(0, lineStart), movesWhole});
                cuts.push_back({whole.substr(0, lineStart + (lineEnd - lineStart) / 2), movesWhole});
                lineStart = lineEnd;
            }
            cuts.push_back({whole.substr(0, whole.find('\n') + 1) + "\x01\x7f not a journal\tat all\n", 0});
            for (const auto& [cut, movesWhole] : cuts) {
                SCOPED_TRACE("cut after " + std::to_string(cut.size()) + " bytes of " + std::to_string(whole.size()));
                Write(JournalOf(list), cut);
                const std::vector<vd::RecordedMove> read(record->moves.begin(),
                                                         record->moves.begin() + std::ptrdiff_t(movesWhole));
                const bool anyMoved = std::any_of(record->moves.begin(), record->moves.end(), [&](const auto& m) {
                    return WhereNow(folder, m) != FileNow::NotMoved;
                });
                std::map<std::string, std::string> before = testsupport::folderSnapshot(folder);

                const std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(Home().string());
                vd::leftDeletionsTold(left);

                toldAs.insert(!left.empty());
                EXPECT_EQ(!left.empty(), anyMoved) << "told exactly where something of the deletion stands";
                if (left.empty()) {
                    before.erase(JournalOf(list).filename().string());
                    EXPECT_EQ(testsupport::folderSnapshot(folder), before);
                    continue;
                }
                ASSERT_EQ(left.size(), 1u);
                EXPECT_EQ(left[0].unused, vd::UnusedJournal::CutShort);
                // The moves it reads that stand moved, with their entries, then the names the
                // others moved a file to.
                std::vector<vd::FoundFile> expected = StandingMoved(folder, read, true);
                std::set<std::string> lost;
                for (const vd::RecordedMove& m : record->moves)
                    if (WhereNow(folder, m) == FileNow::Moved)
                        lost.insert(m.move.to);
                for (const vd::FoundFile& f : expected) {
                    if (f.state == vd::FoundFile::State::Moved)
                        lost.erase(f.to);
                    for (const std::string& taken : f.taken)
                        lost.erase(taken);
                }
                for (const std::string& name : lost)
                    expected.push_back({vd::FoundFile::State::ChangedSince, "", "", name});
                EXPECT_EQ(left[0].files, expected);
                const std::string kept = JournalOf(list).filename().string() + ".0.kept";
                before[kept] = cut;
                before.erase(JournalOf(list).filename().string());
                EXPECT_EQ(testsupport::folderSnapshot(folder), before) << "nothing moves";
                // The journal the deletion made, for the next cut.
                fs::rename(folder / kept, JournalOf(list));
            }
        });
        EXPECT_EQ(toldAs, (std::set<bool>{false, true}));
    }
}

} // namespace deletioncutshorttest
