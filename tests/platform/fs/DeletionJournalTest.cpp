// The journal of a deletion: what it writes reads back, one cut short or damaged reads as none; a
// journal that a killed window left is settled by its files' identities, and one that a running
// window holds is left to it.
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/rewrite/TextFileRewrite.h"
#include "tests/platform/fs/FsTestSupport.h"
#include "tests/support/DeletionSteps.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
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

} // namespace deletionjournaltest
