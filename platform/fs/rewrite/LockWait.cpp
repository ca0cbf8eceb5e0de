#include "platform/fs/rewrite/LockWait.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vd {
namespace {

constexpr auto kTickEvery = std::chrono::milliseconds(40);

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

// What the thread that waits in the kernel tells the waiting caller.
struct KernelWait {
    std::mutex mutex;
    std::condition_variable changed;
    bool finished = false;
};

// Waits in a thread of its own on a copy of `fd` (the same open file, so the lock it gets is
// fd's): a waiter in the kernel is woken as the holder lets go, where polling would miss the
// moments between one window's back-to-back rewrites. Null when no thread can be started.
std::shared_ptr<KernelWait> startKernelWait(int fd)
{
    const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return nullptr;
    auto wait = std::make_shared<KernelWait>();
    try {
        // A wait given up leaves the thread waiting: when the lock comes at last, closing the
        // copy lets it go again at once (the caller has closed its own descriptor by then).
        std::thread([wait, copy] {
            while (flock(copy, LOCK_EX) != 0 && errno == EINTR) {
            }
            ::close(copy);
            const std::lock_guard<std::mutex> guard(wait->mutex);
            wait->finished = true;
            wait->changed.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        ::close(copy);
        return nullptr;
    }
    return wait;
}

} // namespace

std::function<void()> setLockWaitTick(std::function<void()> tick)
{
    const std::lock_guard<std::mutex> guard(installedTick().mutex);
    return std::exchange(installedTick().run, std::move(tick));
}

bool lockExclusive(int fd, std::chrono::milliseconds wait)
{
    const Attempt first = tryLock(fd);
    if (first != Attempt::Held)
        return true;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const std::shared_ptr<KernelWait> kernel = startKernelWait(fd);
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            // One last look: the lock may have come with the deadline.
            return tryLock(fd) != Attempt::Held;
        const auto until = std::min(deadline, now + kTickEvery);
        if (kernel) {
            std::unique_lock<std::mutex> guard(kernel->mutex);
            // The thread ends with the lock taken, or with a file system that refuses it.
            if (kernel->changed.wait_until(guard, until, [&] { return kernel->finished; }))
                return true;
        } else {
            std::this_thread::sleep_until(until);
            if (tryLock(fd) != Attempt::Held)
                return true;
        }
        runTick();
    }
}

} // namespace vd
