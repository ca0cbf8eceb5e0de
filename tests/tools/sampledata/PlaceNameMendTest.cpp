// Where two labels meet, the place-name mend chooses which name a map draws, or moves a town no
// more than a step within its town: 多度津町's label over 丸亀市's mark on the 島根県 map was cleared
// by moving 丸亀市 12 km onto 広島, an island of its city.
#include "tests/support/TestPaths.h"

#include "tools/sampledata/src/basemapfiles/Sheets.h"
#include "tools/sampledata/src/nationalland/PlaceNameMend.h"
#include "tools/sampledata/src/readers/Prefectures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace sampledata;

std::vector<Town> TownsOf(const std::vector<Record>& records)
{
    std::vector<Town> towns;
    for (const Record& r : records) {
        towns.emplace_back();
        towns.back().name = r.name;
        towns.back().at = r.at;
    }
    return towns;
}

TEST(SampleDataTowns, TheMendClearsALabelOverAMarkWithoutMovingATownAway)
{
    const std::string inputs = vd::test::sampleDataInputs(), data = vd::test::sampleDataDir();
    const auto areas = readMunicipalAreas(inputs + "/N03-2021_japan_s0001.geojson");
    const auto prefectures = readPrefectureTable(inputs + "/prefectures.tsv");
    const Land land(areas, readPrefectureOutlines(inputs + "/N03-2021_japan_prefectures_s0010.geojson", prefectures));
    const auto maps = automaticNameMaps(readSheetMeshes(inputs + "/sheets-200k.tsv"));
    // The bundled names, which the check passes, with 多度津町 where the choice left it, 1.5 km
    // north by its office: its label runs over 丸亀市's mark on the 島根県 map.
    const std::string bundled = data + "/placenmn.dat";
    const PlaceNameRules rules({prefectures, {}, {}, inputs + "/placenmn-0396ea6c.dat", {bundled}}, land, maps, 5235);
    PlaceNameChoice choice;
    choice.placeNames = TownsOf(placeNameRecords(bundled));
    choice.layerTowns = TownsOf(townLayerRecords(data + "/KSJ/CITIES_S.TXT"));
    const auto tadotsu = std::ranges::find_if(choice.placeNames, [](const Town& t) { return t.name == "多度津町"; });
    ASSERT_NE(tadotsu, choice.placeNames.end());
    tadotsu->at = {dmsSeconds("133.4500") / 3600.0, dmsSeconds("34.1630") / 3600.0};
    const std::vector<Town> before = choice.placeNames;

    const std::vector<std::string> done = mendPlaceNames(&choice, rules);

    std::vector<Record> names;
    for (const Town& t : choice.placeNames)
        names.push_back({t.name, t.at});
    for (size_t m = 0; m < maps.size(); ++m)
        for (const PlaceNameFault& fault : rules.mapFaults(m, names))
            ADD_FAILURE() << fault.text;
    for (const Town& t : choice.placeNames) {
        // Of the towns of its name (伊達市 is 北海道's and 福島県's), the one it was.
        double moved = -1;
        for (const Town& b : before)
            if (b.name == t.name && (moved < 0 || distanceKm(b.at, t.at) < moved))
                moved = distanceKm(b.at, t.at);
        ASSERT_GE(moved, 0) << t.name << " came into the file";
        EXPECT_LE(moved, kMendShiftKm + 0.05) << t.name;
        EXPECT_TRUE(rules.marks().standsWell(t.name, t.at)) << t.name;
    }
    // It says what it did, and why.
    ASSERT_FALSE(done.empty());
    EXPECT_NE(done.front().find("mended (prefecture map 島根県: 多度津町's label covers 丸亀市's mark)"), std::string::npos)
        << done.front();
}

} // namespace
