// The counts of the status line at the foot of the map (ﾃｷｽﾄ, 画像, ｱﾙﾊﾞﾑ, ｳｪﾌﾞﾍﾟｰｼﾞ) after each
// flow that adds a point to the map on screen or changes one, on the bundled sample sheet in the
// window the program opens with: a text, a picture and a web page registered with ﾃﾞｰﾀの登録, an
// album with ｱﾙﾊﾞﾑの登録, a point deleted and a point's text turned into a web page with
// ﾃﾞｰﾀ/ｱﾙﾊﾞﾑの更新, on the start sheet and on the whole country's map. The line then reads what a
// fresh drawing of the files shows, the map's points, and still does once a tool's prompt has
// taken it and given it back.
#include "tests/app/points/PointUpdateSteps.h"

#include "app/document/MapDisplayMode.h"
#include "app/registration/RegisterTextPictureDialog.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "dialogs/DialogLibraryApp.h"
#include "dialogs/albums/AlbumNewDialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "tests/support/DrawnLayoutCheck.h"
#include "tests/userdata/UserDataTestSupport.h"
#include "view/common/ViewCommandIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Named, not anonymous: the folder's tests are compiled together.
namespace statuslinecountstest {

namespace fs = std::filesystem;
using namespace pointupdatesteps;
using pointupdatesteps::kRegisterData; // other files compiled with this one name it too
using pointupdatesteps::kRegisterAlbum; // other files compiled with this one name it too

constexpr int kJapanOverview = 32810;

struct CountCase {
    const char* name;
    int tool;                                           // the item that turns the tool on and off
    bool onThePoint;                                    // the click on 宇治の寺, else on an empty place
    std::function<void(MainWindow&)> answer;            // the dialog the click opens, answered
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

// ﾃﾞｰﾀの登録's dialog: a point named 新しい点 with the text and picture files given.
std::function<void(MainWindow&)> Registered(std::string text, std::string picture)
{
    return [=](MainWindow& w) {
        w.run.script->answerDialog(CDlgRegisterTextPicture::IDD, [=](vd::DialogDriver& d) {
            d.setText(registertextpictureids::IDC_NAME, "新しい点");
            d.setText(registertextpictureids::IDC_TEXT_FILE, text);
            d.setText(registertextpictureids::IDC_PICTURE_FILE, picture);
            d.click(vd::IDOK);
        });
    };
}

const CountCase kCases[] = {
    {"Text", kRegisterData, false, Registered("@:TEXT\\TERA.TXT", "")},
    {"Picture", kRegisterData, false, Registered("", "@:PICT\\HILLS.BMP")},
    {"WebPage", kRegisterData, false, Registered("http://example.jp/index.htm", "")},
    {"Album", kRegisterAlbum, false,
     [](MainWindow& w) {
         w.run.script->answerDialog(CDialogLibraryApp::kModule, CDlgAlbumNew::IDD, [](vd::DialogDriver& d) {
             d.setText(albumnewids::IDC_NAME, "新しいｱﾙﾊﾞﾑ");
             d.setText(albumnewids::IDC_MEMO1, "一枚目");
             d.setText(albumnewids::IDC_TEXT, "@:TEXT\\TERA.TXT");
             d.click(albumnewids::IDC_ADD);
             d.click(vd::IDOK);
         });
     }},
    {"Deletion", kUpdateDataOrAlbum, true,
     [](MainWindow& w) {
         w.run.script->answerDialog(CDlgUpdatePointData::IDD,
                                    [](vd::DialogDriver& d) { d.click(updatepointids::IDC_DELETE_LINE); });
     }},
    {"Update", kUpdateDataOrAlbum, true,
     [](MainWindow& w) {
         w.run.script->answerDialog(CDlgUpdatePointData::IDD, [](vd::DialogDriver& d) {
             d.setText(updatepointids::IDC_TEXT_FILE, "http://example.jp/tera.htm");
             d.click(vd::IDOK);
         });
     }},
};

// The texts of the data-file caption in the drawings, in order.
std::vector<std::string> CaptionsDrawn(const std::vector<drawncheck::Drawing>& drawings)
{
    std::vector<std::string> captions;
    for (const drawncheck::Drawing& drawing : drawings)
        for (const vd::RecordedCall& call : drawing)
            if (call.op.kind == vd::DrawOp::TextOut && call.op.text.starts_with("<ﾃﾞｰﾀﾌｧｲﾙ:"))
                captions.push_back(call.op.text);
    return captions;
}

// The item chosen from the menu bar, once its command has run and what it asked drawn.
bool Choose(MainWindow& w, int command)
{
    const auto chosen = [&] { return std::ranges::count(w.view->routed, command); };
    const auto before = chosen();
    return ChooseFromMenus(w.bar(), command) && waitFor([&] { return chosen() > before && !w.repaintPending(); });
}

// The maps whose foot the line stands at, as a user reaches them: the start sheet and the whole
// country's map (地図 > 日本全図).
enum class Map { StartSheet, Country };

struct MapCountCase {
    std::string name;
    const CountCase* flow;
    Map map;
};

void PrintTo(const MapCountCase& c, std::ostream* os) { *os << c.name; }

std::vector<MapCountCase> MapCountCases()
{
    std::vector<MapCountCase> cases;
    for (const CountCase& flow : kCases)
        for (const auto& [map, name] : {std::pair{Map::StartSheet, "OnTheStartSheet"}, std::pair{Map::Country, "OnTheCountry"}})
            cases.push_back({std::string(flow.name) + name, &flow, map});
    return cases;
}

class StatusLineCounts : public testing::TestWithParam<MapCountCase> {};

TEST_P(StatusLineCounts, ReadTheMapsPoints)
{
    const CountCase& c = *GetParam().flow;
    const fs::path dataFile = doctest::Home() / "SOURCE" / "history.dat";
    const FileRestored restored(dataFile);
    const std::string sample = userdatatest::Cp932Lines({kSampleHeader, kSampleHill, kSampleTemple, kSampleAlbum});
    doctest::WriteBytes(dataFile, sample);
    drawncheck::ViewDrawRecording recording;
    MainWindow w;
    const std::set<fs::path> albumsBefore(fs::directory_iterator(doctest::Home() / "ALBUM"), {});
    ASSERT_TRUE(StartAtStartSize(w));
    if (GetParam().map == Map::Country) {
        ASSERT_TRUE(Choose(w, kJapanOverview));
        ASSERT_TRUE(waitFor([&] { return w.doc().position.m_nMapType == 2 && w.doc().repaint.m_bMapOnScreen == 1; }));
    }
    const std::vector<std::string> atStart = CaptionsDrawn(recording.takeDrawings());
    ASSERT_FALSE(atStart.empty());
    EXPECT_NE(atStart.back().find("ﾃｷｽﾄ=1  画像=1  ｱﾙﾊﾞﾑ=1  ｳｪﾌﾞﾍﾟｰｼﾞ=0"), std::string::npos) << atStart.back();

    // The distance a move writes below the map is the pointer's read-out, not the status line.
    w.doc().spec.m_nDistanceShow = 0;
    const QPoint temple = w.drawnPoint("宇治の寺");
    ASSERT_GE(temple.x(), 0);
    const QPoint empty =
        GetParam().map == Map::Country ? temple + QPoint(0, 40) : EmptyPlace(w, ShownSheetMap(w));
    ASSERT_TRUE(Choose(w, c.tool));
    ASSERT_NE(w.doc().pointer.m_nMouseTool, 0);
    c.answer(w);
    const std::size_t dialogs = w.run.script->dialogsRun().size();
    ClickAt(w, c.onThePoint ? temple : empty);
    ASSERT_TRUE(waitFor([&] { return w.run.script->dialogsRun().size() > dialogs && !w.repaintPending(); }));
    ASSERT_NE(doctest::ReadBytes(dataFile), sample) << "the data file took the change";
    ASSERT_TRUE(Choose(w, c.tool));
    ASSERT_EQ(w.doc().pointer.m_nMouseTool, 0);
    const QImage shown = w.backBuffer();
    // ﾙｰﾄﾏｯﾌﾟの作成 on and off: its prompt takes the line and gives it back as it stood.
    ASSERT_TRUE(Choose(w, ID_CREATE_ROUTE_MAP));
    ASSERT_TRUE(Choose(w, ID_CREATE_ROUTE_MAP));
    const QImage givenBack = w.backBuffer();
    recording.takeDrawings();

    // The map drawn afresh from the files.
    w.doc().repaint.m_nMapDisplayMode = map_display::kMainMap;
    w.view->InvalidateView(true);
    ASSERT_TRUE(w.waitUntilMapShown());
    const std::vector<std::string> redrawn = CaptionsDrawn(recording.takeDrawings());
    ASSERT_FALSE(redrawn.empty());
    ASSERT_NE(redrawn.back(), atStart.back()) << "the change shows in the counts";
    const QRect band(0, shown.height() - 26, shown.width(), 26);
    EXPECT_EQ(Differences(shown, w.backBuffer(), band), "") << "the line as a fresh drawing shows it";
    EXPECT_EQ(Differences(givenBack, w.backBuffer(), band), "") << "the line given back by a prompt";

    for (const fs::directory_entry& file : fs::directory_iterator(doctest::Home() / "ALBUM"))
        if (!albumsBefore.count(file.path()))
            fs::remove(file.path());
}

INSTANTIATE_TEST_SUITE_P(Flows, StatusLineCounts, testing::ValuesIn(MapCountCases()),
                         [](const testing::TestParamInfo<MapCountCase>& info) { return info.param.name; });

} // namespace statuslinecountstest
