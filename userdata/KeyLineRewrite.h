#pragma once
// Rewriting one line of the point data file, found by a key it holds or as the line the user
// chose: replaced or removed. A rewrite keeps every other line of the file with its original bytes
// (also lines past the record list's bound) and goes through a temporary file, so a failed write
// leaves the old file whole. It holds the file's append lock throughout, so another window's
// registration is never lost to it. A file that cannot be read whole (a line over the reader's
// limit) is not rewritten; `problem`, when given, says why a rewrite was not written (nothing
// when the line was not found).
#include "platform/fs/rewrite/RewriteProblem.h"
#include "userdata/RecordLines.h"

#include <string>
#include <vector>

// Replaces the first non-empty line whose lower-case form holds key (lowered here) with text, and
// with text followed by the lowered key when appendKey. listed receives the file's first 4999
// non-empty lines as read, the replaced one as written; the file's lines as every reader reads
// them when it cannot be read whole. False when nothing was replaced or written.
bool ReplaceKeyLine(const std::string& path, const std::string& key, const std::string& text, bool appendKey,
                    RecordList& listed, vd::RewriteProblem* problem = nullptr);

// Rewrites the point data file without the first non-empty line whose lower-case form holds key
// (lowered here) and which holds exactKey as written; a removed first line leaves an empty line
// in its place, every other line keeps its bytes and empty lines are dropped. listed, when
// given, receives the file's first 4999 non-empty lines as read (as for ReplaceKeyLine).
enum class KeyLineRemoval { Unreadable, NotFound, Removed, WriteFailed };
KeyLineRemoval RemoveKeyLine(const std::string& path, const std::string& key, const std::string& exactKey,
                             RecordList* listed = nullptr, vd::RewriteProblem* problem = nullptr);

// The same for the line the user chose, shown as `line` (its whole text as the record list read
// it) at record `index` of that list (-1 when its place is not known): the record at `index` while
// it still reads `line`, else the first record that reads it; never another line that merely
// holds the same file or name. ReplaceChosenLine writes text in its place; RemoveChosenLine
// removes it as RemoveKeyLine does. NotFound (or false) when no record reads `line` any more.
// `recordsLeft`, when given, receives every record the removal left in the file, read under the
// file's lock, so that what another point still names is known as the file stands.
bool ReplaceChosenLine(const std::string& path, int index, const std::string& line, const std::string& text,
                       RecordList& listed, vd::RewriteProblem* problem = nullptr);
KeyLineRemoval RemoveChosenLine(const std::string& path, int index, const std::string& line,
                                RecordList* listed = nullptr, vd::RewriteProblem* problem = nullptr,
                                std::vector<std::string>* recordsLeft = nullptr);
