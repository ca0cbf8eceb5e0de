#pragma once
// Every entry under a folder with its kind and bytes, to compare a folder before and after
// something that must leave it as it was (a symbolic link counts by its target, never followed).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace testsupport {

inline std::map<std::string, std::string> folderSnapshot(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).string();
        if (entry.is_symlink()) {
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_fifo()) {
            entries[name] = "fifo";
        } else if (entry.is_directory()) {
            entries[name] = "folder";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            entries[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return entries;
}

} // namespace testsupport
