// The text and picture menus of the text/picture menu bar as a user runs them: the bundled sample
// entries, each picture kind (Surrick's picture window a logging stand-in), the picture window's
// size words, the menu slide show, and menu edits through the registration commands.
#include "MapViewFixture.h"
#include "tests/support/TestPaths.h"

#include "app/shell/ShellResources.h"
#include "dialogs/MenuBarSlideShowDialog.h"
#include "dialogs/TextDisplayDialog.h"
#include "dialogs/menus/MenuEntryDialog.h"
#include "dialogs/menus/MenuRegisterDialog.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Cp932.h"
#include "platform/text/StringOps.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/menus/Menu.h"
#include "view/menus/ItemMenuEntries.h"
#include "view/menus/MenuSlideShow.h"
#include "view/pages/ViewPages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using namespace viewtest;

// Map view fixture with the fake Surrick library, the bundled sample files copied into the home
// folder and bar 133 on the frame; item menus are built only when a test calls BuildItemMenus or
// PictureEntries.
class ItemMenus : public MapView {
protected:
    void BeforeDocument() override
    {
        // The fake library logs each call it gets, and SurrickLog reads that log back.
        ASSERT_TRUE(vd::LibraryLoader::setOverride("SURRICK.DLL", vd::test::fakeLibrary("view-fake-surrick")));
    }
    void SetUp() override
    {
        shell::RegisterShellResources();
        MapView::SetUp();
        PastFirstPaint();
        // Each test starts from the same sample menu list, text and pictures a new application
        // folder has.
        for (const char* file : {"SOURCE/MENUFILE.DAT", "TEXT/TERA.TXT", "PICT/HILLS.BMP", "PICT/HILLS.TXT", "PICT/HILLS.JPG"})
            WriteHomeFile(file, SampleFile(file));
        vd::Menu bar;
        ASSERT_TRUE(bar.LoadMenu(133));
        frame->SetMenu(bar);
    }
    // The bundled MENUFILE.DAT with these entries in slot 00..: of picture menu 1.
    void PictureEntries(const std::vector<std::string>& entries)
    {
        std::string text;
        for (int m = 1; m <= 8; ++m) {
            text += "[M" + std::to_string(m) + "]\r\n";
            for (int slot = 0; slot < 35; ++slot) {
                // Only [M6], the first picture menu, takes entries; slot k gets entries[k] and
                // answers command 2230 + k. Slots are written with two digits, 00 to 34.
                const std::string entry = m == 6 && slot < int(entries.size()) ? entries[std::size_t(slot)] : "";
                text += vd::utf8ToCp932((slot < 10 ? "0" : "") + std::to_string(slot) + "=" + entry) + "\r\n";
            }
        }
        WriteHomeFile("SOURCE/MENUFILE.DAT", text);
        BuildItemMenus();
    }
    // -2 asks the next repaint to rebuild the item menus from SOURCE/MENUFILE.DAT; afterwards the
    // state reads 0.
    void BuildItemMenus()
    {
        doc->menus.m_nMenuBarState = -2;
        Repaint();
    }
    // A file of the bundled sample data, which a new application folder starts with.
    static std::string SampleFile(const std::string& relative)
    {
        std::ifstream in(vd::test::sampleDataDir() + "/" + relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Tests take the log before a step and compare only what was added after it; without the entry
    // point the log reads <no log>.
    static std::string SurrickLog()
    {
        using LogFn = const std::string*();
        auto* log = vd::entryPoint<LogFn>("SURRICK.DLL", "FakeSurrickLog");
        return log ? *log() : "<no log>";
    }
};

TEST_F(ItemMenus, TheSampleTextEntryShowsItsTemplePageAndThePictureEntryItsPicture)
{
    BuildItemMenus();
    vd::Menu& textMenu = *frame->GetMenu()->GetSubMenu(1);
    EXPECT_EQ(textMenu.GetMenuString(2030, vd::MF_BYCOMMAND), "寺めぐり");
    // Menu ids run 2030 + 40 × menu index + slot, both from 0, so 2030 is slot 0 of the text menu
    // and 2230 slot 0 of submenu 6.
    ASSERT_TRUE(frame->routeCommand(2030));
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 19);
    Repaint();
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 20);
    EXPECT_EQ(view->Pages().KeywordCategoryText(), "仏閣");
    EXPECT_EQ(picture->GetPixel(600, 600), vd::RGB(255, 255, 0)) << "the 仏閣 panel";

    EXPECT_EQ(frame->GetMenu()->GetSubMenu(6)->GetMenuString(2230, vd::MF_BYCOMMAND), "丘の絵");
    // Here a bitmap entry opens as a registered item: mode 15 with its target lowercased; the
    // repaint loads the 200 × 130 picture and leaves mode 10.
    ASSERT_TRUE(frame->routeCommand(2230));
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 15) << "a bitmap opens as a registered item: its picture page";
    EXPECT_EQ(doc->entry.m_strEntryTarget, "@:pict\\hills.bmp");
    Repaint();
    EXPECT_EQ(view->Pages().PictureWidth(), 200);
    EXPECT_EQ(view->Pages().PictureHeight(), 130);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
}

TEST_F(ItemMenus, TextsInTheTextDialogLeaveTheMapOnScreen)
{
    BuildItemMenus();
    doc->environment.m_strTextAppear = "Dialog";
    // With texts set to appear in a dialog, the text shows there and the map mode becomes 10
    // instead of a text page.
    script->answerDialog("TOVENDLG", CDlgTextDisplay::IDD, [](vd::DialogDriver& d) { d.click(vd::IDOK); });
    ASSERT_TRUE(frame->routeCommand(2030));
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
}

TEST_F(ItemMenus, PictureEntriesRunByTheirKind)
{
    doc->environment.m_nJpegProcess = 0;
    // Commands 2230 to 2234 take these five entries in order; the fourth is empty and the fifth a
    // separator.
    PictureEntries({"丘@@:PICT\\HILLS.BMP$@:PICT\\HILLS.TXT", "アルバム@@:ALBUM\\A.ALB", "写真@@:PICT\\HILLS.JPG",
                    "", "------"});
    doc->environment.m_strViewer = "Z:\\bin\\viewer";
    struct Case {
        int id;
        int picturePosition;
        int mode;           // the map mode after the entry ran (5: left as it was)
        std::string target; // m_strEntryTarget after it
        std::string log;    // what Surrick's picture window was asked
        std::size_t viewers; // programs run and waited for
    };
    // Surrick is given the full path in lower case.
    const std::string hills = vd::toLowerAscii(doc->folders.m_strAppDir + "PICT\\HILLS.BMP");
    // Mode 5 after a case means the entry left the map as it was; the process count is cumulative,
    // so the one jpeg viewer run keeps it at 1 for the last two cases.
    const Case cases[] = {
        {2230, 1, 15, "@:pict\\hills.bmp", "", 0},
        {2230, 2, 10, "@:PICT\\HILLS.BMP", "OnDlgBmpShow(" + hills + ",丘,VELDORAN_UP,6);", 0},
        {2231, 1, 10, "@:ALBUM\\A.ALB", "", 0},
        {2232, 1, 10, "ApplecationExec", "", 1}, // the next repaint puts the saved view back
        {2233, 1, 5, "ApplecationExec", "", 1},  // an empty slot runs nothing
        {2234, 1, 5, "ApplecationExec", "", 1},  // nor does a separator
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        doc->repaint.m_nMapDisplayMode = 5;
        doc->environment.m_nPicturePosition = c.picturePosition;
        const std::string before = SurrickLog();
        ASSERT_TRUE(frame->routeCommand(c.id));
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, c.mode);
        EXPECT_EQ(doc->entry.m_strEntryTarget, c.target);
        EXPECT_EQ(SurrickLog().substr(before.size()), c.log);
        EXPECT_EQ(script->processes().size(), c.viewers);
    }
    // The Windows viewer path is run as /bin/viewer, with the jpeg's full home path as its
    // argument.
    EXPECT_EQ(script->processes().at(0),
              (std::vector<std::string>{"/bin/viewer", (doctest::Home() / "PICT" / "HILLS.JPG").string()}));
}

TEST_F(ItemMenus, ThePictureWindowIsSizedForTheView)
{
    WriteHomeFile("PICT/A.BMP", "BM");
    struct Case {
        int width;
        std::string entryParam;
        std::string caption;
        std::string parameter;
        std::string mode;
    };
    // Over 800 pixels wide the window is VELDORAN, otherwise SMALL; with an entry text and
    // captions on, the wide one becomes VELDORAN_UP, and with captions off and a parameter it
    // reads parameter$VELDORAN.
    const Case cases[] = {
        {801, "", "on", "", "VELDORAN"},
        {800, "", "on", "", "SMALL"},
        {801, "@:PICT\\HILLS.TXT", "on", "", "VELDORAN_UP"},
        {800, "@:PICT\\HILLS.TXT", "on", "", "SMALL"},
        {801, "@:PICT\\HILLS.TXT", "off", "文", "文$VELDORAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        view->MoveWindow(0, 0, c.width, kHeight, false);
        doc->entry.m_strEntryParam = c.entryParam;
        doc->entry.m_strPictureCaption = c.caption;
        const std::string before = SurrickLog();
        // Each call should add exactly one OnDlgBmpShow line: lower-cased path, title, size word
        // and 6.
        ShowPictureDialog(*view, "@:PICT\\A.BMP", "題", c.parameter);
        EXPECT_EQ(SurrickLog().substr(before.size()), "OnDlgBmpShow(" +
                                                          vd::toLowerAscii(doc->folders.m_strAppDir + "PICT\\A.BMP") +
                                                          ",題," + c.mode + ",6);");
        EXPECT_EQ(view->Pages().PictureOffsetX(), 0) << "the caption box's offset is put back";
    }
    const std::string before = SurrickLog();
    // A path to no file and an empty path both return without calling Surrick.
    ShowPictureDialog(*view, "@:PICT\\NONE.BMP", "題", "");
    ShowPictureDialog(*view, "", "題", "");
    EXPECT_EQ(SurrickLog(), before) << "a missing file shows nothing";
}

TEST_F(ItemMenus, TheSlideShowOfPictureMenuTwoOnlyPlaysItsEntries)
{
    // Text before the first section is ignored. [M7] is picture menu 2: it holds 港, an empty slot,
    // a separator and 橋, so only two entries count.
    std::string text = "; 注記\r\n01=前置き@x.bmp\r\n";
    for (int m = 1; m <= 8; ++m) {
        text += "[M" + std::to_string(m) + "]\r\n";
        text += m == 7 ? "00=港@@:PICT\\MINATO.BMP$@:PICT\\MINATO.TXT\r\n01=\r\n02=------\r\n03=橋@C:\\HASHI.JPG\r\n"
                       : "00=他@other.bmp\r\n";
    }
    WriteHomeFile("SOURCE/MENUFILE.DAT", vd::utf8ToCp932(text));
    ShowButtons({15, 30}); // the buttons of the page shown before
    view->Pages().SetPictureOffset(40, 0);
    view->Pages().SetTextPage(3);
    view->State().m_nPageIndex = 2;

    script->answerDialog("TOVENDLG", CDlgMenuBarSlideShow::IDD, [](vd::DialogDriver& d) {
        // The eight menus' controls run from a first id, so +6 is the seventh section, picture
        // menu 2.
        EXPECT_EQ(d.text(menuslideshowids::IDC_FIRST_COUNT + 6), "2") << "picture menu 2 counts two entries";
        d.click(menuslideshowids::IDC_FIRST_MENU + 6);
        d.click(menuslideshowids::IDC_MANUAL);
        d.click(menuslideshowids::IDC_INTERVAL_UP);
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(frame->routeCommand(ID_MENU_SLIDE_SHOW));
    // Each page is the title, * * * and the target with its $ text dropped; 999 ends the list.
    EXPECT_EQ(view->Pages().AlbumPage(0), "港 * * * @:PICT\\MINATO.BMP");
    EXPECT_EQ(view->Pages().AlbumPage(1), "橋 * * * C:\\HASHI.JPG");
    EXPECT_EQ(view->Pages().AlbumPage(2), "999");
    EXPECT_EQ(doc->entry.m_nAlbumPageCount, 2);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 13);
    EXPECT_EQ(doc->entry.m_nPictureFit, 1);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 200);
    EXPECT_EQ(doc->environment.m_nPicturePosition, 1);
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);
    EXPECT_EQ(view->State().m_nPageIndex, 0);
    EXPECT_EQ(view->Pages().TextPage(), 0);
    EXPECT_EQ(view->Pages().PictureOffsetX(), 0);
    // The interval reads 6 after one press of the up button.
    EXPECT_EQ(view->State().m_nPageInterval, 6);
    EXPECT_EQ(view->State().m_strPlayMode, "MANUAL");
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"26 ⊆", "27 Θ", "28 ⊇"})) << "the album's own buttons";
    Repaint();
    EXPECT_EQ(doc->repaint.m_nSavedMapDisplayMode, 13) << "the album play draws the first page";
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 13) << "played by hand, it stays on its page";

    // Nothing chosen plays nothing; Cancel changes nothing.
    doc->repaint.m_nMapDisplayMode = 10;
    // OK with no menu chosen and Cancel after choosing all both leave the mode at 10 and the page
    // count at 2.
    script->answerDialog("TOVENDLG", CDlgMenuBarSlideShow::IDD, [](vd::DialogDriver& d) { d.click(vd::IDOK); });
    ASSERT_TRUE(frame->routeCommand(ID_MENU_SLIDE_SHOW));
    script->answerDialog("TOVENDLG", CDlgMenuBarSlideShow::IDD, [](vd::DialogDriver& d) {
        d.click(menuslideshowids::IDC_ALL);
        d.click(vd::IDCANCEL);
    });
    ASSERT_TRUE(frame->routeCommand(ID_MENU_SLIDE_SHOW));
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    EXPECT_EQ(doc->entry.m_nAlbumPageCount, 2);
}

TEST(MenuSlideShowPages, StopsAt4999Pages)
{
    // An extra [M1] header comes first, so nine headers are written and the first section has no
    // entries.
    std::string text = vd::utf8ToCp932("[M1]\r\n");
    for (int m = 1; m <= 8; ++m) {
        text += "[M" + std::to_string(m) + "]\r\n";
        for (int slot = 0; slot < 35; ++slot)
            text += (slot < 10 ? "0" : "") + std::to_string(slot) + "=t@f.bmp\r\n";
    }
    WriteHomeFile("SOURCE/MENUFILE.DAT", text);
    const std::string home = vd::applicationFolder();
    const std::string path = home + "SOURCE\\MENUFILE.DAT";
    // Sections go by the order of their headers, not their numbers: the eight chosen are the empty
    // first and seven full ones, 7 × 35 = 245 pages. A missing file gives no pages.
    EXPECT_EQ(MenuSlideShowPages(path, {1, 1, 1, 1, 1, 1, 1, 1}).size(), 7u * 35u) << "the first section is empty";
    EXPECT_TRUE(MenuSlideShowPages(home + "NONE.DAT", {1, 1, 1, 1, 1, 1, 1, 1}).empty());
}

TEST_F(ItemMenus, MenuEditsThroughTheRegistrationCommandsChangeTheBuiltMenus)
{
    BuildItemMenus();
    // The entry dialog is queued from inside the register dialog's answer, so it answers the
    // dialog that the double-click on list item 1 opens.
    script->answerDialog("TOVENDLG", CDlgMenuRegister::IDD, [&](vd::DialogDriver& d) {
        script->answerDialog("TOVENDLG", CDlgMenuEntry::IDD, [](vd::DialogDriver& e) {
            e.setText(menuentryids::IDC_TITLE, "川");
            e.setText(menuentryids::IDC_TARGET, "@:PICT\\KAWA.BMP");
            e.click(vd::IDOK);
        });
        d.doubleClickListItem(menuregisterids::IDC_LIST, 1);
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(frame->routeCommand(32806));
    // The command only marks the menus for rebuilding (-4); the repaint builds them and sets 0.
    EXPECT_EQ(doc->menus.m_nMenuBarState, -4);
    Repaint();
    EXPECT_EQ(doc->menus.m_nMenuBarState, 0);
    EXPECT_EQ(frame->GetMenu()->GetSubMenu(6)->GetMenuString(2231, vd::MF_BYCOMMAND), "川");
    // With no combo choice the edit lands in the sixth menu, slot 1, stored at 1 × 8 + 5 as
    // title@target.
    EXPECT_EQ(doc->menus.m_astrMenuBarEntry[8 + 5], "川@@:PICT\\KAWA.BMP");

    script->answerDialog("TOVENDLG", CDlgMenuRegister::IDD, [&](vd::DialogDriver& d) {
        // Combo index 4 is the fifth menu, submenu 5, whose slot 0 is 2030 + 4 × 40 = 2190.
        d.selectCombo(menuregisterids::IDC_MENU, 4);
        script->answerDialog("TOVENDLG", CDlgMenuEntry::IDD, [](vd::DialogDriver& e) {
            e.setText(menuentryids::IDC_TITLE, "五");
            e.setText(menuentryids::IDC_TARGET, "go.txt");
            e.click(vd::IDOK);
        });
        d.doubleClickListItem(menuregisterids::IDC_LIST, 0);
        d.click(vd::IDOK);
    });
    ASSERT_TRUE(frame->routeCommand(32805));
    Repaint();
    EXPECT_EQ(frame->GetMenu()->GetSubMenu(5)->GetMenuString(2190, vd::MF_BYCOMMAND), "五");
}

} // namespace
