// 地図の表示仕様 run by the document: each page answered through the script,
// the document's members checked afterwards, and what is drawn again.
#include "../doc/DocumentTestSupport.h"
#include "app/document/VeldoranDoc.h"
#include "app/settings/MapDisplaySpecDialog.h"
#include "app/settings/StartCityDialog.h"
#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/DialogDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace doctest;

using namespace mapspecids;
// These are the tab positions passed to selectTab on IDC_TAB. After an accepted run,
// m_nSpecDialogTab holds the same value, since the tests compare it with kMap and kDistance.
enum Tab { kPlaceNames, kPoints, kMap, kDistance };

class MapDisplaySpecRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The script is installed before the document is created, and the document's dialogs and
        // file choices in these tests are answered through it.
        script = vd::ui::Script::install();
        UseBuiltLibraries();
        InstallFakeEditor();
        doc = std::make_unique<CVeldoranDoc>();
        // Each call through m_fnUpdateAllViews only increments updates. The tests read that
        // counter as the number of redraws a run caused.
        doc->repaint.m_fnUpdateAllViews = [this] { ++updates; };
        // Map entry 15 is named 東京. The symbol-size test expects this name to reappear as
        // m_strMapName when the current sheet is shown again.
        doc->position.m_astrMapEntry[15] = "東京";
        // Every test starts in mode 10, and a run that draws nothing is expected to leave the mode
        // at 10.
        doc->repaint.m_nMapDisplayMode = 10;
    }
    // Runs the dialog with the actions, opened on a tab.
    void RunSpec(int tab, std::function<void(vd::DialogDriver&)> actions)
    {
        // The answer selects the tab before running the actions, so every action works on that
        // tab's page. EditMapDisplaySpec then opens the dialog with drawFrame.
        script->answerDialog(CDlgMapDisplaySpec::IDD, [tab, actions](vd::DialogDriver& d) {
            d.selectTab(IDC_TAB, tab);
            actions(d);
        });
        doc->EditMapDisplaySpec(drawFrame);
    }
    MapDisplaySpec ReadSpec() const
    {
        // Collects the spec from the document's spec, position, environment and folders parts,
        // plus drawFrame, into one MapDisplaySpec value that MapDisplayChanged can compare before
        // and after a run.
        return ReadMapDisplaySpec(doc->spec, doc->position, doc->environment, doc->folders, drawFrame);
    }
    std::shared_ptr<vd::ui::Script> script;
    SheetDrawState drawFrame;
    std::unique_ptr<CVeldoranDoc> doc;
    int updates = 0;
};

TEST_F(MapDisplaySpecRun, CancelChangesNothingAndDrawsNothing)
{
    const MapDisplaySpec before = ReadSpec();
    int openDuringRun = 0;
    script->answerDialog(CDlgMapDisplaySpec::IDD, [&](vd::DialogDriver& d) {
        // Records m_bLayerDialogOpen from inside the dialog. Together with the check for 0
        // afterwards, this shows the flag is set only while the dialog is up, and is cleared even
        // when the dialog is cancelled.
        openDuringRun = doc->repaint.m_bLayerDialogOpen;
        EXPECT_EQ(d.caption(), "地図の表示仕様");
        // Every page is visited before the changes are made, so controls on all four pages get
        // touched. Cancel must still throw all of those changes away.
        for (int tab : {kPlaceNames, kPoints, kMap, kDistance})
            d.selectTab(IDC_TAB, tab);
        d.click(specplacenameids::IDC_DISPLAY);
        d.click(specpointids::IDC_DISPLAY);
        d.setText(specpointids::IDC_KEYWORD, "温泉");
        d.click(specwhitemapids::IDC_PREF_BORDER);
        d.click(specdistanceids::IDC_DISPLAY);
        d.selectCombo(specdistanceids::IDC_CITY, 0);
        d.click(IDC_POINTER_COORDS);
        d.click(vd::IDCANCEL);
    });
    doc->EditMapDisplaySpec(drawFrame);
    EXPECT_EQ(openDuringRun, 1);
    EXPECT_EQ(doc->repaint.m_bLayerDialogOpen, 0);
    const MapDisplaySpec after = ReadSpec();
    EXPECT_FALSE(MapDisplayChanged(before, after));
    // The start city and the distance flag are compared on their own, in addition to the
    // MapDisplayChanged check.
    EXPECT_EQ(after.distance.city.m_strDepature, before.distance.city.m_strDepature);
    EXPECT_EQ(after.distance.m_nDistanceShow, before.distance.m_nDistanceShow);
    EXPECT_EQ(doc->spec.m_nPointerCoords, 0);
    // Although kDistance was the last tab selected, the tab stays 0. On a cancel, the tab is not
    // stored either.
    EXPECT_EQ(doc->spec.m_nSpecDialogTab, 0);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
}

TEST_F(MapDisplaySpecRun, OnlyTheStartCityStoresWithoutARedraw)
{
    RunSpec(kDistance, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(specdistanceids::IDC_CITY), "大阪");
        // Choosing entry 0 and then entry 1 ends on 大阪 again. The stored 34°40′ and 135°31′ come
        // from that entry in the start-city list, not from what was shown when the page opened.
        d.selectCombo(specdistanceids::IDC_CITY, 0);
        d.selectCombo(specdistanceids::IDC_CITY, 1);
        d.click(specdistanceids::IDC_END_POINT);
        d.click(specdistanceids::IDC_DISPLAY);
        d.click(IDC_POINTER_COORDS);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(doc->spec.m_strDepature, "大阪");
    EXPECT_EQ(doc->spec.m_dDepLatDeg, 34);
    EXPECT_EQ(doc->spec.m_dDepLatMin, 40);
    EXPECT_EQ(doc->spec.m_dDepLonDeg, 135);
    EXPECT_EQ(doc->spec.m_dDepLonMin, 31);
    EXPECT_EQ(doc->spec.m_nDistanceEnd, 0);
    EXPECT_EQ(doc->spec.m_nDistanceShow, 0);
    EXPECT_EQ(doc->spec.m_nPointerCoords, 1);
    EXPECT_EQ(doc->spec.m_nSpecDialogTab, kDistance);
    // No update runs and the mode stays 10, so the changes this run stores cause no redraw.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
}

TEST_F(MapDisplaySpecRun, SymbolSizeShowsTheSheetAgainOrTheGuideMap)
{
    RunSpec(kPoints, [](vd::DialogDriver& d) {
        // IDC_SMALL stores symbol size 1, and IDC_LARGE in the second run stores 3.
        d.click(specpointids::IDC_SMALL);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(doc->spec.m_nSymbolSize, 1);
    EXPECT_EQ(doc->position.m_strMapName, "東京") << "the current sheet shown again";
    // With the default map type, a size change leaves mode 5 and one update. With map type 4
    // below, the same kind of change leaves mode 24.
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(updates, 1);
    // The keyword is still empty here, so m_nKeywordActive stays 0. Once a keyword is typed below,
    // it becomes 1.
    EXPECT_EQ(doc->spec.m_nKeywordActive, 0);

    doc->position.m_nMapType = 4;
    // The mode is reset to 10 so the second run's result cannot be confused with the 5 left by the
    // first run.
    doc->repaint.m_nMapDisplayMode = 10;
    RunSpec(kPoints, [](vd::DialogDriver& d) {
        d.click(specpointids::IDC_LARGE);
        d.setText(specpointids::IDC_KEYWORD, "寺");
        d.click(vd::IDOK);
    });
    EXPECT_EQ(doc->spec.m_nSymbolSize, 3);
    EXPECT_EQ(doc->spec.m_strPointKeyword, "寺");
    EXPECT_EQ(doc->spec.m_nKeywordActive, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 24);
    EXPECT_EQ(updates, 2);
}

TEST_F(MapDisplaySpecRun, TheTabIsKeptForTheNextRun)
{
    RunSpec(kMap, [](vd::DialogDriver& d) { d.click(vd::IDOK); });
    EXPECT_EQ(doc->spec.m_nSpecDialogTab, kMap);
    bool mapPageShown = false, placeNamePageShown = true;
    // This answer selects no tab, so whichever page is visible is the one the dialog opened on
    // from the stored m_nSpecDialogTab.
    script->answerDialog(CDlgMapDisplaySpec::IDD, [&](vd::DialogDriver& d) {
        auto& dialog = static_cast<CDlgMapDisplaySpec&>(d.dialog());
        mapPageShown = dialog.m_pageWhiteMap.IsWindowVisible();
        placeNamePageShown = dialog.m_pagePlaceName.IsWindowVisible();
        d.click(vd::IDOK);
    });
    doc->EditMapDisplaySpec(drawFrame);
    EXPECT_TRUE(mapPageShown);
    EXPECT_FALSE(placeNamePageShown);
    EXPECT_EQ(updates, 0) << "the tab alone draws nothing";
}

// The values each control shows and sets, read back from the document.
TEST_F(MapDisplaySpecRun, PlaceNamePageShowsAndSetsTheDocumentsValues)
{
    doc->spec.m_nSiteNameDisplay = 1;
    // A negative thinning choice, -3 here, is shown as the combo's first entry.
    doc->spec.m_nPointDisplayFlag = -3;
    // This face name differs from the exact gothic face, so the mincho radio is checked. Clicking
    // IDC_GOTHIC later stores the exact face.
    doc->spec.m_strFontName = "ＭＳ Ｐゴシック";
    // A height of 3 shows IDC_HEIGHT_10 checked. Clicking IDC_HEIGHT_11 stores 2.
    doc->spec.m_nPlaceNameFontHeight = 3;
    // The count of names in the map is shown as it stands, "-1".
    drawFrame.m_nPlaceNameInMap = -1;
    // The names of the current place-name file: comment and empty lines are none; a count kept
    // from before is not shown.
    doc->spec.m_nPlaceNameTotal = 1234;
    // Five CP932 lines: a comment, three names and an empty line. The total shown is therefore 3,
    // not the 1234 left in m_nPlaceNameTotal.
    const std::string names = vd::utf8ToCp932("; 地名\r\n宇治 34.5300 135.4800 -999\r\n\r\n"
                                              "奈良 34.4100 135.5000 -999\r\n京都 35.0100 135.4500 -999\r\n");
    WriteBytes(Home() / "names.dat", names);
    // m_strAppDir must name the folder that Home() returns, so that the file written above is the
    // one that gets counted.
    doc->environment.m_strSiteNameFile = doc->folders.m_strAppDir + "names.dat";
    // The kinds start with only index 0, すべて, set.
    doc->spec.m_anPlaceNameKind = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // IDC_KINDS opens the kinds dialog, answered here by ticking IDC_ISLAND. A kind clicked while
    // すべて is on clears すべて and leaves only that kind, so index 3 alone ends up set.
    script->answerDialog(CDlgShownPlaceNames::IDD, [](vd::DialogDriver& d) {
        d.click(shownplacenameids::IDC_ISLAND);
        d.click(vd::IDOK);
    });
    RunSpec(kPlaceNames, [this](vd::DialogDriver& d) {
        EXPECT_TRUE(d.isChecked(specplacenameids::IDC_DISPLAY));
        EXPECT_EQ(d.text(specplacenameids::IDC_THINNING), "すべて") << "a negative choice shows as the first";
        EXPECT_FALSE(d.isChecked(specplacenameids::IDC_GOTHIC)) << "only the exact face is gothic";
        EXPECT_TRUE(d.isChecked(specplacenameids::IDC_MINCHO));
        EXPECT_TRUE(d.isChecked(specplacenameids::IDC_HEIGHT_10));
        EXPECT_EQ(d.text(specplacenameids::IDC_IN_MAP), "-1");
        EXPECT_EQ(d.text(specplacenameids::IDC_TOTAL), "3");
        EXPECT_EQ(d.text(specplacenameids::IDC_FILE), doc->environment.m_strSiteNameFile);
        // Clicking display when the value is 1 stores -1. The second run below shows that a
        // further click gives 1 again.
        d.click(specplacenameids::IDC_DISPLAY);
        // Combo entry 14 is stored as the thinning value 14.
        d.selectCombo(specplacenameids::IDC_THINNING, 14);
        d.click(specplacenameids::IDC_GOTHIC);
        d.click(specplacenameids::IDC_HEIGHT_11);
        d.click(specplacenameids::IDC_POPUP);
        d.click(specplacenameids::IDC_KINDS);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(doc->spec.m_nSiteNameDisplay, -1);
    EXPECT_EQ(doc->spec.m_nPointDisplayFlag, 14);
    EXPECT_EQ(doc->spec.m_strFontName, "ＭＳ ゴシック");
    EXPECT_EQ(doc->spec.m_nPlaceNameFontHeight, 2);
    EXPECT_EQ(doc->spec.m_nSiteNamePopup, 1);
    EXPECT_EQ(doc->spec.m_anPlaceNameKind, (std::array<int, 10>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    // This accepted run causes exactly one redraw.
    EXPECT_EQ(updates, 1);
    // A second click on 表示 gives 1 again; with names shown as pop-ups they are armed unless a
    // mouse tool is on, whether the dialog was accepted or not.
    // The count follows the file as it stands when the dialog opens.
    doc->pointer.m_nMouseTool = 3;
    // Pop-ups start armed. With mouse tool 3 on, the run ends with them disarmed.
    doc->spec.m_nPlaceNamePopupActive = 1;
    // A fourth name is appended. The total of 4 shows the count is taken from the file each time
    // the dialog opens.
    WriteBytes(Home() / "names.dat", names + vd::utf8ToCp932("大阪 34.4100 135.3000 -999\r\n"));
    RunSpec(kPlaceNames, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(specplacenameids::IDC_TOTAL), "4");
        d.click(specplacenameids::IDC_DISPLAY);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(doc->spec.m_nSiteNameDisplay, 1);
    EXPECT_EQ(doc->spec.m_nPlaceNamePopupActive, 0);
    // With the mouse tool off, even a cancelled run leaves pop-ups armed, because m_nSiteNamePopup
    // was set to 1 in the first run.
    doc->pointer.m_nMouseTool = 0;
    // Once the names file is removed, the count falls to 0 without any error.
    fs::remove(Home() / "names.dat");
    RunSpec(kPlaceNames, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(specplacenameids::IDC_TOTAL), "0") << "a missing file holds no names";
        d.click(vd::IDCANCEL);
    });
    EXPECT_EQ(doc->spec.m_nPlaceNamePopupActive, 1);
}

TEST_F(MapDisplaySpecRun, PointPageKindsSizesLabelsAndPopups)
{
    struct Case {
        int popup;
        int afterClick;
    };
    // Popup 1 shows checked and a click turns it to 0. Popup 0 shows unchecked and a click makes
    // it 1. Popup 7 also shows unchecked, so its click stores 1 as well.
    for (const Case& c : {Case{1, 0}, Case{0, 1}, Case{7, 1}}) {
        doc->spec.m_nPointPopup = c.popup;
        doc->spec.m_nKindData = 2;
        doc->spec.m_nSymbolSize = 2;
        doc->spec.m_nPointLabel = 1;
        RunSpec(kPoints, [&](vd::DialogDriver& d) {
            EXPECT_EQ(d.isChecked(specpointids::IDC_POPUP), c.popup == 1);
            // Kind 2 checks IDC_TEXTS + 1, size 2 checks IDC_LARGE + 1, and label 1 checks
            // IDC_POINT_NAME.
            EXPECT_TRUE(d.isChecked(specpointids::IDC_TEXTS + 1));
            EXPECT_TRUE(d.isChecked(specpointids::IDC_LARGE + 1));
            EXPECT_TRUE(d.isChecked(specpointids::IDC_POINT_NAME));
            d.click(specpointids::IDC_POPUP);
            // The two "both" buttons store 3 for the kind and for the label in every case.
            d.click(specpointids::IDC_BOTH_KINDS);
            d.click(specpointids::IDC_BOTH_LABELS);
            // On this page IDC_DISPLAY flips m_nLinkPoint. The three accepted runs take it from 1
            // to 0, then 1, then 0.
            d.click(specpointids::IDC_DISPLAY);
            d.click(vd::IDOK);
        });
        EXPECT_EQ(doc->spec.m_nPointPopup, c.afterClick) << c.popup;
        EXPECT_EQ(doc->spec.m_nKindData, 3);
        EXPECT_EQ(doc->spec.m_nPointLabel, 3);
    }
    EXPECT_EQ(doc->spec.m_nLinkPoint, 0) << "toggled three times from 1";
}

TEST_F(MapDisplaySpecRun, MapPageCaptionsFollowTheMapAndTheBorders)
{
    // Map type 2 with figure 1 gives the 緯線・経線 caption and a red button captioned 赤.
    doc->position.m_nMapType = 2;
    doc->position.m_nMapFigure = 1;
    doc->spec.m_nPrefBorder = 1;
    doc->spec.m_nSubprefBorder = 1;
    doc->spec.m_strPrefBorderColour = "BLUE";
    doc->spec.m_nCityBorderColour = 12;
    // An empty city-border folder means there is no municipality data. The border box shows
    // unchecked although m_nCityBorder is 1, a click cannot check it, and the city-name boxes are
    // greyed.
    doc->folders.m_strCityBorderDir.clear();
    doc->spec.m_nCityBorder = 1;
    RunSpec(kMap, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(specwhitemapids::IDC_MAP_BOUNDARY), "緯線・経線");
        EXPECT_EQ(d.text(specwhitemapids::IDC_RED), "赤") << "white only on a sheet map's figure";
        EXPECT_TRUE(d.isChecked(specwhitemapids::IDC_BLUE));
        // The city-border colour 12 shows as grey. Clicking IDC_BLACK stores 10.
        EXPECT_TRUE(d.isChecked(specwhitemapids::IDC_GREY)) << "grey for any value but 10";
        EXPECT_FALSE(d.isChecked(specwhitemapids::IDC_CITY_BORDER)) << "no municipality data";
        // A box that does not apply keeps its caption and greys out.
        EXPECT_EQ(d.text(specwhitemapids::IDC_CITY_NAME_ZOOM), "市町村名を地図拡大時に表示");
        EXPECT_FALSE(d.isEnabled(specwhitemapids::IDC_CITY_NAME_ZOOM));
        EXPECT_FALSE(d.isEnabled(specwhitemapids::IDC_CITY_NAME_ENCLAVE));
        d.click(specwhitemapids::IDC_CITY_BORDER);
        EXPECT_FALSE(d.isChecked(specwhitemapids::IDC_CITY_BORDER));
        // Turning the prefecture borders off greys the subprefecture box but keeps its caption.
        // Turning them back on enables it again with its check kept.
        d.click(specwhitemapids::IDC_PREF_BORDER);
        EXPECT_EQ(d.text(specwhitemapids::IDC_SUBPREF_BORDER), "北海道 支庁界");
        EXPECT_FALSE(d.isEnabled(specwhitemapids::IDC_SUBPREF_BORDER));
        d.click(specwhitemapids::IDC_PREF_BORDER);
        EXPECT_TRUE(d.isEnabled(specwhitemapids::IDC_SUBPREF_BORDER));
        EXPECT_TRUE(d.isChecked(specwhitemapids::IDC_SUBPREF_BORDER));
        d.click(specwhitemapids::IDC_RED);
        d.click(specwhitemapids::IDC_BLACK);
        d.click(vd::IDOK);
    });
    // Since there is no data, the city borders are stored as 0, and the prefecture colour is
    // stored as the word RED.
    EXPECT_EQ(doc->spec.m_nCityBorder, 0);
    EXPECT_EQ(doc->spec.m_strPrefBorderColour, "RED");
    EXPECT_EQ(doc->spec.m_nCityBorderColour, 10);
    EXPECT_EQ(doc->position.m_nMapFigure, 1) << "the figure is only shown; another map type keeps it";
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);

    // Map type 1 with a data folder set gives the other boundary caption and shows IDC_RED as 白.
    // The city borders come in as 0 from the previous run.
    doc->position.m_nMapType = 1;
    doc->folders.m_strCityBorderDir = "Z:\\data\\CityPlgn\\";
    doc->spec.m_nCityNameZoom = 1;
    doc->spec.m_nCityNameEnclave = 0;
    RunSpec(kMap, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(specwhitemapids::IDC_MAP_BOUNDARY), "地勢図の図郭");
        EXPECT_EQ(d.text(specwhitemapids::IDC_RED), "白");
        EXPECT_FALSE(d.isEnabled(specwhitemapids::IDC_CITY_NAME_ZOOM)) << "borders off: no names";
        // While the city borders are off, a click on the disabled zoom box leaves it unchecked.
        d.click(specwhitemapids::IDC_CITY_NAME_ZOOM);
        EXPECT_FALSE(d.isChecked(specwhitemapids::IDC_CITY_NAME_ZOOM)) << "unchecked again while borders are off";
        d.click(specwhitemapids::IDC_CITY_BORDER);
        EXPECT_TRUE(d.isChecked(specwhitemapids::IDC_CITY_BORDER));
        EXPECT_TRUE(d.isEnabled(specwhitemapids::IDC_CITY_NAME_ZOOM));
        EXPECT_TRUE(d.isEnabled(specwhitemapids::IDC_CITY_NAME_ENCLAVE));
        // Once the borders are checked, both name boxes are enabled and show their stored values,
        // zoom 1 and enclave 0. The two clicks that follow swap those values.
        EXPECT_TRUE(d.isChecked(specwhitemapids::IDC_CITY_NAME_ZOOM));
        EXPECT_FALSE(d.isChecked(specwhitemapids::IDC_CITY_NAME_ENCLAVE));
        d.click(specwhitemapids::IDC_CITY_NAME_ZOOM);
        d.click(specwhitemapids::IDC_CITY_NAME_ENCLAVE);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(doc->spec.m_nCityBorder, 1);
    EXPECT_EQ(doc->spec.m_nCityNameZoom, 0);
    EXPECT_EQ(doc->spec.m_nCityNameEnclave, 1);
    EXPECT_EQ(doc->position.m_nMapFigure, 1);
}

TEST_F(MapDisplaySpecRun, TheStartCityDialogFromTheDistancePage)
{
    // Registers 静岡 at 34.58 and 138.23, then picks entry 2, which is the line just appended after
    // 東京 and 大阪, and accepts.
    script->answerDialog(CDlgStartCity::IDD, [](vd::DialogDriver& d) {
        d.setComboEditText(startcityids::IDC_CITY, "静岡");
        d.setText(startcityids::IDC_LATITUDE, "34.58");
        d.setText(startcityids::IDC_LONGITUDE, "138.23");
        d.click(startcityids::IDC_REGISTER);
        d.selectCombo(startcityids::IDC_CITY, 2);
        d.click(vd::IDOK);
    });
    RunSpec(kDistance, [](vd::DialogDriver& d) {
        // After the start-city dialog closes, the page shows its city and reads the list again,
        // which now has three entries.
        d.click(specdistanceids::IDC_START_CITY);
        EXPECT_EQ(d.text(specdistanceids::IDC_CITY), "静岡");
        auto* combo = d.dialog().item<vd::ComboBox>(specdistanceids::IDC_CITY);
        EXPECT_EQ(combo->GetCount(), 3) << "the edited file is read again";
        d.click(vd::IDOK);
    });
    EXPECT_EQ(doc->spec.m_strDepature, "静岡");
    // Minutes 58 and 23 are below sixty, so they are taken as written. Choosing the start city
    // causes no redraw.
    EXPECT_EQ(doc->spec.m_dDepLatDeg, 34);
    EXPECT_EQ(doc->spec.m_dDepLatMin, 58);
    EXPECT_EQ(doc->spec.m_dDepLonMin, 23);
    EXPECT_EQ(updates, 0);
}

} // namespace
