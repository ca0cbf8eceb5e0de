// The real program started after another window's title deletion was killed half way: the start
// puts every title's file back in its place before anything reads it; a file that cannot go back
// (another program took its name meanwhile) is told by its name, and the run ends normally. A
// message the run's end closed was not seen by the user: it stays noted for the next start.
#include "dialogs/files/BinderFile.h"
#include "platform/fs/PathResolver.h"
#include "platform/text/Cp932.h"
#include "tests/support/DeletionSteps.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << vd::utf8ToCp932(text);
}

std::string Points(int title)
{
    return vd::utf8ToCp932("題" + std::to_string(title) + "の地点 35.0000 135.0000 寺\r\n");
}

} // namespace

TEST(ProgramStartLeftDeletion, TheStartPutsEveryTitlesFileBackOrTellsTheOneThatCannotGo)
{
    const fs::path home = std::getenv("VELDORAN_HOME");
    const fs::path source = home / "SOURCE";
    const std::string binderWin = vd::toWindowsPath((source / "BINDER.DAT").string()).value_or("");
    for (const bool nameTaken : {false, true}) {
        SCOPED_TRACE(nameTaken ? "Source4.dat taken meanwhile" : "every name free");
        fs::remove_all(source);
        WriteFile(source / "BINDER.DAT", "題1\r\n題2\r\n題3\r\n題4\r\n");
        for (int n = 1; n <= 4; ++n)
            std::ofstream(source / ("Source" + std::to_string(n) + ".dat"), std::ios::binary) << Points(n);
        // The journal, 題2's file set aside, 題3's and 題4's moved down: killed before the
        // catalogue is written.
        const auto deletion = [&] {
            return RemoveBinderTitle(binderWin, 2, "題2", {"題1", "題2", "題3", "題4"}) == BinderRemoval::Removed;
        };
        ASSERT_EQ(testsupport::runKilledAfterStep(4, deletion), testsupport::DeletionEnd::Killed);
        ASSERT_EQ(ReadFile(source / "Source3.dat"), Points(4)) << "killed half way";
        if (nameTaken)
            std::ofstream(source / "Source4.dat", std::ios::binary) << "another program's";

        const fs::path errors = home.parent_path() / "left-deletion-errors.txt";
        testsupport::ProgramRun run(errors.string());
        ASSERT_GT(run.pid(), 0);
        ASSERT_TRUE(run.waitUntilCatching(SIGTERM)) << "the program did not come up";
        std::string told;
        if (nameTaken) {
            // The message is told on standard error as it is shown; it waits for no answer once
            // the run is to end.
            const auto deadline = std::chrono::steady_clock::now() + testsupport::kProgramPatience;
            while (told.find("Source2.dat.0.del") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                told = ReadFile(errors);
            }
        }
        ASSERT_EQ(kill(run.pid(), SIGTERM), 0);
        int status = 0;
        ASSERT_TRUE(run.waitForEnd(status)) << "the program did not end";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);

        EXPECT_EQ(ReadFile(source / "BINDER.DAT"), vd::utf8ToCp932("題1\r\n題2\r\n題3\r\n題4\r\n"));
        EXPECT_EQ(ReadFile(source / "Source1.dat"), Points(1));
        EXPECT_FALSE(fs::exists(source / ".BINDER.DAT.deleting"));
        EXPECT_EQ(fs::exists(source / ".BINDER.DAT.deleting.0.untold"), nameTaken) << "noted until it is seen";
        if (!nameTaken) {
            for (int n = 2; n <= 4; ++n)
                EXPECT_EQ(ReadFile(source / ("Source" + std::to_string(n) + ".dat")), Points(n)) << n;
            EXPECT_FALSE(fs::exists(source / "Source2.dat.0.del"));
            continue;
        }
        // 題4's file cannot go back, so neither can the files whose names it and they hold: each
        // stays where the deletion left it, and is told.
        EXPECT_EQ(ReadFile(source / "Source4.dat"), "another program's");
        EXPECT_EQ(ReadFile(source / "Source3.dat"), Points(4));
        EXPECT_EQ(ReadFile(source / "Source2.dat"), Points(3));
        EXPECT_EQ(ReadFile(source / "Source2.dat.0.del"), Points(2));
        EXPECT_NE(told.find("データファイル、地図、配色の削除が途中で終わっていました。"), std::string::npos) << told;
        for (const char* file : {"Source3.dat (元の名前: Source4.dat)", "Source2.dat (元の名前: Source3.dat)",
                                 "Source2.dat.0.del (元の名前: Source2.dat)"})
            EXPECT_NE(told.find(std::string("SOURCE\\") + file), std::string::npos) << told;
    }
}
