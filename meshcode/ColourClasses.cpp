/*
 * Turns fixed-column text records of mesh data into colour classes and short labels. Numbers are
 * read at byte columns through Number, which turns a start outside int into 0. Nature items read
 * one number and class it by item kind. Land-use items compare sums of five-digit columns with the
 * record's total. Land-class items test six-digit columns. Climate items find their column through
 * ClimateColumnOf and are divided by a class width, which callers take from ClassWidth and pass
 * back in. A record or item without data gives kNoClass and an empty label.
 */
#include "meshcode/ColourClasses.h"

#include "platform/fs/RawFields.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

#include <algorithm>
#include <array>
#include <climits>
#include <initializer_list>
#include <optional>

namespace meshcode {

namespace {

// Offsets are taken as long long so that computed columns are range-checked here rather than
// narrowed; an out-of-range start reads as 0, which the nature items treat as no data.
int Number(std::string_view line, long long start, int length)
{
    if (start < 0 || start > INT_MAX)
        return 0;
    return vd::rawFieldInt(line, int(start), length);
}

// An empty field counts as blank too, since find_first_not_of on it returns npos.
bool IsBlank(std::string_view field) { return field.find_first_not_of(' ') == std::string_view::npos; }

// A width from a caller's table may be 0 or negative: such a width divides as 1.
int Divide(int value, int width) { return value / std::max(width, 1); }

// Tenths of a degree to whole degrees, rounded down so that -3.5 falls in the class below -3.
int FloorTenths(int tenths) { return tenths >= 0 ? tenths / 10 : -((-(tenths + 1)) / 10) - 1; }

// The default DecodedValue: kNoClass with an empty label.
DecodedValue NoValue() { return {}; }

// ---- Nature meshes

// Items 0-2: the lengths.
int LengthClass(int value, int width)
{
    // With the theme-30 width of 100, the middle band runs 51 to 1, 100 to 2 and 500 to 6, so
    // classes climb without a gap before 7.
    if (value <= 20)
        return 0;
    if (value <= 50)
        return 1;
    if (value <= 500)
        return Divide(value, width) + 1;
    if (value <= 1000)
        return 7;
    if (value <= 2000)
        return 8;
    if (value <= 3000)
        return 9;
    return 10;
}

// Item 4: the sea-bed codes 1-26 in their groups.
int SeaBedClass(int code)
{
    // The code indexes the table directly; entry 0 is never read, because only codes 1-26 pass the
    // range check.
    static constexpr std::array<int, 27> kClass{-1, 0, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 5, 5,
                                                10, 6, 6, 7, 7, 7, 7, 7, 7, 8, 9, 10};
    return code >= 1 && code <= 26 ? kClass[std::size_t(code)] : kNoClass;
}

// Items 10-12: a class code from single digits, 0 when the record has none.
int DesignationCode(std::string_view line, int item)
{
    // Each digit is one byte wide; item 11 scans columns 16-18 and takes the first 1 or 2, so a 2
    // in column 17 gives 2 + 2 * 1 = 4.
    const auto digit = [&](int offset) { return Number(line, offset, 1); };
    if (item == 10)
        return digit(15) == 1 ? 2 : digit(14);
    if (item == 11) {
        for (int i = 0; i < 3; ++i)
            if (const int d = digit(16 + i); d == 1 || d == 2)
                return d + 2 * i;
        return 0;
    }
    // Item 12, and any item not caught above: column 13, raised from 1 to 2 when column 15 holds
    // 1.
    int code = digit(13);
    if (code == 1 && digit(15) == 1)
        code = 2;
    return code;
}

constexpr int kNatureNameItem = 3;
constexpr int kNameColumn = 38;
constexpr int kNameLength = 40;

// The number an item reads of a record (the code of the sea bed and of the designations): 0 when
// the record has none, or a sea-bed code outside the table.
int NatureNumber(std::string_view line, int item)
{
    switch (item) {
    case 0:
    case 1:
    case 2:
        // Items 0, 1 and 2 read four digits at columns 13, 17 and 21.
        return Number(line, 13 + 4 * item, 4);
    case 4: {
        const int code = Number(line, 29, 2);
        // A code the table does not know reads as 0, so the record counts as having no value for
        // this item.
        return SeaBedClass(code) == kNoClass ? 0 : code;
    }
    case 5:
    case 7:
        return Number(line, item == 5 ? 83 : 87, 1);
    case 6:
    case 8:
        return Number(line, item == 6 ? 84 : 88, 3);
    case 10:
    case 11:
    case 12:
        return DesignationCode(line, item);
    default:
        return 0;
    }
}

// The class of an item's number (not 0).
int NatureNumberClass(int item, int number, int classWidth)
{
    // Only called with a nonzero number; zero has already been turned into kNoClass by the
    // callers.
    switch (item) {
    case 0:
    case 1:
    case 2:
        return LengthClass(number, classWidth);
    case 4:
        return SeaBedClass(number);
    case 5:
    case 7:
        // Single-digit items count from 1, so 1 becomes class 0.
        return number - 1;
    case 6:
    case 8:
        // With the theme-30 width of 3, a reading of 25 falls in class 8.
        return Divide(number, classWidth);
    default:
        // A designation code is shifted up by 4, so code 4 of item 11 gives class 8.
        return number + 4; // the designations
    }
}

std::string NatureNumberLabel(int item, int number)
{
    switch (item) {
    case 0:
    case 1:
    case 2:
        return vd::format("-%2d", number);
    case 4:
        return vd::format("%2d", number);
    case 6:
    case 8:
        // Items 6 and 8 print one decimal place of the number divided by ten: 25 becomes "2.5".
        return vd::format("%0.1f", number * 0.1);
    default:
        return vd::format("%d", number);
    }
}

// ---- Land-use shares (theme 10)

class Shares {
public:
    // The total is the five-digit field at column 13; every share is measured against it.
    explicit Shares(std::string_view line) : line_(line), total_(Number(line, 13, 5)) {}
    bool HasTotal() const { return total_ != 0; }
    bool Above(std::initializer_list<int> columns, double threshold) const
    {
        long long sum = 0;
        for (int column : columns)
            sum += Number(line_, column, 5);
        // Callers check HasTotal first, so the division never has a zero denominator; the test is
        // strict, so with a total of 1000 and columns of 400 and 350, 0.75 is above 0.7.
        return double(sum) / double(total_) > threshold;
    }

private:
    std::string_view line_;
    int total_;
};

DecodedValue LandUseValue(std::string_view line, int item)
{
    const Shares shares(line);
    if (!shares.HasTotal())
        return NoValue();
    // Every single-class answer carries "*" as its label.
    const auto marked = [](int cls) { return DecodedValue{cls, "*"}; };
    switch (item) {
    case 0: return shares.Above({38, 43}, 0.7) ? marked(1) : NoValue();
    case 1: return shares.Above({18}, 0.5) ? marked(6) : NoValue();
    case 2: return shares.Above({23}, 0.7) ? marked(5) : NoValue();
    case 3: {
        static constexpr std::array<int, 4> kClass{7, 8, 10, 0};
        // The first of columns 48, 53, 58 and 63 above 20% wins, and its label is its 1-based
        // position: column 58 gives class 10 with label "3".
        for (int j = 0; j < 4; ++j)
            if (shares.Above({48 + 5 * j}, 0.2))
                return {kClass[std::size_t(j)], vd::format("%d", j + 1)};
        return NoValue();
    }
    case 4: return shares.Above({68, 73, 78, 83}, 0.1) ? marked(0) : NoValue();
    case 5:
        // The tests run in a fixed order and the first match wins, so a record passing several
        // tests takes the earliest class.
        if (shares.Above({78, 83}, 0.1))
            return marked(0);
        if (shares.Above({98, 103}, 0.2))
            return marked(8);
        if (shares.Above({48, 53}, 0.2))
            return marked(7);
        if (shares.Above({38, 43}, 0.7))
            return marked(1);
        if (shares.Above({18}, 0.5))
            return marked(6);
        if (shares.Above({23}, 0.7))
            return marked(5);
        return NoValue();
    case 6: return shares.Above({98, 103}, 0.2) ? marked(8) : NoValue();
    default: return NoValue();
    }
}

// ---- Land classes (theme 20)

DecodedValue LandClassValue(std::string_view line, int item, int width)
{
    const auto sum = [&](std::initializer_list<int> columns) {
        long long total = 0;
        for (int column : columns)
            total += Number(line, column, 6);
        return total;
    };
    const auto any = [&](std::initializer_list<int> columns) {
        return std::any_of(columns.begin(), columns.end(), [&](int c) { return Number(line, c, 6) != 0; });
    };
    DecodedValue v;
    switch (item) {
    case 0:
        // Item 0 always yields a class: it falls through to the third choice when both groups read
        // zero.
        v = any({33, 39, 57, 63}) ? DecodedValue{1, "1"} : any({45, 69}) ? DecodedValue{0, "2"} : DecodedValue{5, "3"};
        break;
    case 1: v = sum({33, 39, 57, 63}) != 0 ? DecodedValue{1, "1"} : NoValue(); break;
    case 2: v = sum({45, 69}) != 0 ? DecodedValue{0, "2"} : NoValue(); break;
    case 3: v = sum({51, 75}) != 0 ? DecodedValue{5, "3"} : NoValue(); break;
    default: return NoValue();
    }
    // Theme 20 gets width 1 from ClassWidth, so there the division leaves the class unchanged.
    if (v.result != kNoClass)
        v.result = Divide(v.result, width);
    return v;
}

// ---- Climate values (theme 0)

struct ClimateColumn {
    // Long long so that offsets computed from very large item numbers can be rejected instead of
    // overflowing.
    long long offset = 0;
    int length = 4;
    // Existing rule aside, these items also use MonthlyClassOffset for items 115-153.
    bool tenths = false;  // tenths of a degree: "%.1f" label, class value div 10 + offset
    int classOffset = 0;
    bool blankIsEmpty = false;
    bool reversed = false; // precipitation: the wettest class first
};

// Items 115-153: what is added to the whole degrees of a tenths column.
int MonthlyClassOffset(int item)
{
    // Items 115-123 mostly add 15; items 116 and 119 add 20 and item 121 adds 14.
    if (item <= 123)
        return item == 116 || item == 119 ? 20 : item == 121 ? 14 : 15;
    if (item == 133 || item == 136)
        return -5;
    if (item >= 142 && item <= 144)
        return 5;
    if (item >= 145 && item <= 147)
        return 10;
    if (item == 148 || item == 150)
        return 15;
    if (item == 149)
        return 20;
    if (item == 151)
        return -4;
    if (item == 152)
        return 5;
    return 0;
}

std::optional<ClimateColumn> ClimateColumnOf(int item)
{
    switch (item) {
    case 0:
    case 1:
    // Items 0-2 read five digits at columns 67, 72 and 77, and their classes are reversed.
    case 2: return ClimateColumn{67 + 5 * item, 5, false, 0, false, true};
    case 3: return ClimateColumn{90, 4, true, 15};
    case 4: return ClimateColumn{174, 4, true, 0};
    case 5: return ClimateColumn{234, 4, true, 0};
    case 6:
    case 7:
    // Items 6-8 read four digits at columns 254, 258 and 262; a blank field there means no data.
    case 8: return ClimateColumn{254 + 4 * (item - 6), 4, false, 0, true};
    default: break;
    }
    // Items 9-99 and negative items have no column.
    if (item < 100)
        return std::nullopt;
    const long long i = (long long)item - 100;
    // Items 100-111 sit at columns 19-63 in steps of 4, for example 100 * 4 - 381 = 19.
    if (i < 12)
        return ClimateColumn{item * 4LL - 381, 4, false, 0, false, true};
    // Items 112-114 land at columns 67, 72 and 77, the same fields as items 0-2.
    if (i <= 14)
        return ClimateColumn{item * 5LL - 493, 5, false, 0, false, true};
    // Items from 115 on are four digits at item * 4 - 378 (115 reads column 82); there is no upper
    // bound, and ClimateValue rejects offsets past INT_MAX.
    ClimateColumn column{item * 4LL - 378, 4};
    if (i <= 53) {
        column.tenths = true;
        column.classOffset = MonthlyClassOffset(item);
    } else {
        column.blankIsEmpty = true;
    }
    return column;
}

DecodedValue ClimateValue(std::string_view line, int item, int width, bool labelled)
{
    const std::optional<ClimateColumn> column = ClimateColumnOf(item);
    // An item without a column, or with one beyond int, gives no value.
    if (!column || column->offset > INT_MAX)
        return NoValue();
    const std::string_view field = vd::rawField(line, int(column->offset), column->length);
    if (field.empty() || (column->blankIsEmpty && IsBlank(field)))
        return NoValue();
    // The same bytes as `field`, read again as an integer.
    const int value = vd::rawFieldInt(line, int(column->offset), column->length);
    DecodedValue v;
    if (column->tenths) {
        if (labelled)
            v.label = vd::format("%.1f", value * 0.1);
        // Item 3 holding -35 floors to -4, adds 15 to reach 11, and with its width of 3 ends in
        // class 3.
        v.result = FloorTenths(value) + column->classOffset;
    } else {
        if (labelled)
            v.label = vd::format("%d", value);
        v.result = value;
    }
    v.result = Divide(v.result, width);
    if (column->reversed)
        v.result = int(std::max(10LL - v.result, 0LL));
    return v;
}

} // namespace

int ClassWidth(int theme, int item)
{
    // Theme 30: items 0-2 take 100, items 6 and 8 take 3, all others 1.
    if (theme == 30)
        return item >= 0 && item <= 2 ? 100 : item == 6 || item == 8 ? 3 : 1;
    if (theme != 0 || item < 0)
        return 1;
    struct Range {
        int last;
        int width;
    };
    // Items up to each last one take its width.
    static constexpr std::array<Range, 20> kWidths{{{0, 400},   {1, 250},   {2, 200},   {4, 3},     {5, 2},
                                                    {6, 50},    {7, 60},    {8, 40},    {102, 25},  {109, 50},
                                                    {111, 25},  {112, 400}, {113, 250}, {114, 200}, {150, 3},
                                                    {153, 2},   {157, 30},  {158, 50},  {159, 60},  {160, 40}}};
    // Ranges are searched in order, and the first whose last item is at least `item` gives the
    // width: item 105 gets 50, and items past 160 fall through to 30.
    for (const Range& r : kWidths)
        if (item <= r.last)
            return r.width;
    return 30;
}

int NatureClass(std::string_view line, int item, int classWidth)
{
    // The name item is classed by whether its 40-byte field at column 38 is empty, without reading
    // any number.
    if (item == kNatureNameItem)
        return vd::rawField(line, kNameColumn, kNameLength).empty() ? kNoClass : kNameClass;
    const int number = NatureNumber(line, item);
    return number == 0 ? kNoClass : NatureNumberClass(item, number, classWidth);
}

DecodedValue DecodeNatureValue(std::string_view line, int item, int classWidth)
{
    if (item == kNatureNameItem) {
        const std::string_view field = vd::rawField(line, kNameColumn, kNameLength);
        if (field.empty())
            return NoValue();
        // The label is the name up to its first space, or the whole field when it has none.
        return {kNameClass, std::string(field.substr(0, field.find(' ')))};
    }
    const int number = NatureNumber(line, item);
    if (number == 0)
        return NoValue();
    return {NatureNumberClass(item, number, classWidth), NatureNumberLabel(item, number)};
}

DecodedValue DecodeMeshValue(std::string_view line, int theme, int item, int classWidth, bool labelled)
{
    switch (theme) {
    case 0: return ClimateValue(line, item, classWidth, labelled);
    // Land-use classes ignore the class width and `labelled`.
    case 10: return LandUseValue(line, item);
    case 20: return LandClassValue(line, item, classWidth);
    default: return NoValue();
    }
}

} // namespace meshcode
