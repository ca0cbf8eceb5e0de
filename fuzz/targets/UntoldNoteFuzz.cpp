// Fuzz target: the note of what a deletion cut short had to tell the user
// (platform/fs/rewrite/UntoldNoteFile.h), which the start reads from whatever a killed window or a
// damaged disk left beside a list. A note read is written again and must read the same; its names
// are bare names of the list's folder.
#include "platform/fs/rewrite/DeletionJournalFile.h"
#include "platform/fs/rewrite/UntoldNoteFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto shown = [](std::string_view name) { return "C:\\APP\\SOURCE\\" + std::string(name); };
    const std::optional<vd::LeftDeletion> left = vd::parseUntoldNote(text, "C:\\APP\\SOURCE\\BINDER.DAT", shown);
    if (!left)
        return 0;
    if (!left->tells() || vd::parseUntoldNote(vd::formatUntoldNote(*left), left->list, shown) != left)
        std::abort();
    for (const vd::FoundFile& file : left->files)
        if (!vd::isBareFileName(file.to) || (!file.from.empty() && !vd::isBareFileName(file.from)))
            std::abort();
    return 0;
}
