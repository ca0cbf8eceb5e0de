// The progress line of the depth-file build names the depth file being read whole, even from an
// application folder whose path is far wider than the window: on the smallest screen the program
// is made for (1024 x 768), in the normal and in the monitor-size window, with a folder of 200
// characters, ﾏｯﾋﾟﾝｸﾞ > 水深中間ﾌｧｲﾙ > 作成(中～西日本周辺).
#include "SeaFloorSteps.h"

#include "platform/sys/ProfileStore.h"
#include "tests/support/DrawnLayoutCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;

// The layout the program starts in: the normal window or the wide one.
struct ScreenSetting {
    const char* name;
    bool wide;
};

// The test's application folder moved, before the program asks for it, to a folder below the
// test's home whose Windows form, with its trailing backslash, is 200 characters long.
struct LongApplicationFolder {
    LongApplicationFolder()
    {
        fs::path folder = fs::path(std::getenv("VELDORAN_HOME")).parent_path();
        const auto windowsLength = [](const fs::path& p) { return p.string().size() + 3; }; // "Z:" and "\"
        for (int n = 0; windowsLength(folder) + 1 + 40 < 200; ++n)
            folder /= "application-folder-of-a-user-" + std::to_string(n);
        folder /= std::string(200 - windowsLength(folder) - 1, 'x');
        fs::create_directories(folder);
        setenv("VELDORAN_HOME", folder.c_str(), 1);
    }
};

class DepthProgressLine : public ::testing::TestWithParam<ScreenSetting> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(vd::applicationFolder().size(), 200u) << vd::applicationFolder();
        vd::ProfileStore().writeString("System", "Screen", GetParam().wide ? "1" : "0");
        program.run.script->setFullScreenSize({1024, 740});
    }

    LongApplicationFolder folder;
    MainWindow program;
};

TEST_P(DepthProgressLine, NamesTheFileBeingReadWhole)
{
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(seafloor::ChooseBundledDepths(program));
    drawncheck::ViewDrawRecording recording;
    ASSERT_TRUE(seafloor::BuildCentralJapan(program));
    const int width = program.viewWidget()->width();

    // "水深ﾃﾞｰﾀ (File No.n  <drive and the folder's start>…\DPnn_nnn.txt)".
    const std::regex line(R"(水深ﾃﾞｰﾀ \(File No\.\d+  Z:\\.*…\\(DP\d\d_\d\d\d\.txt)\))");
    int lines = 0;
    for (const drawncheck::Drawing& drawing : recording.takeDrawings())
        for (const vd::RecordedCall& call : drawing) {
            if (call.op.kind != vd::DrawOp::TextOut || !call.op.text.starts_with("水深ﾃﾞｰﾀ (File No."))
                continue;
            ++lines;
            std::smatch match;
            ASSERT_TRUE(std::regex_match(call.op.text, match, line)) << call.op.text;
            EXPECT_TRUE(fs::exists(vd::applicationFolderPath() / "DEPTH" / match[1].str())) << call.op.text;
            EXPECT_GE(call.deviceRect.left, 0) << call.op.text;
            EXPECT_LE(call.deviceRect.right, width) << call.op.text;
        }
    EXPECT_GT(lines, 0) << "no file read";
}

INSTANTIATE_TEST_SUITE_P(Screen1024x768, DepthProgressLine,
                         ::testing::Values(ScreenSetting{"Normal", false}, ScreenSetting{"Wide", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
