#pragma once
// The lines of the place-name class files NpClrTbl.dat and NpSymbol.dat, as the map, the class
// dialog and the saves all take them, so that what one reads the others read too.
//
// Empty lines and lines beginning with ";" are notes, passed over by every reader. A cell line
// is "row,column,value": each number is read as atoi reads it (leading blanks, a sign, digits;
// none reads as 0), and what follows the value's digits, such as "0,1,12 ;県庁の色"'s comment,
// is no part of the cell. A line of any length is one line.
//
// NpClrTbl.dat holds one section a major class: its name line opens it, the next class's name
// line ends it ("＊＊＊＊" after "公共施設"), and a name line must match exactly. Major classes 5
// and 6, the two public parts, share "公共施設".
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

inline constexpr std::size_t kPlaceNameSections = 6;
// The section names in file order, then the closing line.
inline constexpr std::array<std::string_view, kPlaceNameSections + 1> kPlaceNameSectionLines = {
    "行政区画名", "居住地名", "自然地名", "交通施設", "土地の利用景", "公共施設", "＊＊＊＊"};

// Whether every reader passes over the line (raw or converted: the test is on ASCII bytes).
bool IsPlaceNameNote(std::string_view line);

struct PlaceNameCell {
    int row;
    int column;
    int value;
    std::size_t valueEnd; // where the value's reading ends: what follows is kept as it is

    // Whether the cell lies within a table of `rows` x `columns` (the others are read past).
    bool within(int rows, int columns) const { return row >= 0 && row < rows && column >= 0 && column < columns; }
};

// The cell of a line that is not a note; nullopt without two commas.
std::optional<PlaceNameCell> ParsePlaceNameCell(std::string_view line);

// The section of major class 0-6 (past 6 the last); -1 below 0, which has none.
int PlaceNameColourSection(int majorClass);

// Where each line of NpClrTbl.dat stands to the section of one class, fed its lines that are not
// notes in file order (UTF-8). The first end line ends the walk, also before the section opened.
class PlaceNameSectionWalk {
public:
    enum class Place { Outside, Opening, Within, Ending };

    explicit PlaceNameSectionWalk(int section);
    Place next(std::string_view line);
    bool ended() const { return ended_; }

private:
    std::string_view opening_;
    std::string_view ending_;
    bool within_ = false;
    bool ended_ = false;
};
