#pragma once
// Saves of one profile by several processes (windows of the program) take turns: a save holds
// this lock from its re-read of the file to its rename, so no process merges into a file that
// another is about to replace. The lock is on the profile's folder, which a save never replaces
// (the profile itself is replaced by a rename) and which needs no file of its own beside it.
#include <filesystem>

namespace vd {

class ProfileSaveLock {
public:
    // Waits for the lock on `folder`. Against a holder that never lets go (a stopped process) the
    // wait is bounded; the save then goes on without it, as it would where folders take no lock.
    explicit ProfileSaveLock(const std::filesystem::path& folder);
    ~ProfileSaveLock();
    ProfileSaveLock(const ProfileSaveLock&) = delete;
    ProfileSaveLock& operator=(const ProfileSaveLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace vd
