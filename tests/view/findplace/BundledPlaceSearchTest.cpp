// A new user looks a city up by its full name in the bundled place names: 地点を探す (Ctrl+R) over
// the whole country, the city's name as the search text, its entry picked and OK show the sheet
// that holds the city (長野市 once listed only 河内長野市, whose OK went to the 和歌山 block).
#include "MapViewFixture.h"
#include "tests/support/TestPaths.h"

#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "view/findplace/FindPlaceDialog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

class BundledPlaceSearch : public viewtest::MapView {
protected:
    void SetUp() override
    {
        vd::seedFolder(vd::test::sampleDataDir(), vd::applicationFolderPath());
        MapView::SetUp();
        PastFirstPaint();
        // The bundled sheet index, in place of the fixture's own.
        std::filesystem::copy_file(std::filesystem::path(vd::test::sampleDataDir()) / "BlcMap20.idx",
                                   vd::applicationFolderPath() / "BlcMap20.idx",
                                   std::filesystem::copy_options::overwrite_existing);
        doc->folders.m_strSheetIndexFile = vd::applicationFolder() + "BlcMap20.idx";
    }
    // 地点を探す over the whole country with that search text: the entries listed.
    std::vector<std::string> Search(const std::string& text)
    {
        doc->position.m_strDistrict = "全国";
        if (!view->FindPlaceDialog().IsWindowVisible() && !view->routeCommand(ID_FIND_PLACE))
            return {};
        vd::DialogDriver d(view->FindPlaceDialog());
        d.click(findplaceids::IDC_WHOLE_COUNTRY);
        d.setComboEditText(findplaceids::IDC_SEARCH, text);
        d.click(findplaceids::IDC_SEARCH_BUTTON);
        return Entries();
    }
    std::vector<std::string> Entries()
    {
        std::vector<std::string> entries;
        auto* list = view->FindPlaceDialog().item<vd::ListBox>(findplaceids::IDC_LIST);
        for (int i = 0; list && i < list->GetCount(); ++i)
            entries.push_back(list->GetText(i));
        return entries;
    }
};

} // namespace

TEST_F(BundledPlaceSearch, ACityIsFoundByItsFullNameAndShownOnItsSheet)
{
    const struct {
        const char* city;
        const char* sheet;
    } cases[] = {{"仙台市", "仙台"},
                 {"長野市", "長野"},
                 // Named in the south of its city, just off the start sheet: further north its label
                 // would cover 大阪市's on the 3 x 3 block that draws all its names.
                 {"東大阪市", "和歌山"},
                 // Once left out of the place names to keep 沖縄市's label clear on the 沖縄県 map.
                 {"うるま市", "那覇"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.city);
        const std::vector<std::string> entries = Search(c.city);
        ASSERT_TRUE(view->FindPlaceDialog().IsWindowVisible());
        vd::DialogDriver d(view->FindPlaceDialog());
        const auto entry = std::find(entries.begin(), entries.end(), c.city);
        ASSERT_NE(entry, entries.end()) << "listed: " << ::testing::PrintToString(entries);
        d.selectList(findplaceids::IDC_LIST, int(entry - entries.begin()));
        d.click(vd::IDOK);
        vd::ui::processPendingEvents();
        EXPECT_EQ(doc->position.m_strMapName, c.sheet);
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
        EXPECT_TRUE(doc->pointer.m_strFindPlace.starts_with(std::string(c.city) + " ")) << doc->pointer.m_strFindPlace;
    }
}

// A mend of one map's labels takes no city from the search: each city the place names of fb59a1d0
// listed is listed by its name (うるま市 was not, after its label was cleared off 沖縄市's).
TEST_F(BundledPlaceSearch, EveryCityTheEarlierPlaceNamesFoundIsFound)
{
    std::ifstream earlier(vd::test::sampleDataInputs() + "/placenmn-fb59a1d0.dat", std::ios::binary);
    std::vector<std::string> lost;
    int cities = 0;
    for (std::string line; std::getline(earlier, line);) {
        const std::string name = vd::cp932ToUtf8(line.substr(0, line.find(' ')));
        if (!name.ends_with("市"))
            continue;
        ++cities;
        const std::vector<std::string> entries = Search(name);
        if (std::find(entries.begin(), entries.end(), name) == entries.end())
            lost.push_back(name);
    }
    EXPECT_GT(cities, 700);
    EXPECT_TRUE(lost.empty()) << ::testing::PrintToString(lost);
}
