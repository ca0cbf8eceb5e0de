#include "userdata/KeyLineRewrite.h"

#include "platform/fs/TextFileRewrite.h"
#include "platform/text/StringOps.h"

#include <optional>

namespace {

// The line numbers of the file's non-empty lines (comments too).
std::vector<std::size_t> NonEmptyLines(const vd::TextLines& file)
{
    std::vector<std::size_t> lineNumbers;
    for (std::size_t n = 0; n < file.size(); ++n)
        if (!file.raw(n).empty())
            lineNumbers.push_back(n);
    return lineNumbers;
}

// The record list as the rewrite sees it: the first 4999 non-empty lines, then the end mark.
void ListLines(RecordList& list, const vd::TextLines& file, const std::vector<std::size_t>& lineNumbers)
{
    std::vector<std::string> texts;
    for (std::size_t n = 0; n < lineNumbers.size() && n < kMaxListedRecords; ++n)
        texts.push_back(file.text(lineNumbers[n]));
    StoreRecords(list, 0, texts);
}

// A file the rewrite could not read whole is listed as every reader reads it, so the list still
// shows what the file holds.
void ListAsRead(RecordList& list, const std::string& path)
{
    std::vector<std::string> texts;
    if (!path.empty())
        ForEachRecordLine(path, false, [&texts](const std::string& line) {
            texts.push_back(line);
            return texts.size() < kMaxListedRecords;
        });
    StoreRecords(list, 0, texts);
}

// The first non-empty line whose lower-case form holds loweredKey and which holds exactKey.
std::optional<std::size_t> FindKeyLine(const vd::TextLines& file, const std::vector<std::size_t>& lineNumbers,
                                       const std::string& loweredKey, const std::string& exactKey)
{
    for (std::size_t n = 0; n < lineNumbers.size(); ++n) {
        const std::string text = file.text(lineNumbers[n]);
        if (vd::toLowerAscii(text).find(loweredKey) != std::string::npos && text.find(exactKey) != std::string::npos)
            return n;
    }
    return std::nullopt;
}

// Empty lines carry nothing and are not written again.
void DropEmptyLines(vd::TextLines& file)
{
    for (std::size_t n = file.size(); n-- > 0;)
        if (file.raw(n).empty())
            file.erase(n);
}

// The file read under its append lock; an empty path names no file.
bool ReadForRewrite(std::optional<vd::TextFileRewrite>& rewrite, const std::string& path, vd::RewriteProblem& problem)
{
    if (path.empty()) {
        problem = {vd::RewriteProblem::Kind::Missing};
        return false;
    }
    rewrite.emplace(path);
    problem = rewrite->problem();
    return rewrite->readWhole();
}

} // namespace

bool ReplaceKeyLine(const std::string& path, const std::string& key, const std::string& text, bool appendKey,
                    RecordList& listed, vd::RewriteProblem* problem)
{
    vd::RewriteProblem unused;
    vd::RewriteProblem& told = problem ? *problem : unused;
    const std::string lowered = vd::toLowerAscii(key);
    std::optional<vd::TextFileRewrite> rewrite;
    if (!ReadForRewrite(rewrite, path, told)) {
        ListAsRead(listed, path);
        return false;
    }
    vd::TextLines& file = rewrite->lines();
    const std::vector<std::size_t> lineNumbers = NonEmptyLines(file);
    ListLines(listed, file, lineNumbers);
    // An empty key would match the first line, whatever it holds.
    if (lowered.empty())
        return false;
    const std::optional<std::size_t> found = FindKeyLine(file, lineNumbers, lowered, "");
    if (!found)
        return false;
    const std::string replacement = appendKey ? text + lowered : text;
    file.setText(lineNumbers[*found], replacement);
    DropEmptyLines(file);
    const bool written = rewrite->write();
    told = rewrite->problem();
    // The list shows what the file holds.
    if (written && *found < kMaxListedRecords)
        listed[*found] = replacement;
    return written;
}

KeyLineRemoval RemoveKeyLine(const std::string& path, const std::string& key, const std::string& exactKey,
                             RecordList* listed, vd::RewriteProblem* problem)
{
    vd::RewriteProblem unused;
    vd::RewriteProblem& told = problem ? *problem : unused;
    std::optional<vd::TextFileRewrite> rewrite;
    if (!ReadForRewrite(rewrite, path, told)) {
        if (listed)
            ListAsRead(*listed, path);
        return KeyLineRemoval::Unreadable;
    }
    vd::TextLines& file = rewrite->lines();
    const std::vector<std::size_t> lineNumbers = NonEmptyLines(file);
    if (listed)
        ListLines(*listed, file, lineNumbers);
    const std::string lowered = vd::toLowerAscii(key);
    // With no key at all every line would match and the first one would go.
    if (lowered.empty() && exactKey.empty())
        return KeyLineRemoval::NotFound;
    const std::optional<std::size_t> found = FindKeyLine(file, lineNumbers, lowered, exactKey);
    if (!found)
        return KeyLineRemoval::NotFound;
    const std::size_t lineNumber = lineNumbers[*found];
    if (*found == 0) {
        // The first line of the list leaves an empty line in its place.
        file.setText(lineNumber, "");
        DropEmptyLines(file);
        file.insertText(0, "");
    } else {
        file.erase(lineNumber);
        DropEmptyLines(file);
    }
    const bool written = rewrite->write();
    told = rewrite->problem();
    return written ? KeyLineRemoval::Removed : KeyLineRemoval::WriteFailed;
}
