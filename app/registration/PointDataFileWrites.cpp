/*
 * Provides low-level writers over the point data file, plus ...OrTell wrappers that run a rewrite
 * inside a hold's Write. Write releases the catalogue lock before any message is shown. The
 * wrappers then turn the outcome into a RecordUpdate and tell the user. ListedRecordsHold and
 * UnwrittenUpdateAnswer let callers choose a state word after an update that was not written.
 */
#include "app/registration/PointDataFileWrites.h"

#include "platform/fs/TextWriter.h"
#include "platform/text/StringOps.h"
#include "platform/ui/seam/Ui.h"
#include "userdata/KeyLineRewrite.h"

bool AppendRecord(const std::string& dataFile, const std::string& line, vd::RewriteProblem* problem)
{
    vd::TextWriter writer;
    // An empty path fails without trying to open anything.
    if (dataFile.empty() || !writer.open(dataFile, vd::WriteMode::AppendExisting))
        return false;
    writer.writeLine(line);
    // Success is judged at close, so a write that only fails when the file is closed still counts
    // as failed.
    if (writer.close())
        return true;
    // Only a busy lock is reported; any other failure leaves *problem as the caller set it.
    if (problem && writer.lockBusy())
        *problem = {vd::RewriteProblem::Kind::Busy};
    return false;
}

bool ReplaceRecord(RegisteredData& registered, const std::string& dataFile, int mode, const std::string& text,
                   const std::string& key, vd::RewriteProblem* problem)
{
    // Only mode 1 appends the lowered key; every other mode replaces with text alone. The record
    // list receives the lines read back.
    return ReplaceKeyLine(dataFile, key, text, mode == 1, registered.m_astrPointRecord.all(), problem);
}

bool DeleteRecord(RegisteredData& registered, const std::string& path, const std::string& key,
                  const std::string& alternativeKey, const std::string& exactKey, vd::RewriteProblem* problem)
{
    // Only Removed counts as success; every other KeyLineRemoval outcome answers false.
    return RemoveKeyLine(path, key.empty() ? alternativeKey : key, exactKey, &registered.m_astrPointRecord.all(),
                         problem) == KeyLineRemoval::Removed;
}

namespace {

// The cause told when the line an update would replace is not in the file any more.
constexpr const char* kLineGone =
    "この地点の行がデータファイルにありません。ほかのウィンドウで削除されたか、書き換えられています。";

std::string NotRewritten(const std::string& path) { return "データファイルを書き換えられません: " + path; }

} // namespace

void TellRecordLineGone(const std::string& path)
{
    vd::ui::AfxMessageBox(NotRewritten(path) + "\n" + kLineGone, vd::MB_OK | vd::MB_ICONEXCLAMATION);
}

void TellRecordRewriteFailure(const std::string& path, const vd::RewriteProblem& problem)
{
    vd::ui::AfxMessageBox(vd::rewriteFailureMessage(NotRewritten(path), problem), vd::MB_OK | vd::MB_ICONEXCLAMATION);
}

namespace {

// A rewrite's outcome, the user told when it did not write: why, or that the line is gone.
RecordUpdate TellUnlessWritten(bool written, const vd::RewriteProblem& problem, const std::string& dataFile)
{
    if (written)
        return RecordUpdate::Written;
    // A set problem means the rewrite failed. With no problem and nothing written, the key was not
    // found, so the line is taken as gone.
    if (problem) {
        TellRecordRewriteFailure(dataFile, problem);
        return RecordUpdate::Unwritten;
    }
    TellRecordLineGone(dataFile);
    return RecordUpdate::Gone;
}

} // namespace

RecordUpdate ReplaceChosenRecordOrTell(RegisteredData& registered, PointDataFileHold file, int index,
                                       const std::string& line, const std::string& text)
{
    // The hold is taken by value and ends with this call; an unusable hold returns here, and its
    // destructor shows whatever it queued.
    if (!file)
        return RecordUpdate::Unwritten;
    vd::RewriteProblem problem;
    // Write releases the lock before returning, so the message shown by TellUnlessWritten is read
    // with no lock held.
    const bool written = file.Write([&](const std::string& path) {
        return ReplaceChosenLine(path, index, line, text, registered.m_astrPointRecord.all(), &problem);
    });
    return TellUnlessWritten(written, problem, file.path());
}

RecordUpdate RemoveChosenRecordOrTell(RegisteredData& registered, PointDataFileHold file, int index,
                                      const std::string& line, std::vector<std::string>* recordsLeft)
{
    if (!file)
        return RecordUpdate::Unwritten;
    vd::RewriteProblem problem;
    const KeyLineRemoval removal = file.Write([&](const std::string& path) {
        // recordsLeft is filled under the lock by RemoveChosenLine, so it reflects the file as
        // this removal left it.
        return RemoveChosenLine(path, index, line, &registered.m_astrPointRecord.all(), &problem, recordsLeft);
    });
    return TellUnlessWritten(removal == KeyLineRemoval::Removed, problem, file.path());
}

bool ListedRecordsHold(const RegisteredData& registered, const std::string& key)
{
    const std::string lowered = vd::toLowerAscii(key);
    for (const std::string& record : registered.m_astrPointRecord.all()) {
        // Lines after the list-end marker are ignored.
        if (record == kListEnd)
            break;
        // A case-insensitive substring match: key "Foo.JPG" matches a record ending in "foo.jpg".
        if (vd::toLowerAscii(record).find(lowered) != std::string::npos)
            return true;
    }
    return false;
}

std::string UnwrittenUpdateAnswer(RecordUpdate update, bool clickedPointsLine)
{
    // Gone for the clicked point's own line gives "deleate"; Unwritten, or Gone for any other
    // line, gives "cancel".
    return update == RecordUpdate::Gone && clickedPointsLine ? "deleate" : "cancel";
}
