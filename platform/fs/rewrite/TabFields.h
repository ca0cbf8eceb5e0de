#pragma once
// The lines of the files a deletion keeps beside its list (its journal, DeletionJournalFile.h,
// and the note of what the user is still to be told, UntoldNoteFile.h): fields separated by tabs,
// a "%", tab, CR or LF inside a field written "%25", "%09", "%0D", "%0A".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

std::string escapedField(std::string_view field);
// nullopt for a "%" not followed by one of the four codes.
std::optional<std::string> unescapedField(std::string_view field);

// The parts of `line` between the separators (one part more than separators).
std::vector<std::string_view> splitFields(std::string_view line, char separator);

// A decimal number, digits only; nullopt for anything else.
std::optional<std::uint64_t> numberField(std::string_view field);

} // namespace vd
