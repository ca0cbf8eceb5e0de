#include "platform/fs/rewrite/DeletionJournalFile.h"

#include "platform/fs/WinPath.h"

#include <charconv>

namespace vd {
namespace {

constexpr std::string_view kHeader = "Veldoran deletion journal 1";

std::string escaped(std::string_view path)
{
    std::string out;
    for (const char c : path) {
        switch (c) {
        case '%': out += "%25"; break;
        case '\t': out += "%09"; break;
        case '\r': out += "%0D"; break;
        case '\n': out += "%0A"; break;
        default: out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            out += field[i];
            continue;
        }
        const std::string_view code = field.substr(i + 1, 2);
        if (code == "25")
            out += '%';
        else if (code == "09")
            out += '\t';
        else if (code == "0D")
            out += '\r';
        else if (code == "0A")
            out += '\n';
        else
            return std::nullopt;
        i += 2;
    }
    return out;
}

std::vector<std::string_view> split(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t at = line.find(separator);
        fields.push_back(line.substr(0, at));
        if (at == std::string_view::npos)
            return fields;
        line.remove_prefix(at + 1);
    }
}

std::optional<std::uint64_t> number(std::string_view field)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

std::optional<FileIdentity> identity(std::string_view device, std::string_view inode)
{
    const std::optional<std::uint64_t> d = number(device);
    const std::optional<std::uint64_t> i = number(inode);
    if (!d || !i)
        return std::nullopt;
    return FileIdentity{*d, *i};
}

std::string identityFields(const FileIdentity& file)
{
    return std::to_string(file.device) + '\t' + std::to_string(file.inode);
}

// A move stays in its folder and names a file at both ends.
bool withinItsFolder(const FileMove& move)
{
    const std::string fromName = winFileName(move.from);
    const std::string toName = winFileName(move.to);
    for (const std::string& name : {fromName, toName})
        if (name.empty() || name == "." || name == "..")
            return false;
    return winFolderOf(move.from) == winFolderOf(move.to);
}

std::optional<RecordedMove> parseMove(const std::vector<std::string_view>& fields)
{
    if (fields.size() != 6 || fields[0] != "move" || (fields[1] != "keep" && fields[1] != "discard"))
        return std::nullopt;
    const std::optional<FileIdentity> file = identity(fields[2], fields[3]);
    std::optional<std::string> from = unescaped(fields[4]);
    std::optional<std::string> to = unescaped(fields[5]);
    if (!file || !from || !to)
        return std::nullopt;
    RecordedMove recorded{{std::move(*from), std::move(*to), fields[1] == "discard"}, *file};
    if (!withinItsFolder(recorded.move))
        return std::nullopt;
    return recorded;
}

} // namespace

std::string formatDeletionJournal(const DeletionRecord& record)
{
    std::string text = std::string(kHeader) + "\nlist\t" + identityFields(record.list) + '\n';
    for (const RecordedMove& m : record.moves)
        text += std::string("move\t") + (m.move.discard ? "discard" : "keep") + '\t' + identityFields(m.file) + '\t' +
                escaped(m.move.from) + '\t' + escaped(m.move.to) + '\n';
    return text + "end\n";
}

std::optional<DeletionRecord> parseDeletionJournal(std::string_view text)
{
    // Every line, the last one too, ends with LF.
    if (text.empty() || text.back() != '\n')
        return std::nullopt;
    text.remove_suffix(1);
    const std::vector<std::string_view> lines = split(text, '\n');
    if (lines.size() < 3 || lines.front() != kHeader || lines.back() != "end")
        return std::nullopt;
    const std::vector<std::string_view> list = split(lines[1], '\t');
    const std::optional<FileIdentity> listFile =
        list.size() == 3 && list[0] == "list" ? identity(list[1], list[2]) : std::nullopt;
    if (!listFile)
        return std::nullopt;
    DeletionRecord record{*listFile, {}};
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        std::optional<RecordedMove> move = parseMove(split(lines[i], '\t'));
        if (!move)
            return std::nullopt;
        record.moves.push_back(std::move(*move));
    }
    return record;
}

} // namespace vd
