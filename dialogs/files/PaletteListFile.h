#pragma once
// PLTTFILE.DAT in the PALETTE\ folder, as the dialog library reads and writes it: one colour set
// a line, its name, "$" and its file name relative to PALETTE\, CP932 with CR LF. The list ends at
// the first empty line; line n (from 0) is colour set number n.
#include "platform/fs/TextLines.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The list's name in the PALETTE\ folder, and its path in the folder `paletteFolder` (Windows form,
// ending in a backslash).
inline constexpr const char* kPaletteListFileName = "PLTTFILE.DAT";
std::string PaletteListPath(std::string_view paletteFolder);

// A list longer than this is shown up to here; registration stops here too.
inline constexpr int kMaxColourSets = 20;

struct PaletteListEntry {
    std::string name; // before the first "$"; the whole line when it has none
    std::string file; // after the first "$"; empty when the line has none
    friend bool operator==(const PaletteListEntry&, const PaletteListEntry&) = default;
};

// The entries up to the first empty line or the end; nullopt when the file cannot be opened. Read
// as a look at the list (ListLook.h).
std::optional<std::vector<PaletteListEntry>> ReadPaletteList(std::string_view winPath);

// The entries of the list's lines (as a TextFileRewrite read them), up to the first empty line.
std::vector<PaletteListEntry> PaletteListEntries(const vd::TextLines& lines);

// Appends one entry after the list's lines (as a TextFileRewrite read them).
void AppendPaletteListEntry(vd::TextLines& lines, const PaletteListEntry& entry);

// The position of the set named `name`, shown at `shownAt` (0-based), among `sets`: where it was
// shown when it is still there, else the one place that holds it after another window's change
// (a deletion renumbers the files, so the name tells the set); nothing when it is gone.
std::optional<int> FindPaletteListEntry(const std::vector<PaletteListEntry>& sets, const std::string& name, int shownAt);

// Takes entry `index` out of the list's lines (as a TextFileRewrite read them) and writes each
// later entry that `remaining` (the listed entries after the removal, in order) gives another
// file; every other line keeps its bytes, also those after an empty line. False when the lines
// hold no entry `index`.
bool RemovePaletteListEntry(vd::TextLines& lines, std::size_t index, const std::vector<PaletteListEntry>& remaining);
