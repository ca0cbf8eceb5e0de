// The document's helpers for texts shown as pages: the 78-byte page wrap, the head of a text file
// under its title line, and "@:" paths.
#include "DocumentTestSupport.h"
#include "app/document/EntryTextPage.h"
#include "app/document/TextFilePieces.h"
#include "app/document/VeldoranDoc.h"

#include "platform/text/Cp932.h"

#include <gtest/gtest.h>

namespace {

using namespace doctest;

using TextPageHelpers = DocumentTest;

// 78 bytes fill one line exactly; the answer starts with the line count, "2/", followed by each
// line and CRLF, a 78-space blank line comes last, and "999" marks the end in m_astrWorkText.
TEST_F(TextPageHelpers, SeventyEightBytesGiveTwoLinesTheSecondBlank)
{
    const std::string text(78, 'a');
    const std::string answer = WrapTextPage(doc->entry, text);
    EXPECT_EQ(answer, "2/" + text + "\r\n" + std::string(78, ' ') + "\r\n");
    EXPECT_EQ(doc->entry.m_astrWorkText[0], text);
    EXPECT_EQ(doc->entry.m_astrWorkText[1], std::string(78, ' '));
    EXPECT_EQ(doc->entry.m_astrWorkText[2], "999");
}

// Byte 77 is the lead byte of a two-byte character, so the character is kept whole on the first
// line, which grows to 79 bytes.
TEST_F(TextPageHelpers, ALeadByteInColumn77MakesA79ByteLine)
{
    const std::string text = std::string(77, 'x') + "寺" + "yz";
    WrapTextPage(doc->entry, text);
    EXPECT_EQ(vd::cp932Width(doc->entry.m_astrWorkText[0]), 79);
    EXPECT_EQ(doc->entry.m_astrWorkText[0], std::string(77, 'x') + "寺");
    EXPECT_EQ(doc->entry.m_astrWorkText[1].substr(0, 2), "yz");
    EXPECT_EQ(doc->entry.m_astrWorkText[2], "999");
}

// 78 × 35 bytes give 35 full lines plus the blank one, so 36; m_astrWorkText keeps only indexes 0
// to 28 with "999" at 29, while the answer holds all 36 lines of 78 bytes and CRLF after the
// 3-byte "36/".
TEST_F(TextPageHelpers, ALongTextFillsTwentyNineLinesAndTheAnswerHoldsThemAll)
{
    const std::string text(78 * 35, 'q');
    const std::string answer = WrapTextPage(doc->entry, text);
    EXPECT_EQ(answer.substr(0, 3), "36/");
    EXPECT_EQ(doc->entry.m_astrWorkText[28], std::string(78, 'q'));
    EXPECT_EQ(doc->entry.m_astrWorkText[29], "999");
    EXPECT_EQ(answer.size(), 3 + 36 * 80u);
}

// The section starts with "===== key category =====" and then wraps the file's lines; the 100-byte
// line becomes 78 bytes plus 22 bytes padded with 56 spaces.
TEST_F(TextPageHelpers, ASectionHasItsTitleLineAndTheHeadOfTheFile)
{
    std::string text;
    text += "短い行\r\n";
    text += std::string(100, 'w') + "\r\n"; // two display lines
    for (int i = 0; i < 40; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    // Written as CP932, the encoding the reader expects.
    WriteBytes(Home() / "TEXT" / "HEAD.TXT", vd::utf8ToCp932(text));
    const std::string answer = ReadTextSection(doc->entry, doc->folders.m_strAppDir + "TEXT\\HEAD.TXT", "寺", "案内");
    const std::string title = "===== 寺 案内 =====\r\n";
    ASSERT_EQ(answer.substr(0, title.size()), title);
    EXPECT_NE(answer.find("短い行\r\n"), std::string::npos);
    EXPECT_NE(answer.find(std::string(78, 'w') + "\r\n" + std::string(22, 'w') + std::string(56, ' ') + "\r\n"),
              std::string::npos);
    // 1 + 2 display lines, then 23 more: "line 22" is the last.
    EXPECT_NE(answer.find("line 22\r\n"), std::string::npos);
    EXPECT_EQ(answer.find("line 23"), std::string::npos);
    // A missing file gives just the title line.
    EXPECT_EQ(ReadTextSection(doc->entry, doc->folders.m_strAppDir + "TEXT\\NONE.TXT", "a", "b"),
              "===== a b =====\r\n");
}

TEST_F(TextPageHelpers, AnAppPathStartsInTheApplicationFolder)
{
    EXPECT_EQ(ExpandAppPath(doc->folders, "@:TEXT\\A.TXT"), doc->folders.m_strAppDir + "TEXT\\A.TXT");
    // The first two characters are replaced by the application folder whether or not they are
    // "@:", so "C:\A.TXT" keeps its backslash after the folder.
    EXPECT_EQ(ExpandAppPath(doc->folders, "C:\\A.TXT"), doc->folders.m_strAppDir + "\\A.TXT");
}

TEST_F(TextPageHelpers, OverLongLinesAreReadInPiecesNeverSplittingACharacter)
{
    // 3198 bytes plus a two-byte character come to 3200, over the limit of 3199, so the character
    // moves whole into the second piece.
    const std::string line = std::string(3198, 'a') + "寺" + "b";
    const auto pieces = SplitTextPieces(line, 3199);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], std::string(3198, 'a'));
    EXPECT_EQ(pieces[1], "寺b");
    // An empty line gives one empty piece, not none.
    EXPECT_EQ(SplitTextPieces("", 10), std::vector<std::string>{""});
    // Bytes that are no CP932 still read and wrap.
    WriteBytes(Home() / "BAD.TXT", std::string("\x81\r\n\xff\xfe\x80", 6) + std::string(200, '\x82') + "\r\n");
    const auto lines = ReadTextFilePieces(doc->folders.m_strAppDir + "BAD.TXT", 3199, 10);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 2u);
    EXPECT_NO_THROW(WrapTextPage(doc->entry, (*lines)[1]));
}

} // namespace
