#pragma once
// The files of a list whose entries' files are numbered by position (Atlas<n>.plt of the colour
// sets, Source<n>.dat of the data files), as the deletion of an entry changes them: the entry's
// file set aside, the later entries' files moved one number down with them. Each step is kept, so
// that a list that cannot be written afterwards gets back the files it names.
#include "platform/fs/FileSetAside.h"

#include <string>
#include <utility>
#include <vector>

class RenumberedFiles {
public:
    // `folder` in Windows form, ending in a backslash; file names are taken in it.
    explicit RenumberedFiles(std::string folder) : folder_(std::move(folder)) {}

    // Moves the file `name` to a free name beside it (see FileSetAside.h, `namesTried` as there).
    // True when it was moved or there is no such file; false when it is there and cannot be moved.
    [[nodiscard]] bool setAside(const std::string& name, int namesTried = vd::kAsideNamesTried);
    // Renames the file `from` to `to`, never over another file; false (nothing changed) when it
    // cannot.
    [[nodiscard]] bool move(const std::string& from, const std::string& to);

    // The path of the file set aside, "" when none was.
    const std::string& aside() const { return aside_; }

    // Puts every file back under its old name, the last moved first.
    void undo() const;
    // Removes the file set aside, once the list no longer names it.
    void removeAside() const;

private:
    std::string folder_;
    std::string asideName_; // the name the file set aside had
    std::string aside_;
    std::vector<std::pair<std::string, std::string>> moved_; // (old, new) names, in order
};
