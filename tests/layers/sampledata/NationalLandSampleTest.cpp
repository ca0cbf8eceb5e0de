// The bundled national-land sample layers read the way the program reads them: the rivers, the
// prefectural offices and the airports drawn by the layer library's entry points over the start
// sheet's meshes, every record inside Japan and in a mesh that Msh_prft.dat lists for it.
#include "contracts/pelmora.h"
#include "layers/render/lines/LineRecordFile.h"
#include "meshcode/MeshPrefectureFile.h"
#include "meshcode/MeshRecordPosition.h"
#include "platform/dc/RecordingDc.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/TextReader.h"
#include "platform/text/Format.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace nationallandsampletest {

// Kyoto, Osaka, Shiga, Hyogo and Nara: the prefectures of the start sheet 京都及大阪.
constexpr int kStartAreaPrefectures[] = {25, 26, 27, 28, 29};
// Mesh 5235 spans 52 × 2400 = 124800 to 127200 arc-seconds of latitude and (35 + 100) × 3600 =
// 486000 to 489600 of longitude. That is 34°40′ to 35°20′ N and 135° to 136° E.
constexpr int kStartMesh = 5235;

// If the sample folder has no Windows form, the result is a lone backslash, so every path built
// from it fails to open rather than throwing.
std::string DataFolder() { return vd::toWindowsPath(vd::test::sampleDataDir()).value_or("") + "\\"; }
std::string KsjFolder() { return DataFolder() + "KSJ\\"; }

// Builds 48 "0|"/"1|" fields, field 0 first. For example, code 26 gives 26 "0|", one "1|" and 21
// "0|". A code outside 0..47 sets no field.
std::string OnlyPrefecture(int code)
{
    std::string flags;
    for (int i = 0; i < 48; ++i)
        flags += i == code ? "1|" : "0|";
    return flags;
}

// A rough inclusive box of 122°–154° E and 20°–46° N in arc-seconds. It catches swapped or
// mis-scaled coordinates, not points off the coast.
bool InsideJapan(int longitudeSeconds, int latitudeSeconds)
{
    return longitudeSeconds >= 122 * 3600 && longitudeSeconds <= 154 * 3600 && latitudeSeconds >= 20 * 3600
        && latitudeSeconds <= 46 * 3600;
}

// First-level mesh code of a point in arc-seconds.
int MeshOf(int longitudeSeconds, int latitudeSeconds)
{
    // For example, 135.5° E (487800 s) and 34.8° N (125280 s) give 125280 / 2400 = 52 and 487800 /
    // 3600 − 100 = 35, so the mesh is 5235. Truncation puts a point on a mesh edge into the mesh
    // to its north or east.
    return latitudeSeconds / 2400 * 100 + longitudeSeconds / 3600 - 100;
}

bool MeshListsPrefecture(int mesh, int code)
{
    // Msh_prft.dat lists prefecture codes as two-digit strings, so the code is zero-padded, for
    // example 5 as "05". The file is read again on every call.
    const auto codes = meshcode::ReadMeshPrefectureLine(DataFolder() + "Msh_prft.dat", std::to_string(mesh));
    return std::find(codes.begin(), codes.end(), vd::format("%02d", code)) != codes.end();
}

// The point records of a point file, as raw lines.
std::vector<std::string> PointRecords(const std::string& winPath)
{
    // Only lines starting with 'P' count as point records; other lines of the file are skipped.
    vd::TextReader reader;
    EXPECT_TRUE(reader.open(winPath)) << winPath;
    std::vector<std::string> records;
    for (std::string line; reader.readRawLine(line);)
        if (line.starts_with('P'))
            records.push_back(line);
    return records;
}

int Markers(const vd::RecordingDc& dc)
{
    // Each drawn point leaves one Rectangle call, so this count is compared with the number of
    // records expected in a mesh.
    return static_cast<int>(std::count_if(dc.Calls().begin(), dc.Calls().end(), [](const vd::RecordedCall& call) {
        return call.op.kind == vd::DrawOp::Rectangle;
    }));
}

// A point theme over one first-level mesh at one pixel per arc-second; `labelColumns` as the
// layer row's N value (from x 10000 + to, 1-based).
void DrawPointTheme(vd::RecordingDc& dc, int theme, int mesh, const std::string& flags, const std::string& dataSet,
                    int labelColumns = 9)
{
    // The view is one first-level mesh: 40 minutes tall (2400 s) and one degree wide (3600 s).
    // That makes a 3600 × 2400 pixel drawing at one pixel per arc-second.
    const int south = mesh / 100 * 2400, west = (mesh % 100 + 100) * 3600;
    OnDdPlainPoint(&dc, 10305, south + 2400, west, south, west + 3600, 0, 1, 1, -1, 3, theme, 0, labelColumns, 700, 0.0f,
                   0.0f, 1.0f, 1.0f, "/点/" + flags, std::to_string(mesh), "", "", dataSet, DataFolder());
}

TEST(NationalLandSample, RiversOfEveryPrefectureFileLieInJapanAndInTheirListedMeshes)
{
    int files = 0, records = 0;
    for (int code = 1; code <= 47; ++code) {
        LineRecordReader reader;
        if (!reader.open(KsjFolder() + vd::format("RIVER_S_%02d.txt", code)))
            continue;
        ++files;
        LineRecordHeader header;
        while (reader.nextRecord(header)) {
            ++records;
            ASSERT_GE(header.pointCount, 2) << code;
            for (int i = 0; i < header.pointCount; ++i) {
                LinePoint p;
                ASSERT_TRUE(reader.nextPoint(p)) << code;
                // Line points are stored in tenths of an arc-second; dividing by 10 truncates them
                // to whole seconds.
                const int lon = p.longitudeTenths / 10, lat = p.latitudeTenths / 10;
                ASSERT_TRUE(InsideJapan(lon, lat)) << code << ": " << lon << " " << lat;
                // Every river point must fall in a mesh that Msh_prft.dat assigns to the
                // prefecture of the file it came from.
                ASSERT_TRUE(MeshListsPrefecture(MeshOf(lon, lat), code)) << code << ": " << MeshOf(lon, lat);
            }
        }
    }
    EXPECT_GE(files, 20);
    EXPECT_GE(records, 80);
}

TEST(NationalLandSample, KyotoOsakaAndShigaRiversAreDrawnOnTheStartMesh)
{
    for (int code : {25, 26, 27}) {
        vd::RecordingDc dc;
        // Each pass selects a single prefecture, so the segments counted come only from that
        // prefecture's per-prefecture RIVER_S_ file.
        OnDdRiverWhite(&dc, 1, 20, 10, 1, kStartMesh, 0, 0, 0, -1, 0, 0, 700, 0, 0, 1.0f, 1.0f, OnlyPrefecture(code),
                       std::to_string(kStartMesh), "河川", "9", KsjFolder() + "(RIVER_S_)", DataFolder());
        EXPECT_GT(dc.Segments().size(), 5u) << code;
    }
}

TEST(NationalLandSample, EveryPrefectureHasItsOfficeInItsMesh)
{
    for (int code = 1; code <= 47; ++code) {
        const auto records = PointRecords(KsjFolder() + vd::format("FACIL_S_%02d.txt", code));
        // Each per-prefecture facility file holds exactly one point record, that prefecture's
        // office.
        ASSERT_EQ(records.size(), 1u) << code;
        const meshcode::MeshCorner at = meshcode::PointRecordSeconds(records.front());
        EXPECT_TRUE(InsideJapan(at.longitude, at.latitude)) << code;
        EXPECT_TRUE(MeshListsPrefecture(MeshOf(at.longitude, at.latitude), code)) << code;
    }
    // The five offices of the start area lie in its mesh and are drawn there, one per prefecture.
    for (int code : kStartAreaPrefectures) {
        vd::RecordingDc dc;
        // Exactly one marker per prefecture shows that the "(FACIL_S_)" stem picks only the
        // selected prefecture's file.
        DrawPointTheme(dc, 0, kStartMesh, OnlyPrefecture(code), KsjFolder() + "(FACIL_S_)");
        EXPECT_EQ(Markers(dc), 1) << code;
    }
}

TEST(NationalLandSample, AirportsLieInJapanAndAreDrawnOnTheirMesh)
{
    const auto records = PointRecords(KsjFolder() + "AIRPORT_S.TXT");
    // The exact count ties the test to the bundled AIRPORT_S.TXT.
    EXPECT_EQ(records.size(), 107u);
    int inStartMesh = 0, inKansaiMesh = 0;
    for (const std::string& record : records) {
        const meshcode::MeshCorner at = meshcode::PointRecordSeconds(record);
        ASSERT_TRUE(InsideJapan(at.longitude, at.latitude)) << record;
        const int mesh = MeshOf(at.longitude, at.latitude);
        // The prefecture code is read from the two characters at offset 26 of the record.
        // std::stoi throws if they are not digits.
        ASSERT_TRUE(MeshListsPrefecture(mesh, std::stoi(record.substr(26, 2)))) << record;
        // The comparison adds 1 for each record in the mesh and 0 otherwise.
        inStartMesh += mesh == kStartMesh;
        inKansaiMesh += mesh == 5135;
    }
    ASSERT_GT(inStartMesh, 0); // Itami
    ASSERT_GT(inKansaiMesh, 0); // Kansai, Kobe
    for (const auto& [mesh, count] : {std::pair{kStartMesh, inStartMesh}, std::pair{5135, inKansaiMesh}}) {
        vd::RecordingDc dc;
        // Here the data set names one file rather than a "(stem)", and field 0 is flagged. The
        // marker count then has to equal the records that MeshOf places in the drawn mesh.
        DrawPointTheme(dc, 430, mesh, OnlyPrefecture(0), KsjFolder() + "AIRPORT_S.TXT");
        EXPECT_EQ(Markers(dc), count) << mesh;
    }
}

TEST(NationalLandSample, TownsLieInJapanAndAreDrawnOnTheStartMesh)
{
    const auto records = PointRecords(KsjFolder() + "CITIES_S.TXT");
    EXPECT_EQ(records.size(), 64u);
    int inStartMesh = 0;
    for (const std::string& record : records) {
        const meshcode::MeshCorner at = meshcode::PointRecordSeconds(record);
        ASSERT_TRUE(InsideJapan(at.longitude, at.latitude)) << record;
        inStartMesh += MeshOf(at.longitude, at.latitude) == kStartMesh;
    }
    EXPECT_GE(inStartMesh, 3);
    vd::RecordingDc dc;
    DrawPointTheme(dc, 200, kStartMesh, OnlyPrefecture(0), KsjFolder() + "CITIES_S.TXT");
    // The drawing must split towns between meshes exactly as MeshOf does, or this count drifts.
    EXPECT_EQ(Markers(dc), inStartMesh);
}

// The towns over Nara and its neighbours, labelled with the columns the bundled row names (N3_1):
// every label in Japanese, none in romaji ("Yoshino-cho" was one).
TEST(NationalLandSample, TownsAreLabelledInJapanese)
{
    std::vector<std::string> labels;
    for (int mesh : {5035, 5036, 5135, 5136, 5235, 5236}) {
        vd::RecordingDc dc;
        // 310060 decodes as from 310060 / 10000 = 31 to 310060 % 10000 = 60, so the labels come
        // from columns 31 to 60, 1-based.
        DrawPointTheme(dc, 200, mesh, OnlyPrefecture(0), KsjFolder() + "CITIES_S.TXT", 310060);
        for (const vd::RecordedText& text : dc.Texts())
            labels.push_back(text.text);
    }
    EXPECT_GE(labels.size(), 6u);
    // The labels are UTF-8, and every byte of a multibyte character is 0x80 or above, so any ASCII
    // letter found here means a romaji label.
    for (const std::string& label : labels)
        EXPECT_EQ(label.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos)
            << label;
    for (const char* town : {"芦屋市", "門真市", "四條畷市"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), town), labels.end()) << town;
}

TEST(NationalLandSample, RiverLengthCellsLieInTheirListedMeshes)
{
    int cells = 0;
    for (int code = 1; code <= 47; ++code) {
        vd::TextReader reader;
        if (!reader.open(KsjFolder() + vd::format("RVLEN_S_%02d.txt", code)))
            continue;
        int startMeshCells = 0;
        for (std::string line; reader.readRawLine(line);) {
            ++cells;
            ASSERT_GE(line.size(), 81u) << code;
            // Each line is counted without a prefix filter. The first-level mesh code sits in the
            // four characters at offset 5.
            const int mesh = std::stoi(line.substr(5, 4));
            EXPECT_TRUE(MeshListsPrefecture(mesh, code)) << line;
            startMeshCells += mesh == kStartMesh;
        }
        // Shiga, Kyoto and Osaka all reach into the start mesh, so each must have cells there.
        if (code == 25 || code == 26 || code == 27) {
            EXPECT_GT(startMeshCells, 5) << code;
        }
    }
    EXPECT_GT(cells, 1000);
}

TEST(NationalLandSample, CoastalSeaCellsAroundTheStartSheetAreShallowSea)
{
    vd::TextReader reader;
    ASSERT_TRUE(reader.open(KsjFolder() + "COASTSEA_S.TXT"));
    int cells = 0;
    for (std::string line; reader.readRawLine(line);) {
        ++cells;
        // Coastal-sea cells are fixed 25-character lines, with no record prefix to skip.
        ASSERT_EQ(line.size(), 25u) << line;
        const int mesh = std::stoi(line.substr(5, 4));
        // With mesh 5235, this keeps rows 49..55 and columns 32..38, within three first-level
        // meshes of the start sheet.
        EXPECT_LE(std::abs(mesh / 100 - kStartMesh / 100), 3) << line;
        EXPECT_LE(std::abs(mesh % 100 - kStartMesh % 100), 3) << line;
        // The mean, least and greatest depths are four-character fields at offsets 13, 17 and 21.
        // They must be ordered and the mean at most 200.
        const int mean = std::stoi(line.substr(13, 4)), least = std::stoi(line.substr(17, 4)),
                  greatest = std::stoi(line.substr(21, 4));
        EXPECT_TRUE(1 <= least && least <= mean && mean <= greatest && mean <= 200) << line;
    }
    EXPECT_GT(cells, 10000);
}

} // namespace nationallandsampletest
