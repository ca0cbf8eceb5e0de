// PLTTFILE.DAT and the colour-set files as the dialog library reads and writes them: the list up
// to its first empty line, appending only to an existing list, and the class lines a set is
// written with (black middle classes left out, the sea, 0 m and 4,000 m always kept).
#include "DialogTestSupport.h"

#include "dialogs/files/ColourSetFile.h"
#include "dialogs/files/ColourSetSave.h"
#include "dialogs/files/PaletteListFile.h"
#include "platform/dc/Color.h"
#include "platform/fs/rewrite/TextFileRewrite.h"

namespace {

using namespace dialogtest;
using vd::RGB;

TEST(PaletteListFile, ReadsUpToTheFirstEmptyLineAndAppendsOnlyToAList)
{
    const std::string list = HomeWin() + "PALETTE\\PLTTFILE.DAT";
    std::filesystem::remove_all(Home() / "PALETTE");
    EXPECT_FALSE(ReadPaletteList(list));
    std::filesystem::create_directories(Home() / "PALETTE");
    const ColourSetColours colours{};
    EXPECT_EQ(RegisterColourSet(HomeWin() + "PALETTE\\", list, "新", colours).result, ColourSetSave::Result::ListUnread)
        << "never creates the list";
    EXPECT_FALSE(std::filesystem::exists(Home() / "PALETTE" / "PLTTFILE.DAT"));

    WriteHomeFile("PALETTE/plttfile.dat", Cp932Lines({"地図帳$ATLAS1.PLT", "ドルなし", "二つ$a$b.plt", "$", "", "後$X.PLT"}));
    const std::vector<PaletteListEntry> listed = {
        {"地図帳", "ATLAS1.PLT"}, {"ドルなし", ""}, {"二つ", "a$b.plt"}, {"", ""}};
    EXPECT_EQ(ReadPaletteList(list), listed);
    const ColourSetSave registered = RegisterColourSet(HomeWin() + "PALETTE\\", list, "二", colours);
    ASSERT_EQ(registered.result, ColourSetSave::Result::Saved);
    EXPECT_EQ(registered.file, "Atlas2.plt") << "Atlas1.plt is listed";
    EXPECT_EQ(ReadHomeFile("PALETTE/plttfile.dat"),
              Cp932Lines({"地図帳$ATLAS1.PLT", "ドルなし", "二つ$a$b.plt", "$", "", "後$X.PLT", "二$Atlas2.plt"}));
}

// A set taken out of the list: the later listed sets that moved to another file get their new
// line, every other line keeps its bytes (a line without "$", those after the empty line).
TEST(PaletteListFile, ARemovalChangesOnlyTheLinesItMeansTo)
{
    const std::vector<std::string> lines = {"地図帳$ATLAS1.PLT", "消す$Atlas2.plt", "ドルなし", "三$Atlas4.plt", "",
                                            "後$X.PLT"};
    const std::vector<PaletteListEntry> remaining = {{"地図帳", "ATLAS1.PLT"}, {"ドルなし", ""}, {"三", "Atlas3.plt"}};
    struct Case {
        std::size_t index;
        bool removed;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {1, true, {"地図帳$ATLAS1.PLT", "ドルなし", "三$Atlas3.plt", "", "後$X.PLT"}},
        {4, false, lines}, // the empty line ends the list
        {9, false, lines},
    };
    for (const Case& c : cases) {
        WriteHomeFile("PALETTE/PLTTFILE.DAT", Cp932Lines(lines));
        vd::TextFileRewrite rewrite(HomeWin() + "PALETTE\\PLTTFILE.DAT");
        ASSERT_TRUE(rewrite.readWhole());
        EXPECT_EQ(RemovePaletteListEntry(rewrite.lines(), c.index, remaining), c.removed) << c.index;
        ASSERT_TRUE(rewrite.write());
        EXPECT_EQ(ReadHomeFile("PALETTE/PLTTFILE.DAT"), Cp932Lines(c.after)) << c.index;
    }
}

TEST(ColourSetFile, WritesTheAnchorsOfASet)
{
    ColourSetColours colours{};
    for (int k = 0; k < kColourSetClassCount; ++k)
        colours[k] = RGB(k, 255 - k, 0) | 0xFF000000u; // the high byte is no colour
    const std::vector<std::string> all = FormatColourSetLines("全部", "Z:\\p\\A.plt", colours);
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[0], ";全部  Z:\\p\\A.plt  ");
    EXPECT_EQ(all[1], "   0   0 255   0    青（海域）  1:15");
    EXPECT_EQ(all[2], "   1   1 254   0         0m");
    EXPECT_EQ(all[6], "1000   5 250   0     1,000m");
    EXPECT_EQ(all[11], "4000  10 245   0     4,000m");

    colours.fill(RGB(0, 0, 0));
    EXPECT_EQ(FormatColourSetLines("黒", "B.plt", colours),
              (std::vector<std::string>{";黒  B.plt  ", "   0   0   0   0    青（海域）  1:15",
                                        "   1   0   0   0         0m", "4000   0   0   0     4,000m"}));
}

} // namespace
