// PNTFILE.DAT and the current place-name file dialog: listing, registering, the editor, and the
// map page's offer of the registered files.
#include "SettingsTestSupport.h"

#include "app/settings/EnvMapPage.h"
#include "app/settings/EnvSettingsDialog.h"
#include "app/settings/EnvironmentSettingsCommand.h"
#include "app/settings/PointNameFileDialog.h"
#include "app/settings/PointNameFileList.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "tests/support/FileSizeLimit.h"

namespace {

using namespace settingstest;

using PointNameFiles = SettingsDialogTest;

std::vector<std::string> ListedFiles(vd::DialogDriver& d)
{
    std::vector<std::string> files;
    auto* list = d.dialog().item<vd::ListBox>(pointnamefileids::IDC_FILE_LIST);
    for (int i = 0; i < list->GetCount(); ++i)
        files.push_back(list->GetText(i));
    return files;
}

TEST_F(PointNameFiles, RegisteringTheSameFileTwiceAppendsTwoLines)
{
    // EnsurePointNameList writes a list whose single line is the application's placenmn.dat, hence
    // 登録数=1 when the dialog opens.
    ASSERT_TRUE(EnsurePointNameList(app));
    script->answerFileDialog("Z:\\Data\\Chimei\\Kyoto.DAT");
    script->answerFileDialog("Z:\\Data\\Chimei\\Kyoto.DAT");
    CDlgPointNameFile dialog;
    dialog.m_strAppDir = app;
    script->answerDialog(CDlgPointNameFile::IDD, [&](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "現在の地点名ファイル");
        EXPECT_EQ(d.text(pointnamefileids::IDC_COUNT), "登録数=1");
        d.click(pointnamefileids::IDC_REGISTER);
        d.click(pointnamefileids::IDC_REGISTER);
        // The same path registered twice adds two identical lines, and each path is lowercased, so
        // Z:\Data\Chimei\Kyoto.DAT becomes z:\data\chimei\kyoto.dat.
        EXPECT_EQ(d.text(pointnamefileids::IDC_COUNT), "登録数=3");
        EXPECT_EQ(ListedFiles(d), (std::vector<std::string>{app + "placenmn.dat", "z:\\data\\chimei\\kyoto.dat",
                                                            "z:\\data\\chimei\\kyoto.dat"}));
        d.click(vd::IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), vd::IDOK);
    // After OK, m_strRegisteredFile holds the last path that was registered.
    EXPECT_EQ(dialog.m_strRegisteredFile, "z:\\data\\chimei\\kyoto.dat");
    // Each line in the list file ends with \r\n, and the first line is in CP932.
    EXPECT_EQ(ReadBytes(Home() / "PNTFILE.DAT"), vd::utf8ToCp932(app + "placenmn.dat") +
                                                     "\r\nz:\\data\\chimei\\kyoto.dat\r\nz:\\data\\chimei\\kyoto.dat\r\n");
    ASSERT_EQ(script->fileDialogs().size(), 2u);
    EXPECT_EQ(script->fileDialogs()[0].filter, "地点名 files (*.dat)|*.dat|All files (*.*)|*.*||");
    EXPECT_EQ(script->fileDialogs()[0].defaultExt, "dat");
    EXPECT_EQ(script->fileDialogs()[0].initialName, "*.dat");
    // The two registrations produce two beeps.
    EXPECT_EQ(script->beeps(), 2);
}

// A disk that fills while the file is appended to the list: the list keeps its bytes (its last
// line without an end, which the append would have ended first) and the registration is told
// as not made.
TEST_F(PointNameFiles, ARegistrationCutShortByAFullDiskIsToldAndLeavesTheList)
{
    const std::string before = vd::utf8ToCp932(app + "placenmn.dat");
    WriteBytes(Home() / "PNTFILE.DAT", before);
    script->answerFileDialog("Z:\\Data\\Chimei\\Kyoto.DAT");
    CDlgPointNameFile dialog;
    dialog.m_strAppDir = app;
    script->answerDialog(CDlgPointNameFile::IDD, [&](vd::DialogDriver& d) {
        {
            // The limit lets in only 12 more bytes. That is fewer than the 2-byte line end plus
            // the 24 characters of the path, so the append stops part way. The limit ends with the
            // scope of full, before OK is pressed.
            testsupport::FileSizeLimit full(before.size() + 12);
            d.click(pointnamefileids::IDC_REGISTER);
        }
        // The failed registration leaves the count at 1 and the list as it was.
        EXPECT_EQ(d.text(pointnamefileids::IDC_COUNT), "登録数=1");
        d.click(vd::IDOK);
    });
    dialog.DoModal();
    EXPECT_EQ(ReadBytes(Home() / "PNTFILE.DAT"), before);
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text, "PNTFILE.DAT に登録できませんでした");
}

TEST_F(PointNameFiles, ListsSixteenOfTwentyAndTheEditorLeavesTheListAsShown)
{
    std::string text = "; 地点名ファイル\r\n\r\n";
    for (int i = 1; i <= 20; ++i)
        text += vd::format("z:\\chimei\\地名%02d.dat\r\n", i);
    // Twenty entries follow a comment line and an empty line. Only the first sixteen are listed,
    // from 地名01 to 地名16.
    WriteBytes(Home() / "PNTFILE.DAT", vd::utf8ToCp932(text));
    CDlgPointNameFile dialog;
    dialog.m_strAppDir = app;
    dialog.m_strEditor = doc->environment.m_strEditor;
    script->answerDialog(CDlgPointNameFile::IDD, [&](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(pointnamefileids::IDC_COUNT), "登録数=16");
        const auto files = ListedFiles(d);
        ASSERT_EQ(files.size(), 16u);
        EXPECT_EQ(files.front(), "z:\\chimei\\地名01.dat");
        EXPECT_EQ(files.back(), "z:\\chimei\\地名16.dat");
        // The list file is replaced while the dialog is open, before the editor button is pressed.
        WriteBytes(Home() / "PNTFILE.DAT", "z:\\other.dat\r\n");
        d.click(pointnamefileids::IDC_EDIT_LIST);
        EXPECT_EQ(d.text(pointnamefileids::IDC_COUNT), "登録数=16") << "the list is not read again";
        d.click(vd::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), vd::IDCANCEL);
    ASSERT_EQ(script->processes().size(), 1u);
    // One process is started: the editor comes first and PNTFILE.DAT in the application folder
    // comes last, both in Linux path form.
    EXPECT_EQ(script->processes()[0].back(), vd::ui::toLinuxForm(app + "PNTFILE.DAT"));
    EXPECT_EQ(script->processes()[0].front(), vd::ui::toLinuxForm(doc->environment.m_strEditor));
    EXPECT_TRUE(script->messageBoxes().empty());
}

TEST_F(PointNameFiles, TheMapPageOffersTheRegisteredFilesAndStoresTheChosenLine)
{
    // The line starting with ; is a comment, so three files count as registered, and 奈良 is the
    // second of them.
    WriteBytes(Home() / "PNTFILE.DAT",
               vd::utf8ToCp932("z:\\chimei\\京都.dat\r\n;z:\\old.dat\r\nz:\\chimei\\奈良.dat\r\nz:\\chimei\\滋賀.dat\r\n"));
    doc->environment.m_strSiteNameFile = "z:\\chimei\\奈良.dat";
    script->answerDialog(CDlgPointNameFile::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(pointnamefileids::IDC_COUNT), "登録数=3");
        d.click(vd::IDOK);
    });
    script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        vd::DialogDriver map = d.page(CDlgEnvMap::IDD);
        auto* combo = map.dialog().item<vd::ComboBox>(envmapids::IDC_PLACE_NAME_FILE);
        ASSERT_EQ(combo->GetCount(), 3);
        // The map page's combo offers those three files and selects 奈良, the entry that equals
        // m_strSiteNameFile.
        EXPECT_EQ(combo->GetCurSel(), 1);
        EXPECT_EQ(map.text(envmapids::IDC_PLACE_NAME_FILE), "z:\\chimei\\奈良.dat");
        // This click opens the point-name-file dialog answered above, from inside the environment
        // dialog's run, which is why the order recorded in dialogsRun is environment first, then
        // point names.
        map.click(envmapids::IDC_REGISTER);
        map.selectCombo(envmapids::IDC_PLACE_NAME_FILE, 2);
        d.click(vd::IDOK);
    });
    const auto before = ProfileValues();
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
    EXPECT_EQ(script->dialogsRun(), (std::vector<int>{CDlgEnvSettings::IDD, CDlgPointNameFile::IDD}));
    // Choosing 滋賀 changes only the system/sitenamefile key and causes no redraw.
    EXPECT_EQ(ChangedKeys(before, ProfileValues()), (std::set<std::string>{"system/sitenamefile"}));
    EXPECT_EQ(doc->environment.m_strSiteNameFile, "z:\\chimei\\滋賀.dat");
    EXPECT_EQ(profile.getString("System", "SiteNameFile"), "z:\\chimei\\滋賀.dat");
    EXPECT_EQ(updates, 0);
}

TEST_F(PointNameFiles, AnUnreadableListIsEmptyAndLeftAlone)
{
    // A folder of that name: it cannot be read, and it must not be replaced.
    fs::create_directories(Home() / "PNTFILE.DAT" / "keep");
    script->answerFileDialog("Z:\\Data\\Kyoto.dat");
    script->answerDialog(CDlgPointNameFile::IDD, [&](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(pointnamefileids::IDC_COUNT), "登録数=0");
        EXPECT_TRUE(ListedFiles(d).empty());
        EXPECT_TRUE(script->messageBoxes().empty()) << "an unreadable list is shown empty, without a message";
        d.click(pointnamefileids::IDC_REGISTER);
        ASSERT_EQ(script->messageBoxes().size(), 1u) << "a registration that could not be written is reported";
        EXPECT_EQ(script->messageBoxes()[0].text, "PNTFILE.DAT に登録できませんでした");
        d.click(vd::IDOK);
    });
    script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        vd::DialogDriver map = d.page(CDlgEnvMap::IDD);
        EXPECT_EQ(map.dialog().item<vd::ComboBox>(envmapids::IDC_PLACE_NAME_FILE)->GetCount(), 0);
        // The map page's combo is empty as well, and this click opens the point-name-file dialog
        // answered above. Neither attempt to register may replace the folder.
        map.click(envmapids::IDC_REGISTER);
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
    EXPECT_TRUE(fs::is_directory(Home() / "PNTFILE.DAT" / "keep"));
}

TEST(PointNameFileList, ReadsEntriesOfAnyLengthAndSkipsCommentsAndEmptyLines)
{
    const std::string folder = vd::applicationFolder();
    const std::string longPath = "z:\\" + std::string(300, 'a') + "\\地名.dat";
    // Lines: an empty one, a comment, a 300-character path, a line ended by \n alone, and a last
    // line with no line end. All three paths are read.
    doctest::WriteBytes(doctest::Home() / "PNTFILE.DAT",
                        vd::utf8ToCp932("\r\n;comment\r\n" + longPath + "\r\nz:\\b.dat\nz:\\c.dat"));
    EXPECT_EQ(ReadPointNameFiles(PointNameListPath(folder)),
              (std::vector<std::string>{longPath, "z:\\b.dat", "z:\\c.dat"}));
    // A limit of 2 returns only the first two entries.
    EXPECT_EQ(ReadPointNameFiles(PointNameListPath(folder), 2).size(), 2u);
    EXPECT_TRUE(ReadPointNameFiles(folder + "MISSING.DAT").empty());
    EXPECT_TRUE(AppendPointNameFile(PointNameListPath(folder), "z:\\d.dat"));
    EXPECT_EQ(ReadPointNameFiles(PointNameListPath(folder)).back(), "z:\\d.dat");
    EXPECT_TRUE(EnsurePointNameList(folder));
    // EnsurePointNameList keeps an existing list, so it still holds the three entries read above
    // plus the one appended.
    EXPECT_EQ(ReadPointNameFiles(PointNameListPath(folder)).size(), 4u) << "an existing list is kept";
}

} // namespace
