// Another window holding a list's lock: every writer that needs it waits a bounded time, then
// writes nothing and says so (the file keeps its bytes); the user-interface tick runs meanwhile;
// a lock let go during the wait is taken at once.
#include "platform/fs/rewrite/AppendLock.h"
#include "platform/fs/rewrite/LockWait.h"
#include "platform/fs/rewrite/TextFileRewrite.h"
#include "platform/fs/TextWriter.h"
#include "tests/platform/fs/FsTestSupport.h"
#include "tests/support/HeldFileLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using vd::test::readBytes;
using vd::test::scratchFolder;
using vd::test::win;
using vd::test::writeBytes;

// Named, so that its helpers stay apart from another test file's where the files are compiled
// together.
namespace lockwaittest {

// A folder of its own beside the scratch folder (whose files other tests count), emptied first.
fs::path lockFolder(const char* name)
{
    const fs::path folder = scratchFolder().parent_path() / "lock-wait" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Each writer of a list, against a lock another process holds without end (a window stopped in
// the middle of a rewrite): each gives up, writes nothing and tells why. They wait side by side,
// so the test waits the bound once.
TEST(LockWait, EveryWriterGivesUpOnALockHeldWithoutEndAndWritesNothing)
{
    const fs::path path = lockFolder("held") / "history.dat";
    const std::string before = "寺 35.0000 135.0000 寺社\r\n";
    writeBytes(path, before);
    testsupport::HeldFileLock other(path.string());
    ASSERT_TRUE(other.held());
    testsupport::LockWaitTicks ticks;

    struct Case {
        const char* name;
        std::function<bool()> write; // true when it gave up as it should
    };
    const std::vector<Case> cases = {
        {"a lock of the open file",
         [&] {
             const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
             const bool gaveUp = fd >= 0 && !vd::lockExclusive(fd, std::chrono::milliseconds(200));
             ::close(fd);
             return gaveUp;
         }},
        {"the append lock of a name",
         [&] {
             const vd::AppendLock lock(path.string(), vd::kReplacedNameWait, std::chrono::milliseconds(200));
             return !lock.held() && lock.state() == vd::AppendLock::State::Busy;
         }},
        {"a rewrite",
         [&] {
             vd::TextFileRewrite rewrite(win(path));
             const bool busy = rewrite.problem().kind == vd::RewriteProblem::Kind::Busy && rewrite.lines().empty();
             rewrite.lines().appendText("書き換え");
             return busy && !rewrite.write() && rewrite.problem().kind == vd::RewriteProblem::Kind::Busy;
         }},
        {"an append",
         [&] {
             vd::TextWriter writer;
             return writer.open(win(path), vd::WriteMode::AppendExisting) && writer.writeLine("追加") &&
                    !writer.close() && writer.lockBusy();
         }},
    };
    std::vector<char> gaveUp(cases.size(), 0);
    std::vector<std::thread> windows;
    for (std::size_t i = 0; i < cases.size(); ++i)
        windows.emplace_back([&, i] { gaveUp[i] = cases[i].write(); });
    for (std::thread& window : windows)
        window.join();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_TRUE(gaveUp[i]) << cases[i].name;
    EXPECT_EQ(readBytes(path), before) << "nothing written";
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1)
        << "no temporary file left";
    other.release();

    // The same waits on this thread run the tick, which keeps the windows painted.
    testsupport::HeldFileLock again(path.string());
    ASSERT_TRUE(again.held());
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_FALSE(vd::lockExclusive(fd, std::chrono::milliseconds(300)));
    ::close(fd);
    EXPECT_GE(ticks.ticks(), 2);
}

// The entries of a /proc/self folder: the process's threads (task) or open descriptors (fd).
std::size_t Entries(const char* folder)
{
    return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A holder that never lets go (a window stopped mid-write): every wait given up leaves nothing
// behind, however many there are, so a window's threads and descriptors do not grow with each
// repaint or write that meets the lock.
TEST(LockWait, WaitsGivenUpLeaveNoThreadOrDescriptorBehind)
{
    const fs::path path = lockFolder("given-up") / "BINDER.DAT";
    writeBytes(path, "Hokkaido\r\n");
    testsupport::HeldFileLock other(path.string());
    ASSERT_TRUE(other.held());
    const std::size_t threads = Entries("/proc/self/task");
    const std::size_t descriptors = Entries("/proc/self/fd");
    for (int wait = 0; wait < 40; ++wait) {
        const vd::AppendLock lock(path.string(), vd::kReplacedNameWait, std::chrono::milliseconds(20));
        ASSERT_EQ(lock.state(), vd::AppendLock::State::Busy);
    }
    EXPECT_LE(Entries("/proc/self/task"), threads + 3);
    EXPECT_LE(Entries("/proc/self/fd"), descriptors + 3);
}

// A holder that lets go while the writer waits: the writer takes the lock and writes, however
// long the bound; a lock that is free is taken without a tick.
TEST(LockWait, ALockLetGoDuringTheWaitIsTakenAndTheLineWritten)
{
    const fs::path path = lockFolder("freed") / "BINDER.DAT";
    writeBytes(path, "Hokkaido\r\n");
    testsupport::HeldFileLock other(path.string());
    ASSERT_TRUE(other.held());
    bool written = false;
    {
        const testsupport::LockWaitTicks waiting;
        std::thread window([&] {
            vd::TextWriter writer;
            written = writer.open(win(path), vd::WriteMode::AppendExisting) && writer.writeLine("Kyoto") &&
                      writer.close();
        });
        EXPECT_TRUE(waiting.waitSeen()) << "the writer waits";
        other.release();
        window.join();
    }
    EXPECT_TRUE(written);
    EXPECT_EQ(readBytes(path), "Hokkaido\r\nKyoto\r\n");

    const testsupport::LockWaitTicks ticks;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_TRUE(vd::lockExclusive(fd, std::chrono::milliseconds(0)));
    ::close(fd);
    EXPECT_EQ(ticks.ticks(), 0);
}

} // namespace lockwaittest
