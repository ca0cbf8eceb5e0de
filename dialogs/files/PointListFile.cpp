/*
 * Reads point files into packed entries and takes them apart again. ReadPointList keeps lines by
 * filter and packs each one with PackPointLine, then writes the end mark. SplitPointEntry reverses
 * the packing and hands the rejoined files to SplitLineFiles. IsPictureFile decides the picture
 * case by extension substrings.
 */
#include "dialogs/files/PointListFile.h"

#include "dialogs/files/PointLineFiles.h"
#include "platform/fs/TextReader.h"
#include "platform/text/StringOps.h"

namespace {

bool isKept(const std::string& line, PointListFilter filter)
{
    if (line.empty())
        return false;
    // EmptyOnly keeps any non-empty line; Full also drops lines whose first byte is ';' or 'M'.
    return filter == PointListFilter::EmptyOnly || (line[0] != ';' && line[0] != 'M');
}

// The text before the next blank, and the rest after it; without a blank the whole rest.
std::string_view cutAtBlank(std::string_view& rest)
{
    const std::size_t blank = rest.find(' ');
    const std::string_view field = rest.substr(0, blank);
    // With no blank left, rest becomes empty, so every later cut yields an empty field.
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    return field;
}

} // namespace

PointList ReadPointList(std::string_view winPath, PointListFilter filter)
{
    PointList list;
    vd::TextReader reader;
    if (reader.open(winPath)) {
        std::string line;
        // The count is checked before each read, so at most 99 entries are stored and slot 99
        // stays free for the end mark.
        while (list.count < PointList::kMaxEntries && reader.readLine(line))
            if (isKept(line, filter))
                list.entry[list.count++] = PackPointLine(line);
    }
    // Written even when the file could not be opened; the count is then 0 and entry[0] is the end
    // mark.
    list.entry[list.count] = kPointListEnd;
    return list;
}

std::string PackPointLine(std::string_view line)
{
    std::string_view rest = line;
    const std::string_view name = cutAtBlank(rest);
    const std::string_view latitude = cutAtBlank(rest);
    const std::string_view longitude = cutAtBlank(rest);
    const std::string_view item = cutAtBlank(rest);
    const std::size_t blank = rest.find(' ');
    std::string entry;
    entry.append(name).append("#").append(item).append("@");
    entry.append(rest.substr(0, blank)).append("$").append(latitude).append("$").append(longitude);
    // A line with a single file gets no fourth "$" field.
    if (blank != std::string_view::npos)
        entry.append("$").append(rest.substr(blank + 1));
    return entry;
}

PointEntryFields SplitPointEntry(std::string_view entry)
{
    PointEntryFields fields;
    const std::size_t at = entry.find('@');
    const std::string_view head = entry.substr(0, at);
    // Without "@", the files are empty, so the latitude, longitude and file fields all come out
    // empty.
    std::string_view files = at == std::string_view::npos ? std::string_view() : entry.substr(at + 1);

    const std::size_t hash = head.find('#');
    fields.name = head.substr(0, hash);
    if (hash != std::string_view::npos)
        fields.item = head.substr(hash + 1);

    // File A, latitude, longitude, then file B as the whole rest.
    std::string parts[4];
    // The first three "$" pieces go to parts 0 to 2, and everything after the third "$" goes whole
    // to parts[3], so a "$" in the second file survives. Fewer pieces stop the loop early.
    for (int i = 0; i < 3; ++i) {
        const std::size_t dollar = files.find('$');
        parts[i] = files.substr(0, dollar);
        files = dollar == std::string_view::npos ? std::string_view() : files.substr(dollar + 1);
        if (dollar == std::string_view::npos)
            break;
        if (i == 2)
            parts[3] = files;
    }
    fields.latitude = parts[1];
    fields.longitude = parts[2];
    // The line's files as they stood after its item.
    const PictureAndText shown = SplitLineFiles(parts[3].empty() ? parts[0] : parts[0] + " " + parts[3]);
    fields.textFile = shown.text;
    fields.pictureFile = shown.picture;
    return fields;
}

bool IsPictureFile(std::string_view name)
{
    // Lower-cased so ".JPG" matches. The match is a substring anywhere, so "x.jpg.txt" also counts
    // as a picture.
    const std::string lower = vd::toLowerAscii(name);
    for (const char* extension : PictureExtensions)
        if (lower.find(extension) != std::string::npos)
            return true;
    return false;
}

std::string ListedPart(std::string_view entry)
{
    // An entry without "@" is listed whole.
    return std::string(entry.substr(0, entry.find('@')));
}
