#include "platform/fs/rewrite/LockWait.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <thread>
#include <utility>

#include <sys/file.h>

namespace vd {
namespace {

constexpr auto kTickEvery = std::chrono::milliseconds(40);
// How often a held lock is looked at again: short beside a rewrite, so that the moment one
// window's rewrite lets go is seldom missed, and cheap (one system call).
constexpr auto kLookEvery = std::chrono::milliseconds(1);

struct Tick {
    std::mutex mutex;
    std::function<void()> run;
};

Tick& installedTick()
{
    static Tick tick;
    return tick;
}

void runTick()
{
    std::function<void()> run;
    {
        const std::lock_guard<std::mutex> guard(installedTick().mutex);
        run = installedTick().run;
    }
    if (run)
        run();
}

enum class Attempt { Locked, Held, Unsupported };

Attempt tryLock(int fd)
{
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Attempt::Locked;
        if (errno == EINTR)
            continue;
        return errno == EWOULDBLOCK ? Attempt::Held : Attempt::Unsupported;
    }
}

} // namespace

std::function<void()> setLockWaitTick(std::function<void()> tick)
{
    const std::lock_guard<std::mutex> guard(installedTick().mutex);
    return std::exchange(installedTick().run, std::move(tick));
}

bool lockExclusive(int fd, std::chrono::milliseconds wait)
{
    // The wait looks again and again on this thread: a wait given up leaves nothing behind (no
    // thread blocked in the kernel, no copy of the descriptor) however long the holder keeps it.
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + wait;
    auto nextTick = start + kTickEvery;
    for (;;) {
        if (tryLock(fd) != Attempt::Held)
            return true; // taken, or a file system without locks
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        if (now >= nextTick) {
            runTick();
            nextTick = std::chrono::steady_clock::now() + kTickEvery;
        }
        std::this_thread::sleep_until(std::min({deadline, nextTick, now + kLookEvery}));
    }
}

std::chrono::milliseconds waitLeft(std::chrono::milliseconds wait, std::chrono::steady_clock::time_point began)
{
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    return std::max(wait - spent, std::chrono::milliseconds(0));
}

} // namespace vd
