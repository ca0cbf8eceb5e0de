// The text page: its layout by font size class, page counter and buttons, keyword categories and
// their colours, the print layout, and the page shown by a repaint of map mode 20 (as a text
// entry of a menu leaves the document) and inside an album page.
#include "MapViewFixture.h"
#include "PdfPages.h"

#include "platform/dc/GdiConstants.h"
#include "platform/dc/PrinterDc.h"
#include "platform/dc/RecordingDc.h"
#include "platform/ui/dialogs/Controls.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/dialogs/TemplateRegistry.h"
#include "view/navigation/ViewNavigation.h"
#include "view/pages/PageColours.h"
#include "view/pages/TextPageLayout.h"
#include "view/pages/ViewPages.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace viewtest;

// Builds count lines "word 0", "word 1", … each ended by CR LF, then converts the whole text from
// UTF-8 to CP932 for writing as a text file. With the default word every line starts "line ",
// which is what LinesOf keys on; NumberedLines(2, "寺") gives "寺 0\r\n寺 1\r\n".
std::string NumberedLines(int count, const std::string& word = "line")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += word + " " + std::to_string(i) + "\r\n";
    return vd::utf8ToCp932(text);
}

// Each row holds a font height, the expected size class, line height, lines per page, the x of the
// page counter and button column, and how far the panel widens. Heights 16 and 18 share class 3.
// From height 19 up the widening is the column minus 657, e.g. 1007 − 657 = 350 at height 25.
TEST(TextPageLayoutTest, SizeClassesGiveLinesColumnsAndPanels)
{
    struct Case {
        int height, sizeClass, lineHeight, lines, column, widening;
    };
    const Case cases[] = {
        {11, 0, 15, 44, 657, 0},  {12, 1, 16, 41, 657, 0},  {15, 2, 17, 38, 657, 0},  {16, 3, 18, 36, 657, 0},
        {18, 3, 18, 36, 657, 0},  {19, 4, 18, 35, 787, 130}, {20, 5, 20, 33, 817, 160}, {21, 6, 21, 31, 867, 210},
        {22, 7, 22, 29, 957, 300}, {23, 8, 23, 27, 957, 300}, {24, 9, 24, 27, 977, 320}, {25, 10, 25, 25, 1007, 350},
    };
    // Each expectation streams the height, so a failing row names itself.
    for (const Case& c : cases) {
        const TextPageLayout layout = TextPageLayoutFor(c.height);
        EXPECT_EQ(layout.sizeClass, c.sizeClass) << c.height;
        EXPECT_EQ(layout.lineHeight, c.lineHeight) << c.height;
        EXPECT_EQ(layout.linesPerPage, c.lines) << c.height;
        EXPECT_EQ(layout.buttonColumn, c.column) << c.height;
        EXPECT_EQ(layout.panelWidening, c.widening) << c.height;
    }
}

// Every expected value equals max(count / 36, (count − 1) / perPage) in integer division, the same
// formula the page test below uses. 100 lines at 25 give max(2, 99 / 25 = 3) = 3. 4999 lines at 44
// give max(138, 113) = 138, so the fixed 36 wins. 36 lines at 36 give max(1, 0) = 1.
TEST(TextPageLayoutTest, EveryLineCanBePagedTo)
{
    EXPECT_EQ(LastTextPage(0, 36), 0);
    EXPECT_EQ(LastTextPage(35, 36), 0);
    EXPECT_EQ(LastTextPage(36, 36), 1); // "1/2" as it always was
    EXPECT_EQ(LastTextPage(35, 35), 0);
    EXPECT_EQ(LastTextPage(35, 33), 1); // class 5: 35 lines overflow one page
    EXPECT_EQ(LastTextPage(100, 25), 3);
    EXPECT_EQ(LastTextPage(4999, 44), 138);
}

// The seven settings are positional. The expectations tie category 2 to the fifth string "仏閣",
// category 6 to the seventh "博物館", and an empty text to the fourth "散策".
TEST(TextPageLayoutTest, KeywordsChooseTheCategory)
{
    TextCategorySettings s{"寺", "神社", "博物", "散策", "仏閣", "神社", "博物館"};
    // Expands (count, text) pairs into that many copies of each text, in order, so a call reads as
    // a tally of lines.
    auto lines = [](std::initializer_list<std::pair<int, std::string>> groups) {
        std::vector<std::string> out;
        for (const auto& [n, text] : groups)
            for (int i = 0; i < n; ++i)
                out.push_back(text);
        return out;
    };
    const auto temple = CategoriseText(lines({{8, "古い寺"}, {2, "道"}}), s);
    EXPECT_EQ(temple.category, 2);
    EXPECT_EQ(temple.text, "仏閣");
    // Seven 寺 lines stay at category 1 where eight reach 2, so the count of matching lines
    // decides, not just the keyword's presence.
    EXPECT_EQ(CategoriseText(lines({{7, "古い寺"}}), s).category, 1);
    // Eight 神社 lines give 5 beside two 寺 lines, but fall back to 1 beside three.
    EXPECT_EQ(CategoriseText(lines({{8, "神社"}, {2, "寺"}}), s).category, 5);
    EXPECT_EQ(CategoriseText(lines({{8, "神社"}, {3, "寺"}}), s).category, 1);
    // One 博物 line with seven 神社 lines makes category 6, while six 神社 lines leave it at 5.
    const auto museum = CategoriseText(lines({{1, "博物"}, {7, "神社"}}), s);
    EXPECT_EQ(museum.category, 6);
    EXPECT_EQ(museum.text, "博物館");
    EXPECT_EQ(CategoriseText(lines({{1, "博物"}, {6, "神社"}}), s).category, 5) << "one short of 博物館";
    // Only the first 50 lines count.
    EXPECT_EQ(CategoriseText(lines({{50, "道"}, {8, "寺"}}), s).category, 1);
    // With no lines at all the result still carries a text, the fourth setting.
    EXPECT_EQ(CategoriseText({}, s).text, "散策");
}

// Steps 0 to 10 map to the greys listed. Anything outside that range, above or below, gives 240,
// the same grey as step 9. Category colours 0 to 6 are checked in order against the table.
TEST(TextPageLayoutTest, BackgroundStepsAndCategoryColours)
{
    const int greys[] = {0, 40, 80, 120, 160, 200, 210, 220, 230, 240, 255};
    for (int step = 0; step <= 10; ++step)
        EXPECT_EQ(PictureBackgroundColour(step), vd::RGB(greys[step], greys[step], greys[step])) << step;
    EXPECT_EQ(PictureBackgroundColour(11), vd::RGB(240, 240, 240));
    EXPECT_EQ(PictureBackgroundColour(-1), vd::RGB(240, 240, 240));
    const vd::COLORREF colours[] = {vd::RGB(255, 255, 255), vd::RGB(0, 255, 255), vd::RGB(255, 255, 0),
                                    vd::RGB(255, 192, 0),   vd::RGB(255, 255, 128), vd::RGB(167, 211, 211),
                                    vd::RGB(0, 255, 0)};
    for (int c = 0; c <= 6; ++c)
        EXPECT_EQ(TextCategoryColour(c), colours[c]) << c;
}

// Fixture that draws text pages directly through ViewPages on a view that has already had its
// first paint.
class TextPage : public MapView {
protected:
    void SetUp() override
    {
        MapView::SetUp();
        PastFirstPaint();
        // Points into the view the fixture owns, so it stays valid for the whole test.
        pages = &view->Pages();
        // The caption is the first text the title box shows, checked as "案内" below.
        doc->entry.m_strEntryCaption = "案内";
    }

    // Replaces the view's text font with one of the given height, so the page layout picks the
    // matching size class. The old font object is deleted before the new one is created on it. The
    // log font is stored back so later reads see the new height.
    void UseFontHeight(int height)
    {
        view->Tools().m_fontText.DeleteObject();
        vd::LogFont font = view->Tools().m_logFontText;
        font.lfHeight = height;
        view->Tools().m_fontText.CreateFontIndirect(font);
        view->Tools().m_logFontText = font;
    }

    // Keeps only texts that begin with "line " (rfind at position 0 is a prefix test). This drops
    // the caption, heading and page counter, leaving just the body lines.
    std::vector<vd::RecordedText> LinesOf(const vd::RecordingDc& dc) const
    {
        std::vector<vd::RecordedText> out;
        for (const vd::RecordedText& t : dc.Texts())
            if (t.text.rfind("line ", 0) == 0)
                out.push_back(t);
        return out;
    }

    std::vector<vd::RecordedCall> RoundRects(const vd::RecordingDc& dc) const
    {
        std::vector<vd::RecordedCall> out;
        for (const vd::RecordedCall& c : dc.Calls())
            if (c.op.kind == vd::DrawOp::RoundRect)
                out.push_back(c);
        return out;
    }

    // True when the fixture's ShownButtons list holds exactly this caption, e.g. "30 ↑".
    bool HasButton(const std::string& button) const
    {
        const std::vector<std::string> shown = ShownButtons();
        return std::find(shown.begin(), shown.end(), button) != shown.end();
    }

    ViewPages* pages = nullptr;
};

// Draws the second page of a 120-line file at several font heights. For each it checks line
// spacing, the counter's place and text, the buttons and the panel's width.
TEST_F(TextPage, EachSizeClassLaysOutItsLinesCounterAndPanel)
{
    WriteHomeFile("TEXT/LONG.TXT", NumberedLines(120));
    struct Case {
        int height, lineHeight, lines, column, widening;
    };
    for (const Case& c : {Case{11, 15, 44, 657, 0}, Case{16, 18, 36, 657, 0}, Case{19, 18, 35, 787, 130},
                          Case{22, 22, 29, 957, 300}, Case{25, 25, 25, 1007, 350}}) {
        UseFontHeight(c.height);
        view->Navigation().RemoveViewButtons(1);
        // Page indices start at 0, so 1 is the second page.
        pages->SetTextPage(1);
        vd::RecordingDc dc;
        pages->DrawTextPage(dc, "@:TEXT\\LONG.TXT");
        const auto lines = LinesOf(dc);
        ASSERT_EQ(int(lines.size()), c.lines) << c.height;
        EXPECT_EQ(lines[0].text, "line " + std::to_string(c.lines)) << "page 2 starts after page 1";
        EXPECT_EQ(lines[0].at, (vd::Point{22, 40}));
        EXPECT_EQ(lines[1].at, (vd::Point{22, 40 + c.lineHeight}));
        // For height 11 (44 lines): max(120 / 36 = 3, 119 / 44 = 2) = 3, so the counter reads
        // "2/4". For height 25 (25 lines): max(3, 119 / 25 = 4) = 4, so it reads "2/5".
        const int last = std::max(120 / 36, 119 / c.lines);
        EXPECT_EQ(pages->LastTextPageIndex(), last);
        bool counter = false;
        for (const vd::RecordedText& t : dc.Texts())
            counter |= t.at == vd::Point{c.column, 150} && t.text == "2/" + std::to_string(last + 1);
        EXPECT_TRUE(counter) << c.height;
        EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"30 ↑", "31 ↓"})) << c.height;
        const auto boxes = RoundRects(dc);
        ASSERT_EQ(boxes.size(), 2u);
        // The second round rectangle is the text panel. Its right edge moves out by the class's
        // widening: 655 + 350 = 1005 at height 25.
        EXPECT_EQ(boxes[1].op.rect, (vd::Rect{15, 30, 655 + c.widening, 700}));
        EXPECT_EQ(boxes[1].op.corner, (vd::Size{20, 20}));
    }
}

// Ten "寺" lines put the page in category 2, whose yellow fills the panel and the lines'
// background.
TEST_F(TextPage, TitleBoxCaptionFileAndCategory)
{
    WriteHomeFile("TEXT/TERA.TXT", NumberedLines(10, "寺"));
    vd::RecordingDc dc;
    pages->DrawTextPage(dc, "@:TEXT\\TERA.TXT");
    const auto boxes = RoundRects(dc);
    ASSERT_EQ(boxes.size(), 2u);
    // The first round rectangle is the small title box that holds the caption.
    EXPECT_EQ(boxes[0].op.rect, (vd::Rect{90, 3, 220, 25}));
    EXPECT_EQ(boxes[0].op.corner, (vd::Size{5, 5}));
    EXPECT_EQ(boxes[1].state.brush.Colour(), vd::RGB(255, 255, 0));
    const auto texts = dc.Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].at, (vd::Point{100, 5}));
    EXPECT_EQ(texts[0].text, "案内");
    EXPECT_EQ(texts[1].at, (vd::Point{250, 5}));
    // The heading is the file name followed by the category's text.
    EXPECT_EQ(texts[1].text, "@:TEXT\\TERA.TXT 仏閣");
    EXPECT_EQ(texts[2].colour, vd::RGB(0, 0, 0));
    EXPECT_EQ(texts[2].background, vd::RGB(255, 255, 0));
    // KeywordCategory keeps the category of the page drawn last.
    EXPECT_EQ(pages->KeywordCategory(), 2);
    EXPECT_EQ(doc->repaint.m_bMapOnScreen, 0);

    // BackGrandColor 0: white, no panel.
    doc->environment.m_nBackGrandColor = 0;
    vd::RecordingDc white;
    pages->DrawTextPage(white, "@:TEXT\\TERA.TXT");
    // One round rectangle remains, the title box, because the panel is not drawn.
    EXPECT_EQ(RoundRects(white).size(), 1u);
    EXPECT_EQ(white.Texts()[2].background, vd::RGB(255, 255, 255));
}

// 35 lines give last index 0 and no buttons. 36 lines give max(36 / 36, 35 / 36) = 1, so there are
// two pages and the ↑ button.
TEST_F(TextPage, ThirtyFiveLinesHaveNoButtonsThirtySixHaveOneOfTwo)
{
    WriteHomeFile("TEXT/35.TXT", NumberedLines(35));
    WriteHomeFile("TEXT/36.TXT", NumberedLines(36));
    vd::RecordingDc short_;
    pages->DrawTextPage(short_, "@:TEXT\\35.TXT");
    EXPECT_FALSE(HasButton("30 ↑"));
    EXPECT_EQ(pages->LastTextPageIndex(), 0);
    vd::RecordingDc full;
    pages->DrawTextPage(full, "@:TEXT\\36.TXT");
    EXPECT_TRUE(HasButton("30 ↑"));
    bool counter = false;
    for (const vd::RecordedText& t : full.Texts())
        counter |= t.at == vd::Point{657, 150} && t.text == "1/2";
    EXPECT_TRUE(counter);
    // The ↓ button steps to the last page and no further; ↑ back to the first.
    pages->StepTextPage(1);
    pages->StepTextPage(1);
    EXPECT_EQ(pages->TextPage(), 1);
    pages->StepTextPage(-1);
    pages->StepTextPage(-1);
    EXPECT_EQ(pages->TextPage(), 0);
}

// An unknown file, a bare "@:" prefix, a name without "@" and an empty name all leave the device
// untouched; not even the title box is drawn.
TEST_F(TextPage, MissingOrUnnamedFilesDrawNothing)
{
    for (const char* file : {"@:TEXT\\NONE.TXT", "@:", ":X.TXT", ""}) {
        vd::RecordingDc dc;
        pages->DrawTextPage(dc, file);
        EXPECT_TRUE(dc.Calls().empty()) << file;
    }
}

TEST_F(TextPage, APrintedPageHasItsOwnLayoutOnWhite)
{
    WriteHomeFile("TEXT/TERA.TXT", NumberedLines(60, "寺"));
    doc->entry.m_strEntryParam = "@:TEXT\\TERA.TXT";
    // A print state of −1 makes OnDraw draw the entry's page in the print layout instead of the
    // screen page.
    view->State().m_nPrintState = -1;
    vd::RecordingDc dc;
    // Kept so the test can show that OnDraw reselects the font it found.
    const vd::Font before = dc.GetCurrentFont();
    view->OnDraw(dc);
    const auto boxes = RoundRects(dc);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].op.rect, (vd::Rect{231 + 378, 210 + 12, 231 + 924, 210 + 105}));
    EXPECT_EQ(boxes[0].op.corner, (vd::Size{21, 21}));
    // The box is drawn under MM_ANISOTROPIC with window and viewport extents both (700, −760);
    // afterwards the device is back in MM_TEXT.
    EXPECT_EQ(boxes[0].state.mapMode, vd::MM_ANISOTROPIC);
    EXPECT_EQ(boxes[0].state.windowExt, (vd::Size{700, -760}));
    EXPECT_EQ(boxes[0].state.viewportExt, (vd::Size{700, -760}));
    const auto texts = dc.Texts();
    EXPECT_EQ(texts[0].at, (vd::Point{231 + 420, 210 + 21}));
    EXPECT_EQ(texts[1].at, (vd::Point{231 + 1050, 210 + 21}));
    // Body lines start 168 below the offset and step 75 apart, where the screen page starts at 40
    // and steps by its line height.
    EXPECT_EQ(texts[2].at, (vd::Point{231 + 22, 210 + 168}));
    EXPECT_EQ(texts[3].at, (vd::Point{231 + 22, 210 + 168 + 75}));
    EXPECT_EQ(texts[2].background, vd::RGB(255, 255, 255));
    // Caption and heading plus 50 lines: the printed page holds the first 50 of the file's 60
    // lines.
    EXPECT_EQ(int(texts.size()), 2 + 50);
    EXPECT_FALSE(HasButton("30 ↑"));
    EXPECT_EQ(dc.GetCurrentFont(), before);
    EXPECT_EQ(dc.GetMapMode(), vd::MM_TEXT);
    // The background setting reads 1 after printing, even though the page was drawn on white.
    EXPECT_EQ(doc->environment.m_nBackGrandColor, 1);
}

// A printed heading too long for the paper is cut in its folders with "…", the file's name and the
// category whole, and keeps as far from the paper's right edge as the lines from its left.
TEST_F(TextPage, APrintedHeadingStaysOnThePaper)
{
    // Three long folder names make the full heading wider than the paper allows.
    const std::string folders = "TEXT/OKUNOHOSOMICHI-OKUNOHOSOMICHI/OKUNOHOSOMICHI-OKUNOHOSOMICHI/"
                                "OKUNOHOSOMICHI-OKUNOHOSOMICHI/";
    WriteHomeFile(folders + "WALK.TXT", NumberedLines(60, "寺"));
    std::string file = "@:" + folders + "WALK.TXT";
    // The entry names files with backslashes, while WriteHomeFile took forward slashes.
    std::replace(file.begin(), file.end(), '/', '\\');
    doc->entry.m_strEntryParam = file;
    view->State().m_nPrintState = -1;
    constexpr int kPaperWidth = 2480;
    // The recording device is built with kPaperWidth as its first setting, and the heading's right
    // edge is checked against that width.
    vd::RecordingDc dc({kPaperWidth, 300, true});
    view->OnDraw(dc);
    const auto texts = dc.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[1].at, (vd::Point{231 + 1050, 210 + 21}));
    EXPECT_TRUE(texts[1].text.ends_with("…\\WALK.TXT 仏閣")) << texts[1].text;
    // With 2480-wide paper the bound is 2480 − 231 − 22 = 2227.
    EXPECT_LE(texts[1].box.right, kPaperWidth - 231 - 22) << texts[1].text;
}

// A text entry of a menu leaves the text in m_strEntryParam and map mode 19; the repaint shows it.
class TextPageRepaint : public MapView {
protected:
    // Writes two files. TERA.TXT has twelve 寺 lines and three plain lines (category 2, yellow).
    // WALK.TXT has twelve 道 lines and no keyword (category 1, cyan).
    void SetUp() override
    {
        MapView::SetUp();
        PastFirstPaint();
        WriteHomeFile("TEXT/TERA.TXT", NumberedLines(12, "寺") + NumberedLines(3));
        WriteHomeFile("TEXT/WALK.TXT", NumberedLines(12, "道"));
    }

    void ShowEntry(const std::string& file)
    {
        doc->entry.m_strEntryTitle = "散歩";
        doc->entry.m_strEntryParam = file;
        doc->repaint.m_nMapDisplayMode = 19;
        Repaint();
    }
};

// After the repaint the mode has moved on to 20, the panel at (600, 600) shows TERA's yellow, and
// ShownText names the file.
TEST_F(TextPageRepaint, AMenuTextShowsItsPageInModeTwenty)
{
    ShowEntry("@:TEXT\\TERA.TXT");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 20);
    EXPECT_EQ(picture->GetPixel(600, 600), vd::RGB(255, 255, 0)) << "the 仏閣 panel";
    EXPECT_EQ(view->Pages().ShownText(), "@:TEXT\\TERA.TXT");
    // Counts pixels with a red channel below 100 in x 22..99, y 40..57, where the first line is
    // written at (22, 40). More than 20 means ink, not the yellow panel, whose red is 255.
    int dark = 0;
    for (int y = 40; y < 58; ++y)
        for (int x = 22; x < 100; ++x)
            dark += vd::GetRValue(picture->GetPixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 20) << "the first line";

    // A second entry repaints with its own category: WALK.TXT's cyan replaces the yellow.
    ShowEntry("@:TEXT\\WALK.TXT");
    EXPECT_EQ(picture->GetPixel(600, 600), vd::RGB(0, 255, 255)) << "the 散策 panel";
}

// In album mode 13 the text page still draws the file's lines. Texts 0 and 1 are the caption and
// heading, and 2 to 13 are the twelve 道 lines. The album's pages stay as set.
TEST_F(TextPageRepaint, AnAlbumTextPageDrawsItsOwnLinesNotTheAlbumPages)
{
    view->Pages().SetAlbumPages({"page 0", "page 1", "page 2"});
    doc->repaint.m_nMapDisplayMode = 13;
    vd::RecordingDc dc;
    view->Pages().DrawTextPage(dc, "@:TEXT\\WALK.TXT");
    std::vector<std::string> texts;
    for (const vd::RecordedText& t : dc.Texts())
        texts.push_back(t.text);
    ASSERT_GE(texts.size(), 14u);
    EXPECT_EQ(texts[2], "道 0");
    EXPECT_EQ(texts[13], "道 11");
    EXPECT_EQ(view->Pages().AlbumPage(0), "page 0");
    // Asking past the last album page, index 3 of three, returns "999".
    EXPECT_EQ(view->Pages().AlbumPage(3), "999");
}

// Prints the text page to a PDF, rasterises it, and checks for ink at the print layout's
// positions.
TEST_F(TextPageRepaint, APrintedTextPageGoesToThePdfInItsPrintLayout)
{
    namespace fs = std::filesystem;
    // The process id keeps parallel runs from sharing a folder.
    const fs::path folder = fs::temp_directory_path() / ("veldoran-textprint-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path pdf = folder / "text.pdf";
    doc->entry.m_strEntryParam = "@:TEXT\\TERA.TXT";
    doc->entry.m_strEntryCaption = "案内";
    int offsetX = 0, offsetY = 0;
    {
        // The block ends the printer's life before Rasterise reads the file.
        auto printer = vd::PrinterDc::ForPdf(pdf.string());
        ASSERT_TRUE(printer);
        // The physical offsets move page coordinates onto the rasterised sheet, which includes the
        // unprintable margin.
        offsetX = printer->GetDeviceCaps(vd::PHYSICALOFFSETX);
        offsetY = printer->GetDeviceCaps(vd::PHYSICALOFFSETY);
        printer->StartDoc("text");
        printer->StartPage();
        view->OnBeginPrinting();
        view->OnDraw(*printer);
        view->State().m_nPrintState = 1;
        printer->EndPage();
        printer->EndDoc();
    }
    const std::vector<Picture> pages = Rasterise(pdf);
    fs::remove_all(folder);
    ASSERT_EQ(pages.size(), 1u);
    const Picture& page = pages[0];
    // Converts printer units, after the physical offsets are added, to rendered pixels at
    // kRenderDpi.
    const double scale = kRenderDpi / 600.0;
    auto px = [&](int x) { return int((x + offsetX) * scale); };
    auto py = [&](int y) { return int((y + offsetY) * scale); };
    // The title box's top edge, the caption inside it and the first line below it: inked pixels.
    auto darkIn = [&](int left, int top, int right, int bottom) {
        // Counts pixels darker than grey 220 in a box given in page coordinates, edges included.
        int n = 0;
        for (int y = py(top); y <= py(bottom); ++y)
            for (int x = px(left); x <= px(right); ++x)
                n += page.grey(x, y) < 220 ? 1 : 0; // thin lines print grey at this resolution
        return n;
    };
    // Each box is placed from the print layout's offset (231, 210). The title box is at the top,
    // the caption starts at 420, 21 and the first line at 22, 168. The band from 120 to 150,
    // between box and lines, must stay blank.
    EXPECT_GT(darkIn(231 + 500, 210 + 0, 231 + 800, 210 + 40), 10) << "title box top edge";
    EXPECT_GT(darkIn(231 + 420, 210 + 21, 231 + 600, 210 + 110), 20) << "caption";
    EXPECT_GT(darkIn(231 + 22, 210 + 168, 231 + 400, 210 + 168 + 110), 20) << "first line";
    EXPECT_EQ(darkIn(231 + 22, 210 + 120, 231 + 300, 210 + 150), 0) << "between the box and the lines";
}

// 80 lines at 36 per page give last index max(80 / 36, 79 / 36) = 2, i.e. three pages. ↓ is button
// 31 and ↑ is button 30.
TEST_F(TextPageRepaint, TheDownAndUpButtonsTurnThePages)
{
    WriteHomeFile("TEXT/LONG.TXT", NumberedLines(80));
    ShowEntry("@:TEXT\\LONG.TXT");
    vd::Button* down = view->Navigation().ViewButton(31);
    ASSERT_TRUE(down && down->IsWindow());
    // A click on ↓ steps to page 1 and leaves the mode at 20, so the text page stays shown.
    vd::DialogDriver::clickControl(*down);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 20);
    EXPECT_EQ(view->Pages().TextPage(), 1);
    // The repaint draws page 1 again; the button is looked up anew for the clicks after it.
    Repaint();
    vd::DialogDriver::clickControl(*view->Navigation().ViewButton(31));
    vd::DialogDriver::clickControl(*view->Navigation().ViewButton(31));
    // Two more ↓ clicks from page 1 reach page 2 and stop there.
    EXPECT_EQ(view->Pages().TextPage(), 2) << "80 lines: three pages of 36";
    vd::DialogDriver::clickControl(*view->Navigation().ViewButton(30));
    EXPECT_EQ(view->Pages().TextPage(), 1);
}

} // namespace

namespace {

// The same text opened again after the map, and a text opened after the registered-data check:
// the page shows its own buttons alone, and the sheet map drops the pages' and the check's.
TEST_F(TextPageRepaint, EachScreenShowsItsOwnButtonsWhateverWasThereBefore)
{
    // A reference to the view's navigation, which holds the view buttons across repaints.
    ViewNavigation& nav = view->Navigation();
    ShowEntry("@:TEXT\\TERA.TXT");
    // Back on the map: its buttons, and a stale "Next" of the registered-data check.
    nav.AddViewButtons(0);
    // Groups 0 and 3 and a button 32 "Next" are shown before each entry, as the map and the check
    // leave them.
    nav.AddViewButtons(3);
    nav.SetViewButton(32, "Next", 225, 219, 271, 243);
    for (const char* file : {"@:TEXT\\TERA.TXT", "@:TEXT\\WALK.TXT"}) {
        ShowEntry(file);
        // After each entry no button besides 16, 30 and 31 is shown.
        EXPECT_FALSE(nav.ShowsButtonsBesides({16, 30, 31})) << file;
        ASSERT_NE(nav.ViewButton(16), nullptr);
        EXPECT_TRUE(nav.ViewButton(16)->IsWindow()) << file << ": 地図 leads back";
        // The map's buttons and the stray "Next" are put back, so each pass starts from the same
        // buttons.
        nav.AddViewButtons(0);
        nav.SetViewButton(32, "Next", 225, 219, 271, 243);
    }

    // Group 2 and a mode-5 repaint bring back the sheet map. After that neither button 16 nor
    // button 32 exists as a window.
    nav.AddViewButtons(2);
    doc->repaint.m_nMapDisplayMode = 5;
    Repaint();
    for (int kind : {16, 32})
        EXPECT_FALSE(nav.ViewButton(kind) && nav.ViewButton(kind)->IsWindow()) << kind;
}

} // namespace

namespace {

// A text chosen through 地点案内 > ﾃｷｽﾄ... names its page: the chosen point's name stands in the
// title box (it stayed empty).
TEST_F(TextPageRepaint, ATextChosenFromThePointsShowsThePointsNameInItsTitleBox)
{
    // The point record gives name, latitude, longitude, kind and file. Choosing it leaves map mode
    // 19 for the repaint.
    ASSERT_TRUE(ChooseTextOfPoint("宇治の寺 34.5300 135.4800 寺 @:TEXT\\TERA.TXT"));
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 19);
    Repaint();
    // The repaint copies the point's name into the caption.
    EXPECT_EQ(doc->entry.m_strEntryCaption, "宇治の寺");
    // Counts dark pixels inside the title box, which spans 90..220 by 3..25; more than 30 shows
    // the name was drawn.
    int ink = 0;
    for (int y = 5; y < 23; ++y)
        for (int x = 92; x < 218; ++x)
            ink += vd::GetRValue(picture->GetPixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(ink, 30) << "the name in the title box";
}

} // namespace
