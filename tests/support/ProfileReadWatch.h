#pragma once
// Tells when another process has read the profile, from what only a read leaves behind: the
// process closes the profile it read, or, where there is none yet, its first save puts one in
// place (a save reads the file first). The watch is set before the process starts; the waiting
// test reads nothing of the profile meanwhile. The wait is bounded only against a hang.
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace testsupport {

class ProfileReadWatch {
public:
    explicit ProfileReadWatch(const std::filesystem::path& profile)
        : name_(profile.filename().string()), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ >= 0 && inotify_add_watch(fd_, profile.parent_path().c_str(), IN_CLOSE_NOWRITE | IN_MOVED_TO) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~ProfileReadWatch()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ProfileReadWatch(const ProfileReadWatch&) = delete;
    ProfileReadWatch& operator=(const ProfileReadWatch&) = delete;

    // True once the profile was read; false when that does not happen within the patience.
    bool waitForRead(std::chrono::seconds patience = std::chrono::seconds(60))
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (fd_ >= 0 && std::chrono::steady_clock::now() < deadline) {
            pollfd ready{fd_, POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0)
                continue;
            alignas(inotify_event) char events[4096];
            const ssize_t got = ::read(fd_, events, sizeof events);
            for (ssize_t at = 0; got > 0 && at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && name_ == event->name)
                    return true;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    std::string name_;
    int fd_;
};

} // namespace testsupport
