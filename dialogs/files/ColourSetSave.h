#pragma once
// A colour set's colours written into its file, and a new set registered, each holding
// PLTTFILE.DAT from the read of the list to the end of the write. Taking the list's lock settles
// a deletion of a set that a killed window left half done before any set file is written (a save
// could otherwise take a freed name, and a set be left without its file); and the set is found
// by its name in the list as it then is, since another window's deletion renumbers the files.
#include "dialogs/files/ColourSetFile.h"
#include "platform/fs/rewrite/RewriteProblem.h"

#include <string>

struct ColourSetSave {
    enum class Result {
        Saved,
        Gone,       // the set is no longer listed (another window deleted it): nothing written
        Listed,     // a registration: the name is listed already
        Full,       // a registration: kMaxColourSets sets are listed
        ListUnread, // the list cannot be read whole under its lock (`problem` says why)
        Unwritten,  // the set's file, or the list, could not be written: nothing changed
    };
    Result result = Result::Unwritten;
    vd::RewriteProblem problem;
    int position = -1; // Saved: the set's place in the list (0-based)
    std::string file;  // Saved: the set's file name in the folder
};

// Writes `colours` into the file of the set named `name`, shown at `shownAt` (0-based), of the
// list `listPath` with its files in `folder` (PALETTE\, with a trailing backslash).
ColourSetSave SaveColourSet(const std::string& folder, const std::string& listPath, const std::string& name,
                            int shownAt, const ColourSetColours& colours);

// Registers the set `name`: its file under the first "Atlas<n>.plt" that no line of the list names
// and no file in the folder has, then its line at the list's end. A list that is missing is not
// made.
ColourSetSave RegisterColourSet(const std::string& folder, const std::string& listPath, const std::string& name,
                                const ColourSetColours& colours);
