// Every dialog opens whole inside the work area of its screen (the offscreen platform's 800 x 800
// here): one placed at a given position, or centred on a window near the screen's edge, is moved
// inside the least distance; one larger than the screen keeps its title bar on it. A dialog of a
// fixed size taller than the screen shows its controls, as its template places them, in a
// scrolled area that the keyboard moves to each control; one that fits keeps its size.
#include "platform/ui/dialogs/DialogWorkArea.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/DialogImpl.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/UiScript.h"
#include "tests/support/WaitFor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vd;
using ui::DialogUnits;

namespace dialogworkareatest {

constexpr int kOwner = 9160, kAtPosition = 9161, kCentred = 9162, kTall = 9163, kTallPage = 9164, kShort = 9165;
constexpr int kTallField = 1200, kPageCheck = 1201;

QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QWidget* windowOf(Window& window) { return window.impl() ? window.impl()->widget.data() : nullptr; }

QWidget* controlOf(Dialog& dialog, int id)
{
    Window* control = dialog.GetDlgItem(id);
    return control ? windowOf(*control) : nullptr;
}

// Shown and on the screen, its frame known.
void show(Window& window)
{
    window.ShowWindow(SW_SHOW);
    QWidget* widget = windowOf(window);
    waitFor([widget] { return widget->windowHandle() && widget->windowHandle()->isExposed(); });
    QTest::qWait(0);
}

// Inside the window and not hidden behind the edge of a scrolled area.
bool wholeInView(const QWidget* control)
{
    return control && !control->visibleRegion().isEmpty() && control->visibleRegion().boundingRect() == control->rect();
}

void registerTemplates()
{
    ui::DialogTemplate owner;
    owner.id = kOwner;
    owner.place = DialogUnits{0, 0, 200, 120};
    owner.controls = {ui::ltext(IDC_STATIC, "地図", DialogUnits{4, 4, 40, 8})};
    // 150 dialog units right of and below its window's corner.
    ui::DialogTemplate atPosition;
    atPosition.id = kAtPosition;
    atPosition.caption = "位置";
    atPosition.place = DialogUnits{150, 150, 160, 100};
    atPosition.controls = {ui::defPushButton(IDOK, "OK", DialogUnits{60, 80, 40, 14})};
    ui::DialogTemplate centred = atPosition;
    centred.id = kCentred;
    centred.style |= DS_CENTER;
    // Far taller than 800 pixels: the controls at its top, middle and bottom, a page near its
    // bottom.
    ui::DialogTemplate tall;
    tall.id = kTall;
    tall.caption = "縦長";
    tall.place = DialogUnits{0, 0, 200, 700};
    tall.controls = {
        ui::ltext(IDC_STATIC, "上", DialogUnits{10, 10, 60, 8}),
        ui::edit(kTallField, DialogUnits{10, 340, 100, 12}),
        ui::defPushButton(IDOK, "OK", DialogUnits{40, 676, 50, 14}),
        ui::pushButton(IDCANCEL, "ｷｬﾝｾﾙ", DialogUnits{110, 676, 50, 14}),
    };
    ui::DialogTemplate page;
    page.id = kTallPage;
    page.style = WS_CHILD;
    page.place = DialogUnits{10, 600, 150, 40};
    page.controls = {ui::checkBox(kPageCheck, "表示", DialogUnits{4, 4, 60, 10})};
    ui::DialogTemplate shortOne = tall;
    shortOne.id = kShort;
    shortOne.place = DialogUnits{0, 0, 200, 300};
    shortOne.controls = {ui::defPushButton(IDOK, "OK", DialogUnits{40, 276, 50, 14})};
    ui::registerTemplates(ui::kProgramModule, {owner, atPosition, centred, tall, page, shortOne});
}

// The tall dialog with its page, made as its dialog code makes it.
class TallDialog : public Dialog {
public:
    TallDialog() : Dialog(kTall) {}
    bool OnInitDialog() override
    {
        page.Create(kTallPage, this);
        page.ShowWindow(SW_SHOW);
        return Dialog::OnInitDialog();
    }
    Dialog page;
};

class DialogWorkArea : public ::testing::Test {
protected:
    void SetUp() override
    {
        script = ui::Script::install();
        registerTemplates();
    }
    std::shared_ptr<ui::Script> script;
};


TEST(DialogWorkAreaPlace, AnOuterRectangleMovesTheLeastDistanceIntoTheArea)
{
    struct Case {
        const char* what;
        QRect outer, area;
        QPoint expected;
    };
    const QRect screen(0, 0, 1024, 736), belowTopPanel(0, 32, 1024, 736);
    const Case cases[] = {
        {"inside stays", {100, 100, 300, 200}, screen, {100, 100}},
        {"touching the corner stays", {724, 536, 300, 200}, screen, {724, 536}},
        {"past the bottom", {100, 600, 300, 200}, screen, {100, 536}},
        {"past the right", {900, 100, 300, 200}, screen, {724, 100}},
        {"past the top and left", {-30, -90, 300, 200}, screen, {0, 0}},
        {"under a top panel", {100, 0, 300, 200}, belowTopPanel, {100, 32}},
        {"taller than the area keeps its top", {100, 50, 300, 800}, screen, {100, 0}},
        {"wider than the area keeps its left", {-5, 10, 1100, 200}, screen, {0, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(insideArea(c.outer, c.area), c.expected) << c.what;
}

TEST_F(DialogWorkArea, ADialogPlacedPastTheScreensEdgeOpensInsideIt)
{
    struct Case {
        const char* what;
        int templateId;
    };
    // Its window dragged partly past the screen's bottom right corner: the position the
    // template gives, and the centre of that window, lie past the screen's edge.
    for (const Case& c : {Case{"at the template's position", kAtPosition}, Case{"centred on its window", kCentred}}) {
        Dialog owner(kOwner);
        ASSERT_TRUE(owner.Create());
        show(owner);
        owner.SetWindowPos(workArea().right() - 150, workArea().bottom() - 100);
        QTest::qWait(0);
        Dialog dialog(c.templateId, &owner);
        ASSERT_TRUE(dialog.Create());
        show(dialog);
        QWidget* window = windowOf(dialog);
        ASSERT_TRUE(window);
        EXPECT_TRUE(workArea().contains(window->frameGeometry())) << c.what;
        // The corner of the screen that it was pushed into, not anywhere inside.
        EXPECT_EQ(window->frameGeometry().bottomRight(), workArea().bottomRight()) << c.what;
        dialog.DestroyWindow();
        owner.DestroyWindow();
    }
}

TEST_F(DialogWorkArea, ADialogThatFitsStaysWhereItWasPlaced)
{
    Dialog owner(kOwner);
    ASSERT_TRUE(owner.Create());
    owner.SetWindowPos(40, 30);
    show(owner);
    Dialog dialog(kAtPosition, &owner);
    ASSERT_TRUE(dialog.Create());
    QWidget* window = windowOf(dialog);
    const QPoint placed = window->pos();
    show(dialog);
    EXPECT_EQ(window->frameGeometry().topLeft(), placed);
    dialog.DestroyWindow();
    owner.DestroyWindow();
}

TEST_F(DialogWorkArea, AFixedSizeDialogTallerThanTheScreenScrollsItsControlsIntoReach)
{
    bool answered = false;
    script->answerDialog(kTall, [&](DialogDriver& d) {
        answered = true;
        auto& dialog = static_cast<TallDialog&>(d.dialog());
        QWidget* window = windowOf(dialog);
        EXPECT_TRUE(workArea().contains(window->frameGeometry())) << window->frameGeometry().height();
        auto* scroll = window->findChild<QScrollArea*>();
        ASSERT_TRUE(scroll);
        // The page stands among the controls and scrolls with them.
        EXPECT_TRUE(scroll->widget()->isAncestorOf(windowOf(dialog.page)));
        QWidget* ok = controlOf(dialog, IDOK);
        EXPECT_FALSE(wholeInView(ok)) << "the bottom of the dialog starts out of view";
        // The keyboard brings each control into view as it reaches it.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        controlOf(dialog, kTallField)->setFocus();
        EXPECT_TRUE(wholeInView(controlOf(dialog, kTallField)));
        for (int presses = 0; presses < 10 && QApplication::focusWidget() != ok; ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ok);
        EXPECT_TRUE(wholeInView(ok));
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    });
    TallDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(answered);
}

TEST_F(DialogWorkArea, AFixedSizeDialogThatFitsKeepsItsSizeAndScrollsNothing)
{
    Dialog dialog(kShort);
    ASSERT_TRUE(dialog.Create());
    show(dialog);
    QWidget* window = windowOf(dialog);
    EXPECT_EQ(window->findChild<QScrollArea*>(), nullptr);
    const auto* impl = static_cast<const DialogImpl*>(dialog.impl());
    EXPECT_EQ(window->size(), toPixels(DialogUnits{0, 0, 200, 300}, impl->baseUnits).size());
    EXPECT_EQ(controlOf(dialog, IDOK)->parentWidget(), window);
    dialog.DestroyWindow();
}

} // namespace dialogworkareatest
