// Which files of a folder convert, into which slot and under which name, the closing message
// that names what was refused or could not be written, and what a stopped or killed conversion
// leaves in the output folder.
#include "municipal/conversion/FolderConversion.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "tests/municipal/conversion/SourceFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace fixtures;
using municipal::SourceTheme;

namespace {

// Makes the named subfolder of the application folder, with any missing parents, and returns its
// path. An existing folder is kept as it is, with whatever files it already holds.
std::filesystem::path Folder(const std::string& name)
{
    const std::filesystem::path folder = vd::applicationFolderPath() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

TEST(SourceFolder, NamesAndSlotsFollowTheSourceName)
{
    // In each case the source name gives both the output name and the slot. The upper-case rows
    // show that letter case in the source name does not change the output. For example,
    // "C23-59L-05.TXT" gives "Ln59l_05.dat" and slot 5, so the two-digit slot text keeps its
    // leading zero in the name while the slot number drops it.
    struct Case {
        const char* source;
        SourceTheme theme;
        const char* output;
        int slot;
    } cases[] = {
        {"n03-001-13.txt", SourceTheme::AdministrativeArea, "Pg001_13.dat", 13},
        {"N03-001-27.TXT", SourceTheme::AdministrativeArea, "Pg001_27.dat", 27},
        {"c23-59l-13.txt", SourceTheme::Coastline, "Ln59l_13.dat", 13},
        {"C23-59L-05.TXT", SourceTheme::Coastline, "Ln59l_05.dat", 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(municipal::OutputFileName(c.source, c.theme), c.output);
        EXPECT_EQ(municipal::PrefectureSlot(c.source), c.slot);
    }
}

TEST(SourceFolder, ThePlanKeepsSlotOrderAndRefusesByName)
{
    const auto folder = Folder("plan");
    // The folder holds one file of each kind: slots 27 and 25 (the 25 in upper case), slot 60, a
    // second file for slot 25, a name outside the pattern, a coastline file and a ".bak" file.
    for (const char* name : {"n03-001-27.txt", "N03-001-25.TXT", "n03-001-60.txt", "n03-dup-25.txt", "readme.txt",
                             "c23-59l-25.txt", "n03-001-26.txt.bak"})
        WriteFile((folder / name).string(), "x");
    // A directory whose name fits the pattern ends up neither kept nor refused in the expectations
    // below.
    std::filesystem::create_directory(folder / "n03-dir-24.txt");

    // This folder text ends in a backslash; the later tests also pass folder texts without one.
    const municipal::SourcePlan plan = municipal::PlanSourceFolder(vd::applicationFolder() + "plan\\", SourceTheme::AdministrativeArea);
    std::vector<std::string> kept;
    for (const municipal::SourceFile& f : plan.files)
        kept.push_back(f.name + ">" + f.outputName);
    // Kept files come out in slot order (25, 26, 27), not in name or writing order. The ".bak"
    // name still fits the pattern and is kept. The readme and the coastline file appear in neither
    // list.
    EXPECT_EQ(kept, (std::vector<std::string>{"N03-001-25.TXT>Pg001_25.dat", "n03-001-26.txt.bak>Pg001_26.dat",
                                               "n03-001-27.txt>Pg001_27.dat"}));
    ASSERT_EQ(plan.refused.size(), 2u);
    EXPECT_EQ(plan.refused[0].name, "n03-001-60.txt");
    EXPECT_EQ(plan.refused[1].name, "n03-dup-25.txt");
    // The duplicate's reason names the file that already holds slot 25. Here the upper-case
    // N03-001-25.TXT keeps the slot and n03-dup-25.txt is refused.
    EXPECT_NE(plan.refused[1].reason.find("N03-001-25.TXT"), std::string::npos);

    // Names run from n03-000-00 to n03-060-00, with slot i % 60. So slots 0 to 59 each appear
    // once, and i = 60 gives slot 00 a second time. The 60 kept files show that slot 0 is
    // accepted, while slot 60 was refused above.
    const auto many = Folder("many");
    for (int i = 0; i < 61; ++i)
        WriteFile((many / vd::format("n03-%03d-%02d.txt", i, i % 60)).string(), "x");
    const municipal::SourcePlan full = municipal::PlanSourceFolder(vd::applicationFolder() + "many\\", SourceTheme::AdministrativeArea);
    EXPECT_EQ(full.files.size(), 60u);
    ASSERT_EQ(full.refused.size(), 1u);
    EXPECT_EQ(full.refused[0].name, "n03-060-00.txt");
}

TEST(SourceFolder, TheClosingMessageNamesWhatFailed)
{
    // An empty folder text converts nothing, not even in the working folder.
    const municipal::FolderConversionReport unset = municipal::ConvertSourceFolder("", SourceTheme::AdministrativeArea);
    EXPECT_FALSE(unset.folderSet);
    // This relative path is checked in the current working directory, so even there no output
    // folder may be made.
    EXPECT_FALSE(std::filesystem::exists("CityPlgn"));
    EXPECT_EQ(municipal::ClosingMessage(unset, SourceTheme::AdministrativeArea),
              "行政界・海岸線のフォルダが指定されていません。");

    // CityPlgn cannot be made: a file has its name.
    const auto folder = Folder("blocked");
    WriteFile((folder / "n03-001-25.txt").string(), AdministrativeFixture());
    WriteFile((folder / "n03-001-99.txt").string(), AdministrativeFixture());
    // A plain file named CityPlgn stands where the output folder must be made, so the write of
    // Pg001_25.dat fails.
    WriteFile((folder / "CityPlgn").string(), "in the way");
    const auto report = municipal::ConvertSourceFolder(vd::applicationFolder() + "blocked", SourceTheme::AdministrativeArea);
    // The failed write still counts toward the prefecture number (1). The folder text was given
    // without a backslash, yet the listed folder ends in one. The slot-99 file is listed with its
    // reason.
    EXPECT_EQ(municipal::ClosingMessage(report, SourceTheme::AdministrativeArea),
              "変換が終りました。  (都道府県数=1)\n\n書き込んだフォルダ:\n  " + vd::applicationFolder() +
                  "blocked\\CityPlgn\\\n\n書き込めなかったファイル:\n  " + vd::applicationFolder() +
                  "blocked\\CityPlgn\\Pg001_25.dat\n\n変換しなかったファイル:\n  n03-001-99.txt (都道府県番号 99 は範囲外)");

    std::filesystem::remove(folder / "CityPlgn");
    // With the blocking file removed, the same folder, this time given with a trailing backslash,
    // converts, and the output matches the expected content.
    const auto written = municipal::ConvertSourceFolder(vd::applicationFolder() + "blocked\\", SourceTheme::AdministrativeArea);
    EXPECT_TRUE(written.failedOutputs.empty());
    EXPECT_EQ(ReadFile((folder / "CityPlgn" / "Pg001_25.dat").string()), ExpectedAdministrativeFile());
}

// An observer that asks to stop (the program is ending) stops the conversion between two files:
// the outputs written are whole, no further one is begun and nothing half-written is left.
TEST(SourceFolder, AStopBetweenFilesLeavesWholeOutputsOnly)
{
    // StopAfter keeps the done count from the latest fileStarted and asks to stop once that count
    // reaches the limit given. The expectations below need the count to end at 2, with exactly two
    // outputs written.
    struct StopAfter : municipal::ConversionObserver {
        explicit StopAfter(int files) : files(files) {}
        void fileStarted(const std::string&, int done, int) override { started = done; }
        bool stopRequested() override { return started >= files; }
        int files;
        int started = 0;
    };
    const auto folder = Folder("stopped");
    for (const char* slot : {"25", "26", "27", "28"})
        WriteFile((folder / ("n03-001-" + std::string(slot) + ".txt")).string(), AdministrativeFixture());
    StopAfter observer(2);
    const auto report =
        municipal::ConvertSourceFolder(vd::applicationFolder() + "stopped", SourceTheme::AdministrativeArea, &observer);
    EXPECT_TRUE(report.stopped);
    EXPECT_EQ(report.prefectures, 2);
    EXPECT_EQ(observer.started, 2);
    std::vector<std::string> outputs;
    // Every file left in CityPlgn must have the full expected content, and the sorted listing must
    // hold only the two outputs. So no later output and no temporary file may remain.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "CityPlgn")) {
        outputs.push_back(entry.path().filename().string());
        EXPECT_EQ(ReadFile(entry.path().string()), ExpectedAdministrativeFile()) << entry.path();
    }
    std::sort(outputs.begin(), outputs.end());
    EXPECT_EQ(outputs, (std::vector<std::string>{"Pg001_25.dat", "Pg001_26.dat"}));
}

// A conversion killed mid-file leaves its temporary output in a folder that may lie outside the
// application folder: the next conversion into that folder removes it and keeps the files there.
TEST(SourceFolder, TheNextConversionRemovesWhatAKilledOneLeft)
{
    // A sibling of the application folder, so the cleanup must not depend on the output lying
    // inside the application folder.
    const std::filesystem::path folder = vd::applicationFolderPath().parent_path() / "elsewhere";
    std::filesystem::create_directories(folder / "CityPlgn");
    WriteFile((folder / "n03-001-25.txt").string(), AdministrativeFixture());
    // A leftover temporary output: a leading dot, the output name and a hex suffix ending in
    // ".tmp".
    WriteFile((folder / "CityPlgn" / ".Pg001_25.dat.0123456789abcdef.tmp").string(), "half a file");
    // An output from an earlier run for another slot, which the new run must leave untouched.
    WriteFile((folder / "CityPlgn" / "Pg001_27.dat").string(), "converted before");

    const auto report =
        municipal::ConvertSourceFolder(vd::ui::toWindowsForm(folder.string()), SourceTheme::AdministrativeArea);
    EXPECT_TRUE(report.failedOutputs.empty());
    std::vector<std::string> outputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "CityPlgn"))
        outputs.push_back(entry.path().filename().string());
    std::sort(outputs.begin(), outputs.end());
    // Only the two ".dat" names remain, so the temporary file was removed and slot 25 was written
    // whole.
    EXPECT_EQ(outputs, (std::vector<std::string>{"Pg001_25.dat", "Pg001_27.dat"}));
    EXPECT_EQ(ReadFile((folder / "CityPlgn" / "Pg001_27.dat").string()), "converted before");
}
