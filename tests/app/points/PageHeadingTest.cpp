// The lines a page writes over the window, in the window the program opens with on each start
// desktop. A point registered with ﾌｧｲﾙ > ﾃﾞｰﾀの登録, its text file chosen with the ファイル button
// from a folder so deep that the path is 120 characters long, its text page opened from the menu
// (地点案内 > ﾃｷｽﾄ...), by a double click on the point and as a route's stop: the heading (the file
// and the text's category) stands between its start and the first view button on its rows, whole
// or cut with "…" in the path's folders, the file's own name and the category shown. The same on
// the pages of the tours with the ⊆ Θ ⊇ buttons (a route through the point and the slide show of
// the map's points, played automatically or by hand), for a short path and one of 150 characters:
// the last page keeps clear of the 地図 button the end of the play puts up. A picture
// point with a long name and item, its page opened from the menu and by a double click: the
// caption line under the picture stays inside the window, whole or cut with "…". Nothing the pages
// draw lies past the window's edge or under a button.
#include "tests/app/points/PointUpdateSteps.h"
#include "tests/app/points/RouteSteps.h"

#include "app/registration/RegisterTextPictureDialog.h"
#include "app/routes/SelectTextPictureDialog.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Cp932.h"
#include "platform/text/StringOps.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/support/DrawnLayoutCheck.h"
#include "tests/userdata/UserDataTestSupport.h"
#include "view/pages/ViewPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace pageheadingtest {

namespace fs = std::filesystem;
using namespace pointupdatesteps;
using pointupdatesteps::kRegisterData; // other files compiled with this one name it too

constexpr int kTextOfAPoint = 32892;
constexpr int kPictureOfAPoint = 32896;
constexpr int kHeadingLeft = 250;
constexpr std::size_t kPathLength = 120;
const std::string kName = "散歩道";
const std::string kItem = "walk";
const std::string kFileName = "walk.txt";
const std::string kCategory = "仏閣"; // eight lines naming 寺

// A text file in folders deep enough that its Windows-form path is `length` characters long (in
// the text folder itself for 0), as the file chooser gives it (lower case); the text names 寺 on
// eight lines.
std::string TextPathOfLength(std::size_t length)
{
    const std::string prefix = vd::toLowerAscii(vd::applicationFolder()) + "text\\";
    // Signed: an application folder too deep for the length leaves the path longer, and told.
    auto left = length == 0 ? 0 : std::ptrdiff_t(length) - std::ptrdiff_t(prefix.size() + kFileName.size());
    std::vector<std::string> folders;
    while (left >= 32) {
        folders.push_back("oku no hosomichi " + std::to_string(folders.size() % 10));
        left -= std::ptrdiff_t(folders.back().size() + 1);
    }
    if (left >= 2)
        folders.push_back(std::string(std::size_t(left - 1), 'z'));
    std::string path = prefix;
    fs::path file = vd::applicationFolderPath() / "text";
    for (const std::string& folder : folders) {
        path += folder + "\\";
        file /= folder;
    }
    fs::create_directories(file);
    std::ofstream text(file / kFileName, std::ios::binary);
    for (int line = 0; line < 8; ++line)
        text << vd::utf8ToCp932("古い寺の道 " + std::to_string(line)) << "\r\n";
    return path + kFileName;
}

// What a user cannot read whole in the drawings, one a line; "" when all is readable.
std::string LayoutFaults(const std::vector<drawncheck::Drawing>& drawings, const MainWindow& w)
{
    std::string listed;
    for (const std::string& fault : drawncheck::drawnLayoutFaults(drawings, *w.viewWidget()))
        listed += "\n  " + fault;
    return listed;
}

// The texts of a drawing that hold `part`.
std::vector<vd::RecordedCall> TextsHolding(const drawncheck::Drawing& drawing, const std::string& part)
{
    std::vector<vd::RecordedCall> texts;
    for (const vd::RecordedCall& call : drawing)
        if (call.op.kind == vd::DrawOp::TextOut && call.op.text.find(part) != std::string::npos)
            texts.push_back(call);
    return texts;
}

// The heading of the last drawing, the text on the title's rows that names the file: the path
// whole, or cut with "…" in its folders, the file's own name and the category shown; it starts
// at its place, or right after the buttons standing there, and the next button standing now, or
// the window's edge, ends its room.
void ExpectHeadingBeforeTheFirstButton(const MainWindow& w, const std::vector<drawncheck::Drawing>& drawings,
                                       const std::string& path)
{
    ASSERT_FALSE(drawings.empty());
    std::vector<vd::RecordedCall> headings = TextsHolding(drawings.back(), kFileName);
    std::erase_if(headings, [](const vd::RecordedCall& call) { return call.deviceRect.top >= 25; });
    ASSERT_EQ(headings.size(), 1u) << "the file's own name shown once on the title's rows";
    const std::string& heading = headings[0].op.text;
    const vd::Rect& cell = headings[0].deviceRect;
    EXPECT_TRUE(heading.ends_with("\\" + kFileName + " " + kCategory)) << heading;
    EXPECT_TRUE(heading == path + " " + kCategory || heading.find("…") != std::string::npos) << heading;
    const std::vector<vd::ui::Rect> buttons = w.view->Navigation().ShownButtonsOnRows(cell.top, cell.bottom);
    bool afterButton = false;
    int firstButton = w.viewWidget()->width();
    for (const vd::ui::Rect& button : buttons) {
        afterButton = afterButton || (button.right < cell.left && cell.left <= button.right + 8);
        if (button.left >= cell.left)
            firstButton = std::min(firstButton, button.left);
    }
    EXPECT_TRUE(cell.left == kHeadingLeft || afterButton) << "at " << cell.left << ": " << heading;
    EXPECT_LE(cell.right, firstButton) << heading;
}

// The ways to a point's page.

enum class Way { Menu, DoubleClick, RouteStop };

struct HeadingCase {
    std::string name;
    startwindow::Desktop desktop;
    Way way;
};

void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.name; }

// Each of the ways on each start desktop.
std::vector<HeadingCase> HeadingCases(std::initializer_list<Way> ways)
{
    const auto name = [](Way way) {
        return way == Way::Menu ? "Menu" : way == Way::DoubleClick ? "DoubleClick" : "RouteStop";
    };
    std::vector<HeadingCase> cases;
    for (const Way way : ways)
        for (const startwindow::Desktop& desktop : startwindow::kStartDesktops)
            cases.push_back({std::string(name(way)) + "On" + std::to_string(desktop.screen.cx) + "x" +
                                 std::to_string(desktop.screen.cy),
                             desktop, way});
    return cases;
}

// ﾃﾞｰﾀの登録, the file chosen with ファイル, a click on an empty place.
void RegisterTextPoint(MainWindow& w, const std::string& path)
{
    w.run.script->answerFileDialog(path);
    RegisterAtAnEmptyPlace(w, kName, [&](vd::DialogDriver& d) {
        d.setText(registertextpictureids::IDC_NAME, kName);
        d.setText(registertextpictureids::IDC_ITEM, kItem);
        d.click(registertextpictureids::IDC_TEXT_CHOOSER);
        EXPECT_EQ(d.text(registertextpictureids::IDC_TEXT_FILE), path) << "the line keeps the whole path";
        d.click(vd::IDOK);
    });
}

// The point's text page opened the case's way.
void OpenTextPage(MainWindow& w, Way way)
{
    const QPoint point = w.drawnPoint(kName);
    switch (way) {
    case Way::Menu: // 地点案内 > ﾃｷｽﾄ..., the point, OK
        w.run.script->answerDialog(vd::ui::kProgramModule, CDlgSelectTextPicture::IDD, [&](vd::DialogDriver& d) {
            d.selectComboText(selecttextpictureids::IDC_LIST, kName + "/" + kItem);
            d.click(vd::IDOK);
        });
        ASSERT_TRUE(ChooseFromMenus(w.bar(), kTextOfAPoint));
        break;
    case Way::DoubleClick:
        QTest::mouseMove(w.viewWidget(), point - QPoint(20, 20));
        QTest::mouseMove(w.viewWidget(), point);
        QTest::mouseDClick(w.viewWidget(), Qt::LeftButton, {}, point);
        break;
    case Way::RouteStop: // ﾙｰﾄﾏｯﾌﾟの作成 from the point to 宇治の寺, played: its first stop
        w.run.script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
            d.click(albumfilesids::IDC_AUTO);
            d.click(albumfilesids::IDC_OK);
        });
        ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_CREATE_ROUTE_MAP));
        routesteps::ClickRoute(w, {point, w.drawnPoint("宇治の寺")});
        ASSERT_TRUE(waitFor([&] { return w.doc().repaint.m_nMapDisplayMode == 13; }));
        break;
    }
}

class TextPageHeading : public testing::TestWithParam<HeadingCase> {};

TEST_P(TextPageHeading, StandsBeforeTheFirstButtonWithTheFileNameAndCategory)
{
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    MainWindow w;
    const FileRestored restored(dataFile);
    const std::string path = TextPathOfLength(kPathLength);
    ASSERT_EQ(path.size(), kPathLength) << path;
    ASSERT_TRUE(w.startAtStartSize(GetParam().desktop));
    ASSERT_NO_FATAL_FAILURE(RegisterTextPoint(w, path));

    // The page drawn with every drawing recorded.
    drawncheck::ViewDrawRecording recording;
    ASSERT_NO_FATAL_FAILURE(OpenTextPage(w, GetParam().way));
    ASSERT_TRUE(waitFor([&] { return w.view->Pages().KeywordCategoryText() == kCategory && !w.repaintPending(); }));
    const std::vector<drawncheck::Drawing> drawings = recording.takeDrawings();
    EXPECT_EQ(LayoutFaults(drawings, w), "");

    ASSERT_NO_FATAL_FAILURE(ExpectHeadingBeforeTheFirstButton(w, drawings, path));
}

INSTANTIATE_TEST_SUITE_P(Ways, TextPageHeading,
                         testing::ValuesIn(HeadingCases({Way::Menu, Way::DoubleClick, Way::RouteStop})),
                         [](const testing::TestParamInfo<HeadingCase>& info) { return info.param.name; });

// The tours that show a point's text page with their ⊆ Θ ⊇ buttons: a route drawn with
// ﾌｧｲﾙ > ﾙｰﾄﾏｯﾌﾟの作成 from 宇治の寺 to the point, and the slide show of the start map's points
// (its button ｽﾗｲﾄﾞ), played automatically (every page turned by the clock to the last, the
// point's) or by hand (⊇ up to the point's page).
enum class Tour { Route, Slide };
enum class Play { Auto, Manual };

struct TourCase {
    std::string name;
    startwindow::Desktop desktop;
    Tour tour;
    Play play;
    std::size_t pathLength; // 0: the file in the text folder, a short path
};

void PrintTo(const TourCase& c, std::ostream* os) { *os << c.name; }

std::vector<TourCase> TourCases()
{
    std::vector<TourCase> cases;
    for (const Tour tour : {Tour::Route, Tour::Slide})
        for (const Play play : {Play::Auto, Play::Manual})
            for (const std::size_t length : {std::size_t(0), std::size_t(150)})
                for (const startwindow::Desktop& desktop : startwindow::kStartDesktops)
                    cases.push_back({std::string(tour == Tour::Route ? "Route" : "Slide") +
                                         (play == Play::Auto ? "Auto" : "Manual") +
                                         (length == 0 ? "ShortPath" : "LongPath") + "On" +
                                         std::to_string(desktop.screen.cx) + "x" + std::to_string(desktop.screen.cy),
                                     desktop, tour, play, length});
    return cases;
}

// The tour started; its pages turned until the point's text page stands.
void PlayToThePointsPage(MainWindow& w, const TourCase& c)
{
    if (c.tour == Tour::Route) {
        w.run.script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [&c](vd::DialogDriver& d) {
            d.click(c.play == Play::Auto ? albumfilesids::IDC_AUTO : albumfilesids::IDC_MANUAL);
            d.click(albumfilesids::IDC_OK);
        });
        ASSERT_TRUE(ChooseFromMenus(w.bar(), ID_CREATE_ROUTE_MAP));
        routesteps::ClickRoute(w, {w.drawnPoint("宇治の寺"), w.drawnPoint(kName)});
    } else {
        w.view->State().m_strPlayMode = c.play == Play::Auto ? "AUTO" : "MANUAL";
        w.doc().entry.m_strSlidePlayMode = w.view->State().m_strPlayMode;
        ASSERT_TRUE(ClickViewButton(w.viewWidget(), "ｽﾗｲﾄﾞ"));
    }
    ASSERT_TRUE(waitFor([&] { return w.doc().repaint.m_nSavedMapDisplayMode == 13 && !w.repaintPending(); }));
    const auto onThePointsPage = [&] { return w.doc().entry.m_strEntryTarget.ends_with(kFileName); };
    for (int turn = 0; turn < 50 && !(onThePointsPage() && w.doc().repaint.m_nMapDisplayMode != 13); ++turn) {
        if (c.play == Play::Auto)
            w.run.script->fireTimers();
        else if (!onThePointsPage())
            ASSERT_TRUE(ClickViewButton(w.viewWidget(), "⊇"));
        else
            break;
        QApplication::processEvents();
        ASSERT_TRUE(waitFor([&] { return !w.repaintPending(); }));
    }
    ASSERT_TRUE(onThePointsPage()) << w.doc().entry.m_strEntryTarget;
}

class TourPageHeading : public testing::TestWithParam<TourCase> {};

TEST_P(TourPageHeading, StandsBeforeTheFirstButtonWithTheFileNameAndCategory)
{
    const TourCase& c = GetParam();
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    MainWindow w;
    const FileRestored restored(dataFile);
    const std::string path = TextPathOfLength(c.pathLength);
    ASSERT_TRUE(w.startAtStartSize(c.desktop));
    ASSERT_NO_FATAL_FAILURE(RegisterTextPoint(w, path));

    drawncheck::ViewDrawRecording recording;
    ASSERT_NO_FATAL_FAILURE(PlayToThePointsPage(w, c));
    const std::vector<drawncheck::Drawing> drawings = recording.takeDrawings();
    EXPECT_EQ(LayoutFaults(drawings, w), "");
    ASSERT_NO_FATAL_FAILURE(ExpectHeadingBeforeTheFirstButton(w, drawings, path));
}

INSTANTIATE_TEST_SUITE_P(Tours, TourPageHeading, testing::ValuesIn(TourCases()),
                         [](const testing::TestParamInfo<TourCase>& info) { return info.param.name; });

const std::string kLongItem = "丘の上から見下ろす町並みと川の流れ";

class PictureCaption : public testing::TestWithParam<HeadingCase> {};

TEST_P(PictureCaption, StaysInsideTheWindow)
{
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    MainWindow w;
    const FileRestored restored(dataFile);
    doctest::WriteBytes(dataFile, userdatatest::Cp932Lines({kLongPointName + " 34.4500 135.3500 " + kLongItem +
                                                            " @:PICT\\HILLS.BMP @:PICT\\HILLS.TXT"}));
    ASSERT_TRUE(w.startAtStartSize(GetParam().desktop));
    const QPoint point = w.drawnPoint(kLongPointName);
    ASSERT_GE(point.x(), 0);

    drawncheck::ViewDrawRecording recording;
    if (GetParam().way == Way::Menu) { // 地点案内 > 画像..., the point, OK
        w.run.script->answerDialog(vd::ui::kProgramModule, CDlgSelectTextPicture::IDD, [&](vd::DialogDriver& d) {
            d.selectCombo(selecttextpictureids::IDC_LIST, 0);
            d.click(vd::IDOK);
        });
        ASSERT_TRUE(ChooseFromMenus(w.bar(), kPictureOfAPoint));
    } else {
        QTest::mouseMove(w.viewWidget(), point - QPoint(20, 20));
        QTest::mouseMove(w.viewWidget(), point);
        QTest::mouseDClick(w.viewWidget(), Qt::LeftButton, {}, point);
    }
    ASSERT_TRUE(waitFor([&] { return w.view->Pages().PictureWidth() > 0 && !w.repaintPending(); }));
    const std::vector<drawncheck::Drawing> drawings = recording.takeDrawings();
    EXPECT_EQ(LayoutFaults(drawings, w), "");
    const std::vector<vd::RecordedCall> captions = TextsHolding(drawings.back(), "とても長い");
    ASSERT_EQ(captions.size(), 1u) << "the caption line under the picture";
    const std::string& caption = captions[0].op.text;
    EXPECT_TRUE(caption.starts_with(kLongPointName + "    ") || caption.ends_with("…")) << caption;
    EXPECT_LE(captions[0].deviceRect.right, w.viewWidget()->width()) << caption;
}

INSTANTIATE_TEST_SUITE_P(Ways, PictureCaption, testing::ValuesIn(HeadingCases({Way::Menu, Way::DoubleClick})),
                         [](const testing::TestParamInfo<HeadingCase>& info) { return info.param.name; });

} // namespace pageheadingtest
