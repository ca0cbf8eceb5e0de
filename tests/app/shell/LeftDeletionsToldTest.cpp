// A deletion cut short that a window meets when it takes a list's lock (a registration, a save, a
// repaint): its files that cannot go back, and a journal that cannot be used, are told once the
// lock has gone, never while it is held, and each only once however often a lock meets it (a
// journal that cannot be moved aside is met by every lock).
#include "app/shell/LeftDeletions.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/rewrite/TextFileRewrite.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/DeletionSteps.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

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
    ASSERT_EQ(testsupport::runKilledAfterStep(3,
                                              [&] {
                                                  vd::TextFileRewrite list(Win(folder / "LIST.DAT"));
                                                  vd::DeletionJournal journal(list, Win(folder / "LIST.DAT"));
                                                  return list.readWhole() && journal.record(moves) && journal.move(0) &&
                                                         journal.move(1) && false;
                                              }),
              testsupport::DeletionEnd::Killed);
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

    explicit ThreeEntries(const std::string& name) : folder(fs::path(std::getenv("VELDORAN_HOME")) / "told-what" / name)
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "LIST.DAT", std::ios::binary) << "A\r\nB\r\nC\r\n";
        for (const char* n : {"1", "2", "3"})
            std::ofstream(folder / (std::string(n) + ".txt"), std::ios::binary) << char('A' + (n[0] - '1'));
    }

    // The deletion, killed after the journal and `moves` of its moves.
    void KilledAfter(int moves) const
    {
        const std::vector<vd::FileMove> all = {{Win(folder / "1.txt"), Win(folder / "1.txt.0.del"), false, "A"},
                                               {Win(folder / "2.txt"), Win(folder / "1.txt"), false, "B"},
                                               {Win(folder / "3.txt"), Win(folder / "2.txt"), false, "C"}};
        ASSERT_EQ(testsupport::runKilledAfterStep(1 + moves,
                                                  [&] {
                                                      vd::TextFileRewrite list(Win(folder / "LIST.DAT"));
                                                      vd::DeletionJournal journal(list, Win(folder / "LIST.DAT"));
                                                      bool made = list.readWhole() && journal.record(all);
                                                      for (std::size_t i = 0; made && i < all.size(); ++i)
                                                          made = journal.move(i);
                                                      return false;
                                                  }),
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
          "\n・1.txt.0.del があります。削除でファイルを脇に置くときの名前で、この削除で動かしたものかもしれません。"},
         {"「B」", "「C」"}},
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
        const ThreeEntries list("LISTS");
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

} // namespace leftdeletionstoldtest
