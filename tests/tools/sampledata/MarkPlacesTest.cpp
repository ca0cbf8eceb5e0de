// The place-name check refuses a municipality's mark that stands away from where the municipality
// is: on another piece of land than its point in the earlier file (丸亀市 on 広島, an island 12 km
// out), or more than 6 km from that point on the same land (川西市 9 km, 久喜市 8.6 km).
#include "tests/support/TestPaths.h"

#include "tools/sampledata/src/basemapfiles/Sheets.h"
#include "tools/sampledata/src/nationalland/PlaceNameFaults.h"
#include "tools/sampledata/src/readers/Prefectures.h"

#include <gtest/gtest.h>

namespace {

using namespace sampledata;

LonLat Dms(const char* latitude, const char* longitude)
{
    return {dmsSeconds(longitude) / 3600.0, dmsSeconds(latitude) / 3600.0};
}

TEST(SampleDataTowns, TheCheckRefusesAMunicipalitysMarkAwayFromWhereItIs)
{
    const std::string inputs = vd::test::sampleDataInputs();
    const auto areas = readMunicipalAreas(inputs + "/N03-2021_japan_s0001.geojson");
    const auto prefectures = readPrefectureTable(inputs + "/prefectures.tsv");
    const Land land(areas, readPrefectureOutlines(inputs + "/N03-2021_japan_prefectures_s0010.geojson", prefectures));
    const auto maps = automaticNameMaps(readSheetMeshes(inputs + "/sheets-200k.tsv"));
    const std::string earlier = inputs + "/placenmn-0396ea6c.dat";
    const PlaceNameRules rules({prefectures, {}, {}, earlier, {inputs + "/placenmn-a276a1b7.dat"}}, land, maps, 5235);

    const struct {
        const char* name;
        LonLat at;
        bool refused;
    } cases[] = {
        {"丸亀市", Dms("34.2151", "133.4137"), true},  // on 広島, an island of its city 12 km out
        {"丸亀市", Dms("34.1700", "133.4700"), false}, // its point in the earlier file
        {"丸亀市", Dms("34.1530", "133.4800"), false}, // 3.5 km inland
        {"川西市", Dms("34.5351", "135.2411"), true},  // 9.1 km up its own city
        {"川西市", Dms("34.4900", "135.2500"), false},
        {"久喜市", Dms("36.0340", "139.4002"), true},  // 8.6 km
        {"伊達市", Dms("37.5030", "140.3616"), false}, // 福島県's, not 北海道's of the earlier file
        {"伊達市", Dms("42.2918", "140.5205"), false}, // 北海道's, 2 km from its point
        {"水口", Dms("34.5800", "136.1000"), false},   // a district's name: no municipality's mark
    };
    for (const auto& c : cases)
        EXPECT_EQ(!rules.marks().standsWell(c.name, c.at), c.refused) << c.name << " " << c.at.lat << " " << c.at.lon;
    // The check of the written files refuses it.
    std::vector<Record> names = placeNameRecords(earlier);
    for (Record& r : names)
        if (r.name == "丸亀市")
            r.at = cases[0].at;
    std::vector<std::string> refusals;
    for (const PlaceNameFault& fault : rules.fileFaults(names, {}))
        if (fault.text.starts_with("丸亀市"))
            refusals.push_back(fault.text);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals.front().find(" km from where it is"), std::string::npos) << refusals.front();
    EXPECT_NE(refusals.front().find("on another piece of land"), std::string::npos) << refusals.front();
}

} // namespace
