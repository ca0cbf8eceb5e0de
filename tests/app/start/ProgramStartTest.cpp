// Runs the real program offscreen and ends it the way a desktop session or a terminal does.
#include "tests/support/FifoWatch.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include <sys/wait.h>

namespace {

using testsupport::ProgramRun;

class ProgramStart : public ::testing::TestWithParam<int> {};

// The process's status line `field` ("VmHWM:", the most memory it has held at once), in kilobytes.
long memoryKb(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    return 0;
}

} // namespace

// The settings the document writes when the run ends the normal way.
std::string lastMapWritten()
{
    std::ifstream profile(std::getenv("VELDORAN_PROFILE"));
    std::stringstream text;
    text << profile.rdbuf();
    const std::string all = text.str();
    const auto section = all.find("[LastData]");
    return section == std::string::npos ? "" : all.substr(section);
}

TEST_P(ProgramStart, EndsCleanlyOnATerminationSignal)
{
    const int signalNumber = GetParam();
    ProgramRun run;
    ASSERT_GT(run.pid(), 0);
    ASSERT_TRUE(run.waitUntilCatching(signalNumber)) << "the program did not come up";

    ASSERT_EQ(kill(run.pid(), signalNumber), 0);
    int status = 0;
    ASSERT_TRUE(run.waitForEnd(status)) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // Start-up made the application folder ($VELDORAN_HOME of the test).
    EXPECT_TRUE(std::filesystem::is_directory(std::getenv("VELDORAN_HOME")));
    EXPECT_NE(lastMapWritten().find("MapName"), std::string::npos) << "the settings were written";
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramStart, ::testing::Values(SIGTERM, SIGINT, SIGHUP), [](const auto& info) {
    return std::string(info.param == SIGTERM ? "SIGTERM" : info.param == SIGINT ? "SIGINT" : "SIGHUP");
});

// The signal is caught from before the window exists: one that comes while the program is still
// starting ends it once it has started, with its settings written.
TEST(ProgramStartEarly, ASignalDuringStartUpEndsTheRunWithItsSettingsWritten)
{
    ProgramRun run;
    ASSERT_GT(run.pid(), 0);
    ASSERT_TRUE(run.waitUntilCatching(SIGTERM)) << "the program did not come up";
    ASSERT_EQ(kill(run.pid(), SIGTERM), 0);
    int status = 0;
    ASSERT_TRUE(run.waitForEnd(status)) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(lastMapWritten().find("MapName"), std::string::npos) << "the settings were written";
}

// A save killed by a file-size limit would leave its temporary file for good: the program ignores
// that signal (the write fails and is told instead) and removes what an earlier run left.
TEST(ProgramStartSaves, AFileSizeLimitCannotKillASaveAndLeftTemporariesGo)
{
    namespace fs = std::filesystem;
    const fs::path home = std::getenv("VELDORAN_HOME");
    fs::create_directories(home);
    const fs::path left = home / ".DddPFile.dat.00112233445566ff.tmp";
    const fs::path usersOwn = home / ".notes.tmp";
    std::ofstream(left) << "T1_1=";
    std::ofstream(usersOwn) << "mine";

    ProgramRun run;
    ASSERT_GT(run.pid(), 0);
    ASSERT_TRUE(run.waitUntilCatching(SIGTERM)) << "the program did not come up";
    // Set just after the termination signals are caught.
    for (int i = 0; i < 100 && !testsupport::ignoresSignal(run.pid(), SIGXFSZ); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(testsupport::ignoresSignal(run.pid(), SIGXFSZ));
    ASSERT_EQ(kill(run.pid(), SIGTERM), 0);
    int status = 0;
    ASSERT_TRUE(run.waitForEnd(status));
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(usersOwn));
}

// A profile that cannot be used stops the start with a message naming it, before the main window
// exists: a termination signal closes that message and ends the run the normal way (exit 0), in
// bounded time. A profile that is no regular file, or one far larger than any the program writes,
// is left as it is, never waited on and never read whole: that start takes no more memory than
// the others.
TEST(ProgramStartUnusableProfile, ASignalClosesTheStartUpMessageAndEndsTheRun)
{
    namespace fs = std::filesystem;
    const fs::path scratch = fs::path(std::getenv("VELDORAN_HOME")).parent_path() / "unusable-profile";
    constexpr long kMoreMemoryKb = 200 * 1024; // than the other starts that stop at the message
    struct Case {
        const char* name;
        fs::path profile;
        std::function<void(const fs::path&)> make;
        std::function<bool(const fs::path&)> untouched;
    };
    const auto huge = [](const fs::path& p) { return fs::is_regular_file(p) && fs::file_size(p) == (6ULL << 30); };
    const Case cases[] = {
        {"a FIFO", scratch / "fifo" / "Veldoran.ini", [](const fs::path& p) { ASSERT_TRUE(testsupport::MakeFifo(p)); },
         [](const fs::path& p) { return fs::is_fifo(p); }},
        {"a folder", scratch / "folder" / "Veldoran.ini", [](const fs::path& p) { fs::create_directories(p); },
         [](const fs::path& p) { return fs::is_directory(p) && fs::is_empty(p); }},
        {"in a folder that cannot be made", scratch / "blocked" / "plain-file" / "Veldoran.ini",
         [](const fs::path& p) {
             fs::create_directories(p.parent_path().parent_path());
             std::ofstream(p.parent_path()) << "a file where the profile's folder should be";
         },
         [](const fs::path& p) { return !fs::exists(p); }},
        // Sparse: it takes no disk.
        {"a file of 6 GB", scratch / "huge" / "Veldoran.ini",
         [](const fs::path& p) {
             fs::create_directories(p.parent_path());
             std::ofstream(p) << "[System]\nScreen=1\n";
             fs::resize_file(p, 6ULL << 30);
         },
         [&](const fs::path& p) { return huge(p) && std::distance(fs::directory_iterator(p.parent_path()), {}) == 1; }},
    };
    long mostMemoryKb = 0; // of the starts before
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(c.profile);
        setenv("VELDORAN_PROFILE", c.profile.c_str(), 1);
        const fs::path errors = scratch / "errors.txt";
        testsupport::FifoWatch watch(c.profile);
        ProgramRun run(errors.string());
        ASSERT_GT(run.pid(), 0);
        ASSERT_TRUE(run.waitUntilCatching(SIGTERM)) << "the program did not come up";
        // The message is told on standard error as it is shown.
        const auto deadline = std::chrono::steady_clock::now() + testsupport::kProgramPatience;
        const auto tooMuchMemory = [&] { return mostMemoryKb > 0 && memoryKb(run.pid(), "VmHWM:") > mostMemoryKb + kMoreMemoryKb; };
        std::string told;
        while (told.find(c.profile.string()) == std::string::npos && std::chrono::steady_clock::now() < deadline &&
               !tooMuchMemory()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream in(errors);
            told.assign(std::istreambuf_iterator<char>(in), {});
        }
        ASSERT_FALSE(tooMuchMemory()) << memoryKb(run.pid(), "VmHWM:") << " kB at the most, the other starts "
                                      << mostMemoryKb << " kB";
        ASSERT_NE(told.find("設定ファイル「" + c.profile.string() + "」"), std::string::npos) << told;
        mostMemoryKb = std::max(mostMemoryKb, memoryKb(run.pid(), "VmHWM:"));
        const auto signalled = std::chrono::steady_clock::now();
        ASSERT_EQ(kill(run.pid(), SIGTERM), 0);
        int status = 0;
        ASSERT_TRUE(run.waitForEnd(status)) << "the program did not end";
        EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(5));
        EXPECT_FALSE(watch.finish()) << "the program waited on the profile";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0) << told;
        EXPECT_TRUE(c.untouched(c.profile));
    }
}
