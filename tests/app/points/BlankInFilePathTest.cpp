// A file whose path holds a blank, typed into each dialog that writes a file into a point's line or
// an album's page: ﾃﾞｰﾀの登録, ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 on a sheet's point and on a guide map's point, and a
// page added in ｱﾙﾊﾞﾑの登録. A line's fields are separated by single blanks: a picture (which comes
// before the text) would be read only up to its blank, so OK refuses it with a message naming the
// file, the dialog stays open and no file changes. A text, the last file of its line, is taken
// with its blanks: the line names it in the form the readers take, its page opens with a double
// click, and the update dialog reads it back whole (OK there leaves the line as it was).
#include "tests/app/points/PointUpdateSteps.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/RegisterTextPictureDialog.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "app/registration/UpdateTextPictureDialog.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumFilesDialog.h"
#include "dialogs/albums/AlbumNewDialog.h"
#include "dialogs/albums/AlbumUpdateDialog.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/app/points/MapKindSteps.h"
#include "tests/userdata/UserDataTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace blankinfilepathtest {

namespace fs = std::filesystem;
using namespace pointupdatesteps;
using pointupdatesteps::kRegisterAlbum;     // other files compiled with this one name it too
using pointupdatesteps::kRegisterData;      // other files compiled with this one name it too
using pointupdatesteps::kUpdateDataOrAlbum; // other files compiled with this one name it too

const std::string kName = "空白の道";
const std::string kTextLine = "古い寺の道";

// ﾃﾞｰﾀの登録 ends with OK or with 登録を終了; each writes the line.
enum class Writer { Registration, RegistrationEnded, UpdateOnSheet, UpdateOnGuideMap, AlbumPage };
enum class Given { PictureWithBlank, TextWithBlank, BothWithBlanks };

struct BlankCase {
    std::string name;
    Writer writer;
    Given given;
};

void PrintTo(const BlankCase& c, std::ostream* os) { *os << c.name; }

std::vector<BlankCase> BlankCases()
{
    const std::pair<const char*, Writer> writers[] = {{"Registration", Writer::Registration},
                                                      {"RegistrationEnded", Writer::RegistrationEnded},
                                                      {"UpdateOnSheet", Writer::UpdateOnSheet},
                                                      {"UpdateOnGuideMap", Writer::UpdateOnGuideMap},
                                                      {"AlbumPage", Writer::AlbumPage}};
    const std::pair<const char*, Given> givens[] = {{"PictureWithBlank", Given::PictureWithBlank},
                                                    {"TextWithBlank", Given::TextWithBlank},
                                                    {"BothWithBlanks", Given::BothWithBlanks}};
    std::vector<BlankCase> cases;
    for (const auto& [writerName, writer] : writers)
        for (const auto& [givenName, given] : givens)
            cases.push_back({std::string(writerName) + givenName, writer, given});
    return cases;
}

// A picture and a text in folders whose names hold a blank, typed as Linux paths.
struct BlankFiles {
    std::string picture;
    std::string text;
};

BlankFiles MakeBlankFiles()
{
    const fs::path app = vd::applicationFolderPath();
    fs::create_directories(app / "PICT" / "old pics");
    fs::copy_file(app / "PICT" / "HILLS.BMP", app / "PICT" / "old pics" / "hills.bmp",
                  fs::copy_options::overwrite_existing);
    fs::create_directories(app / "TEXT" / "old walks");
    std::ofstream text(app / "TEXT" / "old walks" / "notes.txt", std::ios::binary);
    for (int line = 0; line < 8; ++line)
        text << vd::utf8ToCp932(kTextLine + " " + std::to_string(line)) << "\r\n";
    return {(app / "PICT" / "old pics" / "hills.bmp").string(), (app / "TEXT" / "old walks" / "notes.txt").string()};
}

// How the line names a typed Linux path: its Windows form.
std::string WindowsForm(const std::string& typed)
{
    std::string form = "Z:" + typed;
    std::ranges::replace(form, '/', '\\');
    return form;
}

// Every file the flows may write: the data file, the guide map's points and the albums.
std::map<fs::path, std::string> WrittenFiles(const PointFiles& files)
{
    std::map<fs::path, std::string> bytes;
    for (const fs::path& file : {files.dataFile, files.guidePoints})
        bytes[file] = doctest::ReadBytes(file);
    for (const fs::directory_entry& album : fs::directory_iterator(doctest::Home() / "ALBUM"))
        bytes[album.path()] = doctest::ReadBytes(album.path());
    return bytes;
}

// The albums made by the case, removed at its end.
struct NewAlbumsRemoved {
    std::set<fs::path> before{fs::directory_iterator(doctest::Home() / "ALBUM"), {}};
    ~NewAlbumsRemoved()
    {
        std::error_code ignored;
        for (const fs::directory_entry& album : fs::directory_iterator(doctest::Home() / "ALBUM"))
            if (!before.count(album.path()))
                fs::remove(album.path(), ignored);
    }
};

// The tool on, a click at `at`: the dialog that opens is answered as the test set it; the tool
// off again (unless the dialog ended it).
void ClickWithTool(MainWindow& w, int tool, QPoint at)
{
    ASSERT_GE(at.x(), 0);
    ASSERT_TRUE(ChooseFromMenus(w.bar(), tool));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool != 0; }));
    const std::size_t dialogs = w.run.script->dialogsRun().size();
    ClickAt(w, at);
    ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() > dialogs && !w.repaintPending(); }));
    if (w.doc().pointer.m_nMouseTool != 0)
        ASSERT_TRUE(ChooseFromMenus(w.bar(), tool));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool == 0; }));
}

class BlankInFilePath : public testing::TestWithParam<BlankCase> {};

TEST_P(BlankInFilePath, IsRefusedWhereTheLineCutsItAndReadWholeWhereItIsLast)
{
    const BlankCase& c = GetParam();
    const bool guideMap = c.writer == Writer::UpdateOnGuideMap;
    MainWindow w;
    const PointFiles files{};
    const NewAlbumsRemoved albumsRemoved;
    doctest::WriteBytes(files.dataFile,
                        userdatatest::Cp932Lines({kSampleHeader, kSampleHill, kSampleTemple, kSampleAlbum}));
    doctest::WriteBytes(files.guidePoints, userdatatest::Cp932Lines({mapkindsteps::kGuideText}));
    doctest::WriteBytes(files.guideMaps,
                        userdatatest::Cp932Lines({"丘の絵地図 " + vd::applicationFolder() + "PICT\\HILLS.BMP"}));
    const BlankFiles blank = MakeBlankFiles();
    const std::string picture = c.given == Given::TextWithBlank ? std::string() : blank.picture;
    const std::string text = c.given == Given::PictureWithBlank ? std::string() : blank.text;
    const bool refused = !picture.empty();
    ASSERT_TRUE(StartAtStartSize(w));
    if (guideMap)
        ASSERT_NO_FATAL_FAILURE(ShowGuideMap(w));
    const std::map<fs::path, std::string> before = WrittenFiles(files);

    // The dialog answered: the files typed, OK (for the album, ｱﾙﾊﾞﾑに追加, then 登録を終了 or,
    // refused, ｷｬﾝｾﾙ). A refusal leaves the dialog open.
    bool stayedOpen = false;
    const auto ok = [&](vd::DialogDriver& d, int okButton) {
        d.click(okButton);
        stayedOpen = !d.ended();
    };
    std::string point = kName;
    switch (c.writer) {
    case Writer::Registration:
    case Writer::RegistrationEnded:
        w.run.script->answerDialog(CDlgRegisterTextPicture::IDD, [&](vd::DialogDriver& d) {
            d.setText(registertextpictureids::IDC_NAME, kName);
            d.setText(registertextpictureids::IDC_PICTURE_FILE, picture);
            d.setText(registertextpictureids::IDC_TEXT_FILE, text);
            ok(d, c.writer == Writer::Registration ? vd::IDOK : registertextpictureids::IDC_END_REGISTRATION);
        });
        ASSERT_NO_FATAL_FAILURE(ClickWithTool(w, kRegisterData, EmptyPlace(w, ShownSheetMap(w))));
        break;
    case Writer::UpdateOnSheet:
    case Writer::UpdateOnGuideMap: {
        point = guideMap ? "試しの寺" : "宇治の寺";
        const int id = guideMap ? int(CDlgUpdateTextPicture::IDD) : int(CDlgUpdatePointData::IDD);
        const int pictureField = guideMap ? updatetextpictureids::IDC_PICTURE_FILE : updatepointids::IDC_PICTURE_FILE;
        const int textField = guideMap ? updatetextpictureids::IDC_TEXT_FILE : updatepointids::IDC_TEXT_FILE;
        w.run.script->answerDialog(id, [&, pictureField, textField](vd::DialogDriver& d) {
            d.setText(pictureField, picture);
            d.setText(textField, text);
            ok(d, vd::IDOK);
        });
        ASSERT_NO_FATAL_FAILURE(ClickWithTool(w, kUpdateDataOrAlbum, w.drawnPoint(point)));
        break;
    }
    case Writer::AlbumPage:
        w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumNew::IDD, [&](vd::DialogDriver& d) {
            d.setText(albumnewids::IDC_NAME, kName);
            d.setText(albumnewids::IDC_MEMO1, "一枚目");
            d.setText(albumnewids::IDC_PICTURE, picture);
            d.setText(albumnewids::IDC_TEXT, text);
            d.click(albumnewids::IDC_ADD);
            stayedOpen = d.text(albumnewids::IDC_PAGE) == "1" && d.text(albumnewids::IDC_PICTURE) == picture &&
                         d.text(albumnewids::IDC_TEXT) == text;
            d.click(refused ? albumnewids::IDC_CANCEL : vd::IDOK);
        });
        ASSERT_NO_FATAL_FAILURE(ClickWithTool(w, kRegisterAlbum, EmptyPlace(w, ShownSheetMap(w))));
        break;
    }

    if (refused) {
        EXPECT_TRUE(stayedOpen) << "the dialog stays open with what was typed";
        ASSERT_FALSE(w.run.script->messageBoxes().empty()) << "the user is told";
        const std::string message = w.run.script->messageBoxes().back().text;
        EXPECT_NE(message.find(blank.picture), std::string::npos) << message;
        EXPECT_NE(message.find("空白"), std::string::npos) << message;
        EXPECT_EQ(WrittenFiles(files), before) << "no file changed";
        return;
    }

    // The line names the text whole, as its last field.
    EXPECT_TRUE(w.run.script->messageBoxes().empty()) << w.run.script->messageBoxes().front().text;
    std::string written;
    for (const auto& [file, bytes] : WrittenFiles(files))
        if (!before.count(file) || before.at(file) != bytes)
            written += vd::cp932ToUtf8(bytes);
    EXPECT_NE(written.find(" " + WindowsForm(text) + "\r\n"), std::string::npos) << written;

    // A double click opens the text's page (an album's, played by itself).
    if (c.writer == Writer::AlbumPage)
        w.run.script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
            d.click(albumfilesids::IDC_AUTO);
            d.click(albumfilesids::IDC_OK);
        });
    const QPoint at = w.drawnPoint(point);
    ASSERT_GE(at.x(), 0);
    QTest::mouseMove(w.viewWidget(), at - QPoint(20, 20));
    QTest::mouseMove(w.viewWidget(), at);
    QTest::mouseDClick(w.viewWidget(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(waitFor([&] {
        return (w.doc().repaint.m_nSavedMapDisplayMode == map_display::kTextPage ||
                w.doc().repaint.m_nSavedMapDisplayMode == map_display::kAlbum) &&
               !w.repaintPending();
    }));
    EXPECT_TRUE(vd::toLowerAscii(w.doc().entry.m_strEntryParam + w.doc().entry.m_strEntryTarget)
                    .ends_with(vd::toLowerAscii(WindowsForm(text))))
        << w.doc().entry.m_strEntryParam << " | " << w.doc().entry.m_strEntryTarget;
    ASSERT_TRUE(ClickViewButton(w.viewWidget(), "地図"));
    ASSERT_TRUE(waitFor([&] { return w.doc().repaint.m_bMapOnScreen == 1 && !w.repaintPending(); }));

    // ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新 reads it back whole, and OK there writes the line as it stands.
    const std::map<fs::path, std::string> stored = WrittenFiles(files);
    std::string shownText = "(not opened)", shownPicture;
    const auto look = [&](int textField, int pictureField, int button) {
        return [&, textField, pictureField, button](vd::DialogDriver& d) {
            if (c.writer == Writer::AlbumPage)
                d.selectList(albumupdateids::IDC_PAGES, 0);
            shownText = d.text(textField);
            shownPicture = d.text(pictureField);
            d.click(button);
        };
    };
    if (c.writer == Writer::AlbumPage)
        w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumUpdate::IDD,
                                   look(albumupdateids::IDC_PAGE_TEXT, albumupdateids::IDC_PAGE_PICTURE, vd::IDCANCEL));
    else if (guideMap)
        w.run.script->answerDialog(CDlgUpdateTextPicture::IDD, look(updatetextpictureids::IDC_TEXT_FILE,
                                                                    updatetextpictureids::IDC_PICTURE_FILE, vd::IDOK));
    else
        w.run.script->answerDialog(CDlgUpdatePointData::IDD,
                                   look(updatepointids::IDC_TEXT_FILE, updatepointids::IDC_PICTURE_FILE, vd::IDOK));
    ASSERT_NO_FATAL_FAILURE(ClickWithTool(w, kUpdateDataOrAlbum, w.drawnPoint(point)));
    EXPECT_EQ(vd::toLowerAscii(shownText), vd::toLowerAscii(WindowsForm(text)));
    EXPECT_EQ(shownPicture, "");
    EXPECT_EQ(WrittenFiles(files), stored) << "the line as it stood";
}

INSTANTIATE_TEST_SUITE_P(Writers, BlankInFilePath, testing::ValuesIn(BlankCases()),
                         [](const testing::TestParamInfo<BlankCase>& info) { return info.param.name; });

} // namespace blankinfilepathtest
