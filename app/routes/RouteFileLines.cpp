/*
 * Reads route files and master lists as their non-empty lines, and cuts a blank-separated line
 * into fields. The readers give each kept line whole; AfterFields and LineField then walk it by
 * single blanks, so LineField("a b c", 1) is "b" and AfterFields("a b c", 2) is "c".
 */
#include "app/routes/RouteFileLines.h"

#include "platform/fs/TextReader.h"
#include "platform/fs/rewrite/ListLook.h"

std::optional<std::vector<std::string>> ReadRouteFileLines(std::string_view winPath, int maxLines)
{
    vd::TextReader reader;
    if (!reader.open(winPath))
        return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    // Empty lines are dropped without counting, so `maxLines` limits the lines kept, not the lines
    // read.
    while (int(lines.size()) < maxLines && reader.readLine(line))
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

std::vector<std::string> ReadRouteIndexMaster(std::string_view winPath)
{
    const vd::ListLook look(winPath);
    std::vector<std::string> lines;
    vd::TextReader reader;
    if (!reader.open(winPath))
        return lines;
    std::string line;
    // Here the counter counts every line read, empty ones included, so at most 600 lines are
    // looked at and fewer may be kept.
    for (int read = 0; read < kMaxIndexMasterLines && reader.readLine(line); ++read)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

std::string_view AfterFields(std::string_view line, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::size_t blank = line.find(' ');
        // With fewer than `count` blanks the line has no rest, so the result is empty.
        if (blank == std::string_view::npos)
            return {};
        line.remove_prefix(blank + 1);
    }
    return line;
}

std::string_view LineField(std::string_view line, int index)
{
    const std::string_view rest = AfterFields(line, index);
    return rest.substr(0, rest.find(' '));
}
