/*
 * Keeps one list's kept journals below kKeptJournals before another is added. It lists the
 * folder's "<journal>.<n>.kept" entries that are not folders and removes the oldest by
 * modification time until fewer than kKeptJournals stay. Then it asks the folder for a free kept
 * name.
 */
#include "platform/fs/rewrite/KeptJournals.h"

#include "platform/fs/NameFolding.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace vd {
namespace {

constexpr std::string_view kKeptTail = ".kept";

// Whether `name` is "<journal>.<n>.kept" in any letter case.
bool keptOf(const std::string& name, const std::string& foldedJournal)
{
    const std::string folded = foldName(name);
    // The size test makes sure at least one character lies between the dot and the tail, as in
    // ".a.deleting.3.kept" for the journal ".a.deleting".
    if (folded.size() <= foldedJournal.size() + 1 + kKeptTail.size() || !folded.starts_with(foldedJournal + ".") ||
        !folded.ends_with(kKeptTail))
        return false;
    const std::string_view number = std::string_view(folded).substr(
        foldedJournal.size() + 1, folded.size() - foldedJournal.size() - 1 - kKeptTail.size());
    return number.find_first_not_of("0123456789") == std::string_view::npos;
}

struct Kept {
    std::string name;
    struct timespec modified;
};

} // namespace

std::optional<std::string> keptJournalName(DeletionFolder& folder, std::string_view journalName)
{
    const std::string foldedJournal = foldName(journalName);
    // A kept folder is not ours to remove (it may hold anything): it only takes its name.
    std::vector<Kept> removable;
    for (const std::string& name : folder.names())
        if (keptOf(name, foldedJournal))
            if (const std::optional<struct stat> info = folder.status(name); info && !S_ISDIR(info->st_mode))
                removable.push_back({name, info->st_mtim});
    // Equal times fall back to the name, so the order does not depend on the order of the listing.
    std::sort(removable.begin(), removable.end(), [](const Kept& a, const Kept& b) {
        return std::tie(a.modified.tv_sec, a.modified.tv_nsec, a.name) <
               std::tie(b.modified.tv_sec, b.modified.tv_nsec, b.name);
    });
    // With 12 kept files and kKeptJournals at 10, the three oldest go, which leaves 9, and the new
    // one makes 10.
    for (std::size_t left = removable.size(), oldest = 0; left >= kKeptJournals; --left, ++oldest)
        (void)folder.removeFile(removable[oldest].name);
    return folder.freeName(journalName, kKeptTail);
}

} // namespace vd
