#pragma once
// The built program run as a separate process, as a desktop session starts it: its signals at
// their default action and none blocked, the test's environment (its application folder and
// profile), standard error to a file when asked. Waits are bounded only against a hang.
#include "tests/support/TestPaths.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

inline constexpr auto kProgramPatience = std::chrono::seconds(60); // only against a hung test, never a measure

// Whether the process's status line `field` ("SigIgn:", "SigCgt:") holds `signalNumber`.
inline bool signalIn(pid_t pid, const char* field, int signalNumber)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string name(field);
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name, 0) == 0)
            return (std::stoull(line.substr(name.size()), nullptr, 16) >> (signalNumber - 1)) & 1;
    return false;
}

// Whether the process ignores `signalNumber`.
inline bool ignoresSignal(pid_t pid, int signalNumber) { return signalIn(pid, "SigIgn:", signalNumber); }

// True once the process catches `signalNumber`: the program installs its handler when its
// window is up and the event loop is about to run.
inline bool catchesSignal(pid_t pid, int signalNumber) { return signalIn(pid, "SigCgt:", signalNumber); }

class ProgramRun {
public:
    // The program's standard error goes to `errorFile` when one is given.
    explicit ProgramRun(const std::string& errorFile = {})
    {
        const std::string program = vd::test::binDir() + "/veldoran";
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        // As from a desktop session: the signals at their default action, none blocked, even
        // when the test itself runs as a background job with SIGINT ignored.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        posix_spawnattr_setsigmask(&attributes, &defaults);
        sigaddset(&defaults, SIGTERM);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGHUP);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        if (!errorFile.empty())
            posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&m_pid, program.c_str(), &files, &attributes, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
    }
    ~ProgramRun()
    {
        if (m_pid > 0 && !m_finished) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    pid_t pid() const { return m_pid; }

    // Waits for the program to catch `signalNumber`, or to end early.
    bool waitUntilCatching(int signalNumber)
    {
        const auto deadline = std::chrono::steady_clock::now() + kProgramPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (catchesSignal(m_pid, signalNumber))
                return true;
            if (ended())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The wait status once the program has ended; false when it does not end.
    bool waitForEnd(int& status)
    {
        const auto deadline = std::chrono::steady_clock::now() + kProgramPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (ended()) {
                status = m_status;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

private:
    bool ended()
    {
        if (!m_finished && waitpid(m_pid, &m_status, WNOHANG) == m_pid)
            m_finished = true;
        return m_finished;
    }

    pid_t m_pid = -1;
    int m_status = 0;
    bool m_finished = false;
};

} // namespace testsupport
