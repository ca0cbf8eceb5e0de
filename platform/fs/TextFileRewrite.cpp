/*
 * The constructor locks the resolved path before it reads the lines, so the read and write()
 * happen under one lock; write() releases it once the new file is in place.
 */
#include "platform/fs/TextFileRewrite.h"

#include "platform/fs/PathResolver.h"

#include <optional>

namespace vd {

TextFileRewrite::TextFileRewrite(std::string_view winPath) : path_(winPath)
{
    if (const std::optional<std::string> linuxPath = resolvePath(winPath))
        lock_.emplace(*linuxPath);
    if (std::optional<TextLines> read = TextLines::read(winPath, &problem_))
        lines_ = std::move(*read);
}

bool TextFileRewrite::write()
{
    // A file that was missing may still be created.
    if (problem_ && !missing())
        return false;
    const bool written = lines_.write(path_);
    lock_.reset();
    problem_ = written ? RewriteProblem{} : RewriteProblem{RewriteProblem::Kind::Unwritable};
    return written;
}

} // namespace vd
