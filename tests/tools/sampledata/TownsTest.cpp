// The place names the sample data takes: Japanese from the inputs' table or the catalogue, never
// the catalogue's romaji; a place known only in romaji named after the municipality it stands
// for, or left out.
#include "tools/sampledata/src/nationalland/Towns.h"
#include "tests/support/TestPaths.h"
#include "tools/sampledata/src/nationalland/MunicipalPlaces.h"

#include "platform/sys/ApplicationFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace sampledata;

namespace {

// A GeoJSON feature of the N03 attributes; "null" for a missing one.
std::string Feature(const std::string& code, const std::string& prefecture, const std::string& county,
                    const std::string& name, const std::string& geometry)
{
    auto text = [](const std::string& v) { return v == "null" ? v : "\"" + v + "\""; };
    return R"({"type":"Feature","properties":{"N03_001":")" + prefecture + R"(","N03_002":null,"N03_003":)" +
           text(county) + R"(,"N03_004":")" + name + R"(","N03_007":)" + text(code) + R"(},"geometry":)" + geometry +
           "}";
}

// The rings of a square of `side` degrees from its south-west corner.
std::string Square(double west, double south, double side)
{
    const std::string w = std::to_string(west), s = std::to_string(south), e = std::to_string(west + side),
                      n = std::to_string(south + side);
    return "[[" + w + "," + s + "],[" + e + "," + s + "],[" + e + "," + n + "],[" + w + "," + n + "],[" + w + "," + s +
           "]]";
}

std::string Polygon(const std::string& rings) { return R"({"type":"Polygon","coordinates":[)" + rings + "]}"; }

// The municipal areas read back from a GeoJSON file of these features, written under the given name.
template <std::size_t N>
std::vector<MunicipalArea> AreasOf(const std::string (&features)[N], const char* fileName)
{
    std::string geoJson = R"({"type":"FeatureCollection","features":[)";
    for (const auto& f : features)
        geoJson += (&f == features ? "" : ",\n") + f;
    const auto path = vd::applicationFolderPath() / fileName;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << geoJson << "]}";
    return readMunicipalAreas(path.string());
}

// The names the towns are given by the municipalities they stand in, those left out left out.
std::vector<std::string> NamesGiven(const std::vector<Town>& towns, const std::vector<MunicipalArea>& areas)
{
    std::vector<std::string> names;
    int misplaced = 0;
    for (const Town& town : nameTownsByMunicipality(towns, areas, &misplaced))
        names.push_back(town.name);
    return names;
}

} // namespace

TEST(SampleDataTowns, APlaceKnownOnlyInRomajiIsNamedAfterTheMunicipalityItStandsForOrLeftOut)
{
    const std::string features[] = {
        Feature("29441", "奈良県", "吉野郡", "吉野町", Polygon(Square(135.80, 34.30, 0.1))),
        // Two pieces, the first with a hole where an enclave lies.
        Feature("29212", "奈良県", "null", "宇陀市",
                R"({"type":"MultiPolygon","coordinates":[[)" + Square(135.90, 34.40, 0.1) + "," +
                    Square(135.93, 34.43, 0.04) + "],[" + Square(136.10, 34.40, 0.05) + "]]}"),
        Feature("29402", "奈良県", "宇陀郡", "曽爾村", Polygon(Square(135.93, 34.43, 0.04))),
        Feature("27128", "大阪府", "大阪市", "中央区", Polygon(Square(135.50, 34.65, 0.05))),
        Feature("27227", "大阪府", "null", "東大阪市", Polygon(Square(135.60, 34.65, 0.05))),
        Feature("13206", "東京都", "null", "府中市", Polygon(Square(139.45, 35.65, 0.05))),
        Feature("34302", "広島県", "安芸郡", "府中町", Polygon(Square(132.50, 34.38, 0.05))),
        // Neighbours whose simplified outlines overlap from 135.75 to 135.80 degrees east.
        Feature("29202", "奈良県", "null", "大和高田市", Polygon(Square(135.70, 34.50, 0.1))),
        Feature("29203", "奈良県", "null", "大和郡山市", Polygon(Square(135.75, 34.50, 0.1))),
        Feature("17204", "石川県", "null", "輪島市", Polygon(Square(136.80, 37.30, 0.1))),
        Feature("null", "石川県", "null", "所属未定地", Polygon(Square(136.0, 37.0, 0.1))),
    };
    const std::vector<MunicipalArea> areas = AreasOf(features, "municipalities.geojson");
    ASSERT_EQ(areas.size(), 10u);
    EXPECT_EQ(areas[3].name, "大阪市中央区"); // a ward with its city

    const struct {
        const char* name;
        bool japanese;
        const char* code; // the municipality GeoNames gives
        bool seat;
        int64_t population;
        LonLat at;
        const char* named; // nullptr: left out
    } cases[] = {
        {"Yoshino-chō", false, "29441", false, 8829, {135.85, 34.35}, "吉野町"},
        {"Kamiichi", false, "", false, 3000, {135.82, 34.38}, nullptr},          // its municipality named already
        {"Honmachi", false, "", false, 50000, {135.51, 34.66}, nullptr},         // the seat goes first
        {"Chūō-ku", false, "", true, 0, {135.52, 34.68}, "大阪市"},             // a ward's place: its city
        {"Haibara", false, "29441", false, 20000, {135.91, 34.41}, nullptr},      // GeoNames says another
        {"Ōuda", false, "", true, 0, {136.12, 34.42}, "宇陀市"},                  // in the second piece
        {"Soni", false, "", false, 1000, {135.95, 34.45}, "曽爾村"},             // in the hole: the enclave's
        {"東大阪", true, "", false, 500000, {135.62, 34.66}, "東大阪市"},        // a city by its full name
        {"Higashi-ōsaka", false, "", true, 0, {135.63, 34.68}, nullptr},         // shown as 東大阪市 already
        {"府中町", true, "", false, 50000, {132.52, 34.40}, "府中町"},
        {"府中町", true, "", false, 50000, {139.46, 35.66}, nullptr},             // in 府中市: misplaced
        {"Fuchū", false, "", true, 0, {139.47, 35.67}, "府中市"},                 // in another prefecture
        {"Takada", false, "", true, 0, {135.77, 34.55}, nullptr},                 // where two outlines overlap
        {"Wajima", false, "", true, 0, {136.85, 37.285}, "輪島市"},               // 1.7 km off the outline
        {"Hegura", false, "", false, 200, {136.85, 37.10}, nullptr},              // 22 km off it
    };
    std::vector<Town> towns;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        towns.push_back({0, c.name, c.japanese, c.code, c.seat, c.population, c.at});
        if (c.named)
            expected.push_back(c.named);
    }
    std::vector<std::string> names;
    int misplaced = 0;
    for (const Town& town : nameTownsByMunicipality(towns, areas, &misplaced)) {
        names.push_back(town.name);
        EXPECT_TRUE(town.japaneseName) << town.name;
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(misplaced, 1);
}

TEST(SampleDataTowns, TheJapaneseNameComesFromTheTableThenACatalogueEntryWithoutLatinLetters)
{
    const std::map<std::string, std::string> table = readNameTable(vd::test::sampleDataInputs() + "/town-names.tsv");
    const std::map<std::string, std::string> catalogue = {
        {"1859146", "Kōchi-shi"}, {"1853354", "Ryūō"}, {"1853909", "大阪市"}, {"7", "Arai-chō"}, {"8", "新居町"}};
    const struct {
        int64_t id;
        std::optional<std::string> name;
    } cases[] = {
        {1859146, "高知市"},   // romaji in the catalogue, Japanese in the table
        {1853354, "竜王"},
        {1849876, "富山市"},
        {1864180, "塩山市"},
        {2112077, "黒磯市"},
        {1853909, "大阪市"},   // the catalogue's Japanese name
        {7, std::nullopt},     // romaji only: no Japanese name
        {8, "新居町"},
        {9, std::nullopt},     // in neither
    };
    for (const auto& c : cases) EXPECT_EQ(japaneseTownName(c.id, table, catalogue), c.name) << c.id;
}

// A name ending in 市, 町 or 村 that no municipality of today bears: the place takes its
// municipality's name where no other place names it, else stays as a district without the ending
// or, where that would mislead, is left out; a place in a ward names its designated city.
TEST(SampleDataTowns, ANameOfNoMunicipalityOfTodayGivesWayToTheMunicipalitysName)
{
    const std::string features[] = {
        Feature("05202", "秋田県", "null", "能代市", Polygon(Square(140.0, 40.1, 0.1))),
        Feature("01543", "北海道", "網走郡", "美幌町", Polygon(Square(144.1, 43.8, 0.1))),
        Feature("22137", "静岡県", "浜松市", "浜北区", Polygon(Square(137.7, 34.8, 0.1))),
        Feature("22131", "静岡県", "浜松市", "中区", Polygon(Square(137.7, 34.7, 0.1))),
        Feature("09206", "栃木県", "null", "日光市", Polygon(Square(139.6, 36.7, 0.1))),
        Feature("46216", "鹿児島県", "null", "いちき串木野市", Polygon(Square(130.2, 31.7, 0.1))),
        Feature("14153", "神奈川県", "相模原市", "中央区", Polygon(Square(139.3, 35.5, 0.1))),
        Feature("07365", "福島県", "石川郡", "平田村", Polygon(Square(140.5, 37.2, 0.1))),
        Feature("32203", "島根県", "null", "出雲市", Polygon(Square(132.7, 35.4, 0.1))),
    };
    const std::vector<MunicipalArea> areas = AreasOf(features, "former.geojson");

    const struct {
        const char* name;
        bool japanese;
        int64_t population;
        LonLat at;
        const char* named; // nullptr: left out
    } cases[] = {
        {"能代町", true, 50000, {140.05, 40.15}, "能代市"},            // the same stem, another ending
        {"元町", true, 20000, {144.15, 43.85}, "美幌町"},              // a district standing for its town
        {"浜松", true, 600000, {137.75, 34.75}, "浜松市"},             // a city by its full name
        {"浜北市", true, 80000, {137.75, 34.85}, "浜北"},              // its ward's name, 11 km from 浜松市
        {"日光", true, 90000, {139.65, 36.75}, "日光市"},
        {"今市市", true, 60000, {139.62, 36.72}, nullptr},            // 今市 would still end in 市
        {"いちき串木野市", true, 30000, {130.25, 31.75}, "いちき串木野市"},
        {"串木野市", true, 20000, {130.26, 31.75}, nullptr},          // by the town's own place
        {"Sagamihara", false, 700000, {139.35, 35.55}, "相模原市"},   // in a ward: its city
        {"平田市", true, 30000, {132.75, 35.45}, "出雲市"},            // 出雲市 named by no other place
    };
    std::vector<Town> towns;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        towns.push_back({0, c.name, c.japanese, "", false, c.population, c.at});
        if (c.named)
            expected.push_back(c.named);
    }
    EXPECT_EQ(NamesGiven(towns, areas), expected);
}

// A municipality that no town names is placed deep inside its largest piece, at a point it holds
// alone; a town bearing its name elsewhere does not name it; wards and areas with no point of
// their own are left out; cities come first, then towns, then villages.
TEST(SampleDataTowns, AMunicipalityNoTownNamesIsPlacedDeepInsideItsLargestPiece)
{
    const std::string multiPolygon = R"({"type":"MultiPolygon","coordinates":[[)" + Square(141.0, 35.0, 1.0) + "],[" +
                                     Square(142.5, 35.0, 0.1) + "]]}";
    const std::string features[] = {
        Feature("01001", "北海道", "null", "甲市", Polygon(Square(140.0, 35.0, 1.0))),
        Feature("01002", "北海道", "乙郡", "乙町", multiPolygon),
        Feature("01003", "北海道", "丙郡", "丙村", Polygon(Square(140.0, 36.0, 1.0))),
        Feature("01004", "北海道", "null", "丁市", Polygon(Square(141.0, 36.0, 1.0))),
        Feature("27127", "大阪府", "大阪市", "北区", Polygon(Square(135.0, 34.0, 1.0))),
        Feature("01005", "北海道", "戊郡", "戊町", Polygon(Square(144.0, 35.0, 1.0))),
        Feature("01006", "北海道", "己郡", "己町", Polygon(Square(144.3, 35.3, 0.4))), // within 戊町
    };
    const std::vector<MunicipalArea> areas = AreasOf(features, "unnamed.geojson");
    const std::vector<Town> towns = {
        {1, "甲", true, "", false, 1000, {140.2, 35.2}},   // names 甲市
        {2, "乙町", true, "", false, 1000, {143.5, 35.5}}, // far from 乙町's area
    };

    const std::vector<Town> places = unnamedMunicipalityPlaces(towns, areas);

    std::vector<std::string> names;
    for (const Town& place : places)
        names.push_back(place.name);
    EXPECT_EQ(names, (std::vector<std::string>{"丁市", "乙町", "戊町", "丙村"}));
    for (const Town& place : places) {
        EXPECT_EQ(place.id, -std::stoll(place.municipalityCode)) << place.name;
        EXPECT_EQ(place.population, 0) << place.name;
        const MunicipalArea* holder = municipalityOfPoint(place.at, areas);
        ASSERT_NE(holder, nullptr) << place.name;
        EXPECT_EQ(holder->name, place.name);
    }
    // Deep inside the large square, not on the small island: on its middle line, which is 45 km
    // from its east and west sides and farther from the others (a degree of latitude is longer).
    EXPECT_NEAR(places[1].at.lon, 141.5, 0.05);
    EXPECT_NEAR(places[1].at.lat, 35.5, 0.1);
    // 戊町's middle is 己町's too: its place keeps off that.
    EXPECT_FALSE(places[2].at.lon > 144.3 && places[2].at.lon < 144.7 && places[2].at.lat > 35.3 &&
                 places[2].at.lat < 35.7);
}

// An address is no town's name, nor is a district's name beside its city, nor a designated city's
// ward's (北区 alone, 秋葉 beside 新潟市): the place takes its municipality's name where no other
// place names it, else the former town's own name where that stands 10 km or more from the place
// naming its municipality (and has no 区), else it is left out.
TEST(SampleDataTowns, AnAddressOrADistrictBesideItsCityNamesNoTown)
{
    const std::string features[] = {
        Feature("36202", "徳島県", "null", "鳴門市", Polygon(Square(134.5, 34.1, 0.2))),
        Feature("28201", "兵庫県", "null", "姫路市", Polygon(Square(134.5, 34.7, 0.3))),
        Feature("25209", "滋賀県", "null", "甲賀市", Polygon(Square(136.0, 34.8, 0.3))),
        Feature("40230", "福岡県", "null", "糸島市", Polygon(Square(130.1, 33.5, 0.1))),
        Feature("13208", "東京都", "null", "調布市", Polygon(Square(139.5, 35.6, 0.1))),
        Feature("15213", "新潟県", "新潟市", "秋葉区", Polygon(Square(139.1, 37.7, 0.1))),
        Feature("15101", "新潟県", "新潟市", "北区", Polygon(Square(139.1, 37.8, 0.1))),
        Feature("05212", "秋田県", "null", "大仙市", Polygon(Square(140.4, 39.4, 0.1))),
        Feature("16343", "富山県", "下新川郡", "入善町", Polygon(Square(137.4, 36.9, 0.1))),
        Feature("01233", "北海道", "null", "伊達市", Polygon(Square(140.8, 42.4, 0.1))),
        Feature("07213", "福島県", "null", "伊達市", Polygon(Square(140.5, 37.8, 0.1))),
        Feature("13104", "東京都", "null", "新宿区", Polygon(Square(139.6, 35.65, 0.1))),
    };
    const std::vector<MunicipalArea> areas = AreasOf(features, "addresses.geojson");

    const struct {
        const char* name;
        const char* geonames; // GeoNames' own name
        bool seat;            // a municipality's seat (PPLA2 and below)
        int64_t population;
        LonLat at;
        const char* named; // nullptr: left out
    } cases[] = {
        {"鳴門町三ッ石", "Narutochō-mitsuishi", true, 64082, {134.6, 34.2}, "鳴門市"},
        {"姫路市", "Himeji", true, 530000, {134.69, 34.82}, "姫路市"},
        {"白浜町宇佐崎南", "Shirahamachō-usazakiminami", false, 23180, {134.71, 34.79}, nullptr}, // 4 km off 姫路市
        {"甲賀市", "Kōka", true, 90000, {136.05, 34.85}, "甲賀市"},
        {"水口町的場", "Minakuchichō-matoba", false, 38986, {136.25, 35.0}, "水口"}, // 25 km off 甲賀市
        {"前原中央", "Maebaru-chūō", false, 70339, {130.15, 33.55}, "糸島市"},       // 糸島市 named by none
        {"調布市", "Chōfu-shi", false, 200000, {139.52, 35.62}, "調布市"},
        {"調布ヶ丘", "Chōfu", true, 212977, {139.55, 35.66}, nullptr}, // a seat named as its district
        {"新潟", "Niigata", true, 800000, {139.15, 37.85}, "新潟市"},       // a city by its full name
        {"新津市", "Niitsu-honchō", false, 65910, {139.15, 37.75}, "新津"}, // a former city 11 km off
        {"北区", "Kita-ku", false, 10000, {139.12, 37.82}, nullptr},        // a ward alone reads as another city's
        {"秋葉", "Akiha", false, 10000, {139.15, 37.79}, nullptr},         // a ward's own name 7 km off its city
        {"大仙市", "Daisen", true, 80000, {140.45, 39.45}, "大仙市"},
        {"大曲", "Ōmagari", false, 30000, {140.46, 39.46}, nullptr},   // a district 1 km off its city
        {"入膳", "Nyūzen", false, 20000, {137.45, 36.95}, "入善町"},   // its town named by none
        {"伊達市", "Date", true, 35000, {140.85, 42.45}, "伊達市"},
        {"梁川町幸町", "Yanagawamachi-saiwaichō", false, 20807, {140.55, 37.85}, "伊達市"}, // 福島県's
        {"東京都", "Tokyo", true, 8000000, {139.65, 35.7}, "東京都"}, // its prefecture's label
    };
    std::vector<Town> towns;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        Town town{0, c.name, true, "", c.seat, c.population, c.at};
        town.geonamesName = c.geonames;
        town.capital = town.name == "東京都";
        towns.push_back(town);
        if (c.named)
            expected.push_back(c.named);
    }
    EXPECT_EQ(NamesGiven(towns, areas), expected);

    // The same rule read on written names: an address, and a district beside its city.
    EXPECT_TRUE(holdsFormerTown("白浜町宇佐崎南", areas));
    EXPECT_FALSE(holdsFormerTown("鳴門市", areas));
    std::vector<Town> placed(2);
    placed[0].name = "大仙市", placed[0].at = {140.45, 39.45};
    placed[1].name = "大曲", placed[1].at = {140.46, 39.46};
    EXPECT_EQ(cityBesideDistrict(placed[1], placed, areas), &placed[0]);
    EXPECT_EQ(cityBesideDistrict(placed[0], placed, areas), nullptr);
    placed[1].at = {140.48, 39.49}; // 5 km off: still beside it
    EXPECT_NE(cityBesideDistrict(placed[1], placed, areas), nullptr);
}
