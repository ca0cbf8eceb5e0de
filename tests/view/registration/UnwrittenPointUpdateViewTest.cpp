// Point and album updates that the data file does not take, as a user meets them: the update
// mode's click or drag, the dialog answered by script, then a file that cannot be rewritten or a
// line that another window deleted meanwhile. The user is told, the file keeps what it held, and
// the view's drawn points (what the pointer hovers and clicks) show what the file holds.
#include "PointRegistrationViewFixture.h"
#include "tests/support/FileSizeLimit.h"

#include "app/registration/UpdatePointDataDialog.h"
#include "app/registration/UpdateTextPictureDialog.h"
#include "platform/ui/dialogs/DialogDriver.h"

using namespace registrationview;

namespace {

const std::string kTemple = "寺 35.0000 139.0000 寺社 c:\\memo\\tera.txt";
const std::string kFalls = "滝 35.2000 139.2000 名所 c:\\memo\\taki.txt";
const std::string kGate = "門 880 340 正門 z:\\p\\gate.bmp";
const std::string kPond = "池 200 100 水辺 z:\\t\\pond.txt";
const std::string kNotRewritten = "データファイルを書き換えられません: ";
const std::string kLineGone =
    "この地点の行がデータファイルにありません。ほかのウィンドウで削除されたか、書き換えられています。";

class UnwrittenPointUpdate : public PointRegistrationView {
protected:
    void SetUp() override
    {
        PointRegistrationView::SetUp();
        std::filesystem::create_directories(doctest::Home() / "ALBUM");
        doctest::WriteBytes(doctest::Home() / "ALBUM" / "G1.alb", "page\r\n");
        albumLine = "湖 35.1000 139.1000 旅 " + album + " " + album;
    }

    // The update mode on, as the menu command turns it on.
    void StartUpdate()
    {
        doc->pointer.m_nMouseTool = 0;
        ASSERT_TRUE(frame->routeCommand(ID_UPDATE_DATA));
        ASSERT_EQ(doc->pointer.m_nMouseTool, 2);
    }

    // The hovered point dragged by (20, -20) and dropped.
    void DragPoint(int x, int y, rlim_t fileSizeLimit)
    {
        PointerAt(x, y);
        SendMouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
        SendMouse(QEvent::MouseMove, x + 10, y - 10, Qt::NoButton, Qt::LeftButton);
        SendMouse(QEvent::MouseMove, x + 20, y - 20, Qt::NoButton, Qt::LeftButton);
        testsupport::FileSizeLimit full(fileSizeLimit);
        SendMouse(QEvent::MouseButtonRelease, x + 20, y - 20, Qt::LeftButton, Qt::NoButton);
    }

    std::vector<std::string> DrawnRecords() const
    {
        std::vector<std::string> records;
        for (std::size_t i = 0; view->DrawFrame().m_astrHitRecord[i] != "999"; ++i)
            records.push_back(view->DrawFrame().m_astrHitRecord[i]);
        return records;
    }

    const std::string album = vd::applicationFolder() + "ALBUM\\G1.alb";
    std::string albumLine;
};

// A full disk while the update is written: the user is told why, the point stays where the file
// has it (drawn back, not moved or dropped), the album stays, and the update mode goes on.
TEST_F(UnwrittenPointUpdate, AnUpdateThatCannotBeWrittenLeavesThePointWhereTheFileHasIt)
{
    struct Case {
        const char* name;
        std::string albumAnswer; // empty: the point's own update dialog
        bool guideMap;
    };
    const Case cases[] = {
        {"a detailed map's point", "", false},
        {"an album", "2|1|湖 35.1000 139.1000 旅 ", false},
        {"an album, ending the update", "0|2|湖 35.1000 139.1000 旅 ", false},
        {"an album deleted", "2|3|", false},
        {"a guide map's point", "", true}, // last: the guide map stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script = vd::ui::Script::install();
        userdatatest::Fixture file = data;
        std::string line = c.albumAnswer.empty() ? kTemple : albumLine;
        int x = 110, y = 350;
        if (c.guideMap) {
            file = ShowGuideMap({kGate});
            line = kGate;
            x = 340;
            y = 120;
        } else {
            doctest::WriteBytes(data.file, userdatatest::Cp932Lines({kTemple, albumLine}));
        }
        Points({{line, x, y}});
        StartUpdate();
        if (c.albumAnswer.empty())
            script->answerDialog(c.guideMap ? 145 : 132, [](vd::DialogDriver& d) { d.click(vd::IDOK); });
        else
            Answer("OnAlbumUpdate", c.albumAnswer);
        const std::string before = doctest::ReadBytes(file.file);

        DragPoint(x, y, 16);

        ASSERT_EQ(script->messageBoxes().size(), 1u);
        EXPECT_EQ(script->messageBoxes()[0].text.rfind(kNotRewritten + file.winPath + "\n", 0), 0u)
            << script->messageBoxes()[0].text;
        EXPECT_EQ(doctest::ReadBytes(file.file), before);
        EXPECT_EQ(DrawnRecords(), std::vector<std::string>{line});
        EXPECT_EQ(view->DrawFrame().m_anHitX[0], x) << "drawn back where the file has it";
        EXPECT_EQ(view->DrawFrame().m_anHitY[0], y);
        EXPECT_TRUE(view->State().m_strMouseButtonState.empty());
        EXPECT_EQ(doc->pointer.m_nMouseTool, 2) << "the update goes on";
        EXPECT_TRUE(std::filesystem::exists(doctest::Home() / "ALBUM" / "G1.alb"));
    }
}

// Another window deletes the point's line while the update dialog is open (the album's before
// the click: its dialog reads no line). OK then tells the user and writes nothing: the other
// window's file stays as it left it, and the view drops the point, as the file no longer has it.
// A point picked in the list instead of the clicked one leaves the clicked point drawn.
TEST_F(UnwrittenPointUpdate, AnUpdateOfALineAnotherWindowDeletedIsToldAndChangesNothing)
{
    struct Case {
        const char* name;
        int dialog;      // 132, 145, or 0 for the album's dialog
        int pickedEntry; // 132: the list entry picked, -1 for the clicked point
        std::vector<std::string> lines, otherWindowLeft, drawnAfter;
    };
    const Case cases[] = {
        {"a detailed map's point", 132, -1, {kTemple, kFalls}, {kFalls}, {kFalls}},
        {"another point picked in the list", 132, 1, {kTemple, kFalls}, {kTemple}, {kTemple, kFalls}},
        {"an album", 0, -1, {albumLine, kFalls}, {kFalls}, {kFalls}},
        {"a guide map's point", 145, -1, {kGate, kPond}, {kPond}, {kPond}}, // last: the guide map stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script = vd::ui::Script::install();
        userdatatest::Fixture file = data;
        int x = 110, y = 350;
        if (c.dialog == 145) {
            file = ShowGuideMap(c.lines);
            x = 340;
            y = 120;
        } else {
            doctest::WriteBytes(data.file, userdatatest::Cp932Lines(c.lines));
        }
        Points({{c.lines[0], x, y}, {c.lines[1], 200, 200}});
        StartUpdate();
        const std::string otherWindowLeft = userdatatest::Cp932Lines(c.otherWindowLeft);
        if (c.dialog == 0) {
            Answer("OnAlbumUpdate", "2|1|湖 35.1000 139.1000 旅 ");
            doctest::WriteBytes(file.file, otherWindowLeft);
        } else {
            script->answerDialog(c.dialog, [&](vd::DialogDriver& d) {
                if (c.pickedEntry >= 0)
                    d.selectList(updatepointids::IDC_LIST, c.pickedEntry);
                doctest::WriteBytes(file.file, otherWindowLeft);
                d.setText(c.dialog == 132 ? updatepointids::IDC_ITEM : updatetextpictureids::IDC_ITEM, "新しい項目");
                d.click(vd::IDOK);
            });
        }

        PointerAt(x, y);
        Click(x, y);

        ASSERT_EQ(script->messageBoxes().size(), 1u);
        EXPECT_EQ(script->messageBoxes()[0].text, kNotRewritten + file.winPath + "\n" + kLineGone);
        EXPECT_EQ(doctest::ReadBytes(file.file), otherWindowLeft);
        EXPECT_EQ(DrawnRecords(), c.drawnAfter);
        EXPECT_EQ(doc->pointer.m_nMouseTool, 2) << "the update goes on";
        EXPECT_TRUE(std::filesystem::exists(doctest::Home() / "ALBUM" / "G1.alb"));
    }
}

// The album deleted after another window deleted its point's line, or changed its item so that
// the line no longer holds the one clicked. The user is told, nothing is written and the album is
// kept; the view drops the point only when no line of the file holds the album any more.
TEST_F(UnwrittenPointUpdate, AnAlbumWhoseLineAnotherWindowChangedIsToldAndKept)
{
    const std::string changedAlbumLine = "湖 35.1000 139.1000 遠足 " + album + " " + album;
    struct Case {
        const char* name;
        std::vector<std::string> otherWindowLeft, drawnAfter;
    };
    const Case cases[] = {
        {"the line deleted", {kFalls}, {kFalls}},
        {"the item changed", {changedAlbumLine, kFalls}, {albumLine, kFalls}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script = vd::ui::Script::install();
        doctest::WriteBytes(data.file, userdatatest::Cp932Lines({albumLine, kFalls}));
        Points({{albumLine, 110, 350}, {kFalls, 200, 200}});
        StartUpdate();
        Answer("OnAlbumUpdate", "2|3|");
        const std::string otherWindowLeft = userdatatest::Cp932Lines(c.otherWindowLeft);
        doctest::WriteBytes(data.file, otherWindowLeft);

        PointerAt(110, 350);
        Click(110, 350);

        ASSERT_EQ(script->messageBoxes().size(), 1u);
        EXPECT_EQ(script->messageBoxes()[0].text, kNotRewritten + data.winPath + "\n" + kLineGone);
        EXPECT_EQ(doctest::ReadBytes(data.file), otherWindowLeft);
        EXPECT_EQ(DrawnRecords(), c.drawnAfter);
        EXPECT_EQ(doc->pointer.m_nMouseTool, 2) << "the update goes on";
        EXPECT_TRUE(std::filesystem::exists(doctest::Home() / "ALBUM" / "G1.alb"));
    }
}

} // namespace
