// The update of a detailed map's point: the document fills the update dialog (132) from the data
// file, the user narrows the list by region or division, picks, edits, deletes or ends the
// update, and the document rewrites the line.
#include "RegistrationTestSupport.h"

#include "app/document/ProfileStoreWriter.h"
#include "app/registration/PointRecordText.h"
#include "app/registration/UpdatePointDataDialog.h"
#include "platform/sys/ProfileStore.h"
#include "platform/ui/dialogs/Controls.h"
#include "tests/support/FileSizeLimit.h"

using namespace registrationtest;

// Named, so that the dialog's control names stay apart from another dialog's where the test
// files are compiled together.
namespace updatepointtest {

using namespace updatepointids;

// Four points under a comment line. 仙台 lists its picture before its text file and 那覇 has no file
// at all. The comment line never reaches the list, so index 1 of this vector is list entry 0.
const std::vector<std::string> kPoints = {
    "; 登録地点",
    "札幌 43.0330 141.2100 観光 c:\\memo\\sapporo.txt",
    "仙台 38.1600 140.5200 城 c:\\pic\\sendai.jpg c:\\memo\\sendai.txt",
    "東京 35.4100 139.4500 駅 c:\\memo\\tokyo.txt",
    "那覇 26.1300 127.4100 海",
};

// The list text joins the first field and the fourth, name then item, with a slash. Any file
// fields after them play no part in it.
TEST(UpdateListEntry, RecordsBecomeListTextsAndFields)
{
    EXPECT_EQ(UpdateListText("仙台 38.1600 140.5200 城 c:\\a.jpg c:\\b.txt"), "仙台/城");
    EXPECT_EQ(UpdateListText("那覇 26.1300 127.4100 海"), "那覇/海");
    // The first file field ends in .JPG, and the upper case still counts as a picture. It
    // therefore moves to pictureFile, and the second field becomes the text file.
    const PointEntryFields swapped = UpdateFieldsOfRecord("仙台 38.1600 140.5200 城 c:\\a.JPG c:\\b.txt");
    EXPECT_EQ(swapped.textFile, "c:\\b.txt") << "a picture in the first file changes places";
    EXPECT_EQ(swapped.pictureFile, "c:\\a.JPG");
    EXPECT_EQ(swapped.latitude, "38.1600");
    EXPECT_EQ(swapped.longitude, "140.5200");
    // The leading blank leaves the name empty, and the double blank leaves the item empty. Both
    // come back as four stars, while x.txt is still found as the text file.
    const PointEntryFields stars = UpdateFieldsOfRecord(" 1 2  x.txt");
    EXPECT_EQ(stars.name, "****");
    EXPECT_EQ(stars.item, "****");
    EXPECT_EQ(stars.textFile, "x.txt");
    // An ASCII blank inside a field becomes U+3000 so the line still splits into the same fields.
    // The rewrite checked further down depends on this.
    EXPECT_EQ(WithoutFieldBlanks("New York"), "New\u3000York");
}

// The key tokyo.txt matches 東京's text file and preselects it, but the click's coordinates replace
// the record's own in the edits.
TEST_F(Registration, RegionsNarrowTheListAndTheClickIsShownOnce)
{
    WriteDataFile(kPoints);
    script->answerDialog(132, [](vd::DialogDriver& d) {
        EXPECT_EQ(ListTexts(d), (std::vector<std::string>{"札幌/観光", "仙台/城", "東京/駅", "那覇/海"}));
        // The count is of listed entries: the comment line and any region filter are left out.
        EXPECT_EQ(d.text(IDC_COUNT), "ﾌｧｲﾙ数=4");
        EXPECT_EQ(d.text(IDC_REGION), "全国");
        // Preselected by the file name, with the click's coordinates.
        EXPECT_EQ(dynamic_cast<vd::ListBox&>(d.control(IDC_LIST)).GetCurSel(), 2);
        EXPECT_EQ(d.text(IDC_NAME), "東京");
        EXPECT_EQ(d.text(IDC_LATITUDE), "35.5000");
        EXPECT_EQ(d.text(IDC_LONGITUDE), "139.5000");
        // Hokkaido's bounds keep only 札幌.
        d.click(IDC_HOKKAIDO);
        EXPECT_EQ(ListTexts(d), (std::vector<std::string>{"札幌/観光"}));
        EXPECT_EQ(d.text(IDC_COUNT), "ﾌｧｲﾙ数=1");
        d.selectList(IDC_LIST, 0);
        // Choosing an entry shows that record's latitude, not the click's. The click was applied
        // only to the first selection.
        EXPECT_EQ(d.text(IDC_LATITUDE), "43.0330") << "the click was applied once";
        // A division named like a fixed region wins over the fixed bounds.
        d.click(IDC_TOHOKU);
        EXPECT_EQ(d.text(IDC_REGION), "東北");
        EXPECT_EQ(ListTexts(d), (std::vector<std::string>{"東京/駅"}));
        // The first division button gives the same list, because it is the same division.
        d.click(IDC_FIRST_DIVISION);
        EXPECT_EQ(ListTexts(d), (std::vector<std::string>{"東京/駅"}));
        d.click(vd::IDCANCEL);
    });
    // These settings are made before RegisterPointData runs the dialog script, so the dialog
    // already sees them.
    doc->registered.m_astrDivName[0] = "東北";
    doc->registered.m_astrDivSwY[0] = "35.0000";
    doc->registered.m_astrDivNeY[0] = "36.0000";
    doc->registered.m_astrDivSwX[0] = "139.0000";
    doc->registered.m_astrDivNeX[0] = "140.0000";
    // A cancelled dialog must leave the file byte for byte and keep the mouse tool as SetUp set
    // it.
    const std::string before = DataBytes();
    EXPECT_EQ(RegisterPointData("全国", "tokyo.txt", "MK_LBUTTON", "139.5000", "35.5000"), "cancel");
    EXPECT_EQ(DataBytes(), before);
    EXPECT_EQ(doc->pointer.m_nMouseTool, 2);
}

TEST_F(Registration, APickedPointIsRewrittenOnOk)
{
    WriteDataFile(kPoints);
    int openWhileUp = -1;
    script->answerDialog(132, [&](vd::DialogDriver& d) {
        // The dialog-open flag is read while the dialog is up: it is 1 there and back to 0 after
        // the call.
        openWhileUp = doc->repaint.m_bDialogOpen;
        EXPECT_EQ(d.text(IDC_NAME), "") << "no point clicked: none is shown";
        d.selectList(IDC_LIST, 1);
        EXPECT_EQ(d.text(IDC_NAME), "仙台");
        // The blank in the new name is written back as U+3000 (see the expected line below).
        d.setText(IDC_NAME, "仙台 駅前");
        d.setText(IDC_LATITUDE, "38.1630");
        d.click(vd::IDOK);
    });
    // With no key and no click, a written update returns an empty state.
    EXPECT_EQ(RegisterPointData("全国", "", "", "", ""), "");
    EXPECT_EQ(openWhileUp, 1);
    EXPECT_EQ(doc->repaint.m_bDialogOpen, 0);
    // Only the 仙台 line changes, with its new name and its latitude of 38.1630. Every other line
    // stays as it was.
    std::vector<std::string> expected = kPoints;
    expected[2] = "仙台\u3000駅前 38.1630 140.5200 城 c:\\pic\\sendai.jpg c:\\memo\\sendai.txt";
    EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines(expected));
}

TEST_F(Registration, NothingIsWrittenWithoutAFileAndTheEndButtonEndsTheMode)
{
    WriteDataFile(kPoints);
    const std::string before = DataBytes();
    script->answerDialog(132, [](vd::DialogDriver& d) {
        // 那覇 has no text or picture file, so OK writes nothing.
        d.selectList(IDC_LIST, 3); // 那覇: no file
        EXPECT_EQ(d.text(IDC_TEXT_FILE), "");
        d.click(vd::IDOK);
    });
    EXPECT_EQ(RegisterPointData("全国", "", "", "", ""), "");
    EXPECT_EQ(DataBytes(), before);

    // The end button answers "cancel" and also sets the mouse tool from 2 to 0.
    script->answerDialog(132, [](vd::DialogDriver& d) { d.click(IDC_END_UPDATE); });
    EXPECT_EQ(RegisterPointData("全国", "", "", "", ""), "cancel");
    EXPECT_EQ(doc->pointer.m_nMouseTool, 0);
    EXPECT_EQ(DataBytes(), before);
}

TEST_F(Registration, ChoosersFillTheFileFields)
{
    WriteDataFile(kPoints);
    // The picture chooser goes through the faked library's OnPictureFileDialog, answered empty
    // here. The script's two file dialogs, a cancel and then a path, both serve the text chooser,
    // in the order they were queued.
    Answer("OnPictureFileDialog", "");
    script->cancelFileDialog();
    script->answerFileDialog("Z:\\Data\\New.TXT");
    script->answerDialog(132, [](vd::DialogDriver& d) {
        d.click(IDC_PICTURE_CHOOSER);
        EXPECT_EQ(d.text(IDC_PICTURE_FILE), "") << "a cancelled picture chooser changes nothing";
        d.click(IDC_TEXT_CHOOSER);
        EXPECT_EQ(d.text(IDC_TEXT_FILE), "") << "a cancelled text chooser empties the field";
        d.click(IDC_TEXT_CHOOSER);
        // The chosen path comes back in lower case, so "Z:\Data\New.TXT" becomes
        // "z:\data\new.txt".
        EXPECT_EQ(d.text(IDC_TEXT_FILE), "z:\\data\\new.txt");
        d.click(vd::IDCANCEL);
    });
    RegisterPointData("全国", "", "", "", "");
    // Only the two text chooser clicks open script file dialogs.
    ASSERT_EQ(script->fileDialogs().size(), 2u);
    EXPECT_EQ(script->fileDialogs()[0].filter,
              "地点 files (*.txt)|*.txt|WebPage (*.htm)|*.htm|WebPage (*.html)|*.html|All files (*.*)|*.*||");
    EXPECT_EQ(script->fileDialogs()[0].defaultExt, "txt");
    EXPECT_EQ(script->fileDialogs()[0].initialName, "*.txt");
    EXPECT_EQ(script->beeps(), 2);
    EXPECT_NE(FakeLog().find("OnPictureFileDialog()"), std::string::npos);
}

TEST_F(Registration, DeletionKeepsEveryOtherLineAsItWas)
{
    // A first line, a long line, an empty line and lines past the 4999th.
    std::string bytes = userdatatest::Cp932Lines({"札幌 43.0330 141.2100 観光 c:\\memo\\sapporo.txt",
                                                  "長い " + std::string(300, 'x') + " 1 c:\\long.txt", ""});
    for (int i = 0; i < 5000; ++i)
        bytes += "p" + std::to_string(i) + " 35.0000 135.0000 x\r\n";
    bytes += userdatatest::Cp932Lines({"東京 35.4100 139.4500 駅 c:\\memo\\tokyo.txt"});
    WriteDataBytes(bytes);
    script->answerDialog(132, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(IDC_NAME), "札幌");
        d.click(IDC_DELETE_LINE);
    });
    // The state string is compared as the code spells it. A deletion keeps the mouse tool at 2.
    EXPECT_EQ(RegisterPointData("全国", "sapporo.txt", "", "", ""), "deleate");
    EXPECT_EQ(doc->pointer.m_nMouseTool, 2);
    std::string expected = userdatatest::Cp932Lines({"長い " + std::string(300, 'x') + " 1 c:\\long.txt"});
    for (int i = 0; i < 5000; ++i)
        expected += "p" + std::to_string(i) + " 35.0000 135.0000 x\r\n";
    const std::string tokyo = userdatatest::Cp932Lines({"東京 35.4100 139.4500 駅 c:\\memo\\tokyo.txt"});
    // Deleting 札幌 leaves a CR LF where it was, the empty third line is dropped, and the long line
    // and every later line stay unchanged.
    EXPECT_TRUE(DataBytes() == "\r\n" + expected + tokyo) << "the first line leaves a lone CR LF; the empty line goes";

    // A point past the list's bound, clicked on the map, is shown and deleted too.
    script->answerDialog(132, [](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(IDC_NAME), "東京");
        EXPECT_EQ(d.text(IDC_TEXT_FILE), "c:\\memo\\tokyo.txt");
        d.click(IDC_DELETE_LINE);
    });
    // The clicked record is passed as the sixth argument, with the key as a full path, so 東京 is
    // shown and deleted even though it lies past the list's bound.
    EXPECT_EQ(RegisterPointData("全国", "c:\\memo\\tokyo.txt", "", "", "", "東京 35.4100 139.4500 駅 c:\\memo\\tokyo.txt"),
              "deleate");
    // The rewrite also drops the lone CR LF left by the first deletion.
    EXPECT_TRUE(DataBytes() == expected) << "empty lines are not written back";
}

// A Ctrl-Z inside the data file ends the lines every reader reads; a deletion rewrites those and
// keeps the mark and every byte after it.
TEST_F(Registration, ADeletionKeepsWhatFollowsAnInnerEndMark)
{
    // The bytes after the 0x1A mark form a line that readers never list.
    const std::string hidden = "\x1A" + userdatatest::Cp932Lines({"宇治の寺 34.8900 135.8000 寺社 c:\\memo\\uji.txt"});
    WriteDataBytes(userdatatest::Cp932Lines({"; 登録地点", "奈良の丘 34.6800 135.8300 公園 c:\\memo\\nara.txt",
                                             "大阪の見本 34.6900 135.5000 見本 c:\\memo\\osaka.txt"}) +
                   hidden);
    script->answerDialog(132, [](vd::DialogDriver& d) {
        // Two entries are listed, 奈良の丘 and 大阪の見本, because the comment line is not shown.
        EXPECT_EQ(ListTexts(d).size(), 2u) << "the lines before the mark";
        EXPECT_EQ(d.text(IDC_NAME), "大阪の見本");
        d.click(IDC_DELETE_LINE);
    });
    EXPECT_EQ(RegisterPointData("全国", "osaka.txt", "", "", ""), "deleate");
    // Only 大阪の見本 goes; the mark and every byte after it stay exactly as they were.
    EXPECT_EQ(DataBytes(),
              userdatatest::Cp932Lines({"; 登録地点", "奈良の丘 34.6800 135.8300 公園 c:\\memo\\nara.txt"}) + hidden);
}

// ｶｰｿﾙ行削除 with no point chosen (the key names none and none was picked), or on a point whose
// line another window deleted meanwhile, is told; the dialog stays and nothing is written.
TEST_F(Registration, ADeletionWithoutTheChosenLineIsToldAndTheDialogStays)
{
    WriteDataFile(kPoints);
    std::vector<std::string> withoutSapporo = kPoints;
    // This drops index 1, 札幌, to stand for the file as another window left it.
    withoutSapporo.erase(withoutSapporo.begin() + 1);
    struct Case {
        const char* name;
        std::string key;
        std::vector<std::string> otherWindowLeft; // empty: no other window
        std::string told;
    };
    const Case cases[] = {
        {"no point chosen", "nowhere.txt", {}, "削除する地点を一覧から選んでください。"},
        {"the line deleted by another window", "sapporo.txt", withoutSapporo,
         "データファイルを書き換えられません: " + doc->registered.m_strDataFile +
             "\nこの地点の行がデータファイルにありません。ほかのウィンドウで削除されたか、書き換えられています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh script, so the count of message boxes starts at zero.
        script = vd::ui::Script::install();
        WriteDataFile(kPoints);
        // This is what the file must hold at the end: either the bytes as written or the other
        // window's version.
        const std::string after = c.otherWindowLeft.empty() ? DataBytes() : userdatatest::Cp932Lines(c.otherWindowLeft);
        bool stayed = false;
        script->answerDialog(132, [&](vd::DialogDriver& d) {
            // The file is rewritten after the list was filled, so the delete click meets a file
            // that no longer has the line.
            if (!c.otherWindowLeft.empty())
                doctest::WriteBytes(data.file, after);
            d.click(IDC_DELETE_LINE);
            // The dialog must still be open after the refused deletion, so Cancel is what actually
            // ends it.
            stayed = !d.ended();
            d.click(vd::IDCANCEL);
        });
        EXPECT_EQ(RegisterPointData("全国", c.key, "", "", ""), "cancel");
        EXPECT_TRUE(stayed);
        ASSERT_EQ(script->messageBoxes().size(), 1u);
        EXPECT_EQ(script->messageBoxes()[0].text, c.told);
        EXPECT_EQ(DataBytes(), after);
    }
}

TEST_F(Registration, ADeletionThatCannotBeWrittenIsToldAndTheFileStays)
{
    std::vector<std::string> lines = kPoints;
    // The 60 extra lines push the file well past the 1024-byte limit, so the rewrite cannot be
    // written whole.
    for (int i = 0; i < 60; ++i)
        lines.push_back("点" + std::to_string(i) + " 35.0000 135.0000 項目 c:\\memo\\p.txt");
    WriteDataFile(lines);
    const std::string before = DataBytes();
    bool stayed = false;
    script->answerDialog(132, [&](vd::DialogDriver& d) {
        EXPECT_EQ(d.text(IDC_NAME), "札幌");
        {
            // The limit holds only for the click, so the reads and comparisons afterwards run
            // without it.
            testsupport::FileSizeLimit limit(1024);
            d.click(IDC_DELETE_LINE);
        }
        stayed = !d.ended();
        d.click(vd::IDCANCEL);
    });
    EXPECT_EQ(RegisterPointData("全国", "sapporo.txt", "", "", ""), "cancel");
    EXPECT_TRUE(stayed);
    ASSERT_EQ(script->messageBoxes().size(), 1u);
    EXPECT_EQ(script->messageBoxes()[0].text,
              "データファイルを書き換えられません: " + doc->registered.m_strDataFile +
                  "\nファイルに書き込めません。ディスクの空きと書き込みの許可を確かめてください。");
    EXPECT_EQ(DataBytes(), before);
}

// OK after an edit on a data file that cannot be rewritten (a line over 1 MB, which could not be
// written back whole, a full disk, or a file the user marked read-only in a writable folder)
// tells why, leaves the file as it was, its mode too, and answers as a cancelled dialog; the
// record list still holds every line of the file.
TEST_F(Registration, AnUpdateThatCannotBeWrittenIsToldAndTheListKeepsTheFile)
{
    namespace fs = std::filesystem;
    // 2 << 20 is 2,097,152 bytes, over 1 MB. Inserted at index 2, it becomes the file's third
    // line, which matches "3 行目".
    const std::string longLine = "; " + std::string(2 << 20, 'x');
    const fs::perms writable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    struct Case {
        const char* name;
        bool withLongLine;
        // The file size limit stands for a full disk; the 64 used below is smaller than the file.
        rlim_t limit;
        fs::perms mode;
        std::string cause;
    };
    const Case cases[] = {
        {"a line over 1 MB", true, RLIM_INFINITY, writable, "3 行目が長すぎます(1 MB を超えています)。"},
        {"a full disk", false, 64, writable,
         "ファイルに書き込めません。ディスクの空きと書き込みの許可を確かめてください。"},
        {"a read-only file", false, RLIM_INFINITY, readOnly, "ファイルが読み取り専用です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script = vd::ui::Script::install();
        std::vector<std::string> lines = kPoints;
        if (c.withLongLine)
            lines.insert(lines.begin() + 2, longLine);
        // A previous case may have left the file read-only, so it is made writable before being
        // rewritten.
        if (fs::exists(data.file))
            fs::permissions(data.file, writable);
        WriteDataFile(lines);
        // The mode is set after writing, and a later check expects exactly this mode to survive.
        fs::permissions(data.file, c.mode);
        const std::string before = DataBytes();
        script->answerDialog(132, [](vd::DialogDriver& d) {
            EXPECT_EQ(d.text(IDC_NAME), "仙台");
            d.setText(IDC_ITEM, "城址");
            d.click(vd::IDOK);
        });
        std::string state;
        {
            // The limit spans the whole call: the file is read, the dialog is run and the failed
            // write happens under it.
            testsupport::FileSizeLimit full(c.limit);
            state = RegisterPointData("全国", "sendai.txt", "", "", "");
        }
        EXPECT_EQ(state, "cancel") << "the point is not shown where the file does not have it";
        ASSERT_EQ(script->messageBoxes().size(), 1u);
        EXPECT_EQ(script->messageBoxes()[0].text,
                  "データファイルを書き換えられません: " + doc->registered.m_strDataFile + "\n" + c.cause);
        EXPECT_TRUE(DataBytes() == before);
        EXPECT_EQ(fs::status(data.file).permissions(), c.mode);
        // The record list still has one entry per file line. The long line is checked only through
        // the count.
        const std::vector<std::string> listed = userdatatest::Listed(doc->registered.m_astrPointRecord);
        ASSERT_EQ(listed.size(), lines.size()) << "every line of the file";
        for (std::size_t n = 0; n < lines.size(); ++n)
            if (lines[n] != longLine)
                EXPECT_EQ(listed[n], lines[n]);
    }
}

TEST_F(Registration, EditedDivisionsComeBackToTheDocument)
{
    WriteDataFile(kPoints);
    script->answerDialog(143, [](vd::DialogDriver& d) {
        // Nothing has had the focus yet, so this latitude goes to division index 0.
        d.setText(regiondivisionids::IDC_SW_LATITUDE, "33.0000"); // before any name had the focus: region 1
        // Focusing the second name edit makes the caption read 地域(2). The coordinates typed after
        // it go to index 1.
        d.focus(regiondivisionids::kNameEdits[1]);
        EXPECT_EQ(d.text(regiondivisionids::IDC_FOCUS_CAPTION), "地域(2)");
        d.setText(regiondivisionids::kNameEdits[1], "近所");
        d.setText(regiondivisionids::IDC_SW_LONGITUDE, "135.0000");
        d.setText(regiondivisionids::IDC_NE_LONGITUDE, "136.0000");
        d.click(vd::IDOK);
    });
    script->answerDialog(132, [](vd::DialogDriver& d) {
        d.click(IDC_DIVISION_SETTINGS);
        // The second division button already shows the name just typed.
        EXPECT_EQ(d.text(IDC_FIRST_DIVISION + 1), "近所");
        d.click(vd::IDOK);
    });
    // It is set to -1 so the test can see whether the division dialog's OK sets it, here to 1.
    doc->registered.m_nDivisionEdited = -1;
    EXPECT_EQ(RegisterPointData("全国", "", "", "", ""), "cancel") << "no point shown, none written";
    EXPECT_EQ(doc->registered.m_nDivisionEdited, 1);
    EXPECT_EQ(doc->registered.m_astrDivSwY[0], "33.0000");
    EXPECT_EQ(doc->registered.m_astrDivName[1], "近所");
    EXPECT_EQ(doc->registered.m_astrDivSwX[1], "135.0000");
    EXPECT_EQ(doc->registered.m_astrDivNeX[1], "136.0000");
    // Written to the profile's Division section when the document ends.
    ProfileStoreWriter profile;
    // The edits reach the profile only through WriteSettingsBack and commit. Name index 1 is
    // stored under Div1, and the index 0 latitude under swY0.
    doc->WriteSettingsBack(profile);
    ASSERT_TRUE(profile.commit());
    EXPECT_EQ(vd::ProfileStore().getString("Division", "Div1", ""), "近所");
    EXPECT_EQ(vd::ProfileStore().getString("Division", "swY0", ""), "33.0000");

    // A cancelled division dialog leaves the document's divisions alone.
    doc->registered.m_nDivisionEdited = -1;
    const std::string firstName = doc->registered.m_astrDivName[0];
    // A Cancel in the division dialog must leave the names and the -1 flag as they were.
    script->answerDialog(143, [](vd::DialogDriver& d) {
        d.setText(regiondivisionids::kNameEdits[0], "別");
        d.click(vd::IDCANCEL);
    });
    script->answerDialog(132, [](vd::DialogDriver& d) {
        d.click(IDC_DIVISION_SETTINGS);
        d.click(vd::IDOK);
    });
    RegisterPointData("全国", "", "", "", "");
    EXPECT_EQ(doc->registered.m_nDivisionEdited, -1);
    EXPECT_EQ(doc->registered.m_astrDivName[0], firstName);
}

} // namespace updatepointtest
