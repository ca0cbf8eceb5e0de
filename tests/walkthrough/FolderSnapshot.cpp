#include "FolderSnapshot.h"

#include <fstream>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace walk {

namespace fs = std::filesystem;

std::uint64_t hashOfFile(const fs::path& file)
{
    // Block by block through the standard library's byte hash: a loop over each byte here cost
    // the walks seconds per start.
    std::ifstream in(file, std::ios::binary);
    // One buffer for every file: a fresh one for each cost as much again.
    thread_local std::vector<char> buffer(1 << 16);
    std::uint64_t hash = 14695981039346656037ull;
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
        const std::size_t block = std::hash<std::string_view>{}(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
        hash = (hash ^ block) * 1099511628211ull;
        if (!in)
            break;
    }
    return hash == 0 ? 1 : hash; // 0 stands for "not read"
}

FolderSnapshot FolderSnapshot::take(const fs::path& root, bool deep, const FolderSnapshot* previous, bool readBytes)
{
    FolderSnapshot snapshot;
    std::error_code error;
    const auto record = [&](const fs::directory_entry& entry) {
        std::error_code ignored;
        if (!entry.is_regular_file(ignored))
            return;
        // The entry's path starts with the root as given: cut it off, with no look-up on disk.
        const std::string name = entry.path().lexically_relative(root).generic_string();
        // Size and time from one stat (the entry would ask for each apart): every step of every
        // walk takes the whole application folder.
        struct stat status {};
        if (::stat(entry.path().c_str(), &status) != 0)
            return;
        FileState state{static_cast<std::uintmax_t>(status.st_size),
                        status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec, 0};
        if (previous) {
            const auto old = previous->files_.find(name);
            if (old != previous->files_.end() && old->second.size == state.size && old->second.time == state.time) {
                snapshot.files_[name] = old->second;
                return;
            }
        }
        state.hash = readBytes ? hashOfFile(entry.path()) : 0;
        snapshot.files_[name] = state;
    };
    if (deep) {
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error))
            record(*it);
    } else {
        for (fs::directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error))
            record(*it);
    }
    return snapshot;
}

std::vector<std::string> FolderSnapshot::lostOrTruncated(const FolderSnapshot& later,
                                                         const std::function<bool(const std::string&)>& cut) const
{
    std::vector<std::string> out;
    for (const auto& [name, state] : files_) {
        const auto after = later.files_.find(name);
        if (after == later.files_.end())
            out.push_back(name + " (lost)");
        else if (after->second.size < state.size && (!cut || cut(name)))
            out.push_back(name + " (" + std::to_string(state.size) + " -> " + std::to_string(after->second.size) + " bytes)");
    }
    return out;
}

std::vector<std::string> FolderSnapshot::changed(const FolderSnapshot& later) const
{
    std::vector<std::string> out;
    for (const auto& [name, state] : files_) {
        const auto after = later.files_.find(name);
        if (after == later.files_.end())
            continue;
        const bool unread = state.hash == 0 || after->second.hash == 0;
        if (after->second.size != state.size || after->second.hash != state.hash
            || (unread && after->second.time != state.time))
            out.push_back(name);
    }
    return out;
}

std::vector<std::string> FolderSnapshot::added(const FolderSnapshot& later) const
{
    std::vector<std::string> out;
    for (const auto& [name, state] : later.files_)
        if (!files_.count(name))
            out.push_back(name);
    return out;
}

} // namespace walk
