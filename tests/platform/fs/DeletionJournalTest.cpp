// The journal of a deletion: what it writes reads back, one cut short or damaged reads as none; a
// journal that a killed window left is settled by its files' identities, and one that a running
// window holds is left to it.
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/rewrite/AppendLock.h"
#include "platform/fs/rewrite/LockWait.h"
#include "platform/fs/rewrite/TextFileRewrite.h"
#include "platform/fs/rewrite/UntoldDeletions.h"
#include "tests/platform/fs/FsTestSupport.h"
#include "tests/support/DeletionSteps.h"
#include "tests/support/EarlierJournals.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderSnapshot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace deletionjournaltest {

namespace fs = std::filesystem;
using namespace vd::test;

TEST(DeletionJournalFile, ReadsBackWhatItWritesAndTakesOneCutShortOrDamagedForNone)
{
    vd::DeletionRecord record{3,
                              {},
                              vd::FileContent{30, 12345},
                              {{{"Source2.dat", "Source2.dat.0.del", false, "京都の寺"},
                                {2049, 7},
                                vd::FileContent{0, 14695981039346656037u}},
                               {{"地図100% a\tb\r\nc.R", "地図100% a\tb\r\nc.R.3.del", true, "地図100% a\tb"},
                                {1, 18446744073709551615u},
                                std::nullopt},
                               {{"3.txt", "2.txt", false, ""}, {1, 9}, std::nullopt}},
                              std::nullopt};
    const std::string text = vd::formatDeletionJournal(record);
    EXPECT_EQ(vd::parseDeletionJournal(text), record);
    EXPECT_EQ(vd::readDeletionJournal(text).reading, vd::JournalReading::Whole);
    // The list's new content noted once the moves are made; a note cut short while it was added
    // is none (the list is replaced only after it).
    const std::string noted = vd::formatWrittenLine({25, 678});
    EXPECT_EQ(text + noted, vd::formatDeletionJournal([&] {
                  vd::DeletionRecord written = record;
                  written.written = vd::FileContent{25, 678};
                  return written;
              }()));
    EXPECT_EQ(vd::parseDeletionJournal(text + noted)->written, (vd::FileContent{25, 678}));
    for (std::size_t cut = 0; cut < noted.size(); ++cut)
        EXPECT_EQ(vd::parseDeletionJournal(text + noted.substr(0, cut)), record) << noted.substr(0, cut);
    EXPECT_EQ(vd::parseDeletionJournal("Veldoran deletion journal 3\nlist\t0\t5\nend\n"),
              (vd::DeletionRecord{3, {}, vd::FileContent{0, 5}, {}, std::nullopt}));
    // The journals of the builds before still read: names without entries, and whole paths with
    // identities alone.
    EXPECT_EQ(
        vd::parseDeletionJournal("Veldoran deletion journal 2\nlist\t0\t5\n"
                                 "move\tkeep\t1\t3\t4\t5\ta\tb\nend\n"),
        (vd::DeletionRecord{
            2, {}, vd::FileContent{0, 5}, {{{"a", "b", false, ""}, {1, 3}, vd::FileContent{4, 5}}}, std::nullopt}));
    EXPECT_EQ(
        vd::parseDeletionJournal("Veldoran deletion journal 1\nlist\t1\t2\n"
                                 "move\tkeep\t1\t3\tZ:\\f\\a\tZ:\\f\\b\nend\n"),
        (vd::DeletionRecord{
            1, {1, 2}, std::nullopt, {{{"Z:\\f\\a", "Z:\\f\\b", false, ""}, {1, 3}, std::nullopt}}, std::nullopt}));

    const std::string head = "Veldoran deletion journal 3\nlist\t1\t2\n";
    const std::string move = "move\tkeep\t1\t3\t4\t5\ta\tb\t題\n";
    const auto moving = [&](const std::string& from, const std::string& to) {
        return head + "move\tkeep\t1\t3\t4\t5\t" + from + "\t" + to + "\t題\nend\n";
    };
    // Cut short, or followed by what is no journal: its first moves, those of its whole lines, are
    // read for the settling to look at.
    const std::vector<vd::RecordedMove> first = {{{"a", "b", false, "題"}, {1, 3}, vd::FileContent{4, 5}}};
    const std::tuple<const char*, std::string, std::vector<vd::RecordedMove>> cutShort[] = {
        {"empty", "", {}},
        {"inside its header", "Veldoran dele", {}},
        {"inside its list line", head.substr(0, head.size() - 3), {}},
        {"inside its first move", head + move.substr(0, 20), {}},
        {"before its end", head + move, first},
        {"inside its end", head + move + "en", first},
        {"its end without LF", head + move + "end", first},
        {"its header followed by what is no journal", head + "\x01\x7fnot a journal\n" + move, {}},
        {"a move followed by what is no journal", head + move + "\x01\x7fnot a journal\n" + move, first},
    };
    for (const auto& [name, cut, moves] : cutShort) {
        EXPECT_EQ(vd::parseDeletionJournal(cut), std::nullopt) << name;
        const vd::ReadJournal read = vd::readDeletionJournal(cut);
        EXPECT_EQ(read.reading, vd::JournalReading::CutShort) << name;
        EXPECT_EQ(read.record.moves, moves) << name;
    }
    const std::pair<const char*, std::string> damaged[] = {
        {"not a journal", "something else\n"},
        {"lines after its end", head + "end\n" + move + "end\n"},
        {"a damaged note after its end", head + move + "end\nwritten\t1\tx\n"},
        {"two notes after its end", head + move + "end\nwritten\t1\t2\nwritten\t1\t2\n"},
        {"a note cut inside something else", head + move + "end\nwritten\t1\t2x"},
        {"a note in a journal of version 2", "Veldoran deletion journal 2\nlist\t1\t2\nend\nwritten\t1\t2\n"},
        {"another header", "Veldoran deletion journal 4\nlist\t1\t2\nend\n"},
        {"a list without its hash", "Veldoran deletion journal 3\nlist\t1\nend\n"},
        {"a list of no content", "Veldoran deletion journal 3\nlist\t-\t-\nend\n"},
        {"a signed number", "Veldoran deletion journal 3\nlist\t-1\t2\nend\n"},
        {"a move without its entry", head + "move\tkeep\t1\t3\t4\t5\ta\tb\nend\n"},
        {"a move of version 2 with an entry", "Veldoran deletion journal 2\nlist\t1\t2\n" + move + "end\n"},
        {"a move neither kept nor discarded", head + "move\tgone\t1\t3\t4\t5\ta\tb\t題\nend\n"},
        {"a damaged identity", head + "move\tkeep\t1x\t3\t4\t5\ta\tb\t題\nend\n"},
        {"an entry with an unknown escape", head + "move\tkeep\t1\t3\t4\t5\ta\tb\t%zz\nend\n"},
        {"a whole path", moving("/home/u/x", "b")},
        {"a Windows path", moving("a", "Z:\\home\\u\\x")},
        {"a folder up", moving("..", "b")},
        {"a name in a folder up", moving("..\\x", "b")},
        {"a name in a folder", moving("a", "out/x")},
        {"a name with NUL", moving(std::string("a\0b", 3), "b")},
        {"no name", moving("", "b")},
        {"onto itself", moving("a", "a")},
        {"an unknown escape", moving("a%41", "b")},
        {"the version 1 move of a folder",
         "Veldoran deletion journal 1\nlist\t1\t2\nmove\tkeep\t1\t3\tZ:\\f\\\tZ:\\f\\b\nend\n"},
        {"a version 1 move into another folder",
         "Veldoran deletion journal 1\nlist\t1\t2\nmove\tkeep\t1\t3\tZ:\\f\\a\tZ:\\g\\a\nend\n"},
        {"CR LF lines", "Veldoran deletion journal 3\r\nlist\t1\t2\r\nend\r\n"},
    };
    for (const auto& [name, bad] : damaged) {
        EXPECT_EQ(vd::parseDeletionJournal(bad), std::nullopt) << name;
        EXPECT_EQ(vd::readDeletionJournal(bad).reading, vd::JournalReading::Damaged) << name;
    }
    // Neither the list nor the journal itself is ever moved.
    for (const char* own : {"LIST.DAT", ".LIST.DAT.deleting"})
        EXPECT_EQ(vd::readDeletionJournal(moving(own, "b"), "LIST.DAT", ".LIST.DAT.deleting").reading,
                  vd::JournalReading::Damaged)
            << own;
}

// A list whose line n names what file <n>.txt holds, and the deletion of its first line: the
// first file set aside to go, the others one number down.
class ListedFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = scratchFolder() / "journal" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeBytes(folder / "LIST.DAT", "A\r\nB\r\nC\r\n");
        for (const char* n : {"1", "2", "3"})
            writeBytes(folder / (std::string(n) + ".txt"), std::string(1, char('A' + (n[0] - '1'))));
    }
    std::string File(const std::string& name) const { return win(folder / name); }
    std::vector<vd::FileMove> Moves() const
    {
        return {{File("1.txt"), File("1.txt.0.del"), true, "A"},
                {File("2.txt"), File("1.txt"), false, "B"},
                {File("3.txt"), File("2.txt"), false, "C"}};
    }
    // The deletion as a window makes it; a list that cannot be written (a full disk) puts every
    // file back.
    bool DeleteFirst(bool fullDisk = false) const
    {
        vd::TextFileRewrite list(File("LIST.DAT"));
        if (!list.readWhole())
            return false;
        vd::DeletionJournal journal(list, File("LIST.DAT"));
        if (!journal.ready() || !journal.record(Moves()))
            return false;
        for (std::size_t i = 0; i < Moves().size(); ++i)
            if (!journal.move(i))
                return false;
        list.lines().erase(0);
        std::optional<testsupport::FileSizeLimit> full;
        if (fullDisk)
            full.emplace(0);
        return journal.writeList();
    }
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path folder;
};

// A move the file system refuses (the watch refuses it here, as it would on any file system and
// for any user): the moves made go back, the list stays, and the journal goes.
TEST_F(ListedFiles, AMoveThatFailsPutsBackEveryMoveMade)
{
    for (std::size_t refused = 0; refused < 3; ++refused) {
        SCOPED_TRACE("move " + std::to_string(refused) + " refused");
        SetUp();
        vd::watchDeletionSteps([&](vd::DeletionStep step, const vd::FileMove& move) {
            return step != vd::DeletionStep::Moving || move != Moves()[refused];
        });
        EXPECT_FALSE(DeleteFirst());
        vd::watchDeletionSteps({});
        EXPECT_EQ(readBytes(folder / "LIST.DAT"), "A\r\nB\r\nC\r\n");
        EXPECT_EQ(Names(), (std::set<std::string>{"1.txt", "2.txt", "3.txt", "LIST.DAT"}));
        for (const char* n : {"1", "2", "3"})
            EXPECT_EQ(readBytes(folder / (std::string(n) + ".txt")), std::string(1, char('A' + (n[0] - '1'))));
    }
}

// Killed after both later files moved, the deletion leaves B in 1.txt and 2.txt free; another
// program writes a file of its own there. The settling puts nothing over it and leaves it alone:
// the files that cannot go back stay where they are and are told by their names.
TEST_F(ListedFiles, AFileThatTookAFreedNameIsNeverTakenForTheOneMovedAndTheOthersAreTold)
{
    // The journal, the first file set aside, 2.txt to 1.txt: three steps.
    ASSERT_EQ(testsupport::runKilledAfterStep(3, [&] { return DeleteFirst(); }), testsupport::DeletionEnd::Killed);
    writeBytes(folder / "2.txt", "another program's");

    const std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(folder.string());
    vd::leftDeletionsTold(left);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].list, File("LIST.DAT"));
    EXPECT_EQ(left[0].unused, vd::UnusedJournal::No);
    const std::vector<vd::FileMove> unrestored = left[0].unrestored;
    EXPECT_EQ(unrestored, (std::vector<vd::FileMove>{Moves()[1], Moves()[0]}));
    EXPECT_EQ(readBytes(folder / "2.txt"), "another program's");
    EXPECT_EQ(readBytes(folder / "1.txt"), "B");
    EXPECT_EQ(readBytes(folder / "1.txt.0.del"), "A");
    EXPECT_EQ(readBytes(folder / "3.txt"), "C") << "C was never moved";
    EXPECT_EQ(readBytes(folder / "LIST.DAT"), "A\r\nB\r\nC\r\n");
    EXPECT_EQ(Names(), (std::set<std::string>{"1.txt", "1.txt.0.del", "2.txt", "3.txt", "LIST.DAT"}))
        << "the journal goes: its files are told";

    const std::string told = vd::withUnrestoredFiles("削除できません。", unrestored);
    EXPECT_EQ(told.rfind("削除できません。\n次のファイルを元の名前に戻せませんでした。", 0), 0u) << told;
    EXPECT_NE(told.find("\n" + File("1.txt") + " (元の名前: 2.txt)"), std::string::npos) << told;
    EXPECT_NE(told.find("\n" + File("1.txt.0.del") + " (元の名前: 1.txt)"), std::string::npos) << told;
    EXPECT_EQ(vd::withUnrestoredFiles("削除できません。", {}), "削除できません。");
}

// A window that is still working on its deletion holds its journal: once it has replaced the
// list (it then removes what it set aside), and while it puts its files back after a list it
// could not write. Another window's start leaves the journal to it; another window's lock of the
// list waits for it, bounded, and tells that another window is writing. The window then ends its
// deletion as it would have.
TEST_F(ListedFiles, AJournalThatARunningWindowHoldsIsLeftToIt)
{
    struct Case {
        const char* name;
        vd::DeletionStep held;
        bool fullDisk; // the list cannot be written
        std::string listAfter;
        std::set<std::string> namesAfter;
    };
    const Case cases[] = {
        {"the list replaced", vd::DeletionStep::ListWritten, false, "B\r\nC\r\n", {"1.txt", "2.txt", "LIST.DAT"}},
        {"files going back", vd::DeletionStep::PuttingBack, true, "A\r\nB\r\nC\r\n",
         {"1.txt", "2.txt", "3.txt", "LIST.DAT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        testsupport::HeldDeletion window(c.held, [&] { return DeleteFirst(c.fullDisk); });
        ASSERT_TRUE(window.held());
        const std::set<std::string> whileHeld = Names();
        const std::string listWhileHeld = readBytes(folder / "LIST.DAT");
        ASSERT_TRUE(whileHeld.count(".LIST.DAT.deleting"));

        EXPECT_TRUE(vd::settleLeftDeletions(folder.string()).empty());
        EXPECT_EQ(Names(), whileHeld);
        EXPECT_EQ(readBytes(folder / "LIST.DAT"), listWhileHeld);
        {
            const vd::TextFileRewrite list(File("LIST.DAT"));
            EXPECT_FALSE(list.readWhole());
            EXPECT_EQ(list.problem().kind, vd::RewriteProblem::Kind::Busy);
        }
        EXPECT_EQ(Names(), whileHeld);

        EXPECT_EQ(window.finish(), !c.fullDisk);
        EXPECT_EQ(readBytes(folder / "LIST.DAT"), c.listAfter);
        EXPECT_EQ(Names(), c.namesAfter);
        EXPECT_EQ(readBytes(folder / "1.txt"), c.fullDisk ? "A" : "B");
        EXPECT_EQ(readBytes(folder / "2.txt"), c.fullDisk ? "B" : "C");
    }
}

std::string IdentityFields(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return std::to_string(info.st_dev) + "\t" + std::to_string(info.st_ino);
}

// The list's folder, with a folder of someone else's files beside it and a link in the list's
// folder that leads there.
class JournalsNamingOutside : public ListedFiles {
protected:
    void SetUp() override
    {
        ListedFiles::SetUp();
        decoy = folder.parent_path() / (folder.filename().string() + "-decoy");
        fs::remove_all(decoy);
        writeBytes(decoy / "x.dat", "someone else's x");
        writeBytes(decoy / "y.dat", "someone else's y");
        fs::create_directory_symlink(decoy, folder / "out");
    }
    void TearDown() override
    {
        if (!cwd.empty())
            fs::current_path(cwd);
    }

    fs::path decoy;
    fs::path cwd;
};

std::string ContentFields(const fs::path& path)
{
    const std::optional<vd::FileContent> content = vd::fileContentAt(path.string());
    EXPECT_TRUE(content) << path;
    return content ? std::to_string(content->size) + "\t" + std::to_string(content->hash) : std::string();
}

// Journals in the forms the builds before wrote (whole paths; names), and in the form of today
// (names with entries), naming files outside the list's folder: by a whole path, through "..",
// through a link to a folder elsewhere, and by a name without a folder (which the process's
// current folder would take). Each with the list as the journal recorded it (its files would be
// put back) and as the deletion wrote it (its files set aside would be removed): nothing outside
// the folder changes; the journal is kept aside, nothing in the folder moves, and the user is
// told which list it concerns.
TEST_F(JournalsNamingOutside, NothingOutsideTheListsFolderChangesAndTheUserIsTold)
{
    struct Case {
        const char* name;
        std::function<std::string(const std::string& file)> path; // in the journal, for a decoy file
        std::vector<int> versions;
    };
    const Case cases[] = {
        {"whole paths", [&](const std::string& file) { return win(decoy / file); }, {1}},
        {"a folder up",
         [&](const std::string& file) { return win(folder) + "\\..\\" + decoy.filename().string() + "\\" + file; },
         {1}},
        {"a link to a folder elsewhere",
         [&](const std::string& file) { return win(folder / "out") + "\\" + file; },
         {1}},
        {"names without a folder", [](const std::string& file) { return file; }, {1}},
        {"names through a folder up",
         [&](const std::string& file) { return "../" + decoy.filename().string() + "/" + file; },
         {2, 3}},
        {"names through the link", [](const std::string& file) { return "out\\" + file; }, {2, 3}},
        {"whole paths of today", [&](const std::string& file) { return (decoy / file).string(); }, {2, 3}},
    };
    for (const Case& c : cases) {
        for (const int version : c.versions) {
            for (const bool listReplaced : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + ", version " + std::to_string(version) +
                             (listReplaced ? ", the list replaced" : ", the list as it was"));
                SetUp();
                // Run where a name without a folder would land among the decoy's files.
                cwd = fs::current_path();
                fs::current_path(decoy);
                const std::string listNow =
                    version == 1 ? IdentityFields(folder / "LIST.DAT") : ContentFields(folder / "LIST.DAT");
                const std::string content = version == 1 ? "" : "\t-\t-";
                const std::string entry = version == 3 ? "\t題" : "";
                std::string journal = "Veldoran deletion journal " + std::to_string(version) + "\nlist\t" +
                                      (listReplaced ? std::string("1\t2") : listNow) + "\n";
                // Put back (the list as it was): x.dat would go to x.orig; removed (the list replaced):
                // y.dat would go.
                journal += "move\tkeep\t" + IdentityFields(decoy / "x.dat") + content + "\t" + c.path("x.orig") + "\t" +
                           c.path("x.dat") + entry + "\n";
                journal += "move\tdiscard\t" + IdentityFields(decoy / "y.dat") + content + "\t" + c.path("y.orig") +
                           "\t" + c.path("y.dat") + entry + "\nend\n";
                // Today's journal says what the deletion wrote; the builds before took any other list
                // for it.
                if (version == 3 && listReplaced)
                    journal += "written\t" + listNow + "\n";
                writeBytes(folder / ".LIST.DAT.deleting", journal);
                const std::map<std::string, std::string> outside = testsupport::folderSnapshot(decoy);
                std::map<std::string, std::string> inside = testsupport::folderSnapshot(folder);
                inside.erase(".LIST.DAT.deleting");

                const std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(folder.string());
                vd::leftDeletionsTold(left);
                fs::current_path(cwd);

                EXPECT_EQ(testsupport::folderSnapshot(decoy), outside) << "nothing outside the list's folder changes";
                inside[".LIST.DAT.deleting.0.kept"] = journal;
                EXPECT_EQ(testsupport::folderSnapshot(folder), inside)
                    << "nothing in it moves; the journal is kept aside";
                ASSERT_EQ(left.size(), 1u);
                EXPECT_EQ(left[0].list, File("LIST.DAT"));
                EXPECT_EQ(left[0].unused, vd::UnusedJournal::Damaged);
                EXPECT_TRUE(left[0].unrestored.empty());
                EXPECT_EQ(left[0].keptAside, File(".LIST.DAT.deleting.0.kept"));
            }
        }
    }
}

// A journal that cannot be used: one complete but with a damaged field, written by a deletion
// that was killed once it had moved two files; a symbolic link (to a sound journal elsewhere), a
// FIFO or a folder under the journal's name. The start, or a window taking the list's lock, keeps
// it aside, moves nothing, and tells which list it concerns; the list's next deletion is not held
// up by it (after the damaged journal the files stand as the killed deletion left them, for the
// user to look at).
TEST_F(JournalsNamingOutside, AJournalThatCannotBeUsedIsKeptAsideAndToldAndNothingMoves)
{
    struct Case {
        const char* name;
        std::function<void()> make; // what stands under the journal's name
        vd::UnusedJournal why;
        vd::FoundEntry found; // what the user is told stands under the journal's name
    };
    const Case cases[] = {
        {"a complete journal with a damaged field",
         [&] {
             ASSERT_EQ(testsupport::runKilledAfterStep(3, [&] { return DeleteFirst(); }),
                       testsupport::DeletionEnd::Killed);
             std::string journal = readBytes(folder / ".LIST.DAT.deleting");
             ASSERT_NE(journal.find("\tkeep\t"), std::string::npos);
             journal.replace(journal.find("\tkeep\t"), 6, "\tkexp\t");
             writeBytes(folder / ".LIST.DAT.deleting", journal);
         },
         vd::UnusedJournal::Damaged, vd::FoundEntry::File},
        {"a symbolic link to a sound journal elsewhere",
         [&] {
             writeBytes(decoy / "journal", "Veldoran deletion journal 2\nlist\t0\t1\nmove\tdiscard\t" +
                                               IdentityFields(decoy / "x.dat") + "\t-\t-\tx.orig\tx.dat\nend\n");
             fs::create_symlink(decoy / "journal", folder / ".LIST.DAT.deleting");
         },
         vd::UnusedJournal::NotAFile, vd::FoundEntry::Link},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo((folder / ".LIST.DAT.deleting").c_str(), 0644), 0); },
         vd::UnusedJournal::NotAFile, vd::FoundEntry::Fifo},
        {"a folder", [&] { writeBytes(folder / ".LIST.DAT.deleting" / "inside", "kept with it"); },
         vd::UnusedJournal::NotAFile, vd::FoundEntry::Folder},
    };
    for (const bool byTheStart : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (byTheStart ? ", met by the start" : ", met by a window's lock"));
            SetUp();
            c.make();
            const std::map<std::string, std::string> outside = testsupport::folderSnapshot(decoy);
            std::map<std::string, std::string> inside = testsupport::folderSnapshot(folder);

            std::vector<vd::LeftDeletion> left;
            if (byTheStart) {
                left = vd::settleLeftDeletions(folder.string());
            } else {
                const vd::GatheredLeftDeletions told;
                const vd::TextFileRewrite list(File("LIST.DAT"));
                EXPECT_TRUE(list.readWhole());
                left = told.told();
            }
            vd::leftDeletionsTold(left);

            EXPECT_EQ(testsupport::folderSnapshot(decoy), outside);
            std::map<std::string, std::string> kept;
            for (const auto& [name, what] : inside)
                kept[name.starts_with(".LIST.DAT.deleting") ? ".LIST.DAT.deleting.0.kept" + name.substr(18) : name] = what;
            inside = kept;
            EXPECT_EQ(testsupport::folderSnapshot(folder), inside) << "kept aside under a name of its own; nothing moves";
            ASSERT_EQ(left.size(), 1u);
            EXPECT_EQ(left[0].list, File("LIST.DAT"));
            EXPECT_EQ(left[0].unused, c.why);
            EXPECT_EQ(left[0].found, c.found);
            EXPECT_EQ(left[0].keptAside, File(".LIST.DAT.deleting.0.kept"));

            // The next deletion of the list writes its own journal and runs to its end.
            if (!fs::exists(folder / "1.txt.0.del"))
                EXPECT_TRUE(DeleteFirst());
        }
    }
}

// A journal in the form of an earlier build (whole paths, identities), as that build wrote it for
// the deletion killed once it had moved two files. While the list is the file it was, its files
// go back; a list replaced since may be the deletion's own or anyone's (that form does not tell),
// so the journal is then kept aside, nothing moves, and the user is told.
TEST_F(ListedFiles, ASoundJournalOfTheFirstFormIsSettled)
{
    for (const bool listReplaced : {false, true}) {
        SCOPED_TRACE(listReplaced ? "the list replaced" : "the list as it was");
        SetUp();
        ASSERT_EQ(testsupport::runKilledAfterStep(3, [&] { return DeleteFirst(); }), testsupport::DeletionEnd::Killed);
        const std::optional<vd::DeletionRecord> written =
            vd::parseDeletionJournal(readBytes(folder / ".LIST.DAT.deleting"));
        ASSERT_TRUE(written);
        writeBytes(folder / ".LIST.DAT.deleting",
                   testsupport::journalOfTheFirstBuild(*written, folder,
                                                       vd::fileIdentityAt((folder / "LIST.DAT").string(), false).value()));
        if (listReplaced) {
            writeBytes(folder / "LIST.DAT.new", "B\r\nC\r\n");
            fs::rename(folder / "LIST.DAT.new", folder / "LIST.DAT");
        }
        std::map<std::string, std::string> killed = testsupport::folderSnapshot(folder);

        const std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(folder.string());
        vd::leftDeletionsTold(left);

        if (!listReplaced) {
            EXPECT_TRUE(left.empty());
            EXPECT_EQ(Names(), (std::set<std::string>{"1.txt", "2.txt", "3.txt", "LIST.DAT"}));
            for (const char* n : {"1", "2", "3"})
                EXPECT_EQ(readBytes(folder / (std::string(n) + ".txt")), std::string(1, char('A' + (n[0] - '1'))));
            continue;
        }
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].unused, vd::UnusedJournal::OlderForm);
        // Only the two files moved are told; 3.txt never moved.
        EXPECT_EQ(left[0].files, (std::vector<vd::FoundFile>{{vd::FoundFile::State::Moved, "", "1.txt", "1.txt.0.del"},
                                                             {vd::FoundFile::State::Moved, "", "2.txt", "1.txt"}}));
        killed[".LIST.DAT.deleting.0.kept"] = killed[".LIST.DAT.deleting"];
        killed.erase(".LIST.DAT.deleting");
        EXPECT_EQ(testsupport::folderSnapshot(folder), killed) << "nothing moves";
    }
}

// The journal of another window's deletion that is still being finished (it removes what it set
// aside): a window taking the list's lock waits for it as for the lock itself, repainting its
// windows meanwhile (the tick), and goes on once the other window is done.
TEST_F(ListedFiles, TheWaitForAJournalKeepsTheWindowsPainted)
{
    testsupport::HeldDeletion window(vd::DeletionStep::ListWritten, [&] { return DeleteFirst(); });
    ASSERT_TRUE(window.held());
    int ticks = 0;
    bool finished = false;
    const std::function<void()> previous = vd::setLockWaitTick([&] {
        // The other window goes on only once this one's wait has repainted.
        if (++ticks == 1)
            finished = window.finish();
    });
    const vd::AppendLock lock((folder / "LIST.DAT").string());
    vd::setLockWaitTick(previous);
    EXPECT_EQ(lock.state(), vd::AppendLock::State::Held);
    EXPECT_GE(ticks, 1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(readBytes(folder / "LIST.DAT"), "B\r\nC\r\n");
    EXPECT_EQ(Names(), (std::set<std::string>{"1.txt", "2.txt", "LIST.DAT"}));
}

// 1,001 journals kept aside beside the list (as a list whose deletions met unusable journals for
// years would have) and one more that cannot be used under the journal's name: the next deletion
// keeps that one aside too and runs to its end; at most ten are kept, the newest.
TEST_F(ListedFiles, KeptJournalsAreBoundedAndNeverHoldUpTheNextDeletion)
{
    for (int n = 0; n <= 1000; ++n)
        writeBytes(folder / (".LIST.DAT.deleting." + std::to_string(n) + ".kept"),
                   "an old journal " + std::to_string(n));
    // Older than the one kept now, whatever the clock's resolution.
    for (int n = 0; n <= 1000; ++n)
        fs::last_write_time(folder / (".LIST.DAT.deleting." + std::to_string(n) + ".kept"),
                            fs::file_time_type::clock::now() - std::chrono::hours(1) + std::chrono::seconds(n));
    const std::string damaged = "Veldoran deletion journal 3\nlist\tdamaged\nend\n";
    writeBytes(folder / ".LIST.DAT.deleting", damaged);

    std::vector<vd::LeftDeletion> told;
    {
        const vd::GatheredLeftDeletions gathered;
        EXPECT_TRUE(DeleteFirst());
        told = gathered.told();
    }
    vd::leftDeletionsTold(told);
    EXPECT_EQ(readBytes(folder / "LIST.DAT"), "B\r\nC\r\n");
    EXPECT_EQ(readBytes(folder / "1.txt"), "B");
    EXPECT_EQ(readBytes(folder / "2.txt"), "C");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].unused, vd::UnusedJournal::Damaged);
    ASSERT_FALSE(told[0].keptAside.empty());
    std::set<std::string> kept;
    for (const std::string& name : Names())
        if (name.starts_with(".LIST.DAT.deleting."))
            kept.insert(readBytes(folder / name));
    std::set<std::string> newest = {damaged};
    for (int n = 992; n <= 1000; ++n)
        newest.insert("an old journal " + std::to_string(n));
    EXPECT_EQ(kept, newest);
    EXPECT_EQ(readBytes(folder / told[0].keptAside.substr(told[0].keptAside.rfind('\\') + 1)), damaged);
}

// A journal beside a folder or a FIFO that has the name of its list (no list file, so no lock of
// one): the start keeps it aside and tells, and never waits on the FIFO.
TEST_F(ListedFiles, AJournalBesideAFolderOrAFifoIsKeptAsideAndTold)
{
    const std::string journal = "Veldoran deletion journal 3\nlist\t1\t2\nend\n";
    writeBytes(folder / "SOURCE" / "inside.txt", "a file of the folder");
    writeBytes(folder / ".SOURCE.deleting", journal);
    ASSERT_EQ(::mkfifo((folder / "PIPE").c_str(), 0644), 0);
    writeBytes(folder / ".PIPE.deleting", journal);
    std::map<std::string, std::string> before = testsupport::folderSnapshot(folder);

    std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(folder.string());
    vd::leftDeletionsTold(left);

    std::sort(left.begin(), left.end(), [](const auto& a, const auto& b) { return a.list < b.list; });
    ASSERT_EQ(left.size(), 2u);
    for (const auto& [told, list, found] :
         {std::tuple{left[0], "PIPE", vd::FoundEntry::Fifo}, std::tuple{left[1], "SOURCE", vd::FoundEntry::Folder}}) {
        EXPECT_EQ(told.list, File(list));
        EXPECT_EQ(told.unused, vd::UnusedJournal::NotAList);
        EXPECT_EQ(told.found, found);
        EXPECT_EQ(told.keptAside, File("." + std::string(list) + ".deleting.0.kept"));
        before["." + std::string(list) + ".deleting.0.kept"] = before["." + std::string(list) + ".deleting"];
        before.erase("." + std::string(list) + ".deleting");
    }
    EXPECT_EQ(testsupport::folderSnapshot(folder), before);
}

} // namespace deletionjournaltest
