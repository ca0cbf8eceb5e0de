/*
 * Writes and reads the journal text: a header naming its version, a list line, one tab-separated
 * line per move, an end line, and in version 3 an optional written line after it. Only version 3
 * is written; versions 1 and 2 are still read. readDeletionJournal() first tries a whole parse.
 * Failing that, a text with no end line whose first line is a header or its beginning counts as
 * cut short and yields the sound move lines before the break; anything else is damaged. In
 * versions 2 and 3 a move's names must be bare, differ, and be neither the list nor the journal.
 */
#include "platform/fs/rewrite/DeletionJournalFile.h"

#include "platform/fs/WinPath.h"
#include "platform/fs/rewrite/TabFields.h"

#include <algorithm>

namespace vd {
namespace {

constexpr std::string_view kHeader1 = "Veldoran deletion journal 1";
constexpr std::string_view kHeader2 = "Veldoran deletion journal 2";
constexpr std::string_view kHeader3 = "Veldoran deletion journal 3";
constexpr std::string_view kEndLine = "\nend\n";
constexpr std::string_view kWritten = "written\t";

std::optional<FileIdentity> identity(std::string_view device, std::string_view inode)
{
    // Both fields must parse as numbers, or the line counts as damaged.
    const std::optional<std::uint64_t> d = numberField(device);
    const std::optional<std::uint64_t> i = numberField(inode);
    if (!d || !i)
        return std::nullopt;
    return FileIdentity{*d, *i};
}

std::string identityFields(const FileIdentity& file)
{
    return std::to_string(file.device) + '\t' + std::to_string(file.inode);
}

std::string contentFields(const std::optional<FileContent>& content)
{
    // Missing content is written as a dash in both fields.
    return content ? std::to_string(content->size) + '\t' + std::to_string(content->hash) : std::string("-\t-");
}

// nullopt: damaged; an empty optional inside: "-" and "-".
std::optional<std::optional<FileContent>> content(std::string_view size, std::string_view hash)
{
    // Only two dashes mean no content; a dash beside a number is damage.
    if (size == "-" && hash == "-")
        return std::optional<FileContent>();
    const std::optional<std::uint64_t> s = numberField(size);
    const std::optional<std::uint64_t> h = numberField(hash);
    if (!s || !h)
        return std::nullopt;
    return std::optional<FileContent>(FileContent{*s, *h});
}

// A move of version 1 stays in its folder and names a file at both ends.
bool withinItsFolder(const FileMove& move)
{
    const std::string fromName = winFileName(move.from);
    const std::string toName = winFileName(move.to);
    for (const std::string& name : {fromName, toName})
        if (name.empty() || name == "." || name == "..")
            return false;
    // Both ends must lie in the same folder, compared as text.
    return winFolderOf(move.from) == winFolderOf(move.to);
}

std::optional<FileMove> parsedMove(std::string_view kind, std::string_view fromField, std::string_view toField)
{
    // Only these two kinds exist; "discard" marks a file to remove once the list is written.
    if (kind != "keep" && kind != "discard")
        return std::nullopt;
    std::optional<std::string> from = unescapedField(fromField);
    std::optional<std::string> to = unescapedField(toField);
    if (!from || !to)
        return std::nullopt;
    // The entry is left empty here; parseMove fills it.
    return FileMove{std::move(*from), std::move(*to), kind == "discard", {}};
}

std::optional<RecordedMove> parseMove1(const std::vector<std::string_view>& fields)
{
    // A version 1 line has six fields: "move", kind, device, inode, from, to, and records no
    // content.
    if (fields.size() != 6 || fields[0] != "move")
        return std::nullopt;
    const std::optional<FileIdentity> file = identity(fields[2], fields[3]);
    std::optional<FileMove> move = parsedMove(fields[1], fields[4], fields[5]);
    if (!file || !move || !withinItsFolder(*move))
        return std::nullopt;
    return RecordedMove{std::move(*move), *file, std::nullopt};
}

// Neither end may name the list or the journal: a deletion moves neither. Version 3 adds the
// entry.
std::optional<RecordedMove> parseMove(const std::vector<std::string_view>& fields, int version,
                                      std::string_view listName, std::string_view journalName)
{
    // Versions 2 and 3 have "move", kind, device, inode, size, hash, from and to; version 3 adds
    // the entry as a ninth field.
    if (fields.size() != (version == 3 ? 9u : 8u) || fields[0] != "move")
        return std::nullopt;
    const std::optional<FileIdentity> file = identity(fields[2], fields[3]);
    const std::optional<std::optional<FileContent>> bytes = content(fields[4], fields[5]);
    std::optional<FileMove> move = parsedMove(fields[1], fields[6], fields[7]);
    std::optional<std::string> entry = version == 3 ? unescapedField(fields[8]) : std::optional<std::string>("");
    // A move onto its own name is damage.
    if (!file || !bytes || !move || !entry || move->from == move->to)
        return std::nullopt;
    for (const std::string& name : {move->from, move->to})
        if (!isBareFileName(name) || (!listName.empty() && name == listName) ||
            (!journalName.empty() && name == journalName))
            return std::nullopt;
    move->entry = std::move(*entry);
    return RecordedMove{std::move(*move), *file, *bytes};
}

// "<size>\t<hash>" of a list's content: nullopt when damaged, or for "-" and "-".
std::optional<FileContent> listContentOf(std::string_view fields)
{
    // Example: "12\t345" gives size 12 and hash 345. Two dashes give nullopt here, the same as
    // damage.
    const std::vector<std::string_view> parts = splitFields(fields, '\t');
    const std::optional<std::optional<FileContent>> list =
        parts.size() == 2 ? content(parts[0], parts[1]) : std::nullopt;
    return list ? *list : std::nullopt;
}

// What follows the end line of version 3: nothing, the "written" line, or its beginning cut short
// as it was added. nullopt inside: no content noted; nullopt: damage.
std::optional<std::optional<FileContent>> writtenAfterEnd(std::string_view tail)
{
    // Nothing after the end line means the written line was never begun.
    if (tail.empty())
        return std::optional<FileContent>();
    // A complete line must be a valid written line; dashes instead of numbers also count as
    // damage.
    if (tail.back() == '\n') {
        const std::optional<FileContent> written =
            tail.starts_with(kWritten) ? listContentOf(tail.substr(kWritten.size(), tail.size() - kWritten.size() - 1))
                                       : std::nullopt;
        return written ? std::optional<std::optional<FileContent>>(written) : std::nullopt;
    }
    // A beginning of "written\t" alone was cut while being appended, so no content counts as
    // noted.
    if (kWritten.starts_with(tail))
        return std::optional<FileContent>();
    const std::string_view fields = tail.substr(std::min(tail.size(), kWritten.size()));
    // After the prefix only digits and at most one tab may follow, the start of "<size>\t<hash>".
    // Example: "written\t12\t3" is begun; "written\tx" is damage.
    const bool begun = tail.starts_with(kWritten) &&
                       fields.find_first_not_of("0123456789\t") == std::string_view::npos &&
                       std::count(fields.begin(), fields.end(), '\t') <= 1;
    return begun ? std::optional<std::optional<FileContent>>(std::optional<FileContent>()) : std::nullopt;
}

std::optional<DeletionRecord> parseWhole(std::string_view text, std::string_view listName, std::string_view journalName)
{
    // Every line up to the end line, that one too, ends with LF.
    const std::size_t endAt = text.find(kEndLine);
    // Without an end line the text is not whole; readDeletionJournal then tries cutShort.
    if (endAt == std::string_view::npos)
        return std::nullopt;
    const std::string_view tail = text.substr(endAt + kEndLine.size());
    const std::vector<std::string_view> lines = splitFields(text.substr(0, endAt), '\n');
    // At least the header and the list line are needed.
    if (lines.size() < 2)
        return std::nullopt;
    DeletionRecord record;
    if (lines.front() == kHeader1)
        record.version = 1;
    else if (lines.front() == kHeader2)
        record.version = 2;
    else if (lines.front() == kHeader3)
        record.version = 3;
    else
        return std::nullopt;
    const std::vector<std::string_view> list = splitFields(lines[1], '\t');
    if (list.size() != 3 || list[0] != "list")
        return std::nullopt;
    if (record.version == 1) {
        // Version 1 names the list by identity, later versions by content. substr(5) skips
        // "list\t", and dashes there are damage.
        const std::optional<FileIdentity> listFile = identity(list[1], list[2]);
        if (!listFile)
            return std::nullopt;
        record.list = *listFile;
    } else {
        record.listContent = listContentOf(lines[1].substr(5));
        if (!record.listContent)
            return std::nullopt;
    }
    // One bad move line makes the whole journal damaged, not shorter.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = splitFields(lines[i], '\t');
        std::optional<RecordedMove> move =
            record.version == 1 ? parseMove1(fields) : parseMove(fields, record.version, listName, journalName);
        if (!move)
            return std::nullopt;
        record.moves.push_back(std::move(*move));
    }
    // Versions 1 and 2 allow nothing after the end line.
    if (record.version != 3) {
        if (!tail.empty())
            return std::nullopt;
        return record;
    }
    const std::optional<std::optional<FileContent>> written = writtenAfterEnd(tail);
    if (!written)
        return std::nullopt;
    record.written = *written;
    return record;
}

// A journal that lacks its end, and whose first line is (the beginning of) a journal's header.
bool cutShort(std::string_view text)
{
    // Text with an end line that failed the whole parse is damage, not cut short.
    if (text.find(kEndLine) != std::string_view::npos)
        return false;
    // The first line runs up to its LF, or is the whole text when there is none. An empty text
    // also passes, since every header starts with it.
    const std::string_view first = text.substr(0, text.find('\n'));
    return kHeader1.starts_with(first) || kHeader2.starts_with(first) || kHeader3.starts_with(first);
}

// What the whole lines of a journal cut short say: the moves of the sound move lines that follow
// its header and list line, up to the first line that is not one. Moves are written, and made, in
// their order: the first of them is the journal's first move.
DeletionRecord wholeLinesOf(std::string_view text, std::string_view listName, std::string_view journalName)
{
    DeletionRecord record;
    // Text after the last LF is an unfinished line and is dropped.
    const std::size_t lastEnd = text.rfind('\n');
    if (lastEnd == std::string_view::npos)
        return record;
    const std::vector<std::string_view> lines = splitFields(text.substr(0, lastEnd), '\n');
    if (lines.front() == kHeader1)
        record.version = 1;
    else if (lines.front() == kHeader2)
        record.version = 2;
    else if (lines.front() != kHeader3)
        return record;
    // The list line is skipped unchecked. Moves stop at the first unsound line, which may be the
    // one being written when the journal was cut.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = splitFields(lines[i], '\t');
        std::optional<RecordedMove> move =
            record.version == 1 ? parseMove1(fields) : parseMove(fields, record.version, listName, journalName);
        if (!move)
            break;
        record.moves.push_back(std::move(*move));
    }
    return record;
}

} // namespace

bool isBareFileName(std::string_view name)
{
    // Slash, backslash and NUL; the explicit length keeps the NUL in the view.
    constexpr std::string_view kSeparators("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == std::string_view::npos;
}

std::string formatDeletionJournal(const DeletionRecord& record)
{
    // Version 3 is always written, with the list's content on the list line.
    std::string text = std::string(kHeader3) + "\nlist\t" + contentFields(record.listContent) + '\n';
    for (const RecordedMove& m : record.moves)
        text += std::string("move\t") + (m.move.discard ? "discard" : "keep") + '\t' + identityFields(m.file) + '\t' +
                contentFields(m.content) + '\t' + escapedField(m.move.from) + '\t' + escapedField(m.move.to) + '\t' +
                escapedField(m.move.entry) + '\n';
    text += "end\n";
    // The written line follows the end line only when the record holds it.
    return record.written ? text + formatWrittenLine(*record.written) : text;
}

std::string formatWrittenLine(const FileContent& list) { return std::string(kWritten) + contentFields(list) + '\n'; }

ReadJournal readDeletionJournal(std::string_view text, std::string_view listName, std::string_view journalName)
{
    if (std::optional<DeletionRecord> record = parseWhole(text, listName, journalName))
        return {JournalReading::Whole, std::move(*record)};
    // Only when the whole parse fails is a cut-short reading tried.
    if (cutShort(text))
        return {JournalReading::CutShort, wholeLinesOf(text, listName, journalName)};
    return {JournalReading::Damaged, {}};
}

std::optional<DeletionRecord> parseDeletionJournal(std::string_view text)
{
    // Empty names turn off the checks against the list and journal names.
    return parseWhole(text, {}, {});
}

} // namespace vd
