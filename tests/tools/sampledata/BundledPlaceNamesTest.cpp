// Every place name the bundled data shows is written in Japanese: the towns and the place names
// made of them hold no Latin letter at all, and the names of the other layers (stations, whose
// official names may hold "JR", airports, offices, lakes, sheets, municipalities) hold Japanese.
#include "tests/support/TestPaths.h"

#include "municipal/files/BoundaryFile.h"
#include "platform/fs/PathResolver.h"
#include "platform/text/Cp932.h"
#include "tools/sampledata/src/basemapfiles/Sheets.h"
#include "tools/sampledata/src/nationalland/PlaceNameChoice.h"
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
// block, 奈良 on its prefecture map, 相模原市 missing), no other name is written over their
// labels, no place is named twice with both files drawn, all prefectures are named, and a name
// with a municipality's ending is a municipality of today standing in it (幕別町 by 稚内,
// 府中町 at 府中市, 能代町 and 浜北市 did not).
TEST(SampleDataTowns, TheBundledPlaceNamesNameEachGreatCityOnceInItsMunicipality)
{
    const std::string data = vd::test::sampleDataDir(), inputs = vd::test::sampleDataInputs();
    std::vector<sampledata::Town> greatCities;
    for (const std::string& line : sampledata::readLines(data + "/placenmn.dat")) {
        const std::string name = vd::cp932ToUtf8(Word(line));
        for (const char* city : {"京都市", "大阪市", "大津市", "神戸市", "奈良", "相模原市"})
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
    const auto maps = sampledata::automaticNameMaps(sampledata::readSheetMeshes(inputs + "/sheets-200k.tsv"));
    // The tool measures the labels at the whole pixels the view writes them at, as the view's own
    // test does.
    testing::internal::CaptureStdout();
    const int faults = sampledata::checkPlaceNames(data, sampledata::readPrefectureTable(inputs + "/prefectures.tsv"),
                                                   greatCities, areas, maps, kStartMesh);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(faults, 0) << printed << "run tools/sampledata/make-sample-data.sh";
}

// 地点を探す lists placenmn.dat: it finds the towns a user looked for and every prefecture.
TEST(SampleDataTowns, TheBundledPlaceNamesHoldThePrefecturesAndTheTownsUsersSearchFor)
{
    std::set<std::string> names;
    for (const std::string& line : sampledata::readLines(vd::test::sampleDataDir() + "/placenmn.dat"))
        names.insert(vd::cp932ToUtf8(Word(line)));
    for (const auto& p : sampledata::readPrefectureTable(vd::test::sampleDataInputs() + "/prefectures.tsv"))
        EXPECT_TRUE(names.contains(p.name)) << p.name;
    // 東大阪市 is in the towns layer: wherever it stands in its city, its label covers 大阪市's on
    // the maps the program opens with.
    for (const char* town : {"舞鶴市", "彦根市", "福知山市", "橿原市", "相模原市", "京都市", "大津市"})
        EXPECT_TRUE(names.contains(town)) << town;
    for (const char* former : {"能代町", "浜北市", "串木野市", "元町", "本町", "港町"})
        EXPECT_FALSE(names.contains(former)) << former;
}

// The sheets drawn alone name about as many places as before the great cities were kept at
// 自動選択 (970 on the 130 sheets then, by the same count of the file of that time; 960 or more
// now), none fewer than three quarters of it among the sheets a user counted.
TEST(SampleDataTowns, TheSheetsAloneNameAboutAsManyPlacesAsBefore)
{
    const std::string inputs = vd::test::sampleDataInputs();
    const auto maps = sampledata::automaticNameMaps(sampledata::readSheetMeshes(inputs + "/sheets-200k.tsv"));
    const auto drawn = sampledata::namesDrawnAutomatically(vd::test::sampleDataDir() + "/placenmn.dat", maps);
    auto onSheet = [&](int mesh) {
        for (size_t m = 0; m < maps.size(); ++m)
            if (maps[m].frame == 1 && maps[m].mesh == mesh)
                return drawn[m];
        return -1;
    };
    int total = 0;
    for (const auto& sheet : sampledata::readSheets(inputs + "/sheets-200k.tsv"))
        total += onSheet(sheet.mesh);
    EXPECT_GE(total, 960);
    const struct {
        const char* sheet;
        int before;
    } counted[] = {{"宮津", 4},  {"名古屋", 47}, {"千葉", 39}, {"水戸", 26},   {"宇都宮", 28}, {"熊本", 33},
                   {"甲府", 17}, {"姫路", 19},   {"豊橋", 21}, {"和歌山", 43}, {"稚内", 2}};
    for (const auto& c : counted)
        for (const auto& sheet : sampledata::readSheets(inputs + "/sheets-200k.tsv"))
            if (sheet.name == c.sheet)
                EXPECT_GE(onSheet(sheet.mesh) * 4, c.before * 3) << c.sheet;
}
