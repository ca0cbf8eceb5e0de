// Album play as the user starts it: a double-clicked album item through the album dialog (the
// built dialog library, answered by the script), its pages drawn by the repaint and turned by the
// view's timers (a picture, a viewer slide, a text), manual play, the album start command, the
// memo button and the other kinds of registered items.
#include "MapViewFixture.h"
#include "tests/view/PlaceNameLabelCheck.h"
#include "tests/support/TestPaths.h"

#include "app/document/VeldoranDoc.h"
#include "app/registration/RecordList.h"
#include "dialogs/MemoDialog.h"
#include "dialogs/albums/AlbumFilesDialog.h"
#include "dialogs/points/PointEntryDisplay.h"
#include "platform/dc/RecordingDc.h"
#include "platform/sys/ApplicationFolder.h"
#include "platform/text/Format.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "platform/ui/windows/WindowImpl.h"
#include "view/albums/AlbumEntry.h"
#include "view/pages/TextPageLayout.h"
#include "view/pages/ViewPages.h"

#include <QAbstractButton>
#include <QTest>

#include <algorithm>
#include <filesystem>

namespace {

using namespace viewtest;

constexpr const char* kAlbum = "ALBUM\\G4C1fdd.alb";

class AlbumPlay : public MapView {
protected:
    void SetUp() override
    {
        MapView::SetUp();
        PastFirstPaint();
        for (const char* sample : {"PICT/HILLS.BMP", "PICT/HILLS.JPG", "PICT/HILLS.TXT", "TEXT/TERA.TXT"}) {
            const std::filesystem::path target = doctest::Home() / sample;
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(vd::test::sampleDataDir() + "/" + sample, target,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // A picture the view draws, one a viewer shows, and a text.
        WriteHomeFile("PICT/HILLS.GIF", "GIF89a");
        WriteHomeFile("ALBUM/G4C1fdd.alb", Cp932Lines({"丘の絵 35.0100 135.4500 見本 @:PICT\\HILLS.BMP",
                                                      "丘の動画 35.0100 135.4500  @:PICT\\HILLS.GIF",
                                                      "寺の話 35.0100 135.4500  @:TEXT\\TERA.TXT"}));
        doc->environment.m_strViewer = "/usr/bin/viewer";
        doc->entry.m_strEntryTitle = "見本のｱﾙﾊﾞﾑ";
        doc->entry.m_strEntryItem = "ｱﾙﾊﾞﾑ";
    }

    std::string AlbumRecord() const
    {
        return "見本のｱﾙﾊﾞﾑ 35.0100 135.4500 ｱﾙﾊﾞﾑ " + doc->folders.m_strAppDir + kAlbum;
    }

    // The album dialog's answer: the play mode chosen.
    void AnswerAlbumDialog(int radio)
    {
        script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [radio](vd::DialogDriver& d) {
            EXPECT_EQ(d.text(kPointListControls.position), "3件");
            d.click(radio);
            d.click(albumfilesids::IDC_OK);
        });
    }

    // The one timer running (the script's handle), or 0.
    int Running() const
    {
        const std::vector<int> timers = script->activeTimers();
        return timers.size() == 1 ? timers[0] : 0;
    }

    std::vector<std::string> TextsOf(const vd::RecordingDc& dc) const
    {
        std::vector<std::string> texts;
        for (const vd::RecordedText& t : dc.Texts())
            texts.push_back(t.text);
        return texts;
    }
};

TEST_F(AlbumPlay, TheTimersTurnAPictureAViewerSlideAndAText)
{
    AnswerAlbumDialog(albumfilesids::IDC_AUTO);
    view->OpenRegisteredItem(AlbumRecord());
    EXPECT_EQ(view->State().m_strPlayKind, "ALBUM");
    EXPECT_EQ(view->State().m_strPlayMode, "AUTO");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 13);
    EXPECT_EQ(doc->entry.m_nAlbumPageCount, 3);
    EXPECT_EQ(view->Pages().AlbumPage(3), "999");
    EXPECT_EQ(doc->entry.m_nPictureFit, 1);

    // Page 1: the picture in the view, then six ticks.
    Repaint();
    EXPECT_EQ(doc->entry.m_strEntryTarget, "@:pict\\hills.bmp");
    EXPECT_EQ(doc->entry.m_strEntryTitle, "丘の絵 35.0100 135.4500 見本");
    EXPECT_NE(picture->GetPixel(200, 200), vd::RGB(255, 255, 255)) << "the picture is drawn";
    const int page = Running();
    ASSERT_NE(page, 0);
    for (int tick = 1; tick <= 5; ++tick)
        script->fireTimer(page);
    EXPECT_EQ(view->State().m_nAlbumTicks, 5);
    EXPECT_EQ(view->State().m_nPageIndex, 0);
    script->fireTimer(page);
    EXPECT_EQ(view->State().m_nPageIndex, 1) << "the sixth tick turns the page";
    EXPECT_EQ(Running(), 0);

    // Page 2: the viewer shows the slide; the slide timer ends it on its sixth tick.
    Repaint();
    ASSERT_EQ(script->startedPrograms().size(), 1u);
    EXPECT_EQ(script->startedPrograms()[0].front(), "/usr/bin/viewer");
    EXPECT_EQ(doc->repaint.m_strViewState, "JPG_SLIDE");
    EXPECT_EQ(view->State().m_nPageIndex, 2) << "the slide has advanced the index";
    Repaint();
    const int slide = Running();
    ASSERT_NE(slide, 0);
    for (int tick = 1; tick <= 6; ++tick)
        script->fireTimer(slide);
    EXPECT_EQ(doc->repaint.m_strViewState, "9999");
    const int viewer = view->State().m_nSlideProgram;
    Repaint();
    EXPECT_EQ(script->endedPrograms(), (std::vector<int>{viewer})) << "the slide's own viewer is ended";
    EXPECT_EQ(view->State().m_nSlideProgram, 0);
    const int after = Running();
    ASSERT_NE(after, 0);
    for (int tick = 1; tick <= 3; ++tick)
        script->fireTimer(after);
    EXPECT_EQ(doc->repaint.m_strViewState, "");

    // Page 3, the last: the text page; play ends with the album buttons taken away.
    Repaint();
    EXPECT_EQ(doc->entry.m_strEntryTarget, "@:text\\tera.txt");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 0);
    EXPECT_EQ(Running(), 0);
    EXPECT_TRUE(script->endedPrograms().size() == 1u);
}

// Each text page of an automatic play is headed by its own entry, whatever the page or the text
// chosen before it showed (地点案内 > ﾃｷｽﾄ... left its point's name in the title box).
TEST_F(AlbumPlay, EachAutomaticTextPageIsHeadedByItsOwnEntry)
{
    std::filesystem::copy_file(vd::test::sampleDataDir() + "/TEXT/WALK.TXT", doctest::Home() / "TEXT/WALK.TXT",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(ChooseTextOfPoint("宇治の寺 34.5300 135.4800 寺 @:TEXT\\TERA.TXT"));
    // The words in the title box of the page a repaint draws.
    const auto titleBox = [this] {
        vd::RecordingDc dc({kWidth, kHeight, false});
        view->OnDraw(dc);
        for (const vd::RecordedText& t : dc.Texts())
            if (t.at.x == 100 && t.at.y == 5)
                return t.text;
        return std::string("(no title box)");
    };
    ASSERT_EQ(titleBox(), "宇治の寺");

    WriteHomeFile("ALBUM/TEXTS.alb", Cp932Lines({"寺の話 35.0100 135.4500  @:TEXT\\TERA.TXT",
                                                 "散歩道 35.0100 135.4500 文 @:TEXT\\WALK.TXT",
                                                 "寺の裏話 35.0100 135.4500  @:TEXT\\TERA.TXT"}));
    AnswerAlbumDialog(albumfilesids::IDC_AUTO);
    view->OpenRegisteredItem("文集 35.0100 135.4500 ｱﾙﾊﾞﾑ " + doc->folders.m_strAppDir + "ALBUM\\TEXTS.alb");
    ASSERT_EQ(doc->entry.m_nAlbumPageCount, 3);
    for (const char* title : {"寺の話", "散歩道", "寺の裏話"}) {
        EXPECT_EQ(titleBox(), title);
        const int page = Running();
        for (int tick = 1; page != 0 && tick <= 6; ++tick)
            script->fireTimer(page);
    }
}

TEST_F(AlbumPlay, ManualPlayShowsTheCounterAndStartsAViewerOncePerPage)
{
    AnswerAlbumDialog(albumfilesids::IDC_MANUAL);
    view->OpenRegisteredItem(AlbumRecord());
    EXPECT_EQ(view->State().m_strPlayMode, "MANUAL");
    for (int page : {1, 1}) {
        view->State().m_nPageIndex = page;
        vd::RecordingDc dc;
        view->DrawAlbum(dc);
        EXPECT_EQ(TextsOf(dc).back(), " 2/  3");
    }
    EXPECT_EQ(script->processes().size(), 1u) << "the repaint of the same page starts no second viewer";
    EXPECT_TRUE(script->activeTimers().empty());

    // Texts only: a picture page shows its note and nothing else.
    view->State().m_nAlbumPlayOption = 1;
    view->State().m_nPageIndex = 0;
    vd::RecordingDc dc;
    view->DrawAlbum(dc);
    EXPECT_EQ(TextsOf(dc), (std::vector<std::string>{" 1/  3->画像"}));
}

TEST_F(AlbumPlay, TheMapsPointsDrawnMeanwhileLeaveTheAlbumItsOwnPages)
{
    AnswerAlbumDialog(albumfilesids::IDC_MANUAL);
    view->OpenRegisteredItem(AlbumRecord());
    ASSERT_EQ(doc->entry.m_nAlbumPageCount, 3);
    // The user's own point on the start sheet: the map's drawing reads it into the point list
    // and empties that list afterwards.
    WriteHomeFile("SOURCE/points.dat", Cp932Lines({"私の点 35.0100 135.4500 memo"}));
    doc->registered.m_strDataFile = doc->folders.m_strSourceDir + "points.dat";
    doc->spec.m_nLinkPoint = 1;
    doc->position.m_strMapName = "京都及大阪";
    doc->FindSheetByName(doc->position.m_strMapName, doc->folders.m_strSheetIndexFile);
    doc->position.m_nMapType = 1;
    doc->position.m_nMapFrame = 1;
    doc->repaint.m_nMapDisplayMode = 5;
    Repaint();
    ASSERT_EQ(view->DrawFrame().m_astrHitRecord[0], "私の点 35.0100 135.4500 memo") << "the point was drawn";

    // Back on the album, stepped with ⊇: its three pages, and none past them.
    doc->repaint.m_nMapDisplayMode = 13;
    view->State().m_nPageIndex = 0;
    const std::string files[] = {"hills.bmp", "hills.gif", "tera.txt"};
    for (int page = 0; page < 3; ++page) {
        doc->entry.m_strEntryTarget.clear();
        vd::RecordingDc dc;
        view->DrawAlbum(dc);
        EXPECT_NE(doc->entry.m_strEntryTarget.find(files[page]), std::string::npos)
            << page << " " << doc->entry.m_strEntryTarget;
        EXPECT_EQ(TextsOf(dc).back(), vd::format("%2d/  3", page + 1)) << page;
        EXPECT_TRUE(frame->ExecuteCommand(328));
    }
    EXPECT_EQ(view->State().m_nPageIndex, 2) << "the last page stays the last";
}

TEST_F(AlbumPlay, ACancelledDialogPlaysNothingAndAMissingAlbumNothingEither)
{
    script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
    view->OpenRegisteredItem(AlbumRecord());
    EXPECT_EQ(view->State().m_strPlayMode, "cancel");
    EXPECT_EQ(doc->registered.m_strAlbumPlayMode, "AUTO") << "a cancel keeps the play mode";
    EXPECT_NE(doc->repaint.m_nMapDisplayMode, 13);

    std::filesystem::remove(doctest::Home() / "ALBUM/G4C1fdd.alb");
    script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(kPointListControls.position), "0件");
        d.click(albumfilesids::IDC_OK);
    });
    view->OpenRegisteredItem(AlbumRecord());
    EXPECT_NE(doc->repaint.m_nMapDisplayMode, 13);
}

TEST_F(AlbumPlay, AnAlbumOfMoreThan99LinesStillEndsItsShownItems)
{
    std::string lines;
    for (int i = 0; i < 120; ++i)
        lines += "頁" + std::to_string(i) + " 35.0100 135.4500  @:TEXT\\TERA.TXT\r\n";
    WriteHomeFile("ALBUM/G4C1fdd.alb", vd::utf8ToCp932(lines));
    view->DrawFrame().m_astrHitRecord.fill("古い項目 35.0 135.0 文 @:TEXT\\WALK.TXT");
    script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) { d.click(albumfilesids::IDC_OK); });
    view->OpenRegisteredItem(AlbumRecord());
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[99], "999");
    EXPECT_EQ(doc->entry.m_nAlbumPageCount, 99) << "no stale item became a page";
}

TEST_F(AlbumPlay, TheAlbumStartCommandPlaysTheShownItemsByThePlayOption)
{
    const std::string items[] = {"丘 35 135 絵 @:PICT\\HILLS.BMP @:PICT\\HILLS.TXT", "寺 35 135 文 @:TEXT\\TERA.TXT",
                                 "旅 35 135 ｱﾙﾊﾞﾑ " + doc->folders.m_strAppDir + kAlbum,
                                 "網 35 135 頁 http://example.org/"};
    for (std::size_t i = 0; i < 4; ++i)
        view->DrawFrame().m_astrHitRecord[i] = items[i];
    view->DrawFrame().m_astrHitRecord[4] = "999";
    const struct {
        int option;
        int pages;
    } cases[] = {{3, 3}, {2, 1}, {1, 1}};
    for (const auto& c : cases) {
        view->State().m_nAlbumPlayOption = c.option;
        doc->repaint.m_nMapDisplayMode = 10;
        EXPECT_TRUE(frame->ExecuteCommand(33150));
        EXPECT_EQ(doc->entry.m_nAlbumPageCount, c.pages) << c.option;
        EXPECT_EQ(view->Pages().AlbumPage(c.pages), "999");
        EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 13);
    }
}

TEST_F(AlbumPlay, AHoleInTheShownItemsIsNoPage)
{
    // A point the map did not draw leaves its place in the hit list empty.
    view->DrawFrame().m_astrHitRecord[0] = "丘 35 135 絵 @:PICT\\HILLS.BMP";
    view->DrawFrame().m_astrHitRecord[1].clear();
    view->DrawFrame().m_astrHitRecord[2] = "寺 35 135 文 @:TEXT\\TERA.TXT";
    view->DrawFrame().m_astrHitRecord[3] = "999";
    view->State().m_nAlbumPlayOption = 3;
    doc->repaint.m_nMapDisplayMode = 10;
    EXPECT_TRUE(frame->ExecuteCommand(33150));
    EXPECT_EQ(doc->entry.m_nAlbumPageCount, 2);
    EXPECT_EQ(view->Pages().AlbumPage(1), view->DrawFrame().m_astrHitRecord[2]);
}

TEST_F(AlbumPlay, ItemsOpenByTheirKind)
{
    // A text becomes a text page; a web page goes to the desktop without waiting.
    view->OpenRegisteredItem("寺 35.0100 135.4500 文 @:TEXT\\TERA.TXT");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 20);
    EXPECT_EQ(doc->entry.m_strEntryParam, "@:text\\tera.txt");
    doc->entry.m_strEntryTarget = "http://example.org/";
    view->OpenRegisteredItem("網 35.0100 135.4500 頁 http://example.org/");
    EXPECT_EQ(script->desktopOpens(), (std::vector<std::string>{"http://example.org/"}));
    EXPECT_TRUE(script->processes().empty());

    // A bitmap is drawn by the view (mode 15), a JPEG too (mode 16); a GIF goes to the viewer.
    view->OpenRegisteredItem("丘 35.0100 135.4500 絵 @:PICT\\HILLS.BMP @:PICT\\HILLS.TXT");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 15);
    EXPECT_EQ(doc->entry.m_strEntryTarget, "@:pict\\hills.bmp");
    EXPECT_EQ(doc->entry.m_strEntryParam, "@:pict\\hills.txt");
    view->OpenRegisteredItem("丘 35.0100 135.4500 絵 @:PICT\\HILLS.JPG");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 16);
    view->OpenRegisteredItem("丘 35.0100 135.4500 絵 @:PICT\\HILLS.GIF");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    ASSERT_EQ(script->processes().size(), 1u);
    EXPECT_EQ(script->processes()[0].front(), "/usr/bin/viewer");
    doc->environment.m_nJpegProcess = 0;
    view->OpenRegisteredItem("丘 35.0100 135.4500 絵 @:PICT\\HILLS.JPG");
    EXPECT_EQ(script->processes().size(), 2u) << "without in-program JPEG the viewer shows it";
}

TEST_F(AlbumPlay, ThePictureModesPutTheMemoAndMapButtons)
{
    // Both buttons at the wide view's place, the picture drawn, then the map on screen.
    doc->entry.m_strEntryTarget = "@:pict\\hills.bmp";
    doc->repaint.m_nMapDisplayMode = 15;
    Repaint();
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"15 メモ", "16 地図"}));
    EXPECT_EQ(ButtonPlace(15), "メモ 423,3,483,27");
    EXPECT_EQ(ButtonPlace(16), "地図 488,3,548,27");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    EXPECT_EQ(doc->repaint.m_nSavedMapDisplayMode, 15);
    EXPECT_NE(picture->GetPixel(200, 200), vd::RGB(255, 255, 255)) << "the picture stays on screen";

    // Button 303: the picture's memo, the text beside it, through the dialog library.
    script->answerDialog("TOVENDLG", CDlgMemo::IDD, [](vd::DialogDriver& d) {
        EXPECT_NE(d.text(memoids::IDC_MEMO_TEXT).find("丘の風景"), std::string::npos);
        EXPECT_NE(d.text(memoids::IDC_MEMO_PATH).find("pict\\hills.txt"), std::string::npos);
        d.click(vd::IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(303));
    EXPECT_EQ(script->dialogsRun(), (std::vector<int>{133}));
}

// The memo button of a picture page opens the text beside the picture whatever the case of the
// picture's extension (an entry keeps the name as written: "HILLS.BMP").
TEST_F(AlbumPlay, TheMemoButtonFindsThePicturesTextForAnyCaseOfItsExtension)
{
    for (const auto& [target, mode] : {std::pair{"@:pict\\hills.bmp", 15}, {"@:PICT\\HILLS.BMP", 15},
                                       {"@:Pict\\Hills.Jpg", 16}}) {
        SCOPED_TRACE(target);
        doc->entry.m_strEntryTarget = target;
        doc->entry.m_strEntryParam.clear();
        doc->repaint.m_nMapDisplayMode = mode;
        Repaint();
        bool shown = false;
        script->answerDialog("TOVENDLG", CDlgMemo::IDD, [&](vd::DialogDriver& d) {
            shown = true;
            EXPECT_NE(d.text(memoids::IDC_MEMO_TEXT).find("丘の風景"), std::string::npos);
            d.click(vd::IDOK);
        });
        const vd::Button* memo = view->Navigation().ViewButton(15);
        ASSERT_TRUE(memo && memo->IsWindow());
        auto* button = qobject_cast<QAbstractButton*>(memo->impl()->widget.data());
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(shown);
    }
}

TEST(AlbumEntry, CutsTitleFilesAndCaption)
{
    EXPECT_EQ(albums::EntryTitle("丘 35 135 絵 C:\\P\\A.JPG C:\\P\\A.TXT"), "丘 35 135 絵");
    const albums::EntryFiles files = albums::SplitEntryFiles("丘 35 135 絵 C:\\P\\A.JPG C:\\P\\A.TXT");
    EXPECT_EQ(files.target, "c:\\p\\a.jpg");
    EXPECT_EQ(files.caption, "c:\\p\\a.txt");
    EXPECT_EQ(albums::SplitEntryFiles("NO COLON HERE").target, "no") << "an entry without \":\" is all files";
    EXPECT_EQ(albums::EntryFilePart("NO COLON"), "no colon");
    EXPECT_EQ(albums::EntryTitle("NO COLON"), "");
}

} // namespace

namespace {

using namespace viewtest;

class RoutePlay : public AlbumPlay {};

TEST_F(RoutePlay, ARouteLinePlaysItsPointsOrStaysForAnotherLine)
{
    doc->routes.m_astrRoutePoint[0] = "寺 34.5940 135.4708 文 @:TEXT\\TERA.TXT";
    doc->routes.m_astrRoutePoint[1] = "丘 34.5906 135.4534 絵 @:PICT\\HILLS.BMP";
    doc->routes.m_astrRoutePoint[2] = "999";
    view->State().m_nRoutePointCount = 1; // the last point's index, as an ended route leaves it
    script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.caption(), "      ﾙｰﾄﾏｯﾌﾟに登録されたﾌｧｲﾙ");
        EXPECT_EQ(d.text(kPointListControls.position), "2件");
        d.click(albumfilesids::IDC_OK);
    });
    view->StartAlbumPlayback("ルートマップ", "", "RouteMap", "34.5940", "135.4708");
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[1], doc->routes.m_astrRoutePoint[1]);
    EXPECT_EQ(doc->entry.m_nAlbumPageCount, 2);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 13);
    EXPECT_EQ(doc->registered.m_strAlbumPlayMode, "AUTO");

    // Cancelled: nothing plays, the route tool stays on for another line.
    doc->repaint.m_nMapDisplayMode = 10;
    script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
    view->StartAlbumPlayback("ルートマップ", "", "RouteMap", "34.5940", "135.4708");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    EXPECT_EQ(view->State().m_nRoutePointCount, 0);
    EXPECT_EQ(doc->pointer.m_nMouseTool, 5);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 9);
}

} // namespace

namespace {

using namespace viewtest;

// The bundled sample points of the common area and their album, as a new application folder has them.
class SamplePoints : public AlbumPlay {
protected:
    void SetUp() override
    {
        AlbumPlay::SetUp();
        namespace fs = std::filesystem;
        for (const char* folder : {"SOURCE", "ALBUM"})
            fs::copy(vd::test::sampleDataDir() + "/" + folder, doctest::Home() / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy_file(vd::test::sampleDataDir() + "/PICT/HILLS_JPG.TXT", doctest::Home() / "PICT/HILLS_JPG.TXT",
                      fs::copy_options::overwrite_existing);
        // The points as the map draws them: the hit list in file order.
        LoadRecordList(doc->registered, doc->folders.m_strSourceDir + "history.dat", "first");
        std::size_t i = 0;
        for (; doc->registered.m_astrPointRecord[i] != "999"; ++i)
            view->DrawFrame().m_astrHitRecord[i] = doc->registered.m_astrPointRecord[i];
        view->DrawFrame().m_astrHitRecord[i] = "999";
    }
};

TEST_F(SamplePoints, TheSlideShowDrawsThePictureThenTheTextAfterSixTicks)
{
    doc->repaint.m_nMapDisplayMode = 10;
    EXPECT_TRUE(frame->ExecuteCommand(33150));
    EXPECT_EQ(doc->entry.m_nAlbumPageCount, 2) << "the album itself is not a page";
    Repaint();
    EXPECT_EQ(doc->entry.m_strEntryTarget, "@:pict\\hills.bmp");
    EXPECT_NE(picture->GetPixel(200, 200), vd::RGB(255, 255, 255));
    const int page = Running();
    ASSERT_NE(page, 0);
    for (int tick = 1; tick <= 6; ++tick)
        script->fireTimer(page);
    EXPECT_EQ(view->State().m_nPageIndex, 1);
    Repaint();
    EXPECT_EQ(doc->entry.m_strEntryTarget, "@:text\\tera.txt");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 0) << "the last page";
}

// The slide show's counter on its second page, a text page, in the window the program opens with:
// " 2/  3 (4秒)" stands whole left of the page's title box, which keeps its left edge, and the box
// stays clear up to its caption.
TEST_F(SamplePoints, TheSlideShowCounterStandsWholeBesideATextPagesTitleBox)
{
    const vd::Size start = startwindow::StartViewClientSize(startwindow::kStartDesktops[0]);
    view->MoveWindow(0, 0, start.cx, start.cy, false);
    view->State().m_nSavedWidth = start.cx;
    view->State().m_nSavedHeight = start.cy;
    // A second text point: the show's pages are the picture, then two texts.
    view->DrawFrame().m_astrHitRecord[3] = "普通の点 34.5000 135.4500 点 @:TEXT\\TERA.TXT";
    view->DrawFrame().m_astrHitRecord[4] = "999";
    doc->repaint.m_nMapDisplayMode = 10;
    ASSERT_TRUE(frame->ExecuteCommand(33150));
    ASSERT_EQ(doc->entry.m_nAlbumPageCount, 3);
    vd::ClientDc window = view->GetDC();
    ASSERT_TRUE(window);
    view->OnDraw(*window);
    const int page = Running();
    ASSERT_NE(page, 0);
    for (int tick = 1; tick <= 6; ++tick)
        script->fireTimer(page);
    view->OnDraw(*window);
    EXPECT_EQ(doc->entry.m_strEntryTarget, "@:text\\tera.txt");
    script->fireTimer(Running());

    const auto white = [&window](int x, int y) { return window->GetPixel(x, y) == vd::RGB(255, 255, 255); };
    bool counterReachesTheBox = false;
    for (int y = 5; y < 21; ++y) {
        EXPECT_EQ(window->GetPixel(kTextTitleBoxLeft, y + 3), vd::RGB(0, 0, 0)) << "the box's left edge at y " << y + 3;
        for (int x = kTextTitleBoxLeft + 1; x < kTextTitleBoxLeft + 9; ++x)
            EXPECT_TRUE(white(x, y)) << "inside the box before its caption, at " << x << "," << y;
        for (int x = kTextTitleBoxLeft - 12; x < kTextTitleBoxLeft; ++x)
            counterReachesTheBox = counterReachesTheBox || !white(x, y);
    }
    EXPECT_TRUE(counterReachesTheBox) << "the counter's end, just left of the box";
}

// A slide show of one text point, in the window the program opens with: the page's title, the
// point's name of 9, 13 or 40 characters, stays inside its title box (in narrower type, or cut
// with "…"), and nothing of it runs past the box toward the show's ⊆ button.
TEST_F(SamplePoints, ATextPagesTitleStaysInsideItsBox)
{
    const vd::Size start = startwindow::StartViewClientSize(startwindow::kStartDesktops[0]);
    view->MoveWindow(0, 0, start.cx, start.cy, false);
    view->State().m_nSavedWidth = start.cx;
    view->State().m_nSavedHeight = start.cy;
    constexpr int kBoxRight = 220;
    for (const std::string name : {"東大寺二月堂修二会", "東大寺二月堂修二会お水取り",
                                   "東大寺二月堂修二会お水取りの松明が舞台を駆ける夜の行法と籠松明の火の粉を浴びる人"}) {
        SCOPED_TRACE(name);
        view->DrawFrame().m_astrHitRecord[0] = name + " 34.5300 135.4800 寺 @:TEXT\\TERA.TXT";
        view->DrawFrame().m_astrHitRecord[1] = "999";
        doc->repaint.m_nMapDisplayMode = 10;
        ASSERT_TRUE(frame->ExecuteCommand(33150));
        vd::ClientDc window = view->GetDC();
        ASSERT_TRUE(window);
        view->OnDraw(*window);
        ASSERT_EQ(doc->entry.m_strEntryCaption, name);
        const auto ink = [&window](int x, int y) { return window->GetPixel(x, y) != vd::RGB(255, 255, 255); };
        const std::vector<vd::ui::Rect> buttons = view->Navigation().ShownButtonsOnRows(5, 21);
        ASSERT_FALSE(buttons.empty()) << "the show's buttons";
        bool titleShown = false;
        for (int y = 6; y < 22; ++y) {
            EXPECT_EQ(window->GetPixel(kBoxRight - 1, y), vd::RGB(0, 0, 0)) << "the box's right edge at y " << y;
            for (int x = kTextTitleBoxLeft + 9; x < kBoxRight - 2; ++x)
                titleShown = titleShown || ink(x, y);
            for (int x = kBoxRight - 3; x < kBoxRight - 1; ++x)
                EXPECT_FALSE(ink(x, y)) << "clear of the box's edge, at " << x << "," << y;
            for (int x = kBoxRight; x < buttons.front().left; ++x)
                EXPECT_FALSE(ink(x, y)) << "nothing past the box, at " << x << "," << y;
        }
        EXPECT_TRUE(titleShown);
        ASSERT_TRUE(frame->ExecuteCommand(33152));
    }
}

TEST_F(SamplePoints, ThePictureShowsItsMemoAndTheAlbumPlaysItsPages)
{
    view->OpenRegisteredItem(view->DrawFrame().m_astrHitRecord[0]);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 15);
    Repaint();
    script->answerDialog("TOVENDLG", CDlgMemo::IDD, [](vd::DialogDriver& d) {
        EXPECT_NE(d.text(memoids::IDC_MEMO_TEXT).find("丘の風景"), std::string::npos);
        d.click(vd::IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(303));
    EXPECT_EQ(script->dialogsRun(), (std::vector<int>{133}));

    script->answerDialog("TOVENDLG", CDlgAlbumFiles::IDD, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(kPointListControls.position), "3件");
        d.click(albumfilesids::IDC_OK);
    });
    view->OpenRegisteredItem(view->DrawFrame().m_astrHitRecord[2]);
    EXPECT_EQ(doc->entry.m_nAlbumPageCount, 3);
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 13);
}

} // namespace

namespace {

using namespace viewtest;

// The logging Surrick in place before the view is built.
class AlbumPlayWithSurrick : public AlbumPlay {
protected:
    void BeforeDocument() override
    {
        ASSERT_TRUE(vd::LibraryLoader::setOverride("SURRICK.DLL", vd::test::fakeLibrary("view-fake-surrick")));
    }
};

TEST_F(AlbumPlayWithSurrick, BitmapsGoToThePointOverviewWhenPicturesAreShownInADialog)
{
    doc->environment.m_nPicturePosition = 2;
    doc->entry.m_strEntryTitle = "丘";
    doc->entry.m_strEntryItem = "絵";
    view->OpenRegisteredItem("丘 35.0100 135.4500 絵 @:PICT\\HILLS.BMP");
    using LogFn = const std::string*();
    auto* log = vd::entryPoint<LogFn>("SURRICK.DLL", "FakeSurrickLog");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(*log(), "OnDlgBmpShow(" + doc->folders.m_strAppDir + "pict\\hills.bmp,丘,絵,0);");
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, 10);
    EXPECT_EQ(doc->entry.m_strEntryTarget, "");
}

} // namespace

namespace {

using namespace viewtest;

TEST_F(AlbumPlay, WebPagesOpenInTheBrowserAndWithoutOneOnTheDesktop)
{
    WriteHomeFile("TEXT/PAGE.HTM", "<html></html>");
    view->State().m_strBrowser = "/usr/bin/browser";
    doc->entry.m_strEntryTarget = "HTTP://Example.org/Page";
    view->OpenWebItem();
    ASSERT_EQ(script->processes().size(), 1u);
    EXPECT_EQ(script->processes()[0], (std::vector<std::string>{"/usr/bin/browser", "http://example.org/page"}));

    // A browser that cannot start hands the page to the desktop; a missing file opens nothing.
    script->answerProcess(vd::ui::ProcessResult{});
    doc->entry.m_strEntryTarget = "@:TEXT\\PAGE.HTM";
    view->OpenWebItem();
    ASSERT_EQ(script->desktopOpens().size(), 1u);
    doc->entry.m_strEntryTarget = "@:TEXT\\NONE.HTM";
    view->OpenWebItem();
    EXPECT_EQ(script->processes().size(), 2u);
    EXPECT_EQ(script->desktopOpens().size(), 1u);

    // A page named by its drive path opens where it is, not under the application folder.
    doc->entry.m_strEntryTarget = vd::applicationFolder() + "TEXT\\PAGE.HTM";
    view->OpenWebItem();
    EXPECT_EQ(script->processes().size(), 3u);
}

} // namespace

namespace {

using namespace viewtest;

// In a narrow window the album's ⊆Θ⊇ stand where a text page writes its file name and category:
// the heading moves right of them, so both show.
TEST_F(AlbumPlay, AnAlbumTextPageWritesItsFileNameBesideThePageButtons)
{
    constexpr int w = 721, h = 760;
    view->MoveWindow(0, 0, w, h, false);
    view->State().m_nSavedWidth = w;
    view->State().m_nSavedHeight = h;
    WriteHomeFile("ALBUM/TEXTS.alb", Cp932Lines({"寺の話 35.0100 135.4500  @:TEXT\\TERA.TXT",
                                                 "寺の話 35.0100 135.4500  @:TEXT\\TERA.TXT",
                                                 "寺の話 35.0100 135.4500  @:TEXT\\TERA.TXT"}));
    AnswerAlbumDialog(136);
    view->OpenRegisteredItem("文集 35.0100 135.4500 ｱﾙﾊﾞﾑ " + doc->folders.m_strAppDir + "ALBUM\\TEXTS.alb");
    picture = std::make_unique<vd::ImageDc>(w, h);
    Repaint();
    ASSERT_EQ(doc->entry.m_strEntryTarget, "@:text\\tera.txt");
    const std::vector<vd::ui::Rect> buttons = view->Navigation().ShownButtonsOnRows(0, 30);
    ASSERT_EQ(buttons.size(), 3u) << "⊆Θ⊇";
    int ink = 0, inkUnderButtons = 0;
    for (int y = 5; y < 22; ++y)
        for (int x = 230; x < w; ++x) {
            const vd::COLORREF c = picture->GetPixel(x, y);
            if (vd::GetRValue(c) > 100 || vd::GetGValue(c) > 100 || vd::GetBValue(c) > 100)
                continue;
            ++ink;
            for (const vd::ui::Rect& b : buttons)
                inkUnderButtons += x >= b.left && x < b.right && y >= b.top && y < b.bottom;
        }
    EXPECT_GT(ink, 100) << "the file name and category";
    EXPECT_EQ(inkUnderButtons, 0);
}

} // namespace
