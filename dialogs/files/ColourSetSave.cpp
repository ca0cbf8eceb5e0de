/*
 * Saves colours into a listed set's file and registers new sets, each under a TextFileRewrite of
 * the list that must read whole. Lookups see only the first kMaxColourSets entries. SaveColourSet
 * rewrites only the set's file and never the list. RegisterColourSet reserves a free Atlas file
 * name, writes the file, appends the set's line and writes the list; if the list write fails, it
 * removes the new file.
 */
#include "dialogs/files/ColourSetSave.h"

#include "dialogs/files/ColourSetDeletion.h"
#include "dialogs/files/PaletteListFile.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/rewrite/FreeFileName.h"
#include "platform/fs/rewrite/TextFileRewrite.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using Result = ColourSetSave::Result;

// Enough numbers to step past every listed set and file in the folder.
constexpr int kAtlasNumbersTried = 100000;

ColourSetSave Unread(const vd::TextFileRewrite& list)
{
    // The rewrite's problem is passed on so the caller can tell why the list was not read.
    return {.result = Result::ListUnread, .problem = list.problem()};
}

} // namespace

ColourSetSave SaveColourSet(const std::string& folder, const std::string& listPath, const std::string& name,
                            int shownAt, const ColourSetColours& colours)
{
    const vd::TextFileRewrite list(listPath);
    if (!list.readWhole())
        return Unread(list);
    std::vector<PaletteListEntry> sets = PaletteListEntries(list.lines());
    sets.resize(std::min<std::size_t>(sets.size(), kMaxColourSets));
    const std::optional<int> at = FindPaletteListEntry(sets, name, shownAt);
    if (!at)
        return {.result = Result::Gone};
    const std::string file = sets[std::size_t(*at)].file;
    // A listed set with no file name counts as unwritable rather than having one made for it.
    if (file.empty() || !WriteColourSetFile(folder + file, name, colours))
        return {.result = Result::Unwritten};
    return {.result = Result::Saved, .position = *at, .file = file};
}

ColourSetSave RegisterColourSet(const std::string& folder, const std::string& listPath, const std::string& name,
                                const ColourSetColours& colours)
{
    vd::TextFileRewrite list(listPath);
    if (!list.readWhole())
        return Unread(list);
    const std::vector<PaletteListEntry> all = PaletteListEntries(list.lines());
    const auto shown = all.begin() + std::ptrdiff_t(std::min<std::size_t>(all.size(), kMaxColourSets));
    // Every entry counts here, including any past the cap, so a longer list is Full too.
    if (all.size() >= std::size_t(kMaxColourSets))
        return {.result = Result::Full};
    // Names are compared only among the entries that are shown, but file names are collected from
    // every entry.
    if (std::any_of(all.begin(), shown, [&](const PaletteListEntry& e) { return e.name == name; }))
        return {.result = Result::Listed};
    std::vector<std::string> listed;
    for (const PaletteListEntry& e : all)
        listed.push_back(e.file);
    // Taken on disk: a new set never takes the file of a listed set, one it did not write, or the
    // one another window is registering.
    vd::ReservedFileName file = vd::reserveFreeFileName(
        folder, kAtlasNumbersTried, [](int i) { return AtlasFileName(i + 1); }, listed);
    const std::string setPath = folder + file.name();
    if (file.empty() || !WriteColourSetFile(setPath, name, colours))
        return {.result = Result::Unwritten};
    AppendPaletteListEntry(list.lines(), {name, file.name()});
    if (!list.write()) {
        // Unlisted, the new file would only be in the way of a later registration.
        (void)vd::removeFile(setPath);
        return {.result = Result::Unwritten, .problem = list.problem()};
    }
    file.keep();
    // The new line is appended after every existing entry, so its 0-based position equals the old
    // entry count.
    return {.result = Result::Saved, .position = int(all.size()), .file = file.name()};
}
