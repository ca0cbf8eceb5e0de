/*
 * Checks that building a document writes each missing default data file below the application
 * folder as CP932 text with CRLF lines. Files that already exist, under any case of their names,
 * are left untouched. The palette list comes from the profile's Plt entries when there are any.
 * FileExists reports 1 for an openable file and -1 otherwise. Each test sets up its files and
 * profile first and then constructs a fresh document, because the files are written during
 * construction.
 */
#include "DocumentTestSupport.h"
#include "app/document/FileExists.h"
#include "app/document/VeldoranDoc.h"
#include "platform/text/Cp932.h"

#include <gtest/gtest.h>

namespace {

using namespace doctest;

class DocumentDefaultFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        script = vd::ui::Script::install();
        UseBuiltLibraries();
        InstallFakeEditor();
    }
    std::shared_ptr<vd::ui::Script> script;
};

// Builds expected bytes the way the default files are written: CRLF after each line, then
// conversion from UTF-8 to CP932.
std::string Cp932Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return vd::utf8ToCp932(text);
}

TEST_F(DocumentDefaultFiles, AFirstRunWritesEveryMissingDefaultFile)
{
    auto doc = std::make_unique<CVeldoranDoc>();
    const std::string elements = vd::applicationFolder() + "MAPELMNT\\";
    EXPECT_EQ(ReadBytes(Home() / "MAPFILE.DAT"), Cp932Lines({"京都及大阪"}));
    EXPECT_EQ(ReadBytes(Home() / "MAPELMNT" / "PFCTRFL.DAT"),
              Cp932Lines({elements + "甲子園82.DAT", elements + "県別人口.DAT", elements + "県別面積.DAT"}));
    EXPECT_EQ(ReadBytes(Home() / "MAPELMNT" / "DPRTCITY.DAT"),
              Cp932Lines({"東京@35.4200@139.4930", "大阪@34.4059@135.3121"}));
    EXPECT_EQ(ReadBytes(Home() / "PALETTE" / "PLTTFILE.DAT"),
              Cp932Lines({"地図帳(通常)$ATLAS1.PLT", "地図帳(明るい)$ATLAS2.PLT", "地図帳(高度帯)$ATLAS3.PLT",
                          "緑色(ﾎﾟﾘｸﾛｰﾑ)$ATLAS4.PLT", "緑色(ﾓﾉｸﾛｰﾑ)$ATLAS5.PLT", "灰色(ﾓﾉｸﾛｰﾑ)$ATLAS6.PLT",
                          "黄金(ﾓﾉｸﾛｰﾑ)$ATLAS7.PLT", "ﾗﾝﾄﾞｻｯﾄ(合成)$ATLAS8.PLT"}));
    // Pelmora wrote the four layer settings files.
    for (const char* name : {"DddMFile.dat", "DddSFile.dat", "DddPFile.dat", "DdMsFile.dat"})
        EXPECT_TRUE(fs::exists(Home() / name)) << name;
    // Eleven bytes cover "T1_1=" (5), the two-character name in CP932 (4) and CRLF (2).
    EXPECT_EQ(ReadBytes(Home() / "DddMFile.dat").substr(0, 11), vd::utf8ToCp932("T1_1=道路\r\n"));
}

TEST_F(DocumentDefaultFiles, ExistingFilesAreLeftAloneWhateverTheirCase)
{
    const std::string mine = "mine\r\n";
    // Lower- and mixed-case names must still count as the default files.
    for (const char* name : {"mapfile.dat", "MAPELMNT/pfctrfl.dat", "PALETTE/PlttFile.dat", "DDDMFILE.DAT"})
        WriteBytes(Home() / name, mine);
    vd::ProfileStore().writeString("System", "MapName", "東京");
    auto doc = std::make_unique<CVeldoranDoc>();
    for (const char* name : {"mapfile.dat", "MAPELMNT/pfctrfl.dat", "PALETTE/PlttFile.dat", "DDDMFILE.DAT"})
        EXPECT_EQ(ReadBytes(Home() / name), mine) << name;
    // No upper-case file is created beside an existing lower-case one.
    EXPECT_FALSE(fs::exists(Home() / "MAPFILE.DAT"));
    EXPECT_FALSE(fs::exists(Home() / "DddMFile.dat"));
    // The point file was missing on its own: it is written, the user's line file is kept.
    EXPECT_TRUE(fs::exists(Home() / "DddPFile.dat"));
}

TEST_F(DocumentDefaultFiles, PaletteListComesFromTheProfileWhenItHoldsOne)
{
    vd::ProfileStore profile;
    profile.writeString("Palette", "Plt1", "私の色$MINE.PLT");
    profile.writeString("Palette", "Plt2", "海$SEA.PLT");
    // Plt3 is absent, so reading stops after Plt2 and Plt4 never appears in the list.
    profile.writeString("Palette", "Plt4", "never read$X.PLT");
    vd::ProfileStore().writeString("System", "MapName", "札幌");
    auto doc = std::make_unique<CVeldoranDoc>();
    EXPECT_EQ(ReadBytes(Home() / "PALETTE" / "PLTTFILE.DAT"), Cp932Lines({"私の色$MINE.PLT", "海$SEA.PLT"}));
    // The profile's MapName becomes the map list's only line.
    EXPECT_EQ(ReadBytes(Home() / "MAPFILE.DAT"), Cp932Lines({"札幌"}));
}

TEST_F(DocumentDefaultFiles, FileExistsTellsOpenableFiles)
{
    WriteBytes(Home() / "Here.dat", "x");
    const std::string app = vd::applicationFolder();
    // The file was written as Here.dat and is found as here.DAT.
    EXPECT_EQ(FileExists(app + "here.DAT"), 1);
    EXPECT_EQ(FileExists(app + "missing.dat"), -1);
    // A folder path and an empty name both give -1.
    EXPECT_EQ(FileExists(app), -1);
    EXPECT_EQ(FileExists(""), -1);
}

} // namespace
