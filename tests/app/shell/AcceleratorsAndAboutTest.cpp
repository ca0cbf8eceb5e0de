// Each key of accelerator table 128 fires its command id; the about box and the help commands.
#include "ShellTestSupport.h"

#include "app/shell/ShellCommands.h"
#include "app/shell/ShellResources.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/menus/MenuTemplate.h"
#include "platform/ui/toolkit/QtBridge.h"
#include "tests/support/AcceleratorKeys.h"

#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using testkeys::qtKey;
using testkeys::qtModifiers;

TEST(ShellAccelerators, EachKeyFiresItsCommandId)
{
    // The table must hold 30 entries. The loop presses each key once in table order, so the
    // recorded commands must equal the table's command ids in that order, with any repeats.
    const vd::ui::AcceleratorTable table = shell::MainAccelerators();
    ASSERT_EQ(table.entries.size(), 30u);
    ShellRun run(ShellRun::View::RecordingAll);
    ASSERT_TRUE(run.start());
    QMainWindow* main = ShellRun::frameWidget();
    ASSERT_NE(main, nullptr);
    // The frame is made the active window first so that the key clicks reach it and its
    // accelerators handle them.
    main->activateWindow();
    QApplication::setActiveWindow(main);

    std::vector<int> expected;
    for (const vd::ui::Accelerator& a : table.entries) {
        QTest::keyClick(main, qtKey(a.key), qtModifiers(a.flags));
        expected.push_back(a.command);
    }
    EXPECT_EQ(run.view->commands, expected);
}

TEST(ShellAccelerators, TableHoldsTheKeysOfTheMenus)
{
    struct Entry {
        int key;
        unsigned flags;
        int command;
    };
    const vd::ui::AcceleratorTable table = shell::MainAccelerators();
    EXPECT_EQ(table.id, shell::IDR_MAINFRAME);
    // Six known entries must each appear somewhere in the table with the same key, flags and
    // command. Their order and the other entries are not checked.
    for (const Entry& e : {Entry{'A', vd::ui::FVIRTKEY | vd::ui::FCONTROL, 32888},
                           Entry{'B', vd::ui::FVIRTKEY | vd::ui::FCONTROL, 32794},
                           Entry{'P', vd::ui::FVIRTKEY | vd::ui::FCONTROL, 57607},
                           Entry{vd::ui::VK_F1, vd::ui::FVIRTKEY | vd::ui::FSHIFT, 57669},
                           Entry{vd::ui::VK_NEXT, vd::ui::FVIRTKEY, 32821},
                           Entry{'Z', vd::ui::FVIRTKEY | vd::ui::FCONTROL, 33150}}) {
        bool found = false;
        for (const vd::ui::Accelerator& a : table.entries)
            found |= a.key == e.key && a.flags == e.flags && a.command == e.command;
        // The command id is streamed so that a failure names the missing entry.
        EXPECT_TRUE(found) << e.command;
    }
}

TEST(ShellAbout, AboutBoxOpensFromTheHelpMenuAndClosesWithNoEffect)
{
    ShellRun run;
    ASSERT_TRUE(run.start());
    std::string caption, line;
    bool okShown = false, icon = false;
    int width = 0, titleNeeds = 0;
    // The first answer records the caption, the window width, the width the bold caption needs,
    // whether OK is visible, the control captions and whether the first control is an icon, then
    // presses OK; the second answer only uses the close box. Each answer serves one opening, so
    // the box must open exactly twice.
    run.script->answerDialog(shell::IDD_ABOUTBOX, [&](vd::DialogDriver& d) {
        caption = d.caption();
        // The title in bold and the 140 pixels that a window manager's icon, three buttons and
        // their padding take (openbox's default theme): the title bar shows the title whole.
        const vd::ui::Rect window = d.dialog().GetWindowRect();
        width = window.right - window.left;
        QFont bold = vd::ui::dialogFont({}, 0);
        bold.setBold(true);
        // The bold caption's width plus 140. For example, a caption 200 pixels wide needs a window
        // at least 340 wide for the check below to pass.
        titleNeeds = QFontMetrics(bold).horizontalAdvance(QString::fromStdString(caption)) + 140;
        okShown = d.isVisible(vd::IDOK);
        const vd::ui::DialogTemplate* t = d.dialog().dialogTemplate();
        // `line` is overwritten on each match, so it ends up holding the caption of the last
        // static control.
        for (const vd::ui::ControlTemplate& c : t->controls)
            if (c.kind == vd::ui::ControlKind::Static)
                line = c.caption;
        // `front()` needs at least one control in the template.
        icon = t->controls.front().kind == vd::ui::ControlKind::Icon;
        d.click(vd::IDOK);
    });
    run.script->answerDialog(shell::IDD_ABOUTBOX, [](vd::DialogDriver& d) { d.closeBox(); });
    const std::string title = run.frame().GetWindowText();
    vd::Menu& bar = *run.frame().GetMenu();
    // The first opening goes through the ninth menu's first item, the second through
    // `ID_APP_ABOUT`; both must run the same dialog.
    EXPECT_TRUE(run.frame().ExecuteCommand(bar.GetSubMenu(8)->GetMenuItemID(0)));
    EXPECT_TRUE(run.frame().ExecuteCommand(shell::ID_APP_ABOUT));
    EXPECT_EQ(run.script->dialogsRun(), (std::vector<int>{shell::IDD_ABOUTBOX, shell::IDD_ABOUTBOX}));
    EXPECT_TRUE(run.script->unanswered().empty());
    EXPECT_EQ(caption, "ﾊﾞｰｼﾞｮﾝ情報(TOVEN20)");
    EXPECT_GE(width, titleNeeds);
    EXPECT_EQ(line, "ヴェルドラン見聞録   Version 2.10");
    EXPECT_TRUE(okShown);
    EXPECT_TRUE(icon);
    // An unchanged frame title and no message boxes show that closing the box had no effect.
    EXPECT_EQ(run.frame().GetWindowText(), title);
    EXPECT_TRUE(run.script->messageBoxes().empty());
}

TEST(ShellAbout, HelpKeysShowWhatTheAboutBoxSays)
{
    ShellRun run;
    ASSERT_TRUE(run.start());
    // Each of the four help commands must succeed and show one message box carrying the about
    // box's caption and line.
    for (int id : {shell::ID_HELP, shell::ID_CONTEXT_HELP, shell::ID_HELP_FINDER, shell::ID_DEFAULT_HELP})
        EXPECT_TRUE(run.frame().ExecuteCommand(id));
    ASSERT_EQ(run.script->messageBoxes().size(), 4u);
    for (const auto& box : run.script->messageBoxes()) {
        EXPECT_EQ(box.caption, "ﾊﾞｰｼﾞｮﾝ情報(TOVEN20)");
        EXPECT_EQ(box.text, "ヴェルドラン見聞録   Version 2.10");
    }
}

TEST(ShellAbout, PrintSetupOpensThePageSetupDialog)
{
    ShellRun run;
    ASSERT_TRUE(run.start());
    std::string shown;
    // A zero-delay timer fires once the modal dialog's event loop is running, while
    // `ExecuteCommand` is still blocked. It records the dialog's class and closes it so the
    // command can return. If no modal widget is up, `shown` stays empty and the check fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = modal->metaObject()->className();
            modal->close();
        }
    });
    EXPECT_TRUE(run.frame().ExecuteCommand(shell::ID_FILE_PRINT_SETUP));
    EXPECT_EQ(shown, "QPageSetupDialog");
}
