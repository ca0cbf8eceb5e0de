// The environment settings reached as a user reaches them in the running program: Ctrl+E on the
// main window, and the menu item enabled when ﾌｧｲﾙ / 環境設定など opens; the keyword dialog
// opened from them shows what it saved, also after the environment dialog was cancelled.
#include "app/settings/EnvMapPage.h"
#include "tests/app/doc/DocumentTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"

#include "app/document/VeldoranDoc.h"
#include "app/settings/EnvSettingsDialog.h"
#include "app/settings/EnvTextPicturePage.h"
#include "app/settings/KeywordDialog.h"
#include "platform/sys/ProfileStore.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/menus/Menu.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the update handlers as when each sub-menu opens.
void OpenAll(vd::Menu& menu, vd::CommandTarget& target)
{
    menu.UpdateItems(target);
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        if (vd::Menu* sub = menu.GetSubMenu(i))
            OpenAll(*sub, target);
}

// The program started on the built libraries, its main window the active one.
class EnvSettingsShortcut : public testing::Test {
protected:
    void SetUp() override
    {
        doctest::UseBuiltLibraries();
        ASSERT_TRUE(run.start());
        main = ShellRun::activeFrameWidget();
        ASSERT_NE(main, nullptr);
        doc = dynamic_cast<CVeldoranDoc*>(run.app->document());
        ASSERT_NE(doc, nullptr);
    }

    ShellRun run;
    QMainWindow* main = nullptr;
    CVeldoranDoc* doc = nullptr;
};

} // namespace

TEST_F(EnvSettingsShortcut, CtrlEOpensTheDialogAndItsMenuItemIsEnabled)
{
    run.script->answerDialog(CDlgEnvSettings::IDD, [](vd::DialogDriver& d) {
        d.page(CDlgEnvMap::IDD).click(envmapids::IDC_BLOCK_5X5);
        d.click(vd::IDOK);
    });
    QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(run.script->dialogsRun(), (std::vector<int>{CDlgEnvSettings::IDD}));
    EXPECT_EQ(doc->position.m_nMapMode, 25);

    vd::Menu& bar = *run.frame().GetMenu();
    OpenAll(bar, run.frame());
    EXPECT_EQ(bar.GetMenuState(32795, vd::MF_BYCOMMAND) & vd::MF_GRAYED, 0u);
}

// キーワード1 changed to 城 and saved by the keyword dialog's OK, then ｷｬﾝｾﾙ on 環境設定: the next
// keyword dialog shows 城, and its OK for another field keeps 城 saved and in the document.
TEST_F(EnvSettingsShortcut, AKeywordSavedInACancelledEnvironmentDialogShowsAndStays)
{
    const auto openKeywords = [](int envButton) {
        return [envButton](vd::DialogDriver& d) {
            d.selectTab(envsettingsids::IDC_TABS, 1);
            d.page(CDlgEnvTextPicture::IDD).click(envtextpictureids::IDC_KEYWORDS);
            d.click(envButton);
        };
    };

    std::string shown;
    run.script->answerDialog(CDlgKeyword::IDD, [&](vd::DialogDriver& d) {
        shown = d.text(keywordids::IDC_FIRST_KEY);
        d.setText(keywordids::IDC_FIRST_KEY, "城");
        d.click(vd::IDOK);
    });
    run.script->answerDialog(CDlgEnvSettings::IDD, openKeywords(vd::IDCANCEL));
    QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(shown, "寺");
    vd::ProfileStore profile;
    EXPECT_EQ(profile.getString("System", "Key1"), "城");

    run.script->answerDialog(CDlgKeyword::IDD, [&](vd::DialogDriver& d) {
        shown = d.text(keywordids::IDC_FIRST_KEY);
        d.setText(keywordids::IDC_FIRST_CATEGORY, "名所");
        d.click(vd::IDOK);
    });
    run.script->answerDialog(CDlgEnvSettings::IDD, openKeywords(vd::IDOK));
    QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(run.script->dialogsRun(),
              (std::vector<int>{CDlgEnvSettings::IDD, CDlgKeyword::IDD, CDlgEnvSettings::IDD, CDlgKeyword::IDD}));
    EXPECT_EQ(shown, "城");
    EXPECT_EQ(profile.getString("System", "Key1"), "城");
    EXPECT_EQ(profile.getString("System", "Ctgry0"), "名所");
    EXPECT_EQ(doc->environment.m_strKey1, "城");
}
