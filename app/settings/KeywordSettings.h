#pragma once
// The keyword settings of the text pages: three keywords that colour the text area, the six
// counts of their bands and the four category labels. The keyword dialog shows them as the
// profile holds them and writes them there at once (section System).
#include <array>
#include <string>

struct KeywordSettings {
    std::array<std::string, 3> keys;       // System/Key1 .. Key3
    std::array<std::string, 4> categories; // System/Ctgry0 .. Ctgry3
    std::array<int, 6> counts{};           // System/KeyCount1 .. KeyCount6

    bool operator==(const KeywordSettings&) const = default;
};

// The settings as the profile holds them now (another window's save included); a value the
// profile lacks is taken from `absent`.
KeywordSettings ReadKeywordSettings(const KeywordSettings& absent);

// Writes the settings to the profile, Key1-3, Ctgry0-3, KeyCount1-6, in one save. `shown` is
// what the dialog showed: a value left as it was there keeps what another window wrote since.
void WriteKeywordSettings(const KeywordSettings& settings, const KeywordSettings& shown);
