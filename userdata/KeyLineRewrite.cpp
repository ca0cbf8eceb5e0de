#include "userdata/KeyLineRewrite.h"

#include "platform/fs/rewrite/TextFileRewrite.h"
#include "platform/text/StringOps.h"

#include <functional>
#include <optional>
#include <utility>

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

// The record the user chose, shown as `line` at record number `index` (counted as the record
// list counts: non-empty lines not beginning with ";"): that record while it still reads `line`,
// else the first record that reads it (another window added or deleted lines before it; records
// that read alike are the same point). A position in lineNumbers.
std::optional<std::size_t> FindChosenLine(const vd::TextLines& file, const std::vector<std::size_t>& lineNumbers,
                                          int index, const std::string& line)
{
    std::optional<std::size_t> elsewhere;
    int record = 0;
    for (std::size_t n = 0; n < lineNumbers.size(); ++n) {
        // A ";" byte cannot start a double-byte character, so the raw line tells a comment.
        if (file.raw(lineNumbers[n]).front() == ';')
            continue;
        const bool atIndex = record++ == index;
        if (file.text(lineNumbers[n]) != line)
            continue;
        if (atIndex)
            return n;
        if (!elsewhere)
            elsewhere = n;
    }
    return elsewhere;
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

// The line a rewrite acts on: a position in the non-empty lines, or nullopt.
using LineFinder =
    std::function<std::optional<std::size_t>(const vd::TextLines&, const std::vector<std::size_t>& lineNumbers)>;

// Replaces the line found with text; listed as for ReplaceKeyLine.
bool ReplaceFoundLine(const std::string& path, const LineFinder& find, const std::string& text, RecordList& listed,
                      vd::RewriteProblem* problem)
{
    vd::RewriteProblem unused;
    vd::RewriteProblem& told = problem ? *problem : unused;
    std::optional<vd::TextFileRewrite> rewrite;
    if (!ReadForRewrite(rewrite, path, told)) {
        ListAsRead(listed, path);
        return false;
    }
    vd::TextLines& file = rewrite->lines();
    const std::vector<std::size_t> lineNumbers = NonEmptyLines(file);
    ListLines(listed, file, lineNumbers);
    const std::optional<std::size_t> found = find(file, lineNumbers);
    if (!found)
        return false;
    file.setText(lineNumbers[*found], text);
    DropEmptyLines(file);
    const bool written = rewrite->write();
    told = rewrite->problem();
    // The list shows what the file holds.
    if (written && *found < kMaxListedRecords)
        listed[*found] = text;
    return written;
}

// The records of the file: its non-empty lines that are no comment.
std::vector<std::string> FileRecords(const vd::TextLines& file)
{
    std::vector<std::string> records;
    for (std::size_t n = 0; n < file.size(); ++n)
        if (!file.raw(n).empty() && file.raw(n).front() != ';')
            records.push_back(file.text(n));
    return records;
}

// Removes the line found; listed, when given, as for RemoveKeyLine; recordsLeft, when given, as
// for RemoveChosenLine.
KeyLineRemoval RemoveFoundLine(const std::string& path, const LineFinder& find, RecordList* listed,
                               vd::RewriteProblem* problem, std::vector<std::string>* recordsLeft = nullptr)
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
    const std::optional<std::size_t> found = find(file, lineNumbers);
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
    // Taken while the lock is held: the writing lets go of it.
    std::vector<std::string> left;
    if (recordsLeft)
        left = FileRecords(file);
    const bool written = rewrite->write();
    told = rewrite->problem();
    if (written && recordsLeft)
        *recordsLeft = std::move(left);
    return written ? KeyLineRemoval::Removed : KeyLineRemoval::WriteFailed;
}

} // namespace

bool ReplaceKeyLine(const std::string& path, const std::string& key, const std::string& text, bool appendKey,
                    RecordList& listed, vd::RewriteProblem* problem)
{
    const std::string lowered = vd::toLowerAscii(key);
    const auto find = [&lowered](const vd::TextLines& file, const std::vector<std::size_t>& lineNumbers) {
        // An empty key would match the first line, whatever it holds.
        return lowered.empty() ? std::nullopt : FindKeyLine(file, lineNumbers, lowered, "");
    };
    return ReplaceFoundLine(path, find, appendKey ? text + lowered : text, listed, problem);
}

KeyLineRemoval RemoveKeyLine(const std::string& path, const std::string& key, const std::string& exactKey,
                             RecordList* listed, vd::RewriteProblem* problem)
{
    const std::string lowered = vd::toLowerAscii(key);
    const auto find = [&](const vd::TextLines& file, const std::vector<std::size_t>& lineNumbers) {
        // With no key at all every line would match and the first one would go.
        return lowered.empty() && exactKey.empty() ? std::nullopt : FindKeyLine(file, lineNumbers, lowered, exactKey);
    };
    return RemoveFoundLine(path, find, listed, problem);
}

bool ReplaceChosenLine(const std::string& path, int index, const std::string& line, const std::string& text,
                       RecordList& listed, vd::RewriteProblem* problem)
{
    const auto find = [&](const vd::TextLines& file, const std::vector<std::size_t>& lineNumbers) {
        return FindChosenLine(file, lineNumbers, index, line);
    };
    return ReplaceFoundLine(path, find, text, listed, problem);
}

KeyLineRemoval RemoveChosenLine(const std::string& path, int index, const std::string& line, RecordList* listed,
                                vd::RewriteProblem* problem, std::vector<std::string>* recordsLeft)
{
    const auto find = [&](const vd::TextLines& file, const std::vector<std::size_t>& lineNumbers) {
        return FindChosenLine(file, lineNumbers, index, line);
    };
    return RemoveFoundLine(path, find, listed, problem, recordsLeft);
}
