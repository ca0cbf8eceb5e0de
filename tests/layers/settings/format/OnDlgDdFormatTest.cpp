// The format viewer as the program opens it: through Pelmora's export, answered by the script.
#include "contracts/pelmora.h"
#include "layers/settings/format/FormatDialog.h"
#include "platform/sys/LibraryLoader.h"
#include "platform/text/Cp932.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/layers/settings/SettingsFilesSupport.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Each test gets a fresh UI script and the OnDlgDdFormat export resolved from the built library.
// It also gets a CP932 settings file naming two data sets, and only the first of them has a page
// under ksj in the home folder.
class FormatViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        script = vd::ui::Script::install();
        // Pointing the program's library name at the built shared library makes the call go
        // through the real export.
        vd::LibraryLoader::setOverride("Pelmora.DLL", vd::test::binDir() + "/libpelmora.so");
        format = vd::entryPoint<OnDlgDdFormat_fn>("Pelmora.DLL", "OnDlgDdFormat");
        ASSERT_NE(format, nullptr);
        WriteBytes(HomeFolder() / "ksj" / "p01.htm", "<html></html>");
        // Each data set is a title key and a path key sharing a suffix; the tests expect the path
        // KSJ\P01.TXT to open as ksj/p01.htm in the home folder.
        WriteBytes(HomeFolder() / "DDDPFILE.DAT",
                   vd::utf8ToCp932("T1_1=役場\r\nF1_1=" + WinPathOf("KSJ\\P01.TXT") +
                                   "\r\nT1_2=学校\r\nF1_2=" + WinPathOf("KSJ\\P29.TXT") + "\r\n"));
    }
    // Builds 102 bar-terminated fields, with "1" at each listed index and "0" elsewhere. For
    // example, Flags({45, 46}) gives 45 "0|", then "1|1|", then 55 "0|". Indices outside 0 to 101
    // never match and are ignored.
    static std::string Flags(std::initializer_list<int> on)
    {
        std::string text;
        for (int i = 0; i < 102; ++i)
            text += (std::find(on.begin(), on.end(), i) != on.end() ? "1" : "0") + std::string("|");
        return text;
    }
    std::shared_ptr<vd::ui::Script> script;
    OnDlgDdFormat_fn* format = nullptr;
};

// A missing list box yields an empty vector instead of a null dereference.
std::vector<std::string> ListItems(const vd::DialogDriver& d)
{
    std::vector<std::string> items;
    auto* list = d.dialog().item<vd::ListBox>(CDlgDdFormat::kList);
    for (int i = 0; list && i < list->GetCount(); ++i)
        items.push_back(list->GetText(i));
    return items;
}

} // namespace

TEST_F(FormatViewer, TheListShowsEachDataSetAndADoubleClickWaitsForTheViewer)
{
    script->answerDialog("Pelmora", CDlgDdFormat::IDD, [&](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "ﾌｫｰﾏｯﾄﾌｧｲﾙを開く");
        EXPECT_EQ(ListItems(d), (std::vector<std::string>{"役場", "学校"}));
        EXPECT_EQ(d.text(CDlgDdFormat::kHint), "ﾃﾞｰﾀを選んで\r\nﾀﾞﾌﾞﾙｸﾘｯｸ！");
        // The double-click on the first row is what starts the viewer; the checks after the call
        // read its command line.
        d.doubleClickList(CDlgDdFormat::kList, 0);
        d.click(vd::IDOK);
    });
    // Flags({45, 46}) lists both data sets, and the non-empty third argument sends the opening to
    // that program rather than to the desktop's handler.
    format(Flags({45, 46}), vd::applicationFolder(), "/usr/bin/viewer");
    ASSERT_EQ(script->processes().size(), 1u);
    EXPECT_EQ(script->processes()[0],
              (std::vector<std::string>{"/usr/bin/viewer", (HomeFolder() / "ksj" / "p01.htm").string()}));
    EXPECT_TRUE(script->desktopOpens().empty());
}

TEST_F(FormatViewer, ASingleDataSetOpensAtOnceAndTheHintComesBack)
{
    script->answerDialog("Pelmora", CDlgDdFormat::IDD, [&](vd::DialogDriver& d) {
        EXPECT_EQ(ListItems(d), (std::vector<std::string>{"学校"}));
        // With a single data set the page is opened as the dialog comes up. So the hint already
        // says it is opening, and one desktop open is recorded before any click.
        EXPECT_EQ(d.text(CDlgDdFormat::kHint), "ﾌｫｰﾏｯﾄﾌｧｲﾙを\r\n開いています！");
        ASSERT_EQ(script->desktopOpens().size(), 1u);
        d.doubleClickList(CDlgDdFormat::kList, 0);
        EXPECT_EQ(d.text(CDlgDdFormat::kHint), "ﾃﾞｰﾀを選んで\r\nﾀﾞﾌﾞﾙｸﾘｯｸ！");
        d.click(vd::IDOK);
    });
    // Flags({46}) leaves only the second data set, 学校.
    format(Flags({46}), vd::applicationFolder(), "");
    // Without a viewer both openings go to the desktop's handler.
    ASSERT_EQ(script->desktopOpens().size(), 2u);
    EXPECT_TRUE(script->processes().empty());
}

TEST_F(FormatViewer, NoDataSetGivesAnEmptyList)
{
    script->answerDialog("Pelmora", CDlgDdFormat::IDD, [&](vd::DialogDriver& d) {
        EXPECT_TRUE(ListItems(d).empty());
        d.click(vd::IDOK);
    });
    // With no flag set there is no data set, so nothing is opened.
    format(Flags({}), vd::applicationFolder(), "");
    EXPECT_TRUE(script->desktopOpens().empty());
    // The template stays registered after the call, so its font, placement and list style can be
    // read here.
    const vd::ui::DialogTemplate* t = vd::ui::findTemplate("Pelmora", CDlgDdFormat::IDD);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->fontFace, "ＭＳ Ｐゴシック");
    EXPECT_EQ(t->place->x, 390);
    EXPECT_EQ(t->place->cy, 148);
    EXPECT_TRUE(t->control(CDlgDdFormat::kList)->style & vd::LBS_NOINTEGRALHEIGHT);
}
