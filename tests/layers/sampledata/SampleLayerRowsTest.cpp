// The sample rows of KSJ\SAMPLE.DAT installed into a settings file: same key replaced, other
// lines kept, new keys appended, "@:" expanded to the application folder; nothing without
// SAMPLE.DAT. Every file row of the bundled SAMPLE.DAT names files that are bundled.
#include "app/layers/SampleLayerRows.h"
#include "platform/fs/PathResolver.h"
#include "platform/fs/TextReader.h"
#include "platform/text/Cp932.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each test starts from an emptied folder under VELDORAN_HOME with a KSJ subfolder, so rows or
// settings files left by an earlier test cannot change the result.
class SampleLayerRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "KSJ");
    }
    void Write(const fs::path& name, const std::vector<std::string>& lines) const
    {
        // Lines are written as CP932 with CRLF, in binary mode so nothing translates the line
        // ends.
        std::ofstream out(folder_ / name, std::ios::binary);
        for (const std::string& line : lines)
            out << vd::utf8ToCp932(line) << "\r\n";
    }
    std::vector<std::string> Read(const std::string& name) const
    {
        // A missing file reads as an empty list, so the tests check existence separately with
        // fs::exists.
        return vd::readTextLines(AppDir() + name).value_or(std::vector<std::string>{});
    }
    // This Windows form with its trailing backslash is what "@:" expands to in the expected rows.
    std::string AppDir() const { return vd::toWindowsPath(folder_.string()).value_or("") + "\\"; }

    fs::path folder_ = fs::path(std::getenv("VELDORAN_HOME")) / "sample-rows";
};

TEST_F(SampleLayerRows, ReplacesTheSameKeyKeepsOthersAndExpandsTheFolder)
{
    // The file name before the space is matched without case, so "dddmfile.DAT" also targets
    // DddMFile.dat. Rows for other files, rows without a key and text without a space are ignored.
    Write("KSJ/SAMPLE.DAT", {"DddMFile.dat T1_2=河川", "dddmfile.DAT F1_2=@:KSJ\\(RIVER_S_)",
                             "DddPFile.dat T1_1=公共施設", "not a row", "DddMFile.dat no key"});
    Write("DddMFile.dat", {"; the user's comment", "T1_1=道路", "T1_2=", "C1_2=3"});
    InstallSampleLayerRows(AppDir(), "DddMFile.dat");
    // T1_2 is replaced where it stood, while the comment, T1_1 and C1_2 keep their order. The new
    // key F1_2 is appended at the end.
    EXPECT_EQ(Read("DddMFile.dat"), (std::vector<std::string>{"; the user's comment", "T1_1=道路", "T1_2=河川",
                                                                "C1_2=3", "F1_2=" + AppDir() + "KSJ\\(RIVER_S_)"}));
}

TEST_F(SampleLayerRows, NothingChangesWithoutSampleRows)
{
    Write("DddPFile.dat", {"T1_1=", "F1_1="});
    InstallSampleLayerRows(AppDir(), "DddPFile.dat");
    EXPECT_EQ(Read("DddPFile.dat"), (std::vector<std::string>{"T1_1=", "F1_1="}));
    // Rows for another file only.
    Write("KSJ/SAMPLE.DAT", {"DddMFile.dat T1_2=河川"});
    InstallSampleLayerRows(AppDir(), "DddPFile.dat");
    EXPECT_EQ(Read("DddPFile.dat"), (std::vector<std::string>{"T1_1=", "F1_1="}));
    // A settings file that is missing stays missing.
    InstallSampleLayerRows(AppDir(), "DddMFile.dat");
    EXPECT_FALSE(fs::exists(folder_ / "DddMFile.dat"));
}

TEST_F(SampleLayerRows, AMissingFileIsCreatedOnlyWhenAskedAndOnlyWithRows)
{
    Write("KSJ/SAMPLE.DAT", {"DDFTFILE.DAT F1_4=@:KSJ\\LAKE_S.TXT"});
    // Passing true allows a missing settings file to be created, but only when SAMPLE.DAT has rows
    // for it, and DDDSFILE.DAT has none.
    InstallSampleLayerRows(AppDir(), "DDDSFILE.DAT", true);
    EXPECT_FALSE(fs::exists(folder_ / "DDDSFILE.DAT"));
    InstallSampleLayerRows(AppDir(), "DDFTFILE.DAT");
    EXPECT_FALSE(fs::exists(folder_ / "DDFTFILE.DAT"));
    InstallSampleLayerRows(AppDir(), "DDFTFILE.DAT", true);
    EXPECT_EQ(Read("DDFTFILE.DAT"), (std::vector<std::string>{"F1_4=" + AppDir() + "KSJ\\LAKE_S.TXT"}));
}

TEST(BundledSampleRows, EveryFileRowNamesBundledFiles)
{
    const auto rows =
        vd::readTextLines(vd::toWindowsPath(vd::test::sampleDataDir()).value_or("") + "\\KSJ\\SAMPLE.DAT");
    ASSERT_TRUE(rows.has_value());
    int fileRows = 0;
    for (const std::string& row : *rows) {
        // The marker "=@:KSJ\" is 7 characters, hence the file name starts at at + 7.
        const std::size_t at = row.find("=@:KSJ\\");
        if (at == std::string::npos)
            continue;
        ++fileRows;
        std::string name = row.substr(at + 7);
        // "(STEM)" names the per-prefecture files STEM + pp + ".txt".
        if (name.starts_with("(")) {
            // For example, "(RIVER_S_)" becomes "RIVER_S_", and RIVER_S_01.txt through
            // RIVER_S_47.txt are tried until one exists.
            const std::string stem = name.substr(1, name.size() - 2);
            bool any = false;
            for (int code = 1; code <= 47 && !any; ++code)
                any = fs::exists(fs::path(vd::test::sampleDataDir()) / "KSJ" /
                                 (stem + (code < 10 ? "0" : "") + std::to_string(code) + ".txt"));
            EXPECT_TRUE(any) << row;
        } else {
            EXPECT_TRUE(fs::exists(fs::path(vd::test::sampleDataDir()) / "KSJ" / name)) << row;
        }
    }
    // The exact count ties the test to the bundled SAMPLE.DAT.
    EXPECT_EQ(fileRows, 10);
}

} // namespace
