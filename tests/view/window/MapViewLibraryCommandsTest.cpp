// The view's commands that call the dialog library: the slide-show settings, the elevation legend
// and the place-name search, with a stand-in library; without it they are not offered.
#include "FakeDialogLibrary.h"
#include "MapViewFixture.h"
#include "tests/support/TestPaths.h"

#include "platform/sys/LibraryLoader.h"
#include "platform/sys/ProfileStore.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/seam/UiScript.h"
#include "platform/ui/windows/WindowImpl.h"

#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <vector>

namespace {

using namespace viewtest;

class MapViewWithDialogs : public MapView {
protected:
    void BeforeDocument() override { UseFakeDialogLibrary(); }
    static std::string Log() { return FakeDialogLibraryLog(); }
};

TEST_F(MapViewWithDialogs, ThePlaceNameSearchIsOfferedOnSheetMapsAndCheckedWhileResultsAreHeld)
{
    // Each tuple holds the map type, the held result count, the expected enabled state and the
    // expected check. Map type 1 enables the search and checks it only with 12 results held. Map
    // type 2 disables it, and with 0 results its check stays 0.
    for (const auto& [mapType, results, enabled, checked] :
         {std::tuple{1, 0, true, 0}, std::tuple{1, 12, true, 1}, std::tuple{2, 0, false, 0}}) {
        doc->position.m_nMapType = mapType;
        doc->search.m_nResultCount = results;
        // The menu command and its popup twin must give the same answer for every case.
        for (int id : {ID_PLACE_NAME_SEARCH, ID_PLACE_NAME_SEARCH_POPUP}) {
            vd::CmdUI ui(id);
            ASSERT_TRUE(view->routeUpdate(ui));
            // value_or(true) counts a command whose update handler never set enabled as offered,
            // and value_or(0) counts an untouched check as unchecked.
            EXPECT_EQ(ui.enabled.value_or(true), enabled) << id;
            EXPECT_EQ(ui.checked.value_or(0), checked) << id;
        }
    }
}

TEST_F(MapViewWithDialogs, TheDialogCommandsAreOfferedWhenTheirDialogsAreThere)
{
    // Only the map figure is set here; with the dialog library loaded, all three commands are
    // expected to come out enabled.
    doc->position.m_nMapFigure = 1;
    for (int id : {ID_SLIDE_SHOW_SETTINGS, ID_ELEVATION_LEGEND, ID_ELEVATION_LEGEND_POPUP}) {
        vd::CmdUI ui(id);
        ASSERT_TRUE(view->routeUpdate(ui));
        EXPECT_TRUE(ui.enabled.value_or(true)) << id;
    }
}

// With the built dialog library, a command is offered exactly when the library exports its dialog.
TEST_F(MapView, DialogCommandsAreOfferedOnlyWhenTheBuiltLibraryHasTheirDialogs)
{
    // With map type and figure both at 1, the test expects enabling to follow the dialog's export
    // alone.
    doc->position.m_nMapType = 1;
    doc->position.m_nMapFigure = 1;
    const struct {
        const char* dialog;
        std::vector<int> commands;
    } kDialogs[] = {
        {"OnSlideSet", {ID_SLIDE_SHOW_SETTINGS}},
        {"OnLegendElevetion", {ID_ELEVATION_LEGEND, ID_ELEVATION_LEGEND_POPUP}},
        {"OnGnpfRetrieveSet", {ID_PLACE_NAME_SEARCH, ID_PLACE_NAME_SEARCH_POPUP}},
    };
    for (const auto& [dialog, commands] : kDialogs) {
        // The expectation is taken from a direct lookup of the dialog's name in the built library,
        // so the test holds for a build that exports the entry point and for one that does not.
        const bool exported = vd::LibraryLoader::symbol("TOVENDLG.DLL", dialog) != nullptr;
        for (int id : commands) {
            vd::CmdUI ui(id);
            ASSERT_TRUE(view->routeUpdate(ui));
            EXPECT_EQ(ui.enabled.value_or(true), exported) << dialog << " " << id;
        }
    }
}

TEST_F(MapViewWithDialogs, SlideShowSettingsTakeTheSevenFieldsAndStoreTheJpegChoice)
{
    // Eight '|'-separated fields are passed through VD_FAKE_SLIDE_ANSWER. The checks below read
    // them in order: play option 2, interval 8, size 3, memo OFF, play mode MANUAL (stored in both
    // the document and the view), show seconds off, locator LOC and JPEG choice off.
    setenv("VD_FAKE_SLIDE_ANSWER", "2|8|3|OFF|MANUAL|off|LOC|off", 1);
    view->OnSlideShowSettings();
    // The log records the arguments the dialog was opened with, which are the values the view held
    // before this call and not the answer.
    EXPECT_EQ(Log(), "OnSlideSet(3,5,2,ON,AUTO,on,,on);");
    EXPECT_EQ(view->State().m_nAlbumPlayOption, 2);
    EXPECT_EQ(view->State().m_nPageInterval, 8);
    EXPECT_EQ(view->State().m_nSlideSize, 3);
    EXPECT_EQ(view->State().m_strSlideMemo, "OFF");
    EXPECT_EQ(doc->entry.m_strSlidePlayMode, "MANUAL");
    EXPECT_EQ(view->State().m_strPlayMode, "MANUAL");
    EXPECT_EQ(view->State().m_strShowSeconds, "off");
    EXPECT_EQ(view->State().m_strSlideLocator, "LOC");
    EXPECT_EQ(view->State().m_strJpgInSlide, "off");
    // The JPEG choice is also written to the profile's System section; the "?" default makes a
    // missing key fail the check.
    EXPECT_EQ(vd::ProfileStore().getString("System", "JPGinSlide", "?"), "off");

    // Cancel, and an answer short of its fields, change nothing.
    for (const char* answer : {"", "1|2|3|"}) {
        // Both answers are checked against the 2 and 8 stored by the first call, so any change
        // would show.
        setenv("VD_FAKE_SLIDE_ANSWER", answer, 1);
        view->OnSlideShowSettings();
        EXPECT_EQ(view->State().m_nAlbumPlayOption, 2) << answer;
        EXPECT_EQ(view->State().m_nPageInterval, 8) << answer;
    }
}

TEST_F(MapViewWithDialogs, TheElevationLegendShowsTheCurrentColourSet)
{
    // Palette number, palette folder and lake colour are expected in the log in that order, with
    // the colour written as the integer vd::RGB returns.
    doc->colours.m_nPaletteNo = 2;
    doc->folders.m_strPaletteDir = "Z:\\pal\\";
    doc->colours.m_crLakeColour = vd::RGB(0, 255, 255);
    // Routing the popup's command id, rather than calling the handler, also exercises the command
    // mapping.
    view->routeCommand(ID_ELEVATION_LEGEND_POPUP);
    EXPECT_EQ(Log(), "OnLegendElevetion(2,Z:\\pal\\," + std::to_string(vd::RGB(0, 255, 255)) + ");");
}

} // namespace

namespace {

class MapViewWithoutDovanne : public viewtest::MapView {
protected:
    void BeforeDocument() override
    {
        // The library is pointed at a path that does not exist before the document is built, so
        // the document's own load attempt fails.
        ASSERT_TRUE(vd::LibraryLoader::setOverride("Dovanne.dll", "/nonexistent/libdovanne.so"));
        // A script installed at this point captures the document's message boxes apart from the
        // view's script.
        documentScript = vd::ui::Script::install();
    }
    std::shared_ptr<vd::ui::Script> documentScript;
};

TEST_F(MapViewWithoutDovanne, DocumentAndViewGiveTheSameAdviceWhereTheLibraryBelongs)
{
    // Exactly one box from each: the document's failed load and the view's.
    ASSERT_EQ(documentScript->messageBoxes().size(), 1u);
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    for (const auto* box : {&documentScript->messageBoxes()[0], &script->messageBoxes()[0]}) {
        EXPECT_EQ(box->text, "Can't load Dovanne.dll. The dynamic link library must be in the folder of the "
                             "program (libdovanne.so).");
        // Only the icon bits, masked with MB_ICONMASK, are compared, so button flags in the style
        // do not matter.
        EXPECT_EQ(box->style & vd::MB_ICONMASK, vd::MB_ICONEXCLAMATION);
    }
}

} // namespace

// The search command runs the built library's conditions dialog and hands its answer on: the
// document keeps the conditions and asks for the repaint that searches (the dialog's closing
// does not repaint the view).
TEST_F(MapView, ThePlaceNameSearchTakesTheAnswerOfTheConditionsDialog)
{
    doc->position.m_nMapType = 1;
    doc->environment.m_strAnnotationTable = "D:\\GNPF\\ANNOTATION.CSV";
    // Dialog 170 of TOVENDLG is answered on its page 171: texts are picked in combos 1001 and
    // 1002, text is typed into 1004, then OK is clicked.
    script->answerDialog("TOVENDLG", 170, [](vd::DialogDriver& d) {
        vd::DialogDriver page = d.page(171);
        page.selectComboText(1001, "自然地名");
        page.selectComboText(1002, "山地");
        page.setText(1004, "岳");
        d.click(vd::IDOK);
    });
    // Clearing needsDraw means that a pending repaint seen after the command must have been asked
    // for by the command itself.
    view->impl()->needsDraw = false; // the picture on screen is drawn
    ASSERT_TRUE(view->routeCommand(ID_PLACE_NAME_SEARCH));
    EXPECT_TRUE(view->IsRepaintPending());
    // The numbers are the dialog's answers as the document stores them. The texts are the combo
    // choices and the typed text as given. "GNPF" is the request word that the repaint looks for.
    EXPECT_EQ(doc->search.m_nGnpfValue0, 0);
    EXPECT_EQ(doc->search.m_nGnpfValue3, 3);
    EXPECT_EQ(doc->search.m_nGnpfValue4, 1);
    EXPECT_EQ(doc->search.m_nGnpfValue5, -1);
    EXPECT_EQ(doc->search.m_strGnpfText1, "自然地名");
    EXPECT_EQ(doc->search.m_strGnpfText2, "山地");
    EXPECT_EQ(doc->search.m_strGnpfRest, "岳");
    EXPECT_EQ(doc->search.m_strPlaceNameState, "GNPF");
}

namespace {

using namespace viewtest;

TEST_F(MapView, ATrackChosenWithItsStartMapShowsTheSheetWhereItStarts)
{
    // The bundled track from the palace to Ueno starts on the sheet 東京.
    std::filesystem::create_directories(doctest::Home() / "TRACK");
    // The sample track is copied into the home TRACK folder and registered as TrackList/Track1
    // under the application folder's path, so the track dialog finds it as the first entry.
    std::filesystem::copy_file(vd::test::sampleDataDir() + "/TRACK/sample.pot", doctest::Home() / "TRACK/sample.pot",
                               std::filesystem::copy_options::overwrite_existing);
    vd::ProfileStore().writeString("TrackList", "Track1", doc->folders.m_strAppDir + "TRACK\\sample.pot");
    PastFirstPaint();
    // The sheet 京都及大阪 is looked up and drawn first, so the track's start sheet must replace a
    // sheet that is already on screen.
    doc->position.m_strMapName = "京都及大阪";
    doc->FindSheetByName(doc->position.m_strMapName, doc->folders.m_strSheetIndexFile);
    doc->position.m_nMapType = 1;
    doc->position.m_nMapFrame = 2;
    doc->position.m_nMapMode = 9;
    doc->repaint.m_nMapDisplayMode = 5;
    Repaint();
    doc->tracks.m_nTrackDisplay = 1;
    // Dialog 176 picks entry 0 in combo 1269 and clicks button 1074 before OK.
    script->answerDialog(176, [](vd::DialogDriver& d) {
        d.selectCombo(1269, 0);
        d.click(1074);
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(frame->ExecuteCommand(ID_TRACKS));
    // Two repaints run after the command before the result is checked.
    Repaint();
    Repaint();
    // Only the part of the map name before the first space is compared.
    EXPECT_EQ(doc->position.m_strMapName.substr(0, doc->position.m_strMapName.find(' ')), "東京");
    EXPECT_EQ(doc->position.m_nMapType, 1) << "a sheet map, not the overview";
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    // The first seven characters of the third map entry are compared.
    EXPECT_EQ(doc->position.m_astrMapEntry[2].substr(0, 7), "35.2000");
}

} // namespace
