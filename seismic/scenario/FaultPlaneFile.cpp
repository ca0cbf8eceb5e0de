/*
 * Reads the lines of a fault plane file, already in memory, into a fault outline, asperity
 * polygons and subduction records. The outline and the subduction records both start after the "#
 * JLO" line that follows "# FLT". A point is three numbers taken from fixed columns, the third
 * scaled by 0.001.
 */
#include "seismic/scenario/FaultPlaneFile.h"

#include <cstdlib>

namespace seismic {

namespace {

// The number in characters [first, last] of a line, counted from 1.
double Column(std::string_view line, std::size_t first, std::size_t last)
{
    // Columns are inclusive. A line shorter than the first column gives 0, a short last column
    // takes what there is, and strtod reads only the number's leading part.
    if (line.size() < first)
        return 0;
    const std::string text(line.substr(first - 1, last - first + 1));
    return std::strtod(text.c_str(), nullptr);
}

// The index of the first line after the "# JLO" line that follows "# FLT"; the end without one.
std::size_t OutlineStart(const std::vector<std::string>& lines)
{
    bool inFault = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!inFault)
            inFault = lines[i].starts_with("# FLT");
        else if (lines[i].starts_with("# JLO"))
            return i + 1;
    }
    return lines.size();
}

} // namespace

FaultPoint ParseFaultPointLine(std::string_view line)
{
    return {Column(line, 1, 9), Column(line, 11, 18), Column(line, 39, 47) * 0.001};
}

FaultOutline ReadFaultOutline(const std::vector<std::string>& lines, bool listForm)
{
    FaultOutline outline;
    const std::string* lastKept = nullptr;
    // Empty lines are skipped, and a line equal to the last kept one is dropped. The outline stops
    // at kMostOutlinePoints or, in the list form, at an "# ASP" line.
    for (std::size_t i = OutlineStart(lines); i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty())
            continue;
        if (listForm && line.starts_with("# ASP")) {
            outline.asperitiesFollow = true;
            break;
        }
        if (lastKept != nullptr && *lastKept == line)
            continue;
        outline.points.push_back(ParseFaultPointLine(line));
        lastKept = &line;
        if (int(outline.points.size()) == kMostOutlinePoints)
            break;
    }
    return outline;
}

std::vector<std::vector<FaultPoint>> ReadAsperities(const std::vector<std::string>& lines)
{
    std::vector<std::vector<FaultPoint>> asperities;
    std::size_t i = 0;
    while (i < lines.size() && !lines[i].starts_with("# ASP"))
        ++i;
    while (i < lines.size()) {
        // lines[i] is an "# ASP" line; the line after it is not a point.
        i += 2;
        std::vector<FaultPoint> points;
        bool more = false;
        for (; i < lines.size(); ++i) {
            if (lines[i].starts_with("# ASP")) {
                more = true;
                break;
            }
            if (lines[i].starts_with("# DES"))
                break;
            // Points past kMostOutlinePoints are dropped, but lines are still read to find the
            // next marker. An asperity with no points is kept empty.
            if (!lines[i].empty() && int(points.size()) < kMostOutlinePoints)
                points.push_back(ParseFaultPointLine(lines[i]));
        }
        asperities.push_back(std::move(points));
        if (!more)
            break;
    }
    return asperities;
}

std::vector<SubductionRecord> ReadSubductionRecords(const std::vector<std::string>& lines)
{
    std::vector<SubductionRecord> records;
    for (std::size_t i = OutlineStart(lines); i < lines.size(); ++i) {
        float numbers[5] = {};
        const char* at = lines[i].c_str();
        int count = 0;
        // A record is five numbers joined by commas, with no blank before a comma. A line with
        // fewer is skipped, and only the first, second and fifth are kept.
        for (; count < 5; ++count) {
            char* end = nullptr;
            numbers[count] = std::strtof(at, &end);
            if (end == at)
                break;
            at = end;
            if (count < 4) {
                if (*at != ',')
                    break;
                ++at;
            }
        }
        if (count == 5)
            records.push_back({numbers[0], numbers[1], numbers[4]});
    }
    return records;
}

} // namespace seismic
