// File names stamped with the local time, and the free name, taken on disk, when the stamped one
// is taken.
#include "DialogTestSupport.h"

#include "dialogs/albums/RouteFile.h"
#include "dialogs/files/TimeStampedFileName.h"
#include "platform/fs/PathResolver.h"
#include "platform/ui/seam/UiScript.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace dialogtest;

// std::tm counts years from 1900 and months from 0, so At(2004, 12, 8, 15, 7) holds 104, 11, 8, 15
// and 7; seconds and the other fields stay zero.
std::tm At(int year, int month, int day, int hour, int minute)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

TEST(TimeStampedFileName, NamesEachKindFromTheLocalTime)
{
    const std::tm t = At(2004, 12, 8, 15, 7);
    // Kinds 2 to 5 share the stem of kind 0's name with "G" for "N" and add R, A, W or J; kind 1
    // gives an ".alb" name; kinds outside 0 to 5 give an empty name.
    const struct {
        int kind;
        const char* name;
    } cases[] = {
        {0, "N04C0815.7"},   {1, "G4C1fdd.alb"}, {2, "G04C0815.7R"}, {3, "G04C0815.7A"},
        {4, "G04C0815.7W"},  {5, "G04C0815.7J"}, {6, ""},            {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeStampedFileName(c.kind, t), c.name) << c.kind;
    // A minute of 45 takes two digits after the dot where 7 took one.
    EXPECT_EQ(TimeStampedFileName(2, At(2010, 3, 1, 0, 45)), "G1030100.45R");
    EXPECT_EQ(TimeStampedFileName(1, At(2010, 10, 31, 23, 59)), "G0A4c427.alb"); // 312359
}

TEST(TimeStampedFileName, TakesTheNextFreeNameInTheFolder)
{
    auto script = vd::ui::Script::install();
    // 400 days and 15 minutes in milliseconds, 34,560,900,000, exceed a 32-bit int, so the product
    // starts from an int64.
    script->advance(std::int64_t(400) * 24 * 3600 * 1000 + 15 * 60 * 1000);
    // The local time of the scripted clock gives the names expected of the functions that read the
    // clock themselves.
    const std::time_t now = vd::ui::time();
    std::tm local{};
    localtime_r(&now, &local);

    const std::string folder = HomeWin() + "ALBUM";
    std::filesystem::create_directories(Home() / "ALBUM");
    const std::string album = TimeStampedFileName(1, local);
    const std::string route = TimeStampedFileName(2, local);
    EXPECT_EQ(CurrentTimeStampedFileName(1), album);
    {
        // The reservation holds an empty file of that name in the folder for as long as it lives.
        const vd::ReservedFileName taken = FreeTimeStampedFileName(1, folder);
        EXPECT_EQ(taken.name(), album);
        EXPECT_EQ(ReadHomeFile("ALBUM/" + album), "") << "taken on disk as it is given";
        // The second reservation is a temporary that ends with its statement while the first is
        // still held.
        EXPECT_NE(FreeTimeStampedFileName(1, folder).name(), album) << "a name held is not given twice";
    }
    EXPECT_FALSE(std::filesystem::exists(Home() / "ALBUM" / album)) << "an unused name is given back";

    // With files of both names on disk, the free names must differ from the stamped ones.
    WriteHomeFile("ALBUM/" + album, "x");
    WriteHomeFile("ALBUM/" + route, "x");
    const std::string nextAlbum = FreeTimeStampedFileName(1, folder).name();
    // A folder ending in a backslash is taken the same as one without.
    const std::string nextRoute = FreeTimeStampedFileName(2, folder + "\\").name();
    EXPECT_NE(nextAlbum, album);
    EXPECT_NE(nextRoute, route);
    EXPECT_EQ(nextAlbum.size(), album.size());
    // The next route name keeps the first ten characters of the stamped one and its ending R.
    EXPECT_EQ(nextRoute.substr(0, 10), route.substr(0, 10));
    EXPECT_EQ(nextRoute.back(), 'R');
    EXPECT_EQ(ReadHomeFile("ALBUM/" + album), "x") << "a file on disk is never taken";
    // Kind 7 and a folder that does not exist both give an empty name.
    EXPECT_TRUE(FreeTimeStampedFileName(7, folder).empty());
    EXPECT_TRUE(FreeTimeStampedFileName(1, HomeWin() + "MISSING").empty());
}

// Windows registering route maps in one minute, released at the same moment as processes of
// their own, round after round: each map gets a route file of its own holding its own points, and
// the master list names every one of them.
TEST(TimeStampedFileName, WindowsRegisteringRouteMapsAtOnceNeverShareAFile)
{
    auto script = vd::ui::Script::install();
    script->advance(std::int64_t(400) * 24 * 3600 * 1000 + 15 * 60 * 1000);
    constexpr int kWindows = 4;
    constexpr int kRounds = 30;
    int shared = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string folder = HomeWin() + "ROUTE" + std::to_string(round) + "\\";
        // The gate holds every child until the parent closes its write end; the other pipe carries
        // one line per child back to the parent.
        int gate[2];
        int said[2];
        ASSERT_EQ(pipe(gate), 0);
        ASSERT_EQ(pipe(said), 0);
        std::vector<pid_t> windows;
        for (int w = 0; w < kWindows; ++w) {
            const pid_t pid = fork();
            if (pid == 0) {
                ::close(gate[1]);
                ::close(said[0]);
                char word = 0;
                // read returns 0 only at end of file, that is once every copy of the gate's write
                // end is closed; data or an error ends the child with 2.
                if (::read(gate[0], &word, 1) != 0)
                    _exit(2);
                PointList points;
                // Each child registers a single point with its own number in the name, so a file's
                // contents tell which window wrote it.
                points.entry[0] = "point" + std::to_string(w) + "#item@c:\\f.txt$35.0000$139.0000";
                points.entry[1] = kPointListEnd;
                const std::optional<std::string> path = RegisterRouteFile(folder, 2, "map" + std::to_string(w), points);
                const std::string line = std::to_string(w) + " " + path.value_or("") + "\n";
                // _exit leaves without exit handlers or static destructors of the copied process,
                // and gives 0 only when the whole line went into the pipe.
                _exit(::write(said[1], line.data(), line.size()) == ssize_t(line.size()) ? 0 : 1);
            }
            windows.push_back(pid);
        }
        ::close(gate[0]);
        ::close(said[1]);
        ::close(gate[1]); // all at once
        std::string answers;
        char chunk[512];
        // End of file comes only after every child has exited, since the parent has closed its own
        // write end of this pipe.
        for (ssize_t got; (got = ::read(said[0], chunk, sizeof chunk)) > 0;)
            answers.append(chunk, std::size_t(got));
        ::close(said[0]);
        for (pid_t pid : windows) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }

        bool oneFileShared = false;
        std::set<std::string> paths;
        std::istringstream lines(answers);
        // Each line holds the window's number and the path it was given.
        for (std::string window, path; lines >> window >> path;) {
            paths.insert(path);
            const std::string linuxPath = vd::resolvePath(path).value_or("");
            std::ifstream in(linuxPath, std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(in), {});
            // A file written by two windows, or overwritten, no longer holds exactly its own
            // window's line.
            oneFileShared = oneFileShared || bytes != "point" + window + " 35.0000 139.0000 item c:\\f.txt\r\n";
        }
        // A round counts once, whether one file was mixed or two windows were given the same path.
        shared += oneFileShared || int(paths.size()) != kWindows;
        const std::string master = ReadHomeFile("ROUTE" + std::to_string(round) + "/RoutMstr.dat");
        // The round's master list must name every path, each after "@" and ending in CRLF.
        for (const std::string& path : paths)
            EXPECT_NE(master.find("@" + path + "\r\n"), std::string::npos) << path;
    }
    EXPECT_EQ(shared, 0) << "rounds of " << kRounds << " in which two windows wrote one route file";
}

} // namespace
