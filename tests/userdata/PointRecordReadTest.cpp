// Reading point data files and place-name files into the record list; the file reference and the
// current entry of a record.
#include "UserDataTestSupport.h"

#include "app/registration/RecordList.h"
#include "app/registration/VisibleRecords.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Format.h"
#include "userdata/RecordLines.h"

#include <gtest/gtest.h>

#include <utility>

namespace pointrecordreadtest {

using namespace userdatatest;

// Holds two file references; GetRecordWithFile takes the first, and SetEntryFromRecord makes the
// picture the target and the text the parameter (kind 1).
const std::string kTokyo = "東京駅 35.4052 139.4600 駅舎 C:\\Pics\\Tokyo.JPG C:\\docs\\tokyo.txt";
const std::string kFuji = "富士山 35.2139 138.4338 山岳 @:TEXT\\fuji.txt";
const std::string kSouthEdge = "南端 35.0000 139.0000 境界 @:TEXT\\edge.txt";
const std::string kNorthEdge = "北端 36.0000 140.0000 境界 http://example.jp/kita.htm";
const std::string kAlbum = "旅行 35.3000 139.3000 ***** C:\\ALBUM\\a.alb C:\\ALBUM\\a.alb";
const std::string kShortLatitude = "小島 9.3000 139.3000 島";      // "9.3000" sorts after "36.0000"
// 34.5959 lies below the frame's south edge of 35.0000, and 140.0001 in the next line lies past
// its east edge of 140.0000.
const std::string kTooSouth = "伊豆 34.5959 139.3000 半島";
const std::string kTooEast = "銚子 35.4000 140.0001 岬";
// Malformed lines: each is still counted as a record but never kept.
const std::string kNoBlank = "壊れた行";
const std::string kNoLongitude = "座標なし 35.3000";

// Ten of these fourteen lines are records; comments and empty lines are neither counted nor
// listed.
const std::vector<std::string> kPointFile = {
    "; 登録地点", "", kTokyo, kFuji, kSouthEdge, kNorthEdge, kAlbum, kShortLatitude, kTooSouth, kTooEast,
    kNoBlank, kNoLongitude, "", "; おわり"};

class PointRecordRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = MakeDocument();
        doc->registered.m_strDataFile = WriteFixture("SOURCE/history.dat", Cp932Lines(kPointFile)).winPath;
        // Pre-filled so a check can tell whether a read wrote into this list.
        drawFrame.m_astrPointRecord.fill("stale");
    }
    // The frame runs from 139.0000 to 140.0000 in longitude and from 35.0000 to 36.0000 in
    // latitude; records on its edges are kept, as kSouthEdge and kNorthEdge show.
    int LoadFrame(int mode, const std::string& path = "")
    {
        // Mode 6 reads the data file, as the sheet map's points do.
        return LoadVisibleRecords(doc->spec, drawFrame, mode == 6 ? doc->registered.m_strDataFile : path, "139.0000",
                                  "35.0000", "140.0000", "36.0000", mode);
    }
    // The draw state the reads fill, kept apart from the document's own record list.
    SheetDrawState drawFrame;
    std::unique_ptr<CVeldoranDoc> doc;
};

TEST_F(PointRecordRead, KeepsTheRecordsInsideTheFrameForEachModeAndFilter)
{
    struct Case {
        const char* what;
        int mode;
        int keywordActive;
        std::string keyword;
        int kindData;
        std::vector<std::string> kept;
    };
    // kFuji lies west of the frame, kShortLatitude compares as text past "36.0000", kTooSouth and
    // kTooEast miss by one unit, and the two malformed lines hold no position.
    const std::vector<std::string> inside = {kTokyo, kSouthEdge, kNorthEdge, kAlbum};
    // Kind filter 3 keeps every kind, 1 drops pictures and albums, 2 drops texts and web pages;
    // the keyword, once on, is looked for in the whole line with case kept, so "HTTP" misses
    // "http", and the 境界 records are texts or web pages that kind 2 drops.
    const Case cases[] = {
        {"all kinds", 6, 0, "", 3, inside},
        {"keyword off ignores the word", 6, 0, "駅舎", 3, inside},
        {"keyword on", 6, 1, "境界", 3, {kSouthEdge, kNorthEdge}},
        {"keyword is case-sensitive", 6, 1, "HTTP", 3, {}},
        {"keyword absent everywhere", 6, 1, "存在しない", 3, {}},
        {"no pictures or albums", 6, 0, "", 1, {kSouthEdge, kNorthEdge}},
        {"no texts or web pages", 6, 0, "", 2, {kTokyo, kAlbum}},
        {"keyword and kind together", 6, 1, "境界", 2, {}},
    };
    for (const Case& c : cases) {
        doc->spec.m_nKeywordActive = c.keywordActive;
        doc->spec.m_strPointKeyword = c.keyword;
        doc->spec.m_nKindData = c.kindData;
        // Every record is counted, inside the frame or not.
        EXPECT_EQ(LoadFrame(c.mode), 10) << c.what;
        EXPECT_EQ(Listed(drawFrame.m_astrPointRecord), c.kept) << c.what;
        // The entry after the last kept record holds the end mark "999".
        EXPECT_EQ(drawFrame.m_astrPointRecord[c.kept.size()], "999") << c.what;
    }
}

TEST_F(PointRecordRead, PlainListModeReadsTheGivenFileWithoutFiltersAndRemembersTheCount)
{
    doc->spec.m_nKeywordActive = 1;
    doc->spec.m_strPointKeyword = "存在しない";
    doc->spec.m_nKindData = 1;
    // Keyword and kind filters are set to drop everything, but mode 1 does not apply them.
    const Fixture names = WriteFixture("placenmn.dat", Cp932Lines({"; 地名", "大島 35.3000 139.2000",
                                                                    "江ノ島 35.1757 139.2848", "遠い島 24.2000 123.5000"}));
    // All three records are counted, but 遠い島 lies outside the frame on both axes and is not
    // listed.
    EXPECT_EQ(LoadFrame(1, names.winPath), 3);
    EXPECT_EQ(drawFrame.m_nLastListCount, 3);
    EXPECT_EQ(Listed(drawFrame.m_astrPointRecord),
              (std::vector<std::string>{"大島 35.3000 139.2000", "江ノ島 35.1757 139.2848"}));
    // Mode 6 leaves the plain-list count alone.
    LoadFrame(6);
    EXPECT_EQ(drawFrame.m_nLastListCount, 3);
}

// A draw of the common area reads its own file into the draw's state: the document's data file
// and record list stay as they were.
TEST_F(PointRecordRead, DrawingFormReadsTheGivenFileIntoTheGivenState)
{
    // Saved so the check below can show that the draw left the document's data file unchanged.
    const std::string dataFile = doc->registered.m_strDataFile;
    // A coordinate in other than ASCII is compared as the converted text, as every field is.
    const std::string kanaLatitude = "仮名 35.3ｱ 139.3000 島";
    const Fixture common = WriteFixture("SOURCE/common.dat", Cp932Lines({kTokyo, kTooSouth, kanaLatitude}));
    SheetDrawState draw;
    // Three records are counted; "35.3ｱ" falls between "35.0000" and "36.0000" as text and is
    // kept, while kTooSouth is dropped.
    EXPECT_EQ(LoadVisibleRecords(doc->spec, draw, common.winPath, "139.0000", "35.0000", "140.0000", "36.0000", 6), 3);
    EXPECT_EQ(Listed(draw.m_astrPointRecord), (std::vector<std::string>{kTokyo, kanaLatitude}));
    EXPECT_EQ(doc->registered.m_strDataFile, dataFile);
    EXPECT_EQ(drawFrame.m_astrPointRecord[0], "stale");
}

TEST_F(PointRecordRead, MissingFilesOtherModesAndCommentOnlyFilesGiveAnEmptyList)
{
    // Only comments and an empty line, so there is no record to count.
    const Fixture comments = WriteFixture("comments.dat", Cp932Lines({"; 一", "", "; 二"}));
    struct Case {
        const char* what;
        int mode;
        std::string path;
    };
    // Every case must give a count of 0 and put the end mark at entry 0; mode 2 reads nothing even
    // from a readable file.
    const Case cases[] = {{"comments only", 1, comments.winPath},
                          {"missing file", 1, vd::applicationFolder() + "none.dat"},
                          {"empty path", 1, ""},
                          {"unknown mode", 2, comments.winPath}};
    for (const Case& c : cases) {
        drawFrame.m_nLastListCount = 77;
        drawFrame.m_astrPointRecord[0] = "stale";
        EXPECT_EQ(LoadFrame(c.mode, c.path), 0) << c.what;
        EXPECT_EQ(drawFrame.m_astrPointRecord[0], "999") << c.what;
    }
    // Mode 6 takes the document's data file, here a missing one.
    doc->registered.m_strDataFile = vd::applicationFolder() + "none.dat";
    EXPECT_EQ(LoadFrame(6), 0);
    EXPECT_EQ(drawFrame.m_astrPointRecord[0], "999");
}

TEST_F(PointRecordRead, TheListStopsAtItsBoundWithRoomForTheEndMark)
{
    std::vector<std::string> lines;
    for (int n = 0; n < 6000; ++n)
        lines.push_back(vd::format("地点%d 35.3000 139.3000 項目", n));
    doc->registered.m_strDataFile = WriteFixture("SOURCE/Source1.dat", Cp932Lines(lines)).winPath;
    // All 6000 records are counted, but the list holds 4999 of them, indexes 0 to 4998, with the
    // end mark at 4999.
    EXPECT_EQ(LoadFrame(6), 6000);
    EXPECT_EQ(drawFrame.m_astrPointRecord[4998], lines[4998]);
    EXPECT_EQ(drawFrame.m_astrPointRecord[4999], "999");
}

TEST_F(PointRecordRead, ALongLineIsOneRecordNotSeveral)
{
    // 300 bytes of name: the old 200-byte buffer would have cut it into pieces read as records.
    std::string name;
    for (int n = 0; n < 150; ++n)
        name += "長";
    const std::string longRecord = name + " 35.3000 139.3000 長い名前";
    // Read as a record, this line has 139.3000 as its latitude and falls outside the frame; a
    // count of 2 shows the long line was not split into more records.
    const std::string piece = "35.3000 139.3000 139.3000 x";
    doc->registered.m_strDataFile = WriteFixture("SOURCE/history.dat", Cp932Lines({longRecord, piece})).winPath;
    EXPECT_EQ(LoadFrame(6), 2);
    EXPECT_EQ(Listed(drawFrame.m_astrPointRecord), (std::vector<std::string>{longRecord}));
}

// Whether the lines were all looked at: a file that opens but fails on its read (the process's
// own memory file, whose first page is never mapped) is told apart from one read to its end or
// stopped by its reader.
TEST_F(PointRecordRead, ALineReadThatFailsIsToldApartFromTheEnd)
{
    // The callback returns false once `seen` reaches stopAfter, which stops the read; the pair
    // holds what ForEachRecordLine reported and how many lines reached the callback.
    const auto lines = [](const std::string& path, std::size_t stopAfter) {
        std::size_t seen = 0;
        const bool whole = ForEachRecordLine(path, true, [&](const std::string&) { return ++seen < stopAfter; });
        return std::make_pair(whole, seen);
    };
    // Only the ten records reach the callback; a read stopped by the callback after two lines
    // still reports true, while an unreadable or missing file reports false with no lines.
    EXPECT_EQ(lines(doc->registered.m_strDataFile, 100), std::make_pair(true, std::size_t(10)));
    EXPECT_EQ(lines(doc->registered.m_strDataFile, 2), std::make_pair(true, std::size_t(2)));
    EXPECT_EQ(lines("Z:\\proc\\self\\mem", 100), std::make_pair(false, std::size_t(0)));
    EXPECT_EQ(lines(vd::applicationFolder() + "SOURCE\\none.dat", 100), std::make_pair(false, std::size_t(0)));
}

TEST_F(PointRecordRead, RecordListReadsFirstAndAppendsAfterTheEndMark)
{
    const Fixture file = AppFile("SOURCE/history.dat");
    // "first" fills the list from entry 0 with the ten records, skipping comments and empty lines.
    LoadRecordList(doc->registered, file.winPath, "first");
    EXPECT_EQ(Listed(doc->registered.m_astrPointRecord),
              (std::vector<std::string>{kTokyo, kFuji, kSouthEdge, kNorthEdge, kAlbum, kShortLatitude, kTooSouth,
                                        kTooEast, kNoBlank, kNoLongitude}));

    // "second" writes its records from the end mark on, so the new record lands at entry 10.
    LoadRecordList(doc->registered, WriteFixture("second.dat", Cp932Lines({"追加 35.1 139.1 x"})).winPath, "second");
    EXPECT_EQ(Listed(doc->registered.m_astrPointRecord).size(), 11u);
    EXPECT_EQ(doc->registered.m_astrPointRecord[10], "追加 35.1 139.1 x");

    // 4000 records held: at most 999 more fit, the end mark takes the last entry.
    for (int n = 0; n < 4000; ++n)
        doc->registered.m_astrPointRecord[n] = "held";
    doc->registered.m_astrPointRecord[4000] = "999";
    std::vector<std::string> many;
    for (int n = 0; n < 1500; ++n)
        many.push_back(vd::format("新%d 35.1 139.1 x", n));
    // The 1500 new records take entries 4000 to 4998 (999 of them), the end mark takes 4999, and
    // the remaining 501 are dropped.
    LoadRecordList(doc->registered, WriteFixture("many.dat", Cp932Lines(many)).winPath, "second");
    EXPECT_EQ(doc->registered.m_astrPointRecord[3999], "held");
    EXPECT_EQ(doc->registered.m_astrPointRecord[4000], "新0 35.1 139.1 x");
    EXPECT_EQ(doc->registered.m_astrPointRecord[4998], "新998 35.1 139.1 x");
    EXPECT_EQ(doc->registered.m_astrPointRecord[4999], "999");

    // A list without an end mark counts as full; a missing file with "first" empties the list.
    doc->registered.m_astrPointRecord.fill("held");
    // With no end mark to append at, the records are not written and entry 4999 becomes the end
    // mark.
    LoadRecordList(doc->registered, file.winPath, "second");
    EXPECT_EQ(doc->registered.m_astrPointRecord[4998], "held");
    EXPECT_EQ(doc->registered.m_astrPointRecord[4999], "999");
    LoadRecordList(doc->registered, vd::applicationFolder() + "none.dat", "first");
    EXPECT_EQ(doc->registered.m_astrPointRecord[0], "999");
}

// The result is the record, "]", and the lower-cased reference running from the character before
// the first ":" up to the next blank; with no ":" the whole record is lower-cased instead.
TEST_F(PointRecordRead, RecordWithFileGivesTheFirstFileReferenceInLowerCase)
{
    const std::string noColon = "地点 35.1000 139.1000 ITEM Notes.TXT";
    const std::string colonInName = "A:B 35.1000 139.1000 ITEM C:\\x.txt";
    doc->registered.m_astrPointRecord[0] = kTokyo;
    doc->registered.m_astrPointRecord[1] = noColon;
    doc->registered.m_astrPointRecord[2] = colonInName;
    doc->registered.m_astrPointRecord[3] = kFuji;
    doc->registered.m_astrPointRecord[4] = "999";
    EXPECT_EQ(doc->GetRecordWithFile(0), kTokyo + "]c:\\pics\\tokyo.jpg");
    EXPECT_EQ(doc->GetRecordWithFile(1), noColon + "]地点 35.1000 139.1000 item notes.txt");
    // A ":" in the first two bytes starts no file reference.
    EXPECT_EQ(doc->GetRecordWithFile(2), colonInName + "]a:b 35.1000 139.1000 item c:\\x.txt");
    EXPECT_EQ(doc->GetRecordWithFile(3), kFuji + "]@:text\\fuji.txt");
    // The end mark, and indexes outside 0 to 4999, give "999" alone.
    EXPECT_EQ(doc->GetRecordWithFile(4), "999");
    EXPECT_EQ(doc->GetRecordWithFile(-1), "999");
    EXPECT_EQ(doc->GetRecordWithFile(5000), "999");
}

TEST_F(PointRecordRead, EntryFromRecordByKind)
{
    struct Case {
        std::string record;
        int kind;
        std::string target;
        std::string param;
    };
    // A picture with a text gives kind 1, a picture alone 0, the album item "*****" gives 8 with
    // the album path as the parameter, a text or no reference gives 9, and "http:" gives 10, whose
    // target stays empty when no address follows.
    const Case cases[] = {
        {kTokyo, 1, "C:\\Pics\\Tokyo.JPG", "C:\\docs\\tokyo.txt"},
        {"城 35.1 139.1 史跡 D:\\pic\\castle.bmp", 0, "D:\\pic\\castle.bmp", ""},
        {kAlbum, 8, "", "C:\\ALBUM\\a.alb"},
        {kFuji, 9, "", "@:TEXT\\fuji.txt"},
        {"メモ 35.1 139.1 覚書", 9, "", ""},
        {kNorthEdge, 10, "http://example.jp/kita.htm", ""},
        {"案内 35.1 139.1 リンク", 9, "", ""},
        {"短い http:", 10, "", ""},
    };
    for (const Case& c : cases) {
        // Pre-filled so each case shows that target and parameter are both written, even when they
        // come out empty.
        doc->entry.m_strEntryTarget = doc->entry.m_strEntryParam = "stale";
        doc->SetEntryFromRecord(c.record);
        EXPECT_EQ(doc->entry.m_nFileKind, c.kind) << c.record;
        EXPECT_EQ(doc->entry.m_strEntryTarget, c.target) << c.record;
        EXPECT_EQ(doc->entry.m_strEntryParam, c.param) << c.record;
    }
}

} // namespace pointrecordreadtest
