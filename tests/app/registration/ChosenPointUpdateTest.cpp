// The update dialog (132) acts on the point the user chose, found by its whole line as the list
// read it: points that share a text, a picture or an album, names and items holding "@", "/", "$"
// or blanks, a point with a name only, the point clicked on the map and lines another window
// moved are each updated and deleted alone, through the dialog as the user works it.
#include "RegistrationTestSupport.h"

#include <functional>

// Named, so that the dialog's control names stay apart from another dialog's where the test
// files are compiled together.
namespace chosenpointupdatetest {

using namespace registrationtest;
using namespace updatepointids;

const std::string kHeader = "; 登録地点";
const std::string kTemple = "宇治の寺 34.5300 135.4800 寺 @:TEXT\\TERA.TXT";
const std::string kTokyo = "東京 35.4100 139.4500 駅 c:\\memo\\tokyo.txt";

class ChosenPoint : public Registration {
protected:
    // The update dialog opened from the menu (no point clicked), list entry `entry` picked, then
    // `act` (an edit and OK, OK alone, or the deletion); the flow's answer.
    std::string PickAnd(int entry, const std::function<void(vd::DialogDriver&)>& act)
    {
        script->answerDialog(132, [entry, act](vd::DialogDriver& d) {
            d.selectList(IDC_LIST, entry);
            act(d);
        });
        return RegisterPointData("全国", "", "", "", "");
    }
    static void Ok(vd::DialogDriver& d) { d.click(vd::IDOK); }
    static void Delete(vd::DialogDriver& d) { d.click(IDC_DELETE_LINE); }
    static std::function<void(vd::DialogDriver&)> EditAndOk(int control, const std::string& text)
    {
        return [control, text](vd::DialogDriver& d) {
            d.setText(control, text);
            d.click(vd::IDOK);
        };
    }
};

// Two points sharing a file: OK with nothing changed, an edit and a deletion of the second, then
// of the first, change only the line chosen.
TEST_F(ChosenPoint, PointsSharingAFileAreUpdatedAndDeletedOnlyOnTheChosenLine)
{
    struct Case {
        const char* name;
        std::string first, second;
        std::string secondEdited, firstEdited; // the item changed to 新しい項目
    };
    const std::string album = "@:ALBUM\\MIHON.alb";
    const Case cases[] = {
        {"a text", kTemple, "普通の点 34.5000 135.4500 点 @:TEXT\\TERA.TXT",
         "普通の点 34.5000 135.4500 新しい項目 @:TEXT\\TERA.TXT", "宇治の寺 34.5300 135.4800 新しい項目 @:TEXT\\TERA.TXT"},
        {"a picture", "奈良の丘 34.4100 135.5000 風景 @:PICT\\HILLS.BMP @:PICT\\HILLS.TXT",
         "丘の絵 34.4200 135.5100 絵 @:PICT\\HILLS.BMP", "丘の絵 34.4200 135.5100 新しい項目 @:PICT\\HILLS.BMP",
         "奈良の丘 34.4100 135.5000 新しい項目 @:PICT\\HILLS.BMP @:PICT\\HILLS.TXT"},
        {"an album", "大阪の見本 34.4100 135.3100 ｱﾙﾊﾞﾑ " + album + " " + album,
         "写真帳 34.4000 135.3000 旅 " + album + " " + album,
         "写真帳 34.4000 135.3000 新しい項目 " + album + " " + album,
         "大阪の見本 34.4100 135.3100 新しい項目 " + album + " " + album},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script = vd::ui::Script::install();
        std::vector<std::string> lines = {kHeader, c.first, kTokyo, c.second};
        WriteDataFile(lines);
        // The entries: the first point, 東京, the second point.
        EXPECT_EQ(PickAnd(2, Ok), "");
        EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines(lines)) << "OK with nothing changed";

        EXPECT_EQ(PickAnd(2, EditAndOk(IDC_ITEM, "新しい項目")), "");
        lines[3] = c.secondEdited;
        EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines(lines));
        EXPECT_EQ(PickAnd(0, EditAndOk(IDC_ITEM, "新しい項目")), "");
        lines[1] = c.firstEdited;
        EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines(lines));

        EXPECT_EQ(PickAnd(2, Delete), "deleate");
        EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines({kHeader, c.firstEdited, kTokyo}));
        EXPECT_EQ(PickAnd(0, Delete), "deleate");
        EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines({kHeader, kTokyo}));
        EXPECT_TRUE(script->messageBoxes().empty());
    }
}

// A name or item holding "@", "/" or "$" (old files have them), or a blank typed into the name,
// is shown and kept whole: OK with nothing changed writes nothing new, an edit rewrites only that
// point's line, and the point is deleted alone.
TEST_F(ChosenPoint, NamesAndItemsHoldingSeparatorsOrBlanksStayWhole)
{
    struct Case {
        std::string record;
        std::string listed, name, item, textFile;
        std::string typedName; // typed over the name before OK; empty: the latitude is edited instead
        std::string edited;
    };
    const Case cases[] = {
        {"山門 34.5300 135.4800 門@東 @:TEXT\\TERA.TXT", "山門/門@東", "山門", "門@東", "@:TEXT\\TERA.TXT", "",
         "山門 34.5301 135.4800 門@東 @:TEXT\\TERA.TXT"},
        {"京都/嵐山 35.0100 135.4000 寺 @:TEXT\\TERA.TXT", "京都/嵐山/寺", "京都/嵐山", "寺", "@:TEXT\\TERA.TXT", "",
         "京都/嵐山 34.5301 135.4000 寺 @:TEXT\\TERA.TXT"},
        {"$記号$ 35.0000 135.0000 $印 c:\\memo\\sign.txt", "$記号$/$印", "$記号$", "$印", "c:\\memo\\sign.txt", "",
         "$記号$ 34.5301 135.0000 $印 c:\\memo\\sign.txt"},
        {"a@b/c 35.0000 135.0000 x/y@z c:\\memo\\ab.txt", "a@b/c/x/y@z", "a@b/c", "x/y@z", "c:\\memo\\ab.txt", "",
         "a@b/c 34.5301 135.0000 x/y@z c:\\memo\\ab.txt"},
        {"嵐山 35.0100 135.4000 寺 @:TEXT\\TERA.TXT", "嵐山/寺", "嵐山", "寺", "@:TEXT\\TERA.TXT", "京都 嵐山",
         "京都\u3000嵐山 35.0100 135.4000 寺 @:TEXT\\TERA.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        script = vd::ui::Script::install();
        std::vector<std::string> lines = {kHeader, kTemple, c.record};
        WriteDataFile(lines);
        EXPECT_EQ(PickAnd(1,
                          [&c](vd::DialogDriver& d) {
                              EXPECT_EQ(ListTexts(d), (std::vector<std::string>{"宇治の寺/寺", c.listed}));
                              EXPECT_EQ(d.text(IDC_NAME), c.name);
                              EXPECT_EQ(d.text(IDC_ITEM), c.item);
                              EXPECT_EQ(d.text(IDC_TEXT_FILE), c.textFile);
                              d.click(vd::IDOK);
                          }),
                  "");
        EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines(lines)) << "OK with nothing changed";

        EXPECT_EQ(PickAnd(1, c.typedName.empty() ? EditAndOk(IDC_LATITUDE, "34.5301") : EditAndOk(IDC_NAME, c.typedName)),
                  "");
        lines[2] = c.edited;
        EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines(lines));

        EXPECT_EQ(PickAnd(1, Delete), "deleate");
        EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines({kHeader, kTemple}));
        EXPECT_TRUE(script->messageBoxes().empty());
    }
}

// A point with a name only (no text, picture or album) keeps its name, item and place editable
// and can be deleted.
TEST_F(ChosenPoint, APointWithANameOnlyIsUpdatedAndDeleted)
{
    WriteDataFile({kHeader, "那覇 26.1300 127.4100 海", kTokyo});
    EXPECT_EQ(PickAnd(0,
                      [](vd::DialogDriver& d) {
                          EXPECT_EQ(d.text(IDC_TEXT_FILE), "");
                          EXPECT_EQ(d.text(IDC_PICTURE_FILE), "");
                          d.setText(IDC_NAME, "那覇市");
                          d.setText(IDC_ITEM, "港");
                          d.click(vd::IDOK);
                      }),
              "");
    EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines({kHeader, "那覇市 26.1300 127.4100 港", kTokyo}));
    EXPECT_EQ(PickAnd(0, Delete), "deleate");
    EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines({kHeader, kTokyo}));
    EXPECT_TRUE(script->messageBoxes().empty());
}

// Opened by a click on the second of two points sharing a file, the dialog shows that point with
// the click's place, and OK moves it alone; the clicked line becomes the line as written.
TEST_F(ChosenPoint, TheClickedPointIsShownAndUpdatedNotTheFirstHoldingItsFile)
{
    const std::string second = "普通の点 34.5000 135.4500 点 @:TEXT\\TERA.TXT";
    WriteDataFile({kHeader, kTemple, second});
    script->answerDialog(132, [](vd::DialogDriver& d) {
        EXPECT_EQ(dynamic_cast<vd::ListBox&>(d.control(IDC_LIST)).GetCurSel(), 1);
        EXPECT_EQ(d.text(IDC_NAME), "普通の点");
        EXPECT_EQ(d.text(IDC_LATITUDE), "34.5100");
        d.click(vd::IDOK);
    });
    EXPECT_EQ(RegisterPointData("全国", "@:text\\tera.txt", "MK_LBUTTON", "135.4600", "34.5100", second), "");
    const std::string moved = "普通の点 34.5100 135.4600 点 @:TEXT\\TERA.TXT";
    EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines({kHeader, kTemple, moved}));
    EXPECT_EQ(clickedAfter, moved);
}

// Another window changed the file while the dialog was open: the chosen point is found by its
// line wherever it now stands, and of two points whose lines read alike, the one chosen changes.
TEST_F(ChosenPoint, TheChosenLineIsFoundByItsTextAfterAnotherWindowsChange)
{
    const std::string twin = "普通の点 34.5000 135.4500 点 @:TEXT\\TERA.TXT";
    const std::string edited = "普通の点 34.5000 135.4500 新しい項目 @:TEXT\\TERA.TXT";
    const std::string added = "新しい点 35.0000 135.0000 点 c:\\memo\\new.txt";
    struct Case {
        const char* name;
        std::vector<std::string> lines, otherWindowLeft, after;
    };
    const Case cases[] = {
        {"a line added before it", {kHeader, kTemple, twin}, {kHeader, added, kTemple, twin},
         {kHeader, added, kTemple, edited}},
        {"two lines alike, the second chosen", {kHeader, twin, twin}, {}, {kHeader, twin, edited}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script = vd::ui::Script::install();
        WriteDataFile(c.lines);
        EXPECT_EQ(PickAnd(1,
                          [&](vd::DialogDriver& d) {
                              if (!c.otherWindowLeft.empty())
                                  doctest::WriteBytes(data.file, userdatatest::Cp932Lines(c.otherWindowLeft));
                              d.setText(IDC_ITEM, "新しい項目");
                              d.click(vd::IDOK);
                          }),
                  "");
        EXPECT_EQ(DataBytes(), userdatatest::Cp932Lines(c.after));
        EXPECT_TRUE(script->messageBoxes().empty());
    }
}

} // namespace chosenpointupdatetest
