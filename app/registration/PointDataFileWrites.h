#pragma once
// Writing the point data file: appending a record, replacing or deleting the line that holds a
// key or the line the user chose. The writers that read the file back leave its first records in the registered data's record
// list, as the registration and selection commands read it. A rewrite that is not written tells
// why through `problem` (nothing when the key was not found).
#include "app/registration/PointDataFileHold.h"
#include "app/registration/RegisteredData.h"
#include "platform/fs/rewrite/RewriteProblem.h"

#include <string>
#include <vector>

// Appends a line to dataFile; never creates it, so a missing file is a failed write. `problem`,
// when given, is Busy when another window held the file's lock past the wait.
bool AppendRecord(const std::string& dataFile, const std::string& line, vd::RewriteProblem* problem = nullptr);
// Replaces the first line of dataFile that holds key (compared in lower case) with text; mode 1
// appends the lowered key to the text. False when nothing was replaced or written.
bool ReplaceRecord(RegisteredData& registered, const std::string& dataFile, int mode, const std::string& text,
                   const std::string& key, vd::RewriteProblem* problem = nullptr);
// Deletes the first line of path that holds key (alternativeKey when key is empty) and exactKey.
bool DeleteRecord(RegisteredData& registered, const std::string& path, const std::string& key,
                  const std::string& alternativeKey, const std::string& exactKey,
                  vd::RewriteProblem* problem = nullptr);

// Tells the user that `path` was not rewritten, and why: "データファイルを書き換えられません: "
// with the path, then the cause on a line of its own.
void TellRecordRewriteFailure(const std::string& path, const vd::RewriteProblem& problem);

// What became of a point's record replaced after the user's OK.
enum class RecordUpdate {
    Written,
    Unwritten, // the file could not be rewritten; the user was told why
    Gone,      // no line holds the key any more (another window deleted or changed it); told
};
// The point the user chose, shown as `line` at record `index` of the list read before (-1 when its
// place is not known), replaced with text (ReplaceChosenLine) in the file `file` holds, the user
// told when it was not (a hold that may not be written to has told already). The ...OrTell
// writers take the hold and let it go before they tell anything.
RecordUpdate ReplaceChosenRecordOrTell(RegisteredData& registered, PointDataFileHold file, int index,
                                       const std::string& line, const std::string& text);
// The point the user chose, shown as `line` at record `index` (-1 when its place is not known),
// removed (RemoveChosenLine) from the file `file` holds, the user told when it was not.
// `recordsLeft`, when given, receives the records the removal left, as the file stood under its
// lock.
RecordUpdate RemoveChosenRecordOrTell(RegisteredData& registered, PointDataFileHold file, int index,
                                      const std::string& line, std::vector<std::string>* recordsLeft = nullptr);
// Tells the user that the point's line is not in `path` any more (another window deleted or
// changed it), so nothing was rewritten.
void TellRecordLineGone(const std::string& path);
// The state word of an update that was not written, so that the view shows what the file holds:
// "deleate" when the line gone is the clicked point's own (the view drops the point), else
// "cancel" (the point stays where it was drawn).
std::string UnwrittenUpdateAnswer(RecordUpdate update, bool clickedPointsLine);
// Whether a line of the record list (as last read back) holds key, compared in lower case.
bool ListedRecordsHold(const RegisteredData& registered, const std::string& key);
