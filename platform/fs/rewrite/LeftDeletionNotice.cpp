/*
 * Holds one process-wide notice for deletions left half done and tells each one through it, or as
 * a line on standard error when no notice is installed. GatheredLeftDeletions installs a notice
 * that appends to its own list and puts the previous notice back when it is destroyed, so
 * instances must end in the reverse order of their start.
 */
#include "platform/fs/rewrite/LeftDeletionNotice.h"

#include <cstdio>

namespace vd {
namespace {

LeftDeletionNotice& notice()
{
    static LeftDeletionNotice installed;
    return installed;
}

} // namespace

LeftDeletionNotice setLeftDeletionNotice(LeftDeletionNotice replacement)
{
    // The old notice is moved out first, so the caller gets it back even when the replacement is
    // empty.
    LeftDeletionNotice previous = std::move(notice());
    notice() = std::move(replacement);
    return previous;
}

void tellLeftDeletion(const LeftDeletion& left)
{
    if (!left.tells())
        return;
    if (notice()) {
        notice()(left);
        return;
    }
    std::fprintf(stderr, "veldoran: a deletion from %s was left half done:", left.list.c_str());
    // An unwritable folder kept the journal under its name; an empty keptAside means the move
    // aside failed.
    if (left.unused != UnusedJournal::No)
        std::fprintf(stderr, " its journal was not used (kept as %s)",
                     !left.folderWritable    ? "it was: its folder cannot be written"
                     : left.keptAside.empty() ? "it was"
                                              : left.keptAside.c_str());
    for (const FoundFile& file : left.files) {
        const char* state = file.state == FoundFile::State::Moved     ? "moved"
                            : file.state == FoundFile::State::Missing ? "missing"
                                                                      : "changed since";
        std::fprintf(stderr, " [%s %s: %s -> %s]", state, file.entry.c_str(), file.from.c_str(), file.to.c_str());
    }
    for (const FileMove& move : left.unrestored)
        std::fprintf(stderr, " %s (was %s)", move.to.c_str(), move.from.c_str());
    std::fprintf(stderr, "\n");
}

GatheredLeftDeletions::GatheredLeftDeletions()
    : previous_(setLeftDeletionNotice([this](const LeftDeletion& left) { told_.push_back(left); }))
{
}

GatheredLeftDeletions::~GatheredLeftDeletions() { setLeftDeletionNotice(std::move(previous_)); }

} // namespace vd
