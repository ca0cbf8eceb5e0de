#include "dialogs/files/ColourSetDeletion.h"

#include "platform/fs/rewrite/DeletionJournal.h"
#include "platform/fs/rewrite/FileSetAside.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/NameFolding.h"
#include "platform/fs/rewrite/TextFileRewrite.h"
#include "platform/text/Format.h"

#include <algorithm>
#include <optional>

namespace {

bool SameFileName(std::string_view a, std::string_view b)
{
    return vd::foldName(a) == vd::foldName(b);
}

// The moves of the deletion of the set at `index`: its file set aside to go (none for a line
// without a file or whose file is gone), then the numbered file of each later set one number
// down.
struct SetMoves {
    std::vector<vd::FileMove> moves;
    bool setAside = false;       // the first move sets the set's file aside
    bool asideFree = true;       // false: no free name to set it aside under
    std::vector<int> renumbered; // the positions of the sets whose file moves down
};

SetMoves PlanMoves(const std::string& folder, const std::vector<PaletteListEntry>& sets, int index)
{
    SetMoves plan;
    const std::string setFile = folder + sets[std::size_t(index)].file;
    if (!sets[std::size_t(index)].file.empty() && vd::fileExists(setFile)) {
        const std::optional<std::string> aside = vd::freeAsideName(setFile);
        plan.asideFree = aside.has_value();
        if (aside)
            plan.moves.push_back({setFile, *aside, true, sets[std::size_t(index)].name});
        plan.setAside = true;
    }
    for (int i = index + 1; i < int(sets.size()); ++i) {
        if (SameFileName(sets[std::size_t(i)].file, AtlasFileName(i + 1))) {
            plan.moves.push_back(
                {folder + sets[std::size_t(i)].file, folder + AtlasFileName(i), false, sets[std::size_t(i)].name});
            plan.renumbered.push_back(i);
        }
    }
    return plan;
}

} // namespace

std::string AtlasFileName(int number)
{
    return vd::format("Atlas%d.plt", number);
}

ColourSetDeletion DeleteColourSet(const std::string& folder, const std::string& listPath, const std::string& name,
                                  int shownAt)
{
    ColourSetDeletion result;
    vd::TextFileRewrite list(listPath);
    result.problem = list.problem();
    if (!list.readWhole()) {
        result.written = false;
        return result;
    }
    result.read = true;
    std::vector<PaletteListEntry> sets = PaletteListEntries(list.lines());
    sets.resize(std::min<std::size_t>(sets.size(), kMaxColourSets));
    const std::optional<int> index = FindPaletteListEntry(sets, name, shownAt);
    if (!index) {
        result.listed = false;
        return result;
    }
    vd::DeletionJournal journal(list, listPath);
    const auto ended = [&](const vd::RewriteProblem& problem, bool written) {
        result.written = written;
        result.problem = problem;
        result.unrestored = journal.unrestored();
        return result;
    };
    if (!journal.ready())
        return ended(journal.problem(), false);
    const SetMoves plan = PlanMoves(folder, sets, *index);
    if (!plan.asideFree) {
        // The set's file cannot be set aside: the set stays.
        result.complete = false;
        return ended({}, true);
    }
    if (!journal.record(plan.moves))
        return ended(journal.problem(), false);
    if (plan.setAside && !journal.move(0)) {
        journal.undo();
        result.complete = false;
        return ended({}, true);
    }
    std::vector<PaletteListEntry> remaining = sets;
    const std::size_t firstRename = plan.setAside ? 1 : 0;
    for (std::size_t k = 0; k < plan.renumbered.size(); ++k) {
        if (journal.move(firstRename + k))
            remaining[std::size_t(plan.renumbered[k])].file = AtlasFileName(plan.renumbered[k]);
        else
            result.complete = false;
    }
    remaining.erase(remaining.begin() + *index);
    // The lines hold the set: it was found in them.
    (void)RemovePaletteListEntry(list.lines(), std::size_t(*index), remaining);
    result.removed = journal.writeList();
    return ended(result.removed ? vd::RewriteProblem{} : journal.problem(), result.removed);
}
