// Two windows of the program on one profile end at the same moment, as at a logout: each had read
// the profile at its start, changed one key of its own and writes every other key back as it read
// it. Whatever the order of their saves, the file keeps both changes.
#include "platform/sys/ExecutableFolder.h"
#include "platform/sys/ProfileStore.h"
#include "tests/support/ReleasedProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kKeys = 40;
constexpr const char* kSection = "LastData";

// A process of the profile saver (saver/ProfileSaver.cpp): it reads the profile, says it is ready
// and waits for the gate to write its change of `key` back.
testsupport::ReleasedProcess Saver(const std::filesystem::path& profile, const std::string& key,
                                   const std::string& value, const testsupport::StartingGate& gate)
{
    return testsupport::ReleasedProcess((vd::executableFolder() / "profile-saver").string(),
                                        {profile.string(), kSection, std::to_string(kKeys), key, value}, gate);
}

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
        testsupport::StartingGate gate;
        testsupport::ReleasedProcess one = Saver(profile, "Key1", first, gate);
        testsupport::ReleasedProcess two = Saver(profile, "Key2", second, gate);
        const bool bothRead = one.waitUntilReady() && two.waitUntilReady();
        gate.release(); // both end now
        ASSERT_TRUE(bothRead);
        ASSERT_TRUE(one.ended());
        ASSERT_TRUE(two.ended());
        ASSERT_EQ(Stored(profile, "Key1"), first);
        ASSERT_EQ(Stored(profile, "Key2"), second);
    }
    for (const int n : {0, 3, kKeys - 1})
        EXPECT_EQ(Stored(profile, "Key" + std::to_string(n)), "start");
}
