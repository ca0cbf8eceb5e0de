#pragma once
// The name a new file takes in a folder of listed files: the first candidate that no list line
// names and that is not on disk there, so a new file never replaces one it did not write (a file
// of the user's, one left unlisted by a failed registration). The name is taken on disk as it is
// given, by an empty file made under it exclusively: another window looking for a name at the
// same moment moves on to the next, so two registrations never write one file.
#include <functional>
#include <string>
#include <vector>

namespace vd {

// A name taken by an empty file made for it. The caller writes its file under the name (a
// Replace takes the empty file's place, so a failed write leaves no half file) and keeps it;
// otherwise the name is given back: the empty file goes again, unless it is no longer the empty
// file made for it (then whatever stands there stays).
class ReservedFileName {
public:
    ReservedFileName() = default; // no name: none was free, or none could be taken
    ~ReservedFileName();          // gives the name back unless kept
    ReservedFileName(ReservedFileName&& other) noexcept;
    ReservedFileName& operator=(ReservedFileName&& other) noexcept;
    ReservedFileName(const ReservedFileName&) = delete;
    ReservedFileName& operator=(const ReservedFileName&) = delete;

    // The file name (no folder); "" when no name was taken.
    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }

    // The caller's file stands under the name now: it stays.
    void keep();
    // Gives the name back now (a caller that failed, before it tells the user).
    void release();

private:
    friend ReservedFileName reserveFreeFileName(const std::string&, int, const std::function<std::string(int)>&,
                                                const std::vector<std::string>&);
    ReservedFileName(std::string name, std::string linuxPath, int fd);
    void close();

    std::string name_;
    std::string linuxPath_;
    // The empty file made, held open so that its inode is never another file's while the name is
    // held: what stands under the name is told from it by device and inode.
    int fd_ = -1;
};

// Takes the first of `candidate(0)` .. `candidate(tries - 1)` that is neither in `taken`
// (compared as file names are, see NameFolding.h) nor a file or folder in `folder` (Windows form,
// ending in a backslash; any letter case on disk counts). No name when none of them is free or
// the folder takes no new file (missing, read-only, full).
[[nodiscard]] ReservedFileName reserveFreeFileName(const std::string& folder, int tries,
                                                   const std::function<std::string(int)>& candidate,
                                                   const std::vector<std::string>& taken);

} // namespace vd
