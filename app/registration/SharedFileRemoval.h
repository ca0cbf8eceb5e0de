#pragma once
// A file that points show (an album) is shared by the whole application folder: a point of any
// point data file may name it, not only the points of the file whose point is deleted. So the
// file goes with a point only when no line of any of them still names it.
#include "app/document/AppFolders.h"

#include <string>

// Whether the point record names `file` among its files, written below the application folder
// ("@:") or absolute, in any case.
bool RecordNamesFile(const AppFolders& folders, const std::string& record, const std::string& file);

// Removes `file` unless a line of a point data file of the application folder may still name it:
// the common area SOURCE\history.dat, the file of each title SOURCE\BINDER.DAT lists and the
// point file of each guide map GUIDEMAP\GUIDEMAP.DAT lists (comment lines skipped). A list or a
// point file that is there but cannot be read may name it, and so does a catalogue another window
// holds past the wait: the file is kept then, since its removal cannot be undone. The catalogue's
// lock is held from its read to the removal, so that no title deletion renumbers the files under
// the search; nothing is told meanwhile. True when the file was removed.
bool RemoveFileNoPointNames(const AppFolders& folders, const std::string& file);
