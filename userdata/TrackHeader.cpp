#include "userdata/TrackHeader.h"

#include <string_view>

namespace {

bool HeaderHas(std::string_view line, std::string_view what) { return line.find(what) != std::string_view::npos; }

} // namespace

TrackHeader ReadTrackHeaderLines(const std::vector<std::string>& lines)
{
    enum class State { None, AfterUnit, FirstHeader };
    State state = State::None;
    TrackHeader header;
    std::string headerLine;
    for (const std::string& line : lines) {
        if (HeaderHas(line, "U  LAT LON")) {
            // Later tests win; "DM" alone is degrees and decimal minutes.
            if (HeaderHas(line, "DMS"))
                header.format = "DMS";
            if (HeaderHas(line, "DEG"))
                header.format = "DEG";
            if (HeaderHas(line, "DM") && !HeaderHas(line, "DMS"))
                header.format = "DMM";
            state = State::AfterUnit;
        } else if (HeaderHas(line, "H  LATITUDE") || (HeaderHas(line, "H ") && HeaderHas(line, "DATUM"))) {
            continue;
        } else if (HeaderHas(line, "H ")) {
            if (state == State::None) {
                headerLine = line;
                state = State::FirstHeader;
            } else if (state == State::AfterUnit) {
                headerLine = line;
            }
        } else if (HeaderHas(line, "T  N")) {
            const auto e = line.find('E');
            const int column = e == std::string::npos ? 0 : int(e) + 1;
            header.longitudeColumn = column;
            header.decimalColumn = column + 4;
            break;
        }
    }
    header.text = headerLine.size() > 2 ? headerLine.substr(2) : std::string();
    return header;
}
