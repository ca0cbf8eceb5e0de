#pragma once
// A file taken out of its name while the list that names it is rewritten: moved beside it first
// (where it cannot be moved it cannot be removed either, and the list is left alone), removed once
// the new list is written, put back when the list could not be written. So a failed rewrite
// leaves list and files agreeing.
#include <optional>
#include <string>

namespace vd {

// Moves the file `winPath` to a free name beside it ("<name>.<n>.del") and answers that path; ""
// when there is no such file (nothing to move), nothing when it exists but cannot be moved.
[[nodiscard]] std::optional<std::string> setFileAside(const std::string& winPath);

} // namespace vd
