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
