// Two windows of the program on one profile end at the same moment, as at a logout: each had read
// the profile at its start, changed one key of its own and writes every other key back as it read
// it. Whatever the order of their saves, the file keeps both changes.
#include "platform/sys/ExecutableFolder.h"
#include "platform/sys/ProfileStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kKeys = 40;
constexpr const char* kSection = "LastData";

// A process of the profile saver (saver/ProfileSaver.cpp): it reads the profile, then waits for
// the end of `go` to write its change of `key` back.
class Saver {
public:
    Saver(const std::filesystem::path& profile, const std::string& key, const std::string& value, int go)
    {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            return;
        const std::string program = (vd::executableFolder() / "profile-saver").string();
        const std::string keys = std::to_string(kKeys);
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(profile.c_str()),
                        const_cast<char*>(kSection), const_cast<char*>(keys.c_str()),
                        const_cast<char*>(key.c_str()), const_cast<char*>(value.c_str()), nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, go, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&files, ready[1], STDOUT_FILENO);
        if (posix_spawn(&pid_, program.c_str(), &files, nullptr, argv, environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        ::close(ready[1]);
        ready_ = ready[0];
    }
    ~Saver()
    {
        if (ready_ >= 0)
            ::close(ready_);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    // Once it has read the profile.
    bool waitUntilRead()
    {
        char said = 0;
        return pid_ > 0 && ::read(ready_, &said, 1) == 1 && said == 'r';
    }

    // True when it ended, reporting its save written.
    bool ended()
    {
        int status = 0;
        const bool saved = pid_ > 0 && waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        pid_ = -1;
        return saved;
    }

private:
    pid_t pid_ = -1;
    int ready_ = -1;
};

std::string Stored(const std::filesystem::path& profile, const std::string& key)
{
    vd::ProfileStore::rereadFiles();
    return vd::ProfileStore(profile).getString(kSection, key, "missing");
}

} // namespace

TEST(ProfileSaves, TwoWindowsEndingTogetherBothKeepTheirChange)
{
    const std::filesystem::path profile = vd::ProfileStore::defaultFile().parent_path() / "Shared.ini";
    {
        std::ofstream start(profile, std::ios::binary | std::ios::trunc);
        start << '[' << kSection << "]\n";
        for (int n = 0; n < kKeys; ++n)
            start << "Key" << n << "=start\n";
    }
    // Round after round, each window's change lands on what the rounds before left.
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string first = "first" + std::to_string(round);
        const std::string second = "second" + std::to_string(round);
        int go[2];
        ASSERT_EQ(pipe2(go, O_CLOEXEC), 0);
        Saver one(profile, "Key1", first, go[0]);
        Saver two(profile, "Key2", second, go[0]);
        ::close(go[0]);
        const bool bothRead = one.waitUntilRead() && two.waitUntilRead();
        ::close(go[1]); // both end now
        ASSERT_TRUE(bothRead);
        ASSERT_TRUE(one.ended());
        ASSERT_TRUE(two.ended());
        ASSERT_EQ(Stored(profile, "Key1"), first);
        ASSERT_EQ(Stored(profile, "Key2"), second);
    }
    for (const int n : {0, 3, kKeys - 1})
        EXPECT_EQ(Stored(profile, "Key" + std::to_string(n)), "start");
}
