/*
 * Checks how constructing a CVeldoranDoc reads the program profile and how its destructor, through
 * WriteSettingsBack, writes the run's settings back. Each test either seeds the profile through
 * the fixture's ProfileStore before building a document, or lets a first document create the keys.
 * It then reads the result through the store, through ProfileKeys (lower-cased "section/key"
 * names) or through a RecordingWriter that keeps each write in order. Destruction is forced by
 * reset() or by leaving a block, so checks made afterwards see what the destructor wrote. The last
 * test leaves the fixture out to see how a library that fails to load is reported.
 */
#include "app/document/VeldoranDoc.h"
#include "app/document/ProfileWriter.h"
#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

#include <sys/stat.h>

namespace {

using namespace doctest;

// Fixture shared by the profile tests: the scripted user interface is installed first so that any
// message box raised during construction is captured, then the built libraries are named and the
// fake editor is put in $VISUAL.
class DocumentProfile : public ::testing::Test {
protected:
    void SetUp() override
    {
        script = vd::ui::Script::install();
        UseBuiltLibraries();
        // InstallFakeEditor returns the editor's path with each '/' turned into '\' and "Z:" put
        // in front; the first-run test expects exactly this text under System/Editer.
        editor = InstallFakeEditor();
    }
    // Kept so that messageBoxes() can be checked after a document has been built.
    std::shared_ptr<vd::ui::Script> script;
    std::string editor;
    // Store used both to seed the profile before construction and to read back what a run wrote.
    vd::ProfileStore profile;
};

// With no profile, construction writes exactly sixteen System keys and fills every member with its
// built-in default, showing no message box.
TEST_F(DocumentProfile, FirstRunWritesOnlyItsKeysAndTakesEveryDefault)
{
    auto doc = std::make_unique<CVeldoranDoc>();
    const std::string app = vd::applicationFolder();

    // ProfileKeys lower-cases the names, so "System/AppDir" is listed as "system/appdir"; equality
    // with this set also proves that no other key was written.
    EXPECT_EQ(ProfileKeys(), (std::set<std::string>{
        "system/appdir", "system/sitenamefile", "system/key1", "system/key2", "system/key3",
        "system/ctgry0", "system/ctgry1", "system/ctgry2", "system/ctgry3", "system/keycount1",
        "system/keycount2", "system/keycount3", "system/keycount4", "system/keycount5",
        "system/keycount6", "system/editer"}));
    EXPECT_EQ(profile.getString("System", "AppDir"), app);
    EXPECT_EQ(profile.getString("System", "SiteNameFile"), app + "placenmn.dat");
    EXPECT_EQ(profile.getString("System", "Key2"), "神社");
    EXPECT_EQ(profile.getString("System", "Ctgry3"), "博物館");
    // The fallback of -1 tells a missing key from a stored one; the stored 1 matches
    // m_anKeyCount[4] checked further down.
    EXPECT_EQ(profile.getInt("System", "KeyCount5", -1), 1);
    EXPECT_EQ(profile.getString("System", "Editer"), editor);
    EXPECT_TRUE(script->messageBoxes().empty());

    EXPECT_EQ(doc->folders.m_strAppDir, app);
    // Each folder member is the application folder followed by a fixed sub-folder that ends in a
    // backslash.
    EXPECT_EQ(doc->folders.m_strSourceDir, app + "SOURCE\\");
    EXPECT_EQ(doc->folders.m_strPaletteDir, app + "PALETTE\\");
    EXPECT_EQ(doc->folders.m_strAlbumDir, app + "ALBUM\\");
    EXPECT_EQ(doc->folders.m_strRouteAreaDir, app + "ROUTAREA\\");
    EXPECT_EQ(doc->folders.m_strMapFigureDir, app + "MAPFGRS\\");
    EXPECT_EQ(doc->folders.m_strCoastDir, app + "Coast_JB\\");
    EXPECT_EQ(doc->folders.m_strSheetIndexFile, app + "BlcMap20.idx");
    // With no DataSouce stored the data file is SOURCE\history.dat; the later tests show that a
    // stored source number n gives SOURCE\Sourcen.dat instead.
    EXPECT_EQ(doc->registered.m_strDataFile, app + "SOURCE\\history.dat");
    EXPECT_EQ(doc->registered.m_strDataFileCopy, doc->registered.m_strDataFile);
    EXPECT_EQ(doc->registered.m_strDataFileTitle, "HD(共通領域)");
    EXPECT_EQ(doc->repaint.m_nCdRomPrompt, 0);
    EXPECT_EQ(doc->environment.m_strKey1, "寺");
    // Only KeyCount5 among these six counts is checked in the profile as well; the others are
    // checked only in the member.
    EXPECT_EQ(doc->environment.m_anKeyCount, (std::array<int, 6>{8, 8, 3, 8, 1, 8}));
    EXPECT_EQ(doc->spec.m_strDepature, "大阪");
    EXPECT_EQ(doc->spec.m_dDepLatDeg, 34);
    EXPECT_EQ(doc->spec.m_dDepLatMin, 41);
    EXPECT_EQ(doc->spec.m_dDepLonDeg, 135);
    EXPECT_EQ(doc->spec.m_dDepLonMin, 31);
    EXPECT_EQ(doc->registered.m_astrDivName[3], "岐阜　・　滋賀");
    EXPECT_EQ(doc->registered.m_astrDivNeX[5], "137.0000");
    EXPECT_EQ(doc->position.m_strMapName, "京都及大阪");
    EXPECT_EQ(doc->position.m_strDistrict, "近畿中部");
    EXPECT_EQ(doc->position.m_nMapFrame, 2);
    EXPECT_EQ(doc->position.m_nMapFrameCopy2, 2);
    EXPECT_EQ(doc->spec.m_nPointDisplayFlag, 14);
    EXPECT_EQ(doc->environment.m_strStartWhiteMap, "off");
    EXPECT_EQ(doc->position.m_nMapMode, 9);
    EXPECT_EQ(doc->colours.m_nPrfCstClr, 18);
    EXPECT_EQ(doc->position.m_nMapPjctn, 1);
    EXPECT_EQ(doc->colours.m_crBackground, vd::RGB(246, 246, 246));
    EXPECT_EQ(doc->colours.m_crSeaColour, vd::RGB(126, 180, 234));
    EXPECT_EQ(doc->spec.m_nPlaceNamePopupActive, 0);
    EXPECT_EQ(doc->registered.m_nDivisionEdited, -1);
    EXPECT_EQ(doc->statistics.m_nShow, -1);
    EXPECT_EQ(doc->statistics.m_nGraticuleKept, 0);
    // The layer flags are a 96-character string that begins with "1|0|0|"; position.m_strPrefFlags
    // is that same string with one more "1" on the end, 97 characters in all.
    EXPECT_EQ(doc->layerChoice.m_strLayerPrefFlags.substr(0, 6), "1|0|0|");
    EXPECT_EQ(doc->layerChoice.m_strLayerPrefFlags.size(), 96u);
    EXPECT_EQ(doc->position.m_strPrefFlags, doc->layerChoice.m_strLayerPrefFlags + "1");
    EXPECT_EQ(doc->latitudeRatios.m_afLatitudeRatio[14], 0.0f);
    // Floats are compared exactly, so the value stored in the ratio table must match this literal
    // to the last bit.
    EXPECT_EQ(doc->latitudeRatios.m_afLatitudeRatio[35], 1.2152789f);
    EXPECT_EQ(doc->placeNameClasses.m_anSymbolSetting[9][19], 17);

    // Nothing of section City is written before exit.
    EXPECT_EQ(profile.getString("City", "Depature", "none"), "none");
}

// One document is changed and destroyed, the keys it wrote are checked, and a second document is
// built from that profile; changing the second one's regions then shows when the Division section
// is written.
TEST_F(DocumentProfile, DestructorWritesTheRunBackAndTheNextRunReadsIt)
{
    {
        // Built inside its own block so that the destructor has run before ProfileKeys is read.
        auto doc = std::make_unique<CVeldoranDoc>();
        // MapFrame is set to 3, yet the profile afterwards holds 1, here and in
        // WriteBackFollowsItsOrder.
        doc->position.m_nMapFrame = 3;
        doc->position.m_strMapName = "東京";
        doc->position.m_strDistrict = "関東";
        doc->spec.m_strDepature = "札幌";
        // Degrees and minutes are held as doubles but written as integers by dropping the
        // fraction: 43.9 becomes 43 and -3.7 becomes -3, not -4.
        doc->spec.m_dDepLatDeg = 43.9;
        doc->spec.m_dDepLatMin = -3.7;
        doc->spec.m_dDepLonDeg = 141;
        doc->spec.m_dDepLonMin = 21;
        doc->colours.m_nPaletteNo = 4;
        doc->position.m_nMapMode = 25;
        doc->colours.m_crBackground = vd::RGB(1, 2, 3);
        doc->environment.m_strStartWhiteMap = "on";
        doc->folders.m_strSubmarineDir = "D:\\SEA\\";
        // Source number 3 comes back in the next run as SOURCE\Source3.dat, with m_nCdRomPrompt at
        // -1.
        doc->registered.m_nDataSource = 3;
        doc->registered.m_strDataFileTitle = "CD(関東)";
        // Only a region name is changed while m_nDivisionEdited keeps its default of -1, so
        // nothing of Division is written and the next run reads the default "兵庫" again.
        doc->registered.m_astrDivName[0] = "編集";
    }
    // Taken after the first document is gone, so it holds the keys of the first run plus those of
    // its exit.
    const std::set<std::string> written = ProfileKeys();
    for (const char* key : {"lastdata/mapframe", "lastdata/mapname", "lastdata/district", "city/depature",
                            "city/yd", "city/ym", "city/xd", "city/xm", "system/sztextappeard",
                            "system/symbolsize", "lastdata/mapfigure", "lastdata/paletteno",
                            "lastdata/colorstep", "lastdata/cstlncolor", "lastdata/prfcstclr", "lastdata/lake",
                            "lastdata/reservoir", "lastdata/mapboundary", "lastdata/linkpoint",
                            "system/sitenamedisplay", "system/sitenamepopup", "system/datasouce",
                            "system/datafiletitle", "system/pointdisplayflag", "lastdata/mapmode",
                            "system/picturepositon", "system/screen", "system/prfmpdata", "system/mappjctn",
                            "system/submarine", "system/bkgrndr", "system/bkgrndg", "system/bkgrndb",
                            "system/mousedrag", "system/mapprojection", "system/clipindexmap",
                            "system/startwhitemap"})
        EXPECT_TRUE(written.count(key)) << key;
    // The regions are written only when the registration flow marked them edited.
    for (const std::string& key : written)
        EXPECT_NE(key.rfind("division/", 0), 0u) << key;
    // Read back as 1 although 3 was set above.
    EXPECT_EQ(profile.getInt("LastData", "MapFrame", 0), 1);
    EXPECT_EQ(profile.getString("LastData", "MapName"), "東京");
    EXPECT_EQ(profile.getInt("City", "yd", 0), 43);
    EXPECT_EQ(profile.getInt("City", "ym", 0), -3);
    EXPECT_EQ(profile.getInt("System", "BkGrndB", 0), 3);

    // Built from the profile the first document left, to show which written values a new run takes
    // up.
    auto next = std::make_unique<CVeldoranDoc>();
    EXPECT_TRUE(script->messageBoxes().empty());
    EXPECT_EQ(next->position.m_nMapFrame, 1);
    EXPECT_EQ(next->position.m_strMapName, "京都及大阪"); // the start map comes from System, not LastData
    EXPECT_EQ(next->spec.m_strDepature, "札幌");
    // The fraction dropped on writing stays lost: 43.9 was stored as 43.
    EXPECT_EQ(next->spec.m_dDepLatDeg, 43);
    EXPECT_EQ(next->spec.m_dDepLatMin, -3);
    EXPECT_EQ(next->spec.m_dDepLonMin, 21);
    EXPECT_EQ(next->colours.m_nPaletteNo, 4);
    EXPECT_EQ(next->position.m_nMapMode, 25);
    EXPECT_EQ(next->colours.m_crBackground, vd::RGB(1, 2, 3));
    EXPECT_EQ(next->environment.m_strStartWhiteMap, "on");
    EXPECT_EQ(next->folders.m_strSubmarineDir, "D:\\SEA\\");
    // Taken from the stored source number 3, not from m_strDataFileTitle.
    EXPECT_EQ(next->registered.m_strDataFile, vd::applicationFolder() + "SOURCE\\Source3.dat");
    EXPECT_EQ(next->repaint.m_nCdRomPrompt, -1);
    EXPECT_EQ(next->registered.m_astrDivName[0], "兵庫");

    // Marking the regions edited makes the destructor write the whole Division section, so even
    // the untouched neX5 lands with its default "137.0000".
    next->registered.m_nDivisionEdited = 1;
    next->registered.m_astrDivName[2] = "大和";
    next.reset();
    EXPECT_EQ(profile.getString("Division", "Div2"), "大和");
    EXPECT_EQ(profile.getString("Division", "neX5"), "137.0000");
}

// A run that changed no setting leaves the profile as it is (not even rewritten with the same
// bytes); a changed setting still lands.
TEST_F(DocumentProfile, AnExitWithoutChangesLeavesTheProfileAlone)
{
    // Takes the file's inode and its modification time down to nanoseconds; a file replaced by
    // renaming gets a new inode and a write in place moves the time, so an equal tuple means the
    // file was not touched.
    const auto identity = [] {
        struct stat status{};
        EXPECT_EQ(stat(ProfileFile().c_str(), &status), 0);
        return std::make_tuple(status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    };
    // The first run creates the profile, so the stat calls below always find a file.
    std::make_unique<CVeldoranDoc>().reset();
    const auto first = identity();
    // A second run that holds the same values it read must not touch the file.
    std::make_unique<CVeldoranDoc>().reset();
    EXPECT_EQ(identity(), first);

    auto doc = std::make_unique<CVeldoranDoc>();
    // SymbolSize is 2 by default, as the order test shows; setting 4 is one real change that must
    // reach the file.
    doc->spec.m_nSymbolSize = 4;
    doc.reset();
    EXPECT_NE(identity(), first);
    EXPECT_EQ(profile.getInt("System", "SymbolSize", 0), 4);
}

// Records "section/key=value" in the order written.
class RecordingWriter : public ProfileWriter {
public:
    // Formats a write as "section/key=value" with the value in decimal.
    void writeInt(std::string_view section, std::string_view key, int value) override
    {
        writes.push_back(std::string(section) + "/" + std::string(key) + "=" + std::to_string(value));
    }
    void writeString(std::string_view section, std::string_view key, std::string_view value) override
    {
        writes.push_back(std::string(section) + "/" + std::string(key) + "=" + std::string(value));
    }
    // Writes in the order they were made, compared as a whole by the order tests.
    std::vector<std::string> writes;
};

// Calls WriteSettingsBack on a recorder without destroying the document, so the exact sequence of
// writes can be compared.
TEST_F(DocumentProfile, WriteBackFollowsItsOrder)
{
    auto doc = std::make_unique<CVeldoranDoc>();
    // The three changes show three rules: MapFrame is still written as 1, the colour is split into
    // BkGrndR, BkGrndG and BkGrndB, and 41.99 is written as 41.
    doc->position.m_nMapFrame = 3;
    doc->colours.m_crBackground = vd::RGB(7, 8, 9);
    doc->spec.m_dDepLatMin = 41.99;
    RecordingWriter recorder;
    doc->WriteSettingsBack(recorder);
    // 37 writes, the same keys as the list in the destructor test; keys such as "Depature",
    // "DataSouce" and "PicturePositon" are compared letter for letter.
    const std::vector<std::string> expected = {
        "LastData/MapFrame=1", "LastData/MapName=京都及大阪", "LastData/District=近畿中部",
        "City/Depature=大阪", "City/yd=34", "City/ym=41", "City/xd=135", "City/xm=31",
        "System/szTextAppeard=", "System/SymbolSize=2", "LastData/MapFigure=0", "LastData/PaletteNo=0",
        "LastData/ColorStep=1", "LastData/CstlnColor=10", "LastData/PrfCstClr=18", "LastData/Lake=0",
        "LastData/Reservoir=0", "LastData/MapBoundary=1", "LastData/LinkPoint=1", "System/SiteNameDisplay=1",
        "System/SiteNamePopup=0", "System/DataSouce=0", "System/DataFileTitle=HD(共通領域)",
        "System/PointDisplayFlag=14", "LastData/MapMode=9", "System/PicturePositon=1", "System/Screen=0",
        "System/PrfMpData=0", "System/MapPjctn=1", "System/Submarine=", "System/BkGrndR=7", "System/BkGrndG=8",
        "System/BkGrndB=9", "System/MouseDrag=1", "System/MapProjection=0", "System/ClipIndexMap=0",
        "System/StartWhiteMap=off",
    };
    EXPECT_EQ(recorder.writes, expected);

    // Edited regions come right after the last map, region by region.
    doc->registered.m_nDivisionEdited = 1;
    recorder.writes.clear();
    doc->WriteSettingsBack(recorder);
    // Each of the six regions gives five writes, from index 3 to 32: Div0 is at 3, swY0 at 4, and
    // neX5 at 3 + 5 × 5 + 4 = 32, so City/Depature moves to 33.
    ASSERT_GT(recorder.writes.size(), 33u);
    EXPECT_EQ(recorder.writes[3], "Division/Div0=兵庫");
    EXPECT_EQ(recorder.writes[4], "Division/swY0=34.0000");
    EXPECT_EQ(recorder.writes[32], "Division/neX5=137.0000");
    EXPECT_EQ(recorder.writes[33], "City/Depature=大阪");
}

// Alone on its profile a run writes back every value it holds, also one it holds as it started
// with where the file has another form of it (out of range, blanks, a list).
TEST_F(DocumentProfile, AloneOnItsProfileARunWritesBackEveryValueItHolds)
{
    // The profile is seeded with values that are out of range (MapFrame 7, BkGrndR 300), padded
    // with blanks (" 1 ") or written as a list ("a, b"), then read anew so the document sees these
    // bytes.
    WriteBytes(ProfileFile(), "[LastData]\nMapFrame=7\nLake= 1 \nPaletteNo=a, b\n\n[System]\nBkGrndR=300\n");
    vd::ProfileStore::rereadFiles();
    auto doc = std::make_unique<CVeldoranDoc>();
    RecordingWriter recorder;
    // The recorder catches what the run holds, and reset() then lets the destructor write the same
    // values to the real profile.
    doc->WriteSettingsBack(recorder);
    doc.reset();
    vd::ProfileStore::rereadFiles();
    // Each recorded write is split at the first '/' and the first '='; for example
    // "LastData/Lake=1" gives section LastData, key Lake and value 1, and the profile must now
    // hold exactly that text.
    for (const std::string& write : recorder.writes) {
        const auto slash = write.find('/');
        const auto equals = write.find('=');
        EXPECT_EQ(profile.getString(write.substr(0, slash), write.substr(slash + 1, equals - slash - 1), "none"),
                  write.substr(equals + 1)) << write;
    }
    // The padded " 1 " was rewritten as the plain "Lake=1" line in the file's bytes.
    EXPECT_NE(ReadBytes(ProfileFile()).find("Lake=1\n"), std::string::npos);
}

// Every key that the constructor reads is seeded with a value other than its default; the test
// then checks that each one reaches its member and that no key is added.
TEST_F(DocumentProfile, EveryStoredKeyIsReadIntoItsMember)
{
    const std::string app = vd::applicationFolder();
    // The named place-name file exists, so the stored SiteNameFile is kept; compare the missing
    // gone.dat in the fallback test, which is replaced.
    WriteBytes(Home() / "mine.dat", "x\r\n");
    const struct { const char* key; int value; } systemInts[] = {
        {"DataSouce", 2}, {"KindData", 5}, {"BackGrandColor", 0}, {"BmpBackground", 3}, {"KeyCount1", 2},
        {"KeyCount2", 4}, {"KeyCount3", 0}, {"KeyCount4", 6}, {"KeyCount5", 7}, {"KeyCount6", 9},
        {"SymbolSize", 3}, {"PointDisplayFlag", 7}, {"SiteNameDisplay", 1}, {"SiteNamePopup", 1},
        {"JpegProcess", 0}, {"MapProjection", 2}, {"ClipIndexMap", 1}, {"PicturePositon", 4},
        {"BkGrndR", 10}, {"BkGrndG", 20}, {"BkGrndB", 30}, {"Screen", 2}, {"PrfMpData", 1},
        {"MapPjctn", 0}, {"MouseDrag", 0},
    };
    for (const auto& v : systemInts)
        profile.writeInt("System", v.key, v.value);
    const struct { const char* section; const char* key; const char* value; } texts[] = {
        {"System", "AppDir", app.c_str()}, {"System", "CityBorderDir", "D:\\CITY\\"}, {"System", "CoastlineDir", "D:\\CST\\"},
        {"System", "Tyuuki", "D:\\t.csv"}, {"System", "Koukyou", "D:\\k.csv"}, {"System", "DataFileTitle", "HD(関西)"},
        {"System", "Key1", "城"}, {"System", "Key2", "滝"}, {"System", "Key3", "橋"}, {"System", "Ctgry0", "a"},
        {"System", "Ctgry1", "b"}, {"System", "Ctgry2", "c"}, {"System", "Ctgry3", "d"},
        {"System", "StartWhiteMap", "on"}, {"System", "szTextAppeard", "Dialog"}, {"System", "Viewer", "Z:\\usr\\bin\\eog"},
        {"System", "Editer", "Z:\\usr\\bin\\kate"}, {"System", "Submarine", "D:\\SEA\\"}, {"System", "MapName", "東京"},
        {"System", "District", "関東"}, {"City", "Depature", "名古屋"},
        {"Division", "Div4", "紀伊"}, {"Division", "swY4", "33.0000"},
    };
    for (const auto& t : texts)
        profile.writeString(t.section, t.key, t.value);
    // Written on its own because its value is built from the application folder.
    profile.writeString("System", "SiteNameFile", app + "mine.dat");
    const struct { const char* key; int value; } lastInts[] = {
        {"MapFrame", 1}, {"MapFigure", 2}, {"PaletteNo", 5}, {"ColorStep", 3}, {"CstlnColor", 4},
        {"PrfCstClr", 6}, {"Lake", 1}, {"Reservoir", 1}, {"MapMode", 49}, {"MapBoundary", 0}, {"LinkPoint", 0},
    };
    for (const auto& v : lastInts)
        profile.writeInt("LastData", v.key, v.value);
    for (const auto& [key, value] : {std::pair{"yd", 35}, {"ym", 10}, {"xd", 136}, {"xm", 54}})
        profile.writeInt("City", key, value);
    const std::set<std::string> before = ProfileKeys();

    auto doc = std::make_unique<CVeldoranDoc>();
    EXPECT_EQ(ProfileKeys(), before); // every value was there: nothing is added
    EXPECT_EQ(doc->registered.m_nDataSource, 2);
    // DataSouce 2 selects SOURCE\Source2.dat, and the stored title is kept because the source is
    // not 0.
    EXPECT_EQ(doc->registered.m_strDataFile, app + "SOURCE\\Source2.dat");
    EXPECT_EQ(doc->registered.m_strDataFileTitle, "HD(関西)");
    EXPECT_EQ(doc->repaint.m_nCdRomPrompt, 0);
    EXPECT_EQ(doc->spec.m_nKindData, 5);
    EXPECT_EQ(doc->environment.m_nBackGrandColor, 0);
    EXPECT_EQ(doc->environment.m_nBmpBackground, 3);
    EXPECT_EQ(doc->folders.m_strCityBorderDir, "D:\\CITY\\");
    EXPECT_EQ(doc->folders.m_strCoastlineDir, "D:\\CST\\");
    EXPECT_EQ(doc->environment.m_strAnnotationTable, "D:\\t.csv");
    EXPECT_EQ(doc->environment.m_strPublicFacilityTable, "D:\\k.csv");
    EXPECT_EQ(doc->environment.m_strSiteNameFile, app + "mine.dat");
    EXPECT_EQ(doc->environment.m_strKey1, "城");
    EXPECT_EQ(doc->environment.m_strKey3, "橋");
    EXPECT_EQ(doc->environment.m_strCtgry3, "d");
    EXPECT_EQ(doc->environment.m_anKeyCount, (std::array<int, 6>{2, 4, 0, 6, 7, 9})); // a stored 0 stays 0
    EXPECT_EQ(doc->spec.m_nSymbolSize, 3);
    EXPECT_EQ(doc->spec.m_nPointDisplayFlag, 7);
    EXPECT_EQ(doc->spec.m_nSiteNameDisplay, 1);
    EXPECT_EQ(doc->spec.m_nSiteNamePopup, 1);
    // Follows the stored SiteNamePopup of 1; on a first run both are 0.
    EXPECT_EQ(doc->spec.m_nPlaceNamePopupActive, 1);
    EXPECT_EQ(doc->environment.m_strStartWhiteMap, "on");
    EXPECT_EQ(doc->environment.m_strTextAppear, "Dialog");
    EXPECT_EQ(doc->environment.m_strViewer, "Z:\\usr\\bin\\eog");
    EXPECT_EQ(doc->environment.m_strEditor, "Z:\\usr\\bin\\kate");
    EXPECT_EQ(doc->environment.m_nJpegProcess, 0);
    EXPECT_EQ(doc->position.m_nMapProjection, 2);
    EXPECT_EQ(doc->position.m_nClipIndexMap, 1);
    EXPECT_EQ(doc->folders.m_strSubmarineDir, "D:\\SEA\\");
    EXPECT_EQ(doc->position.m_strMapName, "東京");
    EXPECT_EQ(doc->position.m_strDistrict, "関東");
    EXPECT_EQ(doc->environment.m_nPicturePosition, 4);
    // The copy members take the same value that was read.
    EXPECT_EQ(doc->environment.m_nPicturePositionCopy, 4);
    EXPECT_EQ(doc->colours.m_crBackground, vd::RGB(10, 20, 30));
    EXPECT_EQ(doc->environment.m_nScreen, 2);
    EXPECT_EQ(doc->environment.m_nPrfMpData, 1);
    EXPECT_EQ(doc->position.m_nMapPjctn, 0);
    EXPECT_EQ(doc->pointer.m_nMouseDrag, 0);
    EXPECT_EQ(doc->position.m_nMapFrame, 1);
    EXPECT_EQ(doc->position.m_nMapFrameCopy, 1);
    EXPECT_EQ(doc->position.m_nMapFigure, 2);
    EXPECT_EQ(doc->position.m_nMapFigureCopy, 2);
    EXPECT_EQ(doc->colours.m_nPaletteNo, 5);
    EXPECT_EQ(doc->colours.m_nColorStep, 3);
    EXPECT_EQ(doc->colours.m_nCstlnColor, 4);
    EXPECT_EQ(doc->colours.m_nPrfCstClr, 6);
    EXPECT_EQ(doc->spec.m_nLake, 1);
    EXPECT_EQ(doc->spec.m_nReservoir, 1);
    EXPECT_EQ(doc->position.m_nMapMode, 49);
    EXPECT_EQ(doc->spec.m_nMapBoundary, 0);
    EXPECT_EQ(doc->spec.m_nLinkPoint, 0);
    EXPECT_EQ(doc->spec.m_strDepature, "名古屋");
    EXPECT_EQ(doc->spec.m_dDepLatDeg, 35);
    EXPECT_EQ(doc->spec.m_dDepLatMin, 10);
    EXPECT_EQ(doc->spec.m_dDepLonDeg, 136);
    EXPECT_EQ(doc->spec.m_dDepLonMin, 54);
    EXPECT_EQ(doc->registered.m_astrDivName[4], "紀伊");
    EXPECT_EQ(doc->registered.m_astrDivSwY[4], "33.0000");
    // swX4 was not stored, so it keeps its default even though other keys of region 4 were; each
    // region key falls back on its own.
    EXPECT_EQ(doc->registered.m_astrDivSwX[4], "135.0000");
    // A departure city was stored: the default city file is not written.
    EXPECT_FALSE(fs::exists(Home() / "MAPELMNT" / "DPRTCITY.DAT"));
}

// With DataSouce 0 the stored title is ignored in favour of the built-in one, and a SiteNameFile
// that names a missing file is replaced by placenmn.dat, both in the member and in the profile.
TEST_F(DocumentProfile, DataSourceAndPlaceNameFileFallBacks)
{
    profile.writeInt("System", "DataSouce", 0);
    profile.writeString("System", "DataFileTitle", "CD(無視)");
    profile.writeString("System", "SiteNameFile", vd::applicationFolder() + "gone.dat");
    auto doc = std::make_unique<CVeldoranDoc>();
    EXPECT_EQ(doc->registered.m_strDataFileTitle, "HD(共通領域)");
    EXPECT_EQ(doc->repaint.m_nCdRomPrompt, 0);
    EXPECT_EQ(doc->environment.m_strSiteNameFile, vd::applicationFolder() + "placenmn.dat");
    EXPECT_EQ(profile.getString("System", "SiteNameFile"), vd::applicationFolder() + "placenmn.dat");
}

// An AppDir that differs from the real application folder is overwritten in the member and in the
// profile.
TEST_F(DocumentProfile, AStoredApplicationFolderOfAnotherPlaceIsReplaced)
{
    profile.writeString("System", "AppDir", "C:\\VELDORAN\\");
    auto doc = std::make_unique<CVeldoranDoc>();
    EXPECT_EQ(doc->folders.m_strAppDir, vd::applicationFolder());
    EXPECT_EQ(profile.getString("System", "AppDir"), vd::applicationFolder());
}

// Built without the fixture, so only the overrides below change where the libraries are sought;
// TOVENDLG is found on the library path.
TEST(DocumentLibraries, AMissingDovanneIsReportedAndConstructionGoesOn)
{
    auto script = vd::ui::Script::install();
    InstallFakeEditor();
    // The built libraries lie on the test's library path; these names point nowhere.
    vd::LibraryLoader::setOverride("Dovanne.dll", "/nonexistent/libdovanne.so");
    vd::LibraryLoader::setOverride("Pelmora.DLL", "/nonexistent/libpelmora.so");
    // Construction finishes even though both libraries fail to load.
    auto doc = std::make_unique<CVeldoranDoc>();
    // Exactly one box appears: Dovanne's failure is reported and Pelmora's is not.
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_NE(script->messageBoxes()[0].text.find("Can't load Dovanne.dll."), std::string::npos);
    // Only the icon bits of the style are compared, selected with MB_ICONMASK.
    EXPECT_EQ(script->messageBoxes()[0].style & vd::MB_ICONMASK, vd::MB_ICONEXCLAMATION);
    EXPECT_EQ(doc->position.m_strMapName, "京都及大阪");
    // Without Pelmora the layer settings files stay missing; nothing else depends on it.
    EXPECT_FALSE(fs::exists(Home() / "DddMFile.dat"));
    EXPECT_TRUE(fs::exists(Home() / "MAPFILE.DAT"));
}

} // namespace
