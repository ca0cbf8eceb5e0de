// Two points of the bundled sample data file showing one album, MIHON.alb: 大阪の見本 and, on the
// line after it, 大阪の見本二 (in the same spelling, or in another of the same file). In update
// mode either is clicked (or dragged) on the map and the album update dialog answered: OK with
// nothing changed, a name edit, a drag and ｱﾙﾊﾞﾑを削除. Only the clicked point's line changes, the
// album file stays while a line reaches it, and the map then shows what the file holds, as a fresh
// drawing does. Then the album shown by points of two point data files (the common area, a
// title's, a guide map's): it stays while either shows it.
#include "tests/app/points/PointUpdateSteps.h"

#include "app/document/MapDisplayMode.h"
#include "dialogs/DataFilesDialog.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumUpdateDialog.h"
#include "platform/fs/DriveMap.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/support/HeldFileLock.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace sharedalbumtest {

namespace fs = std::filesystem;
using namespace pointupdatesteps;

// The second point showing the sample album, drawn apart from the first.
const std::string kSecond = "大阪の見本二 34.4000 135.2800 ｱﾙﾊﾞﾑ @:ALBUM\\MIHON.alb";

enum class Act { OkUnchanged, NameEdited, Dragged, Deleted };

struct AlbumCase {
    const char* name;
    Act act;
    bool second; // the second line's point clicked, else the first's
};

std::string AlbumCaseName(const testing::TestParamInfo<AlbumCase>& info) { return info.param.name; }

// The album update dialog answered as the user does, and what it showed.
class AlbumDialogAnswers {
protected:
    // The album update dialog answered by `act`; the fields it showed are kept.
    void AnswerAlbumDialog(MainWindow& w, Act act)
    {
        w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumUpdate::IDD, [this, act](vd::DialogDriver& d) {
            shownName = d.text(albumupdateids::IDC_NAME);
            shownLatitude = d.text(albumupdateids::IDC_LATITUDE);
            shownLongitude = d.text(albumupdateids::IDC_LONGITUDE);
            if (act == Act::Deleted) {
                d.click(albumupdateids::IDC_DELETE);
                return;
            }
            if (act == Act::NameEdited)
                d.setText(albumupdateids::IDC_NAME, "見本の写真帳");
            d.click(vd::IDOK);
        });
    }

    // The album point `name` clicked in update mode and deleted with ｱﾙﾊﾞﾑを削除.
    void DeleteAlbumPoint(MainWindow& w, const std::string& name)
    {
        const QPoint at = w.drawnPoint(name);
        ASSERT_GE(at.x(), 0) << name << " is on the map";
        if (w.doc().pointer.m_nMouseTool != 2)
            ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
        shownName.clear();
        AnswerAlbumDialog(w, Act::Deleted);
        ClickAt(w, at);
        ASSERT_TRUE(waitFor([&] { return !shownName.empty(); }));
        ASSERT_EQ(shownName, name);
        ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
        EXPECT_EQ(w.drawnPoint(name).x(), -1) << "the deleted point is drawn no more";
        EXPECT_TRUE(w.run.script->messageBoxes().empty());
    }

    std::string shownName, shownLatitude, shownLongitude;
};

class TwoPointsSharingAnAlbum : public testing::TestWithParam<AlbumCase>, protected AlbumDialogAnswers {};

TEST_P(TwoPointsSharingAnAlbum, OnlyTheClickedLineChangesAndTheAlbumStaysWhileALineNamesIt)
{
    const AlbumCase& c = GetParam();
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    const fs::path album = doctest::Home() / "ALBUM" / "MIHON.alb";
    MainWindow w;
    const FileRestored dataRestored(dataFile), albumRestored(album);
    doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kSampleHeader, kSampleTemple, kSampleAlbum, kSecond}));
    ASSERT_TRUE(StartAtStartSize(w));
    ASSERT_TRUE(fs::exists(album));
    const std::string clickedName = c.second ? "大阪の見本二" : "大阪の見本";
    const std::string otherName = c.second ? "大阪の見本" : "大阪の見本二";
    const QPoint at = w.drawnPoint(clickedName);
    const QPoint other = w.drawnPoint(otherName);
    ASSERT_GE(at.x(), 0) << "both points are on the start map";
    ASSERT_GE(other.x(), 0);
    ASSERT_GT((at - other).manhattanLength(), 10) << "apart, so that each is clicked alone";

    ASSERT_NO_FATAL_FAILURE(ChooseUpdateMode(w));
    AnswerAlbumDialog(w, c.act);
    QPoint to = at;
    if (c.act == Act::Dragged) {
        to = at + QPoint(0, 60);
        ASSERT_NO_FATAL_FAILURE(DragPoint(w, at, to, ShownSheetMap(w)));
    } else {
        ClickAt(w, at);
        ASSERT_TRUE(waitFor([&] { return !shownName.empty(); }));
    }
    EXPECT_EQ(shownName, clickedName) << "the dialog shows the point clicked";
    EXPECT_TRUE(w.run.script->messageBoxes().empty());

    // The clicked line as the dialog's answer rewrites it (its place as shown, the album's path in
    // lower case); the other line as it was.
    std::vector<std::string> lines = {kSampleHeader, kSampleTemple, kSampleAlbum, kSecond};
    const std::size_t clickedLine = c.second ? 3 : 2;
    if (c.act == Act::Deleted) {
        lines.erase(lines.begin() + std::ptrdiff_t(clickedLine));
    } else {
        const std::string name = c.act == Act::NameEdited ? "見本の写真帳" : clickedName;
        lines[clickedLine] = name + " " + shownLatitude + " " + shownLongitude + " ｱﾙﾊﾞﾑ @:album\\mihon.alb";
    }
    EXPECT_EQ(doctest::ReadBytes(dataFile), userdatatest::Cp932Lines(lines));
    EXPECT_TRUE(fs::exists(album)) << "the other point still shows the album";
    ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    EXPECT_EQ(w.drawnPoint(otherName), other) << "the other point stays where it was drawn";
    if (c.act == Act::Deleted)
        EXPECT_EQ(w.drawnPoint(clickedName).x(), -1) << "the deleted point is drawn no more";
    if (c.act == Act::Dragged)
        EXPECT_LE((w.drawnPoint(clickedName) - to).manhattanLength(), 2) << "drawn where it was dropped";
    ASSERT_NO_FATAL_FAILURE(ExpectAsDrawnAfresh(w, map_display::kMainMap, ShownSheetMap(w)));

    if (c.act != Act::Deleted)
        return;
    // The other point deleted too: no line names the album any more, and it goes with its point.
    AnswerAlbumDialog(w, Act::Deleted);
    shownName.clear();
    ClickAt(w, other);
    ASSERT_TRUE(waitFor([&] { return !shownName.empty(); }));
    EXPECT_EQ(doctest::ReadBytes(dataFile), userdatatest::Cp932Lines({kSampleHeader, kSampleTemple}));
    EXPECT_FALSE(fs::exists(album));
    ASSERT_NO_FATAL_FAILURE(ExpectAsDrawnAfresh(w, map_display::kMainMap, ShownSheetMap(w)));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TwoPointsSharingAnAlbum,
    testing::Values(AlbumCase{"OkUnchangedOnTheSecond", Act::OkUnchanged, true},
                    AlbumCase{"OkUnchangedOnTheFirst", Act::OkUnchanged, false},
                    AlbumCase{"NameEditedOnTheSecond", Act::NameEdited, true},
                    AlbumCase{"NameEditedOnTheFirst", Act::NameEdited, false},
                    AlbumCase{"DraggedOnTheSecond", Act::Dragged, true},
                    AlbumCase{"DraggedOnTheFirst", Act::Dragged, false},
                    AlbumCase{"DeletedOnTheSecond", Act::Deleted, true},
                    AlbumCase{"DeletedOnTheFirst", Act::Deleted, false}),
    AlbumCaseName);

// The second point names the sample album in another spelling of the same file. ｱﾙﾊﾞﾑを削除 on
// either point keeps the file, which the other still reaches; on the last it goes.
struct SpellingCase {
    const char* name;
    std::string (*path)(); // the second point's spelling of ALBUM\MIHON.alb
    bool spelledFirst;     // its point deleted first, else 大阪の見本's
};

std::string SpellingCaseName(const testing::TestParamInfo<SpellingCase>& info) { return info.param.name; }

// The application folder with "/" for "\\".
std::string SlashedApplicationFolder()
{
    std::string folder = vd::applicationFolder();
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return folder;
}

// The drive the spellings below map to the application folder.
constexpr char kAppDrive = 'Y';

const auto kSlashes = [] { return std::string("@:ALBUM/MIHON.alb"); };
const auto kRooted = [] { return std::string("@:\\ALBUM\\MIHON.alb"); };
const auto kDoubled = [] { return std::string("@:ALBUM\\\\MIHON.alb"); };
const auto kDot = [] { return std::string("@:ALBUM\\.\\MIHON.alb"); };
const auto kClimb = [] { return std::string("@:SOURCE\\..\\ALBUM\\MIHON.alb"); };
const auto kAbsolute = [] { return SlashedApplicationFolder() + "ALBUM/MIHON.alb"; };
const auto kMappedDrive = [] { return std::string(1, kAppDrive) + ":\\ALBUM\\MIHON.alb"; };

class OneAlbumSpelledTwoWays : public testing::TestWithParam<SpellingCase>, protected AlbumDialogAnswers {
protected:
    void SetUp() override
    {
        // The application folder is named, "@:" too, by the drive it had before (Z:), so the
        // drive added below is another spelling of it.
        ASSERT_EQ(vd::applicationFolder().substr(0, 2), "Z:");
        vd::DriveMap drives = savedDrives;
        ASSERT_TRUE(drives.set(kAppDrive, vd::applicationFolderPath().string()));
        vd::setDriveMap(drives);
    }
    void TearDown() override { vd::setDriveMap(savedDrives); }

    const vd::DriveMap savedDrives = *vd::driveMap();
};

TEST_P(OneAlbumSpelledTwoWays, TheFileStaysWhileALineReachesItAndGoesWithTheLast)
{
    const SpellingCase& c = GetParam();
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    const fs::path album = doctest::Home() / "ALBUM" / "MIHON.alb";
    const std::string spelled = "大阪の見本二";
    MainWindow w;
    const FileRestored dataRestored(dataFile), albumRestored(album);
    doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kSampleHeader, kSampleTemple, kSampleAlbum,
                                                            spelled + " 34.4000 135.2800 ｱﾙﾊﾞﾑ " + c.path()}));
    ASSERT_TRUE(StartAtStartSize(w));
    ASSERT_TRUE(fs::exists(album));

    const std::string first = c.spelledFirst ? spelled : "大阪の見本";
    const std::string last = c.spelledFirst ? "大阪の見本" : spelled;
    ASSERT_NO_FATAL_FAILURE(DeleteAlbumPoint(w, first));
    EXPECT_TRUE(fs::exists(album)) << last << " still shows the album";
    ASSERT_NO_FATAL_FAILURE(DeleteAlbumPoint(w, last));
    EXPECT_FALSE(fs::exists(album)) << "no line reaches the album any more";
    EXPECT_EQ(doctest::ReadBytes(dataFile), userdatatest::Cp932Lines({kSampleHeader, kSampleTemple}));
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, OneAlbumSpelledTwoWays,
    testing::Values(SpellingCase{"SlashesDeletedFirst", kSlashes, true}, SpellingCase{"SlashesLast", kSlashes, false},
                    SpellingCase{"RootedDeletedFirst", kRooted, true}, SpellingCase{"RootedLast", kRooted, false},
                    SpellingCase{"DoubledSeparatorDeletedFirst", kDoubled, true},
                    SpellingCase{"DoubledSeparatorLast", kDoubled, false},
                    SpellingCase{"DotFolderDeletedFirst", kDot, true}, SpellingCase{"DotFolderLast", kDot, false},
                    SpellingCase{"ClimbDeletedFirst", kClimb, true}, SpellingCase{"ClimbLast", kClimb, false},
                    SpellingCase{"AbsoluteDeletedFirst", kAbsolute, true},
                    SpellingCase{"AbsoluteLast", kAbsolute, false},
                    SpellingCase{"MappedDriveDeletedFirst", kMappedDrive, true},
                    SpellingCase{"MappedDriveLast", kMappedDrive, false}),
    SpellingCaseName);

// The sample album shown by points of two point data files: the common area (大阪の見本), the
// second title's SOURCE\Source2.dat (奈良の見本, the album named by its absolute path in other
// letter cases) or the guide map's own GUIDEMAP\HILLS.dat (丘の見本). Beside them stand the first
// title's file and, where the guide map shows no album point, its file, with points of other
// files only: a text and an album whose name ends as the sample's does.
enum class Place { CommonArea, SecondTitle, GuideMap };

constexpr int kChooseDataFile = 32897;

const std::string kCommonAreaAlbum = "大阪の見本";
const std::string kTitleAlbum = "奈良の見本";
const std::string kGuideMapAlbum = "丘の見本";

class AlbumPointsInSeveralFiles : public testing::Test, protected AlbumDialogAnswers {
protected:
    // The files written before the window starts; `titleAlbum` and `guideMapAlbum`: whether the
    // second title's file and the guide map's show the sample album.
    void WriteFiles(bool titleAlbum, bool guideMapAlbum)
    {
        const std::string other = "ｱﾙﾊﾞﾑ @:ALBUM\\XMIHON.alb";
        const std::string titlePoint =
            titleAlbum ? kTitleAlbum + " 34.4500 135.3500 ｱﾙﾊﾞﾑ " + vd::applicationFolder() + "album\\mihon.ALB"
                       : "奈良の写真帳 34.4500 135.3500 " + other;
        const std::string guideMapPoint =
            guideMapAlbum ? kGuideMapAlbum + " 100 150 ｱﾙﾊﾞﾑ @:album\\mihon.alb" : "丘の写真帳 100 150 " + other;
        const auto write = [](const fs::path& file, const std::vector<std::string>& lines) {
            doctest::WriteBytes(file, userdatatest::Cp932Lines(lines));
        };
        write(dataFile, {kSampleHeader, kSampleTemple, kSampleAlbum});
        write(catalogue, {"HD京都", "HD奈良"});
        write(firstTitle, {"京都の寺 34.4500 135.4500 寺 @:TEXT\\TERA.TXT", "京都の写真帳 34.4600 135.3600 " + other});
        write(secondTitle, {titlePoint});
        write(guideMaps, {"; 絵地図", "丘の絵地図 " + vd::applicationFolder() + "PICT\\HILLS.BMP"});
        write(guideMapPoints, {guideMapPoint});
    }

    // The window shows the place's points: the data file chosen in ﾌｧｲﾙ > データファイル >
    // 選択... (the common area first in its list, then the titles), or the guide map from its menu.
    void Show(Place place)
    {
        if (place == Place::GuideMap) {
            ASSERT_NO_FATAL_FAILURE(ShowGuideMap(w));
            return;
        }
        const int entry = place == Place::CommonArea ? 0 : 2;
        w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgDataFiles::IDD, [entry](vd::DialogDriver& d) {
            d.selectCombo(datafilesids::IDC_FILE_COMBO, entry);
            d.click(vd::IDOK);
        });
        const std::size_t dialogs = w.run.script->dialogsRun().size();
        ASSERT_TRUE(ChooseFromMenus(w.bar(), kChooseDataFile));
        ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() > dialogs; }));
        ASSERT_TRUE(w.waitUntilMapShown());
        ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    }

    void DeleteAlbumPoint(const std::string& name) { AlbumDialogAnswers::DeleteAlbumPoint(w, name); }

    const fs::path source = doctest::Home() / "SOURCE";
    const fs::path dataFile = source / "history.dat";
    const fs::path catalogue = source / "BINDER.DAT";
    const fs::path firstTitle = source / "Source1.dat";
    const fs::path secondTitle = source / "Source2.dat";
    const fs::path guideMaps = doctest::Home() / "GUIDEMAP" / "GUIDEMAP.DAT";
    const fs::path guideMapPoints = doctest::Home() / "GUIDEMAP" / "HILLS.dat";
    const fs::path album = doctest::Home() / "ALBUM" / "MIHON.alb";
    MainWindow w;
    const FileRestored restored[7] = {FileRestored(dataFile),    FileRestored(catalogue), FileRestored(firstTitle),
                                      FileRestored(secondTitle), FileRestored(guideMaps), FileRestored(guideMapPoints),
                                      FileRestored(album)};
};

struct TwoFilesCase {
    const char* name;
    Place first;  // the file whose album point is deleted first
    Place second; // the other file that shows the album
};

std::string TwoFilesCaseName(const testing::TestParamInfo<TwoFilesCase>& info) { return info.param.name; }

class AnAlbumShownFromTwoFiles : public AlbumPointsInSeveralFiles, public testing::WithParamInterface<TwoFilesCase> {};

std::string AlbumPointOf(Place place)
{
    return place == Place::CommonArea ? kCommonAreaAlbum : place == Place::SecondTitle ? kTitleAlbum : kGuideMapAlbum;
}

// The album file stays while the other file's point shows it, and goes with that point.
TEST_P(AnAlbumShownFromTwoFiles, StaysWhileAPointOfEitherFileShowsIt)
{
    const TwoFilesCase& c = GetParam();
    const bool title = c.first == Place::SecondTitle || c.second == Place::SecondTitle;
    WriteFiles(title, !title);
    ASSERT_TRUE(StartAtStartSize(w));
    ASSERT_TRUE(fs::exists(album));

    if (c.first != Place::CommonArea)
        ASSERT_NO_FATAL_FAILURE(Show(c.first));
    ASSERT_NO_FATAL_FAILURE(DeleteAlbumPoint(AlbumPointOf(c.first)));
    EXPECT_TRUE(fs::exists(album)) << "the other file's point still shows the album";

    ASSERT_NO_FATAL_FAILURE(Show(c.second));
    ASSERT_NO_FATAL_FAILURE(DeleteAlbumPoint(AlbumPointOf(c.second)));
    EXPECT_FALSE(fs::exists(album)) << "no point shows the album any more, whatever other files name";
}

INSTANTIATE_TEST_SUITE_P(Deletions, AnAlbumShownFromTwoFiles,
                         testing::Values(TwoFilesCase{"CommonAreaThenAnotherTitle", Place::CommonArea,
                                                      Place::SecondTitle},
                                         TwoFilesCase{"TitleThenTheCommonArea", Place::SecondTitle, Place::CommonArea},
                                         TwoFilesCase{"CommonAreaThenAGuideMap", Place::CommonArea, Place::GuideMap}),
                         TwoFilesCaseName);

// A title's file that cannot be read may show the album: it stays. (A folder stands in the file's
// place: the tests may run as a user who can read every file.)
TEST_F(AlbumPointsInSeveralFiles, StaysWhileATitlesFileCannotBeRead)
{
    WriteFiles(false, false);
    fs::remove(secondTitle);
    fs::create_directory(secondTitle);
    ASSERT_TRUE(StartAtStartSize(w));
    ASSERT_NO_FATAL_FAILURE(DeleteAlbumPoint(kCommonAreaAlbum));
    EXPECT_TRUE(fs::exists(album)) << "what the unread file shows is not known";
    fs::remove(secondTitle);
}

// Another window holds the catalogue past the wait (one stopped in a title's deletion): which
// files the titles' points are in is not known, so the album stays, and nothing is told.
TEST_F(AlbumPointsInSeveralFiles, StaysWhileAnotherWindowHoldsTheCatalogue)
{
    WriteFiles(false, false);
    ASSERT_TRUE(StartAtStartSize(w));
    testsupport::HeldFileLock held(catalogue.string());
    ASSERT_TRUE(held.held());
    ASSERT_NO_FATAL_FAILURE(DeleteAlbumPoint(kCommonAreaAlbum));
    EXPECT_TRUE(fs::exists(album)) << "the titles' files could not be searched";
    held.release();
}

} // namespace sharedalbumtest
