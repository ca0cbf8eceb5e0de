#pragma once
// A folder that cannot be written, as a read-only share or another user's folder is: root is not
// bound by modes, so as root the look runs in a child process of another user (one that may read
// the folder and pass through the folders above it); otherwise in this process, the folder's
// write bits taken away for as long as it runs.
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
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
    int answer[2];
    if (::pipe(answer) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        constexpr uid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
            ::setresuid(kNobody, kNobody, kNobody) != 0)
            ::_exit(2);
        const std::string text = look();
        const bool sent = ::write(answer[1], text.data(), text.size()) == ssize_t(text.size());
        ::_exit(sent ? 0 : 3);
    }
    ::close(answer[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(answer[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(got));
    ::close(answer[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

} // namespace testsupport
