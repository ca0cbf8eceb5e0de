/*
 * Takes the first candidate that no taken name and no path on disk claims, folding the taken names
 * once beforehand.
 */
#include "platform/fs/FreeFileName.h"

#include "platform/fs/FileSystem.h"
#include "platform/fs/NameFolding.h"

#include <algorithm>

namespace vd {

std::string firstFreeFileName(const std::string& folder, int tries, const std::function<std::string(int)>& candidate,
                              const std::vector<std::string>& taken)
{
    std::vector<std::string> folded;
    folded.reserve(taken.size());
    for (const std::string& name : taken)
        folded.push_back(foldName(name));
    for (int i = 0; i < tries; ++i) {
        const std::string name = candidate(i);
        // Both sides are folded, so a taken "A.TXT" blocks "a.txt"; the list check runs first and
        // spares a disk lookup.
        if (std::find(folded.begin(), folded.end(), foldName(name)) == folded.end() && !pathExists(folder + name))
            return name;
    }
    return {};
}

} // namespace vd
