/*
 * Encodes, splits and reads the tab-separated fields of a deletion's side files; splitFields
 * returns views into the caller's line, so that line must outlive them.
 */
#include "platform/fs/rewrite/TabFields.h"

#include <charconv>

namespace vd {

std::string escapedField(std::string_view field)
{
    std::string out;
    for (const char c : field) {
        switch (c) {
        // Coding "%" itself keeps decoding unambiguous: "50%\tx" becomes "50%25%09x".
        case '%':
            out += "%25";
            break;
        case '\t':
            out += "%09";
            break;
        case '\r':
            out += "%0D";
            break;
        case '\n':
            out += "%0A";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescapedField(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            out += field[i];
            continue;
        }
        // Near the field's end the code is shorter than two characters and matches nothing, so a
        // trailing "%" gives nullopt; lower-case codes are rejected too.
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

std::vector<std::string_view> splitFields(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t at = line.find(separator);
        // npos takes the rest, so "" yields one empty field and "a\t" yields "a" and "".
        fields.push_back(line.substr(0, at));
        if (at == std::string_view::npos)
            return fields;
        line.remove_prefix(at + 1);
    }
}

std::optional<std::uint64_t> numberField(std::string_view field)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // A value past 64 bits fails with out_of_range, and a sign or trailing text leaves end short
    // of the field's end.
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

} // namespace vd
