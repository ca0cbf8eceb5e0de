#pragma once
// A deletion (platform/fs/rewrite/DeletionJournal.h) run in another process, as another window makes it,
// and ended there after a chosen step as a killed window or a power cut ends it (SIGKILL), or
// held at a step while the test looks. The steps counted are those that change the disk: the
// journal written, each file moved, the list written, each file removed.
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/rewrite/TextFileRewrite.h"

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

inline bool changesTheDisk(vd::DeletionStep step)
{
    return step != vd::DeletionStep::Moving && step != vd::DeletionStep::PuttingBack;
}

enum class DeletionEnd {
    Killed,   // ended after the step asked for
    Finished, // the deletion ran to its end (it has fewer steps) and answered true
    Failed,   // the deletion answered false, or the process ended otherwise
};

// Runs `deletion` in a child process that is killed right after its `step`-th step (from 1).
inline DeletionEnd runKilledAfterStep(int step, const std::function<bool()>& deletion)
{
    const pid_t pid = fork();
    if (pid == 0) {
        int steps = 0;
        vd::watchDeletionSteps([&](vd::DeletionStep s, const vd::FileMove&) {
            if (changesTheDisk(s) && ++steps == step)
                raise(SIGKILL);
            return true;
        });
        _exit(deletion() ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return DeletionEnd::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return DeletionEnd::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? DeletionEnd::Finished : DeletionEnd::Failed;
}

// The moves `moves` of a deletion from the list `listWinPath` (its journal written, then each move
// made), its list never rewritten, in a child process killed right after its `step`-th step.
inline DeletionEnd movesKilledAfterStep(int step, const std::string& listWinPath, const std::vector<vd::FileMove>& moves)
{
    return runKilledAfterStep(step, [&] {
        vd::TextFileRewrite list(listWinPath);
        vd::DeletionJournal journal(list, listWinPath);
        bool made = list.readWhole() && journal.record(moves);
        for (std::size_t i = 0; made && i < moves.size(); ++i)
            made = journal.move(i);
        return false;
    });
}

// A deletion in a child process held at the first step `held` (as a window that has not gone on
// yet) until release(); the child's answer is its exit status.
class HeldDeletion {
public:
    HeldDeletion(vd::DeletionStep held, const std::function<bool()>& deletion,
                 const std::function<void()>& beforeHolding = {})
    {
        int reached[2];
        int resume[2];
        if (pipe(reached) != 0 || pipe(resume) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            ::close(reached[0]);
            ::close(resume[1]);
            bool holding = true;
            vd::watchDeletionSteps([&](vd::DeletionStep s, const vd::FileMove&) {
                if (s == held && holding) {
                    holding = false;
                    if (beforeHolding)
                        beforeHolding();
                    char c = 'r';
                    (void)!::write(reached[1], &c, 1);
                    (void)!::read(resume[0], &c, 1);
                }
                return true;
            });
            _exit(deletion() ? 0 : 1);
        }
        ::close(reached[1]);
        ::close(resume[0]);
        resume_ = resume[1];
        char c = 0;
        reachedStep_ = pid_ > 0 && ::read(reached[0], &c, 1) == 1;
        ::close(reached[0]);
    }
    ~HeldDeletion() { (void)finish(); }
    HeldDeletion(const HeldDeletion&) = delete;
    HeldDeletion& operator=(const HeldDeletion&) = delete;

    // Whether the child stands at the step now.
    bool held() const { return reachedStep_; }
    // Lets the child go on and waits for its end; true when the deletion answered true.
    bool finish()
    {
        if (resume_ >= 0)
            ::close(resume_);
        resume_ = -1;
        if (pid_ <= 0)
            return false;
        int status = 0;
        const bool ended = waitpid(pid_, &status, 0) == pid_;
        pid_ = -1;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid_ = -1;
    int resume_ = -1;
    bool reachedStep_ = false;
};

} // namespace testsupport
