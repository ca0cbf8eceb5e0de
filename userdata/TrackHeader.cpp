/*
 * Reads a track file's leading lines into a TrackHeader. It takes the coordinate format word from
 * the unit line, one header line's text, and the longitude and decimal columns from the first
 * track point line. The scan stops at that point line.
 */
#include "userdata/TrackHeader.h"

#include "platform/text/StringOps.h"

TrackHeader ReadTrackHeaderLines(const std::vector<std::string>& lines)
{
    // FirstHeader keeps the first header line seen before any unit line; after a unit line, each
    // later header line replaces the kept one.
    enum class State { None, AfterUnit, FirstHeader };
    State state = State::None;
    TrackHeader header;
    std::string headerLine;
    for (const std::string& line : lines) {
        if (vd::contains(line, "U  LAT LON")) {
            // Later tests win; "DM" alone is degrees and decimal minutes.
            if (vd::contains(line, "DMS"))
                header.format = "DMS";
            if (vd::contains(line, "DEG"))
                header.format = "DEG";
            if (vd::contains(line, "DM") && !vd::contains(line, "DMS"))
                header.format = "DMM";
            state = State::AfterUnit;
        } else if (vd::contains(line, "H  LATITUDE") || (vd::contains(line, "H ") && vd::contains(line, "DATUM"))) {
            continue;
        } else if (vd::contains(line, "H ")) {
            if (state == State::None) {
                headerLine = line;
                state = State::FirstHeader;
            } else if (state == State::AfterUnit) {
                headerLine = line;
            }
        } else if (vd::contains(line, "T  N")) {
            const auto e = line.find('E');
            // An 'E' at index 14 gives column 15 and decimal column 19; a line without 'E' gives 0
            // and 4.
            const int column = e == std::string::npos ? 0 : int(e) + 1;
            header.longitudeColumn = column;
            header.decimalColumn = column + 4;
            break;
        }
    }
    // The kept line's first two characters are dropped; no kept line, or one of two characters or
    // fewer, gives an empty text.
    header.text = headerLine.size() > 2 ? headerLine.substr(2) : std::string();
    return header;
}
