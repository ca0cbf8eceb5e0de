#pragma once
// The journals of deletions that could not be used (LeftDeletionSettling.h), kept beside their
// list as ".<list>.deleting.<n>.kept" for the user to look at: at most kKeptJournals of one list.
// The oldest goes to make room for a new one, so they never pile up, and a journal always finds a
// name to be kept under: none stays under the journal's own name, where it would keep every later
// deletion of the list from writing its journal.
#include "platform/fs/rewrite/DeletionFolder.h"

#include <optional>
#include <string>
#include <string_view>

namespace vd {

inline constexpr std::size_t kKeptJournals = 10;

// Makes room for one more journal `journalName` kept aside in `folder` and answers the free name it
// is to be kept under (the caller moves it there); nullopt when there is none.
std::optional<std::string> keptJournalName(DeletionFolder& folder, std::string_view journalName);

} // namespace vd
