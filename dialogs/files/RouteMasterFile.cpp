#include "dialogs/files/RouteMasterFile.h"

#include "platform/fs/FileSetAside.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/TextFileRewrite.h"
#include "platform/fs/TextReader.h"

namespace {

bool IsEntry(std::string_view line)
{
    return !line.empty() && line[0] != ';';
}

// Leaves out (replacement nullopt) or replaces entry `index`; comments and empty lines go.
void ChangeEntry(vd::TextLines& lines, int index, const std::optional<std::string>& replacement)
{
    int entry = 0;
    for (std::size_t i = 0; i < lines.size();) {
        // Comments are tested on the bytes: a ";" byte cannot start a double-byte character.
        if (!IsEntry(lines.raw(i))) {
            lines.erase(i);
            continue;
        }
        if (entry++ == index) {
            if (!replacement) {
                lines.erase(i);
                continue;
            }
            lines.setText(i, *replacement);
        }
        ++i;
    }
}

} // namespace

std::string RouteMasterPath(const std::string& routeFolder, int kind)
{
    return routeFolder + (kind == 0 ? "RoutMstr.dat" : "AreaMstr.dat");
}

std::vector<std::string> ReadRouteMasterEntries(std::string_view winPath)
{
    std::vector<std::string> entries;
    vd::TextReader reader;
    if (!reader.open(winPath))
        return entries;
    std::string line;
    while (int(entries.size()) < kMaxRouteMasterEntries && reader.readLine(line))
        if (IsEntry(line))
            entries.push_back(line);
    return entries;
}

std::string RouteMasterName(std::string_view entry)
{
    return std::string(entry.substr(0, entry.find('@')));
}

std::string RouteMasterFile(std::string_view entry)
{
    const std::size_t at = entry.find('@');
    return at == std::string_view::npos ? std::string() : std::string(entry.substr(at + 1));
}

bool RewriteRouteMaster(std::string_view winPath, int index, const std::optional<std::string>& replacement,
                        vd::RewriteProblem* problem)
{
    // Held against another window's registration from the read to the rewrite.
    vd::TextFileRewrite rewrite(winPath);
    if (rewrite.readWhole()) {
        ChangeEntry(rewrite.lines(), index, replacement);
        if (rewrite.write())
            return true;
    }
    if (problem)
        *problem = rewrite.problem();
    return false;
}

RouteMapDeletion DeleteRouteMap(std::string_view masterPath, int index, const std::string& routeFile,
                                vd::RewriteProblem* problem)
{
    vd::TextFileRewrite rewrite(masterPath);
    if (!rewrite.readWhole()) {
        *problem = rewrite.problem();
        return RouteMapDeletion::ListUnwritten;
    }
    ChangeEntry(rewrite.lines(), index, std::nullopt);
    const std::optional<std::string> aside = vd::setFileAside(routeFile);
    if (!aside)
        return RouteMapDeletion::FileKept;
    if (!rewrite.write()) {
        *problem = rewrite.problem();
        if (!aside->empty())
            (void)vd::renamePath(*aside, routeFile);
        return RouteMapDeletion::ListUnwritten;
    }
    if (!aside->empty())
        (void)vd::removeFile(*aside);
    return RouteMapDeletion::Deleted;
}
