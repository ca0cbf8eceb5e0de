/*
 * Holds the append lock from construction through write(), so the read, the caller's changes and
 * the replacement all happen under it; a path that does not resolve is read without a lock.
 */
#include "platform/fs/rewrite/TextFileRewrite.h"

#include "platform/fs/PathResolver.h"
#include "platform/fs/RegularFile.h"

#include <optional>

namespace vd {

TextFileRewrite::TextFileRewrite(std::string_view winPath, std::chrono::milliseconds wait) : path_(winPath)
{
    if (const std::optional<std::string> linuxPath = resolvePath(winPath)) {
        lock_.emplace(*linuxPath, wait);
        // Read without the lock, the file could lose another window's line at the rename.
        switch (lock_->state()) {
        case AppendLock::State::Held:
        // Held and Missing both go on to the read, which reports what it finds into problem_.
        case AppendLock::State::Missing:
            break;
        case AppendLock::State::Unopenable:
            problem_ = {RewriteProblem::Kind::Unreadable};
            return;
        case AppendLock::State::Moving:
            problem_ = {RewriteProblem::Kind::Locked};
            return;
        case AppendLock::State::Busy:
            problem_ = {RewriteProblem::Kind::Busy};
            return;
        }
    }
    if (std::optional<TextLines> read = TextLines::read(winPath, &problem_))
        lines_ = std::move(*read);
}

bool TextFileRewrite::write()
{
    // A missing file is still written, made anew; an early false keeps the lock until the rewrite
    // is destroyed.
    if (problem_ && !missing())
        return false;
    const bool written = lines_.write(path_);
    lock_.reset();
    if (written) {
        problem_ = {};
    } else {
        const std::optional<std::string> linuxPath = resolvePath(path_);
        // The failure is told as ReadOnly only when the path resolves and the file is found
        // read-only.
        const bool readOnly = linuxPath && isReadOnlyFile(*linuxPath);
        problem_ = {readOnly ? RewriteProblem::Kind::ReadOnly : RewriteProblem::Kind::Unwritable};
    }
    return written;
}

} // namespace vd
