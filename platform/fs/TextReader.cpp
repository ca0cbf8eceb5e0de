/*
 * Cuts a FileSource's buffer into lines. The copying readRawLine gathers a line across refills,
 * keeping at most lineLimit_ + 1 bytes; the view readRawLine returns lines lying whole in the
 * buffer and otherwise falls back to it through spanning_. atEndMark_ stops every line read once a
 * Ctrl-Z is met, after which readPastEndMark collects the rest; open, seek and refills reset the
 * cached mark search.
 */
#include "platform/fs/TextReader.h"

#include "platform/text/Cp932.h"

#include <algorithm>
#include <cstring>

namespace vd {
namespace {
constexpr char kEndOfText = 0x1A;
}

bool TextReader::open(std::string_view winPath)
{
    atEndMark_ = false;
    markFree_ = false;
    return source_.open(winPath);
}

bool TextReader::seek(std::uint64_t offset)
{
    atEndMark_ = false;
    markFree_ = false;
    return source_.seek(offset);
}

bool TextReader::readRawLine(std::string& cp932)
{
    cp932.clear();
    lineCut_ = false;
    // One byte over the limit is kept: it may be the CR of the line end. Beyond it, bytes are
    // passed over up to the line end.
    const size_t room = lineLimit_ + 1;
    bool passedOver = false;
    bool any = false;
    const auto finish = [&] {
        // The CR goes only from an uncut line: with limit 4, "abcd\r" keeps 5 bytes, loses the CR
        // and stays whole; "abcde" keeps 5 and is cut to 4.
        if (!passedOver && !cp932.empty() && cp932.back() == '\r')
            cp932.pop_back();
        if (passedOver || cp932.size() > lineLimit_) {
            cp932.resize(lineLimit_);
            lineCut_ = true;
        }
    };
    while (!atEndMark_) {
        if (source_.buffered().empty()) {
            markFree_ = false; // the buffer is read into anew
            if (!source_.refill())
                break;
        }
        std::string_view chunk = source_.buffered();
        const void* newline = std::memchr(chunk.data(), '\n', chunk.size());
        // The end mark matters only before this line's end: the rest of the buffer is not
        // searched again for every line.
        const size_t span = newline ? static_cast<size_t>(static_cast<const char*>(newline) - chunk.data()) : chunk.size();
        // Bytes before a mark end the text as its last line; the mark stays unconsumed, so the
        // next pass finds it at the buffer's start and readPastEndMark begins with it.
        if (const void* mark = std::memchr(chunk.data(), kEndOfText, span)) {
            chunk = chunk.substr(0, static_cast<size_t>(static_cast<const char*>(mark) - chunk.data()));
            newline = nullptr;
            if (chunk.empty()) {
                atEndMark_ = true;
                break;
            }
        }
        const size_t length = newline ? static_cast<size_t>(static_cast<const char*>(newline) - chunk.data()) : chunk.size();
        const size_t kept = std::min(length, room - cp932.size());
        passedOver = passedOver || kept < length;
        cp932.append(chunk.data(), kept);
        if (newline) {
            source_.consume(length + 1);
            finish();
            return true;
        }
        source_.consume(chunk.size());
        any = true;
    }
    // A read that met no bytes before the end or the mark yields no line, so a file ending in a
    // newline has no empty last line.
    if (!any || source_.failed())
        return false;
    finish();
    return true;
}

bool TextReader::readRawLine(std::string_view& cp932)
{
    if (const std::string_view chunk = source_.buffered(); !atEndMark_ && !chunk.empty()) {
        // Found once per buffer fill; a newline at or past the first mark must take the copying
        // path, which stops at the mark.
        if (!markFree_) {
            const void* mark = std::memchr(chunk.data(), kEndOfText, chunk.size());
            markFreeEnd_ = mark ? static_cast<const char*>(mark) : chunk.data() + chunk.size();
            markFree_ = true;
        }
        const void* newline = std::memchr(chunk.data(), '\n', chunk.size());
        if (newline && static_cast<const char*>(newline) < markFreeEnd_) {
            std::size_t length = static_cast<std::size_t>(static_cast<const char*>(newline) - chunk.data());
            source_.consume(length + 1);
            // Here the CR is dropped before the line is measured: with limit 4, "abcd\r\n" comes
            // back whole, as in the copying path.
            if (length > 0 && chunk[length - 1] == '\r')
                --length;
            lineCut_ = length > lineLimit_;
            cp932 = chunk.substr(0, std::min(length, lineLimit_));
            return true;
        }
    }
    if (!readRawLine(spanning_))
        return false;
    cp932 = spanning_;
    return true;
}

bool TextReader::readPastEndMark(std::string& bytes)
{
    bytes.clear();
    // Without a mark there is no tail; only a read error fails.
    if (!atEndMark_)
        return !source_.failed();
    markFree_ = false;
    // Bounded like a line: a damaged file with gigabytes behind its mark is refused, not held.
    do {
        // Checked before appending, so a tail over the limit is never held.
        if (bytes.size() + source_.buffered().size() > lineLimit_)
            return false;
        bytes.append(source_.buffered());
        source_.consume(source_.buffered().size());
    } while (source_.refill());
    return !source_.failed();
}

bool TextReader::readLine(std::string& utf8)
{
    std::string raw;
    if (!readRawLine(raw))
        return false;
    utf8 = cp932ToUtf8(raw);
    return true;
}

namespace {

// A read error drops the lines already read and gives nullopt.
std::optional<std::vector<std::string>> readAllLines(std::string_view winPath, bool (TextReader::*read)(std::string&))
{
    TextReader reader;
    if (!reader.open(winPath))
        return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while ((reader.*read)(line))
        lines.push_back(line);
    if (reader.failed())
        return std::nullopt;
    return lines;
}

} // namespace

std::optional<std::vector<std::string>> readTextLines(std::string_view winPath)
{
    return readAllLines(winPath, &TextReader::readLine);
}

std::optional<std::vector<std::string>> readRawTextLines(std::string_view winPath)
{
    // The cast picks the string overload of readRawLine.
    return readAllLines(winPath, static_cast<bool (TextReader::*)(std::string&)>(&TextReader::readRawLine));
}

int countRawLines(std::string_view winPath, const std::function<bool(std::string_view)>& counted)
{
    int count = 0;
    TextReader reader;
    std::string_view line;
    if (reader.open(winPath))
        while (reader.readRawLine(line))
            count += counted(line) ? 1 : 0;
    return count;
}

} // namespace vd
