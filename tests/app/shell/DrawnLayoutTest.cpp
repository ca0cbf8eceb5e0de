// What the map view draws, on the screens a user meets, holds its texts as the dialogs do theirs:
// no text past the window's edge, under one of the view's buttons or out of its box, and every
// button holding its caption (tests/support/DrawnLayoutCheck.h). Each screen is reached in the
// real program as a user reaches it, in the normal window and in the monitor-size one
// (環境設定 > モニターサイズ版, which the profile keeps for the next start), on a 1280 x 1024 screen
// and on the smallest the program is made for, 1024 x 768.
#include "SeaFloorSteps.h"
#include "StatisticsSteps.h"

#include "app/document/MapDisplayMode.h"
#include "app/document/SheetDrawState.h"
#include "app/settings/EnvMapPage.h"
#include "app/settings/EnvSearchPage.h"
#include "app/settings/EnvSettingsDialog.h"
#include "app/settings/MapDisplaySpecDialog.h"
#include "app/settings/SpecPointPage.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/sheetindex/SheetSelectTemplate.h"
#include "dialogs/PlaceSearchDialog.h"
#include "dialogs/SearchPlaceNamePage.h"
#include "layers/settings/prefecture/AreaSelectDialog.h"
#include "platform/dc/Dib.h"
#include "platform/dc/ImageDc.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/sys/ProfileStore.h"
#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/support/DrawnLayoutCheck.h"
#include "view/common/ViewCommandIds.h"
#include "view/menubars/MenuBars.h"
#include "view/sheetmap/SheetSelectDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace {

constexpr int kMapDisplaySpec = 32888;
constexpr int kEnvironmentSettings = 32795;
constexpr int kNara = 29;
constexpr int kBuildSouthWestIslands = 32815; // 水深中間ﾌｧｲﾙ > 作成(南西諸島周辺)

struct Window {
    const char* name;
    vd::ui::Size screen; // the full-screen client area
    bool wide;
};

void PrintTo(const Window& window, std::ostream* out) { *out << window.name; }

const Window kWindows[] = {
    {"Normal1280x1024", {1280, 1000}, false},
    {"Wide1280x1024", {1280, 1000}, true},
    {"Normal1024x768", {1024, 740}, false},
    {"Wide1024x768", {1024, 740}, true},
};

// The faults one a line: empty when all is readable.
std::string Listed(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& fault : faults)
        text += "\n  " + fault;
    return text;
}

// The program started in the window, every drawing of its view recorded.
class DrawnLayout : public ::testing::TestWithParam<Window> {
protected:
    void SetUp() override
    {
        vd::ProfileStore().writeString("System", "Screen", GetParam().wide ? "1" : "0");
        program.run.script->setFullScreenSize(GetParam().screen);
    }
    bool start()
    {
        if (!program.start())
            return false;
        program.main->activateWindow();
        QApplication::setActiveWindow(program.main);
        return true;
    }
    // A key with Ctrl on the main window, made the active window again first (a dialog closed
    // before), as a click on it does.
    void pressCtrl(Qt::Key key)
    {
        program.main->activateWindow();
        QApplication::setActiveWindow(program.main);
        QTest::keyClick(program.main, key, Qt::ControlModifier);
    }
    // Waits until the drawings asked for have run.
    bool drawn()
    {
        return waitFor([this] { return !program.repaintPending(); }, 30000);
    }
    // What a user cannot read whole in the drawings since the last call.
    std::vector<std::string> faults()
    {
        drawings = recording.takeDrawings();
        return drawncheck::drawnLayoutFaults(drawings, *program.viewWidget());
    }
    // Every text of the drawings since the last call readable whole, every button's caption too.
    void expectReadable()
    {
        const std::vector<std::string> found = faults();
        EXPECT_TRUE(found.empty()) << Listed(found);
    }
    // The texts of those drawings, with their cells.
    std::vector<std::pair<std::string, vd::Rect>> textsDrawn() const
    {
        std::vector<std::pair<std::string, vd::Rect>> texts;
        for (const drawncheck::Drawing& drawing : drawings)
            for (const vd::RecordedCall& call : drawing)
                if (call.op.kind == vd::DrawOp::TextOut)
                    texts.emplace_back(call.op.text, call.deviceRect);
        return texts;
    }
    // 水深中間ﾌｧｲﾙ > 作成状況 from the start, its page readable.
    void showDepthFileStatus()
    {
        faults();
        ASSERT_TRUE(ChooseFromMenus(program.bar(), seafloor::kDepthFileStatus));
        ASSERT_TRUE(waitFor([&] { return program.doc().depth.m_nSubmarineLayer == -999; }) && drawn());
        expectReadable();
    }
    // Whether the drawings wrote the text whole, on one line or wrapped over lines one after the
    // other.
    bool drawnWhole(const std::string& text) const
    {
        std::string written;
        for (const auto& drawn : textsDrawn())
            written += drawn.first;
        return written.find(text) != std::string::npos;
    }
    int timesDrawn(const std::string& text) const
    {
        return int(std::ranges::count_if(textsDrawn(), [&](const auto& drawn) { return drawn.first == text; }));
    }
    bool showsButton(const QString& caption) const
    {
        for (const QAbstractButton* b : program.viewWidget()->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text() == caption)
                return true;
        return false;
    }

    drawncheck::ViewDrawRecording recording;
    MainWindow program;
    std::vector<drawncheck::Drawing> drawings;
};

// The start sheet 京都及大阪 and its neighbours: the sheet buttons show the whole names; the
// monitor-size window's corner label names the sheet whole beside its frame's corners, and on a
// 1280 x 1024 screen the place names near the block's east edge, past x 1000, are drawn.
TEST_P(DrawnLayout, TheStartSheet)
{
    ASSERT_TRUE(start());
    expectReadable();
    EXPECT_TRUE(showsButton("京都及大阪"));
    if (!GetParam().wide)
        return;
    EXPECT_EQ(timesDrawn("京都及大阪"), 1);
    if (GetParam().screen.cx < 1280)
        return;
    // 名古屋市, which the file's order keeps drawn on every map, and the towns around it: which of
    // them 自動選択 draws follows the file's order.
    const auto texts = textsDrawn();
    auto eastOf1000 = [](const auto& t) { return t.second.left > 1000; };
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const auto& t) { return t.first == "名古屋市" && eastOf1000(t); }));
    const auto placesEast = std::ranges::count_if(texts, [&](const auto& t) {
        return eastOf1000(t) && !t.first.empty() && !std::isdigit(static_cast<unsigned char>(t.first[0])) &&
               t.first != "京都及大阪";
    });
    EXPECT_GE(placesEast, 3) << [&] {
        std::string east;
        for (const auto& t : texts)
            if (eastOf1000(t))
                east += t.first + " ";
        return east;
    }();
}

// The sheets south of the start sheet, each reached by its sheet button: 和歌山, then 木本 beside
// it. Names near the block's top edge (江南, 田原市) stand by the buttons ｽﾗｲﾄﾞ and 設定 and are
// read whole, left of their points where those buttons stand right of them.
TEST_P(DrawnLayout, TheSheetsSouthOfTheStartSheet)
{
    ASSERT_TRUE(start());
    faults();
    for (const char* sheet : {"和歌山", "木本"}) {
        SCOPED_TRACE(sheet);
        ASSERT_TRUE(ClickViewButton(program.viewWidget(), QString::fromUtf8(sheet)));
        ASSERT_TRUE(program.waitUntilMapShown());
        ASSERT_EQ(program.doc().position.m_strMapName, sheet);
        expectReadable();
    }
}

// Ctrl+G, 奈良: the prefecture map with its corners' coordinates at the top right, and the site
// names by the window's top edge (交野市) and by the buttons there (伊賀市) read whole. The file
// holds those two alone: the bundled file names so many places on the map that 自動選択 thins it,
// and which of them it draws is the bundled order's business, not the layout's.
TEST_P(DrawnLayout, ThePrefectureMapOfNara)
{
    ASSERT_TRUE(start());
    std::ofstream(vd::applicationFolderPath() / "placenmn.dat", std::ios::binary)
        << vd::utf8ToCp932("交野市 34.4736 135.4109 -999\r\n伊賀市 34.4529 136.0805 -999\r\n");
    faults();
    program.run.script->answerDialog("Pelmora", CDlgAreaSelect::IDD, [](vd::DialogDriver& d) {
        d.click(areaselectids::IDC_WHOLE_COUNTRY + kNara);
        d.click(vd::IDOK);
    });
    QTest::keyClick(program.main, Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return program.doc().position.m_nMapType == 2; }));
    ASSERT_TRUE(drawn());
    expectReadable();
    const std::regex corner(R"(\d\d\.\d{4}  \d{3}\.\d{4})");
    EXPECT_GE(std::ranges::count_if(textsDrawn(), [&](const auto& t) { return std::regex_match(t.first, corner); }), 2)
        << "the north-east and the south-west corner (once for each sheet of the prefecture)";
    for (const char* name : {"交野市", "伊賀市"})
        EXPECT_EQ(timesDrawn(name), 1) << name;
}

// The pixels of a text's cell on the picture that are neither its own letters (where the text
// written alone in black on white leaves ink) nor the ground most of the rest of the cell shows.
int StrayPixelsInCell(const QImage& shown, const vd::RecordedCall& text)
{
    const vd::Rect cell = text.deviceRect;
    vd::ImageDc alone(cell.Width(), cell.Height(), vd::RGB(255, 255, 255));
    alone.SelectObject(text.state.font);
    alone.SetBkMode(vd::TRANSPARENT);
    alone.SetTextColor(vd::RGB(0, 0, 0));
    alone.TextOut(0, 0, text.op.text);
    std::map<QRgb, int> ground;
    int outsideLetters = 0;
    for (int y = 0; y < cell.Height(); ++y)
        for (int x = 0; x < cell.Width(); ++x)
            if (alone.GetPixel(x, y) == vd::RGB(255, 255, 255)) {
                ++ground[shown.pixel(cell.left + x, cell.top + y)];
                ++outsideLetters;
            }
    const auto most = std::ranges::max_element(ground, {}, [](const auto& colour) { return colour.second; });
    return most == ground.end() ? 0 : outsideLetters - most->second;
}

// Ctrl+G, 北海道, then Ctrl+G, 奈良: the coasts and frame lines of both maps run to the window's
// bottom edge, where the status line <ﾃﾞｰﾀﾌｧｲﾙ:...> is written; it stands on its own ground, its
// cell showing nothing but its letters.
TEST_P(DrawnLayout, ThePrefectureMapsLeaveTheirStatusLineReadable)
{
    ASSERT_TRUE(start());
    for (const auto& map : {std::pair{1, "北海道"}, std::pair{kNara, "奈良"}}) {
        const int prefecture = map.first;
        const char* const title = map.second;
        SCOPED_TRACE(title);
        faults();
        program.run.script->answerDialog("Pelmora", CDlgAreaSelect::IDD, [prefecture](vd::DialogDriver& d) {
            d.click(areaselectids::IDC_WHOLE_COUNTRY + prefecture);
            d.click(vd::IDOK);
        });
        pressCtrl(Qt::Key_G);
        ASSERT_TRUE(waitFor([&] { return program.main->windowTitle().contains(QString::fromUtf8(title)); }));
        ASSERT_TRUE(drawn());
        faults();
        const vd::RecordedCall* caption = nullptr;
        for (const drawncheck::Drawing& drawing : drawings)
            for (const vd::RecordedCall& call : drawing)
                if (call.op.kind == vd::DrawOp::TextOut && call.op.text.starts_with("<ﾃﾞｰﾀﾌｧｲﾙ:"))
                    caption = &call;
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(StrayPixelsInCell(program.shown(), *caption), 0) << caption->op.text;
    }
}

// Pixels of a colour in the rows top to bottom of a picture.
int PixelsInRows(const QImage& image, int top, int bottom, QRgb colour)
{
    int found = 0;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            found += image.pixel(x, y) == colour;
    return found;
}

// 作成: the lines that report the files read and written stay within the window and are gone
// once the page says the files were made.
TEST_P(DrawnLayout, TheDepthFilesBuild)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(seafloor::ChooseAndBuildBundledDepths(program));
    expectReadable();
    const auto texts = textsDrawn();
    EXPECT_GT(
        std::ranges::count_if(texts, [](const auto& t) { return t.first.starts_with("500mﾒｯｼｭ水深ﾃﾞｰﾀを入力中"); }), 0);
    EXPECT_EQ(texts.back().first, "500mメッシュ水深データの中間ファイルを作成しました！");
    const QImage shown = program.shown();
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(PixelsInRows(shown, 0, 40, red), 0) << "the line of the file read";
    EXPECT_EQ(PixelsInRows(shown, shown.height() - 30, shown.height(), red), 0) << "the line of the file to come";
    EXPECT_GT(PixelsInRows(shown, 300, 320, red), 0) << "the files were made";
}

// The messages the depth file commands write on the map, each inside the window, whole or wrapped
// at its edge: 作成状況 before any file is made (how files are made), 作成(南西諸島周辺) for a sea
// the bundled depths do not reach (nothing made, the folder read), 作成(中～西日本周辺) (made), and
// the sea-floor maps of the start block drawn by each method, with relief too.
TEST_P(DrawnLayout, TheDepthFileMessages)
{
    ASSERT_TRUE(start());
    ASSERT_NO_FATAL_FAILURE(showDepthFileStatus());
    for (const char* line : {"水深データの中間ファイルはまだ作成されていません。",
                             "ﾏｯﾋﾟﾝｸﾞ > 海底地形... の「登録」で水深データ (DP*.txt) のフォルダを選び、",
                             "ﾏｯﾋﾟﾝｸﾞ > 水深中間ﾌｧｲﾙ > 作成 で作成してください。"})
        EXPECT_TRUE(drawnWhole(line)) << line;

    ASSERT_TRUE(seafloor::ChooseBundledDepths(program));
    faults();
    ASSERT_TRUE(ChooseFromMenus(program.bar(), kBuildSouthWestIslands));
    ASSERT_TRUE(waitFor([&] { return program.doc().depth.m_nSubmarineView == -999; }, 30000) && drawn());
    expectReadable();
    for (const std::string& line : {std::string("この海域の水深データがないため、中間ファイルは作成しませんでした。"),
                                   "水深データのフォルダ: " + program.doc().folders.m_strSubmarineDir})
        EXPECT_TRUE(drawnWhole(line)) << line;

    const std::filesystem::path made = vd::applicationFolderPath() / "DEPTH" / "SeaFloor";
    ASSERT_TRUE(ChooseFromMenus(program.bar(), seafloor::kBuildCentralJapan));
    ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(made) && !std::filesystem::is_empty(made); }, 30000));
    ASSERT_TRUE(waitFor([&] { return program.doc().depth.m_nSubmarineView == -999; }, 30000) && drawn());
    expectReadable();
    EXPECT_TRUE(drawnWhole("500mメッシュ水深データの中間ファイルを作成しました！"));
    for (const auto& [method, relief] : {std::pair{0, false}, std::pair{1, false}, std::pair{2, false}, std::pair{0, true}}) {
        SCOPED_TRACE("method " + std::to_string(method) + (relief ? " with relief" : ""));
        ASSERT_TRUE(seafloor::ShowSeaFloor(program, method, relief));
        expectReadable();
    }
}

// Without the part that draws the depth files (Ombrisk not installed), 作成状況 says so on the map:
// its lines inside the window, whole or wrapped.
TEST_P(DrawnLayout, TheDepthFileStatusWithoutItsPart)
{
    ASSERT_TRUE(vd::LibraryLoader::setOverride("Ombrisk.dll", "/nonexistent/libombrisk.so"))
        << "Ombrisk is not loaded yet in this process";
    ASSERT_TRUE(start());
    ASSERT_NO_FATAL_FAILURE(showDepthFileStatus());
    for (const char* line : {"水深データの中間ファイルはまだ作成されていません。",
                             "「水深」の部分がインストールされていません。",
                             "(libombrisk.so に OnSbmrnMeshDistribution がありません)"})
        EXPECT_TRUE(drawnWhole(line)) << line;
}

// The ways to another sheet that the map itself prompts for, chosen in 環境設定 (tab 地図): 索引図,
// whose index map asks for a double click, and 日本地図, whose overview asks for a drag; 他地域
// (Ctrl+D) opens each.
TEST_P(DrawnLayout, ThePromptsOfTheWaysToAnotherSheet)
{
    ASSERT_TRUE(start());
    const auto chooseWay = [&](int way, const char* word) {
        program.run.script->answerDialog(CDlgEnvSettings::IDD, [way](vd::DialogDriver& d) {
            d.selectTab(envsettingsids::IDC_TABS, 0);
            vd::DialogDriver(dynamic_cast<CDlgEnvSettings&>(d.dialog()).m_pageMap).click(way);
            d.click(vd::IDOK);
        });
        return ChooseFromMenus(program.bar(), kEnvironmentSettings) &&
               waitFor([&] { return program.doc().environment.m_strSheetSelect == word; }) && drawn();
    };
    ASSERT_TRUE(chooseWay(envmapids::IDC_BY_INDEX, "INDEX"));
    faults();
    pressCtrl(Qt::Key_D);
    ASSERT_TRUE(waitFor([&] {
        return program.doc().repaint.m_nMapDisplayMode == map_display::kSheetIndex &&
               program.doc().repaint.m_bMapOnScreen == 1;
    }) && drawn());
    expectReadable();
    EXPECT_TRUE(drawnWhole("指定する図幅上でﾀﾞﾌﾞﾙｸﾘｯｸ！"));

    ASSERT_TRUE(chooseWay(envmapids::IDC_BY_JAPAN_MAP, "MAP"));
    faults();
    pressCtrl(Qt::Key_D);
    ASSERT_TRUE(waitFor([&] { return program.doc().repaint.m_nMapDisplayMode == map_display::kDragWaiting; }) &&
                drawn());
    expectReadable();
    EXPECT_TRUE(drawnWhole("ﾏｳｽの左ﾎﾞﾀﾝを押して、表示したい地域までﾏｳｽをﾄﾞﾗｯｸﾞ！"));
}

// After the build, 海底地形... 表示する 段彩図: the depth tint and its legend beside the sheet
// buttons, in the normal window over the block's east edge, with no name of the map over it.
TEST_P(DrawnLayout, TheDepthTintWithItsLegend)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(seafloor::ChooseAndBuildBundledDepths(program));
    faults();
    ASSERT_TRUE(seafloor::ShowSeaFloor(program, 0, false));
    expectReadable();
    EXPECT_EQ(timesDrawn("＜-5500m"), 1) << "the legend's last row";
}

// A guide map of the user's, a picture larger than the window with points at its edges and
// corners, chosen from 絵地図 with the points' names shown (表示 > 地図の表示仕様, 登録地点,
// ポップアップ off).
TEST_P(DrawnLayout, AGuideMapWithItsPointsNamed)
{
    namespace fs = std::filesystem;
    const fs::path folder = vd::applicationFolderPath() / "GUIDEMAP";
    fs::create_directories(folder);
    vd::Dib picture = vd::Dib::Create(1400, 1000, 24);
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1400; ++x)
            picture.SetPixel(x, y, vd::RGB(200, 230, 200));
    const std::vector<std::uint8_t> bytes = picture.FileBytes();
    std::ofstream(folder / "KYOTO.BMP", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::ofstream(folder / "GUIDEMAP.DAT", std::ios::binary)
        << vd::utf8ToCp932("京都案内 " + vd::applicationFolder() + "GUIDEMAP\\KYOTO.BMP\r\n");
    std::ofstream(folder / "KYOTO.dat", std::ios::binary)
        << vd::utf8ToCp932("北東の寺 1000 1000 tera.txt\r\n東の駅 500 1000 eki.txt\r\n南東の港 0 1000 minato.txt\r\n"
                           "北の山 1000 500 yama.txt\r\n南の橋 0 500 hashi.txt\r\n西の村 500 0 mura.txt\r\n");

    ASSERT_TRUE(start());
    program.run.script->answerDialog(CDlgMapDisplaySpec::IDD, [](vd::DialogDriver& d) {
        d.selectTab(mapspecids::IDC_TAB, 1);
        vd::DialogDriver(dynamic_cast<CDlgMapDisplaySpec&>(d.dialog()).m_pagePoint).click(specpointids::IDC_POPUP);
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(ChooseFromMenus(program.bar(), kMapDisplaySpec));
    ASSERT_TRUE(waitFor([&] { return program.doc().spec.m_nPointPopup == 0; }) && drawn());
    faults();
    ASSERT_TRUE(ChooseFromMenus(program.bar(), ID_GUIDE_MAP_MENU_FIRST));
    ASSERT_TRUE(waitFor([&] { return program.doc().menus.m_nGuideMapIndex == 0; }) && drawn());
    expectReadable();
    EXPECT_EQ(timesDrawn("北東の寺/tera.txt"), 1);
}

// 地点案内 > 都道府県別データ... (Ctrl+Y): 県別人口.DAT, pie charts of each prefecture's share in ten
// classes; the cities of the Far East beside Japan are named whole, the one by the window's left
// edge too.
TEST_P(DrawnLayout, TheStatisticsMap)
{
    ASSERT_TRUE(start());
    faults();
    bool listed = false;
    program.run.script->answerDialog("Surrick", CDlgLocalDataDsp::IDD, [&listed](vd::DialogDriver& d) {
        listed = statistics::ChoosePopulationShares(d);
    });
    pressCtrl(Qt::Key_Y);
    ASSERT_TRUE(waitFor([&] { return program.doc().position.m_nMapType == 2; }));
    ASSERT_TRUE(listed);
    ASSERT_TRUE(drawn());
    expectReadable();
    EXPECT_EQ(timesDrawn("プサン"), 1);
}

// ﾌｧｲﾙ > 地図の種類 > 日本列島図: the whole country.
TEST_P(DrawnLayout, TheWholeCountryMap)
{
    ASSERT_TRUE(start());
    faults();
    ASSERT_TRUE(ChooseFromMenus(program.bar(), ID_JAPAN_MAP));
    ASSERT_TRUE(waitFor([&] { return program.doc().position.m_nMapType != 1; }) && drawn());
    expectReadable();
}

// The sheets of the far north (稚内, 枝幸, 紋別), narrower than those of the start: the normal
// window shows the corner label (the sheet's name and corners) too, below ｽﾗｲﾄﾞ and 設定. The
// sheet dialog is chosen as the way to another region in 環境設定 (tab 地図, ﾀﾞｲｱﾛｸﾞ); 他地域
// (Ctrl+D) opens it, and the sheets are chosen from its list of 北海道.
TEST_P(DrawnLayout, TheSheetsInTheFarNorth)
{
    ASSERT_TRUE(start());
    program.run.script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        d.selectTab(envsettingsids::IDC_TABS, 0);
        vd::DialogDriver(dynamic_cast<CDlgEnvSettings&>(d.dialog()).m_pageMap).click(envmapids::IDC_BY_DIALOG);
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(ChooseFromMenus(program.bar(), kEnvironmentSettings));
    ASSERT_TRUE(waitFor([&] { return program.doc().environment.m_strSheetSelect == "DIALOG"; }) && drawn());
    pressCtrl(Qt::Key_D);
    CDlgSheetSelect& sheets = program.view->SheetDialog();
    ASSERT_TRUE(waitFor([&] { return sheets.IsWindowVisible(); }));
    vd::DialogDriver d(sheets);
    d.click(sheetselect::IDC_FIRST_REGION); // 北海道
    faults();
    for (const char* sheet : {"稚内", "枝幸", "紋別"}) {
        SCOPED_TRACE(sheet);
        auto& combo = dynamic_cast<vd::ComboBox&>(d.control(sheetselect::IDC_SHEET_COMBO));
        int line = -1;
        for (int i = 0; i < combo.GetCount() && line < 0; ++i)
            if (combo.GetLBText(i).starts_with(sheet))
                line = i;
        ASSERT_GE(line, 0);
        d.selectCombo(sheetselect::IDC_SHEET_COMBO, line);
        d.click(vd::IDOK);
        ASSERT_TRUE(waitFor([&] { return program.doc().position.m_strMapName.starts_with(sheet); }));
        ASSERT_TRUE(program.waitUntilMapShown());
        expectReadable();
        EXPECT_EQ(timesDrawn(program.doc().position.m_strMapName), 1) << "the corner label";
    }
}

// The place-name search: its annotation table (注記) named in 環境設定 (tab 地名･公共施設, ﾌｧｲﾙ), then
// 地点案内 > 『地名･公共施設』 > 検索と表示 (Ctrl+F) for the waterfalls of 京都府: the sheet map with the
// hits and the search's panel, in a window wider than 800 with its button 地名･公共施設. A place by
// the block's east edge, level with that button, has a long name: it stands clear of the button.
TEST_P(DrawnLayout, ThePlaceNameSearch)
{
    std::ofstream(vd::applicationFolderPath() / "tyuuki.csv", std::ios::binary)
        << vd::utf8ToCp932("523501,注記,1,26101,0,3,2,7,嵐山の滝,あらしやまのたき,x,y,1354530,345030\r\n"
                           "523574,注記,1,26100,0,3,2,7,音羽の滝,おとわのたき,x,y,1354700,345920\r\n");
    ASSERT_TRUE(start());
    {
        // The 3 x 3 block from (10, 30), its south-west corner in whole seconds, three sheets of 3600
        // by 2400 seconds; the button's row is y 280 to 298.
        const SheetDrawState& block = program.view->DrawFrame();
        const int east = block.m_nBlockWestSec + 3 * 3600 - 4 * 3 * 3600 / block.m_nMapPixelWidth;
        const int north = block.m_nBlockSouthSec + 3 * 2400 - (289 - 30) * 3 * 2400 / block.m_nMapPixelHeight;
        // First in the site-name file, so that no thinning of the names leaves it out.
        const std::filesystem::path sites = vd::applicationFolderPath() / "placenmn.dat";
        std::ostringstream bundled;
        bundled << std::ifstream(sites, std::ios::binary).rdbuf();
        std::ofstream(sites, std::ios::binary)
            << vd::utf8ToCp932("とても長い名前の付いた地点の町 " + SecondsToDms(north) + " " + SecondsToDms(east) +
                               " -999\r\n")
            << bundled.str();
    }
    program.run.script->answerFileDialog(vd::applicationFolder() + "tyuuki.csv");
    program.run.script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        d.selectTab(envsettingsids::IDC_TABS, 4);
        vd::DialogDriver(dynamic_cast<CDlgEnvSettings&>(d.dialog()).m_pageSearch)
            .click(envsearchids::IDC_PICK_ANNOTATION);
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(ChooseFromMenus(program.bar(), kEnvironmentSettings));
    ASSERT_TRUE(waitFor([&] { return !program.doc().environment.m_strAnnotationTable.empty(); }) && drawn());
    faults();
    program.run.script->answerDialog("TOVENDLG", CDlgPlaceSearch::IDD, [](vd::DialogDriver& d) {
        vd::DialogDriver page = d.page(CDlgSearchPlaceName::IDD);
        page.selectComboText(searchplacenameids::IDC_MAJOR, "自然地名");
        page.selectComboText(searchplacenameids::IDC_MIDDLE, "湖沼･河川･湖･岸地形");
        page.selectComboText(searchplacenameids::IDC_MINOR, "滝");
        page.selectCombo(searchplacenameids::IDC_PREFECTURE, 25);
        d.click(vd::IDOK);
    });
    pressCtrl(Qt::Key_F);
    ASSERT_TRUE(waitFor([&] { return program.doc().search.m_nResultDrawn == 2; }) && drawn());
    expectReadable();
    EXPECT_EQ(showsButton("地名･公共施設"), GetParam().wide);
    EXPECT_EQ(timesDrawn("とても長い名前の付いた地点の町"), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, DrawnLayout, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
