// The bundled place names as a new user first sees them: every sheet, every 3 x 3 block and the
// start sheet's 5 x 5 block drawn through the view at 表示数 自動選択 in the window the program
// opens with on each start desktop, each label as the view writes it, checked by the covering
// rule (PlaceNameLabelCheck.h), so that a change of the names, of their order or of the drawing
// shows here; on the start sheet and its blocks no label covers a tenth of another's, and no sheet
// alone holds more labels over labels than with the file of 0396ea6c.
#include "MapViewFixture.h"
#include "tests/view/PlaceNameLabelCheck.h"

#include "tests/support/TestPaths.h"
#include "tests/view/sheetmap/SheetMapDraw.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

using namespace viewtest;

constexpr int kStartMapHeight = 474; // the start sheet's map in the window the program opens with

class BundledPlaceNameLabels : public MapView {
protected:
    void SetUp() override
    {
        MapView::SetUp();
        PastFirstPaint();
        namespace fs = std::filesystem;
        for (const char* file : {"placenmn.dat", "BlcMap20.idx"})
            fs::copy_file(fs::path(vd::test::sampleDataDir()) / file, doctest::Home() / file,
                          fs::copy_options::overwrite_existing);
        doc->environment.m_strSiteNameFile = doc->folders.m_strAppDir + "placenmn.dat";
        doc->spec.m_nPointDisplayFlag = 14;
        doc->spec.m_nSiteNamePopup = 0;
        doc->spec.m_nLinkPoint = 0;
        doc->position.m_nMapType = 1;
        std::ifstream index(doctest::Home() / "BlcMap20.idx", std::ios::binary);
        for (std::string line; std::getline(index, line);)
            if (!line.empty() && line[0] != ';') {
                std::istringstream fields(vd::cp932ToUtf8(line));
                std::string code, name;
                fields >> code >> name;
                sheets.push_back(name);
            }
    }

    // The window the program opens with on the desktop.
    void OpenOn(const startwindow::Desktop& desktop)
    {
        script->setFullScreenSize(startwindow::FullScreenSize(desktop));
        client = startwindow::StartViewClientSize(desktop);
        desktopName = DesktopName(desktop);
    }

    // The labels of the sheet map of `sheet`, one sheet or a block of `mode` sheets, and what
    // breaks the rule there.
    std::vector<Label> Check(const std::string& sheet, int frame, int mode)
    {
        const std::vector<Label> labels = Draw(file, sheet, frame, mode);
        const SheetDrawState& draw = view->DrawFrame();
        mapHeight = draw.m_nMapPixelHeight;
        const int across = frame == 1 ? 1 : mode == 9 ? 3 : 5;
        const std::string title = desktopName + " " + (frame == 1 ? "sheet " : across == 3 ? "3x3 " : "5x5 ") + sheet;
        for (const std::string& fault :
             CoverFaults(title, labels,
                         file.SeatsWithin(draw.m_nBlockSouthSec, draw.m_nBlockWestSec,
                                          draw.m_nBlockSouthSec + across * 2400, draw.m_nBlockWestSec + across * 3600)))
            faults.push_back(fault);
        return labels;
    }

    // The labels of the file `path` that the sheet alone draws.
    std::vector<Label> SheetLabels(const std::string& sheet, const std::string& path)
    {
        const std::string before = doc->environment.m_strSiteNameFile;
        doc->environment.m_strSiteNameFile = path;
        const std::vector<Label> labels = Draw(PlaceNameFile(path), sheet, 1, 9);
        doc->environment.m_strSiteNameFile = before;
        return labels;
    }

    // The labels of `names` on the sheet map of `sheet`, one sheet or a block of `mode` sheets.
    std::vector<Label> Draw(const PlaceNameFile& names, const std::string& sheet, int frame, int mode)
    {
        doc->position.m_strMapName = sheet;
        doc->FindSheetByName(sheet, doc->folders.m_strSheetIndexFile);
        doc->position.m_nMapFrame = frame;
        doc->position.m_nMapMode = mode;
        vd::RecordingDc dc;
        DrawDocumentSheetMap(dc, *doc, view->DrawFrame(), client.cx, client.cy);
        marks = MarkedPlacesOf(dc, names);
        return names.LabelsOf(dc);
    }

    PlaceNameFile file{vd::test::sampleDataDir() + "/placenmn.dat"};
    std::vector<std::string> sheets;
    std::vector<std::string> faults;
    std::vector<MarkedPlace> marks; // of the map drawn last
    vd::Size client;
    std::string desktopName;
    int mapHeight = 0;
};

TEST_F(BundledPlaceNameLabels, EverySeatOnTheSheetsAndBlocksIsNamedClearAtTheStartSize)
{
    for (const startwindow::Desktop& desktop : startwindow::kStartDesktops) {
        OpenOn(desktop);
        for (const std::string& sheet : sheets) {
            Check(sheet, 1, 9);
            Check(sheet, 2, 9);
        }
        const std::vector<Label> start = Check("京都及大阪", 1, 9);
        const std::vector<Label> start3 = Check("京都及大阪", 2, 9);
        EXPECT_EQ(mapHeight, kStartMapHeight) << desktopName;
        const std::vector<Label> start5 = Check("京都及大阪", 2, 25);
        // No labels over each other where a new user looks first: 守口市 was under 門真市 on the
        // sheet, 川西市 under 池田市 on the 3 x 3 block, 大津市 under 京都市 on both blocks.
        EXPECT_EQ(OverlappingPairs(start), 0) << desktopName << ", " << start.size() << " names";
        EXPECT_EQ(OverlappingPairs(start3), 0) << desktopName << ", " << start3.size() << " names";
        EXPECT_EQ(OverlappingPairs(start5), 0) << desktopName << ", " << start5.size() << " names";
    }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST_F(BundledPlaceNameLabels, NoSheetAloneHoldsMoreLabelsOverLabelsThanBefore)
{
    // 市川市 over 浦安市 on the 東京 sheet, 日進市 and 長久手市 on the 豊橋 sheet.
    const std::string earlier = vd::test::sampleDataInputs() + "/placenmn-0396ea6c.dat";
    for (const startwindow::Desktop& desktop : startwindow::kStartDesktops) {
        OpenOn(desktop);
        for (const std::string& sheet : sheets) {
            const int now = OverlappingPairs(Draw(file, sheet, 1, 9));
            const int before = OverlappingPairs(SheetLabels(sheet, earlier));
            EXPECT_LE(now, before) << desktopName << " " << sheet;
        }
    }
}

// A mend of one map's labels empties no sheet: each sheet alone names at least three quarters of
// the places it named with the cities of fb59a1d0, and all of them together as many. うるま市, once
// taken out of the place names to keep 沖縄市's label clear on the 沖縄県 map, left the 那覇
// sheet naming 5 places of 6.
TEST_F(BundledPlaceNameLabels, NoSheetNamesFewerPlacesThanWithTheEarlierCities)
{
    const std::string earlier = vd::test::sampleDataInputs() + "/placenmn-fb59a1d0.dat";
    for (const startwindow::Desktop& desktop : startwindow::kStartDesktops) {
        OpenOn(desktop);
        std::size_t total = 0, totalBefore = 0;
        for (const std::string& sheet : sheets) {
            const std::size_t now = Draw(file, sheet, 1, 9).size();
            const std::size_t before = SheetLabels(sheet, earlier).size();
            EXPECT_GE(now * 4, before * 3) << desktopName << " " << sheet << ": " << now << " of " << before;
            total += now;
            totalBefore += before;
        }
        EXPECT_GE(total, totalBefore) << desktopName;
        const std::vector<Label> naha = Draw(file, "那覇", 1, 9);
        EXPECT_TRUE(std::any_of(naha.begin(), naha.end(), [](const Label& l) { return l.name == "うるま市"; }))
            << desktopName << ": " << naha.size() << " names on 那覇";
    }
}

// 鎌倉市's label covered 逗子市's mark on the 横須賀 sheet, so that the two read 「鎌倉市逗子市」.
TEST_F(BundledPlaceNameLabels, NoLabelCoversAnotherPlacesMarkOnASheetOrTheStartBlocks)
{
    for (const startwindow::Desktop& desktop : startwindow::kStartDesktops) {
        OpenOn(desktop);
        for (const std::string& sheet : sheets) {
            Draw(file, sheet, 1, 9);
            for (const std::string& fault : LabelsOverMarks(desktopName + " sheet " + sheet, marks))
                faults.push_back(fault);
        }
        for (const int mode : {9, 25}) {
            Draw(file, "京都及大阪", 2, mode);
            for (const std::string& fault : LabelsOverMarks(desktopName + " block of " + std::to_string(mode), marks))
                faults.push_back(fault);
        }
    }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

} // namespace
