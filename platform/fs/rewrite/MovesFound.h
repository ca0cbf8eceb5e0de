#pragma once
// Where each file that a deletion's journal moves (DeletionJournal.h) is now, in the journal's
// folder: under its old name (the move not made), under its new one, or under neither; and so
// what the settling (LeftDeletionSettling.h) may do with the journal and what it tells the user.
#include "platform/fs/rewrite/DeletionFolder.h"
#include "platform/fs/rewrite/LeftDeletionNotice.h"

#include <vector>

namespace vd {

class MovesFound {
public:
    // `moves`: bare names in `folder`.
    MovesFound(const DeletionFolder& folder, std::vector<RecordedMove> moves);

    const std::vector<RecordedMove>& moves() const { return moves_; }

    // Whether any file stands moved, or is under neither of its names.
    bool anyStands() const;
    // Whether every file is under one of its names; once the list is replaced (`listReplaced`), a
    // file set aside to go may be removed already (its name free).
    bool allFound(bool listReplaced) const;
    // The files that stand moved or are under neither name, in the order of the moves, for the
    // user.
    std::vector<FoundFile> told() const;

private:
    bool removed(std::size_t i) const;

    const DeletionFolder& folder_;
    std::vector<RecordedMove> moves_;
    std::vector<DeletionFolder::Where> where_;
};

} // namespace vd
