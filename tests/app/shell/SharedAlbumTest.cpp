// Two points of the bundled sample data file showing one album, MIHON.alb: 大阪の見本 and, on the
// line after it, 大阪の見本二. In update mode either is clicked (or dragged) on the map and the
// album update dialog answered: OK with nothing changed, a name edit, a drag and ｱﾙﾊﾞﾑを削除.
// Only the clicked point's line changes, the album file stays while a line names it, and the map
// then shows what the file holds, as a fresh drawing does.
#include "PointUpdateSteps.h"

#include "app/document/MapDisplayMode.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumUpdateDialog.h"
#include "platform/ui/DialogDriver.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <gtest/gtest.h>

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

class TwoPointsSharingAnAlbum : public testing::TestWithParam<AlbumCase> {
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

    std::string shownName, shownLatitude, shownLongitude;
};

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

} // namespace sharedalbumtest
