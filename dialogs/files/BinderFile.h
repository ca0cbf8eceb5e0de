#pragma once
// BINDER.DAT in the SOURCE\ folder: the titles of the numbered point data files, CP932 with CR LF.
// Lines beginning with ";" are comments and empty lines are skipped; the n-th title line is the
// title of SOURCE\Source<n>.dat. The common area (SOURCE\history.dat) is not listed in it.
#include "platform/fs/DeletionJournalFile.h"
#include "platform/fs/RewriteProblem.h"

#include <string>
#include <string_view>
#include <vector>

// The catalogue holds at most this many titles.
inline constexpr int kMaxBinderTitles = 99;

// The titles in file order, at most 99; a file that cannot be opened has none.
std::vector<std::string> ReadBinderTitles(std::string_view winPath);

// How many titles the catalogue holds, past the 99th too; 0 when it cannot be opened.
int CountBinderTitles(std::string_view winPath);

// Appends one title line to an existing catalogue; never creates the file. False when the
// title was not written.
bool AppendBinderTitle(std::string_view winPath, std::string_view title);

// "Source<n>.dat", the file of title `number` (as the program names it; the file system takes any
// letter case).
std::string BinderSourceFileName(int number);

enum class BinderRemoval {
    Removed,
    Gone,        // the catalogue no longer holds the title (another window changed it)
    Unwritten,   // the catalogue cannot be read whole or written (`problem` says why)
    FileUnmoved, // a data file cannot be moved (`unmoved` names it)
};

// Takes the title `title`, shown as title `number` (from 1, counted as ReadBinderTitles counts),
// out of the catalogue, holding it against other windows' registrations and deletions from its
// read to its rewrite: the line taken is found by its text there, at its number when it is still
// there, else the one line holding it (none, or several elsewhere, is Gone). Every other line
// keeps its bytes (comments, empty lines, titles past the 99th, what follows a Ctrl-Z). A
// catalogue that cannot be read whole is not rewritten.
// The title's data file is set aside beside it (Source<n>.dat.<k>.del, a name no title uses) and
// kept, and the files of the later titles move one number down with their titles, so that each
// keeps its points. The moves are written down before the first (DeletionJournal.h): a deletion
// cut short is settled at the next start. When a file cannot be moved, or the catalogue cannot be
// written, every file moved is put back and the catalogue is left as it was; `unrestored` gets
// the files that could not go back (also those of an earlier deletion cut short, settled first).
BinderRemoval RemoveBinderTitle(std::string_view winPath, int number, std::string_view title,
                                vd::RewriteProblem* problem = nullptr, std::string* unmoved = nullptr,
                                std::vector<vd::FileMove>* unrestored = nullptr);
