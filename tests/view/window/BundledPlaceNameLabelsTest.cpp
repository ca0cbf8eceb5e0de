// The bundled place names as a new user first sees them: every sheet, every 3 x 3 block and the
// start sheet's 5 x 5 block drawn through the view at 表示数 自動選択 in the window the program
// opens with, each label as the view writes it, checked by the covering rule
// (PlaceNameLabelCheck.h), so that a change of the names, of their order or of the drawing shows
// here.
#include "MapViewFixture.h"
#include "tests/view/PlaceNameLabelCheck.h"

#include "tests/support/TestPaths.h"
#include "tests/view/sheetmap/SheetMapDraw.h"

#include <filesystem>
#include <sstream>

namespace {

using namespace viewtest;

constexpr int kStartMapHeight = 475;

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
        script->setFullScreenSize({1024, 740});
        std::ifstream index(doctest::Home() / "BlcMap20.idx", std::ios::binary);
        for (std::string line; std::getline(index, line);)
            if (!line.empty() && line[0] != ';') {
                std::istringstream fields(vd::cp932ToUtf8(line));
                std::string code, name;
                fields >> code >> name;
                sheets.push_back(name);
            }
    }

    // The labels of the sheet map of `sheet`, one sheet or a block of `mode` sheets, and what
    // breaks the rule there.
    std::vector<Label> Check(const std::string& sheet, int frame, int mode)
    {
        doc->position.m_strMapName = sheet;
        doc->FindSheetByName(sheet, doc->folders.m_strSheetIndexFile);
        doc->position.m_nMapFrame = frame;
        doc->position.m_nMapMode = mode;
        vd::RecordingDc dc;
        DrawDocumentSheetMap(dc, *doc, view->DrawFrame(), kStartClientWidth, kStartClientHeight);
        const SheetDrawState& draw = view->DrawFrame();
        mapHeight = draw.m_nMapPixelHeight;
        const int across = frame == 1 ? 1 : mode == 9 ? 3 : 5;
        const std::vector<Label> labels = file.LabelsOf(dc);
        const std::string title = (frame == 1 ? "sheet " : across == 3 ? "3x3 " : "5x5 ") + sheet;
        for (const std::string& fault :
             CoverFaults(title, labels,
                         file.SeatsWithin(draw.m_nBlockSouthSec, draw.m_nBlockWestSec,
                                          draw.m_nBlockSouthSec + across * 2400, draw.m_nBlockWestSec + across * 3600)))
            faults.push_back(fault);
        return labels;
    }

    PlaceNameFile file{vd::test::sampleDataDir() + "/placenmn.dat"};
    std::vector<std::string> sheets;
    std::vector<std::string> faults;
    int mapHeight = 0;
};

TEST_F(BundledPlaceNameLabels, EverySeatOnTheSheetsAndBlocksIsNamedClearAtTheStartSize)
{
    for (const std::string& sheet : sheets) {
        Check(sheet, 1, 9);
        Check(sheet, 2, 9);
    }
    const std::vector<Label> start3 = Check("京都及大阪", 2, 9);
    EXPECT_EQ(mapHeight, kStartMapHeight);
    const std::vector<Label> start5 = Check("京都及大阪", 2, 25);
    // Labels over each other: 10 and 69 pairs with the names placed for a larger map, 2 and 1 now.
    EXPECT_LE(OverlappingPairs(start3), 2) << start3.size() << " names";
    EXPECT_LE(OverlappingPairs(start5), 1) << start5.size() << " names";
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

} // namespace
