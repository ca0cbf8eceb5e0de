// Fuzz target: the journal of a deletion (platform/fs/rewrite/DeletionJournalFile.h), which the start reads
// from whatever a killed window or a damaged disk left. A journal of today's form read back is
// written again and must read the same, with its note of the list's new content cut anywhere
// too (a note cut short is none), and cut at or inside any line before its end it reads as cut
// short, its first moves read the first of the whole one's; one of the forms the builds before
// wrote must read as whole only where its record does. (The moves are not made:
// LeftDeletionSettlingFuzz makes them.)
#include "platform/fs/rewrite/DeletionJournalFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<vd::DeletionRecord> record = vd::parseDeletionJournal(text);
    if (record.has_value() != (vd::readDeletionJournal(text).reading == vd::JournalReading::Whole))
        std::abort();
    if (record && record->version == 3) {
        const std::string written = vd::formatDeletionJournal(*record);
        if (vd::parseDeletionJournal(written) != record)
            std::abort();
        const std::size_t endLine = written.find("\nend\n") + 1;
        for (std::size_t line = 0; line <= endLine; line = written.find('\n', line) + 1) {
            const std::size_t lineEnd = written.find('\n', line) + 1;
            for (const std::size_t cut : {line, line + (lineEnd - line) / 2}) {
                const vd::ReadJournal read = vd::readDeletionJournal(written.substr(0, cut));
                const std::vector<vd::RecordedMove>& moves = read.record.moves;
                if (read.reading != vd::JournalReading::CutShort || moves.size() > record->moves.size() ||
                    !std::equal(moves.begin(), moves.end(), record->moves.begin()))
                    std::abort();
            }
            if (line == endLine)
                break;
        }
        if (record->written) {
            vd::DeletionRecord unnoted = *record;
            unnoted.written.reset();
            const std::string note = vd::formatWrittenLine(*record->written);
            const std::string head = written.substr(0, written.size() - note.size());
            for (std::size_t cut = 0; cut < note.size(); ++cut)
                if (vd::parseDeletionJournal(head + note.substr(0, cut)) != unnoted)
                    std::abort();
        }
    }
    return 0;
}
