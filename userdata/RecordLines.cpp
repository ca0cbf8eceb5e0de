/*
 * Reads record files line by line through vd::TextReader, leaves out empty lines and ";" lines,
 * and hands each kept line to a callback that can stop the reading. The UTF-8 variant converts
 * only the lines it hands on. The counting and collecting readers are built on that walk.
 * StoreRecords copies lines into a fixed RecordList that ends with the end mark. The remaining
 * functions cut a record into its blank-separated fields and its file reference.
 */
#include "userdata/RecordLines.h"

#include "platform/fs/TextReader.h"
#include "platform/text/Cp932.h"
#include "platform/text/StringOps.h"

#include <algorithm>

bool ForEachRawRecordLine(const std::string& path, bool skipComments,
                          const std::function<bool(std::string_view)>& take)
{
    vd::TextReader reader;
    if (path.empty() || !reader.open(path))
        return false;
    std::string_view line;
    while (reader.readRawLine(line)) {
        // ASCII bytes stand for themselves in CP932, so the tests read the raw line as the text.
        if (line.empty() || (skipComments && line[0] == ';'))
            continue;
        // A callback that stops the walk counts as success, even with lines left unread.
        if (!take(line))
            return true;
    }
    return !reader.failed();
}

bool ForEachRecordLine(const std::string& path, bool skipComments,
                       const std::function<bool(const std::string&)>& take)
{
    return ForEachRawRecordLine(path, skipComments, [&take](std::string_view raw) { return take(vd::cp932ToUtf8(raw)); });
}

int CountRecordLines(const std::string& path)
{
    int count = 0;
    ForEachRawRecordLine(path, true, [&count](std::string_view) {
        ++count;
        return true;
    });
    return count;
}

std::vector<std::string> ReadRecordLines(const std::string& path, std::size_t limit)
{
    std::vector<std::string> records;
    // This must be tested here because the callback pushes before it checks the size, so a limit
    // of 0 would still take one line.
    if (limit == 0)
        return records;
    ForEachRecordLine(path, true, [&](const std::string& line) {
        records.push_back(line);
        // The walk stops as soon as limit records are held: with limit 3, the third push makes the
        // size 3 and the callback returns false.
        return records.size() < limit;
    });
    return records;
}

std::size_t StoreRecords(RecordList& list, std::size_t first, const std::vector<std::string>& records)
{
    first = std::min(first, kMaxListedRecords);
    // With first 4990 and 20 records, count is 4999 - 4990 = 9, and the end mark lands in entry
    // 4999, the list's last.
    const std::size_t count = std::min(records.size(), kMaxListedRecords - first);
    std::copy_n(records.begin(), count, list.begin() + first);
    list[first + count] = kListEnd;
    return count;
}

bool SplitRecordFields(std::string_view record, RecordFields& fields)
{
    const std::size_t first = record.find(' ');
    if (first == std::string_view::npos)
        return false;
    const std::size_t second = record.find(' ', first + 1);
    if (second == std::string_view::npos)
        return false;
    const std::size_t third = record.find(' ', second + 1);
    fields.name = record.substr(0, first);
    fields.latitude = record.substr(first + 1, second - first - 1);
    // npos as the length takes the longitude to the end of the record.
    fields.longitude = record.substr(second + 1, third == std::string_view::npos ? third : third - second - 1);
    fields.rest = third == std::string_view::npos ? std::string_view() : record.substr(third + 1);
    return true;
}

std::string_view FirstWord(std::string_view text)
{
    return text.substr(0, text.find(' '));
}

std::string RecordWithFile(const std::string& record)
{
    const std::string lowered = vd::toLowerAscii(record);
    const std::size_t start = FileReferenceStart(lowered);
    if (start == std::string::npos)
        return record + "]" + lowered;
    // For "Bridge a:song.mid x", the colon is at 8 and start is 7, so the result is "Bridge
    // a:song.mid x]a:song.mid".
    return record + "]" + std::string(FirstWord(std::string_view(lowered).substr(start)));
}

std::size_t FileReferenceStart(std::string_view record)
{
    const std::size_t colon = record.find(':');
    if (colon == std::string_view::npos || vd::cp932Width(record.substr(0, colon)) < 2)
        return std::string_view::npos;
    // The whole character before the ":", also when it is a multi-byte one.
    std::size_t start = colon - 1;
    // Steps back over bytes of the form 10xxxxxx, as UTF-8 continuation bytes are, to reach the
    // lead byte of the character.
    while (start > 0 && (static_cast<unsigned char>(record[start]) & 0xC0) == 0x80)
        --start;
    return start;
}
