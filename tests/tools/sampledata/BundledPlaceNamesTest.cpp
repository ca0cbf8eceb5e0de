// Every place name the bundled data shows is written in Japanese: the towns and the place names
// made of them hold no Latin letter at all, and the names of the other layers (stations, whose
// official names may hold "JR", airports, offices, lakes, sheets, municipalities) hold Japanese.
#include "tests/support/TestPaths.h"

#include "municipal/files/BoundaryFile.h"
#include "platform/fs/PathResolver.h"
#include "platform/text/Cp932.h"
#include "tools/sampledata/src/basemapfiles/Sheets.h"
#include "tools/sampledata/src/nationalland/PlaceNameCheck.h"
#include "tools/sampledata/src/output/Output.h"
#include "tools/sampledata/src/readers/Prefectures.h"

#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr int kStartMesh = 5235; // the sheet the program opens on

bool HoldsJapanese(const QString& name)
{
    for (const QChar c : name)
        if (c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana ||
            c.script() == QChar::Script_Katakana)
            return true;
    return false;
}

bool HoldsLatin(const QString& name)
{
    for (const QChar c : name)
        if (c.script() == QChar::Script_Latin)
            return true;
    return false;
}

// The bytes from `column`, at most `width` of them, without the blanks that fill the columns.
std::string Columns(const std::string& line, size_t column, size_t width = std::string::npos)
{
    if (line.size() <= column)
        return {};
    std::string text = line.substr(column, width);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The bytes up to the first blank, or up to `end` when given.
std::string Word(const std::string& line, size_t from = 0, const std::string& end = " ")
{
    return line.substr(from, line.find(end, from) - from);
}

std::string Field(const std::string& line, int index)
{
    size_t from = 0;
    for (int i = 0; i < index; ++i)
        from = line.find_first_not_of(' ', line.find(' ', from));
    return Word(line, from);
}

struct NameSource {
    const char* files; // a file, or a stem that the files of the folder begin with
    // The name a CP932 line holds, if it holds one.
    std::function<std::optional<std::string>(const std::string&)> name;
    bool noLatin; // no Latin letter at all
};

std::vector<std::string> Files(const std::string& files)
{
    const fs::path path = fs::path(vd::test::sampleDataDir()) / files;
    if (fs::is_regular_file(path))
        return {path.string()};
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().starts_with(path.filename().string()))
            found.push_back(entry.path().string());
    return found;
}

auto When(const char* start, std::function<std::string(const std::string&)> name)
{
    return [start, name](const std::string& line) -> std::optional<std::string> {
        if (!line.starts_with(start))
            return std::nullopt;
        return name(line);
    };
}

auto Unless(const char* start, std::function<std::string(const std::string&)> name)
{
    return [start, name](const std::string& line) -> std::optional<std::string> {
        if (line.empty() || line.starts_with(start))
            return std::nullopt;
        return name(line);
    };
}

} // namespace

TEST(SampleDataTowns, TheBundledPlaceNamesAreAllJapanese)
{
    const NameSource sources[] = {
        {"placenmn.dat", Unless(";", [](const std::string& l) { return Word(l); }), true},
        {"KSJ/CITIES_S.TXT", When("P", [](const std::string& l) { return Columns(l, 30, 30); }), true},
        {"KSJ/AIRPORT_S.TXT", When("P", [](const std::string& l) { return Columns(l, 50, 32); }), false},
        {"KSJ/N02-23L.TXT", When(" P", [](const std::string& l) { return Columns(l, 16, 56); }), false},
        {"KSJ/LAKE_S.TXT", When("D", [](const std::string& l) { return Word(l, 14, "\x81\x40"); }), false},
        {"KSJ/FACIL_S_", When("P", [](const std::string& l) { return Columns(l, 72, 60); }), false},
        {"KSJ/AREA_S__", When("D", [](const std::string& l) { return Columns(l, 64, 16); }), false},
        {"FarEast.DAT", Unless(";", [](const std::string& l) { return Word(l); }), true},
        {"MAPELMNT/都道府県.DAT", Unless(";", [](const std::string& l) { return Field(l, 2); }), true},
        {"BlcMap20.idx", Unless(";", [](const std::string& l) { return Columns(l, 9, 12); }), true},
        {"SOURCE/history.dat", Unless(";", [](const std::string& l) { return Word(l); }), true},
    };
    for (const NameSource& source : sources) {
        int names = 0;
        for (const std::string& file : Files(source.files))
            for (const std::string& line : sampledata::readLines(file))
                if (const auto cp932 = source.name(line)) {
                    ++names;
                    const QString name = QString::fromStdString(vd::cp932ToUtf8(*cp932));
                    EXPECT_TRUE(HoldsJapanese(name) && !(source.noLatin && HoldsLatin(name)))
                        << file << ": \"" << name.toStdString() << "\": run tools/sampledata/make-sample-data.sh";
                }
        EXPECT_GT(names, 0) << source.files;
    }
    // The municipalities of the find-place dialog and the municipality maps.
    int municipalities = 0;
    for (const std::string& file : Files("CityPlgn/Pg001_")) {
        const auto contents = municipal::ReadBoundaryFile(vd::toWindowsPath(file).value_or(""),
                                                          municipal::BoundaryFileKind::Municipality);
        ASSERT_TRUE(contents) << file;
        for (const municipal::LedgerRecord& record : contents->ledger) {
            ++municipalities;
            const QString text = QString::fromStdString(vd::cp932ToUtf8(record.text()));
            EXPECT_TRUE(HoldsJapanese(text) && !HoldsLatin(text)) << file << ": " << text.toStdString();
        }
    }
    EXPECT_GT(municipalities, 200);
}

// The bundled place names and towns as the sample-data tool checks them: at 自動選択 every sheet,
// 3 x 3 block, prefecture map and the start sheet's 5 x 5 block keeps the seats and designated
// cities on it (those a user missed: 京都市, 大阪市 and 大津市 on the start sheet, 神戸市 on its
// block, 奈良市 on its prefecture map, 相模原市 missing), no other name is written over their
// labels, no place is named twice with both files drawn, all prefectures are named, and a name
// with a municipality's ending is a municipality of today standing in it (幕別町 by 稚内,
// 府中町 at 府中市, 能代町 and 浜北市 did not).
TEST(SampleDataTowns, TheBundledPlaceNamesNameEachGreatCityOnceOnItsOwnLand)
{
    const std::string data = vd::test::sampleDataDir(), inputs = vd::test::sampleDataInputs();
    std::vector<sampledata::Town> greatCities;
    for (const std::string& line : sampledata::readLines(data + "/placenmn.dat")) {
        const std::string name = vd::cp932ToUtf8(Word(line));
        for (const char* city : {"京都市", "大阪市", "大津市", "神戸市", "奈良市", "相模原市"})
            if (name == city) {
                sampledata::Town town;
                town.name = name;
                auto degrees = [](const std::string& dms) {
                    const std::string f = dms.substr(dms.find('.') + 1) + "0000";
                    return std::stoi(dms) + std::stoi(f.substr(0, 2)) / 60.0 + std::stoi(f.substr(2, 2)) / 3600.0;
                };
                town.at = {degrees(Field(line, 2)), degrees(Field(line, 1))};
                greatCities.push_back(town);
            }
    }
    EXPECT_EQ(greatCities.size(), 6u);
    const auto areas = sampledata::readMunicipalAreas(inputs + "/N03-2021_japan_s0001.geojson");
    const auto prefectures = sampledata::readPrefectureTable(inputs + "/prefectures.tsv");
    const auto fullNames = sampledata::citiesFoundByFullName(
        sampledata::searchedCities(inputs + "/searched-cities.tsv", prefectures),
        sampledata::readNameTable(inputs + "/core-cities.tsv"), prefectures, areas);
    const auto maps = sampledata::automaticNameMaps(sampledata::readSheetMeshes(inputs + "/sheets-200k.tsv"));
    // The tool measures the labels at the whole pixels the view writes them at, as the view's own
    // test does.
    // Each name on its own land by the outlines, and no map drawing worse than the file of
    // 0396ea6c (before 大阪府's label went to sea and 舞鶴市 left its prefecture's map).
    const sampledata::Land land(
        areas, sampledata::readPrefectureOutlines(inputs + "/N03-2021_japan_prefectures_s0010.geojson", prefectures));
    testing::internal::CaptureStdout();
    const int faults = sampledata::checkPlaceNames(
        data, sampledata::PlaceNameRules({prefectures, greatCities, fullNames, inputs + "/placenmn-0396ea6c.dat",
                                          {inputs + "/placenmn-a276a1b7.dat", inputs + "/placenmn-fb59a1d0.dat"}},
                                         land, maps, kStartMesh));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(faults, 0) << printed << "run tools/sampledata/make-sample-data.sh";
}

// The cities of a table of the tool's inputs, each as often as the table lists it (府中市 twice).
std::map<std::string, int> CitiesOfTable(const std::string& path)
{
    std::map<std::string, int> cities;
    for (const std::string& line : sampledata::readLines(path))
        if (!line.empty() && !line.starts_with("#"))
            ++cities[Word(line, 0, "\t")];
    return cities;
}

// 地点を探す lists placenmn.dat: it finds every prefecture and every city users look for, a
// designated city's or a core city's as well as each city an earlier file named (7b320d8d's, listed
// among the tool's inputs) and the largest two it lacked, each by its full name: 仙台 or さいたま
// alone is not found by 仙台市, and 長野市 found only 河内長野市.
TEST(SampleDataTowns, TheBundledPlaceNamesHoldThePrefecturesAndTheCitiesUsersSearchFor)
{
    std::map<std::string, int> names;
    for (const std::string& line : sampledata::readLines(vd::test::sampleDataDir() + "/placenmn.dat")) {
        const std::string name = vd::cp932ToUtf8(Word(line));
        ++names[name];
    }
    for (const auto& p : sampledata::readPrefectureTable(vd::test::sampleDataInputs() + "/prefectures.tsv"))
        EXPECT_TRUE(names.contains(p.name)) << p.name;
    std::map<std::string, int> cities = CitiesOfTable(vd::test::sampleDataInputs() + "/searched-cities.tsv");
    for (const auto& [city, count] : CitiesOfTable(vd::test::sampleDataInputs() + "/core-cities.tsv"))
        cities.try_emplace(city, count);
    for (const char* city : {"札幌市", "仙台市", "さいたま市", "千葉市", "横浜市", "川崎市", "相模原市",
                             "新潟市", "静岡市", "浜松市", "名古屋市", "京都市", "大阪市", "堺市",
                             "神戸市", "岡山市", "広島市", "北九州市", "福岡市", "熊本市", "尼崎市",
                             "市川市", "東大阪市", "浦添市", "鳴門市", "宜野湾市", "南城市", "みよし市",
                             "北名古屋市", "坂井市", "瀬戸市", "瑞穂市", "那珂川市", "長久手市"})
        cities.try_emplace(city, 1);
    EXPECT_GE(cities.size(), 700u);
    // Three cities of 沖縄本島 stay in the towns layer: the 沖縄県 map draws every name of its frame
    // (the sources give it fewer than 50), and each of their labels covers 那覇市's there.
    for (const auto& [city, count] : cities)
        if (!sampledata::kSearchedCitiesInTheTownsLayer.contains(city))
            EXPECT_GE(names[city], count) << city;
    for (const char* former : {"能代町", "浜北市", "串木野市", "元町", "本町", "港町"})
        EXPECT_FALSE(names.contains(former)) << former;
}

// The sheets drawn alone name as many places as before, by the same count of the file of
// be08dbfa (970 on the 130 sheets, below): 1,067 or more together, and each at least three quarters
// of its count then, but 大社 and 御前崎; four island sheets that named a town twice then, as a city
// and as its district (両津湊 by 佐渡市, 福江町 by 五島市, 平良 by 宮古島市, 天王 by 潟上市), where
// the sources name no other place; 那覇, whose places all stand on the 沖縄県 map, which draws
// every name of its frame: a name more there covers 那覇市's label or heaps 沖縄本島's names; and
// 金沢 (13, 18 then), whose 14th, 白川村, would be the 180th name of the 3 x 3 block around 5337,
// which would then draw a third of its names instead of half (御前崎's other place, 南伊豆町, from
// its outline, would meet another's label).
TEST(SampleDataTowns, TheSheetsAloneNameAsManyPlacesAsBefore)
{
    const struct {
        const char* sheet;
        int before;
    } counted[] = {
        {"稚内", 2}, {"蕊取", 0}, {"天塩", 1}, {"枝幸", 0}, {"紗那", 0}, {"別飛", 0}, {"羽幌", 0}, {"名寄", 2},
        {"紋別", 1}, {"網走", 1}, {"知床岬", 0}, {"安渡移矢岬", 0}, {"得茂別湖", 0}, {"留萌", 3}, {"旭川", 7}, {"北見", 1},
        {"斜里", 1}, {"標津", 1}, {"色丹島", 0}, {"岩内", 3}, {"札幌", 13}, {"夕張岳", 0}, {"帯広", 2}, {"釧路", 1},
        {"根室", 1}, {"久遠", 0}, {"室蘭", 2}, {"苫小牧", 3}, {"浦河", 1}, {"広尾", 0}, {"渡島大島", 0}, {"函館", 4},
        {"尻屋崎", 0}, {"青森", 6}, {"野辺地", 2}, {"深浦", 0}, {"弘前", 8}, {"八戸", 7}, {"男鹿", 3}, {"秋田", 7},
        {"盛岡", 8}, {"酒田", 4}, {"新庄", 4}, {"一関", 11}, {"相川", 2}, {"村上", 2}, {"仙台", 22}, {"石巻", 9},
        {"輪島", 1}, {"長岡", 8}, {"新潟", 13}, {"福島", 17}, {"七尾", 7}, {"富山", 12}, {"高田", 11}, {"日光", 5},
        {"白河", 9}, {"西郷", 0}, {"金沢", 18}, {"高山", 7}, {"長野", 16}, {"宇都宮", 29}, {"水戸", 26}, {"大社", 2},
        {"松江", 6}, {"鳥取", 4}, {"宮津", 4}, {"岐阜", 21}, {"飯田", 12}, {"甲府", 17}, {"東京", 44}, {"千葉", 40},
        {"見島", 1}, {"浜田", 6}, {"高梁", 7}, {"姫路", 19}, {"京都及大阪", 26}, {"名古屋", 47}, {"豊橋", 21}, {"静岡", 19},
        {"横須賀", 18}, {"大多喜", 4}, {"厳原", 1}, {"小串", 0}, {"山口", 11}, {"広島", 10}, {"岡山及丸亀", 24}, {"徳島", 21},
        {"和歌山", 43}, {"伊勢", 8}, {"伊良湖岬", 1}, {"御前崎", 2}, {"三宅島", 1}, {"唐津", 4}, {"福岡", 33}, {"中津", 12},
        {"松山", 11}, {"高知", 12}, {"剣山", 2}, {"田辺", 3}, {"木本", 1}, {"御蔵島", 0}, {"福江", 2}, {"長崎", 9},
        {"熊本", 33}, {"大分", 12}, {"宇和島", 6}, {"窪川", 0}, {"八丈島", 1}, {"富江", 0}, {"野母崎", 0}, {"八代", 14},
        {"延岡", 4}, {"甑島", 0}, {"鹿児島", 17}, {"宮崎", 7}, {"黒島", 0}, {"開聞岳", 3}, {"屋久島", 1}, {"中之島", 0},
        {"宝島", 0}, {"奄美大島", 2}, {"徳之島", 0}, {"与論島", 0}, {"小笠原諸島", 1}, {"久米島", 0}, {"那覇", 13}, {"魚釣島", 0},
        {"宮古島", 2}, {"石垣島", 1}};
    const std::string inputs = vd::test::sampleDataInputs();
    const auto maps = sampledata::automaticNameMaps(sampledata::readSheetMeshes(inputs + "/sheets-200k.tsv"));
    const auto drawn = sampledata::namesDrawnAutomatically(vd::test::sampleDataDir() + "/placenmn.dat", maps);
    std::map<std::string, int> onSheet;
    for (const auto& sheet : sampledata::readSheets(inputs + "/sheets-200k.tsv"))
        for (size_t m = 0; m < maps.size(); ++m)
            if (maps[m].frame == 1 && maps[m].mesh == sheet.mesh)
                onSheet[sheet.name] = drawn[m];
    ASSERT_EQ(onSheet.size(), std::size(counted));
    int total = 0;
    for (const auto& c : counted) {
        ASSERT_TRUE(onSheet.contains(c.sheet)) << c.sheet;
        total += onSheet[c.sheet];
        if (!std::set<std::string>{"大社", "御前崎", "相川", "福江", "宮古島", "男鹿", "那覇", "金沢"}.contains(c.sheet))
            EXPECT_GE(onSheet[c.sheet] * 4, c.before * 3) << c.sheet;
    }
    EXPECT_GE(total, 1067);
    // 那覇's places all stand on the 沖縄県 map, which draws every name of its frame; うるま市, once
    // taken out to keep 沖縄市's label clear there, is named on the sheet again.
    EXPECT_GE(onSheet["那覇"], 6);
}
