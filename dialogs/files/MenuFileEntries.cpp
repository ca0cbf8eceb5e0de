/*
 * Reads and rewrites two menu files. The item menu file holds sections, each opened by a line
 * holding "[M", with "NN=entry" slot lines inside. The guide map file holds one "title target"
 * line per slot. Reads turn lines into MenuSlots, counting them exactly as the rewrites do.
 * Rewrites go through a TextFileRewrite: they change only lines whose text differs and start from
 * a default layout when the file is missing. Titles are escaped first so they cannot split an
 * entry or start a section or comment.
 */
#include "dialogs/files/MenuFileEntries.h"

#include "dialogs/files/MenuFileCounts.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/rewrite/TextFileRewrite.h"
#include "platform/fs/TextReader.h"
#include "platform/fs/WinPath.h"
#include "platform/text/Cp932Text.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/StringOps.h"

#include <vector>

namespace {

bool isComment(std::string_view line)
{
    return !line.empty() && line[0] == ';';
}

bool isSection(std::string_view line)
{
    // "[M" is matched anywhere in the line, which is why ItemMenuTitleForFile replaces it inside
    // titles.
    return line.find("[M") != std::string_view::npos;
}

// The slot number of an entry line: the value of its first two characters.
int slotNumber(std::string_view line)
{
    return vd::parseInt(vd::cp932Left(line, 2));
}

// An entry text ("<title>@<target>", a separator or nothing) split as the list shows it.
MenuSlot slotOfEntry(const std::string& entry)
{
    if (entry.empty())
        return {};
    const std::size_t at = entry.find('@');
    // A non-empty entry without '@' shows as a separator.
    if (at == std::string::npos)
        return {kSeparatorTitle, {}};
    return {entry.substr(0, at), entry.substr(at + 1)};
}

std::string entryText(const MenuSlot& slot)
{
    // A title starting with "--" is written alone, without a target.
    if (slot.title.starts_with("--"))
        return slot.title;
    if (slot.title.empty() && slot.target.empty())
        return {};
    return ItemMenuTitleForFile(slot.title) + "@" + slot.target;
}

// A separator read back shows as kSeparatorTitle; its line keeps its own text.
bool keepsSeparator(const std::string& line, const MenuSlot& slot)
{
    const std::string entry = vd::cp932Mid(line, 3);
    // This lets a separator line keep its own text instead of being replaced by kSeparatorTitle.
    return slot.title == kSeparatorTitle && slot.target.empty() && !entry.empty() &&
           entry.find('@') == std::string::npos;
}

// The installed form: eight sections of 35 empty slots.
vd::TextLines emptyItemMenuFile()
{
    static const char* const names[kItemMenuCount] = {"テキスト1", "テキスト2", "テキスト3", "テキスト4",
                                                      "テキスト5", "画像1",     "画像2",     "画像3"};
    vd::TextLines lines;
    for (int menu = 0; menu < kItemMenuCount; ++menu) {
        // Each section line is followed by empty slot lines "00=", "01=" and so on.
        lines.appendText(vd::format("[M%d] %s", menu + 1, names[menu]));
        for (int slot = 0; slot < kMenuSlotCount; ++slot)
            lines.appendText(vd::format("%02d=", slot));
    }
    return lines;
}

bool writeMaking(vd::TextFileRewrite& rewrite, std::string_view winPath)
{
    // The folder may be missing in a new application folder.
    return (vd::folderExists(vd::winFolderOf(winPath)) || vd::makeFolders(vd::winFolderOf(winPath))) && rewrite.write();
}

} // namespace

std::string ItemMenuTitleForFile(std::string_view title)
{
    std::string text(title);
    vd::replaceAll(text, "@", "＠");
    vd::replaceAll(text, "[M", "［M");
    return text;
}

std::string GuideMapTitleForFile(std::string_view title)
{
    std::string text = ItemMenuTitleForFile(title);
    vd::replaceAll(text, " ", "　");
    // A leading ';' would make the line a comment, and a blank would split the title from its
    // target.
    if (text.starts_with(";"))
        text.replace(0, 1, "；");
    return text;
}

MenuSlots ReadItemMenu(std::string_view winPath, int menu)
{
    // Slots are taken by their numbers and counted as the rewrite counts them, so that what is
    // listed is what the rewrite puts back in the same line.
    MenuSlots slots{};
    int sections = 0;
    bool inMenu = false;
    int entries = 0;
    for (const std::string& line : vd::readTextLines(winPath).value_or(std::vector<std::string>{})) {
        if (line.empty() || isComment(line))
            continue;
        if (isSection(line)) {
            // The next section line ends the menu: a short section never lends the next one's entries.
            inMenu = sections++ == menu;
            entries = 0;
            continue;
        }
        if (!inMenu || line.find('=') == std::string::npos)
            continue;
        const int slot = slotNumber(line);
        // A line whose slot number is out of range still counts toward the section's entries.
        if (slot >= 0 && slot < kMenuSlotCount)
            slots[std::size_t(slot)] = slotOfEntry(vd::cp932Mid(line, 3));
        // After kMenuSlotCount entry lines the menu ends, even if more lines come before the next
        // section.
        if (++entries == kMenuSlotCount)
            inMenu = false;
    }
    return slots;
}

MenuSlots ReadGuideMapMenu(std::string_view winPath)
{
    MenuSlots slots{};
    int count = 0;
    // A file that cannot be read gives no lines, so every slot stays empty.
    for (const std::string& line : vd::readTextLines(winPath).value_or(std::vector<std::string>{})) {
        if (line.empty() || isComment(line))
            continue;
        const std::size_t blank = line.find(' ');
        // The line is split at its first blank; a line with no blank reads as a separator.
        slots[std::size_t(count)] = blank == std::string::npos ? MenuSlot{kSeparatorTitle, {}}
                                                               : MenuSlot{line.substr(0, blank), line.substr(blank + 1)};
        if (++count == kMenuSlotCount)
            break;
    }
    return slots;
}

bool RewriteItemMenu(std::string_view winPath, int menu, const MenuSlots& slots)
{
    vd::TextFileRewrite rewrite(winPath);
    if (!rewrite.readWhole()) {
        // Only a missing file is replaced by the default layout; any other read failure writes
        // nothing.
        if (!rewrite.missing())
            return false;
        rewrite.lines() = emptyItemMenuFile();
    }
    vd::TextLines& lines = rewrite.lines();
    std::array<bool, kMenuSlotCount> written{};
    bool found = false;
    bool inMenu = false;
    int sections = 0;
    int entries = 0;
    // This moves to just past the section line, then past each entry line of the menu.
    std::size_t sectionEnd = 0; // where slots without a line of their own go
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = lines.text(i);
        if (isComment(line))
            continue;
        if (isSection(line)) {
            inMenu = sections++ == menu;
            found = found || inMenu;
            entries = 0;
            if (inMenu)
                sectionEnd = i + 1;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inMenu || equals == std::string::npos)
            continue;
        sectionEnd = i + 1;
        const int slot = slotNumber(line);
        if (slot >= 0 && slot < kMenuSlotCount) {
            const std::string rebuilt = line.substr(0, equals + 1) + entryText(slots[std::size_t(slot)]);
            // An unchanged line is left alone, keeping its exact bytes.
            if (rebuilt != line && !keepsSeparator(line, slots[std::size_t(slot)]))
                lines.setText(i, rebuilt);
            // A slot is marked written even when its new text is empty, so its line stays as
            // "NN=".
            written[std::size_t(slot)] = true;
        }
        if (++entries == kMenuSlotCount)
            inMenu = false;
    }
    // A file without the requested section is not written.
    if (!found)
        return false;
    for (int slot = 0; slot < kMenuSlotCount; ++slot) {
        const std::string text = entryText(slots[std::size_t(slot)]);
        if (!written[std::size_t(slot)] && !text.empty())
            lines.insertText(sectionEnd++, vd::format("%02d=", slot) + text);
    }
    return writeMaking(rewrite, winPath);
}

bool RewriteGuideMapMenu(std::string_view winPath, const MenuSlots& slots)
{
    vd::TextFileRewrite rewrite(winPath);
    if (!rewrite.readWhole() && !rewrite.missing())
        return false;
    vd::TextLines& lines = rewrite.lines();
    // The leading comments stay with their bytes; empty lines among them and everything after go.
    std::size_t kept = 0;
    // Erasing does not advance, so runs of empty lines among the leading comments all go.
    while (kept < lines.size()) {
        if (lines.raw(kept).empty())
            lines.erase(kept);
        else if (isComment(lines.raw(kept)))
            ++kept;
        else
            break;
    }
    while (lines.size() > kept)
        lines.erase(lines.size() - 1);
    for (const MenuSlot& slot : slots)
        if (!slot.title.empty())
            lines.appendText(GuideMapTitleForFile(slot.title) + " " + slot.target);
    return writeMaking(rewrite, winPath);
}
