#include "dialogs/files/PaletteListFile.h"

#include "platform/fs/TextReader.h"
#include "platform/fs/TextWriter.h"

namespace {

std::string lineOf(const PaletteListEntry& entry)
{
    return entry.name + "$" + entry.file;
}

PaletteListEntry entryOf(const std::string& line)
{
    const auto dollar = line.find('$');
    if (dollar == std::string::npos)
        return {line, {}};
    return {line.substr(0, dollar), line.substr(dollar + 1)};
}

} // namespace

std::optional<std::vector<PaletteListEntry>> ReadPaletteList(std::string_view winPath)
{
    vd::TextReader reader;
    if (!reader.open(winPath))
        return std::nullopt;
    std::vector<PaletteListEntry> entries;
    std::string line;
    while (reader.readLine(line) && !line.empty())
        entries.push_back(entryOf(line));
    return entries;
}

bool AppendPaletteListEntry(std::string_view winPath, const PaletteListEntry& entry)
{
    vd::TextWriter writer;
    if (!writer.open(winPath, vd::WriteMode::AppendExisting))
        return false;
    writer.writeLine(lineOf(entry));
    return writer.close();
}

bool RemovePaletteListEntry(vd::TextLines& lines, std::size_t index, const std::vector<PaletteListEntry>& remaining)
{
    // The list ends at its first empty line.
    for (std::size_t n = 0; n <= index; ++n)
        if (n >= lines.size() || lines.raw(n).empty())
            return false;
    lines.erase(index);
    for (std::size_t n = index; n < remaining.size() && n < lines.size(); ++n)
        if (entryOf(lines.text(n)) != remaining[n])
            lines.setText(n, lineOf(remaining[n]));
    return true;
}
