#pragma once
// The search's result file: the first `count` result-file lines of a search written to the
// SearchResultFile the user chose (replaced or appended to, as the search asks), then dropped.
// A file that cannot be written is said in a message box.
#include <string>
#include <vector>

struct PlaceNameSearchState;

void WriteSearchResults(const PlaceNameSearchState& search, std::vector<std::string>& lines, int count);
