// The data file catalogue through OnDataSourceSet: the list from BINDER.DAT, the position and
// what the map will show, registration and deletion with the bytes they leave in the file, the
// answer, and the refusals.
#include "DialogTestSupport.h"

#include "contracts/tovendlg.h"
#include "dialogs/DataFilesDialog.h"
#include "dialogs/files/BinderFile.h"
#include "dialogs/files/PointListFile.h"
#include "platform/fs/TextWriter.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/text/Format.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/FileSizeLimit.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <unistd.h>

namespace datafilesdialogtest {

using namespace dialogtest;

constexpr const char* kShowsCommon = "HD(共通領域)のﾃﾞｰﾀﾌｧｲﾙが地図に表示されます。";
constexpr const char* kShowsBoth = "HD(共通領域)と指定の２つのﾃﾞｰﾀﾌｧｲﾙが地図に表示されます。";
constexpr const char* kShowsChosen = "指定のﾃﾞｰﾀﾌｧｲﾙが地図に表示されます。";

std::vector<std::string> ComboItems(vd::DialogDriver& d)
{
    std::vector<std::string> items;
    auto* combo = d.dialog().item<vd::ComboBox>(datafilesids::IDC_FILE_COMBO);
    for (int i = 0; i < combo->GetCount(); ++i)
        items.push_back(combo->GetLBText(i));
    return items;
}

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        script = vd::ui::Script::install();
        choose = EntryPoint<OnDataSourceSet_fn>("OnDataSourceSet");
        ASSERT_NE(choose, nullptr);
        folder = HomeWin() + "SOURCE\\";
        std::filesystem::create_directories(Home() / "SOURCE");
    }
    void WriteBinder(const std::vector<std::string>& lines) { WriteHomeFile("SOURCE/BINDER.DAT", Cp932Lines(lines)); }
    static std::string Binder() { return ReadHomeFile("SOURCE/BINDER.DAT"); }

    std::shared_ptr<vd::ui::Script> script;
    OnDataSourceSet_fn* choose = nullptr;
    std::string folder;
};

TEST_F(DataFiles, ListsTheCatalogueAndAnswersTheChoice)
{
    WriteBinder({"; 題名の一覧", "北海道の旅", "; 途中の注記", "", "京都の寺", "沖縄の海"});
    script->answerDialog(kModule, CDlgDataFiles::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "         データファイルの登録と選択");
        EXPECT_EQ(ComboItems(d), (std::vector<std::string>{"HD(共通領域)", "北海道の旅", "京都の寺", "沖縄の海"}));
        EXPECT_EQ(d.text(datafilesids::IDC_POSITION), "  1/  4");
        EXPECT_EQ(d.text(datafilesids::IDC_FILE_COMBO), "HD(共通領域)");
        EXPECT_FALSE(d.isChecked(datafilesids::IDC_USE_COMMON));
        EXPECT_EQ(d.text(datafilesids::IDC_SHOWN), kShowsCommon);
        d.selectCombo(datafilesids::IDC_FILE_COMBO, 2);
        EXPECT_EQ(d.text(datafilesids::IDC_POSITION), "  3/  4");
        EXPECT_EQ(d.text(datafilesids::IDC_SHOWN), kShowsCommon) << "the selection alone does not tell it again";
        d.click(datafilesids::IDC_USE_COMMON);
        EXPECT_EQ(d.text(datafilesids::IDC_SHOWN), kShowsBoth);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(choose(0, "off", folder), "2|on|京都の寺");

    // The caller's choice and word come back into the dialog; a cancel answers nothing.
    for (auto cancel : {+[](vd::DialogDriver& d) { d.click(vd::IDCANCEL); },
                        +[](vd::DialogDriver& d) { d.pressEscape(); }, +[](vd::DialogDriver& d) { d.closeBox(); }})
        script->answerDialog(kModule, CDlgDataFiles::IDD, [cancel](vd::DialogDriver& d) {
            EXPECT_EQ(d.text(datafilesids::IDC_POSITION), "  2/  4");
            EXPECT_EQ(d.text(datafilesids::IDC_FILE_COMBO), "北海道の旅");
            EXPECT_TRUE(d.isChecked(datafilesids::IDC_USE_COMMON));
            EXPECT_EQ(d.text(datafilesids::IDC_SHOWN), kShowsBoth);
            d.click(datafilesids::IDC_USE_COMMON);
            EXPECT_EQ(d.text(datafilesids::IDC_SHOWN), kShowsChosen);
            cancel(d);
        });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(choose(1, "on", folder), "") << i;

    // An unset word leaves the box clear, and a click turns it on.
    script->answerDialog(kModule, CDlgDataFiles::IDD, [](vd::DialogDriver& d) {
        EXPECT_FALSE(d.isChecked(datafilesids::IDC_USE_COMMON));
        d.click(datafilesids::IDC_USE_COMMON);
        EXPECT_TRUE(d.isChecked(datafilesids::IDC_USE_COMMON));
        EXPECT_EQ(d.text(datafilesids::IDC_SHOWN), kShowsBoth);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(choose(3, "", folder), "3|on|沖縄の海");

    // A negative choice is the common area.
    script->answerDialog(kModule, CDlgDataFiles::IDD, [](vd::DialogDriver& d) { d.click(vd::IDOK); });
    EXPECT_EQ(choose(-3, "off", folder), "0|off|HD(共通領域)");
    EXPECT_TRUE(script->unanswered().empty());
}

TEST_F(DataFiles, RegistersOnceAndDeletesByRewritingTheTitles)
{
    WriteBinder({"; 題名の一覧", "北海道の旅", "京都の寺", "沖縄の海"});
    script->answerDialog(kModule, CDlgDataFiles::IDD, [](vd::DialogDriver& d) {
        d.setText(datafilesids::IDC_NEW_TITLE, "信州の山");
        d.click(datafilesids::IDC_REGISTER);
        EXPECT_EQ(d.text(datafilesids::IDC_NEW_TITLE), "登録されました！");
        EXPECT_EQ(d.text(datafilesids::IDC_FILE_COMBO), "信州の山");
        EXPECT_EQ(d.text(datafilesids::IDC_POSITION), "  1/  4") << "the position is not refreshed by a registration";
        d.click(datafilesids::IDC_REGISTER);
        EXPECT_EQ(ComboItems(d).size(), 5u) << "the second press finds the confirmation";
        d.click(vd::IDOK);
    });
    EXPECT_EQ(choose(0, "off", folder), "4|off|信州の山");
    EXPECT_EQ(Binder(), Cp932Lines({"; 題名の一覧", "北海道の旅", "京都の寺", "沖縄の海", "信州の山"}));

    // Deleting the second title takes out its line only; the list is read again.
    script->answerDialog(kModule, CDlgDataFiles::IDD, [](vd::DialogDriver& d) {
        d.click(datafilesids::IDC_DELETE);
        EXPECT_EQ(ComboItems(d).size(), 5u) << "the common area cannot be deleted";
        d.selectCombo(datafilesids::IDC_FILE_COMBO, 2);
        d.click(datafilesids::IDC_DELETE);
        EXPECT_EQ(ComboItems(d), (std::vector<std::string>{"HD(共通領域)", "北海道の旅", "沖縄の海", "信州の山"}));
        EXPECT_EQ(d.text(datafilesids::IDC_POSITION), "  1/  4");
        EXPECT_EQ(d.text(datafilesids::IDC_FILE_COMBO), "HD(共通領域)");
        d.click(vd::IDCANCEL);
    });
    EXPECT_EQ(choose(0, "off", folder), "");
    EXPECT_EQ(Binder(), Cp932Lines({"; 題名の一覧", "北海道の旅", "沖縄の海", "信州の山"}))
        << "kept although cancelled";

    // A registration and a deletion in one dialog: the new title stays.
    script->answerDialog(kModule, CDlgDataFiles::IDD, [](vd::DialogDriver& d) {
        d.setText(datafilesids::IDC_NEW_TITLE, "四国の島");
        d.click(datafilesids::IDC_REGISTER);
        d.selectCombo(datafilesids::IDC_FILE_COMBO, 1);
        d.click(datafilesids::IDC_DELETE);
        EXPECT_EQ(ComboItems(d), (std::vector<std::string>{"HD(共通領域)", "沖縄の海", "信州の山", "四国の島"}));
        d.click(vd::IDOK);
    });
    EXPECT_EQ(choose(0, "on", folder), "0|on|HD(共通領域)");
    EXPECT_EQ(Binder(), Cp932Lines({"; 題名の一覧", "沖縄の海", "信州の山", "四国の島"}));
    EXPECT_TRUE(script->messageBoxes().empty());
}

// A deletion takes out the title's line only: comments, empty lines, titles past the 99th the list
// shows and what follows a Ctrl-Z keep their bytes. A catalogue holding a line over 1 MB cannot be
// written back whole: it stays as it is, and the user is told which line.
TEST_F(DataFiles, ADeletionKeepsEveryOtherLineOrTellsWhyItCannot)
{
    std::vector<std::string> titles = {"; 題名の一覧", "北海道の旅", "", "; 途中の注記", "京都の寺"};
    for (int n = 1; n <= 100; ++n)
        titles.push_back("資料" + std::to_string(n));
    const std::string hidden = "\x1A" + Cp932Lines({"; 印の後ろ", "隠れた題名"});
    std::vector<std::string> kept = titles;
    kept.erase(kept.begin() + 4);
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        std::vector<std::string> told;
    };
    const std::vector<std::string> longComment = {"; 題名の一覧", "北海道の旅", "; " + std::string((1 << 20) + 10, 'x'),
                                                  "京都の寺", "沖縄の海"};
    const Case cases[] = {
        {"comments, an empty line, a long list and a Ctrl-Z",
         Cp932Lines(titles) + hidden,
         Cp932Lines(kept) + hidden,
         {vd::format(kBinderOverfullMessage, 102, 99, 100)}},
        {"a line over 1 MB",
         Cp932Lines(longComment),
         Cp932Lines(longComment),
         {std::string(kBinderUnwritableMessage) + "\n3 行目が長すぎます(1 MB を超えています)。"}},
    };
    for (const Case& c : cases) {
        script = vd::ui::Script::install();
        WriteHomeFile("SOURCE/BINDER.DAT", c.before);
        std::vector<std::string> shown;
        script->answerDialog(kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
            d.selectCombo(datafilesids::IDC_FILE_COMBO, 2);
            d.click(datafilesids::IDC_DELETE);
            shown = ComboItems(d);
            d.click(vd::IDOK);
        });
        choose(0, "off", folder);
        EXPECT_TRUE(Binder() == c.after) << c.name;
        std::vector<std::string> told;
        for (const auto& box : script->messageBoxes())
            told.push_back(box.text);
        EXPECT_EQ(told, c.told) << c.name;
        ASSERT_GE(shown.size(), 3u) << c.name;
        EXPECT_EQ(shown[2], c.after != c.before ? "資料1" : "京都の寺") << c.name << ": the list as the file now is";
    }
}

// Another window deletes a title while this one still lists it: the title chosen here is the one
// deleted, wherever it now stands; one already gone is told and deletes nothing; the list then
// shows the catalogue as it is.
TEST_F(DataFiles, ADeletionTakesTheChosenTitleAfterAnotherWindowsChange)
{
    struct Case {
        const char* name;
        std::vector<std::string> meanwhile; // the catalogue as the other window left it
        int chosen;
        std::vector<std::string> after;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"an earlier title deleted", {"京都の寺", "沖縄の海"}, 2, {"沖縄の海"}, {}},
        {"the chosen title deleted",
         {"北海道の旅", "京都の寺"},
         3,
         {"北海道の旅", "京都の寺"},
         {kBinderTitleGoneMessage}},
        {"the title twice elsewhere (edited by hand)",
         {"京都の寺", "北海道の旅", "北海道の旅"},
         1,
         {"京都の寺", "北海道の旅", "北海道の旅"},
         {kBinderTitleGoneMessage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script = vd::ui::Script::install();
        WriteBinder({"北海道の旅", "京都の寺", "沖縄の海"});
        std::vector<std::string> shown;
        script->answerDialog(kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
            WriteBinder(c.meanwhile);
            d.selectCombo(datafilesids::IDC_FILE_COMBO, c.chosen);
            d.click(datafilesids::IDC_DELETE);
            shown = ComboItems(d);
            d.click(vd::IDCANCEL);
        });
        choose(0, "off", folder);
        EXPECT_EQ(Binder(), Cp932Lines(c.after));
        std::vector<std::string> told;
        for (const auto& box : script->messageBoxes())
            told.push_back(box.text);
        EXPECT_EQ(told, c.told);
        std::vector<std::string> listed = {kCommonAreaTitle};
        listed.insert(listed.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(shown, listed);
    }
}

// Title n shows the points of SOURCE\Source<n>.dat. Three titles, each with points of its own.
class DataFilePoints : public DataFiles {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(Home() / "SOURCE");
        DataFiles::SetUp();
        WriteBinder({"; 題名の一覧", "北海道の旅", "京都の寺", "沖縄の海"});
        for (int n = 0; n < 3; ++n)
            WriteHomeFile("SOURCE/Source" + std::to_string(n + 1) + ".dat", Cp932Lines(kPoints[n]));
    }
    // The place names of a point data file, as the point lists read it.
    static std::vector<std::string> PointNames(const std::string& fileName)
    {
        const PointList list = ReadPointList(HomeWin() + "SOURCE\\" + fileName, PointListFilter::Full);
        std::vector<std::string> names;
        for (int i = 0; i < list.count; ++i)
            names.push_back(SplitPointEntry(list.entry[i]).name);
        return names;
    }
    static std::vector<std::string> Names(const std::vector<std::string>& lines)
    {
        std::vector<std::string> names;
        for (const std::string& line : lines)
            names.push_back(line.substr(0, line.find(' ')));
        return names;
    }
    // The files of the SOURCE folder other than the catalogue.
    static std::vector<std::string> SourceFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Home() / "SOURCE"))
            if (entry.path().filename() != "BINDER.DAT")
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The files of the SOURCE folder that no title shows.
    static std::vector<std::string> KeptFiles()
    {
        static const std::regex titleFile("source[0-9]+\\.dat", std::regex::icase);
        std::vector<std::string> names = SourceFiles();
        std::erase_if(names, [](const std::string& name) { return std::regex_match(name, titleFile); });
        return names;
    }
    // Deletes the title at `entry` through the dialog; with a size limit, as on a disk that is full.
    std::vector<std::string> DeleteThroughTheDialog(int entry, rlim_t sizeLimit = 0)
    {
        std::vector<std::string> shown;
        script->answerDialog(kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
            d.selectCombo(datafilesids::IDC_FILE_COMBO, entry);
            {
                std::optional<testsupport::FileSizeLimit> full;
                if (sizeLimit)
                    full.emplace(sizeLimit);
                d.click(datafilesids::IDC_DELETE);
            }
            shown = ComboItems(d);
            d.click(vd::IDCANCEL);
        });
        choose(0, "off", folder);
        return shown;
    }

    const std::vector<std::string> kPoints[3] = {
        {"時計台 43.0341 141.2112 建物 @:TEXT\\TOKEI.TXT"},
        {"金閣寺 35.0221 135.4345 寺 @:TEXT\\KINKAKU.TXT", "銀閣寺 35.0150 135.4753 寺 @:TEXT\\GINKAKU.TXT"},
        {"首里城 26.1301 127.4310 城 @:TEXT\\SHURI.TXT", "万座毛 26.3019 127.5043 岬 @:TEXT\\MANZA.TXT",
         "青の洞窟 26.2630 127.5029 海 @:TEXT\\AONO.TXT"},
    };
};

// Deleting a title moves the files of the later titles down with them: each title still shows its
// own points. The deleted title's points stay in the folder under a name no title uses.
TEST_F(DataFilePoints, ADeletedTitleTakesOnlyItsOwnPointsAway)
{
    EXPECT_EQ(DeleteThroughTheDialog(2), (std::vector<std::string>{kCommonAreaTitle, "北海道の旅", "沖縄の海"}));
    EXPECT_EQ(Binder(), Cp932Lines({"; 題名の一覧", "北海道の旅", "沖縄の海"}));
    EXPECT_TRUE(script->messageBoxes().empty());
    EXPECT_EQ(PointNames("Source1.dat"), Names(kPoints[0]));
    EXPECT_EQ(PointNames("Source2.dat"), Names(kPoints[2])) << "沖縄の海 shows its own points";
    EXPECT_FALSE(std::filesystem::exists(Home() / "SOURCE/Source3.dat"));
    const std::vector<std::string> kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(PointNames(kept[0]), Names(kPoints[1])) << "the deleted title's points are kept";

    // The title chosen now answers its place, whose file holds its points.
    script->answerDialog(kModule, CDlgDataFiles::IDD, [](vd::DialogDriver& d) {
        d.selectCombo(datafilesids::IDC_FILE_COMBO, 2);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(choose(0, "off", folder), "2|off|沖縄の海");

    // The last title has no later files to move; the first title's deletion moves the one left.
    script = vd::ui::Script::install();
    DeleteThroughTheDialog(2);
    DeleteThroughTheDialog(1);
    EXPECT_EQ(Binder(), Cp932Lines({"; 題名の一覧"}));
    EXPECT_EQ(KeptFiles().size(), 3u);
    EXPECT_EQ(SourceFiles().size(), 3u) << "no title, no title's file";
    EXPECT_TRUE(script->messageBoxes().empty());
}

// Kept files pile up with every deletion: many left by earlier deletions of the second title do
// not stop the next one.
TEST_F(DataFilePoints, FilesKeptFromEarlierDeletionsDoNotStopTheNext)
{
    for (int n = 0; n < 150; ++n)
        WriteHomeFile("SOURCE/Source2.dat." + std::to_string(n) + ".del", Cp932Lines({"古い地点 35.0 135.0 寺"}));
    DeleteThroughTheDialog(2);
    EXPECT_TRUE(script->messageBoxes().empty());
    EXPECT_EQ(Binder(), Cp932Lines({"; 題名の一覧", "北海道の旅", "沖縄の海"}));
    EXPECT_EQ(PointNames("Source2.dat"), Names(kPoints[2]));
    EXPECT_EQ(KeptFiles().size(), 151u);
}

// A title without points yet has no file: the later titles' files still move to their places.
TEST_F(DataFilePoints, TitlesWithoutPointsKeepTheOthersInPlace)
{
    WriteBinder({"北海道の旅", "京都の寺", "まだ空の題名", "沖縄の海"});
    std::filesystem::rename(Home() / "SOURCE/Source3.dat", Home() / "SOURCE/Source4.dat");
    std::filesystem::remove(Home() / "SOURCE/Source2.dat");
    DeleteThroughTheDialog(1);
    EXPECT_EQ(Binder(), Cp932Lines({"京都の寺", "まだ空の題名", "沖縄の海"}));
    const std::vector<std::string> kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(PointNames(kept[0]), Names(kPoints[0]));
    EXPECT_EQ(SourceFiles().size(), 2u) << "the two titles without points have no file";
    EXPECT_EQ(PointNames("Source3.dat"), Names(kPoints[2]));
}

// A file that cannot be moved, first or after others have moved, or a catalogue that cannot be
// written once the files have moved: every file is back under its name, the catalogue keeps its
// bytes and the user is told. The conditions hold for root too, except the read-only folder's
// (root is not bound by modes): that case runs for other users only.
TEST_F(DataFilePoints, ADeletionThatCannotMoveEveryFileChangesNothing)
{
    namespace fs = std::filesystem;
    const std::vector<std::string> fourthPoints = {"善光寺 36.3943 138.1114 寺 @:TEXT\\ZENKO.TXT"};
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool ownerModesOnly; // root is not bound by them
        rlim_t sizeLimit;
        std::string told; // the message's beginning
    };
    const Case cases[] = {
        {"a folder under the name the third title's file moves to",
         [] {
             fs::remove(Home() / "SOURCE/Source2.dat");
             fs::create_directory(Home() / "SOURCE/Source2.dat");
         },
         false, 0, BinderFileUnmovableMessage("Source3.dat")},
        // The second title's file is set aside and the third's moves down; the fourth's cannot take
        // the name the third left, which the third's file also has in capitals (another name of
        // the same file, so that it can move back).
        {"a fourth title whose file cannot move after the others moved",
         [&] {
             WriteBinder({"; 題名の一覧", "北海道の旅", "京都の寺", "沖縄の海", "信州の山"});
             WriteHomeFile("SOURCE/Source4.dat", Cp932Lines(fourthPoints));
             fs::create_hard_link(Home() / "SOURCE/Source3.dat", Home() / "SOURCE/SOURCE3.DAT");
         },
         false, 0, BinderFileUnmovableMessage("Source4.dat")},
        {"a read-only folder",
         [] {
             fs::permissions(Home() / "SOURCE",
                             fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
         },
         true, 0, BinderFileUnmovableMessage("Source2.dat")},
        {"a catalogue cut short by a full disk", {}, false, 8, kBinderUnwritableMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ownerModesOnly && geteuid() == 0)
            continue;
        SetUp();
        if (c.prepare)
            c.prepare();
        const std::string before = Binder();
        const std::vector<std::string> files = SourceFiles();
        const bool fourth = fs::exists(Home() / "SOURCE/Source4.dat");
        std::vector<std::string> listed = {kCommonAreaTitle, "北海道の旅", "京都の寺", "沖縄の海"};
        if (fourth)
            listed.push_back("信州の山");
        const std::vector<std::string> shown = DeleteThroughTheDialog(2, c.sizeLimit);
        fs::permissions(Home() / "SOURCE", fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(Binder(), before);
        EXPECT_EQ(SourceFiles(), files);
        if (fs::is_regular_file(Home() / "SOURCE/Source2.dat"))
            EXPECT_EQ(PointNames("Source2.dat"), Names(kPoints[1]));
        EXPECT_EQ(PointNames("Source3.dat"), Names(kPoints[2]));
        if (fourth)
            EXPECT_EQ(PointNames("Source4.dat"), Names(fourthPoints));
        EXPECT_EQ(shown, listed);
        ASSERT_EQ(script->messageBoxes().size(), 1u);
        EXPECT_EQ(script->messageBoxes()[0].text.substr(0, c.told.size()), c.told);
    }
}

// OK answers the chosen title's number in the catalogue as it is at that moment: another window's
// deletion of an earlier title moves it up; a chosen title another window deleted is told, the
// list read again and the dialog stays open.
TEST_F(DataFilePoints, OkAnswersTheChosenTitlesNumberAtTheMomentOfOk)
{
    const std::vector<std::string> listed = {"北海道の旅", "京都の寺", "沖縄の海"};
    struct Case {
        const char* name;
        int deletedMeanwhile; // by another window, from the list it shows
        std::string answer;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"an earlier title deleted", 1, "1|off|京都の寺", {}},
        {"a later title deleted", 3, "2|off|京都の寺", {}},
        {"the chosen title deleted", 2, "0|off|HD(共通領域)", {kBinderTitleGoneMessage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::vector<std::string> shownAfterOk;
        script->answerDialog(kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
            d.selectCombo(datafilesids::IDC_FILE_COMBO, 2);
            ASSERT_EQ(RemoveBinderTitle(folder + "BINDER.DAT", c.deletedMeanwhile,
                                        listed[std::size_t(c.deletedMeanwhile - 1)], listed),
                      BinderRemoval::Removed);
            d.click(vd::IDOK);
            if (!c.told.empty()) {
                shownAfterOk = ComboItems(d);
                EXPECT_EQ(d.text(datafilesids::IDC_FILE_COMBO), kCommonAreaTitle);
                d.click(vd::IDOK);
            }
        });
        const std::string answer = choose(0, "off", folder);
        EXPECT_EQ(answer, c.answer);
        std::vector<std::string> told;
        for (const auto& box : script->messageBoxes())
            told.push_back(box.text);
        EXPECT_EQ(told, c.told);
        if (!c.told.empty())
            EXPECT_EQ(shownAfterOk, (std::vector<std::string>{kCommonAreaTitle, "北海道の旅", "沖縄の海"}));
        else // the number answered shows the chosen title's own points
            EXPECT_EQ(PointNames("Source" + answer.substr(0, 1) + ".dat"), Names(kPoints[1]));
    }
}

// An old catalogue with a title twice, [X, Y, X]: a window whose list is stale deletes one X
// after another window deleted one of them. Only the line the user chose may go, and with the
// catalogue changed it can no longer be told which X that is: nothing is deleted, the user is
// told and the list shows the catalogue as it is.
TEST_F(DataFilePoints, ATwinTitleIsNeverTakenForTheOneChosen)
{
    const std::vector<std::string> twins = {"北海道の旅", "京都の寺", "北海道の旅"};
    for (const int chosen : {1, 3})
        for (const int deletedMeanwhile : {1, 3}) {
            SCOPED_TRACE("chosen " + std::to_string(chosen) + ", deleted meanwhile " +
                         std::to_string(deletedMeanwhile));
            SetUp();
            WriteBinder(twins);
            std::vector<std::string> shown;
            script->answerDialog(kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
                ASSERT_EQ(RemoveBinderTitle(folder + "BINDER.DAT", deletedMeanwhile, "北海道の旅", twins),
                          BinderRemoval::Removed);
                d.selectCombo(datafilesids::IDC_FILE_COMBO, chosen);
                d.click(datafilesids::IDC_DELETE);
                shown = ComboItems(d);
                d.click(vd::IDCANCEL);
            });
            choose(0, "off", folder);
            // What the other window's deletion left: the other X with its own points.
            const bool firstGone = deletedMeanwhile == 1;
            const std::vector<std::string> left =
                firstGone ? std::vector<std::string>{"京都の寺", "北海道の旅"}
                          : std::vector<std::string>{"北海道の旅", "京都の寺"};
            EXPECT_EQ(Binder(), Cp932Lines(left));
            EXPECT_EQ(PointNames("Source1.dat"), Names(kPoints[firstGone ? 1 : 0]));
            EXPECT_EQ(PointNames("Source2.dat"), Names(kPoints[firstGone ? 2 : 1]));
            EXPECT_EQ(KeptFiles().size(), 1u) << "only the other window's deletion set a file aside";
            ASSERT_EQ(script->messageBoxes().size(), 1u);
            EXPECT_EQ(script->messageBoxes()[0].text, kBinderListChangedMessage);
            std::vector<std::string> listed = {kCommonAreaTitle};
            listed.insert(listed.end(), left.begin(), left.end());
            EXPECT_EQ(shown, listed);
        }

    // With the catalogue as the window read it, the twin chosen is the one deleted.
    SetUp();
    WriteBinder(twins);
    script->answerDialog(kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
        d.selectCombo(datafilesids::IDC_FILE_COMBO, 3);
        d.click(datafilesids::IDC_DELETE);
        d.click(vd::IDCANCEL);
    });
    choose(0, "off", folder);
    EXPECT_EQ(Binder(), Cp932Lines({"北海道の旅", "京都の寺"}));
    EXPECT_EQ(PointNames("Source1.dat"), Names(kPoints[0]));
    EXPECT_EQ(PointNames("Source2.dat"), Names(kPoints[1]));
    EXPECT_TRUE(script->messageBoxes().empty());
}

// 新規登録 refuses a title the catalogue already lists, also one another window registered after
// this dialog read the list, and tells it; the catalogue keeps its bytes.
TEST_F(DataFiles, ATitleAlreadyListedIsRefusedAndTold)
{
    WriteBinder({"; 題名の一覧", "北海道の旅", "京都の寺"});
    script->answerDialog(kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
        WriteBinder({"; 題名の一覧", "北海道の旅", "京都の寺", "沖縄の海"});
        for (const char* listed : {"京都の寺", "沖縄の海"}) {
            d.setText(datafilesids::IDC_NEW_TITLE, listed);
            d.click(datafilesids::IDC_REGISTER);
            EXPECT_EQ(d.text(datafilesids::IDC_NEW_TITLE), listed) << "not registered";
        }
        EXPECT_EQ(ComboItems(d).size(), 3u);
        d.click(vd::IDCANCEL);
    });
    EXPECT_EQ(choose(0, "off", folder), "");
    EXPECT_EQ(Binder(), Cp932Lines({"; 題名の一覧", "北海道の旅", "京都の寺", "沖縄の海"}));
    ASSERT_EQ(script->messageBoxes().size(), 2u);
    for (const auto& box : script->messageBoxes())
        EXPECT_EQ(box.text, kDuplicateTitleMessage);
    EXPECT_FALSE(std::filesystem::exists(Home() / "SOURCE/Source4.dat"));
}

// A title beginning with ";" would read back as a comment: it is refused and told, the field kept.
TEST_F(DataFiles, ATitleReadingAsACommentIsRefusedAndTold)
{
    WriteBinder({"; 題名の一覧", "北海道の旅"});
    script->answerDialog(kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
        d.setText(datafilesids::IDC_NEW_TITLE, ";京都の寺");
        d.click(datafilesids::IDC_REGISTER);
        EXPECT_EQ(d.text(datafilesids::IDC_NEW_TITLE), ";京都の寺") << "not registered";
        EXPECT_EQ(ComboItems(d).size(), 2u);
        d.click(vd::IDCANCEL);
    });
    EXPECT_EQ(choose(0, "off", folder), "");
    EXPECT_EQ(Binder(), Cp932Lines({"; 題名の一覧", "北海道の旅"}));
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text, kCommentTitleMessage);
}

// A new title gets an empty data file of its own, so that its first point can be registered and
// read back; a file already under the name is the title's as it stands, never touched; one that
// cannot be made is told and the title is not registered. Another window's title registered
// meanwhile comes first.
TEST_F(DataFiles, ANewTitleMakesItsEmptyDataFile)
{
    std::filesystem::remove_all(Home() / "SOURCE");
    std::filesystem::create_directories(Home() / "SOURCE");
    WriteBinder({"; 題名の一覧", "北海道の旅"});
    const std::string kept = Cp932Lines({"残った地点 35.0000 135.0000 寺"});
    WriteHomeFile("SOURCE/Source3.dat", kept);
    script->answerDialog(kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
        d.setText(datafilesids::IDC_NEW_TITLE, "信州の山");
        d.click(datafilesids::IDC_REGISTER);
        EXPECT_EQ(d.text(datafilesids::IDC_NEW_TITLE), kRegisteredMessage);
        // Another window registers a title; this one's next title comes after it.
        ASSERT_EQ(RegisterBinderTitle(folder + "BINDER.DAT", "京都の寺"), BinderRegistration::Registered);
        d.setText(datafilesids::IDC_NEW_TITLE, "沖縄の海");
        d.click(datafilesids::IDC_REGISTER);
        EXPECT_EQ(ComboItems(d), (std::vector<std::string>{kCommonAreaTitle, "北海道の旅", "信州の山", "京都の寺",
                                                           "沖縄の海"}));
        EXPECT_EQ(d.text(datafilesids::IDC_FILE_COMBO), "沖縄の海");
        d.click(vd::IDOK);
    });
    EXPECT_EQ(choose(0, "off", folder), "4|off|沖縄の海");
    EXPECT_EQ(Binder(), Cp932Lines({"; 題名の一覧", "北海道の旅", "信州の山", "京都の寺", "沖縄の海"}));
    EXPECT_FALSE(std::filesystem::exists(Home() / "SOURCE/Source1.dat")) << "an old title's file is not made";
    EXPECT_EQ(ReadHomeFile("SOURCE/Source2.dat"), "");
    EXPECT_EQ(ReadHomeFile("SOURCE/Source3.dat"), kept);
    EXPECT_EQ(ReadHomeFile("SOURCE/Source4.dat"), "");
    EXPECT_TRUE(script->messageBoxes().empty());

    // The new title's first point, as the program writes it, reads back.
    vd::TextWriter writer;
    EXPECT_TRUE(writer.open(folder + "Source4.dat", vd::WriteMode::AppendExisting) &&
                writer.writeLine("首里城 26.1301 127.4310 城 @:TEXT\\SHURI.TXT") && writer.close());
    const PointList list = ReadPointList(folder + "Source4.dat", PointListFilter::Full);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(SplitPointEntry(list.entry[0]).name, "首里城");

    // A folder in the place of the file: nothing registered, and the user is told.
    std::filesystem::create_directory(Home() / "SOURCE/Source5.dat");
    script->answerDialog(kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
        d.setText(datafilesids::IDC_NEW_TITLE, "四国の島");
        d.click(datafilesids::IDC_REGISTER);
        EXPECT_EQ(ComboItems(d).size(), 5u);
        d.click(vd::IDCANCEL);
    });
    EXPECT_EQ(choose(0, "off", folder), "");
    EXPECT_EQ(Binder(), Cp932Lines({"; 題名の一覧", "北海道の旅", "信州の山", "京都の寺", "沖縄の海"}));
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text, BinderDataFileUnmadeMessage("Source5.dat"));
}

TEST_F(DataFiles, RefusesTitlesThatWouldNotReadBackAndNeverCreatesTheCatalogue)
{
    WriteBinder({"; 題名の一覧", "北海道の旅"});
    script->answerDialog(kModule, CDlgDataFiles::IDD, [](vd::DialogDriver& d) {
        // An empty field and the confirmation still in it register nothing.
        for (const char* refused : {"", "登録の題名"}) {
            d.setText(datafilesids::IDC_NEW_TITLE, refused);
            d.click(datafilesids::IDC_REGISTER);
            EXPECT_EQ(ComboItems(d).size(), 2u) << refused;
        }
        d.click(vd::IDOK);
    });
    EXPECT_EQ(choose(1, "off", folder), "1|off|北海道の旅");
    EXPECT_EQ(Binder(), Cp932Lines({"; 題名の一覧", "北海道の旅"}));
    EXPECT_TRUE(script->messageBoxes().empty()) << "nothing to tell";

    // Without a catalogue: the common area alone, and a title that cannot be written is not listed.
    std::filesystem::remove(Home() / "SOURCE/BINDER.DAT");
    script->answerDialog(kModule, CDlgDataFiles::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(ComboItems(d), (std::vector<std::string>{"HD(共通領域)"}));
        EXPECT_EQ(d.text(datafilesids::IDC_POSITION), "  1/  1");
        d.setText(datafilesids::IDC_NEW_TITLE, "新しい題名");
        d.click(datafilesids::IDC_REGISTER);
        EXPECT_EQ(ComboItems(d).size(), 1u);
        EXPECT_EQ(d.text(datafilesids::IDC_NEW_TITLE), "新しい題名");
        d.click(vd::IDOK);
    });
    EXPECT_EQ(choose(0, "off", folder), "0|off|HD(共通領域)");
    EXPECT_FALSE(std::filesystem::exists(Home() / "SOURCE/BINDER.DAT"));
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_NE(script->messageBoxes()[0].text.find("BINDER.DAT"), std::string::npos);
}

// A disk that fills while the title is written: the catalogue keeps its bytes (here with an old
// end-of-text mark), the title is not listed and the message says the catalogue cannot be
// written, and why.
TEST_F(DataFiles, ATitleCutShortByAFullDiskIsToldAndLeavesTheCatalogue)
{
    const std::string before = Cp932Lines({"; 題名の一覧", "北海道の旅"}) + "\x1A";
    WriteHomeFile("SOURCE/BINDER.DAT", before);
    script->answerDialog(kModule, CDlgDataFiles::IDD, [&](vd::DialogDriver& d) {
        d.setText(datafilesids::IDC_NEW_TITLE, "信州の山");
        {
            testsupport::FileSizeLimit full(before.size() + 2);
            d.click(datafilesids::IDC_REGISTER);
        }
        EXPECT_EQ(ComboItems(d).size(), 2u);
        EXPECT_EQ(d.text(datafilesids::IDC_NEW_TITLE), "信州の山");
        d.click(vd::IDOK);
    });
    EXPECT_EQ(choose(0, "off", folder), "0|off|HD(共通領域)");
    EXPECT_EQ(Binder(), before);
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text,
              vd::rewriteFailureMessage(kBinderUnwritableMessage, {vd::RewriteProblem::Kind::Unwritable}));
}

// A full catalogue takes no more titles, and says so; one holding more titles than the list shows
// says so when the dialog opens.
TEST_F(DataFiles, AFullCatalogueTakesNoMoreTitlesAndSaysSo)
{
    const std::string full = vd::format(kBinderFullMessage, 99);
    struct Case {
        int titles;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {99, {full}},
        {120, {vd::format(kBinderOverfullMessage, 120, 99, 100), full}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles);
        script = vd::ui::Script::install();
        std::vector<std::string> lines;
        for (int n = 1; n <= c.titles; ++n)
            lines.push_back("資料" + std::to_string(n));
        WriteBinder(lines);
        script->answerDialog(kModule, CDlgDataFiles::IDD, [](vd::DialogDriver& d) {
            EXPECT_EQ(ComboItems(d).size(), 100u);
            EXPECT_EQ(d.text(datafilesids::IDC_POSITION), "  1/100");
            d.setText(datafilesids::IDC_NEW_TITLE, "もう一つ");
            d.click(datafilesids::IDC_REGISTER);
            EXPECT_EQ(ComboItems(d).size(), 100u);
            EXPECT_EQ(d.text(datafilesids::IDC_NEW_TITLE), "もう一つ") << "the title typed stays for later";
            d.click(vd::IDOK);
        });
        EXPECT_EQ(choose(0, "off", folder), "0|off|HD(共通領域)");
        EXPECT_EQ(Binder(), Cp932Lines(lines));
        std::vector<std::string> told;
        for (const auto& box : script->messageBoxes())
            told.push_back(box.text);
        EXPECT_EQ(told, c.told);
    }
}

} // namespace datafilesdialogtest
