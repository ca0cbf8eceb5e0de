#include "userdata/PlaceNameClassFiles.h"

#include "userdata/PlaceNameCellEdits.h"
#include "userdata/PlaceNameClassLines.h"
#include "userdata/RecordLines.h"

#include "platform/fs/rewrite/TextFileRewrite.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// The section of NpClrTbl.dat that readers take for one class: its opening line, the first line
// that ends it and the lines between (notes left out).
struct SectionLines {
    std::optional<std::size_t> opening;
    std::optional<std::size_t> ending;
    std::vector<std::size_t> within;
};

SectionLines FindSection(const vd::TextLines& file, int section)
{
    SectionLines found;
    PlaceNameSectionWalk walk(section);
    for (std::size_t n = 0; n < file.size() && !walk.ended(); ++n) {
        if (IsPlaceNameNote(file.raw(n)))
            continue;
        switch (walk.next(file.text(n))) {
        case PlaceNameSectionWalk::Place::Opening:
            if (!found.opening)
                found.opening = n;
            break;
        case PlaceNameSectionWalk::Place::Within:
            found.within.push_back(n);
            break;
        case PlaceNameSectionWalk::Place::Ending:
            found.ending = n;
            break;
        case PlaceNameSectionWalk::Place::Outside:
            break;
        }
    }
    return found;
}

int SectionLineIndex(std::string_view line)
{
    const auto found = std::find(kPlaceNameSectionLines.begin(), kPlaceNameSectionLines.end(), line);
    return found == kPlaceNameSectionLines.end() ? -1 : static_cast<int>(found - kPlaceNameSectionLines.begin());
}

// Each section line the file lacks goes before the first line of a later section, so that every
// section keeps its cells apart.
void AddMissingSectionLines(vd::TextLines& file)
{
    std::array<bool, kPlaceNameSectionLines.size()> present{};
    for (std::size_t n = 0; n < file.size(); ++n)
        if (const int index = SectionLineIndex(file.text(n)); index != -1)
            present[static_cast<std::size_t>(index)] = true;
    for (std::size_t missing = 0; missing < present.size(); ++missing) {
        if (present[missing])
            continue;
        std::size_t at = file.size();
        for (std::size_t n = 0; n < file.size(); ++n)
            if (SectionLineIndex(file.text(n)) > static_cast<int>(missing)) {
                at = n;
                break;
            }
        (void)file.insertText(at, kPlaceNameSectionLines[missing]);
    }
}

// The section of `section` as readers will find it, the file given the lines it needs for that.
SectionLines SectionToSave(vd::TextLines& file, int section)
{
    SectionLines found = FindSection(file, section);
    if (found.opening && found.ending)
        return found;
    AddMissingSectionLines(file);
    found = FindSection(file, section);
    if (!found.opening) {
        // The class's line stands only after the line that ends its section: a reader stops
        // before it, so the section opens anew in front of that line.
        (void)file.insertText(*found.ending, kPlaceNameSectionLines[static_cast<std::size_t>(section)]);
        found = FindSection(file, section);
    }
    return found;
}

// The cells a save changes: those where the table to save differs from the table as it was read.
template <class Table>
std::function<std::optional<std::int16_t>(int, int)> ChangedCells(const Table& read, const Table& saved)
{
    return [&read, &saved](int row, int column) -> std::optional<std::int16_t> {
        if (saved[row][column] == read[row][column])
            return std::nullopt;
        return saved[row][column];
    };
}

// The colours the lines `within` of a section give, the last line of a cell taken, as readers
// take them.
PlaceNameColourTable SectionColours(const vd::TextLines& file, const std::vector<std::size_t>& within)
{
    PlaceNameColourTable colours;
    for (auto& row : colours)
        row.fill(-1);
    for (const std::size_t n : within) {
        const std::optional<PlaceNameCell> cell = ParsePlaceNameCell(file.text(n));
        if (cell && cell->within(kColourRows, kColourPositions))
            colours[cell->row][cell->column] = static_cast<std::int16_t>(cell->value);
    }
    return colours;
}

bool Told(const vd::TextFileRewrite& rewrite, vd::RewriteProblem* problem)
{
    if (problem)
        *problem = rewrite.problem();
    return !rewrite.problem();
}

} // namespace

std::string PlaceNameColourPath(const std::string& appDir) { return appDir + "NpClrTbl.dat"; }

std::string PlaceNameSymbolPath(const std::string& appDir) { return appDir + "NpSymbol.dat"; }

PlaceNameColourTable ReadPlaceNameColours(const std::string& appDir, int majorClass)
{
    PlaceNameColourTable colours;
    for (auto& row : colours)
        row.fill(-1);
    const int section = PlaceNameColourSection(majorClass);
    if (section < 0)
        return colours;
    PlaceNameSectionWalk walk(section);
    ForEachRecordLine(PlaceNameColourPath(appDir), true, [&](const std::string& line) {
        const PlaceNameSectionWalk::Place place = walk.next(line);
        if (place == PlaceNameSectionWalk::Place::Ending)
            return false;
        if (place != PlaceNameSectionWalk::Place::Within)
            return true;
        const std::optional<PlaceNameCell> cell = ParsePlaceNameCell(line);
        if (cell && cell->within(kColourRows, kColourPositions))
            colours[cell->row][cell->column] = static_cast<std::int16_t>(cell->value);
        return true;
    });
    return colours;
}

PlaceNameSymbolTable ReadPlaceNameSymbols(const std::string& appDir)
{
    PlaceNameSymbolTable symbols;
    for (auto& row : symbols)
        row.fill(kNoSymbol);
    ForEachRecordLine(PlaceNameSymbolPath(appDir), true, [&](const std::string& line) {
        const std::optional<PlaceNameCell> cell = ParsePlaceNameCell(line);
        if (cell && cell->within(kSymbolRows, kSymbolColumns))
            symbols[cell->row][cell->column] = static_cast<std::int16_t>(cell->value);
        return true;
    });
    return symbols;
}

bool SavePlaceNameSymbols(const std::string& appDir, const PlaceNameSymbolTable& read,
                          const PlaceNameSymbolTable& symbols, vd::RewriteProblem* problem)
{
    vd::TextFileRewrite rewrite(PlaceNameSymbolPath(appDir));
    if (!rewrite.readWhole() && !rewrite.missing())
        return Told(rewrite, problem);
    vd::TextLines& file = rewrite.lines();
    std::vector<std::size_t> cells;
    for (std::size_t n = 0; n < file.size(); ++n)
        if (!IsPlaceNameNote(file.raw(n)))
            cells.push_back(n);
    MakePlaceNameCellsRead(file, cells, file.size(), {kSymbolRows, kSymbolColumns, kNoSymbol},
                           ChangedCells(read, symbols));
    (void)rewrite.write();
    return Told(rewrite, problem);
}

bool SavePlaceNameColours(const std::string& appDir, int majorClass, const PlaceNameColourTable& read,
                          const PlaceNameColourTable& colours, vd::RewriteProblem* problem)
{
    const int section = PlaceNameColourSection(majorClass);
    if (section < 0)
        return true;
    vd::TextFileRewrite rewrite(PlaceNameColourPath(appDir));
    // A missing file is made anew; one that cannot be read whole keeps every class's colours.
    if (!rewrite.readWhole() && !rewrite.missing())
        return Told(rewrite, problem);
    vd::TextLines& file = rewrite.lines();
    // The section lines a file lacks, once added, can end the section before some of its cells:
    // the cells the save does not change keep what the file gave them, written anew if need be.
    const PlaceNameColourTable before = SectionColours(file, FindSection(file, section).within);
    const SectionLines lines = SectionToSave(file, section);
    const auto changed = ChangedCells(read, colours);
    MakePlaceNameCellsRead(file, lines.within, *lines.opening + 1, {kColourRows, kColourPositions, -1},
                           [&](int row, int column) { return changed(row, column).value_or(before[row][column]); });
    (void)rewrite.write();
    return Told(rewrite, problem);
}
