// Both slide-show settings dialogs through their entry points: the entry counts of the menu file,
// the "すべて" button, the interval floors, the option words and the answers.
#include "DialogTestSupport.h"

#include "contracts/tovendlg.h"
#include "dialogs/AlbumSlideShowDialog.h"
#include "dialogs/MenuBarSlideShowDialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/seam/UiScript.h"

#include <filesystem>

namespace {

using namespace dialogtest;

// Reads the eight count boxes of the menu-bar dialog, which take consecutive ids from
// IDC_FIRST_COUNT, in menu order, so the range must end at IDC_FIRST_COUNT + 7 to match the eight
// expected strings.
std::vector<std::string> Counts(vd::DialogDriver& d)
{
    std::vector<std::string> counts;
    for (int id = menuslideshowids::IDC_FIRST_COUNT; id <= menuslideshowids::IDC_FIRST_COUNT + 7; ++id)
        counts.push_back(d.text(id));
    return counts;
}

class SlideShows : public ::testing::Test {
protected:
    // A fresh script for each test keeps the queued answers of one test away from the next; the
    // ASSERTs are fatal in SetUp, so the test body does not run when either entry point is not
    // found.
    void SetUp() override
    {
        script = vd::ui::Script::install();
        menuBarSet = EntryPoint<OnDlgMenuBarSlideSet_fn>("OnDlgMenuBarSlideSet");
        albumSet = EntryPoint<OnSlideSet_fn>("OnSlideSet");
        ASSERT_NE(menuBarSet, nullptr);
        ASSERT_NE(albumSet, nullptr);
    }
    std::shared_ptr<vd::ui::Script> script;
    OnDlgMenuBarSlideSet_fn* menuBarSet = nullptr;
    OnSlideSet_fn* albumSet = nullptr;
};

TEST_F(SlideShows, MenuBarCountsTheEntriesOfEachMenu)
{
    std::vector<std::string> lines = {"; メニューファイル"};
    // The two lines holding "@" count, "@@:" counting once, and the dashed separator does not, so
    // MENU1 shows 2.
    AddMenuSection(lines, "[MENU1] テキスト1", {"案内@C:\\TEXT\\a.txt", "地図@@:TEXT\\b.txt", "------"});
    // The empty line adds nothing, leaving 1 for MENU2.
    AddMenuSection(lines, "[MENU2] テキスト2", {"", "歴史@C:\\TEXT\\c.txt"});
    AddMenuSection(lines, "[MENU3] テキスト3", {"--------", "見出しだけ"}); // separators only
    // Menus 4 to 8 get headings and no entries; with MENU3 they give the six zeros that follow the
    // first two counts.
    for (int k = 4; k <= 8; ++k)
        AddMenuSection(lines, "[MENU" + std::to_string(k) + "]", {});
    // A line starting with ";" holds "@" yet adds to no menu's count.
    lines.push_back(";注記@は数えない");
    // A ninth section's entries count nowhere.
    AddMenuSection(lines, "[MENU9] 余分", {"写真@C:\\PICT\\a.jpg"});
    WriteHomeFile("SOURCE/MENUFILE.DAT", Cp932Lines(lines));

    script->answerDialog(kModule, CDlgMenuBarSlideShow::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), " スライドショー");
        EXPECT_EQ(Counts(d), (std::vector<std::string>{"2", "1", "0", "0", "0", "0", "0", "0"}));
        d.click(vd::IDOK);
    });
    // With no box ticked and OK pressed, the caller's interval 7 and mode word MANUAL come back
    // unchanged as the last two of the "|"-joined fields.
    EXPECT_EQ(menuBarSet(HomeWin(), "MANUAL", 7), "0|0|0|0|0|0|0|0|0|-1|7|MANUAL");

    // Without the file: the counts of the first seven menus stay empty and the last shows 0.
    std::filesystem::remove(Home() / "SOURCE/MENUFILE.DAT");
    script->answerDialog(kModule, CDlgMenuBarSlideShow::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(Counts(d), (std::vector<std::string>{"", "", "", "", "", "", "", "0"}));
        d.click(vd::IDOK);
    });
    EXPECT_EQ(menuBarSet(HomeWin(), "AUTO", 3), "0|0|0|0|0|0|0|0|0|-1|3|AUTO");
}

TEST_F(SlideShows, MenuBarAnswersTheChosenMenusTheIntervalAndThePlayMode)
{
    // "すべて" ticks every box and answers every menu.
    script->answerDialog(kModule, CDlgMenuBarSlideShow::IDD, [](vd::DialogDriver& d) {
        // The mode and interval boxes start from the "AUTO" and 5 passed in the call below.
        EXPECT_TRUE(d.isChecked(menuslideshowids::IDC_AUTO));
        EXPECT_EQ(d.text(menuslideshowids::IDC_INTERVAL), "5");
        d.click(menuslideshowids::IDC_ALL);
        for (int id = menuslideshowids::IDC_FIRST_MENU; id <= menuslideshowids::IDC_LAST_MENU; ++id)
            EXPECT_TRUE(d.isChecked(id)) << id;
        d.click(vd::IDOK);
    });
    // After "すべて" every field before the interval reads 1.
    EXPECT_EQ(menuBarSet(HomeWin(), "AUTO", 5), "1|1|1|1|1|1|1|1|1|1|5|AUTO");

    // The flags start cleared on every call; "すべて" twice shows the boxes' own flags again.
    script->answerDialog(kModule, CDlgMenuBarSlideShow::IDD, [](vd::DialogDriver& d) {
        EXPECT_FALSE(d.isChecked(menuslideshowids::IDC_FIRST_MENU)) << "nothing of the earlier call";
        EXPECT_TRUE(d.isChecked(menuslideshowids::IDC_MANUAL));
        // Ticks the second and eighth boxes, which then show as the 1s in the second and eighth
        // fields of the answer below.
        d.click(menuslideshowids::IDC_FIRST_MENU + 1);
        d.click(menuslideshowids::IDC_LAST_MENU);
        d.click(menuslideshowids::IDC_ALL);
        d.click(menuslideshowids::IDC_ALL);
        std::vector<bool> ticked;
        for (int id = menuslideshowids::IDC_FIRST_MENU; id <= menuslideshowids::IDC_LAST_MENU; ++id)
            ticked.push_back(d.isChecked(id));
        EXPECT_EQ(ticked, (std::vector<bool>{false, true, false, false, false, false, false, true}));
        // Switches from the caller's MANUAL to AUTO, and the answer reports AUTO.
        d.click(menuslideshowids::IDC_AUTO);
        // From the caller's 3, one step down reaches the floor of 2; two steps up from there give
        // 4.
        d.click(menuslideshowids::IDC_INTERVAL_DOWN);
        EXPECT_EQ(d.text(menuslideshowids::IDC_INTERVAL), "2");
        d.click(menuslideshowids::IDC_INTERVAL_DOWN);
        EXPECT_EQ(d.text(menuslideshowids::IDC_INTERVAL), "2") << "never below 2 seconds";
        d.click(menuslideshowids::IDC_INTERVAL_UP);
        d.click(menuslideshowids::IDC_INTERVAL_UP);
        EXPECT_EQ(d.text(menuslideshowids::IDC_INTERVAL), "4");
        // Enter closes the dialog as OK does, so the settings are answered.
        d.pressEnter();
    });
    EXPECT_EQ(menuBarSet(HomeWin(), "MANUAL", 3), "0|1|0|0|0|0|0|1|0|1|4|AUTO");

    // The unary + turns each captureless lambda into a plain function pointer so the three share
    // one type in the braced list; each queued answer ticks every menu and then leaves by Cancel,
    // Escape or the close box.
    for (auto cancel : {+[](vd::DialogDriver& d) { d.click(vd::IDCANCEL); },
                        +[](vd::DialogDriver& d) { d.pressEscape(); }, +[](vd::DialogDriver& d) { d.closeBox(); }})
        script->answerDialog(kModule, CDlgMenuBarSlideShow::IDD, [cancel](vd::DialogDriver& d) {
            d.click(menuslideshowids::IDC_ALL);
            cancel(d);
        });
    // The test relies on the answers being taken in the order they were queued, one per call; a
    // dialog left without OK answers an empty string whatever was ticked.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(menuBarSet(HomeWin(), "AUTO", 5), "") << i;
}

TEST_F(SlideShows, AlbumShowsTheCallersSettingsAndAnswersTheChangedOnes)
{
    // The boxes follow the call's arguments in order: kind 3 ticks IDC_BOTH, 5 is the interval,
    // size 2 ticks IDC_SMALL, then the memo word "ON", the mode "AUTO", countdown "on", locator
    // "off" and JPEG "on".
    script->answerDialog(kModule, CDlgAlbumSlideShow::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), " スライドショー");
        EXPECT_EQ(d.text(albumslideshowids::IDC_INTERVAL), "5");
        EXPECT_TRUE(d.isChecked(albumslideshowids::IDC_BOTH));
        EXPECT_TRUE(d.isChecked(albumslideshowids::IDC_SMALL));
        EXPECT_TRUE(d.isChecked(albumslideshowids::IDC_MEMO));
        EXPECT_TRUE(d.isChecked(albumslideshowids::IDC_AUTO));
        EXPECT_TRUE(d.isChecked(albumslideshowids::IDC_COUNTDOWN));
        EXPECT_FALSE(d.isChecked(albumslideshowids::IDC_LOCATOR));
        EXPECT_FALSE(d.isChecked(albumslideshowids::IDC_NO_JPEG)) << "JPEG pictures take part";
        d.click(vd::IDOK);
    });
    // OK without changes answers the eight arguments joined by "|".
    EXPECT_EQ(albumSet(3, 5, 2, "ON", "AUTO", "on", "off", "on"), "3|5|2|ON|AUTO|on|off|on");

    script->answerDialog(kModule, CDlgAlbumSlideShow::IDD, [](vd::DialogDriver& d) {
        EXPECT_FALSE(d.isChecked(albumslideshowids::IDC_TEXTS) || d.isChecked(albumslideshowids::IDC_PICTURES) ||
                     d.isChecked(albumslideshowids::IDC_BOTH))
            << "kind 0 checks none";
        // Size 1 ticks IDC_LARGE.
        EXPECT_TRUE(d.isChecked(albumslideshowids::IDC_LARGE));
        EXPECT_FALSE(d.isChecked(albumslideshowids::IDC_MEMO));
        EXPECT_TRUE(d.isChecked(albumslideshowids::IDC_MANUAL));
        EXPECT_TRUE(d.isChecked(albumslideshowids::IDC_NO_JPEG)) << "ticked exactly when the JPEG word is \"off\"";
        // These clicks make the kind 2, the size 2, the memo ON and the mode AUTO, turn the
        // countdown on and the locator off, and set the JPEG word to "on", as the answer shows.
        d.click(albumslideshowids::IDC_PICTURES);
        d.click(albumslideshowids::IDC_SMALL);
        d.click(albumslideshowids::IDC_MEMO);
        d.click(albumslideshowids::IDC_AUTO);
        d.click(albumslideshowids::IDC_COUNTDOWN);
        d.click(albumslideshowids::IDC_LOCATOR);
        d.click(albumslideshowids::IDC_NO_JPEG);
        // From the caller's 2, one step down reaches the floor of 1; the later step up answers 2.
        d.click(albumslideshowids::IDC_INTERVAL_DOWN);
        EXPECT_EQ(d.text(albumslideshowids::IDC_INTERVAL), "1");
        d.click(albumslideshowids::IDC_INTERVAL_DOWN);
        EXPECT_EQ(d.text(albumslideshowids::IDC_INTERVAL), "1") << "never below 1 second";
        d.click(albumslideshowids::IDC_INTERVAL_UP);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(albumSet(0, 2, 1, "OFF", "MANUAL", "off", "on", "off"), "2|2|2|ON|AUTO|on|off|on");

    // Ticking "JPGの画像を除く" turns the last word to "off"; the memo word is upper case.
    script->answerDialog(kModule, CDlgAlbumSlideShow::IDD, [](vd::DialogDriver& d) {
        d.click(albumslideshowids::IDC_NO_JPEG);
        d.click(albumslideshowids::IDC_MEMO);
        // IDC_TEXTS makes the kind 1.
        d.click(albumslideshowids::IDC_TEXTS);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(albumSet(3, 4, 1, "ON", "AUTO", "on", "on", "on"), "1|4|1|OFF|AUTO|on|on|off");

    // An unset option's box is not ticked, and ticking it turns the option on.
    script->answerDialog(kModule, CDlgAlbumSlideShow::IDD, [](vd::DialogDriver& d) {
        // Empty countdown and locator words leave both boxes unticked.
        EXPECT_FALSE(d.isChecked(albumslideshowids::IDC_LOCATOR));
        EXPECT_FALSE(d.isChecked(albumslideshowids::IDC_COUNTDOWN));
        d.click(albumslideshowids::IDC_LOCATOR);
        d.click(albumslideshowids::IDC_COUNTDOWN);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(albumSet(3, 4, 1, "ON", "AUTO", "", "", "on"), "3|4|1|ON|AUTO|on|on|on");

    // The same three ways of leaving as for the menu bar; the JPEG box changed before leaving
    // never reaches the empty answers.
    for (auto cancel : {+[](vd::DialogDriver& d) { d.click(vd::IDCANCEL); },
                        +[](vd::DialogDriver& d) { d.pressEscape(); }, +[](vd::DialogDriver& d) { d.closeBox(); }})
        script->answerDialog(kModule, CDlgAlbumSlideShow::IDD, [cancel](vd::DialogDriver& d) {
            d.click(albumslideshowids::IDC_NO_JPEG);
            cancel(d);
        });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(albumSet(3, 4, 1, "ON", "AUTO", "on", "on", "on"), "") << i;
}

} // namespace
