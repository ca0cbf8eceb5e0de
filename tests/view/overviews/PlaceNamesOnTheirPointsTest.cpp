// The bundled place names stand where the map puts a registered point of the same place: every
// prefecture map at the fixed ratio the program starts with and at each degree's own, in the window
// the program opens with on each start desktop, the whole country and each region in both
// projections, each drawn through the view with the place names shown and a data file holding a
// point at each name's place. Each name's mark is the mark its kind draws on its point's pixel,
// and a prefecture map's points stand where the placement the sample-data tool models the names by
// puts them.
#include "OverviewTestSupport.h"
#include "tests/view/PlaceNameLabelCheck.h"

#include "app/placenames/PlaceNameKinds.h"
#include "basemap/projection/CoordinateText.h"
#include "basemap/projection/PrefectureFrames.h"
#include "basemap/projection/PrefectureMapPlacement.h"
#include "view/common/PointMarks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace placenamesontheirpointstest {

using namespace viewtest;

struct MapCase {
    std::string name;
    OverviewMap map;
    int selection;  // the prefecture choice: 0 the whole country, 1-3 a region, 4 a prefecture
    int prefecture; // a prefecture map's row of the frames' table
    int setting;    // a prefecture map's ratio setting (1 fixed, as at start), or the overviews' projection
    const startwindow::Desktop* desktop;
};

std::vector<MapCase> MapCases()
{
    std::vector<MapCase> cases;
    for (const startwindow::Desktop& desktop : startwindow::kStartDesktops) {
        const std::string size = std::to_string(desktop.screen.cx) + "x" + std::to_string(desktop.screen.cy);
        for (int prefecture = 0; prefecture < 47; ++prefecture)
            for (const int setting : {1, 0})
                cases.push_back({size + " " + PrefectureExtentRow(prefecture)->name + (setting ? " fixed" : " degrees"),
                                 OverviewMap::PrefectureArea, 4, prefecture, setting, &desktop});
        for (int region = 0; region < 4; ++region)
            for (const int projection : {0, 2})
                cases.push_back({size + (region == 0 ? " country" : " region " + std::to_string(region)) +
                                     (projection ? " albers" : " band"),
                                 OverviewMap::CountryFrame, region, 0, projection, &desktop});
    }
    return cases;
}

struct DrawnPoint {
    std::string name, latitude, longitude; // the data file's texts
    vd::Point at;
};

// The points the map drew, from its list of them.
std::vector<DrawnPoint> DrawnPoints(const SheetDrawState& drawn)
{
    std::vector<DrawnPoint> points;
    for (std::size_t i = 0; i < drawn.m_astrHitRecord.size() && drawn.m_astrHitRecord[i] != "999"; ++i) {
        std::istringstream fields(drawn.m_astrHitRecord[i]);
        DrawnPoint point{.at = {drawn.m_anHitX[i], drawn.m_anHitY[i]}};
        fields >> point.name >> point.latitude >> point.longitude;
        points.push_back(point);
    }
    return points;
}

// The box of the mark a name of that kind draws at (x, y), as the maps draw it.
vd::Rect MarkAt(const std::string& name, vd::Point at)
{
    vd::RecordingDc dc;
    PointMarkStyle style;
    DrawPointMark(dc, style, at.x, at.y, 3, PlaceNameKind(name));
    return MarkedPlacesOf(dc, PlaceNameFile("")).front().mark;
}

TEST(PlaceNamesOnTheirPoints, EveryNameMarkStandsOnThePixelOfAPointAtItsPlace)
{
    auto doc = MakeDocumentWithSampleData();
    const std::string names = vd::test::sampleDataDir() + "/placenmn.dat";
    std::filesystem::create_directories(doctest::Home() / "SOURCE");
    std::filesystem::copy_file(names, doctest::Home() / "SOURCE" / "names.dat",
                               std::filesystem::copy_options::overwrite_existing);
    const PlaceNameFile file(names);
    doc->repaint.m_nMapDisplayMode = 5;
    doc->environment.m_strSiteNameFile = doc->folders.m_strAppDir + "placenmn.dat";
    doc->registered.m_strDataFile = doc->folders.m_strSourceDir + "names.dat";
    doc->spec.m_nSiteNameDisplay = 1;
    doc->spec.m_nPointDisplayFlag = 14;
    doc->spec.m_nLinkPoint = 1;
    doc->spec.m_nPointPopup = 0;

    int namesChecked = 0;
    for (const MapCase& c : MapCases()) {
        SCOPED_TRACE(c.name);
        const vd::Size client = startwindow::StartViewClientSize(*c.desktop);
        doc->pointer.m_nOverviewOriginX = OverviewOriginX(client.cx);
        doc->position.m_nPrefectureSel = c.selection;
        doc->position.m_nPrefecture = c.prefecture;
        doc->position.m_nMapPjctn = c.map == OverviewMap::PrefectureArea ? c.setting : 1;
        doc->position.m_nClipIndexMap = c.map == OverviewMap::PrefectureArea ? 0 : c.setting;
        vd::RecordingDc dc;
        SheetDrawState drawn;
        DrawDocumentOverview(dc, *doc, drawn, client.cx, client.cy, c.map);
        const std::vector<DrawnPoint> points = DrawnPoints(drawn);
        ASSERT_FALSE(points.empty());

        std::vector<std::string> faults;
        for (const MarkedPlace& mark : MarkedPlacesOf(dc, file)) {
            if (!mark.label)
                continue;
            // A name the file holds twice (伊達市, 朝日町) stands on one of its points.
            const std::string& name = mark.label->name;
            std::string pointsOfName;
            bool onAPoint = false;
            for (const DrawnPoint& point : points)
                if (point.name == name) {
                    onAPoint = onAPoint || mark.mark == MarkAt(name, point.at);
                    pointsOfName += " " + std::to_string(point.at.x) + "," + std::to_string(point.at.y);
                }
            ++namesChecked;
            if (!onAPoint)
                faults.push_back(name + "'s mark at " + std::to_string(mark.mark.left) + "," +
                                 std::to_string(mark.mark.top) + ", its points at" +
                                 (pointsOfName.empty() ? " none" : pointsOfName));
        }
        // The sample-data tool places the names of a prefecture map by the same placement.
        if (c.map == OverviewMap::PrefectureArea) {
            const auto placement = PrefectureMapPlacement(c.prefecture, client.cx, client.cy, c.setting);
            ASSERT_TRUE(placement);
            for (const DrawnPoint& point : points) {
                const PixelPoint modelled = placement->Project(DmsToTenThousandthDegrees(point.latitude),
                                                               DmsToTenThousandthDegrees(point.longitude));
                if (modelled != PixelPoint{point.at.x, point.at.y})
                    faults.push_back(point.name + " modelled at " + std::to_string(modelled.x) + "," +
                                     std::to_string(modelled.y) + ", drawn at " + std::to_string(point.at.x) + "," +
                                     std::to_string(point.at.y));
            }
        }
        EXPECT_TRUE(faults.empty()) << Listed(faults);
    }
    EXPECT_GT(namesChecked, 2 * 2 * 1400);
}

} // namespace placenamesontheirpointstest
