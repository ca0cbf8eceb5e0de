/*
 * Reads a file through TextReader into raw CP932 lines plus the bytes from its Ctrl-Z on, edits
 * lines by index with UTF-8 converted to CP932, and writes everything back through a Replace
 * TextWriter. Each refusal in read() sets a RewriteProblem kind, and success clears it. Lines left
 * untouched keep their bytes exactly.
 */
#include "platform/fs/TextLines.h"

#include "platform/fs/FileSystem.h"
#include "platform/fs/TextReader.h"
#include "platform/fs/TextWriter.h"
#include "platform/text/Cp932.h"

namespace vd {

std::optional<TextLines> TextLines::read(std::string_view winPath, RewriteProblem* problem)
{
    const auto fail = [problem](RewriteProblem::Kind kind, std::size_t line = 0) {
        if (problem)
            *problem = {kind, line};
        return std::nullopt;
    };
    TextReader reader;
    // A failed open counts as Missing only when nothing exists at the path; a present but
    // unopenable file is Unreadable.
    if (!reader.open(winPath))
        return fail(pathExists(winPath) ? RewriteProblem::Kind::Unreadable : RewriteProblem::Kind::Missing);
    TextLines lines;
    std::string raw;
    while (reader.readRawLine(raw)) {
        // A rewrite would lose the bytes past the limit: such a file is not ours to rewrite.
        if (reader.lineCut())
            return fail(RewriteProblem::Kind::LongLine, lines.raw_.size() + 1);
        lines.raw_.push_back(raw);
    }
    if (reader.failed())
        return fail(RewriteProblem::Kind::Unreadable);
    if (!reader.readPastEndMark(lines.pastEndMark_))
        return fail(reader.failed() ? RewriteProblem::Kind::Unreadable : RewriteProblem::Kind::LongTail);
    if (problem)
        *problem = {};
    // A mark that only ends the file hides nothing: dropped, as an append writes over it.
    if (lines.pastEndMark_.size() == 1)
        lines.pastEndMark_.clear();
    return lines;
}

std::string TextLines::text(size_t index) const
{
    return index < raw_.size() ? cp932ToUtf8(raw_[index]) : std::string();
}

std::string_view TextLines::raw(size_t index) const
{
    return index < raw_.size() ? std::string_view(raw_[index]) : std::string_view();
}

bool TextLines::setText(size_t index, std::string_view utf8)
{
    if (index >= raw_.size())
        return false;
    raw_[index] = utf8ToCp932(utf8);
    return true;
}

bool TextLines::insertText(size_t index, std::string_view utf8)
{
    if (index > raw_.size())
        return false;
    raw_.insert(raw_.begin() + static_cast<long>(index), utf8ToCp932(utf8));
    return true;
}

bool TextLines::erase(size_t index)
{
    if (index >= raw_.size())
        return false;
    raw_.erase(raw_.begin() + static_cast<long>(index));
    return true;
}

void TextLines::appendText(std::string_view utf8)
{
    raw_.push_back(utf8ToCp932(utf8));
}

std::string TextLines::bytes() const
{
    std::string bytes;
    for (const std::string& line : raw_)
        bytes.append(line).append("\r\n");
    // Every line, the last included, gets CR LF: lines "a" and "b" with no mark give "a\r\nb\r\n".
    return bytes + pastEndMark_;
}

bool TextLines::write(std::string_view winPath) const
{
    TextWriter writer;
    if (!writer.open(winPath, WriteMode::Replace))
        return false;
    (void)writer.writeRaw(bytes()); // close() reports a failed write and leaves the old file
    return writer.close();
}

} // namespace vd
