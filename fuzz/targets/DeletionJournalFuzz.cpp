// Fuzz target: the journal of a deletion (platform/fs/rewrite/DeletionJournalFile.h), which the start reads
// from whatever a killed window or a damaged disk left. A journal read back is written again and
// must read the same. (The moves are not made: a fuzzed journal may name any file.)
#include "platform/fs/rewrite/DeletionJournalFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<vd::DeletionRecord> record = vd::parseDeletionJournal(text);
    if (record && vd::parseDeletionJournal(vd::formatDeletionJournal(*record)) != record)
        std::abort();
    return 0;
}
