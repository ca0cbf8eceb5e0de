// Fuzz target: the journal of a deletion (platform/fs/rewrite/DeletionJournalFile.h), which the start reads
// from whatever a killed window or a damaged disk left. A journal of today's form read back is
// written again and must read the same; one of the form the build before wrote must read as
// whole only where its record does. (The moves are not made: LeftDeletionSettlingFuzz makes them.)
#include "platform/fs/rewrite/DeletionJournalFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<vd::DeletionRecord> record = vd::parseDeletionJournal(text);
    if (record.has_value() != (vd::readDeletionJournal(text).reading == vd::JournalReading::Whole))
        std::abort();
    if (record && record->version == 2 && vd::parseDeletionJournal(vd::formatDeletionJournal(*record)) != record)
        std::abort();
    return 0;
}
