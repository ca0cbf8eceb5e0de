// A deletion cut short that a window meets when it takes a list's lock (a registration, a save, a
// repaint): its files that cannot go back, and a journal that cannot be used, are told once the
// lock has gone, never while it is held, and each only once however often a lock meets it (a
// journal that cannot be moved aside is met by every lock).
#include "app/shell/LeftDeletions.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/rewrite/TextFileRewrite.h"
#include "platform/fs/rewrite/UntoldDeletions.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DeletionSteps.h"
#include "tests/support/EarlierJournals.h"
#include "tests/support/FileClock.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/UnwritableFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

namespace {

namespace fs = std::filesystem;

std::string Win(const fs::path& path) { return vd::toWindowsPath(path.string()).value_or(""); }

} // namespace

TEST(LeftDeletionsTold, WhatAWindowsLockSettledIsToldOnceTheLockIsGoneAndOnlyOnce)
{
    const fs::path folder = fs::path(std::getenv("VELDORAN_HOME")) / "told" / "LISTS";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "LIST.DAT", std::ios::binary) << "A\r\nB\r\n";
    std::ofstream(folder / "1.txt", std::ios::binary) << "A";
    std::ofstream(folder / "2.txt", std::ios::binary) << "B";
    const std::vector<vd::FileMove> moves = {{Win(folder / "1.txt"), Win(folder / "1.txt.0.del"), true, "A"},
                                             {Win(folder / "2.txt"), Win(folder / "1.txt"), false, "B"}};
    // The journal and both moves, then killed; another program takes the name 2.txt left.
    ASSERT_EQ(testsupport::movesKilledAfterStep(3, Win(folder / "LIST.DAT"), moves), testsupport::DeletionEnd::Killed);
    std::ofstream(folder / "2.txt", std::ios::binary) << "another program's";
    // Another list's journal is a FIFO.
    std::ofstream(folder / "OTHER.DAT", std::ios::binary) << "X\r\n";
    ASSERT_EQ(::mkfifo((folder / ".OTHER.DAT.deleting").c_str(), 0644), 0);
    // A third list's journal is damaged, and its name so long that no name is left to keep it
    // aside under: it stays, and every lock of the list meets it again.
    const std::string longList = std::string(240, 'L') + ".DAT";
    std::ofstream(folder / longList, std::ios::binary) << "Y\r\n";
    std::ofstream(folder / ("." + longList + ".deleting"), std::ios::binary)
        << "Veldoran deletion journal 3\ndamaged\nend\n";

    auto script = vd::ui::Script::install();
    TellLeftDeletionsWhenFree();
    for (int time = 0; time < 2; ++time) {
        const std::size_t toldBefore = script->messageBoxes().size();
        for (const std::string& list : {std::string("LIST.DAT"), std::string("OTHER.DAT"), longList}) {
            const vd::TextFileRewrite held(Win(folder / list));
            EXPECT_TRUE(held.readWhole());
            EXPECT_EQ(script->messageBoxes().size(), toldBefore) << "never while the lock is held";
        }
        script->fireTimers();
    }
    EXPECT_TRUE(script->activeTimers().empty());
    ASSERT_EQ(script->messageBoxes().size(), 1u) << "told once";
    const std::string& told = script->messageBoxes()[0].text;
    EXPECT_EQ(told.rfind(kLeftDeletionsMessage, 0), 0u) << told;
    for (const std::string& named :
         {"\n一覧 " + Win(folder / "OTHER.DAT") + " の削除の記録が",
          "記録は " + Win(folder / ".OTHER.DAT.deleting.0.kept") + " として残しました。",
          "\n一覧 " + Win(folder / longList) + " の削除の記録が", std::string("記録を別の名前に移せませんでした。"),
          "\n" + Win(folder / "1.txt") + " (元の名前: 2.txt)",
          "\n" + Win(folder / "1.txt.0.del") + " (元の名前: 1.txt)"})
        EXPECT_NE(told.find(named), std::string::npos) << named << "\n" << told;
    EXPECT_TRUE(fs::exists(folder / ("." + longList + ".deleting"))) << "it stays under its name";
    std::ifstream taken(folder / "2.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(taken), {}), "another program's");
}

namespace leftdeletionstoldtest {

// A list of three entries whose files are 1.txt, 2.txt and 3.txt, and the deletion of the first:
// its file set aside, the others one number down.
struct ThreeEntries {
    fs::path folder;

    explicit ThreeEntries(const fs::path& where) : folder(where)
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "LIST.DAT", std::ios::binary) << "A\r\nB\r\nC\r\n";
        for (const char* n : {"1", "2", "3"})
            std::ofstream(folder / (std::string(n) + ".txt"), std::ios::binary) << char('A' + (n[0] - '1'));
        // A deletion's journal is made after the files it moves were written.
        EXPECT_TRUE(testsupport::waitForNextTick(folder));
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The deletion, killed after the journal and `moves` of its moves.
    void KilledAfter(int moves) const
    {
        const std::vector<vd::FileMove> all = {{Win(folder / "1.txt"), Win(folder / "1.txt.0.del"), false, "A"},
                                               {Win(folder / "2.txt"), Win(folder / "1.txt"), false, "B"},
                                               {Win(folder / "3.txt"), Win(folder / "2.txt"), false, "C"}};
        ASSERT_EQ(testsupport::movesKilledAfterStep(1 + moves, Win(folder / "LIST.DAT"), all),
                  testsupport::DeletionEnd::Killed);
    }
};

// What a start finds after a deletion cut short, and the message it tells: the list, why the
// journal was not used, and each file of an entry that stands moved or is missing, by the entry's
// name and with what was found under its names; never an entry whose file did not move, never a
// replacement where the file was renamed away, never damage where the journal is a folder or a FIFO.
TEST(LeftDeletionsTold, EachMessageNamesTheEntriesWhoseFilesMovedAndWhatWasFound)
{
    struct Case {
        const char* name;
        std::function<void(const ThreeEntries&)> make;
        std::vector<std::string> told;    // in the message
        std::vector<std::string> notTold; // nowhere in it
    };
    const Case cases[] = {
        {"killed after one move, the list then written by hand",
         [](const ThreeEntries& l) {
             l.KilledAfter(1);
             std::ofstream(l.folder / "LIST.DAT", std::ios::binary | std::ios::app) << "D\r\n";
         },
         {" が、削除の途中か削除が止まったあとに、ほかのプログラムか手で書き換えられていたため、",
          "\n・「A」のファイル 1.txt は 1.txt.0.del に動かされたままです。"},
         {"「B」", "「C」"}},
        {"killed after every move, B's file then renamed away",
         [](const ThreeEntries& l) {
             l.KilledAfter(3);
             fs::rename(l.folder / "1.txt", l.folder / "B-renamed.txt");
         },
         {"\n・「A」のファイル 1.txt は 1.txt.0.del に動かされたままです。",
          "\n・「B」のファイル 2.txt は 2.txt にも 1.txt にも見つかりません。2.txt にあるのはそのファイルではありません。",
          "\n・「C」のファイル 3.txt は 2.txt に動かされたままです。"},
         {"置き換え", "1.txt にあるのは"}},
        {"killed after two moves, B's file then replaced by a save",
         [](const ThreeEntries& l) {
             l.KilledAfter(2);
             std::ofstream(l.folder / "1.txt.new", std::ios::binary) << "B saved";
             fs::rename(l.folder / "1.txt.new", l.folder / "1.txt");
         },
         {"\n・「B」のファイル 2.txt は 2.txt にも 1.txt にも見つかりません。1.txt にあるのはそのファイルではありません。"},
         {"「C」", "2.txt にあるのは"}},
        {"a journal cut short after one move",
         [](const ThreeEntries& l) {
             l.KilledAfter(1);
             fs::resize_file(l.folder / ".LIST.DAT.deleting", 20);
         },
         {" の削除の記録が途中で切れていて、",
          "\n・1.txt.0.del は削除の記録ができたあとに名前か中身が変わったファイルで、この削除で動かしたものかもしれません。"},
         {"「B」", "「C」", "2.txt", "3.txt"}},
        {"killed after every move, its journal as the build before wrote it, B's line then taken out by hand",
         [](const ThreeEntries& l) {
             l.KilledAfter(3);
             const std::optional<vd::DeletionRecord> today = vd::parseDeletionJournal(l.Read(".LIST.DAT.deleting"));
             ASSERT_TRUE(today);
             std::ofstream(l.folder / ".LIST.DAT.deleting", std::ios::binary)
                 << testsupport::journalOfTheBuildBefore(*today);
             std::ofstream(l.folder / "LIST.DAT", std::ios::binary) << "A\r\nC\r\n";
         },
         {" の削除の記録は以前の版が書いたもので、いまの一覧が削除で書いたものか、",
          "\n・ファイル 1.txt は 1.txt.0.del に動かされたままです。", "\n・ファイル 2.txt は 1.txt に動かされたままです。",
          "\n・ファイル 3.txt は 2.txt に動かされたままです。"},
         {"「"}},
        {"a folder under the journal's name",
         [](const ThreeEntries& l) { fs::create_directories(l.folder / ".LIST.DAT.deleting" / "inside"); },
         {" の削除の記録がファイルではなくフォルダーだったため、使えませんでした。"},
         {"壊れている"}},
        {"a FIFO under the journal's name",
         [](const ThreeEntries& l) { ASSERT_EQ(::mkfifo((l.folder / ".LIST.DAT.deleting").c_str(), 0644), 0); },
         {" の削除の記録がファイルではなく名前付きパイプ(FIFO)だったため、使えませんでした。"},
         {"壊れている"}},
        {"a FIFO under the list's name",
         [](const ThreeEntries& l) {
             l.KilledAfter(1);
             fs::remove(l.folder / "LIST.DAT");
             ASSERT_EQ(::mkfifo((l.folder / "LIST.DAT").c_str(), 0644), 0);
         },
         {" がファイルではなく名前付きパイプ(FIFO)のため、その削除の記録は使えませんでした。"},
         {"フォルダーなど"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ThreeEntries list(fs::path(std::getenv("VELDORAN_HOME")) / "told-what" / "LISTS");
        c.make(list);
        const std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(list.folder.string());
        ASSERT_EQ(left.size(), 1u);
        const std::string message = LeftDeletionsMessage(left);
        EXPECT_NE(message.find("\n一覧 " + Win(list.folder / "LIST.DAT") + " "), std::string::npos) << message;
        EXPECT_NE(message.find("記録は " + Win(list.folder / ".LIST.DAT.deleting.0.kept") + " として残しました。"),
                  std::string::npos)
            << message;
        for (const std::string& told : c.told)
            EXPECT_NE(message.find(told), std::string::npos) << told << "\n" << message;
        for (const std::string& notTold : c.notTold)
            EXPECT_EQ(message.find(notTold), std::string::npos) << notTold << "\n" << message;
    }
}

// Two lists of an application folder, each with a deletion cut short: one whose list was then
// written by hand (its journal kept aside), one whose files cannot all go back (another program
// took a name). What the start tells of them is noted until the user has closed the message.
struct TwoListsLeft {
    fs::path root = fs::path(std::getenv("VELDORAN_HOME")) / "untold";
    ThreeEntries changed{root / "CHANGED"};
    ThreeEntries taken{root / "TAKEN"};

    TwoListsLeft()
    {
        changed.KilledAfter(1);
        std::ofstream(changed.folder / "LIST.DAT", std::ios::binary | std::ios::app) << "D\r\n";
        taken.KilledAfter(2);
        std::ofstream(taken.folder / "2.txt", std::ios::binary) << "another program's";
    }
};

// Whether the list's lock is free: another window could take it now.
bool LockFree(const fs::path& list)
{
    const int fd = ::open(list.c_str(), O_RDONLY | O_CLOEXEC);
    const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0)
        ::close(fd);
    return free;
}

// The message shown by `tell` in a child process that is killed while the message is on the
// screen, as a window killed, or a power cut, before the user closed it.
std::string KilledWhileShown(const std::function<void(vd::ui::Script&)>& tell)
{
    const testsupport::ChildEnd end = testsupport::runInChild([&](int said) {
        auto script = vd::ui::Script::install();
        script->watchMessageBoxes([&](const vd::ui::MessageBoxRequest& box) {
            testsupport::say(said, box.text);
            ::raise(SIGKILL);
        });
        tell(*script);
    });
    EXPECT_TRUE(end.waited && WIFSIGNALED(end.status) && WTERMSIG(end.status) == SIGKILL)
        << "killed while the message was shown";
    return end.said;
}

// The message of a start, or of a window's lock that met a deletion cut short, killed before the
// user closed it (or closed by the run's end, not by the user): the next start tells the same
// again, holding no lock while it is on the screen; once the user has closed it, no start tells
// it again. The journals kept aside stay.
TEST(LeftDeletionsTold, AMessageNotClosedByTheUserIsToldAgainAtTheNextStartUntilItIs)
{
    struct Meeting {
        const char* name;
        std::function<void(const TwoListsLeft&, vd::ui::Script&)> tell;
    };
    const Meeting meetings[] = {
        {"met by the start", [](const TwoListsLeft& l, vd::ui::Script&) { SettleLeftDeletions(l.root.string()); }},
        {"met by a window's lock",
         [](const TwoListsLeft& l, vd::ui::Script& script) {
             TellLeftDeletionsWhenFree();
             for (const ThreeEntries* list : {&l.changed, &l.taken})
                 EXPECT_TRUE(vd::TextFileRewrite(Win(list->folder / "LIST.DAT")).readWhole());
             script.fireTimers();
         }},
    };
    for (const Meeting& meeting : meetings) {
        SCOPED_TRACE(meeting.name);
        fs::remove_all(fs::path(std::getenv("VELDORAN_HOME")) / "untold");
        const TwoListsLeft lists;
        const std::string killed = KilledWhileShown([&](vd::ui::Script& script) { meeting.tell(lists, script); });
        for (const std::string& told : {"\n一覧 " + Win(lists.changed.folder / "LIST.DAT") + " が、",
                                        "\n" + Win(lists.taken.folder / "1.txt") + " (元の名前: 2.txt)"})
            EXPECT_NE(killed.find(told), std::string::npos) << told << "\n" << killed;

        auto script = vd::ui::Script::install();
        bool locksFree = false;
        script->watchMessageBoxes([&](const vd::ui::MessageBoxRequest&) {
            locksFree = LockFree(lists.changed.folder / "LIST.DAT") && LockFree(lists.taken.folder / "LIST.DAT");
        });
        // Closed by the run's end: not seen.
        SettleLeftDeletions(lists.root.string(), [] { return true; });
        SettleLeftDeletions(lists.root.string());
        ASSERT_EQ(script->messageBoxes().size(), 2u) << "told again at each start until the user closed it";
        for (const vd::ui::MessageBoxRequest& box : script->messageBoxes())
            EXPECT_EQ(box.text, killed);
        EXPECT_TRUE(locksFree) << "no lock is held while the user reads";

        SettleLeftDeletions(lists.root.string());
        EXPECT_EQ(script->messageBoxes().size(), 2u) << "once closed, never again";
        EXPECT_TRUE(fs::exists(lists.changed.folder / ".LIST.DAT.deleting.0.kept"));
    }
}

// A deletion cut short in a folder that cannot be written (a read-only share, another user's
// folder): killed after two moves, its list as it was (its files would go back), or written by
// hand since (its journal would be kept aside). Nothing moves, the journal stays under its name,
// and the message says that the folder cannot be written, not that files should be looked for;
// each start tells it again until the folder can be written, and the first start after that
// settles the deletion.
TEST(LeftDeletionsTold, AFolderThatCannotBeWrittenIsToldAsSuchUntilItCanBe)
{
    for (const bool byHand : {false, true}) {
        SCOPED_TRACE(byHand ? "the list then written by hand" : "the list as it was");
        const ThreeEntries list(fs::path(std::getenv("VELDORAN_HOME")) / "unwritable" / "LISTS");
        list.KilledAfter(2);
        if (byHand)
            std::ofstream(list.folder / "LIST.DAT", std::ios::binary | std::ios::app) << "D\r\n";
        const std::map<std::string, std::string> killed = testsupport::folderSnapshot(list.folder);
        const auto start = [&] { return LeftDeletionsMessage(vd::settleLeftDeletions(list.folder.string())); };

        for (int time = 0; time < 2; ++time) {
            const std::optional<std::string> message = testsupport::inUnwritableFolder(list.folder, start);
            ASSERT_TRUE(message);
            EXPECT_EQ(testsupport::folderSnapshot(list.folder), killed) << "nothing moves; the journal stays";
            const std::string cause = byHand ? " が、削除の途中か削除が止まったあとに、ほかのプログラムか手で書き換えられていたため、"
                                             : " のフォルダーに書き込めないため、削除を終えることも元に戻すこともできませんでした。";
            for (const std::string& told :
                 {cause, std::string("\n・「A」のファイル 1.txt は 1.txt.0.del に動かされたままです。"),
                  std::string("\n・「B」のファイル 2.txt は 1.txt に動かされたままです。"),
                  std::string("フォルダーに書き込めないため、記録は元の名前のまま残しています。")})
                EXPECT_NE(message->find(told), std::string::npos) << told << "\n" << *message;
            for (const char* notTold : {"元の名前のファイルがほかにないか", "記録を別の名前に移せませんでした", "「C」"})
                EXPECT_EQ(message->find(notTold), std::string::npos) << notTold << "\n" << *message;
        }

        const std::vector<vd::LeftDeletion> left = vd::settleLeftDeletions(list.folder.string());
        vd::leftDeletionsTold(left);
        EXPECT_FALSE(fs::exists(list.folder / ".LIST.DAT.deleting")) << "settled once the folder can be written";
        if (byHand)
            EXPECT_EQ(left.size(), 1u) << "the list written by hand is told";
        else
            EXPECT_EQ(list.Read("1.txt") + list.Read("2.txt") + list.Read("3.txt"), "ABC") << "put back";
    }
}

// A note of what is yet to be told that cannot be read any more (damaged, or written by something
// else): the start tells that it was there, and once the message is closed it goes.
TEST(LeftDeletionsTold, ANoteThatCannotBeReadIsToldAsSuchOnce)
{
    const ThreeEntries list(fs::path(std::getenv("VELDORAN_HOME")) / "unreadable-note" / "LISTS");
    std::ofstream(list.folder / ".LIST.DAT.deleting.0.untold", std::ios::binary) << "Veldoran untold deletion 1\nnot\n";
    auto script = vd::ui::Script::install();
    SettleLeftDeletions(list.folder.string());
    SettleLeftDeletions(list.folder.string());
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    const std::string& told = script->messageBoxes()[0].text;
    EXPECT_NE(told.find("\n一覧 " + Win(list.folder / "LIST.DAT") + " の削除について、まだ伝えていなかったことの記録 " +
                        Win(list.folder / ".LIST.DAT.deleting.0.untold") + " が壊れていて読めませんでした。"),
              std::string::npos)
        << told;
    EXPECT_FALSE(fs::exists(list.folder / ".LIST.DAT.deleting.0.untold"));
}

} // namespace leftdeletionstoldtest
