/*
 * Maps whole degrees of longitude to the number of the first record east of each, so a reader of a
 * subduction scenario file can seek near the extent's west edge. BuildDegreeSeekIndex reads a
 * stored index when one exists: a data path line, then one "degree record" line per degree.
 * Otherwise it scans the data file and tries to store the result. SeekDegreeOffset turns a degree
 * into a byte offset ten fixed-length records early.
 */
#include "seismic/scenario/DegreeSeekIndex.h"

#include "platform/fs/TextReader.h"
#include "platform/fs/TextWriter.h"
#include "platform/text/Format.h"
#include "seismic/probabilistic/MeshSeekIndex.h"
#include "seismic/scenario/ScenarioRecord.h"

#include <algorithm>
#include <charconv>

namespace seismic {

namespace {

constexpr std::string_view kDataStart = "# DATA";
constexpr long long kLeadRecords = 10;

// The number at the start of a text ("%d" reading: blanks, a sign, digits); 0 without one.
long long LeadingNumber(std::string_view text)
{
    // Leading blanks, tabs and one '+' are skipped and from_chars takes a '-' with the digits: "
    // +12x" gives 12, text without digits 0.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

bool WriteIndex(const std::string& path, std::string_view dataPath, const std::vector<DegreeEntry>& degrees)
{
    vd::TextWriter writer;
    if (!writer.open(path, vd::WriteMode::Replace))
        return false;
    writer.writeLine(dataPath);
    for (const DegreeEntry& d : degrees)
        writer.writeRawLine(vd::format("%d %lld", d.degree, d.record));
    return writer.close();
}

} // namespace

std::optional<std::vector<DegreeEntry>> ScanDegreeEntries(std::string_view dataPath)
{
    vd::TextReader reader;
    if (!reader.open(dataPath))
        return std::nullopt;
    std::string line;
    long long low = 1000, high = -1000;
    // Each uncommented header line before "# DATA" names a degree in its first three characters.
    // No such line leaves low above high and the index empty.
    while (reader.readRawLine(line) && !line.starts_with(kDataStart)) {
        if (line.starts_with("#"))
            continue;
        const long long degree = LeadingNumber(std::string_view(line).substr(0, 3));
        low = std::min(low, degree);
        high = std::max(high, degree);
    }
    std::vector<DegreeEntry> degrees;
    // Up to but not including high: 130 and 133 give 130, 131 and 132.
    for (long long d = low; d < high; ++d)
        degrees.push_back({int(d), 0});

    // The records follow the "# XPO" line, in order of increasing longitude.
    if (!reader.seek(0))
        return std::nullopt;
    while (reader.readRawLine(line) && !line.starts_with(kRecordsStart)) {
    }
    std::size_t next = 0;
    long long number = 0;
    // number counts every line after the header, parsed or not. One line settles at most one
    // degree; the next waits for a later record east of it.
    for (; reader.readRawLine(line); ++number) {
        const auto record = ParseScenarioRecord(line, false);
        if (next < degrees.size() && record && float(degrees[next].degree) < record->Longitude())
            degrees[next++].record = number;
    }
    // A degree east of every record starts after the last one.
    for (; next < degrees.size(); ++next)
        degrees[next].record = number;
    return degrees;
}

std::vector<DegreeEntry> ParseDegreeSeekIndex(const std::vector<std::string>& lines)
{
    std::vector<DegreeEntry> degrees;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos || blank == 0)
            continue;
        degrees.push_back({int(LeadingNumber(line.substr(0, blank))), LeadingNumber(line.substr(blank + 1))});
    }
    return degrees;
}

std::optional<DegreeSeekIndex> BuildDegreeSeekIndex(vd::Dc* dc, std::string_view dataPath)
{
    DegreeSeekIndex index{MeshSeekIndexPath(dataPath), {}};
    if (auto lines = vd::readRawTextLines(index.path)) {
        index.degrees = ParseDegreeSeekIndex(*lines);
        return index;
    }
    if (!StartSeekIndexBuild(dc, dataPath))
        return std::nullopt;
    auto degrees = ScanDegreeEntries(dataPath);
    if (!degrees)
        return std::nullopt;
    index.degrees = std::move(*degrees);
    // A folder that cannot be written (a read-only data disc) keeps the index for this call only.
    WriteIndex(index.path, dataPath, index.degrees);
    return index;
}

std::uint64_t SeekDegreeOffset(const DegreeSeekIndex& index, int degree)
{
    if (index.degrees.empty() || degree < index.degrees.front().degree)
        return 0;
    long long record = index.degrees.back().record;
    for (const DegreeEntry& d : index.degrees)
        if (d.degree == degree) {
            record = d.record;
            break;
        }
    // A degree not in the index takes the last entry's record. Record 250 seeks to (250 - 10) ×
    // kSubductionRecordBytes; a record under ten reads from the top.
    if (record < kLeadRecords)
        return 0;
    return std::uint64_t(record - kLeadRecords) * kSubductionRecordBytes;
}

} // namespace seismic
