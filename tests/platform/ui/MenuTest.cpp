// Menus from tables, update handlers, command routing, popup menus and accelerators.
#include "platform/ui/windows/Application.h"
#include "platform/ui/windows/Document.h"
#include "platform/ui/windows/FrameWindow.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/menus/MenuTemplate.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/UiScript.h"
#include "platform/ui/windows/View.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vd;
using ui::menuItem;
using ui::menuSeparator;
using ui::subMenu;

namespace {

// Registers bars 128 and 133, popup 155, the accelerators of table 128 and string 128, all under
// the program module; every test here calls it before it loads a menu by id.
void registerMenus()
{
    // The second submenu holds one placeholder item, 1990, which the dynamic-family test deletes
    // and replaces with items appended at run time.
    ui::MenuTemplate bar{128, {
        subMenu("ﾌｧｲﾙ(&F)", {menuItem(32794, "ﾃｷｽﾄ･画像ﾒﾆｭｰﾊﾞｰへ(&B)\tCtrl+B"), menuSeparator(),
                             subMenu("印刷", {menuItem(57607, "ﾃｷｽﾄの印刷(&P)\tCtrl+P")}),
                             menuItem(57665, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")}),
        subMenu("指定の図幅へ", {menuItem(1990, "---")}),
        subMenu("国土情報(&D)", {menuItem(32771, "点データ(&P)..."), menuItem(32772, "線データ(&L)..."),
                                 menuItem(32778, "地域選択..."), menuItem(32799, "未処理")}),
    }};
    ui::MenuTemplate textBar{133, {subMenu("ﾌｧｲﾙ(&F)", {menuItem(32794, "地図メニューバーへ(&B)")}),
                                   subMenu("〆ﾃｷｽﾄ1", {menuItem(2030, "---")})}};
    ui::MenuTemplate popup{155, {subMenu("ﾏｯﾋﾟﾝｸﾞ", {menuItem(32885, "地図再表示"), menuSeparator(), menuItem(32771, "点データ(&P)...")})}};
    ui::registerMenus(ui::kProgramModule, {bar, textBar, popup});
    // Ctrl+B maps to 32794, the id of the first File item that the frame handles by swapping bars,
    // so the key and the menu run the same command; Shift+F1 maps to 57669.
    ui::registerAccelerators(ui::kProgramModule, {{128, {{'B', ui::FVIRTKEY | ui::FCONTROL, 32794}, {ui::VK_F1, ui::FVIRTKEY | ui::FSHIFT, 57669}}}});
    // The newline-separated fields of this string feed the frame title, which the start-up test
    // expects to read "Tavrel - Veldoran".
    ui::registerString(ui::kProgramModule, 128, "Veldoran\n\nTavrel\n\n\nVeldoran.Document\nTavrel Document");
}

} // namespace

TEST(UiMenu, MenuBuiltFromATableReadsBackItsJapaneseTextsAndMnemonics)
{
    registerMenus();
    Menu menu;
    ASSERT_TRUE(menu.LoadMenu(128));
    // An id with no registered table fails to load; 4711 is used throughout as an id that neither
    // a table nor an item has.
    EXPECT_FALSE(Menu().LoadMenu(4711));
    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    EXPECT_EQ(menu.GetMenuString(0, MF_BYPOSITION), "ﾌｧｲﾙ(&F)");
    EXPECT_EQ(Menu::mnemonicOf(menu.GetMenuString(0, MF_BYPOSITION)), "F");
    // By position, a submenu reports id -1 and a separator reports 0, as the next checks show.
    EXPECT_EQ(menu.GetMenuItemID(0), -1) << "a sub-menu";
    Menu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemCount(), 4);
    EXPECT_EQ(file->GetMenuItemID(0), 32794);
    EXPECT_EQ(file->GetMenuItemID(1), 0) << "a separator";
    EXPECT_EQ(file->GetMenuString(32794, MF_BYCOMMAND), "ﾃｷｽﾄ･画像ﾒﾆｭｰﾊﾞｰへ(&B)\tCtrl+B");
    EXPECT_EQ(Menu::mnemonicOf(file->GetMenuString(32794, MF_BYCOMMAND)), "B");
    // A lookup by command searches into submenus: 57607 lies in the print submenu under File, not
    // in the top bar.
    EXPECT_EQ(menu.GetMenuString(57607, MF_BYCOMMAND), "ﾃｷｽﾄの印刷(&P)\tCtrl+P") << "found in a sub-menu";
    // mnemonicOf returns the character after a single '&', a full-width one included; "&&" is an
    // escaped ampersand, so "A && B" has none.
    EXPECT_EQ(Menu::mnemonicOf("地点を探す(&Ｒ)"), "Ｒ");
    EXPECT_EQ(Menu::mnemonicOf("A && B"), "");
    // A plain item reports state 0 (enabled, unchecked); an unknown id reports kMenuStateError
    // instead.
    EXPECT_EQ(menu.GetMenuState(32799, MF_BYCOMMAND), 0u);
    EXPECT_EQ(menu.GetMenuState(4711, MF_BYCOMMAND), kMenuStateError);
}

TEST(UiMenu, DynamicItemFamiliesAreReplacedAtRunTime)
{
    registerMenus();
    Menu menu;
    ASSERT_TRUE(menu.LoadMenu(128));
    Menu* sheets = menu.GetSubMenu(1);
    ASSERT_NE(sheets, nullptr);
    // Counting down from 34 keeps lower positions valid while items go; positions past the end
    // have nothing to remove, and only the count of 0 afterwards is checked.
    for (int pos = 34; pos >= 0; --pos)
        sheets->DeleteMenu(pos, MF_BYPOSITION);
    EXPECT_EQ(sheets->GetMenuItemCount(), 0);
    sheets->AppendMenu(MF_STRING, 1990, "京都及大阪");
    // A separator appended with an id still reports 0 by position; after the insert below, it sits
    // at position 2.
    sheets->AppendMenu(MF_SEPARATOR, 1991);
    sheets->AppendMenu(MF_STRING, 1992, "東京");
    // Inserting at position 0 shifts the appended items by one, giving 1993, 1990, the separator
    // and 1992.
    sheets->InsertMenu(0, MF_BYPOSITION, 1993, "札幌");
    EXPECT_EQ(sheets->GetMenuItemCount(), 4);
    EXPECT_EQ(sheets->GetMenuItemID(0), 1993);
    EXPECT_EQ(sheets->GetMenuItemID(2), 0);
    EXPECT_EQ(menu.GetMenuString(1992, MF_BYCOMMAND), "東京");
    // ModifyMenu replaces both text and id, so 1992 is gone and 1994 is found through the top
    // menu.
    EXPECT_TRUE(menu.ModifyMenu(1992, MF_BYCOMMAND | MF_STRING, 1994, "横浜"));
    EXPECT_EQ(menu.GetMenuString(1994, MF_BYCOMMAND), "横浜");
    // CheckMenuItem and EnableMenuItem return the state before the change, so on a fresh item they
    // return unchecked and enabled, and both new flags then show together.
    EXPECT_EQ(menu.CheckMenuItem(1994, MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(menu.EnableMenuItem(1994, MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(menu.GetMenuState(1994, MF_BYCOMMAND), MF_CHECKED | MF_GRAYED);
    EXPECT_TRUE(menu.DeleteMenu(1990, MF_BYCOMMAND));
    // The item is already gone, so a second delete by the same id fails.
    EXPECT_FALSE(menu.DeleteMenu(1990, MF_BYCOMMAND));
}

namespace {

// A log that document, view, frame and application share by reference; each appends on
// construction, destruction and handled commands, and tests compare the whole sequence.
struct Trace {
    std::vector<std::string> calls;
};

class TestDocument : public Document {
public:
    explicit TestDocument(Trace& trace) : trace_(trace)
    {
        trace.calls.push_back("document");
        OnCommand(32771, [this] { trace_.calls.push_back("doc:32771"); });
        // 32771 is enabled only while mapType is 1 and checked only while pointLayer is 1; the
        // routing test relies on a disabled command not running.
        OnUpdateCommandUI(32771, [this](CmdUI& ui) {
            ui.Enable(mapType == 1);
            ui.SetCheck(pointLayer == 1);
        });
        OnCommand(32772, [this] { trace_.calls.push_back("doc:32772"); });
        // 32778 is renamed by its update handler and given an empty command handler, so it counts
        // as handled.
        OnUpdateCommandUI(32778, [](CmdUI& ui) { ui.SetText("地域選択(全国)..."); });
        OnCommand(32778, [] {});
    }
    ~TestDocument() override { trace_.calls.push_back("~document"); }
    bool OnNewDocument() override
    {
        trace_.calls.push_back("new document");
        return true;
    }
    int mapType = 1;
    int pointLayer = 1;

private:
    // Held by reference, so the Trace must outlive the document; each test declares it before the
    // application.
    Trace& trace_;
};

class TestView : public View {
public:
    explicit TestView(Trace& trace) : trace_(trace)
    {
        trace.calls.push_back("view");
        // The application also handles 32772; the routing test expects only this view handler to
        // run.
        OnCommand(32772, [this] { trace_.calls.push_back("view:32772"); });
        // One handler covers the sheet ids appended at run time and gets the id, so executing 2003
        // logs "sheet:2003".
        OnCommandRange(1990, 2024, [this](int id) { trace_.calls.push_back("sheet:" + std::to_string(id)); });
    }
    ~TestView() override { trace_.calls.push_back("~view"); }
    void OnInitialUpdate() override { trace_.calls.push_back("initial update"); }

private:
    Trace& trace_;
};

class TestFrame : public FrameWindow {
public:
    explicit TestFrame(Trace& trace) : trace_(trace)
    {
        trace.calls.push_back("frame");
        // swapped starts false, so the first 32794 loads bar 133 and the next loads 128 again;
        // SetMenu replaces the frame's bar and DrawMenuBar shows it.
        OnCommand(32794, [this] {
            trace_.calls.push_back("frame:32794");
            Menu bar;
            bar.LoadMenu(swapped ? 128 : 133);
            swapped = !swapped;
            SetMenu(bar);
            DrawMenuBar();
        });
    }
    // Logs and returns the base result unchanged; the start-up trace shows this between "frame"
    // and "view".
    int OnCreate() override
    {
        trace_.calls.push_back("frame created");
        return FrameWindow::OnCreate();
    }
    bool swapped = false;

private:
    Trace& trace_;
};

class TestApp : public Application {
public:
    explicit TestApp(Trace& trace) : trace_(trace)
    {
        OnCommand(57664, [this] { trace_.calls.push_back("app:57664"); });
        OnCommand(32772, [this] { trace_.calls.push_back("app:32772"); });
    }
    // Registers template 128 with factories for document, frame and view; OnFileNew builds them,
    // giving the trace order document, frame, frame created, view, new document, initial update.
    bool InitInstance() override
    {
        AddDocTemplate({128, [this] { return std::make_unique<TestDocument>(trace_); },
                        [this] { return std::make_unique<TestFrame>(trace_); },
                        [this] { return std::make_unique<TestView>(trace_); }});
        return OnFileNew();
    }

private:
    Trace& trace_;
};

} // namespace

TEST(UiFrame, SingleDocumentStartBuildsDocumentFrameViewInOrderAndShutsDownViewFirst)
{
    registerMenus();
    ui::Script::install();
    Trace trace;
    {
        TestApp app(trace);
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(app.m_pMainWnd, nullptr);
        EXPECT_TRUE(app.m_pMainWnd->IsWindowVisible());
        EXPECT_EQ(app.m_pMainWnd->GetWindowText(), "Tavrel - Veldoran");
        EXPECT_EQ(app.m_pMainWnd->GetActiveDocument(), app.document());
        EXPECT_EQ(app.m_pMainWnd->GetActiveView()->GetParentFrame(), app.m_pMainWnd);
        // Shutdown runs inside the scope, and the trace expects the view destroyed before the
        // document.
        app.Shutdown();
    }
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"document", "frame", "frame created", "view", "new document",
                                                     "initial update", "~view", "~document"}));
}

TEST(UiFrame, CommandRoutesToTheFirstHandlerViewDocumentFrameApplication)
{
    registerMenus();
    ui::Script::install();
    Trace trace;
    TestApp app(trace);
    ASSERT_TRUE(app.InitInstance());
    FrameWindow& frame = *app.m_pMainWnd;
    trace.calls.clear();
    // Only "view:32772" is logged, so routing stops at the first handler and the application's
    // never runs.
    EXPECT_TRUE(frame.ExecuteCommand(32772));   // view and application both handle it
    EXPECT_TRUE(frame.ExecuteCommand(32771));   // document
    EXPECT_TRUE(frame.ExecuteCommand(57664));   // application
    EXPECT_TRUE(frame.ExecuteCommand(2003));    // a dynamic family, by range
    EXPECT_FALSE(frame.ExecuteCommand(32799));  // nobody
    // mapType 3 makes the update handler disable 32771, so executing it now returns false and logs
    // nothing.
    static_cast<TestDocument*>(app.document())->mapType = 3;
    EXPECT_FALSE(frame.ExecuteCommand(32771)) << "a command its update handler disables does not run";
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"view:32772", "doc:32771", "app:57664", "sheet:2003"}));
}

TEST(UiFrame, UpdateHandlerDisablesChecksAndRenamesAMenuItem)
{
    registerMenus();
    ui::Script::install();
    Trace trace;
    TestApp app(trace);
    ASSERT_TRUE(app.InitInstance());
    FrameWindow& frame = *app.m_pMainWnd;
    auto* doc = static_cast<TestDocument*>(app.document());
    Menu* layers = frame.GetMenu()->GetSubMenu(2);
    ASSERT_NE(layers, nullptr);
    // UpdateItems runs the update handlers through the frame's routing before the states are read.
    layers->UpdateItems(frame);
    EXPECT_EQ(layers->GetMenuState(32771, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(layers->GetMenuString(32778, MF_BYCOMMAND), "地域選択(全国)...");
    // 32799 has no handler anywhere, so it is grayed; 32772 has a handler but no update handler,
    // so its state is 0.
    EXPECT_EQ(layers->GetMenuState(32799, MF_BYCOMMAND), MF_GRAYED) << "no handler: disabled";
    EXPECT_EQ(layers->GetMenuState(32772, MF_BYCOMMAND), 0u) << "a handler without an update handler: enabled";
    doc->mapType = 2;
    doc->pointLayer = 0;
    layers->UpdateItems(frame);
    // With mapType 2 and pointLayer 0 the item is only grayed, no longer checked.
    EXPECT_EQ(layers->GetMenuState(32771, MF_BYCOMMAND), MF_GRAYED);
}

TEST(UiFrame, MenuBarsSwapAtRunTimeAndAcceleratorsRunCommands)
{
    registerMenus();
    ui::Script::install();
    Trace trace;
    TestApp app(trace);
    ASSERT_TRUE(app.InitInstance());
    FrameWindow& frame = *app.m_pMainWnd;
    EXPECT_EQ(frame.GetMenu()->GetMenuItemCount(), 3);
    EXPECT_TRUE(frame.ExecuteCommand(32794));
    EXPECT_EQ(frame.GetMenu()->GetMenuItemCount(), 2);
    EXPECT_EQ(frame.GetMenu()->GetMenuString(1, MF_BYPOSITION), "〆ﾃｷｽﾄ1");
    EXPECT_TRUE(frame.ExecuteCommand(32794));
    EXPECT_EQ(frame.GetMenu()->GetMenuItemCount(), 3);

    // Ctrl+B from the accelerator table runs the same command.
    QMainWindow* main = nullptr;
    // Finds the visible QMainWindow among the top-level widgets; if several are visible, the last
    // one found is kept.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible())
            main = m;
    ASSERT_NE(main, nullptr);
    main->activateWindow();
    // The window is made active before the key click, so Ctrl+B goes to the frame's accelerators
    // as a user key press would.
    QApplication::setActiveWindow(main);
    trace.calls.clear();
    QTest::keyClick(main, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"frame:32794"}));
    // After two swaps the bar was 128 again; the key ran the same swap, so the bar is 133 with two
    // items.
    EXPECT_EQ(frame.GetMenu()->GetMenuItemCount(), 2);
}

TEST(UiFrame, RightClickPopupMenuRoutesTheChosenCommand)
{
    registerMenus();
    auto script = ui::Script::install();
    Trace trace;
    TestApp app(trace);
    ASSERT_TRUE(app.InitInstance());
    trace.calls.clear();
    Menu mapping;
    ASSERT_TRUE(mapping.LoadMenu(155));
    // Popup answers are used in order: 32771 for the first tracking, 0 (dismissed) for the second.
    script->answerPopupMenu(32771);
    script->answerPopupMenu(0);
    // TrackPopupMenu returns 1 when the chosen command was routed, here logging "doc:32771", and 0
    // when the menu was dismissed.
    EXPECT_EQ(mapping.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 100, 100, app.m_pMainWnd), 1);
    EXPECT_EQ(mapping.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 100, 100, app.m_pMainWnd), 0);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"doc:32771"}));
    ASSERT_EQ(script->popupMenus().size(), 2u);
    // The script records each shown menu's texts, with a separator as an empty string.
    EXPECT_EQ(script->popupMenus()[0], (std::vector<std::string>{"地図再表示", "", "点データ(&P)..."}));
    // 32885 has no handler, so the update before showing grays it.
    EXPECT_EQ(mapping.GetSubMenu(0)->GetMenuState(32885, MF_BYCOMMAND), MF_GRAYED) << "updated before showing";

    // A choice made on the menu as shown sees its updated states, before the answers by id.
    trace.calls.clear();
    script->answerPopupMenu(32771);
    // The chooser sees the updated menu: 32885 is grayed, so it returns 0, and it is used before
    // the queued 32771, which then serves the next tracking.
    script->choosePopupMenuItem([](Menu& shown) {
        return shown.GetMenuState(32885, MF_BYCOMMAND) & MF_GRAYED ? 0 : 32885;
    });
    EXPECT_EQ(mapping.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 100, 100, app.m_pMainWnd), 0);
    EXPECT_TRUE(trace.calls.empty()) << "a disabled item is not chosen";
    EXPECT_EQ(mapping.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 100, 100, app.m_pMainWnd), 1);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"doc:32771"}));
}

namespace {

// The close box of the main frame.
void widgetClose(Application&)
{
    // Closes every visible top-level QMainWindow, as the close box would.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible())
            m->close();
}

} // namespace

TEST(UiFrame, RunEndsWhenTheFrameClosesAndReleasesViewThenDocument)
{
    registerMenus();
    ui::Script::install();
    Trace trace;
    TestApp app(trace);
    ASSERT_TRUE(app.InitInstance());
    trace.calls.clear();
    // A zero-delay timer runs once Run's event loop is going; the close ends Run with 0, clears
    // m_pMainWnd and destroys the view, then the document.
    QTimer::singleShot(0, [&] { widgetClose(app); });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"~view", "~document"}));
}
