// Two windows (processes of their own) over one application folder, at once and without pause:
// each registers and deletes titles, chooses one to show, and registers and deletes points in it,
// as the data file dialog and the registration flows do. Afterwards every point is in its own
// title's file (or, its title deleted, among that title's kept points), and every point a window
// reported written and did not delete is there exactly once.
//
// The normal suite runs it for a few seconds; VELDORAN_TWO_WINDOWS_SECONDS=60 runs it for a minute.
#include "app/registration/PointDataFileHold.h"
#include "app/registration/PointDataFileWrites.h"
#include "dialogs/files/BinderFile.h"
#include "platform/fs/rewrite/LockWait.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/app/doc/DocumentTestSupport.h"
#include "userdata/RecordLines.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace twowindowsdatafiles {

namespace fs = std::filesystem;

constexpr const char* kCommonArea = "HD(共通領域)";

int RunSeconds()
{
    const char* set = std::getenv("VELDORAN_TWO_WINDOWS_SECONDS");
    const int seconds = set ? std::atoi(set) : 0;
    return seconds > 0 ? seconds : 3;
}

std::string SourceFolder() { return vd::applicationFolder() + "SOURCE\\"; }

// The fields of a point line: its name and item (the title it was registered under).
struct PointLine {
    std::string name, item;
};
PointLine Fields(const std::string& line)
{
    std::size_t at = 0;
    std::vector<std::string> fields;
    while (fields.size() < 4) {
        const std::size_t blank = line.find(' ', at);
        fields.push_back(line.substr(at, blank - at));
        if (blank == std::string::npos)
            break;
        at = blank + 1;
    }
    fields.resize(4);
    return {fields[0], fields[3]};
}

// One window's run: what it did, one line each, "+name" for a point written, "-name" for one
// deleted, in the log file it leaves.
void RunWindow(int window, std::chrono::steady_clock::time_point end, const fs::path& log)
{
    // No window of this process is painted while it waits for a lock.
    vd::setLockWaitTick({});
    std::mt19937 dice{unsigned(getpid())};
    std::ofstream out(log);
    const std::string source = SourceFolder();
    const std::string catalogue = source + "BINDER.DAT";
    RegisteredData shown;
    shown.m_nDataSource = 0;
    shown.m_strDataFileTitle = kCommonArea;
    shown.m_strDataFile = source + "history.dat";
    std::vector<std::pair<std::string, std::string>> mine; // the points this window wrote, with their titles
    for (int step = 0; std::chrono::steady_clock::now() < end; ++step) {
        const int action = int(dice() % 100);
        if (action < 8) {
            (void)RegisterBinderTitle(catalogue, "W" + std::to_string(window) + "_" + std::to_string(step));
        } else if (action < 18) {
            const std::vector<std::string> titles = ReadBinderTitles(catalogue);
            if (titles.size() > 2) {
                const std::size_t chosen = dice() % titles.size();
                (void)RemoveBinderTitle(catalogue, int(chosen) + 1, titles[chosen], titles);
            }
        } else if (action < 30) {
            // The data file dialog's OK: the title and its number as the list shows them.
            const std::vector<std::string> titles = ReadBinderTitles(catalogue);
            if (!titles.empty()) {
                const std::size_t chosen = dice() % titles.size();
                shown.m_nDataSource = int(chosen) + 1;
                shown.m_strDataFileTitle = titles[chosen];
                shown.m_strDataFile = source + BinderSourceFileName(int(chosen) + 1);
                shown.m_astrCatalogueSeen.clear();
            }
        } else if (action < 40) {
            // One of the points this window wrote into the title it shows, as the update dialog
            // deletes it.
            std::vector<std::size_t> shownPoints;
            for (std::size_t n = 0; n < mine.size(); ++n)
                if (mine[n].second == shown.m_strDataFileTitle)
                    shownPoints.push_back(n);
            if (shownPoints.empty())
                continue;
            const std::size_t chosen = shownPoints[dice() % shownPoints.size()];
            const std::string& name = mine[chosen].first;
            const PointDataFileHold file(shown, source, DataFileUse::Write);
            if (file && DeleteRecord(shown, file.path(), name, "", name)) {
                out << "-" << name << "\n";
                mine.erase(mine.begin() + std::ptrdiff_t(chosen));
            }
        } else {
            const PointDataFileHold file(shown, source, DataFileUse::Write);
            if (!file)
                continue;
            const std::string name = "w" + std::to_string(window) + "p" + std::to_string(step) + "x";
            // The item names the title the window shows as the point is written.
            if (AppendRecord(file.path(), name + " 35.0000 135.0000 " + shown.m_strDataFileTitle + " c:\\m.txt")) {
                out << "+" << name << "\n";
                mine.emplace_back(name, shown.m_strDataFileTitle);
            }
        }
    }
    out.flush();
}

TEST(TwoWindowsDataFiles, EveryPointStaysInItsOwnTitlesFile)
{
    const fs::path folder = doctest::Home() / "SOURCE";
    fs::remove_all(folder);
    fs::create_directories(folder);
    doctest::WriteBytes(folder / "BINDER.DAT", "");
    doctest::WriteBytes(folder / "history.dat", "");
    vd::ui::Script::install();
    for (const char* title : {"T1", "T2", "T3"})
        ASSERT_EQ(RegisterBinderTitle(SourceFolder() + "BINDER.DAT", title), BinderRegistration::Registered);

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(RunSeconds());
    std::vector<pid_t> windows;
    for (int window = 0; window < 2; ++window) {
        const pid_t pid = fork();
        if (pid == 0) {
            RunWindow(window, end, doctest::Home() / ("window" + std::to_string(window) + ".log"));
            _exit(0);
        }
        ASSERT_GT(pid, 0);
        windows.push_back(pid);
    }
    for (pid_t pid : windows) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // What the windows left that should be there.
    std::map<std::string, int> expected;
    for (int window = 0; window < 2; ++window) {
        std::ifstream log(doctest::Home() / ("window" + std::to_string(window) + ".log"));
        for (std::string line; std::getline(log, line);)
            expected[line.substr(1)] += line[0] == '+' ? 1 : -1;
    }
    std::erase_if(expected, [](const auto& point) { return point.second == 0; });
    ASSERT_GT(expected.size(), 10u) << "the windows wrote points";

    // Every file: the titles' files hold their own title's points, a kept file one title's only,
    // the common area its own.
    const std::vector<std::string> titles = ReadBinderTitles(SourceFolder() + "BINDER.DAT");
    static const std::regex titleFile("Source([0-9]+)\\.dat");
    std::map<std::string, int> found;
    int misplaced = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "BINDER.DAT")
            continue;
        std::smatch number;
        std::string owner;
        if (name == "history.dat")
            owner = kCommonArea;
        else if (std::regex_match(name, number, titleFile))
            owner = std::size_t(std::stoi(number[1])) <= titles.size() ? titles[std::size_t(std::stoi(number[1])) - 1]
                                                                       : "(no title)";
        for (const std::string& line : ReadRecordLines(SourceFolder() + name, 100000)) {
            const PointLine point = Fields(line);
            if (owner.empty())
                owner = point.item; // a kept file: the deleted title's
            if (point.item != owner) {
                ++misplaced;
                ADD_FAILURE() << point.name << " of " << point.item << " is in " << name << " (" << owner << ")";
            }
            ++found[point.name];
        }
    }
    EXPECT_EQ(misplaced, 0);
    EXPECT_EQ(found, expected) << "every point written and not deleted is there once";
}

} // namespace twowindowsdatafiles
