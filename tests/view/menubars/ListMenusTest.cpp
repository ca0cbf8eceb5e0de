// The menus filled from list files at the repaint's request, the switch between the two menu
// bars, the sheet and guide-map commands, and the data-source caption of the main map.
#include "MapViewFixture.h"
#include "tests/support/TestPaths.h"

#include "app/shell/ShellResources.h"
#include "platform/dc/Dib.h"
#include "platform/dc/RecordingDc.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/menus/Menu.h"
#include "view/menubars/MenuBars.h"
#include "view/menus/MenuListFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace viewtest;

// Map view fixture that starts past the first paint with menu bar 128 on the frame; tests write
// list files or set menu state, repaint, and read the menus back through Items.
class ListMenus : public MapView {
protected:
    void SetUp() override
    {
        // Shell resources are registered before the base setup, and the bar loaded afterwards
        // replaces the frame's menu; a failed load stops the test in setup.
        shell::RegisterShellResources();
        MapView::SetUp();
        PastFirstPaint();
        vd::Menu bar;
        ASSERT_TRUE(bar.LoadMenu(128));
        frame->SetMenu(bar);
    }
    // Each line is converted from UTF-8 to CP932 and ends in CRLF, the last one too, then written
    // under the home folder at the relative path.
    static void WriteList(const std::string& relative, const std::vector<std::string>& lines)
    {
        std::string text;
        for (const auto& line : lines)
            text += vd::utf8ToCp932(line) + "\r\n";
        WriteHomeFile(relative, text);
    }
    // Position counts from 0 in the frame's current bar, so after a bar swap or SetMenu it reads
    // the new bar.
    vd::Menu& SubMenu(int position) { return *frame->GetMenu()->GetSubMenu(position); }
    // Each item as "id text"; a separator reads back as "0 -", its id shows in the next item's.
    std::vector<std::string> Items(int position)
    {
        vd::Menu& menu = SubMenu(position);
        std::vector<std::string> items;
        // Items are read by position, so the vector keeps menu order; an empty string stands for a
        // separator.
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            const int id = menu.GetMenuItemID(i);
            const std::string text = menu.GetMenuString(i, vd::MF_BYPOSITION);
            items.push_back(std::to_string(id) + " " + (text.empty() ? "-" : text));
        }
        return items;
    }
};

TEST_F(ListMenus, TheSheetMenuTakes35LinesAndItsSeparatorKeepsAnId)
{
    std::vector<std::string> lines = {"; 選んだ図幅", "", "東京", "---", "京都及大阪"};
    // Five starting lines plus 37 fillers make 42. The comment and the blank line are dropped, so
    // the menu gets 東京, the separator, 京都及大阪 and 図幅0 to 図幅31: 35 items, the last at 1990 + 34 =
    // 2024.
    for (int n = 0; lines.size() < 42; ++n)
        lines.push_back("図幅" + std::to_string(n));
    WriteList("MAPFILE.DAT", lines);
    // -1 asks the next repaint to rebuild the sheet menu from MAPFILE.DAT; once built the state
    // reads 1.
    doc->menus.m_nMenuBarState = -1;
    Repaint();

    EXPECT_EQ(doc->menus.m_nMenuBarState, 1);
    const auto items = Items(1);
    ASSERT_EQ(items.size(), 35u);
    EXPECT_EQ(items[0], "1990 東京");
    // The separator shows id 0 but uses 1991, so 京都及大阪 gets 1992, and the stored list keeps the
    // --- line at the index matching its command offset.
    EXPECT_EQ(items[1], "0 -");
    EXPECT_EQ(items[2], "1992 京都及大阪");
    EXPECT_EQ(items[34], "2024 図幅31");
    EXPECT_EQ(doc->menus.m_astrSheetMenu[1], "---");
    EXPECT_EQ(doc->menus.m_astrSheetMenu[34], "図幅31");
}

TEST_F(ListMenus, GuideMapCaptionsEndAtTheFirstBlankAndAMissingFileEmptiesTheMenu)
{
    std::filesystem::remove(doctest::Home() / "MAPFILE.DAT");
    // Guide-map ids start at 2350. A caption ends at the first blank, so 城下町 drops its path, but a
    // line starting with a blank keeps its whole text, blank included; the stored list keeps each
    // full line.
    WriteList("GUIDEMAP/GUIDEMAP.DAT", {"; 絵地図", "城下町 @:GUIDE\\JOKA.BMP", "---", "一語だけ", " 先頭が空白"});
    doc->menus.m_nMenuBarState = -1;
    Repaint();
    EXPECT_EQ(Items(2), (std::vector<std::string>{"2350 城下町", "0 -", "2352 一語だけ", "2353  先頭が空白"}));
    EXPECT_EQ(doc->menus.m_astrGuideMap[0], "城下町 @:GUIDE\\JOKA.BMP");
    EXPECT_EQ(doc->menus.m_nMenuBarState, 1) << "the sheet menu's state stays";
    EXPECT_TRUE(Items(1).empty()) << "no MAPFILE.DAT: the placeholder is gone, nothing appended";
}

TEST_F(ListMenus, ItemMenusKeepEmptySlotsAndIgnoreWhatHasNoMenu)
{
    std::vector<std::string> lines = {"01 前置き@a.txt", "[M1]", "01 河川@kawa.txt", "02 ", "03 橋@hashi.txt",
                                      "04 区切り", "05 --------@x", "[M2]", "01 港@minato.bmp"};
    for (int m = 3; m <= 9; ++m)
        lines.push_back("[M" + std::to_string(m) + "]");
    lines.push_back("01 九番目@nine.txt");
    // Inserting at 9 + k puts the 40 lines right after 01 港 inside [M2], giving that section 41
    // entries, of which 35 are kept: 港 and 項目0 to 項目33. Slots follow line order, so the xx prefix
    // counts like a number.
    for (int k = 0; k < 40; ++k)
        lines.insert(lines.begin() + 9 + k, "xx 項目" + std::to_string(k) + "@f.txt");
    WriteList("SOURCE/MENUFILE.DAT", lines);
    vd::Menu bar;
    ASSERT_TRUE(bar.LoadMenu(133));
    frame->SetMenu(bar);
    doc->menus.m_nMenuBarState = -2;
    Repaint();

    EXPECT_EQ(doc->menus.m_nMenuBarState, 0);
    // The line before any section is ignored; 02 with no text leaves slot 1 empty, using id 2031
    // but adding no item; 04 区切り, with no @, and 05 -------- both become separators.
    EXPECT_EQ(Items(1), (std::vector<std::string>{"2030 河川", "2032 橋", "0 -", "0 -"}));
    EXPECT_EQ(SubMenu(1).GetMenuString(2032, vd::MF_BYCOMMAND), "橋") << "the empty slot keeps id 2031";
    EXPECT_EQ(doc->menus.m_astrMenuBarEntry[0], "河川@kawa.txt");
    // Entries are stored at slot * 8 + menu index from 0: [16] is slot 2 of the first menu, [1]
    // slot 0 of the second; separators and empty slots hold an empty string.
    EXPECT_EQ(doc->menus.m_astrMenuBarEntry[8], "");
    EXPECT_EQ(doc->menus.m_astrMenuBarEntry[16], "橋@hashi.txt");
    EXPECT_EQ(doc->menus.m_astrMenuBarEntry[24], "");
    const auto second = Items(2);
    ASSERT_EQ(second.size(), 35u) << "entries after the 35th of a section are ignored";
    EXPECT_EQ(second[0], "2070 港");
    // The second menu's ids start 40 after the first: 2070 + 34 = 2104.
    EXPECT_EQ(second[34], "2104 項目33");
    EXPECT_EQ(doc->menus.m_astrMenuBarEntry[1], "港@minato.bmp");
    EXPECT_EQ(doc->menus.m_astrMenuBarEntry[34 * 8 + 1], "項目33@f.txt");
    // [M3] to [M8] have no entries, and the entry under [M9] has no menu on this bar, so nothing
    // shows for it.
    for (int position = 3; position <= 8; ++position)
        EXPECT_TRUE(Items(position).empty()) << position;
}

TEST(MenuListFiles, LinesOfAnyLengthAndMissingFilesAreHarmless)
{
    // The 5000-character title comes back whole, without the 01 prefix or the @t.txt part.
    WriteHomeFile("LONG.DAT", vd::utf8ToCp932("[M1]\r\n01 " + std::string(5000, 'a') + "@t.txt\r\n"));
    const auto menus = readItemMenuLists((doctest::Home() / "LONG.DAT").string());
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0][0].text.size(), 5000u);
    EXPECT_TRUE(readSheetMenuList((doctest::Home() / "NONE.DAT").string()).empty());
    EXPECT_TRUE(readItemMenuLists((doctest::Home() / "NONE.DAT").string()).empty());
}

TEST_F(ListMenus, CtrlBSwapsTheBarsBothWays)
{
    ShowButtons({12, 13, 28, 29});
    doc->repaint.m_nMapDisplayMode = 10;
    // Command 32794 from kind 0 switches to kind 1, asks for the item menus to be built (-2), sets
    // display mode 5 and hides buttons 12, 28 and 29.
    ASSERT_TRUE(view->routeCommand(32794));
    EXPECT_EQ(doc->menus.m_nMenuBarKind, 1);
    EXPECT_EQ(doc->menus.m_nMenuBarState, -2);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"13 k13"})) << "他地域, settings and slide show go";
    // Bar 133 is in place but no repaint has filled it, so id 2030 still carries the resource's
    // own text.
    EXPECT_EQ(SubMenu(1).GetMenuString(2030, vd::MF_BYCOMMAND), "---") << "bar 133, menus not built yet";

    ASSERT_TRUE(view->routeCommand(32794));
    EXPECT_EQ(doc->menus.m_nMenuBarKind, 0);
    EXPECT_EQ(doc->menus.m_nMenuBarState, -1);
    EXPECT_EQ(SubMenu(1).GetMenuItemID(0), 1990) << "bar 128 is back";
}

TEST_F(ListMenus, TheSheetCommandShowsItsSheetAndLeavesAGuideMap)
{
    // The guide map's buttons (他地域, 仕様, 1/20万) and a sheet button.
    ShowButtons({12, 26, 27, 13});
    doc->menus.m_astrSheetMenu[2] = "東京";
    // Command 1992 reads m_astrSheetMenu[1992 - 1990]; off a guide map it leaves the shown buttons
    // alone.
    ASSERT_TRUE(view->routeCommand(1992));
    EXPECT_EQ(doc->position.m_strMapName, "東京");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5);
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"12 k12", "13 k13", "26 k26", "27 k27"}));

    doc->position.m_nMapType = 4;
    doc->menus.m_nGuideMapIndex = 3;
    // With a guide map up (map type 4, index 3), the same command hides the guide map's buttons,
    // clears the index and returns to map type 1.
    ASSERT_TRUE(view->routeCommand(1992));
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"13 k13"})) << "a guide map's buttons go";
    EXPECT_EQ(doc->menus.m_nGuideMapIndex, -1);
    EXPECT_EQ(doc->position.m_nMapType, 1);
}

TEST_F(ListMenus, TheGuideMapCommandOpensItsPicture)
{
    ShowButtons({13, 40});
    const std::vector<std::uint8_t> picture = vd::Dib::Create(4, 3, 24).FileBytes();
    WriteHomeFile("GUIDE/PICT.BMP", std::string(picture.begin(), picture.end()));
    // Id 2351 picks entry 1; the text before the blank becomes the caption kept in
    // m_astrGuideMapCurrent and the rest is the picture's path.
    doc->menus.m_astrGuideMap[1] = "案内 " + doc->folders.m_strAppDir + "GUIDE\\PICT.BMP";
    ASSERT_TRUE(view->routeCommand(2351));
    EXPECT_EQ(doc->position.m_nMapType, 4);
    EXPECT_EQ(view->State().m_nGuideMapShown, 1);
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"40 k40"})) << "the map's buttons go";
    EXPECT_EQ(doc->menus.m_nGuideMapIndex, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 24);
    EXPECT_EQ(doc->menus.m_astrGuideMapCurrent[1], "案内");
}

TEST_F(ListMenus, TheCaptionNamesTheDataFileAndTheTallies)
{
    const struct {
        int width;
        std::string sw, title;
        std::array<int, 4> tally;
        vd::Point at;
        std::string text;
    } cases[] = {
        {801, "on", "HD(関東)", {1, 2, 3, 4}, {470, 581},
         "<ﾃﾞｰﾀﾌｧｲﾙ:HD(共通領域)+HD(関東)> ﾃｷｽﾄ=1  画像=2  ｱﾙﾊﾞﾑ=3  ｳｪﾌﾞﾍﾟｰｼﾞ=4"},
        {800, "on", "HD(共通領域)", {0, 0, 1, 0}, {2, 582}, "<ﾃﾞｰﾀﾌｧｲﾙ:HD(共通領域)> ﾃｷｽﾄ=0  画像=0  ｱﾙﾊﾞﾑ=1  ｳｪﾌﾞﾍﾟｰｼﾞ=0"},
        {800, "off", "CD(関東)", {0, 0, 0, 0}, {2, 582}, "<ﾃﾞｰﾀﾌｧｲﾙ:CD(関東)> "},
    };
    // Widths over 800 put the caption at (470, 581), others at (2, 582). With the switch on,
    // HD(共通領域)+ leads the title unless the title is that name; the switched-off CD case with zero
    // tallies writes no tallies.
    for (const auto& c : cases) {
        view->MoveWindow(0, 0, c.width, 600, false);
        doc->registered.m_strCommonDataSwitch = c.sw;
        doc->registered.m_strDataFileTitle = c.title;
        view->DrawFrame().m_anKindTally = c.tally;
        vd::RecordingDc dc;
        DrawDataSourceCaption(*view, dc);
        const auto texts = dc.Texts();
        ASSERT_EQ(texts.size(), 1u) << c.width;
        EXPECT_EQ(texts[0].text, c.text);
        EXPECT_EQ(texts[0].at, c.at) << c.width;
        EXPECT_EQ(texts[0].bkMode, vd::TRANSPARENT);
        // The caption is drawn with a transparent background, and the DC's mode reads OPAQUE again
        // afterwards.
        EXPECT_EQ(dc.GetBkMode(), vd::OPAQUE);
    }
}

// The status line is written on its own ground: the wide one over a layer's red progress box,
// out of date once the map is whole, leaving what stands left of it; the narrow one (from the
// left edge) over the map's lines that run under it, leaving the rows right of its text.
TEST_F(ListMenus, TheCaptionIsWrittenOnItsOwnGround)
{
    const vd::COLORREF red = vd::RGB(255, 0, 0);
    for (const int width : {1000, 800}) {
        view->MoveWindow(0, 0, width, 600, false);
        vd::RecordingDc dc({width, 600, true});
        dc.FillSolidRect(0, 0, width, 600, vd::RGB(255, 255, 255));
        // The box spans x 667 to 880 and y 574 to 595; the mark spans x 12 to 51 and y 578 to 589.
        dc.FillSolidRect(667, 574, 214, 22, red); // the box of a 600-pixel view
        dc.FillSolidRect(12, 578, 40, 12, red);   // a mark under the narrow line, left of the wide one
        DrawDataSourceCaption(*view, dc);
        int boxRed = 0;
        for (int y = 574; y < 596; ++y)
            for (int x = 667; x < 881; ++x)
                boxRed += dc.GetPixel(x, y) == red;
        if (width > 800)
            EXPECT_EQ(boxRed, 0);
        else
            EXPECT_GT(boxRed, 0);
        // (20, 584) lies in the mark: the wide caption leaves it red, the narrow one writes its
        // ground over it.
        EXPECT_EQ(dc.GetPixel(20, 584) == red, width > 800) << width;
        EXPECT_EQ(dc.Texts().size(), 1u);
    }
}

} // namespace

namespace {

// The sheet registration command with the built Surrick.
class SheetRegistration : public ListMenus {
protected:
    void BeforeDocument() override
    {
        // The override is set before the document exists, so SURRICK.DLL resolves to the built
        // library.
        ASSERT_TRUE(vd::LibraryLoader::setOverride("SURRICK.DLL", vd::test::binDir() + "/libsurrick.so"));
    }
};

TEST_F(SheetRegistration, ASheetAddedThroughTheChooserJoinsTheSheetMenu)
{
    WriteList("MAPFILE.DAT", {"東京"});
    doc->menus.m_nMenuBarState = -1;
    Repaint();
    ASSERT_EQ(Items(1), (std::vector<std::string>{"1990 東京"}));

    // Dialog 140 is answered by pressing 1040 then OK; dialog 138 picks area 109 and double-clicks
    // the first combo entry.
    script->answerDialog("Surrick", 140, [](vd::DialogDriver& d) {
        d.click(1040);
        d.click(vd::IDOK);
    });
    script->answerDialog("Surrick", 138, [](vd::DialogDriver& d) {
        d.click(109); // 近畿中部
        d.doubleClickCombo(101, 0);
    });
    // The command only marks the sheet menu for rebuilding (-3); the next repaint reads
    // MAPFILE.DAT again and appends 京都及大阪 at 1991.
    ASSERT_TRUE(frame->ExecuteCommand(32808)); // ﾌｧｲﾙ > 地図の登録 > 図幅の登録...
    EXPECT_EQ(doc->menus.m_nMenuBarState, -3);
    Repaint();
    EXPECT_EQ(Items(1), (std::vector<std::string>{"1990 東京", "1991 京都及大阪"}));
}

} // namespace
