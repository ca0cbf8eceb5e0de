// Dialogs whose texts are set as they open, run as a user runs them in the program on its bundled
// data, with files kept in long folders of Japanese names: every text fits its control on every
// page (the dialog driver's layout check), and a path too long for its room still shows where it
// starts and its file name.
#include "DialogPageFaults.h"
#include "MainWindowFixture.h"

#include "app/settings/EnvMapPage.h"
#include "app/settings/EnvSettingsDialog.h"
#include "app/settings/MapDisplaySpecDialog.h"
#include "app/settings/PointNameFileDialog.h"
#include "dialogs/MemoDialog.h"
#include "layers/settings/prefecture/AreaSelectDialog.h"
#include "municipal/statistics/PrefectureDataEditDialog.h"
#include "platform/text/Cp932.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "userdata/InfoFileListDialog.h"
#include "userdata/NumberedProfileList.h"
#include "userdata/TrackFilesDialog.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class RunTimeTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.start());
        folder = w.doc().folders.m_strAppDir + "利用者のデータ\\近畿地方の資料\\二〇二六年度の調査\\";
        fs::create_directories(vd::ui::toLinuxForm(folder));
    }

    // A copy of a bundled file in the long folder, by its path there.
    std::string InLongFolder(const std::string& bundled)
    {
        const std::string copy = folder + fs::path(bundled).filename().string();
        fs::copy_file(vd::applicationFolderPath() / bundled, vd::ui::toLinuxForm(copy),
                      fs::copy_options::overwrite_existing);
        return copy;
    }

    // Checks the dialog on every page. A path control shows, in order, its field (a label's
    // text) and then its list's items: each empty where the file name is, else from the drive
    // to that file name.
    void ExpectFits(vd::DialogDriver& d, int pathControl, const std::vector<std::string>& fileNames)
    {
        ++checked;
        EXPECT_EQ(LayoutFaultsOnEveryPage(d), std::vector<std::string>{});
        const std::vector<std::string> shown = d.shownTexts(pathControl);
        ASSERT_EQ(shown.size(), fileNames.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (fileNames[i].empty()) {
                EXPECT_EQ(shown[i], "");
                continue;
            }
            EXPECT_TRUE(shown[i].starts_with("Z:\\")) << shown[i];
            EXPECT_TRUE(shown[i].ends_with("\\" + fileNames[i])) << shown[i] << " shows no " << fileNames[i];
        }
    }

    MainWindow w;
    std::string folder;
    int checked = 0;
};

// Ctrl+A: the place-name file's path on tab 地名 (with its 1081 names) and the start-city button
// on tab 距離 within the dialog.
TEST_F(RunTimeTexts, MapDisplayOptions)
{
    w.doc().environment.m_strSiteNameFile = InLongFolder("placenmn.dat");
    w.run.script->answerDialog(CDlgMapDisplaySpec::IDD, [this](vd::DialogDriver& d) {
        d.selectTab(mapspecids::IDC_TAB, 0);
        EXPECT_EQ(d.text(specplacenameids::IDC_TOTAL), "1081");
        ExpectFits(d, specplacenameids::IDC_FILE, {"placenmn.dat"});
        d.click(vd::IDCANCEL);
    });
    w.main->activateWindow();
    QApplication::setActiveWindow(w.main);
    QTest::keyClick(w.main, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(checked, 1);
}

// ﾌｧｲﾙ > 都道府県別データ > 更新...: the data set chosen from the catalogue.
TEST_F(RunTimeTexts, PrefectureDataUpdate)
{
    const std::string data = InLongFolder("MAPELMNT/県別人口.DAT");
    std::ofstream(vd::applicationFolderPath() / "MAPELMNT/PfctrFl.dat", std::ios::binary)
        << vd::utf8ToCp932(data + "\r\n" + InLongFolder("MAPELMNT/県別面積.DAT") + "\r\n");
    w.run.script->answerDialog("Surrick", CDlgLclDataUpdt::IDD, [this, data](vd::DialogDriver& d) {
        d.selectCombo(prefecturedataeditids::IDC_CATALOGUE, 0);
        ASSERT_EQ(d.text(prefecturedataeditids::IDC_CATALOGUE), data);
        ExpectFits(d, prefecturedataeditids::IDC_CATALOGUE, {"県別人口.DAT"});
        d.click(vd::IDCANCEL);
    });
    ASSERT_TRUE(ChooseFromMenus(w.bar(), 33285));
    EXPECT_TRUE(waitFor([this] { return checked == 1; }));
}

// トラック..., a track file chosen in its combo box, then 登録 and a file of the list of registered
// track files: each combo box's field shows the chosen file's drive and name.
TEST_F(RunTimeTexts, TrackFileList)
{
    NumberedProfileList registered("TrackList", "Track");
    for (const char* track : {"TRACK/sample.trk", "TRACK/sample.pot", "TRACK/sample.rot", "TRACK/sample.log"})
        ASSERT_TRUE(registered.add(InLongFolder(track)));
    w.run.script->answerDialog(CDlgTrackFiles::IDD, [this](vd::DialogDriver& d) {
        d.selectCombo(trackfilesids::IDC_FILE_COMBO, 3);
        ExpectFits(d, trackfilesids::IDC_FILE_COMBO, {"sample.log"});
        d.click(trackfilesids::IDC_REGISTER);
    });
    w.run.script->answerDialog(CDlgInfoFileList::IDD, [this](vd::DialogDriver& d) {
        ExpectFits(d, infofilelistids::IDC_FILE_COMBO, {"", "sample.trk", "sample.pot", "sample.rot", "sample.log"});
        d.selectCombo(infofilelistids::IDC_FILE_COMBO, 1);
        ExpectFits(d, infofilelistids::IDC_FILE_COMBO,
                   {"sample.pot", "sample.trk", "sample.pot", "sample.rot", "sample.log"});
        d.click(vd::IDCANCEL);
    });
    ASSERT_TRUE(ChooseFromMenus(w.bar(), 33251));
    EXPECT_TRUE(waitFor([this] { return checked == 3; }));
}

// Ctrl+G, 都道府県別地図: its framed notice asks on two lines to choose a prefecture or the whole
// country, and shows all the ink of both lines, as the text shows with room to spare.
TEST_F(RunTimeTexts, PrefectureMapChoice)
{
    const auto inkIn = [](const QImage& picture, const QRect& within) {
        int ink = 0;
        for (int y = within.top(); y <= within.bottom(); ++y)
            for (int x = within.left(); x <= within.right(); ++x)
                ink += qGray(picture.pixel(x, y)) < 128;
        return ink;
    };
    w.run.script->answerDialog("Pelmora", CDlgAreaSelect::IDD, [&](vd::DialogDriver& d) {
        ++checked;
        EXPECT_EQ(LayoutFaultsOnEveryPage(d), std::vector<std::string>{});
        auto* notice = qobject_cast<QLabel*>(d.dialog().GetDlgItem(areaselectids::IDC_NOTICE)->impl()->widget.data());
        ASSERT_NE(notice, nullptr);
        ASSERT_EQ(notice->text().count(QLatin1Char('\n')), 1);
        QImage whole(notice->contentsRect().width(), 4 * notice->height(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter painter(&whole);
            painter.setFont(notice->font());
            painter.setPen(Qt::black);
            painter.drawText(whole.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, notice->text());
        }
        EXPECT_EQ(inkIn(notice->grab().toImage(), notice->contentsRect()), inkIn(whole, whole.rect()));
        d.click(vd::IDCANCEL);
    });
    w.main->activateWindow();
    QApplication::setActiveWindow(w.main);
    QTest::keyClick(w.main, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(waitFor([this] { return checked == 1; }));
}

// 環境設定..., its tab 地図, 登録: the list of registered place-name files.
TEST_F(RunTimeTexts, PlaceNameFileList)
{
    std::ofstream(vd::applicationFolderPath() / "PNTFILE.DAT", std::ios::binary)
        << vd::utf8ToCp932(w.doc().folders.m_strAppDir + "placenmn.dat\r\n" + InLongFolder("placenmn.dat") + "\r\n");
    w.run.script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        d.selectTab(envsettingsids::IDC_TABS, 0);
        d.click(envmapids::IDC_REGISTER);
        d.click(vd::IDCANCEL);
    });
    w.run.script->answerDialog(CDlgPointNameFile::IDD, [this](vd::DialogDriver& d) {
        ExpectFits(d, pointnamefileids::IDC_FILE_LIST, {"placenmn.dat", "placenmn.dat"});
        d.click(vd::IDCANCEL);
    });
    ASSERT_TRUE(ChooseFromMenus(w.bar(), 32795));
    EXPECT_TRUE(waitFor([this] { return checked == 1; }));
}

// 地点案内 > 画像..., 奈良の丘, OK, then メモ on the picture: the memo names the picture's text.
TEST_F(RunTimeTexts, PictureMemo)
{
    w.run.script->answerDialog(vd::ui::kProgramModule, 136, [](vd::DialogDriver& d) {
        d.selectCombo(125, 0);
        ASSERT_TRUE(d.text(125).starts_with("奈良の丘"));
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(ChooseFromMenus(w.bar(), 32896));
    ASSERT_TRUE(waitFor([this] { return w.run.script->dialogsRun().size() == 1; }));
    w.shown();
    w.run.script->answerDialog("TOVENDLG", CDlgMemo::IDD, [this](vd::DialogDriver& d) {
        ExpectFits(d, memoids::IDC_MEMO_PATH, {"HILLS.txt"});
        d.click(vd::IDOK);
    });
    EXPECT_TRUE(ClickViewButton(w.viewWidget(), "メモ"));
    EXPECT_EQ(checked, 1);
}

} // namespace
