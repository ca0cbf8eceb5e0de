/*
 * Describes a track file by reading it up to its start point. The kind is the last of "trk",
 * "pot", "rot" or "log" found in the file name, and SetKindDefaults fills in what that kind fixes.
 * Each non-empty line is converted from CP932 and passed to ReadLine until one reports the start
 * point. CutDateAndStart then splits the date off the start point line for the PCX5 formats and
 * D'M'S. A path that is empty or cannot be opened gives nullopt.
 */
#include "userdata/TrackDescription.h"

#include "platform/fs/TextReader.h"
#include "platform/text/Cp932.h"
#include "platform/text/Cp932Text.h"
#include "platform/text/StringOps.h"

namespace {

// What the kind alone decides before a line is read.
void SetKindDefaults(TrackDescription& d, int number)
{
    // Titles count from 1: number 0 gets the suffix "1".
    const std::string n = std::to_string(number + 1);
    if (d.kind == "pot") {
        d.format = "D'M'S";
        d.title = "POTﾄﾗｯｸ" + n;
    } else if (d.kind == "rot") {
        d.format = "MapFan(ROT)";
        d.title = "ルート" + n;
    } else if (d.kind == "log") {
        d.format = "AtlasRD";
        d.title = "ログ" + n;
        d.datum = "Tokyo";
    }
}

// A route of MapFan: "E… N…" lines become "N…" and the longitude before it.
std::string RouteStartPoint(const std::string& line)
{
    const int n = vd::cp932Find(line, "N");
    if (n < 0)
        return vd::cp932Mid(line, 6);
    // For "E139 N35", n is 5: the result is "N35" + " " + the first 4 characters, giving "N35
    // E139", with the blank before "N" dropped.
    return vd::cp932Mid(line, n) + " " + vd::cp932Left(line, n - 1);
}

// The lines of a PCX5 text ("trk", and "pot" lines other than its own, or a file of no kind);
// true once the first point line was read.
bool ReadWaypointLine(TrackDescription& d, const std::string& line)
{
    // A column header line holds both words and is never a point.
    if (vd::contains(line, "LATITUDE") && vd::contains(line, "LONGITUDE"))
        return false;
    if (vd::contains(line, "U  LAT LON")) {
        // "DMS" is tested before "DM" because every DMS line also holds "DM"; a "DEG" header then
        // overrides either.
        if (vd::contains(line, "DMS"))
            d.format = "DMS";
        else if (vd::contains(line, "DM"))
            d.format = "DMM";
        if (vd::contains(line, "U  LAT LON DEG"))
            d.format = "DEG";
        return false;
    }
    // Only "trk" files take a title, from an "H " line that is neither the datum header nor the
    // column header.
    if (d.kind == "trk" && vd::contains(line, "H ")) {
        if (!vd::contains(line, "DATUM") && !vd::contains(line, "LATITUDE"))
            d.title = vd::cp932Mid(line, 2);
        return false;
    }
    if (d.kind == "trk" && vd::contains(line, "M  G ")) {
        const std::string rest = vd::cp932Mid(line, 5);
        const int blank = vd::cp932Find(rest, " ");
        d.datum = blank < 0 ? rest : vd::cp932Left(rest, blank);
        return false;
    }
    if (vd::contains(line, "T  N")) {
        d.startPoint = vd::cp932Mid(line, 3);
        return true;
    }
    return false;
}

// One line read; true when it ends the reading.
bool ReadLine(TrackDescription& d, const std::string& line)
{
    if (d.kind == "rot") {
        // In a route, comment lines and lines starting with "144" are passed over; the first other
        // line is the start.
        if (line.starts_with(";") || line.starts_with("144"))
            return false;
        d.startPoint = RouteStartPoint(line);
        return true;
    }
    if (d.kind == "log") {
        // A log line holds its date in the first 17 characters and the point from character 18 on;
        // the datum is reset because the line decides it.
        d.startPoint = vd::cp932Mid(line, 18);
        d.date = vd::cp932Left(line, 17);
        d.datum = "Tokyo";
        return true;
    }
    if (d.kind == "pot") {
        if (vd::contains(line, "DAT=")) {
            d.datum = vd::contains(line, "WGS") ? "WGS-84" : "Tokyo_mean";
            return false;
        }
        if (vd::contains(line, "ORD=POI")) {
            d.startPoint = vd::cp932Mid(line, 18);
            return true;
        }
    }
    return ReadWaypointLine(d, line);
}

// The date and the start point's coordinates out of the start point line.
void CutDateAndStart(TrackDescription& d)
{
    if (d.kind == "rot" || d.kind == "log")
        return;
    if (d.format == "DMS" || d.format == "DMM" || d.format == "DEG") {
        // The point ends at the first blank after its "E"; the date follows that blank.
        int k = 0;
        if (d.kind != "pot") {
            const int e = vd::cp932Find(d.startPoint, "E");
            const int blank = e < 0 ? -1 : vd::cp932Find(vd::cp932Mid(d.startPoint, e), " ");
            // For "N35 E139 x", e is 4 and the blank lies 4 past it, so k = 8: the point is "N35
            // E139" and the date is read from character 9.
            k = e < 0 || blank < 0 ? 0 : e + blank;
        }
        d.date = vd::cp932Mid(d.startPoint, k + 1, 18);
        d.startPoint = vd::cp932Left(d.startPoint, k);
    } else if (d.format == "D'M'S") {
        d.date = vd::cp932Mid(d.startPoint, 54, 9);
        // D'M'S uses fixed columns: the latitude is the first 8 characters, the longitude is 9
        // characters from 15, and the date is 9 characters from 54.
        d.startPoint = vd::cp932Left(d.startPoint, 8) + "," + vd::cp932Mid(d.startPoint, 15, 9);
    }
}

} // namespace

std::string LastWordOfFileName(std::string_view lowerCasePath, std::initializer_list<const char*> words)
{
    const std::size_t slash = lowerCasePath.find_last_of('\\');
    const std::string_view name = slash == std::string_view::npos ? lowerCasePath : lowerCasePath.substr(slash + 1);
    std::string kind;
    for (const char* word : words)
        if (vd::contains(name, word))
            kind = word;
    return kind;
}

std::string TrackKindOfPath(std::string_view lowerCasePath)
{
    return LastWordOfFileName(lowerCasePath, {"trk", "pot", "rot", "log"});
}

std::optional<TrackDescription> DescribeTrack(const std::string& winPath, int number)
{
    if (winPath.empty())
        return std::nullopt;
    vd::TextReader reader;
    if (!reader.open(winPath))
        return std::nullopt;
    TrackDescription d;
    d.kind = TrackKindOfPath(vd::toLowerAscii(winPath));
    SetKindDefaults(d, number);
    std::string raw;
    while (reader.readRawLine(raw)) {
        if (raw.empty())
            continue;
        if (ReadLine(d, vd::cp932ToUtf8(raw)))
            break;
    }
    // The generic title replaces the kind's default only when a line has cleared it or no kind set
    // one.
    if (d.title.empty())
        d.title = "トラック" + std::to_string(number + 1);
    CutDateAndStart(d);
    return d;
}
