// Editable combo boxes of paths, a drop-down one and a simple one: a path the program puts in the
// field shows its drive and file name with the folders between elided, the whole text once the
// user clicks or types in the field to edit it, and shortened again when the user moves on.
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/windows/WindowImpl.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vd;
using ui::DialogUnits;

namespace {

constexpr int kPathCombos = 9351;
constexpr int kDropDown = 1201;
constexpr int kSimple = 1202;
constexpr int kOther = 1203;

constexpr const char* kLongPath = "C:\\Veldoran\\利用者のデータ\\近畿地方の資料\\sample.trk";

void registerPathCombos()
{
    ui::DialogTemplate t;
    t.id = kPathCombos;
    t.caption = "トラックファイル";
    t.place = DialogUnits{0, 0, 200, 120};
    t.controls = {
        ui::showingPaths(ui::comboBox(kDropDown, DialogUnits{5, 5, 110, 60}, CBS_DROPDOWN)),
        ui::showingPaths(ui::comboBox(kSimple, DialogUnits{5, 30, 110, 60}, CBS_SIMPLE)),
        ui::edit(kOther, DialogUnits{130, 5, 60, 12}),
    };
    ui::registerTemplates(ui::kProgramModule, {t});
}

bool shortened(const std::string& shown)
{
    return shown.starts_with("C:\\V") && shown.ends_with("…\\sample.trk");
}

} // namespace

TEST(UiPathCombo, AnEditableFieldShowsThePathShortenedUntilTheUserEditsIt)
{
    registerPathCombos();
    Dialog dialog;
    ASSERT_TRUE(dialog.Create(kPathCombos));
    dialog.ShowWindow(SW_SHOW);
    QWidget* window = dialog.impl()->widget;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    const DialogDriver driver(dialog);
    for (int id : {kDropDown, kSimple}) {
        SCOPED_TRACE(id);
        dialog.item<ComboBox>(id)->AddString(kLongPath);
        dialog.item<ComboBox>(id)->SetCurSel(0);
        auto* field = dialog.GetDlgItem(id)->impl()->widget->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(shortened(driver.shownTexts(id).front())) << driver.shownTexts(id).front();
        EXPECT_EQ(dialog.GetDlgItem(id)->GetWindowText(), kLongPath) << "the field holds the whole path";

        QTest::mouseClick(field, Qt::LeftButton);
        EXPECT_EQ(driver.shownTexts(id).front(), kLongPath) << "clicked to edit";

        dialog.GetDlgItem(kOther)->impl()->widget->setFocus();
        ASSERT_FALSE(field->hasFocus());
        EXPECT_TRUE(shortened(driver.shownTexts(id).front())) << "left";

        field->setFocus();
        EXPECT_TRUE(shortened(driver.shownTexts(id).front())) << "reached, not yet edited";
        QTest::keyClick(field, Qt::Key_End);
        EXPECT_EQ(driver.shownTexts(id).front(), kLongPath) << "a key in the field";
    }
    dialog.DestroyWindow();
}
