#pragma once
// A file taken out of its name while the list that names it is rewritten: moved beside it first
// (where it cannot be moved it cannot be removed either, and the list is left alone), removed once
// the new list is written, put back when the list could not be written. So a failed rewrite
// leaves list and files agreeing.
#include <optional>
#include <string>

namespace vd {

// The names tried by default: more than a folder ever holds left over from deletions that were
// stopped (a file set aside is removed once its list is written).
inline constexpr int kAsideNamesTried = 100;

// Moves the file `winPath` to a free name beside it ("<name>.<n>.del", n below `namesTried`) and
// answers that path; "" when there is no such file (nothing to move), nothing when it exists but
// cannot be moved. A caller that keeps the files it sets aside tries more names.
[[nodiscard]] std::optional<std::string> setFileAside(const std::string& winPath, int namesTried = kAsideNamesTried);

} // namespace vd
