#pragma once
// A look run in a child process (as another user, or to be killed at a chosen moment), and what
// it said back before it ended.
#include <sys/wait.h>

#include <functional>
#include <string>
#include <string_view>

#include <unistd.h>

namespace testsupport {

struct ChildEnd {
    std::string said; // all the child wrote to the descriptor it was given
    int status = 0;   // as waitpid tells it
    bool waited = false;
};

// Writes `text` to the descriptor `said`; false when not all of it went.
inline bool say(int said, std::string_view text)
{
    return ::write(said, text.data(), text.size()) == ssize_t(text.size());
}

// Runs `child` in a child process, which ends (exit status 0) once it returns.
inline ChildEnd runInChild(const std::function<void(int said)>& child)
{
    ChildEnd end;
    int ends[2];
    if (::pipe(ends) != 0)
        return end;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        child(ends[1]);
        ::_exit(0);
    }
    ::close(ends[1]);
    char buffer[4096];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        end.said.append(buffer, std::size_t(got));
    ::close(ends[0]);
    end.waited = pid > 0 && ::waitpid(pid, &end.status, 0) == pid;
    return end;
}

} // namespace testsupport
