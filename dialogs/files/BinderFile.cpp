#include "dialogs/files/BinderFile.h"

#include "platform/fs/TextFileRewrite.h"
#include "platform/fs/TextReader.h"
#include "platform/fs/TextWriter.h"

#include <optional>

namespace {

// A ";" byte cannot start a double-byte character, so the raw line tells as well as the text.
bool IsTitle(std::string_view line) { return !line.empty() && line[0] != ';'; }

} // namespace

std::vector<std::string> ReadBinderTitles(std::string_view winPath)
{
    std::vector<std::string> titles;
    vd::TextReader reader;
    if (!reader.open(winPath))
        return titles;
    std::string line;
    while (int(titles.size()) < kMaxBinderTitles && reader.readLine(line))
        if (IsTitle(line))
            titles.push_back(line);
    return titles;
}

bool AppendBinderTitle(std::string_view winPath, std::string_view title)
{
    vd::TextWriter writer;
    if (!writer.open(winPath, vd::WriteMode::AppendExisting))
        return false;
    writer.writeLine(title);
    return writer.close();
}

BinderRemoval RemoveBinderTitle(std::string_view winPath, int number, std::string_view title,
                                vd::RewriteProblem* problem)
{
    vd::TextFileRewrite rewrite(winPath);
    if (!rewrite.readWhole()) {
        if (problem)
            *problem = rewrite.problem();
        return BinderRemoval::Unwritten;
    }
    vd::TextLines& lines = rewrite.lines();
    std::optional<std::size_t> atNumber;
    std::vector<std::size_t> holding;
    int titles = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (!IsTitle(lines.raw(n)))
            continue;
        ++titles;
        if (lines.text(n) != title)
            continue;
        holding.push_back(n);
        if (titles == number)
            atNumber = n;
    }
    if (!atNumber && holding.size() != 1)
        return BinderRemoval::Gone;
    lines.erase(atNumber.value_or(holding.front()));
    if (rewrite.write())
        return BinderRemoval::Removed;
    if (problem)
        *problem = rewrite.problem();
    return BinderRemoval::Unwritten;
}
