// The name a new file takes in a folder of listed files, taken on disk as it is given: windows
// registering at the same moment each get a file of their own, and a name given back leaves the
// folder as it was unless something was written under it.
#include "platform/fs/rewrite/FreeFileName.h"
#include "platform/fs/TextWriter.h"
#include "platform/text/Format.h"
#include "tests/platform/fs/FsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace vd::test;

namespace {

std::string atlasName(int i) { return vd::format("Atlas%d.plt", i + 1); }

// The folder's entries by name.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The pipes between the test and its registering processes.
struct Pipes {
    int ready[2];  // each process says it is ready
    int go[2];     // closed by the test: the word to go, to all at once
    int result[2]; // the names taken
};

// Another window registering a file: it says it is ready, waits for the word, takes a name, writes
// its file under it and reports the name (empty when it failed).
pid_t startRegistration(const fs::path& folder, const Pipes& pipes)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    for (int fd : {pipes.ready[0], pipes.go[1], pipes.result[0]})
        close(fd);
    char word = 0;
    if (::write(pipes.ready[1], "r", 1) != 1 || ::read(pipes.go[0], &word, 1) != 0)
        _exit(2);
    vd::ReservedFileName name = vd::reserveFreeFileName(win(folder) + "\\", 100, atlasName, {"ATLAS2.PLT"});
    vd::TextWriter writer;
    const bool written = !name.empty() && writer.open(win(folder / name.name()), vd::WriteMode::Replace) &&
                         writer.writeLine(vd::format("written by %d", int(getpid()))) && writer.close();
    if (written)
        name.keep();
    const std::string said = (written ? name.name() : std::string()) + "\n";
    _exit(::write(pipes.result[1], said.data(), said.size()) == ssize_t(said.size()) ? 0 : 1);
}

} // namespace

// Several processes released at the same moment, round after round: each takes a name of its own
// (never the listed one nor the user's unlisted file), and each file holds what its writer wrote.
TEST(FreeFileName, ProcessesTakingANameAtOnceNeverShareAFile)
{
    constexpr int kProcesses = 4;
    constexpr int kRounds = 50;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path folder = scratchFolder() / "race" / std::to_string(round);
        writeBytes(folder / "Atlas1.plt", "the user's own\r\n");
        Pipes pipes{};
        ASSERT_EQ(pipe(pipes.ready), 0);
        ASSERT_EQ(pipe(pipes.go), 0);
        ASSERT_EQ(pipe(pipes.result), 0);
        std::vector<pid_t> pids;
        for (int p = 0; p < kProcesses; ++p)
            pids.push_back(startRegistration(folder, pipes));
        for (int fd : {pipes.ready[1], pipes.go[0], pipes.result[1]})
            close(fd);
        char word = 0;
        int readyCount = 0;
        while (readyCount < kProcesses && ::read(pipes.ready[0], &word, 1) == 1)
            ++readyCount;
        close(pipes.go[1]); // all at once
        std::string said;
        char chunk[256];
        for (ssize_t got; (got = ::read(pipes.result[0], chunk, sizeof chunk)) > 0;)
            said.append(chunk, size_t(got));
        close(pipes.ready[0]);
        close(pipes.result[0]);
        std::vector<std::string> writtenBy;
        for (pid_t pid : pids) {
            int status = 0;
            EXPECT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            writtenBy.push_back(vd::format("written by %d\r\n", int(pid)));
        }
        ASSERT_EQ(readyCount, kProcesses);

        std::vector<std::string> names;
        for (std::size_t at = 0, end; (end = said.find('\n', at)) != std::string::npos; at = end + 1)
            names.push_back(said.substr(at, end - at));
        ASSERT_EQ(names.size(), std::size_t(kProcesses)) << said;
        std::set<std::string> expected = {"Atlas1.plt"};
        for (const std::string& name : names) {
            EXPECT_NE(name, "") << "a registration failed";
            expected.insert(name);
            // The file is the one of the process that reported it, not another's written over it.
            const std::string bytes = readBytes(folder / name);
            EXPECT_EQ(std::count(writtenBy.begin(), writtenBy.end(), bytes), 1) << name << ": " << bytes;
        }
        ASSERT_EQ(expected.size(), std::size_t(kProcesses) + 1) << "two processes took one name: " << said;
        EXPECT_EQ(expected,
                  (std::set<std::string>{"Atlas1.plt", "Atlas3.plt", "Atlas4.plt", "Atlas5.plt", "Atlas6.plt"}));
        EXPECT_EQ(namesIn(folder), expected) << "nothing else left in the folder";
        EXPECT_EQ(readBytes(folder / "Atlas1.plt"), "the user's own\r\n");
    }
}

// The name taken is one no list line names and nothing on disk has, in any letter case (a link
// to nothing counts too); a folder that takes no file gives none.
TEST(FreeFileName, TakesTheFirstNameNeitherListedNorOnDisk)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> prepare;
        std::vector<std::string> listed;
        std::string folder; // below the case's folder
        std::string taken;
    };
    const Case cases[] = {
        {"an empty folder", [](const fs::path&) {}, {}, "", "Atlas1.plt"},
        {"listed in another case", [](const fs::path&) {}, {"atlas1.PLT", "ATLAS2.plt"}, "", "Atlas3.plt"},
        {"on disk in another case",
         [](const fs::path& f) {
             writeBytes(f / "ATLAS1.PLT", "x");
             fs::create_directory(f / "atlas2.plt");
         },
         {},
         "",
         "Atlas3.plt"},
        {"a link to nothing",
         [](const fs::path& f) { fs::create_symlink(f / "gone", f / "Atlas1.plt"); },
         {},
         "",
         "Atlas2.plt"},
        {"every name taken", [](const fs::path&) {}, {"Atlas1.plt", "Atlas2.plt", "Atlas3.plt"}, "", ""},
        {"a missing folder", [](const fs::path&) {}, {}, "missing", ""},
        {"a file where the folder should be", [](const fs::path& f) { writeBytes(f / "plain", "x"); }, {}, "plain", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path top = scratchFolder() / "first-free" / c.name;
        fs::create_directories(top);
        c.prepare(top);
        const std::set<std::string> before = namesIn(top);
        const fs::path folder = c.folder.empty() ? top : top / c.folder;
        vd::ReservedFileName name = vd::reserveFreeFileName(win(folder) + "\\", 3, atlasName, c.listed);
        EXPECT_EQ(name.name(), c.taken);
        if (c.taken.empty()) {
            EXPECT_EQ(namesIn(top), before);
            continue;
        }
        EXPECT_TRUE(fs::is_regular_file(top / c.taken));
        EXPECT_EQ(fs::file_size(top / c.taken), 0u);
    }
}

// A name given back (the caller failed, or never wrote) takes away only the empty file made for
// it: a file written under the name or into it, or put in its place, stays as it is.
TEST(FreeFileName, AGivenBackNameRemovesOnlyTheEmptyFileMadeForIt)
{
    struct Case {
        const char* name;
        std::function<void(vd::ReservedFileName&, const fs::path&)> then;
        bool left;
        std::string bytes; // of the file left
    };
    const Case cases[] = {
        {"given back", [](vd::ReservedFileName& n, const fs::path&) { n.release(); }, false, ""},
        {"ended unkept", [](vd::ReservedFileName& n, const fs::path&) { n = vd::ReservedFileName(); }, false, ""},
        {"moved on and kept there",
         [](vd::ReservedFileName& n, const fs::path&) {
             vd::ReservedFileName moved = std::move(n);
             moved.keep(); // the one moved from has nothing left to give back
         },
         true, ""},
        {"kept", [](vd::ReservedFileName& n, const fs::path&) { n.keep(); }, true, ""},
        {"written whole under it",
         [](vd::ReservedFileName&, const fs::path& f) {
             vd::TextWriter writer;
             ASSERT_TRUE(writer.open(win(f), vd::WriteMode::Replace) && writer.writeLine("set") && writer.close());
         },
         true, "set\r\n"},
        {"written into", [](vd::ReservedFileName&, const fs::path& f) { std::ofstream(f, std::ios::app) << "in"; },
         true, "in"},
        {"another empty file in its place",
         [](vd::ReservedFileName&, const fs::path& f) {
             fs::remove(f);
             writeBytes(f, "");
         },
         true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = scratchFolder() / "given-back" / c.name;
        writeBytes(folder / "Atlas1.plt", "the user's own\r\n");
        {
            vd::ReservedFileName name = vd::reserveFreeFileName(win(folder) + "\\", 3, atlasName, {});
            ASSERT_EQ(name.name(), "Atlas2.plt");
            c.then(name, folder / "Atlas2.plt");
        }
        EXPECT_EQ(fs::exists(folder / "Atlas2.plt"), c.left);
        if (c.left)
            EXPECT_EQ(readBytes(folder / "Atlas2.plt"), c.bytes);
        EXPECT_EQ(readBytes(folder / "Atlas1.plt"), "the user's own\r\n");
        EXPECT_EQ(namesIn(folder).size(), c.left ? 2u : 1u) << "nothing else left";
    }
}
