// Data exchange: each helper moves a value into its control and back; validation failures show
// the standard message and leave the member as it was.
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/UiScript.h"

#include <gtest/gtest.h>

using namespace vd;
using ui::DialogUnits;

namespace {

// Each DDV check follows the DDX it validates, so a refusal stops the exchange at that control and
// focus goes to it. Controls are checked in the order listed, which is why the test restores the
// texts of 1001 and 1002 after each refused case.
class Exchange : public Dialog {
public:
    Exchange() : Dialog(9500) {}
    void DoDataExchange(DataExchange& dx) override
    {
        DDX_Text(dx, 1001, name);
        // The limit is not counted in characters: "地名地名" is four characters yet is refused against
        // 6.
        DDV_MaxChars(dx, name, 6);
        DDX_Text(dx, 1002, ratio);
        // "1.5x" fails earlier, at the DDX_Text parse, with the number message; "1.5" parses and
        // is then refused here with the range message.
        DDV_MinMaxDouble(dx, ratio, 0.0, 1.0);
        // Exact matching selects "青" at index 1 rather than the first item it starts, "青/太".
        // DDX_CBString on a drop-down writes text even when the list lacks it.
        DDX_CBStringExact(dx, 1003, colour);
        DDX_CBString(dx, 1004, search);
        DDX_LBString(dx, 1005, place);
        DDX_LBIndex(dx, 1005, placeIndex);
    }
    std::string name = "地名";
    double ratio = 0.25;
    std::string colour = "青";
    std::string search = "温泉";
    std::string place = "京都";
    int placeIndex = 1;
};

void registerExchange()
{
    ui::DialogTemplate t;
    t.id = 9500;
    t.place = DialogUnits{0, 0, 200, 150};
    t.controls = {
        ui::edit(1001, DialogUnits{5, 5, 80, 12}),
        ui::edit(1002, DialogUnits{5, 20, 80, 12}),
        ui::comboBox(1003, DialogUnits{5, 35, 80, 60}, CBS_DROPDOWNLIST, {"紫", "青", "青/太"}),
        ui::comboBox(1004, DialogUnits{100, 35, 80, 60}, CBS_DROPDOWN),
        ui::listBox(1005, DialogUnits{5, 55, 80, 60}, LBS_NOTIFY),
        ui::defPushButton(IDOK, "OK", DialogUnits{150, 130, 40, 14}),
    };
    ui::registerTemplates(ui::kProgramModule, {t});
}

} // namespace

TEST(UiDataExchange, ValuesGoIntoTheControlsAndComeBackValidated)
{
    auto script = ui::Script::install();
    registerExchange();
    Exchange dialog;
    ASSERT_TRUE(dialog.Create());
    // The items are added before UpdateData(false), and the list is unsorted, so "京都" sits at
    // index 1 for both DDX_LBString and DDX_LBIndex.
    for (const char* p : {"大阪", "京都", "京都府"})
        dialog.item<ListBox>(1005)->AddString(p);
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.GetDlgItemText(1001), "地名");
    EXPECT_EQ(dialog.GetDlgItemText(1002), "0.25");
    EXPECT_EQ(dialog.item<ComboBox>(1003)->GetCurSel(), 1) << "the exact text, not the first prefix match";
    EXPECT_EQ(dialog.GetDlgItemText(1004), "温泉") << "a drop-down takes a text it does not list";
    EXPECT_EQ(dialog.item<ListBox>(1005)->GetCurSel(), 1);

    DialogDriver d(dialog);
    struct Case {
        int id;
        std::string text;
        std::string message;
    };
    const std::vector<Case> refused{
        {1001, "地名地名", "6 文字以内で入力してください。"},  // 8 bytes of CP932
        {1002, "1.5x", "数値を入力してください。"},
        {1002, "1.5", "0 から 1 までの数値を入力してください。"},
    };
    // After each refusal, both edits are set back to valid text so the next case fails only on its
    // own control. Otherwise the first one refused, 1001, would fail again ahead of it.
    for (const auto& c : refused) {
        d.setText(c.id, c.text);
        EXPECT_FALSE(dialog.UpdateData(true)) << c.text;
        EXPECT_EQ(script->messageBoxes().back().text, c.message);
        EXPECT_EQ(dialog.focusedControl(), c.id);
        d.setText(1001, "地名");
        d.setText(1002, "0.25");
    }
    d.setText(1001, "湖沼");
    d.setText(1002, "0.5");
    d.selectCombo(1003, 2);
    d.setText(1004, "滝");
    d.selectList(1005, 2);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.name, "湖沼");
    EXPECT_EQ(dialog.ratio, 0.5);
    EXPECT_EQ(dialog.colour, "青/太");
    EXPECT_EQ(dialog.search, "滝");
    EXPECT_EQ(dialog.place, "京都府");
    EXPECT_EQ(dialog.placeIndex, 2);
    dialog.DestroyWindow();
}
