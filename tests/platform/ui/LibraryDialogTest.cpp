// A dialog opened inside a call into a loaded library is answered by the script like any other.
#include "platform/sys/LibraryLoader.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

using namespace vd;

using OnFakeAreaSelect_fn = std::string(std::string);

TEST(UiLibrary, ScriptAnswersADialogInsideALoadedLibrary)
{
    auto script = ui::Script::install();
    // The override points the library name at the test's fake library, so entryPoint below
    // resolves from it; the test stops at once if the override is refused.
    ASSERT_TRUE(LibraryLoader::setOverride("Pelmora.DLL", vd::test::fakeLibrary("fakelib-dialogs")));
    auto* call = entryPoint<OnFakeAreaSelect_fn>("Pelmora.DLL", "OnFakeAreaSelect");
    ASSERT_NE(call, nullptr);
    // Answers are used in the order queued: this one, keyed by module and template 147, serves the
    // first call, where clicking 1485 and then OK is expected to make it return "1|1|".
    script->answerDialog("FakeLibrary", 147, [](DialogDriver& d) {
        EXPECT_EQ(d.caption(), "  地域選択（国土数値情報データを表示する都道府県）");
        EXPECT_TRUE(d.isChecked(1484) == false);
        d.click(1485);
        d.click(IDOK);
    });
    // The second answer cancels, so the second call is expected to return an empty string.
    script->answerDialog(147, [](DialogDriver& d) { d.click(IDCANCEL); });
    EXPECT_EQ(call("1"), "1|1|");
    EXPECT_EQ(call("1"), "");
    EXPECT_EQ(script->dialogsRun(), (std::vector<int>{147, 147}));
    EXPECT_EQ(ui::currentModule(), ui::kProgramModule) << "the call restored the program's module";
}
