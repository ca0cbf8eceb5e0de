#pragma once
// A file taken out of its name while the list that names it is rewritten: moved beside it first
// (where it cannot be moved it cannot be removed either, and the list is left alone), removed or
// kept once the new list is written, put back when the list could not be written. So a failed
// rewrite leaves list and files agreeing (DeletionJournal.h makes the moves).
#include <optional>
#include <string>
#include <string_view>

namespace vd {

// The names tried by default: more than a folder ever holds left over from deletions that were
// stopped (a file set aside is removed once its list is written).
inline constexpr int kAsideNamesTried = 100;

// The first free name beside the file `winPath` ("<name>.<n>.del", n below `namesTried`, no file
// or folder under it in any letter case); nothing when every one is taken. A caller that keeps
// the files it sets aside tries more names.
[[nodiscard]] std::optional<std::string> freeAsideName(const std::string& winPath, int namesTried = kAsideNamesTried);

} // namespace vd
