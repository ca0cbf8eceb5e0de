#pragma once
// BINDER.DAT in the SOURCE\ folder: the titles of the numbered point data files, CP932 with CR LF.
// Lines beginning with ";" are comments and empty lines are skipped; the n-th title line is the
// title of SOURCE\Source<n>.dat. The common area (SOURCE\history.dat) is not listed in it.
#include "platform/fs/rewrite/DeletionJournalFile.h"
#include "platform/fs/rewrite/RewriteProblem.h"

#include <string>
#include <string_view>
#include <vector>

// The catalogue holds at most this many titles.
inline constexpr int kMaxBinderTitles = 99;

// The catalogue's name and the common area's point data file, both in the SOURCE folder.
inline constexpr const char* kBinderFileName = "BINDER.DAT";
inline constexpr const char* kCommonAreaFileName = "history.dat";
// The common area's title, listed before the catalogue's.
inline constexpr const char* kCommonAreaTitle = "HD(共通領域)";

// The catalogue of the SOURCE folder `sourceFolder` (Windows form, ending in a backslash).
std::string BinderFilePath(std::string_view sourceFolder);

// The titles in file order, at most `most` (the catalogue's 99 unless a reader lists more); a file
// that cannot be opened has none. Read as a look at the list (ListLook.h), as is the count.
std::vector<std::string> ReadBinderTitles(std::string_view winPath, int most = kMaxBinderTitles);

// How many titles the catalogue holds, past the 99th too; 0 when it cannot be opened.
int CountBinderTitles(std::string_view winPath);

// "Source<n>.dat", the file of title `number` (as the program names it; the file system takes any
// letter case).
std::string BinderSourceFileName(int number);

// The point data file of data source `number` in the SOURCE folder `sourceFolder`: the common
// area's below 1, else the file of title `number`.
std::string DataSourceFilePath(std::string_view sourceFolder, int number);

// The point data files of the data sources in their order: the common area's, then the files of
// the first `titles` titles.
std::vector<std::string> DataSourceFilePaths(std::string_view sourceFolder, int titles);

// Where a title that a window chose from its list stands in the catalogue now.
struct BinderTitlePlace {
    enum class Kind {
        Found,
        Gone,    // no line holds it any more (another window deleted it)
        Changed, // it had a twin in the list, and the list changed: which line is it, is not known
    };
    Kind kind = Kind::Gone;
    int number = 0; // Found: its number now, from 1
};

// The place in `titles` (the catalogue's titles now, in order) of the title `title`, chosen as
// number `number` from `listed` (the titles as the window read them; empty when not known). A
// title listed once is the one line that holds it now (the line at its number, when several do);
// none, or several elsewhere, is Gone. A title listed twice or more (an old catalogue's twins) is
// told from its twin only by its number: Found while the catalogue still begins with the list
// the window read (titles registered since come after it), else Changed.
BinderTitlePlace FindChosenBinderTitle(const std::vector<std::string>& titles, const std::vector<std::string>& listed,
                                       int number, std::string_view title);

enum class BinderRegistration {
    Registered,
    Listed,     // the catalogue already lists the title
    Full,       // the catalogue holds kMaxBinderTitles titles
    NoDataFile, // the title's data file could not be made
    Unwritten,  // the catalogue is missing, or cannot be read whole or written (`problem` says why)
};

// Appends the title `title` to the catalogue, holding it against other windows' registrations
// and deletions meanwhile; never creates the catalogue. Its data file SOURCE\Source<n>.dat is made
// empty when there is none (an existing one is kept as it is), so that its first point can be
// registered; when the title cannot be written, a file made for it goes again. `number`, when
// given, receives the number the title takes (or would have taken).
BinderRegistration RegisterBinderTitle(std::string_view winPath, std::string_view title,
                                       vd::RewriteProblem* problem = nullptr, int* number = nullptr);

enum class BinderRemoval {
    Removed,
    Gone,        // the catalogue no longer holds the title (another window changed it)
    Changed,     // the title has a twin, and the catalogue changed since `listed` was read
    Unwritten,   // the catalogue cannot be read whole or written (`problem` says why)
    FileUnmoved, // a data file cannot be moved (`unmoved` names it)
};

// Takes the title `title`, shown as title `number` (from 1, counted as ReadBinderTitles counts) of
// `listed` (the titles the window shows), out of the catalogue, holding it against other windows'
// registrations and deletions from its read to its rewrite: the line taken is found as
// FindChosenBinderTitle finds it, so a twin of the title is never taken. Every other line
// keeps its bytes (comments, empty lines, titles past the 99th, what follows a Ctrl-Z). A
// catalogue that cannot be read whole is not rewritten.
// The title's data file is set aside beside it (Source<n>.dat.<k>.del, a name no title uses) and
// kept, and the files of the later titles move one number down with their titles, so that each
// keeps its points. The moves are written down before the first (DeletionJournal.h): a deletion
// cut short is settled at the next start. When a file cannot be moved, or the catalogue cannot be
// written, every file moved is put back and the catalogue is left as it was; `unrestored` gets
// the files that could not go back.
BinderRemoval RemoveBinderTitle(std::string_view winPath, int number, std::string_view title,
                                const std::vector<std::string>& listed, vd::RewriteProblem* problem = nullptr,
                                std::string* unmoved = nullptr, std::vector<vd::FileMove>* unrestored = nullptr);
