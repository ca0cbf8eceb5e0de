// A point registered with ﾌｧｲﾙ > ﾃﾞｰﾀの登録 whose text file is given the ways a user gives it: a
// Linux path typed into the text field, the path the ファイル button's chooser gives (Windows form),
// a path in the application folder typed with "@:", and a path with a blank in a folder's name,
// typed and chosen. Whatever the form, the point is listed by 地点案内 > ﾃｷｽﾄ... and its page
// opens from there, by a double click and as a route's stop; the sheet's status line and the whole country's map
// count it as a text alike, and the line stored names the file with its drive, as every reader of
// the data file takes it.
#include "tests/app/points/PointUpdateSteps.h"
#include "tests/app/points/RouteSteps.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/RegisterTextPictureDialog.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "app/routes/SelectTextPictureDialog.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumNewDialog.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Cp932.h"
#include "platform/text/StringOps.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "tests/support/DrawnLayoutCheck.h"
#include "tests/userdata/UserDataTestSupport.h"
#include "view/pages/ViewPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace typedtextpathtest {

namespace fs = std::filesystem;
using namespace pointupdatesteps;
using pointupdatesteps::kRegisterData;      // other files compiled with this one name it too
using pointupdatesteps::kRegisterAlbum;     // other files compiled with this one name it too
using pointupdatesteps::kUpdateDataOrAlbum; // other files compiled with this one name it too

constexpr int kTextOfAPoint = 32892;
constexpr int kJapanOverview = 32810;
const std::string kName = "散策の記";
const std::string kItem = "散策";
const std::string kFileName = "notes.txt";

enum class Given { Typed, Chosen };

struct PathCase {
    std::string name;
    startwindow::Desktop desktop;
    Given given;
    std::string folder; // below the application folder's TEXT\ ("" for TEXT\ itself)
    bool appFolderForm; // typed as "@:TEXT\..."
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

std::vector<PathCase> PathCases()
{
    struct Form {
        const char* name;
        Given given;
        const char* folder;
        bool appFolderForm;
    };
    const Form forms[] = {
        {"TypedLinuxPath", Given::Typed, "walks", false},
        {"ChosenWindowsPath", Given::Chosen, "walks", false},
        {"TypedAppFolderPath", Given::Typed, "walks", true},
        {"TypedLinuxPathWithBlanks", Given::Typed, "old walks", false},
        {"ChosenPathWithBlanks", Given::Chosen, "old walks", false},
    };
    std::vector<PathCase> cases;
    for (const Form& form : forms)
        for (const startwindow::Desktop& desktop : startwindow::kStartDesktops)
            cases.push_back({std::string(form.name) + "On" + std::to_string(desktop.screen.cx) + "x" +
                                 std::to_string(desktop.screen.cy),
                             desktop, form.given, form.folder, form.appFolderForm});
    return cases;
}

// The text file (eight lines naming 寺: the category 仏閣) and the path the user gives for it.
std::string MakeTextFile(const PathCase& c)
{
    const fs::path folder = vd::applicationFolderPath() / "TEXT" / c.folder;
    fs::create_directories(folder);
    std::ofstream text(folder / kFileName, std::ios::binary);
    for (int line = 0; line < 8; ++line)
        text << vd::utf8ToCp932("古い寺の道 " + std::to_string(line)) << "\r\n";
    if (c.appFolderForm)
        return "@:TEXT\\" + c.folder + "\\" + kFileName;
    if (c.given == Given::Typed)
        return (folder / kFileName).string();
    // As the chooser gives it: the Windows form, lower case.
    return vd::toLowerAscii(vd::applicationFolder()) + "text\\" + c.folder + "\\" + kFileName;
}

// ﾃﾞｰﾀの登録, the name, item and text file given in the dialog (typed or chosen), OK, a click on an
// empty place.
void RegisterTextPoint(MainWindow& w, const PathCase& c, const std::string& path)
{
    if (c.given == Given::Chosen)
        w.run.script->answerFileDialog(path);
    RegisterAtAnEmptyPlace(w, kName, [&](vd::DialogDriver& d) {
        d.setText(registertextpictureids::IDC_NAME, kName);
        d.setText(registertextpictureids::IDC_ITEM, kItem);
        if (c.given == Given::Chosen)
            d.click(registertextpictureids::IDC_TEXT_CHOOSER);
        else
            d.setText(registertextpictureids::IDC_TEXT_FILE, path);
        EXPECT_EQ(d.text(registertextpictureids::IDC_TEXT_FILE), path);
        d.click(vd::IDOK);
    });
}

// The last data-file caption of the drawings: the status line's counts.
std::string LastCaption(const std::vector<drawncheck::Drawing>& drawings)
{
    std::string caption;
    for (const drawncheck::Drawing& drawing : drawings)
        for (const vd::RecordedCall& call : drawing)
            if (call.op.kind == vd::DrawOp::TextOut && call.op.text.starts_with("<ﾃﾞｰﾀﾌｧｲﾙ:"))
                caption = call.op.text;
    return caption;
}

// The texts' counts of a caption ("ﾃｷｽﾄ=2").
std::string TextCount(const std::string& caption)
{
    const std::size_t at = caption.find("ﾃｷｽﾄ=");
    return at == std::string::npos ? caption : caption.substr(at, caption.find(' ', at) - at);
}

// Whether the drawings show the point's text page: its heading names the file and the category.
bool ShowsThePage(const std::vector<drawncheck::Drawing>& drawings)
{
    for (const drawncheck::Drawing& drawing : drawings)
        for (const vd::RecordedCall& call : drawing)
            if (call.op.kind == vd::DrawOp::TextOut && call.deviceRect.top < 25 &&
                call.op.text.ends_with(kFileName + " 仏閣"))
                return true;
    return false;
}

class TypedTextPath : public testing::TestWithParam<PathCase> {};

TEST_P(TypedTextPath, IsListedCountedAndOpened)
{
    const PathCase& c = GetParam();
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    const FileRestored restored(dataFile);
    doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kSampleHeader, kSampleHill, kSampleTemple, kSampleAlbum}));
    const std::string path = MakeTextFile(c);
    drawncheck::ViewDrawRecording recording;
    MainWindow w;
    ASSERT_TRUE(w.startAtStartSize(c.desktop));
    ASSERT_NO_FATAL_FAILURE(RegisterTextPoint(w, c, path));
    const std::string stored = vd::cp932ToUtf8(doctest::ReadBytes(dataFile));
    const std::size_t line = stored.find(kName + " ");
    ASSERT_NE(line, std::string::npos) << stored;
    const std::string record = stored.substr(line, stored.find('\r', line) - line);
    EXPECT_TRUE(record.ends_with("\\" + kFileName)) << record;
    EXPECT_TRUE(record.find(":\\") != std::string::npos || record.find(" @:") != std::string::npos)
        << "the file named with its drive: " << record;

    // The sheet drawn afresh from the file: its status line counts the sample text and this one.
    recording.takeDrawings();
    w.doc().repaint.m_nMapDisplayMode = map_display::kMainMap;
    w.view->InvalidateView(true);
    ASSERT_TRUE(w.waitUntilMapShown());
    EXPECT_EQ(TextCount(LastCaption(recording.takeDrawings())), "ﾃｷｽﾄ=2");

    // A double click on the point opens its page.
    const QPoint point = w.drawnPoint(kName);
    QTest::mouseMove(w.viewWidget(), point - QPoint(20, 20));
    QTest::mouseMove(w.viewWidget(), point);
    QTest::mouseDClick(w.viewWidget(), Qt::LeftButton, {}, point);
    ASSERT_TRUE(waitFor([&] { return w.doc().repaint.m_nSavedMapDisplayMode == map_display::kTextPage &&
                                     !w.repaintPending(); }));
    EXPECT_TRUE(ShowsThePage(recording.takeDrawings())) << "by a double click";
    ASSERT_TRUE(ClickViewButton(w.viewWidget(), "地図"));
    ASSERT_TRUE(w.waitUntilMapShown());
    w.view->Pages().ForgetShownText();
    recording.takeDrawings();

    // 地点案内 > ﾃｷｽﾄ... lists it; chosen, its page opens.
    bool listed = false;
    w.run.script->answerDialog(vd::ui::kProgramModule, CDlgSelectTextPicture::IDD, [&](vd::DialogDriver& d) {
        try {
            d.selectComboText(selecttextpictureids::IDC_LIST, kName + "/" + kItem);
            listed = true;
            d.click(vd::IDOK);
        } catch (const std::runtime_error&) {
            d.click(vd::IDCANCEL);
        }
    });
    const std::size_t dialogs = w.run.script->dialogsRun().size();
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kTextOfAPoint));
    ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() > dialogs && !w.repaintPending(); }));
    ASSERT_TRUE(listed) << "listed";
    ASSERT_TRUE(waitFor([&] { return w.doc().repaint.m_nSavedMapDisplayMode == map_display::kTextPage &&
                                     !w.repaintPending(); }));
    EXPECT_TRUE(ShowsThePage(recording.takeDrawings())) << "from the list";

    // A route from 宇治の寺 to the point, played: its last stop is the point's page.
    ASSERT_TRUE(ClickViewButton(w.viewWidget(), "地図"));
    ASSERT_TRUE(w.waitUntilMapShown());
    recording.takeDrawings();
    w.run.script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        d.click(albumfilesids::IDC_AUTO);
        d.click(albumfilesids::IDC_OK);
    });
    ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_CREATE_ROUTE_MAP));
    routesteps::ClickRoute(w, {w.drawnPoint("宇治の寺"), w.drawnPoint(kName)});
    ASSERT_TRUE(waitFor([&] { return w.doc().repaint.m_nSavedMapDisplayMode == 13 && !w.repaintPending(); }));
    for (int tick = 0; tick <= 2 * (w.view->State().m_nPageInterval + 1) && w.doc().repaint.m_nMapDisplayMode == 13;
         ++tick) {
        w.run.script->fireTimers();
        QApplication::processEvents();
        ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    }
    EXPECT_TRUE(ShowsThePage(recording.takeDrawings())) << "as a route's stop";

    // The whole country's map counts it alike.
    ASSERT_TRUE(ClickViewButton(w.viewWidget(), "地図"));
    ASSERT_TRUE(w.waitUntilMapShown());
    recording.takeDrawings();
    ASSERT_TRUE(ChooseFromMenus(w.bar(), kJapanOverview));
    ASSERT_TRUE(waitFor([&] { return w.doc().position.m_nMapType == 2 && w.doc().repaint.m_bMapOnScreen == 1 &&
                                     !w.repaintPending(); }));
    EXPECT_EQ(TextCount(LastCaption(recording.takeDrawings())), "ﾃｷｽﾄ=2");
}

INSTANTIATE_TEST_SUITE_P(Forms, TypedTextPath, testing::ValuesIn(PathCases()),
                         [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

// The flows beside it that write a file a user names: a picture typed into ﾃﾞｰﾀの登録's picture
// field, a text typed into ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新's dialog for 宇治の寺, and a page's text typed into
// ｱﾙﾊﾞﾑの登録's dialog: each typed as a Linux path, each line written names the file in its
// Windows form.
struct SiblingCase {
    std::string name;
    startwindow::Desktop desktop;
    int tool;
    bool onTheTemple;
};

void PrintTo(const SiblingCase& c, std::ostream* os) { *os << c.name; }

std::vector<SiblingCase> SiblingCases()
{
    const SiblingCase flows[] = {{"RegisteredPicture", {}, kRegisterData, false},
                                 {"UpdatedText", {}, kUpdateDataOrAlbum, true},
                                 {"AlbumPageText", {}, kRegisterAlbum, false}};
    std::vector<SiblingCase> cases;
    for (const SiblingCase& flow : flows)
        for (const startwindow::Desktop& desktop : startwindow::kStartDesktops)
            cases.push_back({flow.name + "On" + std::to_string(desktop.screen.cx) + "x" +
                                 std::to_string(desktop.screen.cy),
                             desktop, flow.tool, flow.onTheTemple});
    return cases;
}

class TypedPathSiblings : public testing::TestWithParam<SiblingCase> {};

TEST_P(TypedPathSiblings, WriteTheFileInWindowsForm)
{
    const SiblingCase& c = GetParam();
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    const FileRestored restored(dataFile);
    doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kSampleHeader, kSampleHill, kSampleTemple, kSampleAlbum}));
    MainWindow w;
    const std::set<fs::path> albumsBefore(fs::directory_iterator(doctest::Home() / "ALBUM"), {});
    const std::string text = (vd::applicationFolderPath() / "TEXT" / "TERA.TXT").string();
    const std::string picture = (vd::applicationFolderPath() / "PICT" / "HILLS.BMP").string();
    ASSERT_TRUE(w.startAtStartSize(c.desktop));
    const QPoint at = c.onTheTemple ? w.drawnPoint("宇治の寺") : EmptyPlace(w, ShownSheetMap(w));
    ASSERT_GE(at.x(), 0);
    ASSERT_TRUE(ChooseFromMenus(w.bar(), c.tool));
    ASSERT_TRUE(waitFor([&] { return w.doc().pointer.m_nMouseTool != 0; }));
    if (c.tool == kRegisterData) {
        w.run.script->answerDialog(CDlgRegisterTextPicture::IDD, [&](vd::DialogDriver& d) {
            d.setText(registertextpictureids::IDC_NAME, kName);
            d.setText(registertextpictureids::IDC_PICTURE_FILE, picture);
            d.click(vd::IDOK);
        });
    } else if (c.tool == kUpdateDataOrAlbum) {
        w.run.script->answerDialog(CDlgUpdatePointData::IDD, [&](vd::DialogDriver& d) {
            d.setText(updatepointids::IDC_TEXT_FILE, text);
            d.click(vd::IDOK);
        });
    } else {
        w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumNew::IDD, [&](vd::DialogDriver& d) {
            d.setText(albumnewids::IDC_NAME, kName);
            d.setText(albumnewids::IDC_MEMO1, "一枚目");
            d.setText(albumnewids::IDC_TEXT, text);
            d.click(albumnewids::IDC_ADD);
            d.click(vd::IDOK);
        });
    }
    const std::size_t dialogs = w.run.script->dialogsRun().size();
    ClickAt(w, at);
    ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() > dialogs && !w.repaintPending(); }));

    std::string written = vd::cp932ToUtf8(doctest::ReadBytes(dataFile));
    for (const fs::directory_entry& file : fs::directory_iterator(doctest::Home() / "ALBUM"))
        if (!albumsBefore.count(file.path())) {
            written += vd::cp932ToUtf8(doctest::ReadBytes(file.path()));
            fs::remove(file.path());
        }
    const std::string typed = c.tool == kRegisterData ? picture : text;
    std::string windowsForm = "Z:" + typed;
    std::ranges::replace(windowsForm, '/', '\\');
    EXPECT_NE(written.find(" " + windowsForm), std::string::npos) << written;
    EXPECT_EQ(written.find(typed), std::string::npos) << written;
}

INSTANTIATE_TEST_SUITE_P(Flows, TypedPathSiblings, testing::ValuesIn(SiblingCases()),
                         [](const testing::TestParamInfo<SiblingCase>& info) { return info.param.name; });

} // namespace typedtextpathtest
