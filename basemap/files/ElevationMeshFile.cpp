/*
 * Turns an elevation mesh text file into a grid of grey levels. ReadElevationMeshGrey loads the
 * whole file into memory. ParseElevationMeshGrey converts CRLF to LF, skips a fixed header and
 * cuts the rest into fixed-width records by position alone. ElevationGreyLevel maps each
 * five-character value to a level. Each record names its own 1-based row, so rows may come in any
 * order. Cells of rows that no record names keep whatever the caller's grid held.
 */
#include "basemap/files/ElevationMeshFile.h"

#include "platform/fs/FileSource.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t kHeaderChars = 1010;
constexpr std::size_t kValueChars = 5;
// Six leading characters, the three-digit row number, kElevationMeshSide five-character values,
// and the one-character line end left after TextModeCharacters.
constexpr std::size_t kRecordChars = 6 + 3 + kElevationMeshSide * kValueChars + 1;

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Text mode: a CR before LF is dropped, so a line end counts as one character.
std::string TextModeCharacters(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    // The runs between the dropped CRs are copied whole: the tint map reads hundreds of these
    // files, and a character at a time cost most of its reading.
    std::size_t from = 0;
    // A CR not followed by LF is kept. from = cr + 1 skips only the dropped CR, so its LF starts
    // the next run.
    for (std::size_t cr = bytes.find('\r'); cr != std::string_view::npos; cr = bytes.find('\r', cr + 1))
        if (cr + 1 < bytes.size() && bytes[cr + 1] == '\n') {
            text.append(bytes.substr(from, cr - from));
            from = cr + 1;
        }
    text.append(bytes.substr(from));
    return text;
}

} // namespace

std::uint8_t ElevationGreyLevel(std::string_view value)
{
    if (value.size() != kValueChars)
        return 0;
    if (AllDigits(value)) {
        const int elevation = (value[0] - '0') * 10000 + (value[1] - '0') * 1000 + (value[2] - '0') * 100 +
                              (value[3] - '0') * 10 + (value[4] - '0');
        // E.g. "01500" gives 1500 / 150 + 1 = 11, and "00000" gives 1. 38100 and up give 255.
        return std::uint8_t(std::min(elevation / 150 + 1, 255));
    }
    if (value[0] == '-')
        return value.substr(1).find('9') == std::string_view::npos ? 1 : 0;
    return 0;
}

void ParseElevationMeshGrey(std::string_view bytes, ElevationGreyGrid& grid)
{
    const std::string text = TextModeCharacters(bytes);
    // A file shorter than the header leaves the grid untouched.
    if (text.size() < kHeaderChars)
        return;
    // A trailing partial record is ignored. Every record must be exactly kRecordChars long, or
    // each later one is read at the wrong offset.
    for (std::size_t at = kHeaderChars; at + kRecordChars <= text.size(); at += kRecordChars) {
        const std::string_view record = std::string_view(text).substr(at, kRecordChars);
        const std::string_view number = record.substr(6, 3);
        if (!AllDigits(number))
            continue;
        const int row = (number[0] - '0') * 100 + (number[1] - '0') * 10 + (number[2] - '0');
        // Row 000 and rows past the mesh side are skipped rather than written outside the grid.
        if (row < 1 || row > kElevationMeshSide)
            continue;
        for (int column = 0; column < kElevationMeshSide; ++column)
            grid[std::size_t((row - 1) * kElevationMeshSide + column)] =
                ElevationGreyLevel(record.substr(9 + std::size_t(column) * kValueChars, kValueChars));
    }
}

bool ReadElevationMeshGrey(std::string_view winPath, ElevationGreyGrid& grid)
{
    vd::FileSource source;
    if (!source.open(winPath))
        return false;
    std::string bytes;
    while (source.refill()) {
        bytes += source.buffered();
        source.consume(source.buffered().size());
    }
    ParseElevationMeshGrey(bytes, grid);
    // True whenever the file opened, even if no record was read.
    return true;
}
