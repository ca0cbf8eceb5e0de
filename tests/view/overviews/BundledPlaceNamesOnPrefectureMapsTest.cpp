// The bundled place names on the 47 prefecture maps (Ctrl+G) at 表示数 自動選択, drawn through the
// view in the window the program opens with on each start desktop, each label as the view writes
// it, checked by the covering rule (PlaceNameLabelCheck.h): each seat and designated city that the
// window shows is named, and no other name in the window covers a tenth of its label; 北海道 names
// its core cities, and 沖縄's names stand clear enough to read; no map holds more labels over
// labels than with the file of 0396ea6c, and no label covers a fifth of a city's.
#include "OverviewTestSupport.h"
#include "tests/view/PlaceNameLabelCheck.h"

#include "basemap/projection/PrefectureFrames.h"
#include "basemap/projection/SansonProjection.h"
#include "tools/sampledata/src/nationalland/PlaceNameFaults.h"

#include <gtest/gtest.h>

namespace {

using namespace viewtest;

// A prefecture map drawn in the window the program opens with on the desktop: the labels of
// `names`, those inside the window, and the map's frame.
struct PrefectureMapLabels {
    std::vector<Label> labels, inside;
    std::vector<MarkedPlace> marks;
    SheetDrawState drawFrame;
};
PrefectureMapLabels DrawPrefectureMap(CVeldoranDoc& doc, const PlaceNameFile& names, const startwindow::Desktop& desktop,
                                      int prefecture)
{
    const vd::Size client = startwindow::StartViewClientSize(desktop);
    doc.pointer.m_nOverviewOriginX = OverviewOriginX(client.cx);
    doc.position.m_nPrefecture = prefecture;
    doc.position.m_nPrefectureSel = 4;
    PrefectureMapLabels map;
    vd::RecordingDc dc;
    DrawDocumentOverview(dc, doc, map.drawFrame, client.cx, client.cy, OverviewMap::PrefectureArea);
    map.labels = names.LabelsOf(dc);
    map.marks = MarkedPlacesOf(dc, names);
    for (const Label& l : map.labels)
        if (l.box.left >= 0 && l.box.right <= client.cx && l.box.top >= 0 && l.box.bottom <= client.cy)
            map.inside.push_back(l);
    return map;
}

// The labels of the file `path` that the prefecture map draws inside the window on the desktop.
std::vector<Label> LabelsInside(CVeldoranDoc& doc, const std::string& path, const startwindow::Desktop& desktop,
                                int prefecture)
{
    doc.environment.m_strSiteNameFile = path;
    return DrawPrefectureMap(doc, PlaceNameFile(path), desktop, prefecture).inside;
}

TEST(BundledPlaceNamesOnPrefectureMaps, NoMapHoldsMoreLabelsOverLabelsThanBefore)
{
    auto doc = MakeDocumentWithSampleData();
    doc->repaint.m_nMapDisplayMode = 5;
    doc->spec.m_nSiteNameDisplay = 1;
    doc->spec.m_nPointDisplayFlag = 14;
    doc->spec.m_nLinkPoint = 0;
    // 北海道 drew 9 pairs, 長野県 2 (甲斐市 over 山梨県) where that file drew 3 and none.
    const std::string bundled = vd::test::sampleDataDir() + "/placenmn.dat";
    const std::string earlier = vd::test::sampleDataInputs() + "/placenmn-0396ea6c.dat";
    std::vector<std::string> faults;
    for (const startwindow::Desktop& desktop : startwindow::kStartDesktops)
        for (int prefecture = 0; prefecture < 47; ++prefecture) {
            const int now = OverlappingPairs(LabelsInside(*doc, bundled, desktop, prefecture));
            const int before = OverlappingPairs(LabelsInside(*doc, earlier, desktop, prefecture));
            if (now > before)
                faults.push_back(DesktopName(desktop) + " " + PrefectureExtentRow(prefecture)->name + ": " +
                                 std::to_string(now) + " pairs, " + std::to_string(before) + " before");
        }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// A document with the sample data that draws the bundled place names at 表示数 自動選択.
std::unique_ptr<CVeldoranDoc> DocumentDrawingTheBundledNames()
{
    auto doc = MakeDocumentWithSampleData();
    doc->repaint.m_nMapDisplayMode = 5;
    doc->environment.m_strSiteNameFile = doc->folders.m_strAppDir + "placenmn.dat";
    doc->spec.m_nSiteNameDisplay = 1;
    doc->spec.m_nPointDisplayFlag = 14;
    doc->spec.m_nLinkPoint = 0;
    return doc;
}

// 10 maps wrote no name of their own prefecture (北海道, 兵庫県, 京都府, 静岡県 among them), うるま市
// and 沖縄市 were written over 沖縄県, and 鎌倉市's label covered 逗子市's mark on 神奈川県's map.
TEST(BundledPlaceNamesOnPrefectureMaps, EachMapWritesItsPrefecturesNameAndNoLabelCoversAnotherPlacesMark)
{
    auto doc = DocumentDrawingTheBundledNames();
    const PlaceNameFile file(vd::test::sampleDataDir() + "/placenmn.dat");
    std::vector<std::string> faults;
    for (const startwindow::Desktop& desktop : startwindow::kStartDesktops)
        for (int prefecture = 0; prefecture < 47; ++prefecture) {
            const std::string name = PrefectureExtentRow(prefecture)->name;
            const PrefectureMapLabels map = DrawPrefectureMap(*doc, file, desktop, prefecture);
            const std::string title = DesktopName(desktop) + " " + name;
            const auto own = std::ranges::find_if(map.inside, [&](const Label& l) { return l.name == name; });
            if (own == map.inside.end())
                faults.push_back(title + ": no " + name);
            else
                for (const Label& other : map.inside)
                    if (&other != &*own && !sampledata::cannotPart(other.name, name) &&
                        CoveredShare(other.box, own->box) >= 0.1)
                        faults.push_back(title + ": " + other.name + " over " + name);
            for (const std::string& fault : LabelsOverMarks(title, map.marks))
                faults.push_back(fault);
        }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// うるま市's label covered four fifths of 沖縄市's on the 沖縄県 map: the two read as one; on the
// 茨城県 map 守谷市's covered 「取」 of 取手市's and 牛久市's the end of つくばみらい市's, a fifth of
// each. The 沖縄県 map, which draws every name of its frame, cannot part うるま市's label from
// 沖縄市's, and the city stays named for the search and the sheets (the tool's list of them).
TEST(BundledPlaceNamesOnPrefectureMaps, NoLabelCoversAFifthOfACitysLabel)
{
    auto doc = DocumentDrawingTheBundledNames();
    const PlaceNameFile file(vd::test::sampleDataDir() + "/placenmn.dat");
    std::vector<std::string> faults;
    for (const startwindow::Desktop& desktop : startwindow::kStartDesktops)
        for (int prefecture = 0; prefecture < 47; ++prefecture) {
            const PrefectureMapLabels map = DrawPrefectureMap(*doc, file, desktop, prefecture);
            for (const Label& city : map.inside)
                for (const Label& other : map.inside)
                    if (&other != &city && city.name.ends_with("市") && !sampledata::cannotPart(other.name, city.name) &&
                        CoveredShare(other.box, city.box) >= sampledata::kRunTogetherShare)
                        faults.push_back(DesktopName(desktop) + " " + PrefectureExtentRow(prefecture)->name + ": " +
                                         other.name + " over a fifth of " + city.name);
        }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST(BundledPlaceNamesOnPrefectureMaps, EverySeatIsNamedClearAtTheStartSize)
{
    auto doc = DocumentDrawingTheBundledNames();
    const PlaceNameFile file(vd::test::sampleDataDir() + "/placenmn.dat");
    std::vector<std::string> faults;
    for (const startwindow::Desktop& desktop : startwindow::kStartDesktops) {
        const vd::Size client = startwindow::StartViewClientSize(desktop);
        for (int prefecture = 0; prefecture < 47; ++prefecture) {
            const auto [labels, inside, marks, drawFrame] = DrawPrefectureMap(*doc, file, desktop, prefecture);
            // The seats of the map: those in the prefecture's frame that fall inside the client.
            const PrefectureExtent row = *PrefectureExtentRow(prefecture);
            const SansonProjection band(doc->pointer.m_nOverviewOriginX, 0, drawFrame.m_fRefLatitude, drawFrame.m_fRefLongitude,
                                        drawFrame.m_fMapScale);
            std::set<std::string> seats;
            for (const std::string& seat : file.SeatsWithin(DmsSeconds(row.south), DmsSeconds(row.west),
                                                            DmsSeconds(row.north), DmsSeconds(row.east))) {
                const auto [east, north] = file.seats.at(seat);
                const PixelPoint at = band.project(north / 0.36f, east / 0.36f);
                if (at.x > 0 && at.x < client.cx && at.y > 0 && at.y < client.cy)
                    seats.insert(seat);
            }
            // Each such seat drawn, none written over in the client.
            const std::string map = DesktopName(desktop) + " " + drawFrame.m_strFrameName;
            for (const std::string& fault : CoverFaults(map, labels, seats))
                if (fault.ends_with(" unnamed"))
                    faults.push_back(fault);
            for (const std::string& fault : CoverFaults(map, inside, {}))
                faults.push_back(fault);
            // 沖縄本島 readable: 60 pairs of labels over each other when its villages were placed for
            // the sheets alone.
            if (prefecture == 46 && OverlappingPairs(inside) > 11)
                faults.push_back(map + ": " + std::to_string(OverlappingPairs(inside)) +
                                 " pairs of labels over each other");
            // The core cities of 北海道, which its map once thinned away.
            if (prefecture == 0)
                for (const char* city : {"函館市", "旭川市", "釧路市"})
                    if (std::none_of(inside.begin(), inside.end(), [&](const Label& l) { return l.name == city; }))
                        faults.push_back(map + ": " + city + " unnamed");
        }
    }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

} // namespace
