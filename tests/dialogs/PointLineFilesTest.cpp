// The files at the end of a point's line or an album's page: which the line gives back as given
// (a path with a blank only as the last file and a text), the message naming the first it would
// not, and the update dialogs' reading of a written line, tested against the writing.
#include "dialogs/files/PointLineFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(PointLineFiles, APathWithABlankIsReadBackOnlyAsTheLastFileAndAText)
{
    struct Case {
        LineFiles files;
        const char* refused; // the message's opening, "" when the line is written
    } cases[] = {
        {{"z:\\p.jpg", "z:\\a.txt"}, ""},
        {{"z:\\old walks\\a.txt", ""}, ""},
        {{"", "z:\\old walks\\a.txt"}, ""},
        {{"z:\\p.jpg", "z:\\old walks\\a.txt"}, ""},
        {{"z:\\old pics\\p.jpg", ""}, "画像ﾌｧｲﾙ「z:\\old pics\\p.jpg」"},
        {{"", "z:\\old pics\\p.jpg"}, "画像ﾌｧｲﾙ「z:\\old pics\\p.jpg」"},
        {{"z:\\old pics\\p.jpg", "z:\\old walks\\a.txt"}, "画像ﾌｧｲﾙ「z:\\old pics\\p.jpg」"},
        {{"z:\\old walks\\a.txt", "z:\\p.jpg"}, "ﾃｷｽﾄﾌｧｲﾙ「z:\\old walks\\a.txt」"},
        {{"z:\\my pages\\a.htm", ""}, "ｳｪﾌﾞﾍﾟｰｼﾞ「z:\\my pages\\a.htm」"},
        {{"z:\\p.jpg", "http://x/a b.htm"}, "ｳｪﾌﾞﾍﾟｰｼﾞ「http://x/a b.htm」"},
        {{"@:ALBUM\\my x.alb", "@:ALBUM\\my x.alb"}, "ｱﾙﾊﾞﾑﾌｧｲﾙ「@:ALBUM\\my x.alb」"},
    };
    for (const Case& c : cases) {
        const std::string message = UnreadableLineFileMessage(c.files);
        const std::string line = c.files.first + " | " + c.files.second;
        if (*c.refused == '\0') {
            EXPECT_EQ(message, "") << line;
            // What the update dialogs read of the written line is what was given.
            const PictureAndText read = SplitLineFiles(LineFilesText(c.files).substr(1));
            const bool pictureFirst = !c.files.second.empty() && !c.files.first.empty();
            EXPECT_EQ(read.picture, pictureFirst ? c.files.first : "") << line;
            EXPECT_EQ(read.text, pictureFirst ? c.files.second : c.files.first + c.files.second) << line;
        } else {
            EXPECT_TRUE(message.starts_with(std::string(c.refused) + "のﾊﾟｽに空白があります。")) << message;
        }
    }
}

} // namespace
