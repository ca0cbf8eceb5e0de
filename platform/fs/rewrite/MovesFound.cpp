/*
 * Finds once, at construction, where each recorded move's file stands, and answers from those
 * findings whether any stands moved, whether all are found, and what the user is told.
 */
#include "platform/fs/rewrite/MovesFound.h"

#include <algorithm>

namespace vd {

MovesFound::MovesFound(const DeletionFolder& folder, std::vector<RecordedMove> moves)
    : folder_(folder), moves_(std::move(moves))
{
    // where_ follows the order of the moves, so where_[i] belongs to moves_[i]; nothing is looked
    // at again afterwards.
    for (const RecordedMove& m : moves_)
        where_.push_back(folder_.where(m));
}

bool MovesFound::anyStands() const
{
    return std::any_of(where_.begin(), where_.end(),
                       [](DeletionFolder::Where w) { return w != DeletionFolder::Where::From; });
}

bool MovesFound::allFound(bool listReplaced) const
{
    for (std::size_t i = 0; i < moves_.size(); ++i)
        if (where_[i] == DeletionFolder::Where::Neither && !(listReplaced && removed(i)))
            return false;
    return true;
}

std::vector<FoundFile> MovesFound::told() const
{
    std::vector<FoundFile> files;
    for (std::size_t i = 0; i < moves_.size(); ++i) {
        const FileMove& m = moves_[i].move;
        if (where_[i] == DeletionFolder::Where::To) {
            files.push_back({FoundFile::State::Moved, m.entry, m.from, m.to});
        } else if (where_[i] == DeletionFolder::Where::Neither) {
            FoundFile file{FoundFile::State::Missing, m.entry, m.from, m.to};
            // Either name that something else now occupies is noted as taken.
            for (const std::string& name : {m.from, m.to})
                if (folder_.status(name))
                    file.taken.push_back(name);
            files.push_back(std::move(file));
        }
    }
    return files;
}

// A file set aside to go is removed once the list no longer names it: its new name is then free.
bool MovesFound::removed(std::size_t i) const
{
    return moves_[i].move.discard && !folder_.status(moves_[i].move.to);
}

} // namespace vd
