#pragma once
// A look at a list that deletions journal (a data-file catalogue, a colour-set list, a route-map
// list) and at the files it numbers, as one: the list's lock (AppendLock.h) is held for as long
// as the look lives, so a deletion of the list that a killed window left is settled before the
// look (LeftDeletionSettling.h) and none runs during it. Every reader of such a list passes here,
// so no window shows one entry's file as another's.
//
// Another window's rewrite or deletion is waited for a moment only (they take milliseconds); past
// it the look goes on at the list as it stands, and busy() says so. Within the holder's own work
// (this thread holds the list's lock already) a look takes nothing. A missing list is looked at
// as it is.
//
//     const vd::ListLook look(listPath);
//     ... read the list, then the file of the entry chosen ...
#include "platform/fs/rewrite/AppendLock.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace vd {

// A look waits only a moment for another window's rewrite or deletion to end.
inline constexpr std::chrono::milliseconds kListLookWait = std::chrono::milliseconds(250);

class ListLook {
public:
    explicit ListLook(std::string_view winPath, std::chrono::milliseconds wait = kListLookWait);
    ListLook(const ListLook&) = delete;
    ListLook& operator=(const ListLook&) = delete;

    // Whether another window held the list, or its deletion's journal, past the wait: what the
    // look reads may be half of another window's change.
    bool busy() const;

private:
    std::optional<AppendLock> lock_;
};

} // namespace vd
