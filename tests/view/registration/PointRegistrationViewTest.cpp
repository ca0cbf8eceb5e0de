// Registering and updating points with the mouse, as a user does it: the command chooses the
// mode, mouse events on the view's widget click or drag, the dialogs are answered by script, and
// the data file, the drawn items and the window's pixels show the result.
#include "PointRegistrationViewFixture.h"
#include "tests/support/FileSizeLimit.h"

#include "app/document/MapDisplayMode.h"
#include "dialogs/files/TimeStampedFileName.h"
#include "platform/ui/dialogs/DialogDriver.h"
#include "userdata/RecordLines.h"
#include "view/navigation/ClickedPlace.h"
#include "view/navigation/CursorReadout.h"

#include <algorithm>
#include <ctime>

using namespace registrationview;

namespace {

TEST_F(PointRegistrationView, AClickRegistersATextPointAndTheMapIsDrawnAnewWithIt)
{
    ASSERT_TRUE(frame->routeCommand(ID_REGISTER_DATA));
    ASSERT_EQ(doc->pointer.m_nMouseTool, 1);
    script->answerDialog(137, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(107), "35.4000");
        EXPECT_EQ(d.text(108), "140.3000");
        d.setText(106, "茶 屋");
        d.setText(104, "食事");
        d.setText(105, "c:\\memo\\chaya.txt");
        d.click(vd::IDOK);
    });
    Click(410, 270);
    EXPECT_EQ(DataBytes(), WithLines({"茶\u3000屋 35.4000 140.3000 食事 c:\\memo\\chaya.txt"}));
    EXPECT_EQ(doc->pointer.m_nMouseTool, 1) << "the mode stays on for the next point";
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, map_display::kMainMap)
        << "the map is drawn anew from the file, the new point as every drawing of it shows it";

    // A picture goes before the text.
    doc->repaint.m_nMapDisplayMode = map_display::kMapShown;
    script->answerDialog(137, [](vd::DialogDriver& d) {
        d.setText(106, "滝");
        d.setText(105, "c:\\memo\\taki.txt");
        d.setText(101, "c:\\pic\\taki.jpg");
        d.click(vd::IDOK);
    });
    Click(300, 200);
    const CursorTexts at =
        SheetCursorTexts(300, 200, view->DrawFrame().m_nFrameNorthSec, view->DrawFrame().m_nFrameSouthSec,
                         view->DrawFrame().m_nFrameEastSec, view->DrawFrame().m_nFrameWestSec, 480, 480);
    EXPECT_EQ(DataBytes(), WithLines({"茶\u3000屋 35.4000 140.3000 食事 c:\\memo\\chaya.txt",
                                      "滝 " + at.latitude + " " + at.longitude + " ***** c:\\pic\\taki.jpg c:\\memo\\taki.txt"}));
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, map_display::kMainMap);
}

TEST_F(PointRegistrationView, NothingIsAppendedWithoutAPointWorthALine)
{
    const std::string before = DataBytes();
    ASSERT_TRUE(frame->routeCommand(ID_REGISTER_DATA));
    // A click off the map is refused at once, before the dialog opens: the user is told.
    const std::size_t dialogsBefore = script->dialogsRun().size();
    Click(600, 300);
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text, kRegistrationOffTheMapMessage);
    EXPECT_EQ(script->dialogsRun().size(), dialogsBefore) << "no dialog to type into";
    script->answerDialog(137, [](vd::DialogDriver& d) { d.click(vd::IDCANCEL); });
    Click(410, 270);
    // The untouched dialog ended with "登録を終了": IDOK, and the mode ends.
    script->answerDialog(137, [](vd::DialogDriver& d) { d.click(103); });
    Click(410, 270);
    EXPECT_EQ(DataBytes(), before);
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[0], "999");
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
    EXPECT_EQ(doc->pointer.m_nMouseMode, 3);
    EXPECT_EQ(WindowPixel(410, 270), vd::RGB(230, 230, 230)) << "no symbol drawn";
    EXPECT_EQ(script->messageBoxes().size(), 1u) << "a dialog cancelled or ended untouched tells nothing";
}

TEST_F(PointRegistrationView, AnUnwritableDataFileIsReportedAndNothingDrawn)
{
    doc->registered.m_strDataFile = vd::applicationFolder() + "SOURCE\\Source7.dat";
    ASSERT_TRUE(frame->routeCommand(ID_REGISTER_DATA));
    script->answerDialog(137, [](vd::DialogDriver& d) {
        d.setText(106, "駅");
        d.click(vd::IDOK);
    });
    Click(410, 270);
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text, "データファイルに登録できません: " + doc->registered.m_strDataFile);
    EXPECT_FALSE(std::filesystem::exists(doctest::Home() / "SOURCE" / "Source7.dat")) << "never created";
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[0], "999");
    EXPECT_EQ(WindowPixel(410, 270), vd::RGB(230, 230, 230));
}

// A disk that fills while the record is appended: the message names the data file, the file keeps
// its bytes (no piece of the record that a later append would make a point of) and nothing is
// drawn; once there is room again the next point is a line of its own.
TEST_F(PointRegistrationView, AnAppendCutShortByAFullDiskIsToldAndLeavesTheFileAsItWas)
{
    const std::string before = DataBytes();
    ASSERT_TRUE(frame->routeCommand(ID_REGISTER_DATA));
    script->answerDialog(137, [](vd::DialogDriver& d) {
        d.setText(106, std::string(4000, 'n'));
        d.click(vd::IDOK);
    });
    {
        testsupport::FileSizeLimit full(before.size() + 20);
        Click(410, 270);
    }
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text, "データファイルに登録できません: " + doc->registered.m_strDataFile);
    EXPECT_EQ(DataBytes(), before);
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[0], "999");

    script->answerDialog(137, [](vd::DialogDriver& d) {
        d.setText(106, "茶屋");
        d.click(vd::IDOK);
    });
    Click(410, 270);
    EXPECT_EQ(DataBytes(), WithLines({"茶屋 35.4000 140.3000 *****"}));
}

// A Ctrl-Z inside the data file ends it for every reader: a registered point goes before the
// mark, where it is read again (as after a restart), and the mark and what follows it stay.
TEST_F(PointRegistrationView, APointRegisteredBeforeAnInnerEndMarkIsReadAgain)
{
    const std::string hidden = "\x1A" + userdatatest::Cp932Lines({"宇治の寺 34.8900 135.8000 寺社"});
    doctest::WriteBytes(data.file, DataBytes() + hidden);
    ASSERT_TRUE(frame->routeCommand(ID_REGISTER_DATA));
    script->answerDialog(137, [](vd::DialogDriver& d) {
        d.setText(106, "茶屋");
        d.click(vd::IDOK);
    });
    Click(410, 270);
    EXPECT_TRUE(script->messageBoxes().empty());
    EXPECT_EQ(DataBytes(), WithLines({"茶屋 35.4000 140.3000 *****"}) + hidden);
    EXPECT_EQ(ReadRecordLines(data.winPath, 10),
              (std::vector<std::string>{"寺 35.0000 139.0000 寺社 c:\\memo\\tera.txt", "茶屋 35.4000 140.3000 *****"}));
}

TEST_F(PointRegistrationView, AClickOnAPointOpensItsUpdateAndADragMovesIt)
{
    Points({{"寺 35.0000 139.0000 寺社 c:\\memo\\tera.txt", 110, 350}});
    ASSERT_TRUE(frame->routeCommand(ID_UPDATE_DATA));
    ASSERT_EQ(doc->pointer.m_nMouseMode, 7);
    script->answerDialog(132, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(105), "寺") << "the hovered point is preselected";
        d.setText(104, "名刹");
        d.click(vd::IDOK);
    });
    PointerAt(110, 350);
    Click(110, 350);
    EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines({"寺 35.0000 139.0000 名刹 c:\\memo\\tera.txt"}));

    // The drag: the symbol follows the pointer, the release opens the update at the new place.
    const CursorTexts dropped =
        SheetCursorTexts(130, 330, view->DrawFrame().m_nFrameNorthSec, view->DrawFrame().m_nFrameSouthSec,
                         view->DrawFrame().m_nFrameEastSec, view->DrawFrame().m_nFrameWestSec, 480, 480);
    script->answerDialog(132, [&](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(129), dropped.latitude);
        EXPECT_EQ(d.text(130), dropped.longitude);
        d.click(vd::IDOK);
    });
    PointerAt(110, 350);
    SendMouse(QEvent::MouseButtonPress, 110, 350, Qt::LeftButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, 120, 340, Qt::NoButton, Qt::LeftButton);
    SendMouse(QEvent::MouseMove, 130, 330, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(view->State().m_strMouseButtonState, "MK_LBUTTON");
    EXPECT_EQ(WindowPixel(130, 330), vd::RGB(255, 0, 0)) << "the moved symbol";
    SendMouse(QEvent::MouseButtonRelease, 130, 330, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines({"寺 " + dropped.latitude + " " + dropped.longitude +
                                                     " 名刹 c:\\memo\\tera.txt"}));
    EXPECT_EQ(view->DrawFrame().m_anHitX[0], 130);
    EXPECT_EQ(view->DrawFrame().m_anHitY[0], 330);
    EXPECT_TRUE(view->State().m_strMouseButtonState.empty());
}

// Two points share a text: a click on the second opens its update, not the first's, and OK with an
// edit rewrites its line alone. The drawn point then reads its new line, so that a second update
// of it before any repaint is written too.
TEST_F(PointRegistrationView, TheClickedOneOfTwoPointsSharingAFileIsTheOneUpdated)
{
    const std::string first = "寺 35.0000 139.0000 寺社 c:\\memo\\tera.txt";
    doctest::WriteBytes(data.file, userdatatest::Cp932Lines({first, "門 35.1000 139.1000 山門 c:\\memo\\tera.txt"}));
    Points({{first, 200, 200}, {"門 35.1000 139.1000 山門 c:\\memo\\tera.txt", 110, 350}});
    ASSERT_TRUE(frame->routeCommand(ID_UPDATE_DATA));
    for (const std::string item : {"正門", "総門"}) {
        SCOPED_TRACE(item);
        script->answerDialog(132, [&item](vd::DialogDriver& d) {
            EXPECT_EQ(d.text(105), "門") << "the clicked point";
            d.setText(104, item);
            d.click(vd::IDOK);
        });
        PointerAt(110, 350);
        Click(110, 350);
        const std::string written = "門 35.1000 139.1000 " + item + " c:\\memo\\tera.txt";
        EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines({first, written}));
        EXPECT_EQ(view->DrawFrame().m_astrHitRecord[1], written);
    }
    EXPECT_TRUE(script->messageBoxes().empty());
}

// An album and a web page drawn a pixel apart, in both orders in the list: a click in update mode
// resting on either runs that point's own update, the album's or the point dialog's, whatever the
// other one's kind.
TEST_F(PointRegistrationView, OfAnAlbumAndAWebPageAPixelApartTheClickedOneIsUpdated)
{
    std::filesystem::create_directories(doctest::Home() / "ALBUM");
    doctest::WriteBytes(doctest::Home() / "ALBUM" / "G1.alb", "page\r\n");
    const std::string album = vd::applicationFolder() + "ALBUM\\G1.alb";
    const std::string albumLine = "湖 35.0000 139.0000 旅 " + album + " " + album;
    const std::string webLine = "網 35.0000 139.0000 旅 http://example.org/";
    const auto albumLog = [] { return *vd::entryPoint<const std::string*()>("TOVENDLG.DLL", "FakeAlbumLog")(); };
    ASSERT_TRUE(frame->routeCommand(ID_UPDATE_DATA));
    for (const bool albumFirst : {true, false})
        for (const bool onAlbum : {true, false}) {
            SCOPED_TRACE(std::string(albumFirst ? "the album first" : "the web page first") +
                         (onAlbum ? ", on the album" : ", on the web page"));
            doctest::WriteBytes(data.file, userdatatest::Cp932Lines({albumLine, webLine}));
            if (albumFirst)
                Points({{albumLine, 200, 200}, {webLine, 201, 200}});
            else
                Points({{webLine, 201, 200}, {albumLine, 200, 200}});
            // The point dialog is answered only where it is the one to open; else it would be
            // cancelled and listed as unanswered.
            std::string shown = "(not opened)";
            if (!onAlbum)
                script->answerDialog(132, [&shown](vd::DialogDriver& d) {
                    shown = d.text(105);
                    d.click(vd::IDCANCEL);
                });
            Answer("OnAlbumUpdate", "");
            const std::size_t unanswered = script->unanswered().size();
            const std::size_t albumUpdates = albumLog().size();
            const int x = onAlbum ? 200 : 201;
            PointerAt(x + 10, 220);
            PointerAt(x, 200);
            Click(x, 200);
            const std::string logged = albumLog().substr(albumUpdates);
            if (onAlbum) {
                EXPECT_NE(logged.find("OnAlbumUpdate("), std::string::npos) << "the album's update";
                EXPECT_NE(logged.find(",湖,"), std::string::npos) << logged;
                EXPECT_EQ(script->unanswered().size(), unanswered) << "no point dialog";
            } else {
                EXPECT_EQ(logged, "") << "no album update";
                EXPECT_EQ(shown, "網");
            }
        }
}

TEST_F(PointRegistrationView, AnAlbumIsRegisteredUnderAFreeName)
{
    std::filesystem::create_directories(doctest::Home() / "ALBUM");
    doc->folders.m_strAlbumDir = vd::applicationFolder() + "ALBUM\\";
    const std::time_t now = 1102518420; // 2004-12-08 15:07 UTC
    script->setNow(now);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string stamped = TimeStampedFileName(1, local);
    doctest::WriteBytes(doctest::Home() / "ALBUM" / stamped, "older album\r\n");

    ASSERT_TRUE(frame->routeCommand(ID_REGISTER_ALBUM));
    ASSERT_EQ(doc->pointer.m_nMouseTool, 4);
    Answer("OnDLLAlbumRegist", "4|140.3000|35.4000|湖|");
    Click(410, 270);
    EXPECT_EQ(doctest::ReadBytes(doctest::Home() / "ALBUM" / stamped), "older album\r\n");
    const std::string lines = DataBytes();
    const std::string prefix = vd::utf8ToCp932("湖 35.4000 140.3000 ***** " + doc->folders.m_strAlbumDir);
    const std::size_t at = lines.find(prefix);
    ASSERT_NE(at, std::string::npos) << lines;
    const std::string appended = lines.substr(at + prefix.size());
    const std::string name = appended.substr(0, appended.find(' '));
    EXPECT_NE(name, stamped) << "the stamped name is taken: the next free one";
    EXPECT_EQ(name.substr(name.size() - 4), ".alb");
    EXPECT_EQ(appended, name + " " + vd::utf8ToCp932(doc->folders.m_strAlbumDir) + name + "\r\n")
        << "the album path twice";
    EXPECT_EQ(doctest::ReadBytes(doctest::Home() / "ALBUM" / name), "")
        << "the point names a file: the album registered with no page keeps the one its name was taken with";
    EXPECT_EQ(doc->repaint.m_nMapDisplayMode, map_display::kMainMap) << "the map is drawn anew with the album";

    // "STOP" and a cancelled dialog register nothing.
    const std::string before = DataBytes();
    Answer("OnDLLAlbumRegist", "4||||");
    Click(200, 200);
    Answer("OnDLLAlbumRegist", "0|||x|");
    Click(200, 200);
    EXPECT_EQ(DataBytes(), before);
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
    // The names held while the dialogs were open are given back: no page was written under them.
    std::vector<std::string> left;
    for (const auto& file : std::filesystem::directory_iterator(doctest::Home() / "ALBUM"))
        left.push_back(file.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{stamped, name}));
}

} // namespace

namespace {

TEST_F(PointRegistrationView, AGuideMapPointOpensTheTextPictureUpdate)
{
    const userdatatest::Fixture guide = ShowGuideMap({"門 880 340 正門 z:\\p\\gate.bmp"});
    Points({{"門 880 340 正門 z:\\p\\gate.bmp", 340, 120}});
    ASSERT_TRUE(frame->routeCommand(ID_UPDATE_DATA));
    script->answerDialog(145, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(1061), "340");
        EXPECT_EQ(d.text(1060), "880");
        EXPECT_EQ(d.text(1055), "z:\\p\\gate.bmp");
        d.setText(1054, "z:\\t\\gate.txt");
        d.click(vd::IDOK);
    });
    PointerAt(340, 120);
    Click(340, 120);
    EXPECT_EQ(doctest::ReadBytes(guide.file), userdatatest::Cp932Lines({"門 880 340 正門 z:\\p\\gate.bmp z:\\t\\gate.txt"}));
    EXPECT_EQ(doc->pointer.m_nMouseTool, 2);
}

} // namespace

namespace {

TEST_F(PointRegistrationView, AClickOnAnAlbumInUpdateModeRunsTheAlbumUpdate)
{
    std::filesystem::create_directories(doctest::Home() / "ALBUM");
    doctest::WriteBytes(doctest::Home() / "ALBUM" / "G1.alb", "page\r\n");
    const std::string album = vd::applicationFolder() + "ALBUM\\G1.alb";
    const std::string line = "湖 35.0000 139.0000 旅 " + album + " " + album;
    doctest::WriteBytes(data.file, userdatatest::Cp932Lines({"寺 35.0000 139.0000 寺社 c:\\memo\\tera.txt", line}));
    Points({{"寺 35.0000 139.0000 寺社 c:\\memo\\tera.txt", 200, 200}, {line, 110, 350}});
    ASSERT_TRUE(frame->routeCommand(ID_UPDATE_DATA));
    Answer("OnAlbumUpdate", "2|3|");
    PointerAt(110, 350);
    Click(110, 350);
    EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines({"寺 35.0000 139.0000 寺社 c:\\memo\\tera.txt"}));
    EXPECT_FALSE(std::filesystem::exists(doctest::Home() / "ALBUM" / "G1.alb"));
    EXPECT_EQ(view->DrawFrame().m_astrHitRecord[1], "999") << "the album leaves the drawn items";
    EXPECT_TRUE(script->unanswered().empty()) << "no point dialog for an album";
}

} // namespace
