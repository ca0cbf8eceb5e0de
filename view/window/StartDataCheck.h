#pragma once
// What the start map needs before anything can be drawn: a usable application folder and a sheet
// index with sheets in it, the start sheet among them. Without them the map is an empty frame;
// the user is told once what is missing, and the program goes on.
#include "basemap/sheetindex/SheetIndexFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The first sheet line of an index (a name and a corner latitude "DD.MMSS"; a marked sheet
// only when `marked` admits it), none when it holds no such line.
std::optional<SheetIndexLine> FirstIndexedSheet(const std::vector<SheetIndexLine>& lines, bool marked = true);

// Whether an index holds at least one sheet line.
bool SheetIndexHasSheets(const std::vector<SheetIndexLine>& lines);

// The start sheet `missingName` is not in an index that holds sheets: a copy cut short or a
// damaged file. The sheet to show instead (the index's first unmarked one) and the message that
// names the index and both sheets; none when the index holds no sheet to show.
struct StartSheetStandIn {
    std::string sheetName; // the 12 name columns, as the look-up by name takes them
    std::string message;
};
std::optional<StartSheetStandIn> StartSheetStandInFor(const std::string& indexPath, const std::string& missingName);

// The message for the user, or "" when the folder is usable and the index holds sheets.
// `indexPath` is in Windows form; `appFolder` is the application folder's Linux path.
std::string StartDataProblem(const std::filesystem::path& appFolder, const std::string& indexPath);
