#pragma once
// BINDER.DAT in the SOURCE\ folder: the titles of the numbered point data files, CP932 with CR LF.
// Lines beginning with ";" are comments and empty lines are skipped; the n-th title line is the
// title of SOURCE\Source<n>.dat. The common area (SOURCE\history.dat) is not listed in it.
#include "platform/fs/RewriteProblem.h"

#include <string>
#include <string_view>
#include <vector>

// The catalogue holds at most this many titles.
inline constexpr int kMaxBinderTitles = 99;

// The titles in file order, at most 99; a file that cannot be opened has none.
std::vector<std::string> ReadBinderTitles(std::string_view winPath);

// Appends one title line to an existing catalogue; never creates the file. False when the
// title was not written.
bool AppendBinderTitle(std::string_view winPath, std::string_view title);

// Takes title `number` (from 1, counted as ReadBinderTitles counts) out of the catalogue, holding
// it against other windows' registrations from its read to its rewrite; every other line keeps
// its bytes (comments, empty lines, titles past the 99th, what follows a Ctrl-Z). A catalogue
// that cannot be read whole is not rewritten. False when nothing was written; `problem`, when
// given, says why (nothing when there is no such title).
bool RemoveBinderTitle(std::string_view winPath, int number, vd::RewriteProblem* problem = nullptr);
