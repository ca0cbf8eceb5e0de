#pragma once
// The name a new file takes in a folder of listed files: the first candidate that no list line
// names and that is not on disk there, so a new file never replaces one it did not write (a file
// of the user's, one left unlisted by a failed registration).
#include <functional>
#include <string>
#include <vector>

namespace vd {

// The first of `candidate(0)` .. `candidate(tries - 1)` that is neither in `taken` (compared as
// file names are, see NameFolding.h) nor a file or folder in `folder` (Windows form, ending in a
// backslash; any letter case on disk counts); "" when none of them is free.
[[nodiscard]] std::string firstFreeFileName(const std::string& folder, int tries,
                                            const std::function<std::string(int)>& candidate,
                                            const std::vector<std::string>& taken);

} // namespace vd
