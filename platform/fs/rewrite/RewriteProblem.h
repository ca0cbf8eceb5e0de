#pragma once
// Why a rewrite of a text file left it as it was, and the cause in words for the user's message.
// A file is rewritten only when it was read whole: a line past the reader's limit, or bytes past
// a Ctrl-Z beyond it, could not be written back, so such a file is not rewritten.
#include <cstddef>
#include <string>

namespace vd {

struct RewriteProblem {
    enum class Kind {
        None,
        Missing,    // no such file
        Unreadable, // it cannot be opened or read
        LongLine,   // `line` is longer than a line is read
        LongTail,   // more follows its Ctrl-Z than a line may hold
        Unwritable, // the new file could not be written (the old one stays)
        Locked,     // its lock could not be had: other windows kept replacing it (AppendLock.h)
        ReadOnly,   // the user marked it read-only
        Busy,       // another window held its lock past the wait (LockWait.h)
    };
    Kind kind = Kind::None;
    std::size_t line = 0; // LongLine: the line's number, counted from 1

    explicit operator bool() const { return kind != Kind::None; }
};

// The cause in Japanese, one sentence, for a message that first says what was not written
// ("" for Kind::None).
std::string rewriteProblemText(const RewriteProblem& problem);

// The message of a rewrite that failed: what was not written, then the cause on a line of its own.
std::string rewriteFailureMessage(const std::string& what, const RewriteProblem& problem);

} // namespace vd
