// A tab container with pages created once and shown and hidden, written as the settings
// dialogs are; and a modeless dialog that reports to its owner with a posted message.
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/UiScript.h"

#include <gtest/gtest.h>

using namespace vd;
using ui::DialogUnits;

namespace {

// These ids are the keys the templates are registered under in the program module. Container's
// constructor, the Page members and the Create calls in OnShowWindow look the templates up by the
// same numbers.
constexpr int kContainer = 9200;
constexpr int kPageA = 9201;
constexpr int kPageB = 9202;

// Each test that needs the container calls this again after installing its script. Page B is
// copied from A, so it keeps WS_CHILD and A's place and only swaps A's check box and edit 1002 for
// the single edit 1147.
void registerContainer()
{
    ui::DialogTemplate c;
    c.id = kContainer;
    c.caption = "  国土数値情報（面データ）";
    c.place = DialogUnits{0, 0, 230, 137};
    c.controls = {
        ui::tabControl(1030, DialogUnits{2, 4, 226, 113}),
        ui::defPushButton(IDOK, "OK", DialogUnits{195, 120, 30, 14}),
        ui::pushButton(IDCANCEL, "ｷｬﾝｾﾙ", DialogUnits{160, 120, 30, 14}),
        ui::ltext(1525, "", DialogUnits{3, 122, 150, 9}),
    };
    ui::DialogTemplate a;
    a.id = kPageA;
    // Both pages are created with the container as parent (page(i).Create(..., this)), so each is
    // a child window inside it.
    a.style = WS_CHILD;
    a.place = DialogUnits{5, 20, 220, 95};
    a.controls = {ui::checkBox(1017, "", DialogUnits{5, 5, 10, 10}), ui::edit(1002, DialogUnits{20, 5, 80, 12})};
    ui::DialogTemplate b = a;
    b.id = kPageB;
    b.controls = {ui::edit(1147, DialogUnits{20, 5, 80, 12})};
    ui::registerTemplates(ui::kProgramModule, {c, a, b});
}

// Counts OnInitDialog calls so the first test can check that each page is initialised once,
// however often its tab is left and revisited.
class Page : public Dialog {
public:
    explicit Page(int id) : Dialog(id) {}
    bool OnInitDialog() override
    {
        ++inits;
        return Dialog::OnInitDialog();
    }
    int inits = 0;
};

// Keeps one page per tab. Both pages are created when the dialog is shown; after that, tab changes
// only hide one and show the other. `current` is the remembered tab: SELCHANGING records the tab
// being left and hides its page, SELCHANGE shows the new one and updates status text 1525.
class Container : public Dialog {
public:
    Container() : Dialog(kContainer)
    {
        OnNotify(TCN_SELCHANGING, 1030, [this](Notify& n) {
            // GetCurSel still gives the old tab here. The first test's three selectTab calls (to
            // 0, to 1, to 0 again) leave changingFrom as {1, 0, 1}.
            changingFrom.push_back(m_tab.GetCurSel());
            if (refuse) {
                // A nonzero result keeps the old tab. TabChangeCanBeRefused shows the selection
                // staying at 1 with page b visible. The early return also leaves the old page
                // shown.
                n.result = 1;
                return;
            }
            page(m_tab.GetCurSel()).ShowWindow(SW_HIDE);
        });
        OnNotify(TCN_SELCHANGE, 1030, [this](Notify&) {
            // `current` changes only here, after a change has gone through, so it ends as the tab
            // the user last landed on (0 in the first test).
            current = m_tab.GetCurSel();
            page(current).ShowWindow(SW_SHOW);
            SetDlgItemText(1525, current == 0 ? "データの範囲:全国" : "データの範囲:都道府県別");
        });
    }
    void DoDataExchange(DataExchange& dx) override { DDX_Control(dx, 1030, m_tab); }
    // The base runs first. The two items it adds give the tab count of 2 that the first test
    // checks.
    bool OnInitDialog() override
    {
        Dialog::OnInitDialog();
        m_tab.InsertItem(0, "地名");
        m_tab.InsertItem(1, "登録地点");
        return true;
    }
    void OnShowWindow(bool show) override
    {
        if (show) {
            for (int i = 0; i < 2; ++i) {
                page(i).Create(i == 0 ? kPageA : kPageB, this);
                page(i).ShowWindow(i == current ? SW_SHOW : SW_HIDE);
            }
        }
        // Selecting from code sends no change notification: changingFrom holds only the three
        // entries that the driver's selectTab calls caused.
        m_tab.SetCurSel(current);
    }
    void OnOK() override
    {
        // Page a may be hidden at this point. Its edit can still be read because pages are only
        // hidden, never destroyed, when the tab changes.
        name = a.GetDlgItemText(1002);
        keyword = b.GetDlgItemText(1147);
        EndDialog(IDOK);
    }
    Page& page(int i) { return i == 0 ? a : b; }

    TabCtrl m_tab;
    Page a{kPageA};
    Page b{kPageB};
    // Starts at 1, so the dialog opens on the second tab with page b shown and page a hidden.
    int current = 1;
    bool refuse = false;
    std::vector<int> changingFrom;
    std::string name, keyword;
};

} // namespace

TEST(UiContainer, TabContainerCreatesEachPageOnceAndKeepsItsEditsAcrossTabChanges)
{
    // The callback given to answerDialog runs while DoModal has the container open. Clicking IDOK
    // inside it is what ends DoModal with IDOK.
    auto script = ui::Script::install();
    registerContainer();
    Container dialog;
    script->answerDialog(kContainer, [&](DialogDriver& d) {
        EXPECT_EQ(dialog.m_tab.GetItemCount(), 2);
        EXPECT_EQ(dialog.m_tab.GetCurSel(), 1) << "opens on the remembered tab";
        EXPECT_TRUE(dialog.b.IsWindowVisible());
        EXPECT_FALSE(dialog.a.IsWindowVisible());
        d.setText(1147, "温泉");
        d.selectTab(1030, 0);
        EXPECT_TRUE(dialog.a.IsWindowVisible());
        EXPECT_FALSE(dialog.b.IsWindowVisible());
        EXPECT_EQ(d.text(1525), "データの範囲:全国");
        d.setText(1002, "道路");
        d.click(1017);
        // The tabs are switched away and back so the test can check that the check box and both
        // edits keep their values.
        d.selectTab(1030, 1);
        d.selectTab(1030, 0);
        EXPECT_TRUE(d.isChecked(1017));
        EXPECT_EQ(d.text(1147), "温泉");
        d.click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.a.inits, 1);
    EXPECT_EQ(dialog.b.inits, 1);
    EXPECT_EQ(dialog.changingFrom, (std::vector<int>{1, 0, 1})) << "the old tab is still current while changing";
    EXPECT_EQ(dialog.name, "道路");
    EXPECT_EQ(dialog.keyword, "温泉");
    EXPECT_EQ(dialog.current, 0);
}

TEST(UiContainer, TabChangeCanBeRefused)
{
    auto script = ui::Script::install();
    registerContainer();
    Container dialog;
    dialog.refuse = true;
    script->answerDialog(kContainer, [&](DialogDriver& d) {
        d.selectTab(1030, 0);
        EXPECT_EQ(dialog.m_tab.GetCurSel(), 1);
        EXPECT_TRUE(dialog.b.IsWindowVisible());
        d.click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.current, 1);
}

namespace {

// A message number shared by FindPlace and Owner. wParam is 1 for OK and 2 for both Cancel and the
// close box.
constexpr unsigned WM_VIEWDIALOGDONE = WM_USER + 5;

class Owner : public Dialog {
public:
    Owner() : Dialog(9210) {}
    std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t) override
    {
        if (message == WM_VIEWDIALOGDONE)
            done.push_back(static_cast<int>(wParam));
        return 0;
    }
    std::vector<int> done;
};

// A modeless dialog whose OK, Cancel and Close handlers never call EndDialog, so it stays open.
// Each handler sets `state` (1 at start, 2 on OK, -2 on cancel, 3 on close) and posts the done
// message to its owner.
class FindPlace : public Dialog {
public:
    explicit FindPlace(Window* owner) : owner_(owner) {}
    void OnOK() override
    {
        state = 2;
        owner_->PostMessage(WM_VIEWDIALOGDONE, 1);
    }
    void OnCancel() override
    {
        state = -2;
        owner_->PostMessage(WM_VIEWDIALOGDONE, 2);
    }
    void OnClose() override
    {
        state = 3;
        owner_->PostMessage(WM_VIEWDIALOGDONE, 2);
    }
    int state = 1;

private:
    // Not owned. In the test `view` is declared before `dialog`, so the owner is destroyed after
    // the dialog that posts to it.
    Window* owner_;
};

} // namespace

TEST(UiContainer, ModelessDialogPostsItsDoneMessage)
{
    auto script = ui::Script::install();
    ui::DialogTemplate owner;
    owner.id = 9210;
    owner.controls = {ui::ltext(IDC_STATIC, "view")};
    ui::DialogTemplate find;
    find.id = 172;
    find.caption = "  地点を探す";
    find.controls = {ui::listBox(1187), ui::defPushButton(IDOK, "OK"), ui::pushButton(IDCANCEL, "ｷｬﾝｾﾙ")};
    ui::registerTemplates(ui::kProgramModule, {owner, find});

    Owner view;
    ASSERT_TRUE(view.Create());
    FindPlace dialog(&view);
    ASSERT_TRUE(dialog.Create(172));
    dialog.ShowWindow(SW_SHOW);
    // The script records each dialog shown modelessly, and the last one recorded must be this one.
    ASSERT_EQ(script->modelessDialogs().back(), &dialog);
    DialogDriver d(dialog);
    d.click(IDOK);
    EXPECT_TRUE(view.done.empty()) << "posted, not sent";
    ui::processPendingEvents();
    EXPECT_EQ(view.done, (std::vector<int>{1}));
    EXPECT_TRUE(dialog.IsWindowVisible()) << "an accepted modeless dialog stays open";
    // Escape reaches OnCancel and the close box reaches OnClose. Both posts wait in the queue
    // until processPendingEvents, which delivers them in order; `state` ends as 3 because the
    // close came last.
    d.pressEscape();
    d.closeBox();
    ui::processPendingEvents();
    EXPECT_EQ(view.done, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(dialog.state, 3);
}

TEST(UiContainer, DriverReachesAPageControlWhoseIdTheContainerUsesToo)
{
    auto script = ui::Script::install();
    registerContainer();
    ui::DialogTemplate shared;
    shared.id = kPageB;
    shared.style = WS_CHILD;
    // 1525 is the container's status text as well.
    shared.controls = {ui::edit(1147), ui::checkBox(1525, "")};
    // This template is registered after registerContainer's, and the test relies on it being the
    // one used for page B: the page's check box 1525 must exist.
    ui::registerTemplates(ui::kProgramModule, {shared});
    Container dialog;
    script->answerDialog(kContainer, [&](DialogDriver& d) {
        // Returns a driver for the page built from template kPageB. An id with no such page (4711
        // below) throws std::runtime_error.
        DialogDriver b = d.page(kPageB);
        b.click(1525);
        EXPECT_TRUE(b.isChecked(1525));
        EXPECT_FALSE(d.isChecked(1525)) << "the container's own control comes first";
        EXPECT_THROW(d.page(4711), std::runtime_error);
        d.click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}
