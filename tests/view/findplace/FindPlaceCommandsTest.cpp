// The find-place and sheet dialogs as the user reaches them: the 地点案内 commands fill the
// find-place dialog with place names, registered points, search results or municipalities, a
// pick and OK move the map, and map mode 2 or the 他地域 button open the sheet dialog.
#include "MapViewFixture.h"

#include "basemap/sheetindex/SheetSelectTemplate.h"
#include "platform/dc/RecordingDc.h"
#include "platform/fs/FileSystem.h"
#include "platform/text/Cp932Text.h"
#include "platform/ui/windows/CommandTarget.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "view/common/MapPalette.h"
#include "view/findplace/FindPlaceDialog.h"
#include "view/findplace/FindPlaceLists.h"
#include "view/sheetmap/SheetSelectDialog.h"

namespace {

using namespace viewtest;

// An 81-byte header record of a municipality polygon file.
std::string HeaderRecord(const std::string& code, const std::string& municipality, const std::string& place)
{
    // The 40-column name part is the municipality and the place, each padded to 12, then a fixed
    // longitude and latitude in tenths of an arc-second (16 characters): 12 + 12 + 16 = 40.
    const std::string name = vd::cp932Pad(municipality, 12) + vd::cp932Pad(place, 12) + " 4860000 1260000";
    // The record is the code (5), 24 spaces, the name part (40) and 12 spaces: 5 + 24 + 40 + 12 =
    // 81 bytes. This puts the name part at columns 29-68, which the reader copies into an entry
    // with the code after it.
    return vd::utf8ToCp932(code + std::string(24, ' ') + vd::cp932Pad(name, 40) + std::string(12, ' '));
}

class FindPlaceCommands : public MapView {
protected:
    void SetUp() override
    {
        MapView::SetUp();
        PastFirstPaint();
        // A pick that moves the map looks its sheet up through this index, so tests that press OK
        // need it in the application folder.
        doc->folders.m_strSheetIndexFile = vd::applicationFolder() + "BlcMap20.idx";
    }
    CDlgFindPlace& Dialog() { return view->FindPlaceDialog(); }
    // Returns the list box texts in shown order. It is empty when the dialog has no list box, as
    // after it is closed.
    std::vector<std::string> Entries()
    {
        std::vector<std::string> entries;
        auto* list = Dialog().item<vd::ListBox>(findplaceids::IDC_LIST);
        for (int i = 0; list && i < list->GetCount(); ++i)
            entries.push_back(list->GetText(i));
        return entries;
    }
    // Counts as enabled when the update handler leaves `enabled` unset. It also fails the test
    // when no handler answers the update.
    bool Enabled(int id)
    {
        vd::CmdUI ui(id);
        EXPECT_TRUE(view->routeUpdate(ui));
        return ui.enabled.value_or(true);
    }
    // The site-name file holds one place, and the user chooses it: 地点案内, the list's first
    // entry, OK.
    void ChooseTheOnlySiteName(const std::string& line)
    {
        WriteHomeFile("sites.txt", Cp932Lines({line}));
        doc->environment.m_strSiteNameFile = vd::applicationFolder() + "sites.txt";
        doc->position.m_strDistrict = "全国";
        // A fatal assertion here only returns from this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(view->routeCommand(ID_FIND_PLACE));
        vd::DialogDriver d(Dialog());
        d.selectList(findplaceids::IDC_LIST, 0);
        d.click(vd::IDOK);
        vd::ui::processPendingEvents();
    }
    void WriteCityFolder()
    {
        // PG26.DAT holds two records, then a "999" record padded to the full 81 bytes, which ends
        // the reading. The 26999 record after it is never listed.
        WriteHomeFile("city/CITYPLGN/PG26.DAT", HeaderRecord("26100", "京都市", "北区") +
                                                    HeaderRecord("26101", "京都市", "区役所") + "999" +
                                                    std::string(78, ' ') + HeaderRecord("26999", "後", "後"));
        // No "999": the file ends the list, and a short tail is no record.
        WriteHomeFile("city/CITYPLGN/pg27.Dat", HeaderRecord("27100", "大阪市", "大阪") + "27");
        // A file that is not a pg file adds no records.
        WriteHomeFile("city/CITYPLGN/readme.txt", "x");
        ASSERT_TRUE(vd::makeFolders(vd::applicationFolder() + "city\\CITYPLGN\\pg99.dat"));
        // The folder ends in a backslash; the reader looks for CITYPLGN beneath it.
        doc->folders.m_strCityBorderDir = vd::applicationFolder() + "city\\";
    }
};

TEST_F(FindPlaceCommands, FindPlaceListsSiteNamesAndPointsAndMovesTheMapToThePick)
{
    // The comment line and the blank line are not taken as places.
    WriteHomeFile("sites.txt", Cp932Lines({"; 地名", "", "枚方 34.4900 135.3900", "金沢 36.3400 136.3900"}));
    WriteHomeFile("points.dat", Cp932Lines({"登録 34.5000 135.3000 memo.txt"}));
    doc->environment.m_strSiteNameFile = vd::applicationFolder() + "sites.txt";
    doc->registered.m_strDataFile = vd::applicationFolder() + "points.dat";
    // Option 1 appends the registered points after the site names and opens with 登録地点 checked.
    doc->pointer.m_nFindPlaceOption = 1;
    doc->position.m_strDistrict = "全国";
    ASSERT_TRUE(view->routeCommand(ID_FIND_PLACE));
    // 1 marks the place dialog as the view's open dialog. Elsewhere these tests use 2 for
    // municipalities, 0 for the sheet dialog and -1 for none.
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, 1);
    ASSERT_TRUE(Dialog().IsWindowVisible());
    EXPECT_EQ(Dialog().m_astrRecord, (std::vector<std::string>{"枚方 34.4900 135.3900", "金沢 36.3400 136.3900",
                                                                "登録 34.5000 135.3000 memo.txt", "999"}));
    vd::DialogDriver d(Dialog());
    EXPECT_TRUE(d.isChecked(findplaceids::IDC_REGISTERED));
    // All three longitudes (135°39', 136°39', 135°30') lie within 近畿中部. No latitude reaches
    // Hokkaido's.
    d.click(findplaceids::IDC_KINKI_CHUBU);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"枚方", "金沢", "登録"}));
    d.click(findplaceids::IDC_HOKKAIDO);
    EXPECT_TRUE(Entries().empty());
    d.click(findplaceids::IDC_WHOLE_COUNTRY);
    d.setComboEditText(findplaceids::IDC_SEARCH, "登録");
    d.click(findplaceids::IDC_SEARCH_BUTTON);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"登録"}));

    d.selectList(findplaceids::IDC_LIST, 0);
    d.click(vd::IDOK);
    vd::ui::processPendingEvents();
    // 登録 at 34°50' N, 135°30' E: 34.83 × 1.5 = 52.25, giving 52, and 135 − 100 = 35, so mesh 5235.
    EXPECT_EQ(doc->position.m_strMapName, "京都及大阪") << "the sheet of mesh 5235, under its whole name";
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(doc->pointer.m_strFindPlace, "登録 34.5000 135.3000 memo.txt");
    EXPECT_FALSE(Dialog().IsWindow()) << "a shown place ends the search";
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, -1);

    // Opened again, the close box ends it too.
    ASSERT_TRUE(view->routeCommand(ID_FIND_PLACE));
    ASSERT_TRUE(Dialog().IsWindowVisible());
    vd::DialogDriver(Dialog()).closeBox();
    vd::ui::processPendingEvents();
    EXPECT_FALSE(Dialog().IsWindow());
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, -1);
}

// The chosen place is drawn in its red box on the next sheet map, and on that one only.
TEST_F(FindPlaceCommands, TheChosenPlaceIsDrawnOnTheNextSheetMapOnly)
{
    ASSERT_NO_FATAL_FAILURE(ChooseTheOnlySiteName("枚方 34.4900 135.3900"));
    ASSERT_EQ(doc->pointer.m_strFindPlace, "枚方 34.4900 135.3900");
    // Each call paints on a new image, so the count covers one paint alone.
    const auto redPixelsOfAMainMap = [&] {
        picture = std::make_unique<vd::ImageDc>(kWidth, kHeight);
        doc->repaint.m_nMapDisplayMode = map_display::kMainMap;
        Repaint();
        int red = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                red += picture->GetPixel(x, y) == vd::RGB(255, 0, 0) ? 1 : 0;
        return red;
    };
    // The first main map draws the box and uses up the chosen place.
    const int withBox = redPixelsOfAMainMap();
    EXPECT_TRUE(doc->pointer.m_strFindPlace.empty());
    const int after = redPixelsOfAMainMap();
    EXPECT_GT(withBox, after);
    // A third paint that matches the second shows the box does not return.
    EXPECT_EQ(redPixelsOfAMainMap(), after);
}

// A chosen place whose name, right of its point, would lie under one of the view's buttons (the
// sheet button 金沢 beside the north-east corner of the single sheet) is written left of its point,
// and its red box goes round it there.
TEST_F(FindPlaceCommands, AChosenPlaceByAButtonIsWrittenLeftOfItsPointInItsBox)
{
    ASSERT_NO_FATAL_FAILURE(ChooseTheOnlySiteName("北東 35.1600 135.5800"));
    ASSERT_EQ(doc->pointer.m_strFindPlace, "北東 35.1600 135.5800");
    // Frame 1 shows the single sheet, whose north-east corner sits beside the 金沢 button.
    doc->position.m_nMapFrame = 1;
    vd::RecordingDc dc(picture->GetSurface());
    doc->repaint.m_nMapDisplayMode = map_display::kMainMap;
    view->OnDraw(dc);

    // The red box: the last four red lines, drawn round from its top-left corner.
    const std::vector<vd::Segment> red = dc.Segments(RendererPen(2));
    ASSERT_GE(red.size(), 4u);
    // The box is read from its last four lines. The first starts at the top-left corner, the
    // second starts at the top-right (its x is the right edge) and the third starts at the
    // bottom-right (its y is the bottom).
    const vd::Rect box{red.end()[-4].from.x, red.end()[-4].from.y, red.end()[-3].from.x, red.end()[-2].from.y};
    const std::vector<vd::ui::Rect> buttons = view->Navigation().ShownButtonsOnRows(0, kHeight);
    int written = 0;
    for (const vd::RecordedText& text : dc.Texts()) {
        if (text.text != "北東")
            continue;
        ++written; // as a site name, then as the chosen place
        // A text is clear of a button when it lies wholly left of, right of, above or below it.
        for (const vd::ui::Rect& button : buttons)
            EXPECT_TRUE(text.box.right <= button.left || button.right <= text.box.left ||
                        text.box.bottom <= button.top || button.bottom <= text.box.top)
                << "under the button at " << button.left << ", " << button.top;
        // Both drawings of the name must lie inside the box.
        EXPECT_TRUE(box.left <= text.box.left && text.box.right <= box.right && box.top <= text.box.top &&
                    text.box.bottom <= box.bottom);
    }
    EXPECT_EQ(written, 2);
}

TEST_F(FindPlaceCommands, TheCheckButtonsOpenTheDialogAnewInTheirKind)
{
    WriteHomeFile("sites.txt", Cp932Lines({"枚方 34.4900 135.3900"}));
    WriteHomeFile("points.dat", Cp932Lines({"登録 34.5000 135.3000"}));
    doc->environment.m_strSiteNameFile = vd::applicationFolder() + "sites.txt";
    doc->registered.m_strDataFile = vd::applicationFolder() + "points.dat";
    // The popup opens with option 0: the site name and the mark only.
    ASSERT_TRUE(view->routeCommand(ID_FIND_PLACE_POPUP));
    EXPECT_EQ(Dialog().m_astrRecord.size(), 2u) << "without registered points";
    // Checking 登録地点 stores option 1 and refills the list: site name, point, mark.
    vd::DialogDriver(Dialog()).click(findplaceids::IDC_REGISTERED);
    vd::ui::processPendingEvents();
    EXPECT_EQ(doc->pointer.m_nFindPlaceOption, 1);
    EXPECT_EQ(Dialog().m_astrRecord.size(), 3u);
    // Unchecking 地点 stores kind 0, which leaves the registered points alone.
    vd::DialogDriver(Dialog()).click(findplaceids::IDC_PLACES);
    vd::ui::processPendingEvents();
    EXPECT_EQ(doc->pointer.m_nFindPlaceKind, 0);
    EXPECT_EQ(Dialog().m_astrRecord, (std::vector<std::string>{"登録 34.5000 135.3000", "999"}));
}

TEST_F(FindPlaceCommands, SearchResultsAreGreyWithoutResultsAndListedToTheirRoom)
{
    for (int id : {ID_FIND_SEARCH_RESULT, ID_FIND_SEARCH_RESULT_POPUP})
        EXPECT_FALSE(Enabled(id));
    // Fills every slot the document holds, so any entry the list reads is a valid point.
    for (std::string& record : doc->search.m_astrPlaceRecord)
        record = "点 34.5030 135.4530 ";
    // One more than the list has room for.
    doc->search.m_nResultCount = 30001;
    EXPECT_TRUE(Enabled(ID_FIND_SEARCH_RESULT_POPUP));
    doc->position.m_strDistrict = "東北";
    ASSERT_TRUE(view->routeCommand(ID_FIND_SEARCH_RESULT));
    EXPECT_EQ(doc->pointer.m_nFindPlaceKind, 2);
    // Results are listed over the whole country, whatever district was set.
    EXPECT_EQ(doc->position.m_strDistrict, "全国");
    ASSERT_EQ(Dialog().m_astrRecord.size(), 30000u) << "29,999 entries and the mark";
    EXPECT_EQ(Dialog().m_astrRecord.back(), "999");
    // From 10,000 up the count is written 地点= rather than 地点数=.
    EXPECT_EQ(vd::DialogDriver(Dialog()).text(findplaceids::IDC_COUNT), "地点=29999");

    // Escape ends the result search, and so does キャンセル on the dialog opened again.
    vd::DialogDriver(Dialog()).pressEscape();
    vd::ui::processPendingEvents();
    EXPECT_FALSE(Dialog().IsWindow());
    // Ending the result list returns the kind to 1.
    EXPECT_EQ(doc->pointer.m_nFindPlaceKind, 1);
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, -1);
    ASSERT_TRUE(view->routeCommand(ID_FIND_SEARCH_RESULT));
    vd::DialogDriver(Dialog()).click(vd::IDCANCEL);
    vd::ui::processPendingEvents();
    EXPECT_FALSE(Dialog().IsWindow());
    EXPECT_EQ(doc->pointer.m_nFindPlaceKind, 1);
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, -1);
}

TEST_F(FindPlaceCommands, SearchResultsStopAtTheirMarkAndCount)
{
    const std::vector<std::string> results = {"a 1 2", "b 1 2", "999", "c 1 2"};
    // The "999" record ends the list before the limit of 9, so "c" is never taken. With a limit of
    // 1 the mark follows the first entry.
    EXPECT_EQ(SearchResultList(results, 9), (std::vector<std::string>{"a 1 2", "b 1 2", "999"}));
    EXPECT_EQ(SearchResultList(results, 1), (std::vector<std::string>{"a 1 2", "999"}));
}

TEST_F(FindPlaceCommands, FindMunicipalityListsThePgFilesOfTheCityFolder)
{
    WriteCityFolder();
    ASSERT_TRUE(view->routeCommand(ID_FIND_MUNICIPALITY));
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, 2);
    EXPECT_EQ(doc->pointer.m_nFindPlaceKind, 3);
    // 26100 and 26101 come from PG26.DAT and 27100 from pg27.Dat, then the mark. The 26999 record
    // after PG26's mark and the 2-byte "27" tail add nothing.
    ASSERT_EQ(Dialog().m_astrRecord.size(), 4u) << "both files, the first one listed too";
    EXPECT_EQ(Dialog().m_astrRecord[0].substr(40), "26100");
    EXPECT_EQ(Dialog().m_astrRecord[3], "999");
    // 北区 is written after its municipality 京都市; 区役所 and 大阪 are shown alone.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"京都市北区", "区役所", "大阪"}));

    vd::DialogDriver d(Dialog());
    d.selectList(findplaceids::IDC_LIST, 0);
    d.click(vd::IDOK);
    vd::ui::processPendingEvents();
    // OK stores the picked code. 26100 sits at 4860000 and 1260000 tenths, which is 135°00' and
    // 35°00'. That gives 52 (35 × 1.5 = 52.5) and 35, so mesh 5235.
    EXPECT_EQ(doc->pointer.m_strFindMunicipality, "26100");
    EXPECT_EQ(doc->position.m_strMapName, "京都及大阪") << "the sheet of mesh 5235, under its whole name";

    // A second search while the dialog is open changes the kind alone.
    doc->pointer.m_nFindPlaceKind = 1;
    // Bare records, so a reload by the second command would show.
    Dialog().m_astrRecord = {"999"};
    ASSERT_TRUE(view->routeCommand(ID_FIND_MUNICIPALITY));
    EXPECT_EQ(doc->pointer.m_nFindPlaceKind, 3);
    EXPECT_EQ(Dialog().m_astrRecord, (std::vector<std::string>{"999"}));
    // The place command is handled but leaves the municipality dialog in charge.
    ASSERT_TRUE(view->routeCommand(ID_FIND_PLACE)) << "no place list over the municipalities";
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, 2);

    EXPECT_TRUE(Dialog().IsWindowVisible()) << "the chosen municipality is drawn while its dialog is open";

    // `d` still drives the same open dialog.
    d.pressEscape();
    vd::ui::processPendingEvents();
    EXPECT_FALSE(Dialog().IsWindow());
    // Escape drops the chosen municipality and returns the kind to 1.
    EXPECT_TRUE(doc->pointer.m_strFindMunicipality.empty());
    EXPECT_EQ(doc->pointer.m_nFindPlaceKind, 1);
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, -1);
}

TEST_F(FindPlaceCommands, ListsStayWithinTheirRoomAndMissingFilesAddNothing)
{
    // A folder without pg files gives the mark alone.
    EXPECT_EQ(ReadMunicipalityList(vd::applicationFolder() + "nowhere\\"), (std::vector<std::string>{"999"}));

    std::string records;
    // One record more than the list has room for.
    for (int i = 0; i < 30001; ++i)
        records += HeaderRecord("01100", "札幌市", "中央区");
    WriteHomeFile("big/CITYPLGN/pg01.dat", records);
    const std::vector<std::string> municipalities = ReadMunicipalityList(vd::applicationFolder() + "big\\");
    ASSERT_EQ(municipalities.size(), 30000u) << "29,999 records and the mark";
    EXPECT_EQ(municipalities.back(), "999");

    WriteHomeFile("sites.txt", Cp932Lines({"a 1 2", "b 1 2", "c 1 2"}));
    std::vector<std::string> lines;
    // A missing file and an empty path each add nothing.
    AppendPlaceLines(vd::applicationFolder() + "missing.txt", 2, lines);
    AppendPlaceLines("", 2, lines);
    EXPECT_TRUE(lines.empty());
    AppendPlaceLines(vd::applicationFolder() + "sites.txt", 2, lines);
    AppendPlaceLines(vd::applicationFolder() + "sites.txt", 2, lines);
    // The limit counts every line already in the vector, so the second read of the same file adds
    // none.
    EXPECT_EQ(lines, (std::vector<std::string>{"a 1 2", "b 1 2"})) << "one limit for both files";
}

TEST_F(FindPlaceCommands, TheSheetDialogOpensFromMapModeTwoAndTheOtherRegionButton)
{
    WriteHomeFile("BlcMap20.idx", SmallIndex());
    doc->position.m_strDistrict = "関東信越";
    doc->position.m_strMapName = "東京        ";
    // A repaint in map mode 2 opens the sheet dialog.
    doc->repaint.m_nMapDisplayMode = 2;
    Repaint();
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, 0);
    CDlgSheetSelect& sheets = view->SheetDialog();
    ASSERT_TRUE(sheets.IsWindowVisible());
    EXPECT_EQ(sheets.m_astrIndexLine.size(), 11u) << "no marked sheet off the submarine layout";
    EXPECT_EQ(vd::DialogDriver(sheets).text(sheetselect::IDC_REGION_NAME), "関東信越");

    // With the submarine layer on and sheet selection by dialog, command 322 refills the open
    // dialog's index lines, and the marked sheet now counts.
    doc->depth.m_nSubmarineLayer = 1;
    doc->position.m_nMapFrame = 2;
    doc->position.m_nMapMode = 25;
    doc->environment.m_strSheetSelect = "DIALOG";
    doc->position.m_nPrefectureSel = 0;
    view->routeCommand(322);
    EXPECT_EQ(sheets.m_astrIndexLine.size(), 12u);

    vd::DialogDriver d(sheets);
    d.click(sheetselect::IDC_LAST_REGION);
    d.selectCombo(sheetselect::IDC_SHEET_COMBO, 5); // 甲府
    d.click(vd::IDOK);
    vd::ui::processPendingEvents();
    // The sheet name is stored padded with spaces, as in the index, and the map switches to mode
    // 5.
    EXPECT_EQ(doc->position.m_strMapName, "甲府        ");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);

    // No sheet list over an open place list.
    d.pressEscape();
    vd::ui::processPendingEvents();
    EXPECT_EQ(doc->pointer.m_nActiveViewDialog, -1);
    // Marks a place list as open.
    doc->pointer.m_nActiveViewDialog = 1;
    view->routeCommand(322);
    EXPECT_FALSE(sheets.IsWindow());
}

} // namespace
