/*
 * Works out cell positions from the fixed-column mesh codes of records and tests them against a
 * CellWindow. Third-level codes are eight digits from byte 5, second-level codes six digits from
 * byte 0; each pair or single digit is multiplied by its level's step constant and the longitude
 * gets kLongitudeCodeBase added. Point records carry their coordinates as two eight-digit fields
 * instead. CellGridOrigin gives the row length and starting corner for a block of 1, 4, 9 or 25
 * cells.
 */
#include "meshcode/MeshRecordPosition.h"

#include "platform/fs/RawFields.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace meshcode {

namespace {

int Column(std::string_view line, int start, int length) { return vd::rawFieldInt(line, start, length); }

// Whether the eight bytes from `start` are all digits, tested together: each byte's high half
// must be 3 and its low half at most 9 (adding 6 leaves the high half 3).
bool EightDigitsAt(std::string_view line, std::size_t start)
{
    // Checks the length before the copy, so the eight-byte read never runs past the line; memcpy
    // also allows any alignment.
    if (line.size() < start + 8)
        return false;
    std::uint64_t bytes;
    std::memcpy(&bytes, line.data() + start, sizeof bytes);
    constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u;
    constexpr std::uint64_t kThrees = 0x3030303030303030u;
    return (bytes & kHigh) == kThrees && ((bytes + 0x0606060606060606u) & kHigh) == kThrees;
}

int ClampedPosition(long long v) { return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : int(v); }

} // namespace

std::optional<MeshCorner> ThirdMeshRecordCorner(std::string_view line, const CellWindow& window)
{
    int latitude;
    int longitude;
    // Files of hundreds of thousands of cells: a code of eight digits in place is read at once,
    // anything else column by column.
    const auto digit = [line](std::size_t i) {
        // Only used after EightDigitsAt has passed, so every byte subtracted here is a digit.
        return static_cast<unsigned>(static_cast<unsigned char>(line[i])) - unsigned('0');
    };
    // Bytes 5-6 and 7-8 are the latitude and longitude pairs, then bytes 9-12 alternate latitude
    // and longitude digits; both paths add up the same terms.
    if (EightDigitsAt(line, 5)) {
        latitude = int(digit(5) * 10 + digit(6)) * kFirstMeshLatitudeSeconds +
                   int(digit(9)) * kSecondMeshLatitudeSeconds + int(digit(11)) * kThirdMeshLatitudeSeconds;
        longitude = int(digit(7) * 10 + digit(8)) * kFirstMeshLongitudeSeconds + kLongitudeCodeBase +
                    int(digit(10)) * kSecondMeshLongitudeSeconds + int(digit(12)) * kThirdMeshLongitudeSeconds;
    } else {
        latitude = Column(line, 5, 2) * kFirstMeshLatitudeSeconds + Column(line, 9, 1) * kSecondMeshLatitudeSeconds +
                   Column(line, 11, 1) * kThirdMeshLatitudeSeconds;
        longitude = Column(line, 7, 2) * kFirstMeshLongitudeSeconds + kLongitudeCodeBase +
                    Column(line, 10, 1) * kSecondMeshLongitudeSeconds +
                    Column(line, 12, 1) * kThirdMeshLongitudeSeconds;
    }
    // The north and east edges are excluded, so a cell starting exactly on them is dropped;
    // second-level records at 555 include those edges.
    if (latitude < window.gridSouth || latitude >= window.north || longitude < window.gridWest || longitude >= window.east)
        return std::nullopt;
    return MeshCorner{latitude, longitude};
}

std::optional<MeshCorner> SecondMeshRecordCorner(std::string_view line, const CellWindow& window)
{
    const int latitude = Column(line, 0, 2) * kFirstMeshLatitudeSeconds + Column(line, 4, 1) * kSecondMeshLatitudeSeconds;
    const int longitude =
        Column(line, 2, 2) * kFirstMeshLongitudeSeconds + kLongitudeCodeBase + Column(line, 5, 1) * kSecondMeshLongitudeSeconds;
    if (latitude < window.gridSouth || latitude > window.north || longitude < window.gridWest || longitude > window.east)
        return std::nullopt;
    return MeshCorner{latitude, longitude};
}

// Both fields are eight digits, latitude at 17 and longitude at 9, divided by 10 with truncation:
// 12345678 becomes 1234567.
MeshCorner PointRecordSeconds(std::string_view line) { return {Column(line, 17, 8) / 10, Column(line, 9, 8) / 10}; }

GridOrigin CellGridOrigin(int cellCount, int n, int longitude, int latitude, int areaKind, std::string_view meshText,
                          int secondMeshMode, int secondMeshShift)
{
    // The block side k comes from the cell count; any other count gives `longitude` for all three
    // fields.
    int k = 0;
    switch (cellCount) {
    case 1: k = 1; break;
    case 4: k = 2; break;
    case 9: k = 3; break;
    case 25: k = 5; break;
    default: return {longitude, longitude, longitude};
    }
    // A single cell of area kind 3 takes its grid from the second-level settings instead.
    if (k == 1 && areaKind == 3) {
        const SecondMeshGrid grid = SecondMeshOriginValues(secondMeshMode, secondMeshShift, meshText);
        return {grid.size, grid.longitude, grid.latitude};
    }
    const bool namedBlock = areaKind == 1 || areaKind == 2;
    int rowLength = 400;
    if (k == 1)
        rowLength = namedBlock ? 80 : 320;
    else if (k == 2)
        rowLength = 640;
    else if (k == 3)
        rowLength = namedBlock ? 240 : 480;
    // For k = 3 and n = 5, the origin moves 5 % 3 = 2 first-level widths west and (1 - 2)
    // first-level heights, that is one height south; the results are clamped to int.
    return {rowLength, ClampedPosition(longitude - (long long)(n % k) * kFirstMeshLongitudeSeconds),
            ClampedPosition((long long)(n / k) * kFirstMeshLatitudeSeconds + latitude - (long long)(k - 1) * kFirstMeshLatitudeSeconds)};
}

} // namespace meshcode
