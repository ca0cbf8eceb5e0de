// Two windows on one point data file press OK together: one deletes a registered point
// (ｶｰｿﾙ行削除) or updates it (OK of the update dialog) while the other registers a new one. Both
// run as processes of their own (writer/RecordWriter.cpp) released at one moment, round after
// round: whatever the order of their writes, the file holds the new point, the change, and every
// other line as it was.
#include "UserDataTestSupport.h"

#include "platform/sys/ExecutableFolder.h"
#include "tests/support/ReleasedProcess.h"

#include <gtest/gtest.h>

namespace {

using namespace userdatatest;

constexpr int kRecords = 300;
constexpr int kRounds = 40;

std::string Record(int n)
{
    const std::string number = std::to_string(n);
    return "地点" + number + " 35.1" + std::to_string(n % 10) + "00 139.2000 項目 c:\\memo\\p" + number + ".txt";
}

TEST(PointDataRewrites, ARewriteAndARegistrationAtOnceKeepBoth)
{
    const std::string writer = (vd::executableFolder() / "record-writer").string();
    const Fixture data = AppFile("SOURCE/history.dat");
    struct Case {
        const char* name;
        bool update;
    };
    for (const Case c : {Case{"a deletion", false}, Case{"an update", true}}) {
        int lost = 0;
        for (int round = 0; round < kRounds; ++round) {
            std::vector<std::string> lines;
            for (int n = 0; n < kRecords; ++n)
                lines.push_back(Record(n));
            doctest::WriteBytes(data.file, Cp932Lines(lines));
            // Never the first line, which a deletion leaves empty.
            const int target = 1 + round % (kRecords - 1);
            const std::string key = "p" + std::to_string(target) + ".txt";
            const std::string registered =
                "新地点" + std::to_string(round) + " 36.0000 140.0000 登録 c:\\memo\\new.txt";
            const std::string updated = "更新" + std::to_string(round) + " 35.2000 139.3000 項目 c:\\memo\\" + key;

            testsupport::StartingGate gate;
            testsupport::ReleasedProcess rewrite(
                writer,
                c.update ? std::vector<std::string>{"replace", data.winPath, key, updated}
                         : std::vector<std::string>{"remove", data.winPath, key, "地点" + std::to_string(target)},
                gate);
            testsupport::ReleasedProcess registration(writer, {"append", data.winPath, registered}, gate);
            ASSERT_TRUE(rewrite.waitUntilReady() && registration.waitUntilReady()) << c.name;
            gate.release();
            ASSERT_TRUE(rewrite.ended()) << c.name << ", round " << round;
            ASSERT_TRUE(registration.ended()) << c.name << ", round " << round;

            if (c.update)
                lines[std::size_t(target)] = updated;
            else
                lines.erase(lines.begin() + target);
            lines.push_back(registered);
            lost += doctest::ReadBytes(data.file) != Cp932Lines(lines);
        }
        EXPECT_EQ(lost, 0) << c.name << ": rounds of " << kRounds << " that lost a line or the change";
    }
}

} // namespace
