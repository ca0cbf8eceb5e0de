// A window still running while another window's title deletion was killed half way (the later
// titles' files already one number down, the catalogue not yet rewritten): its next point goes
// into its own title's file, because the write settles the deletion first, and every title opens
// its own points again.
#include "app/registration/PointDataFileHold.h"
#include "dialogs/files/BinderFile.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Cp932.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/app/doc/DocumentTestSupport.h"
#include "tests/support/DeletionSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kTitles = {"題1", "題2", "題3", "題4"};

std::string Points(const std::string& title) { return vd::utf8ToCp932(title + "の地点 35.0000 135.0000 寺\r\n"); }

} // namespace

TEST(LeftDeletionBeforeWrite, APointGoesIntoItsOwnTitlesFileAfterAKilledDeletion)
{
    const fs::path folder = doctest::Home() / "SOURCE";
    const std::string source = vd::applicationFolder() + "SOURCE\\";
    // Killed after the journal, the set-aside of 題2's file and the move of 題3's; and after 題4's.
    for (const int step : {3, 4}) {
        SCOPED_TRACE("killed after step " + std::to_string(step));
        fs::remove_all(folder);
        fs::create_directories(folder);
        doctest::WriteBytes(folder / "BINDER.DAT", vd::utf8ToCp932("題1\r\n題2\r\n題3\r\n題4\r\n"));
        for (std::size_t n = 0; n < kTitles.size(); ++n)
            doctest::WriteBytes(folder / ("Source" + std::to_string(n + 1) + ".dat"), Points(kTitles[n]));
        const auto deletion = [&] {
            return RemoveBinderTitle(source + "BINDER.DAT", 2, "題2", kTitles) == BinderRemoval::Removed;
        };
        ASSERT_EQ(testsupport::runKilledAfterStep(step, deletion), testsupport::DeletionEnd::Killed);
        ASSERT_EQ(doctest::ReadBytes(folder / "Source2.dat"), Points("題3")) << "killed half way";

        auto script = vd::ui::Script::install();
        RegisteredData shown;
        shown.m_nDataSource = 3;
        shown.m_strDataFileTitle = "題3";
        shown.m_strDataFile = source + "Source3.dat";
        shown.m_astrCatalogueSeen = kTitles;
        const PointDataFileHold file(shown, source, DataFileUse::Write);
        ASSERT_TRUE(file);
        EXPECT_EQ(file.path(), source + "Source3.dat");
        EXPECT_TRUE(script->messageBoxes().empty());
        for (std::size_t n = 0; n < kTitles.size(); ++n)
            EXPECT_EQ(doctest::ReadBytes(folder / ("Source" + std::to_string(n + 1) + ".dat")), Points(kTitles[n]))
                << kTitles[n] << " opens its own points";
        EXPECT_EQ(ReadBinderTitles(source + "BINDER.DAT"), kTitles);
    }
}
