#pragma once
// A file that points show (an album) is shared by the whole application folder: a point of any
// point data file may name it, not only the points of the file whose point is deleted. So the
// file goes with a point only when no line of any of them still names it.
#include "app/document/AppFolders.h"
#include "platform/fs/FileStamp.h"

#include <optional>
#include <string>

// A file that lines may name, as it stands on disk: what it is (device and inode) and the name it
// ends in, letter case folded.
struct FileOnDisk {
    vd::FileStamp stamp;
    std::string foldedName;
};

// nullopt when no file is there.
std::optional<FileOnDisk> FindFileOnDisk(const std::string& winPath);

// Whether one of the point record's files is `file`, told by the file each reaches on disk, not by
// its spelling: "@:" or a drive mapped to the application folder, either separator, doubled
// ones, "." and "..", any letter case, a link of its name. Only a path that ends in the file's
// name is looked up (a line with thousands of points costs no look-up of every file they name);
// a link under another name is not followed to it.
bool RecordNamesFile(const AppFolders& folders, const std::string& record, const FileOnDisk& file);

// Removes `file` unless a line of a point data file of the application folder may still name it
// (RecordNamesFile): the common area SOURCE\history.dat, the file of each title SOURCE\BINDER.DAT
// lists and the point file of each guide map GUIDEMAP\GUIDEMAP.DAT lists (comment lines skipped).
// A list or a point file that is there but cannot be read may name it, and so does a catalogue
// another window holds past the wait: the file is kept then, since its removal cannot be undone.
// The catalogue's lock is held from its read to the removal, so that no title deletion renumbers
// the files under the search; nothing is told meanwhile. True when the file was removed.
bool RemoveFileNoPointNames(const AppFolders& folders, const std::string& file);
