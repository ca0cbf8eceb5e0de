// The journal of a deletion: what it writes reads back, one cut short or damaged reads as none; a
// journal that a killed window left is settled by its files' identities, and one that a running
// window holds is left to it.
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/rewrite/TextFileRewrite.h"
#include "tests/platform/fs/FsTestSupport.h"
#include "tests/support/DeletionSteps.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace deletionjournaltest {

namespace fs = std::filesystem;
using namespace vd::test;

TEST(DeletionJournalFile, ReadsBackWhatItWritesAndTakesOneCutShortOrDamagedForNone)
{
    const vd::DeletionRecord record{
        2,
        {},
        vd::FileContent{30, 12345},
        {{{"Source2.dat", "Source2.dat.0.del", false}, {2049, 7}, vd::FileContent{0, 14695981039346656037u}},
         {{"地図100% a\tb\r\nc.R", "地図100% a\tb\r\nc.R.3.del", true}, {1, 18446744073709551615u}, std::nullopt}}};
    const std::string text = vd::formatDeletionJournal(record);
    EXPECT_EQ(vd::parseDeletionJournal(text), record);
    EXPECT_EQ(vd::readDeletionJournal(text).reading, vd::JournalReading::Whole);
    EXPECT_EQ(vd::parseDeletionJournal("Veldoran deletion journal 2\nlist\t0\t5\nend\n"),
              (vd::DeletionRecord{2, {}, vd::FileContent{0, 5}, {}}));
    // The journals the build before wrote (whole paths, identities alone) still read.
    EXPECT_EQ(vd::parseDeletionJournal("Veldoran deletion journal 1\nlist\t1\t2\n"
                                       "move\tkeep\t1\t3\tZ:\\f\\a\tZ:\\f\\b\nend\n"),
              (vd::DeletionRecord{1, {1, 2}, std::nullopt, {{{"Z:\\f\\a", "Z:\\f\\b", false}, {1, 3}, std::nullopt}}}));

    const std::string head = "Veldoran deletion journal 2\nlist\t1\t2\n";
    const std::string move = "move\tkeep\t1\t3\t4\t5\ta\tb\n";
    const auto moving = [&](const std::string& from, const std::string& to) {
        return head + "move\tkeep\t1\t3\t4\t5\t" + from + "\t" + to + "\nend\n";
    };
    const std::pair<const char*, std::string> cutShort[] = {
        {"empty", ""},
        {"inside its header", "Veldoran dele"},
        {"before its end", head + move},
        {"inside its end", head + move + "en"},
        {"its end without LF", head + move + "end"},
    };
    for (const auto& [name, cut] : cutShort) {
        EXPECT_EQ(vd::parseDeletionJournal(cut), std::nullopt) << name;
        EXPECT_EQ(vd::readDeletionJournal(cut).reading, vd::JournalReading::CutShort) << name;
    }
    const std::pair<const char*, std::string> damaged[] = {
        {"not a journal", "something else\n"},
        {"lines after its end", head + "end\n" + move + "end\n"},
        {"another header", "Veldoran deletion journal 3\nlist\t1\t2\nend\n"},
        {"a list without its hash", "Veldoran deletion journal 2\nlist\t1\nend\n"},
        {"a list of no content", "Veldoran deletion journal 2\nlist\t-\t-\nend\n"},
        {"a signed number", "Veldoran deletion journal 2\nlist\t-1\t2\nend\n"},
        {"a move without its target", head + "move\tkeep\t1\t3\t4\t5\ta\nend\n"},
        {"a move neither kept nor discarded", head + "move\tgone\t1\t3\t4\t5\ta\tb\nend\n"},
        {"a damaged identity", head + "move\tkeep\t1x\t3\t4\t5\ta\tb\nend\n"},
        {"a whole path", moving("/home/u/x", "b")},
        {"a Windows path", moving("a", "Z:\\home\\u\\x")},
        {"a folder up", moving("..", "b")},
        {"a name in a folder up", moving("..\\x", "b")},
        {"a name in a folder", moving("a", "out/x")},
        {"a name with NUL", moving(std::string("a\0b", 3), "b")},
        {"no name", moving("", "b")},
        {"onto itself", moving("a", "a")},
        {"an unknown escape", moving("a%41", "b")},
        {"the version 1 move of a folder", "Veldoran deletion journal 1\nlist\t1\t2\nmove\tkeep\t1\t3\tZ:\\f\\\tZ:\\f\\b\nend\n"},
        {"a version 1 move into another folder",
         "Veldoran deletion journal 1\nlist\t1\t2\nmove\tkeep\t1\t3\tZ:\\f\\a\tZ:\\g\\a\nend\n"},
        {"CR LF lines", "Veldoran deletion journal 2\r\nlist\t1\t2\r\nend\r\n"},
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
        return {{File("1.txt"), File("1.txt.0.del"), true},
                {File("2.txt"), File("1.txt"), false},
                {File("3.txt"), File("2.txt"), false}};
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
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].list, File("LIST.DAT"));
    EXPECT_FALSE(left[0].unusable);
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

// Journals in the form the build before wrote (whole paths), and in the form of today (names),
// naming files outside the list's folder: by a whole path, through "..", through a link to a
// folder elsewhere, and by a name without a folder (which the process's current folder would
// take). Whether the list is as it was (files put back) or was replaced (files set aside removed),
// nothing outside the folder changes; the journal is kept aside, nothing in the folder moves, and
// the user is told which list it concerns.
TEST_F(JournalsNamingOutside, NothingOutsideTheListsFolderChangesAndTheUserIsTold)
{
    struct Case {
        const char* name;
        std::function<std::string(const std::string& file)> path; // in the journal, for a decoy file
        int version;
    };
    const Case cases[] = {
        {"whole paths", [&](const std::string& file) { return win(decoy / file); }, 1},
        {"a folder up", [&](const std::string& file) { return win(folder) + "\\..\\" + decoy.filename().string() + "\\" + file; }, 1},
        {"a link to a folder elsewhere", [&](const std::string& file) { return win(folder / "out") + "\\" + file; }, 1},
        {"names without a folder", [](const std::string& file) { return file; }, 1},
        {"names through a folder up", [&](const std::string& file) { return "../" + decoy.filename().string() + "/" + file; }, 2},
        {"names through the link", [](const std::string& file) { return "out\\" + file; }, 2},
        {"whole paths of today", [&](const std::string& file) { return (decoy / file).string(); }, 2},
    };
    for (const Case& c : cases) {
        for (const bool listReplaced : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (listReplaced ? ", the list replaced" : ", the list as it was"));
            SetUp();
            // Run where a name without a folder would land among the decoy's files.
            cwd = fs::current_path();
            fs::current_path(decoy);
            const std::string list = listReplaced ? "1\t2" : IdentityFields(folder / "LIST.DAT");
            const std::string content = c.version == 1 ? "" : "\t-\t-";
            std::string journal = "Veldoran deletion journal " + std::to_string(c.version) + "\nlist\t" +
                                  (c.version == 1 ? list : std::string("0\t1")) + "\n";
            // Put back (the list as it was): x.dat would go to x.orig; removed (the list replaced):
            // y.dat would go.
            journal += "move\tkeep\t" + IdentityFields(decoy / "x.dat") + content + "\t" + c.path("x.orig") + "\t" +
                       c.path("x.dat") + "\n";
            journal += "move\tdiscard\t" + IdentityFields(decoy / "y.dat") + content + "\t" + c.path("y.orig") +
                       "\t" + c.path("y.dat") + "\nend\n";
            writeBytes(folder / ".LIST.DAT.deleting", journal);
            const std::map<std::string, std::string> outside = testsupport::folderSnapshot(decoy);
            std::map<std::string, std::string> inside = testsupport::folderSnapshot(folder);
            inside.erase(".LIST.DAT.deleting");

            const std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(folder.string());
            fs::current_path(cwd);

            EXPECT_EQ(testsupport::folderSnapshot(decoy), outside) << "nothing outside the list's folder changes";
            inside[".LIST.DAT.deleting.0.kept"] = journal;
            EXPECT_EQ(testsupport::folderSnapshot(folder), inside) << "nothing in it moves; the journal is kept aside";
            ASSERT_EQ(left.size(), 1u);
            EXPECT_EQ(left[0].list, File("LIST.DAT"));
            EXPECT_TRUE(left[0].unusable);
            EXPECT_TRUE(left[0].unrestored.empty());
            EXPECT_EQ(left[0].keptAside, File(".LIST.DAT.deleting.0.kept"));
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
         }},
        {"a symbolic link to a sound journal elsewhere",
         [&] {
             writeBytes(decoy / "journal", "Veldoran deletion journal 2\nlist\t0\t1\nmove\tdiscard\t" +
                                               IdentityFields(decoy / "x.dat") + "\t-\t-\tx.orig\tx.dat\nend\n");
             fs::create_symlink(decoy / "journal", folder / ".LIST.DAT.deleting");
         }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo((folder / ".LIST.DAT.deleting").c_str(), 0644), 0); }},
        {"a folder", [&] { writeBytes(folder / ".LIST.DAT.deleting" / "inside", "kept with it"); }},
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

            EXPECT_EQ(testsupport::folderSnapshot(decoy), outside);
            std::map<std::string, std::string> kept;
            for (const auto& [name, what] : inside)
                kept[name.starts_with(".LIST.DAT.deleting") ? ".LIST.DAT.deleting.0.kept" + name.substr(18) : name] = what;
            inside = kept;
            EXPECT_EQ(testsupport::folderSnapshot(folder), inside) << "kept aside under a name of its own; nothing moves";
            ASSERT_EQ(left.size(), 1u);
            EXPECT_EQ(left[0].list, File("LIST.DAT"));
            EXPECT_TRUE(left[0].unusable);
            EXPECT_EQ(left[0].keptAside, File(".LIST.DAT.deleting.0.kept"));

            // The next deletion of the list writes its own journal and runs to its end.
            if (!fs::exists(folder / "1.txt.0.del"))
                EXPECT_TRUE(DeleteFirst());
        }
    }
}

} // namespace deletionjournaltest
