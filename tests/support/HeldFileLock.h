#pragma once
// Another window that holds a list file's lock (as a rewrite holds it, or as a window stopped in
// the middle of one): a forked child takes the exclusive flock of the file and keeps it until it
// is let go (release(), or the end of the holder); the look whether another process could take a
// lock at a moment; and the look whether this process waits for a lock.
#include "platform/fs/rewrite/LockWait.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class HeldFileLock {
public:
    explicit HeldFileLock(const std::string& linuxPath)
    {
        int said[2];
        int letGo[2];
        if (pipe2(said, O_CLOEXEC) != 0)
            return;
        if (pipe2(letGo, O_CLOEXEC) != 0) {
            ::close(said[0]);
            ::close(said[1]);
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            // Only system calls here: the child of a threaded process. It keeps no descriptor
            // of the test's but its two pipe ends: a copy of the letting-go end would keep it
            // from ever seeing the end, a copy of an open file would keep that file's lock.
            for (int fd = 3; fd < 65536; ++fd)
                if (fd != said[1] && fd != letGo[0])
                    ::close(fd);
            const int fd = ::open(linuxPath.c_str(), O_RDONLY | O_CLOEXEC);
            const bool locked = fd >= 0 && flock(fd, LOCK_EX) == 0;
            char mark = locked ? 'h' : 'x';
            (void)!::write(said[1], &mark, 1);
            while (locked && ::read(letGo[0], &mark, 1) > 0) {
            }
            _exit(0);
        }
        ::close(said[1]);
        ::close(letGo[0]);
        letGo_ = letGo[1];
        char mark = 0;
        held_ = pid_ > 0 && ::read(said[0], &mark, 1) == 1 && mark == 'h';
        ::close(said[0]);
    }
    ~HeldFileLock() { release(); }
    HeldFileLock(const HeldFileLock&) = delete;
    HeldFileLock& operator=(const HeldFileLock&) = delete;

    // Whether the child holds the lock (until release()).
    bool held() const { return held_; }

    // Lets the lock go and waits for the child's end.
    void release()
    {
        if (letGo_ >= 0)
            ::close(letGo_);
        letGo_ = -1;
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
        pid_ = -1;
        held_ = false;
    }

private:
    pid_t pid_ = -1;
    int letGo_ = -1;
    bool held_ = false;
};

// Whether another window (a process of its own) could take the lock of the file `linuxPath`
// names at this moment, without waiting for it.
inline bool lockableByAnotherProcess(const std::string& linuxPath)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // Only system calls here: the child of a threaded process.
        const int fd = ::open(linuxPath.c_str(), O_RDONLY | O_CLOEXEC);
        _exit(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The waits for a list's lock made in this process while it lives, seen by the tick each wait runs
// every few tens of milliseconds (platform/fs/rewrite/LockWait.h); the tick installed before is
// put back at its end.
class LockWaitTicks {
public:
    LockWaitTicks() : previous_(vd::setLockWaitTick([this] { ++ticks_; })) {}
    ~LockWaitTicks() { vd::setLockWaitTick(previous_); }
    LockWaitTicks(const LockWaitTicks&) = delete;
    LockWaitTicks& operator=(const LockWaitTicks&) = delete;

    int ticks() const { return ticks_; }
    // Whether a wait is under way (it has ticked) within ten seconds.
    bool waitSeen() const
    {
        for (int tries = 0; tries < 10000 && ticks_ == 0; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return ticks_ > 0;
    }

private:
    std::atomic<int> ticks_{0};
    std::function<void()> previous_;
};

} // namespace testsupport
