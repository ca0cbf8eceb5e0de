#pragma once
// The temporary files of replacements (WriteMode::Replace): ".<name>.<16 hex digits>.tmp" beside
// the file replaced. The writer holds an exclusive flock on its temporary file from its creation
// until it is renamed or removed, so a temporary file that can be locked is one that an ended
// run left behind (killed mid-save).
#include <string>
#include <string_view>

namespace vd {

inline constexpr int kReplacementSuffixDigits = 16;

// Whether a file name has the form of a replacement's temporary file.
bool isReplacementName(std::string_view name);

// Removes the left-over temporary files of replacements in a folder, given as a Linux path, and
// in the folders directly inside it; one that a running writer holds stays.
void removeLeftReplacements(const std::string& linuxFolder);

} // namespace vd
