// The view's base-map routines: the layered sheet map of map mode 5 with its restore and
// transparent passes, the sheet index map, the point symbols and the hit list's bound.
#include "MapViewFixture.h"

#include <algorithm>

#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Format.h"
#include "tests/support/TestPaths.h"
#include "tests/view/sheetmap/SheetMapDraw.h"

#include <fstream>

namespace {

using viewtest::MapView;

// Each test starts past the view's first paint on the named sheet, looked up by that name in the
// folders' sheet index file, with map type 1, frame 2 and mode 9; a test that needs the single
// start sheet sets the frame to 1 itself.
class BaseMapRoutines : public MapView {
protected:
    void SetUp() override
    {
        // The base SetUp runs first because it makes the doc and view that the lines below write
        // to.
        MapView::SetUp();
        PastFirstPaint();
        doc->position.m_strMapName = "京都及大阪";
        doc->FindSheetByName(doc->position.m_strMapName, doc->folders.m_strSheetIndexFile);
        doc->position.m_nMapType = 1;
        doc->position.m_nMapFrame = 2;
        doc->position.m_nMapMode = 9;
    }
};

TEST_F(BaseMapRoutines, LayeredMapDrawsTheBlockAndLeavesTheMapOnScreen)
{
    doc->repaint.m_nMapDisplayMode = 5;
    doc->entry.m_strEntryParam = "param";
    ShowButtons({15, 30}); // a page's memo and scroll buttons
    Repaint();
    // Display mode 5 is handled in one pass: afterwards the mode reads 10 and the map counts as on
    // screen, with view frame kind 2.
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 1);
    EXPECT_EQ(view->State().m_nViewFrameKind, 2);
    // The entry parameter moves from the document to the view's saved copy, which leaves the
    // document's copy empty.
    EXPECT_EQ(view->State().m_strSavedEntryParam, "param");
    EXPECT_TRUE(doc->entry.m_strEntryParam.empty());
    EXPECT_EQ(view->DrawFrame().m_astrBlockMeshCode[4], "5235") << "the centre sheet of the block";
    // Worked value: 34 * 3600 + 40 * 60 = 124800 seconds, less 2400 gives 122400, the number the
    // block's south bound must hold.
    EXPECT_EQ(view->DrawFrame().m_nBlockSouthSec, 34 * 3600 + 40 * 60 - 2400);
    // The page's buttons go; the sheet map's come: slide show, settings and the block's panel.
    const std::vector<std::string> shown = ShownButtons();
    // The page's buttons must be gone entirely (count 0), and each of the sheet map's buttons must
    // be shown exactly once (count 1), so a duplicated button fails too.
    for (const char* gone : {"15 k15", "30 k30"})
        EXPECT_EQ(std::count(shown.begin(), shown.end(), gone), 0) << gone;
    for (const char* up : {"12 他地域", "13 ﾃｷｽﾄ", "14 画像", "28 設定", "29 ｽﾗｲﾄﾞ"})
        EXPECT_EQ(std::count(shown.begin(), shown.end(), up), 1) << up;
}

TEST_F(BaseMapRoutines, CoveredMapIsOnlyPutBack)
{
    doc->repaint.m_nMapDisplayMode = 5;
    // With the picture state at -8888, the mode-5 pass only puts the covered map back: the state
    // becomes 1, no sheet map is measured and the saved entry parameter is dropped, yet the
    // display mode still ends at 10.
    view->State().m_nPictureState = -8888;
    view->State().m_strSavedEntryParam = "kept";
    Repaint();
    EXPECT_EQ(view->State().m_nPictureState, 1);
    EXPECT_EQ(view->DrawFrame().m_nMapPixelHeight, 0) << "no sheet map was drawn";
    EXPECT_TRUE(view->State().m_strSavedEntryParam.empty());
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
}

TEST_F(BaseMapRoutines, TransparentPassPutsItsSettingsBack)
{
    doc->repaint.m_nMapDisplayMode = 5;
    doc->repaint.m_nOverlayLayer = 3;
    doc->repaint.m_bOverlayTransparent = 1;
    // The overlay settings ask for the transparent pass; the lake, figure and submarine values and
    // the first point record are marked so the test can see the pass hand each one back unchanged.
    doc->repaint.m_nOverlayLakes = -1;
    doc->spec.m_nLake = 1;
    doc->position.m_nMapFigure = 1;
    doc->depth.m_nSubmarineLayer = 1;
    view->DrawFrame().m_astrPointRecord[0] = "first";
    doc->environment.m_strSiteNameFile.clear();
    Repaint();
    EXPECT_EQ(doc->spec.m_nLake, 1);
    EXPECT_EQ(doc->position.m_nMapFigure, 1);
    EXPECT_EQ(doc->depth.m_nSubmarineLayer, 1);
    EXPECT_EQ(view->DrawFrame().m_astrPointRecord[0], "first");
}

TEST_F(BaseMapRoutines, PointerReadoutBoxUnderTheMap)
{
    doc->repaint.m_nMapDisplayMode = 5;
    doc->spec.m_nPointerCoords = 1;
    Repaint();
    // Wide window: the box's top is the client height - 27; its face is white, its left edge black.
    EXPECT_EQ(picture->GetPixel(20, kHeight - 27 + 10), vd::RGB(255, 255, 255));
    EXPECT_EQ(picture->GetPixel(12, kHeight - 27 + 10), vd::RGB(0, 0, 0));
    EXPECT_EQ(picture->GetPixel(11, kHeight - 27 + 10), vd::RGB(0, 0, 0));
}

TEST_F(BaseMapRoutines, SheetIndexMapTitleAndPrompt)
{
    doc->repaint.m_nMapDisplayMode = 4;
    // Mode 4 with the map marked off screen draws the sheet index map, so the frame's title
    // changes to name it.
    doc->repaint.m_bMapOnScreen = 0;
    Repaint();
    EXPECT_EQ(frame->GetWindowText(), "1/20万地勢図索引図");
    bool red = false;
    // This scans x 20 to 199 and y 6 to 19 for any pure red pixel and stops at the first one
    // found.
    for (int x = 20; x < 200 && !red; ++x)
        for (int y = 6; y < 20 && !red; ++y)
            red = picture->GetPixel(x, y) == vd::RGB(255, 0, 0);
    EXPECT_TRUE(red) << "the double-click prompt in red";
}

TEST_F(BaseMapRoutines, PointSymbolsBySchemeAndShape)
{
    vd::ImageDc dc(100, 100);
    struct Case {
        int scheme, shape;
        vd::COLORREF edge, inside;
        vd::Point edgeAt, insideAt, outsideAt;
    };
    // Each case checks one pixel on the symbol's edge, its centre and the first pixel left of the
    // edge. Worked with size 3 at x 50: shape 2 reaches x 48, so x 47 stays grey; shape 4 and
    // scheme 10 reach x 47, so x 46 stays grey.
    for (const Case& c : std::initializer_list<Case>{
             // Scheme 10: a square one pixel larger than asked, whatever the shape.
             {10, 4, vd::RGB(160, 0, 0), vd::RGB(255, 255, 0), {47, 50}, {50, 50}, {46, 50}},
             {4, 2, vd::RGB(255, 0, 0), vd::RGB(255, 0, 0), {48, 50}, {50, 50}, {47, 50}},
             {8, 4, vd::RGB(0, 0, 255), vd::RGB(0, 0, 255), {47, 50}, {50, 50}, {46, 50}},
             {0, 2, vd::RGB(0, 0, 0), vd::RGB(255, 255, 255), {48, 50}, {50, 50}, {47, 50}},
         }) {
        // The grey fill is redone on every round so that an earlier case's symbol cannot pass for
        // this one's.
        dc.FillSolidRect(0, 0, 100, 100, vd::RGB(200, 200, 200));
        view->State().m_nSymbolScheme = c.scheme;
        view->DrawPointSymbol(dc, 50, 50, 3, c.shape);
        EXPECT_EQ(dc.GetPixel(c.edgeAt.x, c.edgeAt.y), c.edge) << "scheme " << c.scheme;
        EXPECT_EQ(dc.GetPixel(c.insideAt.x, c.insideAt.y), c.inside) << "scheme " << c.scheme;
        EXPECT_EQ(dc.GetPixel(c.outsideAt.x, c.outsideAt.y), vd::RGB(200, 200, 200)) << "scheme " << c.scheme;
        // Drawing a symbol also records the scheme it used as the selected one.
        EXPECT_EQ(view->State().m_nSelectedSymbolScheme, c.scheme);
    }
}

TEST_F(BaseMapRoutines, HitListStopsWithRoomForItsEndMark)
{
    // Two files of 3000 points inside the start sheet: the data file and the common area's.
    const auto write = [](const std::string& name) {
        std::ofstream out(doctest::Home() / "SOURCE" / name, std::ios::binary);
        // Worked coordinates: i 0 gives 35.0100 135.0100 and i 2999 gives 35.1700 135.5000; the
        // two moduli keep every latitude in 35.01-35.19 and every longitude in 135.01-135.59.
        for (int i = 0; i < 3000; ++i)
            out << vd::format("p%d 35.%02d00 135.%02d00 memo.txt\r\n", i, 1 + i % 19, 1 + i % 59);
    };
    std::filesystem::create_directories(doctest::Home() / "SOURCE");
    write("points.dat");
    write("common.dat");
    doc->registered.m_strDataFile = doc->folders.m_strSourceDir + "points.dat";
    doc->registered.m_strCommonDataFile = doc->folders.m_strSourceDir + "common.dat";
    doc->registered.m_strCommonDataSwitch = "on";
    doc->position.m_nMapFrame = 1;
    doc->spec.m_nLinkPoint = 1;
    vd::ImageDc dc(kWidth, kHeight);
    // Six thousand points lie inside the sheet, but the count stops at 4999: 3000 from the common
    // file plus 1999 from the data file. Slot 4999 then takes the end mark.
    EXPECT_EQ(DrawDocumentSheetMap(dc, *doc, view->DrawFrame(), kWidth, kHeight).pointCount, 4999);
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[4999], "999");
    EXPECT_FALSE(view->DrawFrame().m_astrHitRecord[4998].empty());
    // Slots 0 to 2999 hold the common file's p0 to p2999, so the data file's p0 lands in slot
    // 3000.
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[2999].substr(0, 6), "p2999 ") << "the common area's points come first";
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[3000].substr(0, 3), "p0 ");
}

TEST_F(BaseMapRoutines, SiteNamesSetTheirDensityLevelAndTips)
{
    // 60 names inside the start sheet: level 1 on one sheet (50-99 names).
    {
        std::ofstream out(doctest::Home() / "placenmn.dat", std::ios::binary);
        for (int i = 0; i < 60; ++i)
            out << vd::format("n%d 35.%02d00 135.%02d00 %d\r\n", i, 1 + i % 19, 1 + i % 59, 100 + i);
    }
    doc->environment.m_strSiteNameFile = doc->folders.m_strAppDir + "placenmn.dat";
    doc->spec.m_nPointDisplayFlag = 14;
    doc->spec.m_nSiteNamePopup = 1;
    doc->spec.m_nLinkPoint = 0;
    doc->position.m_nMapFrame = 1;
    doc->spec.m_anPlaceNameKind[0] = 1;
    vd::ImageDc dc(kWidth, kHeight);
    DrawDocumentSheetMap(dc, *doc, view->DrawFrame(), kWidth, kHeight);
    // Sixty names fall in the 50-99 band, so the level is 1. No name shares a position with
    // another (i mod 19 and i mod 59 repeat together only after 1121), so at most 60 tips are
    // expected.
    EXPECT_EQ(view->DrawFrame().m_nPointLevel, 1);
    EXPECT_GT(view->DrawFrame().m_nSiteNameTipCount, 0);
    EXPECT_LE(view->DrawFrame().m_nSiteNameTipCount, 60);
    EXPECT_EQ(view->DrawFrame().m_nPlaceNameInMap, view->DrawFrame().m_nSiteNameTipCount);
    // A tip starts with the name and a slash and carries an "m)" further on.
    EXPECT_EQ(view->DrawFrame().m_astrSiteNameTip[0].substr(0, 3), "n0/");
    EXPECT_NE(view->DrawFrame().m_astrSiteNameTip[0].find("m)"), std::string::npos)
        << view->DrawFrame().m_astrSiteNameTip[0];
    EXPECT_TRUE(view->DrawFrame().m_astrPointRecord[0].empty()) << "the record list is emptied after drawing";
    EXPECT_EQ(view->DrawFrame().m_nSheetLabelHeight, 12);
    EXPECT_EQ(view->DrawFrame().m_nSheetLabelGap, 4);
}

// The bundled place names at 表示数 自動選択 on the start sheet, the 3 x 3 block the program starts
// on and the 5 x 5 block: each names the prefectures' seats and designated cities standing on it.
TEST_F(BaseMapRoutines, TheBundledPlaceNamesKeepTheGreatCitiesAtAutomaticDensity)
{
    std::filesystem::copy_file(std::filesystem::path(vd::test::sampleDataDir()) / "placenmn.dat",
                               doctest::Home() / "placenmn.dat", std::filesystem::copy_options::overwrite_existing);
    doc->environment.m_strSiteNameFile = doc->folders.m_strAppDir + "placenmn.dat";
    doc->spec.m_nPointDisplayFlag = 14;
    doc->spec.m_nSiteNamePopup = 1;
    doc->spec.m_nLinkPoint = 0;
    const struct {
        int frame;
        int mode;
        std::vector<std::string> cities;
    } maps[] = {
        {1, 9, {"京都市", "大阪市", "大津市", "奈良市"}},
        {2, 9, {"京都市", "大阪市", "神戸市", "大津市", "奈良市", "堺市", "和歌山市"}},
        {2, 25, {"京都市", "大阪市", "神戸市", "名古屋市", "岡山市", "津市", "岐阜市", "福井市"}},
    };
    // Each map draws afresh into its own image, then reads back the tips that this drawing left in
    // the shared draw state.
    for (const auto& map : maps) {
        doc->position.m_nMapFrame = map.frame;
        doc->position.m_nMapMode = map.mode;
        vd::ImageDc dc(kWidth, kHeight);
        DrawDocumentSheetMap(dc, *doc, view->DrawFrame(), kWidth, kHeight);
        const SheetDrawState& draw = view->DrawFrame();
        std::vector<std::string> named;
        for (int i = 0; i < draw.m_nSiteNameTipCount; ++i)
            named.push_back(draw.m_astrSiteNameTip[i]);
        // A city passes only when one tip equals its name exactly; the failure message gives the
        // level reached to help explain a missing city.
        for (const std::string& city : map.cities)
            EXPECT_NE(std::find(named.begin(), named.end(), city), named.end())
                << city << " on frame " << map.frame << " of " << map.mode << " sheets, level " << draw.m_nPointLevel;
    }
}

} // namespace
