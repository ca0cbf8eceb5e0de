// Drawing through a device context into windows: a self-painted control shows what it drew,
// GetDC draws over a control until it is erased, owner-drawn combo items, the view's repaint
// and the clipboard.
#include "platform/dc/ImageDc.h"
#include "platform/ui/windows/Application.h"
#include "platform/ui/windows/Clipboard.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/windows/Document.h"
#include "platform/ui/windows/FrameWindow.h"
#include "platform/ui/menus/MenuTemplate.h"
#include "platform/ui/toolkit/QtBridge.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "platform/ui/seam/UiScript.h"
#include "platform/ui/windows/View.h"
#include "platform/ui/windows/WindowImpl.h"
#include "tests/support/DrawnCaption.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QTimer>

using namespace vd;
using ui::DialogUnits;

namespace {

// Captures the window into a Bitmap and reads one pixel through an ImageDc; each call captures
// again, so it shows any repaint that the capture brings about.
COLORREF pixelOf(const Window& window, int x, int y)
{
    const Bitmap shown = captureWindow(window);
    ImageDc dc(shown);
    return dc.GetPixel(x, y);
}

// Template 195: a self-painted control 1402, a sunken static 1403, an owner-drawn drop-list combo
// 1201 and a default OK. Each paint test registers it before creating the dialog.
void registerPaintDialog()
{
    ui::DialogTemplate t;
    t.id = 195;
    t.caption = "          国土数値情報の凡例";
    t.place = DialogUnits{0, 0, 150, 221};
    t.controls = {ui::painted(1402, DialogUnits{3, 3, 144, 100}, SS_SUNKEN),
                  ui::ltext(1403, "", DialogUnits{3, 110, 144, 40}, SS_SUNKEN),
                  ui::comboBox(1201, DialogUnits{3, 160, 60, 80}, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED),
                  ui::defPushButton(IDOK, "OK", DialogUnits{117, 206, 30, 14})};
    ui::registerTemplates(ui::kProgramModule, {t});
}

class ColourCombo : public ComboBox {
public:
    // Fills the item's rectangle, shrunk by 2 pixels on each side, with the colour stored as the
    // item's data, and counts each drawing.
    void DrawItem(DrawItemInfo& item) override
    {
        Rect r = item.rect;
        r.InflateRect(-2, -2);
        item.dc->FillSolidRect(r, static_cast<COLORREF>(item.itemData));
        ++drawn;
    }
    // Every item is 20 pixels high, whatever its index.
    int MeasureItem(int) override { return 20; }
    int drawn = 0;
};

} // namespace

TEST(UiPaint, SelfPaintedControlShowsWhatItDrew)
{
    ui::Script::install();
    registerPaintDialog();
    Dialog dialog(195);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    auto* legend = dialog.item<PaintedControl>(1402);
    ASSERT_NE(legend, nullptr);
    int paints = 0;
    // The painter fills the client white, a red rectangle from (10,10) to (30,20) and a blue line
    // along y=40 from x=5 to x=60.
    legend->SetPainter([&](Dc& dc, const Rect& client) {
        ++paints;
        dc.FillSolidRect(Rect{0, 0, client.Width(), client.Height()}, RGB(255, 255, 255));
        dc.FillSolidRect(Rect{10, 10, 30, 20}, RGB(255, 0, 0));
        Pen pen(PS_SOLID, 1, RGB(0, 0, 255));
        const Pen old = dc.SelectObject(pen);
        dc.MoveTo(5, 40);
        dc.LineTo(60, 40);
        dc.SelectObject(old);
    });
    EXPECT_EQ(pixelOf(*legend, 15, 15), RGB(255, 0, 0));
    EXPECT_EQ(pixelOf(*legend, 20, 40), RGB(0, 0, 255));
    // LineTo leaves its end point undrawn, so (60,40) stays white while (20,40) is blue.
    EXPECT_EQ(pixelOf(*legend, 60, 40), RGB(255, 255, 255)) << "the end pixel is left out";
    EXPECT_EQ(pixelOf(*legend, 40, 15), RGB(255, 255, 255));
    const int afterFirst = paints;
    captureWindow(*legend);
    EXPECT_EQ(paints, afterFirst) << "a repaint shows the back buffer without drawing again";
    // Invalidate marks the control dirty, so the next capture paints it exactly once more.
    legend->Invalidate();
    EXPECT_EQ(pixelOf(*legend, 15, 15), RGB(255, 0, 0));
    EXPECT_EQ(paints, afterFirst + 1);
    dialog.DestroyWindow();
}

TEST(UiPaint, DrawingIntoAControlWithGetDcLastsUntilItIsErased)
{
    ui::Script::install();
    registerPaintDialog();
    Dialog dialog(195);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    Window* area = dialog.GetDlgItem(1403);
    ASSERT_NE(area, nullptr);
    const COLORREF before = pixelOf(*area, 20, 20);
    {
        // The ClientDc lives in its own scope, so it is released before the capture below.
        ClientDc dc = area->GetDC();
        ASSERT_TRUE(dc);
        dc->FillSolidRect(Rect{2, 2, 249, 60}, RGB(0, 128, 0));
    }
    EXPECT_EQ(pixelOf(*area, 20, 20), RGB(0, 128, 0));
    // Invalidate(true) erases the background, so the repaint brings back the pixel read before the
    // fill.
    area->Invalidate(true);
    EXPECT_EQ(pixelOf(*area, 20, 20), before);
    dialog.DestroyWindow();
}

TEST(UiPaint, OwnerDrawnComboDrawsItsItemsThroughTheComboClass)
{
    ui::Script::install();
    registerPaintDialog();
    Dialog dialog(195);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    ColourCombo colours;
    // Subclassing ties ColourCombo to control 1201, so its DrawItem and MeasureItem are used for
    // the items.
    ASSERT_TRUE(dialog.SubclassDlgItem(1201, colours));
    // Each empty string gets its colour as item data; selecting index 2 shows the green one in the
    // closed field.
    for (COLORREF c : {RGB(0, 0, 0), RGB(0, 0, 255), RGB(0, 180, 0)}) {
        const int at = colours.AddString("");
        colours.SetItemData(at, c);
    }
    colours.SetCurSel(2);
    const Rect client = colours.GetClientRect();
    // A quarter of the width and half of the height lie inside the 2-pixel inset fill.
    EXPECT_EQ(pixelOf(colours, client.Width() / 4, client.Height() / 2), RGB(0, 180, 0));
    EXPECT_GT(colours.drawn, 0);
    dialog.DestroyWindow();
}

namespace {

class BlueView : public View {
public:
    void OnDraw(Dc& dc) override
    {
        ++draws;
        dc.FillSolidRect(Rect{0, 0, 50, 40}, RGB(0, 0, 255));
    }
    int draws = 0;
};

} // namespace

TEST(UiPaint, ViewDrawsIntoItsBackBufferAndCopiesToTheClipboard)
{
    ui::Script::install();
    ui::registerString(ui::kProgramModule, 300, "Veldoran");
    Application app;
    app.AddDocTemplate({300, [] { return std::make_unique<Document>(); }, [] { return std::make_unique<FrameWindow>(); },
                        [] { return std::make_unique<BlueView>(); }});
    ASSERT_TRUE(app.OnFileNew());
    // The frame is given a size, so the view is wider than its 50x40 fill and (60,10) shows the
    // white background.
    app.m_pMainWnd->MoveWindow(5, 0, 400, 300);
    auto* view = static_cast<BlueView*>(app.m_pMainWnd->GetActiveView());
    // The view draws from an event of its own, once the events queued by the start are delivered.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(pixelOf(*view, 10, 10), RGB(0, 0, 255));
    EXPECT_EQ(pixelOf(*view, 60, 10), RGB(255, 255, 255));
    const int draws = view->draws;
    captureWindow(*view);
    EXPECT_EQ(view->draws, draws) << "showing again copies the back buffer";
    // UpdateAllViews(nullptr) invalidates the view, and UpdateWindow draws it at once: exactly one
    // more OnDraw.
    app.document()->UpdateAllViews(nullptr);
    view->UpdateWindow();
    EXPECT_EQ(view->draws, draws + 1) << "an invalidated view updated at once draws at once";

    // The 40x30 region from the origin lies inside the blue fill, so (5,5) of the copy is blue.
    ASSERT_TRUE(copyWindowToClipboard(*view, Rect{0, 0, 40, 30}));
    const Bitmap copied = clipboardBitmap();
    ASSERT_FALSE(copied.IsNull());
    EXPECT_EQ(copied.GetSize(), (Size{40, 30}));
    ImageDc dc(copied);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 0, 255));
}

namespace {

// A view whose first drawing only sets things up and asks for the next one, as the map view's
// does; with `always`, every drawing asks again.
class TwoStepView : public View {
public:
    // The first drawing fills red and asks for another; later ones fill blue and ask again only
    // while always is set.
    void OnDraw(Dc& dc) override
    {
        ++draws;
        dc.FillSolidRect(Rect{0, 0, 50, 40}, draws == 1 ? RGB(255, 0, 0) : RGB(0, 0, 255));
        if (draws == 1 || always)
            Invalidate(false);
    }
    int draws = 0;
    bool always = false;
};

} // namespace

TEST(UiPaint, AFirstDrawingThatAsksForTheNextIsFollowedByItBeforeAnythingElse)
{
    ui::Script::install();
    ui::registerString(ui::kProgramModule, 302, "Veldoran");
    Application app;
    app.AddDocTemplate({302, [] { return std::make_unique<Document>(); },
                        [] { return std::make_unique<FrameWindow>(); },
                        [] { return std::make_unique<TwoStepView>(); }});
    ASSERT_TRUE(app.OnFileNew());
    auto* view = static_cast<TwoStepView*>(app.m_pMainWnd->GetActiveView());
    // Only the drawing asked for when the view was made: whatever else comes (the window's first
    // expose on a real screen) then finds the finished picture.
    QCoreApplication::sendPostedEvents(widgetOf(view));
    EXPECT_EQ(view->draws, 2);
    EXPECT_EQ(ImageDc(view->impl()->currentBuffer()).GetPixel(10, 10), RGB(0, 0, 255));
    // Processing the other pending events adds no third drawing, and a capture shows the finished
    // blue picture.
    ui::processPendingEvents();
    EXPECT_EQ(view->draws, 2);
    EXPECT_EQ(pixelOf(*view, 10, 10), RGB(0, 0, 255));

    // A drawing that always asks again still lets the other events through.
    view->always = true;
    const int before = view->draws;
    bool timerRan = false;
    // The timer is queued before the endless redrawing starts; the loop gives it at most 20 passes
    // to run.
    QTimer::singleShot(0, [&] { timerRan = true; });
    view->Invalidate(false);
    for (int i = 0; i < 20 && !timerRan; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(timerRan);
    // Fewer than 20 extra drawings shows that the timer ran before the pass limit was reached.
    EXPECT_LT(view->draws - before, 20) << "the drawings held the other events back";
    // always is cleared and the events drained, so no repaint request stays pending after the
    // test.
    view->always = false;
    ui::processPendingEvents();
}

namespace {

// Colour swatches drawn into buttons from the dialog's paint, each button invalidated first.
class SwatchDialog : public Dialog {
public:
    SwatchDialog() : Dialog(177) {}
    // Each button is erased and repainted first, then its swatch is drawn over it through GetDC,
    // blue for 1017 and yellow for 1018.
    void OnPaint() override
    {
        ++paints;
        for (int id : {1017, 1018}) {
            Window* button = GetDlgItem(id);
            button->Invalidate(true);
            button->UpdateWindow();
            ClientDc dc = button->GetDC();
            dc->FillSolidRect(Rect{0, 0, 40, 17}, id == 1017 ? RGB(0, 0, 255) : RGB(255, 255, 0));
        }
    }
    int paints = 0;
};

} // namespace

TEST(UiPaint, DialogPaintThatInvalidatesItsButtonsDoesNotRepaintForever)
{
    ui::Script::install();
    ui::DialogTemplate t;
    t.id = 177;
    t.caption = "  配色の設定";
    t.place = DialogUnits{0, 0, 200, 100};
    t.controls = {ui::pushButton(1017, "", DialogUnits{5, 5, 40, 17}), ui::pushButton(1018, "", DialogUnits{50, 5, 40, 17}),
                  ui::defPushButton(IDOK, "OK", DialogUnits{150, 80, 40, 14})};
    ui::registerTemplates(ui::kProgramModule, {t});
    SwatchDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    // Five rounds of events let the painting settle; after a capture, five more must add no paint.
    for (int i = 0; i < 5; ++i)
        ui::processPendingEvents();
    captureWindow(dialog);
    const int settled = dialog.paints;
    for (int i = 0; i < 5; ++i)
        ui::processPendingEvents();
    EXPECT_EQ(dialog.paints, settled);
    EXPECT_EQ(pixelOf(*dialog.GetDlgItem(1018), 3, 3), RGB(255, 255, 0));
    dialog.DestroyWindow();
}

namespace {

class ButtonView : public View {
public:
    ButtonView()
    {
        OnCommand(329, [this] { commands.push_back(329); });
    }
    // code * 1000 + pos keeps both values in one entry, so SB_PAGEDOWN at position 10 is stored as
    // SB_PAGEDOWN * 1000 + 10. Moving the bar lets the test read position 10 back.
    void OnVScroll(int code, int pos, ScrollBar* bar) override
    {
        scrolls.push_back(code * 1000 + pos);
        if (bar)
            bar->SetScrollPos(pos);
    }
    std::vector<int> commands;
    std::vector<int> scrolls;
};

class ButtonDocument : public Document {
public:
    ButtonDocument()
    {
        // The view has no handler for 303, so the memo button's command reaches the document.
        OnCommand(303, [this] { ++memo; });
    }
    int memo = 0;
};

// A program whose view takes the buttons and scroll bars: its view, once started.
ButtonView* StartButtonProgram(Application& app)
{
    ui::Script::install();
    ui::registerString(ui::kProgramModule, 301, "Veldoran");
    app.AddDocTemplate({301, [] { return std::make_unique<ButtonDocument>(); }, [] { return std::make_unique<FrameWindow>(); },
                        [] { return std::make_unique<ButtonView>(); }});
    // Returns nullptr if OnFileNew fails, and each caller's ASSERT_NE then stops the test.
    return app.OnFileNew() ? static_cast<ButtonView*>(app.m_pMainWnd->GetActiveView()) : nullptr;
}

} // namespace

TEST(UiPaint, ButtonsAndScrollBarsCreatedOnTheViewReportToIt)
{
    Application app;
    ButtonView* view = StartButtonProgram(app);
    ASSERT_NE(view, nullptr);
    auto slide = std::make_unique<Button>();
    // Rect from x=10 to x=70 gives the client width of 60 checked below.
    ASSERT_TRUE(slide->Create("ｽﾗｲﾄﾞ", WS_CHILD | WS_VISIBLE, Rect{10, 3, 70, 27}, view, 329));
    Button memo;
    ASSERT_TRUE(memo.Create("メモ", WS_CHILD | WS_VISIBLE, Rect{80, 3, 140, 27}, view, 303));
    ScrollBar page;
    ASSERT_TRUE(page.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, Rect{200, 40, 216, 200}, view, 421));
    page.SetScrollRange(0, 100);
    EXPECT_EQ(slide->GetWindowText(), "ｽﾗｲﾄﾞ");
    EXPECT_EQ(slide->GetClientRect().Width(), 60);
    EXPECT_TRUE(slide->IsWindowVisible());

    // Each click sends the button's id to the view: 329 is logged by the view, and 303 goes on to
    // the document's memo counter.
    DialogDriver::clickControl(*slide);
    DialogDriver::clickControl(memo);
    DialogDriver::scrollControl(page, SB_PAGEDOWN, 10);
    EXPECT_EQ(view->commands, (std::vector<int>{329}));
    EXPECT_EQ(static_cast<ButtonDocument*>(app.document())->memo, 1) << "the view passes its command to the document";
    EXPECT_EQ(view->scrolls, (std::vector<int>{SB_PAGEDOWN * 1000 + 10}));
    EXPECT_EQ(page.GetScrollPos(), 10);

    memo.DestroyWindow();
    EXPECT_FALSE(memo.IsWindow());
    // Destroying the Button removes its window; pending events are then processed so nothing
    // queued for it is left.
    slide.reset();  // deleting the object removes its window
    ui::processPendingEvents();
}

// The view's buttons have fixed places and some captions chosen while the program runs (a sheet
// name): one its button cannot hold is shown whole in a smaller font; one that fits keeps the
// font.
TEST(UiPaint, AButtonCreatedOnTheViewShowsItsWholeCaption)
{
    Application app;
    View* view = StartButtonProgram(app);
    ASSERT_NE(view, nullptr);
    // The view's font is the reference: a caption that fits at this size keeps it.
    const QFont font = widgetOf(view)->font();
    for (const char* caption : {"京都及大阪", "和歌山", "岡山及丸亀"}) {
        Button sheet;
        // Every caption gets the same fixed rectangle, 53 by 22.
        ASSERT_TRUE(sheet.Create(caption, WS_CHILD | WS_VISIBLE, Rect{10, 40, 63, 62}, view, 315));
        const auto* button = qobject_cast<const QPushButton*>(widgetOf(&sheet));
        ASSERT_NE(button, nullptr);
        // Judged on what the style draws, not on the estimate the fitting shrinks against.
        const drawncheck::DrawnCaption drawn = drawncheck::drawnCaption(*button);
        EXPECT_TRUE(drawn.whole()) << caption << ": ink " << drawn.ink.left() << "-" << drawn.ink.right()
                                   << " in room " << drawn.room.left() << "-" << drawn.room.right();
        // Whether the caption fits at the view's font decides the check: it fits and keeps the
        // font, or it is shown in a smaller pixel size.
        if (drawncheck::drawnCaption(*button, font).whole())
            EXPECT_EQ(button->font(), font) << caption;
        else
            EXPECT_LT(QFontInfo(button->font()).pixelSize(), QFontInfo(font).pixelSize()) << caption;
    }
}
