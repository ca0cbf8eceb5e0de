#pragma once
// RoutMstr.dat and AreaMstr.dat in the route folder ROUTAREA\: one registered route or area map a
// line, its name, "@" and the full path of its route file, CP932 with CR LF. Lines beginning with
// ";" and empty lines are not entries. The choice dialogs hold at most 512 entries; a rewrite
// keeps the entries past the 512th as they were and drops the comments. Another window may change
// the list while a dialog shows it: a change finds its entry by the entry's text.
#include "platform/fs/rewrite/DeletionJournalFile.h"
#include "platform/fs/rewrite/RewriteProblem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMaxRouteMasterEntries = 512;

// The master list's file name in the route folder: kind 0 route maps, any other area maps.
std::string RouteMasterPath(const std::string& routeFolder, int kind);

// The entries (whole lines) in file order, at most 512; a file that cannot be opened has none.
// Read as a look at the list (ListLook.h), as is the count.
std::vector<std::string> ReadRouteMasterEntries(std::string_view winPath);

// How many entries the list holds, past the 512th too; 0 when it cannot be opened.
int CountRouteMasterEntries(std::string_view winPath);

// An entry's name (the text before "@", the whole line without one) and route file path.
std::string RouteMasterName(std::string_view entry);
std::string RouteMasterFile(std::string_view entry);

// A change of the entry the dialog showed as `entry` (a whole line) at `index` (counted as
// ReadRouteMasterEntries counts), made on the list as it is when the change is written: another
// window may have deleted, added or renamed entries since the dialog read it. The entry taken is
// the one at `index` when that line still holds `entry`, else the one line that holds it (none,
// or several elsewhere, is Gone and nothing is changed).
enum class RouteMasterChange {
    Changed,
    Gone,      // the list no longer holds the entry: nothing changed
    Unwritten, // the list cannot be read whole or written: nothing changed (`problem` says why)
};

// Writes the list anew with the entry left out (replacement nullopt) or replaced; entries past
// the 512th stay; comments and empty lines go. The list is held against other windows from its
// read to its rewrite (its lock settles a deletion of it cut short first, LeftDeletionSettling.h).
RouteMasterChange RewriteRouteMaster(std::string_view winPath, int index, std::string_view entry,
                                     const std::optional<std::string>& replacement,
                                     vd::RewriteProblem* problem = nullptr);

enum class RouteMapDeletion {
    Deleted,       // the entry and its route file are gone
    Gone,          // the list no longer holds the entry: nothing changed, no file touched
    FileKept,      // the route file cannot be removed: the entry stays, nothing changed
    ListUnwritten, // the list cannot be read whole or rewritten: the entry and its route file stay
};

// Deletes the entry (found as RewriteRouteMaster finds it) and the route file its line names (a
// file already gone counts as removed; one outside the list's folder is not the list's to remove
// and stays). The file is touched only once the entry was found, and removed only after the list
// was written: it is set aside first, and put back when the list cannot be written, so list and
// files agree whatever fails, also when the deletion is cut short (DeletionJournal.h).
// `unrestored` gets the file when it could not go back.
RouteMapDeletion DeleteRouteMap(std::string_view masterPath, int index, std::string_view entry,
                                vd::RewriteProblem* problem, std::vector<vd::FileMove>* unrestored = nullptr);
