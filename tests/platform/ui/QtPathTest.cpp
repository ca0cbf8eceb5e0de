// The Qt implementation's own runs: a modal dialog's loop, a message box, and waiting for a
// program while input is refused and timers still run.
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/Ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vd;

namespace {

// Registers template 9400 in the program module with edit 1000, a default OK and a Cancel button
// whose half-width text the third test searches for among all widgets, so the two texts must stay
// alike.
void registerSmallDialog()
{
    ui::DialogTemplate t;
    t.id = 9400;
    t.caption = "確認";
    t.place = ui::DialogUnits{0, 0, 120, 60};
    t.controls = {ui::edit(1000, ui::DialogUnits{5, 5, 60, 12}), ui::defPushButton(IDOK, "OK", ui::DialogUnits{5, 40, 40, 14}),
                  ui::pushButton(IDCANCEL, "ｷｬﾝｾﾙ", ui::DialogUnits{60, 40, 40, 14})};
    ui::registerTemplates(ui::kProgramModule, {t});
}

// Binds Dialog to template 9400; registerSmallDialog has to run before it is created or run, as
// each test here does.
class Small : public Dialog {
public:
    Small() : Dialog(9400) {}
};

} // namespace

TEST(UiQt, ModalDialogRunsItsOwnLoopUntilEndDialog)
{
    ui::installBackend(nullptr);
    registerSmallDialog();
    Small dialog;
    // DoModal does not return until the dialog ends, so the driver is posted first and fires
    // inside DoModal's own loop, acting on the dialog while it is shown.
    QTimer::singleShot(0, [&] {
        DialogDriver d(dialog);
        d.setText(1000, "abc");
        d.click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The same object runs a second time with its window made afresh; Escape ends that run with
    // IDCANCEL.
    QTimer::singleShot(0, [&] { DialogDriver(dialog).pressEscape(); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.IsWindow()) << "the window is gone after the run";
}

TEST(UiQt, MessageBoxAnswersWithTheButtonPressed)
{
    ui::installBackend(nullptr);
    // The box is modal by the time this fires, so activeModalWidget finds it; MB_DEFBUTTON2 makes
    // the second button, No, the default.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), "配色を登録しますか！");
        EXPECT_EQ(box->defaultButton()->text().toStdString(), "いいえ(&N)");
        for (QAbstractButton* b : box->buttons())
            if (b->text().startsWith(QStringLiteral("いいえ")))
                b->click();
    });
    EXPECT_EQ(ui::MessageBox("配色を登録しますか！", "", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
}

TEST(UiQt, WaitingForAProgramRefusesInputButRunsTimers)
{
    ui::installBackend(nullptr);
    registerSmallDialog();
    Small dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    int clicks = 0;
    // Counts clicks that reach the dialog; it must still read 0 when runAndWait returns.
    dialog.OnClicked(IDCANCEL, [&] { ++clicks; });
    int ticks = 0;
    // A 20 ms timer over a 300 ms wait ticks many times if the loop keeps running; the test asks
    // only for more than 2.
    const int timer = ui::startTimer(20, [&] { ++ticks; });
    // At 50 ms the shell is still sleeping, so this click lands while runAndWait is waiting.
    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QPushButton*>(w); b && b->text() == QStringLiteral("ｷｬﾝｾﾙ"))
                QTest::mouseClick(b, Qt::LeftButton);
    });
    const ui::ProcessResult ran = ui::runAndWait({"/bin/sh", "-c", "sleep 0.3"});
    ui::stopTimer(timer);
    EXPECT_TRUE(ran.started);
    EXPECT_EQ(clicks, 0) << "input is refused while waiting";
    EXPECT_GT(ticks, 2) << "the event loop keeps running";
    // The same click after the wait goes through, showing input was held back only during it.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* b = qobject_cast<QPushButton*>(w); b && b->text() == QStringLiteral("ｷｬﾝｾﾙ"))
            QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "afterwards the same click arrives";
    dialog.DestroyWindow();
}
