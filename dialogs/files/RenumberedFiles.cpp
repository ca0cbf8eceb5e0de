/*
 * Renames files inside one folder and records each step so a failed list write can reverse them.
 * setAside and move fill aside_ and moved_, which undo and removeAside then use.
 */
#include "dialogs/files/RenumberedFiles.h"

#include "platform/fs/FileSystem.h"

#include <optional>

bool RenumberedFiles::setAside(const std::string& name, int namesTried)
{
    const std::optional<std::string> aside = vd::setFileAside(folder_ + name, namesTried);
    if (!aside)
        return false;
    // An empty name back means there was no file, so nothing is recorded and undo leaves it alone.
    if (!aside->empty()) {
        asideName_ = name;
        aside_ = *aside;
    }
    return true;
}

bool RenumberedFiles::move(const std::string& from, const std::string& to)
{
    if (!vd::renamePath(folder_ + from, folder_ + to))
        return false;
    // Recorded only after the rename succeeded, so undo reverses only renames that happened.
    moved_.emplace_back(from, to);
    return true;
}

void RenumberedFiles::undo() const
{
    // Reversed order frees each target name before an earlier move takes it back; failures are
    // ignored.
    for (auto m = moved_.rbegin(); m != moved_.rend(); ++m)
        (void)vd::renamePath(folder_ + m->second, folder_ + m->first);
    // Restored after the moves are undone, once its old name is free again.
    if (!aside_.empty())
        (void)vd::renamePath(aside_, folder_ + asideName_);
}

void RenumberedFiles::removeAside() const
{
    if (!aside_.empty())
        (void)vd::removeFile(aside_);
}
