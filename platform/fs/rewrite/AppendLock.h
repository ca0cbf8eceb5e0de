#pragma once
// The lock that appends to a file take (FileSink): an exclusive flock of the file its name stands
// for. An append holds it only while it writes. A rewrite of the whole file holds it from before
// its read until after the new file has taken the old one's place: an append that waits on it
// meanwhile then finds the name replaced and writes into the new file, never into the one the
// rename drops. Whoever takes the lock first settles a deletion of the list that a killed window
// left half done (LeftDeletionSettling.h), so no write ever passes one by.
#include "platform/fs/rewrite/LockWait.h"

#include <chrono>
#include <string>

namespace vd {

// How long a lock goes on following a name that other windows keep replacing (each follow is
// another window's rewrite done) before it gives up: far longer than any run of rewrites in use,
// so it is met only when something rewrites the file without end. A lock that gives up holds
// nothing, and whoever waited for it writes nothing.
inline constexpr std::chrono::milliseconds kReplacedNameWait = std::chrono::seconds(60);

// The time a lock has followed a replaced name, from its first follow on: a wait for a lock that
// another window holds before the name first moves (a rewrite of a long file) is not counted.
class ReplacedNameFollows {
public:
    explicit ReplacedNameFollows(std::chrono::milliseconds wait) : wait_(wait) {}
    // Counts a follow; false once the name has moved for longer than the wait.
    bool followAgain();

private:
    std::chrono::milliseconds wait_;
    std::chrono::steady_clock::time_point first_{};
    bool following_ = false;
};

// Whether `linuxPath` names the file open as `fd`.
bool namesFile(const std::string& linuxPath, int fd);

class AppendLock {
public:
    enum class State {
        Held,
        Missing,    // no file under the name: nothing to lock
        Unopenable, // the file can be opened neither to read nor to write
        Moving,     // the name kept being replaced for longer than the wait
        Busy,       // another window held the lock (or its deletion's journal) past the wait
    };

    // Waits for the lock of the file that `linuxPath` names, following the name to each file
    // that replaces it meanwhile for at most `wait`; each wait for the lock itself, and then for
    // the journal of a deletion that another window still finishes, lasts at most `heldWait`
    // together (LockWait.h).
    explicit AppendLock(const std::string& linuxPath, std::chrono::milliseconds wait = kReplacedNameWait,
                        std::chrono::milliseconds heldWait = kLockHeldWait);
    ~AppendLock() { release(); }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

    bool held() const { return fd_ >= 0; }
    State state() const { return state_; }
    void release();

    // Whether this thread holds the lock of the file `linuxPath` names: a look at the list within
    // the holder's own work (ListLook.h) finds it settled and unchanging already.
    static bool heldOnThisThread(const std::string& linuxPath);

private:
    int fd_ = -1;
    State state_ = State::Missing;
};

} // namespace vd
