#pragma once
// The lock that appends to a file take (FileSink): an exclusive flock of the file its name stands
// for. An append holds it only while it writes. A rewrite of the whole file holds it from before
// its read until after the new file has taken the old one's place: an append that waits on it
// meanwhile then finds the name replaced and writes into the new file, never into the one the
// rename drops.
#include <string>

namespace vd {

// How often a lock follows a name to the file that took its place (replaced meanwhile).
inline constexpr int kReplacedNameFollows = 20;

// Waits for the flock of the open file `fd`. A file system without locks leaves it unlocked, as
// before locks were taken.
void lockExclusive(int fd);

// Whether `linuxPath` names the file open as `fd`.
bool namesFile(const std::string& linuxPath, int fd);

class AppendLock {
public:
    // Waits for the lock of the file that `linuxPath` names; none for a file that is missing or
    // can be opened neither to read nor to write.
    explicit AppendLock(const std::string& linuxPath);
    ~AppendLock() { release(); }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

} // namespace vd
