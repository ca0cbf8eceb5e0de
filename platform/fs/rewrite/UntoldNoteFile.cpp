/*
 * Writes and reads the text of an untold-deletion note: formatUntoldNote turns a LeftDeletion into
 * a header, an unused line, file lines, unrestored lines and "end", and parseUntoldNote rebuilds
 * it, rejecting the whole note at the first field or line out of place. Each of the three tables
 * maps an enum value to the word written for it and is used in both directions, so a word written
 * is a word read back. Paths are stored as bare names and made paths again by the caller's
 * `shown`.
 */
#include "platform/fs/rewrite/UntoldNoteFile.h"

#include "platform/fs/WinPath.h"
#include "platform/fs/rewrite/TabFields.h"

#include <array>
#include <utility>

namespace vd {
namespace {

constexpr std::string_view kHeader = "Veldoran untold deletion 1";

// Each value appears once, so nameOf and valueOf agree; a value not in a table is written as an
// empty word, which valueOf then rejects.
constexpr std::array<std::pair<UnusedJournal, std::string_view>, 10> kWhy = {{
    {UnusedJournal::No, "used"},
    {UnusedJournal::CutShort, "cut-short"},
    {UnusedJournal::Damaged, "damaged"},
    {UnusedJournal::NotAFile, "not-a-file"},
    {UnusedJournal::ListChanged, "list-changed"},
    {UnusedJournal::FilesChanged, "files-changed"},
    {UnusedJournal::NotAList, "not-a-list"},
    {UnusedJournal::OlderForm, "older-form"},
    {UnusedJournal::FolderUnwritable, "folder-unwritable"},
    {UnusedJournal::NoteUnreadable, "note-unreadable"},
}};

constexpr std::array<std::pair<FoundEntry, std::string_view>, 5> kFound = {{
    {FoundEntry::File, "file"},
    {FoundEntry::Folder, "folder"},
    {FoundEntry::Fifo, "fifo"},
    {FoundEntry::Link, "link"},
    {FoundEntry::Other, "other"},
}};

constexpr std::array<std::pair<FoundFile::State, std::string_view>, 3> kStates = {{
    {FoundFile::State::Moved, "moved"},
    {FoundFile::State::Missing, "missing"},
    {FoundFile::State::ChangedSince, "changed-since"},
}};

template <typename Value, std::size_t N>
std::string_view nameOf(const std::array<std::pair<Value, std::string_view>, N>& names, Value value)
{
    for (const auto& [v, name] : names)
        if (v == value)
            return name;
    return {};
}

template <typename Value, std::size_t N>
std::optional<Value> valueOf(const std::array<std::pair<Value, std::string_view>, N>& names, std::string_view name)
{
    for (const auto& [v, n] : names)
        if (n == name)
            return v;
    return std::nullopt;
}

// A file of the folder named by its path (Windows form), or by its bare name.
std::string pathField(std::string_view winPath) { return '\t' + escapedField(winFileName(winPath)); }
std::string nameOnly(std::string_view name) { return '\t' + escapedField(name); }

// A field that names a file of the folder: a bare name, or nothing where `mayBeEmpty`.
std::optional<std::string> nameField(std::string_view text, bool mayBeEmpty = false)
{
    std::optional<std::string> name = unescapedField(text);
    // An empty name passes only where `mayBeEmpty`; any other must pass isBareFileName.
    if (!name || (name->empty() ? !mayBeEmpty : !isBareFileName(*name)))
        return std::nullopt;
    return name;
}

bool parseUnused(const std::vector<std::string_view>& fields, const NamedInFolder& shown, LeftDeletion& left)
{
    const std::optional<UnusedJournal> why = valueOf(kWhy, fields[1]);
    const std::optional<FoundEntry> found = valueOf(kFound, fields[2]);
    const std::optional<std::string> kept = nameField(fields[4], true);
    // The writable flag is exactly "0" or "1"; the kept-aside name may be empty, and then
    // keptAside stays empty rather than becoming a path.
    if (!why || !found || (fields[3] != "0" && fields[3] != "1") || !kept)
        return false;
    left.unused = *why;
    left.found = *found;
    left.folderWritable = fields[3] == "1";
    left.keptAside = kept->empty() ? std::string() : shown(*kept);
    return true;
}

std::optional<FoundFile> parseFile(const std::vector<std::string_view>& fields)
{
    const std::optional<FoundFile::State> state = valueOf(kStates, fields[1]);
    std::optional<std::string> entry = unescapedField(fields[2]);
    const bool changedSince = state == FoundFile::State::ChangedSince;
    // Only a changed-since file may lack its from name; its entry is any text, unescaped but not
    // checked as a name.
    std::optional<std::string> from = nameField(fields[3], changedSince);
    std::optional<std::string> to = nameField(fields[4]);
    if (!state || !entry || !from || !to)
        return std::nullopt;
    FoundFile file{*state, std::move(*entry), std::move(*from), std::move(*to)};
    // Fields from the sixth on are the names taken, any number of them, each a bare name.
    for (std::size_t i = 5; i < fields.size(); ++i) {
        std::optional<std::string> taken = nameField(fields[i]);
        if (!taken)
            return std::nullopt;
        file.taken.push_back(std::move(*taken));
    }
    return file;
}

std::optional<FileMove> parseUnrestored(const std::vector<std::string_view>& fields, const NamedInFolder& shown)
{
    std::optional<std::string> from = nameField(fields[2]);
    std::optional<std::string> to = nameField(fields[3]);
    std::optional<std::string> entry = unescapedField(fields[4]);
    // The first field is "keep" or "discard" and sets discard; from and to become shown paths,
    // while the entry stays as written.
    if ((fields[1] != "keep" && fields[1] != "discard") || !from || !to || !entry)
        return std::nullopt;
    return FileMove{shown(*from), shown(*to), fields[1] == "discard", std::move(*entry)};
}

} // namespace

std::string formatUntoldNote(const LeftDeletion& left)
{
    // The unused line always has five fields, as parseUntoldNote requires: its word, why, what
    // stood, the 1/0 flag, and the kept-aside file's name.
    std::string text = std::string(kHeader) + "\nunused\t" + std::string(nameOf(kWhy, left.unused)) + '\t' +
                       std::string(nameOf(kFound, left.found)) + '\t' + (left.folderWritable ? '1' : '0') +
                       pathField(left.keptAside) + '\n';
    // File lines come before unrestored lines because the parser takes a file line only while no
    // unrestored line has been read.
    for (const FoundFile& file : left.files) {
        text += "file\t" + std::string(nameOf(kStates, file.state)) + '\t' + escapedField(file.entry) +
                nameOnly(file.from) + nameOnly(file.to);
        for (const std::string& taken : file.taken)
            text += nameOnly(taken);
        text += '\n';
    }
    for (const FileMove& move : left.unrestored)
        text += std::string("unrestored\t") + (move.discard ? "discard" : "keep") + pathField(move.from) +
                pathField(move.to) + '\t' + escapedField(move.entry) + '\n';
    // The closing "end" line lets the reader tell a whole note from one cut off mid-write.
    return text + "end\n";
}

std::optional<LeftDeletion> parseUntoldNote(std::string_view text, std::string_view listWinPath,
                                            const NamedInFolder& shown)
{
    if (!text.ends_with("\nend\n"))
        return std::nullopt;
    // Cutting the five characters of "\nend\n" leaves the header and records, one line each; an
    // empty line anywhere is rejected below.
    const std::vector<std::string_view> lines = splitFields(text.substr(0, text.size() - 5), '\n');
    if (lines.size() < 2 || lines[0] != kHeader)
        return std::nullopt;
    LeftDeletion left;
    left.list = std::string(listWinPath);
    const std::vector<std::string_view> unused = splitFields(lines[1], '\t');
    if (unused.size() != 5 || unused[0] != "unused" || !parseUnused(unused, shown, left))
        return std::nullopt;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = splitFields(lines[i], '\t');
        // splitFields gives at least one field, so fields[0] exists; a file line needs from and
        // to, while taken names are optional.
        if (fields[0] == "file" && fields.size() >= 5 && left.unrestored.empty()) {
            std::optional<FoundFile> file = parseFile(fields);
            if (!file)
                return std::nullopt;
            left.files.push_back(std::move(*file));
        } else if (fields[0] == "unrestored" && fields.size() == 5) {
            std::optional<FileMove> move = parseUnrestored(fields, shown);
            if (!move)
                return std::nullopt;
            left.unrestored.push_back(std::move(*move));
        } else {
            return std::nullopt;
        }
    }
    // A note is kept only of what tells.
    return left.tells() ? std::optional<LeftDeletion>(std::move(left)) : std::nullopt;
}

} // namespace vd
