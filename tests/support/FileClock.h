#pragma once
// File times advance in clock ticks: a file written right after another may carry the same time.
// A test that makes a change which must tell from its time that it came after a file was last
// changed waits here first (a few milliseconds at most).
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace testsupport {

inline bool laterTime(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// Waits until a file written now is stamped later than `file` was last changed; false when the
// clock never got there. The probe it writes lies beside the folder that holds `file`.
inline bool waitPastChangeOf(const std::filesystem::path& file)
{
    struct stat changed {};
    if (::stat(file.c_str(), &changed) != 0)
        return false;
    const std::filesystem::path probe =
        file.parent_path().parent_path() / (".clock-probe-" + std::to_string(::getpid()));
    for (int tries = 0; tries < 1000000; ++tries) {
        std::ofstream(probe) << tries;
        struct stat now {};
        if (::stat(probe.c_str(), &now) == 0 && laterTime(now.st_ctim, changed.st_ctim)) {
            std::filesystem::remove(probe);
            return true;
        }
    }
    std::filesystem::remove(probe);
    return false;
}

// Waits until a file written now is stamped later than one written in the folder `folder` before
// (a file it writes and removes).
inline bool waitForNextTick(const std::filesystem::path& folder)
{
    const std::filesystem::path stamp = folder / (".clock-stamp-" + std::to_string(::getpid()));
    std::ofstream(stamp) << "now";
    const bool passed = waitPastChangeOf(stamp);
    std::filesystem::remove(stamp);
    return passed;
}

} // namespace testsupport
