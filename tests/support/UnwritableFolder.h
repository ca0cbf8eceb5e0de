#pragma once
// A folder that cannot be written, as a read-only share or another user's folder is: root is not
// bound by modes, so as root the look runs in a child process of another user (one that may read
// the folder and pass through the folders above it); otherwise in this process, the folder's
// write bits taken away for as long as it runs.
#include "tests/support/ChildProcess.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <grp.h>
#include <unistd.h>

namespace testsupport {

// What `look` answers, run where `folder` cannot be written; nullopt when it could not be run.
inline std::optional<std::string> inUnwritableFolder(const std::filesystem::path& folder,
                                                     const std::function<std::string()>& look)
{
    namespace fs = std::filesystem;
    constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (::geteuid() != 0) {
        fs::permissions(folder, kWrite, fs::perm_options::remove);
        std::string answer = look();
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        return answer;
    }
    // The user "nobody" passes through the test's own folders (in the temporary folder) down to it.
    const fs::path temporary = fs::temp_directory_path();
    for (fs::path up = folder; up.has_relative_path() && up != temporary; up = up.parent_path())
        fs::permissions(up, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
    const ChildEnd end = runInChild([&](int said) {
        constexpr uid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0 || !say(said, look()))
            ::_exit(2);
    });
    if (!end.waited || !WIFEXITED(end.status) || WEXITSTATUS(end.status) != 0)
        return std::nullopt;
    return end.said;
}

} // namespace testsupport
