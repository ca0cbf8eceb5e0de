// A fresh install finds its municipalities: without a stored boundary folder the document uses the
// application folder, seeded with the bundled CityPlgn\, and 市区町村を探す lists the 215
// municipalities of prefectures 25-29 from the files' ledgers.
#include "MapViewFixture.h"
#include "tests/support/TestPaths.h"

#include "platform/sys/ApplicationFolder.h"
#include "platform/ui/dialogs/Controls.h"
#include "view/findplace/FindPlaceDialog.h"

#include <set>

namespace {

// Seeds the application folder with the sample data before the base SetUp builds the document. The
// document's boundary folder then falls back to a folder that already holds the bundled CityPlgn
// files.
class BundledMunicipalities : public viewtest::MapView {
protected:
    void SetUp() override
    {
        vd::seedFolder(vd::test::sampleDataDir(), vd::applicationFolderPath());
        MapView::SetUp();
        PastFirstPaint();
    }
};

} // namespace

TEST_F(BundledMunicipalities, AFreshInstallListsTheMunicipalitiesOfTheFivePrefectures)
{
    EXPECT_EQ(doc->folders.m_strCityBorderDir, vd::applicationFolder());
    doc->position.m_strDistrict = "全国";
    ASSERT_TRUE(view->routeCommand(ID_FIND_MUNICIPALITY));
    const std::vector<std::string>& records = view->FindPlaceDialog().m_astrRecord;
    // The 215 ledger records plus the closing "999" mark.
    ASSERT_EQ(records.size(), 216u);
    EXPECT_EQ(records.back(), "999");
    std::set<std::string> codes, prefectures;
    // `i + 1 < size` leaves out the mark. Each record carries its five-digit code from column 40,
    // and the code's first two digits name the prefecture.
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        codes.insert(records[i].substr(40, 5));
        prefectures.insert(records[i].substr(40, 2));
    }
    EXPECT_EQ(codes.size(), 215u);
    EXPECT_EQ(prefectures, (std::set<std::string>{"25", "26", "27", "28", "29"}));

    auto* list = view->FindPlaceDialog().item<vd::ListBox>(findplaceids::IDC_LIST);
    ASSERT_NE(list, nullptr);
    std::set<std::string> entries;
    for (int i = 0; i < list->GetCount(); ++i)
        entries.insert(list->GetText(i));
    EXPECT_EQ(list->GetCount(), 215);
    // One list entry per record gives 215, but only 214 distinct texts, because two municipalities
    // share one name.
    EXPECT_EQ(entries.size(), 214u) << "太子町 in Osaka and in Hyogo";
    EXPECT_TRUE(entries.contains("大津市")) << "no county: the municipality alone";
    EXPECT_TRUE(entries.contains("京都市北区"));
}
