/*
 * Parses, writes and edits the lines of the colour set list, each split at its first "$" into a
 * name and a file. ReadPaletteList reads a file straight from disk while holding a ListLook.
 * PaletteListEntries, AppendPaletteListEntry and RemovePaletteListEntry work on lines that a
 * rewrite already holds. FindPaletteListEntry uses a set's name to map the position it was shown
 * at to its current position.
 */
#include "dialogs/files/PaletteListFile.h"

#include "platform/fs/TextReader.h"
#include "platform/fs/rewrite/ListLook.h"

#include <algorithm>

namespace {

std::string lineOf(const PaletteListEntry& entry)
{
    // Not an exact inverse of entryOf when the name itself holds a "$": name "a$b" with file "c"
    // is written as "a$b$c" and read back as name "a", file "b$c".
    return entry.name + "$" + entry.file;
}

PaletteListEntry entryOf(const std::string& line)
{
    const auto dollar = line.find('$');
    // A line without "$" becomes a name with an empty file.
    if (dollar == std::string::npos)
        return {line, {}};
    return {line.substr(0, dollar), line.substr(dollar + 1)};
}

} // namespace

std::string PaletteListPath(std::string_view paletteFolder)
{
    return std::string(paletteFolder) + kPaletteListFileName;
}

std::optional<std::vector<PaletteListEntry>> ReadPaletteList(std::string_view winPath)
{
    // The look lives until the function returns, so it covers the open and every read.
    const vd::ListLook look(winPath);
    vd::TextReader reader;
    if (!reader.open(winPath))
        return std::nullopt;
    std::vector<PaletteListEntry> entries;
    std::string line;
    // Reading ends at the first empty line, at the end of the file, or when readLine fails, and
    // yields the entries read so far.
    while (reader.readLine(line) && !line.empty())
        entries.push_back(entryOf(line));
    return entries;
}

std::vector<PaletteListEntry> PaletteListEntries(const vd::TextLines& lines)
{
    std::vector<PaletteListEntry> entries;
    // Emptiness is tested on the raw bytes, while the entry is parsed from the decoded text.
    for (std::size_t n = 0; n < lines.size() && !lines.raw(n).empty(); ++n)
        entries.push_back(entryOf(lines.text(n)));
    return entries;
}

void AppendPaletteListEntry(vd::TextLines& lines, const PaletteListEntry& entry)
{
    lines.appendText(lineOf(entry));
}

std::optional<int> FindPaletteListEntry(const std::vector<PaletteListEntry>& sets, const std::string& name, int shownAt)
{
    // The shown position wins whenever it still holds the name, even if the name also appears
    // elsewhere.
    if (shownAt >= 0 && shownAt < int(sets.size()) && sets[std::size_t(shownAt)].name == name)
        return shownAt;
    const auto named = [&name](const PaletteListEntry& e) { return e.name == name; };
    const auto at = std::find_if(sets.begin(), sets.end(), named);
    // A name held at more than one place is not guessed: with sets A, B, A and name A shown at 5,
    // the count is 2 and the result is nothing.
    if (at == sets.end() || std::count_if(sets.begin(), sets.end(), named) != 1)
        return std::nullopt;
    return int(at - sets.begin());
}

bool RemovePaletteListEntry(vd::TextLines& lines, std::size_t index, const std::vector<PaletteListEntry>& remaining)
{
    // The list ends at its first empty line.
    for (std::size_t n = 0; n <= index; ++n)
        if (n >= lines.size() || lines.raw(n).empty())
            return false;
    lines.erase(index);
    // After the erase, line n holds the old line n+1. It is rewritten only where its parsed entry
    // differs from remaining[n], so matching lines keep their exact bytes.
    for (std::size_t n = index; n < remaining.size() && n < lines.size(); ++n)
        if (entryOf(lines.text(n)) != remaining[n])
            lines.setText(n, lineOf(remaining[n]));
    return true;
}
