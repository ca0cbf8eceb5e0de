#pragma once
// The journal of a deletion (DeletionJournal.h) as it stands on disk: lines ended by LF, fields
// separated by tabs, a "%", tab, CR or LF inside a name written "%25", "%09", "%0D", "%0A":
//
//     Veldoran deletion journal 3
//     list <size> <hash>                          the list's content when the moves were written
//     move <keep|discard> <device> <inode> <size> <hash> <from> <to> <entry>
//                                                 one line a move, in the order they are made
//     end
//     written <size> <hash>                       added once every move is made: the content the
//                                                 deletion is about to give the list
//
// The journal is its list's own: every name is a bare file name in the folder of the list (and
// of the journal), so the journal holds in a copy of the folder or one moved elsewhere as it does
// where it was written. A file is told by its identity (device and inode, which a rename keeps)
// or, where the folder was copied (other inodes), by its content (size and a hash of its bytes;
// "-" and "-" for what is not a regular file). A name holding a separator, "." or "..", or the
// list's or the journal's own name is damage. The entry names what the user knows the file as
// (a title, a colour set, a map; may be empty), for the message that tells where its file is.
//
// A "written" line cut short while it was added (no LF yet) counts as none: the list is replaced
// only once the line is on the disk.
//
// Journals of version 2 (kept readable) had no entries and no "written" line. Those of version 1
// named whole Windows-form paths and told files by their identity only; whoever settles one takes
// it only where every path lies in the journal's own folder.
//
// A journal without its "end" line whose first line is (the beginning of) a header is not whole:
// cut short while it was written (its writer makes no move before the journal is on the disk), or
// by damage or a copy made half way, when its moves may stand made. What its whole lines say is
// read, for the settling to tell what stands moved.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// A file moved by a deletion: from its name to another in the same folder (Windows form where a
// caller names it; a bare name inside a journal of version 2).
struct FileMove {
    std::string from;
    std::string to;
    bool discard = false; // the file goes once the list no longer names it; otherwise it is kept
    std::string entry{};  // the list's entry whose file it is, as the user knows it (may be empty)
    friend bool operator==(const FileMove&, const FileMove&) = default;
};

// What tells a file whatever its name in its folder: a rename keeps it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// What tells a file's copy: its size and a hash of its bytes.
struct FileContent {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    friend bool operator==(const FileContent&, const FileContent&) = default;
};

struct RecordedMove {
    FileMove move;
    FileIdentity file;                 // the file that moves
    std::optional<FileContent> content; // its content; none for what is not a regular file, or in version 1
    friend bool operator==(const RecordedMove&, const RecordedMove&) = default;
};

struct DeletionRecord {
    int version = 3;
    FileIdentity list;                      // version 1: the list file before the deletion replaced it
    std::optional<FileContent> listContent; // from version 2: the list's content before it
    std::vector<RecordedMove> moves;
    std::optional<FileContent> written; // version 3: the list's content the deletion writes, once noted
    friend bool operator==(const DeletionRecord&, const DeletionRecord&) = default;
};

// Version 3, the names of the moves as they are (bare names), with its "written" line when the
// record has one.
std::string formatDeletionJournal(const DeletionRecord& record);
// The "written" line added to a journal once its moves are made.
std::string formatWrittenLine(const FileContent& list);

enum class JournalReading {
    Whole,    // complete and sound
    CutShort, // a header without its end: cut short, or followed by what is no journal
    Damaged,  // complete, or not a journal's beginning, and not sound
};

struct ReadJournal {
    JournalReading reading = JournalReading::Damaged;
    // Whole: the record. CutShort: its version and its first moves, those of the sound whole move
    // lines after its header and list line up to the first line that is not one. Damaged: nothing.
    DeletionRecord record;
};

// `listName` and `journalName`: the bare names a journal of version 2 or 3 may not move.
ReadJournal readDeletionJournal(std::string_view text, std::string_view listName = {},
                                std::string_view journalName = {});

// The record of a whole journal; nullopt for one cut short or damaged.
std::optional<DeletionRecord> parseDeletionJournal(std::string_view text);

// Whether `name` names a file of the folder it is read in, and nothing beyond it.
bool isBareFileName(std::string_view name);

} // namespace vd
