// Albums registered and updated through the dialog library's album dialogs (faked), and a guide
// map's point updated in the text/picture update dialog (145).
#include "RegistrationTestSupport.h"

#include "app/registration/UpdateTextPictureDialog.h"
#include "platform/sys/ApplicationFolder.h"

#include <filesystem>

using namespace registrationtest;

// Named, so that the dialog's control names stay apart from another dialog's where the test
// files are compiled together.
namespace albumandguidemaptest {

using namespace updatetextpictureids;

// Each case feeds one answer to the faked OnDLLAlbumRegist and checks what RegisterAlbum returns
// and the click mode left after. A blank typed in the name is written as a full-width space, and
// an empty item as "*****". The answer gives longitude before latitude, yet the written line has
// latitude first: "35.1000 135.3000".
TEST_F(Registration, AlbumRegistrationAnswersByTheDialogsAnswer)
{
    doc->pointer.m_nMouseTool = 4;
    // In these cases the first field of the '|'-separated answer matches the click mode left
    // afterwards: "4" keeps 4, and "0" (STOP) leaves 0.
    struct Case {
        std::string answer, expected;
        int clickMode;
    } cases[] = {
        {"4||||", "cancel", 4},
        {"0|||名前|品", "STOP", 0},
        {"4|135.3000|35.1000|湖 の 畔|", "湖\u3000の\u3000畔 ***** 35.1000 135.3000", 4},
        {"4|135.3000|35.1000|宿|温泉", "宿 温泉 35.1000 135.3000", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Reset on every pass, because the STOP case leaves the mode at 0 and the cases after it
        // expect to start from 4.
        doc->pointer.m_nMouseTool = 4;
        Answer("OnDLLAlbumRegist", c.answer);
        EXPECT_EQ(RegisterAlbum("35.1000", "135.3000", "Z:\\a\\ALBUM\\G1.alb", ""), c.expected);
        EXPECT_EQ(doc->pointer.m_nMouseTool, c.clickMode);
        // The dialog-open flag must be back at 0 after every answer, cancel and STOP included.
        EXPECT_EQ(doc->repaint.m_bDialogOpen, 0);
    }
    // The call logged carries longitude then latitude, the reverse of the order RegisterAlbum was
    // given them.
    EXPECT_NE(FakeLog().find("OnDLLAlbumRegist(4,135.3000,35.1000,Z:\\a\\ALBUM\\G1.alb,)"), std::string::npos);
}

class WithoutDialogLibrary : public Registration {
protected:
    void SetUp() override
    {
        // This path names no file, and it is assigned before Registration::SetUp is called.
        dialogLibrary = "/nonexistent/libtovendlg.so";
        Registration::SetUp();
    }
};

TEST_F(WithoutDialogLibrary, AlbumFlowsAnswerCancel)
{
    const std::string line = "旅 35.0000 135.0000 湖 z:\\album\\g1.alb z:\\album\\g1.alb";
    WriteDataFile({line});
    const std::string before = DataBytes();
    // With no dialog library, both album flows answer "cancel" and leave the data file byte for
    // byte as it was.
    EXPECT_EQ(RegisterAlbum("35.1000", "135.3000", "Z:\\a\\ALBUM\\G1.alb", ""), "cancel");
    EXPECT_EQ(UpdateAlbum(line, "旅", "湖", "z:\\album\\g1.alb", "35.0000", "135.0000", ""), "cancel");
    EXPECT_EQ(DataBytes(), before);
}

TEST_F(Registration, AlbumUpdateActionsRewriteOrDeleteTheAlbum)
{
    // A real album file, so that the delete action further down can be seen to remove it.
    std::filesystem::create_directories(doctest::Home() / "ALBUM");
    const std::string album = vd::applicationFolder() + "ALBUM\\G4C1fdd.alb";
    doctest::WriteBytes(doctest::Home() / "ALBUM" / "G4C1fdd.alb", "page\r\n");
    const std::string line = "旅 35.0000 135.0000 湖 " + album + " " + album;
    WriteDataFile({"寺 34.0000 135.0000 寺社 c:\\t.txt", line});
    // The rewritten line carries the album path in lower case, so the expected line is built from
    // a lowered copy.
    const std::string lowered = [&] {
        std::string text = album;
        for (char& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }();

    Answer("OnAlbumUpdate", "");
    EXPECT_EQ(UpdateAlbum(line, "旅", "湖", album, "35.0000", "135.0000", ""), "");
    // Action 7 is not known, so the flow returns the answer minus its first field, "7|x".
    Answer("OnAlbumUpdate", "2|7|x");
    EXPECT_EQ(UpdateAlbum(line, "旅", "湖", album, "35.0000", "135.0000", ""), "7|x") << "an unknown action";

    // Action 1 rewrites the line. The answer's line ends in a blank, and the lowered album path is
    // appended after it.
    Answer("OnAlbumUpdate", "2|1|旅行 35.0100 135.0100 湖 ");
    EXPECT_EQ(UpdateAlbum(line, "旅", "湖", album, "35.0000", "135.0000", ""), "update");
    const std::string updated = "旅行 35.0100 135.0100 湖 " + lowered;
    EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines({"寺 34.0000 135.0000 寺社 c:\\t.txt", updated}));
    EXPECT_EQ(clickedAfter, updated) << "the clicked line becomes the line as written";
    // A first field of 0 ends the update: the result is "update_end" and the click mode drops to
    // 0.
    Answer("OnAlbumUpdate", "0|2|旅 35.0000 135.0000 湖 ");
    EXPECT_EQ(UpdateAlbum(updated, "旅行", "湖", album, "35.0000", "135.0000", ""), "update_end");
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);

    // Back in update mode, so that the delete action below runs from the mode it expects.
    doc->pointer.m_nMouseTool = 2;
    Answer("OnAlbumUpdate", "2|3|");
    // Action 3 deletes both the data line and the album file. "deleate" is the string the flow
    // returns.
    EXPECT_EQ(UpdateAlbum(clickedAfter, "旅", "湖", album, "35.0000", "135.0000", ""), "deleate");
    EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines({"寺 34.0000 135.0000 寺社 c:\\t.txt"}));
    EXPECT_FALSE(std::filesystem::exists(doctest::Home() / "ALBUM" / "G4C1fdd.alb"));
    // The logged arguments run: action, an empty field, album, name, item, longitude, latitude.
    EXPECT_NE(FakeLog().find("OnAlbumUpdate(2,," + album + ",旅,湖,135.0000,35.0000,"), std::string::npos);
}

TEST_F(Registration, AGuideMapPointIsEditedInTheUpdateDialog)
{
    doc->position.m_nMapType = 4;
    std::filesystem::create_directories(doctest::Home() / "GUIDEMAP");
    const userdatatest::Fixture guide = userdatatest::WriteFixture(
        "GUIDEMAP/park.dat", userdatatest::Cp932Lines({"門 120 340 正門 z:\\p\\gate.bmp", "池 200 100 水辺 z:\\t\\pond.txt"}));
    doc->menus.m_astrGuideMapCurrent[2] = vd::applicationFolder() + "GUIDEMAP\\park.dat";

    // The dialog shows the dragged place as X 345, Y 118. The file stores Y first, so the line is
    // written as "118 345", and the blank in the name becomes a full-width space.
    script->answerDialog(145, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(IDC_PICTURE_FILE), "z:\\p\\gate.bmp") << "one picture file";
        EXPECT_EQ(d.text(IDC_TEXT_FILE), "");
        EXPECT_EQ(d.text(IDC_X), "345") << "the dragged point's new place";
        EXPECT_EQ(d.text(IDC_Y), "118");
        d.setText(IDC_NAME, "東 門");
        d.click(vd::IDOK);
    });
    EXPECT_EQ(UpdatePointEntry("門 120 340 正門 z:\\p\\gate.bmp", "MK_LBUTTON", "345", "118"), "");
    EXPECT_EQ(doctest::ReadBytes(guide.file), userdatatest::Cp932Lines({"東\u3000門 118 345 正門 z:\\p\\gate.bmp",
                                                                        "池 200 100 水辺 z:\\t\\pond.txt"}));

    // Without a file there is nothing to write: answered as a cancelled dialog, so that a dragged
    // point goes back where the file has it.
    const std::string written = doctest::ReadBytes(guide.file);
    script->answerDialog(145, [](vd::DialogDriver& d) {
        d.setText(IDC_PICTURE_FILE, "");
        d.focus(IDC_NAME);
        d.click(vd::IDOK);
    });
    EXPECT_EQ(UpdatePointEntry("東\u3000門 118 345 正門 z:\\p\\gate.bmp", "MK_LBUTTON", "400", "100"), "cancel");
    EXPECT_EQ(doctest::ReadBytes(guide.file), written);

    // Queued before the dialog opens, so the picture chooser clicked inside it is cancelled.
    script->cancelFileDialog();
    script->answerDialog(145, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(IDC_TEXT_FILE), "z:\\t\\pond.txt") << "one text file";
        EXPECT_EQ(d.text(IDC_X), "100");
        d.click(IDC_PICTURE_CHOOSER);
        EXPECT_EQ(d.text(IDC_PICTURE_FILE), "") << "a cancelled chooser keeps the field";
        // End-update answers "cancel" and leaves click mode 0.
        d.click(IDC_END_UPDATE);
    });
    EXPECT_EQ(UpdatePointEntry("池 200 100 水辺 z:\\t\\pond.txt", "", "1", "2"), "cancel");
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
    // Only the picture chooser opened a file dialog. It offers image types and starts on "*.bmp".
    ASSERT_EQ(script->fileDialogs().size(), 1u);
    EXPECT_EQ(script->fileDialogs()[0].filter,
              "BMP files (*.bmp)|*.bmp|JPG files (*.jpg)|*.jpg|GIF files (*.gif)|*.gif|PCD files (*.pcd)|*.pcd|"
              "PIC files (*.pic)|*.pic|All files (*.*)|*.*||");
    EXPECT_EQ(script->fileDialogs()[0].initialName, "*.bmp");
}

} // namespace albumandguidemaptest
