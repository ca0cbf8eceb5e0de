#pragma once
// Processes of a helper program that act at one moment, as windows whose OK is pressed together:
// each says on its standard output that it is ready ("r"), then waits for the end of its standard
// input. All share the read end of one gate, so closing the gate releases them at once. Waits are
// bounded only by the helper's own end.
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

class StartingGate {
public:
    StartingGate()
    {
        if (pipe2(ends_, O_CLOEXEC) != 0)
            ends_[0] = ends_[1] = -1;
    }
    ~StartingGate()
    {
        for (int end : ends_)
            if (end >= 0)
                ::close(end);
    }
    StartingGate(const StartingGate&) = delete;
    StartingGate& operator=(const StartingGate&) = delete;

    bool isOpen() const { return ends_[0] >= 0; }
    // What the processes wait on.
    int waitingEnd() const { return ends_[0]; }
    // Lets every process waiting on the gate go.
    void release()
    {
        for (int& end : ends_) {
            if (end >= 0)
                ::close(end);
            end = -1;
        }
    }

private:
    int ends_[2];
};

class ReleasedProcess {
public:
    // `program` with `arguments`, waiting on `gate` once it is ready.
    ReleasedProcess(const std::string& program, const std::vector<std::string>& arguments, const StartingGate& gate)
    {
        int ready[2];
        if (!gate.isOpen() || pipe2(ready, O_CLOEXEC) != 0)
            return;
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, gate.waitingEnd(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&files, ready[1], STDOUT_FILENO);
        if (posix_spawn(&pid_, program.c_str(), &files, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        ::close(ready[1]);
        ready_ = ready[0];
    }
    ~ReleasedProcess()
    {
        if (ready_ >= 0)
            ::close(ready_);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }
    ReleasedProcess(const ReleasedProcess&) = delete;
    ReleasedProcess& operator=(const ReleasedProcess&) = delete;

    // Once it is ready and waits on the gate.
    bool waitUntilReady()
    {
        char said = 0;
        return pid_ > 0 && ::read(ready_, &said, 1) == 1 && said == 'r';
    }

    // True when it ended with status 0 (what it did was reported done).
    bool ended()
    {
        int status = 0;
        const bool done =
            pid_ > 0 && waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        pid_ = -1;
        return done;
    }

private:
    pid_t pid_ = -1;
    int ready_ = -1;
};

} // namespace testsupport
