/*
 * Turns a rewrite problem into the Japanese sentence shown to the user, and joins it under a
 * message saying what failed.
 */
#include "platform/fs/rewrite/RewriteProblem.h"

#include "platform/fs/TextReader.h"
#include "platform/text/Format.h"

namespace vd {

// The long-line texts state 1 MB, so the build fails if the reader's default line limit is other
// than 2^20 bytes.
static_assert(TextReader::kDefaultLineLimit == std::size_t{1} << 20, "the texts say 1 MB");

std::string rewriteProblemText(const RewriteProblem& problem)
{
    switch (problem.kind) {
    case RewriteProblem::Kind::None:
        return {};
    case RewriteProblem::Kind::Missing:
        return "ファイルがありません。";
    case RewriteProblem::Kind::Unreadable:
        return "ファイルを読めません。";
    case RewriteProblem::Kind::LongLine:
        return format("%zu 行目が長すぎます(1 MB を超えています)。", problem.line);
    case RewriteProblem::Kind::LongTail:
        return "終わりの印(Ctrl-Z)の後ろが長すぎます(1 MB を超えています)。";
    case RewriteProblem::Kind::Unwritable:
        return "ファイルに書き込めません。ディスクの空きと書き込みの許可を確かめてください。";
    case RewriteProblem::Kind::Locked:
        return "ほかのウィンドウがファイルを書き換え続けていて、書き換えの順番が来ません。"
               "しばらくしてからやり直してください。";
    case RewriteProblem::Kind::ReadOnly:
        return "ファイルが読み取り専用です。";
    case RewriteProblem::Kind::Busy:
        return "ほかのウィンドウがこのファイルに書き込み中です。しばらくしてからやり直してください。";
    }
    // Reached only for a value outside the listed kinds, which gets no text.
    return {};
}

std::string rewriteFailureMessage(const std::string& what, const RewriteProblem& problem)
{
    const std::string cause = rewriteProblemText(problem);
    // With no cause (None), the message is `what` alone; otherwise the cause follows on its own
    // line.
    return cause.empty() ? what : what + "\n" + cause;
}

} // namespace vd
