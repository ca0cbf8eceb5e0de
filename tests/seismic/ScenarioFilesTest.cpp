// What the scenario maps read: the names of data and fault files, the records in their forms,
// the fault file's outline and asperities, and the degree index of subduction files.
#include "seismic/scenario/DegreeSeekIndex.h"
#include "seismic/scenario/FaultPlaneFile.h"
#include "seismic/scenario/ScenarioFileNames.h"
#include "seismic/scenario/ScenarioRecord.h"
#include "tests/seismic/ScenarioFixtures.h"

#include <gtest/gtest.h>

using namespace seismic;
using namespace seismicfixtures;


// The fault path comes from the file name alone, with "-MAP-" swapped for "-FAULT-" and the name
// upper-cased, so "z:\data\x-map-a.csv" yields "Z:\DATA\X-FAULT-A.CSV". A name without "-MAP-" has
// no fault file, even when a folder contains it.
TEST(ScenarioFileNames, FormsAndFaultFilesComeFromTheFileNameOnly)
{
    // Each row gives a data path, its expected subduction and list flags, and the fault path it
    // should map to (nullopt when there is none).
    const struct {
        const char* data;
        bool subduction, list;
        std::optional<std::string> fault;
    } names[] = {
        {"Z:\\DATA\\X-MAP-A.CSV", false, false, "Z:\\DATA\\X-FAULT-A.CSV"},
        {"z:\\data\\x-map-a.csv", false, false, "Z:\\DATA\\X-FAULT-A.CSV"},
        {"Z:\\DATA\\NANKAI-MAP-S_K.CSV", true, false, "Z:\\DATA\\NANKAI-FAULT-S_K.CSV"},
        {"Z:\\DATA\\X_SLIST-MAP-A.CSV", false, true, "Z:\\DATA\\X_SLIST-FAULT-A.CSV"},
        // Folders named like a form or a fault file change nothing.
        {"Z:\\S_K\\_SLIST-\\X-MAP-A.CSV", false, false, "Z:\\S_K\\_SLIST-\\X-FAULT-A.CSV"},
        {"Z:\\A-MAP-B\\PLAIN.CSV", false, false, std::nullopt},
        {"Z:\\DATA\\PLAIN.CSV", false, false, std::nullopt},
    };
    // Streaming the path after each expectation names the row that failed.
    for (const auto& n : names) {
        EXPECT_EQ(IsSubductionScenario(n.data), n.subduction) << n.data;
        EXPECT_EQ(IsListScenario(n.data), n.list) << n.data;
        EXPECT_EQ(FaultPlanePath(n.data), n.fault) << n.data;
    }
    // Only the file name's "-FAULT-S_" counts: an "S_" in a folder leaves the file unnumbered.
    EXPECT_TRUE(HasNumberedFaultFiles("Z:\\DATA\\X-FAULT-S_A.CSV"));
    EXPECT_FALSE(HasNumberedFaultFiles("Z:\\S_\\X-FAULT-A.CSV"));
}

// Numbered fault files are the base name plus "_F" and a whole number before the extension.
TEST(ScenarioFileNames, NumberedFaultFilesCountUpWhole)
{
    // The dot in the folder "D.1" is not taken for the extension, so "_F1" lands before ".CSV".
    EXPECT_EQ(FirstNumberedFaultPath("Z:\\D.1\\X-FAULT-S_A.CSV"), "Z:\\D.1\\X-FAULT-S_A_F1.CSV");
    // The number grows across digit counts (9 to 10, 99 to 100) and the extension is kept as it
    // is. A name with no "_F", or with "_F" but no digits, has no next file.
    const struct {
        const char* from;
        std::optional<std::string> next;
    } steps[] = {
        {"Z:\\X-FAULT-S_A_F1.CSV", "Z:\\X-FAULT-S_A_F2.CSV"},
        {"Z:\\X-FAULT-S_A_F9.CSV", "Z:\\X-FAULT-S_A_F10.CSV"},
        {"Z:\\X-FAULT-S_A_F19.CSV", "Z:\\X-FAULT-S_A_F20.CSV"},
        {"Z:\\X-FAULT-S_A_F99.TXT", "Z:\\X-FAULT-S_A_F100.TXT"},
        {"Z:\\X-FAULT-S_A.CSV", std::nullopt},
        {"Z:\\X-FAULT-S_A_F.CSV", std::nullopt},
    };
    for (const auto& s : steps)
        EXPECT_EQ(NextNumberedFaultPath(s.from), s.next) << s.from;
}

TEST(ScenarioRecords, QuantitiesClassesAndShortRecords)
{
    const auto record = ParseScenarioRecord(scenariofixtures::Record({139.5, 35.25, 75, 131, 6.05}), false);
    ASSERT_TRUE(record);
    // Coordinates come back in seconds of arc: 139.5 × 3600 = 502200 and 35.25 × 3600 = 126900.
    EXPECT_EQ(ScenarioSeconds(record->Longitude()), 502200);
    EXPECT_EQ(ScenarioSeconds(record->Latitude()), 126900);
    EXPECT_EQ(ScenarioQuantityValue(*record, 0), 75.0f);
    EXPECT_EQ(ScenarioQuantityValue(*record, 1), 131.0f);
    EXPECT_EQ(ScenarioQuantityValue(*record, 2), 6.05f);
    // Only quantities 0 to 2 exist; index 3 answers nullopt rather than a value.
    EXPECT_EQ(ScenarioQuantityValue(*record, 3), std::nullopt);
    // Each quantity has its own class scale: 6.05 of quantity 2 is class 6, 75 of quantity 0 is
    // class 7, and 131 of quantity 1 is class 11. An unknown quantity gives -1.
    EXPECT_EQ(ScenarioValueClass(2, 6.05f), 6);
    EXPECT_EQ(ScenarioValueClass(0, 75), 7);
    EXPECT_EQ(ScenarioValueClass(1, 131), 11);
    EXPECT_EQ(ScenarioValueClass(3, 131), -1);
    EXPECT_EQ(ScenarioClassColour(2, 6), vd::RGB(255, 72, 112));
    EXPECT_EQ(ScenarioClassColour(1, 14), vd::RGB(168, 0, 0));
    // A quantity with no colour table gives nullopt.
    EXPECT_EQ(ScenarioClassColour(5, 1), std::nullopt);

    // Ten numbers: the intensity (number 11) is missing; a list record needs ten.
    const auto ten = ParseScenarioRecord("1,2,139.5,35.25,0,0,75,0,0,131", false);
    // Quantity 0 is the seventh number (75) and quantity 1 the tenth (131), so a ten-number record
    // still holds both.
    ASSERT_TRUE(ten);
    EXPECT_EQ(ScenarioQuantityValue(*ten, 1), 131.0f);
    EXPECT_EQ(ScenarioQuantityValue(*ten, 2), std::nullopt);
    EXPECT_TRUE(ParseScenarioRecord("1,2,139.5,35.25,0,0,75,0,0,131,5.5,name", true));
    EXPECT_FALSE(ParseScenarioRecord("1,2,139.5,35.25,0,0,75,0,0", true));
    // Comment lines and records too short to reach the coordinates are rejected.
    EXPECT_FALSE(ParseScenarioRecord("# XPO", false));
    EXPECT_FALSE(ParseScenarioRecord("1,2,139.5", false));
}

TEST(FaultPlaneFiles, OutlineAsperitiesAndSubductionRecords)
{
    using scenariofixtures::Point;
    const std::string text = scenariofixtures::FaultFile(
        {{139.25, 35.0, 3000}, {139.5, 35.0, 3000}, {139.5, 35.0, 3000}, {139.5, 34.9, 15000}},
        {{{139.3, 34.95, 5000}, {139.4, 34.95, 5000}}, {{139.35, 34.92, 8000}}});
    // The loop splits on CRLF and drops the terminators. It stops when at reaches text.size(), so
    // it depends on the fixture text ending in CRLF.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    // A repeated line is one point; the list form stops at "# ASP".
    const FaultOutline list = ReadFaultOutline(lines, true);
    ASSERT_EQ(list.points.size(), 3u);
    EXPECT_EQ(list.points[2], (FaultPoint{139.5, 34.9, 15.0}));
    EXPECT_TRUE(list.asperitiesFollow);
    // Without the list form the "# ASP" lines count as points, up to nine.
    EXPECT_EQ(ReadFaultOutline(lines, false).points.size(), 9u);

    // Each "# ASP" block becomes one asperity, with depths scaled like the outline's: 8000 reads
    // as 8.0.
    const auto asperities = ReadAsperities(lines);
    ASSERT_EQ(asperities.size(), 2u);
    EXPECT_EQ(asperities[0].size(), 2u);
    EXPECT_EQ(asperities[1], (std::vector<FaultPoint>{{139.35, 34.92, 8.0}}));

    // Columns a short line does not reach read 0.
    EXPECT_EQ(ParseFaultPointLine(" 139.2500, 35.0000"), (FaultPoint{139.25, 35.0, 0}));

    const std::string sub = scenariofixtures::SubductionFaultFile({{135.0, 33.0, 10000}, {135.0, 33.5, 20000}});
    // Of the five lines, only the five-number one becomes a record. Its depth of 10000 is kept as
    // given, without the thousandth scaling used for fault points.
    std::vector<std::string> subLines = {"# FLT", "# JLO", "135.0,33.0,0,0,10000", "135.0,33.5,0,0", "x"};
    const auto records = ReadSubductionRecords(subLines);
    ASSERT_EQ(records.size(), 1u); // the record of four numbers is not one
    EXPECT_EQ(records[0].depth, 10000.0f);
}

namespace scenariofilestest {

// A subduction file over 139 to 141 degrees: 30 records at 138.5, 30 at 139.5, 30 at 140.5.
std::string SubductionData(const std::vector<std::string>& degreeLines)
{
    // That gives 90 records, with latitudes 34.00 to 34.29 at each of three longitudes.
    std::vector<scenariofixtures::Cell> cells;
    for (double lon : {138.5, 139.5, 140.5})
        for (int i = 0; i < 30; ++i)
            cells.push_back({lon, 34.0 + i * 0.01, 10, 10, 3});
    return scenariofixtures::DataFile(cells, false, degreeLines);
}


TEST(DegreeSeekIndex, BuiltFromTheHeaderDegreesAndWrittenOnce)
{
    // The index is written beside the data file with the extension ".hdr". Its first line is the
    // data path, then one "degree record" line per degree.
    const std::string folder = WinFolder(Home() / "sub");
    WriteFile(Home() / "sub" / "N-MAP-S_K.CSV", SubductionData({"138 first", "141 last", "139 middle"}));
    const std::string data = folder + "N-MAP-S_K.CSV";
    // The header's degree lines come unsorted. The index spans the smallest to one below the
    // largest (138 to 140), and each entry is the first record east of that degree.
    const auto index = BuildDegreeSeekIndex(nullptr, data);
    ASSERT_TRUE(index);
    // Degrees 138 to 140: the first record east of each.
    EXPECT_EQ(ReadFile(Home() / "sub" / "N-MAP-S_K.hdr"), data + "\r\n138 0\r\n139 30\r\n140 60\r\n");
    // Each offset falls ten records short of the indexed record, times 77. For example, 139
    // indexes record 30, giving 20 × 77, and 140 indexes record 60, giving 50 × 77. Results below
    // zero stay at 0.
    EXPECT_EQ(SeekDegreeOffset(*index, 139), 20u * 77);
    EXPECT_EQ(SeekDegreeOffset(*index, 138), 0u);
    EXPECT_EQ(SeekDegreeOffset(*index, 137), 0u) << "west of the first degree: from the top";
    EXPECT_EQ(SeekDegreeOffset(*index, 145), 50u * 77) << "east of the last: from the last";

    // An existing index is read as it stands.
    WriteFile(Home() / "sub" / "N-MAP-S_K.hdr", data + "\r\n139 12\r\n");
    // When an index file exists it is read rather than rebuilt, so an entry such as "139 12" is
    // used even though it disagrees with the data (seeking 2 × 77).
    const auto kept = BuildDegreeSeekIndex(nullptr, data);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->degrees, (std::vector<DegreeEntry>{{139, 12}}));
    EXPECT_EQ(SeekDegreeOffset(*kept, 139), 2u * 77);

    // A data file that cannot be opened yields no index.
    EXPECT_FALSE(BuildDegreeSeekIndex(nullptr, folder + "MISSING-MAP-S_K.CSV"));
}

TEST(DegreeSeekIndex, LongHeadersAndWideIndexesAreReadWhole)
{
    std::vector<std::string> degrees;
    for (int d = 100; d <= 250; d += 5)
        degrees.push_back(std::to_string(d)); // 31 degree lines, 150 degrees
    WriteFile(Home() / "wide" / "W-MAP-S_K.CSV", SubductionData(degrees));
    const auto index = BuildDegreeSeekIndex(nullptr, WinFolder(Home() / "wide") + "W-MAP-S_K.CSV");
    ASSERT_TRUE(index);
    // The entries run one a degree from 100 to 249, so position i holds degree 100 + i.
    ASSERT_EQ(index->degrees.size(), 150u);
    // One degree a record: the degrees west of the first records take the records one by one.
    EXPECT_EQ(index->degrees[0], (DegreeEntry{100, 0}));
    EXPECT_EQ(index->degrees[38], (DegreeEntry{138, 38}));
    EXPECT_EQ(index->degrees[40], (DegreeEntry{140, 60}));
    EXPECT_EQ(index->degrees[149], (DegreeEntry{249, 90})) << "east of every record: after the last";
}

} // namespace scenariofilestest
