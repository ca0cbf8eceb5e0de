#pragma once
// What tells whether a file changed since it was last read, for caches of what was made from it:
// any write changes the change time (which no tool can set back), a replacement the file's
// identity as well.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace vd {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Whether two stamps are of one file (device and inode): two names of it, however spelled, or a
// link and the file it leads to.
[[nodiscard]] inline bool isSameFile(const FileStamp& a, const FileStamp& b)
{
    return a.device == b.device && a.inode == b.inode;
}

// The stamp of a file as stat() or fstat() described it: fstat() of an open file gives the stamp
// of what was read from it, whatever has since taken its name.
[[nodiscard]] FileStamp fileStampOf(const struct stat& info);
// nullopt when the file cannot be found.
[[nodiscard]] std::optional<FileStamp> fileStamp(std::string_view winPath);
// The same for a file named by its Linux path.
[[nodiscard]] std::optional<FileStamp> linuxFileStamp(const std::string& linuxPath);

} // namespace vd
