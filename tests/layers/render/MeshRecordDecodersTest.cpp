// The record decoders on records made here: where a record lies, the colour classes of the
// nature, land-use, land-class and climate items, the census items and the relief grid origin.
#include "layers/render/LayerRenderer.h"
#include "meshcode/CensusRecords.h"
#include "meshcode/ColourClasses.h"
#include "platform/dc/RecordingDc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A record of blanks with texts at the given columns (counted from 0).
class Record {
public:
    // Pads the line with blanks up to the end of the new text, then overwrites from the column on;
    // text at other columns is kept, and overlapping text is overwritten.
    Record& Put(std::size_t column, const std::string& text)
    {
        if (line_.size() < column + text.size())
            line_.resize(column + text.size(), ' ');
        line_.replace(column, text.size(), text);
        return *this;
    }
    // A number right-aligned in its column.
    Record& Number(std::size_t column, int width, long long value)
    {
        std::string text = std::to_string(value);
        // The text is padded on the left to the column's width; a number wider than its column
        // gets no padding and runs into the columns after it.
        return Put(column, std::string(std::size_t(width) - std::min(text.size(), std::size_t(width)), ' ') + text);
    }
    // Pads with blanks or cuts the line to exactly size characters, so a decoder can be given
    // lines that end before, inside or after a field.
    Record& Size(std::size_t size)
    {
        line_.resize(size, ' ');
        return *this;
    }
    operator std::string() const { return line_; }

private:
    std::string line_;
};

// A third-level record of mesh 5339 (columns 5-12), second-level row 4, column 3, cell 5, 6.
Record ThirdLevel(const std::string& code = "53394356") { return Record().Put(5, code); }

class Decoders : public ::testing::Test {
protected:
    // The CLayerRenderer draws into the RecordingDc through a window spanning 127200 to 129600
    // north to south and 500400 to 504000 west to east; the grid origin is set to the window's
    // south-west corner.
    Decoders() : r(dc, WindowOf5339())
    {
        r.GridWest = 500400;
        r.GridSouth = 127200;
    }
    static LayerDrawParams WindowOf5339()
    {
        LayerDrawParams p;
        p.North = 129600;
        p.West = 500400;
        p.South = 127200;
        p.East = 504000;
        p.XOrigin = 10;
        p.YOrigin = 20;
        p.XScale = 0.1f;
        p.YScale = 0.2f;
        return p;
    }
    // OptionList[50] carries the class width. The tests expect the decoder to replace CurrentLine
    // with the text of the value it read, and they check that text as the label.
    int Decode(int theme, int item, const std::string& line, int width)
    {
        r.CurrentLine = line;
        r.OptionList[50] = width;
        return r.DecodeMeshValue(theme, item);
    }
    // Same as Decode but for the nature items, with a default class width of 1.
    int Nature(int item, const std::string& line, int width = 1)
    {
        r.CurrentLine = line;
        r.OptionList[50] = width;
        return r.DecodeNatureValue(item);
    }
    vd::RecordingDc dc;
    CLayerRenderer r;
};

TEST_F(Decoders, WhereMeshRecordsLie)
{
    r.CurrentLine = ThirdLevel();
    EXPECT_EQ(r.ThirdMeshCell(), 1);
    // The south edge of cell 53394356: 53 x 2400 = 127200, plus 4 x 300 for the second-level row
    // and 5 x 30 for the cell row, giving 128550.
    EXPECT_EQ(r.OptionList[52], 53 * 2400 + 4 * 300 + 5 * 30);
    // Its west edge: 39 x 3600 + 360000 = 500400, plus 3 x 450 for the second-level column and 6 x
    // 45 for the cell column, giving 502020.
    EXPECT_EQ(r.OptionList[53], 39 * 3600 + 360000 + 3 * 450 + 6 * 45);
    const struct {
        const char* code;
        int result;
    } third[] = {
        {"53390000", 1},  // the south-west corner
        {"54390000", -1}, // on the north edge
        {"53400000", -1}, // on the east edge
        {"53387799", -1}, // west of the window
        {"53397799", 1},  // the north-east cell
        {"5339 7 9", 1},  // a blank digit reads as 0
        {"533977", 1},    // a code cut short: the missing digits read as 0
        {"5339-799", 1},  // as does a sign where no number can follow
        {"5 390000", -1}, // a blank in the degrees: latitude 5, far south
    };
    // A third-level cell on the window's south-west corner is inside, while one whose corner lies
    // on the north or east edge is outside.
    for (const auto& c : third) {
        r.CurrentLine = ThirdLevel(c.code);
        EXPECT_EQ(r.ThirdMeshCell(), c.result) << c.code;
    }
    const struct {
        const char* code;
        int result;
    } second[] = {{"533943", 1}, {"543900", 1}, {"534000", 1}, {"544000", 1}, {"544010", -1}, {"533877", -1}};
    for (const auto& c : second) {
        r.CurrentLine = c.code;
        EXPECT_EQ(r.SecondMeshCell(), c.result) << c.code;
    }
    r.CurrentLine = "544000";
    ASSERT_EQ(r.SecondMeshCell(), 1);
    // For a second-level code with zero row and column the corner comes from the two digit pairs
    // alone: 54 x 2400 and 40 x 3600 + 360000.
    EXPECT_EQ(r.OptionList[52], 129600);
    EXPECT_EQ(r.OptionList[53], 504000);
    // A short or empty line reads as code 0000: far outside.
    r.CurrentLine = "";
    EXPECT_EQ(r.ThirdMeshCell(), -1);
    EXPECT_EQ(r.SecondMeshCell(), -1);
}

TEST_F(Decoders, WherePointsLie)
{
    const auto point = [](int lonTenths, int latTenths) {
        // A point record: P in column 0, then longitude and latitude in tenths, each right-aligned
        // in 8 columns starting at 9 and at 17.
        return std::string(Record().Put(0, "P").Number(9, 8, lonTenths).Number(17, 8, latTenths));
    };
    r.CurrentLine = point(5010009, 1284009);
    // The tenths digit is dropped, so 5010009 reads as 501000 and 1284009 as 128400 before both
    // are scaled from the window's west and north edges.
    ASSERT_EQ(r.PointPosition(), 1);
    EXPECT_EQ(r.OptionList[53], 70);  // (501000 - 500400) x 0.1 + 10
    EXPECT_EQ(r.OptionList[52], 260); // (129600 - 128400) x 0.2 + 20
    const struct {
        int lon, lat, result;
    } edges[] = {
        {5004000, 1272000, 1}, {5040009, 1296009, 1}, {5040010, 1290000, -1},
        {5003999, 1290000, -1}, {5010000, 1271999, -1}, {5010000, 1296010, -1},
    };
    // Points exactly on any of the four edges are inside, with the tenths digit ignored; one unit
    // past an edge is outside, for example 5040010 reads as 504001.
    for (const auto& e : edges) {
        r.CurrentLine = point(e.lon, e.lat);
        EXPECT_EQ(r.PointPosition(), e.result) << e.lon << " " << e.lat;
    }
}

TEST(ColourClasses, ClassWidths)
{
    const struct {
        int theme, item, width;
    } rows[] = {
        {0, 0, 400},   {0, 1, 250},   {0, 2, 200},   {0, 3, 3},     {0, 4, 3},    {0, 5, 2},    {0, 6, 50},
        {0, 7, 60},    {0, 8, 40},    {0, 9, 25},    {0, 102, 25},  {0, 103, 50}, {0, 109, 50}, {0, 110, 25},
        {0, 111, 25},  {0, 112, 400}, {0, 113, 250}, {0, 114, 200}, {0, 115, 3},  {0, 150, 3},  {0, 151, 2},
        {0, 153, 2},   {0, 154, 30},  {0, 157, 30},  {0, 158, 50},  {0, 159, 60}, {0, 160, 40}, {0, 161, 30},
        {0, 9999, 30}, {0, -1, 1},    {30, 0, 100},  {30, 2, 100},  {30, 3, 1},   {30, 6, 3},   {30, 8, 3},
        {30, 7, 1},    {10, 0, 1},    {20, 5, 1},
    };
    // Theme 0 items without a width of their own fall back to 30 (see 9999); a negative item and
    // themes 10 and 20 give 1; theme 30 gives 1 for items 3 and 7.
    for (const auto& row : rows)
        EXPECT_EQ(meshcode::ClassWidth(row.theme, row.item), row.width) << row.theme << " " << row.item;
}

TEST_F(Decoders, NatureItems)
{
    const struct {
        int item;
        std::string line;
        int width;
        int result;
        const char* label;
    } rows[] = {
        {0, Record().Number(13, 4, 21), 400, 1, "-21"},
        {0, Record().Number(13, 4, 2500), 400, 9, "-2500"},
        {0, Record().Number(13, 4, 20), 400, 0, "-20"},
        {0, Record().Number(13, 4, 300), 400, 1, "-300"},
        {0, Record().Number(13, 4, 0), 400, -1, ""},
        {1, Record().Number(17, 4, 400), 250, 2, "-400"},
        {1, Record().Number(17, 4, 1000), 250, 7, "-1000"},
        {2, Record().Number(21, 4, 3001), 200, 10, "-3001"},
        {2, Record().Number(21, 4, 5), 200, 0, "- 5"},
        {3, Record().Put(38, "ABC DEF"), 1, 999, "ABC"},
        {3, Record().Size(38), 1, -1, ""},
        {4, Record().Number(29, 2, 7), 3, 3, " 7"},
        {4, Record().Number(29, 2, 15), 3, 10, "15"},
        {4, Record().Number(29, 2, 27), 3, -1, ""},
        {5, Record().Put(83, "3"), 2, 2, "3"},
        {6, Record().Number(84, 3, 125), 50, 2, "12.5"},
        {6, Record().Number(84, 3, -3), 3, -1, "-0.3"},
        {7, Record().Put(87, "1"), 1, 0, "1"},
        {8, Record().Number(88, 3, 90), 40, 2, "9.0"},
        {8, Record().Size(80), 40, -1, ""},
        {9, Record().Size(100), 1, -1, ""},
        {10, Record().Put(14, "30"), 1, 7, "3"},
        {10, Record().Put(14, "31"), 1, 6, "2"},
        {10, Record().Put(14, "00"), 1, -1, ""},
        {11, Record().Put(16, "200"), 1, 6, "2"},
        {11, Record().Put(16, "012"), 1, 7, "3"},
        {11, Record().Put(16, "002"), 1, 10, "6"},
        {11, Record().Put(16, "300"), 1, -1, ""},
        {12, Record().Put(13, "100"), 1, 5, "1"},
        {12, Record().Put(13, "101"), 1, 6, "2"},
        {12, Record().Put(13, "400"), 1, 8, "4"},
        {12, Record().Put(13, "000"), 1, -1, ""},
    };
    // Each row is checked three ways: the value returned, the label left in CurrentLine, and the
    // overload that takes the line itself with false, which must return the same value.
    for (const auto& row : rows) {
        EXPECT_EQ(Nature(row.item, row.line, row.width), row.result) << row.item << " [" << row.line << "]";
        EXPECT_EQ(r.CurrentLine, row.label) << row.item << " [" << row.line << "]";
        EXPECT_EQ(r.DecodeNatureValue(row.line, row.item, false), row.result) << row.item << " [" << row.line << "]";
    }
    // The sea-bed codes in their groups.
    const int seaBed[27] = {-1, 0, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 5, 5, 10, 6, 6, 7, 7, 7, 7, 7, 7, 8, 9, 10};
    for (int code = 0; code <= 26; ++code)
        EXPECT_EQ(Nature(4, Record().Number(29, 2, code)), seaBed[code]) << code;
}

TEST_F(Decoders, LandUseShares)
{
    const auto land = [](std::vector<std::pair<int, int>> columns, int total = 100) {
        // The total sits in columns 13 to 17 and each share in its own five-column field; padding
        // to 110 characters keeps the field at 103 present even when it holds only blanks.
        Record record = ThirdLevel();
        record.Number(13, 5, total);
        for (auto [column, value] : columns)
            record.Number(std::size_t(column), 5, value);
        return std::string(record.Size(110));
    };
    const struct {
        int item;
        std::string line;
        int result;
        const char* label;
    } rows[] = {
        {0, land({{38, 40}, {43, 31}}), 1, "*"},
        {0, land({{38, 40}, {43, 30}}), -1, ""}, // 0.7 is not above 0.7
        {1, land({{18, 51}}), 6, "*"},
        {2, land({{23, 71}}), 5, "*"},
        {3, land({{48, 10}, {53, 25}, {58, 30}}), 8, "2"},
        {3, land({{63, 21}}), 0, "4"},
        {3, land({{48, 20}}), -1, ""},
        {4, land({{68, 5}, {83, 6}}), 0, "*"},
        {5, land({{78, 5}, {83, 6}, {98, 50}}), 0, "*"},
        {5, land({{98, 10}, {103, 11}, {48, 30}}), 8, "*"},
        {5, land({{48, 30}, {38, 80}}), 7, "*"},
        {5, land({{23, 71}}), 5, "*"},
        {5, land({}), -1, ""},
        {6, land({{103, 21}}), 8, "*"},
        {7, land({{103, 21}}), -1, ""},
        {0, land({{38, 40}, {43, 31}}, 0), -1, ""}, // no total: no data
    };
    for (const auto& row : rows) {
        // Land use is theme 10, with a class width of 1.
        EXPECT_EQ(Decode(10, row.item, row.line, 1), row.result) << row.item << " [" << row.line << "]";
        EXPECT_EQ(r.CurrentLine, row.label) << row.item;
    }
    // A record outside the window is not decoded.
    EXPECT_EQ(Decode(10, 0, land({{38, 80}}).replace(5, 4, "5440"), 1), -1);
}

TEST_F(Decoders, LandClasses)
{
    // All eight six-column fields from 33 to 75 are written as 0 and the chosen ones are then set
    // to 7, so only which fields are non-zero varies between rows.
    const auto cls = [](std::vector<int> nonZero) {
        Record record = ThirdLevel();
        for (int column : {33, 39, 45, 51, 57, 63, 69, 75})
            record.Number(std::size_t(column), 6, 0);
        for (int column : nonZero)
            record.Number(std::size_t(column), 6, 7);
        return std::string(record);
    };
    const struct {
        int item;
        std::vector<int> columns;
        int result;
        const char* label;
    } rows[] = {
        {0, {63, 69}, 1, "1"}, {0, {69}, 0, "2"}, {0, {}, 5, "3"},   {1, {57}, 1, "1"}, {1, {45}, -1, ""},
        {2, {45}, 0, "2"},     {2, {33}, -1, ""}, {3, {75}, 5, "3"}, {3, {}, -1, ""},   {4, {33}, -1, ""},
    };
    for (const auto& row : rows) {
        // Land classes are theme 20, with a class width of 1.
        EXPECT_EQ(Decode(20, row.item, cls(row.columns), 1), row.result) << row.item;
        EXPECT_EQ(r.CurrentLine, row.label) << row.item;
    }
    EXPECT_EQ(Decode(20, 0, cls({}), 2), 2); // the class divided by the width
}

TEST_F(Decoders, ClimateColumns)
{
    const auto climate = [](std::size_t column, int width, int value) {
        // A third-level record padded to 300 characters, with one value right-aligned at the given
        // column.
        return std::string(ThirdLevel().Number(column, width, value).Size(300));
    };
    const struct {
        int item;
        std::string line;
        int width;
        int result;
        const char* label;
    } rows[] = {
        // Precipitation: the class reversed, 10 - c, never below 0.
        {0, climate(67, 5, 1000), 400, 8, "1000"},
        {2, climate(77, 5, 5000), 200, 0, "5000"},
        {100, climate(19, 4, 100), 25, 6, "100"},
        {111, climate(63, 4, 100), 25, 6, "100"},
        {112, climate(67, 5, 800), 400, 8, "800"},
        {114, climate(77, 5, 400), 200, 8, "400"},
        // Temperatures in tenths: whole degrees rounded down, plus the item's offset.
        {3, climate(90, 4, 123), 3, 9, "12.3"},
        {3, climate(90, 4, -30), 3, 4, "-3.0"},
        {3, climate(90, 4, -35), 3, 3, "-3.5"},
        {4, climate(174, 4, 123), 3, 4, "12.3"},
        {5, climate(234, 4, 55), 2, 2, "5.5"},
        {116, climate(86, 4, 55), 3, 8, "5.5"},
        {121, climate(106, 4, 55), 3, 6, "5.5"},
        {133, climate(154, 4, 100), 3, 1, "10.0"},
        {149, climate(218, 4, 100), 3, 10, "10.0"},
        {151, climate(226, 4, 100), 2, 3, "10.0"},
        {153, climate(234, 4, 100), 2, 5, "10.0"},
        // Items 6-8 and those beyond 153: a blank column is no data.
        {6, climate(254, 4, 100), 50, 2, "100"},
        {8, climate(262, 4, 80), 40, 2, "80"},
        {6, std::string(ThirdLevel().Size(300)), 50, -1, ""},
        {160, std::string(ThirdLevel().Size(300)), 40, -1, ""},
        {160, climate(262, 4, 80), 40, 2, "80"},
        // A column past the end of the line, and items without a column.
        {0, std::string(ThirdLevel().Size(60)), 400, -1, ""},
        {9, climate(67, 5, 1), 25, -1, ""},
        {99, climate(67, 5, 1), 25, -1, ""},
    };
    for (const auto& row : rows) {
        // Climate is theme 0; temperature labels show the tenths as degrees with one decimal, for
        // example 123 as 12.3.
        EXPECT_EQ(Decode(0, row.item, row.line, row.width), row.result) << row.item;
        EXPECT_EQ(r.CurrentLine, row.label) << row.item;
    }
    // A zero class width divides as 1; an unknown theme has no classes.
    EXPECT_EQ(Decode(0, 3, climate(90, 4, 0), 0), 15);
    EXPECT_EQ(Decode(30, 0, climate(67, 5, 1), 1), -1);
}

// Group k of the census class table: row k mod 10, column k div 10.
std::string CensusSpec()
{
    // Builds 28 groups, each a name, first column, last column and interval ended by #; all but
    // six are the same x/1/8/5.
    std::string spec;
    for (int k = 0; k < 28; ++k) {
        if (k == 0)
            spec += "小売A/1101/1108/20#";
        else if (k == 1)
            spec += "卸売B/1/4/0#";  // an interval of 0
        else if (k == 2)
            spec += "C/0/4/30#";     // a first column below 1
        else if (k == 11)
            spec += "工業D/3001/3010/abc#";
        else if (k == 21)
            spec += "農業E/11/18/7#";
        else if (k == 22)
            spec += "incomplete 5#";
        else
            spec += "x/1/8/5#";
    }
    return spec;
}

TEST_F(Decoders, CensusItemsFromTheCallersTable)
{
    const struct {
        int theme, item, drawSwitch, width;
        std::array<const char*, 3> names;
    } rows[] = {
        {200, 0, 1, 50, {"", "", ""}},      {200, 1, 1, 500, {"", "", ""}},     {200, 2, 1, 100000, {"", "", ""}},
        {200, 4, 1, 250, {"", "", ""}},     {200, 6, 1, 20, {"小売A", "", ""}}, {200, 8, 1, 1, {"", "卸売B", "", }},
        {200, 9, 1, 30, {"", "", ""}},       {200, 16, 1, 5, {"", "", ""}},      {210, 2, 1, 500000, {"", "", ""}},
        {210, 5, 1, 10000, {"", "", ""}},   {210, 7, 1, 1, {"工業D", "", ""}}, {210, 8, 1, 5, {"", "x", ""}},
        {220, 3, 1, 1, {"", "", ""}},       {220, 7, 1, 5, {"", "", ""}},       {220, 8, 1, 50, {"", "", ""}},
        {220, 10, 1, 7, {"農業E", "", ""}}, {220, 11, 1, 1, {"", "", ""}},      {220, 0, 0, 1, {"", "", ""}},
        {230, 0, 1, 1, {"", "", ""}},
    };
    const std::string spec = CensusSpec();
    for (const auto& row : rows) {
        // Each call sets OptionList[50] and the three CensusItemNames. Rows for items tied to a
        // group expect that group's interval as the width, and both the 0 of group 1 and the abc
        // of group 11 give 1.
        r.ParseCensusItems(row.theme, row.item, row.drawSwitch, spec);
        EXPECT_EQ(r.OptionList[50], row.width) << row.theme << " " << row.item;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r.CensusItemNames[std::size_t(i)], row.names[std::size_t(i)]) << row.theme << " " << row.item;
    }
}

TEST_F(Decoders, CensusValues)
{
    // The offsets and lengths of the 28 groups are stored in OptionList[60 + k] and OptionList[90
    // + k], for DecodeCensusValue to read.
    const meshcode::CensusColumns columns = meshcode::CensusColumnsOf(meshcode::ParseCensusClassSpec(CensusSpec()));
    for (std::size_t k = 0; k < columns.size(); ++k) {
        r.OptionList[60 + k] = columns[k].offset;
        r.OptionList[90 + k] = columns[k].length;
    }
    Record record = ThirdLevel();
    record.Put(1100, "12345678") // group 0: columns 1101-1108 (counted from 1)
        .Number(43, 10, 0)       // commerce item 0: no value
        .Number(53, 10, 123456)
        .Number(63, 10, 12340);
    // Padded to 1300 characters, so group 11's columns 3001 to 3010 lie past the end of the
    // record.
    const std::string commerce = record.Size(1300);
    const struct {
        int theme, item;
        int result;
        const char* label;
        double total;
    } rows[] = {
        {200, 6, 12345678, "12345678", 12345678},
        {200, 0, -1, "", 0},
        {200, 1, 12340, "123.4", 12340},
        {200, 2, 123456, "12.3", 12.3456},
        {200, 7, -1, "", 0},
        {200, 10, 533, "533", 533}, // group 3: columns 1-8
        {200, 9, -1, "", 0},    // group 2 starts below column 1
        {210, 7, -1, "", 0},    // columns past the record
        {220, 11, -1, "", 0},   // an incomplete group
        {230, 0, -1, "", 0},
    };
    // Item 10 reads group 3, columns 1 to 8, which hold five blanks and the 533 that starts the
    // mesh code at column 5, hence 533. Item 2 returns 123456 but adds 12.3456 to CensusTotal and
    // shows 12.3, while item 1 adds 12340 and shows 123.4.
    for (const auto& row : rows) {
        // CensusTotal is cleared before each row, so a row's expected total is its own
        // contribution alone.
        r.CensusTotal = 0;
        r.CurrentLine = commerce;
        EXPECT_EQ(r.DecodeCensusValue(row.theme, row.item, 0), row.result) << row.theme << " " << row.item;
        if (row.result != -1) {
            EXPECT_EQ(r.CurrentLine, row.label) << row.theme << " " << row.item;
        }
        EXPECT_DOUBLE_EQ(r.CensusTotal, row.total) << row.theme << " " << row.item;
    }
    // The class form leaves the record as it is.
    r.CurrentLine = commerce;
    // With 1 as the last argument the value is still returned, but CurrentLine keeps the record
    // instead of a label.
    EXPECT_EQ(r.DecodeCensusValue(200, 6, 1), 12345678);
    EXPECT_EQ(r.CurrentLine, commerce);
}

TEST_F(Decoders, AgricultureLargestShare)
{
    const auto shares = [](std::array<int, 6> values) {
        Record record = ThirdLevel();
        // Six eight-column shares starting at column 897, followed by two more values at columns
        // 993 and 1009.
        for (std::size_t j = 0; j < 6; ++j)
            record.Number(897 + 8 * j, 8, values[j]);
        return std::string(record.Number(993, 8, 5).Number(1009, 8, 6));
    };
    r.CurrentLine = shares({5, 9, 9, 0, 0, 0});
    // The class form returns the index of the largest share counted from 0, the first of equal
    // shares (the 9 at index 1); the label form returns and shows that index counted from 1.
    EXPECT_EQ(r.DecodeCensusValue(220, 3, 1), 1);
    r.CurrentLine = shares({5, 9, 9, 0, 0, 0});
    EXPECT_EQ(r.DecodeCensusValue(220, 3, 0), 2);
    EXPECT_EQ(r.CurrentLine, "2");
    r.CensusTotal = 0;
    r.CurrentLine = shares({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(r.DecodeCensusValue(220, 3, 1), 0); // index 0 is a class
    r.CurrentLine = shares({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(r.DecodeCensusValue(220, 3, 0), 1);
    EXPECT_EQ(r.CurrentLine, "1");
    // For all-zero shares the label form leaves CensusTotal at 0.
    EXPECT_EQ(r.CensusTotal, 0);
    r.CurrentLine = shares({0, 0, 0, 0, 0, 0});
    // The 5 at column 993 plus the 6 at column 1009.
    EXPECT_EQ(r.DecodeCensusValue(220, 4, 0), 11); // the sum of two columns
    r.CurrentLine = std::string(ThirdLevel().Size(900));
    EXPECT_EQ(r.DecodeCensusValue(220, 3, 1), -1); // the shares lie past the record
}

TEST(CensusTotals, TextsAndUnits)
{
    const struct {
        int theme, item;
        double total;
        const char* text;
    } rows[] = {
        {200, 0, 5.9, "計=5"},     {200, 1, 12.9, "計=12m2"},  {200, 2, 3.5, "計=3億円"}, {200, 5, 1, "計=1億円"},
        {210, 1, 7, "計=7人"},     {210, 3, 2, "計=2億円"},    {210, 6, 2, "計=2"},       {220, 0, 9, "計=9人"},
        {220, 2, 4, "計=4ha"},     {220, 6, 4, "計=4ha"},      {220, 1, 7, "計=7"},       {220, 3, 7, ""},
        {200, 0, -2.5, "計=-2"},   {200, 0, NAN, "計=0"},      {200, 0, 1e30, "計=2147483647"},
    };
    // The text is 計= followed by the total cut toward zero (5.9 gives 5, -2.5 gives -2), with NaN
    // as 0 and a total too large clamped to 2147483647, then the item's unit; theme 220 item 3 has
    // no text.
    for (const auto& row : rows)
        EXPECT_EQ(CLayerRenderer::CensusTotalText(row.theme, row.item, row.total), row.text) << row.theme << " " << row.item;
}

TEST_F(Decoders, ReliefGridOriginOfEachBlock)
{
    const int lon = 500400;
    const int lat = 127200;
    const struct {
        int cells, n, areaKind;
        meshcode::GridOrigin origin;
    } rows[] = {
        {1, 0, 0, {320, lon, lat}},
        {1, 0, 1, {80, lon, lat}},
        {4, 3, 0, {640, lon - 3600, lat}},
        {9, 5, 2, {240, lon - 7200, lat + 2400 - 4800}},
        {9, 5, 0, {480, lon - 7200, lat + 2400 - 4800}},
        {25, 7, 1, {400, lon - 7200, lat + 2400 - 9600}},
        {49, 0, 1, {lon, lon, lon}},
    };
    for (const auto& row : rows) {
        r.AreaKind = row.areaKind;
        // For 9 cells and n = 5 the expected corner lies 7200 west of the given one and 2400 south
        // of it, with 480 in the first field for area kind 0 and 240 for kind 2.
        r.CellOrigin(row.cells, row.n, lon, lat);
        EXPECT_EQ(r.ReliefGrid, row.origin) << row.cells << " " << row.n;
    }
    // Area kind 3, one cell: the second-level cell of the mesh code.
    r.AreaKind = 3;
    // With area kind 3, wide-area mode and one cell, the corner comes from MeshCode: 533945 gives
    // 500400 + 5 x 450 and 127200 + 4 x 300.
    r.MeshCode = "533945";
    r.OptionList[57] = 1;
    r.WideAreaMode = 1;
    r.CellOrigin(1, 0, lon, lat);
    EXPECT_EQ(r.ReliefGrid, (meshcode::GridOrigin{200, 500400 + 5 * 450, 127200 + 4 * 300}));
    // OptionList[57] = 2 doubles the first field to 400 and moves the latitude 600 further south.
    r.OptionList[57] = 2;
    r.CellOrigin(1, 0, lon, lat);
    EXPECT_EQ(r.ReliefGrid, (meshcode::GridOrigin{400, 500400 + 5 * 450, 127200 + 4 * 300 - 600}));
}

TEST_F(Decoders, DecodingKeepsTheBlocksReliefOrigin)
{
    r.AreaKind = 0;
    // Sets a block origin first, then decodes a record: ThirdMeshCell writes the cell's longitude,
    // 502020, to OptionList[53] without touching ReliefGrid.
    r.CellOrigin(9, 4, 500400, 127200);
    const meshcode::GridOrigin origin = r.ReliefGrid;
    r.CurrentLine = ThirdLevel();
    ASSERT_EQ(r.ThirdMeshCell(), 1);
    EXPECT_EQ(r.ReliefGrid, origin);
    EXPECT_NE(r.OptionList[53], origin.longitude);
}

} // namespace
