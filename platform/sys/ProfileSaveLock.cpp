#include "platform/sys/ProfileSaveLock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vd {
namespace {

// A save takes milliseconds; only a holder that is stopped keeps the lock this long.
constexpr auto kPatience = std::chrono::seconds(10);

} // namespace

ProfileSaveLock::ProfileSaveLock(const std::filesystem::path& folder)
{
    const std::filesystem::path locked = folder.empty() ? std::filesystem::path(".") : folder;
    fd_ = ::open(locked.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    auto pause = std::chrono::milliseconds(1);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline)
            break; // a folder that takes no lock (some network shares)
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

ProfileSaveLock::~ProfileSaveLock()
{
    if (fd_ >= 0)
        ::close(fd_); // lets go of the lock
}

} // namespace vd
