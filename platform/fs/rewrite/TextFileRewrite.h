#pragma once
// A rewrite of a whole text file that other windows may append to at the same moment (a list of
// registered points, of colour sets, of titles, ...): read, changed and written back through a
// replacement (TextLines), all under the file's append lock (AppendLock.h). An append that comes
// meanwhile waits and then goes into the new file, so no window's line is lost between the read
// and the rename. A file that cannot be read whole is never written, nor is one whose lock could
// not be had (never read, so never written unlocked) or one the user marked read-only; problem()
// says why.
//
//     vd::TextFileRewrite rewrite(path);
//     if (!rewrite.readWhole()) ... tell rewrite.problem() ...
//     rewrite.lines().erase(n);
//     if (!rewrite.write()) ... tell rewrite.problem() ...
#include "platform/fs/rewrite/AppendLock.h"
#include "platform/fs/rewrite/RewriteProblem.h"
#include "platform/fs/TextLines.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

class TextFileRewrite {
public:
    // Waits for the append lock of the file `winPath` names (following a name that other windows
    // keep replacing for at most `wait`), then reads the file.
    explicit TextFileRewrite(std::string_view winPath, std::chrono::milliseconds wait = kReplacedNameWait);
    // A rewrite left unwritten changes nothing; the lock goes with it.
    ~TextFileRewrite() = default;
    TextFileRewrite(const TextFileRewrite&) = delete;
    TextFileRewrite& operator=(const TextFileRewrite&) = delete;

    // Whether the file was read whole under its lock; a missing one was not (problem() is then
    // Missing), nor one whose lock could not be had (Locked, Busy, or Unreadable when it cannot be
    // opened).
    bool readWhole() const { return !problem_; }
    const RewriteProblem& problem() const { return problem_; }
    bool missing() const { return problem_.kind == RewriteProblem::Kind::Missing; }

    // The lines read (none when the file was not read whole), to be changed in place.
    TextLines& lines() { return lines_; }
    const TextLines& lines() const { return lines_; }

    // Writes lines() in the file's place, a missing file made anew, then lets go of the lock.
    // False when nothing was written (problem() says why): a file that exists but was not read
    // whole is left as it is, and so is a read-only one (ReadOnly).
    [[nodiscard]] bool write();

private:
    std::string path_;
    std::optional<AppendLock> lock_;
    RewriteProblem problem_;
    TextLines lines_;
};

} // namespace vd
