// A deletion whose list cannot be written (a full disk) puts the files it moved back; when
// another program takes a freed name at that moment, the file that cannot go back is told by its
// name, where it is now and the name it had, through the data-file, route-map and colour-set
// dialogs. Nothing is written over the other program's file, and no file is lost.
#include "ColourSetTestSupport.h"
#include "DialogTestSupport.h"

#include "contracts/tovendlg.h"
#include "dialogs/ColourSetDialog.h"
#include "dialogs/DataFilesDialog.h"
#include "dialogs/routemaps/RouteMapSelectDialog.h"
#include "dialogs/routemaps/RouteMapUpdateDialog.h"
#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/WinPath.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/FileSizeLimit.h"

#include <filesystem>
#include <optional>

namespace deletionputbacktest {

using namespace dialogtest;
namespace fs = std::filesystem;

std::string Points(const std::string& title)
{
    return Cp932Lines({title + "の地点 35.0000 135.0000 寺"});
}

// From the `movesBeforeFull`-th file moved on the disk is full, so the list cannot be written;
// at the moment the file moved from `taken` (relative to the application folder) is to go back,
// another program writes a file of its own under that name.
class NameTakenAtPutBack {
public:
    NameTakenAtPutBack(int movesBeforeFull, std::string taken) : taken_(std::move(taken))
    {
        vd::watchDeletionSteps([this, movesBeforeFull](vd::DeletionStep step, const vd::FileMove& move) {
            if (step == vd::DeletionStep::Moved && ++moved_ == movesBeforeFull)
                full_.emplace(0);
            if (step == vd::DeletionStep::PuttingBack) {
                full_.reset();
                if (vd::winFileName(move.from) == fs::path(taken_).filename().string())
                    WriteHomeFile(taken_, kOthers);
            }
            return true;
        });
    }
    ~NameTakenAtPutBack() { vd::watchDeletionSteps({}); }
    NameTakenAtPutBack(const NameTakenAtPutBack&) = delete;
    NameTakenAtPutBack& operator=(const NameTakenAtPutBack&) = delete;

    static constexpr const char* kOthers = "another program's file";

private:
    std::string taken_; // relative to the application folder, with "/"
    int moved_ = 0;
    std::optional<testsupport::FileSizeLimit> full_;
};

// The message's lines after the first (the files told, among them).
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end - from));
        if (end == std::string::npos)
            return lines;
        from = end + 1;
    }
}

constexpr const char* kPutBackFailed =
    "次のファイルを元の名前に戻せませんでした。元の名前のファイルがほかにないか確かめて、名前を戻してください:";

// 京都の寺 deleted: its file set aside, 沖縄の海's Source3.dat moved to Source2.dat; the catalogue
// cannot be written; Source3.dat is taken before 沖縄の海's file goes back, so it stays in
// Source2.dat, and 京都の寺's file stays set aside: both are told.
TEST(DeletionPutBack, ATitleWhoseFileCannotGoBackIsToldByItsName)
{
    fs::remove_all(Home() / "SOURCE");
    WriteHomeFile("SOURCE/BINDER.DAT", Cp932Lines({"北海道の旅", "京都の寺", "沖縄の海"}));
    const char* titles[] = {"北海道の旅", "京都の寺", "沖縄の海"};
    for (int n = 0; n < 3; ++n)
        WriteHomeFile("SOURCE/Source" + std::to_string(n + 1) + ".dat", Points(titles[n]));
    const std::string binder = ReadHomeFile("SOURCE/BINDER.DAT");
    const std::string folder = HomeWin() + "SOURCE\\";

    auto script = vd::ui::Script::install();
    script->answerDialog(kModule, CDlgDataFiles::IDD, [](vd::DialogDriver& d) {
        d.selectCombo(datafilesids::IDC_FILE_COMBO, 2);
        {
            const NameTakenAtPutBack taken(2, "SOURCE/Source3.dat");
            d.click(datafilesids::IDC_DELETE);
        }
        d.click(vd::IDCANCEL);
    });
    EntryPoint<OnDataSourceSet_fn>("OnDataSourceSet")(0, "off", folder);

    ASSERT_EQ(script->messageBoxes().size(), 1u);
    const std::vector<std::string> told = Lines(script->messageBoxes()[0].text);
    ASSERT_EQ(told.size(), 5u) << script->messageBoxes()[0].text;
    EXPECT_EQ(told[0], kBinderUnwritableMessage);
    EXPECT_EQ(told[2], kPutBackFailed);
    EXPECT_EQ(told[3], folder + "Source2.dat (元の名前: Source3.dat)");
    EXPECT_EQ(told[4], folder + "Source2.dat.0.del (元の名前: Source2.dat)");

    EXPECT_EQ(ReadHomeFile("SOURCE/BINDER.DAT"), binder);
    EXPECT_EQ(ReadHomeFile("SOURCE/Source3.dat"), NameTakenAtPutBack::kOthers);
    EXPECT_EQ(ReadHomeFile("SOURCE/Source2.dat"), Points("沖縄の海"));
    EXPECT_EQ(ReadHomeFile("SOURCE/Source2.dat.0.del"), Points("京都の寺"));
    EXPECT_FALSE(fs::exists(Home() / "SOURCE/.BINDER.DAT.deleting"));
}

// Map B's file set aside; the list cannot be written; another program writes B.R before B's file
// goes back: the file stays set aside, kept, and is told.
TEST(DeletionPutBack, ARouteMapWhoseFileCannotGoBackIsToldByItsName)
{
    fs::remove_all(Home() / "ROUTAREA");
    const std::string folder = HomeWin() + "ROUTAREA\\";
    std::vector<std::string> lines;
    for (const char* map : {"A", "B", "C"}) {
        lines.push_back(std::string(map) + "@" + folder + map + ".R");
        WriteHomeFile(std::string("ROUTAREA/") + map + ".R", Points(map));
    }
    WriteHomeFile("ROUTAREA/RoutMstr.dat", Cp932Lines(lines));
    const std::string master = ReadHomeFile("ROUTAREA/RoutMstr.dat");

    auto script = vd::ui::Script::install();
    script->answerDialog(kModule, CDlgRouteMapUpdate::IDD, [](vd::DialogDriver& d) {
        d.selectList(routemapupdateids::IDC_LIST, 1);
        {
            const NameTakenAtPutBack taken(1, "ROUTAREA/B.R");
            d.click(routemapupdateids::IDC_DELETE);
        }
        d.click(vd::IDOK);
    });
    script->answerDialog(kModule, CDlgRouteMapSelect::IDD, [](vd::DialogDriver& d) {
        d.click(routemapselectids::IDC_UPDATE);
        d.click(vd::IDCANCEL);
    });
    EntryPoint<OnRouteInformation_fn>("OnRouteInformation")(0, "AUTO", "", folder);

    ASSERT_EQ(script->messageBoxes().size(), 1u);
    const std::vector<std::string> told = Lines(script->messageBoxes()[0].text);
    ASSERT_EQ(told.size(), 4u) << script->messageBoxes()[0].text;
    EXPECT_EQ(told[0], "一覧ファイルを書き換えられません: " + folder + "RoutMstr.dat");
    EXPECT_EQ(told[2], kPutBackFailed);
    EXPECT_EQ(told[3], folder + "B.R.0.del (元の名前: B.R)");

    EXPECT_EQ(ReadHomeFile("ROUTAREA/RoutMstr.dat"), master);
    EXPECT_EQ(ReadHomeFile("ROUTAREA/B.R"), NameTakenAtPutBack::kOthers);
    EXPECT_EQ(ReadHomeFile("ROUTAREA/B.R.0.del"), Points("B")) << "kept, not removed";
    EXPECT_FALSE(fs::exists(Home() / "ROUTAREA/.RoutMstr.dat.deleting"));
}

// Set 二's file set aside, 三's Atlas3.plt moved to Atlas2.plt; the list cannot be written;
// Atlas3.plt is taken before 三's file goes back: both files are told.
TEST(DeletionPutBack, AColourSetWhoseFileCannotGoBackIsToldByItsName)
{
    fs::remove_all(Home() / "PALETTE");
    WritePalette("PLTTFILE.DAT", {"一$Atlas1.plt", "二$Atlas2.plt", "三$Atlas3.plt"});
    const char* sets[] = {"一", "二", "三"};
    for (int n = 0; n < 3; ++n)
        WritePalette("Atlas" + std::to_string(n + 1) + ".plt", SparseSet(sets[n], n));
    const std::string list = ReadHomeFile("PALETTE/PLTTFILE.DAT");
    const std::string third = ReadHomeFile("PALETTE/Atlas3.plt");

    auto script = vd::ui::Script::install();
    script->answerDialog(kModule, CDlgColourSet::IDD, [](vd::DialogDriver& d) {
        const NameTakenAtPutBack taken(2, "PALETTE/Atlas3.plt");
        d.click(coloursetids::IDC_DELETE);
        d.click(vd::IDCANCEL);
    });
    EntryPoint<OnMapPalleteSet_fn>("OnMapPalleteSet")(1, "", PaletteFolder(), 0, 0, 0);

    ASSERT_EQ(script->messageBoxes().size(), 2u) << "the question, then what happened";
    EXPECT_EQ(script->messageBoxes()[0].text, kDeleteSetQuestion);
    const std::vector<std::string> told = Lines(script->messageBoxes()[1].text);
    ASSERT_EQ(told.size(), 5u) << script->messageBoxes()[1].text;
    EXPECT_EQ(told[0], kPaletteListUnrewritableMessage + PaletteFolder() + "PLTTFILE.DAT");
    EXPECT_EQ(told[2], kPutBackFailed);
    EXPECT_EQ(told[3], PaletteFolder() + "Atlas2.plt (元の名前: Atlas3.plt)");
    EXPECT_EQ(told[4], PaletteFolder() + "Atlas2.plt.0.del (元の名前: Atlas2.plt)");

    EXPECT_EQ(ReadHomeFile("PALETTE/PLTTFILE.DAT"), list);
    EXPECT_EQ(ReadHomeFile("PALETTE/Atlas3.plt"), NameTakenAtPutBack::kOthers);
    EXPECT_EQ(ReadHomeFile("PALETTE/Atlas2.plt"), third);
    EXPECT_FALSE(fs::exists(Home() / "PALETTE/.PLTTFILE.DAT.deleting"));
}

} // namespace deletionputbacktest
