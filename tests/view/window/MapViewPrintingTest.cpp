// Printing the text page: the print command through the scripted print dialog into a PDF file,
// the preview, a cancelled dialog, a file that cannot be written, and the rule that offers both
// commands only on a text page. The PDF pages are turned into pictures with pdftoppm.
#include "MapViewFixture.h"
#include "PdfPages.h"
#include "tests/support/FileSizeLimit.h"

#include "platform/dc/Dc.h"
#include "platform/dc/GdiConstants.h"
#include "platform/dc/ImageDc.h"
#include "platform/ui/printing/PrinterQt.h"

#include <QApplication>
#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/stat.h>

namespace {

using namespace viewtest;
namespace fs = std::filesystem;

// The test's page, in printer pixels: a black box and a line of Japanese text below it.
constexpr vd::Rect kBox{600, 500, 1800, 1100};
// The text's origin in printer pixels. The page check counts ink in a strip 9 × 75 pixels wide and
// 75 high from here: one 75-pixel cell for each of the line's nine characters.
constexpr int kTextX = 600;
constexpr int kTextY = 1400;

// SetUp puts the view past its first paint, creates a per-process temporary folder, sets a text
// page in mode 20 and replaces drawTextPage. The replacement records the print state and device
// offsets and then draws the box and the text, which ExpectThePage looks for.
class MapViewPrinting : public MapView {
protected:
    void SetUp() override
    {
        MapView::SetUp();
        PastFirstPaint();
        // The process id in the folder name keeps concurrent test runs apart.
        folder = fs::temp_directory_path() / ("veldoran-print-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // Mode 20 is the one display mode in which both print commands are offered.
        doc->repaint.m_nMapDisplayMode = 20;
        doc->entry.m_strEntryParam = "TEXT\\PAGE.TXT";
        // A non-empty saved entry parameter lets each test see whether the print emptied it (after
        // a job) or left it alone (cancel, unwritable file).
        view->State().m_strSavedEntryParam = "TEXT\\SAVED.TXT";
        view->standIns.drawTextPage = [this](vd::Dc& dc) {
            // One entry per drawing shows how often the page was drawn and in which print state;
            // every test expects -1.
            statesWhileDrawing.push_back(view->State().m_nPrintState);
            // The physical offsets are the printable area's distance from the paper edge, which
            // ExpectThePage adds to drawn coordinates to find them on the rasterised sheet.
            offsetX = dc.GetDeviceCaps(vd::PHYSICALOFFSETX);
            offsetY = dc.GetDeviceCaps(vd::PHYSICALOFFSETY);
            dc.FillSolidRect(kBox, vd::RGB(0, 0, 0));
            vd::Font font;
            font.CreateFont(75, 0, 0, 0, vd::FW_NORMAL, false, false, false, vd::SHIFTJIS_CHARSET, vd::OUT_TT_PRECIS,
                            vd::CLIP_DEFAULT_PRECIS, vd::PROOF_QUALITY, vd::FIXED_PITCH | vd::FF_MODERN,
                            "ＭＳ ゴシック");
            // The earlier font is selected back after the text, so the DC is not left holding the
            // local font.
            const vd::Font previous = dc.SelectObject(font);
            dc.TextOut(kTextX, kTextY, "日本語の印刷テスト");
            dc.SelectObject(previous);
        };
        // What the window shows: a blue square, also in the off-screen copy.
        vd::ClientDc window = view->GetDC();
        // The window gets a white background with a blue square from 10 to 60. The print test
        // later reads (30,30) and (100,100) from MapCopy to show that printing left the screen's
        // copy alone.
        window->FillSolidRect(vd::Rect{0, 0, kWidth, kHeight}, vd::RGB(255, 255, 255));
        window->FillSolidRect(vd::Rect{10, 10, 60, 60}, vd::RGB(0, 0, 255));
    }

    void TearDown() override
    {
        // The folder is removed with all its contents, including the FIFO, before the base
        // fixture's teardown.
        fs::remove_all(folder);
        MapView::TearDown();
    }

    // The page as printed: the box where it was drawn, text pixels on the line, white margins.
    void ExpectThePage(const Picture& page)
    {
        // Converts 600-dpi printer pixels to rendered pixels. At the 100 dpi the size checks
        // assume, the scale is 1/6, so box left 600 with offset 0 lands at 100 (the A5 test
        // divides by 6.0 directly).
        const double scale = kRenderDpi / 600.0;
        // A4 at 100 dots an inch.
        EXPECT_NEAR(page.width, 827, 2);
        EXPECT_NEAR(page.height, 1169, 2);
        auto px = [&](int x) { return int((x + offsetX) * scale); };
        auto py = [&](int y) { return int((y + offsetY) * scale); };
        // Three dark samples must fall inside the box: 3 pixels in from the top-left corner, 3 in
        // from the bottom-right corner, and the centre.
        EXPECT_TRUE(page.dark(px(kBox.left) + 3, py(kBox.top) + 3));
        EXPECT_TRUE(page.dark(px(kBox.right) - 3, py(kBox.bottom) - 3));
        EXPECT_TRUE(page.dark((px(kBox.left) + px(kBox.right)) / 2, (py(kBox.top) + py(kBox.bottom)) / 2));
        // Four light samples 4 pixels outside each edge, 20 pixels along it, pin where the box
        // sits.
        EXPECT_FALSE(page.dark(px(kBox.left) - 4, py(kBox.top) + 20)) << "the box's left edge within a few pixels";
        EXPECT_FALSE(page.dark(px(kBox.right) + 4, py(kBox.top) + 20));
        EXPECT_FALSE(page.dark(px(kBox.left) + 20, py(kBox.top) - 4));
        EXPECT_FALSE(page.dark(px(kBox.left) + 20, py(kBox.bottom) + 4));
        // The count needs more than 100 dark pixels in the line's rectangle; this demands ink
        // there, not exact glyph shapes.
        int textPixels = 0;
        for (int y = py(kTextY); y < py(kTextY + 75); ++y)
            for (int x = px(kTextX); x < px(kTextX + 9 * 75); ++x)
                textPixels += page.dark(x, y) ? 1 : 0;
        EXPECT_GT(textPixels, 100) << "the line of text";
        // The margin is everything left of the printable origin, above it, or more than 200
        // printer pixels below the text's top. Any single dark pixel there fails the test.
        int marginPixels = 0;
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x)
                if (x < px(0) || y < py(0) || y > py(kTextY + 200))
                    marginPixels += page.dark(x, y) ? 1 : 0;
        EXPECT_EQ(marginPixels, 0) << "white around what was drawn";
    }

    std::string ReadFile(const fs::path& path)
    {
        // A file that cannot be opened yields an empty string, so the "%PDF" check then fails
        // rather than throwing.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder;
    std::vector<int> statesWhileDrawing;
    int offsetX = 0;
    int offsetY = 0;
};

TEST_F(MapViewPrinting, PrintsTheTextPageIntoAPdfFile)
{
    const fs::path pdf = folder / "page.pdf";
    // The scripted print dialog will accept with this path as its output file.
    script->answerPrintDialog(pdf.string());
    ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT_TEXT));

    EXPECT_EQ(script->printDialogsShown(), 1);
    // The page must be drawn exactly once, in print state -1. Afterwards the state is back to 1,
    // the mode stays 20 and the saved entry parameter is emptied.
    EXPECT_EQ(statesWhileDrawing, std::vector<int>{-1}) << "drawn once, while printing";
    EXPECT_EQ(view->State().m_nPrintState, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 20);
    EXPECT_TRUE(view->State().m_strSavedEntryParam.empty());
    EXPECT_TRUE(view->IsRepaintPending()) << "the window is repainted";
    EXPECT_TRUE(script->messageBoxes().empty());
    // The off-screen copy is still the screen's picture, not the printer's.
    ASSERT_FALSE(view->MapCopy().IsNull());
    vd::ImageDc copy(view->MapCopy());
    EXPECT_EQ(copy.GetPixel(30, 30), vd::RGB(0, 0, 255));
    EXPECT_EQ(copy.GetPixel(100, 100), vd::RGB(255, 255, 255));

    const std::string bytes = ReadFile(pdf);
    ASSERT_EQ(bytes.substr(0, 4), "%PDF");
    const std::vector<Picture> pages = Rasterise(pdf);
    ASSERT_EQ(pages.size(), 1u) << "one page";
    ExpectThePage(pages[0]);
}

TEST_F(MapViewPrinting, ThePreviewDrawsTheSamePageAndPrintsThroughIt)
{
    const fs::path shown = folder / "preview.pdf";
    const fs::path printed = folder / "printed.pdf";
    // The answer names the file for what the preview shows, a 2 and the file printed from the
    // preview. The test expects three drawings: two paints and the print.
    script->answerPrintPreview({shown.string(), 2, printed.string()});
    ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT_PREVIEW));

    EXPECT_EQ(script->previewsShown(), 1);
    EXPECT_EQ(statesWhileDrawing, (std::vector<int>{-1, -1, -1})) << "two paints and the print, all while printing";
    EXPECT_EQ(view->State().m_nPrintState, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 20);
    EXPECT_TRUE(view->State().m_strSavedEntryParam.empty());
    for (const fs::path& pdf : {shown, printed}) {
        const std::vector<Picture> pages = Rasterise(pdf);
        ASSERT_EQ(pages.size(), 1u) << pdf;
        ExpectThePage(pages[0]);
    }
}

TEST_F(MapViewPrinting, ACancelledDialogPrintsNothing)
{
    // On cancel the dialog is still counted as shown, but nothing is drawn, the saved parameter
    // stays and no file appears in the folder.
    script->cancelPrintDialog();
    ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT_TEXT));
    EXPECT_EQ(script->printDialogsShown(), 1);
    EXPECT_TRUE(statesWhileDrawing.empty());
    EXPECT_EQ(view->State().m_nPrintState, 1);
    EXPECT_EQ(view->State().m_strSavedEntryParam, "TEXT\\SAVED.TXT") << "nothing changes";
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(MapViewPrinting, AFileThatCannotBeWrittenIsReportedAndNothingChanges)
{
    // A FIFO without a reader would hold the print until one came: it is refused at once.
    const fs::path fifo = folder / "fifo.pdf";
    // A reader-less FIFO with mode 0600. The loop then tries a path under a folder that does not
    // exist and the FIFO, and each attempt must add one message box naming the target.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int shown = 0;
    for (const fs::path& target : {folder / "missing-folder" / "page.pdf", fifo}) {
        SCOPED_TRACE(target.string());
        script->answerPrintDialog(target.string());
        ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT_TEXT));
        ASSERT_EQ(script->messageBoxes().size(), ++shown);
        EXPECT_NE(script->messageBoxes().back().text.find(target.string()), std::string::npos);
        EXPECT_TRUE(statesWhileDrawing.empty());
        EXPECT_EQ(view->State().m_strSavedEntryParam, "TEXT\\SAVED.TXT");
    }
    // The missing folder is not created, and the FIFO is not replaced by a regular file.
    EXPECT_FALSE(fs::exists(folder / "missing-folder"));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(MapViewPrinting, AFailedJobIsReportedAndTheViewReturnsAsAfterAPrint)
{
    // The disk is full: the file opens, its pages cannot be written.
    script->answerPrintDialog((folder / "page.pdf").string());
    {
        // The block ends the limit's lifetime before the checks, so only the print job runs under
        // a zero file-size limit.
        testsupport::FileSizeLimit full(0);
        ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT_TEXT));
    }
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    // A failed job gives this fixed message and leaves the view as a successful print does: state
    // 1, mode 20 and the saved parameter emptied.
    EXPECT_EQ(script->messageBoxes()[0].text, "印刷できませんでした。プリンタまたは出力先を確認してください。");
    EXPECT_EQ(view->State().m_nPrintState, 1);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 20);
    EXPECT_TRUE(view->State().m_strSavedEntryParam.empty());
}

TEST_F(MapViewPrinting, BothCommandsAreOfferedOnlyOnATextPage)
{
    // Modes 5 and 10 must disable both commands, and mode 20 must enable them.
    for (const auto& [mode, enabled] : {std::pair{5, false}, std::pair{10, false}, std::pair{20, true}}) {
        doc->repaint.m_nMapDisplayMode = mode;
        for (int id : {ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_TEXT}) {
            vd::CmdUI ui(id);
            ASSERT_TRUE(frame->routeUpdate(ui));
            EXPECT_EQ(ui.enabled.value_or(true), enabled) << mode << " " << id;
        }
    }
    doc->repaint.m_nMapDisplayMode = 10;
    script->answerPrintDialog((folder / "never.pdf").string());
    // With the command disabled, ExecuteCommand returns false and the queued dialog answer is
    // never used.
    EXPECT_FALSE(frame->ExecuteCommand(ID_FILE_PRINT_TEXT)) << "Ctrl+P away from a text page does nothing";
    EXPECT_EQ(script->printDialogsShown(), 0);
}

TEST_F(MapViewPrinting, ThePaperChosenInPrintSetupIsPrintedOn)
{
    // What print setup's dialog leaves on the run's printer.
    vd::ui::applicationPrinter().setPageSize(QPageSize(QPageSize::A5));
    // A5 on the application printer must give a page of 583 × 827 at 100 dpi (148 × 210 mm), with
    // the box's corner scaled by 1/6.
    const fs::path pdf = folder / "a5.pdf";
    script->answerPrintDialog(pdf.string());
    ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT_TEXT));
    const std::vector<Picture> pages = Rasterise(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].width, 583, 2);
    EXPECT_NEAR(pages[0].height, 827, 2);
    EXPECT_TRUE(pages[0].dark(int((kBox.left + offsetX) / 6.0) + 3, int((kBox.top + offsetY) / 6.0) + 3));
}

// The program's own dialogs: Qt's print dialog, accepted with the run's printer printing to a
// file, and Qt's preview, which asks for the page when it opens.
TEST_F(MapViewPrinting, QtsPrintDialogAndPreviewDriveTheSamePrinting)
{
    // With no backend installed, the commands open Qt's own dialogs, which the timer below
    // answers.
    vd::ui::installBackend(nullptr);
    const fs::path pdf = folder / "qt.pdf";
    // The output file name on the application printer makes an accepted QPrintDialog write a PDF
    // there.
    vd::ui::applicationPrinter().setOutputFileName(QString::fromStdString(pdf.string()));
    std::string shown;
    // Schedules a 200 ms single shot that records the class of the active modal dialog, then
    // accepts a QPrintDialog and rejects anything else. It must be armed before ExecuteCommand,
    // which blocks inside the dialog's modal loop.
    auto acceptNext = [&shown] {
        QTimer::singleShot(200, [&shown] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->metaObject()->className();
                if (qobject_cast<QPrintDialog*>(dialog))
                    dialog->accept();
                else
                    dialog->reject();
            }
        });
    };
    acceptNext();
    ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT_TEXT));
    EXPECT_EQ(shown, "QPrintDialog");
    EXPECT_EQ(statesWhileDrawing, std::vector<int>{-1});
    const std::vector<Picture> pages = Rasterise(pdf);
    ASSERT_EQ(pages.size(), 1u);
    ExpectThePage(pages[0]);

    // The list is cleared so that the preview's drawings are checked on their own.
    statesWhileDrawing.clear();
    acceptNext();
    ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(shown, "QPrintPreviewDialog");
    EXPECT_FALSE(statesWhileDrawing.empty()) << "the preview asked for the page";
    for (int state : statesWhileDrawing)
        EXPECT_EQ(state, -1);
    // Rejecting the preview closes it, and the print state must be back to 1 afterwards.
    EXPECT_EQ(view->State().m_nPrintState, 1) << "ended when the preview closed";
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 20);
}

} // namespace
