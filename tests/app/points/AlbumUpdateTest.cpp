// ﾌｧｲﾙ > ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 on the bundled sample map: a click on the album point 大阪の見本, whose
// record names its album "@:ALBUM\MIHON.alb", opens the album update listing the album's pages.
#include "tests/app/shell/MainWindowFixture.h"

#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumUpdateDialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/app/doc/DocumentTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr int kUpdateData = 32893;

TEST(AlbumUpdate, AnAlbumNamedBelowTheApplicationFolderListsItsPages)
{
    MainWindow w;
    ASSERT_TRUE(w.start());
    const std::string record = doctest::ReadBytes(doctest::Home() / "SOURCE" / "history.dat");
    ASSERT_NE(record.find("@:ALBUM\\MIHON.alb"), std::string::npos) << "the sample names its album so";
    const QPoint album = w.drawnPoint("大阪の見本");
    ASSERT_GE(album.x(), 0) << "the sample album is on the start map";

    std::string count = "(not opened)";
    int pages = -1;
    w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumUpdate::IDD, [&](vd::DialogDriver& d) {
        count = d.text(albumupdateids::IDC_COUNT);
        pages = int(d.shownTexts(albumupdateids::IDC_PAGES).size());
        d.click(vd::IDCANCEL);
    });
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kUpdateData));
    QTest::mouseMove(w.viewWidget(), album);
    QTest::mouseClick(w.viewWidget(), Qt::LeftButton, {}, album);
    ASSERT_TRUE(waitFor([&] { return pages >= 0; }));
    EXPECT_EQ(count, "3件");
    EXPECT_EQ(pages, 3);
}

} // namespace
