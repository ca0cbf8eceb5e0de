// Map modes 22-24 through the view: the submarine maps through a logging Ombrisk, and the
// guide-map picture fitted to the window's rows its buttons leave free, with its frame, shadow,
// buttons and registered points.
#include "MapViewFixture.h"
#include "tests/support/TestPaths.h"

#include "platform/dc/RecordingDc.h"
#include "platform/ui/filedialogs/PathForm.h"
#include "tests/graphics/JpegFixtures.h"
#include "view/common/RenderContext.h"
#include "view/navigation/ViewNavigation.h"
#include "view/sheetpicture/PictureFit.h"
#include "view/sheetpicture/SheetAnnotations.h"
#include "view/sheetpicture/SheetPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace viewtest;

TEST(PictureFit, CentresOrShrinksInProportion)
{
    const struct {
        int w, h;
        PictureFit fit;
    } cases[] = {
        {200, 100, {350, 300, 200, 100, false}},
        {898, 100, {1, 300, 898, 100, false}},
        // As wide as the window less one: offset 0 is below 1, so it is shrunk.
        {899, 100, {10, (700 - int(880.0 / 899 * 100)) / 2, 880, int(880.0 / 899 * 100), true}},
        {1800, 400, {10, 252, 880, 195, true}},
        // Too tall: the height goes to H - 20 and the width in proportion; the left stays.
        {400, 1000, {250, 10, int(680.0 / 1000 * 400), 680, true}},
        // Too wide and, after that, still too tall.
        {1000, 2000, {10, 10, int(680.0 / 1760 * 880), 680, true}},
    };
    for (const auto& c : cases) {
        const PictureFit fit = FitPicture(900, 700, c.w, c.h);
        EXPECT_EQ(fit.left, c.fit.left) << c.w << "x" << c.h;
        EXPECT_EQ(fit.top, c.fit.top) << c.w << "x" << c.h;
        EXPECT_EQ(fit.width, c.fit.width) << c.w << "x" << c.h;
        EXPECT_EQ(fit.height, c.fit.height) << c.w << "x" << c.h;
        EXPECT_EQ(fit.shrunk, c.fit.shrunk) << c.w << "x" << c.h;
    }
}

class SheetPicture : public MapView {
protected:
    void BeforeDocument() override
    {
        ASSERT_TRUE(vd::LibraryLoader::setOverride("Ombrisk.dll", vd::test::fakeLibrary("view-fake-sheet-layers")));
    }
    void SetUp() override
    {
        MapView::SetUp();
        PastFirstPaint();
        doc->position.m_nMapType = 4;
        doc->menus.m_nGuideMapIndex = 0;
        doc->spec.m_nPointPopup = 0;
        doc->spec.m_nPointLabel = 3;
        doc->spec.m_nSymbolSize = 2;
        doc->menus.m_astrGuideMapCurrent = {doc->folders.m_strAppDir + "GUIDE\\PICT.BMP", "案内",
                                            doc->folders.m_strAppDir + "GUIDE\\PICT.dat"};
        Log().clear();
    }
    static std::string& Log()
    {
        using LogFn = std::string*();
        return *vd::entryPoint<LogFn>("Ombrisk.dll", "FakeSheetLayersLog")();
    }
    // A w x h bitmap: blue with a red top-left pixel.
    static std::string Bitmap(int w, int h)
    {
        vd::Dib dib = vd::Dib::Create(w, h, 24);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                dib.SetPixel(x, y, x == 0 && y == 0 ? vd::RGB(255, 0, 0) : vd::RGB(0, 0, 255));
        const std::vector<std::uint8_t> bytes = dib.FileBytes();
        return std::string(bytes.begin(), bytes.end());
    }
    void WritePoints(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const auto& line : lines)
            text += vd::utf8ToCp932(line) + "\r\n";
        WriteHomeFile("GUIDE/PICT.dat", text);
    }
};

// The window is 900 x 700: wide, so the picture's buttons stand at its top, and the picture takes
// the rows below them, from y 55.
TEST_F(SheetPicture, AFittingPictureIsCentredFramedAndShadowed)
{
    WriteHomeFile("GUIDE/PICT.BMP", Bitmap(200, 100));
    WritePoints({});
    doc->repaint.m_nMapDisplayMode = 24;
    Repaint();
    const int left = 350, top = 55 + (645 - 100) / 2;
    EXPECT_EQ(picture->GetPixel(5, 5), vd::RGB(160, 160, 160));
    EXPECT_EQ(picture->GetPixel(left, top), vd::RGB(255, 0, 0));
    EXPECT_EQ(picture->GetPixel(left + 199, top + 99), vd::RGB(0, 0, 255));
    EXPECT_EQ(picture->GetPixel(left - 1, top - 1), vd::RGB(0, 0, 0)) << "frame";
    EXPECT_EQ(picture->GetPixel(left + 200, top + 50), vd::RGB(0, 0, 0)) << "frame";
    EXPECT_EQ(picture->GetPixel(left + 201, top + 50), vd::RGB(0, 0, 0)) << "shadow";
    EXPECT_EQ(picture->GetPixel(left + 100, top + 101), vd::RGB(0, 0, 0)) << "shadow";
    EXPECT_EQ(picture->GetPixel(left + 202, top + 50), vd::RGB(160, 160, 160));
    EXPECT_EQ(view->Navigation().m_nPictureWidth, 200);
    EXPECT_EQ(view->DrawFrame().m_fRefLongitude, float(left));
    EXPECT_EQ(view->DrawFrame().m_fRefLatitude, float(top));
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"12 他地域", "26 仕様", "27 1/20万", "28 設定", "29 ｽﾗｲﾄﾞ"}));
    EXPECT_EQ(doc->repaint.m_nSavedMapDisplayMode, 24);
}

TEST_F(SheetPicture, AWidePictureIsStretchedIntoTheWindow)
{
    WriteHomeFile("GUIDE/PICT.BMP", Bitmap(899, 100));
    WritePoints({});
    vd::RecordingDc dc;
    DrawSheetPicture(*view, dc);
    std::vector<vd::Rect> stretched;
    for (const auto& call : dc.Calls()) {
        EXPECT_NE(call.op.kind, vd::DrawOp::BitBlt);
        if (call.op.kind == vd::DrawOp::StretchBlt)
            stretched.push_back(call.op.rect);
    }
    EXPECT_EQ(stretched, (std::vector<vd::Rect>{{10, 55 + 274, 890, 55 + 274 + 97}}));
    EXPECT_EQ(view->Navigation().m_nPictureWidth, 880);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
}

TEST_F(SheetPicture, AJpegPictureIsShownToo)
{
    WriteHomeFile("GUIDE/PICT.JPG", MakeJpegBytes(JpegKind::Rgb, 120, 80, [](int, int) {
                      return std::vector<std::uint8_t>{0, 200, 0};
                  }));
    WritePoints({});
    doc->menus.m_astrGuideMapCurrent[0] = doc->folders.m_strAppDir + "GUIDE\\PICT.JPG";
    doc->repaint.m_nMapDisplayMode = 24;
    Repaint();
    const vd::COLORREF centre = picture->GetPixel(450, 350);
    EXPECT_LT(vd::GetRValue(centre), 10);
    EXPECT_GT(vd::GetGValue(centre), 190);
    EXPECT_EQ(picture->GetPixel(389, 336), vd::RGB(0, 0, 0)) << "frame at (450 - 61, 55 + 282 - 1)";
    EXPECT_EQ(doc->entry.m_nFileKind, 1);
    EXPECT_EQ(view->Navigation().m_nPictureHeight, 80);
}

TEST_F(SheetPicture, TheButtonsGoUpAboveWidth800)
{
    WriteHomeFile("GUIDE/PICT.BMP", Bitmap(100, 100));
    WritePoints({});
    const auto place = [](const char* caption, int l, int t, int r, int b) {
        return std::string(caption) + " " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) +
               "," + std::to_string(b);
    };
    for (const int width : {800, 801}) {
        view->State().m_nSavedWidth = width;
        vd::RecordingDc dc;
        DrawSheetPicture(*view, dc);
        const int x0 = width - 90, y0 = width > 800 ? 0 : 700 - 60;
        EXPECT_EQ(ButtonPlace(26), place("仕様", x0 - 68, y0 + 3, x0 - 23, y0 + 26)) << width;
        EXPECT_EQ(ButtonPlace(12), place("他地域", x0, y0 + 3, x0 + 61, y0 + 26)) << width;
        EXPECT_EQ(ButtonPlace(27), place("1/20万", x0, y0 + 29, x0 + 79, y0 + 52)) << width;
    }
}

// A picture gone or damaged since its guide map was chosen draws nothing; the user is told, and
// the guide map is left for the sheet map.
TEST_F(SheetPicture, AMissingOrUndecodablePictureIsToldAndLeftForTheSheetMap)
{
    WritePoints({});
    WriteHomeFile("GUIDE/NOTJPEG.JPG", Bitmap(10, 10));
    WriteHomeFile("GUIDE/EMPTY.BMP", "");
    for (const std::string name : {"MISSING.BMP", "NOTJPEG.JPG", "EMPTY.BMP"}) {
        const std::string picture = doc->folders.m_strAppDir + "GUIDE\\" + name;
        doc->menus.m_astrGuideMapCurrent[0] = picture;
        doc->entry.m_strEntryParam = "note";
        vd::RecordingDc dc;
        EXPECT_EQ(LoadSheetPicture(*view, dc), -1) << name;
        EXPECT_TRUE(dc.Calls().empty()) << name;
        EXPECT_EQ(doc->entry.m_strEntryParam, "") << name;

        doc->position.m_nMapType = 4;
        doc->menus.m_nGuideMapIndex = 0;
        doc->repaint.m_nMapDisplayMode = 24;
        const std::size_t told = script->messageBoxes().size();
        view->Navigation().RemoveViewButtons(1);
        EXPECT_FALSE(DrawSheetPicture(*view, dc)) << name;
        ASSERT_EQ(script->messageBoxes().size(), told + 1) << name;
        EXPECT_EQ(script->messageBoxes().back().text, "絵地図の画像ファイル " + picture + " を開けません。");
        EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"28 設定", "29 ｽﾗｲﾄﾞ"})) << "the picture's own go up with it";
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 5) << name;
        EXPECT_EQ(doc->position.m_nMapType, 1) << name;
        EXPECT_EQ(doc->menus.m_nGuideMapIndex, -1) << name;
    }
}

TEST_F(SheetPicture, PointsArePlacedOnThePictureAndKeptForTheMouse)
{
    WriteHomeFile("GUIDE/PICT.BMP", Bitmap(200, 100));
    WritePoints({"; comment", "", "寺 1000 0 a.jpg", "頂 1000.5 3 skipped", "two 5 5", "駅 500 500 http://x.htm",
                 "本 0 1000 book.txt more"});
    vd::RecordingDc dc;
    DrawSheetPicture(*view, dc);
    std::vector<vd::Rect> ellipses, rectangles;
    for (const auto& call : dc.Calls()) {
        if (call.op.kind == vd::DrawOp::Ellipse)
            ellipses.push_back(call.op.rect);
        if (call.op.kind == vd::DrawOp::Rectangle)
            rectangles.push_back(call.op.rect);
    }
    // Half-size 3; the picture's top-left is (350, 327), 200 x 100.
    EXPECT_EQ(ellipses, (std::vector<vd::Rect>{{347, 324, 353, 330}, {547, 424, 553, 430}}));
    ASSERT_EQ(rectangles.size(), 2u) << "the frame and the web page";
    EXPECT_EQ(rectangles[1], (vd::Rect{447, 374, 453, 380}));
    std::vector<std::pair<vd::Point, std::string>> labels;
    for (const auto& t : dc.Texts())
        labels.push_back({t.at, t.text});
    EXPECT_EQ(labels, (std::vector<std::pair<vd::Point, std::string>>{
                          {{356, 320}, "寺/a.jpg"}, {{456, 370}, "駅/http://x.htm"}, {{556, 420}, "本/book.txt"}}));
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[0], "寺 1000 0 a.jpg");
    EXPECT_EQ(view->DrawFrame().m_anHitX[2], 550);
    EXPECT_EQ(view->DrawFrame().m_anHitY[2], 427);
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[3], "999");
    EXPECT_EQ(view->DrawFrame().m_anKindTally, (std::array<int, 4>{1, 1, 0, 1}));
}

// Positions run 0..1000 across the picture, not in pixels: in a monitor-size window a picture
// 1200 pixels wide shows its points past x 1000 and keeps them there for the mouse. Their names
// would run past the window's right edge: they stand left of their symbols.
TEST_F(SheetPicture, AWideWindowsPictureShowsItsPointsPastX1000)
{
    view->MoveWindow(0, 0, 1280, 977, false);
    view->State().m_nSavedWidth = 1280;
    view->State().m_nSavedHeight = 977;
    WriteHomeFile("GUIDE/PICT.BMP", Bitmap(1200, 900));
    WritePoints({"東 500 990 a.jpg", "北東 1000 1000 b.jpg"});
    vd::RecordingDc dc;
    DrawSheetPicture(*view, dc);
    std::vector<vd::Rect> ellipses;
    for (const auto& call : dc.Calls())
        if (call.op.kind == vd::DrawOp::Ellipse)
            ellipses.push_back(call.op.rect);
    // The picture's top-left is (40, 55 + 11); half-size 3; 500 x 0.9 in single precision
    // truncates to 449.
    EXPECT_EQ(ellipses, (std::vector<vd::Rect>{{40 + 1188 - 3, 66 + 449 - 3, 40 + 1188 + 3, 66 + 449 + 3},
                                               {40 + 1200 - 3, 66 - 3, 40 + 1200 + 3, 66 + 3}}));
    EXPECT_EQ(view->DrawFrame().m_anHitX[0], 40 + 1188);
    EXPECT_EQ(view->DrawFrame().m_anHitX[1], 40 + 1200);
    // 8 and 10 bytes of 7 pixels (the 14-pixel font), 6 pixels from the symbol.
    std::vector<std::pair<vd::Point, std::string>> labels;
    for (const auto& t : dc.Texts())
        labels.push_back({t.at, t.text});
    EXPECT_EQ(labels, (std::vector<std::pair<vd::Point, std::string>>{{{40 + 1188 - 6 - 56, 66 + 449 - 7}, "東/a.jpg"},
                                                                      {{40 + 1200 - 6 - 70, 66 - 7}, "北東/b.jpg"}}));
}

// A picture larger than the window is shrunk into the rows its buttons leave free: below them in
// a wide window, between the slide buttons at the top and its own at the bottom in a narrow one.
TEST_F(SheetPicture, ALargePictureStandsClearOfItsButtons)
{
    WriteHomeFile("GUIDE/PICT.BMP", Bitmap(1000, 1000));
    WritePoints({});
    for (const int width : {800, 801}) {
        view->State().m_nSavedWidth = width;
        vd::RecordingDc dc;
        DrawSheetPicture(*view, dc);
        const ViewNavigation& nav = view->Navigation();
        const vd::ui::Rect shown{nav.m_nPictureLeft - 1, nav.m_nPictureTop - 1,
                                 nav.m_nPictureLeft + nav.m_nPictureWidth + 2,
                                 nav.m_nPictureTop + nav.m_nPictureHeight + 2};
        EXPECT_EQ(nav.m_nPictureTop, width > 800 ? 55 + 10 : 30 + 10) << width;
        EXPECT_EQ(nav.m_nPictureHeight, width > 800 ? 700 - 55 - 20 : 700 - 90 - 20) << width;
        for (int kind : {12, 26, 27, 28, 29}) {
            const vd::Button* button = nav.ViewButton(kind);
            ASSERT_TRUE(button && button->IsWindow()) << kind;
            const vd::ui::Rect r = button->GetWindowRect();
            const vd::ui::Point at = view->ScreenToClient({r.left, r.top});
            const bool apart = at.y + r.Height() <= shown.top || at.y >= shown.bottom ||
                               at.x + r.Width() <= shown.left || at.x >= shown.right;
            EXPECT_TRUE(apart) << width << ": " << ButtonPlace(kind);
        }
    }
}

TEST_F(SheetPicture, AtMost4999PointsAreKept)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 5001; ++i)
        lines.push_back("p" + std::to_string(i) + " 10 10 x");
    WritePoints(lines);
    doc->spec.m_nPointPopup = 1;
    vd::RecordingDc dc;
    RenderReport report;
    const RenderContext context = DocumentRenderContext(dc, *doc, view->DrawFrame(), 900, 700, report);
    EXPECT_EQ(DrawSheetAnnotations(context, {100, 100, doc->menus.m_astrGuideMapCurrent[2]}), 4999);
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[4998], "p4998 10 10 x");
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[4999], "999");
    EXPECT_TRUE(dc.Texts().empty()) << "no labels while the names pop up";
}

TEST_F(SheetPicture, SubmarineModesCallOmbrisk)
{
    doc->spec.m_nGraticuleFlag = 1;
    doc->folders.m_strCoastDir = "Z:\\coast\\";
    doc->folders.m_strSubmarineDir = "Z:\\sea\\";
    doc->repaint.m_nMapDisplayMode = 22;
    Repaint();
    // The repaint places the overview's origin for the window's width.
    const std::string origin = std::to_string(doc->pointer.m_nOverviewOriginX);
    EXPECT_EQ(Log(), "OnSbmrnMeshDistribution(1,0," + origin + ",0,1,700,900,[Z:\\coast\\][Z:\\sea\\]);");

    Log().clear();
    doc->depth.m_nSubmarineView = 2;
    vd::RecordingDc dc;
    MakeSubmarineMeshFile(*view, dc);
    EXPECT_EQ(Log(), "OnSubmarineMeshDataFile([Z:\\sea\\][Z:\\coast\\]2,700,900," + origin + ",0,);");
    EXPECT_EQ(doc->depth.m_nSubmarineView, -999);
}

// The build's page says it made the files only when a file was written, and the status page
// without files says how they are made; in red, the caller's black given back.
TEST_F(SheetPicture, SubmarinePagesSayWhatWasMade)
{
    const std::filesystem::path depth = doctest::Home() / "DEPTH";
    doc->folders.m_strSubmarineDir = vd::ui::toWindowsForm(depth.string()) + "\\";
    const auto texts = [](const vd::RecordingDc& dc) {
        std::vector<std::string> out;
        for (const auto& text : dc.Texts()) {
            EXPECT_EQ(text.colour, vd::RGB(255, 0, 0)) << text.text;
            out.push_back(text.text);
        }
        EXPECT_EQ(dc.GetTextColor(), vd::RGB(0, 0, 0));
        return out;
    };
    vd::RecordingDc status;
    DrawSubmarineMeshMap(*view, status);
    EXPECT_EQ(texts(status), (std::vector<std::string>{"水深データの中間ファイルはまだ作成されていません。",
                                                         "ﾏｯﾋﾟﾝｸﾞ > 海底地形... の「登録」で水深データ (DP*.txt) のフォルダを選び、",
                                                         "ﾏｯﾋﾟﾝｸﾞ > 水深中間ﾌｧｲﾙ > 作成 で作成してください。"}));

    // No SEAFLOOR folder: the fake builder writes nothing, as the builder for a sea without data.
    vd::RecordingDc nothing;
    MakeSubmarineMeshFile(*view, nothing);
    EXPECT_EQ(texts(nothing), (std::vector<std::string>{"この海域の水深データがないため、中間ファイルは作成しませんでした。",
                                                          "水深データのフォルダ: " + doc->folders.m_strSubmarineDir}));

    std::filesystem::create_directories(depth / "SEAFLOOR");
    vd::RecordingDc made;
    MakeSubmarineMeshFile(*view, made);
    ASSERT_EQ(made.Texts().size(), 1u);
    EXPECT_EQ(made.Texts()[0].at, (vd::Point{300, 300}));
    EXPECT_EQ(texts(made), (std::vector<std::string>{"500mメッシュ水深データの中間ファイルを作成しました！"}));

    vd::RecordingDc filesThere;
    DrawSubmarineMeshMap(*view, filesThere);
    EXPECT_TRUE(filesThere.Texts().empty());
}

class SheetPictureWithoutOmbrisk : public MapView {
protected:
    void BeforeDocument() override
    {
        ASSERT_TRUE(vd::LibraryLoader::setOverride("Ombrisk.dll", "/nonexistent/libombrisk.so"));
    }
};

TEST_F(SheetPictureWithoutOmbrisk, NothingIsReportedMade)
{
    PastFirstPaint();
    doc->depth.m_nSubmarineView = 2;
    vd::RecordingDc dc;
    MakeSubmarineMeshFile(*view, dc);
    DrawSubmarineMeshMap(*view, dc);
    // The pages say what is missing, never that something was made.
    for (const auto& text : dc.Texts())
        EXPECT_EQ(text.text.find("作成しました"), std::string::npos) << text.text;
    EXPECT_FALSE(dc.Texts().empty());
    EXPECT_EQ(doc->depth.m_nSubmarineView, -999);
}

} // namespace
