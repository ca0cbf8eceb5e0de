/*
 * Wraps text into 78-byte lines, keeping the first 29 in the entry's page array with a "999" mark
 * after the last one. It also reads up to 26 display lines from the head of a text file under a
 * title banner. ReadTextSection sends every piece wider than 78 bytes through WrapTextPage, so
 * reading a section also rewrites the entry's page lines.
 */
#include "app/document/EntryTextPage.h"

#include "app/document/TextFilePieces.h"
#include "platform/fs/TextReader.h"
#include "platform/text/Cp932.h"
#include "platform/text/Cp932Wrap.h"

#include <algorithm>

namespace {

constexpr int kPageColumns = 78;
constexpr int kPageLines = 29;    // m_astrWorkText entries that take page lines
constexpr int kSectionLines = 26; // display lines of a text's head
constexpr int kSectionLineBytes = 3197;

} // namespace

std::string WrapTextPage(CurrentEntry& entry, const std::string& text)
{
    const std::vector<std::string> lines = vd::cp932Wrap(text, kPageColumns);
    for (int k = 0; k < kPageLines; ++k)
        entry.m_astrWorkText[std::size_t(k)].clear();
    const int count = int(lines.size());
    // With 3 lines the mark lands in entry 3; with 40 lines only 29 are kept and the mark sits in
    // entry 29.
    entry.m_astrWorkText[std::size_t(std::min(count, kPageLines))] = "999";
    // The answer starts with the full line count and a slash, as in "40/", so callers learn of
    // lines beyond the 29 kept.
    std::string answer = std::to_string(count) + "/";
    for (int k = 0; k < count; ++k) {
        if (k < kPageLines)
            entry.m_astrWorkText[std::size_t(k)] = lines[std::size_t(k)];
        answer += lines[std::size_t(k)] + "\r\n";
    }
    return answer;
}

std::string ReadTextSection(CurrentEntry& entry, const std::string& file, const std::string& first,
                            const std::string& second)
{
    std::string answer = "===== " + first + " " + second + " =====\r\n";
    vd::TextReader reader;
    if (file.empty() || !reader.open(file))
        return answer;
    int shown = 0;
    std::string line;
    while (shown < kSectionLines && reader.readLine(line)) {
        for (const std::string& piece : SplitTextPieces(line, kSectionLineBytes)) {
            if (shown >= kSectionLines)
                break;
            // A piece up to 78 bytes wide is one display line. A wider piece counts as the lines
            // it wraps into, so the last wrapped piece may carry the total past 26.
            if (vd::cp932Width(piece) < kPageColumns + 1) {
                answer += piece + "\r\n";
                ++shown;
                continue;
            }
            const std::string wrapped = WrapTextPage(entry, piece);
            const std::size_t slash = wrapped.find('/');
            answer += wrapped.substr(slash + 1);
            shown += std::stoi(wrapped.substr(0, slash));
        }
    }
    return answer;
}
