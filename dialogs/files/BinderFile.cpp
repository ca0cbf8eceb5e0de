#include "dialogs/files/BinderFile.h"

#include "platform/fs/TextFileRewrite.h"
#include "platform/fs/TextReader.h"
#include "platform/fs/TextWriter.h"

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

bool RemoveBinderTitle(std::string_view winPath, int number, vd::RewriteProblem* problem)
{
    vd::TextFileRewrite rewrite(winPath);
    const auto tell = [&rewrite, problem](bool written) {
        if (problem)
            *problem = rewrite.problem();
        return written;
    };
    if (!rewrite.readWhole())
        return tell(false);
    vd::TextLines& lines = rewrite.lines();
    int titles = 0;
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (IsTitle(lines.raw(n)) && ++titles == number) {
            lines.erase(n);
            return tell(rewrite.write());
        }
    return tell(false);
}
