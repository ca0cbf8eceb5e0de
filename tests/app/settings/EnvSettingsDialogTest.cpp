// The environment settings dialog run by the document's command and answered through the script:
// what each page shows and changes, which profile keys OK writes, when the map is redrawn.
#include "SettingsTestSupport.h"

#include "app/settings/EnvAreaSearchPage.h"
#include "app/settings/EnvEditorViewerPage.h"
#include "app/settings/EnvMapPage.h"
#include "app/settings/EnvSearchPage.h"
#include "app/settings/EnvSettingsDialog.h"
#include "app/settings/EnvSettingsValues.h"
#include "app/settings/EnvTextPicturePage.h"
#include "app/settings/EnvironmentSettingsCommand.h"
#include "app/settings/KeywordDialog.h"
#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/filedialogs/FileDialog.h"
#include "tests/support/ControlPlaces.h"

namespace {

using namespace settingstest;

using EnvSettings = SettingsDialogTest;

TEST_F(EnvSettings, FirstOpeningWritesThePlaceNameListAndALargerBlockRedraws)
{
    // The place-name list file must not exist yet, so the byte check after OK shows that this
    // first opening created it.
    ASSERT_FALSE(fs::exists(Home() / "PNTFILE.DAT"));
    // The flag is set so the end of the run can see it cleared to 0 by the redraw that the changed
    // block causes.
    doc->repaint.m_bMapOnScreen = 1;
    // Starts at -1 so a dialog answer that never runs fails the check for 1 instead of passing on
    // a default value.
    int layerDialogOpen = -1;
    script->answerDialog(CDlgEnvSettings::IDD, [&](vd::DialogDriver& d) {
        // This is read while the dialog is up. The layer-dialog flag is 1 during the dialog and
        // back to 0 once the command returns.
        layerDialogOpen = doc->repaint.m_bLayerDialogOpen;
        EXPECT_EQ(d.caption(), "環境設定");
        EXPECT_FALSE(d.isChecked(envsettingsids::IDC_START_AS_LEFT))
            << "the start-up check box of the dialog, not the page's radio";
        // On a first opening the map page is the shown tab, which is why its one-sheet radio is
        // visible here.
        vd::DialogDriver map = d.page(CDlgEnvMap::IDD);
        EXPECT_TRUE(map.isVisible(envmapids::IDC_ONE_SHEET));
        EXPECT_TRUE(map.isChecked(envmapids::IDC_BLOCK_3X3));
        EXPECT_TRUE(map.isChecked(envmapids::IDC_BY_JAPAN_MAP));
        EXPECT_TRUE(map.isChecked(envmapids::IDC_PORTRAIT));
        EXPECT_TRUE(map.isChecked(envmapids::IDC_PREFECTURE_ONLY));
        EXPECT_EQ(map.text(envmapids::IDC_PLACE_NAME_FILE), app + "placenmn.dat");
        // Choosing 5x5 over the default 3x3 gives frame 2, map mode 25 and display mode 5 after
        // OK. The next test's 3x3 gives map mode 9, so the mode equals the block side squared in
        // both cases.
        map.click(envmapids::IDC_BLOCK_5X5);
        d.click(vd::IDOK);
    });
    // The profile is snapshotted before the command, so ChangedKeys reports only what this OK
    // wrote.
    const auto before = ProfileValues();
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));

    // The file holds the place-name path from the map page, converted to CP932 and followed by a
    // CRLF.
    EXPECT_EQ(ReadBytes(Home() / "PNTFILE.DAT"), vd::utf8ToCp932(app + "placenmn.dat") + "\r\n");
    EXPECT_EQ(layerDialogOpen, 1);
    EXPECT_EQ(doc->repaint.m_bLayerDialogOpen, 0);
    EXPECT_EQ(doc->position.m_nMapFrame, 2);
    EXPECT_EQ(doc->position.m_nMapMode, 25);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);
    // updates counts redraws, and one OK with a changed block gives exactly one.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(ChangedKeys(before, ProfileValues()).empty()) << "the number of sheets has no key of its own";
}

TEST_F(EnvSettings, TheBlockStartsFromTheProfileAndAChangedFrameIsWritten)
{
    // A profile MapFrame of 1 makes the dialog open on one sheet, although the document's frame
    // was not set to 1 here.
    profile.writeInt("System", "MapFrame", 1);
    script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        EXPECT_TRUE(d.page(CDlgEnvMap::IDD).isChecked(envmapids::IDC_ONE_SHEET));
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
    EXPECT_EQ(doc->position.m_nMapFrame, 1);
    // OK sets both the frame and its second copy, and also writes MapFrame.
    EXPECT_EQ(doc->position.m_nMapFrameCopy2, 1);
    EXPECT_EQ(profile.getInt("System", "MapFrame", 0), 1);
    EXPECT_EQ(updates, 1);

    // Back to a block: frame 2 again, written, redrawn.
    script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        // Going back to a block gives frame 2 and map mode 9 (3x3), writes MapFrame 2, and adds a
        // second redraw.
        d.page(CDlgEnvMap::IDD).click(envmapids::IDC_BLOCK_3X3);
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
    EXPECT_EQ(doc->position.m_nMapFrame, 2);
    EXPECT_EQ(doc->position.m_nMapMode, 9);
    EXPECT_EQ(profile.getInt("System", "MapFrame", 0), 2);
    EXPECT_EQ(updates, 2);
}

TEST_F(EnvSettings, OnlyTheEditorChangedWritesEditerInLowerCaseAndRedrawsNothing)
{
    // The viewer is kept so the end of the run can show that neither typing nor a cancelled picker
    // changed it.
    const std::string viewer = doc->environment.m_strViewer;
    // Queued file-dialog answers are used in order: the editor picker gets this path, and the
    // viewer picker that follows is cancelled.
    script->answerFileDialog("Z:\\Opt\\Tools\\GEdit.EXE");
    script->cancelFileDialog();
    script->answerDialog(CDlgEnvSettings::IDD, [&](vd::DialogDriver& d) {
        // Tab index 2 is the editor/viewer page, and the same index is what m_nEnvDialogTab holds
        // after OK.
        d.selectTab(envsettingsids::IDC_TABS, 2);
        vd::DialogDriver ev = d.page(CDlgEnvEditorViewer::IDD);
        EXPECT_TRUE(ev.isVisible(enveditorviewerids::IDC_EDITOR));
        // Typed text is not what OK stores. Only the editor path that came through the picker
        // changes, while the viewer keeps its old value despite the typed "typed.exe".
        ev.setText(enveditorviewerids::IDC_EDITOR, "typed.exe");
        ev.setText(enveditorviewerids::IDC_VIEWER, "typed.exe");
        ev.click(enveditorviewerids::IDC_PICK_EDITOR);
        // The picked path comes back in lower case, for example "Z:\Opt\Tools\GEdit.EXE" becomes
        // "z:\opt\tools\gedit.exe".
        EXPECT_EQ(ev.text(enveditorviewerids::IDC_EDITOR), "z:\\opt\\tools\\gedit.exe");
        ev.click(enveditorviewerids::IDC_PICK_VIEWER);
        EXPECT_EQ(ev.text(enveditorviewerids::IDC_VIEWER), "typed.exe")
            << "a cancelled picker leaves the edit as it was";
        d.click(vd::IDOK);
    });
    const auto before = ProfileValues();
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));

    // Only the editor key changes; its name is spelled "Editer" in the profile.
    EXPECT_EQ(ChangedKeys(before, ProfileValues()), (std::set<std::string>{"system/editer"}));
    EXPECT_EQ(profile.getString("System", "Editer"), "z:\\opt\\tools\\gedit.exe");
    EXPECT_EQ(doc->environment.m_strEditor, "z:\\opt\\tools\\gedit.exe");
    EXPECT_EQ(doc->environment.m_strViewer, viewer) << "typing changed nothing, the cancel neither";
    // Changing the editor redraws nothing, and the tab last shown is remembered.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(doc->environment.m_nEnvDialogTab, 2);
    ASSERT_EQ(script->fileDialogs().size(), 2u);
    // File dialogs are recorded in call order, so entry 0 is the editor picker: an open dialog for
    // existing .exe files.
    const auto& editorPick = script->fileDialogs()[0];
    EXPECT_TRUE(editorPick.open);
    EXPECT_EQ(editorPick.filter, "ｴﾃﾞｨﾀｰ (*.exe)|*.exe|All files (*.*)|*.*||");
    EXPECT_EQ(editorPick.defaultExt, "exe");
    EXPECT_EQ(editorPick.initialName, "*.exe");
    EXPECT_NE(editorPick.flags & vd::OFN_FILEMUSTEXIST, 0u);
    EXPECT_EQ(script->fileDialogs()[1].filter, "画像ﾋﾞｭｰﾜ (*.exe)|*.exe|All files (*.*)|*.*||");
    EXPECT_EQ(script->beeps(), 2);
}

TEST_F(EnvSettings, BrightnessButtonsStopAtTenAndOneAndTheTextReadsAsAtoi)
{
    using envtextpictureids::IDC_BRIGHTER;
    using envtextpictureids::IDC_DARKER;
    // Each step holds the text typed into the brightness edit, the buttons then pressed in order,
    // and the text expected afterwards.
    struct Step {
        const char* typed;
        std::vector<int> clicks; // brighter or darker
        const char* shown;
    };
    // Traced: "9" with three brighter clicks reaches 10 and stops there. "2" with three darker
    // clicks stops at 1. "15" brighter stays 15 because brighter is refused at 10 or above, while
    // "15" darker gives 14. "" reads as 0, so brighter gives 1. "abc" reads as 0, darker is
    // refused at 1 or below, and the text is left untouched.
    const Step steps[] = {
        {"9", {IDC_BRIGHTER, IDC_BRIGHTER, IDC_BRIGHTER}, "10"},
        {"2", {IDC_DARKER, IDC_DARKER, IDC_DARKER}, "1"},
        {"15", {IDC_BRIGHTER}, "15"},
        {"15", {IDC_DARKER}, "14"},
        {"", {IDC_BRIGHTER}, "1"},
        {"abc", {IDC_DARKER}, "abc"},
    };
    script->answerDialog(CDlgEnvSettings::IDD, [&](vd::DialogDriver& d) {
        d.selectTab(envsettingsids::IDC_TABS, 1);
        vd::DialogDriver page = d.page(CDlgEnvTextPicture::IDD);
        // The page opens showing the stored background brightness.
        EXPECT_EQ(page.text(envtextpictureids::IDC_BRIGHTNESS), "6");
        for (const Step& s : steps) {
            page.setText(envtextpictureids::IDC_BRIGHTNESS, s.typed);
            for (int id : s.clicks)
                page.click(id);
            EXPECT_EQ(page.text(envtextpictureids::IDC_BRIGHTNESS), s.shown) << s.typed;
        }
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
    // OK reads the last text "abc" with atoi as 0, stores it and writes it.
    EXPECT_EQ(doc->environment.m_nBmpBackground, 0) << "\"abc\" reads as 0";
    EXPECT_EQ(profile.getInt("System", "BmpBackground", -1), 0);
}

TEST_F(EnvSettings, EveryPageChangesItsValuesAndOkWritesOnlyTheKeysThatChanged)
{
    // -5 is neither 0 nor -9999, so the search page shows the -999 item (OutputElevationItem(-5)
    // is 1).
    doc->environment.m_nOutputElevation = -5;
    script->answerDialog(CDlgEnvSettings::IDD, [&](vd::DialogDriver& d) {
        // This is the dialog's own check box, not a page control. After OK it becomes
        // StartWhiteMap "on".
        d.click(envsettingsids::IDC_START_AS_LEFT);
        vd::DialogDriver map = d.page(CDlgEnvMap::IDD);
        // These map-page choices end up only in document members (sheet select "DIALOG", screen 1,
        // neighbours data 1); no profile key changes for them.
        map.click(envmapids::IDC_BY_DIALOG);
        map.click(envmapids::IDC_MONITOR_SIZE);
        map.click(envmapids::IDC_NEIGHBOURS_TOO);

        d.selectTab(envsettingsids::IDC_TABS, 1);
        vd::DialogDriver text = d.page(CDlgEnvTextPicture::IDD);
        EXPECT_TRUE(text.isChecked(envtextpictureids::IDC_TEXT_AREA));
        EXPECT_TRUE(text.isChecked(envtextpictureids::IDC_TEXT_WITH_PICTURE));
        EXPECT_TRUE(text.isChecked(envtextpictureids::IDC_COLOUR_TEXT_AREA));
        EXPECT_TRUE(text.isChecked(envtextpictureids::IDC_JPEG_BY_PROGRAM));
        EXPECT_TRUE(text.isChecked(envtextpictureids::IDC_PICTURE_PLAIN));
        // Text in a dialog, no text with pictures, no colour behind the text area, JPEG not done
        // by the program, and pictures in a dialog, which is position 2.
        text.click(envtextpictureids::IDC_TEXT_DIALOG);
        text.click(envtextpictureids::IDC_TEXT_WITH_PICTURE);
        text.click(envtextpictureids::IDC_COLOUR_TEXT_AREA);
        text.click(envtextpictureids::IDC_JPEG_BY_PROGRAM);
        text.click(envtextpictureids::IDC_PICTURE_DIALOG);

        d.selectTab(envsettingsids::IDC_TABS, 3);
        vd::DialogDriver area = d.page(CDlgEnvAreaSearch::IDD);
        EXPECT_TRUE(area.isChecked(envareasearchids::IDC_AREA_SEARCH));
        EXPECT_EQ(area.text(envareasearchids::IDC_SIZE_LABEL), ")  直径(Km)");
        EXPECT_EQ(area.text(envareasearchids::IDC_SIZE_KM), "50");
        // The unit label follows the shape: square shows an edge length, circle shows a diameter.
        area.click(envareasearchids::IDC_SQUARE);
        EXPECT_EQ(area.text(envareasearchids::IDC_SIZE_LABEL), ")  辺長(Km)");
        area.click(envareasearchids::IDC_CIRCLE);
        EXPECT_EQ(area.text(envareasearchids::IDC_SIZE_LABEL), ")  直径(Km)");
        area.click(envareasearchids::IDC_SQUARE);
        area.click(envareasearchids::IDC_AREA_SEARCH);
        // The trailing letters are dropped on OK, so "12km" is stored as 12.
        area.setText(envareasearchids::IDC_SIZE_KM, "12km");

        d.selectTab(envsettingsids::IDC_TABS, 4);
        vd::DialogDriver search = d.page(CDlgEnvSearch::IDD);
        EXPECT_EQ(search.text(envsearchids::IDC_ELEVATION), "-999") << "any value but 0 and -9999 shows as -999";
        EXPECT_TRUE(search.isChecked(envsearchids::IDC_HIDE_FOUND_PLACES));
        // Item 2 is the -9999 elevation.
        search.selectCombo(envsearchids::IDC_ELEVATION, 2);
        search.click(envsearchids::IDC_HIDE_FOUND_PLACES);
        d.click(vd::IDOK);
    });
    const auto before = ProfileValues();
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));

    // Many members change, but OK writes only these three keys; all the other changes stay in the
    // document.
    EXPECT_EQ(ChangedKeys(before, ProfileValues()),
              (std::set<std::string>{"system/startwhitemap", "system/backgrandcolor", "system/jpegprocess"}));
    EXPECT_EQ(profile.getString("System", "StartWhiteMap"), "on");
    EXPECT_EQ(doc->environment.m_strStartWhiteMap, "on");
    EXPECT_EQ(doc->environment.m_strSheetSelect, "DIALOG");
    EXPECT_EQ(doc->environment.m_nScreen, 1);
    EXPECT_EQ(doc->environment.m_nPrfMpData, 1);
    EXPECT_EQ(doc->environment.m_strTextAppear, "Dialog");
    EXPECT_EQ(doc->environment.m_strTextWithPicture, "off");
    EXPECT_EQ(doc->environment.m_nBackGrandColor, 0);
    EXPECT_EQ(doc->environment.m_nJpegProcess, 0);
    EXPECT_EQ(doc->environment.m_nPicturePosition, 2);
    EXPECT_EQ(doc->environment.m_nPicturePositionCopy, 2);
    EXPECT_EQ(doc->environment.m_nAreaSearch, 0);
    EXPECT_EQ(doc->environment.m_nAreaShape, 1);
    EXPECT_EQ(doc->environment.m_nAreaSizeKm, 12);
    EXPECT_EQ(doc->environment.m_nOutputElevation, -9999);
    EXPECT_EQ(doc->environment.m_nHideFoundPlaces, 0);
    EXPECT_EQ(doc->environment.m_nEnvDialogTab, 4);
    // None of the changes on these pages causes a redraw.
    EXPECT_EQ(updates, 0);
}

TEST_F(EnvSettings, TheTabIsRememberedOnOkAndCancelChangesNothing)
{
    script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        d.selectTab(envsettingsids::IDC_TABS, 3);
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
    // After OK, tab 3 is stored, and the next opening starts on it.
    ASSERT_EQ(doc->environment.m_nEnvDialogTab, 3);

    const int areaSize = doc->environment.m_nAreaSizeKm;
    script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        // The dialog reopens on the area page, so its size edit is visible and the map page's
        // radio is hidden.
        EXPECT_TRUE(d.page(CDlgEnvAreaSearch::IDD).isVisible(envareasearchids::IDC_SIZE_KM));
        EXPECT_FALSE(d.page(CDlgEnvMap::IDD).isVisible(envmapids::IDC_ONE_SHEET));
        d.page(CDlgEnvAreaSearch::IDD).setText(envareasearchids::IDC_SIZE_KM, "7");
        d.click(envsettingsids::IDC_START_AS_LEFT);
        d.selectTab(envsettingsids::IDC_TABS, 0);
        // Cancel after an edit, the check box and a tab change keeps none of them: no key changes,
        // the tab stays 3, and the layer-dialog flag is still reset to 0.
        d.click(vd::IDCANCEL);
    });
    const auto before = ProfileValues();
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
    EXPECT_TRUE(ChangedKeys(before, ProfileValues()).empty());
    EXPECT_EQ(doc->environment.m_nEnvDialogTab, 3);
    EXPECT_EQ(doc->environment.m_nAreaSizeKm, areaSize);
    EXPECT_EQ(doc->environment.m_strStartWhiteMap, "off");
    EXPECT_EQ(doc->repaint.m_bLayerDialogOpen, 0);
}

TEST_F(EnvSettings, TableButtonsPickCsvFilesInLowerCase)
{
    // The two answers go to the annotation picker and then the facility picker, in that order.
    script->answerFileDialog("Z:\\Data\\Chimei\\Tyuuki.CSV");
    script->answerFileDialog("Z:\\Data\\Chimei\\Koukyou.csv");
    script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        d.selectTab(envsettingsids::IDC_TABS, 4);
        vd::DialogDriver search = d.page(CDlgEnvSearch::IDD);
        // Typed text is replaced by the picker's lower-cased result.
        search.setText(envsearchids::IDC_ANNOTATION_TABLE, "typed.csv");
        search.click(envsearchids::IDC_PICK_ANNOTATION);
        search.click(envsearchids::IDC_PICK_FACILITY);
        EXPECT_EQ(search.text(envsearchids::IDC_ANNOTATION_TABLE), "z:\\data\\chimei\\tyuuki.csv");
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
    // OK writes both tables under the keys Tyuuki and Koukyou.
    EXPECT_EQ(profile.getString("System", "Tyuuki"), "z:\\data\\chimei\\tyuuki.csv");
    EXPECT_EQ(profile.getString("System", "Koukyou"), "z:\\data\\chimei\\koukyou.csv");
    ASSERT_EQ(script->fileDialogs().size(), 2u);
    EXPECT_EQ(script->fileDialogs()[0].filter, "CSV (*.csv)|*.csv|All files (*.*)|*.*||");
    EXPECT_EQ(script->fileDialogs()[0].defaultExt, "csv");
    EXPECT_EQ(script->fileDialogs()[0].initialName, "*.csv");
}

TEST_F(EnvSettings, KeywordsAreWrittenAtOnceAndTheMembersFollowOnlyOnOk)
{
    // The field offsets map to keys: IDC_FIRST_KEY is Key1, IDC_FIRST_CATEGORY is Ctgry0, and
    // IDC_FIRST_COUNT + 2 is KeyCount3, which is m_anKeyCount[2].
    auto keywordAnswer = [&](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "キーワードの設定");
        EXPECT_EQ(d.text(keywordids::IDC_FIRST_KEY), "寺");
        EXPECT_EQ(d.text(keywordids::IDC_FIRST_COUNT + 2), "3");
        EXPECT_EQ(d.text(keywordids::IDC_FIRST_CATEGORY + 3), "博物館");
        d.setText(keywordids::IDC_FIRST_KEY, "城");
        d.setText(keywordids::IDC_FIRST_CATEGORY, "名所");
        // A count of 2.5 fails the whole-number parse. A message box is shown and the dialog stays
        // open until a count such as -4, negative but whole, is accepted.
        d.setText(keywordids::IDC_FIRST_COUNT + 2, "2.5");
        d.click(vd::IDOK);
        EXPECT_FALSE(d.ended()) << "a count that is no whole number keeps the dialog open";
        ASSERT_FALSE(script->messageBoxes().empty());
        EXPECT_EQ(script->messageBoxes().back().text, vd::kParseIntMessage);
        d.setText(keywordids::IDC_FIRST_COUNT + 2, "-4");
        d.click(vd::IDOK);
    };
    script->answerDialog(CDlgKeyword::IDD, keywordAnswer);
    script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        d.selectTab(envsettingsids::IDC_TABS, 1);
        d.page(CDlgEnvTextPicture::IDD).click(envtextpictureids::IDC_KEYWORDS);
        // The keyword dialog's OK has already saved its fields; cancelling the outer dialog does
        // not undo that write.
        d.click(vd::IDCANCEL);
    });
    const auto before = ProfileValues();
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
    // Exactly the three edited keyword fields were written, while the document members keep their
    // old values.
    EXPECT_EQ(ChangedKeys(before, ProfileValues()),
              (std::set<std::string>{"system/key1", "system/ctgry0", "system/keycount3"}));
    EXPECT_EQ(profile.getString("System", "Key1"), "城");
    EXPECT_EQ(profile.getInt("System", "KeyCount3", 0), -4);
    EXPECT_EQ(doc->environment.m_strKey1, "寺") << "the environment settings were cancelled";
    EXPECT_EQ(doc->environment.m_anKeyCount[2], 3);

    // The second keyword dialog loads from the profile, so it shows the saved "城" and "-4", not
    // the unchanged members.
    script->answerDialog(CDlgKeyword::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(keywordids::IDC_FIRST_KEY), "城") << "the keyword dialog shows the words as saved";
        EXPECT_EQ(d.text(keywordids::IDC_FIRST_COUNT + 2), "-4");
        d.setText(keywordids::IDC_FIRST_KEY + 1, "城址");
        d.click(vd::IDOK);
    });
    script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        d.selectTab(envsettingsids::IDC_TABS, 1);
        d.page(CDlgEnvTextPicture::IDD).click(envtextpictureids::IDC_KEYWORDS);
        // This time the outer OK copies every saved keyword, category and count into the members.
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
    EXPECT_EQ(doc->environment.m_strKey1, "城");
    EXPECT_EQ(doc->environment.m_strKey2, "城址");
    EXPECT_EQ(doc->environment.m_strCtgry0, "名所");
    EXPECT_EQ(doc->environment.m_anKeyCount[2], -4);
    EXPECT_EQ(profile.getString("System", "Key1"), "城") << "its OK writes no older word back";

    // The environment dialog's own OK follows the saved words, also without the keyword dialog.
    SaveFromAnotherWindow("System", "Key3", "塔");
    script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) { d.click(vd::IDOK); });
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
    EXPECT_EQ(doc->environment.m_strKey3, "塔");
    EXPECT_EQ(profile.getString("System", "Key3"), "塔");
}

// Another window of the program saved its own settings after this run read the profile.
TEST_F(EnvSettings, AnotherWindowsSettingsShowAndStayWhenThisOneIsLeftAsShown)
{
    // The document and the other window both say one sheet, so leaving the radio as shown keeps
    // MapFrame "1".
    doc->position.m_nMapFrame = 1; // this run shows one sheet
    SaveFromAnotherWindow("System", "MapFrame", "1");
    // The keyword dialog here edits only count 3, so Key1 keeps the other window's "塔" rather than
    // the value this run loaded.
    SaveFromAnotherWindow("System", "Key1", "塔");
    script->answerDialog(CDlgKeyword::IDD, [](vd::DialogDriver& d) {
        d.setText(keywordids::IDC_FIRST_COUNT + 2, "5");
        d.click(vd::IDOK);
    });
    script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        EXPECT_TRUE(d.page(CDlgEnvMap::IDD).isChecked(envmapids::IDC_ONE_SHEET)) << "the profile's block as saved";
        d.selectTab(envsettingsids::IDC_TABS, 1);
        d.page(CDlgEnvTextPicture::IDD).click(envtextpictureids::IDC_KEYWORDS);
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
    const auto saved = ProfileValues();
    EXPECT_EQ(saved.at("system/mapframe"), "1");
    EXPECT_EQ(saved.at("system/key1"), "塔") << "a keyword left as shown keeps the other window's";
    EXPECT_EQ(saved.at("system/keycount3"), "5");
    EXPECT_EQ(doc->position.m_nMapFrame, 1);
}

TEST(EnvSettingsValues, ElevationItemsAndBrightnessSteps)
{
    // Only 0 and -9999 have items of their own (0 and 2); any other value, such as -5, maps to
    // item 1.
    EXPECT_EQ(OutputElevationItem(0), 0);
    EXPECT_EQ(OutputElevationItem(-999), 1);
    EXPECT_EQ(OutputElevationItem(-5), 1);
    EXPECT_EQ(OutputElevationItem(-9999), 2);
    // Each item converts to an elevation and back to the same item.
    for (int item : {0, 1, 2})
        EXPECT_EQ(OutputElevationItem(*OutputElevationOfItem(item)), item);
    EXPECT_EQ(OutputElevationOfItem(-1), std::nullopt) << "no item chosen";
    EXPECT_EQ(SteppedBrightness("10", 1), std::nullopt);
    EXPECT_EQ(SteppedBrightness("1", -1), std::nullopt);
    // atoi skips the leading blank and stops at "x", so 7 steps up to 8.
    EXPECT_EQ(SteppedBrightness(" 7x", 1), 8) << "atoi: leading blanks and digits";
    // A value below the range may still step up; only 10 or above blocks brighter.
    EXPECT_EQ(SteppedBrightness("-3", 1), -2);
}

} // namespace

namespace {

// The size of the search area reads as one line: "(", the number, ")  直径(Km)" (the closing text
// once stood alone on the line below).
TEST_F(EnvSettings, TheAreaSizeStandsOnOneLineBetweenItsBrackets)
{
    script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        d.selectTab(1144, 3);
        vd::DialogDriver area = d.page(CDlgEnvAreaSearch::IDD);
        const vd::Rect field = area.control(1145).GetWindowRect();
        const vd::Rect unit = area.control(1156).GetWindowRect();
        // The "(" label is found by its text and must exist for the placement checks.
        const auto open = controlplaces::labelPlace(area.dialog(), "(");
        ASSERT_TRUE(open);
        // All three controls lie on one row, left to right without overlap: the "(" ends before
        // the field starts, and the field ends before the unit label starts.
        EXPECT_TRUE(controlplaces::onOneLine(*open, field));
        EXPECT_TRUE(controlplaces::onOneLine(unit, field));
        EXPECT_LE(open->right, field.left);
        EXPECT_LE(field.right, unit.left);
        // No control on the area page is cut off by its bounds.
        EXPECT_TRUE(area.clippedControls().empty());
        // Cancel keeps this check free of any writes.
        d.click(vd::IDCANCEL);
    });
    ASSERT_TRUE(doc->runOwnCommand(ID_ENVIRONMENT_SETTINGS));
}

} // namespace
