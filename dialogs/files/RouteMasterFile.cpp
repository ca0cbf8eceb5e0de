#include "dialogs/files/RouteMasterFile.h"

#include "platform/fs/FileSystem.h"
#include "platform/fs/TextReader.h"
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/rewrite/FileSetAside.h"
#include "platform/fs/rewrite/ListLook.h"
#include "platform/fs/rewrite/TextFileRewrite.h"

#include <cstddef>

namespace {

bool IsEntry(std::string_view line)
{
    return !line.empty() && line[0] != ';';
}

// The line holding the entry shown as `entry` at `index`: that entry when it still holds the
// text, else the one line that does (another window deleted or added lines before it).
std::optional<std::size_t> FindEntryLine(const vd::TextLines& lines, int index, std::string_view entry)
{
    std::vector<std::size_t> holding;
    int number = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Comments are tested on the bytes: a ";" byte cannot start a double-byte character.
        if (!IsEntry(lines.raw(i)))
            continue;
        const bool atIndex = number++ == index;
        if (lines.text(i) != entry)
            continue;
        if (atIndex)
            return i;
        holding.push_back(i);
    }
    if (holding.size() != 1)
        return std::nullopt;
    return holding.front();
}

// Leaves out (replacement nullopt) or replaces line `at`; comments and empty lines go.
void ChangeLine(vd::TextLines& lines, std::size_t at, const std::optional<std::string>& replacement)
{
    if (replacement)
        lines.setText(at, *replacement);
    else
        lines.erase(at);
    for (std::size_t i = 0; i < lines.size();) {
        if (IsEntry(lines.raw(i)))
            ++i;
        else
            lines.erase(i);
    }
}

} // namespace

std::string RouteMasterPath(const std::string& routeFolder, int kind)
{
    return routeFolder + (kind == 0 ? "RoutMstr.dat" : "AreaMstr.dat");
}

std::vector<std::string> ReadRouteMasterEntries(std::string_view winPath)
{
    const vd::ListLook look(winPath);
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

int CountRouteMasterEntries(std::string_view winPath)
{
    const vd::ListLook look(winPath);
    return vd::countRawLines(winPath, IsEntry);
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

RouteMasterChange RewriteRouteMaster(std::string_view winPath, int index, std::string_view entry,
                                     const std::optional<std::string>& replacement, vd::RewriteProblem* problem)
{
    // Held against another window's change from the read to the rewrite; the lock settled a
    // deletion of the list cut short, which would otherwise pass for done.
    vd::TextFileRewrite rewrite(winPath);
    if (rewrite.readWhole()) {
        const std::optional<std::size_t> at = FindEntryLine(rewrite.lines(), index, entry);
        if (!at)
            return RouteMasterChange::Gone;
        ChangeLine(rewrite.lines(), *at, replacement);
        if (rewrite.write())
            return RouteMasterChange::Changed;
    }
    if (problem)
        *problem = rewrite.problem();
    return RouteMasterChange::Unwritten;
}

RouteMapDeletion DeleteRouteMap(std::string_view masterPath, int index, std::string_view entry,
                                vd::RewriteProblem* problem, std::vector<vd::FileMove>* unrestored)
{
    vd::TextFileRewrite rewrite(masterPath);
    if (!rewrite.readWhole()) {
        *problem = rewrite.problem();
        return RouteMapDeletion::ListUnwritten;
    }
    const std::optional<std::size_t> at = FindEntryLine(rewrite.lines(), index, entry);
    if (!at)
        return RouteMapDeletion::Gone;
    // The file its line names is set aside, and removed once the list no longer names it; the
    // list stays held, so no other window takes the line meanwhile.
    vd::DeletionJournal journal(rewrite, masterPath);
    const auto told = [&](RouteMapDeletion result, const vd::RewriteProblem& why) {
        *problem = why;
        if (unrestored)
            *unrestored = journal.unrestored();
        return result;
    };
    if (!journal.ready())
        return told(RouteMapDeletion::ListUnwritten, journal.problem());
    const std::string routeFile = RouteMasterFile(entry);
    std::vector<vd::FileMove> moves;
    // A route file outside the list's folder (a line of a copied folder's list names the original
    // folder's file) is another folder's: the line goes, the file stays.
    if (vd::fileExists(routeFile) && journal.covers(routeFile)) {
        const std::optional<std::string> aside = vd::freeAsideName(routeFile);
        if (!aside)
            return told(RouteMapDeletion::FileKept, {});
        moves.push_back({routeFile, *aside, true, RouteMasterName(entry)});
    }
    if (!journal.record(moves))
        return told(RouteMapDeletion::ListUnwritten, journal.problem());
    if (!moves.empty() && !journal.move(0)) {
        journal.undo();
        return told(RouteMapDeletion::FileKept, {});
    }
    ChangeLine(rewrite.lines(), *at, std::nullopt);
    if (!journal.writeList())
        return told(RouteMapDeletion::ListUnwritten, journal.problem());
    return told(RouteMapDeletion::Deleted, {});
}
