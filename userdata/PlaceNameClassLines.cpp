/*
 * Splits place-name class lines into notes and "row,column,value" cells, maps a major class to its
 * colour section, and follows NpClrTbl.dat line by line against one section. ParsePlaceNameCell
 * reads each number with vd::parseInt and records where the value's digits end, so a caller can
 * keep the text after them. PlaceNameSectionWalk must be fed its lines in file order, and it stays
 * ended once its end line has been seen.
 */
#include "userdata/PlaceNameClassLines.h"

#include "platform/text/Numbers.h"

#include <algorithm>

namespace {

// Where atoi's reading of `field` ends: past blanks, a sign and digits.
std::size_t NumberEnd(std::string_view field)
{
    std::size_t n = 0;
    // Blanks are the space and the control characters from tab to carriage return, the set that
    // isspace accepts in the C locale.
    while (n < field.size() && (field[n] == ' ' || (field[n] >= '\t' && field[n] <= '\r')))
        ++n;
    if (n < field.size() && (field[n] == '+' || field[n] == '-'))
        ++n;
    while (n < field.size() && field[n] >= '0' && field[n] <= '9')
        ++n;
    return n;
}

} // namespace

bool IsPlaceNameNote(std::string_view line)
{
    return line.empty() || line.front() == ';';
}

std::optional<PlaceNameCell> ParsePlaceNameCell(std::string_view line)
{
    const std::size_t first = line.find(',');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = line.find(',', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::string_view value = line.substr(second + 1);
    return PlaceNameCell{vd::parseInt(line.substr(0, first)), vd::parseInt(line.substr(first + 1, second - first - 1)),
                         vd::parseInt(value), second + 1 + NumberEnd(value)};
}

int PlaceNameColourSection(int majorClass)
{
    // Classes 5, 6 and 7 all give 5, the last section; class 2 gives 2.
    return majorClass < 0 ? -1 : std::min(majorClass, static_cast<int>(kPlaceNameSections) - 1);
}

// section must be 0 to kPlaceNameSections - 1, because the ending line is the next entry (the
// closing line for the last section); the -1 from PlaceNameColourSection must never reach this
// constructor.
PlaceNameSectionWalk::PlaceNameSectionWalk(int section)
    : opening_(kPlaceNameSectionLines[static_cast<std::size_t>(section)]),
      ending_(kPlaceNameSectionLines[static_cast<std::size_t>(section) + 1])
{
}

PlaceNameSectionWalk::Place PlaceNameSectionWalk::next(std::string_view line)
{
    // Once the walk has ended, every later line is Outside, even a repeat of the opening line.
    if (ended_)
        return Place::Outside;
    if (line == ending_) {
        ended_ = true;
        return Place::Ending;
    }
    if (line == opening_) {
        within_ = true;
        return Place::Opening;
    }
    return within_ ? Place::Within : Place::Outside;
}
