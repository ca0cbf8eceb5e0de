#pragma once
// The journal of a deletion (DeletionJournal.h) as it stands on disk: lines ended by LF, fields
// separated by tabs, a "%", tab, CR or LF inside a path written "%25", "%09", "%0D", "%0A":
//
//     Veldoran deletion journal 1
//     list <device> <inode>                           the list as it was when the moves were written
//     move <keep|discard> <device> <inode> <from> <to>    one line a move, in the order they are made
//     end
//
// A journal without its "end" line was cut short while it was written, before any move: it reads
// as none. Paths are in Windows form and kept byte for byte (UTF-8, not CP932, which cannot hold
// every name a folder may have). A move never leaves its folder, so a journal whose move does is
// taken as damaged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// A file moved by a deletion: from its name to another in the same folder.
struct FileMove {
    std::string from; // Windows form
    std::string to;
    bool discard = false; // the file goes once the list no longer names it; otherwise it is kept
    friend bool operator==(const FileMove&, const FileMove&) = default;
};

// What tells a file whatever its name: a rename keeps it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct RecordedMove {
    FileMove move;
    FileIdentity file; // the file that moves
    friend bool operator==(const RecordedMove&, const RecordedMove&) = default;
};

struct DeletionRecord {
    FileIdentity list; // the list file before the deletion replaced it
    std::vector<RecordedMove> moves;
    friend bool operator==(const DeletionRecord&, const DeletionRecord&) = default;
};

std::string formatDeletionJournal(const DeletionRecord& record);

// nullopt for a journal cut short or damaged.
std::optional<DeletionRecord> parseDeletionJournal(std::string_view text);

} // namespace vd
